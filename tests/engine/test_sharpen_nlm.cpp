#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/nlm_masked.h"
#include "engine/detail/nlm_sharpen.h"
#include "engine/masks/detailmap.h"
#include "test_nlm_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace TmTest;
using namespace NLMTest;

namespace
{
struct Sharpener
{
    const char* name;
    Head head;
    bool perChannel;
};
const Sharpener kSharpeners[] = {
    {"HDLum", MP_calcPixelHDLumSharpen, false},
    {"UHDLum", MP_calcPixelUHDLumSharpen, false},
    {"U2HDLum", MP_calcPixelU2HDLumSharpen, false},
    {"HD", MP_calcPixelHDSharpen, true},
};

// Columns left of the middle at `left`, the others at `right`, in every channel.
Image Edge(int w, int h, std::uint16_t left, std::uint16_t right)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = static_cast<int>((i / 3) % w) < w / 2 ? left : right;
    return img;
}

// Flat pictures, a curve of 0 and a single pixel give the source back; strength 0 weighs only
// exact patch matches, which a noisy picture has none of; one thread gives what eight give, and
// a destination that is the source what a distinct one gets.
TEST(SharpenNLM, IdentitiesThreadsAndInPlace)
{
    const int w = 33, h = 27;
    const Image noisy = NoisyGradient(w, h, 3000.0, 7);
    const Image flat = Uniform(w, h, 21000, 33000, 47000);
    const Image one = Uniform(1, 1, 123, 40000, 65535);
    for (const Sharpener& m : kSharpeners)
        for (float quality : {0.0f, 1.0f})
        {
            Engine(4);
            auto p = NLMRecord(0.7f, quality);
            EXPECT_LE(MaxDifference(RunHead(m.head, flat, w, h, p.get()), flat), 1) << m.name;
            EXPECT_LE(MaxDifference(RunHead(m.head, one, 1, 1, p.get()), one), 1) << m.name;
            EXPECT_LE(MaxDifference(RunHead(m.head, noisy, w, h, NLMRecord(0.7f, quality, 2, 0.0f).get()), noisy),
                      1)
                << m.name;
            EXPECT_LE(MaxDifference(RunHead(m.head, noisy, w, h, NLMRecord(0.0f, quality).get()), noisy), 1)
                << m.name;

            Engine(8);
            const Image all = RunHead(m.head, noisy, w, h, p.get());
            Engine(1);
            EXPECT_EQ(RunHead(m.head, noisy, w, h, p.get()), all) << m.name;
            Image inPlace = noisy;
            ASSERT_EQ(m.head(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, all) << m.name;
        }
}

// A bright edge beside a dark one overshoots on both sides; the overshoot is held to 0 and 65535
// in the fast and the generic rows.
TEST(SharpenNLM, EdgesOvershootAndClamp)
{
    Engine(3);
    const int w = 24, h = 12;
    const Image low = Edge(w, h, 1000, 20660), high = Edge(w, h, 44875, 64535);
    for (const Sharpener& m : kSharpeners)
        for (bool generic : {false, true})
        {
            auto p = NLMRecord(1.0f, 0.0f);
            if (generic) p->p[3][1] = 99.999f;
            const Image a = RunHead(m.head, low, w, h, p.get());
            const Image b = RunHead(m.head, high, w, h, p.get());
            const std::size_t dark = (5 * w + w / 2 - 1) * 3, bright = dark + 3;
            EXPECT_EQ(a[dark], 0) << m.name << " generic " << generic;
            EXPECT_GT(a[bright], 20660) << m.name << " generic " << generic;
            EXPECT_LT(b[dark], 44875) << m.name << " generic " << generic;
            EXPECT_EQ(b[bright], 65535) << m.name << " generic " << generic;
        }
}

// The masked heads' sliders as the mask functions take them.
TEST(MaskedNLM, MaskSliders)
{
    const struct
    {
        float p3, p4, p5, p6, scale;
        float blur, brightness;
        int invert, overlay;
    } cases[] = {
        {0.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0},
        {0.2f, 1.0f, 0.59f, 2.9f / 16384, 0.5f, 5.0f, 1.0f, 0, 2},
        {1.0f, 0.0f, 0.6f, 1.0f, 1.0f, 50.0f, -1.0f, 1, 16384},
        {0.5f, 0.25f, 1.0f, 0.5f, 1.0f, 25.0f, -0.25f, 1, 8192},
    };
    for (const auto& c : cases)
    {
        auto p = NLMRecord(0.5f, 0.5f, 7);
        p->p[3][0] = c.p3, p->p[4][0] = c.p4, p->p[5][0] = c.p5, p->p[6][0] = c.p6;
        p->previewscalingfactor = c.scale;
        const MP_DetailMaskSliders s = MP_ReadDetailMaskSliders(p.get());
        EXPECT_NEAR(s.blur, c.blur, 1e-5) << c.p3;
        EXPECT_NEAR(s.brightness, c.brightness, 1e-6) << c.p4;
        EXPECT_EQ(s.invert, c.invert) << c.p5;
        EXPECT_EQ(s.overlay, c.overlay) << c.p6;
    }
}

// Left half flat, right half noisy: a mask with both ends.
Image HalfNoisy(int w, int h)
{
    Image img = NoisyGradient(w, h, 2500.0, 31);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                img[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(24000 + 6000 * c);
    return img;
}

std::unique_ptr<Params> MaskedRecord(float strength, float invert, float overlay, float blur = 0.0f)
{
    auto p = NLMRecord(strength, 0.4f, 7);
    p->p[2][0] = 0.5f;
    p->p[3][0] = blur;
    p->p[4][0] = 0.5f;
    p->p[5][0] = invert;
    p->p[6][0] = overlay;
    return p;
}

// Each masked head blends its unmasked effect into the source by the mask, which the overlay at
// 1 shows as grey: s + ((e - s) w >> 14), w = (trunc(256 (0.75 p + 1)) m) >> 10. Where the mask
// is 0 the source stays; a full mask at strength 0 falls short of the effect by 1/16384 of the
// difference, at strength 1 it overshoots by three quarters (for the sharpening c0 + 2.1 v (c0 -
// estimate)), held to the sample range. The inversion from 0.6 turns the mask round.
TEST(MaskedNLM, EffectBlendedByTheShownMask)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = HalfNoisy(w, h);
    const struct
    {
        const char* name;
        Head masked;
        Head effect;
    } heads[] = {{"de-noise", MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelDeNoiseLumHD},
                 {"sharpen", MP_calcPixelMaskHDLumSharpen, MP_calcPixelHDLumSharpen}};
    for (const auto& hd : heads)
        for (float strength : {0.0f, 1.0f})
            for (float invert : {0.0f, 0.6f})
            {
                const std::string what = std::string(hd.name) + " strength " + std::to_string(strength) +
                                         " invert " + std::to_string(invert);
                const Image effect = RunHead(hd.effect, src, w, h, NLMRecord(strength, 0.4f).get());
                const Image grey = RunHead(hd.masked, src, w, h, MaskedRecord(strength, invert, 1.0f).get());
                const Image out = RunHead(hd.masked, src, w, h, MaskedRecord(strength, invert, 0.0f).get());
                const std::int64_t k = static_cast<std::int64_t>((strength * 0.75f + 1.0f) * 256.0f);
                int empty = 0, full = 0, flatMasked = 0;
                for (int i = 0; i < w * h; ++i)
                {
                    const int o = grey[3 * i];
                    ASSERT_TRUE(grey[3 * i + 1] == o && grey[3 * i + 2] == o) << what;
                    // The stretch reaches 0 and 65532 (an inverted mask 3 and 65535).
                    empty += o <= 3;
                    full += o >= 65528;
                    flatMasked += (i % w) < w / 2 && o >= 65528;
                    if (o == 0)
                    {
                        for (int c = 0; c < 3; ++c)
                            ASSERT_EQ(out[3 * i + c], src[3 * i + c]) << what;
                    }
                    bool matches = false;
                    // The grey level is (m 16383) >> 14; every mask value that gives it is tried.
                    for (std::int64_t m = o; m <= std::min<std::int64_t>(65535, o + 4) && !matches; ++m)
                    {
                        if (((m * 16383) >> 14) != o) continue;
                        const std::int64_t wt = (k * m) >> 10;
                        bool all = true;
                        for (int c = 0; c < 3; ++c)
                        {
                            const std::int64_t s = src[3 * i + c];
                            const std::int64_t e =
                                std::clamp<std::int64_t>(s + (((effect[3 * i + c] - s) * wt) >> 14), 0, 65535);
                            all = all && out[3 * i + c] == e;
                        }
                        matches = all;
                    }
                    ASSERT_TRUE(matches) << what << " pixel " << i;
                }
                EXPECT_GT(empty, 0) << what;
                EXPECT_GT(full, 0) << what;
                // The flat half has no detail: it is the masked part only when inverted.
                EXPECT_EQ(flatMasked > 0, invert > 0.5f) << what;
                EXPECT_NE(out, src) << what;
            }
}

// Overlays up to 2 / 16384 do nothing; a blur below 0.001 skips the blur and its stretch, a larger
// one changes the mask; the generic sharpening rows (an opacity below 100 %) give the fast
// picture; one thread gives what eight give.
TEST(MaskedNLM, OverlayBlurVariantAndThreads)
{
    const int w = 36, h = 28;
    const Image src = HalfNoisy(w, h);
    for (Head head : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen})
    {
        Engine(8);
        const Image plain = RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 0.0f).get());
        EXPECT_EQ(RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 2.9f / 16384).get()), plain);
        EXPECT_NE(RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 3.0f / 16384).get()), plain);
        EXPECT_EQ(RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 0.0f, 0.0009f / 50).get()), plain);
        EXPECT_NE(RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 0.0f, 0.1f).get()), plain);
        auto generic = MaskedRecord(0.6f, 0.0f, 0.0f);
        generic->p[8][1] = 99.999f;
        // The effect's one-step rounding difference, times up to 1.45.
        EXPECT_LE(MaxDifference(RunHead(head, src, w, h, generic.get()), plain), 2);
        Engine(1);
        EXPECT_EQ(RunHead(head, src, w, h, MaskedRecord(0.6f, 0.0f, 0.0f).get()), plain);
        Image inPlace = src;
        ASSERT_EQ(head(w, h, inPlace.data(), inPlace.data(), 6, 6, MaskedRecord(0.6f, 0.0f, 0.0f).get()),
                  MP_SUCCESS);
        EXPECT_EQ(inPlace, plain);
    }
}

