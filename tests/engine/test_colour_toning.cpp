/*
 * Checks four tone operations on 16-bit RGB pixels: negative, sepia, gamma per channel and the
 * sigmoid contrast. Each test sets up the engine, fills a parameter record, runs the call and
 * compares the output with a formula or with the source. The grey ramp is shared by the gamma and
 * sigmoid tests, which address its pixels by fixed sample offsets.
 */
#include "engine/colour/toning.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// Six grey pixels, 18 samples, in rising order. The sigmoid test relies on these positions: offset
// 6 is the quarter grey, 9 the middle grey, 12 the three-quarter grey and 15 white.
Image Greys()
{
    Image img;
    for (int v : {0, 8192, 16384, 32768, 49152, 65535})
        img.insert(img.end(), {std::uint16_t(v), std::uint16_t(v), std::uint16_t(v)});
    return img;
}

std::unique_ptr<Params> SepiaRecord(float curve, float r, float g, float b)
{
    auto p = Record(2);
    Curve(p.get(), 0, {curve, curve, curve, curve, curve, curve});
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    return p;
}
} // namespace

TEST(Negative, InvertsAndTwiceGivesTheSourceBack)
{
    Engine(3);
    const Image src = Picture(17, 9);
    Image once(src.size()), twice(src.size());
    ASSERT_EQ(MP_calcPixelNegative(17, 9, src.data(), once.data(), 6, 6, Record(0).get()), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelNegative(17, 9, once.data(), twice.data(), 6, 6, Record(0).get()), MP_SUCCESS);
    EXPECT_EQ(twice, src);
    const Image ends = {0, 65535, 1};
    Image out(3);
    MP_calcPixelNegative(1, 1, ends.data(), out.data(), 6, 6, Record(0).get());
    EXPECT_EQ(out, (Image{65535, 0, 65534}));
}

TEST(Sepia, GreyToneGivesTheLuminanceWhereTheCurveIsOneAndTheSourceWhereItIsZero)
{
    Engine(2);
    const Image src = {60000, 30000, 5000, 1000, 40000, 20000};
    // The first pixel gives 18000 + 17700 + 550 = 36250, the second 300 + 23600 + 2200 = 26100. An
    // equal tone in r, g and b adds no tint, so all three channels of a pixel must land on its
    // luminance.
    const double lum[2] = {(0.3 * 60000 + 0.59 * 30000 + 0.11 * 5000),
                           (0.3 * 1000 + 0.59 * 40000 + 0.11 * 20000)};
    Image out(src.size());
    ASSERT_EQ(
        MP_calcPixelSepia(2, 1, src.data(), out.data(), 6, 6, SepiaRecord(1.0f, 0.4f, 0.4f, 0.4f).get()),
        MP_SUCCESS);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[i], lum[i / 3], 8) << i;
    ASSERT_EQ(
        MP_calcPixelSepia(2, 1, src.data(), out.data(), 6, 6, SepiaRecord(0.0f, 0.4f, 0.4f, 0.4f).get()),
        MP_SUCCESS);
    EXPECT_EQ(out, src);
}

TEST(Sepia, FastVariantNeverOverflowsWhateverTheTone)
{
    Engine(2);
    const Image src = {65535, 65535, 65535, 65535, 0, 0, 40000, 65535, 20000};
    struct Case
    {
        float r, g, b;
        int lifted; // the channel whose tint factor is above 1 on white
        double other;
    };
    // Tint factors: (5/3, 2/3, 2/3) and (1/3, 4/3, 4/3).
    for (const Case c : {Case{1.0f, 0.0f, 0.0f, 0, 65535.0 * 2 / 3}, Case{0.0f, 1.0f, 1.0f, 1, 65535.0 / 3}})
    {
        Image out(src.size());
        ASSERT_EQ(
            MP_calcPixelSepia(3, 1, src.data(), out.data(), 6, 6, SepiaRecord(1.0f, c.r, c.g, c.b).get()),
            MP_SUCCESS);
        // White toned past white saturates instead of wrapping round.
        EXPECT_EQ(out[c.lifted], 65535) << c.lifted;
        // Looks at a channel whose factor is below 1, so it shows the plain scaling beside the
        // saturated one: 65535 * 2 / 3 = 43690 in the first case, 65535 / 3 = 21845 in the second.
        EXPECT_NEAR(out[c.lifted == 0 ? 1 : 0], c.other, 16) << c.lifted;
    }
}

TEST(GammaColor, NeutralKeepsFullLiftsAndZeroDarkens)
{
    Engine(3);
    const Image src = Greys();
    Image out(src.size());
    auto p = Record(3);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelGammaColor(6, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        const double x = src[i] / 65535.0;
        EXPECT_LE(src[i] - out[i], 1) << i;
        // Sliders 0, 0.5 and 1 correspond to the exponents 1.995, 1 and 0.005. At 0.005 even the
        // dark grey 8192 rises to about 64860, while black stays 0 because 0 to a positive power
        // is 0.
        EXPECT_NEAR(out[i + 1], std::pow(x, 0.005) * 65535, 1.5) << i;
        EXPECT_NEAR(out[i + 2], std::pow(x, 1.995) * 65535, 1.5) << i;
    }
}

TEST(SigmoidColor, NeutralSlidersKeepBlackGreyAndWhiteAndSteepenTheMiddle)
{
    Engine(2);
    const Image src = Greys();
    Image out(src.size());
    auto p = Record(6);
    for (int b = 0; b < 6; ++b)
        p->p[b][0] = 0.5f;
    ASSERT_EQ(MP_calcPixelSigmoidColor(6, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(out[c], 0);
        EXPECT_NEAR(out[9 + c], 32768, 2);
        EXPECT_GE(out[15 + c], 65534);
        EXPECT_LT(out[6 + c], 16384 - 1000); // a quarter grey gets darker
        EXPECT_GT(out[12 + c], 49152 + 1000);
    }
}
