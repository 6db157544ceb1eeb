#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/hsl.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TmTest;

namespace
{
// Hue, saturation and value sliders, the curve at `curve`.
std::unique_ptr<Params> HSLRecord(float h, float s, float v, float curve = 1.0f)
{
    auto p = Record(4);
    p->p[0][0] = h;
    p->p[1][0] = s;
    p->p[2][0] = v;
    Curve(p.get(), 3, {curve, curve, curve, curve, curve, curve});
    return p;
}

std::unique_ptr<Params> AdjustRecord(float h, float s, float v, float selectivity, float r, float g, float b)
{
    auto p = Record(5);
    p->p[0][0] = h;
    p->p[1][0] = s;
    p->p[2][0] = v;
    p->p[3][0] = selectivity;
    p->p[4][2] = r;
    p->p[4][3] = g;
    p->p[4][4] = b;
    return p;
}

// Coloured pixels (no two channels alike), then greys.
Image Colours()
{
    Image img = {65535, 0,     0,    60000, 30000, 10000, 1000, 50000,
                 20000, 12000, 3000, 40000, 50000, 40000, 2000};
    for (std::uint16_t v : {32768, 65535, 3000})
        img.insert(img.end(), {v, v, v});
    return img;
}
constexpr int kColoured = 5;
} // namespace

// Neutral sliders keep coloured pixels whatever the curve; a grey v comes back as (v, v - 0.001,
// v - 0.001), the small saturation the conversion gives grey.
TEST(HSL, NeutralSlidersKeepColoursAndTintGreyByAThousandth)
{
    Engine(2);
    const Image src = Colours();
    for (float curve : {1.0f, 0.4f})
    {
        const Image out = ApplyRow(MP_calcPixelHSL, src, HSLRecord(0.5f, 0.5f, 0.5f, curve).get());
        EXPECT_LE(MaxDifference(Image(out.begin(), out.begin() + 3 * kColoured),
                                Image(src.begin(), src.begin() + 3 * kColoured)),
                  1);
    }
    const Image out = ApplyRow(MP_calcPixelHSL, src, HSLRecord(0.5f, 0.5f, 0.5f).get());
    for (int i = kColoured; i < kColoured + 3; ++i)
    {
        const double v = src[3 * i];
        EXPECT_NEAR(out[3 * i], v, 1.0);
        EXPECT_NEAR(out[3 * i + 1], v - 65.535, 1.0);
        EXPECT_NEAR(out[3 * i + 2], v - 65.535, 1.0);
    }
}

TEST(HSL, ValueSliderEndsGiveFullBrightnessOrBlack)
{
    Engine(3);
    const Image src = Colours();
    const Image bright = ApplyRow(MP_calcPixelHSL, src, HSLRecord(0.5f, 0.5f, 1.0f).get());
    for (std::size_t i = 0; i < src.size(); i += 3)
        EXPECT_EQ(std::max({bright[i], bright[i + 1], bright[i + 2]}), 65535) << i / 3;
    EXPECT_EQ(ApplyRow(MP_calcPixelHSL, src, HSLRecord(0.5f, 0.5f, 0.0f).get()), Image(src.size(), 0));
}

// A hue shift of half a turn either way gives the complement: max + min - c per channel.
TEST(HSL, HueSliderEndsTurnHalfWay)
{
    Engine(2);
    const Image src = Colours();
    for (float h : {0.0f, 1.0f})
    {
        const Image out = ApplyRow(MP_calcPixelHSL, src, HSLRecord(h, 0.5f, 0.5f).get());
        for (int i = 0; i < kColoured; ++i)
        {
            const std::uint16_t* c = &src[3 * i];
            const int sum = std::max({c[0], c[1], c[2]}) + std::min({c[0], c[1], c[2]});
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(out[3 * i + ch], sum - c[ch], 2.0) << "pixel " << i << " slider " << h;
        }
    }
}

// The reference colour's own pixels take the whole shift, as the global head gives it.
TEST(AdjustHSL, TheReferenceColourTakesTheFullShift)
{
    Engine(2);
    const Image src = {60000, 30000, 10000};
    const Image all = ApplyRow(MP_calcPixelHSL, src, HSLRecord(0.75f, 0.5f, 0.5f).get());
    const Image near = ApplyRow(
        MP_calcPixelAdjustHSL, src,
        AdjustRecord(0.75f, 0.5f, 0.5f, 0.3f, 60000 / 65535.0f, 30000 / 65535.0f, 10000 / 65535.0f).get());
    EXPECT_LE(MaxDifference(near, all), 1);
    EXPECT_GT(MaxDifference(near, src), 20000);
}

// Selectivity 1: only hues within 18 degrees of the reference change.
TEST(AdjustHSL, FullSelectivityKeepsToEighteenDegrees)
{
    Engine(1);
    // Pure red's neighbours at 17 and 19 degrees, full saturation and value.
    const Image src = {65535, static_cast<std::uint16_t>(65535 * 17 / 60), 0,
                       65535, static_cast<std::uint16_t>(65535 * 19 / 60), 0};
    const Image out =
        ApplyRow(MP_calcPixelAdjustHSL, src, AdjustRecord(1.0f, 0.5f, 0.5f, 1.0f, 1, 0, 0).get());
    EXPECT_GT(std::abs(out[1] - src[1]), 1000);
    EXPECT_LE(MaxDifference(Image(out.begin() + 3, out.end()), Image(src.begin() + 3, src.end())), 1);
}
