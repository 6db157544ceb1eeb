/*
 * Builds 16-bit mask planes from one property of a picture and merges them into an accumulated
 * mask. The generators at the end turn slider values into a MaskBlock and hand it to
 * LuminanceMask, GeometryMask or LikelihoodMask, which compute the plane, shape it and take the
 * minimum with work mask 1. PixelValue decides what a measure yields for a pixel; the detail masks
 * bypass it and use MP_MT_CalcDetailMap. Both work masks are shared state and must exist
 * beforehand: work mask 2 ends up with the latest mask alone, work mask 1 with the intersection so
 * far.
 */
#include "engine/masks/maskgen.h"

#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/grey16.h"
#include "engine/masks/detailmap.h"
#include "engine/masks/maskops.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// ChannelR, ChannelG and ChannelB must stay adjacent and in this order, because CurveMeasure
// subtracts ChannelR to get the sample index 0, 1 or 2.
enum class Measure
{
    Luminance,
    Saturation,
    Color,
    Highlights,
    Midtones,
    Shadows,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
    Gradient,
    Vignette,
    Skin,
    Sky,
    Grass
};

// The record the stripes share through a const reference. Its pointers are borrowed, and
// RunMaskTask fills in the size, source and output, so a generator sets only the fields its
// measure reads.
struct MaskBlock
{
    Measure measure = Measure::Color;
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    // Set only by LuminanceMask; it stays null for the geometry and likelihood measures, whose
    // cases in PixelValue must not read it. It may be the same plane as output.
    const std::uint16_t* luminance = nullptr;
    std::uint16_t* output = nullptr;
    // 0.5 is the neutral setting: ToneCurve then uses the exponent 1.
    float curve = 0.5f;
    float brightness = 0.0f;
    float target[3] = {};
    // MinMax band of L / 65535.
    float low = 0.0f;
    float high = 1.0f;
    // Gradient line: start, direction, squared length, floor m and exponent e.
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, length = 1.0f, floor = 0.0f, exponent = 1.0f;
    // Vignette: centre and the scale f.
    float cx = 0.5f, cy = 0.5f, scale = 1.0f;
    float tolerance = 0.0f;
    // A fraction of the height counted from the top row. PixelValue divides by it, so it must be
    // above 0.
    float horizon = 1.0f;
};

