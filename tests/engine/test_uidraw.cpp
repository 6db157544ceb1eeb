// Histogram and weight-map views drawn into display buffers.
#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/settings.h"
#include "engine/views/uidraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
TEST(WeightMapView, GreyOfWeightAndCorrectionNearestNeighbour)
{
    MP_BuildContrastLUT(0.5f); // strength 1: T[i] = 32767 × b
    // A 4 × 2 map shown at 8 × 4: every source pixel becomes a 2 × 2 block.
    const std::vector<std::uint16_t> weights = {0, 256, 65535, 32768, 1000, 2000, 3000, 4000};
    const std::vector<std::int16_t> corrections = {0, 0, 0, -16384, 0, 0, 32767, 0};
    std::vector<std::uint32_t> out(8 * 4, 0);
    MP_UI_DrawWeightMapRegion(8, 4, 8, 4, 2, 0, 0, 4, 2, weights.data(), corrections.data(), out.data());
    const auto grey = [](int w, int c)
    {
        const int g = (w + 2 * MP_ContrastLUT[c + 32768]) >> 8;
        return 0xFF000000u | static_cast<std::uint32_t>(g < 0 ? 0 : (g > 255 ? 255 : g)) * 0x010101u;
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const int i = (y / 2) * 4 + x / 2;
            EXPECT_EQ(out[static_cast<size_t>(y * 8 + x)],
                      grey(weights[static_cast<size_t>(i)], corrections[static_cast<size_t>(i)]))
                << x << "," << y;
        }
    EXPECT_EQ(out[1 * 8 + 2], 0xFF010101u); // 256 >> 8
    EXPECT_EQ(out[4], 0xFFFFFFFFu);         // full weight
    EXPECT_EQ(out[6], 0xFF000000u);         // a strong negative correction clamps to black

    std::vector<std::uint32_t> untouched(4, 7);
    MP_UI_DrawWeightMapRegion(2, 2, 2, 4, 2, 0, 0, 4, 2, weights.data(), nullptr, untouched.data());
    EXPECT_EQ(untouched, std::vector<std::uint32_t>(4, 7));
}

TEST(HistogramView, FlatImageRisesInOneColumnOnly)
{
    const int sw = 40, sh = 40, w = 40, h = 30;
    std::vector<std::uint16_t> image(static_cast<size_t>(sw * sh * 3), 32768);
    std::vector<std::uint32_t> out(static_cast<size_t>(w * h), 0);
    ASSERT_EQ(MP_UI_DrawHistogram(image.data(), out.data(), w, sw, sh, w, h, false, true, false, false, false, 1),
              MP_SUCCESS);
    // Every red sample lies in bin (32768 × 40) >> 16 = 20: the bar and its curve rise there to
    // the top, every other column stays background or grid.
    const auto plain = [](std::uint32_t p) { return p == 0xFF202020u || p == 0xFF606060u; };
    for (int x = 0; x < w; ++x)
    {
        const std::uint32_t p = out[static_cast<size_t>((h / 2) * w + x)];
        if (x == 19 || x == 20)
            EXPECT_FALSE(plain(p)) << x;
        else
            EXPECT_TRUE(plain(p)) << x;
    }
    // The grid: every second pixel of the bottom row and of column 0.
    EXPECT_EQ(out[static_cast<size_t>((h - 1) * w + 2)], 0xFF606060u);
    EXPECT_EQ(out[static_cast<size_t>(4 * w)], 0xFF606060u);
}

TEST(HistogramView, MissingSourceStillDrawsTheEmptyDiagram)
{
    std::vector<std::uint32_t> out(20 * 10, 0);
    EXPECT_EQ(MP_UI_DrawHistogram(nullptr, out.data(), 20, 0, 0, 20, 10, true, true, true, true, false, 0),
              MP_ZEROPOINTER);
    EXPECT_EQ(out[5 * 20 + 5], 0xFF202020u);
    EXPECT_EQ(out[9 * 20 + 4], 0xFF606060u); // bottom line
    EXPECT_EQ(out[5 * 20 + 4], 0xFF202020u); // inner grid lines only with the full grid
    EXPECT_EQ(MP_UI_DrawHistogram(nullptr, nullptr, 20, 0, 0, 20, 10, true, true, true, true, false, 1),
              MP_ZEROPOINTER);
    // Below 5 × 5 there is no grid to draw, but a missing source is still reported.
    std::vector<std::uint32_t> small(16, 7);
    EXPECT_EQ(MP_UI_DrawHistogram(nullptr, small.data(), 4, 0, 0, 4, 4, true, true, true, true, false, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(small, std::vector<std::uint32_t>(16, 7));
}
} // namespace
