// The exposure series: loading, the master, removals and the working image.
#include "test_series_fixture.h"

#include "document/rawdevelopment.h"
#include "document/seriesmainwindow.h"
#include "preview_mode.h"
#include "services/iproject.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <latch>
#include <string>
#include <thread>

using namespace SeriesTest;

namespace
{
// The full series' line, naming the photos left out.
QString Full(const char* leftOut)
{
    return QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht. Nicht geladen: ") +
           QLatin1String(leftOut);
}
const QString kNotAll = QStringLiteral("Es konnten nicht alle Bilder geladen werden.");
const QString kNoMemory = QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung.");

class SeriesDocument : public SeriesFixture
{
protected:
    // A w × h 24-bit PNG of one grey value.
    QString WriteImage(const QString& name, int w, int h, int grey)
    {
        FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y)
            std::fill_n(FreeImage_GetScanLine(dib, y), w * 3, BYTE(grey));
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, dib, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(dib);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(SeriesDocument, OpeningFilesKeepsOneImageAndSaysWhatWasLeftOut)
{
    const QString files[] = {WriteImage("a.png", 600, 500, 90), WriteImage("b.png", 600, 500, 150),
                             WriteImage("c.png", 600, 500, 200)};
    const char* const leftOut[] = {"", "b.png", "b.png, c.png"};
    for (int count = 1; count <= 3; ++count)
    {
        Log().clear();
        CExposureSeries series;
        VecSExp list;
        for (int i = 0; i < count; ++i)
            list.append(SExp(files[i], nullptr, -1.0f));
        series.LoadExposures(list);

        ASSERT_EQ(series.GetCount(), 1) << count;
        EXPECT_EQ(series.GetExposureFileName(0), "a.png");
        EXPECT_EQ(series.GetMaster(), series.GetExposure(0));
        EXPECT_TRUE(series.GetMaster()->m_bMaster);
        EXPECT_FALSE(series.m_bNew);
        EXPECT_EQ(series.m_iWidth, 600);
        EXPECT_EQ(series.m_iHeight, 500);
        // The working image was computed from the loaded image.
        EXPECT_NE(series.m_pPreviewImage, nullptr);
        // The full series is told of only when it left a photo out, and names every one.
        EXPECT_EQ(Logged(2, Full(leftOut[count - 1]), 1), count > 1) << count;
        EXPECT_EQ(std::count_if(Log().begin(), Log().end(),
                                [](const SLogged& l) { return l.text.startsWith(Full("")); }),
                  count > 1 ? 1 : 0)
            << count;
        EXPECT_EQ(Logged(2, kNotAll, 2), count > 1) << count;
        EXPECT_EQ(series.m_iScratchUseCount, 0u);
        EXPECT_EQ(series.m_pScratchBuffer, nullptr);
    }
    // A file that cannot be read behind the image taken is still one not loaded.
    QFile broken(m_dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Log().clear();
    CExposureSeries series;
    VecSExp list{SExp(files[0], nullptr, -1.0f), SExp(broken.fileName(), nullptr, -1.0f)};
    series.LoadExposures(list);
    EXPECT_EQ(series.GetCount(), 1);
    EXPECT_TRUE(Logged(2, kNotAll, 2));

    // Behind an entry without a name and the broken file, the photo left out is still named by its
    // own name.
    Log().clear();
    CExposureSeries mixed;
    VecSExp mixedList{SExp(files[0], nullptr, -1.0f), SExp(QString(), nullptr, -1.0f),
                      SExp(broken.fileName(), nullptr, -1.0f), SExp(files[2], nullptr, -1.0f)};
    mixed.LoadExposures(mixedList);
    EXPECT_EQ(mixed.GetCount(), 1);
    EXPECT_TRUE(Logged(2, Full("c.png"), 1));
}

TEST_F(SeriesDocument, AddImageRefusesSmallImagesAndASecondImage)
{
    CExposureSeries series;
    SExp small("/pictures/small.png", FreeImage_Allocate(499, 2000, 24), -1.0f);
    EXPECT_FALSE(series.AddImage(&small));
    EXPECT_EQ(small.m_pBitmap, nullptr);
    EXPECT_EQ(series.GetCount(), 0);
    EXPECT_TRUE(Logged(1, "small.png: Die geladene Bilddatei hat eine zu geringe Auflösung.", 2));

    SExp first("/pictures/first.png", FreeImage_Allocate(600, 500, 24), -1.0f);
    EXPECT_TRUE(series.AddImage(&first));
    EXPECT_EQ(series.GetCount(), 1);
    SExp second("/pictures/second.png", FreeImage_Allocate(600, 500, 24), -1.0f);
    EXPECT_TRUE(series.AddImage(&second));
    EXPECT_EQ(second.m_pBitmap, nullptr);
    EXPECT_EQ(series.GetCount(), 1);
    EXPECT_TRUE(Logged(0, Full("second.png"), 1));
}

TEST_F(SeriesDocument, RescaleReadsTheScaleSettingsAndTheFilterMode)
{
    struct Settings : IRawDevelopmentSettings
    {
        SRawDevelopmentValues Values() const override
        {
            SRawDevelopmentValues v;
            v.scalePercent = 25.0f;
            return v;
        }
    } settings;
    struct FilterWindow : ISeriesMainWindow
    {
        bool isFilterMode() const override { return true; }
    } filterWindow;
    IRawDevelopmentSettings* old = SetRawDevelopmentSettings(&settings);
    CExposureSeries series;
    for (const bool filter : {false, true})
    {
        SetSeriesMainWindow(filter ? &filterWindow : nullptr);
        FIBITMAP* bitmap = series.Rescale(FreeImage_Allocate(2000, 1000, 24), -1.0f, -1, -1);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), filter ? 2000u : 1000u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), filter ? 1000u : 500u);
        FreeImage_Unload(bitmap);
    }
    SetSeriesMainWindow(nullptr);
    SetRawDevelopmentSettings(old);
}

