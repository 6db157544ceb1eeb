/*
 * Holds two picture effects, a moon with its halo and a band of fog along a line. The moon is
 * first drawn into a layer of its own, disc before halo, and MoonPoint then adds that layer to the
 * photograph. The fog needs no layer: FogPoint works out each pixel from its distance to the line
 * and a wrapped texture. Both point types offer a float path, Effect, and a path on 16-bit
 * samples, Fast. Either head fills its context before the rows run and copies the work canvas to
 * the destination at the end. They differ when the texture is unusable: the moon reports an error,
 * the fog keeps the picture.
 */
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/frame.h"
#include "engine/overlays/nature.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kTwoPi = 6.2831853f;

struct MoonContext : MP_TaskContext
{
    // Lies behind the picture in the same canvas, with three 16-bit samples per pixel.
    std::uint16_t* moon = nullptr; // the moon layer
    const std::uint8_t* texture = nullptr;
    int texW = 0, texH = 0;
    int cx = 0, cy = 0;
    float M = 1.0f, U = 1.0f; // disc and halo radius
    int Q = 0, V = 0;         // their half extents in whole pixels
    float phase = 0.0f;
    float L[3] = {};
    float lengthL = 1.0f;
    float colour[3] = {};
    float halo = 0.0f; // strength m
    float k = 0.0f;    // brightness
    int kk = 0;
};

// Visits the columns of offsets -half .. half - 1 round the centre in picture row y: wrapped round
// the width in panorama mode, cut off at the edges otherwise.
template <class F> void ForColumns(const MoonContext& c, int half, F visit)
{
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    int dx0 = -half, dx1 = half;
    if (!wrap)
    {
        // In picture columns the limits become 0 and width, so a centre outside the picture still
        // draws the part that reaches in.
        dx0 = std::max(dx0, -c.cx);
        dx1 = std::min(dx1, c.width - c.cx);
    }
    for (int dx = dx0; dx < dx1; ++dx)
        visit(dx, wrap ? MP_Wrap(static_cast<long long>(c.cx) + dx, c.width) : c.cx + dx);
}

// Rows [y_start, y_end) of the picture within the disc's reach.
void TaskMoonDisc(TaskFuncParams tfp)
{
    const MoonContext& c = static_cast<const MoonContext&>(MP_HeadContext(tfp));
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int dy = y - c.cy;
        std::uint16_t* line = c.moon + static_cast<std::size_t>(y) * c.width * 3;
        ForColumns(c, c.Q,
                   [&](int dx, int x)
                   {
                       const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
                       const float rho = std::sqrt(fx * fx + fy * fy) / c.M;
                       if (!(rho < 1.0f)) return;
                       // The depth uses 1 - rho rather than 1 - rho squared, so this vector is not
                       // of length 1, and the cosine has to be divided by its length. As rho is
                       // below 1 the depth stays above 0, and so does the length.
                       const float n[3] = {fx / c.M, fy / c.M, std::sqrt(1.0f - rho)};
                       const float dot = n[0] * c.L[0] + n[1] * c.L[1] + n[2] * c.L[2];
                       // L points from the light towards the moon, so a negative product means a
                       // lit surface. Pixels on the dark side are not written and stay black.
                       if (!(dot < 0.0f)) return;
                       const float ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                       const float cosine = dot / (ln * c.lengthL);
                       // At full moon the centre has cosine -1 and depth 1, giving S = 1; towards
                       // the rim S sinks to 0.01.
                       const float S = -cosine * n[2] * 0.99f + 0.01f;
                       const float q = static_cast<float>(c.Q);
                       // Offsets -Q to Q map to 0 to the texture's size, so the texture spans the
                       // disc whatever its radius.
                       const MP_RGBf t = MP_SampleRGB24BilinearFloat(
                           (0.5f + fx / q * 0.5f) * static_cast<float>(c.texW),
                           (0.5f + fy / q * 0.5f) * static_cast<float>(c.texH), c.texW, c.texH, c.texture);
                       const float tex[3] = {t.r, t.g, t.b};
                       std::uint16_t* px = line + static_cast<std::size_t>(x) * 3;
                       for (int ch = 0; ch < 3; ++ch)
                           px[ch] = MP_ClampToSample(tex[ch] * c.colour[ch] * 65535.0f * S);
                   });
    }
}

