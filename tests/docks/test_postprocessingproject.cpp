/*
 * Checks that the state of the post-processing dock travels correctly through project files in INI
 * format. Each test builds its own ProjectFixture, which pairs a dock with an in-memory stencil
 * store, and drives it by clicks, slider values or hand-written text. IProject::SaveAll and
 * IProject::LoadAll do the saving and loading, and the results are read from the dock's widgets,
 * the MP_UI_ engine settings, the stencil store or the file. Round trips change the state between
 * save and load, so a value that comes back must come from the file.
 */
#include "docks/hdrpostprocessingdock.h"

#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/icontheme.h"
#include "gui/spinbox.h"
#include "services/iproject.h"
#include "services/stencilstore.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointF>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
// The stencil painter's store: 200 used, used ones from 0 on.
struct FixtureStencils : IStencilStore
{
    // The store registers itself as the current one for as long as it lives and leaves null
    // behind. Two instances alive together would take the registration from each other, so a test
    // holds one at a time, inside its fixture.
    FixtureStencils() { SetStencilStore(this); }
    ~FixtureStencils() override { SetStencilStore(nullptr); }
    // The count is the number of distinct slots written. Writing slot 0 twice still counts as one,
    // and a gap in the indexes is not counted.
    int GetStencilCount() const override { return int(used.size()); }
    SStencil GetStencil(int i) const override
    {
        const auto it = used.find(i);
        // A slot never written, also one out of range, reads as a default SStencil and adds no
        // entry, so reading does not change the count.
        return it == used.end() ? SStencil() : it->second;
    }
    void SetStencil(int i, const SStencil& s) override
    {
        // Counted before the range check, so a call with a bad index shows up in sets although it
        // stores nothing. That lets a test tell a loader that stops at the limit from one that
        // relies on the store to drop the excess.
        ++sets;
        if (i >= 0 && i < kSlots) used[i] = s;
    }
    void Reset() override
    {
        ++resets;
        used.clear();
    }
    std::map<int, SStencil> used;
    int sets = 0;
    int resets = 0;
};

// Members are built in the order of their declaration and destroyed in reverse. The home, folder,
// host and stencil store therefore exist before the dock is constructed and outlive it; moving
// dock further up would break that.
struct ProjectFixture
{
    ProjectFixture()
        : dock(std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags()))
    {
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void load(const QString& file)
    {
        // A new QSettings for the call reads the project from the file, and the folder is handed
        // over separately as the project's directory.
        QSettings settings(file, QSettings::IniFormat);
        IProject::LoadAll(&settings, dir.path());
    }
    void save(const QString& file)
    {
        // Opening a file that already exists keeps its keys, and SaveAll adds to them or
        // overwrites them. The tests save under a name not used before in their folder, so what
        // they find there was written by this save.
        QSettings settings(file, QSettings::IniFormat);
        IProject::SaveAll(&settings, dir.path());
        // Writes the pending keys to disk at once, so another reader, such as the Python process
        // or a second QSettings, finds the complete file.
        settings.sync();
    }
    // Every text goes into a file of its own: a rewrite of one file with the same length within
    // one tick of the file system's clock would read as the text before.
    void loadText(const QByteArray& text)
    {
        const QString file = dir.filePath(QStringLiteral("hand%1.velorinProject").arg(++texts));
        // The ASSERT macros return from the function they stand in, which must be void. A failed
        // write skips the load and marks the test as failed, but the calling test itself runs on.
        ASSERT_TRUE(TestSupport::WriteFile(file, text));
        load(file);
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    IPostProcessingDockHost neutralHost;
    FixtureStencils stencils;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    int texts = 0;
};
} // namespace

