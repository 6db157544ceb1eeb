#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/painter/brush.h"
#include "engine/painter/maskpaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;
constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kC = MP_BRUSH_CENTRE;

// A footprint of `weight` on the square of half-size `half` around the centre.
void SetFootprint(std::uint16_t weight, int half)
{
    std::uint16_t* f = MP_UI_GetBrushShapeBuffer();
    ASSERT_NE(f, nullptr);
    std::memset(f, 0, static_cast<std::size_t>(kSide) * kSide * 2);
    for (int r = kC - half; r <= kC + half; ++r)
        for (int c = kC - half; c <= kC + half; ++c)
            f[static_cast<std::size_t>(r) * kSide + c] = weight;
}
} // namespace

TEST(MaskPaint, ModesMoveTowardsTheirTargetAndOnlyFromTheWrongSide)
{
    SetFootprint(65535, 1);
    struct Case
    {
        const char* name;
        void (*paint)(int, int, int, int, std::uint16_t*);
        std::uint16_t from;
        double expected;
    };
    const auto addClip = [](int x, int y, int w, int h, std::uint16_t* m)
    { MP_UI_PaintMaskAddClip(x, y, w, h, m, 30000); };
    const auto subClip = [](int x, int y, int w, int h, std::uint16_t* m)
    { MP_UI_PaintMaskSubtractClip(x, y, w, h, m, 30000); };
    for (const Case& c :
         {Case{"add", MP_UI_PaintMaskAdd, 0, 0.75 * 65535},
          Case{"add full", MP_UI_PaintMaskAdd, 65535, 65535},
          Case{"subtract", MP_UI_PaintMaskSubtract, 40000, 10000},
          Case{"subtract zero", MP_UI_PaintMaskSubtract, 0, 0}, Case{"add clip", addClip, 0, 22500},
          Case{"add clip above", addClip, 31000, 31000}, Case{"subtract clip", subClip, 62000, 38000},
          Case{"subtract clip below", subClip, 100, 100}})
    {
        Plane mask(5 * 5, c.from);
        c.paint(2, 2, 5, 5, mask.data());
        EXPECT_NEAR(mask[12], c.expected, 8) << c.name;
        EXPECT_EQ(mask[0], c.from) << c.name; // outside the footprint
    }
}

TEST(MaskPaint, FootprintIsClippedToTheMask)
{
    SetFootprint(65535, 700);
    for (int threads : {1, 8})
    {
        MP_SetThreadCount(threads);
        // A guard on each side shows a write beyond the mask.
        Plane mask(9 * 7 + 2, 0);
        MP_UI_PaintMaskAdd(8, 0, 9, 7, mask.data() + 1);
        EXPECT_EQ(mask.front(), 0);
        EXPECT_EQ(mask.back(), 0);
        EXPECT_TRUE(std::all_of(mask.begin() + 1, mask.end() - 1, [](std::uint16_t v) { return v > 49000; }));
        // More than 707 pixels away: nothing.
        Plane far(9 * 7, 0);
        MP_UI_PaintMaskAdd(-800, 3, 9, 7, far.data());
        EXPECT_EQ(far, Plane(63, 0));
    }
    MP_SetThreadCount(1);
}

TEST(MaskPaint, SmoothMixesTheBoxMeanAboveWeightSeven)
{
    EXPECT_EQ(MP_GetSmoothBrushKernel(3000, 2000), 4);
    EXPECT_EQ(MP_GetSmoothBrushKernel(4000, 2000), 5);
    EXPECT_EQ(MP_GetSmoothBrushKernel(8000, 4125), 6);

    Plane spike(21 * 21, 0);
    spike[10 * 21 + 10] = 65535;
    for (std::uint16_t weight : {7, 8})
    {
        SetFootprint(weight, 0);
        Plane m = spike;
        MP_UI_PaintMaskSmooth(10, 10, 21, 21, m.data());
        if (weight == 7)
            EXPECT_EQ(m, spike);
        else
            EXPECT_EQ(m[10 * 21 + 10], (809 + 16383 * 65535) >> 14); // f = 1, box mean 65535 / 81
    }
    SetFootprint(65535, 0);
    Plane m = spike;
    MP_UI_PaintMaskSmooth(10, 10, 21, 21, m.data());
    // Box of 9 x 9: mean 65535 / 81 = 809, mixed in by 8191 / 16384.
    EXPECT_EQ(m[10 * 21 + 10], (809 * 8191 + (16384 - 8191) * 65535) >> 14);

    // Without a scratch copy the mask stays as it was.
    MP_FreeScratchBuffer();
    MP_SetScratchBufferLimit(16);
    Plane kept = spike;
    MP_UI_PaintMaskSmooth(10, 10, 21, 21, kept.data());
    MP_SetScratchBufferLimit(~std::uint64_t(0));
    EXPECT_EQ(kept, spike);
}

TEST(MaskFill, RaisesTheConnectedRegionBelowTheFillValue)
{
    // A wall column at x = 3 splits the mask; the right part stays.
    Plane mask(7 * 4, 100);
    for (int y = 0; y < 4; ++y)
        mask[y * 7 + 3] = 65000;
    MP_UI_FillMaskAtPos(0, 0, 7, 4, mask.data(), 30192);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(mask[y * 7 + x], x < 3 ? 30000 : x == 3 ? 65000 : 100) << x << "," << y;

    // A seed on a wall still takes the fill value and spreads into lower neighbours.
    MP_UI_FillMaskAtPos(3, 1, 7, 4, mask.data(), 40192);
    EXPECT_EQ(mask[1 * 7 + 3], 40000);
    EXPECT_EQ(mask[0], 40000);
    EXPECT_EQ(mask[6], 40000);

    // Opacity 192 or less: every pixel is a wall, only the seed is set (to 0).
    Plane low(4 * 4, 500);
    MP_UI_FillMaskAtPos(1, 2, 4, 4, low.data(), 192);
    Plane expected(16, 500);
    expected[2 * 4 + 1] = 0;
    EXPECT_EQ(low, expected);

    Plane untouched(4, 9);
    MP_UI_FillMaskAtPos(4, 0, 2, 2, untouched.data(), 60000);
    EXPECT_EQ(untouched, Plane(4, 9));
}

TEST(MaskFill, AMazeFillsCompletely)
{
    // A tree of corridors: a spine row, teeth down every fourth column, and from each tooth side
    // pockets on every other row; the fill must reach every open pixel and nothing else.
    constexpr int w = 201, h = 151;
    Plane maze(static_cast<std::size_t>(w) * h, 65535);
    std::size_t open = 0;
    const auto dig = [&](int x, int y)
    {
        if (maze[y * w + x] != 0) ++open;
        maze[y * w + x] = 0;
    };
    for (int x = 0; x < w; ++x)
        dig(x, 0);
    for (int x = 0; x < w; x += 4)
        for (int y = 1; y < h; ++y)
        {
            dig(x, y);
            if (y % 2 == 0 && x + 2 < w)
            {
                dig(x + 1, y);
                dig(x + 2, y);
            }
        }
    for (int threads : {1, 8})
    {
        MP_SetThreadCount(threads);
        Plane m = maze;
        MP_UI_FillMaskAtPos(w - 1, h - 1, w, h, m.data(), 65535);
        EXPECT_EQ(static_cast<std::size_t>(std::count(m.begin(), m.end(), 65535 - 192)), open);
        EXPECT_EQ(std::count(m.begin(), m.end(), 0), 0);
    }
    MP_SetThreadCount(1);
}
