/*
 * Builds a chalk picture in private buffers through a chain of row passes that share one
 * MP_ChalkContext. The de-noised picture feeds both the chalk colour and the edge map; the edges
 * stamp dabs into the mask, which is textured, normalised and used to lay the colour over the
 * board. The order is fixed, because each pass reads what an earlier one finished, and the
 * composite overwrites the working image that the colour and edge passes read. The destination is
 * written only by the last step, a plain copy or the layer blend.
 */
#include "engine/art/chalk.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_minmax.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;
constexpr int kFirstSlot = 510;

const MP_ChalkContext& Context(const TaskFuncParams& tfp)
{
    // The downcast holds because the passes are started with task_data pointing at an
    // MP_ChalkContext; a plain MP_TaskContext would be read past its end.
    return static_cast<const MP_ChalkContext&>(MP_HeadContext(tfp));
}

// The buffers come from malloc, so they must go back through free rather than the default delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<std::uint16_t, FreeDeleter>;

// The first factor is widened to size_t, so the whole product is computed in that type; the final
// 2 is bytes per sample. The memory is uninitialised, and a failed allocation gives an empty
// Buffer that the caller has to test.
Buffer Allocate(int width, int height, int samples)
{
    return Buffer(
        static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * samples * 2)));
}

// Raises one mask sample to `value` without losing a concurrent raise by another task.
void RaiseTo(std::uint16_t& sample, std::uint16_t value)
{
    std::atomic_ref<std::uint16_t> ref(sample);
    std::uint16_t now = ref.load(std::memory_order_relaxed);
    // A failed exchange reloads `now`, so the loop ends as soon as another task has stored
    // something equal or higher. Relaxed order is enough because only the sample's own value
    // matters here.
    while (value > now && !ref.compare_exchange_weak(now, value, std::memory_order_relaxed))
    {
    }
}

// Once *done is false the remaining passes are skipped, so the caller can chain several and test
// the flag afterwards.
void RunRows(MP_TaskFunc task, TaskFuncParams tfp, int width, int height, int every, bool* done)
{
    if (*done) *done = MP_RunRowRounds({task, task, task, task}, false, tfp, width, height, every);
}
} // namespace

void MP_TaskChalkColour_ChalkPaint(TaskFuncParams tfp)
{
    const MP_ChalkContext& c = Context(tfp);
    const std::int64_t w16 = c.whitening;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        float n[3];
        for (int k = 0; k < 3; ++k)
        {
            // The shift divides by 16384, the full whitening weight: at 8192 a black sample
            // becomes 32767. The added 1 keeps the length and the maximum below above zero;
            // unwhitened black turns into (1, 1, 1) and so ends as full white chalk.
            const std::int64_t v = ((65535 * w16 + c.work[i + k] * (16384 - w16)) >> 14) + 1;
            n[k] = static_cast<float>(v) * MP_SAMPLE_UNIT;
        }
        const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const float inv = 1.0f / l;
        const float u[3] = {n[0] * inv, n[1] * inv, n[2] * inv};
        float m = u[1] > u[0] ? u[1] : u[0];
        m = u[2] > m ? u[2] : m;
        // Scales the largest channel to 65535 and keeps the ratios: (30000, 15000, 0) without
        // whitening gives about (65535, 32768, 2).
        const float t = 65535.0f / m;
        for (int k = 0; k < 3; ++k)
            c.colour[i + k] = MP_ClampToSample(u[k] * t);
    }
}

void MP_TaskFillChalkLUT(TaskFuncParams tfp)
{
    const double e = Context(tfp).power;
    // The row range of the task serves as a range of table indices here.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        float x =
            static_cast<float>(std::pow(static_cast<double>(static_cast<float>(i) * MP_SAMPLE_UNIT), e));
        // Drops weak edges, then stretches the rest so that index 65535 still maps to 65535. At
        // exponent 0.25 the cut lies at 0.2^4 = 0.0016, so indices up to about 104 give zero.
        x = x - 0.2f;
        if (x < 0.0f) x = 0.0f;
        MP_SharedPowerTable[i] = x / 0.8f * 65535.0f;
    }
}