TEST(PostProcessingProject, SavedKeysReadByAnotherIniReader)
{
    ProjectFixture f;
    // The three stencils get dSrcX 0.125, 0.25 and 0.375, and only number 1 has bFindBestMatch
    // off. That gives the "false 0.375" expected below for Stencil1 and Stencil2, and mixed up
    // indexes would show.
    for (int i = 0; i < 3; ++i)
    {
        SStencil s;
        s.dSrcX = 0.125 * (i + 1);
        s.bFindBestMatch = i != 1;
        f.stencils.SetStencil(i, s);
    }
    f.save(f.path("p.velorinProject"));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Python is optional: without it the test ends here as skipped, after the save has run but
    // with nothing checked.
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    QProcess parser;
    // The script reads the file without any Qt code. Setting optionxform to str keeps the case of
    // the keys, which configparser would otherwise turn to lower case, and the raw parser leaves
    // percent signs alone. Four backslashes in the C++ literal are two in the Python source and
    // one in the key, the separator QSettings writes for a slash: Stencil1/findbestmatch is stored
    // as Stencil1\findbestmatch.
    parser.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import configparser,sys\n"
                                         "c=configparser.RawConfigParser()\n"
                                         "c.optionxform=str\n"
                                         "c.read(sys.argv[1])\n"
                                         "d=c['PostProcessingDock']\n"
                                         "print(d['StencilAmount'])\n"
                                         "print(sorted({k.split('\\\\')[0] for k in d if "
                                         "k.startswith('Stencil') and '\\\\' in k}))\n"
                                         "print(d['Stencil1\\\\findbestmatch'], "
                                         "d['Stencil2\\\\srcx'])\n"
                                         "print(len([k for k in d if 'RecoverTyp' in k]))\n"
                                         "print(d['GreyScaleColor'], "
                                         "d['TonemappingMultipleMode'])\n"),
                          f.path("p.velorinProject")});
    // False when Python did not start or took longer than 30 seconds.
    ASSERT_TRUE(parser.waitForFinished(30000));
    // One line per print call, with the last line break trimmed. A missing key raises an error in
    // Python, so the output ends early and the error text appears in the failure message.
    EXPECT_EQ(QString::fromUtf8(parser.readAllStandardOutput()).trimmed().toStdString(),
              std::string("3\n['Stencil0', 'Stencil1', 'Stencil2']\nfalse 0.375\n44\n0.5 0"))
        << parser.readAllStandardError().toStdString();
}

TEST(PostProcessingProject, EmptyProjectResetsTheSections)
{
    // The setup moves the controls away from the values expected at the end, since a control
    // already at its default would pass without any reset.
    ProjectFixture f;
    // State a project must not keep.
    f.dock->tonemappingCollapsible()->SetOpened(true);
    f.dock->postProcessCollapsible()->SetOpened(true);
    f.dock->filterButton(IPostProcessFilterButtons::eGeometry)->setChecked(false);
    f.dock->filterButton(IPostProcessFilterButtons::eMask)->setChecked(false);
    f.dock->panoramaModeCheckBox()->setChecked(true);
    f.dock->radiusDisplayButton()->setChecked(true);
    MP_UI_SetPanoramaMode(1);
    f.dock->farbfilterButton(4)->click();
    f.dock->intensitySlider()->setValueRel(0.8f);
    MP_UI_SetFilmTypePrePost(0);
    f.dock->tonemappingModeButton(2)->click();
    f.dock->tonemappingEdgeProtectSlider()->setValueRel(0.7f);
    f.dock->structureTypeButton(4)->click();
    f.dock->structureSmoothSlider()->setValueRel(0.9f);
    // One used slot, so that the empty store found after the load is the work of Reset.
    f.stencils.SetStencil(0, SStencil());
    // The category buttons each take one click when unchecked in the file: from the states above
    // the enhance button ends unchecked and the geometry button checked.
    const bool geometryBefore = f.dock->filterButton(IPostProcessFilterButtons::eGeometry)->isChecked();
    const bool enhanceBefore = f.dock->filterButton(IPostProcessFilterButtons::eEnhance)->isChecked();

    // The file is valid but has no PostProcessingDock group, so each key the dock looks for is
    // missing.
    f.loadText("[General]\nother=1\n");
    EXPECT_FALSE(f.dock->tonemappingCollapsible()->IsOpened());
    EXPECT_FALSE(f.dock->postProcessCollapsible()->IsOpened());
    // Compared with the state before the load instead of a fixed value, because the load clicks
    // these buttons: geometry goes from unchecked to checked, enhance the other way.
    EXPECT_NE(f.dock->filterButton(IPostProcessFilterButtons::eGeometry)->isChecked(), geometryBefore);
    EXPECT_NE(f.dock->filterButton(IPostProcessFilterButtons::eEnhance)->isChecked(), enhanceBefore);
    EXPECT_FALSE(f.dock->filterButton(IPostProcessFilterButtons::eMask)->isChecked())
        << "the mask button is left alone";
    EXPECT_FALSE(f.dock->filterPanoramaButton()->isChecked());
    EXPECT_FALSE(f.dock->panoramaModeCheckBox()->isChecked());
    EXPECT_FALSE(f.dock->radiusDisplayButton()->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_FLOAT_EQ(f.dock->greyScaleColorSlider()->valueRel(), 0.5f);
    EXPECT_FLOAT_EQ(f.dock->greyScaleIntensitySlider()->valueRel(), 0.0f);
    EXPECT_FALSE(f.dock->farbfilterButton(0)->isEnabled());
    // A reset does not always mean zero: intensity goes from 0.8 back to 0.5, and the structure
    // smoothing below from 0.9 to 0.25.
    EXPECT_FLOAT_EQ(f.dock->intensitySlider()->valueRel(), 0.5f);
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 1);
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 0);
    EXPECT_TRUE(f.dock->tonemappingModeButton(0)->isChecked());
    EXPECT_FALSE(f.dock->tonemappingModeButton(2)->isChecked());
    EXPECT_FLOAT_EQ(f.dock->tonemappingEdgeProtectSlider()->valueRel(), 0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetEdgeProtectMul(), 0.0f);
    EXPECT_EQ(f.dock->currentStructureType(), 0);
    EXPECT_FLOAT_EQ(f.dock->structureSmoothSlider()->valueRel(), 0.25f);
    // Exactly one call: SetStencil does not touch this counter, so a load that cleared the store
    // twice would fail here.
    EXPECT_EQ(f.stencils.resets, 1);
    EXPECT_TRUE(f.stencils.used.empty());
    EXPECT_TRUE(f.dock->finishModeButton()->isChecked());
}

