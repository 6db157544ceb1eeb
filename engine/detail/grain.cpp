/*
 * Adds procedural grain to 16-bit RGB pictures in three ways: a blurred hash plane, summed octaves
 * of uniform noise, and layers of randomly placed texture splats. A head fills a GrainContext,
 * seeds the engine generator, fills the curve tables, builds its grain in a buffer of its own and
 * then calls RunApply, which mixes the grain into the destination pixel by pixel. The tasks share
 * that context, the tables MP_WorkLUT and MP_IntLUT and the task seed array. So the context may
 * change only while no task runs, seeding comes before drawing, and the grain must be complete
 * before the apply phase.
 */
#include "engine/detail/grain.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"
#include "engine/image/resample.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kGrainSeed = 0x12345678;
// It has to match the byte that memset writes into the accumulation plane and the layers: 127 x
// 256 + 127 = 32639. Grain can move a sample down by 32639 and up by 32896 before Clamp16 stops
// it.
constexpr int kNeutralLevel = 32639; // 0x7f7f: a plane filled with 0x7f bytes carries no grain
constexpr int kLayers = 7;
// The stripe bounds in FractalGrain use the literal 0.125, so this count and that factor must
// change together. Another count also gives another pattern, since a stripe draws from its own
// seed.
constexpr int kNoiseStripes = 8;
constexpr int kFractalDiscards = 17351;
constexpr int kMinOctaveSide = 16;
constexpr int kFirstGrainSlot = 900;
constexpr int kGrainSlots = 17; // slots 900 .. 917
constexpr float kHalfUnit = 0.000030518509f; // 1 / 32767

// Chosen at compile time, so GrainAt and ShiftedLevel contain no branch on the kind of grain per
// pixel.
enum class Grain
{
    Plane,       // film grain: the blurred signed noise plane
    Accumulated, // fractal grain: the accumulation plane above its neutral level
    Layers,      // analog grain: the seven layers above their neutral level
};

// RGB adds the grain to the three channels; HSV and HSL add it to value or lightness and convert
// back with the hue and saturation of the source pixel.
enum class Space
{
    RGB,
    HSV,
    HSL,
};

// What the grain tasks read besides the frame's record; a head fills it while no task runs.
struct GrainContext : MP_TaskContext
{
    // Noise values run from -amplitude to amplitude - 1 and are stored in 16 signed bits, so this
    // must stay within 0..32767.
    int amplitude = 0;
    // With the factor 16383, weights that add up to 1 take white to at most 65535 x 16383 >> 14 =
    // 65531, inside the curve tables, and the sum of products still fits an int.
    int lum14[3] = {}; // trunc(lumr, lumg, lumb x 16383)
    std::int16_t* noise = nullptr;
    std::uint16_t* accumulation = nullptr;
    std::uint16_t* layers = nullptr;
    const std::uint16_t* sprite = nullptr;
    int texW = 0;
    int texH = 0;
    float splatScale = 1.0f;     // C
    float splatAmplitude = 0.0f; // q / 7
    // The channel strengths exist twice: k for the float mix of HSV and HSL, k14 with 14
    // fractional bits for RGB. The defaults mean full strength, and the analog head alone changes
    // them, always as a pair.
    float k[3] = {1.0f, 1.0f, 1.0f};
    std::int64_t k14[3] = {16384, 16384, 16384};
};

// The cast is unchecked. It holds because the heads in this namespace and the film grain head hand
// a GrainContext, not a bare MP_TaskContext, to MP_PrepareHeadTasks.
inline const GrainContext& Context(const TaskFuncParams& tfp)
{
    return static_cast<const GrainContext&>(MP_HeadContext(tfp));
}

// Takes 64 bits so that a large sum or product is saturated before it is narrowed.
inline int Clamp16(std::int64_t v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : static_cast<int>(v));
}

// The engine's video frame index: the number of reseeding steps a head takes.
int FrameIndex()
{
    // At 25 frames per second, 2 seconds give step 50. The upper bound limits how many reseeding
    // steps a long video can cost.
    return MP_SliderInt(MP_GetVideoFrameRate() * MP_GetVideoTime(), 0, 1 << 20);
}

