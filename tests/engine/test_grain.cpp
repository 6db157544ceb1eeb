#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/grain.h"
#include "engine/image/boxblur.h"
#include "test_grain_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace TmTest;

namespace
{
constexpr float kFlat1[6] = {1, 1, 1, 1, 1, 1};
constexpr float kFlat0[6] = {0, 0, 0, 0, 0, 0};

// Film grain record: amount, size, curve in block 2.
std::unique_ptr<Params> FilmRecord(float amount, float size, const float (&curve)[6] = kFlat1)
{
    auto p = Record(3);
    p->p[0][0] = amount;
    p->p[1][0] = size;
    Curve(p.get(), 2, curve);
    return p;
}

// Fractal grain record: amount, variation, octaves, curve in block 3.
std::unique_ptr<Params> FractalRecord(float amount, float variation, float octaves,
                                      const float (&curve)[6] = kFlat1)
{
    auto p = Record(4);
    p->p[0][0] = amount;
    p->p[1][0] = variation;
    p->p[2][0] = octaves;
    Curve(p.get(), 3, curve);
    return p;
}

// Analog grain record: texture slider, amount, size, variation, curve in block 4, channel weights
// where the colour control writes them.
std::unique_ptr<Params> AnalogRecord(float texture, float amount, float size, float kr = 1, float kg = 1,
                                     float kb = 1)
{
    auto p = Record(6);
    p->p[0][0] = texture;
    p->p[1][0] = amount;
    p->p[2][0] = size;
    p->p[3][0] = 0.3f;
    Curve(p.get(), 4, kFlat1);
    p->p[5][2] = kr;
    p->p[5][3] = kg;
    p->p[5][4] = kb;
    return p;
}

// The grain a head added to channel ch of every pixel of a uniform picture.
std::vector<int> Added(const Image& out, const Image& src, int ch)
{
    std::vector<int> d;
    for (std::size_t i = ch; i < out.size(); i += 3)
        d.push_back(out[i] - src[i]);
    return d;
}
} // namespace

// The film grain's noise is a hash of the position: it fills -A .. A - 1 (A = 1 at amount 0
// gives -1 and 0 only) and never leaves it.
TEST(FilmGrain, NoiseSpansMinusAToAMinusOne)
{
    for (int A : {1, 7, 0x7fff})
    {
        int lo = A, hi = -A - 1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const int n = MP_AddGrainNoise(x, y, A, 0x12345678u);
                lo = std::min(lo, n);
                hi = std::max(hi, n);
            }
        EXPECT_GE(lo, -A) << A;
        EXPECT_LE(hi, A - 1) << A;
        EXPECT_LE(lo, -A + A / 100) << A; // the hash reaches the ends of the range
        EXPECT_GE(hi, A - 1 - A / 100) << A;
    }
}