// A 16-bit plane of the call, freed when it goes.
struct Buffer
{
    // Counts 16-bit values, not bytes. A count of 0 allocates nothing and leaves data null, as a
    // failed allocation does, so callers test data before use.
    explicit Buffer(std::size_t values)
        : data(values ? static_cast<std::uint16_t*>(std::malloc(values * 2)) : nullptr)
    {
    }
    // Covers the early returns of the frames too. Copying is deleted because two owners would free
    // the same plane twice.
    ~Buffer() { std::free(data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    std::uint16_t* data;
};

// Both factors are widened before the multiplication: 50000 x 50000 is 2.5e9, more than a 32-bit
// int holds. Called with the height as row, it gives the pixel count.
std::size_t Index(int row, int width)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
}

float Square(float x)
{
    return x * x;
}

// The generators' tone curve of a measure x in 0..1 for the curve slider c.
int ToneCurve(float x, float c)
{
    // The exponent falls from about 5 at c = 0 through 2 at 0.25 and 1 at 0.5 to 0.001 at c = 1,
    // so a higher slider lifts the mask. With 2 in place of 1.999 the exponent would reach 0 at c
    // = 1 and turn any measure into full white.
    const float gamma =
        c >= 0.5f ? 1.0f - Square((c - 0.5f) * 1.999f) : 1.0f + 4.0f * Square((0.5f - c) * 1.999f);
    // The offset runs from 0.0001 at c = 0 to 0.000001 at c = 1 and keeps the base of the power
    // above 0, while x = 1 still maps to 1. At c = 1 even x = 0 comes out near 64600.
    const float o = ((1.0f - c) * 0.99f + 0.01f) * 0.0001f;
    return static_cast<int>(65535.0f * std::pow(o + (1.0f - o) * x, gamma));
}

// The measure of one pixel before the tone curve (tone-curve measures only).
float CurveMeasure(const MaskBlock& b, const std::uint16_t* px, int luminance)
{
    const float l = static_cast<float>(luminance) / 65535.0f;
    switch (b.measure)
    {
    case Measure::Luminance:
        return l;
    case Measure::Saturation:
    {
        const float r = px[0] / 65535.0f, g = px[1] / 65535.0f, bl = px[2] / 65535.0f;
        const float hi = std::max({r, g, bl});
        // Black has no saturation and would divide by zero below.
        if (hi <= 0.0f) return 0.0f;
        float diff = hi - std::min({r, g, bl});
        // A neutral grey counts as slightly saturated instead of 0: at hi = 0.5 it gives 0.002.
        // For a maximum of 65 or less out of 65535 the quotient would pass 1, which is why it is
        // clamped.
        if (diff == 0.0f) diff = 0.001f;
        return std::clamp(diff / hi, 0.0f, 1.0f);
    }
    case Measure::Color:
    {
        const float r = px[0] / 65535.0f, g = px[1] / 65535.0f, bl = px[2] / 65535.0f;
        // The mean of the squared closeness per channel, 1 for an exact match. The fourth power
        // narrows the selection: with the channels all off by 0.1, u is 0.81 and the result 0.43;
        // off by 0.5, u is 0.25 and the result 0.004.
        const float u =
            (Square(1.0f - std::fabs(r - b.target[0])) + Square(1.0f - std::fabs(g - b.target[1])) +
             Square(1.0f - std::fabs(bl - b.target[2]))) /
            3.0f;
        return u * u * u * u;
    }
    case Measure::Highlights:
        // Zero up to half luminance, then a straight rise: 0.75 gives 0.5. Shadows mirrors this,
        // so 0.25 gives 0.5 there.
        return std::max(0.0f, 2.0f * l - 1.0f);
    case Measure::Midtones:
        return 1.0f - 2.0f * std::fabs(0.5f - l);
    case Measure::Shadows:
        return std::max(0.0f, 2.0f * (1.0f - l) - 1.0f);
    case Measure::ChannelR:
    case Measure::ChannelG:
    case Measure::ChannelB:
    {
        const int channel = static_cast<int>(b.measure) - static_cast<int>(Measure::ChannelR);
        // The added 1 avoids a division by zero on black. Squaring the share separates dominant
        // channels from neutral ones: a grey has a share of 1/3 and yields about 0.11, a pure
        // channel nearly 1.
        const float sum =
            static_cast<float>(px[0]) + static_cast<float>(px[1]) + static_cast<float>(px[2]) + 1.0f;
        return Square(static_cast<float>(px[channel]) / sum);
    }
    default:
        return 0.0f;
    }
}

// TaskMask narrows the result to 16 bits without clamping, so a new case must return 0 to 65535.
// It may read the luminance only at i, since output can be the same plane and neighbours may
// already be overwritten.
int PixelValue(const MaskBlock& b, int x, int y, std::size_t i)
{
    const std::uint16_t* px = b.source + 3 * i;
    // Positions are fractions of each side, from 0 to just below 1. Distances built from them
    // follow the picture's proportions, so a vignette is an ellipse unless the picture is square.
    const float fx = static_cast<float>(x) / static_cast<float>(b.width);
    const float fy = static_cast<float>(y) / static_cast<float>(b.height);
    switch (b.measure)
    {
    case Measure::MinMax:
    {
        const float l = static_cast<float>(b.luminance[i]) / 65535.0f;
        // Both limits belong to the band. The edge is hard here; softening is left to the blur of
        // LuminanceMask.
        return MP_Grey16Lift(b.low <= l && l <= b.high ? 65535 : 0, b.brightness, b.luminance[i]);
    }
    case Measure::Gradation:
        // The 16-bit luminance is the index itself, so the table needs 65536 entries and must be
        // filled before the stripes start, as MP_calcPixelMaskGradation does.
        return MP_Grey16Lift(static_cast<int>(MP_CurveLUT[b.luminance[i]] * 65535.0f), b.brightness,
                             b.luminance[i]);
    case Measure::Gradient:
    {
        const float u = fx - b.x1, v = fy - b.y1;
        // t is the foot of the perpendicular on the line. It is not limited to 0..1, so the band
        // runs on past both points. q is the squared distance to the line: for a horizontal line
        // at y = 0.5, a pixel at fy = 0.75 gives 0.0625.
        const float t = (b.dx * u + b.dy * v) / b.length;
        const float q = Square(u - b.dx * t) + Square(v - b.dy * t);
        const float d = std::pow(q, b.exponent);
        // Subtracting the floor cuts the weak tail, and dividing by 1 - floor brings the line
        // itself back to 65535. With q = 0.0625, exponent 1 and floor 0 give 61439, while exponent
        // 0.25 and floor 0.99 give 0.
        return static_cast<int>(65535.0f * std::max(0.0f, (1.0f - std::min(d, 1.0f)) - b.floor) /
                                (1.0f - b.floor));
    }
    case Measure::Vignette:
    {
        // The cap at 1 keeps the root from passing 1, so pixels beyond the radius 1 / scale become
        // 0 rather than negative.
        const float q = std::min(1.0f, Square(b.scale * (fx - b.cx)) + Square(b.scale * (fy - b.cy)));
        return static_cast<int>(65535.0f * (1.0f - std::sqrt(q)));
    }
    case Measure::Skin:
    case Measure::Sky:
    case Measure::Grass:
    {
        float h, s, v;
        MP_RGBToHSV(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, &h, &s, &v);
        // Grass is the fallback of this chain; another likelihood measure needs its own branch
        // here as well as a case label.
        float likelihood = b.measure == Measure::Skin  ? MP_SkinLikelihood(h, s, v, b.tolerance)
                           : b.measure == Measure::Sky ? MP_SkyLikelihood(h, s, v, b.tolerance)
                                                       : MP_GrassLikelihood(h, s, v, b.tolerance);
        if (b.measure == Measure::Sky)
        {
            // The fourth power keeps the upper sky almost untouched and fades it near the horizon:
            // the factor is 0.94 halfway down, 0.34 at nine tenths and 0 from the horizon on.
            const float r = fy / b.horizon;
            likelihood *= fy < b.horizon ? 1.0f - r * r * r * r : 0.0f;
        }
        return static_cast<int>(likelihood * 65535.0f);
    }
    default:
        return MP_Grey16Lift(ToneCurve(CurveMeasure(b, px, b.luminance[i]), b.curve), b.brightness,
                             b.luminance[i]);
    }
}

// Stripes write disjoint rows and only read the block, so they need no locking.
void TaskMask(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MaskBlock*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < b.width; ++x)
        {
            const std::size_t i = Index(y, b.width) + static_cast<std::size_t>(x);
            b.output[i] = static_cast<std::uint16_t>(PixelValue(b, x, y, i));
        }
}

