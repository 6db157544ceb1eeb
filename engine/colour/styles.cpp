/*
 * Builds each look by running a chain of other image heads, described as tables of steps. A step
 * names its head, a function that turns the look's sliders into that head's settings, the layer
 * values and an optional kernel size. MP_RunStyleLook reads the sliders once and runs the steps in
 * table order: the first reads the source, the later ones rework a work image, and MP_FinishEffect
 * then combines source and work image into the destination. IndianSummer starts with a hue task of
 * its own and adds two optional steps through the same RunStep. The steps of a run share one
 * private copy of the record and the global progress values.
 */
#include "engine/colour/styles.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace
{
using Sliders = MP_StyleSliders;

// Six control points (x0, y0, ... x5, y5) into a curve block.
void SetCurve(Params* c, int block, const float (&xy)[12])
{
    // The block must have room for twelve floats; what lies behind them keeps the value that the
    // record copy already had.
    std::memcpy(c->p[block], xy, sizeof(xy));
}

// A curve through x = 0, 0.2 ... 1 with the given heights.
void SetHeights(Params* c, int block, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float xy[12] = {0.0f, y0, 0.2f, y1, 0.4f, y2, 0.6f, y3, 0.8f, y4, 1.0f, y5};
    SetCurve(c, block, xy);
}

// Used as a mask, these heights favour the midtones and fade to nothing at black and white, while
// those of Flat weigh every level alike.
void Bell(Params* c, int block)
{
    SetHeights(c, block, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
}

void Flat(Params* c, int block)
{
    SetHeights(c, block, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void SetColour(Params* c, int block, float r, float g, float b)
{
    // Slots 2 to 4 leave 0 and 1 free for a position, the same layout in which ReadSliders finds
    // both in block 3.
    c->p[block][2] = r;
    c->p[block][3] = g;
    c->p[block][4] = b;
}

void SetPosition(Params* c, int block, const Sliders& s)
{
    c->p[block][0] = s.position[0];
    c->p[block][1] = s.position[1];
}

// The two steps most looks end with: luminance dynamics and grain, from the slider given.
template <int K> void DynamicLuminance(Params* c, const Sliders& s)
{
    // A step's function receives just the record and the sliders, so the number of the slider to
    // read has to be a template argument.
    c->p[0][0] = s.s[K];
    c->p[1][0] = 0.0f;
}

template <int K> void Grain(Params* c, const Sliders& s)
{
    c->p[0][0] = s.s[K];
    c->p[1][0] = 0.1f;
    Bell(c, 2);
}

// The fine and the wide local contrast steps that several looks share, steered by slider 0.
void FineLocalContrast(Params* c, const Sliders& s)
{
    c->p[0][0] = 0.1f;
    c->p[1][0] = 0.25f - s.s[0] / 4.0f;
    Bell(c, 2);
}

void WideLocalContrast(Params* c, const Sliders& s)
{
    c->p[0][0] = 1.0f;
    // From a common 0.25 at strength 0 the two steps part: at strength 1 the fine one reaches 0
    // and this one 0.75.
    c->p[1][0] = 0.25f + s.s[0] / 2.0f;
    Bell(c, 2);
}

constexpr const char* kLightShadow = "MP_calcPixelLightShadow";
constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBasicTools = "MP_calcPixelBasicTools";
constexpr const char* kDynamicLuminance = "MP_calcPixelDynamicLuminance";
constexpr const char* kGrain = "MP_calcPixelAddGrain";
constexpr const char* kGradation = "MP_calcPixelGradationLagrange";
constexpr const char* kSharpen = "MP_calcPixelSharpen";
constexpr const char* kBloom = "MP_calcPixelImageBloom";
constexpr const char* kFocus = "MP_calcPixelFocus";
constexpr const char* kCenterLight = "MP_calcPixelCenterLight";

// After the function come the layer block, the layer mode, whether strength sets the opacity, the
// block to clear and the disc size. The two blocks follow the head's own settings: this head fills
// 0 and 1, so its layer is 2 and block 3 is cleared. RunStep writes them after the function has
// run, so a number too low would overwrite a setting.
constexpr MP_StyleStep kDynamicLuminanceStep{kDynamicLuminance, DynamicLuminance<1>, 2, 0, false, 3, 0.0f};
constexpr MP_StyleStep kGrainStep{kGrain, Grain<2>, 3, 0, false, 4, 0.0f};

constexpr MP_StyleStep kButtercream[] = {
    {kLightShadow,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 1.0f;
         c->p[1][0] = 0.0f;
         c->p[2][0] = 0.5f - s.s[0] / 4.0f;
         c->p[3][0] = 0.5f + s.s[0] / 4.0f;
     },
     4, 0, false, 5, 0.0f},
    {"MP_calcPixelColorMix",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.8f * s.s[0];
         SetColour(c, 1, s.colour[0], s.colour[1], s.colour[2]);
     },
     2, 0, false, 3, 0.0f},
    {"MP_calcPixelSepia",
     [](Params* c, const Sliders&)
     {
         // Neither curve nor colour follows a slider. Strength enters through the opacity flag of
         // this step instead: a slider of 0.3 runs it at opacity 30.
         SetHeights(c, 0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f);
         SetColour(c, 1, 0.1f, 0.1f, 0.8f);
     },
     2, 0, true, 3, 0.0f},
    {kLocalContrast, FineLocalContrast, 3, 0, false, 4, 0.0f},
    {kBasicTools,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f;
         c->p[1][0] = 0.5f;
         c->p[2][0] = 0.5f + s.s[0] / 4.0f;
         Flat(c, 3);
     },
     4, 0, false, 5, 0.0f},
    kDynamicLuminanceStep,
    kGrainStep,
};

// Three steps use the position the user set, and each head expects it in a different block: 4 for
// the chromatic move, 2 for the focus and 3 for the centre light.
constexpr MP_StyleStep kHolga[] = {
    {"MP_calcPixelChromaticMove",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 1.0f;
         c->p[1][0] = 1.0f;
         c->p[2][0] = 0.0f;
         c->p[3][0] = 0.0f;
         SetPosition(c, 4, s);
     },
     5, 1, true, 6, 0.0f},
    {kFocus,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.16f;
         c->p[1][0] = 0.7f;
         SetPosition(c, 2, s);
     },
     3, 6, true, 4, 0.0f},
    {kLightShadow,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 1.0f;
         c->p[1][0] = 0.0f;
         c->p[2][0] = 0.5f - 0.3f * s.s[0];
         c->p[3][0] = 0.5f + s.s[0] / 4.0f;
     },
     4, 0, false, 5, 0.0f},
    {kCenterLight,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f + s.s[0] / 4.0f;
         c->p[1][0] = 0.5f - 0.4f * s.s[0];
         c->p[2][0] = 1.0f;
         SetPosition(c, 3, s);
     },
     4, 0, false, 5, 0.0f},
    kDynamicLuminanceStep,
    kGrainStep,
};