// Seeds 0 .. count - 1 of the task array from the engine generator, each stirred `stirs` times.
void StirTaskSeeds(int count, int stirs)
{
    // Runs on the calling thread and consumes the engine generator, so it must follow
    // MP_SeedHeadRandom and finish before tasks that read the seeds are started.
    for (int j = 0; j < count; ++j)
    {
        // Two 15-bit draws form one seed: the first fills bits 16 to 30, the second bits 0 to 14,
        // so the result is never negative. Separate statements fix the order of the draws, which
        // the repeatable pattern depends on.
        const int high = MP_Random() & 0x7fff;
        const int low = MP_Random() & 0x7fff;
        MP_SetRandomSeedAt(j, (high << 16) + low);
        // A stir replaces the seed by two draws from its own stream. The variation setting reaches
        // the pattern through this count, and the cost grows with it.
        for (int i = 0; i < stirs; ++i)
        {
            const int r1 = MP_RandomAt(j) & 0x7fff;
            const int r2 = MP_RandomAt(j) & 0x7fff;
            MP_SetRandomSeedAt(j, (r1 << 16) + r2);
        }
    }
}

template <int Block> void FillGrainLUTs(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_WorkLUT, tfp.params->p[Block]);
    // Runs after the float table is filled for the same range, because it is derived from it. A
    // weight of 1.0 becomes 16384, which the integer path undoes with a shift by 14.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_IntLUT[i] = static_cast<std::int32_t>(MP_WorkLUT[i] * 16384.0f);
}

// The grain of pixel i on the sample scale.
template <Grain G> inline int GrainAt(const GrainContext& c, std::size_t i)
{
    if constexpr (G == Grain::Plane)
        return c.noise[i];
    else if constexpr (G == Grain::Accumulated)
        return static_cast<int>(c.accumulation[i]) - kNeutralLevel;
    else
    {
        // The seven layers are interleaved, so the samples of pixel i lie side by side from index
        // 7 x i.
        const std::uint16_t* l = c.layers + i * kLayers;
        int sum = 0;
        for (int j = 0; j < kLayers; ++j)
            sum += l[j];
        // Untouched layers add up to 7 x 32639 = 228473, which gives a grain of exactly 0.
        return sum - kLayers * kNeutralLevel;
    }
}