// Only the address of the block goes into the task record, so the block must outlive the run. A
// measure that reads the luminance needs block.luminance set before this call.
void RunMaskTask(MaskBlock& block, int width, int height, const std::uint16_t* source, std::uint16_t* output)
{
    block.width = width;
    block.height = height;
    block.source = source;
    block.output = output;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(TaskMask, tfp, 0, height);
}

float BlurSize(float slider, const Params* params)
{
    return slider * 50.0f * params->previewscalingfactor;
}

float Brightness(float slider)
{
    return MP_SignF(slider - 0.5f) * Square(2.0f * std::fabs(slider - 0.5f));
}

// Truncation makes this a switch: 0.5 becomes 0.9 and gives 0, 1 becomes 1.4 and gives 1. The
// change lies at about 0.6.
int InvertFlag(float slider)
{
    return static_cast<int>(slider + 0.4000000059604645f);
}

// Fixed point with 16384 as full strength; 0.5 gives 8192.
int OverlayAmount(float slider)
{
    return static_cast<int>(slider * 16384.0f);
}

// Selects the path through LuminanceMask: None measures pixel by pixel, the other two use the
// detail map, and NonDetail also flips the inversion and erodes the accumulated mask.
enum class Detail
{
    None,
    Detail,
    NonDetail
};

