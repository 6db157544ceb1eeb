// Alignment warps and the rotation and scale agreement scores.
#include "document/alignment_primitives.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;
using Bitmap = std::vector<std::uint8_t>;

// Power-of-two sizes keep row fractions y / height exact, so whole-pixel corners stay whole.
constexpr int kW = 64;
constexpr int kH = 32;
// Fills each destination before a warp. The warps skip pixels whose source lies outside the image,
// and a skipped pixel is recognised by still holding this value.
constexpr std::uint16_t kUntouched = 4242;

// Values run from 1000 to 60999, so a pixel wrongly cleared to 0 differs from any source value.
// The generator's sequence is fixed by the C++ standard, and taking the plain remainder instead of
// a library distribution keeps the images alike on all platforms.
Image RandomImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image image(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : image)
        v = static_cast<std::uint16_t>(rng() % 60000 + 1000);
    return image;
}

// With the default four levels, two bitmaps from different seeds agree on about a quarter of their
// pixels by chance. The score tests build on this as the level of "no match".
Bitmap RandomBitmap(int w, int h, unsigned seed, int levels = 4)
{
    std::mt19937 rng(seed);
    Bitmap bitmap(static_cast<std::size_t>(w) * h);
    for (auto& v : bitmap)
        v = static_cast<std::uint8_t>(rng() % levels);
    return bitmap;
}

// Source corners top left, top right, bottom left, bottom right of the whole image moved by (dx, dy).
std::vector<float> Shifted(float dx, float dy)
{
    // These are source positions, so a positive dx makes destination pixel x read source pixel x +
    // dx, the same direction as in MP_ShiftRGB48.
    return {dx, dy, kW + dx, dy, dx, kH + dy, kW + dx, kH + dy};
}

// The three resampling paths that a whole-pixel translation must agree on.
enum class Warp
{
    Quad,
    Zoom,
    ZoomWithColumns
};

// Sends one set of corners through the chosen path into a fresh destination, so results can be
// compared directly. Rows from firstRow up to but not including endRow are requested; the others
// must keep the marker.
Image RunWarp(Warp warp, int interpolation, const std::vector<float>& corners, const Image& source,
              int firstRow = 0, int endRow = kH)
{
    Image destination(source.size(), kUntouched);
    if (warp == Warp::Quad)
    {
        MP_WarpQuadRGB48(interpolation, kW, kH, firstRow, endRow, corners.data(), destination.data(),
                         source.data());
        return destination;
    }
    std::vector<MP_LineRecord> columns(kW);
    // The horizontal positions are worked out once for all rows, starting at the left corner and
    // advancing by (right - left) / kW, which is 64 / 64 = 1 for an unscaled image. The records
    // hold bilinear samples, so the tests use this path only with interpolation 1.
    if (warp == Warp::ZoomWithColumns)
        MP_SampleRGB48BilinearLine(corners[0], (corners[2] - corners[0]) / kW, kW, columns.data());
    MP_ZoomWarpRGB48(interpolation, kW, kH, firstRow, endRow, corners.data(), destination.data(),
                     source.data(), warp == Warp::ZoomWithColumns ? columns.data() : nullptr);
    return destination;
}

const char* Name(Warp warp)
{
    return warp == Warp::Quad ? "quad" : (warp == Warp::Zoom ? "zoom" : "zoom with columns");
}

class AlignmentWarps : public ::testing::Test
{
protected:
    // The table is global and feeds the interpolating paths. Table 1 supplies the linear weights
    // that the fractional test computes by hand; table 0 is set afterwards so that later suites do
    // not inherit it.
    void SetUp() override { MP_UI_CalcZoomTable(1); }
    void TearDown() override { MP_UI_CalcZoomTable(0); }
};

TEST_F(AlignmentWarps, IdentityCornersReproduceTheSourceInTheirRows)
{
    const Image source = RandomImage(kW, kH, 1);
    for (Warp warp : {Warp::Quad, Warp::Zoom, Warp::ZoomWithColumns})
        for (int interpolation : {0, 1})
        {
            SCOPED_TRACE(Name(warp));
            SCOPED_TRACE(interpolation);
            if (warp == Warp::ZoomWithColumns && interpolation == 0) continue;
            // At whole-pixel positions interpolation has to give the full weight to one pixel, so
            // even the interpolating paths must return the source bit for bit.
            EXPECT_EQ(RunWarp(warp, interpolation, Shifted(0, 0), source), source);
            // Only the rows asked for are written.
            const Image part = RunWarp(warp, interpolation, Shifted(0, 0), source, 5, 20);
            for (int y = 0; y < kH; ++y)
                for (int i = 0; i < kW * 3; ++i)
                {
                    const std::size_t k = static_cast<std::size_t>(y) * kW * 3 + i;
                    ASSERT_EQ(part[k], y >= 5 && y < 20 ? source[k] : kUntouched) << y;
                }
        }
}

