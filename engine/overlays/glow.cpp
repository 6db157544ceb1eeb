/*
 * Lays a turned light texture over a picture twice, first sharp and then blurred, with the second
 * pass reading the first one's result. LightHead runs the steps for each family member, and a
 * Member record supplies the block numbers, scales and tasks that differ. The tasks get their
 * inputs from one MP_LightContext, which the head changes between phases, so no phase may still be
 * running when it does. The lookup tables are shared, not owned by a run, and must be filled
 * before a light pass reads them. The canvas holds the sharp light until the blur overwrites it in
 * place.
 */
#include "engine/overlays/glow.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// A float bound of the placement, truncated toward zero and held where an int is defined.
int Bound(float v)
{
    return MP_SliderInt(v, -(1 << 30), 1 << 30);
}

// Writes only entries [start, end), so stripes can fill one table side by side. With power 2.2,
// entry 32768 is about 0.5^2.2 = 0.218.
void FillPowerRange(float* table, int start, int end, float power)
{
    for (int i = start; i < end; ++i)
        table[i] = static_cast<float>(std::pow(i * (1.0 / 65535.0), static_cast<double>(power)));
}

// Here y_start and y_end are table indices, not image rows. The context's powers and curve block
// must be set before this runs.
void FillGradationAndPower(TaskFuncParams tfp, bool second)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedCurveTable, tfp.params->p[c.curveBlock]);
    FillPowerRange(MP_SharedPowerTable, tfp.y_start, tfp.y_end, c.power);
    if (second) FillPowerRange(MP_SharedThirdTable, tfp.y_start, tfp.y_end, c.power2);
}

// Works backwards from canvas to texture: each canvas pixel computes the texel it shows. A
// 400-texel-wide texture over columns 100..300 has a step of 2, so column 150 reads tx = 100.
// Skipped pixels keep the canvas's initial zero, which means no light.
template <bool Clamped> void PlaceRows(TaskFuncParams tfp)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    // An empty rectangle would divide by zero in the step and row scale below.
    if (c.x1 <= c.x0 || c.y1 <= c.y0 || !c.turned) return;
    const float th = static_cast<float>(c.texH);
    const float tw = static_cast<float>(c.texW);
    const float stepX = tw / static_cast<float>(c.x1 - c.x0);
    const int first = Clamped ? tfp.int_arg1 : c.x0c;
    const int last = Clamped ? tfp.int_arg2 : c.x1c;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ty = static_cast<float>(y - c.y0) / static_cast<float>(c.y1 - c.y0) * th;
        // The upper limit leaves a following texel row for bilinear sampling. A 100-row texture
        // over 200 canvas rows advances 0.5 per row, so the last two rows (ty = 99 and 99.5) are
        // skipped. The negated test also rejects NaN.
        if (!(ty >= 0.0f && ty < th - 1.0f)) continue;
        std::uint16_t* row = c.placed + static_cast<std::size_t>(y) * c.width * 3;
        for (int x = first; x < last; ++x)
        {
            const float tx = static_cast<float>(x - c.x0) * stepX;
            if (!Clamped && !(tx > 0.0f && tx < tw - 1.0f)) continue;
            std::uint16_t* px = row + static_cast<std::size_t>(x) * 3;
            MP_SampleRGB48BilinearShort(tx, ty, c.texW, c.texH, c.turned, px, px + 1, px + 2);
        }
    }
}

// The light of one channel: s the source, t the recoloured texel, F the curve factor.
inline float LightChannel(const MP_LightContext& c, float s, float t, float F)
{
    // Both power tables are indexed by the source level, not by the light.
    const int index = MP_UnitLevelIndex(s);
    const float N = MP_SharedPowerTable[index];
    const float H = c.intensity * t;
    // The normal form screens the source with H and adds H x N on top. For s = 0.5, t = 0.4 and u
    // = 0.5, H is 0.2 and N is 0.5^1.6 = 0.33, so X = 0.2 + 0.4 + 0.066 = 0.666. The window form
    // puts s^power2 in place of s, so with no light at all 0.5 still falls to 0.5^1.4 = 0.379.
    const float X =
        c.window ? H + (1.0f - H) * MP_SharedThirdTable[index] + H * N : H + s * (1.0f - H) + N * H;
    // F fades between the untouched source at 0 and the full light at 1.
    return F * X + s * (1.0f - F);
}