TEST_F(SeriesDocument, MasterIndexClampAndCurrentPointer)
{
    auto series = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pCurrentExposureSeries, series.get());
    EXPECT_EQ(series->GetExposureBuffer(0), nullptr);
    CExposure* dark = AddExposure(*series, 40, 30, 1, 0.05f);
    series->UpdateMaster();
    // No exposure in 0.07 .. 0.9: the base luminance is 0.25 and the only exposure is the master.
    EXPECT_EQ(series->GetMaster(), dark);
    EXPECT_TRUE(dark->m_bMaster);
    EXPECT_EQ(series->GetExposureBuffer(-3), dark->m_pPreviewImage);
    EXPECT_EQ(series->GetExposureBuffer(99), dark->m_pPreviewImage);
    EXPECT_EQ(series->GetActiveCount(), 1);
    // The full series takes no synthetic exposure, and the master never becomes one.
    EXPECT_TRUE(series->SyntheticExposure(nullptr, 0.7f, true, false));
    EXPECT_TRUE(series->SyntheticExposure(dark, 0.7f, true, false));
    EXPECT_EQ(series->GetCount(), 1);
    EXPECT_FALSE(dark->m_bSynthetic);
    EXPECT_TRUE(CaseInsensitiveLessThan("a.tif", "B.tif"));
    EXPECT_TRUE(CaseInsensitiveGreaterThan("b.tif", "A.tif"));
    series.reset();
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
}

TEST_F(SeriesDocument, AMasterRemovedByForceIsNeverUsedAgain)
{
    // Removing the only exposure leaves no master at all.
    {
        CExposureSeries series;
        CExposure* master = AddExposure(series, 40, 30, 1, 0.4f);
        series.UpdateMaster();
        series.RemoveExposure(master, true, true);
        EXPECT_EQ(series.GetMaster(), nullptr);
        series.UpdateMaster();
        series.UpdateSyntheticExposures();
        EXPECT_FALSE(series.CalcHDR(true, true));
    }
    // Another file exposure becomes the master.
    {
        CExposureSeries series;
        CExposure* master = AddExposure(series, 40, 30, 1, 0.4f);
        CExposure* other = AddExposure(series, 40, 30, 2, 0.8f);
        series.UpdateMaster();
        ASSERT_EQ(series.GetMaster(), master);
        series.RemoveExposure(master, true, true);
        EXPECT_EQ(series.GetMaster(), other);
        EXPECT_TRUE(other->m_bMaster);
    }
    // Only a synthetic exposure is left: it is not re-exposed from the deleted master, and the
    // working image comes from it.
    {
        CExposureSeries series;
        CExposure* master = AddExposure(series, 40, 30, 1, 0.4f);
        CExposure* synthetic = AddExposure(series, 40, 30, 2, 0.3f);
        synthetic->m_bSynthetic = true;
        synthetic->m_fExposureValue = 0.7f;
        synthetic->m_bSyntheticPreviewMode = true;
        series.UpdateMaster();
        ASSERT_EQ(series.GetMaster(), master);
        Operations().clear();
        const std::vector<std::uint16_t> before(synthetic->m_pPreviewImage,
                                                synthetic->m_pPreviewImage + 3 * synthetic->m_iPreviewWidth *
                                                                                 synthetic->m_iPreviewHeight);
        series.DeleteExposure(master, true, true);
        EXPECT_EQ(series.GetMaster(), nullptr);
        EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture"), 0);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), synthetic->m_pPreviewImage));
        // DeleteExposure computed the working image from the synthetic exposure.
        ASSERT_NE(series.m_pPreviewImage, nullptr);
        EXPECT_EQ(series.m_pPreviewImage[0], std::uint16_t(before[0] + 1));
    }
}

