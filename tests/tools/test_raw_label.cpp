// The RAW preview's worker: one calculation at a time, the input capture around it, the spinner
// and the developed picture, the thumbnails, and the viewing brightness table.
#include "tools/rawmodule/rawmoduleimage.h"
#include "tools/rawmodule/rawmodulelabel.h"

#include "document/test_series_fixture.h"
#include "engine/raw/brightness.h"
#include "engine/raw/chain.h"
#include "gui/clearlabelpixmap.h"
#include "support/raw_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QMouseEvent>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

using namespace SeriesTest;

namespace
{
class FakeDialog : public IRawModuleLabelOwner
{
public:
    bool BeginCapture(QObject*) override
    {
        // A second capture is refused while one is held, and a refusal does not count in begun.
        // Tests can therefore compare begun with ended to see that each granted capture was given
        // back.
        if (!allow || captured) return false;
        captured = true;
        ++begun;
        return true;
    }
    void EndCapture() override
    {
        captured = false;
        ++ended;
    }
    bool PreviewMode() const override { return preview; }
    bool allow = true, captured = false, preview = true;
    int begun = 0, ended = 0;
};

// Sends the result to the main preview's display buffer and counts OnBufferShown calls, so a test
// can tell how often a finished picture was handed over.
class LargeLabel : public CRawModuleLabel
{
public:
    LargeLabel(IRawModuleLabelOwner* owner) : CRawModuleLabel(nullptr, owner, false) {}
    Helper::CGrowingBuffer<std::uint16_t>& DisplayBuffer() override { return RawPreviewDisplayBuffer(); }
    void OnBufferShown(const SRawModulePreviewBuffer&) override { ++shown; }
    int shown = 0;
};

// Holds every chain step until the test lets it go.
QSemaphore g_gate;
// Stands in for a chain step and leaves the pixels alone. The semaphore starts at 0, so acquire
// blocks the worker until a test releases; one release lets exactly one step pass.
int Gated(const char*, int, int, std::uint16_t*, std::uint16_t*, int, int, Params*, int, float, float, bool,
          bool)
{
    g_gate.acquire();
    return 0;
}

class RawLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        // The worker's input is reached through this global pointer, so the previous series is
        // remembered and put back in TearDown.
        m_oldSeries = g_pCurrentExposureSeries;
        series = std::make_unique<CExposureSeries>();
        e = AddExposure(*series, 64, 48, 3, 0.4f);
        series->SetMaster(e);
        g_pCurrentExposureSeries = series.get();
        values.block = TestSupport::NeutralRawValues();
    }
    void TearDown() override
    {
        // The order matters: the worker has to end before the series it reads goes away, and the
        // events then let its end be handled on the GUI thread while the series is still current.
        WaitForRawPreview();
        QCoreApplication::processEvents();
        g_pCurrentExposureSeries = m_oldSeries;
        // Takes Gated out again; left installed, it would block the worker of the next test that
        // runs a step.
        MP_SetRawStepRunner(nullptr);
    }

    std::unique_ptr<CExposureSeries> series;
    CExposure* e = nullptr;
    SRawModuleData values;
    FakeDialog dialog;

private:
    CExposureSeries* m_oldSeries = nullptr;
};
} // namespace

TEST_F(RawLabel, DevelopsOnTheWorkerAndShowsTheResult)
{
    LargeLabel label(&dialog);
    // The spy is connected before the calculation starts, so the signal cannot slip past it.
    QSignalSpy update(&label, &CRawModuleLabel::SigUpdate);
    label.Request();
    label.Calculate(0, values);
    // These checks stand before update.wait, which runs the event loop. The end of the calculation
    // is handled there, so the capture is still held here.
    EXPECT_TRUE(IsRawPreviewRunning());
    EXPECT_TRUE(label.IsThreadOwner());
    EXPECT_TRUE(dialog.captured);
    ASSERT_TRUE(update.wait(10000));
    EXPECT_EQ(update[0][0].toUInt(), 4u);
    EXPECT_FALSE(IsRawPreviewRunning());
    EXPECT_FALSE(label.IsRunning());
    // Buffer 2 is the developed picture and buffer 1 the source, as the right button test shows.
    EXPECT_EQ(label.ShownBuffer(), 2);
    EXPECT_EQ(label.shown, 1);
    EXPECT_EQ(dialog.ended, 1);
    EXPECT_FALSE(dialog.captured);
    // Neutral values: the preview-size image developed to itself.
    ASSERT_EQ(label.Target().width, e->m_iPreviewWidth);
    // Three 16-bit channels per pixel; the cast comes first so that the whole product is computed
    // as size_t.
    const std::size_t n = std::size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3;
    EXPECT_TRUE(std::equal(e->m_pPreviewImage, e->m_pPreviewImage + n, label.Target().data));
    EXPECT_FALSE(label.pixmap().isNull());
    EXPECT_EQ(label.pixmap().width(), e->m_iPreviewWidth);

    // Without preview mode the full-size image is developed.
    dialog.preview = false;
    // The finished run cleared the pending request, as IsRunning showed, so a new one is made
    // before calculating again.
    label.Request();
    label.Calculate(0, values);
    ASSERT_TRUE(update.wait(10000));
    // 64 is the full width given to AddExposure in SetUp, as opposed to the preview width checked
    // before.
    EXPECT_EQ(label.Target().width, 64);
}