// The light formula of one pixel, each channel held to at most 1.
inline MP_RGBf Light(const MP_LightContext& c, const Params* p, const std::uint16_t* in,
                     const std::uint16_t* tex)
{
    const MP_RGBf s = MP_LoadSamples(in);
    float F = 1.0f;
    // One factor from the pixel's luminance serves all three channels, so the curve decides which
    // tones take light. In the second pass that luminance already includes the sharp light.
    if (c.curve)
        F = MP_SharedCurveTable[MP_LevelOf((p->lumb * s.b + p->lumg * s.g + p->lumr * s.r) * 65535.0f)];
    const MP_RGBf t = MP_LightRecolour(MP_LoadSamples(tex), c.hueShift, c.saturationOffset);
    return {std::min(LightChannel(c, s.r, t.r, F), 1.0f), std::min(LightChannel(c, s.g, t.g, F), 1.0f),
            std::min(LightChannel(c, s.b, t.b, F), 1.0f)};
}

// The plain form writes the light as it is; the generic form blends it with the source by layer
// method, opacity and local weight.
template <bool Generic> void LightRows(TaskFuncParams tfp)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            // Source, canvas and work image share this index. A pixel depends on no neighbour,
            // which lets the second pass use the work image as both source and target.
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            if constexpr (Generic)
            {
                const MP_RGBf o = MP_LoadSamples(c.source + i);
                const float a =
                    local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
                // At weight 0 the source pixel is still written: the work image must be complete,
                // because the next pass and the copy back read all of it.
                MP_StoreSamples(c.work + i,
                                a > 0.0f ? MP_BlendWithWeight(o, Light(c, p, c.source + i, c.placed + i), a,
                                                              c.layerMethod, c.opacity)
                                         : o);
            }
            else
                MP_StoreSamples(c.work + i, Light(c, p, c.source + i, c.placed + i));
        }
}

// How a member of the family differs from the glow.
struct Member
{
    int base;
    int count;
    bool positioned;  // sized by p[1] from the longer side and centred at p[6] (the glow)
    float sizeSlope;  // sB = 1 + sizeSlope x p[1][0] for the members stretched over the image
    bool sizeClamped; // sB held to 1..1.5
    float turnBase;   // A = turnBase - p[2][0]
    // Zero also acts as a switch in LightHead, choosing the blur scale, the blur's count argument
    // and the opacity of the second pass.
    float glowSlope;  // pass-1 strength and blur scale from p[4] (0: the glow repeats p[3])
    // Saturation is read from the block after this one, so 5 means hue in p[5] and saturation in
    // p[6].
    int hueBlock;     // -1: no recolouring
    int curveBlock;
    int layerBlock;
    int geometryBlock;
    bool clampedPlacement;
    bool window;
    MP_TaskFunc table;
    MP_TaskFunc plain;
    MP_TaskFunc finish;
};

// The turn is (A - 0.5), so a turnBase of 1 makes p[2][0] = 0.5 the upright position. The other
// members use 0.5 and are upright at 0.
constexpr Member kGlow{600,
                       23,
                       true,
                       0.0f,
                       false,
                       1.0f,
                       0.0f,
                       4,
                       7,
                       8,
                       9,
                       false,
                       false,
                       MP_TaskFillGradationLUT7Power,
                       MP_TaskLightHueSaturation,
                       MP_TaskLightOverlayFinish9};
// At p[1][0] = 1 the light spans 1.5 times the image, centred, so its outer parts fall outside.
constexpr Member kBorder{630,
                         23,
                         false,
                         0.5f,
                         false,
                         0.5f,
                         3.0f,
                         5,
                         7,
                         8,
                         9,
                         false,
                         false,
                         MP_TaskFillGradationLUT7Power,
                         MP_TaskLightHueSaturation,
                         MP_TaskLightOverlayFinish9};
// Same blocks and tasks as kBorder, but the stretch reaches 1.999 times the image at p[1][0] = 1.
constexpr Member kLaser{930,
                        11,
                        false,
                        0.999f,
                        false,
                        0.5f,
                        3.0f,
                        5,
                        7,
                        8,
                        9,
                        false,
                        false,
                        MP_TaskFillGradationLUT7Power,
                        MP_TaskLightHueSaturation,
                        MP_TaskLightOverlayFinish9};
