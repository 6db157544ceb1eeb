/*
 * Checks the exposure head, whose main slider is joined by a fine one of a tenth of its weight.
 * Brightening is a gain followed by a power. Darkening also depends on the picture, since it
 * stretches a share of the result between the darkest and the brightest pixel. For that reason the
 * dark tests use pictures of one or two greys, whose range is known, and compare them with a model
 * computed here in double.
 */
#include "engine/colour/exposurevalue.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
Image Apply(int w, int h, const Image& src, float exposure, float fine)
{
    Image out(src.size());
    // EXPECT, not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(
        MP_calcPixelExposureValue(w, h, src.data(), out.data(), 6, 6, TwoSliders(2, exposure, fine).get()),
        MP_SUCCESS);
    return out;
}

// The curve of the darkest setting (exposure 0, fine 0.5): b = -1 / 1.1.
double DarkCurve(double x)
{
    // b is the size of the setting, here 0.909. The level is divided by 4.409 and raised to the
    // power 1.704, so 40000 becomes about 0.0344.
    const double b = 1.0 / 1.1;
    return std::pow(x / (1.0 + 3.75 * b), 1.0 / (1.0 - 0.5 * b * b));
}
constexpr double kDarkShare = 0.1 / 1.1;
} // namespace

TEST(ExposureValue, NeutralKeepsEveryLevelAndFullExposureWhitensAboveASixth)
{
    Engine(3);
    const Image src = Levels();
    const Image neutral = Apply(kLevelsWidth, 1, src, 0.5f, 0.5f);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - neutral[i], 1) << i;

    // Gain 6, power about 0.71: white from 65535 / 6 on.
    const Image bright = Apply(kLevelsWidth, 1, src, 1.0f, 0.5f);
    for (int i = 0; i < 65536; i += 7)
    {
        const bool white = bright[i] == 65535;
        // The levels within 2 of 65535 / 6 = 10922 are left out, as rounding decides whether they
        // are white.
        if (i > 65535 / 6 + 2 || i < 65535 / 6 - 2)
        {
            ASSERT_EQ(white, i > 65535 / 6) << i;
        }
    }
    EXPECT_GT(bright[3000], 3 * 3000);
}

TEST(ExposureValue, DarkeningStretchesAShareBetweenTheDarkestAndBrightestPixel)
{
    Engine(2);
    // Uniform grey: the range is empty, so each value becomes v (1 - a).
    const Image grey = Uniform(5, 4, 40000, 40000, 40000);
    const double v = DarkCurve(40000.0 / 65535.0);
    // With the range empty nothing is added back: 0.0344 * 0.909 * 65535 is about 2049.
    for (std::uint16_t s : Apply(5, 4, grey, 0.0f, 0.5f))
        ASSERT_NEAR(s, v * (1.0 - kDarkShare) * 65535.0, 1.5);

    // Two greys: the darker keeps lo (1 - a), the brighter reaches hi (1 - a) + a.
    Image two = Uniform(2, 1, 20000, 20000, 20000);
    // Sample 3 begins the second pixel. The results are about 629 for the darker grey and 10047
    // for the brighter one, which gains the whole share of 0.0909.
    std::fill(two.begin() + 3, two.end(), 60000);
    const Image out = Apply(2, 1, two, 0.0f, 0.5f);
    const double lo = DarkCurve(20000.0 / 65535.0), hi = DarkCurve(60000.0 / 65535.0);
    EXPECT_NEAR(out[0], lo * (1.0 - kDarkShare) * 65535.0, 1.5);
    EXPECT_NEAR(out[3], (hi * (1.0 - kDarkShare) + kDarkShare) * 65535.0, 1.5);
}

TEST(ExposureValue, FineSliderWeighsATenth)
{
    Engine(2);
    const Image src = Levels();
    const Image fine = Apply(kLevelsWidth, 1, src, 0.5f, 1.0f);
    // A fine slider moved by 0.5 counts as much as the main slider moved by 0.05, so both pictures
    // have to agree to within one level.
    const Image coarse = Apply(kLevelsWidth, 1, src, 0.5f + 0.05f, 0.5f);
    EXPECT_LE(MaxDifference(fine, coarse), 1);
    EXPECT_GT(fine[32768], 32768 + 5000);
}