TEST(PostProcessingProject, ResetSectionsAndKeptValuesAfterARoundTrip)
{
    ProjectFixture f;
    f.dock->tonemappingModeButton(2)->click();
    f.dock->structureTypeButton(4)->click();
    f.dock->farbfilterButton(7)->click();
    // Read from the slider, so the test does not depend on which hue button 7 stands for.
    const float hue = f.dock->greyScaleColorSlider()->valueRel();
    f.save(f.path("p.velorinProject"));
    // Leaves the saved colour filter before loading. Otherwise the dock would still hold the hue
    // and the check would pass even if the load ignored it.
    f.dock->farbfilterButton(0)->click();
    f.load(f.path("p.velorinProject"));
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 0);
    EXPECT_EQ(f.dock->currentStructureType(), 0);
    EXPECT_FLOAT_EQ(f.dock->greyScaleColorSlider()->valueRel(), hue);
    EXPECT_TRUE(f.dock->farbfilterButton(0)->isEnabled());

    // A value the dock only keeps survives a load and a save exactly.
    const float random = 0.70710677f;
    {
        // The block ends the life of s, and its destructor writes the key to the file before load
        // opens it.
        QSettings s(f.path("r.velorinProject"), QSettings::IniFormat);
        s.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogRandomValue"), QVariant(random));
    }
    f.load(f.path("r.velorinProject"));
    f.save(f.path("again.velorinProject"));
    QSettings again(f.path("again.velorinProject"), QSettings::IniFormat);
    // EXPECT_EQ on purpose: EXPECT_FLOAT_EQ would accept a neighbouring float, and the value has
    // to come back bit for bit.
    EXPECT_EQ(again.value(QStringLiteral("PostProcessingDock/m_pGrainAnalogRandomValue")).toFloat(), random);
}