// The frame of the luminance-based generators; `first` is the index of the blur slider.
int LuminanceMask(MaskBlock block, int first, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, int unused, int bytesPerPixel, Params* params,
                  Detail detail = Detail::None)
{
    std::uint16_t* mask2 = MP_GetWorkMask2();
    std::uint16_t* mask1 = MP_GetWorkMask();
    if (!mask1 || !mask2) return MP_ZEROPOINTER;
    const float blur = BlurSize(params->p[first][0], params);
    // Brightness, invert and overlay follow the blur slider in consecutive blocks. The block is a
    // copy, so the caller's record is not changed.
    block.brightness = Brightness(params->p[first + 1][0]);
    int invert = InvertFlag(params->p[first + 2][0]);
    // The non-detail mask is the inverted detail map, so a slider at rest means inverting and a
    // slider set to invert cancels it.
    if (detail == Detail::NonDetail) invert = invert == 0 ? 1 : 0;
    const int overlay = OverlayAmount(params->p[first + 3][0]);

    const std::size_t pixels = Index(height, width);
    // The generator's own mask is shaped in a buffer of the call and reaches work mask 2 only once
    // its blur has succeeded, so a failure leaves both masks as they were. The detail map reads a
    // neighbourhood and needs the luminance in a plane of its own; every other measure reads only
    // its own pixel, so its mask overwrites the luminance in place.
    Buffer shaped(pixels);
    Buffer own(detail != Detail::None ? pixels : 0);
    if (!shaped.data || (detail != Detail::None && !own.data)) return MP_OUTOFMEMORY;
    std::uint16_t* luminance = detail != Detail::None ? own.data : shaped.data;
    // Three 16-bit weights per pixel make 6 bytes. A failed allocation leaves the pointer null and
    // the mask is still made, unlike a failure of the planes above.
    std::uint16_t* weights = nullptr;
    // Without the channel weights the record's luminance weights serve.
    if (MP_UI_GetPreFilterFlags() > 0) weights = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    if (weights && MP_UI_GetPreFilterFlags() > 0)
        MP_PreFilterSource(0.25f, source, weights, width, height, unused, bytesPerPixel);
    MP_MT_CalcGrey16Luminance(source, weights, luminance, width, height, params);
    // Needed only for the luminance, so the largest buffer goes before the mask is computed and
    // blurred.
    std::free(weights);

    // The sign stays 1 because inversion is a later step, after the blur. The brightness goes to
    // the map directly, since this path does not pass through PixelValue.
    if (detail != Detail::None)
        MP_MT_CalcDetailMap(block.curve, block.brightness, 1.0f, 1, MP_UI_GetThreadCount(), width, height,
                            luminance, shaped.data, params);
    else
    {
        block.luminance = luminance;
        RunMaskTask(block, width, height, source, shaped.data);
    }

    MP_MT_StretchGrey16(shaped.data, width, height, params);
    const int blurred = MP_MT_BlurGrey16(shaped.data, width, height, blur);
    if (blurred != MP_SUCCESS) return blurred;
    // Averaging in the blur pulls peaks and lows together, so the range is stretched a second time
    // before the inversion.
    MP_MT_StretchGrey16(shaped.data, width, height, params);
    MP_MT_InvertGrey16(shaped.data, width, height, invert, params);
    // No step from here on reports a failure, so the shared masks change only once the new mask is
    // complete.
    std::memcpy(mask2, shaped.data, pixels * 2);
    MP_MT_MinGrey16(mask1, mask2, width, height, params);
    MP_MT_StretchGrey16(mask1, width, height, params);
    // Runs after the intersection, so it also affects what earlier generators left in work mask 1;
    // work mask 2 keeps the mask without erosion.
    if (detail == Detail::NonDetail) MP_MT_CalcSPGrey16Erode(1, width, height, mask1);
    MP_MT_OverlayGrey16OnRGB48(destination, mask1, width, height, overlay, params);
    return MP_SUCCESS;
}

// The tone-curve generators with the sliders of the luminance mask.
int CurveMask(Measure measure, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              int unused, int bytesPerPixel, Params* params)
{
    MaskBlock block;
    block.measure = measure;
    block.curve = params->p[0][0];
    return LuminanceMask(block, 1, width, height, source, destination, unused, bytesPerPixel, params);
}

// The frame of the gradient and vignette: no luminance, no stretch, no blur.
int GeometryMask(MaskBlock& block, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, Params* params)
{
    std::uint16_t* mask2 = MP_GetWorkMask2();
    std::uint16_t* mask1 = MP_GetWorkMask();
    if (!mask1 || !mask2) return MP_ZEROPOINTER;
    // Written straight into work mask 2: unlike the other frames, this one has no allocation or
    // blur that could fail halfway.
    RunMaskTask(block, width, height, source, mask2);
    MP_MT_InvertGrey16(mask2, width, height, InvertFlag(params->p[1][0]), params);
    MP_MT_MinGrey16(mask1, mask2, width, height, params);
    MP_MT_OverlayGrey16OnRGB48(destination, mask1, width, height, OverlayAmount(params->p[2][0]), params);
    return MP_SUCCESS;
}

