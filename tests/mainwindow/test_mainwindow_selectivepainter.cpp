// The selective painter in the program: the dock opens it on the current result, "expose +" painted
// with the mouse in the painter's view over part of a photo brightens the look there and only there,
// also after the painter's project data were saved and read again. VELORIN_SCREENSHOT names a file
// for the window's picture (run under xvfb-run).
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/pushbuttons.h"
#include "looks/postprocessing.h"
#include "open_photo.h"
#include "paint_stroke.h"
#include "support/test_support.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/paintcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;

// Returns a copy of the window's picture, three 16-bit values per pixel, and reports its size
// through width and height. The copy keeps its values when the window calculates again, which
// compare needs because it holds two results side by side. Without a picture the vector is empty.
// The cast comes first, so the product is computed in size_t and not in int.
std::vector<std::uint16_t> Shown(HDRMainWindow& window, int& width, int& height)
{
    const std::uint16_t* shown = window.getDisplayedImage(width, height);
    return shown ? std::vector<std::uint16_t>(shown, shown + std::size_t(width) * height * 3)
                 : std::vector<std::uint16_t>();
}
} // namespace

TEST(MainWindowSelectivePainter, PaintedExposureBrightensOnlyThePaintedAreaAlsoAfterTheProject)
{
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    MP_InitEngine("", 2); // the program's start-up fills the tables "expose +" reads
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    const QString file = dir.filePath("coffee.png");
    ASSERT_TRUE(photo.save(file));
    CSelectivePainter* painter = window->selectivePainter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->objectName(), "selective_painter_window");

    TestSupport::OpenPhotoThroughDialog(*window, file);
    ASSERT_NE(window->exposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    ASSERT_NE(dock, nullptr);

    int maskWidth = 0;
    ASSERT_TRUE(TestSupport::RunPainterFromDock(
        *window,
        [&](CSelectivePainter&)
        {
            // The stroke runs along the middle row from a quarter to half of the width: on a mask
            // 600 wide and 400 high, from column 150 to 300 at row 200. That leaves most of the
            // picture unpainted for the comparison outside the mask.
            maskWidth = painter->GetMaskContainer()->GetSize().width();
            TestSupport::PaintStandardMask(*painter, 2, painter->GetMaskContainer()->GetSize().height() / 2,
                                           maskWidth / 4, maskWidth / 2);
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
            {
                painter->GetPaintControls()->GetModeButton(0)->click(); // the brush bar shows its sliders
                painter->UpdateControls(3);
                // Handling events can post new ones, such as layout and repaint requests, so
                // several rounds run before the window is grabbed.
                for (int i = 0; i < 10; ++i)
                    QApplication::processEvents();
                painter->grab().save(QString::fromLocal8Bit(path));
                painter->GetPaintControls()->GetModeButton(0)->click();
            }
        }))
        << "the dock's button opens the window";

    // Compare the look with and without the painter's record.
    auto recalculate = [&]
    {
        // The flag goes up before the update, so that the update finds a look marked for
        // calculation. The painter's parameters change between two calls while the look itself
        // stays as it was.
        window->currentPostProcessing()->m_bRecalcNeeded = true;
        window->updateCurrentPostProcessing();
    };
    // Measures the look twice from one state: first as painted, then after ResetEffectParams.
    // PrepareData follows once the plain picture has been copied, so it cannot change that
    // measurement. An ASSERT in here leaves the lambda and not the test.
    auto compare = [&](const char* when)
    {
        int width = 0, height = 0;
        recalculate();
        const std::vector<std::uint16_t> painted = Shown(*window, width, height);
        const CSePa_MaskBuffer& mask = *painter->GetMaskContainer()->MaskAt(D::eStandard, 2);
        // One index serves both buffers below: element i of the mask belongs to values 3i to 3i+2
        // of the picture. With different sizes the loop would pair the wrong pixels or read past
        // an end.
        ASSERT_EQ(mask.Width(), width) << when;
        ASSERT_EQ(mask.Height(), height) << when;
        painter->GetPainter()->ResetEffectParams();
        recalculate();
        const std::vector<std::uint16_t> plain = Shown(*window, width, height);
        painter->GetPainter()->PrepareData(false);
        ASSERT_EQ(plain.size(), painted.size()) << when;
        int brighter = 0, inside = 0;
        // A pixel's three channels add up to at most 3 × 65535 = 196605, which fits an int. Over
        // 600 × 400 such pixels the sum could reach about 47 thousand million, so the totals need
        // 64 bits.
        long long sumPainted = 0, sumPlain = 0;
        const std::uint16_t* m = const_cast<CSePa_MaskBuffer&>(mask).GetData();
        for (int i = 0; i < width * height; ++i)
        {
            const int a = painted[3 * i] + painted[3 * i + 1] + painted[3 * i + 2];
            const int b = plain[3 * i] + plain[3 * i + 1] + plain[3 * i + 2];
            // Outside the stroke the sums must match exactly, without a tolerance. A mask value
            // above zero counts as inside, however weak, so a soft brush edge is not held to this.
            // The first mismatch ends the comparison instead of reporting thousands of pixels.
            if (m[i] == 0)
                ASSERT_EQ(a, b) << when << ": pixel " << i << " lies outside the painted area";
            else
            {
                ++inside;
                brighter += a > b;
                sumPainted += a;
                sumPlain += b;
            }
        }
        // The minimum area keeps a stray dot from passing as a stroke. More than half of the
        // painted pixels must be brighter, and their total must rise by over 2 percent: a plain
        // sum of 1,000,000 needs more than 1,020,000. Single pixels may stay equal, for example
        // where they are already at the limit.
        EXPECT_GT(inside, 500) << when;
        EXPECT_GT(brighter, inside / 2) << when;
        EXPECT_GT(sumPainted, sumPlain + sumPlain / 50) << when << ": brighter on the whole";
    };
    compare("after painting");

    const QString data = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));
    painter->SaveProject(nullptr, data);
    // Clearing between saving and loading makes sure that the second comparison measures what came
    // from the folder and not what was still in memory.
    painter->Clear();
    painter->LoadProject(nullptr, data);
    ASSERT_TRUE(painter->GetMaskContainer()->IsCreated());
    compare("after the project was read again");
}

