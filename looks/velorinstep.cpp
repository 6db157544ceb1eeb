/*
 * Runs the twelve mood sliders over a 16-bit RGB picture, in place, as chains of engine
 * operations. A table gives two chains for each slider, one for each side of its middle position,
 * and the distance from the middle becomes a strength that scales the operations' values. Those
 * values go into one parameter record shared by the whole step, so what one operation leaves there
 * is seen by the next and the processing order is part of the result. Some parts run under a
 * generated mask: the picture is saved first, the operations run on all of it, and the saved
 * pixels are blended back. A black and white point correction closes the step.
 */
#include "looks/postprocessing.h"

#include "looks/lookassistants.h"
#include "looks/lookrunner.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"
#include "engine/image/grey16.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// A value a + b * s in the strength s of the slider being processed.
struct Lin
{
    // The value at strength 0, which is also the constant result when b is 0.
    float a = 0.0f;
    // The change reached at full strength. With a = 0.5 and b = -0.35, strength 0.4 gives 0.5 -
    // 0.14 = 0.36.
    float b = 0.0f;
    float At(float s) const { return a + b * s; }
};

using CurveY = std::array<Lin, 6>;

// How an operation writes one block of the record; everything it does not write keeps what an
// earlier operation of the step left there.
struct Set
{
    // The kind decides both which floats of the block are written and how many entries of v are
    // read: one for Value, two for Pair, three for Rgb, four for Four, six for Curve. Clear and
    // Sky read none.
    enum Kind
    {
        Value, // value 0
        Pair,  // values 0 and 1
        Clear, // all values 0
        Rgb,   // values 2, 3, 4
        Four,  // values 0 to 3
        Curve, // values 0 to 11: six points at x = 0, 0.2 .. 1
        Sky    // cleared, then one additive geometry set over the top of the image
    };
    Kind kind;
    // Index into Params::p. The same index serves different purposes in different operations, so
    // an operation has to write the blocks it depends on.
    int block;
    // Entries beyond those the kind reads stay at 0 and are ignored.
    CurveY v;
};

// Writes the first float of the block alone; the rest of the block keeps its earlier content.
// Leaving out b makes the value independent of the strength.
Set V(int k, float a, float b = 0.0f)
{
    return {Set::Value, k, {Lin{a, b}}};
}
// Blend block: normal mode at opacity 100.
Set B(int k)
{
    return {Set::Pair, k, {Lin{0.0f}, Lin{100.0f}}};
}
// Blend block: normal mode, opacity scaled by the strength.
Set Bs(int k, float opacity)
{
    // For example, Bs(1, 50) at strength 0.5 writes mode 0 and opacity 25. As the strength nears 0
    // the opacity does too.
    return {Set::Pair, k, {Lin{0.0f}, Lin{0.0f, opacity}}};
}
// Blend block: another mode at opacity 100.
Set Bm(int k, float mode)
{
    return {Set::Pair, k, {Lin{mode}, Lin{100.0f}}};
}
// A fixed position in the middle of the picture, in the same relative coordinates as the centre in
// the Sky geometry.
Set Centre(int k)
{
    return {Set::Pair, k, {Lin{0.5f}, Lin{0.5f}}};
}
// Removes geometry left by an earlier operation. In the upper SmartSky chain, C(4) of the tilt
// operation wipes the sky geometry that the soft detail operation before it put in block 4.
Set C(int k)
{
    return {Set::Clear, k, {}};
}
// The colour starts at the third float, so the first two floats of the block are left as they
// were. Components are fractions of 1, which is why the table divides 8-bit values by 255.
Set Rgb(int k, float r, float g, float b)
{
    return {Set::Rgb, k, {Lin{r}, Lin{g}, Lin{b}}};
}
Set Four(int k, float a, float b, float c, float d)
{
    return {Set::Four, k, {Lin{a}, Lin{b}, Lin{c}, Lin{d}}};
}
// Takes six heights that may each depend on the strength; Fixed builds a curve that does not.
Set Cv(int k, const CurveY& y)
{
    return {Set::Curve, k, y};
}
// Limits an operation to the upper part of the image. It takes the place of C in the geometry
// block, and like C it leaves nothing of the earlier content.
Set Sky(int k)
{
    return {Set::Sky, k, {}};
}

