// The RAW dialog's side panels: the exposure list and its boxes, the histogram with the colour
// under the mouse, the preview options, and their open state in a project.
#include "tools/rawmodule/rawmodulecontrols.h"
#include "tools/rawmodule/rawmodulecustom.h"
#include "tools/rawmodule/rawmoduleimage.h"
#include "tools/rawmodule/rawmodulepanels.h"

#include "document/test_series_fixture.h"
#include "gui/colorelement.h"
#include "gui/cslider.h"
#include "gui/icontheme.h"
#include "gui/styletokens.h"
#include "support/raw_values.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SeriesTest;

namespace
{
// The mouse capture is a single flag, so the panels under test compete for it as they would for
// one real owner. Controls() returns null here; ScreenshotDialog overrides it where a control
// panel is needed.
class FakeDialog : public IRawModuleImageOwner
{
public:
    // std::exchange sets the flag and hands back its old value: the first call returns true, and a
    // second call before EndCapture returns false and leaves the flag set.
    bool BeginCapture(QObject*) override { return !std::exchange(captured, true); }
    void EndCapture() override { captured = false; }
    bool PreviewMode() const override { return true; }
    CRawModuleControls* Controls() const override { return nullptr; }
    bool SmoothTransform() const override { return true; }
    void PreviewShown(const SRawModulePreviewBuffer&) override {}
    bool captured = false;
};

// Each test gets its own series, installed as the program's current one. The panels are given no
// series as an argument, so the exposures reach them through that global pointer, which must be
// set before a list is rebuilt.
class RawPanels : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        m_old = g_pCurrentExposureSeries;
        g_pCurrentExposureSeries = &series;
        values.block = TestSupport::NeutralRawValues();
    }
    void TearDown() override
    {
        // The order matters: background preview work has to end first, then the events it posted
        // are delivered while the series is still the current one. Only after that may the pointer
        // change and the fixture destroy the series.
        WaitForRawPreview();
        QCoreApplication::processEvents();
        g_pCurrentExposureSeries = m_old;
    }
    // Appends an exposure marked by kind: 'n' normal, 'm' master, 'd' dark, 'f' flat, 's' synthetic.
    void Add(const char* kinds)
    {
        for (int i = 0; kinds[i]; ++i)
        {
            // The count taken before the append equals the new exposure's index, so in a series
            // filled only by Add the sixth exposure gets number 5.
            CExposure* e = AddExposure(series, 64, 48, series.GetCount(), 0.4f);
            e->m_bDark = kinds[i] == 'd';
            e->m_bFlat = kinds[i] == 'f';
            e->m_bSynthetic = kinds[i] == 's';
            if (kinds[i] == 'm') series.SetMaster(e);
        }
    }

    CExposureSeries series;
    SRawModuleData values;
    FakeDialog dialog;

private:
    CExposureSeries* m_old = nullptr;
};

// Flattens the boxes into their series indices in list order, so one comparison checks which
// exposures were taken, how many and in what order.
std::vector<int> SeriesIndices(const CRawModuleExposureSeries& list)
{
    std::vector<int> out;
    for (const CRawModuleExposure* box : list.Boxes())
        out.push_back(box->ExposureIndex());
    return out;
}
} // namespace

