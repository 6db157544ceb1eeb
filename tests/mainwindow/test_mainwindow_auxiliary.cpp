// Depth map, mask and user texture saved as images, and the curve buttons' file dialogs.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpositionpicker.h"
#include "document/exposureseries.h"
#include "engine/core/workbuffers.h"
#include "gui/modalseam.h"
#include "services/dialogmemory.h"
#include "services/options_model.h"
#include "support/test_support.h"
#include "tools/colourmodule/source.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// File dialogs note what they offered and select `chosen` (cancelled when empty).
struct Dialogs
{
    // The hook captures this, so the object must not be moved. It is declared last, which puts the
    // lists in place before the first dialog and keeps them until the hook is removed.
    Dialogs()
        : hook(
              [this](QDialog& dialog)
              {
                  auto* files = qobject_cast<QFileDialog*>(&dialog);
                  // Other dialogs are refused without a note, so the four lists stay in step and
                  // one index means the same dialog in each.
                  if (!files) return int(QDialog::Rejected);
                  titles << files->windowTitle();
                  folders << files->directory().absolutePath();
                  // The name without the extension the dialog adds for the selected type.
                  proposed << (files->selectedFiles().isEmpty()
                                   ? QString()
                                   : QFileInfo(files->selectedFiles().first()).completeBaseName());
                  filters << files->selectedNameFilter();
                  // Checked after the notes are taken, so cancelled dialogs are listed too. The
                  // name is read at each dialog, and a test may change it between calls.
                  if (chosen.isEmpty()) return int(QDialog::Rejected);
                  files->selectFile(chosen);
                  return int(QDialog::Accepted);
              })
    {
    }
    QStringList titles;
    QStringList folders;
    QStringList proposed;
    QStringList filters;
    QString chosen;
    GUI::ScopedModalHook hook;
};

class AuxiliaryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    }
    void TearDown() override
    {
        // Texture slots are global and outlive the window, so they are released separately, once
        // nothing of the window can use them.
        window.reset();
        for (int slot : {800, 801})
            MP_UI_FreeTexture(slot);
    }
    void SetResultsFolder(const QString& folder)
    {
        window->optionsWindow()->options().update([&](OptionValues& v) { v.paths[3] = folder; });
    }

    // Declared before the window, so the home folder exists first and is destroyed last.
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
};
} // namespace

TEST_F(AuxiliaryFiles, TextureSlotsAreCheckedBeforeAnyDialog)
{
    Dialogs dialogs;
    // 799 and 864 lie outside the slots and give -10 without a dialog, while 800 gets as far as
    // the dialog, where cancelling gives -8.
    EXPECT_EQ(window->saveTextureImage(QString(), 799), -10);
    EXPECT_EQ(window->saveTextureImage(QString(), 864), -10);
    EXPECT_TRUE(dialogs.titles.isEmpty());

    EXPECT_EQ(window->saveTextureImage(QString(), 800), -8);
    ASSERT_EQ(dialogs.titles.size(), 1);
    // The proposed number is the slot minus 800 in three digits: 800 gives 000 and 801 gives 001.
    EXPECT_EQ(dialogs.proposed.value(0), "Texture_000");
    EXPECT_EQ(dialogs.filters.value(0), "Jpeg 8-Bit (*.jpg)");
    EXPECT_TRUE(GetLastSaveFormatValue("lastDialogPath").isEmpty());

    // An empty slot writes nothing and still answers 0.
    const QString empty = dir.filePath("empty.png");
    // A given path skips the dialog; had one opened, the empty choice would have cancelled it and
    // given -8.
    EXPECT_EQ(window->saveTextureImage(empty, 801), 0);
    EXPECT_FALSE(QFileInfo::exists(empty));
}

TEST_F(AuxiliaryFiles, TextureIsWrittenWithSixteenBitSamples)
{
    // A 4 × 2 8-bit texture: sample v becomes v × 256.
    auto* data = static_cast<std::uint8_t*>(std::malloc(4 * 2 * 3));
    // The largest value is 23 × 10 = 230, so every sample fits a byte and all differ.
    for (int i = 0; i < 24; ++i)
        data[i] = std::uint8_t(i * 10);
    MP_UI_SetTexture(801, 4, 2, data, 3);
    Dialogs dialogs;
    dialogs.chosen = dir.filePath("texture.png");
    EXPECT_EQ(window->saveTextureImage(QString(), 801), 0);
    EXPECT_EQ(dialogs.proposed.value(0), "Texture_001");
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), dir.path());
    const QImage image(dialogs.chosen);
    ASSERT_EQ(image.size(), QSize(4, 2));
    // Row 1 × width 4 + column 1 is pixel 5, whose samples are 150, 160 and 170. Stored as 150 ×
    // 256 = 38400, the first becomes about 149.4 when scaled by 1/257, hence the tolerance of 1.
    const QColor pixel = image.pixelColor(1, 1); // pixel 5: samples 15, 16, 17
    // 8-bit reading of the 16-bit file rounds v × 256 to v or just below.
    EXPECT_NEAR(pixel.red(), 150, 1);
    EXPECT_NEAR(pixel.green(), 160, 1);
    EXPECT_NEAR(pixel.blue(), 170, 1);
}