void TaskMoonHalo(TaskFuncParams tfp)
{
    const MoonContext& c = static_cast<const MoonContext&>(MP_HeadContext(tfp));
    // The halo follows the phase: 1.5 at full moon (0.5), 0.75 at the quarters and 0 at new moon.
    const float fullness = (1.0f - std::fabs(c.phase - 0.5f) * 2.0f) * 1.5f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int dy = y - c.cy;
        std::uint16_t* line = c.moon + static_cast<std::size_t>(y) * c.width * 3;
        ForColumns(c, c.V,
                   [&](int dx, int x)
                   {
                       const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
                       const float r = std::sqrt(fx * fx + fy * fy) / c.U;
                       if (!(r < 1.0f)) return;
                       const float n[3] = {fx / c.U, fy / c.U, std::sqrt(1.0f - r)};
                       const float dot = n[0] * c.L[0] + n[1] * c.L[1] + n[2] * c.L[2];
                       if (!(dot < 0.0f)) return;
                       const float ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                       const float cosine = dot / (ln * c.lengthL);
                       const float A = fullness * (1.0f - r) * (-n[2] * cosine * 0.99f + 0.01f);
                       std::uint16_t* px = line + static_cast<std::size_t>(x) * 3;
                       // The glow is added to what the layer already holds, so it also brightens
                       // the disc. The disc overwrites its pixels, so drawing it second would
                       // erase the glow there.
                       for (int ch = 0; ch < 3; ++ch)
                           px[ch] = MP_ClampToSample(
                               static_cast<float>(px[ch]) +
                               static_cast<float>(MP_SliderInt(c.halo * c.colour[ch] * 65535.0f * 0.25f * A,
                                                               -(1 << 24), 1 << 24)));
                   });
    }
}

struct MoonPoint
{
    static MP_RGBf Effect(const MP_TaskContext& tc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const MoonContext& c = static_cast<const MoonContext&>(tc);
        const MP_RGBf m = MP_LoadSamples(c.moon + (static_cast<std::size_t>(y) * c.width + x) * 3);
        return {MP_MinF(1.0f, c0.r + c.k * m.r), MP_MinF(1.0f, c0.g + c.k * m.g),
                MP_MinF(1.0f, c0.b + c.k * m.b)};
    }
    static void Fast(const MP_TaskContext& tc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const MoonContext& c = static_cast<const MoonContext&>(tc);
        const std::uint16_t* m = c.moon + (static_cast<std::size_t>(y) * c.width + x) * 3;
        for (int ch = 0; ch < 3; ++ch)
        {
            // Fixed point with 14 fraction bits: in = 30000, m = 20000 and k = 0.5 (kk = 8192)
            // give 40000. With kk up to 2^20 the product can pass 32 bits, hence the 64-bit sum.
            const std::int64_t sum =
                static_cast<std::int64_t>(in[ch]) * 16384 + static_cast<std::int64_t>(c.kk) * m[ch];
            // 2^30 is 65536 x 16384, the first sum whose shifted value no longer fits in 16 bits.
            out[ch] = sum >= (std::int64_t(1) << 30) ? 65535 : static_cast<std::uint16_t>(sum >> 14);
        }
    }
};

// Runs `task` over the picture rows within `half` rows of the centre.
bool RunAroundCentre(MP_TaskFunc task, TaskFuncParams tfp, const MoonContext& c, int half)
{
    const int first = std::max(0, c.cy - half);
    const int end = static_cast<int>(std::min<long long>(c.height, static_cast<long long>(c.cy) + half));
    // A moon wholly above or below the picture leaves no rows; this counts as done unless an abort
    // is pending.
    if (end <= first) return !MP_UI_GetAbort();
    MP_RunStripes(task, tfp, first, end - first);
    return !MP_UI_GetAbort();
}
} // namespace

