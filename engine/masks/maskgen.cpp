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
#include "engine/masks/maskops.h"

#include <cmath>
#include <cstdlib>

namespace
{

enum class Measure
{
    Color,
    Gradation,
    Skin,
    Grass
};

struct MaskBlock
{
    Measure measure = Measure::Color;
    int width = 0;
    const std::uint16_t* source = nullptr;
    const std::uint16_t* luminance = nullptr;
    std::uint16_t* output = nullptr;
    float curve = 0.5f;
    float brightness = 0.0f;
    float target[3] = {};
    float tolerance = 0.0f;
};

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
    const float gamma =
        c >= 0.5f ? 1.0f - Square((c - 0.5f) * 1.999f) : 1.0f + 4.0f * Square((0.5f - c) * 1.999f);
    const float o = ((1.0f - c) * 0.99f + 0.01f) * 0.0001f;
    return static_cast<int>(65535.0f * std::pow(o + (1.0f - o) * x, gamma));
}

void TaskMask(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MaskBlock*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
    {
        const std::uint16_t* px = b.source + 3 * i;
        const float r = px[0] / 65535.0f, g = px[1] / 65535.0f, bl = px[2] / 65535.0f;
        int value = 0;
        switch (b.measure)
        {
        case Measure::Color:
        {
            const float u =
                (Square(1.0f - std::fabs(r - b.target[0])) + Square(1.0f - std::fabs(g - b.target[1])) +
                 Square(1.0f - std::fabs(bl - b.target[2]))) /
                3.0f;
            value = MP_Grey16Lift(ToneCurve(u * u * u * u, b.curve), b.brightness, b.luminance[i]);
            break;
        }
        case Measure::Gradation:
            value = MP_Grey16Lift(static_cast<int>(MP_CurveLUT[b.luminance[i]] * 65535.0f), b.brightness,
                                  b.luminance[i]);
            break;
        case Measure::Skin:
        case Measure::Grass:
        {
            float h, s, v;
            MP_RGBToHSV(r, g, bl, &h, &s, &v);
            const float likelihood = b.measure == Measure::Skin ? MP_SkinLikelihood(h, s, v, b.tolerance)
                                                                : MP_GrassLikelihood(h, s, v, b.tolerance);
            value = static_cast<int>(likelihood * 65535.0f);
            break;
        }
        }
        b.output[i] = static_cast<std::uint16_t>(value);
    }
}

float BlurSize(float slider, const Params* params)
{
    return slider * 50.0f * params->previewscalingfactor;
}

float Brightness(float slider)
{
    return MP_SignF(slider - 0.5f) * Square(2.0f * std::fabs(slider - 0.5f));
}

int InvertFlag(float slider)
{
    return static_cast<int>(slider + 0.4000000059604645f);
}

int OverlayAmount(float slider)
{
    return static_cast<int>(slider * 16384.0f);
}

// The frame of the luminance-based generators; `first` is the index of the blur slider.
int LuminanceMask(MaskBlock block, int first, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, int unused, int bytesPerPixel, Params* params)
{
    std::uint16_t* mask2 = MP_GetWorkMask2();
    std::uint16_t* mask1 = MP_GetWorkMask();
    if (!mask1 || !mask2) return MP_ZEROPOINTER;
    const float blur = BlurSize(params->p[first][0], params);
    block.brightness = Brightness(params->p[first + 1][0]);
    const int invert = InvertFlag(params->p[first + 2][0]);
    const int overlay = OverlayAmount(params->p[first + 3][0]);

    const std::size_t pixels = Index(height, width);
    std::uint16_t* weights = nullptr;
    // Without the channel weights the record's luminance weights serve.
    if (MP_UI_GetPreFilterFlags() > 0) weights = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    if (weights && MP_UI_GetPreFilterFlags() > 0)
        MP_PreFilterSource(0.25f, source, weights, width, height, unused, bytesPerPixel);
    // The luminance goes into the second mask itself: each pixel's mask value needs only its own
    // luminance, so the mask overwrites it in place and no plane of its own is needed.
    MP_MT_CalcGrey16Luminance(source, weights, mask2, width, height, params);
    std::free(weights);

    block.width = width;
    block.source = source;
    block.luminance = mask2;
    block.output = mask2;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(TaskMask, tfp, 0, height);

    MP_MT_StretchGrey16(mask2, width, height, params);
    // Only the second mask is written so far: a failed blur leaves the picture and mask as they were.
    const int blurred = MP_MT_BlurGrey16(mask2, width, height, blur);
    if (blurred != MP_SUCCESS) return blurred;
    MP_MT_StretchGrey16(mask2, width, height, params);
    MP_MT_InvertGrey16(mask2, width, height, invert, params);
    MP_MT_MinGrey16(mask1, mask2, width, height, params);
    MP_MT_StretchGrey16(mask1, width, height, params);
    MP_MT_OverlayGrey16OnRGB48(destination, mask1, width, height, overlay, params);
    return MP_SUCCESS;
}

// The frame of the likelihood generators: no luminance and no stretch.
int LikelihoodMask(Measure measure, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, Params* params)
{
    std::uint16_t* mask2 = MP_GetWorkMask2();
    std::uint16_t* mask1 = MP_GetWorkMask();
    if (!mask1 || !mask2) return MP_ZEROPOINTER;
    MaskBlock block;
    block.measure = measure;
    block.tolerance = std::pow(params->p[0][0], 0.75f);
    block.width = width;
    block.source = source;
    block.output = mask2;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(TaskMask, tfp, 0, height);

    MP_MT_CalcGrey16Median3x3(1, width, height, mask2);
    MP_MT_BlurGrey16(mask2, width, height, BlurSize(params->p[1][0], params));
    MP_MT_InvertGrey16(mask2, width, height, InvertFlag(params->p[2][0]), params);
    MP_MT_MinGrey16(mask1, mask2, width, height, params);
    MP_MT_OverlayGrey16OnRGB48(destination, mask1, width, height, OverlayAmount(params->p[3][0]), params);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelMaskColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int unused, int bytesPerPixel, Params* params)
{
    MaskBlock block;
    block.measure = Measure::Color;
    block.curve = params->p[0][0];
    block.target[0] = params->p[5][2];
    block.target[1] = params->p[5][3];
    block.target[2] = params->p[5][4];
    return LuminanceMask(block, 1, width, height, source, destination, unused, bytesPerPixel, params);
}

int MP_calcPixelMaskGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int unused, int bytesPerPixel, Params* params)
{
    if (!MP_GetWorkMask() || !MP_GetWorkMask2()) return MP_ZEROPOINTER;
    // The end knots are fixed; the curve's first and last x are not read.
    const float* c = params->p[4];
    MP_SplineToLUT(0, 65536, MP_CurveLUT, -0.01f, c[2], c[4], c[6], c[8], 1.01f, c[1], c[3], c[5], c[7], c[9],
                   c[11]);
    MaskBlock block;
    block.measure = Measure::Gradation;
    return LuminanceMask(block, 0, width, height, source, destination, unused, bytesPerPixel, params);
}

int MP_calcPixelMaskSkin(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    return LikelihoodMask(Measure::Skin, width, height, source, destination, params);
}

int MP_calcPixelMaskGrass(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return LikelihoodMask(Measure::Grass, width, height, source, destination, params);
}