// The project saved by one program and opened by the next: the painter opens on the painted mask
// with its overlay, its effect's name, its intensity and its brush, and painting goes on in it.
TEST(MainWindowSelectivePainter, ReopenedProjectShowsThePaintedMaskInTheWindow)
{
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    MP_InitEngine("", 2);
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    const QString file = dir.filePath("coffee.png");
    ASSERT_TRUE(photo.save(file));
    const QString project = dir.filePath("painted.velorinProject");
    auto start = []
    {
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        window->resize(1400, 900);
        window->show();
        return window;
    };
    // Declared outside the block because the second window's mask is checked against it after the
    // first window is gone.
    QSize size;
    {
        // The block ends the first window's life before the second one is made, so no window
        // object carries the painted state across.
        auto first = start();
        CSelectivePainter* painter = first->selectivePainter();
        TestSupport::OpenPhotoThroughDialog(*first, file);
        ASSERT_NE(first->exposureSeries(), nullptr);
        ASSERT_TRUE(TestSupport::RunPainterFromDock(
            *first,
            [&](CSelectivePainter&)
            {
                size = painter->GetMaskContainer()->GetSize();
                TestSupport::PaintStandardMask(*painter, 2, size.height() / 2, size.width() / 4,
                                               size.width() / 2);
                // These two values, 0.75 for the mask and 0.25 for the brush, are what the second
                // window's sliders are checked against further down.
                painter->GetMaskContainer()->MaskAt(D::eStandard, 2)->GetParam()->fIntensityRel = 0.75f;
                painter->GetPaintControls()->GetSelectedParam().m_Values.m_fSoftnessRel = 0.25f;
                // Another mask selected when the window closes.
                painter->GetMaskContainer()->OnSelectMask(D(0, 0));
            }));
        first->setProjectPath(project);
        ASSERT_TRUE(first->writeProject());
        // The call names no window, so the modified mark is lowered here, after the project is
        // written and before this window is destroyed and the next one starts.
        MP_UI_SetResultModified(0);
    }

    auto second = start();
    ASSERT_TRUE(second->openProject(project));
    CSelectivePainter* painter = second->selectivePainter();
    ASSERT_TRUE(TestSupport::RunPainterFromDock(
        *second,
        [&](CSelectivePainter&)
        {
            CSePa_MaskContainer* masks = painter->GetMaskContainer();
            // Checked first, and fatal, because the pixel positions and the second stroke below
            // are derived from this size.
            ASSERT_EQ(masks->GetSize(), size);
            EXPECT_EQ(masks->GetSelected().Type(), D::eStandard);
            // The first window was left with D(0, 0) selected, so id 2 here cannot be just the
            // last selection carried over.
            EXPECT_EQ(masks->GetSelected().Id(), 2) << "the window opens on the painted mask";
            EXPECT_EQ(painter->GetMaskControls()->GetSubTypeSelector()->currentText(),
                      CSePa_MaskControls::MaskName(D::eStandard, 2));
            EXPECT_NEAR(painter->GetMaskControls()->GetIntensitySlider()->GetValueRel(), 0.75f, 0.01f);
            EXPECT_TRUE(painter->GetMaskControls()->GetActivateButton()->isChecked());
            EXPECT_NEAR(painter->GetPaintControls()->GetOpacitySlider()->GetValueRel(), 1.0f, 0.01f);
            EXPECT_NEAR(painter->GetPaintControls()->GetSoftnessSlider()->GetValueRel(), 0.25f, 0.01f);
            // The overlay shows the stroke and nothing far from it.
            const QImage overlay = masks->GetSelectedImage();
            ASSERT_FALSE(overlay.isNull()) << "the mask overlay is shown";
            // Three eighths of the width is the middle of the stroke, which spans two to four
            // eighths. For 600 × 400 the probes are (225, 200) on the stroke and (225, 50), 150
            // rows above it.
            EXPECT_GT(qAlpha(overlay.pixel(size.width() * 3 / 8, size.height() / 2)), 0);
            EXPECT_EQ(qAlpha(overlay.pixel(size.width() * 3 / 8, size.height() / 8)), 0);
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
            {
                for (int i = 0; i < 10; ++i)
                    QApplication::processEvents();
                // The added suffix keeps this picture apart from the one the first test saves
                // under the same variable.
                painter->grab().save(QString::fromLocal8Bit(path).replace(".png", "_reopened.png"));
            }
            // Editable: a second stroke, above the first, adds to the same mask.
            CSePa_MaskBuffer& mask = *masks->MaskAt(D::eStandard, 2);
            // Counts the non-zero elements of the live buffer at the time of the call, so calling
            // it before and after a stroke gives the growth.
            auto painted = [&] {
                return std::count_if(mask.GetData(), mask.GetData() + mask.ElementCount(),
                                     [](auto v) { return v > 0; });
            };
            const auto before = painted();
            // The new stroke lies 40 rows higher, at row 160 of 400 instead of 200. Elements that
            // both strokes cover are counted once, so the growth of more than 1000 has to come
            // from newly painted ones.
            TestSupport::PaintStandardMask(*painter, 2, size.height() / 2 - 40, size.width() / 4,
                                           size.width() / 2);
            EXPECT_GT(painted(), before + 1000);
        }));
}