constexpr MP_StyleStep kOrton[] = {
    {kBasicTools,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f;
         c->p[1][0] = 0.5f;
         c->p[2][0] = 0.5f + 0.1f * s.s[0];
         Bell(c, 3);
     },
     4, 0, false, 5, 0.0f},
    {"MP_calcPixelImageSmooth",
     [](Params* c, const Sliders&)
     {
         c->p[0][0] = 0.2f;
         c->p[1][0] = 0.5f;
         Bell(c, 2);
     },
     3, 0, true, 4, 0.0f},
    {kLocalContrast,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.2f;
         c->p[1][0] = 0.25f + s.s[0] / 2.0f;
         Bell(c, 2);
     },
     3, 0, false, 4, 0.0f},
    {"MP_calcPixelSoftRGBContrast",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f;
         c->p[1][0] = s.s[0];
         SetHeights(c, 2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f);
     },
     3, 0, false, 4, 0.0f},
    kDynamicLuminanceStep,
    kGrainStep,
};

// Strength 0 leaves the gradation curve of this chain on the diagonal; strength 1 lifts just its
// points at 0.2 and 0.4, to 0.24 and 0.43.
constexpr MP_StyleStep kLomo[] = {
    {kCenterLight,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f + 0.15f * s.s[0];
         c->p[1][0] = 0.5f - s.s[0] / 2.0f;
         c->p[2][0] = 1.0f;
         SetPosition(c, 3, s);
     },
     4, 0, false, 5, 0.0f},
    {kBasicTools,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f - 0.05f * s.s[0];
         c->p[1][0] = 0.5f + s.s[0] / 4.0f;
         c->p[2][0] = 0.5f;
         Bell(c, 3);
     },
     4, 0, false, 5, 0.0f},
    {kFocus,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.2f;
         c->p[1][0] = 0.7f;
         SetPosition(c, 2, s);
     },
     3, 6, true, 4, 0.0f},
    {"MP_calcPixelGammaColor",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.5f + 0.15f * s.s[0];
         c->p[1][0] = 0.5f + 0.1f * s.s[0];
         c->p[2][0] = 0.5f - 0.075f * s.s[0];
     },
     3, 0, false, 4, 0.0f},
    {kGradation,
     [](Params* c, const Sliders& s)
     { SetHeights(c, 0, 0.0f, 0.2f + 0.04f * s.s[0], 0.4f + 0.03f * s.s[0], 0.6f, 0.8f, 1.0f); },
     1, 0, false, 2, 0.0f},
    kDynamicLuminanceStep,
    kGrainStep,
};