void MP_TaskChalkEdges_ChalkPaint(TaskFuncParams tfp)
{
    const MP_ChalkContext& c = Context(tfp);
    const int w = c.width;
    const auto sum = [&](int x, int y)
    {
        const std::uint16_t* p = c.work + (static_cast<std::size_t>(y) * w + x) * 3;
        return static_cast<int>(p[0]) + p[1] + p[2];
    };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int rows[3], cols[3];
        MP_Rows3x3(y, c.height, rows);
        for (int x = 0; x < w; ++x)
        {
            MP_Columns3x3(x, w, false, cols);
            const int S = sum(x, y);
            std::int64_t total = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    if (j != 1 || i != 1) total += std::abs(S - sum(cols[i], rows[j]));
            // Mean difference over eight neighbours, then over three channels. If three neighbours
            // differ by 30000 in each channel, the total is 270000 and the index 11250.
            std::int64_t index = (total >> 3) / 3;
            if (index > 65535) index = 65535;
            c.edges[static_cast<std::size_t>(y) * w + x] = MP_ClampToSample(MP_SharedPowerTable[index]);
        }
    }
}

void MP_TaskChalkCones_ChalkPaint(TaskFuncParams tfp)
{
    const MP_ChalkContext& c = Context(tfp);
    const int w = c.width, h = c.height;
    // The largest dab radius: 2% of the longer side but at least 7, halved at full fineness. A
    // 4000 pixel side gives 80 down to 40.
    const float D = MP_MaxF(7.0f, 0.02f * MP_MaxF(static_cast<float>(w), static_cast<float>(h))) *
                    ((1.0f - c.fineness) * 0.5f + 0.5f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::uint16_t f = c.edges[static_cast<std::size_t>(y) * w + x];
            const int r = static_cast<int>(D * (static_cast<float>(f) * MP_SAMPLE_UNIT));
            // Edges too weak for a one-pixel radius leave no dab, and the division below never
            // sees r = 0.
            if (r < 1) continue;
            const float fall = 1.0f / static_cast<float>(r * r);
            // Clips the offsets to the picture: at y = 3 with r = 10, j starts at -3.
            const int j0 = y - r > 0 ? -r : -y, j1 = y + r < h ? r : h - 1 - y;
            const int i0 = x - r > 0 ? -r : -x, i1 = x + r < w ? r : w - 1 - x;
            for (int j = j0; j <= j1; ++j)
            {
                std::uint16_t* row = c.mask + static_cast<std::size_t>(y + j) * w + x;
                for (int i = i0; i <= i1; ++i)
                {
                    const int d = j * j + i * i;
                    // Leaving out the rim and beyond keeps the factor below positive, so the
                    // conversion to unsigned is defined. With r = 10 and an offset of 6 the factor
                    // is 0.64, and an edge of 50000 raises the mask to about 32000.
                    if (d >= r * r) continue;
                    const auto value = static_cast<std::uint16_t>(static_cast<float>(f) *
                                                                  (1.0f - fall * static_cast<float>(d)));
                    RaiseTo(row[i], value);
                }
            }
        }
}

void MP_TaskChalkTexture_ChalkPaint(TaskFuncParams tfp)
{
    const MP_ChalkContext& c = Context(tfp);
    const float L = static_cast<float>(MP_MaxI(c.width, c.height));
    const float s = c.textureScale;
    const float Wt = static_cast<float>(c.textureWidth), Ht = static_cast<float>(c.textureHeight);
    // Texels per pixel: with s = 2, a texture 512 wide and a longer side of 2048 the step is 0.5.
    // u restarts at u0 on every row, so the result does not depend on how rows are split among
    // tasks.
    const float du = 1.0f / L * Wt * s;
    const float u0 = s * (Wt * -0.5f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float vy = s * ((static_cast<float>(y) / L - 0.5f) * Ht);
        float u = u0;
        std::uint16_t* row = c.mask + static_cast<std::size_t>(y) * c.width;
        for (int x = 0; x < c.width; ++x, u += du)
        {
            const std::int64_t A =
                MP_SampleGrey8WrapBilinearInt(u, vy, c.textureWidth, c.textureHeight, c.texture);
            // The two shifts together divide by 65536, so A = 32768 halves the mask sample.
            row[x] = static_cast<std::uint16_t>((row[x] * (A >> 2)) >> 14);
        }
    }
}

void MP_TaskChalkComposite_ChalkPaint(TaskFuncParams tfp)
{
    const MP_ChalkContext& c = Context(tfp);
    const float a = c.share;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t p = static_cast<std::size_t>(y) * c.width + x;
            const float u = static_cast<float>(c.mask[p]) * MP_SAMPLE_UNIT;
            for (int k = 0; k < 3; ++k)
            {
                // Reads the caller's picture, not the de-noised one; at a = 0 the bare board
                // colour remains.
                const float board = (1.0f - a) * c.board[k] + a * static_cast<float>(c.source[3 * p + k]);
                c.work[3 * p + k] =
                    MP_ClampToSample(u * static_cast<float>(c.colour[3 * p + k]) + (1.0f - u) * board);
            }
        }
}