// The value or lightness moved by the grain, held to 0..1.
template <Grain G> inline float ShiftedLevel(float level, int grain)
{
    // For the plane and the accumulation, a grain of 32767 moves the level by 0.5. For the layers
    // the grain is a sum of seven: 22939 is a mean of 3277, about 0.1, and moves level 0 by 0.2
    // but a level near 1 by almost 0.4, before the limit.
    float v;
    if constexpr (G == Grain::Layers)
        // bright pixels take up to twice the grain of dark ones
        v = level + (1.0f + level) * 0.5f * 4.0f * static_cast<float>(grain) / 7.0f * kHalfUnit;
    else
        v = level + static_cast<float>(grain) * 0.5f * kHalfUnit;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The third output is the value for HSV and the lightness for HSL; FromLevel must be called with
// the same space to undo it.
template <Space S> inline void ToLevel(MP_RGBf c, float* h, float* s, float* l)
{
    if constexpr (S == Space::HSV)
        MP_RGBToHSV(c.r, c.g, c.b, h, s, l);
    else
        MP_RGBToHSL(c.r, c.g, c.b, h, s, l);
}

template <Space S> inline MP_RGBf FromLevel(float h, float s, float l)
{
    MP_RGBf c;
    if constexpr (S == Space::HSV)
        MP_HSVToRGB(h, s, l, &c.r, &c.g, &c.b);
    else
        MP_HSLToRGB(h, s, l, &c.r, &c.g, &c.b);
    return c;
}

// One grained pixel: the per-pixel curve index and the grained colour, as samples (RGB) or on
// the unit scale after the per-channel mix with the source (HSV, HSL).
template <Grain G, Space S> struct Grained
{
    int index;
    int v[3];     // RGB: c + grain share, held to 0..65535
    MP_RGBf unit; // HSV, HSL: c''

    // Here in points at the three samples of this one pixel, while i is the pixel number in the
    // whole picture, used to find its grain.
    Grained(const GrainContext& c, const std::uint16_t* in, std::size_t i)
    {
        const int grain = GrainAt<G>(c, i);
        if constexpr (S == Space::RGB)
        {
            // The index comes from the source pixel, not the grained one, so the curve weight does
            // not flicker with the noise. The mask bounds it to the 65536 levels.
            index = ((c.lum14[0] * in[0] + c.lum14[1] * in[1] + c.lum14[2] * in[2]) >> 14) & 0xffff;
            // The shift rounds negative grain downwards: a grain of -1001 at half strength, k14 =
            // 8192, gives -501, while +1001 gives 500.
            for (int ch = 0; ch < 3; ++ch)
                v[ch] = Clamp16(in[ch] + ((grain * c.k14[ch]) >> 14));
        }
        else
        {
            const MP_RGBf c0 = MP_LoadSamples(in);
            float h, s, l;
            ToLevel<S>(c0, &h, &s, &l);
            index = MP_LevelOf(l * 65535.0f); // the curve weight from the level before the grain
            const MP_RGBf g = FromLevel<S>(h, s, ShiftedLevel<G>(l, grain));
            // A strength of 1 takes the grained channel, 0 keeps the source channel. The lightness
            // has moved as a whole by now, so the weighting per channel has to happen here, after
            // the conversion.
            unit = {g.r * c.k[0] + (1.0f - c.k[0]) * c0.r, g.g * c.k[1] + (1.0f - c.k[1]) * c0.g,
                    g.b * c.k[2] + (1.0f - c.k[2]) * c0.b};
        }
    }
    // Sample serves the integer path and Unit the float path; each converts only when the space
    // stores the other form.
    int Sample(int ch) const
    {
        if constexpr (S == Space::RGB)
            return v[ch];
        else
            return MP_UnitToSample(ch == 0 ? unit.r : (ch == 1 ? unit.g : unit.b));
    }
    MP_RGBf Unit() const
    {
        if constexpr (S == Space::RGB)
            return {v[0] * MP_SAMPLE_UNIT, v[1] * MP_SAMPLE_UNIT, v[2] * MP_SAMPLE_UNIT};
        else
            return unit;
    }
};

// The per-pixel operation given to MP_PointRows: Fast works on integers with MP_IntLUT, Effect on
// unit floats with MP_WorkLUT. Both take the grain from Grained, so a change to the mix must be
// made in both.
template <Grain G, Space S> struct GrainPoint
{
    static MP_RGBf Effect(const MP_TaskContext& base, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const GrainContext& c = static_cast<const GrainContext&>(base);
        const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
        // Grained needs the 16-bit samples, so they are read from c.source rather than from c0. A
        // pixel depends on its own samples alone, which is what lets source and destination be one
        // buffer.
        const Grained<G, S> px(c, c.source + i * 3, i);
        const float a = MP_WorkLUT[px.index];
        const MP_RGBf e = px.Unit();
        return {a * e.r + (1.0f - a) * c0.r, a * e.g + (1.0f - a) * c0.g, a * e.b + (1.0f - a) * c0.b};
    }
    static void Fast(const MP_TaskContext& base, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const GrainContext& c = static_cast<const GrainContext&>(base);
        const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
        const Grained<G, S> px(c, in, i);
        const std::int64_t w = MP_IntLUT[px.index];
        // A weight of 0 returns the input exactly. With w = 4096, an input of 20000 and a grained
        // sample of 24000 give (12288 x 20000 + 4096 x 24000) >> 14 = 21000. The 64-bit weight
        // keeps the products from overflowing.
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<std::uint16_t>(((0x4000 - w) * in[ch] + w * px.Sample(ch)) >> 14);
    }
};

void ReadLuminanceWeights(GrainContext& c, const Params* p)
{
    c.lum14[0] = static_cast<int>(p->lumr * 16383.0f);
    c.lum14[1] = static_cast<int>(p->lumg * 16383.0f);
    c.lum14[2] = static_cast<int>(p->lumb * 16383.0f);
}

// ---- Film grain ----

void TaskAddGrainNoise(TaskFuncParams tfp)
{
    const GrainContext& c = Context(tfp);
    // Read once per task and not advanced. The noise follows from position and seed, so the way
    // rows are divided among tasks does not alter the picture.
    const auto seed = static_cast<std::uint32_t>(MP_GetRandomSeed());
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
            c.noise[static_cast<std::size_t>(y) * c.width + x] =
                static_cast<std::int16_t>(MP_AddGrainNoise(x, y, c.amplitude, seed));
}

// ---- Fractal grain ----

// Stripe J (int_arg1) of the octave's noise plane, drawn from task seed J in row order.
void TaskGrainNoise(TaskFuncParams tfp)
{
    const GrainContext& c = Context(tfp);
    // A local copy: the stored seed is not advanced, so stripe J restarts the same sequence in
    // each octave, laid out over a different row width.
    auto s = static_cast<std::uint32_t>(MP_GetRandomSeedAt(tfp.int_arg1));
    const int a = c.amplitude;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            s = s * 214013u + 2531011u;
            // Maps a 15-bit draw to -a .. a - 1. With a = 1000, draw 0 gives -1000 and draw 32767
            // gives 1999 - 1000 = 999. The product fits an int because a is at most 32767.
            c.noise[static_cast<std::size_t>(y) * c.width + x] =
                static_cast<std::int16_t>(((a * static_cast<int>((s >> 16) & 0x7fff)) >> 14) - a);
        }
}