// Serves the averaging denoise step as well, so a change here reaches three steps of the chain.
void VarnikSharpen(Params* c, const Sliders& s)
{
    c->p[0][0] = s.s[0];
    Flat(c, 1);
}

constexpr MP_StyleStep kVarnik[] = {
    {"MP_calcPixelBleachBypass",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.3f * s.s[0];
         c->p[1][0] = 1.0f - s.s[3];
         Bell(c, 2);
     },
     3, 0, false, 4, 0.0f},
    {kLocalContrast,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.1f;
         c->p[1][0] = 0.25f - s.s[0] / 8.0f;
         Flat(c, 2);
     },
     3, 0, false, 4, 50.0f},
    {"MP_calcPixelEnhance",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.1f;
         c->p[1][0] = 0.5f * s.s[2] + 0.1f * s.s[0];
         c->p[2][0] = s.s[0];
         Flat(c, 3);
     },
     4, 0, false, 5, 50.0f},
    {kLocalContrast,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.3f;
         c->p[1][0] = 0.25f + s.s[0] / 2.0f;
         Bell(c, 2);
     },
     3, 0, false, 4, 150.0f},
    {kLocalContrast, WideLocalContrast, 3, 0, false, 4, 500.0f},
    {kSharpen, VarnikSharpen, 2, 0, false, 3, 0.0f},
    {"MP_calcPixelDeNoiseAverage", VarnikSharpen, 2, 0, false, 3, 0.0f},
    {kSharpen, VarnikSharpen, 2, 0, false, 3, 0.0f},
    kDynamicLuminanceStep,
};

constexpr MP_StyleStep kLithPrint[] = {
    {kGradation,
     [](Params* c, const Sliders& s)
     {
         // Strength steepens the middle: at 1 the four inner heights are 0.02, 0.28, 0.65 and 0.9,
         // with dark levels pushed down and light ones raised.
         SetHeights(c, 0, 0.0f, 0.2f - 0.18f * s.s[0], 0.4f - 0.12f * s.s[0], 0.6f + 0.05f * s.s[0],
                    0.8f + 0.1f * s.s[0], 1.0f);
     },
     1, 0, false, 2, 0.0f},
    {kLocalContrast, FineLocalContrast, 3, 0, false, 4, 50.0f},
    {kLocalContrast, WideLocalContrast, 3, 0, false, 4, 500.0f},
    {"MP_calcPixelSepia",
     [](Params* c, const Sliders& s)
     {
         Flat(c, 0);
         SetColour(c, 1, s.colour[0], s.colour[1], s.colour[2]);
     },
     2, 0, false, 3, 0.0f},
    {kBloom,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.15f;
         c->p[1][0] = s.s[0];
         c->p[2][0] = 0.353851852f;
         SetHeights(c, 3, 0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f);
     },
     4, 0, false, 5, 75.0f},
    kDynamicLuminanceStep,
    kGrainStep,
};

// Dynamic luminance comes second here, so both colour filter passes work on its result, and the
// second pass filters what the first has left.
constexpr MP_StyleStep kInfrared[] = {
    {kLocalContrast,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.1f;
         c->p[1][0] = 0.25f - s.s[0] / 4.0f;
         Flat(c, 2);
     },
     3, 0, false, 4, 50.0f},
    kDynamicLuminanceStep,
    {"MP_calcPixelColorFilter",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.0f;
         c->p[1][0] = s.s[0] / 2.0f;
         c->p[2][0] = 0.0f;
     },
     3, 0, false, 4, 0.0f},
    {"MP_calcPixelColorFilter",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.291f;
         c->p[1][0] = 0.95f * s.s[0];
         c->p[2][0] = 1.0f;
     },
     3, 0, false, 4, 0.0f},
    {kBloom,
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.1f;
         c->p[1][0] = 0.3f * s.s[0];
         c->p[2][0] = 0.348148f;
         SetHeights(c, 3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
     },
     4, 0, false, 5, 50.0f},
    kGrainStep,
};

