/*
 * Checks the automatic estimates for noise, colour, brightness, sharpness and contrast on small
 * synthetic pictures whose results can be worked out by hand. Image holds the pixels, and the
 * Estimators list gives the differing functions one call form so that a test can loop over them.
 * The fixture sets the thread count and silences the timing output before each test. Expected
 * values depend on sampling grids and divisors, so a change to either shows up here.
 */
#include "engine/core/settings.h"
#include "engine/image/estimators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
struct Image
{
    int width;
    int height;
    std::vector<std::uint16_t> px;
    // Widening before the multiplication keeps the sample count from overflowing int. Pixels are
    // interleaved RGB, row by row, and v fills all three channels.
    Image(int w, int h, std::uint16_t v = 0) : width(w), height(h), px(static_cast<std::size_t>(w) * h * 3, v)
    {
    }
    void Set(int x, int y, std::uint16_t r, std::uint16_t g, std::uint16_t b)
    {
        std::uint16_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

struct Estimator
{
    const char* name;
    std::function<float(const Image&)> run;
};

const std::vector<Estimator>& Estimators()
{
    // The order matters: the neutral values in the tiny-image test are matched by position, and
    // index 2 there means Gamma.
    static const std::vector<Estimator> all{
        {"DeNoise", [](const Image& i) { return MP_EstimateDeNoise(i.width, i.height, i.px.data(), 2); }},
        {"Color", [](const Image& i) { return MP_EstimateColor(i.width, i.height, i.px.data()); }},
        {"Gamma", [](const Image& i) { return MP_EstimateGamma(i.width, i.height, i.px.data()); }},
        {"Sharpen", [](const Image& i) { return MP_EstimateSharpen(i.width, i.height, 3, i.px.data()); }},
        {"Contrast",
         [](const Image& i) { return MP_EstimateContrast(i.width, i.height, i.px.data(), 0.1f); }},
    };
    return all;
}

class Estimate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_SetThreadCount(4);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override { MP_SetSettingDefaults(); }
};
} // namespace

TEST_F(Estimate, TinyImagesGiveTheNeutralEstimate)
{
    // Too small for a single centre: no division by a zero or negative count.
    const std::vector<float> neutral{0.0f, 0.0f, 0.5f, 0.0f, 0.0f};
    for (int size : {1, 2})
    {
        Image noisy(size, 1);
        noisy.Set(0, 0, 65535, 0, 30000);
        for (std::size_t i = 0; i < Estimators().size(); ++i)
            EXPECT_EQ(Estimators()[i].run(noisy), neutral[i])
                << Estimators()[i].name << " on " << size << " x 1";
    }
    Image square(2, 2);
    square.Set(0, 0, 65535, 0, 30000);
    square.Set(1, 1, 100, 60000, 9);
    for (std::size_t i = 0; i < Estimators().size(); ++i)
    {
        // The brightness has one sample here, the top-left pixel.
        const float expected = i == 2 ? 95535 * 0.33333f / 65535 : neutral[i];
        EXPECT_NEAR(Estimators()[i].run(square), expected, 1e-6) << Estimators()[i].name << " on 2 x 2";
    }
    // The counts of 7 x 9 and 9 x 7 images have one negative factor.
    for (const Image& thin : {Image(7, 9, 1000), Image(9, 7, 1000)})
    {
        // Elements of the braced list are const, hence the copy. The white pixel makes the picture
        // non-uniform, so a result of 0 cannot come from a flat image.
        Image copy = thin;
        copy.Set(3, 3, 65535, 65535, 65535);
        EXPECT_EQ(MP_EstimateDeNoise(copy.width, copy.height, copy.px.data(), 2), 0.0f);
        EXPECT_EQ(MP_EstimateSharpen(copy.width, copy.height, 3, copy.px.data()), 0.0f);
    }
}