void TaskAddNoiseClamped(TaskFuncParams tfp)
{
    const GrainContext& c = Context(tfp);
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * c.width;
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * c.width;
    // Both planes are packed at the width of the current octave, so one flat index serves both.
    for (std::size_t i = begin; i < end; ++i)
        c.accumulation[i] = static_cast<std::uint16_t>(Clamp16(c.accumulation[i] + c.noise[i]));
}

// ---- Analog grain ----

// One layer (int_arg1) of splats over the whole picture, from its own task seed.
void TaskAnalogGrainTexture(TaskFuncParams tfp)
{
    // The layer tasks write into one buffer without locks, because a task touches only the samples
    // at its own offset within each group of seven.
    const GrainContext& c = Context(tfp);
    const int layer = tfp.int_arg1;
    const int stride = tfp.int_arg2;
    const int W = c.width, H = c.height;
    float s = c.splatScale;
    // Pulls the splat size towards 1, so later layers are finer: a scale of 11 gives 10 for layer
    // 0 and about 5.8 for layer 6. As splatScale is at least 1, the grid step of 2 x s stays well
    // above zero.
    for (int j = 0; j <= layer; ++j)
        s = 0.9f * s + 0.1f;
    const auto f = static_cast<float>(static_cast<double>(c.splatAmplitude) * 0.000015259022 * 32639.0);
    const float halfW = static_cast<float>(c.texW / 2), halfH = static_cast<float>(c.texH / 2);
    // Texels per output pixel: a splat reaches s pixels from its centre, which spans half the
    // texture.
    const float du = halfW / s, dv = halfH / s;
    auto r = static_cast<std::uint32_t>(MP_GetRandomSeedAt(layer));
    auto draw = [&r]
    {
        // The state lives in this task, so a layer's pattern does not depend on thread timing.
        // Results run from -16383 to 16384.
        r = r * 214013u + 2531011u;
        return static_cast<int>((r >> 16) & 0x7fff) - 0x3fff;
    };
    // Cells are 2 x s apart and start one s outside the picture, so splats also overlap the
    // borders.
    for (float y = -s; y < static_cast<float>(H) + s; y += 2.0f * s)
        for (float x = -s; x < static_cast<float>(W) + s; x += 2.0f * s)
        {
            // The three draws are made even for a splat that is then skipped, so skipping leaves
            // the positions of the later ones alone.
            const int d1 = draw(), d2 = draw(), d3 = draw();
            const float cx = x + static_cast<float>(d1) * s / 16384.0f;
            const float cy = y + static_cast<float>(d2) * s / 16384.0f;
            // With q = 1 and the strongest draws, f is about 0.0711 and 16383 x f truncates to
            // 1165; a sprite sample of 65535 then adds 65535 x 1165 >> 14 = 4659. Negative draws
            // darken by the same rule.
            const auto g = static_cast<std::int64_t>(static_cast<float>(d3) * f);
            if (g == 0) continue; // adds nothing anywhere
            const int x0 = static_cast<int>(cx - s), x1 = static_cast<int>(cx + s);
            const int y0 = static_cast<int>(cy - s), y1 = static_cast<int>(cy + s);
            // The texture coordinate falls as py rises and passes the middle of the texture at the
            // splat's centre, so the sprite is laid down mirrored; u does the same along the row.
            float v = halfH + (cy - static_cast<float>(y0)) * dv;
            for (int py = y0; py <= y1; ++py, v -= dv)
            {
                // At the rim the coordinate can step past the texture: for a height of 64, v can
                // start at 64 and is held to row 63.
                const int tv = std::clamp(static_cast<int>(v), 0, c.texH - 1);
                const std::uint16_t* spriteRow = c.sprite + static_cast<std::size_t>(tv) * c.texW;
                // Wrapped modulo the height: a small picture can lie several times under a splat.
                const int wy = ((py % H) + H) % H;
                std::uint16_t* row = c.layers + static_cast<std::size_t>(wy) * W * stride + layer;
                float u = halfW + (cx - static_cast<float>(x0)) * du;
                for (int px = x0; px <= x1; ++px, u -= du)
                {
                    const int tu = std::clamp(static_cast<int>(u), 0, c.texW - 1);
                    // The remainder of a negative number is negative in C++, hence the second
                    // step: with W = 100, px = -3 gives -3 + 100 = 97.
                    const int wx = ((px % W) + W) % W;
                    std::uint16_t& sample = row[static_cast<std::size_t>(wx) * stride];
                    // Saturated: several strong splats on one sample must not wrap it around.
                    sample = static_cast<std::uint16_t>(Clamp16(sample + ((spriteRow[tu] * g) >> 14)));
                }
            }
        }
}