// HighKey and LowKey share their chain; they differ in the masking curve M of the coarse local
// contrast and in the gradation curve between its passes (lifting for HighKey, darkening for LowKey).
template <bool High> void KeyMask(Params* c, const Sliders&)
{
    // The weight peaks at 0.8 for HighKey and at 0.2 for LowKey, and drops to 0 at both ends in
    // either case.
    if constexpr (High)
        SetHeights(c, 2, 0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f);
    else
        SetHeights(c, 2, 0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f);
}

// Radii come as hundredths: a float template argument is not C++ every compiler takes.
template <bool High, int RadiusHundredths> void KeyCoarse(Params* c, const Sliders& s)
{
    c->p[0][0] = float(RadiusHundredths) / 100.0f;
    c->p[1][0] = 0.25f + s.s[1] / 2.0f;
    KeyMask<High>(c, s);
}

template <bool High> void KeyCurve(Params* c, const Sliders& s)
{
    // The chain runs this curve three times, so its bend adds up. At strength 1 HighKey takes
    // level 0.4 to 0.64 and LowKey takes it to 0.18, and the next round starts from there.
    const float a = s.s[0];
    if constexpr (High)
        SetHeights(c, 0, 0.0f, 0.2f + 0.08f * a, 0.4f + 0.24f * a, 0.6f + 0.22f * a, 0.8f + 0.13f * a, 1.0f);
    else
        SetHeights(c, 0, 0.0f, 0.2f - 0.13f * a, 0.4f - 0.22f * a, 0.6f - 0.24f * a, 0.8f - 0.08f * a, 1.0f);
}

template <int RadiusHundredths> void KeyFine(Params* c, const Sliders& s)
{
    c->p[0][0] = float(RadiusHundredths) / 100.0f;
    c->p[1][0] = 0.25f - 0.2f * s.s[3];
    Flat(c, 2);
}

void KeyIntensity(Params* c, const Sliders& s)
{
    // Halving limits the colour intensity amount to 0 to 0.5, which MP_ColorIntensityExponent
    // turns into exponents from 0 to 1.25.
    c->p[0][0] = s.s[2] / 2.0f;
    Flat(c, 1);
}

void KeyGrey(Params* c, const Sliders&)
{
    c->p[0][0] = 0.0f;
}

void KeyTint(Params* c, const Sliders& s)
{
    c->p[0][0] = s.s[4] / 2.0f;
    Flat(c, 1);
}

// HighKey's eleven steps; LowKey runs the first ten with its own curves.
template <bool High> constexpr std::array<MP_StyleStep, 11> KeyChain()
{
    // Three rounds of coarse contrast and gradation, with growing radii and discs, run between two
    // fine passes. The tint must stay last, because LowKey drops it by count and not by name.
    return {{
        {"MP_calcPixelColorIntensity", KeyIntensity, 2, 0, false, 3, 0.0f},
        {kLocalContrast, KeyFine<5>, 3, 0, false, 4, 25.0f},
        {kLocalContrast, KeyCoarse<High, 10>, 3, 0, false, 4, 50.0f},
        {kGradation, KeyCurve<High>, 1, 0, false, 2, 0.0f},
        {kLocalContrast, KeyCoarse<High, 20>, 3, 0, false, 4, 100.0f},
        {kGradation, KeyCurve<High>, 1, 0, false, 2, 0.0f},
        {kLocalContrast, KeyCoarse<High, 30>, 3, 0, false, 4, 150.0f},
        {kGradation, KeyCurve<High>, 1, 0, false, 2, 0.0f},
        {kLocalContrast, KeyFine<10>, 3, 0, false, 4, 50.0f},
        {"MP_calcPixelWeighedBW", KeyGrey, 1, 0, false, 2, 0.0f},
        {"MP_calcPixelColorTint", KeyTint, 2, 0, false, 3, 0.0f},
    }};
}

