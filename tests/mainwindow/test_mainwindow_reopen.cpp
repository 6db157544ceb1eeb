// A project opened again is the work it saved: a DNG developed in the RAW module, given a factory
// look and a stroke of the selective painter saves the same result picture after the project is
// opened in a new program, and the RAW module opens there on the development in force, which a new
// development starts from as it did before the save.
#include "mainwindow/hdrmainwindow.h"

#include "chelsea_dng.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "gui/cslider.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "paint_stroke.h"
#include "services/argumenttext.h"
#include "support/raw_values.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/rawmodule/rawmodule.h"
#include "tools/rawmodule/rawmodulelabel.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace
{
std::unique_ptr<HDRMainWindow> StartProgram()
{
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    window->resize(1400, 900);
    window->show();
    return window;
}

// EV +1 at 9000 K.
SRawValueBlock Development()
{
    SRawValueBlock values = TestSupport::NeutralRawValues();
    *values.Float(SRawModuleData::eEXPOSE_EV) = GUI::IntToRel(-10, 10, 1);
    *values.Float(SRawModuleData::eWHITEBALANCE_TEMPERATURE) = GUI::IntToRel(1000, 14500, 9000);
    return values;
}

void Develop(HDRMainWindow& window, const SRawValueBlock& values)
{
    WaitForRawPreview(); // as the module's Apply does: its preview reads the picture being developed
    testing::internal::CaptureStdout();
    window.developRAW(values);
    testing::internal::GetCapturedStdout();
}

void ApplyFactoryLook(HDRMainWindow& window, const QString& file)
{
    HDRPresetGroupBox* look = nullptr;
    for (HDRPresetGroupBox* tile : window.presetsDock()->presetGroupBoxes())
        if (tile->postProcessing()->GetFilePath().endsWith(file)) look = tile;
    ASSERT_NE(look, nullptr) << file.toStdString();
    window.updatePostProcessing(look->postProcessing(), look);
}

// One stroke of "expose −" across the middle of the picture.
void PaintDarkerStroke(HDRMainWindow& window)
{
    EXPECT_TRUE(TestSupport::RunPainterFromDock(window,
                                                [](CSelectivePainter& painter)
                                                {
                                                    const QSize size = painter.GetMaskContainer()->GetSize();
                                                    TestSupport::PaintStandardMask(
                                                        painter, 1, size.height() / 2, size.width() / 5,
                                                        size.width() * 4 / 5);
                                                }))
        << "the dock's button opens the painter";
}

// The result as the program saves it, 16 bits a sample.
QImage SavedResult(HDRMainWindow& window, const QString& file)
{
    EXPECT_TRUE(window.saveResultImage(file, false)) << file.toStdString();
    return QImage(file).convertToFormat(QImage::Format_RGBX64);
}

std::vector<std::uint16_t> Copy(const std::uint16_t* image, const CExposure& e)
{
    return image ? std::vector<std::uint16_t>(image, image + std::size_t(e.m_iWidth) * e.m_iHeight * 3)
                 : std::vector<std::uint16_t>();
}

// The RAW module shown with Ctrl+R's command and closed again; `inside` runs while it is shown.
void ShowRawModule(HDRMainWindow& window, const std::function<void(CRawModule&)>& inside)
{
    CRawModule* module = window.rawModuleDialog();
    ASSERT_NE(module, nullptr);
    bool ran = false;
    GUI::ScopedModalHook hook(
        [&](QDialog& d)
        {
            if (&d != module) return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
            ran = true;
            d.show();
            QApplication::processEvents();
            inside(*module);
            return int(QDialog::Rejected);
        });
    window.rawModule();
    EXPECT_TRUE(ran);
}

struct SDevelopedState
{
    std::vector<std::uint16_t> developed;
    std::vector<std::uint16_t> undeveloped;
    SRawValueBlock inForce;
};

SDevelopedState StateOf(HDRMainWindow& window)
{
    SDevelopedState state;
    const CExposure* master = window.exposureSeries() ? window.exposureSeries()->GetMaster() : nullptr;
    if (!master) return state;
    state.developed = Copy(master->m_pImage, *master);
    state.undeveloped = Copy(master->UndevelopedImage(), *master);
    if (const SRawValueBlock* inForce = window.exposureSeries()->RawDevelopmentInForce())
        state.inForce = *inForce;
    return state;
}
} // namespace

TEST(ReopenedProject, SavesThePictureItSavedAndDevelopsFromThePhotoAsOpened)
{
    MP_InitEngine("", 2); // the program's start-up fills the tables the painter's effects read
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    const QString dng = dir.filePath("chelsea.dng");
    if (!TestSupport::WriteChelseaDng(dng)) GTEST_SKIP() << "python3-skimage's cat photo is missing";
    const QString project = dir.filePath("cat.velorinProject");
    // The factory look's effects come with the factory add-on.
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");

    QImage saved;
    SDevelopedState before;
    std::vector<std::uint16_t> opened;
    {
        auto first = StartProgram();
        first->processArguments(JoinArgumentText({dng}), false);
        ASSERT_NE(first->exposureSeries(), nullptr);
        opened = StateOf(*first).developed;
        Develop(*first, Development());
        ApplyFactoryLook(*first, "ziderezev_v3_art_kupferstich.ini");
        PaintDarkerStroke(*first);
        saved = SavedResult(*first, dir.filePath("before.png"));
        before = StateOf(*first);
        first->setProjectPath(project);
        ASSERT_TRUE(first->writeProject());
        MP_UI_SetResultModified(0);
    }
    ASSERT_FALSE(saved.isNull());
    ASSERT_NE(before.developed, opened) << "the development changed the photo";
    ASSERT_EQ(before.undeveloped, opened);

    auto second = StartProgram();
    ASSERT_TRUE(second->openProject(project));
    const QImage reopened = SavedResult(*second, dir.filePath("after.png"));
    ASSERT_EQ(reopened.size(), saved.size());
    int differing = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            differing += saved.pixelColor(x, y) != reopened.pixelColor(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the reopened project's result that differ from the saved one";

    // The photo as opened and the development in force came back with the project.
    const SDevelopedState after = StateOf(*second);
    EXPECT_EQ(after.developed, before.developed);
    EXPECT_EQ(after.undeveloped, opened);
    ASSERT_NE(second->exposureSeries()->RawDevelopmentInForce(), nullptr);
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        EXPECT_EQ(after.inForce.Value(id), before.inForce.Value(id))
            << SRawModuleData::FloatValueName(id).toStdString();

    // The module opens on that development: its values, nothing to apply; one more EV develops the
    // photo as opened, not the development on top of it.
    ShowRawModule(*second,
                  [&](CRawModule& module)
                  {
                      EXPECT_FLOAT_EQ(module.CurrentValues().block.Value(SRawModuleData::eEXPOSE_EV),
                                      Development().Value(SRawModuleData::eEXPOSE_EV));
                      EXPECT_FLOAT_EQ(
                          module.CurrentValues().block.Value(SRawModuleData::eWHITEBALANCE_TEMPERATURE),
                          Development().Value(SRawModuleData::eWHITEBALANCE_TEMPERATURE));
                      EXPECT_FALSE(module.LowerControls()->ApplyButton()->isEnabled());
                  });
    Develop(*second, Development());
    EXPECT_EQ(StateOf(*second).developed, before.developed) << "the same development gives the same picture";
    SetFactoryAddonFolder(QString());
}
