// Psychedelic colours: the mixing curve, the HSV round trip at neutral sliders, black, and the hue
// cycles over the luminance.
#include "engine/art/psycho.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace TmTest;

namespace
{
// Hue, saturation and cycle sliders with the mixing curve flat at `mix`.
std::unique_ptr<Params> PsychoRecord(float hue, float saturation, float cycles, float mix)
{
    auto p = Record(4);
    p->p[0][0] = hue;
    p->p[1][0] = saturation;
    p->p[2][0] = cycles;
    Curve(p.get(), 3, {mix, mix, mix, mix, mix, mix});
    return p;
}

float HueOf(const std::uint16_t* px)
{
    float hue, saturation;
    MP_HueSaturation(px[0] * MP_SAMPLE_UNIT, px[1] * MP_SAMPLE_UNIT, px[2] * MP_SAMPLE_UNIT, &hue,
                     &saturation);
    return hue;
}

float AngleBetween(float a, float b)
{
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}
} // namespace

// Curve 0 keeps every pixel (up to the conversion rounding) whatever the other sliders say. Curve
// 1 at neutral sliders takes coloured pixels apart and puts them back; a grey of value V comes
// back as (V, V - 0.001, V - 0.001), its spread of 0.001 read as a red hue. Black stays black.
TEST(Psycho, MixingCurveAndNeutralRoundTrip)
{
    Engine(4);
    const int w = 31, h = 20;
    const Image src = Picture(w, h);
    EXPECT_LE(MaxDifference(
                  ApplyHead(MP_calcPixelPsycho, src, w, h, PsychoRecord(0.8f, 0.2f, 0.7f, 0.0f).get()), src),
              1);
    EXPECT_LE(MaxDifference(
                  ApplyHead(MP_calcPixelPsycho, src, w, h, PsychoRecord(0.5f, 0.5f, 0.0f, 1.0f).get()), src),
              2);

    const Image grey = ApplyHead(MP_calcPixelPsycho, Uniform(1, 1, 30000, 30000, 30000), 1, 1,
                                 PsychoRecord(0.5f, 0.5f, 0.0f, 1.0f).get());
    const float lower = (30000.0f * MP_SAMPLE_UNIT - 0.001f) * 65535.0f;
    EXPECT_NEAR(grey[0], 30000, 1);
    EXPECT_NEAR(grey[1], lower, 1.0f);
    EXPECT_NEAR(grey[2], lower, 1.0f);

    EXPECT_EQ(ApplyHead(MP_calcPixelPsycho, Uniform(2, 2, 0, 0, 0), 2, 2,
                        PsychoRecord(0.3f, 1.0f, 0.6f, 1.0f).get()),
              Uniform(2, 2, 0, 0, 0));
}

// Cycle slider 1 turns the hue by (l - 0.5) 3600 degrees: ten full turns from black to white, so
// luminances 0.1 apart share a hue, those halfway between show the opposite one, and a quarter
// turn either side of 0.5 tells the direction.
TEST(Psycho, TenHueCyclesFromBlackToWhite)
{
    Engine(2);
    // (1, 0.8, 0.6) scaled: hue 30 degrees, luminance 0.838 of the scale.
    const struct
    {
        float level;
        float hue;
    } cases[] = {{0.2f, 30.0f}, {0.25f, 210.0f}, {0.3f, 30.0f}, {0.4f, 30.0f},    {0.45f, 210.0f},
                 {0.6f, 30.0f}, {0.65f, 210.0f}, {0.7f, 30.0f}, {0.525f, 120.0f}, {0.475f, 300.0f}};
    const int n = static_cast<int>(std::size(cases));
    Image src(3 * n);
    for (int i = 0; i < n; ++i)
    {
        const float k = cases[i].level / (0.3f + 0.59f * 0.8f + 0.11f * 0.6f);
        src[3 * i] = static_cast<std::uint16_t>(k * 65535.0f);
        src[3 * i + 1] = static_cast<std::uint16_t>(k * 0.8f * 65535.0f);
        src[3 * i + 2] = static_cast<std::uint16_t>(k * 0.6f * 65535.0f);
    }
    const Image out = ApplyHead(MP_calcPixelPsycho, src, n, 1, PsychoRecord(0.5f, 0.5f, 1.0f, 1.0f).get());
    for (int i = 0; i < n; ++i)
        EXPECT_LT(AngleBetween(HueOf(&out[3 * i]), cases[i].hue), 0.5f) << cases[i].level;
}

// A turn far beyond any slider's reach ends at once inside 0..1; one that is not a number keeps
// the colour.
TEST(Psycho, HsvTurnSurvivesAnyAngle)
{
    const MP_RGBf c{0.6f, 0.3f, 0.2f};
    for (float turn : {1e30f, -3e12f, std::numeric_limits<float>::infinity()})
    {
        const MP_RGBf t = MP_HsvTurn(c, turn, 0.0f);
        for (float v : {t.r, t.g, t.b})
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << turn;
    }
    const MP_RGBf kept = MP_HsvTurn(c, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(kept.r, c.r);
    EXPECT_EQ(kept.g, c.g);
    EXPECT_EQ(kept.b, c.b);
}