TEST_F(RawLabel, OneCalculationAtATime)
{
    MP_SetRawStepRunner(&Gated);
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f; // one step, held at the gate
    LargeLabel first(&dialog), second(&dialog);
    QSignalSpy done(&first, &CRawModuleLabel::SigUpdate);
    first.Request();
    first.Calculate(0, values);
    ASSERT_TRUE(IsRawPreviewRunning());
    second.Request();
    second.Calculate(0, values); // waits for a later refresh
    // The worker is busy with the first label, so the second neither owns the thread nor gets a
    // capture. It keeps its request, which is why IsRunning is true although nothing is being
    // computed for it.
    EXPECT_FALSE(second.IsThreadOwner());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(dialog.begun, 1);
    g_gate.release();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(second.IsRunning());
    // Released ahead of time: the semaphore keeps the permit, so the step passes as soon as it
    // asks. Once the test sits in later.wait, it could no longer open the gate.
    g_gate.release(); // the second one's step
    QSignalSpy later(&second, &CRawModuleLabel::SigUpdate);
    // No new Request is needed, because the one made while the worker was busy is still pending.
    second.Calculate(0, values);
    ASSERT_TRUE(later.wait(10000));
    EXPECT_EQ(dialog.begun, 2);
    EXPECT_EQ(dialog.ended, 2);

    // A refused capture starts nothing; a missing exposure neither.
    dialog.allow = false;
    second.Request();
    second.Calculate(0, values);
    EXPECT_FALSE(IsRawPreviewRunning());
    // Captures are allowed again, so that the next two calls fail for the exposure index alone.
    // The series holds one exposure, index 0, which makes 5 and -1 both invalid.
    dialog.allow = true;
    second.Calculate(5, values);
    second.Calculate(-1, values);
    EXPECT_FALSE(IsRawPreviewRunning());
}

TEST_F(RawLabel, WaitingForTheWorkerBeforeTheSeriesChanges)
{
    MP_SetRawStepRunner(&Gated);
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    LargeLabel label(&dialog);
    label.Request();
    label.Calculate(0, values);
    ASSERT_TRUE(IsRawPreviewRunning());
    // The gate has to open before the wait: WaitForRawPreview blocks this thread, and a worker
    // still held at the gate would never finish.
    g_gate.release();
    WaitForRawPreview();
    EXPECT_TRUE(RawModulePreviewThread()->isFinished());
    // Connecting this late is still in time. The thread has ended, but SigUpdate is not sent until
    // the event loop runs in update.wait.
    QSignalSpy update(&label, &CRawModuleLabel::SigUpdate);
    ASSERT_TRUE(update.wait(10000)); // the object goes only on the GUI thread, after its end
    EXPECT_EQ(RawModulePreviewThread(), nullptr);
}

TEST_F(RawLabel, SpinnerAfterTheDelayRunningClockwise)
{
    LargeLabel label(&dialog);
    label.resize(200, 200);
    label.Request();
    label.OnProgressTimeout(); // within the delay
    EXPECT_FALSE(label.IsSpinnerVisible());
    // The tick runs on by itself once the delay is over.
    QTRY_VERIFY_WITH_TIMEOUT(label.IsSpinnerVisible(), 10000);
    // No events are processed between this read and the tick below, so the label's own timer
    // cannot add a step in between.
    const int index = label.SpinnerIndex();
    EXPECT_NE(index, 0);
    label.OnProgressTimeout();
    // Adding 15 modulo 16 steps back by one without going negative: 5 becomes 4, and 0 becomes 15.
    EXPECT_EQ(label.SpinnerIndex(), (index + 15) % 16); // the index falls: the white dot runs clockwise
}