// At size 0 (radius 1, one pass) and frame 0 (seed 0x12345678) a grey picture takes the blurred
// hash noise on all three channels alike.
TEST(FilmGrain, SizeZeroAddsTheOnePassBlurredNoiseToEveryChannel)
{
    Engine(4);
    const int w = 23, h = 17;
    const Image src = Uniform(w, h, 30000, 30000, 30000);
    auto p = FilmRecord(0.5f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelAddGrain, src, w, h, p.get());

    const int A = static_cast<int>(23.0 * 0.5 * 32766.0 / 4000.0 + 1.0);
    std::vector<std::uint16_t> noise(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            noise[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint16_t>(MP_AddGrainNoise(x, y, A, 0x12345678u));
    ASSERT_EQ(MP_MT_BoxBlurGrey16(1, 1, w, h, noise.data(), noise.data(), 2, 2), MP_SUCCESS);
    for (std::size_t i = 0; i < noise.size(); ++i)
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(out[i * 3 + ch], 30000 + static_cast<std::int16_t>(noise[i])) << i;
}

// A curve of 0 keeps the picture; channels at the ends of the range clamp instead of wrapping.
TEST(FilmGrain, CurveZeroKeepsAndEndsClamp)
{
    Engine(3);
    const Image src = Picture(40, 30);
    auto keep = FilmRecord(1.0f, 0.1f, kFlat0);
    EXPECT_EQ(ApplyHead(MP_calcPixelAddGrain, src, 40, 30, keep.get()), src);

    const Image ends = Uniform(40, 30, 65530, 5, 32768);
    auto strong = FilmRecord(1.0f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelAddGrain, ends, 40, 30, strong.get());
    const auto r = Added(out, ends, 0), g = Added(out, ends, 1);
    EXPECT_GT(*std::min_element(r.begin(), r.end()), -40000); // a wrap would fall near 0
    EXPECT_EQ(*std::max_element(r.begin(), r.end()), 5);
    EXPECT_LT(*std::max_element(g.begin(), g.end()), 40000);
    EXPECT_EQ(*std::min_element(g.begin(), g.end()), -5);
}

// The same picture gives the same grain run after run and in place.
TEST(FilmGrain, RunsRepeat)
{
    Engine(5);
    const Image src = Picture(31, 20);
    auto p = FilmRecord(0.3f, 0.2f);
    const Image first = ApplyHead(MP_calcPixelAddGrain, src, 31, 20, p.get());
    EXPECT_NE(first, src);
    EXPECT_EQ(ApplyHead(MP_calcPixelAddGrain, src, 31, 20, p.get()), first);
}

// Octaves 0: one full-size octave at a = A, so amount 1 (A = 32767) spreads a grey picture over
// almost the whole range; a picture below 16 pixels runs no octave and stays as it was.
TEST(FractalGrain, OneOctaveAtFullAmplitudeAndSmallPicturesStay)
{
    Engine(3);
    const Image grey = Uniform(48, 40, 32768, 32768, 32768);
    auto p = FractalRecord(1.0f, 0.2f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelFractalGrain, grey, 48, 40, p.get());
    const auto d = Added(out, grey, 1);
    EXPECT_LT(*std::min_element(d.begin(), d.end()), -30000);
    EXPECT_GT(*std::max_element(d.begin(), d.end()), 30000);
    EXPECT_EQ(Added(out, grey, 0), d);

    const Image small = Picture(15, 40);
    auto many = FractalRecord(1.0f, 0.2f, 0.5f);
    EXPECT_EQ(ApplyHead(MP_calcPixelFractalGrain, small, 15, 40, many.get()), small);
}

// Octaves coarse to fine make a smoother grain than one octave of white noise; the variation
// slider picks a repeatable pattern.
TEST(FractalGrain, OctavesSmoothAndVariationSelectsThePattern)
{
    Engine(4);
    const int w = 96, h = 64;
    const Image grey = Uniform(w, h, 32768, 32768, 32768);
    auto roughness = [&](float octaves, float variation)
    {
        auto p = FractalRecord(0.3f, variation, octaves);
        const Image out = ApplyHead(MP_calcPixelFractalGrain, grey, w, h, p.get());
        long step = 0, spread = 0;
        for (std::size_t i = 3; i < out.size(); i += 3)
        {
            step += std::abs(out[i] - out[i - 3]);
            spread += std::abs(out[i] - 32768);
        }
        return std::make_pair(static_cast<double>(step) / static_cast<double>(spread), out);
    };
    const auto one = roughness(0.0f, 0.1f), four = roughness(0.08f, 0.1f);
    EXPECT_LT(four.first, one.first * 0.8);
    EXPECT_EQ(roughness(0.08f, 0.1f).second, four.second);
    EXPECT_NE(roughness(0.08f, 0.2f).second, four.second);
}

// The HSV and HSL heads weight the grain by the level before it: a curve that is 1 on the dark
// half and 0 on the light half still lets dark pixels grain into the lights.
TEST(FractalGrain, ColourHeadsWeighByTheLevelBeforeTheGrain)
{
    Engine(2);
    const Image grey = Uniform(64, 48, 25000, 25000, 25000);
    for (Head head : {MP_calcPixelFractalHSVGrain, MP_calcPixelFractalHSLGrain})
    {
        auto p = FractalRecord(1.0f, 0.1f, 0.0f, {1, 1, 1, 0, 0, 0});
        const Image out = ApplyHead(head, grey, 64, 48, p.get());
        EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.6 * 65535);
        auto none = FractalRecord(1.0f, 0.1f, 0.0f, kFlat0);
        EXPECT_EQ(ApplyHead(head, grey, 64, 48, none.get()), grey);
    }
}

class AnalogGrain : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Engine(3);
        for (int slot = 900; slot <= 917; ++slot)
            MP_UI_FreeTexture(slot);
        FillGrainTexture(900, 1);
        FillGrainTexture(917, 2);
    }
    void TearDown() override { FillGrainSlots(); }
};