TEST_F(AlignmentWarps, WholePixelTranslationIsTheShiftInsideAndLeavesTheRest)
{
    const Image source = RandomImage(kW, kH, 2);
    // The pairs cover both signs, single axes and a mixed move. With -63 only column 63 still has
    // a source, column 0, so nearly the whole destination has to stay unwritten.
    const int shifts[][2] = {{3, 0}, {-5, 2}, {0, -7}, {10, 4}, {-63, 0}};
    for (const auto& s : shifts)
    {
        const int dx = s[0], dy = s[1];
        Image shifted(source.size());
        MP_ShiftRGB48(dx, dy, kW, kH, 0, kH, shifted.data(), source.data());
        for (Warp warp : {Warp::Quad, Warp::Zoom, Warp::ZoomWithColumns})
            for (int interpolation : {0, 1})
            {
                if (warp == Warp::ZoomWithColumns && interpolation == 0) continue;
                const Image out = RunWarp(warp, interpolation,
                                          Shifted(static_cast<float>(dx), static_cast<float>(dy)), source);
                // Differences are counted over all 6144 samples and checked once, so a broken path
                // gives one message per shift instead of thousands.
                int wrong = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                    {
                        // MP_ShiftRGB48 repeats edge pixels where the source runs out, while the
                        // warps leave such pixels alone. The two can therefore agree only where
                        // the source position is inside; elsewhere the marker is expected.
                        const bool inside = x + dx >= 0 && x + dx < kW && y + dy >= 0 && y + dy < kH;
                        for (int c = 0; c < 3; ++c)
                        {
                            const std::size_t k = (static_cast<std::size_t>(y) * kW + x) * 3 + c;
                            wrong += out[k] != (inside ? shifted[k] : kUntouched);
                        }
                    }
                EXPECT_EQ(wrong, 0) << Name(warp) << " interpolation " << interpolation << " shift " << dx
                                    << "," << dy;
            }
    }
}

TEST_F(AlignmentWarps, FractionalTranslationInterpolatesAlikeOnEveryPath)
{
    const Image source = RandomImage(kW, kH, 3);
    const std::vector<float> corners = Shifted(2.5f, -1.25f);
    // The quad path serves as the yardstick, and both zoom paths must match it exactly, rounding
    // included.
    const Image quad = RunWarp(Warp::Quad, 1, corners, source);
    EXPECT_EQ(RunWarp(Warp::Zoom, 1, corners, source), quad);
    EXPECT_EQ(RunWarp(Warp::ZoomWithColumns, 1, corners, source), quad);
    // Scaled by 1.025 about (23, 16): the row's last position, reached step by step, lands just past
    // the right edge (64.00001) although start + 63 steps computed at once stays below it. That pixel
    // stays untouched on every path.
    const float s = 1.025f, cx = 23.0f, cy = 16.0f;
    const std::vector<float> zoom = {cx - cx * s, cy - cy * s,        cx + (kW - cx) * s, cy - cy * s,
                                     cx - cx * s, cy + (kH - cy) * s, cx + (kW - cx) * s, cy + (kH - cy) * s};
    const Image zoomed = RunWarp(Warp::Quad, 1, zoom, source);
    // Row 10 reads from 16 - 6 × 1.025 = 9.85, well inside the image, so only the horizontal
    // position can be the reason for this pixel being skipped.
    EXPECT_EQ(zoomed[(static_cast<std::size_t>(10) * kW + kW - 1) * 3], kUntouched);
    EXPECT_EQ(RunWarp(Warp::Zoom, 1, zoom, source), zoomed);
    EXPECT_EQ(RunWarp(Warp::ZoomWithColumns, 1, zoom, source), zoomed);
    // Pixel (20, 10) comes from (22.5, 8.75): with the linear curve about half of columns 22 and 23,
    // a quarter of row 8 and three quarters of row 9 (the curve's 256 steps cost a little).
    const auto at = [&](int x, int y)
    { return static_cast<double>(source[(static_cast<std::size_t>(y) * kW + x) * 3]); };
    // Each weight is the product of a column and a row share: 0.5 × 0.25 = 0.125 for row 8 and 0.5
    // × 0.75 = 0.375 for row 9. One of the 256 curve steps is worth at most about 60000 / 256 =
    // 234, which the tolerance of 300 covers.
    const double expected = 0.125 * (at(22, 8) + at(23, 8)) + 0.375 * (at(22, 9) + at(23, 9));
    EXPECT_NEAR(quad[(static_cast<std::size_t>(10) * kW + 20) * 3], expected, 300.0);
    // Without interpolation the same corners have to give another picture; equality would mean
    // that the interpolation argument has no effect.
    EXPECT_NE(quad, RunWarp(Warp::Quad, 0, corners, source));
}