TEST_F(RawPanels, ListHoldsTheUsableImagesOnly)
{
    QWidget window;
    CRawModuleExposureSeries list(&window, &dialog);
    list.Rebuild(); // no exposures: empty and hidden
    EXPECT_TRUE(list.Boxes().isEmpty());
    EXPECT_TRUE(list.isHidden());

    // Indices 0 to 5 are normal, dark, master, synthetic, flat, normal. Dropping 1, 3 and 4 leaves
    // the boxes 0, 2 and 5, which puts the master at list position 1 although its series index is
    // 2.
    Add("ndmsfn");
    list.Rebuild();
    EXPECT_EQ(SeriesIndices(list), (std::vector<int>{0, 2, 5}));
    EXPECT_FALSE(list.isHidden());
    EXPECT_EQ(list.SelectedIndex(), 1); // the master
    EXPECT_TRUE(list.Boxes()[1]->Thumbnail()->IsFramed());

    // A click on the last box selects it and asks for a new large preview; the dialog takes the
    // series index from the box, not the list position.
    QSignalSpy update(&list, &CRawModuleExposureSeries::SigUpdate);
    window.resize(220, 800);
    window.show();
    QTest::mouseClick(list.Boxes()[2], Qt::LeftButton, {}, QPoint(5, 5));
    // An ASSERT, because the next line reads the first recorded signal and would index an empty
    // spy if the click had sent nothing.
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update[0][0].toUInt(), 5u);
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_EQ(list.Boxes()[list.SelectedIndex()]->ExposureIndex(), 5);
    EXPECT_FALSE(list.Boxes()[1]->Thumbnail()->IsFramed());
    EXPECT_EQ(list.Boxes()[2]->title(), QStringLiteral("IMG_5.tif"));

    list.Clear();
    EXPECT_TRUE(list.Boxes().isEmpty());
}

TEST_F(RawPanels, OneUsableImageShowsNoList)
{
    // Only the master at index 0 is usable. Its box is still created, but the list stays hidden,
    // just as it does with no box at all; the test above shows it with three.
    Add("mdfs");
    CRawModuleExposureSeries list(nullptr, &dialog);
    list.Rebuild();
    EXPECT_EQ(SeriesIndices(list), (std::vector<int>{0}));
    EXPECT_TRUE(list.isHidden());
}

TEST_F(RawPanels, HiddenThumbnailsAreCalculatedAfterScrolling)
{
    // Eight usable exposures in a list 300 pixels high: the last box starts outside the view,
    // which the scrolling below depends on.
    Add("mnnnnnnn");
    CRawModuleExposureSeries list(nullptr, &dialog);
    list.Rebuild();
    list.resize(210, 300);
    list.show();
    QSignalSpy update(&list, &CRawModuleExposureSeries::SigUpdate);
    // Serve requests one at a time until every visible thumbnail is shown.
    auto serve = [&]
    {
        // Each pass lets the list start or collect work, then waits for its signal in a nested
        // event loop. It ends as soon as no preview runs; 20 rounds are an upper bound for eight
        // boxes. A failed ASSERT leaves only the lambda, so the checks after serve() still run.
        for (int round = 0; round < 20; ++round)
        {
            list.Refresh(false, values);
            if (!IsRawPreviewRunning()) return;
            ASSERT_TRUE(update.wait(10000));
        }
    };
    list.Refresh(true, values);
    serve();
    CRawModuleExposure* last = list.Boxes().back();
    EXPECT_TRUE(list.Boxes().front()->Thumbnail()->ShownBuffer() == 2);
    // serve() normally returns once no calculation runs, so IsRunning() on a thumbnail also covers
    // a request that is merely waiting for its box to come into view.
    EXPECT_TRUE(last->Thumbnail()->IsRunning()); // out of view: still waiting

    // Drops the signals of the first round, so that whatever is counted next was caused by the
    // scrolling.
    update.clear();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    // No event loop runs between the scroll and this check, so the request has to be sent directly
    // from the scroll bar's change. More than one signal is accepted; only the first one's
    // argument is compared.
    ASSERT_GE(update.count(), 1);
    EXPECT_EQ(update[0][0].toUInt(), 4u);
    serve();
    EXPECT_EQ(last->Thumbnail()->ShownBuffer(), 2);
    EXPECT_FALSE(last->Thumbnail()->IsRunning());
}

