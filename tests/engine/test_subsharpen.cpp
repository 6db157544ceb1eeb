#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/subsharpen.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
void Set(Image& img, int w, int x, int y, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    const std::size_t i = PixelAt(w, x, y);
    img[i] = r;
    img[i + 1] = g;
    img[i + 2] = b;
}
} // namespace

TEST(SubSharpen, StrengthZeroLeavesThePicture)
{
    Engine(3);
    const Image picture = Picture(17, 12);
    EXPECT_EQ(ApplyHead(MP_calcPixelSubSharpen, picture, 17, 12, TwoSliders(10, 0.0f, 0.7f).get()), picture);
}

// One gain for all three channels of the centre of a 3 x 3 picture, from its luminance between
// the window's extremes.
TEST(SubSharpen, GainFollowsTheWindow)
{
    struct Case
    {
        const char* what;
        float s, g;
        std::uint16_t centre[3];
        std::uint16_t neighbour; // one grey neighbour; the others are copies of the centre
        double gain;
    };
    const Case cases[] = {
        // Luminance 0 with blue 9 ((1802 x 9) >> 14 = 0) on black: lo 0, hi 0.5, fraction 0.
        {"black on black", 0.5f, 0.0f, {0, 0, 9}, 0, 0.5},
        {"0.5 over a window down to 0", 1.0f, 1.0f, {32768, 32768, 32768}, 0, 1.3306},
        {"0.2 under a window up to 0.8", 1.0f, 1.0f, {13107, 13107, 13107}, 52428, 0.6219},
        {"window weight 0: the pixel alone", 1.0f, 0.0f, {32768, 32768, 32768}, 0, 0.998},
    };
    for (const Case& c : cases)
    {
        Engine(2);
        Image img = Uniform(3, 3, c.centre[0], c.centre[1], c.centre[2]);
        Set(img, 3, 0, 0, c.neighbour, c.neighbour, c.neighbour);
        const Image out = ApplyHead(MP_calcPixelSubSharpen, img, 3, 3, TwoSliders(10, c.s, c.g).get());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[PixelAt(3, 1, 1) + ch], static_cast<int>(c.centre[ch] * c.gain),
                        1.0 + c.centre[ch] * 0.001)
                << c.what << " channel " << ch;
    }
}

// A gain above 1 stops each channel at 65535; the others keep the gain.
TEST(SubSharpen, ChannelsStopAtWhite)
{
    Engine(1);
    Image img = Uniform(3, 3, 0, 0, 0);
    Set(img, 3, 1, 1, 65000, 25000, 20000);
    const Image out = ApplyHead(MP_calcPixelSubSharpen, img, 3, 3, TwoSliders(10, 1.0f, 1.0f).get());
    EXPECT_EQ(out[PixelAt(3, 1, 1)], 65535);
    EXPECT_GT(out[PixelAt(3, 1, 1) + 1], 30000);
}

// In panorama mode the window of the first column reaches the last one.
TEST(SubSharpen, PanoramaModeWrapsTheWindow)
{
    Engine(2);
    Image img = Uniform(6, 3, 32768, 32768, 32768);
    Set(img, 6, 5, 1, 0, 0, 0);
    const auto p = TwoSliders(10, 1.0f, 1.0f);
    EXPECT_NEAR(ApplyHead(MP_calcPixelSubSharpen, img, 6, 3, p.get())[PixelAt(6, 0, 1)], 32768.0 * 0.998,
                40.0);
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(ApplyHead(MP_calcPixelSubSharpen, img, 6, 3, p.get())[PixelAt(6, 0, 1)], 43000);
    MP_UI_SetPanoramaMode(0);
}
