/*
 * Checks how option values travel between options.ini, the options model and the engine settings,
 * without clicking through a window. The file-based tests write a factory file, change it or the
 * model, then call readOptions or apply and compare the model, the file and the values the MP_UI
 * getters return. The file and the engine settings outlast a single call, so a known state is set
 * up before the part under test runs. The tests under OptionValuesTest need no file: they call the
 * rules for weights, previews and export names directly on a new OptionValues.
 */
#include "services/options_model.h"
#include "tools/settings/options_window.h"

#include "engine/core/settings.h"
#include "services/programsettings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>

#include <cmath>
#include <functional>

namespace
{
class OptionsTest : public ::testing::Test
{
protected:
    // The force mode is held by the engine, not by the fixture, so a value set by an earlier test
    // in the same process would otherwise carry over.
    void SetUp() override { MP_UI_SetCalcForceMode(0); }

    // A model with the factory values of every tab, written to options.ini as the first start does.
    void writeFactoryFile()
    {
        // setTabDefaults changes just the values held by the model; the file is written by apply,
        // so the defaults must be in place before that last call.
        m_model.setOpenCLAvailable(true);
        m_model.setTabDefaults(OptionsModel::AllTabs);
        m_model.apply();
    }

    // Members are constructed in the order they are declared, so the fresh per-user folder is in
    // place before the model is built and is removed after the model is gone.
    TestSupport::FreshHome m_home;
    OptionsModel m_model;
};

int KeyCount(QSettings& settings)
{
    // allKeys also returns keys inside groups, such as quality/samplerate, so the number covers
    // the whole file.
    return int(settings.allKeys().size());
}
} // namespace

TEST_F(OptionsTest, FirstStartWritesFactoryValuesAndPushesThemToTheEngine)
{
    // The test is about a start without a file, so a leftover one would make the rest meaningless.
    ASSERT_FALSE(QFile::exists(OptionsModel::filePath()));
    {
        // Constructing the window is enough to write the file and set the engine; nothing is shown
        // or clicked. The block destroys it again, which must also reset the global pointer.
        HDROptionsWindow window;
        EXPECT_EQ(g_pOptionsWindow, &window);
        EXPECT_TRUE(window.m_bApplied);
    }
    EXPECT_EQ(g_pOptionsWindow, nullptr);

    QSettings file(OptionsModel::filePath(), QSettings::IniFormat);
    // The total notices a dropped key that the reads below may not: a missing key reads as an
    // empty string, just like the empty export prefix. A new option changes this number and the
    // one in the test on normalised weights.
    EXPECT_EQ(KeyCount(file), 74);
    EXPECT_EQ(file.value("external/exportsuffix").toString(), QStringLiteral("VELORIN"));
    EXPECT_EQ(file.value("external/exportprefix").toString(), QString());
    EXPECT_EQ(file.value("external/editorname").toString(), QStringLiteral("Bildbearbeiter"));
    EXPECT_EQ(file.value("external/editorname12").toString(), QStringLiteral("---"));
    EXPECT_EQ(file.value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    // Compared as text, because the stored form counts here: a float widened to double would come
    // out as a long fraction close to 0.65.
    EXPECT_EQ(file.value("quality/samplerate").toString(), QStringLiteral("0.65"));
    // On is stored as 2, the number of Qt::Checked, and off as 0, while the automatics keys
    // further down are read as booleans.
    EXPECT_EQ(file.value("OpenCL/activated").toInt(), 2);
    EXPECT_EQ(file.value("ToolTips/enabled").toInt(), 2);
    EXPECT_FLOAT_EQ(file.value("compression/level").toFloat(), 0.2f);
    EXPECT_EQ(file.value("compression/undoamountindex").toInt(), 5);
    EXPECT_EQ(file.value("luminance/preset").toInt(), 1);
    EXPECT_TRUE(file.value("automatics/m_pBatchAutoAddExtensionCheckBox").toBool());
    EXPECT_FALSE(file.value("automatics/m_pBatchRecsursiveCheckBox").toBool());

    // The selected display language is handed to the program settings.
    QSettings language(ProgramSettings::languageIniPath(), QSettings::IniFormat);
    EXPECT_TRUE(ProgramSettings::isKnownLocale(language.value("locale").toString()));

    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    // The file keeps a share of the slider range and the engine receives the step: 0.2 on a range
    // of 0 to 5 is 1.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    // The exponent falls in a straight line from 7 at the lowest slider position to 0 at the
    // highest; 49/99 of the way gives about 3.54.
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), (1.0f - 49.0f / 99.0f) * 7.0f);
    // 99/199 is the position of 100 on a range of 1 to 200. It is squeezed into 0.25 to 1, giving
    // about 0.623, and the power brings that to about 0.50.
    EXPECT_FLOAT_EQ(MP_UI_GetQuality(), std::pow(99.0f / 199.0f * 0.75f + 0.25f, 1.464f));
}