TEST_F(SeriesDocument, WorkingImageIsTheMasterAtFullSizeAndSharpenedAtPreviewSize)
{
    CExposureSeries series;
    CExposure* master = AddExposure(series, 64, 48, 3, 0.4f);
    series.UpdateMaster();
    const int full = 64 * 48 * 3;
    const int preview = series.m_iPreviewWidth * series.m_iPreviewHeight * 3;
    {
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalcHDR(true, true));
        EXPECT_FALSE(ProgramSettings::instance()->m_bPreviewMode);
    }
    ASSERT_NE(series.m_pImage, nullptr);
    EXPECT_TRUE(std::equal(master->m_pImage, master->m_pImage + full, series.m_pImage));
    for (int i = 0; i < preview; ++i)
        ASSERT_EQ(series.m_pPreviewImage[i], master->m_pPreviewImage[i] + 1) << i;
    ASSERT_EQ(CountOperations("MP_calcPixelSharpen"), 1);
    const SOperation& sharpen = Operations().back();
    EXPECT_EQ(sharpen.width, series.m_iPreviewWidth);
    EXPECT_FLOAT_EQ(sharpen.params.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(sharpen.params.p[1][10], 1.0f);
    EXPECT_FLOAT_EQ(sharpen.params.p[1][11], 1.0f);
    EXPECT_FLOAT_EQ(sharpen.params.p[2][1], 100.0f);

    // In preview mode only the preview working image is written.
    std::fill_n(series.m_pImage, full, std::uint16_t(7));
    {
        PreviewModeScope mode(true);
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    EXPECT_EQ(series.m_pImage[0], 7);
    EXPECT_EQ(series.m_pImage[full - 1], 7);

    // An unchanged state skips once; the skip cleared the snapshot.
    series.StoreHDRState();
    EXPECT_FALSE(series.CalcHDR(false, true));
    EXPECT_TRUE(series.CalcHDR(false, true));

    // A master flag cleared by hand: the only exposure is still the source.
    master->m_bMaster = false;
    EXPECT_TRUE(series.CalcHDR(true, true));
    // Without an active exposure nothing is copied.
    master->m_bActive = false;
    Operations().clear();
    EXPECT_FALSE(series.CalcHDR(true, true));
    EXPECT_EQ(CountOperations("MP_calcPixelSharpen"), 0);
}

TEST_F(SeriesDocument, VerboseWorkingImageLinesNameTheEngineBufferSize)
{
    CExposureSeries series;
    AddExposure(series, 64, 48, 3, 0.4f);
    series.UpdateMaster();
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    {
        PreviewModeScope mode(false);
        series.CalcHDR(true, true);
    }
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    // Both passes print both lines.
    const auto count = [&out](const std::string& text)
    {
        int n = 0;
        for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(" ms Time since last HDR - MP_buffer_size: "), 2) << out;
    EXPECT_EQ(count(" ms HDR calculation time - MP_buffer_size: "), 2) << out;
}

TEST_F(SeriesDocument, WorkingImageWithoutMemoryIsReportedAndChangesNothing)
{
    CExposureSeries series;
    CExposure* master = AddExposure(series, 64, 48, 3, 0.4f);
    series.UpdateMaster();
    ASSERT_TRUE(series.CalcHDR(true, true)); // preview working image exists
    std::uint16_t* preview = series.m_pPreviewImage;
    const std::vector<std::uint16_t> before(preview,
                                            preview + series.m_iPreviewWidth * series.m_iPreviewHeight * 3);

    // A full size far beyond any memory; the exposure holds only its preview, the series' full
    // working image was given up in preview mode.
    {
        PreviewModeScope mode(true);
        series.FreeFullBufferInPreviewMode();
    }
    delete[] master->m_pImage;
    master->m_pImage = nullptr;
    master->m_iWidth = 10000000;
    master->m_iHeight = 10000000;
    series.m_iWidth = 10000000;
    series.m_iHeight = 10000000;
    Log().clear();
    Operations().clear();
    {
        PreviewModeScope mode(false);
        EXPECT_FALSE(series.CalcHDR(true, true));
        EXPECT_FALSE(ProgramSettings::instance()->m_bPreviewMode);
    }
    EXPECT_TRUE(Logged(3, kNoMemory, 2));
    EXPECT_EQ(series.m_pImage, nullptr);
    EXPECT_EQ(series.m_pPreviewImage, preview);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), preview));
    EXPECT_EQ(CountOperations("MP_calcPixelSharpen"), 0);
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
}