TEST_F(AuxiliaryFiles, MaskBecomesAGreyImageInTheResultsFolder)
{
    QTemporaryDir results;
    SetResultsFolder(results.path());
    // Remembers a different folder from the results folder, so the test can tell which of the two
    // the dialog uses.
    SetLastSaveFormatValue(dir.filePath("x.tif"), "lastDialogPath", true);
    Dialogs dialogs;
    dialogs.chosen = dir.filePath("mask.png");
    // Rows of three: pixel (1, 1) is index 1 × 3 + 1 = 4, the 0xFFFF that reads back as 255, and
    // pixel (0, 0) is index 0.
    std::uint16_t mask[6] = {0, 0x4000, 0x8000, 0xC000, 0xFFFF, 0x2000};
    window->saveMaskImage(3, 2, mask);
    ASSERT_EQ(dialogs.titles.size(), 1);
    EXPECT_EQ(dialogs.titles.value(0), "Maske speichern");
    EXPECT_EQ(dialogs.folders.value(0), results.path());
    EXPECT_EQ(dialogs.proposed.value(0), "MyImage_mask");
    EXPECT_EQ(dialogs.filters.value(0), "TIFF 16-Bit (*.tiff)");
    // The results folder wins and the dialog memory stays.
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), dir.path());
    const QImage image(dialogs.chosen);
    ASSERT_EQ(image.size(), QSize(3, 2));
    const QColor pixel = image.pixelColor(1, 1);
    EXPECT_EQ(pixel.red(), 255);
    EXPECT_EQ(pixel.red(), pixel.blue());
    EXPECT_EQ(image.pixelColor(0, 0).green(), 0);
}

TEST_F(AuxiliaryFiles, TheColourModulesSourceIsTheLookResultAndSavesMasksLikeTheWindow)
{
    IColorModuleSource* source = window->colorModuleSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source, window->colorModuleSource());
    // Starting at -1 shows whether the calls really write the sizes; without a result the source
    // has to report 0 × 0.
    int width = -1, height = -1;
    const std::uint16_t* expected = window->getResultImage(width, height);
    int w = -1, h = -1;
    EXPECT_EQ(source->GetResultImage(w, h), expected);
    EXPECT_EQ(QSize(w, h), expected ? QSize(width, height) : QSize(0, 0));

    Dialogs dialogs;
    dialogs.chosen = dir.filePath("module_mask.png");
    // Index 1 is pixel (1, 0) and is white; index 0 is pixel (0, 0) and is black.
    std::uint16_t mask[4] = {0, 0xFFFF, 0xFFFF, 0};
    source->SaveMaskImage(2, 2, mask);
    ASSERT_EQ(dialogs.titles.size(), 1);
    EXPECT_EQ(dialogs.titles.value(0), "Maske speichern");
    const QImage image(dialogs.chosen);
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixelColor(1, 0).red(), 255);
    EXPECT_EQ(image.pixelColor(0, 0).red(), 0);
}

TEST_F(AuxiliaryFiles, DepthMapIsWrittenFromItsGreenSamplesAndAMissingOneWritesNothing)
{
    // The series is fetched only after this call, and the test needs it to plant a depth map.
    window->prepareExposureSeries();
    CExposureSeries* series = window->exposureSeries();
    ASSERT_NE(series, nullptr);
    Dialogs dialogs;
    // Without a depth map the dialog still opens and is accepted, but no file appears.
    dialogs.chosen = dir.filePath("none.tiff");
    window->saveDepthMap();
    EXPECT_EQ(dialogs.proposed.value(0), "MyImage_depthmap");
    EXPECT_FALSE(QFileInfo::exists(dialogs.chosen));

    series->m_iDepthMapWidth = 2;
    series->m_iDepthMapHeight = 1;
    // Three samples per pixel, so the green ones are at index 1 and 4: 0x8080 becomes 0x80 and
    // 0x2020 becomes 0x20. The 0xFFFF in red and blue would show if another channel were used.
    series->m_pDepthMap = new std::uint16_t[6]{0xFFFF, 0x8080, 0, 0, 0x2020, 0xFFFF};
    dialogs.chosen = dir.filePath("depth.png");
    window->saveDepthMap();
    EXPECT_EQ(dialogs.titles.value(1), "Tiefenkarte speichern");
    const QImage image(dialogs.chosen);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0x20, 0x20, 0x20));
}

TEST_F(AuxiliaryFiles, CurveDialogsStartInThePresetsRuleFolder)
{
    Dialogs dialogs;
    // Nothing remembered and no presets folder: the per-user folder.
    EXPECT_TRUE(window->saveCurveFile().isEmpty());
    EXPECT_EQ(dialogs.titles.value(0), "Kurvendatei speichern");
    // Compared as QDir, so a different spelling of the same path, such as a trailing slash, does
    // not matter.
    EXPECT_EQ(QDir(dialogs.folders.value(0)), QDir(window->getUserDataPath()));
    EXPECT_EQ(dialogs.proposed.value(0), "My Curve");
    EXPECT_EQ(dialogs.filters.value(0), "Kuvendatei (*.ini)");
    EXPECT_TRUE(GetLastSaveFormatValue("lastDialogPath").isEmpty());

    // A chosen file is remembered by its folder; the picker's load button goes through the window.
    dialogs.chosen = dir.filePath("curve.ini");
    HDRPositionPicker picker(HDRPositionPicker::eSPLINE, "Kurve", nullptr, 0);
    // Gives the saved file a recognisable curve, which the loader has to reproduce at the end.
    picker.setSplinePreset(0, 4);
    picker.saveButtonClicked();
    EXPECT_TRUE(QFileInfo::exists(dialogs.chosen));
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), dir.path());

    // A second picker that never had the preset set, so a matching point must come from the file.
    HDRPositionPicker loader(HDRPositionPicker::eSPLINE, "Kurve", nullptr, 0);
    loader.loadButtonClicked();
    EXPECT_EQ(dialogs.titles.last(), "Kurvendatei einladen");
    EXPECT_EQ(dialogs.folders.last(), dir.path());
    float points[256];
    loader.getPoints(points);
    EXPECT_FLOAT_EQ(points[3], HDRPositionPicker::SplinePreset(0, 4)[3]);
}