TEST_F(OptionsTest, SlidersSnapToTheirStep)
{
    struct Case
    {
        // The first three numbers of a slider are its minimum, maximum and step.
        OptionSlider slider;
        float fraction;
        int value;
    };
    // A third of 0 to 100 is 33.3 and snaps to 35, 43 goes up to 45, 7 goes down to 5, and 1.7 is
    // held at the maximum. With a minimum of 1 the result is 100, a multiple of the step; steps
    // counted from the minimum would give 96 or 101.
    const Case cases[] = {
        {{0, 100, 5, 50, 50}, 1.0f / 3.0f, 35},
        {{0, 100, 5, 50, 50}, 0.43f, 45},
        {{0, 100, 5, 50, 50}, 0.07f, 5},
        {{0, 100, 5, 50, 50}, 1.7f, 100},
        {{1, 200, 5, 100, 100}, 99.0f / 199.0f, 100},
        {{0, 5, 1, 2, 2}, 0.2f, 1},
    };
    // Taken by value because setValueRel changes the slider and the table is const.
    for (Case c : cases)
    {
        c.slider.setValueRel(c.fraction);
        EXPECT_EQ(c.slider.value, c.value) << c.fraction;
    }
}

TEST_F(OptionsTest, LoadingFollowsTheStoredValuesAndTheRulesForMissingOrBadOnes)
{
    struct Case
    {
        const char* what;
        // Receives a complete factory file, so whatever it touches is the sole difference from the
        // defaults.
        std::function<void(QSettings&)> edit;
        std::function<void(const OptionValues&)> check;
    };
    // Bad values are handled per option. External index 15 lies outside the slots and becomes 0,
    // undo index 9 becomes -1 for "no entry", and gamma 42 is held at the limit of 9.9. A sample
    // rate of 1.705 is close enough to count as button 3, while 1.2 matches no button and falls
    // back to button 1.
    const Case cases[] = {
        {"missing results folder empties it", [](QSettings& s) { s.remove("paths/results"); },
         [](const OptionValues& v) { EXPECT_EQ(v.paths[3], QString()); }},
        {"external index out of range", [](QSettings& s) { s.setValue("external/index", 15); },
         [](const OptionValues& v) { EXPECT_EQ(v.externalIndex, 0); }},
        {"sample rate near ultra", [](QSettings& s) { s.setValue("quality/samplerate", 1.705); },
         [](const OptionValues& v) { EXPECT_EQ(v.sampleRateButton, 3); }},
        {"sample rate of no button", [](QSettings& s) { s.setValue("quality/samplerate", 1.2); },
         [](const OptionValues& v) { EXPECT_EQ(v.sampleRateButton, 1); }},
        {"progress choice missing", [](QSettings& s) { s.remove("ProgressBar/m_pProgressBarComboBox"); },
         [](const OptionValues& v) { EXPECT_EQ(v.progressBar, 3); }},
        {"progress choice never", [](QSettings& s) { s.setValue("ProgressBar/m_pProgressBarComboBox", 0); },
         [](const OptionValues& v) { EXPECT_EQ(v.progressBar, 0); }},
        {"undo amount not in the list", [](QSettings& s) { s.setValue("compression/undoamountindex", 9); },
         [](const OptionValues& v) { EXPECT_EQ(v.undoAmountIndex, -1); }},
        {"information boxes missing are on",
         [](QSettings& s)
         {
             s.setValue("automatics/m_pAutoInfoBoxCheckBox", false);
             // The key ends up absent, and an absent key must read as on.
             s.remove("automatics/m_pAutoInfoBoxCheckBox");
         },
         [](const OptionValues& v) { EXPECT_TRUE(v.autoInfoBox); }},
        {"weights need the preset key",
         [](QSettings& s)
         {
             // Without the preset key the stored 0.9 is ignored and red stays at 35. The next case
             // keeps the preset, and there a stored 0.6 arrives as 60.
             s.remove("luminance/preset");
             s.setValue("luminance/r", 0.9);
         },
         [](const OptionValues& v) { EXPECT_EQ(v.luminanceR.value, 35); }},
        {"stored weights", [](QSettings& s) { s.setValue("luminance/r", 0.6); },
         [](const OptionValues& v) { EXPECT_EQ(v.luminanceR.value, 60); }},
        {"gamma beyond its box", [](QSettings& s) { s.setValue("gamma/value", 42.0); },
         [](const OptionValues& v) { EXPECT_DOUBLE_EQ(v.gamma, 9.9); }},
        {"forbidden characters in prefix and suffix",
         [](QSettings& s)
         {
             // fromUtf8 turns the two bytes of "ö" into one character, so it yields one
             // underscore; the slash yields the other.
             s.setValue("external/exportprefix", QString::fromUtf8("Ex/pört"));
             s.setValue("external/exportsuffix", QStringLiteral("a-+()_ #9"));
         },
         [](const OptionValues& v)
         {
             EXPECT_EQ(v.exportPrefix, QStringLiteral("Ex_p_rt"));
             EXPECT_EQ(v.exportSuffix, QStringLiteral("a-+()_ #9"));
         }},
        {"stored OpenCL off does not outlast a restart",
         [](QSettings& s) { s.setValue("OpenCL/activated", 0); },
         [](const OptionValues& v) { EXPECT_TRUE(v.openCL); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The file is rebuilt for each case, so an edit cannot leak into the next one.
        // writeFactoryFile also resets the shared model.
        QFile::remove(OptionsModel::filePath());
        writeFactoryFile();
        {
            // The block matters: the destructor of QSettings writes pending changes to disk, and
            // readOptions must find them there.
            QSettings settings(OptionsModel::filePath(), QSettings::IniFormat);
            c.edit(settings);
        }
        m_model.readOptions();
        c.check(m_model.values());
    }
}

// The default names of the external programs follow the interface language after a change of
// language; a name the user gave stays as typed.
TEST_F(OptionsTest, DefaultProgramNamesFollowTheLanguage)
{
    writeFactoryFile(); // in German, the source language
    // Slot 1 gets a user's name while slots 0 and 3 keep their defaults, so the two kinds can be
    // told apart after the change of language.
    m_model.update([](OptionValues& v) { v.externalNames[1] = QStringLiteral("Mein Editor"); });
    ASSERT_TRUE(m_model.apply());

    QTranslator english;
    ASSERT_TRUE(english.load(TestSupport::ProgramDir() + QStringLiteral("/translations/quellmar_en.qm")));
    QCoreApplication::installTranslator(&english);
    // A second model plays the restarted program; it reads the file that was written in German
    // while the English catalogue is already installed.
    OptionsModel restarted;
    restarted.readOptions();
    // The file came from a German session, so the default name has to be recognised as untouched
    // and shown in the current language.
    EXPECT_EQ(restarted.values().externalNames[0], QStringLiteral("Image editor"));
    EXPECT_EQ(restarted.values().externalNames[1], QStringLiteral("Mein Editor"));
    EXPECT_EQ(restarted.values().externalNames[3], QStringLiteral("Image editor ELE11"));
    // Written back in English, the untouched names stay language-neutral.
    ASSERT_TRUE(restarted.apply());
    // Must come before the next read, since default names are resolved in the language installed
    // at that moment.
    QCoreApplication::removeTranslator(&english);
    m_model.readOptions();
    EXPECT_EQ(m_model.values().externalNames[0], QStringLiteral("Bildbearbeiter"));
    EXPECT_EQ(m_model.values().externalNames[1], QStringLiteral("Mein Editor"));
}

TEST_F(OptionsTest, FolderGettersFallBackToTheCurrentFolder)
{
    const QString results = m_home.path() + QStringLiteral("/results");
    ASSERT_TRUE(QDir().mkpath(results));
    // update changes the model alone; the getter works on that value without an apply.
    m_model.update([&](OptionValues& v) { v.paths[3] = results; });
    EXPECT_EQ(m_model.getPath(3), results);
    EXPECT_EQ(m_model.getPath(0), QString()); // empty names the current folder, which exists
    QDir(results).removeRecursively();
    // The path is still set in the model, but its folder is gone, so the getter checks the disk at
    // the time of the call.
    EXPECT_EQ(m_model.getPath(3), QDir::currentPath());
}

TEST_F(OptionsTest, ApplyingNormalisesTheWeightsAndWritesEveryKeyAgain)
{
    writeFactoryFile();
    m_model.update(
        [](OptionValues& v)
        {
            // Set on the sliders directly, past moveLuminanceSlider, so nothing rebalances them
            // and they add up to 150 percent.
            v.luminanceR.setValueRel(0.5f);
            v.luminanceG.setValueRel(0.5f);
            v.luminanceB.setValueRel(0.5f);
        });
    {
        QSettings settings(OptionsModel::filePath(), QSettings::IniFormat);
        // Removing a key the model has not changed shows that apply writes unchanged options too;
        // 2.2 has to come back from the model.
        settings.remove("gamma/value");
    }
    m_model.apply();

    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // 50 of 150 gives the engine exactly one third, while the slider can show just multiples of 5
    // and settles on 35.
    EXPECT_FLOAT_EQ(r, 1.0f / 3.0f);
    EXPECT_EQ(m_model.values().luminanceG.value, 35);
    QSettings file(OptionsModel::filePath(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(file.value("luminance/b").toFloat(), 1.0f / 3.0f);
    EXPECT_DOUBLE_EQ(file.value("gamma/value").toDouble(), 2.2);
    EXPECT_EQ(KeyCount(file), 74);
}

TEST_F(OptionsTest, UndoAmountExternalSlotAndFreeSpaceLimit)
{
    // The index picks an entry from a list of amounts. -1, which loading gives for an unknown
    // index, yields 1 like the first entry.
    const std::pair<int, int> amounts[] = {{0, 1}, {2, 10}, {5, 134217727}, {-1, 1}};
    for (auto [index, amount] : amounts)
    {
        m_model.update([index](OptionValues& v) { v.undoAmountIndex = index; });
        EXPECT_EQ(m_model.getUndoAmount(), amount) << index;
    }

    m_model.setExternalIndex(4);
    // 12 and -1 lie outside the slots 0 to 11 and leave the earlier choice of 4 alone.
    m_model.setExternalIndex(12);
    m_model.setExternalIndex(-1);
    EXPECT_EQ(m_model.values().externalIndex, 4);

    // The query replaces the real drive, so the result does not depend on the machine. A tenth of
    // 465.7 is 46.57, cut down to 46, where rounding would give 47.
    m_model.setDriveSizeQuery([](const QString&) { return 465.7; });
    m_model.setTabDefaults(OptionsModel::TabProgramm);
    EXPECT_DOUBLE_EQ(m_model.values().undoSafetyMem, 46.0);
    // A negative size leaves the limit from the call before in place instead of computing one from
    // it.
    m_model.setDriveSizeQuery([](const QString&) { return -1.0; });
    m_model.setTabDefaults(OptionsModel::TabProgramm);
    EXPECT_DOUBLE_EQ(m_model.values().undoSafetyMem, 46.0);
}

TEST_F(OptionsTest, ExternalProgramMustExistAndNeverBeThisProgram)
{
    const QString program = m_home.path() + QStringLiteral("/editor.exe");
    // The file stays empty: for the getter it is enough that it exists.
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    m_model.update(
        [&](OptionValues& v)
        {
            v.externalPaths[2] = program;
            v.externalPaths[3] = m_home.path() + QStringLiteral("/missing.exe");
            v.externalIndex = 2;
        });
    EXPECT_EQ(m_model.getExternalProgramPath(), program);
    EXPECT_EQ(m_model.getExternalEditorPath(3), QString());

    // A copy, so that clearing the path does not touch the model.
    OptionValues values = m_model.values();
    values.externalPaths[5] = QStringLiteral("C:\\Programs\\velorin.exe");
    // The paths differ in case and in slashes and still count as the same program. The return
    // value says that an own path was cleared; the existing editor in slot 2 is kept.
    EXPECT_TRUE(values.normaliseExport(QStringLiteral("c:/programs/VELORIN.exe")));
    EXPECT_EQ(values.externalPaths[5], QString());
    EXPECT_EQ(values.externalPaths[2], program);
}

TEST(OptionValuesTest, LuminancePresetsAndSliderMovesKeepTheWeightsAtOneHundredPercent)
{
    struct Case
    {
        const char* what;
        int preset;  // preset entry selected first
        int channel; // slider then moved, -1 none
        int value;
        int r, g, b;
    };
    // Moving a slider shares the rest between the other two in their old ratio, then snaps to 5.
    // Red at 50 leaves 50 for 60:10, which is 42.9 and 7.1, shown as 45 and 5. Blue at 0 leaves
    // 100 for 20:70, shown as 20 and 80. The presets themselves are snapped singly, so Linear adds
    // up to 105 and HDTV to 95.
    const Case cases[] = {
        {"SDTV", 2, -1, 0, 30, 60, 10},         {"HDTV", 3, -1, 0, 20, 70, 5},
        {"Linear", 1, -1, 0, 35, 35, 35},       {"red to 50 from SDTV", 2, 0, 50, 50, 45, 5},
        {"green to 100", 2, 1, 100, 0, 100, 0}, {"blue to 0 from HDTV", 3, 2, 0, 20, 80, 0},
    };
    for (const Case& c : cases)
    {
        OptionValues v;
        v.selectLuminancePreset(c.preset);
        if (c.channel >= 0)
        {
            v.moveLuminanceSlider(c.channel, c.value);
            EXPECT_EQ(v.luminancePreset, 0) << c.what << ": a moved slider means \"Benutzer\"";
        }
        EXPECT_EQ(v.luminanceR.value, c.r) << c.what;
        EXPECT_EQ(v.luminanceG.value, c.g) << c.what;
        EXPECT_EQ(v.luminanceB.value, c.b) << c.what;
    }

    // With the other two at nothing, the rest is split equally.
    OptionValues v;
    v.moveLuminanceSlider(0, 100);
    // The equal split applies just when there is no ratio to keep, so both must really be at 0
    // before the next move.
    ASSERT_EQ(v.luminanceG.value + v.luminanceB.value, 0);
    v.moveLuminanceSlider(0, 60);
    EXPECT_EQ(v.luminanceR.value, 60);
    EXPECT_EQ(v.luminanceG.value, 20);
    EXPECT_EQ(v.luminanceB.value, 20);
}

TEST(OptionValuesTest, QualityPreviewSizeAndKernelExponentFollowTheSliders)
{
    OptionValues v;
    v.quality.value = v.quality.minimum;
    v.superquadric.value = v.superquadric.minimum;
    // The lowest quality gives 40 of 101 pixels and the highest 95, as 0.95 × 101 = 95.95 is cut
    // down.
    EXPECT_EQ(v.qualityPreviewSize(QSize(101, 101)), QSize(40, 40));
    EXPECT_FLOAT_EQ(v.kernelExponent(), 7.0f);
    v.quality.value = v.quality.maximum;
    v.superquadric.value = v.superquadric.maximum;
    EXPECT_EQ(v.qualityPreviewSize(QSize(101, 101)), QSize(95, 95));
    EXPECT_FLOAT_EQ(v.kernelExponent(), 0.0f);
    // Never below 5 × 5, never beyond the label.
    EXPECT_EQ(v.qualityPreviewSize(QSize(3, 200)), QSize(5, 190));
}

TEST(OptionValuesTest, ExportExampleNameAndAllowedCharacters)
{
    struct Case
    {
        const char* prefix;
        const char* suffix;
        int format;
        const char* example;
    };
    // An underscore joins a prefix or suffix to the name only where that part is not empty, and a
    // format index without an entry, such as 7, adds no extension.
    const Case cases[] = {
        {"Export", "", 2, "-> <b>Export_Dateiname.tiff</b>"},
        {"", "s", 0, "-> <b>Dateiname_s.tif</b>"},
        {"a", "b", 1, "-> <b>a_Dateiname_b.jpg</b>"},
        {"", "", 7, "-> <b>Dateiname</b>"},
    };
    for (const Case& c : cases)
    {
        OptionValues v;
        v.exportPrefix = QString::fromUtf8(c.prefix);
        v.exportSuffix = QString::fromUtf8(c.suffix);
        v.saveFormat = c.format;
        EXPECT_EQ(v.exportExampleName(QStringLiteral("Dateiname")), QString::fromUtf8(c.example));
    }

    OptionValues v;
    v.exportPrefix = QStringLiteral("Ä/x");
    v.exportSuffix = QStringLiteral("Az09-+()_ #é");
    // False although the prefix and suffix are changed: the result reports a cleared program path,
    // not replaced characters.
    EXPECT_FALSE(v.normaliseExport(QStringLiteral("/opt/velorin/velorin")));
    EXPECT_EQ(v.exportPrefix, QStringLiteral("__x"));
    EXPECT_EQ(v.exportSuffix, QStringLiteral("Az09-+()_ #_"));
}

// Stored weights the sliders cannot show settle on the first save: the next read and save write
// the same text.
TEST_F(OptionsTest, StoredWeightsSettleOnTheFirstSave)
{
    // Covers values between two steps, sums other than 1, a sum of 0 that cannot be divided by,
    // and values outside 0 to 1.
    const float weights[][3] = {{0.2125f, 0.7154f, 0.0721f}, {0.588f, 0.3f, 0.112f}, {0.5f, 0.5f, 0.5f},
                                {0.0f, 0.0f, 0.0f},          {0.01f, 0.97f, 0.02f},  {7.0f, -3.0f, 0.4f}};
    // Opens the file anew on each call and compares text, so even a change in the last digit
    // shows.
    const auto text = []
    {
        const QSettings file(OptionsModel::filePath(), QSettings::IniFormat);
        return QStringList{file.value("luminance/r").toString(), file.value("luminance/g").toString(),
                           file.value("luminance/b").toString()};
    };
    for (const auto& w : weights)
    {
        SCOPED_TRACE(testing::Message() << w[0] << " " << w[1] << " " << w[2]);
        QFile::remove(OptionsModel::filePath());
        writeFactoryFile();
        {
            QSettings settings(OptionsModel::filePath(), QSettings::IniFormat);
            // The preset key must exist, or the weights below would be ignored; 0 is the
            // "Benutzer" entry.
            settings.setValue("luminance/preset", 0);
            settings.setValue("luminance/r", w[0]);
            settings.setValue("luminance/g", w[1]);
            settings.setValue("luminance/b", w[2]);
        }
        m_model.readOptions();
        m_model.apply();
        const QStringList first = text();
        m_model.readOptions();
        m_model.apply();
        EXPECT_EQ(text(), first);
    }
}
