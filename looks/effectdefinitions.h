#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// Effect definition documents: XML files whose operator elements describe the effects of the
// post-processing dock (kernel, display name, category) and the controls of their pages. The
// documents carry a document type definition, but it has no force: nothing is validated and no
// declared default applies, so a missing attribute reads as empty text.

// The rules by which attribute texts are read.
namespace EffectXml
{
// On exactly when the text is "1".
bool Flag(const QDomElement& element, const QString& name);
// Decimal integer; 0 when missing or unreadable.
int Integer(const QDomElement& element, const QString& name);
// Decimal integer without sign; 0 when missing or unreadable.
unsigned Unsigned(const QDomElement& element, const QString& name);
// Decimal number with a point; 0 when missing or unreadable.
float Float(const QDomElement& element, const QString& name);
// A translation key: its translation in the context "PPOperators.xml", else the key itself.
QString Key(const QDomElement& element, const QString& name);
// The text unchanged.
QString Text(const QDomElement& element, const QString& name);
// The visible flag is on and the version is at most 3; later versions are held back.
bool IsVisible(const QDomElement& element);
// Every element of that name below the node, at any depth, in document order.
QList<QDomElement> ElementsBelow(const QDomNode& node, const QString& name);
} // namespace EffectXml

// The controls of an effect page as the document describes them. Texts read as keys are already
// translated; tooltips are the bare translated text.
struct SEffectSliderDefinition
{
    bool bVisible = false;
    bool bRadius = false;
    bool bTexture = false; // min and max are texture slot numbers
    QString sStyle;        // groove gradient stops; one character or less leaves it plain
    QString sTooltip;
    QString sName;
    QString sLow;
    QString sHigh;
    QString sUnit;
    int iMin = 0;
    int iMax = 0;
    float fDefault = 0.0f; // relative value 0..1
    int iGrating = 0;
};

struct SEffectPositionDefinition
{
    bool bVisible = false;
    QString sTooltip;
    QString sName;
    unsigned uiType = 0;
    float fX = 0.0f;
    float fY = 0.0f;
};

struct SEffectLineDefinition
{
    bool bVisible = false;
    QString sTooltip;
    QString sName;
    float fX1 = 0.0f;
    float fY1 = 0.0f;
    float fX2 = 0.0f;
    float fY2 = 0.0f;
};

struct SEffectColorDefinition
{
    bool bVisible = false;
    QString sTooltip;
    QString sName;
    float fR = 0.0f;
    float fG = 0.0f;
    float fB = 0.0f;
};

struct SEffectSplineDefinition
{
    bool bVisible = false;
    QString sTooltip;
    QString sName;
    unsigned uiCategory = 0; // which list of curve presets
    unsigned uiDefault = 0;  // the preset selected at the start
    unsigned uiColor = 0;    // colour channel of the curve
};

struct SEffectComboDefinition
{
    bool bVisible = false;
    QString sTooltip;
};

struct SEffectGeometryDefinition
{
    bool bVisible = false;
    QString sTooltip;
    QString sName; // caption; empty when the element has none
};

// One accepted operator element. The controls of each kind stand in document order and include
// those of operator elements nested inside it.
struct SEffectDefinition
{
    QString Kernel;
    QString sName; // display name
    QString sType; // category text as written
    bool bPano = false;
    int iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    QList<SEffectSliderDefinition> sliders;
    QList<SEffectPositionDefinition> positions;
    QList<SEffectLineDefinition> lines;
    QList<SEffectSplineDefinition> splines;
    QList<SEffectColorDefinition> colors;
    QList<SEffectComboDefinition> combos;
    QList<SEffectGeometryDefinition> geometries;

    // Controls that own a parameter entry of the operator record (all seven kinds).
    int entryCount() const;
};

// Reads an operator element with all its controls; visibility and duplicates are the caller's.
SEffectDefinition ReadEffectDefinition(const QDomElement& operatorElement);

// The effects loaded from the documents in the order they were added. The first operator with a
// kernel name wins: a later one whose kernel equals a loaded one ignoring case is dropped whole, so
// an add-on can add effects but never replace or remove one.
class CEffectDefinitionSet
{
public:
    // Appends the document's visible operators with new kernels; returns how many it appended
    // (they are the last ones of definitions()).
    int addDocument(const QDomDocument& document);

    // Whether a loaded effect has this kernel name, compared ignoring case.
    bool hasKernel(const QString& kernel) const;

    const QList<SEffectDefinition>& definitions() const { return m_definitions; }
    const QStringList& kernelNames() const { return m_lKernelNames; }

private:
    QList<SEffectDefinition> m_definitions;
    QStringList m_lKernelNames;
};

// The add-on table as the effect documents and the presets need it. Until the main window installs
// its table it is empty: no slot names a file and no add-on is active.
class IEffectAddonTable
{
public:
    virtual ~IEffectAddonTable() = default;
    // Effect file name of slot i; empty when none and for i beyond the last slot.
    virtual QString getAddonPPXml(int i) const;
    virtual bool isAddonActive(int i) const;
    // File-name prefix of slot i's preset files; empty when none and beyond the last slot.
    virtual QString getAddonPresets(int i) const;
};

// The installed table (the empty one when none is installed). Not owned.
IEffectAddonTable& EffectAddonTable();
void SetEffectAddonTable(IEffectAddonTable* table);

constexpr int EFFECT_ADDON_SLOTS = 128;

// The built-in document ":/operators/PPOperators.xml". A parse error is written to the console.
QDomDocument LoadBuiltInEffectDefinitions();

// Path of the effect file of an add-on slot inside the per-user folder ("Addons/xml/" + name), or
// empty when the slot brings none: no name, an inactive add-on, or a name that is not a plain file
// name (a separator or ".." would reach files outside the add-on folder).
QString AddonEffectDefinitionPath(int slot);

// The documents in the order they are applied: the built-in one, then each add-on's by slot. A file
// that does not open is passed over; one that does not parse is reported with its path, line and
// column and handed on as the parser left it.
QList<QDomDocument> LoadEffectDefinitionDocuments();