// The size clamp makes p[1][0] below 0 or above 1 act like 0 or 1.
constexpr Member kFault{680,
                        9,
                        false,
                        0.5f,
                        true,
                        0.5f,
                        3.0f,
                        5,
                        7,
                        8,
                        9,
                        true,
                        false,
                        MP_TaskFillGradationLUT7Power,
                        MP_TaskLightHueSaturation_FaultExposure,
                        MP_TaskLightOverlayFinish9_FaultExposure};
// Without hue and saturation blocks the curve, layer and geometry blocks each sit two lower.
// `window` and the two-power table task belong together: the window formula reads the third table,
// which only that task fills.
constexpr Member kWindow{790,
                         9,
                         false,
                         1.0f,
                         false,
                         0.5f,
                         0.25f,
                         -1,
                         5,
                         6,
                         7,
                         false,
                         true,
                         MP_TaskFillGradationLUT5TwoPower,
                         MP_TaskLightWindowHueSaturation,
                         MP_TaskLightWindowFinish7};

// The order of steps is binding. Powers and curve block come before the table phase, the rectangle
// before the placement, and the sharp pass before the blur, which destroys the sharp canvas.
int LightHead(const Member& m, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              Params* params)
{
    MP_LightContext c;
    // Owns the pixels that c.placed points to, so it has to live until the last pass has ended.
    MP_LightCanvas placed;
    const int begun = MP_BeginLight(c, placed, width, height, source, destination, params, m.base, m.count,
                                    m.layerBlock, m.geometryBlock);
    if (begun != MP_SUCCESS) return begun;
    const Params& p = *params;
    const std::uint16_t* work = c.work;
    MP_TurnedTexture turned;
    if (!turned.make(c, m.turnBase - p.p[2][0], 0)) return MP_OUTOFMEMORY;

    // One parameter sets both the first pass's strength and the exponents: u = 0.5 gives powers
    // 1.6 and 1.4, u = 0 gives 1 for both.
    const float u = p.p[3][0];
    c.power = u * 1.2f + 1.0f;
    c.power2 = u * 0.8f + 1.0f;
    c.curveBlock = m.curveBlock;
    c.window = m.window;
    // 0.5 is neutral for both: hue 0.75 becomes a quarter turn and saturation 0.75 an offset of
    // +0.5. Without a hue block both stay 0, and the recolouring still runs but returns nearly the
    // same texel.
    if (m.hueBlock >= 0)
    {
        c.hueShift = p.p[m.hueBlock][0] - 0.5f;
        c.saturationOffset = p.p[m.hueBlock + 1][0] * 2.0f - 1.0f;
    }
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // Decided once, before the second pass replaces layer method and opacity, so both passes run
    // the same kind of task.
    const bool generic = MP_HeadIsGeneric(c, params);
    if (!MP_RunTablePhase(m.table, tfp)) return MP_ABORTED;

    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
    int y0c = 0, y1c = 0;
    if (m.positioned)
    {
        // Scales the texture's width to 0.01..2.5 times the longer image side and keeps its
        // proportions. On 4000 x 3000 with p[1][0] = 0.2 the factor is 0.508, so a 1000 x 500
        // texture becomes 2032 x 1016.
        const float f = std::max(w, h) * (p.p[1][0] * 2.49f + 0.01f) / tw;
        MP_LightRectangle(c, w * p.p[6][0], h * p.p[6][1], tw * 0.5f * f, th * 0.5f * f, &y0c, &y1c);
    }
    else
    {
        float sB = 1.0f + m.sizeSlope * p.p[1][0];
        if (m.sizeClamped) sB = MP_ClampF(sB, 1.0f, 1.5f);
        // Separate factors for the two axes: the texture takes the image's proportions, not its
        // own. With sB = 1.5 and a width of 4000, the columns run from -1000 to 5000.
        const float fx = w * sB / tw, fy = h * sB / th;
        MP_LightRectangle(c, w * 0.5f, h * 0.5f, tw * 0.5f * fx, th * 0.5f * fy, &y0c, &y1c);
    }
    if (!MP_RunPlacement(m.clampedPlacement ? MP_TaskPlaceTextureRectClamped : MP_TaskPlaceTextureRect, tfp,
                         y0c, y1c))
        return MP_ABORTED;
    MP_ReportOperationProgress(0.25f);

    // Pass 0 lays the sharp light over the source, pass 1 its blurred copy over that.
    const float opacity = c.opacity;
    c.intensity = u;
    if (!MP_RunLightPass(m.plain, m.finish, generic, tfp, width, height)) return MP_ABORTED;
    MP_ReportOperationProgress(0.5f);
    const float shortSide = MP_MinF(w, h);
    // For a short side of 3000 the glow gets 1440 whatever its strength. The others scale with
    // p[4][0]: at 0.5 the slope 3 gives 675 and the slope 0.25 gives 56.
    const float blur =
        m.glowSlope == 0.0f ? shortSide * 0.48f : shortSide * 0.3f * 0.5f * (m.glowSlope * p.p[4][0]);
    if (MP_MT_BoxBlurRGB48(MP_SliderInt(blur, 0, std::max(width, height)), m.glowSlope == 0.0f ? 3 : 4, width,
                           height, c.placed, c.placed, 6, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportOperationProgress(0.75f);

    MP_PrepareGeometrySets(width, height, m.geometryBlock, params);
    // From here the tasks read the picture that already carries the sharp light and write back
    // into the same buffer.
    c.source = work;
    c.intensity = m.glowSlope == 0.0f ? u : m.glowSlope * p.p[4][0];
    // Method 0 keeps the chosen layer method from being applied a second time. The glow applies
    // the layer opacity in both passes; the other members lay the blurred light at 1.
    c.layerMethod = 0;
    c.opacity = m.glowSlope == 0.0f ? opacity : 1.0f;
    if (!MP_RunLightPass(m.plain, m.finish, generic, tfp, width, height)) return MP_ABORTED;
    MP_ReportOperationProgress(1.0f);
    return MP_CopyBackResult(true, work, destination, width, height);
}
} // namespace

// Converts to hue, saturation and value, moves the first two and converts back, keeping the value.
// For (0.8, 0.4, 0.4) the hue is 0 and S is 0.5; a shift of 0.5 turns it to 180 degrees and gives
// (0.4, 0.8, 0.8).
MP_RGBf MP_LightRecolour(MP_RGBf t, float hueShift, float offset, bool spareBright)
{
    const float r = t.r, g = t.g, b = t.b;
    // Black has no hue, and the division by mx below needs a positive maximum.
    if (!(r > 0.0f || g > 0.0f || b > 0.0f)) return t;
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    const float V = std::clamp(mx, 0.0f, 1.0f);
    float d = mx - mn;
    if (!(d > 0.0f)) d = 0.001f;
    const float S = d / mx;
    float sixths;
    if (mx == r)
        sixths = (g - b) / d;
    else if (mx == g)
        sixths = (b - r) / d + 2.0f;
    else
        sixths = (r - g) / d + 4.0f;
    float H = sixths * 60.0f;
    if (H < 0.0f) H += 360.0f;
    // One correction each way is enough for shifts of up to a full turn, since H starts within one
    // turn.
    H += hueShift * 360.0f;
    if (H < 0.0f) H += 360.0f;
    if (H >= 360.0f) H -= 360.0f;
    float s = S + offset;
    if (s > 1.0f)
        s = 1.0f;
    else if (!(s >= 0.001f))
        s = 0.001f;
    const float h6 = H * 0.016666666f;
    const float fi = std::floor(h6);
    const float f = h6 - fi;
    const float pp = V * (1.0f - s), q = V * (1.0f - s * f), u6 = V * (1.0f - s * (1.0f - f));
    MP_RGBf c = t;
    // Sectors 0..5 are the sixths of the hue circle. The clamp keeps the conversion to int in
    // range, and an index outside the sectors keeps the original texel.
    switch (static_cast<int>(std::clamp(fi, -1.0f, 6.0f)))
    {
    case 0:
        c = {V, u6, pp};
        break;
    case 1:
        c = {q, V, pp};
        break;
    case 2:
        c = {pp, V, u6};
        break;
    case 3:
        c = {pp, q, V};
        break;
    case 4:
        c = {u6, pp, V};
        break;
    case 5:
        c = {V, pp, q};
        break;
    default:
        break;
    }
    // The mean weighs the original against the recoloured texel, so the hue shift is held back
    // too. For (0.9, 0.9, 0.6) the mean is 0.8 and only a fifth of the change remains.
    if (spareBright && offset > 0.0f)
    {
        const float m = (r + g + b) * 0.33333f;
        c = {t.r * m + c.r * (1.0f - m), t.g * m + c.g * (1.0f - m), t.b * m + c.b * (1.0f - m)};
    }
    return c;
}

// Sides below 1 count as 1, so an empty image still gets a valid pointer. The zero fill matters
// because the placement leaves pixels outside the light unwritten.
bool MP_LightCanvas::make(int width, int height)
{
    const std::size_t samples = static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1) * 3;
    data.reset(new (std::nothrow) std::uint16_t[samples]());
    return data != nullptr;
}