template <Grain G, Space S> void ApplyFast(TaskFuncParams tfp)
{
    MP_PointRows<GrainPoint<G, S>, false>(tfp);
}
template <Grain G, Space S> void ApplyGeneric(TaskFuncParams tfp)
{
    MP_PointRows<GrainPoint<G, S>, true>(tfp);
}

// The apply phase of a head: rows from the source and the grain into the destination.
template <Grain G, Space S> bool RunApply(GrainContext& c, Params* params, TaskFuncParams tfp)
{
    // The first two variants are the integer path, the last two the float path; MP_HeadIsGeneric
    // decides which kind runs.
    const MP_RowVariants tasks{ApplyFast<G, S>, ApplyFast<G, S>, ApplyGeneric<G, S>, ApplyGeneric<G, S>};
    return MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, c.width, c.height, 8);
}

template <class T> std::unique_ptr<T[]> TryAllocate(std::size_t count)
{
    // Gives null instead of throwing, so a head can return MP_OUTOFMEMORY. The elements are not
    // initialised; whoever allocates must fill them before they are read.
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// Noise is added at a small size and the running sum is then enlarged to the size of the next
// octave, so what was added first ends up coarsest.
template <Space S>
int FractalGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    GrainContext c;
    MP_BeginHead(c, width, height, source, params, 4, 5);
    c.work = destination;
    ReadLuminanceWeights(c, params);
    // An amount of 0 gives an amplitude of 1 and an amount of 1 gives 32767; the power of 0.75
    // raises the values between.
    const float amp = static_cast<float>(std::pow(params->p[0][0], 0.75)) * 32766.0f + 1.0f;
    const int A = MP_SliderInt(amp, 0, 0x7fff);
    const int V = MP_SliderInt(params->p[1][0] * 1000.0f, 0, 1 << 20);
    const int L = MP_SliderInt(params->p[2][0] * 50.0f, 0, 1 << 16);

    MP_SeedHeadRandom(kGrainSeed, FrameIndex(), kFractalDiscards);
    StirTaskSeeds(kNoiseStripes, V);

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    auto noise = TryAllocate<std::int16_t>(pixels);
    auto resample = TryAllocate<std::uint16_t>(pixels * 3);
    auto accumulation = TryAllocate<std::uint16_t>(pixels);
    if (!noise || !resample || !accumulation) return MP_OUTOFMEMORY;

    // Fields of c are still set and changed after this call; the tasks reach them through tfp, so
    // c must outlive all of them.
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillFractalGrainLUTs, tfp)) return MP_ABORTED;

    std::memset(accumulation.get(), 0x7f, pixels * sizeof(std::uint16_t));
    c.noise = noise.get();
    c.accumulation = accumulation.get();
    // Octaves add up, so each gets a smaller share as their number grows: A = 30000 with L = 16
    // gives 30000 / 5 = 6000.
    c.amplitude = static_cast<int>(static_cast<float>(A) / (static_cast<float>(std::pow(L, 0.5)) + 1.0f));
    const MP_RowVariants accumulate{TaskAddNoiseClamped, TaskAddNoiseClamped, TaskAddNoiseClamped,
                                    TaskAddNoiseClamped};
    for (int D = 0; D <= L; ++D)
    {
        // C + 1 is the divisor of this octave and C that of the next. A width of 1000 with L = 3
        // runs through F = 250, 333, 500, 1000, and G is always the F that follows. In the last
        // octave C is 0, so the divisor is held at 1.
        const int C = L - D;
        const int F = width / std::max(1, C + 1), Hc = height / std::max(1, C + 1);
        const int G = width / std::max(1, C), I = height / std::max(1, C);
        // Sizes only grow, so skipped octaves all come first, while the plane is still uniformly
        // neutral and needs no enlarging. A picture under 16 pixels on either side skips them all
        // and gets no grain.
        if (F < kMinOctaveSide || Hc < kMinOctaveSide || G < kMinOctaveSide || I < kMinOctaveSide) continue;
        c.width = F;
        c.height = Hc;
        for (int J = 0; J < kNoiseStripes; ++J)
        {
            TaskFuncParams stripe = tfp;
            // End and next start use the same expression, so stripes meet without gap or overlap:
            // a height of 100 splits at 0, 12, 25, 37, 50, 62, 75, 87 and 100.
            stripe.y_start = std::max(0, static_cast<int>(J * 0.125 * Hc));
            stripe.y_end = std::min(Hc, static_cast<int>((J + 1) * 0.125 * Hc));
            stripe.int_arg1 = J;
            MP_StartTask(TaskGrainNoise, stripe);
        }
        // The next step reads the whole noise plane, and the next octave rewrites c.width, so no
        // stripe may still be running.
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort() || !MP_RunRowRounds(accumulate, false, tfp, F, Hc, 0)) return MP_ABORTED;
        if (D < L)
        {
            MP_MT_ScaleRegionGrey16(static_cast<float>(G), static_cast<float>(I), static_cast<float>(G),
                                    static_cast<float>(F), static_cast<float>(Hc), 0.0f, 0.0f,
                                    static_cast<float>(F), static_cast<float>(Hc), accumulation.get(),
                                    resample.get());
            if (MP_UI_GetAbort()) return MP_ABORTED;
            std::memcpy(accumulation.get(), resample.get(), static_cast<std::size_t>(G) * I * sizeof(std::uint16_t));
        }
    }
    MP_ReportRangeEnd();
    c.width = width;
    c.height = height;
    return RunApply<Grain::Accumulated, S>(c, params, tfp) ? MP_SUCCESS : MP_ABORTED;
}

