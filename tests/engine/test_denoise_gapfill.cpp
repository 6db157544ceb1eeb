#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_gapfill.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TmTest;

namespace
{
// Upper threshold t, pass setting q, mean share b, the curve at 1.
std::unique_ptr<Params> GapfillRecord(float t, float q, float b)
{
    auto p = Record(4);
    p->p[0][0] = t;
    p->p[1][0] = q;
    p->p[2][0] = b;
    Curve(p.get(), 3, {1, 1, 1, 1, 1, 1});
    return p;
}

Image Gapfill(const Image& src, int w, int h, Params* p)
{
    return ApplyHead(MP_calcPixelDeNoiseGapfill, src, w, h, p);
}

void SetGrey(Image& img, int w, int x, int y, std::uint16_t v)
{
    const std::size_t i = PixelAt(w, x, y);
    img[i] = img[i + 1] = img[i + 2] = v;
}
} // namespace

// Ten passes (q = 1) are ten single passes, each on the last one's result, with the threshold and
// the mean share narrowed to (10 - i) / 10 of t and b; progress comes after every pass.
TEST(DeNoiseGapfill, PassesNarrowTheBandFromTToATenth)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(3);
    const int w = 23, h = 17;
    const Image src = Noise(w, h, 5);
    const float t = 0.7f, b = 0.6f;
    reports.clear();
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
    const Image ten = Gapfill(src, w, h, GapfillRecord(t, 1.0f, b).get());
    ASSERT_EQ(reports.size(), 10u);
    EXPECT_FLOAT_EQ(reports[0], 0.1f);
    EXPECT_FLOAT_EQ(reports[9], 1.0f);

    Image single = src;
    for (int i = 0; i < 10; ++i)
    {
        const float k = static_cast<float>(10 - i);
        single = Gapfill(single, w, h, GapfillRecord(k * t / 10.0f, 0.0f, k * b / 10.0f).get());
    }
    EXPECT_EQ(ten, single);
    EXPECT_NE(ten, src);

    reports.clear();
    Gapfill(src, w, h, GapfillRecord(t, 0.0f, b).get());
    EXPECT_EQ(reports.size(), 1u);
    MP_SetProgressSink(nullptr);
}

// t = 0 leaves no band: every pass only normalises and truncates, a sample stays or loses a step.
TEST(DeNoiseGapfill, ThresholdZeroOnlyTruncates)
{
    Engine(2);
    const Image src = Noise(15, 11, 9);
    for (float q : {0.0f, 1.0f})
    {
        const Image out = Gapfill(src, 15, 11, GapfillRecord(0.0f, q, 0.5f).get());
        const int passes = q == 0.0f ? 1 : 10;
        for (std::size_t i = 0; i < src.size(); ++i)
        {
            EXPECT_LE(out[i], src[i]);
            EXPECT_GE(out[i] + passes, src[i]);
        }
    }
}

// Flat areas lie below the band, hard edges above it: both stay.
TEST(DeNoiseGapfill, FlatAreasAndHardEdgesStay)
{
    Engine(3);
    Image img = Uniform(12, 8, 20000, 21000, 22000);
    EXPECT_LE(MaxDifference(Gapfill(img, 12, 8, GapfillRecord(0.3f, 0.5f, 0.5f).get()), img), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 6; x < 12; ++x)
            SetGrey(img, 12, x, y, 65535);
    EXPECT_LE(MaxDifference(Gapfill(img, 12, 8, GapfillRecord(0.3f, 0.5f, 0.5f).get()), img), 1);
}

// Inside the band, b = 0 takes the median and b = 1 the mean; opacity 50 % the midpoint with the
// source.
TEST(DeNoiseGapfill, MeanShareMixesMedianAndMean)
{
    Engine(1);
    Image img = Uniform(5, 5, 20000, 20000, 20000);
    SetGrey(img, 5, 2, 2, 26000);
    const std::size_t c = PixelAt(5, 2, 2);
    EXPECT_NEAR(Gapfill(img, 5, 5, GapfillRecord(0.5f, 0.0f, 0.0f).get())[c], 20000.0, 1.0);
    const double mean = (8.0 * 20000 + 26000) / 9.0;
    EXPECT_NEAR(Gapfill(img, 5, 5, GapfillRecord(0.5f, 0.0f, 1.0f).get())[c], mean, 1.0);
    auto half = GapfillRecord(0.5f, 0.0f, 1.0f);
    half->p[4][1] = 50.0f;
    EXPECT_NEAR(Gapfill(img, 5, 5, half.get())[c], (mean + 26000.0) / 2.0, 1.0);
}
