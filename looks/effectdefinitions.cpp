/*
 * Reads effect definitions from XML: the built-in document and those of active add-on slots become
 * QDomDocuments, and CEffectDefinitionSet::addDocument turns their operator elements into
 * SEffectDefinition records. The EffectXml helpers read single attributes and give a default
 * instead of an error, so a faulty attribute does not stop the reading. Which add-ons exist is
 * asked of one table shared by the process, which falls back to a neutral one that reports none.
 * Documents are listed with the built-in one first, and the set keeps the first definition of a
 * kernel, so adding them in that order lets built-in effects win.
 */
#include "looks/effectdefinitions.h"

#include "platform/userfolder.h"
#include "resources/resources.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace EffectXml
{
// Just the text "1" counts as set; "true", " 1" and a missing attribute give false.
bool Flag(const QDomElement& element, const QString& name)
{
    return element.attribute(name) == QLatin1String("1");
}

// A missing or unreadable number gives 0. The base is fixed at 10, so "010" is 10 and "0x10" is 0.
int Integer(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toInt(nullptr, 10);
}

// Stricter than Integer about a sign: " 7 " gives 7, while "+7" gives 0, as does text that toUInt
// cannot read.
unsigned Unsigned(const QDomElement& element, const QString& name)
{
    const QString text = element.attribute(name).trimmed();
    if (text.startsWith(QLatin1Char('+'))) return 0;
    return text.toUInt(nullptr, 10);
}

// QString::toFloat reads in the C locale, so "0.5" means the same under a user locale with a
// decimal comma. A missing or unreadable value gives 0.
float Float(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toFloat();
}

// The attribute's text is itself the source text looked up in the translation context
// "PPOperators.xml"; without a matching translation it comes back unchanged. Add-on documents go
// through the same context.
QString Key(const QDomElement& element, const QString& name)
{
    return QCoreApplication::translate("PPOperators.xml", element.attribute(name).toUtf8().constData());
}

QString Text(const QDomElement& element, const QString& name)
{
    return element.attribute(name);
}

// A missing version reads as 0 and passes. With visible="1", version="3" is shown and version="4"
// is not.
bool IsVisible(const QDomElement& element)
{
    return Flag(element, QStringLiteral("visible")) && Integer(element, QStringLiteral("version")) <= 3;
}

// Finds elements at any depth below the node, in document order, not just direct children. A
// document needs its own branch because toElement on it gives a null element, which has nothing
// below it.
QList<QDomElement> ElementsBelow(const QDomNode& node, const QString& name)
{
    QList<QDomElement> found;
    const QDomNodeList list = node.isDocument() ? node.toDocument().elementsByTagName(name)
                                                : node.toElement().elementsByTagName(name);
    found.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        found.append(list.at(i).toElement());
    return found;
}
} // namespace EffectXml

using namespace EffectXml;

namespace
{
const QString kVisible = QStringLiteral("visible");
const QString kName = QStringLiteral("name");
const QString kTooltip = QStringLiteral("tooltip");

// The visibility and texts every control kind has, then the kind's own attributes.
template <typename Control, typename ReadOwn>
QList<Control> ReadControls(const QDomElement& op, const char* tag, ReadOwn readOwn)
{
    // Hidden controls stay in the list with bVisible false, so a control's index is its position
    // among the elements of that tag.
    QList<Control> controls;
    for (const QDomElement& e : ElementsBelow(op, QString::fromLatin1(tag)))
    {
        Control c;
        c.bVisible = IsVisible(e);
        c.sTooltip = Key(e, kTooltip);
        // Control kinds without an sName member skip this at compile time, so one template serves
        // them too.
        if constexpr (requires { c.sName; }) c.sName = Key(e, kName);
        // Runs after the common attributes are set, so a kind can override them; the geometry
        // reader relies on this to clear the name.
        readOwn(c, e);
        controls.append(c);
    }
    return controls;
}

void PrintParseError(const QString& path, const QString& message, int line, int column)
{
    std::printf("ERROR in %s: %s at line %d column %d\n", path.toLocal8Bit().constData(),
                message.toLocal8Bit().constData(), line, column);
}

// Adds nothing of its own: the base class's answers, empty texts and false, are what a program
// without add-ons needs.
class CNoAddons final : public IEffectAddonTable
{
};
CNoAddons g_noAddons;
IEffectAddonTable* g_addonTable = nullptr;
} // namespace