TEST_F(RawLabel, ThumbnailsDevelopInPlaceOnlyWhenVisible)
{
    CRawModuleExposureLabel thumb(nullptr, &dialog, 0);
    thumb.resize(170, 130);
    thumb.Refresh(true, values); // hidden: keeps its request
    EXPECT_TRUE(thumb.IsRunning());
    EXPECT_FALSE(IsRawPreviewRunning());
    thumb.show();
    QSignalSpy update(&thumb, &CRawModuleLabel::SigUpdate);
    // The request kept from the hidden call is still pending, and now that the label is visible
    // the worker starts.
    thumb.Refresh(false, values);
    ASSERT_TRUE(update.wait(10000));
    int w = 0, h = 0;
    FitThumbnailSize(e->m_iPreviewWidth, e->m_iPreviewHeight, &w, &h);
    EXPECT_EQ(thumb.Target().width, w);
    // Compares addresses, not pixels: the result has to lie in the shared thumbnail buffer itself.
    EXPECT_EQ(thumb.Target().data, RawThumbnailDisplayBuffer().GetData());
    ClearLabelPixmap(&thumb);
    EXPECT_TRUE(thumb.pixmap().isNull());
}

TEST(RawBrightness, GammaTableAndPass)
{
    std::uint32_t table[256];
    MP_RawGammaTable(1.0f, table);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(table[i], std::uint32_t(i));
    // The slider's ends: 0.6^2 darkens, 1.4^4 brightens.
    MP_RawGammaTable(0.36f, table);
    // The entry is 255 * (v / 255)^(1 / gamma), cut to an integer. For v = 128 and gamma 0.36 this
    // is 255 * 0.502^2.78, about 37.6, stored as 37.
    EXPECT_EQ(table[128], std::uint32_t(255.0 * std::pow(128.0 / 255.0, 1.0 / 0.36)));
    EXPECT_LT(table[128], 128u);
    MP_RawGammaTable(3.8416f, table);
    EXPECT_GT(table[64], 64u);
    // White maps to itself for any gamma, since 1 raised to any power stays 1.
    EXPECT_EQ(table[255], 255u);
    // The bytes are alpha 0x80, red 0x40, green 0x20 and blue 0x10. Looking at the first and the
    // last of the 40000 pixels shows that the pass reaches both ends of the block.
    std::vector<std::uint32_t> pixels(40000, 0x80402010u);
    MP_RawApplyBrightness(pixels.data(), pixels.size(), table);
    EXPECT_EQ(pixels.front() >> 24, 0x80u); // alpha kept
    EXPECT_EQ((pixels.back() >> 16) & 0xFF, table[0x40]);
    EXPECT_EQ(pixels.back() & 0xFF, table[0x10]);
}

namespace
{
// The forwarding overrides keep the flags and counters of FakeDialog as the one capture state.
// Controls() returns nullptr, so the image has to cope without a slider range to ask for.
class ImageDialog : public FakeDialog, public IRawModuleImageOwner
{
public:
    bool BeginCapture(QObject* receiver) override { return FakeDialog::BeginCapture(receiver); }
    void EndCapture() override { FakeDialog::EndCapture(); }
    bool PreviewMode() const override { return FakeDialog::PreviewMode(); }
    CRawModuleControls* Controls() const override { return nullptr; }
    bool SmoothTransform() const override { return true; }
    void PreviewShown(const SRawModulePreviewBuffer&) override { ++shownBuffers; }
    int shownBuffers = 0;
};

// An 800 × 600 picture on a label whose drawing area is 400 × 300.
struct ImageFixture
{
    // Declared before the image, which receives its address; members are destroyed in reverse
    // order, so the dialog outlives the image.
    ImageDialog dialog;
    CRawModuleImage image{nullptr, &dialog};
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(800 * 600 * 3, 30000);
    ImageFixture()
    {
        // A margin of 3 pixels on each side leaves 400 × 300 for drawing.
        image.resize(406, 306);
        image.ShowBuffer({pixels.data(), 800, 600});
        image.UpdateImageRect();
    }
};
} // namespace

