/*
 * Tests the stencil painter from its bare store up to a corrected photo. A stencil covers a target
 * circle from a source circle elsewhere, with positions and radius as fractions of the image; the
 * painter keeps the list, and its label does the editing and asks a search for the source. The
 * first tests work on the list with no window open, later ones open it through a modal hook and
 * swap the search for a recorder, and the last uses the painter's own search and applies the
 * result to the pixels. RunOpen sets the order: show, run the body, click Finish, return.
 */
#include "tools/stencil/stencilpainter.h"

#include "engine/stencil/stencil.h"
#include "engine/stencil/tables.h"
#include "gui/cslider.h"
#include "gui/modalseam.h"
#include "gui/opacitywidgets.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
constexpr int kW = 200;
constexpr int kH = 150;

std::vector<std::uint16_t> Grey(int w, int h, std::uint16_t v = 30000)
{
    return std::vector<std::uint16_t>(std::size_t(w) * h * 3, v);
}

// Runs the painter on an image; body runs while the window is open, then the window is finished.
bool RunOpen(CStencilPainter& painter, const std::vector<std::uint16_t>& image, int w, int h,
             const std::function<void()>& body)
{
    // The hook stands in for the modal loop. Finish is clicked after the body has returned, also
    // when an ASSERT left it early, so Show comes back with the result that button sets.
    GUI::ScopedModalHook hook(
        [&](QDialog& d)
        {
            d.show();
            QApplication::processEvents();
            body();
            painter.FinishButton()->click();
            return d.result();
        });
    return painter.Show(image.data(), w, h);
}

// Records each search: the searched stencil's target; answers with a fixed source or a failure.
struct RecordedSearch
{
    // The callback keeps a pointer to this object, so it must not be moved or copied and has to be
    // alive whenever a search runs.
    explicit RecordedSearch(CStencilLabel* label)
    {
        label->SetSearch(
            [this](const SStencilArrays& a, int index, float* sx, float* sy)
            {
                targets.push_back({a.targetX[index], a.targetY[index]});
                // The target is noted first, so failed searches count as well. A negative return
                // means failure, and the source is left unwritten.
                if (fail) return -3;
                *sx = a.targetX[index] + offsetX;
                *sy = a.targetY[index] + offsetY;
                return 0;
            });
    }
    // Targets arrive as floats: 0.40f is not exactly 0.40 as a double, so they are matched to
    // within 1e-4.
    int SearchesOf(double x, double y) const
    {
        int n = 0;
        for (const auto& t : targets)
            n += std::abs(t.first - x) < 1e-4 && std::abs(t.second - y) < 1e-4;
        return n;
    }
    std::vector<std::pair<double, double>> targets;
    float offsetX = 0.1f;
    float offsetY = 0.0f;
    bool fail = false;
};

SStencil At(double x, double y, float radius = 0.025f)
{
    SStencil s;
    s.dDstX = x;
    s.dDstY = y;
    s.dSrcX = x + 0.1;
    s.dSrcY = y;
    s.fRadius = radius;
    return s;
}
} // namespace

