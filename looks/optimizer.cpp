/*
 * Measures the image, turns each measurement into a correction strength and runs the matching
 * engine operations on the buffer in place. Every aspect follows the same path: estimate, report
 * to the dock, add the user's offset, clamp, shape by the optimizer type, fill the parameter
 * blocks, run. The aspects go in the order gamma, contrast, colour, sharpen, and each estimate
 * reads the buffer as the aspects before it left it, so reordering them changes the result. One
 * parameter record is reused throughout a step, which is why blocks are rewritten or cleared
 * before the operations that need them.
 */
#include "looks/lookassistants.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{

constexpr int kDeNoiseProgress = 12;
constexpr int kOptimizerProgress = 13;
// Default position of the colour temperature slider.
constexpr float kNeutralTemperature = 0.353851852f;

// Keeps the bases of the fractional powers below from going negative, where std::pow would give
// NaN.
float Clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// Internal optimizer type of each entry of the dock's type box.
int OptimizerType(int boxIndex)
{
    // Entry 4 of the box, for example, is type 2. The table holds each value from 0 to 11 once, so
    // a result can index the twelve exponents in Optimizer; an index outside the box falls back to
    // type 0.
    static constexpr int kTypes[12] = {0, 10, 11, 3, 2, 1, 4, 5, 8, 6, 7, 9};
    return boxIndex >= 0 && boxIndex < 12 ? kTypes[boxIndex] : 0;
}

// The same weight at all six points makes the operation act with strength w over the whole curve.
void SetFlatCurve(float* block, float w)
{
    PP_SetCurve(block, {w, w, w, w, w, w});
}

bool Verbose()
{
    // Silent during a slider drag, when the steps would otherwise print on each run.
    return MP_UI_GetVerbose() && MP_UI_GetSliderPressed() != 1;
}

void Report(ILookAssistants::Aspect aspect, float estimate)
{
    // Passes on the bare estimate, before the user's offset is added; a batch run leaves the dock
    // alone.
    if (!MP_UI_GetBatchMode()) LookAssistants().setOptimizerEstimate(aspect, estimate);
}

} // namespace

void CPostProcessing::OptimizerDeNoise(int fullWidth, int fullHeight, std::uint16_t* buffer, int width,
                                       int height)
{
    ILookAssistants& dock = LookAssistants();
    ILookRunner& runner = LookRunner();
    // Skipped while a slider is held down or previews are being created, so the buffer then passes
    // through unchanged.
    if (MP_UI_GetSliderPressed() != 1 && MP_UI_GetCreatingPreviews() == 0 &&
        dock.optimizerEnabled(ILookAssistants::DeNoise))
    {
        if (Verbose()) std::printf("Optimizer DeNoise -------------------------------------------------\n");
        const float w = dock.optimizerOpacity();
        Params params{};
        PP_FillParamsHeader(&params, fullWidth, fullHeight, width, height);

        // Both estimates are taken before the first operation, because that operation rewrites the
        // buffer they measure.
        const float n = runner.EstimateDeNoise(width, height, buffer, 2);
        const float g = runner.EstimateGamma(width, height, buffer);
        const float f = params.previewscalingfactor;
        // The scaling factor weakens the correction on a reduced image. With n = 0.16, f = 0.25
        // and g = 1, a is 0.4 * 0.5 = 0.2, b is also 0.2, and e is 0.2 to the power 1.05, about
        // 0.18.
        const float a = Clamp01(std::pow(n, 0.5f) * std::pow(f, 0.5f));
        const float b = Clamp01(std::pow(g, 0.25f) * a);
        const float e = std::pow(std::pow(b, 2.1f), 0.5f);
        Report(ILookAssistants::DeNoise, e);
        // The offset is added before squaring, so it shifts the estimate itself: e = 0.18 with no
        // offset gives v of about 0.03, and an offset of 0.3 raises it to about 0.23.
        const float v = std::pow(Clamp01(dock.optimizerOffset(ILookAssistants::DeNoise) + e), 2.0f);

        params.p[0][0] = v;
        params.p[1][0] = 0.112f;
        SetFlatCurve(params.p[2], w);
        PP_SetLayer(params.p[3], 100.0f);
        PP_ClearBlock(params.p[4]);
        runner.CalcPixel("MP_calcPixelDeNoiseLumHD", width, height, buffer, &params, kDeNoiseProgress, 0.0f,
                         1.0f, true, true);
        // The second operation works on the output of the first. Its strength, the fourth root of
        // v, is the square root of the clamped sum above, so it falls off far more slowly than v.
        params.p[0][0] = 0.05f;
        params.p[1][0] = std::pow(v, 0.25f);
        SetFlatCurve(params.p[2], w);
        PP_SetLayer(params.p[3], 100.0f);
        PP_ClearBlock(params.p[4]);
        runner.CalcPixel("MP_calcPixelColorClouds", width, height, buffer, &params, kDeNoiseProgress, 0.0f,
                         1.0f, true, true);
    }
    // Reported even when the step was skipped, so that the progress still reaches the end of this
    // step.
    runner.SetProgressFraction(kDeNoiseProgress, 1.0f);
}