TEST(RawHistogram, DrawsTheBufferAndKeepsItForEmptyInput)
{
    CRawModuleHistogramm histogram(QSize(346, 138), nullptr);
    histogram.Clear();
    // The cleared picture is the baseline: a later drawing must differ from it, otherwise Update
    // could return true without painting anything.
    const QImage empty = histogram.pixmap().toImage();
    ASSERT_EQ(empty.size(), QSize(346, 138));

    std::vector<std::uint16_t> pixels(32 * 16 * 3);
    // Multiplying by 97 spreads the 1536 channel values over the 16-bit range and wraps around:
    // 675 gives 65475, while 676 gives 65572, which becomes 36.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint16_t(i * 97 % 65536);
    ASSERT_TRUE(histogram.Update({pixels.data(), 32, 16}));
    const QImage drawn = histogram.pixmap().toImage();
    EXPECT_NE(drawn, empty);
    // Each bad buffer has exactly one fault: a null pointer, a zero width or a negative height.
    // Update must refuse it with false and leave the last good drawing in place, pixel for pixel.
    for (const SRawModulePreviewBuffer& bad :
         {SRawModulePreviewBuffer{nullptr, 32, 16}, SRawModulePreviewBuffer{pixels.data(), 0, 16},
          SRawModulePreviewBuffer{pixels.data(), 32, -1}})
    {
        EXPECT_FALSE(histogram.Update(bad));
        EXPECT_EQ(histogram.pixmap().toImage(), drawn);
    }
}