// The destination is only tested for null here, not kept in the context.
int MP_BeginLight(MP_LightContext& c, MP_LightCanvas& placed, int width, int height,
                  const std::uint16_t* source, const std::uint16_t* destination, const Params* params,
                  int base, int count, int layerBlock, int geometryBlock, int maxSide)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_BeginHead(c, width, height, source, params, layerBlock, geometryBlock);
    const int slot = MP_TextureSlot(base, params->p[0][0], count);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    // The placement reads 8-bit RGB texels: a slot of another form would be misread.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 3 || texture.width > maxSide ||
        texture.height > maxSide)
        return MP_OUTOFMEMORY;
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work || !placed.make(width, height)) return MP_OUTOFMEMORY;
    c.texture = texture.data;
    c.texW = texture.width;
    c.texH = texture.height;
    c.texBpp = 3;
    // A borrowed pointer: the caller's canvas must outlive every task that uses the context.
    c.placed = placed.data.get();
    return MP_SUCCESS;
}

// The unclamped bounds stay in the context because the texture mapping is measured from them;
// clamping those would squeeze the picture at the image edge. For a width of 1000, cx = 900 and
// halfW = 200, the light maps over 700..1100 but is drawn only to column 1000.
void MP_LightRectangle(MP_LightContext& c, float cx, float cy, float halfW, float halfH, int* y0c, int* y1c)
{
    c.x0 = Bound(cx - halfW);
    c.x1 = Bound(cx + halfW);
    c.y0 = Bound(cy - halfH);
    c.y1 = Bound(cy + halfH);
    c.x0c = std::clamp(c.x0, 0, c.width);
    c.x1c = std::clamp(c.x1, 0, c.width);
    *y0c = std::clamp(c.y0, 0, c.height);
    *y1c = std::clamp(c.y1, 0, c.height);
}