// Sets b to 0 in all six points, so the curve is the same at every strength.
constexpr CurveY Fixed(float y0, float y1, float y2, float y3, float y4, float y5)
{
    return {Lin{y0}, Lin{y1}, Lin{y2}, Lin{y3}, Lin{y4}, Lin{y5}};
}

// Zero at both ends and full in the middle: heights 0, 0.8, 1, 1, 0.8, 0 at x = 0, 0.2, 0.4, 0.6,
// 0.8, 1.
const CurveY M = Fixed(0, 0.8f, 1, 1, 0.8f, 0);
const CurveY FLAT = Fixed(1, 1, 1, 1, 1, 1);
// Mirror image of FALL: at each of the six points the two add up to 1, for example 0.35 + 0.65 at
// x = 0.4. SmartContrast uses them as a pair to treat complementary ranges, so a change to one
// needs the matching change in the other.
const CurveY RISE = Fixed(0, 0.1f, 0.35f, 0.65f, 0.9f, 1);
const CurveY FALL = Fixed(1, 0.9f, 0.65f, 0.35f, 0.1f, 0);

// Neutral value of the colour temperature operation.
constexpr float T = 0.353851854801178f;

// One engine operation with the record entries it writes before it runs.
struct Op
{
    // The name handed to the look runner to select the operation. The pointer is not owned; the
    // table uses string literals, which live as long as the program.
    const char* key;
    // Applied in list order, so a later entry for the same block wins where the two overlap.
    std::vector<Set> sets;
    // Number of runs in a row. The sets are applied once, and each further run works on the result
    // of the one before with the same record.
    int times = 1;
};

// A run of operations; with a mask generator they act only where its mask is full.
struct Part
{
    // Name of the mask generator, or nullptr when the operations act on the whole image.
    const char* mask = nullptr;
    // Record entries for the generator. They are applied before those of the operations, which may
    // then overwrite the same blocks.
    std::vector<Set> maskSets;
    std::vector<Op> ops;
};

using Chain = std::vector<Part>;

// The two chains of one slider. At most one of them runs in a step, and neither does at the middle
// position.
struct Slider
{
    // Used for values below 0.5.
    Chain lower;
    // Used for values above 0.5.
    Chain upper;
};

Part Whole(std::vector<Op> ops)
{
    return {nullptr, {}, std::move(ops)};
}

Part Masked(const char* mask, std::vector<Set> maskSets, std::vector<Op> ops)
{
    return {mask, std::move(maskSets), std::move(ops)};
}

// The curve in block 4 is what tells the masks of the SmartContrast parts apart; all other entries
// are the same for RISE and FALL.
std::vector<Set> GradationMask(const CurveY& curve)
{
    return {V(0, 0.1f), V(1, 0.5f), V(2, 0), V(3, 0), Cv(4, curve), B(5), C(6)};
}

// Shared by both directions of SmartSkin, so a change here alters both. No entry depends on the
// strength, so the skin mask is built with the same settings at every slider position.
const std::vector<Set> kSkinMask = {V(0, 0.75f), V(1, 0.05f), V(2, 0), B(3), C(4)};