// A record comes back corrected, not refused: a radius of 7 is cut to 0.05, a NaN radius becomes
// 0.025 and an infinite position becomes 0.5.
TEST(StencilStore, RecordsAreKeptInTheirLimits)
{
    CStencilPainter painter(nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SStencil wide = At(0.5, 0.5, 7.0f);
    SStencil broken = At(0.5, 0.5, nan);
    broken.dDstX = std::numeric_limits<double>::infinity();
    SStencil outside = At(0.5, 0.5);
    // With radius 0.025 the centre may lie from 0.025 to 0.975, so 0.99 becomes 0.975 and -0.01
    // becomes 0.025.
    outside.dSrcX = 0.99;
    outside.dSrcY = -0.01;
    painter.SetStencil(0, wide);
    painter.SetStencil(1, broken);
    painter.SetStencil(2, outside);
    // Index 200 is one past the last slot and is ignored, which is why the count stays at three.
    painter.SetStencil(200, At(0.1, 0.1));
    EXPECT_EQ(painter.GetStencilCount(), 3);
    EXPECT_FLOAT_EQ(painter.GetStencil(0).fRadius, 0.05f);
    EXPECT_FLOAT_EQ(painter.GetStencil(1).fRadius, 0.025f);
    EXPECT_DOUBLE_EQ(painter.GetStencil(1).dDstX, 0.5);
    // Half outside: the whole source circle is pushed inside.
    EXPECT_NEAR(painter.GetStencil(2).dSrcX, 1.0 - 0.025, 1e-6);
    EXPECT_NEAR(painter.GetStencil(2).dSrcY, 0.025, 1e-6);
    EXPECT_FLOAT_EQ(painter.GetStencil(7).fRadius, 0.025f) << "a free slot gives the defaults";
    EXPECT_TRUE(painter.GetStencil(7).bFindBestMatch);

    const SStencilArrays& a = painter.FillStencilArrays();
    ASSERT_EQ(a.count, 3);
    EXPECT_FLOAT_EQ(a.radius[0], 0.05f);
    EXPECT_FLOAT_EQ(a.sourceX[2], 0.975f);
    painter.Reset();
    EXPECT_EQ(painter.GetStencilCount(), 0);
}

TEST(StencilStore, DeleteSelectAndTheCountLimit)
{
    CStencilPainter painter(nullptr);
    CStencilLabel* label = painter.Label();
    for (int i = 0; i < 5; ++i)
        painter.SetStencil(i, At(0.1 * (i + 1), 0.5));

    label->SelectOther(true);
    EXPECT_EQ(label->GetSelectedIndex(), 0) << "next without a selection";
    label->ClearSelection();
    label->SelectOther(false);
    EXPECT_EQ(label->GetSelectedIndex(), 4) << "previous without a selection";
    label->SelectOther(true);
    EXPECT_EQ(label->GetSelectedIndex(), 0) << "next wraps";

    // From index 0 three steps lead to 3, the stencil at 0.4. Deleting it closes the gap, and the
    // selection falls back to index 2.
    for (int i = 0; i < 3; ++i)
        label->SelectOther(true);
    ASSERT_EQ(label->GetSelectedIndex(), 3);
    label->DeleteSelected();
    EXPECT_EQ(painter.GetStencilCount(), 4);
    EXPECT_EQ(label->GetSelectedIndex(), 2);
    const double expected[] = {0.1, 0.2, 0.3, 0.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(painter.GetStencil(i).dDstX, expected[i]) << i;

    // Slots 0 to 3 are in use, so filling starts at 4 and ends with all 200 taken; creating one
    // more then returns -1 and changes nothing.
    for (int i = 4; i < 200; ++i)
        painter.SetStencil(i, At(0.5, 0.5));
    EXPECT_EQ(label->CreateStencilAt(0.3, 0.3), -1);
    EXPECT_EQ(painter.GetStencilCount(), 200);
}

TEST(StencilPainterWindow, WithoutAnImageNothingOpens)
{
    CStencilPainter painter(nullptr);
    int runs = 0;
    // Counts the times a dialog would run. Null pixels and a zero width must both be refused
    // before that point.
    GUI::ScopedModalHook hook([&](QDialog& d) { return ++runs, d.result(); });
    EXPECT_FALSE(painter.Show(nullptr, kW, kH));
    const auto image = Grey(kW, kH);
    EXPECT_FALSE(painter.Show(image.data(), 0, kH));
    EXPECT_EQ(runs, 0);
}

TEST(StencilPainterWindow, SearchesFollowTheEdits)
{
    CStencilPainter painter(nullptr);
    CStencilLabel* label = painter.Label();
    RecordedSearch search(label);
    const auto image = Grey(kW, kH);
    const bool accepted = RunOpen(painter, image, kW, kH,
                                  [&]
                                  {
                                      ASSERT_TRUE(label->IsEditable());
                                      // A new stencil next to another's source re-runs that one's search.
                                      ASSERT_EQ(label->CreateStencilAt(0.40, 0.5), 0);
                                      EXPECT_DOUBLE_EQ(painter.GetStencil(0).dSrcX, double(0.40f + 0.1f));
                                      ASSERT_EQ(search.SearchesOf(0.40, 0.5), 1);
                                      // The first stencil's source is at 0.50, so the new target
                                      // lies 0.02 * 200 = 4 pixels from it. With a radius of 0.025
                                      // * 150 = 3.75 pixels the two circles overlap, and the first
                                      // source has to be searched again. The new one's own source
                                      // at 0.62 is clear of both targets, which leaves it with a
                                      // single search.
                                      label->CreateStencilAt(0.52, 0.5);
                                      painter.Refresh();
                                      EXPECT_EQ(search.SearchesOf(0.40, 0.5), 2);
                                      EXPECT_EQ(search.SearchesOf(0.52, 0.5), 1);

                                      // A quality changes nothing at once; recalculating all does.
                                      const std::size_t before = search.targets.size();
                                      painter.QualityList()->setCurrentIndex(3);
                                      EXPECT_EQ(painter.Quality(), CStencilPainter::eWIDERANGE);
                                      EXPECT_EQ(search.targets.size(), before);
                                      painter.RecalcAllButton()->click();
                                      EXPECT_EQ(search.SearchesOf(0.40, 0.5), 4)
                                          << "its own and once more for its neighbour's target";
                                      EXPECT_EQ(search.SearchesOf(0.52, 0.5), 2);

                                      // A failed search keeps the source and clears the flag.
                                      search.fail = true;
                                      label->ClearSelection();
                                      label->SelectOther(true);
                                      // Sets the slider and then reports the end of the change by
                                      // hand, which is the point where the search runs and, here,
                                      // fails.
                                      painter.SizeSlider()->SetValueRel(0.9f, false);
                                      painter.OnSizeUpdateFinished();
                                      const SStencil failed = painter.GetStencil(0);
                                      EXPECT_FALSE(failed.bFindBestMatch);
                                      EXPECT_NEAR(failed.dSrcX, 0.5, 0.03);
                                      EXPECT_TRUE(painter.BestMatchButton()->isEnabled());
                                  });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(painter.GetStencilCount(), 2) << "stencils outlive the window";
}

TEST(StencilPainterWindow, MouseGrabsDragsAndRematches)
{
    CStencilPainter painter(nullptr);
    CStencilLabel* label = painter.Label();
    RecordedSearch search(label);
    const auto image = Grey(kW, kH);
    RunOpen(painter, image, kW, kH,
            [&]
            {
                painter.ShowSourcesButton()->click();
                search.offsetX = 0.1f;
                label->CreateStencilAt(0.45, 0.5);
                label->ClearSelection();
                auto point = [&](double x, double y) { return label->ImageToWidget(x, y).toPoint(); };

                // Dragging the source makes it hand-placed; its release searches nothing.
                const std::size_t before = search.targets.size();
                const SStencil s = painter.GetStencil(0);
                QTest::mouseMove(label, point(s.dSrcX, s.dSrcY));
                QTest::mousePress(label, Qt::LeftButton, {}, point(s.dSrcX, s.dSrcY));
                ASSERT_TRUE(label->Slot(0).Source.bSelected);
                QTest::mouseMove(label, point(s.dSrcX, s.dSrcY) + QPoint(8, 0));
                // Built by hand so that the event states the left button as held; without that a
                // move need not count as a drag.
                QMouseEvent move(QEvent::MouseMove, QPointF(point(s.dSrcX, s.dSrcY) + QPoint(8, 4)),
                                 label->mapToGlobal(QPointF(point(s.dSrcX, s.dSrcY) + QPoint(8, 4))),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(label, &move);
                QTest::mouseRelease(label, Qt::LeftButton, {}, point(s.dSrcX, s.dSrcY) + QPoint(8, 4));
                EXPECT_FALSE(painter.GetStencil(0).bFindBestMatch);
                EXPECT_GT(painter.GetStencil(0).dSrcX, s.dSrcX);
                EXPECT_EQ(search.targets.size(), before);

                // Dragging the target of a matched stencil searches again on release.
                painter.GetStencil(0);
                // Turns matching on again after the hand placement. The count is taken after the
                // click, so that the drag alone accounts for the one extra search.
                painter.BestMatchButton()->click();
                const std::size_t matched = search.targets.size();
                const SStencil t = painter.GetStencil(0);
                QTest::mouseMove(label, point(t.dDstX, t.dDstY));
                QTest::mousePress(label, Qt::LeftButton, {}, point(t.dDstX, t.dDstY));
                ASSERT_TRUE(label->Slot(0).Target.bSelected);
                QMouseEvent drag(QEvent::MouseMove, QPointF(point(t.dDstX, t.dDstY) + QPoint(0, 6)),
                                 label->mapToGlobal(QPointF(point(t.dDstX, t.dDstY) + QPoint(0, 6))),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(label, &drag);
                QTest::mouseRelease(label, Qt::LeftButton, {}, point(t.dDstX, t.dDstY) + QPoint(0, 6));
                EXPECT_GT(painter.GetStencil(0).dDstY, t.dDstY);
                EXPECT_EQ(search.targets.size(), matched + 1);

                // A target lying on its own source: the target is grabbed.
                search.offsetX = 0.005f;
                label->ClearSelection();
                label->SelectOther(true);
                painter.BestMatchButton()->setEnabled(true);
                painter.OnBestMatch();
                const SStencil o = painter.GetStencil(0);
                label->ClearSelection();
                // The recorder now puts the source 0.005 beside the target. A press at half of
                // that, 0.0025, is about equally near to both centres, and the target has to win.
                QTest::mouseMove(label, point(o.dDstX + 0.0025, o.dDstY));
                QTest::mousePress(label, Qt::LeftButton, {}, point(o.dDstX + 0.0025, o.dDstY));
                EXPECT_TRUE(label->Slot(0).Target.bSelected);
                EXPECT_FALSE(label->Slot(0).Source.bSelected);
                QTest::mouseRelease(label, Qt::LeftButton, {}, point(o.dDstX + 0.0025, o.dDstY));
            });
}

TEST(StencilPainterWindow, ZoomLimitsAndTheEditingThreshold)
{
    CStencilPainter painter(nullptr);
    CStencilLabel* label = painter.Label();
    RecordedSearch search(label);
    painter.SetStencil(0, At(0.3, 0.5));
    const auto image = Grey(kW, kH);
    RunOpen(painter, image, kW, kH,
            [&]
            {
                const QPoint centre = label->rect().center();
                // Eighty notches are more than the range needs, so what is measured next is the
                // limit and not the wheel's step.
                for (int i = 0; i < 80; ++i)
                    label->OnWheel(120, centre);
                painter.Refresh();
                // The image is 200 wide, so ten screen pixels for each of its own allow a
                // rectangle of at most 2000. The check for more than nine makes sure that zooming
                // really got up near the limit.
                EXPECT_LE(label->ImageRect().width() / kW, 10.0 + 1e-6)
                    << "at most ten screen pixels an image pixel";
                EXPECT_GT(label->ImageRect().width() / kW, 9.0);
                for (int i = 0; i < 80; ++i)
                    label->OnWheel(-120, centre);
                EXPECT_FLOAT_EQ(label->GetZoom(), 1.0f);

                // Zoomed out, the smallest radius is under 6 pixels: editing is dimmed and off.
                painter.Refresh();
                ASSERT_FALSE(label->IsEditable());
                EXPECT_FALSE(painter.NewButton()->isEnabled());
                EXPECT_FLOAT_EQ(painter.NewButton()->GetOpacity(), 0.25f);
                EXPECT_FLOAT_EQ(painter.CountGroup()->GetOpacity(), 0.25f);
                EXPECT_TRUE(painter.RecalcAllButton()->isEnabled());
                EXPECT_TRUE(painter.DeleteAllButton()->isEnabled());

                // A double click on empty image space returns to the whole image.
                label->SetZoom(4.0f);
                painter.Refresh();
                ASSERT_TRUE(label->IsEditable());
                EXPECT_TRUE(painter.NewButton()->isEnabled());
                // Clear of the stencil's target at (0.3, 0.5) and its source at (0.4, 0.5); a hit
                // on either would not be empty space.
                const QPoint empty = label->ImageToWidget(0.7, 0.3).toPoint();
                QTest::mouseDClick(label, Qt::LeftButton, {}, empty);
                EXPECT_FLOAT_EQ(label->GetZoom(), 1.0f);
            });
}

// A photo with three dark dots: three stencils over them take the dots away and nothing else.
TEST(StencilPainterWindow, StencilsRemoveDotsFromAPhoto)
{
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    photo = photo.convertToFormat(QImage::Format_RGB888);
    const int w = photo.width();
    const int h = photo.height();
    std::vector<std::uint16_t> clean(std::size_t(w) * h * 3);
    // Times 257 spreads 8 bits over the full 16: 255 * 257 = 65535. Rows are read through
    // constScanLine because QImage may pad them, so the bytes need not form one unbroken run.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            clean[std::size_t(y) * w * 3 + x] = std::uint16_t(photo.constScanLine(y)[x] * 257);
    std::vector<std::uint16_t> image = clean;
    // On the crema: an even area, where a dot is the only thing out of place.
    const QPoint dots[] = {{260, 150}, {300, 140}, {335, 150}};
    ASSERT_TRUE(w == 600 && h == 400);
    // A black disc of radius 3: offset (3, 0) gives 9 and is painted, (3, 1) gives 10 and is not,
    // which makes 29 pixels per dot.
    for (const QPoint& d : dots)
        for (int y = -3; y <= 3; ++y)
            for (int x = -3; x <= 3; ++x)
                if (x * x + y * y <= 9)
                    for (int c = 0; c < 3; ++c)
                        image[3 * (std::size_t(d.y() + y) * w + d.x() + x) + c] = 0;

    // Set up first, ahead of the searches in RunOpen and the call to MP_ApplyStencils.
    MP_InitStencilDistanceTable();
    CStencilPainter painter(nullptr);
    RunOpen(painter, image, w, h,
            [&]
            {
                // Half a pixel is added to aim at the pixel's centre: column 260 of 600 becomes
                // 260.5 / 600 = 0.4342.
                for (const QPoint& d : dots)
                    painter.Label()->CreateStencilAt((d.x() + 0.5) / w, (d.y() + 0.5) / h);
            });
    ASSERT_EQ(painter.GetStencilCount(), 3);
    // A failed search would have cleared the flag, so this tells that a source was found for all
    // three.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(painter.GetStencil(i).bFindBestMatch) << i;

    std::vector<std::uint16_t> result = image;
    const SStencilArrays& a = painter.FillStencilArrays();
    // Reads from image and writes to result, so a stencil's source does not depend on what another
    // has already written.
    MP_ApplyStencils(a.count, a.targetX, a.targetY, a.radius, a.sourceX, a.sourceY, w, h, result.data(),
                     image.data());
    // 0.025 of the shorter side: 0.025 * 400 = 10 pixels, well over the dots' radius of 3.
    const double r = 0.025 * std::min(w, h);
    auto luminance = [&](const std::vector<std::uint16_t>& im, int x, int y)
    {
        return (im[3 * (std::size_t(y) * w + x)] + im[3 * (std::size_t(y) * w + x) + 1] +
                im[3 * (std::size_t(y) * w + x) + 2]) /
               3.0;
    };
    // Means over the centre of a target and over a ring around it, on the 0..65535 scale. The crema
    // has a gradient of its own, so the corrected centre is held against the photo without the dot.
    auto means = [&](const std::vector<std::uint16_t>& im, const QPoint& d)
    {
        // With r = 10 the centre takes distances below 5 and the ring those between 12 and 20; the
        // gap keeps the target's rim out of both. The dot blackens 29 of the 69 pixels in the
        // centre.
        double inside = 0, around = 0;
        int nIn = 0, nAround = 0;
        for (int y = -int(2 * r); y <= int(2 * r); ++y)
            for (int x = -int(2 * r); x <= int(2 * r); ++x)
            {
                const double dist = std::hypot(x, y);
                if (dist < r * 0.5)
                    inside += luminance(im, d.x() + x, d.y() + y), ++nIn;
                else if (dist > r * 1.2 && dist < r * 2.0)
                    around += luminance(im, d.x() + x, d.y() + y), ++nAround;
            }
        return std::pair{inside / nIn, around / nAround};
    };
    for (const QPoint& d : dots)
    {
        const auto [dottedIn, dottedAround] = means(image, d);
        ASSERT_GT(dottedAround - dottedIn, 0.1 * 65535) << "the dot shows before";
        const double in = means(result, d).first;
        const double before = means(clean, d).first;
        EXPECT_NEAR(in, before, 0.02 * before) << d.x() << "," << d.y();
    }
    // Everything outside the targets stays as it was.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The extra pixel allows for the targets sitting half a pixel off the dots' whole
            // coordinates. All else must match bit for bit, and ASSERT stops at the first
            // difference instead of reporting thousands.
            bool inTarget = false;
            for (const QPoint& d : dots)
                inTarget = inTarget || std::hypot(x - d.x(), y - d.y()) <= r + 1.0;
            if (inTarget) continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(result[3 * (std::size_t(y) * w + x) + c], image[3 * (std::size_t(y) * w + x) + c])
                    << x << "," << y;
        }
}