// The column limits go into this call's own copy of tfp, and only the clamped task reads them. A
// rectangle wholly above or below the image has no rows, so the canvas stays black and the call
// still succeeds.
bool MP_RunPlacement(MP_TaskFunc task, TaskFuncParams tfp, int y0c, int y1c)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    tfp.int_arg1 = c.x0c;
    tfp.int_arg2 = c.x1c;
    if (y1c > y0c) MP_RunStripesOf(task, tfp, y0c, y1c - y0c, MP_UI_GetThreadCount());
    return !MP_UI_GetAbort();
}

// Plain tasks fill the first two places and finishing tasks the last two, the same order as in
// MP_OverlayVariants.
bool MP_RunLightPass(MP_TaskFunc plain, MP_TaskFunc finish, bool generic, TaskFuncParams tfp, int width,
                     int height)
{
    return MP_RunRowRounds({plain, plain, finish, finish}, generic, tfp, width, height, 0);
}

// Leaves the third table alone, so the context's `window` must be false in the light passes that
// follow.
void MP_TaskFillGradationLUT7Power(TaskFuncParams tfp)
{
    FillGradationAndPower(tfp, false);
}

void MP_TaskFillGradationLUT5TwoPower(TaskFuncParams tfp)
{
    FillGradationAndPower(tfp, true);
}

void MP_TaskPlaceTextureRect(TaskFuncParams tfp)
{
    PlaceRows<false>(tfp);
}

// Needs int_arg1 and int_arg2, which MP_RunPlacement sets from the clamped columns.
void MP_TaskPlaceTextureRectClamped(TaskFuncParams tfp)
{
    PlaceRows<true>(tfp);
}

// Ignores layer method, opacity and local weight, so it fits only a head that is not generic.
void MP_TaskLightHueSaturation(TaskFuncParams tfp)
{
    LightRows<false>(tfp);
}

void MP_TaskLightOverlayFinish9(TaskFuncParams tfp)
{
    LightRows<true>(tfp);
}

// The two unnamed ints of this and the following heads are not used: source and destination are
// taken as 16-bit RGB.
int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return LightHead(kGlow, width, height, source, destination, params);
}

int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return LightHead(kBorder, width, height, source, destination, params);
}

int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return LightHead(kLaser, width, height, source, destination, params);
}

int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return LightHead(kFault, width, height, source, destination, params);
}

int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return LightHead(kWindow, width, height, source, destination, params);
}
