#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/detail/highlight.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// Strength k, neighbourhood size, exponent slider.
std::unique_ptr<Params> RecoverRecord(float k, float size = 0.3f, float exponent = 0.0f)
{
    auto p = Record(3);
    p->p[0][0] = k;
    p->p[1][0] = size;
    p->p[2][0] = exponent;
    return p;
}

// Passes slider, strength, curve shape.
std::unique_ptr<Params> ProtectRecord(float passes, float strength, float shape)
{
    auto p = Record(3);
    p->p[0][0] = passes;
    p->p[1][0] = strength;
    p->p[2][0] = shape;
    return p;
}
} // namespace

TEST(HighlightRecover, StrengthZeroKeepsThePictureAndBlackStaysBlack)
{
    Engine(3);
    Image picture = Picture(19, 14);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelHighlightRecover, picture, 19, 14, RecoverRecord(0.0f).get()),
                      picture),
        1);
    for (int x = 0; x < 19; ++x)
        for (int c = 0; c < 3; ++c)
            picture[PixelAt(19, x, 7) + c] = 0;
    const Image out = ApplyHead(MP_calcPixelHighlightRecover, picture, 19, 14, RecoverRecord(1.0f).get());
    for (int x = 0; x < 19; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[PixelAt(19, x, 7) + c], 0);
}

// Where both the pixel and its surroundings are bright the channels go towards their squares: a
// bright pixel inside a bright area loses more than the same pixel alone in a dark one, dark
// parts lose little, and grey stays grey.
TEST(HighlightRecover, CompressesWhereTheSurroundingsAreBright)
{
    Engine(2);
    const int w = 64, h = 32; // neighbourhood slider 1: a box of radius 8, twice
    Image img = Uniform(w, h, 6000, 6000, 6000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = 60000;
    for (int c = 0; c < 3; ++c)
        img[PixelAt(w, 8, h / 2) + c] = 60000;
    const Image out = ApplyHead(MP_calcPixelHighlightRecover, img, w, h, RecoverRecord(1.0f, 1.0f).get());
    const std::size_t inside = PixelAt(w, 3 * w / 4, h / 2), alone = PixelAt(w, 8, h / 2),
                      dark = PixelAt(w, 20, 4);
    EXPECT_LT(out[inside] + 5000, out[alone]);
    EXPECT_LT(out[alone], 60000);
    EXPECT_GT(out[dark], 6000 * 0.9);
    EXPECT_LE(out[dark], 6000);
    for (std::size_t i : {inside, alone, dark})
    {
        EXPECT_NEAR(out[i + 1], out[i], 1.0);
        EXPECT_NEAR(out[i + 2], out[i], 1.0);
    }
}

TEST(HighlightRecover, ReportsAfterEachOfItsFourPasses)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(2);
    reports.clear();
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
    ApplyHead(MP_calcPixelHighlightRecover, Picture(9, 300), 9, 300, RecoverRecord(0.8f).get());
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    MP_SetProgressSink(nullptr);
}

TEST(HighlightProtect, PassesSliderRunsOneToTenPassesOnTheLastResult)
{
    Engine(3);
    const Image src = Picture(11, 9);
    // Shape 0 gives the same curve for every pass count.
    Image once = src;
    ASSERT_EQ(MP_calcPixelHighlightProtect(11, 9, once.data(), once.data(), 6, 6,
                                           ProtectRecord(0.0f, 0.8f, 0.0f).get()),
              MP_SUCCESS);
    EXPECT_NE(once, src);
    Image tenTimes = src;
    for (int i = 0; i < 10; ++i)
        MP_calcPixelHighlightProtect(11, 9, tenTimes.data(), tenTimes.data(), 6, 6,
                                     ProtectRecord(0.0f, 0.8f, 0.0f).get());
    EXPECT_EQ(ApplyHead(MP_calcPixelHighlightProtect, src, 11, 9, ProtectRecord(1.0f, 0.8f, 0.0f).get()),
              tenTimes);
}

// Black and white have no luminance inside 0..1 to bend; white stays white also when the
// luminance weights add up to just below 1 in float.
TEST(HighlightProtect, BlackAndWhiteStay)
{
    Engine(2);
    Image img = Uniform(4, 2, 0, 0, 0);
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            img[PixelAt(4, x, 1) + c] = 65535;
    // Weights adding up to 1, and to 0.99999994 in float.
    for (float lumb : {0.114f, 0.1139999f})
    {
        auto p = ProtectRecord(0.5f, 1.0f, 0.7f);
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = lumb;
        EXPECT_EQ(ApplyHead(MP_calcPixelHighlightProtect, img, 4, 2, p.get()), img) << lumb;
    }
}

// Strength 0: the effect is the luminance-cubed mix of the bent channels and the pixel.
TEST(HighlightProtect, StrengthZeroMixesTheCurveByTheLuminanceCubed)
{
    Engine(1);
    const double rgb[3] = {0.6, 0.5, 0.4};
    const Image img = Uniform(2, 2, 39321, 32767, 26214);
    const Image out =
        ApplyHead(MP_calcPixelHighlightProtect, img, 2, 2, ProtectRecord(0.0f, 0.0f, 0.5f).get());
    // One pass: g = sqrt(19 / 20) x 0.45 x 0.5 + 0.25, below 0.5, so P = 10 x g / 4.
    const double P = 10.0 * (std::sqrt(19.0 / 20.0) * 0.45 * 0.5 + 0.25) * 0.25;
    double L[3], sumL = 0.0, sum = 0.0;
    for (int c = 0; c < 3; ++c)
    {
        L[c] = std::pow(std::log(1.0 + rgb[c]), P) / std::pow(std::log(2.0), P);
        sumL += L[c];
        sum += rgb[c];
    }
    const double Y = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2], q = Y * Y * Y;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], 65535.0 * (std::min(1.0, L[c] * sum / sumL) * q + rgb[c] * (1.0 - q)), 3.0) << c;
}