// The frame of the likelihood generators: no luminance and no stretch. `protect` turns the
// likelihood round before the median (the mask then spares the measured colour).
int LikelihoodMask(Measure measure, bool protect, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, Params* params)
{
    std::uint16_t* mask2 = MP_GetWorkMask2();
    std::uint16_t* mask1 = MP_GetWorkMask();
    if (!mask1 || !mask2) return MP_ZEROPOINTER;
    MaskBlock block;
    block.measure = measure;
    // The power raises small settings, 0.1 to about 0.18, and leaves 0 and 1 in place. The slider
    // must not be negative, as the power would then be NaN.
    block.tolerance = std::pow(params->p[0][0], 0.75f);
    // The lower bound protects the division in PixelValue. Only the sky measure reads the horizon.
    block.horizon = std::max(0.001f, params->p[4][1]);
    // Shaped in a buffer of the call, as the luminance generators do: a failed blur leaves both
    // masks as they were instead of passing on an unblurred mask as done.
    const std::size_t pixels = Index(height, width);
    Buffer shaped(pixels);
    if (!shaped.data) return MP_OUTOFMEMORY;
    RunMaskTask(block, width, height, source, shaped.data);

    // Separate from the user's inversion further down, which acts on the finished mask; with both
    // active the mask selects the colour again.
    if (protect) MP_MT_InvertGrey16(shaped.data, width, height, 1, params);
    // The median goes first so that single stray pixels are removed before the blur can spread
    // them.
    const int median = MP_MT_CalcGrey16Median3x3(1, width, height, shaped.data);
    if (median != MP_SUCCESS) return median;
    const int blurred = MP_MT_BlurGrey16(shaped.data, width, height, BlurSize(params->p[1][0], params));
    if (blurred != MP_SUCCESS) return blurred;
    MP_MT_InvertGrey16(shaped.data, width, height, InvertFlag(params->p[2][0]), params);
    std::memcpy(mask2, shaped.data, pixels * 2);
    MP_MT_MinGrey16(mask1, mask2, width, height, params);
    MP_MT_OverlayGrey16OnRGB48(destination, mask1, width, height, OverlayAmount(params->p[3][0]), params);
    return MP_SUCCESS;
}

// Stops at 0.999, which leaves room for a band of 0.001 below full white.
float MinMaxLow(float slider)
{
    return slider * 0.999f;
}

float MinMaxHigh(float low, float slider)
{
    // A high limit not above the low one keeps a narrow band open instead of an empty mask.
    const float high = slider * 0.999f + 0.001f;
    // With low slider 0.6 and high slider 0.2, low is 0.5994 and high 0.2008, so the band becomes
    // 0.5994 to 0.6004.
    return high > low ? high : low + 0.001f;
}

float GradientLength(float dx, float dy)
{
    // Two points at one place give a short line instead of a division by zero.
    const float l = dx * dx + dy * dy;
    // With both directions 0 the projection in PixelValue is 0 for any pixel, and the distance to
    // the line becomes the distance to the point: the band turns into a round spot.
    return l > 0.0f ? l : 0.001f;
}

} // namespace

int MP_calcPixelMaskRemove(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*)
{
    // Pointers fetched earlier from MP_GetWorkMask or MP_GetWorkMask2 must not be used after this.
    MP_FreeWorkBuffers();
    return MP_SUCCESS;
}

int MP_calcPixelMaskDetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int unused, int bytesPerPixel, Params* params)
{
    // The measure keeps its default, which has no effect: the detail path never reaches
    // PixelValue.
    MaskBlock block;
    block.curve = params->p[0][0];
    return LuminanceMask(block, 1, width, height, source, destination, unused, bytesPerPixel, params,
                         Detail::Detail);
}

int MP_calcPixelMaskNonDetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int unused, int bytesPerPixel, Params* params)
{
    MaskBlock block;
    // Works together with the flipped inversion in LuminanceMask: p[0] = 0.3 shapes the detail map
    // with 0.7 before it is turned round.
    block.curve = 1.0f - params->p[0][0];
    return LuminanceMask(block, 1, width, height, source, destination, unused, bytesPerPixel, params,
                         Detail::NonDetail);
}

// Suits only measures with a case in CurveMeasure that need nothing but the curve slider; another
// measure would read 0 for each pixel or lack its fields.
#define MP_CURVE_MASK(name, measure)                                                                         \
    int name(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int unused,     \
             int bytesPerPixel, Params* params)                                                              \
    {                                                                                                        \
        return CurveMask(measure, width, height, source, destination, unused, bytesPerPixel, params);        \
    }