void CPostProcessing::Optimizer(int fullWidth, int fullHeight, std::uint16_t* buffer, int width, int height)
{
    ILookAssistants& dock = LookAssistants();
    ILookRunner& runner = LookRunner();
    const float w = dock.optimizerOpacity();
    // The opacity enters an operation in one of two ways: as a curve scaled by w under a layer of
    // 100 percent, or as this percentage in the layer block. Using both at once would apply it
    // twice.
    const float x = 100.0f * w;
    const int type = OptimizerType(dock.optimizerTypeIndex());
    const bool gammaOn = dock.optimizerEnabled(ILookAssistants::Gamma);
    const bool contrastOn = dock.optimizerEnabled(ILookAssistants::Contrast);
    const bool colorOn = dock.optimizerEnabled(ILookAssistants::Color);
    const bool sharpenOn = dock.optimizerEnabled(ILookAssistants::Sharpen);
    // Sum of the shares of the enabled aspects; dividing a share by it stretches the enabled ones
    // over the whole progress range. With only gamma and contrast on, z is 0.3 and they take one
    // third and two thirds. It is zero when nothing is enabled, but the divisions stand inside the
    // enabled branches.
    const float z = (gammaOn ? 0.1f : 0.0f) + (contrastOn ? 0.2f : 0.0f) + (colorOn ? 0.1f : 0.0f) +
                    (sharpenOn ? 0.6f : 0.0f);
    float position = 0.0f;

    Params params{};
    PP_FillParamsHeader(&params, fullWidth, fullHeight, width, height);
    auto run = [&](const char* key, int step, float start, float span)
    { runner.CalcPixel(key, width, height, buffer, &params, step, start, span, true, true); };

    if (gammaOn)
    {
        if (Verbose()) std::printf("Optimizer Gamma ---------------------------------------------------\n");
        // The range has to be measured before the black and white point operation, which receives
        // it through the record; the gamma estimate after it then sees the corrected buffer.
        runner.GetLuminanceRange(width, height, buffer, &params.lummin, &params.lummax);
        PP_SetLayer(params.p[0], x);
        PP_ClearBlock(params.p[1]);
        run("MP_calcPixelautomaticbwpoint", -1, 0.0f, 0.0f);

        const float e = Clamp01(1.0f - runner.EstimateGamma(width, height, buffer));
        Report(ILookAssistants::Gamma, e);
        const float c = Clamp01(dock.optimizerOffset(ILookAssistants::Gamma) + e);
        // Maps c from 0..1 to about 0.36..0.74, where 0.5 is the turning point between the two
        // operations below.
        float t = std::pow(c * 0.4f + 0.3f, 0.85f);
        static constexpr float kExponent[12] = {1.0f, 1.1f,  0.75f, 1.0f, 1.0f, 0.9f,
                                                0.4f, 2.09f, 0.9f,  1.8f, 1.1f, 0.95f};
        // As t lies below 1, an exponent above 1 darkens the target and one below 1 lifts it. Type
        // 6 turns even the lowest t, 0.36, into about 0.66, so it always takes the first branch.
        if (kExponent[type] != 1.0f) t = std::pow(t, kExponent[type]);
        const float span = 0.1f / z;
        if (t >= 0.5f)
        {
            params.p[0][0] = 0.5f;
            params.p[1][0] = 0.5f;
            params.p[2][0] = t;
            PP_SetCurve(params.p[3], {0.0f, 0.8f * w, w, w, 0.8f * w, 0.0f});
            PP_SetLayer(params.p[4], 100.0f);
            PP_ClearBlock(params.p[5]);
            run("MP_calcPixelBasicTools", kOptimizerProgress, 0.0f, span);
        }
        else
        {
            // Doubles the distance from the middle: t = 0.4 gives 0.3. The value approaches 0.5 as
            // t does, so there is no jump where the branches meet.
            params.p[0][0] = (t - 0.5f) * 2.0f + 0.5f;
            params.p[1][0] = 0.0f;
            PP_SetLayer(params.p[2], x);
            PP_ClearBlock(params.p[3]);
            run("MP_calcPixelDynamicLuminance", kOptimizerProgress, 0.0f, span);
        }
        // These types add a light and shadow shift that grows with c. For type 2 and c = 0.5,
        // lights become 0.3 and shadows 0.45.
        if (type == 2 || type == 4 || type == 6 || type == 7 || type == 9)
        {
            float lights = 0.5f, shadows = 0.5f;
            switch (type)
            {
            case 2:
                lights = 0.5f - 0.4f * c;
                shadows = 0.5f - 0.1f * c;
                break;
            case 4:
                lights = 0.5f + 0.1f * c;
                shadows = 0.5f - 0.1f * c;
                break;
            case 6:
                lights = 0.5f + 0.25f * c;
                break;
            default: // 7 and 9
                shadows = 0.5f - 0.4f * c;
                break;
            }
            params.p[0][0] = 1.0f;
            params.p[1][0] = 0.0f;
            params.p[2][0] = lights;
            params.p[3][0] = shadows;
            PP_SetLayer(params.p[4], x);
            PP_ClearBlock(params.p[5]);
            run("MP_calcPixelLightShadow", kOptimizerProgress, 0.0f, span);
        }
        position = 0.1f / z;
    }

    if (contrastOn)
    {
        if (Verbose()) std::printf("Optimizer Contrast ------------------------------------------------\n");
        const float k = runner.EstimateContrast(width, height, buffer, 0.4f);
        // A low contrast measurement asks for a strong correction: k = 0.025 gives 1 - 0.5, and e
        // is about 0.55. From k = 0.1 upwards e is zero.
        const float e = std::pow(1.0f - std::pow(Clamp01(10.0f * k), 0.5f), 0.85f);
        Report(ILookAssistants::Contrast, e);
        const float c = Clamp01(dock.optimizerOffset(ILookAssistants::Contrast) + e);
        const float f = params.previewscalingfactor;
        // Estimates the full image's megapixels from the buffer and the scaling factor, as a share
        // of 18 and at most 1, so the radius follows the full image and not the preview. A 1000 x
        // 750 buffer at f = 0.25 stands for 12 megapixels and gives 0.67. The product is formed in
        // double because it could overflow an int, and a factor of zero would otherwise divide by
        // zero.
        const float m = f > 0.0f ? std::min(static_cast<float>(static_cast<double>(width) * height) /
                                                (f * f) / 1000000.0f / 18.0f,
                                            1.0f)
                                 : 1.0f;
        const float span = 0.2f / z;
        // Both helpers read position by reference and it moves on only after the switch, so a type
        // that runs both reports them over the same span.
        auto localContrast = [&](float radius, float strength)
        {
            params.p[0][0] = radius;
            params.p[1][0] = strength;
            PP_SetCurve(params.p[2], {0.0f, 0.69f * w, 0.95f * w, 0.95f * w, 0.69f * w, 0.0f});
            PP_SetLayer(params.p[3], 100.0f);
            PP_ClearBlock(params.p[4]);
            run("MP_calcPixelLocalContrast", kOptimizerProgress, position, span);
        };
        auto softDetail = [&](float details)
        {
            params.p[0][0] = 0.5f;
            params.p[1][0] = details;
            PP_SetCurve(params.p[2], {w, 0.9f * w, 0.65f * w, 0.35f * w, 0.1f * w, 0.0f});
            PP_SetLayer(params.p[3], 100.0f);
            PP_ClearBlock(params.p[4]);
            run("MP_calcPixelSoftDetail", kOptimizerProgress, position, span);
        };
        switch (type)
        {
        case 1:
            softDetail(std::pow(c, 0.333f));
            break;
        case 2:
            localContrast(0.6f * m + 0.15f, c);
            softDetail(0.25f * std::pow(c, 0.333f) + 0.5f);
            break;
        case 3:
            localContrast(0.1f * m + 0.1f, 0.25f * c);
            break;
        case 4:
            localContrast(0.8f * m + 0.2f, std::pow(c, 1.4f));
            softDetail(std::pow(c, 0.333f));
            break;
        case 5:
            localContrast(0.6f * m + 0.2f, 0.4f * std::pow(c, 1.5f));
            break;
        case 6:
            localContrast(0.2f * m + 0.1f, 0.4f * std::pow(c, 1.5f));
            break;
        case 7:
            localContrast(0.8f * m + 0.2f, 0.4f * std::pow(c, 1.5f));
            break;
        case 9:
            localContrast(0.8f * m + 0.2f, 0.4f * std::pow(c, 1.2f));
            break;
        case 10:
            localContrast(0.8f * m + 0.2f, std::pow(c, 1.1f));
            break;
        case 11:
            localContrast(0.8f * m + 0.2f, std::pow(c, 1.3f));
            break;
        default: // 0 and 8
            localContrast(0.8f * m + 0.2f, std::pow(c, 1.4f));
            break;
        }
        position += span;
    }

    if (colorOn)
    {
        if (Verbose()) std::printf("Optimizer Color ---------------------------------------------------\n");
        const float k = runner.EstimateColor(width, height, buffer);
        // The clamp keeps e between about 0.006 and 0.94, so the estimate never reaches either
        // extreme.
        const float e = 1.0f - std::pow(std::clamp(k, 0.01f, 0.99f), 0.6f);
        Report(ILookAssistants::Color, e);
        // Limits a to 0.2..0.8 before the type shapes it. Exponents above 1 then lower it and
        // those below 1 raise it: 0.5 becomes 0.25 for type 5.
        float a = Clamp01(dock.optimizerOffset(ILookAssistants::Color) + e) * 0.6f + 0.2f;
        switch (type)
        {
        case 1:
            a = std::pow(a, 0.9f);
            break;
        case 2:
            a = std::pow(a, 1.1f);
            break;
        case 3:
            a = std::pow(a, 1.2f);
            break;
        case 4:
            a = std::pow(a, 0.83f);
            break;
        case 5:
            a = std::pow(a, 2.0f);
            break;
        case 6:
            a = 0.5f * std::pow(a, 2.5f);
            break;
        case 7:
            a = std::pow(a, 1.5f);
            break;
        case 8:
            a = std::pow(a, 0.65f);
            break;
        case 9:
            a = std::pow(a, 0.75f);
            break;
        default:
            break;
        }
        const float span = 0.1f / z;
        params.p[0][0] = a;
        SetFlatCurve(params.p[1], w);
        PP_SetLayer(params.p[2], 100.0f);
        PP_ClearBlock(params.p[3]);
        run("MP_calcPixelColorVibrance", kOptimizerProgress, position, span);
        // Only the first block changes here; the temperature operation takes over the flat curve,
        // the layer and the cleared block set for vibrance, so it must stay directly after that
        // run. With a = 0.5, type 10 moves the slider value down by 0.1 and type 11 moves it up by
        // 0.2.
        if (type == 10)
        {
            params.p[0][0] = kNeutralTemperature - 0.2f * a;
            run("MP_calcPixelColorTemperature", kOptimizerProgress, position, span);
        }
        else if (type == 11)
        {
            params.p[0][0] = kNeutralTemperature + 0.4f * a;
            run("MP_calcPixelColorTemperature", -1, 0.0f, 0.0f);
        }
        position += span;
    }

    // Left out during a slider drag although its share stays in z; the final progress call closes
    // the gap.
    if (sharpenOn && MP_UI_GetSliderPressed() != 1)
    {
        if (Verbose()) std::printf("Optimizer Sharpen -------------------------------------------------\n");
        const float s = runner.EstimateSharpen(width, height, 3, buffer);
        // The less sharpness is measured, the stronger the correction: s = 0.01 gives 0.75 to the
        // power 0.65, about 0.83, and s of 0.04 or more gives zero.
        const float e = std::pow(Clamp01(1.0f - s / 0.04f), 0.65f);
        Report(ILookAssistants::Sharpen, e);
        params.p[0][0] = Clamp01(dock.optimizerOffset(ILookAssistants::Sharpen) + e);
        params.p[1][0] = 0.112f;
        params.p[2][0] = 0.75f;
        params.p[3][0] = 0.1f;
        params.p[4][0] = 0.5f;
        params.p[5][0] = 0.0f;
        params.p[6][0] = 0.0f;
        SetFlatCurve(params.p[7], w);
        PP_SetLayer(params.p[8], 100.0f);
        PP_ClearBlock(params.p[9]);
        run("MP_calcPixelMaskHDLumSharpen", kOptimizerProgress, position, 0.6f / z);
    }
    runner.SetProgressFraction(kOptimizerProgress, 1.0f);
}