TEST(PostProcessingProject, AssistantSectionsSurviveARoundTrip)
{
    using Dock = HDRPostProcessingDockWidget;
    // Each row reaches one control through a setter and a getter that both use float, so switches
    // and list indexes fit the same table: 1 is on and 0 is off, and an index is converted with
    // int(v). A new row needs different values for saved and other, or it proves nothing.
    const struct
    {
        const char* what;
        std::function<void(Dock&, float)> set;
        std::function<float(const Dock&)> get;
        float saved; // set before saving
        float other; // set between saving and loading
    } cases[] = {
        {"optimizer opacity", [](Dock& d, float v) { d.optimizeOpacitySlider()->setValueRel(v); },
         [](const Dock& d) { return d.optimizeOpacitySlider()->valueRel(); }, 0.3f, 0.9f},
        {"gamma trend", [](Dock& d, float v) { d.optimizerAspect(ILookAssistants::Gamma).fTrend = v; },
         [](const Dock& d) { return d.optimizerAspect(ILookAssistants::Gamma).fTrend; }, -0.25f, 0.1f},
        {"sharpen switched on",
         [](Dock& d, float v) { d.optimizerAspect(ILookAssistants::Sharpen).pButton->setChecked(v > 0); },
         [](const Dock& d)
         { return float(d.optimizerAspect(ILookAssistants::Sharpen).pButton->isChecked()); },
         1.0f, 0.0f},
        {"optimizer type", [](Dock& d, float v) { d.optimizeTypComboBox()->setCurrentIndex(int(v)); },
         [](const Dock& d) { return float(d.optimizeTypComboBox()->currentIndex()); }, 1.0f, 0.0f},
        {"analog grain on", [](Dock& d, float v) { d.grainAnalogButton()->setChecked(v > 0); },
         [](const Dock& d) { return float(d.grainAnalogButton()->isChecked()); }, 1.0f, 0.0f},
        {"analog ISO", [](Dock& d, float v) { d.grainAnalogISOSlider()->setValueRel(v); },
         [](const Dock& d) { return d.grainAnalogISOSlider()->valueRel(); }, 0.8f, 0.2f},
        {"grain size", [](Dock& d, float v) { d.grainAnalogSizeSlider()->setValueRel(v); },
         [](const Dock& d) { return d.grainAnalogSizeSlider()->valueRel(); }, 0.65f, 0.1f},
        {"third grain form", [](Dock& d, float v) { d.grainAnalogFormButton(2)->setChecked(v > 0); },
         [](const Dock& d) { return float(d.grainAnalogFormButton(2)->isChecked()); }, 1.0f, 0.0f},
        {"second grain mask", [](Dock& d, float v) { d.grainAnalogMaskButton(1)->setChecked(v > 0); },
         [](const Dock& d) { return float(d.grainAnalogMaskButton(1)->isChecked()); }, 1.0f, 0.0f},
        {"fractal grain on", [](Dock& d, float v) { d.grainFraktalButton()->setChecked(v > 0); },
         [](const Dock& d) { return float(d.grainFraktalButton()->isChecked()); }, 1.0f, 0.0f},
        {"fractal random value", [](Dock& d, float v) { d.setGrainFraktalRandomValue(v); },
         [](const Dock& d) { return d.grainFraktalRandomValue(); }, 0.12345679f, 0.9f},
        {"fractal iterations", [](Dock& d, float v) { d.grainFraktalIterationSlider()->setValueRel(v); },
         [](const Dock& d) { return d.grainFraktalIterationSlider()->valueRel(); }, 0.75f, 0.0f},
        {"mood preset", [](Dock& d, float v) { d.velorinComboBox()->setCurrentIndex(int(v)); },
         [](const Dock& d) { return float(d.velorinComboBox()->currentIndex()); }, 2.0f, 0.0f},
        {"dream mood", [](Dock& d, float v) { d.velorinSliders()[1]->setValueRel(v); },
         [](const Dock& d) { return d.velorinSliders()[1]->valueRel(); }, 0.8f, 0.3f},
        // The box's own change rolls a random mood; the project keeps the number only.
        {"random variation",
         [](Dock& d, float v)
         {
             // Holds back the signals of the box only until the lambda returns, while the number
             // itself is still set. The mood rows above are already set at this point, and a
             // rolled mood could replace their values.
             const QSignalBlocker block(d.velorinRandomSpinBox());
             d.velorinRandomSpinBox()->setValue(int(v));
         },
         [](const Dock& d) { return float(d.velorinRandomSpinBox()->value()); }, 4711.0f, 3.0f},
        {"smart skin", [](Dock& d, float v) { d.velorinSliders()[10]->setValueRel(v); },
         [](const Dock& d) { return d.velorinSliders()[10]->valueRel(); }, 0.15f, 0.6f},
    };
    ProjectFixture f;
    Dock& dock = *f.dock;
    // All rows are set on the same dock before the single save, in table order. A setter that
    // changed the control of an earlier row would make that earlier row fail.
    for (const auto& c : cases)
        c.set(dock, c.saved);
    dock.setRadarState(1, 0.3f, 0.4f, 0.6f, 0.7f, true);
    f.save(f.path("p.velorinProject"));
    for (const auto& c : cases)
        c.set(dock, c.other);
    dock.setRadarState(0, 0.9f, 0.9f, 0.1f, 0.1f, false);
    f.load(f.path("p.velorinProject"));

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.get(dock), c.saved) << c.what;
    // The sections show what was loaded.
    EXPECT_TRUE(dock.optimizerAspect(ILookAssistants::Sharpen).pSlider->isVisibleTo(&dock));
    EXPECT_FALSE(dock.optimizerAspect(ILookAssistants::DeNoise).pSlider->isVisibleTo(&dock));
    EXPECT_TRUE(dock.optimizeAllActiveButton()->isChecked());
    EXPECT_TRUE(dock.grainAnalogFormButton(0)->isVisibleTo(&dock));
    EXPECT_TRUE(dock.grainFraktalIterationSlider()->isVisibleTo(&dock));
    // The radar is written but not read back.
    EXPECT_EQ(dock.radarMode(), 0);
    EXPECT_FALSE(dock.isRadarLocked());
    QSettings saved(f.path("p.velorinProject"), QSettings::IniFormat);
    // The file still holds the first call of setRadarState: its first coordinate, 0.3, is
    // RadarActualX and its fourth, 0.7, is RadarLastY.
    EXPECT_FLOAT_EQ(saved.value(QStringLiteral("PostProcessingDock/RadarActualX")).toFloat(), 0.3f);
    EXPECT_FLOAT_EQ(saved.value(QStringLiteral("PostProcessingDock/RadarLastY")).toFloat(), 0.7f);
    EXPECT_EQ(saved.value(QStringLiteral("PostProcessingDock/RadarMode")).toInt(), 1);
}

