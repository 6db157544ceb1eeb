/*
 * Builds brush footprints over small synthetic images and checks the 16-bit shape that
 * MP_UI_CreateBrushShape leaves in the engine's brush buffer. Every test reads its result through
 * that one buffer, so a footprint needed after the next create call has to be copied first. Mode 2
 * is checked as a dome and mode 1 as a cone, while edge detection, softness and thread count are
 * varied in turn.
 */
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/painter/brush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;
constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kC = MP_BRUSH_CENTRE;

// Black left of column `edge`, white from it on.
Plane Halves(int w, int h, int edge)
{
    Plane image(static_cast<std::size_t>(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = edge; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] = 65535;
    return image;
}

// Offsets count from the brush centre, column first. Nothing checks them, so kC plus either offset
// must stay within 0 .. kSide - 1.
std::uint16_t At(int dc, int dr)
{
    return MP_UI_GetBrushShapeBuffer()[static_cast<std::size_t>(kC + dr) * kSide + kC + dc];
}

Plane Footprint()
{
    const std::uint16_t* f = MP_UI_GetBrushShapeBuffer();
    return Plane(f, f + static_cast<std::size_t>(kSide) * kSide);
}

std::size_t NonZero()
{
    const Plane f = Footprint();
    return static_cast<std::size_t>(
        std::count_if(f.begin(), f.end(), [](std::uint16_t v) { return v != 0; }));
}

// Size for a radius of r pixels (trunc(size 705) = r).
float SizeFor(int r)
{
    // The added half keeps float rounding from truncating to r - 1: for r = 20 the size is 20.5 /
    // 705, which scales back to about 20.5 and truncates to 20.
    return (static_cast<float>(r) + 0.5f) / 705.0f;
}
} // namespace

TEST(BrushShape, SizeZeroIsAFewPixels)
{
    // An edge equal to the width leaves the whole image black, so no image edge can shape the
    // footprint.
    const Plane image = Halves(64, 64, 64);
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 32, 32, 64, 64, image.data(), 0.0f, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(NonZero(), 1u);
    EXPECT_EQ(At(0, 0), 65535);
    ASSERT_EQ(MP_UI_CreateBrushShape(1, 32, 32, 64, 64, image.data(), 0.0f, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(NonZero(), 5u); // the centre and its four neighbours
}

TEST(BrushShape, WithoutEdgeDetectionDomeAndConeIgnoreEdges)
{
    // A hard edge two pixels right of the brush centre.
    const Plane image = Halves(100, 100, 52);
    const int r = 20;
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 50, 50, 100, 100, image.data(), SizeFor(r), 0.5f, 0.0f, 0.0f), 0);
    for (int d : {0, 5, 10, 19})
    {
        // The comparison is exact, so the truncation matters: d = 10 gives 300 * 0.5 * 65535 / 400
        // = 24575.6, stored as 24575.
        const auto dome =
            static_cast<std::uint16_t>(static_cast<float>(r * r - d * d) * 0.5f * 65535.0f / (r * r));
        EXPECT_EQ(At(d, 0), dome) << d;
        EXPECT_EQ(At(-d, 0), dome) << d;
        EXPECT_EQ(At(0, d), dome) << d;
    }
    EXPECT_EQ(At(r + 1, 0), 0);

    ASSERT_EQ(MP_UI_CreateBrushShape(1, 50, 50, 100, 100, image.data(), SizeFor(r), 1.0f, 0.0f, 0.0f), 0);
    EXPECT_GE(At(0, 0), 65000);
    // The cone falls about linearly to 0 at the radius, the same towards the edge and away from it.
    EXPECT_NEAR(At(10, 0), 32768, 3500);
    EXPECT_NEAR(At(-10, 0), At(10, 0), 2000);
    EXPECT_EQ(At(r + 3, 0), 0);
}

TEST(BrushShape, FullEdgeDetectionStopsAtTheEdge)
{
    // The edge lies 6 pixels right of the centre. At(12, 0) is image column 62, past the edge but
    // well inside the radius of 20, so only the edge can make it 0.
    const Plane image = Halves(100, 100, 56);
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 50, 50, 100, 100, image.data(), SizeFor(20), 1.0f, 1.0f, 0.0f), 0);
    EXPECT_GT(At(-10, 0), 0);
    EXPECT_EQ(At(12, 0), 0);
    EXPECT_EQ(At(15, 5), 0);
    ASSERT_EQ(MP_UI_CreateBrushShape(1, 50, 50, 100, 100, image.data(), SizeFor(20), 1.0f, 1.0f, 0.0f), 0);
    EXPECT_GT(At(-10, 0), 0);
    EXPECT_EQ(At(12, 0), 0);

    // Flat grey with a difference of 21 stops the fill (threshold 20); the corner's repeated
    // border pixels add no edge of their own.
    Plane grey(100 * 100 * 3, 30000);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (x >= 56)
                for (int c = 0; c < 3; ++c)
                    grey[(y * 100 + x) * 3 + c] = 30021;
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 50, 50, 100, 100, grey.data(), SizeFor(20), 1.0f, 1.0f, 0.0f), 0);
    EXPECT_EQ(At(12, 0), 0);
    // Centred on the corner, the offset (-15, -5) falls outside the image, yet 225 + 25 = 250 is
    // below 20 * 20, so the brush still covers it.
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 0, 0, 100, 100, grey.data(), SizeFor(20), 1.0f, 1.0f, 0.0f), 0);
    EXPECT_GT(At(-15, -5), 0);
}

TEST(BrushShape, SoftnessBlursWithATenthOfTheRadius)
{
    const Plane image = Halves(300, 300, 300);
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 150, 150, 300, 300, image.data(), SizeFor(100), 1.0f, 0.0f, 0.0f), 0);
    Plane expected = Footprint();
    MP_MT_BlurUnsignedShortBufferKernelSize(10, 2, kSide, kSide, expected.data(), expected.data(), 2, 2);
    ASSERT_EQ(MP_UI_CreateBrushShape(2, 150, 150, 300, 300, image.data(), SizeFor(100), 1.0f, 0.0f, 1.0f), 0);
    EXPECT_EQ(Footprint(), expected);
}

TEST(BrushShape, OneThreadGivesTheFootprintOfEight)
{
    Plane image(120 * 90 * 3);
    // A multiplicative hash gives the same noise in each run; sample 1 is 2654435761 >> 16 =
    // 40503.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 16);
    for (int mode : {1, 2})
    {
        MP_SetThreadCount(1);
        MP_UI_CreateBrushShape(mode, 60, 40, 120, 90, image.data(), SizeFor(40), 0.8f, 0.3f, 0.4f);
        const Plane one = Footprint();
        MP_SetThreadCount(8);
        MP_UI_CreateBrushShape(mode, 60, 40, 120, 90, image.data(), SizeFor(40), 0.8f, 0.3f, 0.4f);
        EXPECT_EQ(Footprint(), one) << mode;
    }
    // The thread count outlives the test, so it is put back to 1 for whatever runs next.
    MP_SetThreadCount(1);
}