constexpr auto kHighKey = KeyChain<true>();
// Contains the tint step too, but the head passes on just the first ten. That step reads slider 4,
// and block 4 is LowKey's layer block.
constexpr auto kLowKey = KeyChain<false>();

// The channel curve of Cross: its own bend against the mean of the other two.
void CrossCurve(Params* c, int block, float own, float other1, float other2)
{
    // The other two sliders count with half their mean, so three sliders at 1 still give d = 0.25,
    // while three at 0.5 give 0 and a straight line. A positive d flattens the curve: own = 1 with
    // the others at 0.5 gives d = 0.5 and inner heights of 0.2975, 0.4475, 0.5525 and 0.7025.
    const float d = (own - 0.5f) - ((other1 - 0.5f) + (other2 - 0.5f)) / 4.0f;
    SetHeights(c, block, 0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d,
               1.0f);
}

// The channel curves take sliders 0 to 2, so luminance dynamics and grain read 3 and 4 here and
// the shared step constants, which read 1 and 2, do not fit.
constexpr MP_StyleStep kCross[] = {
    {"MP_calcPixelColorGradation",
     [](Params* c, const Sliders& s)
     {
         CrossCurve(c, 0, s.s[0], s.s[1], s.s[2]);
         CrossCurve(c, 1, s.s[1], s.s[0], s.s[2]);
         CrossCurve(c, 2, s.s[2], s.s[0], s.s[1]);
     },
     3, 0, false, 4, 0.0f},
    {kDynamicLuminance, DynamicLuminance<3>, 2, 0, false, 3, 0.0f},
    {kGrain, Grain<4>, 3, 0, false, 4, 0.0f},
    {"MP_calcPixelSoftBorderlight",
     [](Params* c, const Sliders& s)
     {
         c->p[0][0] = 0.75f;
         c->p[1][0] = 0.05f;
         c->p[2][0] = c->p[3][0] = c->p[4][0] = c->p[5][0] = s.s[5];
         Flat(c, 6);
     },
     7, 0, false, 8, 0.0f},
};

// IndianSummer's two optional steps on its work image.
constexpr MP_StyleStep kSummerBloom{kBloom,
                                    [](Params* c, const Sliders& s)
                                    {
                                        c->p[0][0] = 0.05f;
                                        c->p[1][0] = 0.75f * s.s[4];
                                        c->p[2][0] = 0.348148f;
                                        SetHeights(c, 3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
                                    },
                                    4,
                                    0,
                                    false,
                                    5,
                                    25.0f};
constexpr MP_StyleStep kSummerGrain{kGrain,
                                    [](Params* c, const Sliders& s)
                                    {
                                        c->p[0][0] = s.s[3];
                                        c->p[1][0] = 0.1f;
                                        // Unlike Bell, this mask keeps 0.3 at both ends, so some
                                        // grain also reaches black and white.
                                        SetHeights(c, 2, 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f);
                                    },
                                    3,
                                    0,
                                    false,
                                    4,
                                    0.0f};

// Block 3 is read as a slider, as a position and as a colour at once; each look uses the reading
// that fits it. In looks with fewer sliders the higher entries come from layer or geometry blocks,
// and their steps must not use them.
Sliders ReadSliders(const Params* p)
{
    Sliders s{};
    for (int k = 0; k < 6; ++k)
        s.s[k] = p->p[k][0];
    s.position[0] = p->p[3][0];
    s.position[1] = p->p[3][1];
    for (int k = 0; k < 3; ++k)
        s.colour[k] = p->p[3][2 + k];
    return s;
}

// Writes a step's settings into the record copy and runs its head from `input` into `output`.
int RunStep(const MP_StyleStep& step, const Sliders& s, int width, int height, const std::uint16_t* input,
            std::uint16_t* output, int a, int b, Params* copy)
{
    step.values(copy, s);
    copy->p[step.layer][0] = static_cast<float>(step.mode);
    copy->p[step.layer][1] = step.opacityByStrength ? 100.0f * s.s[0] : 100.0f;
    // The block may still hold a slider of the look or a setting of an earlier step, which the
    // head would take for local adjustments. The user's own adjustments are applied once, at the
    // end of the look.
    std::memset(copy->p[step.cleared], 0, sizeof(copy->p[step.cleared]));
    // A step with disc 0 skips this and goes on with whatever kernel state the record copy already
    // carries.
    if (step.disc > 0.0f)
        MP_CalcDiscKernel(
            MP_KernelRadius(copy->previewscalingfactor * step.disc * copy->unit_kernel_multiplier), copy);
    return MP_RunToneStep(step.key, MP_StepImages::SourceToDestination, width, height, input, output, a, b,
                          copy);
}

// Returns null when memory is short, and the callers turn that into MP_OUTOFMEMORY. The steps
// overwrite blocks freely in the copy, while the caller's record keeps the layer settings needed
// at the end.
std::unique_ptr<Params> CopyOf(const Params* params)
{
    std::unique_ptr<Params> copy(new (std::nothrow) Params);
    if (copy) *copy = *params;
    return copy;
}
} // namespace