// Seven tasks splat one layer each into the scratch buffer, then the apply phase adds the layers
// up per pixel.
template <Space S>
int AnalogGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    GrainContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.work = destination;
    ReadLuminanceWeights(c, params);
    const int slot = MP_TextureSlot(kFirstGrainSlot, params->p[0][0], kGrainSlots);
    float q = static_cast<float>(std::pow(params->p[1][0], 0.5));
    q = q > 0.0f ? (q < 32767.0f ? q : 32767.0f) : 0.0f; // NaN gives no grain
    c.splatAmplitude = q / 7.0f;
    // A size of 0 gives a scale of 1, and 0.25 gives 0.125 x 10 + 1 = 2.25 at a preview factor of
    // 1. The factor keeps the splats in proportion to a scaled preview.
    const float C = static_cast<float>(std::pow(params->p[2][0], 1.5)) * 10.0f * params->previewscalingfactor + 1.0f;
    // A size far outside the slider range would only repeat the wrap at a cost per splat.
    c.splatScale = C > 1.0f ? (C < 4096.0f ? C : 4096.0f) : 1.0f;
    // The amount enters the stir count as well, so changing it also picks another pattern.
    const int V = MP_SliderInt(params->p[3][0] * 1000.0f, 0, 1 << 20) + static_cast<int>(253.0f * q);

    // The colour control writes red, green and blue into values 2 to 4 of its block.
    float k[3];
    for (int ch = 0; ch < 3; ++ch)
        k[ch] = params->p[5][2 + ch] > 0.0f ? params->p[5][2 + ch] : 0.0f;
    const float largest = std::max({k[0], k[1], k[2]});
    for (int ch = 0; ch < 3; ++ch)
    {
        // Scales the weights so that the strongest channel gets 1: (2, 1, 0) becomes (1, 0.5, 0).
        // All zero means full strength for all three, without a division by zero. From 1e30 on,
        // infinity included, nothing is divided: channels equal to the largest get 1, the rest 0.
        c.k[ch] = largest > 0.0f ? (largest < 1e30f ? k[ch] / largest : (k[ch] >= largest ? 1.0f : 0.0f)) : 1.0f;
        c.k14[ch] = static_cast<std::int64_t>(c.k[ch] * 16384.0f);
    }

    const MP_HeadTexture texture = MP_TextureOf(slot);
    // The grain textures are RGB48; any other pixel form would be read past its end.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    c.texW = texture.width;
    c.texH = texture.height;
    const std::size_t texels = static_cast<std::size_t>(c.texW) * c.texH;
    auto sprite = TryAllocate<std::uint16_t>(texels);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Borrowed from the engine, so it is not freed here, unlike the sprite.
    auto* layers = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * kLayers * sizeof(std::uint16_t)));
    if (!sprite || !layers) return MP_OUTOFMEMORY;

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillAnalogGrainLUTs, tfp)) return MP_ABORTED;

    const auto* tex = static_cast<const std::uint16_t*>(texture.data);
    // Keeps just the middle sample of each texel, so the splat loop reads a compact plane with one
    // value per texel.
    for (std::size_t i = 0; i < texels; ++i)
        sprite[i] = tex[i * 3 + 1];
    c.sprite = sprite.get();

    MP_SeedHeadRandom(kGrainSeed, FrameIndex());
    StirTaskSeeds(kLayers, V);

    std::memset(layers, 0x7f, pixels * kLayers * sizeof(std::uint16_t));
    c.layers = layers;
    for (int J = 0; J < kLayers; ++J)
    {
        TaskFuncParams task = tfp;
        task.int_arg1 = J;
        task.int_arg2 = kLayers;
        MP_StartTask(TaskAnalogGrainTexture, task);
    }
    MP_WaitForAllTasks();
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return RunApply<Grain::Layers, S>(c, params, tfp) ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

