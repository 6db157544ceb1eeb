/*
 * Runs a table of picture heads, all with one common signature, first with the abort switch on and
 * then with it off. The first run must return MP_ABORTED and leave the prefilled destination as it
 * was; the second, with the same arguments, must succeed. The switch is global, so it is on only
 * around the first call. A new head with this signature is covered by adding a row to the table.
 */
#include "engine/art/mandelbrot.h"
#include "engine/colour/balance.h"
#include "engine/colour/bwpoint.h"
#include "engine/colour/bwstretch.h"
#include "engine/colour/exposure.h"
#include "engine/colour/exposurevalue.h"
#include "engine/colour/grey.h"
#include "engine/colour/lightshadow.h"
#include "engine/colour/mix.h"
#include "engine/colour/palette.h"
#include "engine/colour/rgbtransform.h"
#include "engine/colour/saturation.h"
#include "engine/colour/shadowlight.h"
#include "engine/colour/tint.h"
#include "engine/colour/toning.h"
#include "engine/colour/weighedrgb.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/colorspace.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

// A head stopped by the abort switch says so and writes no row, whichever head it is.
TEST(HeadAbort, AbortedHeadsReportItAndLeaveTheDestination)
{
    struct Case
    {
        // Printed with a failed expectation, as the loop does not otherwise tell which head it was
        // running.
        const char* name;
        Head head;
    };
    const Case cases[] = {
        {"bwpoint", MP_calcPixelbwpoint},
        {"HalfWeighedBWPoint", MP_HalfWeighedBWPoint},
        {"RGBTransform", MP_calcPixelRGBTransform},
        {"ColorSpaceConversion", MP_calcPixelColorSpaceConversion},
        {"Mandelbrot", MP_calcPixelMandelbrot},
        {"SyntheticExpose", MP_calcPixelSyntheticExposePicture},
        {"ReExpose", MP_calcPixelReExposePicture},
        {"manualbwpoint", MP_calcPixelmanualbwpoint},
        {"automaticbwpoint", MP_calcPixelautomaticbwpoint},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint},
        {"Negative", MP_calcPixelNegative},
        {"Sepia", MP_calcPixelSepia},
        {"GammaColor", MP_calcPixelGammaColor},
        {"SigmoidColor", MP_calcPixelSigmoidColor},
        {"ColorBalance", MP_calcPixelColorBalance},
        {"ColorExchange", MP_calcPixelColorExchange},
        {"WeighedRGB", MP_calcPixelWeighedRGB},
        {"LightShadow", MP_calcPixelLightShadow},
        {"ColorLightShadow", MP_calcPixelColorLightShadow},
        {"ExposureValue", MP_calcPixelExposureValue},
        {"BalanceShadowLight", MP_calcPixelBalanceShadowLight},
        {"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight},
        {"Greyscale", MP_calcPixelGreyscale},
        {"ColorFilter", MP_calcPixelColorFilter},
        {"ColorIntensity", MP_calcPixelColorIntensity},
        {"ColorVibrance", MP_calcPixelColorVibrance},
        {"OriginalBlend", MP_calcPixelOriginalBlend},
        {"ColorMix", MP_calcPixelColorMix},
        {"ColorTemperature", MP_calcPixelColorTemperature},
        {"ColorTint", MP_calcPixelColorTint},
        {"RedEyes", MP_calcPixelRedEyes},
        {"ColorPalette", MP_calcPixelColorPalette},
        {"ColorSpectrum", MP_calcPixelColorSpectrum},
    };
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    // Record and destination are made anew for each head, so nothing one head leaves in them can
    // affect the next.
    for (const Case& c : cases)
    {
        auto p = Record(9);
        p->lummin = 0.2f;
        p->lummax = 0.8f;
        // The source is shared by all heads, but the destination starts with 9 in every channel,
        // so that a written row shows up in the comparison below.
        Image out(src.size(), 9);
        MP_UI_SetAbort(1);
        const int r = c.head(w, h, src.data(), out.data(), 6, 6, p.get());
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << c.name;
        EXPECT_EQ(out, Image(src.size(), 9)) << c.name;
        // The counter-check: the same record and buffers succeed once the switch is off, so the
        // refusal above came from the switch and not from the arguments.
        EXPECT_EQ(c.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS) << c.name;
    }
}