TEST_F(Estimate, UniformImagesHaveNoNoiseDetailOrColour)
{
    for (std::uint16_t grey : {std::uint16_t(0), std::uint16_t(12345), std::uint16_t(65535)})
    {
        const Image flat(64, 48, grey);
        EXPECT_EQ(MP_EstimateDeNoise(flat.width, flat.height, flat.px.data(), 2), 0.0f);
        EXPECT_EQ(MP_EstimateSharpen(flat.width, flat.height, 3, flat.px.data()), 0.0f);
        EXPECT_EQ(MP_EstimateContrast(flat.width, flat.height, flat.px.data(), 0.1f), 0.0f);
        // The weight 0.33333 makes three equal channels add up to 0.99999 of the grey, so the
        // result is slightly low and needs the tolerance.
        EXPECT_NEAR(MP_EstimateGamma(flat.width, flat.height, flat.px.data()), grey / 65535.0, 1e-4);
    }
    EXPECT_EQ(MP_EstimateColor(9, 9, Image(9, 9, 0).px.data()), 0.0f);
    // A grey mean truncates one short: 3 / (m + 0.001) per sample, m = 32767.67.
    EXPECT_NEAR(MP_EstimateColor(9, 9, Image(9, 9, 32768).px.data()), 9 * 3 / 32767.67 * 0.33333 / 9, 1e-8);
    Image red(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            red.Set(x, y, 65535, 0, 0);
    // The mean is 65535 * 0.33333 = 21844.8, cut to 21844. The channels differ from it by 43691,
    // 21844 and 21844, together 87379, which is 4.0 times the mean.
    EXPECT_NEAR(MP_EstimateColor(9, 9, red.px.data()), 4.0 * 0.33333, 1e-4);
}

TEST_F(Estimate, SinglePeakGivesTheMaskResponses)
{
    // A white peak on black: both masks answer 48 x 65535 in total (16 x 65535 after the third).
    Image peak(14, 14);
    peak.Set(7, 7, 65535, 65535, 65535);
    const float third = 0.33333f * 48;
    const float root = std::sqrt(1.5707963705062866f);
    for (int threads : {1, 3, 8})
    {
        MP_SetThreadCount(threads);
        SCOPED_TRACE(threads);
        // 14 - 4 leaves 10 centres per axis, hence 10 * 10 in the divisor. With root about 1.2533
        // and third about 16, the result is near 0.334. It must hold for 8 threads too, where a
        // task gets fewer than two rows on average and the masks reach across task borders.
        EXPECT_NEAR(MP_EstimateDeNoise(14, 14, peak.px.data(), 1), 10 * root * third / (10 * 10 * 6), 1e-6);
        // The sharpness count assumes every third pixel: (12 / 3 - 2)^2 x 6.
        EXPECT_NEAR(MP_EstimateSharpen(14, 14, 1, peak.px.data()), root * third / (2 * 2 * 6), 1e-6);
        // No reduction needed: the copy is exact.
        EXPECT_NEAR(MP_EstimateContrast(14, 14, peak.px.data(), 1.0f), root * third / (10 * 10 * 6), 1e-6);
    }
}

TEST_F(Estimate, TimingLineOnlyWhileVerboseAndNoSliderHeld)
{
    const Image img(16, 16, 30000);
    struct Case
    {
        int verbose;
        int slider;
        bool printed;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}})
    {
        MP_UI_SetVerbose(c.verbose);
        MP_UI_SetSliderPressed(c.slider);
        ::testing::internal::CaptureStdout();
        MP_EstimateGamma(img.width, img.height, img.px.data());
        MP_EstimateContrast(img.width, img.height, img.px.data(), 0.1f);
        const std::string out = ::testing::internal::GetCapturedStdout();
        // The search starts after the elapsed time, which varies. The value is 30000 * 0.99999 /
        // 65535 = 0.457766, of which three decimals are compared.
        EXPECT_EQ(out.find(" ms Estimate Gamma - 0.457") != std::string::npos, c.printed) << out;
        EXPECT_EQ(out.find(" ms Estimate Contrast (0.100000 MP) - 0.000000\r\n") != std::string::npos,
                  c.printed)
            << out;
    }
}

TEST_F(Estimate, ResultsAreBitIdenticalForEveryThreadCount)
{
    // Every task used to restart the sampling grid at its own first row (more samples than the
    // divisor counts), and the partial sums followed the row split, so the last float digit
    // changed with the thread count.
    Image img(301, 257);
    // A fixed seed gives the same picture in each run. The sequence wraps at 32 bits, and the
    // upper half is used because the low bits of such a generator repeat after short periods.
    std::uint32_t seed = 12345;
    for (std::uint16_t& v : img.px)
    {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    std::vector<float> single;
    for (int threads : {1, 3, 8, 32})
    {
        MP_SetThreadCount(threads);
        std::vector<float> results;
        for (int step : {1, 2, 3})
        {
            results.push_back(MP_EstimateDeNoise(img.width, img.height, img.px.data(), step));
            results.push_back(MP_EstimateSharpen(img.width, img.height, step, img.px.data()));
        }
        results.push_back(MP_EstimateColor(img.width, img.height, img.px.data()));
        results.push_back(MP_EstimateGamma(img.width, img.height, img.px.data()));
        // The one-thread run comes first and becomes the reference. The comparison is exact on
        // purpose, since a tolerance would hide a sum that depends on how rows are split.
        if (single.empty()) single = results;
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], single[i]) << "threads " << threads << " result " << i;
    }
}
