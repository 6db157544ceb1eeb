#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_tables.h"
#include "engine/detail/kernel_sharpen.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// A soft vertical edge: 12000 on the left, 52000 on the right, a ramp of 12 columns between.
Image SoftEdge(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int mid = w / 2;
            float t = (x - (mid - 6)) / 12.0f;
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            const int v = 12000 + static_cast<int>(t * 40000.0f);
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(v);
        }
    return img;
}

// The record of the kernel heads: radius, kernel mix, amount, scale ratio, coverage, protection,
// gain mix, layer block 7.
std::unique_ptr<Params> KernelRecord(float radius, float amount, float coverage = 1.0f,
                                     float protection = 0.0f, float gainMix = 0.0f)
{
    auto p = Record(7);
    p->p[0][0] = radius;
    p->p[1][0] = 0.0f;
    p->p[2][0] = amount;
    p->p[3][0] = 0.5f;
    p->p[4][0] = coverage;
    p->p[5][0] = protection;
    p->p[6][0] = gainMix;
    return p;
}

// The step between the two ends of the ramp, which sharpening pushes apart.
int EdgeStep(const Image& img, int w, int y)
{
    return img[PixelAt(w, w / 2 + 6, y)] - img[PixelAt(w, w / 2 - 6, y)];
}
} // namespace

TEST(KernelSharpen, ScaleListWalksDownByTheRatio)
{
    struct Case
    {
        float p0, psf, p3;
        std::vector<int> radii;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}},
        {1.0f, 1.0f, 0.0f, {50, 10, 2}},
        {0.0f, 1.0f, 0.5f, {1}},
        // A preview scale above 1 and a ratio slider past 4/3 are held to the tables and below 1.
        {1.0f, 3.0f, 0.0f, {50, 10, 2}},
        {1.0f, 1.0f, 5.0f, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_KernelSharpenScales(c.p0, c.psf, c.p3), c.radii) << c.p0 << " " << c.psf << " " << c.p3;
}

TEST(KernelSharpen, FactorOfGainAndProtection)
{
    struct Case
    {
        const char* what;
        float S;
        std::uint32_t W;
        int L0;
        float g, a, c, K;
    };
    // A pixel of 32767 among neighbours of mean 16383.5 (ratio S / (W (L0 + 1)) = 0.5).
    const Case cases[] = {
        {"no amount", 0.5f * 32768.0f, 1, 32767, 1.0f, 0.0f, 0.0f, 1.0f},
        {"no share", 0.5f * 32768.0f, 1, 32767, 0.0f, 1.0f, 0.0f, 1.0f},
        {"full gain", 0.5f * 32768.0f, 1, 32767, 1.0f, 1.0f, 0.0f, 1.5f},
        {"darker than around goes down", 2.0f * 32768.0f, 1, 32767, 1.0f, 1.0f, 0.0f, 0.0f},
        {"negative gain stops at 0", 3.0f * 32768.0f, 1, 32767, 1.0f, 1.0f, 0.0f, 0.0f},
        // Relative change 0.5 x 4 = 2: full protection keeps the pixel.
        {"change of 1 or more kept", 0.5f * 32768.0f, 1, 32767, 1.0f, 4.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_KernelSharpenFactor(c.S, c.W, c.L0, c.g, c.a, c.c), c.K, 1e-4) << c.what;
    // Small relative changes keep most of their gain under full protection.
    const float K = MP_KernelSharpenFactor(0.9f * 32768.0f, 1, 32767, 1.0f, 0.2f, 1.0f);
    EXPECT_GT(K, 1.015f);
    EXPECT_LT(K, 1.02f);
}

// The edge gets steeper, flat areas stay, and nothing changes without amount, on a uniform
// picture or on one too small for a radius.
TEST(KernelSharpen, SteepensAnEdgeAndLeavesWhatHasNoStructure)
{
    const int w = 48, h = 24;
    const Image edge = SoftEdge(w, h);
    for (int threads : {1, 4})
    {
        Engine(threads);
        const Image out = ApplyHead(MP_calcPixelKernelSharpen, edge, w, h, KernelRecord(0.2f, 0.5f).get());
        for (int y : {4, 12, 20})
            EXPECT_GT(EdgeStep(out, w, y), EdgeStep(edge, w, y) + 500) << y;
        const Image rgb = ApplyHead(MP_calcPixelKernelRGBSharpen, edge, w, h, KernelRecord(0.2f, 0.5f).get());
        EXPECT_GT(EdgeStep(rgb, w, 12), EdgeStep(edge, w, 12) + 500);
    }
    Engine(3);
    const Image picture = Picture(31, 29);
    const Image uniform = Uniform(20, 20, 30000, 20000, 10000);
    const Image narrow = Picture(3, 40);
    for (Head head : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen})
    {
        EXPECT_EQ(ApplyHead(head, picture, 31, 29, KernelRecord(0.3f, 0.0f).get()), picture);
        EXPECT_EQ(ApplyHead(head, uniform, 20, 20, KernelRecord(0.3f, 1.0f).get()), uniform);
        EXPECT_EQ(ApplyHead(head, narrow, 3, 40, KernelRecord(0.3f, 1.0f).get()), narrow);
    }
}

