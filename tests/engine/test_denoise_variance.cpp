// The variance de-noise and the iterative de-noise built on it: the defining properties on small
// synthetic pictures, the pre-pass and pass schedule of the iterative head against its parts.
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/detail/denoise_variance.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// Radius slider r (radius trunc(50 r), at least 1) with its disc rows, smoothing s, the curve of
// block 2 flat at y; grey pixels have their own value as luminance.
std::unique_ptr<Params> Variance(float r, float s, float y = 1.0f)
{
    auto p = Record(3);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    p->p[0][0] = r;
    p->p[1][0] = s;
    Curve(p.get(), 2, {y, y, y, y, y, y});
    MP_CalcDiscKernel(std::max(1, static_cast<int>(r * 50.0f)), p.get());
    return p;
}

// The iterative record: radius r, pass setting q, strength t, curve of block 3 flat at y.
std::unique_ptr<Params> Iterative(float r, float q, float t, float y = 1.0f)
{
    auto p = Record(4);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    p->p[0][0] = r;
    p->p[1][0] = q;
    p->p[2][0] = t;
    Curve(p.get(), 3, {y, y, y, y, y, y});
    MP_CalcDiscKernel(std::max(1, static_cast<int>(r * 50.0f)), p.get());
    return p;
}

// The iterative head's parts run one after the other: the variance pre-pass with smoothing t and
// the curve of block 3, then the min/max head once per pass at the amounts A (1 - j / n).
Image Composed(const Image& src, int w, int h, float r, int passes, float t, float y)
{
    auto pre = Variance(r, t, y);
    Image a = ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, pre.get());
    const float amount = t * 0.99f;
    for (int j = 0; j < passes; ++j)
    {
        const float aj = amount - amount * static_cast<float>(j) / static_cast<float>(passes);
        auto step = TwoSliders(2, std::pow(aj / 0.99f, 4.0f), 0.0f);
        step->lumr = 0.25f, step->lumg = 0.5f, step->lumb = 0.25f;
        Curve(step.get(), 1, {y, y, y, y, y, y});
        a = ApplyHead(MP_calcPixelDeNoiseMinMax, a, w, h, step.get());
    }
    return a;
}
} // namespace

TEST(DeNoiseVariance, FlatPicturesAndBordersKeepTheirColour)
{
    Engine(3);
    const int w = 17, h = 11;
    const Image src = Uniform(w, h, 12000, 30000, 51000);
    for (bool generic : {false, true})
        for (float r : {0.0f, 0.1f, 1.0f})
        {
            auto p = Variance(r, 0.7f);
            if (generic) p->p[3][1] = 99.99f;
            // Corners and edges see fewer samples; the weights renormalise over those they have.
            EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, p.get()), src),
                      generic ? 1 : 0)
                << "radius " << r << " generic " << generic;
        }
}

TEST(DeNoiseVariance, RadiusZeroStillSmoothsTheDirectNeighbours)
{
    Engine(2);
    const int w = 9, h = 9;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 4, 4) + c] = 20300;
    auto p = Variance(0.0f, 1.0f);
    const Image out = ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, p.get());
    EXPECT_LT(out[PixelAt(w, 4, 4)], 20300);
    EXPECT_GT(out[PixelAt(w, 5, 4)], 20000);
    EXPECT_GT(out[PixelAt(w, 5, 5)], 20000);
    EXPECT_EQ(out[PixelAt(w, 6, 4)], 20000);
    EXPECT_EQ(out[PixelAt(w, 4, 2)], 20000);
}

TEST(DeNoiseVariance, DarkerAndBrighterNeighboursWeighTheSame)
{
    Engine(1);
    const Image src = {27000, 27000, 27000, 30000, 30000, 30000, 33000, 33000, 33000};
    auto p = Variance(0.0f, 0.5f);
    const Image out = ApplyHead(MP_calcPixelDeNoiseVariance, src, 3, 1, p.get());
    EXPECT_NEAR(out[3], 30000, 1);
    EXPECT_NEAR(out[5], 30000, 1);
}

TEST(DeNoiseVariance, LowSmoothingKeepsTexturedCentres)
{
    Engine(3);
    const int w = 40, h = 32;
    const Image src = Noise(w, h, 3);
    // Radius 10: the centre's weight (20, power 0) is a few per cent of the window's. C = 0.001:
    // nearly every differing sample counts fully.
    auto keep = Variance(0.2f, 0.0f);
    auto smooth = Variance(0.2f, 1.0f);
    const Image kept = ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, keep.get());
    const Image smoothed = ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, smooth.get());
    long keptChange = 0, smoothChange = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        keptChange += std::abs(kept[i] - src[i]);
        smoothChange += std::abs(smoothed[i] - src[i]);
    }
    EXPECT_LE(MaxDifference(kept, src), 65535 / 15);
    EXPECT_GT(smoothChange, 4 * keptChange);
}

TEST(DeNoiseIterative, PassesFallFromTheFullAmountToATenth)
{
    Engine(3);
    const int w = 18, h = 14;
    // Faint noise: the min/max step acts where the 3 x 3 range is small.
    Image src = Noise(w, h, 11);
    for (auto& v : src)
        v = static_cast<std::uint16_t>(24000 + v % 900);
    const float curve = 0.9f;
    for (const auto& c : {std::pair<float, int>{0.0f, 1}, std::pair<float, int>{1.0f, 10}})
    {
        auto p = Iterative(0.0f, c.first, 0.6f, curve);
        const Image out = ApplyHead(MP_calcPixelDeNoiseIterative, src, w, h, p.get());
        // The pass amounts come through pow(pow(a)) in the min/max head and the finish
        // normalises: a few steps apart at most, while another schedule moves further.
        const int near = MaxDifference(out, Composed(src, w, h, 0.0f, c.second, 0.6f, curve));
        const int other = MaxDifference(out, Composed(src, w, h, 0.0f, c.second == 1 ? 2 : 1, 0.6f, curve));
        EXPECT_LE(near, 3) << c.second;
        EXPECT_GT(other, 3 * near + 6) << c.second << ": " << other;
    }
}

TEST(DeNoiseIterative, StrengthZeroIsThePrePassAloneThenTheFinish)
{
    Engine(2);
    const int w = 16, h = 12;
    const Image src = Noise(w, h, 5);
    auto pre = Variance(0.04f, 0.0f);
    const Image variance = ApplyHead(MP_calcPixelDeNoiseVariance, src, w, h, pre.get());
    auto plain = Iterative(0.04f, 0.5f, 0.0f);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelDeNoiseIterative, src, w, h, plain.get()), variance), 1);

    // Half opacity acts in the finish only: half way from the source to the pre-pass.
    auto half = Iterative(0.04f, 0.5f, 0.0f);
    half->p[4][1] = 50.0f;
    const Image out = ApplyHead(MP_calcPixelDeNoiseIterative, src, w, h, half.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(out[i], (src[i] + variance[i]) / 2.0, 2.0) << i;
}

TEST(DeNoiseIterative, OneBufferGivesTheTwoBufferResult)
{
    Engine(3);
    const int w = 15, h = 13;
    const Image src = Picture(w, h);
    auto p = Iterative(0.06f, 0.3f, 0.8f, 0.8f);
    const Image two = ApplyHead(MP_calcPixelDeNoiseIterative, src, w, h, p.get());
    Image same = src;
    ASSERT_EQ(MP_calcPixelDeNoiseIterative(w, h, same.data(), same.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(same, two);
    EXPECT_NE(two, src);
}
