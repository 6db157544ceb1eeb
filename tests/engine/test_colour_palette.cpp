#include "engine/colour/palette.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TmTest;

namespace
{
// All eight sliders at `all`, then slider k at `value`.
std::unique_ptr<Params> Sliders(float all, int k = 0, float value = -1.0f)
{
    auto p = Record(8);
    for (int b = 0; b < 8; ++b)
        p->p[b][0] = all;
    if (value >= 0.0f) p->p[k][0] = value;
    return p;
}

struct PaletteHead
{
    const char* name;
    Head head;
};
const PaletteHead kHeads[] = {{"Palette", MP_calcPixelColorPalette}, {"Spectrum", MP_calcPixelColorSpectrum}};
} // namespace

// Neutral sliders: only the trip to HSV and back, and grey gets the least saturation 0.001 (its
// chroma of 0 counts as 0.001), which takes 0.001 off two of its channels.
TEST(ColorPalette, NeutralSlidersKeepTheImage)
{
    Engine(3);
    const Image src = Picture(31, 6);
    const Image greys = {0, 0, 0, 100, 100, 100, 30000, 30000, 30000, 65535, 65535, 65535};
    for (const PaletteHead& h : kHeads)
    {
        const Image out = ApplyRow(h.head, src, Sliders(0.5f).get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(out[i] - src[i]), 2) << h.name << " " << i;
        const Image grey = ApplyRow(h.head, greys, Sliders(0.5f).get());
        for (std::size_t i = 0; i < greys.size(); ++i)
            EXPECT_LE(greys[i] - grey[i], 67) << h.name << " " << i;
    }
}

TEST(ColorSpectrum, RedSliderDarkensPureRedWhileThePaletteKeepsIt)
{
    Engine(2);
    const Image red = {65535, 0, 0, 30000, 0, 0};
    const Image spectrum = ApplyRow(MP_calcPixelColorSpectrum, red, Sliders(0.5f, 0, 1.0f).get());
    EXPECT_NEAR(spectrum[0] / 65535.0, 0.512, 0.002);
    EXPECT_EQ(spectrum[1], 0);
    EXPECT_EQ(spectrum[2], 0);
    EXPECT_LT(spectrum[3], 30000 - 0.4 * 65535); // the value falls by half the weight, whatever it was
    EXPECT_EQ(ApplyRow(MP_calcPixelColorPalette, red, Sliders(0.5f, 0, 1.0f).get()), red);
    // Taking red away desaturates it in both; the cyan slider, opposite, hardly touches it.
    for (const PaletteHead& h : kHeads)
    {
        const Image less = ApplyRow(h.head, red, Sliders(0.5f, 0, 0.0f).get());
        EXPECT_GT(less[1], 30000) << h.name;
        const Image cyan = ApplyRow(h.head, red, Sliders(0.5f, 4, 1.0f).get());
        EXPECT_LE(std::abs(cyan[0] - red[0]) + cyan[1] + cyan[2], 4) << h.name;
    }
}

TEST(ColorPalette, BlackStaysBlackOnlyInThePalette)
{
    Engine(2);
    const Image black = {0, 0, 0};
    EXPECT_EQ(ApplyRow(MP_calcPixelColorPalette, black, Sliders(0.0f).get()), black);
    const Image lifted = ApplyRow(MP_calcPixelColorSpectrum, black, Sliders(0.0f).get());
    EXPECT_GT(lifted[0], 1000);
    EXPECT_NEAR(lifted[1], lifted[0], lifted[0] * 0.002 + 1);
    EXPECT_NEAR(lifted[2], lifted[0], lifted[0] * 0.002 + 1);
}