TEST(PostProcessingProject, StencilCountIsBoundedAndMissingKeysKeepDefaults)
{
    ProjectFixture f;
    const struct
    {
        const char* amount;
        int stored;
    } cases[] = {{"-5", 0}, {"250", 200}, {"2", 2}};
    // The same dock and store serve all three amounts, so going from 200 to 2 also shows that a
    // load drops the earlier stencils. The row with amount 2 has to stay last, because the checks
    // after the loop read what it loaded.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.amount);
        f.stencils.sets = 0;
        f.loadText(QByteArray("[PostProcessingDock]\nStencilAmount=") + c.amount +
                   "\nStencil0\\srcx=0.25\nStencil0\\findbestmatch=false\nStencil1\\radius=0.3\n");
        // Calls and used slots must both match. With 250 the loader has to stop after 200 calls,
        // and with -5 it stores nothing although keys for Stencil0 are in the file.
        EXPECT_EQ(f.stencils.sets, c.stored);
        EXPECT_EQ(f.stencils.GetStencilCount(), c.stored);
    }
    const SStencil first = f.stencils.GetStencil(0);
    EXPECT_DOUBLE_EQ(first.dSrcX, 0.25);
    EXPECT_FALSE(first.bFindBestMatch);
    EXPECT_DOUBLE_EQ(first.dSrcY, 0.5) << "a missing key keeps the default";
    EXPECT_FLOAT_EQ(first.fRadius, 0.025f);
    // Stencil1 has only a radius in the file. Its dSrcX is the default 0.5 and not the 0.25 of
    // Stencil0, so no value carries over from one stencil to the next.
    EXPECT_DOUBLE_EQ(f.stencils.GetStencil(1).dSrcX, 0.5);
    EXPECT_FLOAT_EQ(f.stencils.GetStencil(1).fRadius, 0.3f);
}

// A value that is no number, not finite or outside its range takes the default, as a missing one
// does: a mood slider at 0 or 1 would run its whole chain of effects on the photo.
TEST(PostProcessingProject, ADamagedNumberTakesTheDefault)
{
    ProjectFixture f;
    // Taken from the untouched dock before any load, so the test follows the default if it is
    // changed.
    const float smartSkinDefault = f.dock->smartSlider(ILookAssistants::SmartSkin);
    // The first literal is split because a hex escape takes in every hex digit that follows:
    // written in one piece, \x02 and 5 would be read as \x025. The values 5 and -2 are proper
    // numbers that fail only on the range.
    for (const QByteArray value :
         {QByteArray("\x01\x02"
                     "5"),
          QByteArray("nan"), QByteArray("inf"), QByteArray("-inf"), QByteArray("5"), QByteArray("-2")})
    {
        // Shown as hex because control characters would not be readable in the failure message.
        SCOPED_TRACE(value.toHex().toStdString());
        // A good value goes in first and is confirmed, so the default found after the damaged file
        // cannot be left over from the start or from the round before.
        f.loadText("[PostProcessingDock]\nVelorinSmartSkinSlider=0.25\nOptimizerContrastTrend=0.25\n");
        ASSERT_FLOAT_EQ(f.dock->smartSlider(ILookAssistants::SmartSkin), 0.25f);
        f.loadText("[PostProcessingDock]\nVelorinSmartSkinSlider=" + value +
                   "\nOptimizerContrastTrend=" + value + "\n");
        EXPECT_FLOAT_EQ(f.dock->smartSlider(ILookAssistants::SmartSkin), smartSkinDefault);
        EXPECT_FLOAT_EQ(f.dock->optimizerAspect(ILookAssistants::Contrast).fTrend, 0.0f);
    }
}