int MP_AddGrainNoise(int x, int y, int amplitude, std::uint32_t seed)
{
    const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
    // Unsigned arithmetic wraps by definition, so any coordinates and seed give a defined,
    // repeatable result.
    const std::uint32_t e = 236u + 7u * uy + ux * (uy + 17u);
    const std::uint32_t f = 246u + 13u * uy + ux * (uy + 11u);
    const std::uint32_t h = ((e * f * 51379u - seed * 12727479u) >> 16) & 0x7fffu;
    // For x = y = 0, seed 0 and amplitude 1000, h is 12746, and 2 x 1000 x 12746 >> 15 = 777 gives
    // -223. An amplitude up to 32767 keeps the product below 2^32.
    return static_cast<int>((2u * static_cast<std::uint32_t>(amplitude) * h) >> 15) - amplitude;
}

void MP_TaskFillAddGrainLUTs(TaskFuncParams tfp)
{
    FillGrainLUTs<2>(tfp);
}
void MP_TaskFillFractalGrainLUTs(TaskFuncParams tfp)
{
    FillGrainLUTs<3>(tfp);
}
void MP_TaskFillAnalogGrainLUTs(TaskFuncParams tfp)
{
    FillGrainLUTs<4>(tfp);
}

int MP_calcPixelAddGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    GrainContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    c.work = destination;
    ReadLuminanceWeights(c, params);
    // Amount and grain size follow the longer side, so the same settings look alike at different
    // resolutions.
    const auto M = static_cast<float>(std::max(width, height));
    // A side of 2000 with amount 0.5 gives 8192.5, cut to 8192. The test below turns NaN into 0.
    const double amp = static_cast<double>(M) * params->p[0][0] * 32766.0 / 4000.0 + 1.0;
    c.amplitude = amp > 0.0 ? (amp < 0x7fff ? static_cast<int>(amp) : 0x7fff) : 0;
    const auto u = static_cast<float>(params->p[1][0] * 0.05);
    // A side of 4000 with size 1 gives 0.05 x 4000 x 0.48 - 1 = 95. Small radii are raised to 1
    // and get fewer passes.
    const float r0 = static_cast<float>(u * M * 0.48 - 1.0);
    const float r = r0 > 1.0f ? r0 : 1.0f;
    const int passes = r >= 3.0f ? 3 : (r >= 2.0f ? 2 : 1);

    MP_SeedHeadRandom(kGrainSeed, FrameIndex());
    auto noise = TryAllocate<std::int16_t>(static_cast<std::size_t>(width) * height);
    if (!noise) return MP_OUTOFMEMORY;
    c.noise = noise.get();

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants fill{TaskAddGrainNoise, TaskAddGrainNoise, TaskAddGrainNoise, TaskAddGrainNoise};
    // The noise tasks read the engine seed, so MP_SeedHeadRandom has to come first; the apply
    // phase needs both results.
    if (!MP_RunTablePhase(MP_TaskFillAddGrainLUTs, tfp) || !MP_RunRowRounds(fill, false, tfp, width, height, 0))
        return MP_ABORTED;

    // Only the pointer type changes for the blur's interface. The samples remain signed and are
    // read back as such by GrainAt.
    auto* plane = reinterpret_cast<std::uint16_t*>(noise.get());
    if (MP_UI_GetPanoramaMode() != 0)
    {
        auto blur = std::make_unique<Params>();
        blur->p[0][0] = r;
        blur->p[1][0] = static_cast<float>(passes);
        MP_BoxBlurGrey16WrapByParams(width, height, plane, plane, 2, 2, blur.get());
    }
    else
        MP_MT_BoxBlurGrey16(MP_SliderInt(r, 1, 1 << 20), passes, width, height, plane, plane, 2, 2);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return RunApply<Grain::Plane, Space::RGB>(c, params, tfp) ? MP_SUCCESS : MP_ABORTED;
}

int MP_calcPixelFractalGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, Params* params)
{
    return FractalGrain<Space::RGB>(width, height, source, destination, params);
}
int MP_calcPixelFractalHSVGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int, int, Params* params)
{
    return FractalGrain<Space::HSV>(width, height, source, destination, params);
}
int MP_calcPixelFractalHSLGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int, int, Params* params)
{
    return FractalGrain<Space::HSL>(width, height, source, destination, params);
}

int MP_calcPixelAnalogGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, Params* params)
{
    return AnalogGrain<Space::RGB>(width, height, source, destination, params);
}
int MP_calcPixelAnalogHSVGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return AnalogGrain<Space::HSV>(width, height, source, destination, params);
}
int MP_calcPixelAnalogHSLGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return AnalogGrain<Space::HSL>(width, height, source, destination, params);
}