TEST(RawImage, HorizonPickAsksForTheNearestAxis)
{
    ImageFixture f;
    for (const auto& [degrees, expected] : {std::pair{30.0, 1800}, {2.0, 120}, {358.0, -120}, {92.0, 120}})
    {
        const double a = degrees * M_PI / 180.0;
        // Screen y grows downwards, so the sine is subtracted to make the angle run
        // counterclockwise. The result is in sixtieths of a degree from the nearest axis: 92
        // degrees is 2 past the vertical, giving 120, and 358 is 2 short of the horizontal, giving
        // -120.
        f.image.SetPickLine(QLineF(100, 100, 100 + 80 * std::cos(a), 100 - 80 * std::sin(a)));
        EXPECT_EQ(f.image.PickedRotation(), expected) << degrees;
    }
}

TEST(RawImage, BrightnessAndGrid)
{
    EXPECT_FLOAT_EQ(CRawModuleImage::GammaFromPosition(0.0f), 0.36f);
    EXPECT_NEAR(CRawModuleImage::GammaFromPosition(1.0f), 3.8416f, 1e-5f);
    EXPECT_FLOAT_EQ(CRawModuleImage::GammaFromPosition(0.5f), 1.0f);
    // PositionFromGamma undoes GammaFromPosition, so the two gamma ends must lead back to slider
    // positions 1 and 0.
    EXPECT_NEAR(CRawModuleImage::PositionFromGamma(3.8416f), 1.0f, 1e-5f);
    EXPECT_NEAR(CRawModuleImage::PositionFromGamma(0.36f), 0.0f, 1e-5f);
    EXPECT_EQ(CRawModuleImage::GridSpacing(600, 0.0f), 12);
    EXPECT_EQ(CRawModuleImage::GridSpacing(600, 1.0f), 120);
}

TEST(RawImage, ZoomAndPanningKeepTheViewCovered)
{
    ImageFixture f;
    CRawModuleImage& image = f.image;
    EXPECT_FLOAT_EQ(image.MaxZoom(), 20.0f);
    // Zoom is held between 1, the whole picture, and MaxZoom, so 0.2 ends at 1 and 50 at 20.
    image.SetZoom(0.2f);
    EXPECT_FLOAT_EQ(image.Zoom(), 1.0f);
    image.SetZoom(50.0f);
    EXPECT_FLOAT_EQ(image.Zoom(), image.MaxZoom());
    // At zoom 1 the fitted picture stands centred.
    image.SetZoom(1.0f);
    image.UpdateImageRect();
    EXPECT_EQ(image.ImageRect(), QRectF(3, 3, 400, 300));
    // Double clicks: 1:1 at the point, then the whole picture again.
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(103, 78));
    // Fitting 800 pixels into 400 halves the picture, so zoom 2 brings it back to its own size.
    EXPECT_FLOAT_EQ(image.Zoom(), 2.0f); // one picture pixel per screen pixel
    // The centre is a fraction of the picture: (103 - 3) / 400 = 0.25, with the margin taken off
    // first.
    EXPECT_NEAR(image.Centre().x(), 0.25, 1e-6);
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(103, 78));
    EXPECT_FLOAT_EQ(image.Zoom(), 1.0f);
    // Panning to the far corner never uncovers the drawing area.
    image.SetZoom(3.0f);
    for (const QPointF& c : {QPointF(-5, -5), QPointF(5, 5), QPointF(0.5, 0.99)})
    {
        image.ZoomAt(c, 1.5f);
        image.UpdateImageRect();
        const QRectF r = image.ImageRect();
        // The drawing area reaches from 3 to 403 and from 3 to 303, and the picture has to enclose
        // it. The far edges get a small tolerance for rounding in floating point.
        EXPECT_LE(r.left(), 3.0);
        EXPECT_LE(r.top(), 3.0);
        EXPECT_GE(r.right(), 403.0 - 1e-9);
        EXPECT_GE(r.bottom(), 303.0 - 1e-9);
    }
}