TEST(RawHistogramPanel, MouseColourAndOpenState)
{
    CRawModuleHistogrammAera panel(nullptr);
    const QColor orange(230, 120, 20);
    panel.OnSetMouseColor(true, orange);
    EXPECT_TRUE(panel.Swatch()->isEnabled());
    EXPECT_EQ(panel.ShownColor(), orange);
    EXPECT_EQ(panel.Swatch()->pixmap().toImage().pixelColor(1, 1), orange);
    EXPECT_EQ(panel.HslElement()->GetColor(), orange);

    // Off the image: everything greyed and black.
    panel.OnSetMouseColor(false, orange);
    // Orange was passed along with false, so the black below shows that the colour argument is
    // ignored while the mouse is off the image.
    EXPECT_FALSE(panel.Swatch()->isEnabled());
    EXPECT_FALSE(panel.RgbElement()->isEnabled());
    EXPECT_FALSE(panel.HslElement()->isEnabled());
    EXPECT_EQ(panel.ShownColor(), QColor(Qt::black));
    EXPECT_EQ(panel.Swatch()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(panel.RgbElement()->GetColor(), QColor(Qt::black));

    QTemporaryDir dir;
    QSettings settings(dir.filePath("RawModule.ini"), QSettings::IniFormat);
    // Closed beforehand, so that the open state after loading must come from LoadState and its
    // rule for a missing group.
    panel.SetOpened(false);
    panel.LoadState(&settings); // no group yet: opened
    EXPECT_TRUE(panel.IsOpened());
    panel.SetOpened(false);
    panel.SaveState(&settings);
    // Opened again between saving and loading; without this the panel would already be closed and
    // the check after LoadState would prove nothing.
    panel.SetOpened(true);
    panel.LoadState(&settings);
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_EQ(settings.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool(), false);

    // The panel is built without an image here; saving its state must not need one. A missing key
    // would read as false, so the true below also shows that the key was written.
    CRawModuleOptionsAera options(nullptr, nullptr);
    options.SaveState(&settings);
    EXPECT_EQ(settings.value("OptionesAera/HDRCollapsible::IsOpened()").toBool(), true);
}

TEST(RawOptions, ButtonsAndSlidersDriveThePreview)
{
    // The theme is chosen before the panel is built, so the icons are there when its buttons look
    // them up.
    GUI::UseProgramIconTheme();
    FakeDialog dialog;
    CRawModuleImage image(nullptr, &dialog);
    CRawModuleOptionsAera options(nullptr, &image);
    options.show();
    EXPECT_FALSE(options.SmoothButton()->icon().isNull());
    for (const char* name : {"RAWPreviewMode", "RAWPreviewMode_off"})
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name;
    EXPECT_FALSE(options.PreviewModeButton()->isVisible());
    EXPECT_TRUE(options.SmoothButton()->isVisible());

    QSignalSpy reset(&options, &CRawModuleOptionsAera::SigResetZoom);
    QSignalSpy update(&options, &CRawModuleOptionsAera::SigUpdate);
    // A button can be toggled from code while it is hidden. This one sends both a zoom reset and
    // an update, the smooth button below an update of its own with a different argument.
    options.PreviewModeButton()->setChecked(true);
    EXPECT_TRUE(options.PreviewMode());
    EXPECT_EQ(reset.count(), 1);
    options.SmoothButton()->setChecked(true);
    EXPECT_TRUE(options.SmoothTransform());
    ASSERT_EQ(update.count(), 2);
    EXPECT_EQ(update[0][0].toUInt(), 5u);
    EXPECT_EQ(update[1][0].toUInt(), 4u);

    // The brightness slider sets the viewing gamma; Update brings it back from the preview.
    options.BrightnessSlider()->SetValueRel(1.0f, false);
    EXPECT_NEAR(image.Gamma(), 3.8416f, 1e-3f);
    // The image and the preview mode are changed without touching the controls, so slider and
    // button have to catch up when Update runs.
    image.SetBrightness(0.5f);
    options.OnPreviewModeEnable(false);
    // Emptied right before Update: copying the state into the controls must not send update
    // requests, or showing the state would start new calculations.
    update.clear();
    options.Update();
    EXPECT_TRUE(update.isEmpty()); // silent
    EXPECT_FALSE(options.PreviewModeButton()->isChecked());
    EXPECT_NEAR(options.BrightnessSlider()->GetValueRel(), 0.5f, 0.01f);
    EXPECT_FALSE(options.ZoomSlider()->IsEnabled()); // nothing shown: no zoom
    EXPECT_FALSE(options.PreviewModeButton()->isVisible());
}

namespace
{
// The controls panel's view of the dialog, enough for the grid of the screenshot.
class ControlsOwner : public IRawModuleControlsOwner
{
public:
    // A writable reference: whatever the controls change lands directly in current, while the
    // defaults are handed out as const.
    SRawModuleData& CurrentValues() override { return current; }
    const SRawModuleData& DefaultValues() const override { return defaults; }
    const CRawModuleValueContainer& ValueContainer() const override { return values; }
    CRawModuleGroupData& GroupData() override { return groups; }
    // The size of chelsea.png, which the screenshot test also gives its series. It is fixed here
    // and does not follow another photo.
    QSize SeriesSize() const override { return {451, 300}; }
    int PickMode() const override { return 0; }
    bool PreviewGridVisible() const override { return true; }
    CRawModuleValueContainer values{nullptr};
    CRawModuleGroupData groups{nullptr};
    SRawModuleData defaults, current;
};

class ScreenshotDialog : public FakeDialog
{
public:
    CRawModuleControls* Controls() const override { return controls; }
    // Not owned, and null until the test has built the control panel and assigned it.
    CRawModuleControls* controls = nullptr;
};
} // namespace

// The side panels around the preview of a series made from chelsea.png at three exposures,
// developed with EV +1, with grid and rotate line.
TEST_F(RawPanels, Screenshot)
{
    GUI::UseProgramIconTheme();
    QImage photo("/usr/lib/python3/dist-packages/skimage/data/chelsea.png");
    ASSERT_FALSE(photo.isNull());
    // Three bytes per pixel without alpha, so the loop below can run over w * 3 channel values in
    // each line.
    photo = photo.convertToFormat(QImage::Format_RGB888);
    const int w = photo.width(), h = photo.height();
    series.SetSize(w, h, w, h);
    for (const double scale : {0.25, 0.5, 1.0})
    {
        auto* exposure = new CExposure;
        // Both buffers get the same dimensions, so one index serves both in the copy loop. The
        // sizes have to be set before AllocateBuffers.
        exposure->m_iWidth = exposure->m_iPreviewWidth = w;
        exposure->m_iHeight = exposure->m_iPreviewHeight = h;
        ASSERT_TRUE(exposure->AllocateBuffers());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x)
            {
                // 257 stretches a byte to the full 16 bits: 255 * 257 = 65535. The scale then
                // darkens it, for example by 0.25 to 16383 after truncation. Neighbouring
                // exposures differ by a factor of two, one stop.
                const auto v = std::uint16_t(photo.constScanLine(y)[x] * 257 * scale);
                exposure->m_pImage[std::size_t(y) * w * 3 + x] = v;
                exposure->m_pPreviewImage[std::size_t(y) * w * 3 + x] = v;
            }
        exposure->m_sFileName = QString("chelsea_%1.tif").arg(series.GetCount());
        series.AppendExposure(exposure);
    }
    series.SetMaster(series.GetExposure(1));

    ScreenshotDialog owner;
    ControlsOwner controlsOwner;
    // Declared after both owners and therefore destroyed before them, so the child widgets never
    // outlive the objects they point to.
    QWidget window;
    window.setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral("background: #STYLE_BACKGROUND;")));
    // Swallows what building the controls prints. Google Test allows one stdout capture at a time,
    // so it has to be ended before the next begins.
    testing::internal::CaptureStdout();
    auto* controls = new CRawModuleControls(&window, &controlsOwner);
    testing::internal::GetCapturedStdout();
    // The controls are a child of the window but in no layout; left visible they would lie on top
    // of the other panels.
    controls->hide();
    auto* grid = dynamic_cast<CRawModuleGridControl*>(controls->FindControl(68));
    // Catches both an id that finds nothing and a control of another type, since dynamic_cast
    // gives null in either case.
    ASSERT_NE(grid, nullptr);
    grid->bEnabled = true;
    controls->Group(grid->iGroup)->SetOpened(true);
    owner.controls = controls;

    auto* row = new QHBoxLayout(&window);
    auto* list = new CRawModuleExposureSeries(&window, &owner);
    auto* image = new CRawModuleImage(&window, &owner);
    image->setMinimumSize(560, 400);
    auto* side = new QVBoxLayout;
    auto* histogram = new CRawModuleHistogrammAera(&window);
    auto* options = new CRawModuleOptionsAera(&window, image);
    side->addWidget(histogram);
    side->addWidget(options);
    side->addStretch();
    row->addWidget(list);
    row->addWidget(image, 1);
    row->addLayout(side);
    QObject::connect(image, &CRawModuleImage::SigMouseColor, histogram,
                     &CRawModuleHistogrammAera::OnSetMouseColor);
    list->Rebuild();
    window.resize(1180, 560);
    window.show();

    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f; // EV +1
    // Created before Refresh, so the signal for the finished preview cannot slip by before anyone
    // listens.
    QSignalSpy shown(image, &CRawModuleLabel::SigUpdate);
    image->Refresh(true, series.GetExposure(1) ? 1 : 0, values);
    ASSERT_TRUE(shown.wait(20000));
    histogram->Histogram()->Update(image->Target());
    QSignalSpy thumbs(list, &CRawModuleExposureSeries::SigUpdate);
    list->Refresh(true, values);
    for (int round = 0; round < 10 && IsRawPreviewRunning(); ++round)
    {
        ASSERT_TRUE(thumbs.wait(20000));
        list->Refresh(false, values);
    }
    histogram->OnSetMouseColor(true, QColor(180, 140, 90));
    options->Update();
    testing::internal::CaptureStdout();
    image->OnPickRotate(true);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(80, 300));
    // Built by hand so that the move reports the left button as still held, while no button counts
    // as its cause. No release follows, which keeps the rotate line on screen for the grab.
    QMouseEvent move(QEvent::MouseMove, QPointF(480, 270), image->mapToGlobal(QPointF(480, 270)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    testing::internal::GetCapturedStdout();
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    // The picture is written only if the variable names a file; otherwise the test checks just
    // that the window could be grabbed.
    if (const QByteArray path = qgetenv("VELORIN_RAW_PANELS_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
    image->OnPickRotate(false);
}
