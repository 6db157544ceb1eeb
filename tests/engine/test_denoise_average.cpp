#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/detail/denoise_average.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> AverageRecord(float s)
{
    auto p = Record(2);
    p->p[0][0] = s;
    Curve(p.get(), 1, {1, 1, 1, 1, 1, 1});
    return p;
}

void SetGrey(Image& img, int w, int x, int y, std::uint16_t v)
{
    const std::size_t i = PixelAt(w, x, y);
    img[i] = img[i + 1] = img[i + 2] = v;
}
} // namespace

TEST(DeNoiseAverage, FlatAreasStayAndASpikeKeepsEightNinthsOfItself)
{
    Engine(3);
    const Image flat = Uniform(6, 5, 12000, 30000, 47000);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelDeNoiseAverage, flat, 6, 5, AverageRecord(1.0f).get()), flat), 1);

    Image spike = Uniform(5, 5, 0, 0, 0);
    SetGrey(spike, 5, 2, 2, 65535);
    const Image out = ApplyHead(MP_calcPixelDeNoiseAverage, spike, 5, 5, AverageRecord(1.0f).get());
    // Weights near 1: a = 8/9 of the centre, plus (1 - a) of the plain mean 65535 / 9.
    EXPECT_NEAR(out[PixelAt(5, 2, 2)], 65535.0 * (8.0 / 9.0 + 1.0 / 81.0), 150.0);
    // A black neighbour keeps a ninth of itself (the spike's weight) and takes 8/9 of the plain mean.
    EXPECT_NEAR(out[PixelAt(5, 1, 1)], 65535.0 / 9.0 * (8.0 / 9.0), 150.0);
}

// The columns wrap in panorama mode: a spike in the first column reaches the last one.
TEST(DeNoiseAverage, PanoramaModeWrapsTheColumns)
{
    Engine(2);
    Image img = Uniform(6, 3, 0, 0, 0);
    SetGrey(img, 6, 0, 1, 65535);
    EXPECT_EQ(ApplyHead(MP_calcPixelDeNoiseAverage, img, 6, 3, AverageRecord(1.0f).get())[PixelAt(6, 5, 1)],
              0);
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(ApplyHead(MP_calcPixelDeNoiseAverage, img, 6, 3, AverageRecord(1.0f).get())[PixelAt(6, 5, 1)],
              500);
    MP_UI_SetPanoramaMode(0);
}

TEST(SubDeNoiseAverage, AmountZeroGivesTheSource)
{
    Engine(3);
    const Image picture = Picture(13, 9);
    EXPECT_EQ(ApplyHead(MP_calcPixelSubDeNoiseAverage, picture, 13, 9, TwoSliders(10, 0.0f, 0.7f).get()),
              picture);
}

// Without panorama mode the columns outside are left out and the edge row counts twice; in
// panorama mode the columns wrap and the rows outside are left out. With A = S = 1 the result is
// the neighbourhood mean up to a small pull towards the centre.
TEST(SubDeNoiseAverage, EdgesAverageTheSamplesOfTheirMode)
{
    const int w = 5, h = 5;
    const std::uint16_t X = 1000, V = 2000;
    Image leftColumn = Uniform(w, h, V, V, V), topRow = Uniform(w, h, V, V, V);
    for (int i = 0; i < 5; ++i)
    {
        SetGrey(leftColumn, w, 0, i, X);
        SetGrey(topRow, w, i, 0, X);
    }
    struct Case
    {
        const char* what;
        const Image* picture;
        bool panorama;
        int x, y;
        double mean;
    };
    const Case cases[] = {
        {"left edge, six samples", &leftColumn, false, 0, 2, (3.0 * X + 3.0 * V) / 6},
        {"left edge wrapped, nine", &leftColumn, true, 0, 2, (3.0 * X + 6.0 * V) / 9},
        {"right edge wrapped, nine", &leftColumn, true, 4, 2, (3.0 * X + 6.0 * V) / 9},
        {"top row twice, nine", &topRow, false, 2, 0, (6.0 * X + 3.0 * V) / 9},
        {"top row without the row above, six", &topRow, true, 2, 0, (3.0 * X + 3.0 * V) / 6},
        {"inside", &topRow, true, 2, 1, (3.0 * X + 6.0 * V) / 9},
    };
    for (const Case& c : cases)
    {
        Engine(2);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Image out =
            ApplyHead(MP_calcPixelSubDeNoiseAverage, *c.picture, w, h, TwoSliders(10, 1.0f, 1.0f).get());
        EXPECT_NEAR(out[PixelAt(w, c.x, c.y)], c.mean, 3.0) << c.what;
    }
    MP_UI_SetPanoramaMode(0);
}