// Counts hidden controls as well, since ReadControls keeps them: two sliders, one of them hidden,
// and one color give 3.
int SEffectDefinition::entryCount() const
{
    return int(sliders.size() + positions.size() + lines.size() + splines.size() + colors.size() +
               combos.size() + geometries.size());
}

SEffectDefinition ReadEffectDefinition(const QDomElement& op)
{
    SEffectDefinition d;
    // Kernel and type are read untranslated. The kernel is the key that hasKernel compares, so it
    // must not change with the user's language.
    d.Kernel = Text(op, QStringLiteral("kernel"));
    d.sName = Key(op, kName);
    d.sType = Text(op, QStringLiteral("type"));
    d.bPano = Flag(op, QStringLiteral("pano"));
    d.iprecalcSmooth = Integer(op, QStringLiteral("precalcSmooth"));
    d.bReadBWPoint = Flag(op, QStringLiteral("readBWpoint"));
    d.bCalcBW = Flag(op, QStringLiteral("calcBW"));
    d.bCalcGradation = Flag(op, QStringLiteral("calcGradation"));

    d.sliders = ReadControls<SEffectSliderDefinition>(op, "slider",
                                                      [](auto& s, const QDomElement& e)
                                                      {
                                                          s.bRadius = Flag(e, QStringLiteral("isradius"));
                                                          s.bTexture = Flag(e, QStringLiteral("hastexture"));
                                                          s.sStyle = Key(e, QStringLiteral("style"));
                                                          s.sLow = Key(e, QStringLiteral("low"));
                                                          s.sHigh = Key(e, QStringLiteral("high"));
                                                          s.sUnit = Text(e, QStringLiteral("unit"));
                                                          s.iMin = Integer(e, QStringLiteral("min"));
                                                          s.iMax = Integer(e, QStringLiteral("max"));
                                                          s.fDefault = Float(e, QStringLiteral("default"));
                                                          s.iGrating = Integer(e, QStringLiteral("grating"));
                                                      });
    d.positions = ReadControls<SEffectPositionDefinition>(op, "position",
                                                          [](auto& p, const QDomElement& e)
                                                          {
                                                              p.uiType = Unsigned(e, QStringLiteral("type"));
                                                              p.fX = Float(e, QStringLiteral("x"));
                                                              p.fY = Float(e, QStringLiteral("y"));
                                                          });
    d.lines = ReadControls<SEffectLineDefinition>(op, "line",
                                                  [](auto& l, const QDomElement& e)
                                                  {
                                                      l.fX1 = Float(e, QStringLiteral("x1"));
                                                      l.fY1 = Float(e, QStringLiteral("y1"));
                                                      l.fX2 = Float(e, QStringLiteral("x2"));
                                                      l.fY2 = Float(e, QStringLiteral("y2"));
                                                  });
    d.splines =
        ReadControls<SEffectSplineDefinition>(op, "spline",
                                              [](auto& s, const QDomElement& e)
                                              {
                                                  s.uiCategory = Unsigned(e, QStringLiteral("category"));
                                                  s.uiDefault = Unsigned(e, QStringLiteral("default"));
                                                  s.uiColor = Unsigned(e, QStringLiteral("color"));
                                              });
    d.colors = ReadControls<SEffectColorDefinition>(op, "color",
                                                    [](auto& c, const QDomElement& e)
                                                    {
                                                        c.fR = Float(e, QStringLiteral("r"));
                                                        c.fG = Float(e, QStringLiteral("g"));
                                                        c.fB = Float(e, QStringLiteral("b"));
                                                    });
    // Combos have no attributes beyond the common ones, hence the empty reader.
    d.combos = ReadControls<SEffectComboDefinition>(op, "combo", [](auto&, const QDomElement&) {});
    // A geometry's caption is optional.
    d.geometries = ReadControls<SEffectGeometryDefinition>(op, "geometry",
                                                           [](auto& g, const QDomElement& e)
                                                           {
                                                               // Tests for the attribute itself, because Key has
                                                               // already run on the text of the absent name.
                                                               if (!e.hasAttribute(kName)) g.sName.clear();
                                                           });
    return d;
}