TEST(PostProcessingProject, HandWrittenExpertModeOpensExpertMode)
{
    ProjectFixture f;
    f.loadText("[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n");
    EXPECT_TRUE(f.dock->expertModeButton()->isChecked());
    // isHidden looks at the box's own state and can be false although the dock is never shown
    // here.
    EXPECT_FALSE(f.dock->infoAreaGroupBox()->isHidden());
    EXPECT_FALSE(f.dock->operatorGroupBox()->isHidden());
    EXPECT_TRUE(f.dock->postProcessCollapsible()->isVisibleTo(f.dock.get()));
}

// A dock restored from a project in expert mode. VELORIN_DOCK_SCREENSHOT names a PNG file that
// receives its picture, and a second file (suffix "-sections.png") the hidden grey conversion,
// light effect and structure sections shown for a look (run under Xvfb to see them as a user does).
TEST(PostProcessingProject, ExpertModeDockPicture)
{
    const QString file = qEnvironmentVariable("VELORIN_DOCK_SCREENSHOT");
    if (file.isEmpty()) GTEST_SKIP() << "no picture asked for";
    GUI::UseProgramIconTheme();
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"));
    // Installed before the fixture creates the dock, because texts translated during construction
    // use the translators present at that moment.
    QCoreApplication::installTranslator(&german);
    ProjectFixture f;
    f.dock->setStyleSheet("background-color: #3a3a3a; color: #e0e0e0;");
    f.loadText("[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n"
               "PostProcess=true\nGreyScaleColor=0.25\nGreyScaleSaturation=0.333\n");
    f.dock->resize(300, 1150);
    f.dock->show();
    // Lets the pending layout and paint events run, so that the picture shows the finished dock.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.dock->grab().save(file));

    f.dock->farbfilterButton(5)->click();
    f.dock->structureTypeButton(8)->click();
    f.dock->tonemappingModeButton(1)->click();
    for (QWidget* section :
         {f.dock->greyScaleGroupBox(), f.dock->lightEffectGroupBox(), f.dock->structureGroupBox()})
        section->show();
    f.dock->tonemappingEdgeProtectSlider()->show();
    f.dock->postProcessCollapsible()->SetOpened(false);
    QCoreApplication::processEvents();
    // The second name replaces ".png" in the first, so the variable has to contain that ending:
    // dock.png gives dock-sections.png.
    EXPECT_TRUE(
        f.dock->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-sections.png"))));
    // The application object outlives this test, so the translator is taken out again to keep
    // German texts out of later tests.
    QCoreApplication::removeTranslator(&german);
}

TEST(PostProcessingProject, SavedFilmTypeLoadsAsNone)
{
    ProjectFixture f;
    QString films;
    for (int i = 0; i < 5; ++i)
        films += QStringLiteral("<operator visible=\"1\" name=\"F%1\" grainstrength=\"0.3\"/>").arg(i);
    const QString table = f.path("filmtypes_velorin.xml");
    ASSERT_TRUE(TestSupport::WriteFile(table, ("<filmtypes>" + films + "</filmtypes>").toUtf8()));
    f.dock->loadFilmTypes(table);
    f.dock->filmTypComboBox()->setCurrentIndex(3);
    // Makes sure a film type is really active. If the table had not loaded, the id could be 0 from
    // the start and the last checks would pass for nothing.
    ASSERT_NE(f.dock->currentFilmTypeId(), 0);
    f.save(f.path("film.velorinProject"));
    // The selection does reach the file, as 3, so the empty choice after the load is a decision of
    // loading and not of saving.
    EXPECT_EQ(QSettings(f.path("film.velorinProject"), QSettings::IniFormat)
                  .value(QStringLiteral("PostProcessingDock/FilmTyp"))
                  .toInt(),
              3);

    f.load(f.path("film.velorinProject"));
    EXPECT_EQ(f.dock->filmTypComboBox()->currentIndex(), 0);
    EXPECT_EQ(f.dock->currentFilmTypeId(), 0);
    EXPECT_FALSE(f.dock->filmTypResetButton()->isEnabled());
}
