#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> MinMaxRecord(float s)
{
    auto p = Record(2);
    p->p[0][0] = s;
    Curve(p.get(), 1, {1, 1, 1, 1, 1, 1});
    return p;
}

Image RunHead(const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 1);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

void Set(Image& img, int w, int x, int y, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
    img[i] = r;
    img[i + 1] = g;
    img[i + 2] = b;
}

std::size_t At(int w, int x, int y)
{
    return (static_cast<std::size_t>(y) * w + x) * 3;
}
} // namespace

TEST(DeNoiseMinMax, StrengthZeroBlackPixelsAndFlatAreasStayAsTheyAre)
{
    Engine(3);
    const Image picture = Picture(11, 8);
    EXPECT_EQ(RunHead(picture, 11, 8, MinMaxRecord(0.0f).get()), picture);

    Image flat = Uniform(5, 5, 12000, 30000, 5000);
    EXPECT_EQ(RunHead(flat, 5, 5, MinMaxRecord(1.0f).get()), flat);

    // A black pixel among grey ones is never scaled; its grey neighbours may be.
    Set(flat, 5, 2, 2, 0, 0, 0);
    const Image out = RunHead(flat, 5, 5, MinMaxRecord(1.0f).get());
    EXPECT_EQ(out[At(5, 2, 2)], 0);
    EXPECT_EQ(out[At(5, 2, 2) + 1], 0);
}

// In a flat area a slightly darker pixel moves most of the way to the neighbourhood mean, all
// channels by one factor.
TEST(DeNoiseMinMax, SmoothsTowardsTheMeanWithOneFactorForAllChannels)
{
    Engine(2);
    Image img = Uniform(5, 5, 30500, 30500, 30500);
    Set(img, 5, 2, 2, 24000, 30000, 36000);
    const Image out = RunHead(img, 5, 5, MinMaxRecord(1.0f).get());
    const double lum0 = 0.3 * 24000 + 0.59 * 30000 + 0.11 * 36000;
    const double lum1 = 0.3 * out[At(5, 2, 2)] + 0.59 * out[At(5, 2, 2) + 1] + 0.11 * out[At(5, 2, 2) + 2];
    EXPECT_GT(lum1, lum0);
    EXPECT_NEAR(lum1, 30500.0, 250.0);
    EXPECT_NEAR(out[At(5, 2, 2) + 2] / static_cast<double>(out[At(5, 2, 2)]), 1.5, 0.001);
}

// A dark pixel in a brighter flat area is scaled up strongly; the result stops at 65535.
TEST(DeNoiseMinMax, DarkPixelInABrightAreaClampsAtWhite)
{
    Engine(1);
    Image img = Uniform(3, 3, 20000, 20000, 20000);
    Set(img, 3, 1, 1, 300, 1000, 20000);
    const Image out = RunHead(img, 3, 3, MinMaxRecord(1.0f).get());
    EXPECT_EQ(out[At(3, 1, 1) + 2], 65535);
    EXPECT_GT(out[At(3, 1, 1)], 900);
    EXPECT_LT(out[At(3, 1, 1)], 65535);
}

// A curve of 0 switches the step off at every luminance.
TEST(DeNoiseMinMax, CurveZeroLeavesThePicture)
{
    Engine(2);
    const Image picture = Picture(9, 6);
    auto p = MinMaxRecord(1.0f);
    Curve(p.get(), 1, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(RunHead(picture, 9, 6, p.get()), picture);
}

// The luminance-only form gives, for every variant of the rows, exactly the luminance of the
// picture the head writes: the local contrast takes it in place of a de-noised copy. The
// luminance weights come from their own record, and the 14-bit sum wraps as a plane's would.
TEST(DeNoiseMinMax, LuminanceFormGivesTheLuminanceOfTheHeadsPicture)
{
    struct Case
    {
        const char* name;
        int threads;
        bool panorama;
        float opacity;  // below 100: the generic variant
        float lumScale; // luminance weights of the weighing record, times this
    };
    const Case cases[] = {{"fast", 1, false, 100.0f, 1.0f},
                          {"fast, three threads", 3, false, 100.0f, 1.0f},
                          {"generic", 3, false, 60.0f, 1.0f},
                          {"panorama", 3, true, 100.0f, 1.0f},
                          {"weights past full scale", 3, false, 100.0f, 2.5f}};
    const int w = 17, h = 13;
    const Image picture = Picture(w, h);
    for (const Case& k : cases)
    {
        Engine(k.threads);
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        auto p = MinMaxRecord(0.8f);
        p->p[2][1] = k.opacity;
        auto weighing = MinMaxRecord(0.8f);
        weighing->lumr *= k.lumScale;
        weighing->lumg *= k.lumScale;
        weighing->lumb *= k.lumScale;
        const Image image = RunHead(picture, w, h, p.get());
        std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h, 1);
        EXPECT_EQ(MP_DeNoiseMinMaxLuminance(w, h, picture.data(), plane.data(), p.get(), weighing.get()),
                  MP_SUCCESS);
        const MP_Luminance16Weights weights = MP_Luminance16WeightsOf(weighing.get());
        std::vector<std::uint16_t> expected(plane.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const std::int64_t sum =
                weights.r * image[3 * i] + weights.g * image[3 * i + 1] + weights.b * image[3 * i + 2];
            expected[i] = static_cast<std::uint16_t>(sum >> 14);
        }
        EXPECT_EQ(plane, expected) << k.name;
        if (k.lumScale > 1.0f)
        {
            EXPECT_TRUE(std::any_of(image.begin(), image.end(), [](int v) { return v > 30000; }));
        }
    }
    Engine(3);
}

TEST(DeNoiseMinMax, LuminanceFormWithoutItsScratchBlockOrAfterAnAbortWritesNothing)
{
    Engine(2);
    const int w = 9, h = 7;
    const Image picture = Picture(w, h);
    auto p = MinMaxRecord(0.8f);
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h, 5);
    MP_FreeScratchBuffer();
    MP_SetScratchBufferLimit(static_cast<std::uint64_t>(w) * h * 2 - 1);
    EXPECT_EQ(MP_DeNoiseMinMaxLuminance(w, h, picture.data(), plane.data(), p.get(), p.get()),
              MP_OUTOFMEMORY);
    MP_SetScratchBufferLimit(~std::uint64_t(0));
    EXPECT_EQ(plane, std::vector<std::uint16_t>(plane.size(), 5));
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_DeNoiseMinMaxLuminance(w, h, picture.data(), plane.data(), p.get(), p.get()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(plane, std::vector<std::uint16_t>(plane.size(), 5));
}
