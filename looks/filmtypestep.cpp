/*
 * Applies a film type to the image as a fixed chain of kernels. Most values of the record are
 * first blended with their neutral value by the film intensity, and a stage runs when its values
 * differ from neutral. The stages share one parameter block, which is cleared and refilled for
 * each, and are handed the same buffer in turn.
 */
#include "looks/filmtypes.h"
#include "looks/lookassistants.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"

#include "engine/core/params.h"

#include <cmath>
#include <cstring>

namespace
{

constexpr float kFlatCurve[6] = {1, 1, 1, 1, 1, 1};
constexpr float kGrainCurve[6] = {1, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};

float Blend(float neutral, float value, float strength)
{
    return (1.0f - strength) * neutral + strength * value;
}

// Palette values are pushed away from the middle so that small changes show.
float ShapePalette(float value)
{
    // The power is taken of the distance without its sign, as a negative base would give NaN;
    // copysign restores the side. 0.6 becomes about 0.678 and 0.5 stays, while 1.0 becomes about
    // 1.095, so results can leave 0..1.
    const float x = value - 0.5f;
    return 0.5f + std::copysign(std::pow(std::fabs(x), 0.75f), x);
}

// The tolerance keeps rounding in Blend() from starting a stage whose value is in effect neutral.
bool Differs(float value, float neutral)
{
    return std::fabs(value - neutral) >= 0.001f;
}

} // namespace