MP_CURVE_MASK(MP_calcPixelMaskLuminance, Measure::Luminance)
MP_CURVE_MASK(MP_calcPixelMaskSaturation, Measure::Saturation)
MP_CURVE_MASK(MP_calcPixelMaskHighlights, Measure::Highlights)
MP_CURVE_MASK(MP_calcPixelMaskMidtones, Measure::Midtones)
MP_CURVE_MASK(MP_calcPixelMaskShadows, Measure::Shadows)
MP_CURVE_MASK(MP_calcPixelMaskChannelR, Measure::ChannelR)
MP_CURVE_MASK(MP_calcPixelMaskChannelG, Measure::ChannelG)
MP_CURVE_MASK(MP_calcPixelMaskChannelB, Measure::ChannelB)
#undef MP_CURVE_MASK

int MP_calcPixelMaskColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int unused, int bytesPerPixel, Params* params)
{
    MaskBlock block;
    block.measure = Measure::Color;
    block.curve = params->p[0][0];
    // The target is compared with samples divided by 65535, so its channels are expected in 0..1.
    block.target[0] = params->p[5][2];
    block.target[1] = params->p[5][3];
    block.target[2] = params->p[5][4];
    return LuminanceMask(block, 1, width, height, source, destination, unused, bytesPerPixel, params);
}

int MP_calcPixelMaskMinMax(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int unused, int bytesPerPixel, Params* params)
{
    MaskBlock block;
    block.measure = Measure::MinMax;
    block.low = MinMaxLow(params->p[0][0]);
    // Needs the low limit computed first, because the high one is kept above it.
    block.high = MinMaxHigh(block.low, params->p[1][0]);
    return LuminanceMask(block, 2, width, height, source, destination, unused, bytesPerPixel, params);
}

int MP_calcPixelMaskGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int unused, int bytesPerPixel, Params* params)
{
    // Tested here as well as in LuminanceMask because the spline overwrites the shared
    // MP_CurveLUT; without this a missing mask would still change the table.
    if (!MP_GetWorkMask() || !MP_GetWorkMask2()) return MP_ZEROPOINTER;
    // The end knots are fixed; the curve's first and last x are not read.
    const float* c = params->p[4];
    // The outer knots at -0.01 and 1.01 lie just outside 0..1, so both ends of the table fall
    // inside the curve. The x values of the four inner knots come first, then the y values of all
    // six.
    MP_SplineToLUT(0, 65536, MP_CurveLUT, -0.01f, c[2], c[4], c[6], c[8], 1.01f, c[1], c[3], c[5], c[7], c[9],
                   c[11]);
    MaskBlock block;
    block.measure = Measure::Gradation;
    return LuminanceMask(block, 0, width, height, source, destination, unused, bytesPerPixel, params);
}

int MP_calcPixelMaskGradient(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    MaskBlock block;
    block.measure = Measure::Gradient;
    const float w = params->p[0][0];
    block.x1 = params->p[3][0];
    block.y1 = params->p[3][1];
    block.dx = params->p[3][2] - block.x1;
    block.dy = params->p[3][3] - block.y1;
    block.length = GradientLength(block.dx, block.dy);
    // The width drives both values: the floor falls from 0.99 to 0 and the exponent rises from
    // 0.25 to 1. At w = 0.5 they are 0.495 and 0.625, and the mask reaches 0 at a distance of
    // about 0.58 from the line.
    block.floor = 0.99f - 0.99f * w;
    block.exponent = 0.75f * w + 0.25f;
    return GeometryMask(block, width, height, source, destination, params);
}

int MP_calcPixelMaskVignette(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    MaskBlock block;
    block.measure = Measure::Vignette;
    // The inverse of the radius. The added 0.01 prevents a division by zero at slider 0; at slider
    // 1 the radius is about 1.42, the diagonal of the unit square, so even a centre in one corner
    // reaches the opposite one.
    block.scale = 1.0f / (1.41421356f * params->p[0][0] + 0.01f);
    block.cx = params->p[3][0];
    block.cy = params->p[3][1];
    return GeometryMask(block, width, height, source, destination, params);
}

int MP_calcPixelMaskSkin(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    return LikelihoodMask(Measure::Skin, false, width, height, source, destination, params);
}

int MP_calcPixelMaskProtectSkin(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    // The same measure as the skin mask, turned round before the median and the blur.
    return LikelihoodMask(Measure::Skin, true, width, height, source, destination, params);
}

int MP_calcPixelMaskSky(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    // The one generator whose result also depends on the row, through the horizon.
    return LikelihoodMask(Measure::Sky, false, width, height, source, destination, params);
}

int MP_calcPixelMaskGrass(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return LikelihoodMask(Measure::Grass, false, width, height, source, destination, params);
}
