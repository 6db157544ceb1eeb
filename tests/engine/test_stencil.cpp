/*
 * Checks the stencil tools on a 64 x 64 picture: the search for a matching source, the circle copy
 * and mask, the blended application of several stencils, and the view of local variation.
 * Positions and radii go in as fractions of the picture size, so the tests choose fractions that
 * fall on whole pixels and then look at those pixels. The searches expected to find a source first
 * build the distance table and set the quality. Thread count and quality are global settings;
 * ThreadCount puts the first one back.
 */
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/stencil/stencil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
constexpr int kW = 64;
constexpr int kH = 64;

// The same seed gives the same picture on each run, and random values make a chance match of a
// whole disc very unlikely.
std::vector<std::uint16_t> Noise(unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> image(kW * kH * 3);
    for (auto& v : image)
        v = static_cast<std::uint16_t>(rng() & 0xFFFF);
    return image;
}

// Copies the 24 × 24 square around (fromX, fromY) onto the square around (toX, toY).
void CopySquare(std::vector<std::uint16_t>& image, int fromX, int fromY, int toX, int toY)
{
    // Nothing is checked against the border, so both centres must lie from 12 to 52. The copy is
    // made in place: overlapping squares would read pixels already overwritten. Rows 4 to 27 and
    // 28 to 51, as used below, just touch.
    for (int dy = -12; dy < 12; ++dy)
        for (int dx = -12; dx < 12; ++dx)
            for (int c = 0; c < 3; ++c)
                image[3 * ((toY + dy) * kW + toX + dx) + c] = image[3 * ((fromY + dy) * kW + fromX + dx) + c];
}

// Sets the thread count for one scope. The destructor restores the old count even when a failed
// ASSERT leaves the test early.
class ThreadCount
{
public:
    explicit ThreadCount(int n) : m_previous(MP_UI_GetThreadCount()) { MP_SetThreadCount(n); }
    ~ThreadCount() { MP_SetThreadCount(m_previous); }

private:
    int m_previous;
};
} // namespace

TEST(StencilSearch, FindsTheOnlyPlaceThatLooksLikeTheTarget)
{
    MP_InitStencilDistanceTable();
    auto image = Noise(7);
    CopySquare(image, 16, 16, 44, 40);
    // The target disc has a radius of 6 pixels around (16, 16). The copied square reaches 12
    // pixels out, so the surroundings of the disc match at (44, 40) as well.
    float x[] = {16.0f / kW}, y[] = {16.0f / kH}, r[] = {6.0f / kW};
    for (int threads : {1, 5})
    {
        ThreadCount scope(threads);
        for (int quality : {0, 4})
        {
            // This setting outlives the test, so a test that depends on the quality has to set its
            // own.
            MP_SetStencilQuality(quality);
            float sx = 0, sy = 0;
            ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, x, y, r, kW, kH, image.data(), &sx, &sy), 0);
            EXPECT_FLOAT_EQ(sx, 44.0f / kW) << threads << " threads, quality " << quality;
            EXPECT_FLOAT_EQ(sy, 40.0f / kH) << threads << " threads, quality " << quality;
        }
    }
}

TEST(StencilSearch, KeepsOffEveryTargetDisc)
{
    MP_InitStencilDistanceTable();
    MP_SetStencilQuality(0);
    auto image = Noise(3);
    CopySquare(image, 16, 16, 44, 40);
    // A second stencil sits on the matching place, so the search must go elsewhere.
    float x[] = {16.0f / kW, 44.0f / kW}, y[] = {16.0f / kH, 40.0f / kH}, r[] = {6.0f / kW, 6.0f / kW};
    float sx = 0, sy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 2, 0, x, y, r, kW, kH, image.data(), &sx, &sy), 0);
    for (int k = 0; k < 2; ++k)
    {
        const float dx = (sx - x[k]) * kW, dy = (sy - y[k]) * kH;
        // The source disc is as large as the target, so two discs of radius 6 stay apart when
        // their centres are at least 6 + 6 pixels from each other.
        EXPECT_GE(dx * dx + dy * dy, 12.0f * 12.0f) << "source overlaps target " << k;
    }
}

TEST(StencilSearch, Failures)
{
    auto image = Noise(1);
    float x[] = {0.5f}, y[] = {0.5f}, r[] = {0.1f};
    float sx = 7, sy = 7;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, nullptr, y, r, kW, kH, image.data(), &sx, &sy),
              MP_ZEROPOINTER);
    EXPECT_EQ(sx, 7.0f); // outputs untouched
    float outside[] = {1.5f};
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, outside, y, r, kW, kH, image.data(), &sx, &sy), -3);
    // Unlike a null pointer, a search that finds no place does write the outputs: a negative
    // position marks the failure.
    EXPECT_EQ(sx, -1.0f);
    float huge[] = {0.5f}; // half the side: no centre fits
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, x, y, huge, kW, kH, image.data(), &sx, &sy), -3);
    EXPECT_LT(sx, 0.0f);
}