void CPostProcessing::ProcessFilmType(int fullWidth, int fullHeight, bool, std::uint16_t* buffer, int width,
                                      int height)
{
    // CFilmTypeTable numbers its records from 0, but here id 0 means no film type.
    if (m_iFilmType < 1) return;
    // The id comes from the dock's table; an id it did not hand out runs nothing.
    const SFilmType* row = LookAssistants().filmType(m_iFilmType);
    if (!row) return;

    // The neutral value given to each Blend() must match the one its stage tests against below;
    // then intensity 0 skips all the blended stages.
    const float g = m_fFilmIntensity;
    const float gradation = Blend(0.0f, row->gradation, g);
    const float brightness = Blend(0.5f, row->brightness, g);
    const float contrast = Blend(0.5f, row->contrast, g);
    const float denoisesharp = Blend(0.0f, row->denoisesharp, g);
    const float saturation = Blend(0.5f, row->saturation, g);
    const float temperature = Blend(0.36f, row->temperature, g);
    const float infrared = Blend(0.0f, row->infrared, g);
    const float colorize = Blend(0.0f, row->colorize_i, g);
    const float aura = Blend(0.0f, row->aura, g);
    const float vignette = Blend(0.0f, row->vignette, g);
    const float palette[8] = {
        ShapePalette(Blend(0.5f, row->pal_red, g)), ShapePalette(Blend(0.5f, row->pal_ora, g)),
        ShapePalette(Blend(0.5f, row->pal_yel, g)), ShapePalette(Blend(0.5f, row->pal_grn, g)),
        ShapePalette(Blend(0.5f, row->pal_cya, g)), ShapePalette(Blend(0.5f, row->pal_blu, g)),
        ShapePalette(Blend(0.5f, row->pal_pur, g)), ShapePalette(Blend(0.5f, row->pal_mag, g)),
    };

    Params params{};
    PP_FillParamsHeader(&params, fullWidth, fullHeight, width, height);
    auto run = [&](const char* key)
    { LookRunner().CalcPixel(key, width, height, buffer, &params, -1, 0.0f, 0.0f, true, true); };
    // Kernels lay out their rows differently, so values left from the stage before would be read
    // as parameters of the next. The header is filled once, before the first stage.
    auto clear = [&] { std::memset(params.p, 0, sizeof(params.p)); };

    if (infrared > 0.005f)
    {
        clear();
        // With infrared 0.5, a is 0.25 and the six rows get 0.25, 0.45, 0.75, 0.30, 0.25, 0.25; as
        // infrared nears 0 they all approach 0.5.
        const float a = (1.0f - infrared) * 0.5f;
        params.p[0][0] = a;
        params.p[1][0] = a + 0.4f * infrared;
        params.p[2][0] = a + infrared;
        params.p[3][0] = a + 0.1f * infrared;
        params.p[4][0] = a;
        params.p[5][0] = a;
        // The layer settings go into the row right after the kernel's own rows, so the index
        // changes from stage to stage.
        PP_SetLayer(params.p[6], 100.0f);
        run("MP_calcPixelHueExpose");
    }
    // One changed colour is enough to run the stage. The test sees the shaped values, so a blended
    // value about 0.0001 off the middle already counts.
    bool paletteUsed = false;
    for (float value : palette)
        paletteUsed = paletteUsed || Differs(value, 0.5f);
    if (paletteUsed)
    {
        clear();
        for (int k = 0; k < 8; ++k)
            params.p[k][0] = palette[k];
        PP_SetLayer(params.p[8], 100.0f);
        run("MP_calcPixelColorPalette");
    }
    if (Differs(colorize, 0.0f))
    {
        clear();
        params.p[0][0] = colorize;
        // The colour itself is not blended; the intensity acts through the amount in row 0.
        params.p[1][2] = row->colorize_r;
        params.p[1][3] = row->colorize_g;
        params.p[1][4] = row->colorize_b;
        PP_SetLayer(params.p[2], 100.0f);
        run("MP_calcPixelColorMix");
    }
    if (Differs(vignette, 0.0f))
    {
        clear();
        params.p[0][0] = 0.5f + 0.5f * vignette;
        params.p[1][0] = 0.1f;
        params.p[2][0] = 1.0f;
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        params.p[4][2] = 1.0f;
        params.p[4][3] = 1.0f;
        params.p[4][4] = 1.0f;
        PP_SetLayer(params.p[5], 100.0f);
        run("MP_calcPixelVignette");
    }
    if (Differs(gradation, 0.0f))
    {
        clear();
        PP_SetCurve(params.p[0], {0.0f, 0.2f - gradation, 0.4f - 0.5f * gradation, 0.6f + 0.5f * gradation,
                                  0.8f + gradation, 1.0f});
        PP_SetLayer(params.p[1], 100.0f);
        run("MP_calcPixelGradationLagrange");
    }
    if (Differs(brightness, 0.5f) || Differs(contrast, 0.5f))
    {
        clear();
        params.p[0][0] = brightness;
        params.p[1][0] = contrast;
        params.p[2][0] = 0.5f;
        PP_SetCurve(params.p[3], kFlatCurve);
        PP_SetLayer(params.p[4], 100.0f);
        run("MP_calcPixelBasicTools");
    }
    if (Differs(denoisesharp, 0.0f))
    {
        clear();
        // The sign picks the kernel and the size is its amount: -0.3 runs the noise reduction with
        // 0.3, +0.3 the sharpening with 0.3.
        params.p[0][0] = std::fabs(denoisesharp);
        PP_SetCurve(params.p[1], kFlatCurve);
        PP_SetLayer(params.p[2], 100.0f);
        run(denoisesharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    if (Differs(saturation, 0.5f))
    {
        clear();
        params.p[0][0] = saturation;
        PP_SetCurve(params.p[1], kFlatCurve);
        PP_SetLayer(params.p[2], 100.0f);
        run("MP_calcPixelColorIntensity");
    }
    if (Differs(temperature, 0.36f))
    {
        clear();
        params.p[0][0] = temperature;
        PP_SetCurve(params.p[1], kFlatCurve);
        PP_SetLayer(params.p[2], 100.0f);
        run("MP_calcPixelColorTemperature");
    }
    // The amount is m_fFilmGraining, independent of the film intensity, so grain can run even at
    // intensity 0.
    if (Differs(m_fFilmGraining, 0.0f))
    {
        clear();
        params.p[0][0] = m_fFilmGraining;
        params.p[1][0] = row->grainsize;
        PP_SetCurve(params.p[2], kGrainCurve);
        PP_SetLayer(params.p[3], 100.0f);
        run("MP_calcPixelAddGrain");
    }
    if (Differs(aura, 0.0f))
    {
        clear();
        params.p[0][0] = 0.2f;
        params.p[1][0] = aura;
        params.p[2][0] = 0.25f * aura;
        PP_SetLayer(params.p[3], 100.0f);
        run("MP_calcPixelGaussAura");
    }
    // Both points are taken straight from the record, so they apply in full at any intensity; 0
    // and 1 are the neutral pair.
    if (Differs(row->blackpoint, 0.0f) || Differs(row->whitepoint, 1.0f))
    {
        clear();
        params.p[0][0] = row->blackpoint;
        params.p[1][0] = row->whitepoint;
        PP_SetLayer(params.p[2], 100.0f);
        run("MP_calcPixelmanualbwpoint");
    }
}