int MP_RunStyleLook(const MP_StyleLook& look, int width, int height, const std::uint16_t* source,
                    std::uint16_t* destination, int a, int b, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Sliders s = ReadSliders(params);
    MP_WorkImage work(width, height);
    std::unique_ptr<Params> copy = work.image ? CopyOf(params) : nullptr;
    if (!copy) return MP_OUTOFMEMORY;

    // Each chained head reports its progress inside its own share of the operation.
    const float share = g_OperationProgressSpan / static_cast<float>(look.steps.size());
    g_OperationProgressSpan = share;
    // From the second step on, input and output are the same work image. A look needs at least one
    // step, or nothing would fill that image.
    const std::uint16_t* input = source;
    for (const MP_StyleStep& step : look.steps)
    {
        const int r = RunStep(step, s, width, height, input, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;
        input = work.image;
        g_OperationProgressStart += share;
    }
    // A head that the abort switch stopped without saying so leaves the work image incomplete.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // Takes the caller's record, not the copy, whose layer blocks the steps have overwritten. Up
    // to this call the destination has not been written, so an earlier return leaves it as it was.
    return MP_FinishEffect(width, height, source, work.image, destination, params, look.layerBlock,
                           look.geometryBlock);
}

#define STYLE_HEAD(NAME, STEPS, LAYER)                                                                       \
    int MP_calcPixelStyle##NAME(int width, int height, const std::uint16_t* source,                          \
                                std::uint16_t* destination, int a, int b, Params* params)                    \
    {                                                                                                        \
        return MP_RunStyleLook({STEPS, LAYER, LAYER + 1}, width, height, source, destination, a, b, params); \
    }

// The last argument is the first block behind the look's own sliders, position or colour, and the
// geometry block follows it: Orton uses blocks 0 to 2, so its layer is 3.
STYLE_HEAD(Buttercream, kButtercream, 4)
STYLE_HEAD(Holga, kHolga, 4)
STYLE_HEAD(Orton, kOrton, 3)
STYLE_HEAD(Lomo, kLomo, 4)
STYLE_HEAD(Varnik, kVarnik, 4)
STYLE_HEAD(LithPrint, kLithPrint, 4)
STYLE_HEAD(Infrared, kInfrared, 3)
STYLE_HEAD(HighKey, kHighKey, 5)
STYLE_HEAD(LowKey, std::span<const MP_StyleStep>(kLowKey).first(10), 4)
STYLE_HEAD(Cross, kCross, 6)
#undef STYLE_HEAD

