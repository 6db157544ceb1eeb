/*
 * Each output pixel is displaced by two crossed waves, sampled once from the source and then
 * brightened by a second, finer wave pattern that follows the sampled luminance. The head turns
 * sliders and video time into five amounts, which Waves converts to per-pixel factors for the row
 * tasks. Sine, cosine and the shine curve come from three shared tables, so these must be filled
 * for this run before a row is computed.
 */
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/frame.h"
#include "engine/geometry/remaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr float kPi = 3.1415927410125732f;
constexpr float kTwoPi = 6.2831854820251465f;

// amount: 0 fx, 1 fy (frequencies), 2 ax, 3 ay (amplitudes), 4 zoom z.
struct Waves : MP_RemapBase
{
    // k1 and k2 convert pixel distances straight to table steps, 65535 to a full turn. With
    // amount[0] = 6 pi and W = 1000, x + y = 1000 gives 196605, three turns.
    float k1, k2, AX, AY, z, A;
    const float* curve = MP_SharedCurveTable;
    const float* S = MP_SharedPowerTable;
    const float* C = MP_SharedThirdTable;
    Waves(const MP_TaskContext& context, const Params* params)
        : MP_RemapBase(context, params), k1((context.amount[0] / W) / kTwoPi * 65535.0f),
          k2((context.amount[1] / H) / kTwoPi * 65535.0f), AX(context.amount[2] * W),
          AY(context.amount[3] * H), z(context.amount[4]), A(params->anim_count)
    {
    }
    float Sin(float v) const { return S[MP_LevelOf(v)]; }
    float Cos(float v) const { return C[MP_LevelOf(v)]; }
    // The displaced, shone colour, or black when the first stage leaves the picture.
    MP_RGBf Colour(int xi, int yi) const
    {
        const float x = static_cast<float>(xi), y = static_cast<float>(yi);
        const float x1 = x + AX * Sin((x + y + 5.0f * A) * k1);
        const float y1 = y + AY * Cos(((y - x) - 6.7f * A) * k2);
        // The zoom works about the picture's middle: z = 0.5 maps x1 = 0 to 0.25 W, so the middle
        // half fills the output.
        const float sx = W * (0.5f + z * (x1 / W - 0.5f)), sy = H * (0.5f + z * (y1 / H - 0.5f));
        if (!MP_RemapInside(sx, sy, W, H)) return kRemapBlack;
        const MP_RGBf s = MP_SampleRGB48BilinearFloat(sx, sy, c.width, c.height, c.source);
        const float lum = s.r * p->lumr + s.g * p->lumg + s.b * p->lumb;
        const float u = x + 0.1f * lum * W, v = y - 0.1f * lum * H;
        const float x2 = u + 1.5f * AX * Sin((v + u + 2.1f * A) * 3.0f * k1);
        const float y2 = v + 1.5f * AY * Cos(((v - u) - 2.5f * A) * 3.0f * k2);
        // This second position is never sampled; it only feeds the phase of the shine, so it needs
        // no inside test.
        const float X2 = W * (0.5f + z * (x2 / W - 0.5f)), Y2 = H * (0.5f + z * (y2 / H - 0.5f));
        const float a =
            std::fabs(Sin((X2 + Y2 - 1.3f * A) * 1.7f * k1) + Cos((Y2 - X2 + 1.9f * A) * 2.1f * k2));
        // a lies between 0 and 2, so m falls from 1 to 0 and q from 0.501 to 0.001. The fourth
        // power keeps the shine to narrow lines where the two waves cancel; a = 1 already gives
        // only about 0.032.
        const float m = 1.0f - 0.5f * a, m2 = m * m;
        const float q = 0.5f * (m2 * m2) + 0.001f;
        const float h = curve[MP_UnitLevelIndex(lum)];
        // Equals ch * (1 + h * q): a curve value of 0 leaves the colour alone, 1 brightens it by
        // up to 50.1 percent.
        auto shine = [&](float ch) { return ch * (1.0f - h) + h * ch * (1.0f + q); };
        return {shine(s.r), shine(s.g), shine(s.b)};
    }
    MP_RGBf Effect(int x, int y) const { return Colour(x, y); }
    void Plain(int x, int y, std::uint16_t* out) const { MP_StoreSamples(out, Colour(x, y)); }
};

// sin or cos of a single-precision argument in double, rounded to single.
float Term(double (*f)(double), float t, float k)
{
    return static_cast<float>(f(static_cast<double>(t * k * kPi)));
}
} // namespace

void MP_TaskFillWaveDistortLUTs(TaskFuncParams tfp)
{
    const float* curve = tfp.params->p[5];
    // The task's rows are table indices here, clamped to the 65536 entries.
    const int start = std::max(tfp.y_start, 0), end = std::min(tfp.y_end, 65536);
    MP_CurveBlockToLUT(start, end, MP_SharedCurveTable, curve);
    for (int i = start; i < end; ++i)
    {
        const float a = static_cast<float>(i) * (1.0f / 65535.0f) * kPi * 2.0f;
        MP_SharedPowerTable[i] = static_cast<float>(std::sin(static_cast<double>(a)));
        MP_SharedThirdTable[i] = static_cast<float>(std::cos(static_cast<double>(a)));
    }
}

void MP_TaskWaveDistortBlend(TaskFuncParams tfp)
{
    MP_RemapRows<Waves, true>(tfp);
}
void MP_TaskWaveDistort(TaskFuncParams tfp)
{
    MP_RemapRows<Waves, false>(tfp);
}

int MP_WaveDistortAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         Params* params, float videoTime)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    if (checked != MP_SUCCESS || empty) return checked;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    const auto& p = params->p;
    const float T = videoTime;
    // The time terms are added to the sliders, so zero sliders still distort: at T = 0 amount[3]
    // is 0.009, a shift of 9 rows at y = x = 0 for a height of 1000 and anim_count 0.
    c.amount[0] = p[0][0] * 3.0f * 2.0f * kPi + Term(std::sin, T, 0.29f) * 0.09f * 3.0f;
    c.amount[1] = p[1][0] * 3.0f * 2.0f * kPi + Term(std::cos, T, 0.23f) * 0.09f * 3.0f;
    c.amount[2] = p[2][0] * 0.1f + Term(std::sin, T, 0.37f) * 0.09f * 0.1f;
    c.amount[3] = p[3][0] * 0.1f + Term(std::cos, T, 0.43f) * 0.09f * 0.1f;
    c.amount[4] = 1.0f / (p[4][0] + 1.0f);
    return MP_RunRemapHead(c, destination, params, MP_TaskWaveDistort, MP_TaskWaveDistortBlend,
                           MP_TaskFillWaveDistortLUTs, 4);
}

int MP_calcPixelWaveDistort(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return MP_WaveDistortAtTime(width, height, source, destination, params, MP_GetVideoTime());
}