TEST_F(RawLabel, RightButtonShowsTheSourceUntilRelease)
{
    ImageDialog owner;
    CRawModuleImage image(nullptr, &owner);
    image.resize(406, 306);
    image.show();
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    QSignalSpy update(&image, &CRawModuleLabel::SigUpdate);
    image.Refresh(true, 0, values);
    ASSERT_TRUE(update.wait(10000));
    EXPECT_EQ(owner.shownBuffers, 1);
    // Kept as an image of its own, because the label's pixmap changes with the press below. The
    // exposure change in the values is what makes the developed picture differ from the source.
    const QImage developed = image.pixmap().toImage();
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_EQ(image.ShownBuffer(), 1);
    EXPECT_NE(image.pixmap().toImage(), developed);
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_EQ(image.ShownBuffer(), 2);
    EXPECT_EQ(image.pixmap().toImage(), developed);
}

TEST(RawImage, RotationBeyondTheSliderIsSkipped)
{
    ImageFixture f;
    CRawModuleImage& image = f.image;
    image.show();
    QSignalSpy set(&image, &CRawModuleImage::SigSetRotate);
    QSignalSpy end(&image, &CRawModuleImage::SigPickRotate);
    testing::internal::CaptureStdout();
    image.OnPickRotate(true); // no controls: bound 0, every line is out of bounds
    EXPECT_EQ(image.Mode(), CRawModuleImage::ePickRotate);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(100, 150));
    QTest::mouseMove(&image, QPoint(200, 98));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(200, 98));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."),
              std::string::npos)
        << out;
    // The rejected line sends no rotation, but pick mode still ends, reported once with false.
    EXPECT_EQ(set.count(), 0);
    ASSERT_EQ(end.count(), 1);
    EXPECT_FALSE(end[0][0].toBool());
}

// Under Xvfb: the preview of a series made from chelsea.png, developed with EV +1, with a horizon
// line being drawn; the picture is kept when VELORIN_RAW_PREVIEW_SHOT names a file.
TEST_F(RawLabel, ScreenshotOfThePreview)
{
    QImage photo("/usr/lib/python3/dist-packages/skimage/data/chelsea.png");
    ASSERT_FALSE(photo.isNull());
    // RGB888 stores three bytes per pixel in the channel order of the loop below; constScanLine
    // finds the row start in spite of padding at the row ends.
    photo = photo.convertToFormat(QImage::Format_RGB888);
    CExposureSeries cat;
    auto* exposure = new CExposure;
    exposure->m_iWidth = exposure->m_iPreviewWidth = photo.width();
    exposure->m_iHeight = exposure->m_iPreviewHeight = photo.height();
    ASSERT_TRUE(exposure->AllocateBuffers());
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width() * 3; ++x)
        {
            // Multiplying by 257 stretches 8 bits to the full 16, as 255 * 257 = 65535; halving
            // then gives 32767, which the exposure step in the values raises again.
            const std::uint16_t v = std::uint16_t(photo.constScanLine(y)[x] * 257 / 2); // one stop under
            exposure->m_pImage[std::size_t(y) * photo.width() * 3 + x] = v;
            exposure->m_pPreviewImage[std::size_t(y) * photo.width() * 3 + x] = v;
        }
    cat.SetSize(photo.width(), photo.height(), photo.width(), photo.height());
    cat.AppendExposure(exposure);
    cat.SetMaster(exposure);
    // The series is a local object, so the global pointer is set back to the fixture's series at
    // the end, before this one is destroyed.
    g_pCurrentExposureSeries = &cat;
    ImageDialog owner;
    CRawModuleImage image(nullptr, &owner);
    image.resize(466, 326);
    image.show();
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    QSignalSpy update(&image, &CRawModuleLabel::SigUpdate);
    image.Refresh(true, 0, values);
    ASSERT_TRUE(update.wait(20000));
    // The output is captured only to keep it off the console; the text is thrown away below.
    testing::internal::CaptureStdout();
    image.OnPickRotate(true);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(60, 250));
    // Built by hand so that the move carries the left button as held down. No release follows, so
    // the line is still being drawn when the widget is grabbed.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 230), image.mapToGlobal(QPointF(400, 230)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(image.Mode(), CRawModuleImage::ePickRotate);
    const QPixmap shot = image.grab();
    EXPECT_FALSE(shot.isNull());
    if (const QByteArray path = qgetenv("VELORIN_RAW_PREVIEW_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
    image.OnPickRotate(false);
    g_pCurrentExposureSeries = series.get();
}
