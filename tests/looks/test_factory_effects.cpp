// The effects the program ships: the compiled-in document and the effect file of the factory base
// package, generated into the program folder from the family fragments.
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "looks/effectdefinitions.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
QString BaseEffectFile()
{
    return TestSupport::ProgramDir() + "/addons/velorin_base/xml/velorin_base.xml";
}

QDomDocument ReadDocument(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(&file)) << path.toStdString();
    return document;
}

// The built-in document followed by the base package's, as the dock loads them on a fresh start.
struct FactorySet
{
    CEffectDefinitionSet set;
    int builtIn = 0;
    int base = 0;
    int baseOperators = 0;
    FactorySet()
    {
        builtIn = set.addDocument(LoadBuiltInEffectDefinitions());
        const QDomDocument document = ReadDocument(BaseEffectFile());
        baseOperators = int(EffectXml::ElementsBelow(document.documentElement(), "operator").size());
        base = set.addDocument(document);
    }
};

// Heads that the program runs itself, never from the effect stack, and so have no page.
const QSet<QString> kRunByTheProgram = {
    "MP_calcPixelbwpoint",                // black/white point step of the look pipeline
    "MP_calcPixelSyntheticExposePicture", // builds an exposure series from a single picture
    "MP_calcPixelReExposePicture",        // matches the exposures of a series
    "MP_calcPixelColorSpaceConversion",   // converts pictures into the working colour space
    "MP_calcPixelColorBalance",           // its callers fill its blocks and run it by name
    "MP_calcPixelSubSharpen",             // steps of the look's detail passes, without a layer block
    "MP_calcPixelSubDeNoiseAverage",
    "MP_calcPixelAging",       // the Velorin mood step runs it with its own age strength and toning
    "MP_calcPixelRAWGeometry", // the RAW module's development step runs it with its corrections
    // No texture set fills its seven slots from 1000 on: on the stack it would only refuse to run.
    "MP_calcPixelAddMicroStructure",
    "MP_calcPixelCombinedPrePass", // the document's preparation of a loaded picture runs it with its values
};

// The weight maps of exposure fusion and focus stacking: engine operations offered to operator
// lists by key, not effects of the look package.
bool IsSeriesMap(const QString& key)
{
    return key.startsWith("MP_calcPixelHDR") || key.startsWith("MP_calcPixelFastHDR");
}

// The engine's curve-block table names block 2 for this head, which reads its masking curve from
// block 7 (block 2 is its detail-power slider); the page follows the head.
const QSet<QString> kCurveTableDiffers = {"MP_calcPixelMaskLocalContrast"};
} // namespace

TEST(FactoryEffects, TheBasePackageAddsAllItsOperatorsToTheFifteenBuiltInOnes)
{
    const FactorySet factory;
    EXPECT_EQ(factory.builtIn, 15);
    EXPECT_GT(factory.baseOperators, 0);
    // No operator of the package is held back or shadowed by a built-in kernel.
    EXPECT_EQ(factory.base, factory.baseOperators);
}

TEST(FactoryEffects, EveryBuiltHeadIsDefinedOrRunByTheProgram)
{
    const FactorySet factory;
    QStringList missing;
    for (int row = 0; row < MP_EFFECT_KEY_COUNT; ++row)
    {
        const QString key = QString::fromLatin1(MP_EffectKey(row));
        if (!MP_FindEffectHead(MP_EffectKey(row))) continue;
        if (IsSeriesMap(key))
        {
            if (factory.set.hasKernel(key)) missing << key;
            continue;
        }
        if (factory.set.hasKernel(key) == kRunByTheProgram.contains(key)) missing << key;
    }
    EXPECT_TRUE(missing.isEmpty()) << "neither defined nor run by the program (or both): "
                                   << missing.join(' ').toStdString();
}

TEST(FactoryEffects, DefinitionsNameDispatcherKeysAndFitTheParameterRecord)
{
    const FactorySet factory;
    QSet<QString> keys;
    for (int row = 0; row < MP_EFFECT_KEY_COUNT; ++row)
        keys.insert(QString::fromLatin1(MP_EffectKey(row)));
    for (const SEffectDefinition& d : factory.set.definitions())
    {
        SCOPED_TRACE(d.Kernel.toStdString());
        EXPECT_TRUE(keys.contains(d.Kernel));
        EXPECT_LE(d.entryCount(), 11);
    }
}