// Every head whose buffers cannot be had returns -1 and leaves the destination as it was.
TEST(SharpenNLM, BuffersThatCannotBeHadLeaveTheDestination)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer reserves address space of its own and aborts on a refused allocation";
#endif
    Engine(8);
    const int w = 1200, h = 1000;
    const Image src = NoisyGradient(w, h, 1000.0, 2);
    auto p = MaskedRecord(0.5f, 0.0f, 0.5f);
    for (Head head : {MP_calcPixelHDLumSharpen, MP_calcPixelUHDLumSharpen, MP_calcPixelU2HDLumSharpen,
                      MP_calcPixelHDSharpen, MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen})
    {
        MP_FreeScratchBuffer();
        Image out(src.size(), 9);
        EXPECT_EQ(RunUnderLimit(head, src, out, w, h, p.get(), std::size_t(w) * h * 6), MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 9));
    }
    MP_FreeScratchBuffer();
}

// The abort switch stops the rounds: MP_ABORTED.
TEST(SharpenNLM, AbortIsReported)
{
    Engine(2);
    const int w = 20, h = 16;
    const Image src = NoisyGradient(w, h, 1000.0, 3);
    MP_UI_SetAbort(1);
    for (Head head : {MP_calcPixelHDLumSharpen, MP_calcPixelHDSharpen, MP_calcPixelMaskDeNoiseLumHD,
                      MP_calcPixelMaskHDLumSharpen})
        RunHead(head, src, w, h, MaskedRecord(0.5f, 0.0f, 0.0f).get(), MP_ABORTED);
    MP_UI_SetAbort(0);
}
} // namespace
