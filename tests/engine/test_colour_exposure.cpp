/*
 * Checks the two exposure heads, which brighten or darken a picture according to their sliders.
 * The synthetic one has its neutral position at 0.5, while the re-exposing one goes from a first
 * setting to a second and changes nothing when they are equal. The tests call the heads directly
 * for their curves, then by key through the dispatcher to show that buffers and thread count do
 * not matter.
 */
#include "engine/colour/exposure.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
// For the re-exposing head a is the setting the picture has and b the one it should get.
std::unique_ptr<Params> Exposure(float a, float b = 0.0f)
{
    return TwoSliders(5, a, b);
}
} // namespace

TEST(SyntheticExpose, FullSliderWhitensMidGreyAndZeroDarkensItToBlack)
{
    Engine(4);
    Image out(3 * 4);
    // Mid grey, a grey of 0.45, light grey and white.
    const Image grey = {32768, 32768, 32768, 29491, 29491, 29491, 52428, 52428, 52428, 65535, 65535, 65535};
    // At full slider even the grey of 0.45 has to reach white, so the whole picture is expected at
    // 65535.
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(4, 1, grey.data(), out.data(), 6, 6, Exposure(1.0f).get()),
              MP_SUCCESS);
    EXPECT_EQ(out, Image(12, 65535));

    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(4, 1, grey.data(), out.data(), 6, 6, Exposure(0.0f).get()),
              MP_SUCCESS);
    // Gain l^2 and offset 0.125: mid grey lands just above black, darker greys on it.
    EXPECT_LT(out[0], 64);
    // 0.45 cubed is 0.091, less than the offset 0.125, so the result is held at 0. Light grey
    // gives 0.8 cubed - 0.125 = 0.387, about 25360, well over the bound below.
    EXPECT_EQ(out[3], 0);
    EXPECT_GT(out[6], 20000);
    // White reads the last table entry: c * 1 - 0.125.
    EXPECT_NEAR(out[9], 0.875 * 65535, 2);
}

TEST(SyntheticExpose, NeutralSliderKeepsEveryLevelOrOneBelow)
{
    Engine(3);
    const Image src = Levels();
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(kLevelsWidth, 1, src.data(), out.data(), 6, 6,
                                                 Exposure(0.5f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - out[i], 1u) << i;
}

TEST(ReExpose, EqualSettingsKeepEveryLevelOrOneBelowAndTheDirectionFollowsTheTarget)
{
    Engine(3);
    const Image src = Levels();
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelReExposePicture(kLevelsWidth, 1, src.data(), out.data(), 6, 6,
                                          Exposure(0.3f, 0.3f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - out[i], 1u) << i;

    struct Case
    {
        float a, b;
        bool brighter;
    };
    // The first case goes down from 0.6 to 0.2 and must darken, the second goes up and must
    // brighten.
    for (const Case c : {Case{0.6f, 0.2f, false}, Case{0.2f, 0.6f, true}})
    {
        ASSERT_EQ(MP_calcPixelReExposePicture(kLevelsWidth, 1, src.data(), out.data(), 6, 6,
                                              Exposure(c.a, c.b).get()),
                  MP_SUCCESS);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[65535], 65535);
        // Both ends stay fixed, so the direction is read at mid grey, where it must exceed 1000
        // levels. The loop after it demands that no level falls below the one before it.
        const int mid = out[32768] - 32768;
        EXPECT_TRUE(c.brighter ? mid > 1000 : mid < -1000) << c.a << " -> " << c.b << ": " << mid;
        for (int i = 1; i < 65536; ++i)
            ASSERT_LE(out[i - 1], out[i]) << i;
    }
}

// Both run through the dispatcher, in place as the series does, alike for every thread count.
TEST(ExposureHeads, InPlaceByKeyEqualsSeparateBuffersAtAnyThreadCount)
{
    // 300 rows do not divide evenly by 7 threads, so the stripes differ in height.
    const int w = 37, h = 300;
    const Image src = Picture(w, h);
    for (const char* key : {"MP_calcPixelSyntheticExposePicture", "MP_calcPixelReExposePicture"})
        for (float v : {0.2f, 0.8f})
        {
            Engine(1);
            Image separate(src.size());
            ASSERT_EQ(MP_RunPixelOperation(key, w, h, src.data(), separate.data(), 6, 6,
                                           Exposure(v, 0.5f).get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            // Without this check, a head that only copied its source would pass the comparison
            // below.
            EXPECT_NE(separate, src) << key;
            Engine(7);
            // Source and destination are one buffer, so a sample read after it was written would
            // be changed twice and differ from the separate run.
            Image inPlace = src;
            ASSERT_EQ(MP_RunPixelOperation(key, w, h, inPlace.data(), inPlace.data(), 6, 6,
                                           Exposure(v, 0.5f).get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(inPlace, separate) << key << " " << v;
        }
}
