/*
 * Checks how operator XML becomes effect definitions. Attribute readers turn texts into values,
 * CEffectDefinitionSet::addDocument takes the usable operators out of a document and returns how
 * many it added, and the loaders hand over the built-in document followed by those of the add-on
 * slots. Small inline documents cover the reading rules, the shipped document is checked for
 * counts and values, and files written to a fresh home play the add-ons. The add-on table and the
 * installed translator are global to the process, so a test that sets one takes it away again.
 */
#include "looks/effectdefinitions.h"

#include "platform/userfolder.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
// A parse error is reported with EXPECT and the document is returned all the same. ASSERT cannot
// be used here, because it returns without a value.
QDomDocument Parse(const char* xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray(xml)));
    return document;
}

QDomElement FirstElement(const char* xml)
{
    // The static keeps the document alive after the return, so the element still belongs to
    // something. The next call replaces it, so finish with one element before asking for another.
    static QDomDocument keep;
    keep = Parse(xml);
    return keep.documentElement();
}

// Compares the kernel with its exact case, unlike hasKernel, so a test can tell which spelling the
// set kept. The result points into the set's own list and is null when nothing matches.
const SEffectDefinition* Find(const CEffectDefinitionSet& set, const QString& kernel)
{
    for (const SEffectDefinition& d : set.definitions())
        if (d.Kernel == kernel) return &d;
    return nullptr;
}

// An add-on table with files named per slot; slots not listed are empty.
struct FixtureAddons final : IEffectAddonTable
{
    QMap<int, QString> names;
    QMap<int, bool> active;
    // QMap::value gives an empty name, and false below, for a slot that was never listed, without
    // adding an entry.
    QString getAddonPPXml(int i) const override { return names.value(i); }
    bool isAddonActive(int i) const override { return active.value(i); }
};

// Registers the table for a scope without owning it. Declare it after the table, so that it is
// destroyed first and the table is unregistered while it still exists.
struct InstalledAddons
{
    explicit InstalledAddons(IEffectAddonTable* table) { SetEffectAddonTable(table); }
    ~InstalledAddons() { SetEffectAddonTable(nullptr); }
};

void WriteAddonFile(const QString& name, const QByteArray& content)
{
    // The folder is asked for on each call, so the fresh home has to be in place before the first
    // file is written.
    const QString folder = Platform::UserFolder() + QStringLiteral("/Addons/xml/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed as the helper returns, so a loader called afterwards sees the
    // whole content.
    file.write(content);
}

// Answers one key of the effect texts' context, as a loaded catalogue would.
class OneKeyTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "PPOperators.xml" &&
            QString::fromUtf8(source) == QStringLiteral("Farbtemperatur"))
            return QStringLiteral("Colour temperature");
        // A null string tells Qt that this translator has no entry, and the lookup ends with the
        // source text itself if no other translator answers.
        return {};
    }
    // No catalogue is loaded here, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(EffectDefinitionReading, AttributeTextsFollowTheReadingRules)
{
    const QDomElement e = FirstElement(
        R"(<slider a="1" b="true" c=" 1" i1="-12" i2="12.5" i3="x" u1="7" u2="-7" u3="+7" f1="0.353851852" f2="1,5" f3="-0.25"/>)");
    // Only the exact text "1" switches a flag on: "true" and a 1 with a space before it both count
    // as off.
    EXPECT_TRUE(EffectXml::Flag(e, "a"));
    EXPECT_FALSE(EffectXml::Flag(e, "b"));
    EXPECT_FALSE(EffectXml::Flag(e, "c"));
    EXPECT_FALSE(EffectXml::Flag(e, "missing"));
    EXPECT_EQ(EffectXml::Integer(e, "i1"), -12);
    // The whole text has to be a number. "12.5" gives 0, not a truncated 12.
    EXPECT_EQ(EffectXml::Integer(e, "i2"), 0);
    EXPECT_EQ(EffectXml::Integer(e, "i3"), 0);
    EXPECT_EQ(EffectXml::Integer(e, "missing"), 0);
    EXPECT_EQ(EffectXml::Unsigned(e, "u1"), 7u);
    // A sign of either kind makes an unsigned value unreadable: "-7" becomes 0 and does not wrap
    // round, and "+7" becomes 0 as well.
    EXPECT_EQ(EffectXml::Unsigned(e, "u2"), 0u);
    EXPECT_EQ(EffectXml::Unsigned(e, "u3"), 0u);
    EXPECT_FLOAT_EQ(EffectXml::Float(e, "f1"), 0.353851852f);
    // A decimal comma is not accepted, whatever the locale of the user: "1,5" gives 0 and not 1 or
    // 1.5.
    EXPECT_EQ(EffectXml::Float(e, "f2"), 0.0f);
    EXPECT_FLOAT_EQ(EffectXml::Float(e, "f3"), -0.25f);
    EXPECT_EQ(EffectXml::Float(e, "missing"), 0.0f);
}