TEST(StencilCopy, CircleAndMaskEdges)
{
    auto image = Noise(11);
    std::vector<std::uint16_t> dst(kW * kH * 3, 0);
    // Radius 0 copies exactly the centre pixel.
    ASSERT_EQ(MP_StencilCopyCircle(0.25f, 0.25f, 0.0f, 0.75f, 0.75f, kW, kH, dst.data(), image.data()), 0);
    int changed = 0;
    for (int i = 0; i < kW * kH; ++i)
        changed += dst[3 * i] || dst[3 * i + 1] || dst[3 * i + 2];
    EXPECT_EQ(changed, 1);
    // The target comes before the source in the arguments: 0.25 * 64 = 16 is written, 0.75 * 64 =
    // 48 is read.
    EXPECT_EQ(dst[3 * (16 * kW + 16)], image[3 * (48 * kW + 48)]);
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.1f, 0.5f, 0.5f, kW, kH, nullptr, image.data()),
              MP_ZEROPOINTER);

    std::vector<std::uint8_t> mask(kW * kH, 0);
    ASSERT_EQ(MP_CreateCircleMask(0.5f, 0.5f, 0.0f, kW, kH, mask.data()), 0);
    int marked = 0;
    // Marked pixels hold 1, so the sum is their number.
    for (auto m : mask)
        marked += m;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(mask[32 * kW + 32], 1);
    EXPECT_EQ(MP_CreateCircleMask(0.5f, 0.5f, 0.1f, kW, kH, nullptr), MP_ZEROPOINTER);
}

TEST(StencilCopy, ApplySkipsSourcesOutsideTheImageAndBlendsToTheRim)
{
    auto image = Noise(5);
    std::vector<std::uint16_t> white(kW * kH * 3, 65535), black(kW * kH * 3, 0);
    // White copied onto black makes each result show its blend weight. The radius is 6.4 pixels.
    // The second source centre falls on column 64, one past the last, so target column 48 gets
    // nothing while column 47 reads column 63. Column 42 is 6 pixels out and faint; column 40 is 8
    // out and stays black.
    float tx[] = {0.25f, 0.75f}, ty[] = {0.5f, 0.5f}, r[] = {0.1f, 0.1f};
    float sx[] = {1.5f, 1.0f}, sy[] = {0.5f, 0.5f};
    MP_ApplyStencils(2, tx, ty, r, sx, sy, kW, kH, black.data(), white.data());
    EXPECT_EQ(black[3 * (32 * kW + 16)], 0);         // source x 1.5: skipped
    EXPECT_EQ(black[3 * (32 * kW + 48)], 0);         // source x 1.0 lies on the border: centre clipped
    EXPECT_GT(black[3 * (32 * kW + 47)], 60000);     // the part inside the image is copied
    EXPECT_LT(black[3 * (32 * kW + 47 - 5)], 60000); // and fades towards the rim
    EXPECT_EQ(black[3 * (32 * kW + 47 - 7)], 0);     // nothing beyond the radius
}

TEST(StencilVariationView, ShapeFollowsTheIntensity)
{
    // Intensity is limited to 0..1, so 7 acts as 1 and -1 as 0. The exponent falls from 1.6 to 1.1
    // to 0.6; the blend rises from 245 to 256, and its midpoint 250.5 comes out as 250.
    const struct
    {
        float intensity;
        float exponent;
        int blend;
    } cases[] = {{1.0f, 0.6f, 256}, {0.0f, 1.6f, 245}, {0.5f, 1.1f, 250}, {7.0f, 0.6f, 256}, {-1.0f, 1.6f, 245}};
    for (const auto& c : cases)
    {
        const MP_StencilVariationShape shape = MP_GetStencilVariationShape(c.intensity);
        EXPECT_FLOAT_EQ(shape.exponent, c.exponent) << c.intensity;
        EXPECT_EQ(shape.blend, c.blend) << c.intensity;
    }
}

TEST(StencilVariationView, FlatStaysFlatAndADotStandsOut)
{
    std::vector<std::uint16_t> flat(kW * kH * 3, 20000);
    std::vector<std::uint16_t> view = flat;
    ASSERT_EQ(MP_StencilVariationView(1.0f, kW, kH, flat.data(), view.data()), 0);
    // A flat picture need not keep its value 20000; it only has to give one value everywhere.
    for (std::uint16_t v : view)
        ASSERT_EQ(v, view[0]);

    // A dark dot varies from its surroundings; far from it the view stays at its darkest.
    std::vector<std::uint16_t> dot = flat;
    for (int c = 0; c < 3; ++c)
        dot[3 * (32 * kW + 32) + c] = 0;
    view = dot;
    ASSERT_EQ(MP_StencilVariationView(1.0f, kW, kH, dot.data(), view.data()), 0);
    const auto at = [&](int x, int y) { return view[3 * (y * kW + x) + 1]; };
    // (32, 33) is the pixel just below the dot, not the dot itself.
    EXPECT_GT(at(32, 33), at(5, 5) + 10000);
    EXPECT_EQ(at(5, 5), at(60, 60));
    EXPECT_EQ(MP_StencilVariationView(1.0f, kW, kH, nullptr, view.data()), MP_ZEROPOINTER);
}

TEST(StencilVariationView, OneThreadEqualsAllThreads)
{
    const auto image = Noise(11);
    std::vector<std::vector<std::uint16_t>> views;
    for (int threads : {1, 7})
    {
        ThreadCount scope(threads);
        auto view = image;
        ASSERT_EQ(MP_StencilVariationView(0.3f, kW, kH, image.data(), view.data()), 0);
        views.push_back(view);
    }
    EXPECT_EQ(views[0], views[1]);
    // Each view starts as a copy of the picture, so a call that wrote nothing would pass the
    // comparison above; this line rules that out.
    EXPECT_NE(views[0], image);
}