// Entry k of a page is the head's parameter block k: sliders, positions, lines, splines, colours,
// combos, geometries. The engine's own tables say where each head reads its curve and geometry.
TEST(FactoryEffects, ControlsStandAtTheBlocksTheHeadsRead)
{
    const FactorySet factory;
    const QList<SEffectDefinition>& all = factory.set.definitions();
    for (int i = factory.builtIn; i < all.size(); ++i)
    {
        const SEffectDefinition& d = all[i];
        SCOPED_TRACE(d.Kernel.toStdString());
        const QByteArray kernel = d.Kernel.toLatin1();
        const int splines = int(d.sliders.size() + d.positions.size() + d.lines.size());
        const int combos = splines + int(d.splines.size() + d.colors.size());
        ASSERT_EQ(d.combos.size(), 1);
        ASSERT_EQ(d.geometries.size(), 1);
        EXPECT_EQ(combos + 1, MP_EffectPointsBlock(kernel.constData()));
        const int curve = MP_EffectCurveBlock(kernel.constData());
        if (curve >= 0 && !kCurveTableDiffers.contains(d.Kernel))
        {
            // The curve the engine knows is one of the page's curves.
            EXPECT_GE(curve, splines);
            EXPECT_LT(curve, splines + int(d.splines.size()));
        }
        EXPECT_EQ(d.sType == "mask", MP_IsMaskEffect(kernel.constData()) != 0);
        EXPECT_EQ(d.sType == "tonemapping", MP_IsToneMappingEffect(kernel.constData()) != 0);
    }
}

TEST(FactoryEffects, EveryFactoryPresetRunsDefinedEffects)
{
    const FactorySet factory;
    const QDir settings(TestSupport::ProgramDir() + "/settings");
    const QRegularExpression kernelLine(QStringLiteral("^Kernel=(\\S+)"),
                                        QRegularExpression::MultilineOption);
    int presets = 0;
    for (const QString& name : settings.entryList({"*.ini"}, QDir::Files))
    {
        QFile file(settings.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto it = kernelLine.globalMatch(QString::fromUtf8(file.readAll()));
        bool any = false;
        while (it.hasNext())
        {
            const QString kernel = it.next().captured(1);
            EXPECT_TRUE(factory.set.hasKernel(kernel)) << name.toStdString() << ": " << kernel.toStdString();
            any = true;
        }
        presets += any;
    }
    EXPECT_GT(presets, 0);
}

// Every text a page of the base package shows: English and French for all, German for the keys
// (the other texts are German already). Controls hidden from the page show nothing. A page added
// without its texts shows keys such as "tooltip SM ...".
TEST(FactoryEffects, EveryShownTextOfTheBasePackageIsTranslated)
{
    const QDomDocument document = ReadDocument(BaseEffectFile());
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const char* language : {"de", "en", "fr"})
    {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm"));
        QStringList missing;
        for (const QDomElement& op : EffectXml::ElementsBelow(document.documentElement(), "operator"))
        {
            QList<QDomElement> shown = {op};
            for (QDomNode n = op.firstChild(); !n.isNull(); n = n.nextSibling())
                if (n.isElement() && n.toElement().attribute("visible") != "0") shown << n.toElement();
            for (const QDomElement& e : shown)
                for (const char* attribute : {"name", "tooltip", "low", "high"})
                {
                    const QString text = e.attribute(attribute);
                    // Numbers read the same in every language.
                    if (!text.contains(letter) ||
                        (QByteArray(language) == "de" && !text.startsWith("tooltip ")))
                        continue;
                    if (catalogue.translate("PPOperators.xml", text.toUtf8().constData()).isEmpty())
                        missing << op.attribute("kernel") + ": " + text;
                }
        }
        missing.removeDuplicates();
        EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.join(" | ").toStdString();
    }
}

TEST(FactoryEffects, TheAssembledFileIsValidAgainstItsDocumentType)
{
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--valid", BaseEffectFile()});
    ASSERT_TRUE(xmllint.waitForFinished(30000)) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}