// The version has an upper limit only, so -1 passes. Both conditions must hold: version 0 does not
// help an operator whose flag is absent or is "yes".
TEST(EffectDefinitionReading, VisibleMeansFlagOnAndVersionUpToThree)
{
    const struct
    {
        const char* xml;
        bool visible;
    } cases[] = {
        {R"(<e visible="1" version="3"/>)", true},
        {R"(<e visible="1"/>)", true}, // a missing version counts as 0
        {R"(<e visible="1" version="4"/>)", false},
        {R"(<e visible="1" version="-1"/>)", true},
        {R"(<e version="0"/>)", false}, // the declared default "1" does not apply
        {R"(<e visible="yes" version="0"/>)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectXml::IsVisible(FirstElement(c.xml)), c.visible) << c.xml;
}

TEST(EffectDefinitionReading, KeysAreTranslatedInTheEffectContext)
{
    OneKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CEffectDefinitionSet set;
    set.addDocument(Parse(R"(<operators>
        <operator visible="1" version="0" name="Farbtemperatur" kernel="K1">
          <slider visible="1" name="Farbtemperatur" low="kalt" unit="Farbtemperatur"/>
        </operator></operators>)"));
    // Removed before the checks: the texts are translated while the document is added, and the
    // definitions hold the finished strings.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(set.definitions().size(), 1);
    const SEffectDefinition& d = set.definitions()[0];
    EXPECT_EQ(d.sName, "Colour temperature");
    EXPECT_EQ(d.sliders[0].sName, "Colour temperature");
    EXPECT_EQ(d.sliders[0].sLow, "kalt");            // no translation: the key itself
    EXPECT_EQ(d.sliders[0].sUnit, "Farbtemperatur"); // the unit is plain text
}

TEST(EffectDefinitionReading, ControlsAreFoundAtAnyDepthAndNestedOperatorsStandAlone)
{
    CEffectDefinitionSet set;
    EXPECT_EQ(set.addDocument(Parse(R"(<anything><group>
        <operator visible="1" version="0" kernel="Outer" type="color">
          <wrapper><slider visible="1" name="a"/></wrapper>
          <operator visible="1" version="0" kernel="Inner" type="smooth">
            <slider visible="1" name="b"/>
            <spline visible="1" category="2" default="5"/>
          </operator>
          <combo visible="0" version="0"/>
          <unknown visible="1"/>
        </operator></group></anything>)")),
              2);
    const SEffectDefinition* outer = Find(set, "Outer");
    const SEffectDefinition* inner = Find(set, "Inner");
    ASSERT_TRUE(outer && inner);
    // Outer owns "a" from its wrapper and also "b" from the nested operator, because the search
    // goes through everything below it.
    ASSERT_EQ(outer->sliders.size(), 2);
    EXPECT_EQ(outer->sliders[1].sName, "b");
    EXPECT_EQ(outer->splines.size(), 1);
    EXPECT_EQ(outer->combos.size(), 1);
    EXPECT_FALSE(outer->combos[0].bVisible);
    // Two sliders, one spline and one combo. The hidden combo counts, the unknown element does
    // not.
    EXPECT_EQ(outer->entryCount(), 4);
    ASSERT_EQ(inner->sliders.size(), 1);
    EXPECT_EQ(inner->sType, "smooth");
    EXPECT_EQ(inner->splines[0].uiCategory, 2u);
    EXPECT_EQ(inner->splines[0].uiDefault, 5u);
    EXPECT_EQ(inner->splines[0].uiColor, 0u); // no color attribute
    // The combo lies beside Inner, not below it, so it belongs to Outer alone.
    EXPECT_EQ(inner->combos.size(), 0);
}

TEST(EffectDefinitionSet, FirstKernelWinsIgnoringCaseAndHiddenOperatorsAreSkipped)
{
    CEffectDefinitionSet set;
    EXPECT_FALSE(set.hasKernel("mp_calcpixeltmfattal"));
    EXPECT_EQ(set.addDocument(Parse(R"(<operators>
        <operator visible="1" version="14" kernel="MP_calcPixelTMfattal"/>
        <operator version="0" kernel="NoVisible"/>
        <operator visible="1" version="0" kernel="MP_calcPixelGaussAura" name="Aura"/>
        </operators>)")),
              1);
    // A skipped operator does not reserve its kernel name, which lets the second document supply
    // the same kernel with a version that is accepted.
    EXPECT_FALSE(set.hasKernel("mp_calcpixeltmfattal"));
    EXPECT_FALSE(set.hasKernel("NoVisible"));
    EXPECT_EQ(set.addDocument(Parse(R"(<operators>
        <operator visible="1" version="0" kernel="MP_CALCPIXELGAUSSAURA" name="Other"><slider visible="1"/></operator>
        <operator visible="1" version="0" kernel="MP_calcPixelTMfattal" name="Fattal"/>
        </operators>)")),
              1);
    ASSERT_EQ(set.definitions().size(), 2);
    // The later duplicate is dropped as a whole: neither its name nor its slider is merged into
    // the first definition.
    EXPECT_EQ(set.definitions()[0].sName, "Aura");
    EXPECT_TRUE(set.definitions()[0].sliders.isEmpty());
    EXPECT_EQ(set.definitions()[1].Kernel, "MP_calcPixelTMfattal");
    EXPECT_TRUE(set.hasKernel("mp_calcpixeltmfattal"));
}

TEST(BuiltInEffectDefinitions, SixteenOperatorsOfWhichFifteenAreLoaded)
{
    // Loading the built-in document must print nothing when it succeeds. The capture has to be
    // ended before another one may start.
    testing::internal::CaptureStdout();
    const QDomDocument document = LoadBuiltInEffectDefinitions();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(document.documentElement().tagName(), "operators");
    EXPECT_EQ(EffectXml::ElementsBelow(document, "operator").size(), 16);

    CEffectDefinitionSet set;
    EXPECT_EQ(set.addDocument(document), 15);
    EXPECT_FALSE(set.hasKernel("MP_calcPixelTMfattal")); // version 14 is held back
    EXPECT_EQ(set.definitions().first().sName, "Weißkorrektur");
    EXPECT_EQ(set.definitions().last().Kernel, "MP_calcPixelGaussAura");

    // Tracks the largest entry count, to show that the limit of 10 is really reached and not just
    // respected.
    int most = 0;
    for (const SEffectDefinition& d : set.definitions())
    {
        EXPECT_EQ(d.combos.size(), 1) << d.Kernel.toStdString();
        EXPECT_EQ(d.geometries.size(), 1);
        EXPECT_TRUE(d.geometries[0].bVisible);
        EXPECT_GE(d.entryCount(), 3);
        EXPECT_LE(d.entryCount(), 10);
        for (const SEffectSplineDefinition& s : d.splines)
            EXPECT_EQ(s.uiColor, 0u);
        most = std::max(most, d.entryCount());
    }
    EXPECT_EQ(most, 10);
    EXPECT_EQ(Find(set, "MP_calcPixelBWcorrection")->entryCount(), 10);

    const SEffectSliderDefinition& temperature = Find(set, "MP_calcPixelColorTemperature")->sliders[0];
    EXPECT_EQ(temperature.iMin, 1000);
    EXPECT_EQ(temperature.iMax, 14500);
    EXPECT_EQ(temperature.sUnit, "K");
    // The default lies far below the minimum of 1000, so it is not on the scale of iMin and iMax.
    EXPECT_FLOAT_EQ(temperature.fDefault, 0.353851852f);

    const SEffectDefinition* border = Find(set, "MP_calcPixelSoftBorderlight");
    ASSERT_EQ(border->sliders.size(), 6);
    // A hidden slider stays in the list, so the sliders after it keep their index.
    EXPECT_FALSE(border->sliders[1].bVisible);
    EXPECT_FALSE(border->bPano);
    EXPECT_TRUE(Find(set, "MP_calcPixelLocalContrast")->sliders[0].bRadius);
    EXPECT_EQ(Find(set, "MP_calcPixelSoftDetail")->splines[0].uiDefault, 10u);
}

TEST(BuiltInEffectDefinitions, TheFileIsValidAgainstItsOwnDocumentType)
{
    // The path starts at the test data folder and climbs to the resources, so the file on disk is
    // checked, not a loaded document.
    const QString file =
        QDir::cleanPath(TestSupport::DataDir() + "/../../resources/operators/PPOperators.xml");
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--valid", file});
    // False when the program cannot be started as well as when it needs more than 30 seconds.
    ASSERT_TRUE(xmllint.waitForFinished(30000)) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST(AddonEffectDefinitions, SlotsAreReadInOrderAndOnlyWhenActiveAndPresent)
{
    TestSupport::FreshHome home;
    // Copy repeats a built-in kernel in another case and must lose. Fattal names the kernel that
    // the built-in document holds back, so it gets in.
    WriteAddonFile("first.xml", R"(<operators>
        <operator visible="1" version="0" kernel="MP_CALCPIXELGAUSSAURA" name="Copy"/>
        <operator visible="1" version="0" kernel="MP_calcPixelTMfattal" name="Fattal" type="tonemapping"/>
        </operators>)");
    WriteAddonFile("inactive.xml",
                   R"(<operators><operator visible="1" version="0" kernel="Inactive"/></operators>)");
    WriteAddonFile(
        "broken.xml",
        "<operators>\n<operator visible=\"1\" version=\"0\" kernel=\"Broken\">\n<slider</operators>");
    WriteAddonFile("second.xml",
                   R"(<operators><operator visible="1" version="0" kernel="Second"/></operators>)");
    QFile outside(home.path() + "/outside.xml");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(R"(<operators><operator visible="1" version="0" kernel="Outside"/></operators>)");
    outside.close();

    FixtureAddons addons;
    // Slot 5 names a file that does not exist. Slots 12 and 13 lead out of the add-on folder, one
    // by a relative path and one by an absolute path.
    addons.names = {{0, "first.xml"},   {3, "inactive.xml"},          {5, "missing.xml"},
                    {9, "broken.xml"},  {12, "../../../outside.xml"}, {13, home.path() + "/outside.xml"},
                    {127, "second.xml"}};
    // Every listed slot but 3 is active, so the others can be refused only for their file.
    for (int slot : addons.names.keys())
        addons.active[slot] = slot != 3;
    InstalledAddons installed(&addons);

    // An empty path means that the slot is not read, whether it is inactive or leads outside the
    // folder.
    EXPECT_EQ(AddonEffectDefinitionPath(3), "");
    EXPECT_EQ(AddonEffectDefinitionPath(12), "");
    EXPECT_EQ(AddonEffectDefinitionPath(13), "");
    EXPECT_EQ(AddonEffectDefinitionPath(0), Platform::UserFolder() + "/Addons/xml/first.xml");

    testing::internal::CaptureStdout();
    const QList<QDomDocument> documents = LoadEffectDefinitionDocuments();
    const std::string console = testing::internal::GetCapturedStdout();
    // Built-in, first, broken (handed on with what the parser read before the error), second.
    ASSERT_EQ(documents.size(), 4);
    const std::string broken = (Platform::UserFolder() + "/Addons/xml/broken.xml").toStdString();
    EXPECT_NE(console.find("ERROR in " + broken + ": "), std::string::npos) << console;
    EXPECT_NE(console.find(" at line 3 column "), std::string::npos) << console;
    EXPECT_NE(console.find("Addon XML " + (Platform::UserFolder() + "/Addons/xml/first.xml").toStdString() +
                           " successful"),
              std::string::npos);

    CEffectDefinitionSet set;
    for (const QDomDocument& d : documents)
        set.addDocument(d);
    // 15 built-in operators plus Fattal, Broken and Second make 18. Copy adds nothing.
    EXPECT_EQ(set.definitions().size(), 18);
    EXPECT_TRUE(set.hasKernel("Broken"));
    // The exact search finds no upper-case spelling, so the built-in definition was kept.
    EXPECT_EQ(Find(set, "MP_CALCPIXELGAUSSAURA"), nullptr);
    ASSERT_NE(Find(set, "MP_calcPixelTMfattal"), nullptr);
    EXPECT_EQ(Find(set, "MP_calcPixelTMfattal")->sName, "Fattal");
    // Slot 127 comes after slots 0 and 9, so its operator ends the list.
    EXPECT_EQ(set.definitions().last().Kernel, "Second");
    EXPECT_FALSE(set.hasKernel("Inactive"));
    EXPECT_FALSE(set.hasKernel("Outside"));
}

TEST(AddonEffectDefinitions, WithoutAnAddonTableOnlyTheBuiltInDocumentIsRead)
{
    // Relies on no table being registered, which is why InstalledAddons sets it back to null.
    EXPECT_EQ(LoadEffectDefinitionDocuments().size(), 1);
}