// The RGB member sharpens each channel on its own plane: a channel without structure and a
// channel at 0 stay as they are.
TEST(KernelSharpen, RGBMemberKeepsChannelsWithoutStructure)
{
    Engine(2);
    const int w = 48, h = 16;
    Image img = SoftEdge(w, h);
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        img[i + 1] = 25000;
        img[i + 2] = 0;
    }
    const Image out = ApplyHead(MP_calcPixelKernelRGBSharpen, img, w, h, KernelRecord(0.2f, 0.5f).get());
    EXPECT_GT(EdgeStep(out, w, 8), EdgeStep(img, w, 8) + 500);
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        ASSERT_EQ(out[i + 1], 25000);
        ASSERT_EQ(out[i + 2], 0);
    }
}

// Bright and dark dots: the gain stops at white and at black.
TEST(KernelSharpen, SamplesStopAtTheRange)
{
    Engine(2);
    const int w = 24, h = 24;
    Image img = Picture(w, h);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = static_cast<std::uint16_t>(20000 + img[i] % 3000);
    for (int c = 0; c < 3; ++c)
    {
        img[PixelAt(w, 8, 8) + c] = 60000;
        img[PixelAt(w, 16, 16) + c] = 4000;
    }
    const Image out = ApplyHead(MP_calcPixelKernelSharpen, img, w, h, KernelRecord(0.1f, 1.0f).get());
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(out[PixelAt(w, 8, 8) + c], 65535);
        EXPECT_EQ(out[PixelAt(w, 16, 16) + c], 0);
    }
}

// The gain-share table: with x = 1 flat areas (detail 0) get no gain, full detail all of it.
TEST(KernelSharpen, GainMixTableGrowsWithTheRootOfDetail)
{
    Engine(2);
    const Image picture = Picture(16, 16);
    ApplyHead(MP_calcPixelKernelSharpen, picture, 16, 16, KernelRecord(0.1f, 0.5f, 1.0f, 0.0f, 1.0f).get());
    EXPECT_EQ(MP_SqrtMixLUT[0], 0.0f);
    EXPECT_NEAR(MP_SqrtMixLUT[16384], 0.5f, 1e-4);
    EXPECT_NEAR(MP_SqrtMixLUT[65535], 1.0f, 1e-4);
    ApplyHead(MP_calcPixelKernelSharpen, picture, 16, 16, KernelRecord(0.1f, 0.5f, 1.0f, 0.0f, 0.0f).get());
    EXPECT_EQ(MP_SqrtMixLUT[0], 1.0f);
}

// At opacity 0 the finish gives back the entry picture, also when the head worked in place.
TEST(KernelSharpen, FinishBlendsWithTheEntryPicture)
{
    Engine(3);
    const int w = 40, h = 20;
    const Image edge = SoftEdge(w, h);
    struct Case
    {
        Head head;
        int layerBlock;
        float radius, amount;
    };
    const Case cases[] = {{MP_calcPixelKernelSharpen, 7, 0.2f, 0.5f},
                          {MP_calcPixelKernelRGBSharpen, 7, 0.2f, 0.5f},
                          {MP_calcPixelLocalKernelSharpen, 4, 0.0f, 1.0f},
                          {MP_calcPixelGradientSharpen, 6, 0.2f, 1.0f}};
    for (const Case& c : cases)
    {
        auto p = Record(c.layerBlock);
        p->p[0][0] = c.radius;
        p->p[1][0] = c.amount;
        p->p[2][0] = c.amount;
        p->p[c.layerBlock][1] = 0.0f;
        Image same = edge;
        ASSERT_EQ(c.head(w, h, same.data(), same.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_LE(MaxDifference(same, edge), 1) << c.layerBlock;
    }
}

TEST(GradientSharpen, FlatAndZeroAmountKeepThePicture)
{
    Engine(3);
    auto record = [](float amount, float detail)
    {
        auto p = Record(6);
        p->p[0][0] = 0.3f;
        p->p[1][0] = amount;
        p->p[2][0] = 0.1f;
        p->p[4][0] = detail;
        return p;
    };
    const Image flat = Uniform(12, 10, 40000, 30000, 20000);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelGradientSharpen, flat, 12, 10, record(1.0f, 0.0f).get()), flat),
        1);
    const Image picture = Picture(23, 17);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelGradientSharpen, picture, 23, 17, record(0.0f, 0.0f).get()),
                            picture),
              1);
    // Detail weighting 1: a pixel whose 5 x 5 window is flat keeps its value even where the
    // blurred gradient of a nearby edge reaches it; without weighting it moves.
    const int w = 48, h = 8;
    Image step = Uniform(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                step[PixelAt(w, x, y) + c] = 50000;
    const std::size_t near = PixelAt(w, w / 2 - 3, 4);
    const Image kept = ApplyHead(MP_calcPixelGradientSharpen, step, w, h, record(1.0f, 1.0f).get());
    EXPECT_NEAR(kept[near], 10000, 1);
    const Image moved = ApplyHead(MP_calcPixelGradientSharpen, step, w, h, record(1.0f, 0.0f).get());
    EXPECT_LT(moved[near], 9900);
}

