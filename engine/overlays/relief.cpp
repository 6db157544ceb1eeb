/*
 * Gives a picture the surface of paper, metal, waves, puzzle pieces or stone by shading it from a
 * texture and, except for the puzzle, shifting its pixels as well. Each head hands MP_OverlayHead
 * a reader, a tiling step and a pixel type. The reader turns sliders into the context's value
 * array, the tiling step adds texture steps and offsets, and the pixel code reads both. The tiling
 * steps use value[0] and the texture size, so these must be set first. The meaning of the other
 * values changes from head to head, so a reader and its pixel type must be changed together.
 */
#include "engine/overlays/relief.h"

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/overlays/frame.h"

#include <algorithm>
#include <cmath>

namespace
{
// Every head here: value[0] the tile count, value[6], [7] the texture steps per image pixel and
// [8], [9] the offsets subtracted from them.
constexpr int kStepX = 6, kStepY = 7, kOffsetX = 8, kOffsetY = 9;

const std::uint8_t* Texels(const MP_OverlayContext& c)
{
    return static_cast<const std::uint8_t*>(c.texture);
}

float Clamp01(float v)
{
    // Written so that a NaN fails the first comparison and becomes 0.
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Centred tiling: tiles copies over the shorter side, the texture's corner at the image centre.
bool CentredTiling(MP_OverlayContext& c, const Params*, void*)
{
    // One factor for both axes keeps the texture's proportions. Two tiles on a 3000 x 2000 image
    // with a 512 x 512 texture give F = 0.001 and 0.512 texels per pixel; the offset in x is 768,
    // so column 1500 reads texel 0.
    const float F = c.value[0] / static_cast<float>(std::min(c.width, c.height));
    c.value[kStepX] = static_cast<float>(c.texW) * F;
    c.value[kStepY] = static_cast<float>(c.texH) * F;
    c.value[kOffsetX] = 0.5f * static_cast<float>(c.width) * c.value[kStepX];
    c.value[kOffsetY] = 0.5f * static_cast<float>(c.height) * c.value[kStepY];
    return true;
}

// The texture over the image once (Wave) or tiles times along each side (Puzzle).
bool CornerTiling(MP_OverlayContext& c, const Params*, void*)
{
    // Separate steps for the two axes stretch the texture to the image's proportions. With 2.5
    // tiles, 2000 columns and 512 texels the step is 0.64, and the full width covers 1280 texels.
    c.value[kStepX] = c.value[0] * static_cast<float>(c.texW) / static_cast<float>(c.width);
    c.value[kStepY] = c.value[0] * static_cast<float>(c.texH) / static_cast<float>(c.height);
    c.value[kOffsetX] = c.value[kOffsetY] = 0.0f;
    return true;
}

MP_RGBf TexelAt(const MP_OverlayContext& c, float x, float y)
{
    // Coordinates may be negative or beyond the texture, as they are left of the centre with
    // CentredTiling, so the sampler has to be a wrapping one.
    return MP_SampleRGB24WrapBilinearFloat(x * c.value[kStepX] - c.value[kOffsetX],
                                           y * c.value[kStepY] - c.value[kOffsetY], c.texW, c.texH,
                                           Texels(c));
}

MP_RGBf SourceAt(const MP_OverlayContext& c, float x, float y)
{
    return MP_SampleRGB48BilinearFloat(x, y, c.width, c.height, c.source);
}

// ---- Paper: value[1] strength t, [2] displacement u, [3..5] the tint gains k ----
void ReadPaper(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0] * 5.0f + 1.0f;
    const float t = p->p[2][0];
    c.value[1] = t;
    // The shift is in pixels, so it is scaled by the preview factor to stay in proportion to the
    // picture shown.
    c.value[2] = t * 30.0f * p->previewscalingfactor;
    float tint[3];
    for (int k = 0; k < 3; ++k)
        tint[k] = std::max(p->p[3][2 + k], 0.001f);
    const float m = std::max(tint[0], std::max(tint[1], tint[2]));
    // Dividing by the strongest channel leaves just the hue of the tint: (1, 0.5, 0) at t = 1
    // gives gains of 1.5, 1.0 and about 0.5.
    for (int k = 0; k < 3; ++k)
        c.value[3 + k] = (tint[k] / m + 0.5f) * t;
}

struct Paper
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const MP_RGBf T = TexelAt(c, fx, fy);
        const float u = c.value[2], rest = 1.0f - c.value[1];
        // Red shifts the sample in x and blue in y, with 0.5 meaning no shift: T.r = 0.75 and u =
        // 15 read 7.5 pixels further right. Green is left for the brightness. At t = 0 both the
        // shift and the gains are 0 and the source comes back unchanged.
        const MP_RGBf S = SourceAt(c, fx + (2.0f * T.r - 1.0f) * u, fy - (2.0f * T.b - 1.0f) * u);
        return {Clamp01((T.g * c.value[3] + rest) * S.r), Clamp01((T.g * c.value[4] + rest) * S.g),
                Clamp01((T.g * c.value[5] + rest) * S.b)};
    }
};