// In processing order: SmartSky, SmartOrganics, SmartSkin, SmartContrast, Season, Dream, Cool,
// Happyness, Secret, Focus, Sadness, Age.
const std::vector<Slider>& Sliders()
{
    // Built once, on the first call. ProcessVelorin pairs entries with slider values by position,
    // so a reordered or inserted entry needs the same change in its values array and loop count.
    // Worked example: SmartSky at 0.25 takes the lower chain with strength 0.5, and V(0, 0.5f,
    // 0.375f) of its first operation writes 0.5 + 0.375 * 0.5 = 0.6875 to block 0. Operations that
    // appear twice in a chain are separate passes, since the second starts from the already
    // changed picture.
    static const std::vector<Slider> sliders = {
        // SmartSky
        {{Whole({
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.375f), V(1, 0), B(2), Sky(3)}},
             {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.4f), B(1), Sky(2)}},
             {"MP_calcPixelLocalContrast", {V(0, 0.2f), V(1, 0.25f, -0.25f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelTiltGamma",
              {V(0, 0.5f, 0.35f), V(1, 0.4f), Four(2, 0.25f, 1, 0.75f, 1), B(3), C(4)}},
         })},
         {Whole({
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.25f), V(1, 0), B(2), Sky(3)}},
             {"MP_calcPixelSoftContrast", {V(0, 0.92f), V(1, 0.5f, -0.26f), Cv(2, M), B(3), Sky(4)}},
             {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.5f), B(1), Sky(2)}},
             {"MP_calcPixelWeighedBW", {V(0, 0.5f), Bs(1, 50), Sky(2)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.9f), V(1, 0.5f, 0.4f), Cv(2, M), B(3), Sky(4)}},
             {"MP_calcPixelTiltGamma",
              {V(0, 0.5f, -0.3f), V(1, 0.99f), Four(2, 0.25f, 1, 0.75f, 1), B(3), C(4)}},
         })}},
        // SmartOrganics
        {{Whole({
              {"MP_calcPixelStyleIndianSummer",
               {V(0, 0, 1), V(1, 0.5f), V(2, 0.5f, 0.5f), V(3, 0), V(4, 0), B(5), C(6)}},
          }),
          Masked("MP_calcPixelMaskColor",
                 {V(0, 0.02f), V(1, 0.1f), V(2, 0.5f), V(3, 0), V(4, 0),
                  Rgb(5, 43.0f / 255.0f, 104.0f / 255.0f, 42.0f / 255.0f), B(6), C(7)},
                 {
                     {"MP_calcPixelColorMix",
                      {V(0, 0, 1), Rgb(1, 112.0f / 255.0f, 68.0f / 255.0f, 49.0f / 255.0f), B(2), C(3)}},
                 })},
         {Masked("MP_calcPixelMaskGrass", {V(0, 0.95f), V(1, 0.15f), V(2, 0), V(3, 0), B(4), C(5)},
                 {
                     {"MP_calcPixelLocalContrast", {V(0, 0.25f), V(1, 0.25f, 0.75f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelSoftDetail", {V(0, 0.4f), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelColorVibrance", {V(0, 0.5f, 0.35f), Cv(1, FLAT), B(2), C(3)}},
                 })}},
        // SmartSkin
        {{Masked(
             "MP_calcPixelMaskSkin", kSkinMask,
             {
                 {"MP_calcPixelLocalContrast", {V(0, 0.1f), V(1, 0.25f, -0.25f), Cv(2, M), Bm(3, 6), C(4)}},
                 {"MP_calcPixelImageSmooth", {V(0, 0.025f), V(1, 1), Cv(2, M), Bs(3, 100), C(4)}},
             })},
         {Masked(
             "MP_calcPixelMaskSkin", kSkinMask,
             {
                 {"MP_calcPixelEnhance", {V(0, 0.7f), V(1, 0, 0.6f), V(2, 0, 0.4f), Cv(3, M), B(4), C(5)}},
                 {"MP_calcPixelSoftDetail", {V(0, 1), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
             })}},
        // SmartContrast
        {{Masked("MP_calcPixelMaskGradation", GradationMask(RISE),
                 {
                     {"MP_calcPixelSoftDetail", {V(0, 1), V(1, 0.5f, 0.5f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.35f), V(1, 0), B(2), C(3)}, 2},
                 }),
          Masked("MP_calcPixelMaskGradation", GradationMask(FALL),
                 {
                     {"MP_calcPixelSoftDetail", {V(0, 1), V(1, 0.5f, 0.5f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.35f), V(1, 0), B(2), C(3)}, 2},
                 })},
         {Whole({
              {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.5f), B(1), C(2)}},
          }),
          Masked("MP_calcPixelMaskGradation", GradationMask(RISE),
                 {
                     {"MP_calcPixelSoftContrast", {V(0, 0.75f), V(1, 0.5f, -0.125f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.5f), V(1, 0), B(2), C(3)}},
                 }),
          Masked("MP_calcPixelMaskGradation", GradationMask(FALL),
                 {
                     {"MP_calcPixelSoftContrast", {V(0, 0.75f), V(1, 0.5f, 0.125f), Cv(2, M), B(3), C(4)}},
                     {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.25f), V(1, 0), B(2), C(3)}},
                 })}},
        // Season
        {{Whole({
             {"MP_calcPixelColorTemperature", {V(0, T, -0.26f), Cv(1, M), B(2), C(3)}},
             {"MP_calcPixelColorPalette",
              {V(0, 0.5f, -0.05f), V(1, 0.5f, -0.1f), V(2, 0.5f, -0.07f), V(3, 0.5f, -0.03f),
               V(4, 0.5f, 0.05f), V(5, 0.5f, 0.1f), V(6, 0.5f, 0.02f), V(7, 0.5f), B(8), C(9)}},
             {"MP_calcPixelColorTemperature", {V(0, T, -0.26f), Cv(1, M), B(2), C(3)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.95f), V(1, 0.5f, 0.2f), Cv(2, M), B(3), C(4)}},
         })},
         {Whole({
             {"MP_calcPixelColorTemperature", {V(0, T, 0.55f), Cv(1, M), B(2), C(3)}},
             {"MP_calcPixelColorPalette",
              {V(0, 0.5f, 0.1f), V(1, 0.5f, 0.17f), V(2, 0.5f, 0.12f), V(3, 0.5f, 0.07f), V(4, 0.5f, -0.04f),
               V(5, 0.5f, -0.1f), V(6, 0.5f, -0.05f), V(7, 0.5f), B(8), C(9)}},
             {"MP_calcPixelColorTemperature", {V(0, T, 0.55f), Cv(1, M), B(2), C(3)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.7f), V(1, 0.5f, 0.2f), Cv(2, M), B(3), C(4)}},
         })}},
        // Dream
        {{Whole({
             {"MP_calcPixelLocalContrast", {V(0, 1), V(1, 0.25f, 0.5f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelSoftContrast", {V(0, 0.9f), V(1, 0.5f, -0.1f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.15f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelBleachBypass", {V(0, 0, 0.3f), V(1, 0, 0.5f), Cv(2, FLAT), B(3), C(4)}},
         })},
         {Whole({
             {"MP_calcPixelSoftRGBContrast",
              {V(0, 1), V(1, 0, 0.5f), Cv(2, Fixed(0, 1, 1, 1, 0.8f, 0)), B(3), C(4)}},
             {"MP_calcPixelGaussAura", {V(0, 0.2f), V(1, 0, 0.25f), V(2, 0, 0.1f), B(3), C(4)}},
             {"MP_calcPixelCenterLight",
              {V(0, 0.5f, 0.2f), V(1, 0.5f, -0.2f), V(2, 0.8f), Centre(3), B(4), C(5)}},
         })}},
        // Cool
        {{Whole({
             {"MP_calcPixelGradationLagrange",
              {Cv(0,
                  {Lin{0}, Lin{0.2f, -0.12f}, Lin{0.4f, -0.06f}, Lin{0.6f, 0.06f}, Lin{0.8f, 0.12f}, Lin{1}}),
               B(1), C(2)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.65f), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.3f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelColorBalance",
              {V(0, 0.5f, 0.25f), V(1, 0.5f, -0.07f), V(2, 0.5f, -0.05f), B(3), C(4)}},
         })},
         {Whole({
             {"MP_calcPixelLocalContrast",
              {V(0, 0.2f), V(1, 0.25f, -0.25f), Cv(2, Fixed(0, 1, 1, 1, 1, 0)), B(3), C(4)}},
             {"MP_calcPixelPastell", {V(0, 0, 0.35f), V(1, 0, 0.8f), V(2, 0.3f), B(3), C(4)}},
             {"MP_calcPixelGaussAura", {V(0, 0.3f), V(1, 0, 1), V(2, 0, 0.37f), B(3), C(4)}},
             {"MP_calcPixelColorBalance",
              {V(0, 0.5f, -0.06f), V(1, 0.5f, 0.08f), V(2, 0.5f, -0.03f), B(3), C(4)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.4f), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
         })}},
        // Happyness
        {{Whole({
             {"MP_calcPixelBleachBypass", {V(0, 0, 0.1f), V(1, 0, 0.7f), Cv(2, FLAT), B(3), C(4)}},
             {"MP_calcPixelSoftDetail", {V(0, 1), V(1, 0.5f, 0.2f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelGradationLagrange",
              {Cv(0,
                  {Lin{0}, Lin{0.2f, 0.12f}, Lin{0.4f, 0.06f}, Lin{0.6f, -0.06f}, Lin{0.8f, -0.12f}, Lin{1}}),
               B(1), C(2)}},
         })},
         {Whole({
             {"MP_calcPixelColorVibrance", {V(0, 0.5f, 0.05f), Cv(1, FLAT), B(2), C(3)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.2f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.13f), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelSoftRGBContrast",
              {V(0, 1), V(1, 0, 0.35f), Cv(2, Fixed(0.5f, 0.9f, 1, 1, 0.9f, 0.5f)), B(3), C(4)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.1f), V(1, 0), B(2), C(3)}},
         })}},
        // Secret
        {{Whole({
             {"MP_calcPixelLocalContrast",
              {V(0, 0.5f), V(1, 0.25f, 0.5f), Cv(2, Fixed(1, 1, 1, 1, 1, 0)), B(3), C(4)}},
             {"MP_calcPixelBasicTools",
              {V(0, 0.5f), V(1, 0.5f), V(2, 0.5f, -0.2f), Cv(3, Fixed(0, 1, 1, 1, 1, 1)), B(4), C(5)}},
             {"MP_calcPixelColorIntensity",
              {V(0, 0.5f, -0.3f), Cv(1, Fixed(1, 1, 0.9f, 0.8f, 0.3f, 0)), B(2), C(3)}},
             {"MP_calcPixelColorBalance",
              {V(0, 0.5f, -0.05f), V(1, 0.5f, -0.05f), V(2, 0.5f, 0.05f), B(3), C(4)}},
         })},
         {Whole({
             {"MP_calcPixelLocalContrast", {V(0, 1), V(1, 0.25f, -0.25f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelBasicTools",
              {V(0, 0.5f), V(1, 0.5f, 0.025f), V(2, 0.5f, 0.15f), Cv(3, FLAT), B(4), C(5)}},
             {"MP_calcPixelImageBloom",
              {V(0, 0.1f), V(1, 0, 0.5f), V(2, T), Cv(3, Fixed(1, 1, 1, 1, 0.8f, 0)), B(4), C(5)}},
             {"MP_calcPixelColorExchange", {V(0, 0, 0.1f), V(1, 0), V(2, 0, 0.2f), B(3), C(4)}},
         })}},
        // Focus
        {{Whole({
             {"MP_calcPixelSoftContrast", {V(0, 1), V(1, 0.5f, -0.15f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.3f), B(1), C(2)}},
             {"MP_calcPixelSoftContrast", {V(0, 0.55f), V(1, 0.5f, -0.175f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelCenterLight",
              {V(0, 0.5f, -0.15f), V(1, 0.5f, 0.15f), V(2, 0.8f), Centre(3), B(4), C(5)}},
             {"MP_calcPixelColorVibrance", {V(0, 0.5f, -0.2f), Cv(1, FLAT), B(2), C(3)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.15f), V(1, 0), B(2), C(3)}},
         })},
         {Whole({
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.25f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelVignette",
              {V(0, 0.43f), V(1, 0.3f), V(2, 0.8f), Centre(3), Rgb(4, 1, 1, 1), Bs(5, 100), C(6)}},
             {"MP_calcPixelLocalContrast", {V(0, 0.3f), V(1, 0.25f, 0.3f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.25f), B(1), C(2)}},
             {"MP_calcPixelmanualbwpoint", {V(0, 0, 0.12f), V(1, 1), Bm(2, 33), C(3)}},
         })}},
        // Sadness
        {{Whole({
             {"MP_calcPixelColorVibrance", {V(0, 0.5f, -0.25f), Cv(1, FLAT), B(2), C(3)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, -0.25f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelSoftBorderlight",
              {V(0, 1), V(1, 0.05f), V(2, 0.5f, -0.25f), V(3, 0.5f, -0.25f), V(4, 0.5f, -0.25f),
               V(5, 0.5f, -0.25f), Cv(6, FALL), B(7), C(8)}},
         })},
         {Whole({
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.25f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelGaussAura", {V(0, 0.15f), V(1, 0, 0.5f), V(2, 0), B(3), Sky(4)}},
             {"MP_calcPixelColorMix",
              {V(0, 0, 0.2f), Rgb(1, 228.0f / 255.0f, 177.0f / 255.0f, 75.0f / 255.0f), B(2), C(3)}},
             {"MP_calcPixelHistogramEqualize", {V(0, 0, 0.2f), B(1), C(2)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.85f), V(1, 0.5f, 0.25f), Cv(2, M), B(3), C(4)}},
         })}},
        // Age
        {{Whole({
             {"MP_calcPixelAging", {V(0, 0, 0.75f), V(1, 0.55f), Rgb(2, 0.5f, 0.5f, 0.5f), B(3), C(4)}},
             {"MP_calcPixelColorMix",
              {V(0, 0, 0.35f), Rgb(1, 229.0f / 255.0f, 178.0f / 255.0f, 108.0f / 255.0f), B(2), C(3)}},
             {"MP_calcPixelCenterLight",
              {V(0, 0.5f, 0.1f), V(1, 0.5f, -0.2f), V(2, 0.8f), Centre(3), B(4), C(5)}},
         })},
         {Whole({
             {"MP_calcPixelSoftContrast", {V(0, 1), V(1, 0.5f, -0.2f), Cv(2, FLAT), B(3), C(4)}},
             {"MP_calcPixelSoftDetail", {V(0, 0.85f), V(1, 0.5f, 0.3f), Cv(2, M), B(3), C(4)}},
             {"MP_calcPixelDynamicLuminance", {V(0, 0.5f, 0.15f), V(1, 0), B(2), C(3)}},
             {"MP_calcPixelColorTemperature", {V(0, T, -0.05f), Cv(1, FLAT), B(2), C(3)}},
             {"MP_calcPixelColorVibrance", {V(0, 0.5f, 0.1f), Cv(1, FLAT), B(2), C(3)}},
         })}},
    };
    return sliders;
}

// Evaluates the sets at strength s and writes them straight into the record. It does not reset the
// record first, so blocks and floats that no set names carry over from earlier operations.
void Apply(const std::vector<Set>& sets, Params& params, float s)
{
    for (const Set& set : sets)
    {
        float* block = params.p[set.block];
        switch (set.kind)
        {
        case Set::Value:
            block[0] = set.v[0].At(s);
            break;
        case Set::Pair:
            block[0] = set.v[0].At(s);
            block[1] = set.v[1].At(s);
            break;
        case Set::Clear:
            PP_ClearBlock(block);
            break;
        case Set::Rgb:
            // The colour's entries 0 to 2 go to floats 2 to 4 of the block.
            for (int i = 0; i < 3; ++i)
                block[2 + i] = set.v[i].At(s);
            break;
        case Set::Four:
            for (int i = 0; i < 4; ++i)
                block[i] = set.v[i].At(s);
            break;
        case Set::Curve:
        {
            // The heights are worked out before the call because the curve setter takes plain
            // numbers. In the lower Cool curve the point Lin{0.2f, -0.12f} at strength 0.5 becomes
            // 0.14, while the end points stay at 0 and 1.
            float y[6];
            for (int i = 0; i < 6; ++i)
                y[i] = set.v[i].At(s);
            PP_SetCurve(block, y);
            break;
        }
        case Set::Sky:
        {
            // x radius 1, y radius 0.75, hardness 0.1, shape 0.8, opacity 1, centre (0.5, 0): full
            // along the top edge, nothing from three quarters of the height down.
            static constexpr float kSky[8] = {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0};
            // The copy below fills just the first eight floats, so clearing first keeps older
            // geometry from surviving behind them.
            PP_ClearBlock(block);
            std::memcpy(block, kSky, sizeof(kSky));
            break;
        }
        }
    }
}

// Runs chains on one picture buffer with one record. Nothing here is owned: buffer and record have
// to outlive the object.
class ChainRunner
{
public:
    ChainRunner(std::uint16_t* buffer, int width, int height, Params& params)
        : m_buffer(buffer), m_width(width), m_height(height), m_params(params)
    {
    }

    // Parts run in order, each on the picture and the record that the previous one left. An empty
    // chain does nothing.
    void Run(const Chain& chain, float s)
    {
        for (const Part& part : chain)
        {
            // The choice is made per part, so a chain can mix both forms: the upper SmartContrast
            // chain runs one whole part and then two masked ones.
            if (part.mask)
                RunMasked(part, s);
            else
                RunWhole(part.ops, s);
            // Heads fill the engine's scratch block only within one call; kept on, it would sit
            // beside the next part's work buffers and temporaries.
            MP_FreeScratchBuffer();
        }
    }

    // Runs a single operation with the record as it stands. No sets are applied, so the caller has
    // to fill the blocks the operation reads beforehand.
    void Run(const char* key)
    {
        MP_FreeKeptWorkBuffers();
        CalcPixel(key);
    }

private:
    void CalcPixel(const char* key)
    {
        // A failed operation leaves the buffer as it was; the chain goes on.
        LookRunner().CalcPixel(key, m_width, m_height, m_buffer, &m_params, -1, 0.0f, 0.0f, true, true);
    }

    // firstFrom: a copy of the picture the first operation starts from (the masked part's work
    // image), vouched for while it runs where its head reads such a mirror.
    void RunOps(const std::vector<Op>& ops, float s, bool run, const std::uint16_t* firstFrom = nullptr)
    {
        for (const Op& op : ops)
        {
            // Done even when the operation will not run, so that the record ends up the same
            // either way.
            Apply(op.sets, m_params, s);
            if (!run) continue;
            for (int i = 0; i < op.times; ++i)
            {
                // The work image equals the picture only until the first operation has run, so the
                // mirror is offered to that one alone, and only if its head reads one.
                if (firstFrom && MP_HeadReadsPictureMirror(op.key))
                {
                    MP_SetPictureMirror(m_buffer, firstFrom, m_width, m_height);
                    CalcPixel(op.key);
                    // Withdrawn at once, because the operation may have changed the picture and
                    // the two no longer have to match.
                    MP_SetPictureMirror(nullptr, nullptr, 0, 0);
                }
                else
                    CalcPixel(op.key);
                // Cleared after the first run whether or not the mirror was used. With times = 2
                // the second run already starts from a changed picture.
                firstFrom = nullptr;
            }
        }
    }

    // Work buffers kept from a masked part before would only add to what these operations need.
    void RunWhole(const std::vector<Op>& ops, float s)
    {
        MP_FreeKeptWorkBuffers();
        RunOps(ops, s, true);
    }

    // The part's operations run on the whole buffer; the image from before them returns where the
    // mask is empty. Without work buffers or a mask the part runs nothing, since its operations
    // would then act on the whole image, but its values still go into the record so that the
    // operations after it see the same record.
    void RunMasked(const Part& part, float s)
    {
        ILookRunner& runner = LookRunner();
        // Comes first because the generator needs the masks to write into.
        if (!runner.AllocWorkMasks(m_width, m_height))
        {
            // Mask values first, then those of the operations, the same order as in the normal
            // path; where both write a block, the operations' values have to be the ones that
            // remain.
            Apply(part.maskSets, m_params, s);
            RunOps(part.ops, s, false);
            return;
        }
        // The generator reads its settings from the record, so they have to be in place before it
        // is called.
        Apply(part.maskSets, m_params, s);
        // The generator reads no work image and leaves the picture as it was (the parts' masks show
        // no overlay): the image is taken after it and after its second mask, so that it does not
        // add to what the generator needs.
        bool masked = runner.CalcMask(part.mask, m_width, m_height, m_buffer, &m_params) == 0;
        // Only the mask generator uses the second mask and the scratch block it may have filled.
        MP_FreeWorkMask2();
        MP_FreeScratchBuffer();
        // The work image is requested only when a mask exists. If either is lacking, masked is
        // false and the operations below just write their values.
        masked = masked && runner.AllocWorkImage();
        if (masked)
        {
            // Has to happen before the first operation: this copy is the only source for the
            // pixels outside the mask and for undoing the part after an abort.
            MP_MT_CopyRGB48(m_buffer, MP_GetWorkImage(), m_width, m_height);
            // With the picture from before the part in the work image, a head may write its rows
            // into the picture as it goes: after an abort the part is left out as a whole.
            MP_SetPictureRestoredByCaller(m_buffer, m_width, m_height);
        }
        // When masked, the operations change the whole picture for now, and the blend below limits
        // them to the mask. The work image also serves as the mirror for the first operation.
        RunOps(part.ops, s, masked, masked ? MP_GetWorkImage() : nullptr);
        // Ends the promise to restore the picture, which holds for this part's operations only.
        // Without a mask it was never made, and the call changes nothing.
        MP_SetPictureRestoredByCaller(nullptr, 0, 0);
        // The engine's own copy stops at an abort.
        if (masked && MP_UI_GetAbort())
            std::memcpy(m_buffer, MP_GetWorkImage(), static_cast<std::size_t>(m_width) * m_height * 6);
        else if (masked)
            MP_MT_BlendByGrey16Mask(m_width, m_height, MP_GetWorkImage(), m_buffer, MP_GetWorkMask());
        // Reached with or without a usable mask, once the work image has been read for the last
        // time by the restore or the blend.
        runner.FreeWorkBuffers();
    }

    // Three 16-bit channels per pixel, hence 6 bytes: a 4000 x 3000 picture takes 72,000,000
    // bytes.
    std::uint16_t* m_buffer;
    int m_width;
    int m_height;
    // A reference, not a copy: ProcessVelorin writes the blocks for the closing correction into
    // the same record after the chains have run.
    Params& m_params;
};

} // namespace

// Slider values are expected in 0 to 1 with 0.5 as neutral; nothing here clamps them, and a value
// outside would give a strength above 1. The buffer is width x height, while the full size goes
// into the record header only. The parameters are not in processing order.
void CPostProcessing::ProcessVelorin(int fullWidth, int fullHeight, bool thumbnail, std::uint16_t* buffer,
                                     int width, int height, float season, float dream, float cool,
                                     float happyness, float secret, float focus, float sadness, float age,
                                     float smartSky, float smartOrganics, float smartSkin,
                                     float smartContrast)
{
    // False for thumbnails and while a slider is held down, so dragging a slider does not add an
    // undo step for every intermediate position.
    const bool interactive = MP_UI_GetSliderPressed() != 1 && !thumbnail;
    // Recorded before any processing. Batch runs record none.
    if (interactive && MP_UI_GetBatchMode() == 0) LookAssistants().addVelorinUndoStep();
    if (interactive) std::printf("Velorins --------------------------------------------------------\n");

    // Zeroed, so a block that no operation has written yet reads as 0 and not as leftover memory.
    Params params{};
    PP_FillParamsHeader(&params, fullWidth, fullHeight, width, height);

    // Rearranged from parameter order into the order of the table: the four smart sliders come
    // first, although they are the last parameters.
    const float values[12] = {smartSky, smartOrganics, smartSkin, smartContrast, season,  dream,
                              cool,     happyness,     secret,    focus,         sadness, age};
    const std::vector<Slider>& sliders = Sliders();
    ChainRunner chains(buffer, width, height, params);
    ILookRunner& runner = LookRunner();
    for (int k = 0; k < 12; ++k)
    {
        // The distance from the middle is doubled to give a strength from 0 to 1: 0.2 runs the
        // lower chain at 0.6, 0.9 the upper one at 0.8. At exactly 0.5 neither branch is taken and
        // the slider leaves both picture and record alone.
        const float v = values[k];
        if (v < 0.5f)
            chains.Run(sliders[k].lower, (0.5f - v) * 2.0f);
        else if (v > 0.5f)
            chains.Run(sliders[k].upper, (v - 0.5f) * 2.0f);
        // Advances for neutral sliders too, so the fraction follows the position in the list and
        // not the work done: after the third slider it is 3 / 12 = 0.25.
        runner.SetProgressFraction(20, static_cast<float>(k + 1) / 12.0f);
    }

    // The black and white point correction always ends the step.
    params.p[0][0] = 0.0f;
    // The correction's blocks are all written again here, because the record still holds whatever
    // the last active slider put there.
    PP_SetLayer(params.p[1], 100.0f);
    // Makes the correction cover the whole image. With SmartSky as the only active slider, block 2
    // would otherwise still hold the four values of its tilt operation.
    PP_ClearBlock(params.p[2]);
    // Runs even when all twelve sliders are neutral, so the step can change the picture in that
    // case as well.
    chains.Run("MP_calcPixelWeighedBW");
    runner.SetProgressFraction(20, 1.0f);
}