TEST(GradientSharpen, SteepensAnEdgeAndPreservesColour)
{
    Engine(2);
    const int w = 48, h = 16;
    const Image edge = SoftEdge(w, h);
    auto p = Record(6);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.05f;
    const Image out = ApplyHead(MP_calcPixelGradientSharpen, edge, w, h, p.get());
    EXPECT_GT(EdgeStep(out, w, 8), EdgeStep(edge, w, 8) + 500);

    // A black pixel in a red field takes the grey unit colour: equal channels.
    Image red = Uniform(9, 9, 50000, 5000, 5000);
    for (int c = 0; c < 3; ++c)
        red[PixelAt(9, 4, 4) + c] = 0;
    p->p[5][0] = 1.0f;
    const Image grey = ApplyHead(MP_calcPixelGradientSharpen, red, 9, 9, p.get());
    const std::size_t i = PixelAt(9, 4, 4);
    EXPECT_EQ(grey[i], grey[i + 1]);
    EXPECT_EQ(grey[i], grey[i + 2]);
}

TEST(LocalKernelSharpen, RadiusAndUniformChannels)
{
    EXPECT_EQ(MP_LocalKernelSharpenRadius(0.0f, 1.0f), 1);
    EXPECT_EQ(MP_LocalKernelSharpenRadius(1.0f, 1.0f), 50);
    EXPECT_EQ(MP_LocalKernelSharpenRadius(0.5f, 1.0f), 25);
    EXPECT_EQ(MP_LocalKernelSharpenRadius(3.0f, 2.0f), 50);

    // Every weight 1 on a uniform channel: F = 1 + g a (1 - K0 / (K0 + 1)), g = 1 at gain mix 0.
    Engine(2);
    const Image uniform = Uniform(7, 6, 10, 1000, 0);
    auto p = Record(4);
    p->p[1][0] = 5.0f;
    const Image out = ApplyHead(MP_calcPixelLocalKernelSharpen, uniform, 7, 6, p.get());
    const int K0[3] = {10, 1000, 0};
    for (int c = 0; c < 3; ++c)
    {
        const float F = 1.0f + 5.0f * (1.0f - static_cast<float>(K0[c]) / static_cast<float>(K0[c] + 1));
        EXPECT_EQ(out[PixelAt(7, 3, 3) + c], static_cast<int>(static_cast<float>(K0[c]) * F)) << c;
    }
    p->p[1][0] = 0.0f;
    const Image picture = Picture(13, 11);
    EXPECT_EQ(ApplyHead(MP_calcPixelLocalKernelSharpen, picture, 13, 11, p.get()), picture);
}

TEST(LocalKernelSharpen, SteepensAnEdge)
{
    Engine(3);
    const int w = 32, h = 10;
    const Image edge = SoftEdge(w, h);
    auto p = Record(4);
    p->p[0][0] = 0.04f;
    p->p[1][0] = 1.0f;
    const Image out = ApplyHead(MP_calcPixelLocalKernelSharpen, edge, w, h, p.get());
    EXPECT_GT(EdgeStep(out, w, 5), EdgeStep(edge, w, 5) + 300);
}

// Sliders far past their range stay inside the tables (run under the sanitizers).
TEST(KernelSharpen, SlidersPastTheirRangeStayInside)
{
    Engine(4);
    const Image picture = Picture(40, 36);
    for (Head head : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen, MP_calcPixelGradientSharpen,
                      MP_calcPixelLocalKernelSharpen})
    {
        auto p = Record(9);
        for (int b = 0; b < 7; ++b)
            p->p[b][0] = 2.0f;
        p->previewscalingfactor = 1.0f;
        if (head == MP_calcPixelLocalKernelSharpen) p->p[0][0] = 0.06f; // radius 2.0 costs minutes here
        Image out(picture.size());
        EXPECT_EQ(head(40, 36, picture.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    }
}