// The sampling rates and the skip switch are global variables that the tests overwrite. They are
// saved and restored by position in m_saved, so the order in SetUp and the indices in TearDown
// have to be changed together.
class AlignmentScores : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = {MP_align_rotate_abtastrate, MP_align_rotate_centerabtastrate, MP_align_zoom_abtastrate,
                   MP_align_zoom_centerabtastrate, MP_align_rotate_singleskip};
    }
    void TearDown() override
    {
        MP_align_rotate_abtastrate = m_saved[0];
        MP_align_rotate_centerabtastrate = m_saved[1];
        MP_align_zoom_abtastrate = m_saved[2];
        MP_align_zoom_centerabtastrate = m_saved[3];
        MP_align_rotate_singleskip = m_saved[4];
    }
    std::vector<int> m_saved;
};

// Share of equal pixels on the grid of every sx-th column of every sy-th row.
float GridShare(const Bitmap& a, const Bitmap& b, int w, int h, int sx, int sy)
{
    // The grid begins at pixel (0, 0) and includes a last incomplete step: 203 columns at step 4
    // give 0, 4, ... 200, which is 51 samples. Dividing by the counted samples instead of w × h /
    // (sx × sy) keeps the share exact for such sizes.
    int equal = 0, count = 0;
    for (int y = 0; y < h; y += sy)
        for (int x = 0; x < w; x += sx)
        {
            ++count;
            equal += a[static_cast<std::size_t>(y) * w + x] == b[static_cast<std::size_t>(y) * w + x];
        }
    return static_cast<float>(equal) / static_cast<float>(count);
}

TEST_F(AlignmentScores, ZoomAtScaleOneIsTheEqualShareOnItsGrid)
{
    const int w = 203, h = 150;
    const Bitmap a = RandomBitmap(w, h, 4);
    const Bitmap b = RandomBitmap(w, h, 5);
    // The rate is roughly the number of samples per axis, and the step is the size divided by it,
    // rounded down: 203 / 50 = 4 and 150 / 50 = 3, or 203 / 100 = 2 and 150 / 100 = 1.
    MP_align_zoom_centerabtastrate = 50; // steps 4 and 3
    MP_align_zoom_abtastrate = 100;      // steps 2 and 1
    std::vector<int> spare(w);
    // The centre (101.5, 75) is exactly half of 203 × 150, which selects the centre rate. Moving
    // just the x coordinate, as in the next call, is enough to select the other one.
    EXPECT_FLOAT_EQ(MP_ZoomScore(spare.data(), a.data(), b.data(), w, h, 1.0f, 101.5f, 75.0f, 0.0f),
                    GridShare(a, b, w, h, 4, 3));
    // Off the centre the other rate applies.
    EXPECT_FLOAT_EQ(MP_ZoomScore(spare.data(), a.data(), b.data(), w, h, 1.0f, 90.0f, 75.0f, 0.0f),
                    GridShare(a, b, w, h, 2, 1));
    // The column buffer is optional: with null the score must still come out, here 1 for a bitmap
    // compared with itself.
    EXPECT_FLOAT_EQ(MP_ZoomScore(nullptr, a.data(), a.data(), w, h, 1.0f, 101.5f, 75.0f, 0.0f), 1.0f);
}

TEST_F(AlignmentScores, ZoomFindsTheScaleThatMadeTheReference)
{
    const int w = 160, h = 120;
    const float cx = 80.0f, cy = 60.0f, scale = 0.8f;
    const Bitmap level = RandomBitmap(w, h, 6);
    // The reference shows the level bitmap scaled about the centre.
    Bitmap reference(level.size(), 9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The position is truncated, not rounded, and the score has to do the same to reach
            // exactly 1. Column 0 reads 80 - 64 = 16 and column 159 reads 143, so at 0.8 each
            // source is inside and none of the filler value 9 remains.
            const int sx = static_cast<int>(cx + (static_cast<float>(x) - cx) * scale);
            const int sy = static_cast<int>(cy + (static_cast<float>(y) - cy) * scale);
            reference[static_cast<std::size_t>(y) * w + x] = level[static_cast<std::size_t>(sy) * w + sx];
        }
    MP_align_zoom_centerabtastrate = 40;
    std::vector<int> spare(w);
    EXPECT_FLOAT_EQ(MP_ZoomScore(spare.data(), reference.data(), level.data(), w, h, scale, cx, cy, 0.0f),
                    1.0f);
    const float unscaled =
        MP_ZoomScore(spare.data(), reference.data(), level.data(), w, h, 1.0f, cx, cy, 0.0f);
    // At the wrong scale the random levels match only by chance, about a quarter of the time,
    // apart from the area around the centre where both scales hit the same pixels.
    EXPECT_LT(unscaled, 0.5f);
    // A bound the score cannot reach stops the scan: fewer agreements are counted.
    EXPECT_LT(MP_ZoomScore(spare.data(), reference.data(), level.data(), w, h, 1.0f, cx, cy, 0.99f),
              unscaled);
}