// Returns how many definitions were new. Of three operators, one hidden and one with a kernel
// already in the set, one is added and the result is 1. Calling it again with the same document
// adds nothing.
int CEffectDefinitionSet::addDocument(const QDomDocument& document)
{
    int added = 0;
    for (const QDomElement& op : ElementsBelow(document, QStringLiteral("operator")))
    {
        // Tested before the kernel is recorded, so a hidden operator does not block a later
        // visible one with the same kernel.
        if (!IsVisible(op)) continue;
        const QString kernel = Text(op, QStringLiteral("kernel"));
        if (hasKernel(kernel)) continue;
        // The kernel name and its definition are appended together, which keeps both lists in the
        // same order. Recording the name at once also catches a duplicate later in the same
        // document.
        m_lKernelNames.append(kernel);
        m_definitions.append(ReadEffectDefinition(op));
        ++added;
    }
    return added;
}

// Kernels that differ just in case count as one: after "Blur", "blur" is refused.
bool CEffectDefinitionSet::hasKernel(const QString& kernel) const
{
    return m_lKernelNames.contains(kernel, Qt::CaseInsensitive);
}

QString IEffectAddonTable::getAddonPPXml(int) const
{
    return {};
}

bool IEffectAddonTable::isAddonActive(int) const
{
    return false;
}

QString IEffectAddonTable::getAddonPresets(int) const
{
    return {};
}

IEffectAddonTable& EffectAddonTable()
{
    return g_addonTable ? *g_addonTable : g_noAddons;
}

// Stores the bare pointer without taking ownership, so the table must outlive its use here. Null
// brings back the neutral table.
void SetEffectAddonTable(IEffectAddonTable* table)
{
    g_addonTable = table;
}

QDomDocument LoadBuiltInEffectDefinitions()
{
    // Comes before the open, since the ":/" path below is looked up among the registered Qt
    // resources.
    VelorinInitOperatorResources();
    QDomDocument document;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (!file.open(QIODevice::ReadOnly)) return document;
    QString message;
    int line = 0;
    int column = 0;
    // A parse error is printed and not handed to the caller, who gets a document either way.
    if (!document.setContent(&file, &message, &line, &column))
        PrintParseError(QStringLiteral("PPOperators.xml"), message, line, column);
    return document;
}

QString AddonEffectDefinitionPath(int slot)
{
    const IEffectAddonTable& table = EffectAddonTable();
    const QString name = table.getAddonPPXml(slot);
    // A slot counts when it both names a file and is active; otherwise the empty path tells the
    // caller to skip it.
    if (name.isEmpty() || !table.isAddonActive(slot)) return {};
    // The name comes from the add-on table and is joined to a folder below, so separators and ".."
    // are refused to keep the path directly in that folder. "glow.xml" passes; "../glow.xml",
    // "a/glow.xml" and also "a..b.xml" do not.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")))
    {
        std::printf("Addon XML refused, not a file name: %s\n", name.toLocal8Bit().constData());
        return {};
    }
    return Platform::UserFolder() + QStringLiteral("/Addons/xml/") + name;
}

// Skipped slots leave no gap: if two slots give a file that opens, the list has 3 documents, and a
// document's index does not tell its slot.
QList<QDomDocument> LoadEffectDefinitionDocuments()
{
    QList<QDomDocument> documents{LoadBuiltInEffectDefinitions()};
    for (int slot = 0; slot < EFFECT_ADDON_SLOTS; ++slot)
    {
        const QString path = AddonEffectDefinitionPath(slot);
        if (path.isEmpty()) continue;
        QFile file(path);
        // A file that cannot be opened is passed over without a message, and the remaining slots
        // are still read.
        if (!file.open(QIODevice::ReadOnly)) continue;
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        if (document.setContent(&file, &message, &line, &column))
            std::printf("Addon XML %s successful\n", path.toLocal8Bit().constData());
        else
            PrintParseError(path, message, line, column);
        documents.append(document);
    }
    return documents;
}