void MP_TaskIndianSummerHue(TaskFuncParams tfp)
{
    // Each pixel is taken apart into hue, saturation and value, changed if its hue lies from 50 up
    // to 130 degrees, and put together again. Other hues make the round trip with their values as
    // they were.
    const auto& c = *static_cast<const MP_IndianSummerContext*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
        {
            const std::uint16_t* in = c.source + row + 3 * static_cast<std::size_t>(x);
            std::uint16_t* out = c.dest + row + 3 * static_cast<std::size_t>(x);
            const std::uint16_t s0 = in[0], s1 = in[1], s2 = in[2];
            const float r = s0 * MP_SAMPLE_UNIT, g = s1 * MP_SAMPLE_UNIT, b = s2 * MP_SAMPLE_UNIT;
            const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
            // Pixels with blue as the largest channel, even in a tie, and those near black or grey
            // keep their exact samples. This is why the hue formula below needs no case for blue,
            // and why the division by v cannot meet 0.
            if (mx == b || mx < 0.001f ||
                (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f))
            {
                out[0] = s0;
                out[1] = s1;
                out[2] = s2;
                continue;
            }
            const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
            float chroma = mx - mn;
            if (!(chroma > 0.0f)) chroma = 0.001f;
            float v = mx;
            float sat = chroma / v;
            float hue = mx == r ? 60.0f * (g - b) / chroma : 60.0f * ((b - r) / chroma + 2.0f);
            if (hue < 0.0f) hue += 360.0f;
            if (sat > 0.1f && hue >= 50.0f && hue < 130.0f)
            {
                // Darker pixels turn further: with strength 0.5, hue 100 and v = 0.75 the shift is
                // 0.5 * 100 * 0.5 = 25, which gives hue 75.
                float shift = c.strength * hue * std::sqrt(1.0f - v);
                // Fades the shift in from 0 at hue 50 to its full size at 75, so that there is no
                // jump at the lower edge.
                if (hue < 75.0f) shift *= 1.0f - (75.0f - hue) / 25.0f;
                hue -= shift;
                if (hue < 0.0f)
                    hue += 360.0f;
                else if (hue >= 360.0f)
                    hue -= 360.0f;
                v = MP_ClampF(v + c.brightness, 0.0f, 1.0f);
                sat += c.saturation;
                if (sat > 1.0f) sat = 1.0f;
                if (sat < 0.001f) sat = 0.001f;
            }
            const float h = hue * (1.0f / 60.0f);
            // A hue a slider far outside its range pushed out of 0..360 (or NaN) keeps the pixel.
            if (!(h >= 0.0f && h < 6.0f))
            {
                out[0] = s0;
                out[1] = s1;
                out[2] = s2;
                continue;
            }
            const int i = static_cast<int>(std::floor(h));
            const float f = h - static_cast<float>(i);
            const float p = v * (1.0f - sat), q = v * (1.0f - sat * f), t = v * (1.0f - sat * (1.0f - f));
            // One entry per 60 degrees of hue. Hue 90 gives i = 1 and f = 0.5; with v = 0.8 and
            // sat = 0.5 the colour is q, v, p = 0.6, 0.8, 0.4.
            const MP_RGBf rgb[6] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
            MP_StoreSamples(out, rgb[i]);
        }
    }
}

int MP_calcPixelStyleIndianSummer(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int a, int b, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Sliders s = ReadSliders(params);
    MP_IndianSummerContext context;
    context.width = width;
    context.source = source;
    context.strength = s.s[0];
    // A slider from 0 to 1 becomes an offset from -0.2 to 0.2 with 0.5 as neutral; 0.75 adds 0.1.
    context.brightness = (s.s[1] - 0.5f) * 2.0f * 0.2f;
    context.saturation = (s.s[2] - 0.5f) * 2.0f * 0.2f;

    // The work image is taken even when nothing is blended, so that a failing bloom or grain step
    // (or the abort switch) cannot leave a half-made picture in the destination.
    MP_WorkImage work(width, height);
    std::unique_ptr<Params> copy = work.image ? CopyOf(params) : nullptr;
    // Each allocation is tried only if the one before it succeeded, so the single test of the
    // backup covers all three.
    std::unique_ptr<Params> backup = copy ? CopyOf(params) : nullptr;
    if (!backup) return MP_OUTOFMEMORY;
    context.dest = work.image;

    const float share = g_OperationProgressSpan / 3.0f;
    g_OperationProgressSpan = share;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &context;
    tfp.x_end = width;
    MP_RunBands(MP_TaskIndianSummerHue, tfp, height, 0);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    g_OperationProgressStart += share;

    // Bloom comes first, so that it does not spread the grain. Each amount is the slider that the
    // step's own function reads, and a step whose slider is at 0.001 or below is left out.
    for (const auto& [step, amount] : {std::pair{&kSummerBloom, s.s[4]}, std::pair{&kSummerGrain, s.s[3]}})
    {
        if (amount > 0.001f)
        {
            const int r = RunStep(*step, s, width, height, work.image, work.image, a, b, copy.get());
            if (r != MP_SUCCESS) return r;
        }
        // A step that was left out still uses up its third, so the progress ends at the same place
        // either way.
        g_OperationProgressStart += share;
    }
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // The chained heads prepared local adjustments of their own; the look's are made again from
    // its record as it came.
    *params = *backup;
    return MP_FinishEffect(width, height, source, work.image, destination, params, 5, 6);
}