// Near-white neighbourhoods: the luminance sums of nine such samples do not fit 32 bits.
TEST(SubDeNoiseAverage, NearWhiteNeighbourhoodsFollowTheirLuminance)
{
    Engine(1);
    for (std::uint16_t v : ApplyHead(MP_calcPixelSubDeNoiseAverage, Uniform(3, 3, 65535, 65535, 65535), 3, 3,
                                     TwoSliders(10, 1.0f, 1.0f).get()))
        EXPECT_GE(v, 65534);
    Image img = Uniform(3, 3, 65535, 65535, 65535);
    SetGrey(img, 3, 1, 1, 60000);
    const Image out = ApplyHead(MP_calcPixelSubDeNoiseAverage, img, 3, 3, TwoSliders(10, 1.0f, 1.0f).get());
    // By hand: 14-bit weights 4914, 9665, 1802; Lc = 59989, mean luminance 64920, d = Lc - 64920 / 9,
    // r = d / (9 x 65535); result = mean x (1 - r) + centre x r.
    const std::int64_t lc = (16381LL * 60000) >> 14, lm = ((16381LL * (8 * 65535 + 60000)) / 9) >> 14;
    const double r = static_cast<double>(lc - lm / 9) / 9.0 / 65535.0;
    const double expected = (8.0 * 65535 + 60000) / 9.0 * (1.0 - r) + 60000.0 * r;
    EXPECT_NEAR(out[PixelAt(3, 1, 1)], expected, 2.0);
    EXPECT_NEAR(out[PixelAt(3, 1, 1) + 2], expected, 2.0);
}

// The bytes of the head (FNV-1a of the result) on one thread and on three, by the plain and the
// widest build, on a noisy picture with a flat block, a black block and a width that leaves a few
// columns over; two strengths at full opacity and one at 60 %, which takes the blended rows.
TEST(DeNoiseAverage, KeepsItsBytes)
{
    const int w = 45, h = 17;
    Image src = Picture(w, h);
    for (int y = 3; y < 8; ++y)
        for (int x = 5; x < 12; ++x)
        {
            SetGrey(src, w, x, y, 30000);
            SetGrey(src, w, x + 20, y + 6, 0);
        }
    struct Case
    {
        float strength;
        float opacity;
        std::uint64_t hash;
    };
    const Case cases[] = {{0.7f, 100.0f, 0x8e32769e1d6f27efull},
                          {0.2f, 100.0f, 0x226fe8cce4d20efcull},
                          {0.7f, 60.0f, 0x16c57976e6e61ff1ull}};
    for (const Case& k : cases)
        for (const auto& [threads, plain] : {std::pair{1, false}, std::pair{3, false}, std::pair{3, true}})
        {
            Engine(threads);
            MP_ForcePlainLoops(plain);
            auto p = AverageRecord(k.strength);
            p->p[2][1] = k.opacity;
            Curve(p.get(), 1, {0.0f, 0.5f, 1.0f, 1.0f, 0.8f, 0.2f});
            const std::uint64_t hash = ByteHash(ApplyHead(MP_calcPixelDeNoiseAverage, src, w, h, p.get()));
            MP_ForcePlainLoops(false);
            EXPECT_EQ(hash, k.hash) << "strength " << k.strength << ", opacity " << k.opacity << ", threads "
                                    << threads << (plain ? ", plain" : "") << std::hex << " 0x" << hash;
        }
    Engine(3);
}