int MP_calcPixelChalkPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_ChalkContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const int slot = MP_TextureSlot(kFirstSlot, params->p[0][0], 3);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    // The sampler reads three bytes a texel: a slot of another pixel form would be misread.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 3) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    // Sliders that enter a square root, a dab radius or a shift are held to their ranges.
    const float response = MP_UnitSlider(params->p[1][0]);
    // The exponent runs from 0.9 at slider 0 to 0.25 at slider 1; slider 0.25 gives 0.5 x 0.65 +
    // 0.25 = 0.575. A lower exponent lifts faint edges over the table's cut.
    c.power = (1.0f - std::sqrt(response)) * 0.65f + 0.25f;
    c.fineness = MP_UnitSlider(params->p[2][0]);
    c.textureScale = c.fineness * 20.0f + 2.0f;
    if (slot == kFirstSlot + 1 || slot == kFirstSlot + 2) c.textureScale = c.textureScale * 0.4f;
    c.whitening = MP_SliderInt(params->p[3][0] * 16384.0f, 0, 16384);
    c.share = params->p[4][0];
    for (int k = 0; k < 3; ++k)
        c.board[k] = params->p[5][2 + k] * 65535.0f;
    c.texture = static_cast<const std::uint8_t*>(texture.data);
    c.textureWidth = texture.width;
    c.textureHeight = texture.height;

    // These own the memory until the function returns, on every path; the context holds only raw
    // pointers into them.
    const Buffer working = Allocate(width, height, 3), colour = Allocate(width, height, 3);
    const Buffer edges = Allocate(width, height, 1), mask = Allocate(width, height, 1);
    if (!working || !colour || !edges || !mask) return MP_OUTOFMEMORY;
    c.work = working.get();
    c.colour = colour.get();
    c.edges = edges.get();
    c.mask = mask.get();

    // The de-noise gets its own copy of the parameters, so the caller's sliders stay as they were.
    auto denoise = std::make_unique<Params>(*params);
    Params* d = denoise.get();
    d->p[0][0] = 1.0f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(d->p[1], flat, sizeof(flat));
    MP_PlainBlocks(d, 2, 3);
    // Without the de-noised picture the passes below would read undefined pixels.
    const int r = MP_calcPixelDeNoiseMinMax(width, height, source, c.work, a, b, d);
    if (r != MP_SUCCESS) return r;

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    // An abort already set here makes every following pass a no-op.
    bool done = !MP_UI_GetAbort();
    RunRows(MP_TaskChalkColour_ChalkPaint, tfp, width, height, 0, &done);
    done = done && MP_RunTablePhase(MP_TaskFillChalkLUT, tfp);
    RunRows(MP_TaskChalkEdges_ChalkPaint, tfp, width, height, 0, &done);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // The dabs only ever raise samples, so the mask has to start at zero.
    std::memset(c.mask, 0, pixels * 2);
    RunRows(MP_TaskChalkCones_ChalkPaint, tfp, width, height, 1, &done);
    RunRows(MP_TaskChalkTexture_ChalkPaint, tfp, width, height, 0, &done);
    if (!done) return MP_ABORTED;

    std::uint16_t most = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        most = c.mask[i] > most ? c.mask[i] : most;
    float f = static_cast<float>(most) * MP_SAMPLE_UNIT;
    // A blank mask would divide by zero; with 0.001 it simply stays blank. Otherwise the strongest
    // sample reaches full scale: with a maximum of 40000, a sample of 20000 becomes about 32768.
    if (f <= 0.0f) f = 0.001f;
    const float q = 1.0f / f;
    for (std::size_t i = 0; i < pixels; ++i)
        c.mask[i] = MP_ClampToSample(static_cast<float>(c.mask[i]) * q);

    RunRows(MP_TaskChalkComposite_ChalkPaint, tfp, width, height, 0, &done);
    if (!done) return MP_ABORTED;

    const TaskFuncParams finish = MP_PrepareHeadTasks(c, params);
    if (!MP_HeadIsGeneric(c, params)) return MP_CopyBackResult(true, c.work, destination, width, height);
    // The finished chalk picture becomes the effect, and only now does `work` point at the
    // destination; the `working` buffer keeps its memory alive for the blend.
    c.effect = c.work;
    c.work = destination;
    return MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, finish, width, height, 0) ? MP_SUCCESS
                                                                                               : MP_ABORTED;
}
