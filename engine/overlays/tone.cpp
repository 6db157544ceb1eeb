/*
 * Recolours the picture from a turned and zoomed tone texture while keeping the picture's own
 * brightness, then weighs the result by a curve. ReadTone turns the settings into numbers,
 * TurnTone prepares the turned texture and TaskToneCurve fills the shared curve table;
 * Tone::Colour reads the results of all three, so they must be complete before the first row runs.
 */
#include "engine/overlays/tone.h"

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/spline.h"
#include "engine/overlays/frame.h"

#include <cmath>

namespace
{
// value[0] strength k, [1] turn c, [2] window w, [3] hue shift h (degrees), [4] saturation shift,
// [5] shadow pull, [6] highlight pull.
void ReadTone(MP_OverlayContext& c, const Params* p)
{
    const float turn = p->p[2][0];
    c.value[0] = p->p[1][0];
    c.value[1] = 1.0f - turn;
    // The window is widest, 0.95, when the turn is a multiple of a quarter, and narrowest halfway
    // between: turn 0.5 gives 0.95, turn 0.375 gives 0.95 - 0.85 x 0.5 = 0.525.
    c.value[2] = 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(0.5f - turn), 0.25f)));
    c.value[3] = (p->p[3][0] - 0.5f) * 360.0f;
    c.value[4] = 2.0f * p->p[4][0] - 1.0f;
    c.value[5] = p->p[5][0];
    c.value[6] = p->p[6][0];
}

bool TurnTone(MP_OverlayContext& c, const Params*, void* turned)
{
    return static_cast<MP_TurnedTexture*>(turned)->make(c, c.value[1], 0);
}

void TaskToneCurve(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedCurveTable, tfp.params->p[7]);
}

// The six-sector rule from hue (degrees, 0 up to 360), saturation and value.
MP_RGBf FromHsv(float hue, float s, float v)
{
    // Hue 90 with s = v = 1 gives h = 1.5, sector 1 and f = 0.5, so the result is (0.5, 1, 0).
    const float h = hue / 60.0f;
    int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    sector = sector < 0 ? 0 : (sector > 5 ? 5 : sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector)
    {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

struct Tone
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params* p, int x, int y, bool, MP_RGBf S)
    {
        const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
        const float Y = S.r * lr + S.g * lg + S.b * lb;
        const int m = MP_LevelOf(65535.0f * Y);
        const float w = c.value[2];
        // Reads the middle part w of the texture: with w = 0.95 the image's width spans 0.025 to
        // 0.975 of texW.
        const MP_RGBf T = MP_SampleRGB48BilinearFloat(
            (w * static_cast<float>(x) / static_cast<float>(c.width) + (1.0f - w) * 0.5f) *
                static_cast<float>(c.texW),
            (w * static_cast<float>(y) / static_cast<float>(c.height) + (1.0f - w) * 0.5f) *
                static_cast<float>(c.texH),
            c.texW, c.texH, c.turned);
        float hue = 0.0f, saturation = 0.0f;
        MP_HueSaturation(T.r, T.g, T.b, &hue, &saturation);
        const float largest = T.r > T.g ? (T.r > T.b ? T.r : T.b) : (T.g > T.b ? T.g : T.b);
        const float V = largest > 0.0f ? (largest < 1.0f ? largest : 1.0f) : 0.0f;
        float s2 = saturation + c.value[4];
        s2 = s2 > 0.001f ? (s2 < 1.0f ? s2 : 1.0f) : 0.001f;
        float h2 = hue + c.value[3];
        // One step is enough while the hue lies within a turn and the shift within half a turn:
        // 300 + 90 becomes 30.
        if (h2 < 0.0f) h2 += 360.0f;
        if (h2 >= 360.0f) h2 -= 360.0f;
        const MP_RGBf U = FromHsv(h2, s2, V);
        const MP_RGBf Q{U.r * Y, U.g * Y, U.b * Y};
        const float Yq = Q.r * lr + Q.g * lg + Q.b * lb;
        const float k = c.value[0];
        // Scales the toned colour to brightness k Y, so that with (1 - k) of the source M keeps
        // the brightness Y. With Y = 0.4, Yq = 0.2 and k = 0.5, g is 1 and both halves bring 0.2.
        // A black Q has nothing to scale and would divide by zero.
        const float g = Yq > 0.0f ? k * Y / Yq : k;
        const MP_RGBf M{Q.r * g + (1.0f - k) * S.r, Q.g * g + (1.0f - k) * S.g, Q.b * g + (1.0f - k) * S.b};
        const float Ym = M.r * lr + M.g * lg + M.b * lb + 0.001f;
        const float a = Ym < 0.5f ? c.value[5] : c.value[6];
        // Moves Ym toward 0.5 by the share a: 0.2 with a = 0.5 goes to 0.35. At Ym = 0.5 either
        // pull gives 0.5, so the switch between them leaves no step. The 0.001 added to Ym keeps
        // this division away from zero on black.
        const float z = ((1.0f - a) * Ym + 0.5f * a) * 0.999f / Ym;
        const float P = MP_SharedCurveTable[m];
        auto mix = [P, z](float mc, float sc)
        {
            const float e = P * (mc + 0.001f) * z + (1.0f - P) * sc;
            return e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
        };
        return {mix(M.r, S.r), mix(M.g, S.g), mix(M.b, S.b)};
    }
};
} // namespace

int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_OverlaySpec spec = MP_OverlaySpecOf(140, 31, 8, MP_OverlayVariants<MP_UnitOverlay<Tone>>(), 6);
    spec.table = TaskToneCurve;
    spec.direct = true;
    // Lives on this stack frame because the rows sample the turned texture until MP_OverlayHead
    // returns.
    MP_TurnedTexture turned;
    return MP_OverlayHead(spec, width, height, source, destination, params, ReadTone, {TurnTone, &turned});
}
