#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_median.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> MedianRecord(float s, float curve)
{
    auto p = Record(2);
    p->p[0][0] = s;
    Curve(p.get(), 1, {curve, curve, curve, curve, curve, curve});
    return p;
}

// The 3 x 3 median per channel, rows clamped, columns clamped or wrapped, mixed as the fast rows
// do; computed by sorting.
Image Expected(const Image& src, int w, int h, bool wrap, float s, float v)
{
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
            {
                std::vector<int> n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int yy = std::clamp(y + dy, 0, h - 1);
                        const int xx = wrap ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                        n.push_back(src[(static_cast<std::size_t>(yy) * w + xx) * 3 + ch]);
                    }
                std::nth_element(n.begin(), n.begin() + 4, n.end());
                const float c = src[(static_cast<std::size_t>(y) * w + x) * 3 + ch];
                const float m = s * n[4] + (1.0f - s) * c;
                out[(static_cast<std::size_t>(y) * w + x) * 3 + ch] =
                    static_cast<std::uint16_t>(v * m + (1.0f - v) * c);
            }
    return out;
}

Image RunHead(const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 1);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}
} // namespace

// Against a sorting median: edge rows counted twice, columns clamped or wrapped (panorama), one
// pixel wide or high, partial strength and curve values.
TEST(DeNoiseMedian, MatchesASortedMedianAtEdgesAndInPanoramaMode)
{
    Engine(3);
    const struct
    {
        int w, h;
        bool wrap;
        float s, curve;
    } cases[] = {{13, 9, false, 1.0f, 1.0f}, {13, 9, true, 1.0f, 1.0f},  {1, 7, false, 1.0f, 1.0f},
                 {1, 7, true, 1.0f, 1.0f},   {9, 1, true, 1.0f, 1.0f},   {13, 9, false, 0.6f, 1.0f},
                 {13, 9, true, 1.0f, 0.5f},  {13, 9, false, 0.0f, 1.0f}, {13, 9, false, 1.0f, 0.0f}};
    for (const auto& c : cases)
    {
        MP_UI_SetPanoramaMode(c.wrap ? 1 : 0);
        const Image src = Picture(c.w, c.h);
        const Image out = RunHead(src, c.w, c.h, MedianRecord(c.s, c.curve).get());
        EXPECT_LE(MaxDifference(out, Expected(src, c.w, c.h, c.wrap, c.s, c.curve)), 1)
            << c.w << "x" << c.h << " wrap " << c.wrap << " s " << c.s << " curve " << c.curve;
        if (c.s == 0.0f || c.curve == 0.0f)
        {
            EXPECT_EQ(out, src);
        }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST(DeNoiseMedian, SpikeOnFlatGreyVanishes)
{
    Engine(2);
    const int w = 7, h = 5;
    Image src = Uniform(w, h, 30000, 30000, 30000);
    const std::size_t centre = (2 * w + 3) * 3;
    src[centre] = src[centre + 1] = src[centre + 2] = 65535;
    EXPECT_EQ(RunHead(src, w, h, MedianRecord(1.0f, 1.0f).get()), Uniform(w, h, 30000, 30000, 30000));
}

// The left edge sees the right edge in panorama mode: a bright right column reaches column 0.
TEST(DeNoiseMedian, PanoramaReadsTheOppositeColumn)
{
    Engine(1);
    const int w = 5, h = 3;
    Image src = Uniform(w, h, 1000, 1000, 1000);
    for (int y = 0; y < h; ++y)
        for (int x : {1, 4})
            for (int ch = 0; ch < 3; ++ch)
                src[(static_cast<std::size_t>(y) * w + x) * 3 + ch] = 50000;
    auto p = MedianRecord(1.0f, 1.0f);
    const Image plain = RunHead(src, w, h, p.get());
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = RunHead(src, w, h, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(plain[0], 1000);    // columns 0, 0, 1: two dark of three
    EXPECT_EQ(wrapped[0], 50000); // columns 4, 0, 1: two bright of three
}

// A local adjustment of weight 1 everywhere runs the generic rows; they give the fast result.
TEST(DeNoiseMedian, GenericRowsAgreeWithTheFastOnes)
{
    Engine(3);
    const int w = 24, h = 16;
    const Image src = Picture(w, h);
    auto p = MedianRecord(0.8f, 1.0f);
    const Image fast = RunHead(src, w, h, p.get());
    MP_GeometrySets(p.get(), 3)[0] = {1.0f, 5.0f, 5.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    const Image generic = RunHead(src, w, h, p.get());
    EXPECT_GT(p->geometry_needed, 0);
    EXPECT_LE(MaxDifference(fast, generic), 1);
}

// With only subtractive sets the effect applies outside them and not inside.
TEST(DeNoiseMedian, OnlySubtractiveSetsKeepTheEffectOutsideThem)
{
    Engine(2);
    const int w = 40, h = 40;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    auto spike = [&](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 3; };
    for (std::size_t i : {spike(20, 20), spike(3, 3)})
        src[i] = src[i + 1] = src[i + 2] = 60000;
    auto p = MedianRecord(1.0f, 1.0f);
    MP_GeometrySets(p.get(), 3)[0] = {2.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    const Image out = RunHead(src, w, h, p.get());
    EXPECT_EQ(out[spike(3, 3)], 20000);
    EXPECT_GE(out[spike(20, 20)], 59999);
}

// A compare-and-swap network selects the median of any input when it does so for every input of
// zeros and ones.
TEST(DeNoiseMedian, NineValueNetworkGivesTheFifthSmallest)
{
    for (int bits = 0; bits < 512; ++bits)
    {
        std::uint16_t v[9];
        int ones = 0;
        for (int i = 0; i < 9; ++i)
        {
            v[i] = static_cast<std::uint16_t>((bits >> i) & 1 ? 65535 : 0);
            ones += (bits >> i) & 1;
        }
        ASSERT_EQ(MP_Median9(v), ones >= 5 ? 65535 : 0) << bits;
    }
}