// ---- Metal and Wave: value[1] strength s, [2] displacement u, [3], [4] the light (lx, ly) ----
void ReadLight(MP_OverlayContext& c, const float* light)
{
    // A light point in the middle (0.5, 0.5) becomes (0, 0), light falling straight onto the
    // surface.
    c.value[3] = light[0] - 0.5f;
    c.value[4] = light[1] - 0.5f;
}

void ReadMetal(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0] * 1.5f + 1.0f;
    // The largest strength, 0.4 at full slider, is also the divisor in Emboss that brings the
    // highlight to its full weight; change them together.
    c.value[1] = p->p[2][0] * 0.4f;
    c.value[2] = p->p[3][0] * 16.0f * p->previewscalingfactor;
    ReadLight(c, p->p[4]);
}

void ReadWave(MP_OverlayContext& c, const Params* p)
{
    // One tile makes CornerTiling lay the texture over the image exactly once.
    c.value[0] = 1.0f;
    c.value[1] = p->p[1][0] * 0.4f;
    c.value[2] = p->p[2][0] * 256.0f * p->previewscalingfactor;
    ReadLight(c, p->p[3]);
}

// The embossed light: the texture's slopes displace the source and light it from (lx, ly); the
// height comes from the texture's green (Metal) or from the displaced source (Wave).
template <bool HeightFromSource> struct Emboss
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const MP_RGBf T = TexelAt(c, fx, fy);
        const float s = c.value[1], u = c.value[2], lx = c.value[3], ly = c.value[4];
        // Red and blue hold the slopes, spread to -8..8 with 0.5 as flat.
        const float L = 8.0f - 16.0f * T.r, J = 8.0f - 16.0f * T.b;
        // The strength enters the shift here as well: s = 0.4, u = 16 and T.r = 0.25 (L = 4) read
        // the source 25.6 pixels further left.
        const MP_RGBf S = SourceAt(c, fx - s * u * L, fy + s * u * J);
        const float a = HeightFromSource ? (S.r + S.g + S.b) * 0.33333f * 2.0f - 1.0f : 2.0f * T.g - 1.0f;
        const float n = J * ly + L * lx + 1.0f;
        // The cosine between the surface direction (L, J, 1) and the light (lx, ly, 1). Surfaces
        // turned away get 0; without that test, squaring R below would light them too.
        const float R = n > 0.0f ? n / std::sqrt((1.0f + L * L + J * J) * (lx * lx + ly * ly + 1.0f)) : 0.0f;
        // A positive W lifts the colour towards white and a negative one darkens it, while white
        // itself stays as it is.
        const float W = a * std::sqrt(s);
        // At s = 0 both W and the highlight vanish and X is 1, so the source is kept. At s = 0.4,
        // a = 0 and R = 1, X is 0.6 + 1 = 1.6, which is why the results need clamping.
        const float X = s * a + (1.0f - s) + R * R * std::sqrt(s / 0.4f);
        return {Clamp01((W + (1.0f - W) * S.r) * X), Clamp01((W + (1.0f - W) * S.g) * X),
                Clamp01((W + (1.0f - W) * S.b) * X)};
    }
};

// ---- Puzzle: value[1] the curve exponent k, [3], [4] the light ----
void ReadPuzzle(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0] * 3.0f + 1.0f;
    c.value[1] = p->p[2][0] * 4.0f;
    ReadLight(c, p->p[3]);
}

void TaskPuzzleCurve(TaskFuncParams tfp)
{
    // The task's rows are table indices here, not image rows. The table is global and the rainbow
    // reads it too, so this curve has to be written again for each run. An exponent of 0 fills it
    // with a flat 1.2.
    const double k = MP_OverlayOf(tfp).value[1];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedPowerTable[i] = static_cast<float>(std::pow(i / 65535.0, k) * 1.2);
}

// The shading factor of the pixel's puzzle piece, from the curve table.
float PuzzleShade(const MP_OverlayContext& c, int x, int y)
{
    const MP_RGBf T = TexelAt(c, static_cast<float>(x), static_cast<float>(y));
    const float lx = c.value[3], ly = c.value[4];
    const float O = T.r - 0.5f, N = T.b - 0.5f;
    // The surface direction is (O, N, 2), much flatter than in Emboss. A flat texel under a
    // centred light gives 2 / sqrt(4) = 1, the last table entry, and so the full factor of 1.2.
    const float n = N * ly + O * lx + 2.0f;
    if (!(n > 0.0f)) return 0.0f;
    const float cosine = n / std::sqrt((O * O + N * N + 4.0f) * (lx * lx + ly * ly + 1.0f));
    return MP_SharedPowerTable[MP_LevelOf(cosine * 65535.0f)];
}