// Slider 0 reads slot 900 and 1 slot 917; an empty slot or one that is not RGB48 fails with the
// destination untouched, and the slot never leaves 900..917.
TEST_F(AnalogGrain, TextureSliderPicksTheSlot)
{
    const Image src = Picture(20, 16);
    auto run = [&](float slider, int expected)
    {
        auto p = AnalogRecord(slider, 0.5f, 0.3f);
        Image out(src.size(), 9);
        EXPECT_EQ(MP_calcPixelAnalogGrain(20, 16, src.data(), out.data(), 6, 6, p.get()), expected) << slider;
        return out;
    };
    const Image first = run(0.0f, MP_SUCCESS), last = run(1.0f, MP_SUCCESS);
    EXPECT_NE(first, src);
    EXPECT_NE(first, last);
    EXPECT_EQ(run(-3.0f, MP_SUCCESS), first);
    EXPECT_EQ(run(40.0f, MP_SUCCESS), last);
    EXPECT_EQ(run(0.5f, MP_OUTOFMEMORY), Image(src.size(), 9));
    MP_AllocTextureSlot(900, 8, 8, 3, 0);
    EXPECT_EQ(run(0.0f, MP_OUTOFMEMORY), Image(src.size(), 9));
}

// Weights (0, 0, 0) and (0.5, 0.5, 0.5) are neutral; (1, 0.5, 0) gives red the full grain, green
// half of it and blue none. Amount 0 keeps the picture.
TEST_F(AnalogGrain, ChannelWeightsAndAmountZero)
{
    const int w = 30, h = 20;
    const Image grey = Uniform(w, h, 32768, 32768, 32768);
    auto run = [&](float kr, float kg, float kb, float amount = 0.6f)
    {
        auto p = AnalogRecord(0.0f, amount, 0.2f, kr, kg, kb);
        return ApplyHead(MP_calcPixelAnalogGrain, grey, w, h, p.get());
    };
    const Image neutral = run(1, 1, 1);
    EXPECT_EQ(run(0, 0, 0), neutral);
    EXPECT_EQ(run(0.5f, 0.5f, 0.5f), neutral);
    EXPECT_EQ(Added(neutral, grey, 0), Added(neutral, grey, 2));

    const Image tinted = run(1, 0.5f, 0);
    const auto r = Added(tinted, grey, 0), g = Added(tinted, grey, 1), b = Added(tinted, grey, 2);
    EXPECT_EQ(r, Added(neutral, grey, 0));
    EXPECT_NE(*std::max_element(r.begin(), r.end()), 0);
    for (std::size_t i = 0; i < r.size(); ++i)
    {
        ASSERT_EQ(g[i], r[i] >> 1) << i;
        ASSERT_EQ(b[i], 0) << i;
    }
    EXPECT_EQ(run(1, 1, 1, 0.0f), grey);
}

// At size 0 the splats are about one pixel whatever the preview scale (C = 1); at a larger size
// the preview scale changes them.
TEST_F(AnalogGrain, SizeZeroIgnoresThePreviewScale)
{
    const Image src = Picture(25, 21);
    auto run = [&](float size, float scale)
    {
        auto p = AnalogRecord(0.0f, 0.5f, size);
        p->previewscalingfactor = scale;
        return ApplyHead(MP_calcPixelAnalogGrain, src, 25, 21, p.get());
    };
    EXPECT_EQ(run(0.0f, 1.0f), run(0.0f, 4.0f));
    EXPECT_NE(run(0.5f, 1.0f), run(0.5f, 4.0f));
}

// Splats wrap around the picture: the grain of a picture is the grain of the same picture shifted
// by whole periods, so a grey picture's grain across the right edge continues at the left. Tiny
// pictures under large splats stay inside their layers (wrapped modulo the size).
TEST_F(AnalogGrain, SplatsWrapAroundTheEdges)
{
    const Image grey = Uniform(5, 5, 32768, 32768, 32768);
    for (Head head : {MP_calcPixelAnalogGrain, MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain})
    {
        auto p = AnalogRecord(0.0f, 1.0f, 1.0f);
        const Image out = ApplyHead(head, grey, 5, 5, p.get());
        EXPECT_NE(out, grey);
    }
    // One splat per layer at most covers a 2 x 2 picture several times over: every pixel gets
    // grain, none is left at the neutral level as unwrapped footprints would leave it.
    const Image small = Uniform(2, 2, 32768, 32768, 32768);
    auto p = AnalogRecord(0.0f, 1.0f, 1.0f);
    const Image out = ApplyHead(MP_calcPixelAnalogGrain, small, 2, 2, p.get());
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(out[i * 3], 32768) << i;
}