TEST_F(AlignmentScores, RotationScoresAtAngleZero)
{
    const int w = 120, h = 90;
    const Bitmap a = RandomBitmap(w, h, 7);
    const Bitmap b = RandomBitmap(w, h, 8);
    // The steps follow from 120 / 30 = 4 and 90 / 30 = 3. The centre (60, 45) is half the size, so
    // the centre rate applies, and at angle 0 both scores visit the same pixels as GridShare.
    MP_align_rotate_centerabtastrate = 30; // steps 4 and 3
    EXPECT_FLOAT_EQ(MP_RotationScoreFull(a.data(), a.data(), w, h, 0.0f, 60.0f, 45.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_RotationScoreSkip(a.data(), a.data(), w, h, 0.0f, 60.0f, 45.0f, 1.0f), 1.0f);
    // Bound 0 never stops early; bound 1 stops as soon as the rows fall short.
    const float share = GridShare(a, b, w, h, 4, 3);
    EXPECT_FLOAT_EQ(MP_RotationScoreSkip(a.data(), b.data(), w, h, 0.0f, 60.0f, 45.0f, 0.0f), share);
    EXPECT_FLOAT_EQ(MP_RotationScoreFull(a.data(), b.data(), w, h, 0.0f, 60.0f, 45.0f), share);
    // The first disagreements already put a bound of 1 out of reach, so the scan ends after few
    // rows. The agreements found so far are still measured against the whole grid, which pushes
    // the result far below the true share.
    EXPECT_LT(MP_RotationScoreSkip(a.data(), b.data(), w, h, 0.0f, 60.0f, 45.0f, 1.0f), share / 2.0f);
}

TEST_F(AlignmentScores, RotationCountsSamplesOutsideOnlyInTheSkipScore)
{
    const int w = 100, h = 100;
    const Bitmap flat(static_cast<std::size_t>(w) * h, 1);
    MP_align_rotate_centerabtastrate = 25;
    // On flat bitmaps each sample inside agrees, so the full score stays at 1 because it divides
    // by the inside samples alone. The skip score also counts the outside ones as misses and so
    // shows how much of the turned square overlaps: about 2 / (1 + sin 0.3 + cos 0.3) = 0.89.
    const float full = MP_RotationScoreFull(flat.data(), flat.data(), w, h, 0.3f, 50.0f, 50.0f);
    const float skip = MP_RotationScoreSkip(flat.data(), flat.data(), w, h, 0.3f, 50.0f, 50.0f, 0.0f);
    EXPECT_FLOAT_EQ(full, 1.0f);
    EXPECT_GT(skip, 0.6f);
    EXPECT_LT(skip, 0.95f);
    // The switch decides which of the two scores MP_RotationScore returns: 1 gives the skip score,
    // 0 the full one. Their values differ for this angle, so a wrong choice cannot go unnoticed.
    MP_align_rotate_singleskip = 1;
    EXPECT_FLOAT_EQ(MP_RotationScore(0, nullptr, flat.data(), flat.data(), w, h, 0.3f, 50.0f, 50.0f, 0.0f),
                    skip);
    MP_align_rotate_singleskip = 0;
    EXPECT_FLOAT_EQ(MP_RotationScore(0, nullptr, flat.data(), flat.data(), w, h, 0.3f, 50.0f, 50.0f, 0.0f),
                    full);
}

// A quarter turn by +pi/2 takes the source of (x, y) from (width - y, x) about the centre: a reference
// split left and right matches a level bitmap split top (low) and bottom (high).
TEST_F(AlignmentScores, RotationDirection)
{
    const int n = 80;
    Bitmap reference(static_cast<std::size_t>(n) * n), level(reference.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            reference[static_cast<std::size_t>(y) * n + x] = x < n / 2 ? 0 : 1;
            level[static_cast<std::size_t>(y) * n + x] = y < n / 2 ? 0 : 1;
        }
    MP_align_rotate_centerabtastrate = 40;
    const float quarter = 1.5707963f;
    // Column 10 reads row 10 under the positive turn, level 0 like the reference, but row 70 under
    // the negative one, level 1. The middle column lands on the split in either case, so the
    // limits are 0.9 and 0.1 instead of 1 and 0.
    EXPECT_GT(MP_RotationScoreFull(reference.data(), level.data(), n, n, quarter, 40.0f, 40.0f), 0.9f);
    EXPECT_LT(MP_RotationScoreFull(reference.data(), level.data(), n, n, -quarter, 40.0f, 40.0f), 0.1f);
}
} // namespace