// The shade multiplies the undisplaced source on the 16-bit scale, clamped to 65535.
struct Puzzle
{
    static MP_RGBf Effect(const MP_TaskContext& cc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const float R = PuzzleShade(MP_OverlayOf(cc), x, y);
        // The shade can reach 1.2 but is never negative, so an upper limit is enough.
        return {std::min(R * c0.r, 1.0f), std::min(R * c0.g, 1.0f), std::min(R * c0.b, 1.0f)};
    }
    static void Fast(const MP_TaskContext& cc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const float R = PuzzleShade(MP_OverlayOf(cc), x, y);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(R * static_cast<float>(in[k]));
    }
};

// ---- Stone: value[1] relief t, [2] displacement u, [3] turn c, [4], [5] offset (ox, oy) ----
void ReadStone(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0] * 3.0f + 1.0f;
    c.value[1] = p->p[2][0];
    c.value[2] = p->p[3][0] * 20.0f * p->previewscalingfactor;
    // The turn handed to the texture runs from 0.5 to 1 over the slider, never down to 0.
    c.value[3] = p->p[4][0] * 0.5f + 0.5f;
    c.value[4] = p->p[5][0] - 0.5f;
    c.value[5] = p->p[5][1] - 0.5f;
}

// Half the tile step of the other heads; the offset moves the texture by a fraction of its size.
bool TurnStone(MP_OverlayContext& c, const Params*, void* turned)
{
    const float B = c.value[0] / (2.0f * static_cast<float>(std::min(c.width, c.height)));
    const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
    c.value[kStepX] = tw * B;
    c.value[kStepY] = th * B;
    // An offset value of 0.25 on a texture 512 texels wide moves it by 128 texels, whatever the
    // tile count.
    c.value[kOffsetX] = 0.5f * static_cast<float>(c.width) * tw * B + c.value[4] * tw;
    c.value[kOffsetY] = 0.5f * static_cast<float>(c.height) * th * B + c.value[5] * th;
    // Unlike the other tiling steps this one can fail, and passes the outcome of the turning on to
    // its caller.
    return static_cast<MP_TurnedTexture*>(turned)->make(c, c.value[3], 1);
}

struct Stone
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float g =
            MP_SampleGrey16WrapBilinear(fx * c.value[kStepX] - c.value[kOffsetX],
                                        fy * c.value[kStepY] - c.value[kOffsetY], c.texW, c.texH, c.turned);
        // One grey height drives both shift and shade. The shift runs along a diagonal: g = 0.75
        // with u = 20 reads 10 pixels further left and 10 further down.
        const float d = (2.0f * g - 1.0f) * c.value[2];
        const MP_RGBf S = SourceAt(c, fx - d, fy + d);
        const float t = c.value[1];
        // At full relief a height of 0.4 leaves the brightness alone, lower ones darken and higher
        // ones brighten; at t = 0 the factor is 1 everywhere.
        const float m = t * g * 2.5f + (1.0f - t);
        return {std::min(S.r * m, 1.0f), std::min(S.g * m, 1.0f), std::min(S.b * m, 1.0f)};
    }
};

} // namespace

int MP_calcPixelStructurePaper(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return MP_OverlayHead(MP_OverlaySpecOf(18, 6, 4, MP_OverlayVariants<MP_UnitOverlay<Paper>>()), width,
                          height, source, destination, params, ReadPaper, {CentredTiling, nullptr});
}

int MP_calcPixelStructureMetal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return MP_OverlayHead(MP_OverlaySpecOf(25, 6, 5, MP_OverlayVariants<MP_UnitOverlay<Emboss<false>>>()),
                          width, height, source, destination, params, ReadMetal, {CentredTiling, nullptr});
}

int MP_calcPixelStructureWave(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return MP_OverlayHead(MP_OverlaySpecOf(400, 3, 4, MP_OverlayVariants<MP_UnitOverlay<Emboss<true>>>()),
                          width, height, source, destination, params, ReadWave, {CornerTiling, nullptr});
}

int MP_calcPixelStructurePuzzle(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    // Puzzle brings its own Effect and Fast and is passed on directly, while the types with just a
    // Colour function are wrapped in MP_UnitOverlay. The curve task must be set before the head
    // runs, because PuzzleShade reads its table.
    MP_OverlaySpec spec = MP_OverlaySpecOf(33, 6, 4, MP_OverlayVariants<Puzzle>());
    spec.table = TaskPuzzleCurve;
    return MP_OverlayHead(spec, width, height, source, destination, params, ReadPuzzle,
                          {CornerTiling, nullptr});
}

int MP_calcPixelStructureStone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    // Kept in this function so that it lives until MP_OverlayHead has returned, as TurnStone fills
    // it and the pixels are drawn during that call.
    MP_TurnedTexture turned;
    return MP_OverlayHead(MP_OverlaySpecOf(200, 27, 6, MP_OverlayVariants<MP_UnitOverlay<Stone>>()), width,
                          height, source, destination, params, ReadStone, {TurnStone, &turned});
}