TEST_F(SeriesDocument, ASourceOfAnotherSizeIsRefusedBeforeAnyPassWrites)
{
    CExposureSeries series;
    CExposure* master = AddExposure(series, 64, 48, 3, 0.4f);
    series.UpdateMaster();
    {
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    const std::size_t previewSamples =
        static_cast<std::size_t>(series.m_iPreviewWidth) * series.m_iPreviewHeight * 3;
    std::fill_n(series.m_pPreviewImage, previewSamples, std::uint16_t(7));
    // The full-size pass would read a source narrower than the series.
    master->m_iWidth = 32;
    Operations().clear();
    {
        PreviewModeScope mode(false);
        EXPECT_FALSE(series.CalcHDR(true, true));
    }
    master->m_iWidth = 64;
    EXPECT_TRUE(std::all_of(series.m_pPreviewImage, series.m_pPreviewImage + previewSamples,
                            [](std::uint16_t v) { return v == 7; }))
        << "the preview pass must not run when the full pass is refused";
    EXPECT_EQ(CountOperations("MP_calcPixelSharpen"), 0);
}

TEST_F(SeriesDocument, SeriesIsAProjectParticipantAndLoadsBackWhatItSaved)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("project.ini"), QSettings::IniFormat);
    std::vector<std::uint16_t> saved;
    {
        CExposureSeries series;
        EXPECT_EQ(std::count(g_ProjectParticipants.begin(), g_ProjectParticipants.end(),
                             static_cast<IProject*>(&series)),
                  1);
        CExposure* e = AddExposure(series, 40, 30, 5, 0.4375f);
        series.UpdateMaster();
        e->m_fGlobalWeight = 0.375f;
        saved.assign(e->m_pImage, e->m_pImage + 40 * 30 * 3);
        IProject::SaveAll(&settings, dir.path());
        EXPECT_TRUE(Logged(9, "Projekt gespeichert", 0));
        // Saving leaves the picture being edited as it was.
        EXPECT_TRUE(std::equal(saved.begin(), saved.end(), e->m_pImage));
    }
    settings.sync();

    CExposureSeries loaded;
    IProject::LoadAll(&settings, dir.path());
    ASSERT_EQ(loaded.GetCount(), 1);
    const CExposure* e = loaded.GetExposure(0);
    EXPECT_EQ(loaded.GetMaster(), e);
    EXPECT_EQ(loaded.m_iWidth, 40);
    EXPECT_EQ(loaded.m_iHeight, 30);
    EXPECT_EQ(e->m_iPreviewWidth, loaded.m_iPreviewWidth);
    EXPECT_EQ(e->GetFileName(), "IMG_5.tif");
    EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.375f);
    EXPECT_FLOAT_EQ(e->m_fAvgLuminance, 0.4375f);
    // The default save mode filters lossily: the image comes back within the filter's tolerance.
    int worst = 0;
    for (std::size_t i = 0; i < saved.size(); ++i)
        worst = std::max(worst, std::abs(int(e->m_pImage[i]) - int(saved[i])));
    EXPECT_LE(worst, 64);
    EXPECT_TRUE(Logged(10, "Projekt geladen", 0));
    // The preview was rebuilt from the loaded full image.
    CExposure* rebuilt = loaded.GetExposure(0);
    const auto preview = std::vector<std::uint16_t>(rebuilt->m_pPreviewImage,
                                                    rebuilt->m_pPreviewImage + 3 * rebuilt->m_iPreviewWidth *
                                                                                   rebuilt->m_iPreviewHeight);
    rebuilt->RebuildPreview();
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), rebuilt->m_pPreviewImage));
}

// A batch run makes and deletes its series on its own thread while the GUI thread makes, renders and
// deletes exposures: the batch's series stays out of the project and is never the current series,
// and the shared count and display buffer come out whole (the thread sanitizer checks the rest).
TEST_F(SeriesDocument, BatchSeriesComeAndGoOnAWorkerBesideTheGuiThread)
{
    CExposureSeries current;
    const std::vector<IProject*> participants = g_ProjectParticipants;
    const int instances = IExposure::InstanceCount();
    std::latch start(2);
    std::thread batch(
        [&]
        {
            start.arrive_and_wait();
            for (int i = 0; i < 20; ++i)
            {
                CExposureSeries series(IProject::SNoParticipant{});
                AddExposure(series, 40 + i, 30, i, 0.4f);
            }
        });
    start.arrive_and_wait();
    const std::vector<std::uint16_t> pixels(64 * 48 * 3, 30000);
    for (int i = 0; i < 20; ++i)
    {
        CExposure e;
        // No pixmap comes out without a GUI application; the render into the buffer does.
        RenderRGB48ToPixmap(pixels.data(), 64, 48, 32 + i, 24, eCS_Calculate);
    }
    batch.join();
    EXPECT_EQ(g_ProjectParticipants, participants);
    EXPECT_EQ(g_pCurrentExposureSeries, &current);
    EXPECT_EQ(IExposure::InstanceCount(), instances);
}
} // namespace