int MP_calcPixelMoon(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    const MP_HeadTexture texture = MP_TextureOf(1);
    // The sampler reads 8-bit RGB: a slot of another form has no moon to give.
    if (!texture.data || MP_GetTextureBytesPerPixel(1) != 3) return MP_OUTOFMEMORY;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 1);
    if (!work) return MP_OUTOFMEMORY;
    MoonContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.work = work;
    // The canvas was asked for with one extra layer, which begins after the picture's three
    // samples per pixel.
    c.moon = work + MP_NaturePixels(width, height) * 3;
    c.texture = static_cast<const std::uint8_t*>(texture.data);
    c.texW = texture.width;
    c.texH = texture.height;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // Black means no light in the final addition, and the halo adds to these values, so the layer
    // must start at 0.
    std::memset(c.moon, 0, MP_NaturePixels(width, height) * 6);

    const float shortSide = static_cast<float>(std::min(width, height));
    // Sizes far beyond the picture only cost time: the radii are held to a few picture sides.
    const float reach = 4.0f * static_cast<float>(std::max(width, height)) + 4.0f;
    // The lower bound of 1 keeps the divisions by the radius valid. A short side of 1000 and a
    // slider of 0.2 give a radius of 101.
    c.M = MP_ClampF(0.5f * shortSide * p.p[0][0] + 1.0f, 1.0f, reach);
    c.phase = p.p[1][0];
    c.k = p.p[2][0];
    c.kk = MP_SliderInt(c.k * 16384.0f, 0, 1 << 20);
    const float t = 2.0f * p.p[3][0];
    const float warm[3] = {1.0f, 240.0f / 255.0f, 96.0f / 255.0f};
    const float red[3] = {1.0f, 96.0f / 255.0f, 32.0f / 255.0f};
    // Runs from white through warm to red, with warm at slider 0.5. At slider 0.25, t is 0.5 and
    // blue is halfway from 1 to 96 / 255, about 0.69.
    for (int ch = 0; ch < 3; ++ch)
        c.colour[ch] =
            t <= 1.0f ? 1.0f + (warm[ch] - 1.0f) * t : warm[ch] + (red[ch] - warm[ch]) * (t - 1.0f);
    c.halo = 3.0f * p.p[4][0];
    // The halo grows with its own strength: slider 0.5 gives strength 1.5 and a radius four times
    // the disc's.
    c.U = MP_ClampF((2.0f * c.halo + 1.0f) * c.M, 1.0f, reach);
    c.cx = MP_SliderInt(p.p[5][0] * static_cast<float>(width), -(1 << 28), 1 << 28);
    c.cy = MP_SliderInt(p.p[5][1] * static_cast<float>(height), -(1 << 28), 1 << 28);
    // Phase 0.5 turns the light straight onto the visible face, phase 0 puts it behind the moon,
    // and 0.25 lights the left half.
    const float a = kTwoPi * c.phase;
    c.L[0] = 2.0f * std::sin(a);
    c.L[1] = -0.4f * std::sin(a);
    c.L[2] = 2.0f * std::cos(a);
    c.lengthL = std::sqrt(c.L[0] * c.L[0] + c.L[1] * c.L[1] + c.L[2] * c.L[2]);
    // One pixel more than the radius, so the whole-pixel range still covers everything inside it.
    c.Q = MP_SliderInt(c.M + 1.0f, 0, 1 << 28);
    c.V = MP_SliderInt(c.U + 1.0f, 0, 1 << 28);

    // The short circuit skips the halo once the disc has been aborted.
    if (!RunAroundCentre(TaskMoonDisc, tfp, c, c.Q) || !RunAroundCentre(TaskMoonHalo, tfp, c, c.V))
        return MP_ABORTED;
    if (!MP_RunRowRounds(MP_OverlayVariants<MoonPoint>(), MP_HeadIsGeneric(c, params), tfp, width, height, 8))
        return MP_ABORTED;
    return MP_CopyBackResult(true, work, destination, width, height);
}

// ---- Tilt fog ----

namespace
{
struct FogContext : MP_TaskContext
{
    const std::uint8_t* texture = nullptr;
    int texW = 0, texH = 0;
    float P0[2] = {}, D[2] = {};
    float r = 1.0f; // |D|^2
    float band = 0.0f;
    float strength = 0.0f;
    float protect = 0.0f;
    float colour[3] = {};
    float lum[3] = {};
};

// The distance from the line, in band units (1 at the band's edge).
float FogDistance(const FogContext& c, int x, int y)
{
    const float px = static_cast<float>(x) / static_cast<float>(c.width);
    const float py = static_cast<float>(y) / static_cast<float>(c.height);
    // Projects the pixel onto the line. The result is not limited to 0..1, so the fog runs on past
    // both end points. Coordinates are fractions of width and height, so the band's width is
    // measured in those too.
    const float s = (c.D[0] * (px - c.P0[0]) + c.D[1] * (py - c.P0[1])) / c.r;
    const float ex = c.P0[0] + s * c.D[0] - px, ey = c.P0[1] + s * c.D[1] - py;
    return std::sqrt(ex * ex + ey * ey) * 2.0f * c.band;
}

MP_RGBf Fogged(const FogContext& c, int x, int y, float d, MP_RGBf s)
{
    const float g = MP_SampleGrey8WrapBilinear(
        static_cast<float>(x) * static_cast<float>(c.texW - 1) / static_cast<float>(c.width),
        static_cast<float>(y) * static_cast<float>(c.texH - 1) / static_cast<float>(c.height), c.texW, c.texH,
        c.texture);
    const float Y = s.r * c.lum[0] + s.g * c.lum[1] + s.b * c.lum[2];
    // Needs d at most 1, or the weight turns negative; both callers see to that. With g = 0.8, Y =
    // 0.5, protect 1, d = 0.5 and strength 1, a = 0.8 x 0.5 x 0.75 = 0.3.
    const float a = g * (1.0f - Y * c.protect) * (1.0f - d * d) * c.strength;
    return {a * c.colour[0] + s.r * (1.0f - a), a * c.colour[1] + s.g * (1.0f - a),
            a * c.colour[2] + s.b * (1.0f - a)};
}

struct FogPoint
{
    static MP_RGBf Effect(const MP_TaskContext& tc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const FogContext& c = static_cast<const FogContext&>(tc);
        // Beyond the band the distance is held at 1, where the fog weight is 0 and the colour
        // comes back unchanged.
        return Fogged(c, x, y, MP_MinF(FogDistance(c, x, y), 1.0f), c0);
    }
    static void Fast(const MP_TaskContext& tc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const FogContext& c = static_cast<const FogContext&>(tc);
        const float d = FogDistance(c, x, y);
        // Outside the band the samples are copied as they are, without the texture read or the way
        // through float.
        if (d >= 1.0f)
            std::memcpy(out, in, 6);
        else
            MP_StoreSamples(out, Fogged(c, x, y, d, MP_LoadSamples(in)));
    }
};
} // namespace

int MP_calcPixelTiltFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    const int slot = MP_TextureSlot(520, p.p[0][0], 7);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    // No fog to lay: the picture stays as it was.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 3)
    {
        MP_NatureKeep(width, height, source, destination);
        return MP_SUCCESS;
    }
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    FogContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.work = work;
    c.texture = static_cast<const std::uint8_t*>(texture.data);
    c.texW = texture.width;
    c.texH = texture.height;
    c.P0[0] = p.p[4][0], c.P0[1] = p.p[4][1];
    c.D[0] = p.p[4][2] - p.p[4][0], c.D[1] = p.p[4][3] - p.p[4][1];
    c.r = c.D[0] * c.D[0] + c.D[1] * c.D[1];
    // Two equal end points would divide by zero. With D at 0 the projection stays at the first
    // point, so the fog gathers round that point instead of a line.
    if (!(c.r > 0.0f)) c.r = 0.001f;
    // Slider 0.5 gives 2, which puts the band's edge a quarter of the picture from the line;
    // slider 0 gives an eighth. At 1 the distance is 0 everywhere and the fog covers the whole
    // picture.
    c.band = 4.0f - 4.0f * p.p[1][0];
    c.strength = p.p[2][0];
    c.protect = p.p[3][0];
    c.colour[0] = p.p[5][2], c.colour[1] = p.p[5][3], c.colour[2] = p.p[5][4];
    c.lum[0] = p.lumr, c.lum[1] = p.lumg, c.lum[2] = p.lumb;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunRowRounds(MP_OverlayVariants<FogPoint>(), MP_HeadIsGeneric(c, params), tfp, width, height, 8))
        return MP_ABORTED;
    return MP_CopyBackResult(true, work, destination, width, height);
}
