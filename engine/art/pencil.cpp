/*
 * Turns a picture into a pencil drawing or a comic by measuring how strongly the luminance around
 * each pixel differs from its own. Each head fills an MP_PencilContext, and RunPhases then builds
 * the luminance image, fills the lookup tables and runs the rows, in that order, because the rows
 * read both. The lookup tables are shared between the effects but filled with different curves, so
 * a row task is only valid after the table task of its own effect. PencilAt and ComicAt compute a
 * pixel for the fast and the blending tasks alike.
 */
#include "engine/art/pencil.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{
const MP_PencilContext& Pencil(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_PencilContext*>(tfp.task_data);
}

// P[d] at entry d for d = -65535..65535.
const float* DifferencePower()
{
    // Shifting the base to the middle entry lets a signed luminance difference be used as the
    // index directly.
    return MP_RangePowerLUT + 65535;
}

// Calls sample(column, row) for every step-th pixel of the disc around (x, y): rows from
// max(-r, -y) to min(r, height - 1 - y), columns from max(-h, -x) to min(h, width - 1 - x), or -h..h
// wrapped in panorama mode (h the row's half-width held to the radius and the width).
template <class Sample>
void WalkDisc(const MP_PencilContext& c, const Params* p, int x, int y, int step, Sample sample)
{
    const int r = c.radius;
    const int ky2 = r < c.height - 1 - y ? r : c.height - 1 - y;
    // For a pixel inside the picture the range starts at 0 or below and ends at 0 or above, so at
    // least one sample is taken and callers can divide by their count. With step 2 the centre row
    // is missed when the start is odd: radius 3 away from the borders visits -3, -1, 1 and 3.
    for (int ky = -r > -y ? -r : -y; ky <= ky2; ky += step)
    {
        int h = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
        h = h < 0 ? 0 : (h > r ? r : h);
        const int row = y + ky;
        if (c.wrap)
        {
            if (h > c.width) h = c.width;
            // kx stays within -width..width, so the table is read from entry x to 2 width + x, at
            // most 3 width - 1. Rows are clipped at the picture's edge in this mode too.
            const int* col = c.wrap + c.width + x;
            for (int kx = -h; kx <= h; kx += step)
                sample(col[kx], row);
            continue;
        }
        const int kx2 = h < c.width - 1 - x ? h : c.width - 1 - x;
        for (int kx = -h > -x ? -h : -x; kx <= kx2; kx += step)
            sample(x + kx, row);
    }
}

struct PencilPixel
{
    float w; // the line weight, 1 - w the paper
    float a; // how much drawing replaces the photo
};

PencilPixel PencilAt(const MP_PencilContext& c, const Params* p, int x, int y)
{
    const float* P = DifferencePower();
    const int centre = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    float sum = 0.0f;
    int n = 0;
    WalkDisc(c, p, x, y, 1,
             [&](int col, int row)
             {
                 // The exponent is small, so faint differences already count: at 0.261 a
                 // difference of 1% gives about 0.30, at 0.101 about 0.63.
                 sum += P[c.luminance[static_cast<std::size_t>(row) * c.width + col] - centre];
                 ++n;
             });
    const float m = sum / static_cast<float>(n);
    // Means up to 0.4 count as blank paper, and 0.4..1 is stretched to 0..1 before the strength
    // curve is applied: a mean of 0.7 gives t of about 0.5.
    const float t = (m - 0.4f) * 1.66666f;
    const float w = t < 0.0f ? 0.0f : MP_SharedPowerTable[MP_LevelOf(t * 65535.0f)];
    return {w, MP_SharedCurveTable[centre]};
}

// The effect colour of both pencil heads in unit range.
template <bool Colour> float PencilValue(PencilPixel q, float n)
{
    // The colour version lets lines keep the photo's colour on white paper, the other draws them
    // black. With a = 1, w = 0.75 and n = 0.4 the results are 0.55 and 0.25.
    return Colour ? q.a * ((1.0f - q.w) + q.w * n) + n * (1.0f - q.a) : (1.0f - q.a) * n + q.a * (1.0f - q.w);
}

template <bool Colour> void PencilFast(TaskFuncParams tfp)
{
    const MP_PencilContext& c = Pencil(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const PencilPixel q = PencilAt(c, tfp.params, x, y);
            // The paper share does not depend on the channel, so it is worked out once per pixel,
            // already in sample units; only the version without colour uses it.
            const float paper = (1.0f - q.w) * 65535.0f * q.a;
            for (int k = 0; k < 3; ++k)
            {
                // The sample is read before its own place is written, and PencilAt looks at
                // neighbours only in the luminance image, so rows can be written over the source.
                const std::uint16_t s = c.source[i + k];
                if constexpr (Colour)
                    c.work[i + k] = MP_UnitToSample(PencilValue<true>(q, s * MP_SAMPLE_UNIT));
                else
                {
                    const float v = (1.0f - q.a) * s + paper;
                    c.work[i + k] = v < 65535.0f ? static_cast<std::uint16_t>(v) : 65535;
                }
            }
        }
}

// The blend step of a row task: the effect colour of (x, y) mixed by layer method, opacity and
// local weight; a pixel without local weight keeps its source.
template <class Effect> void BlendRows(TaskFuncParams tfp, Effect effect)
{
    MP_BlendEffectRows(Pencil(tfp), tfp.params, tfp.y_start, tfp.y_end, effect);
}

template <bool Colour> void PencilBlend(TaskFuncParams tfp)
{
    BlendRows(tfp,
              [](const MP_PencilContext& c, const Params* p, int x, int y, MP_RGBf c0)
              {
                  const PencilPixel q = PencilAt(c, p, x, y);
                  return MP_RGBf{PencilValue<Colour>(q, c0.r), PencilValue<Colour>(q, c0.g),
                                 PencilValue<Colour>(q, c0.b)};
              });
}

// The comic colour of (x, y), each channel in 0..1.
MP_RGBf ComicAt(const MP_PencilContext& c, const Params* p, int x, int y)
{
    const float* P = DifferencePower();
    const int centre = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    float sum = 0.0f;
    std::int64_t rgb[3] = {0, 0, 0};
    int n = 0;
    // Step 2 visits about a quarter of the disc. The same walk gathers the line measure and the
    // colour sums.
    WalkDisc(c, p, x, y, 2,
             [&](int col, int row)
             {
                 const std::size_t i = static_cast<std::size_t>(row) * c.width + col;
                 sum += P[c.luminance[i] - centre];
                 for (int k = 0; k < 3; ++k)
                     rgb[k] += c.source[3 * i + k];
                 ++n;
             });
    const float r = 1.0f / static_cast<float>(n);
    const float m = sum * r;
    const float rk = r * MP_SAMPLE_UNIT;
    float a[3] = {static_cast<float>(rgb[0]) * rk, static_cast<float>(rgb[1]) * rk,
                  static_cast<float>(rgb[2]) * rk};
    // The mean colour keeps its hue and gets its largest channel set to the solarised level.
    const float z = MP_SharedPowerTable[centre];
    // At level 0 the mean colour stays as it is. Otherwise a mean of (0.6, 0.3, 0.15) at level 0.9
    // becomes (0.9, 0.45, 0.225).
    if (z > 0.0f && centre > 0)
    {
        float v[3];
        MP_NormalizeVec3(v, a[0], a[1], a[2]);
        const float s = 1.0f / MP_MaxF(MP_MaxF(v[0], v[1]), v[2]) * z;
        for (int k = 0; k < 3; ++k)
            a[k] = v[k] * s;
    }
    // Means up to 0.5 draw no line. Above that the fourth root makes lines appear quickly: a mean
    // of 0.55 gives e = 0.1, line of about 0.56 and o of about 0.19, so the line colour already
    // outweighs the picture.
    const float e = (m - 0.5f) * 2.0f;
    const float line = e < 0.0f ? 0.0f : std::sqrt(std::sqrt(e));
    const float o = (1.0f - line) * (1.0f - line);
    const float q = MP_SharedThirdTable[centre];
    float out[3];
    for (int k = 0; k < 3; ++k)
    {
        // q multiplies the line colour as well, so posterising darkens lines and areas together.
        const float v = q * (o * MP_SharedCurveTable[MP_UnitLevelIndex(a[k])] + (1.0f - o) * c.line[k]);
        out[k] = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    }
    return {out[0], out[1], out[2]};
}

// Pairs with the std::malloc in MP_calcPixelComicPaint; the default deleter would call delete on
// that memory.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

std::uint64_t Pixels(int width, int height)
{
    // Widening before the product keeps large pictures from overflowing int, and a negative size
    // counts as 0.
    return static_cast<std::uint64_t>(width > 0 ? width : 0) *
           static_cast<std::uint64_t>(height > 0 ? height : 0);
}

// The panorama column table when the switch is on; false when it cannot be had.
bool TakeWrap(int width, std::unique_ptr<int[]>& wrap)
{
    // Success with an empty pointer means the mode is off; WalkDisc then clips columns instead of
    // wrapping them.
    if (!MP_UI_GetPanoramaMode() || width <= 0) return true;
    wrap = MP_WrapColumns(width);
    return wrap != nullptr;
}

// The phases after the buffers: luminance image, table phase, row rounds into c.work.
bool RunPhases(MP_PencilContext& c, Params* params, MP_TaskFunc luminance, MP_TaskFunc table,
               const MP_RowVariants& rows)
{
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // The chain stops at the first phase that returns false, so rows never run on an unfinished
    // luminance image or half-filled tables.
    return MP_RunSinglePass(luminance, tfp, c.height) && MP_RunTablePhase(table, tfp) &&
           MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, c.width, c.height, 1);
}

int RunPencil(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
              const MP_RowVariants& rows)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_PencilContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    // A slider from 0 to 1 takes the exponent from 0.26 down to 0.10, which strengthens faint
    // differences; the strength exponent below falls from 0.9 to 0.4.
    c.hardness = 1.0f - (params->p[0][0] * 0.16f + 0.74f);
    c.strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    c.radius = MP_KernelRadius(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
    if (c.radius < 2) c.radius = 2;
    c.luminance = static_cast<std::uint16_t*>(MP_GetScratchBuffer(Pixels(width, height) * 2));
    std::unique_ptr<int[]> wrap;
    if (!c.luminance || !TakeWrap(width, wrap)) return MP_OUTOFMEMORY;
    // The context only borrows the column table, so the owner above has to live until RunPhases
    // returns.
    c.wrap = wrap.get();
    c.work = destination;
    return RunPhases(c, params, MP_TaskLuminance16_PencilPaint, MP_TaskFillPencilLUTs, rows) ? MP_SUCCESS
                                                                                             : MP_ABORTED;
}

// P over d = -65535..65535 for the entries [begin, end) of 0..65535.
void FillDifferencePower(int begin, int end, float power)
{
    float* P = MP_RangePowerLUT + 65535;
    const double e = static_cast<double>(power) + 0.001;
    // Each i writes its own entry and its mirror, so tasks with separate ranges do not collide.
    for (int i = begin; i < end && i <= 65535; ++i)
        P[i] = P[-i] = static_cast<float>(std::pow(i / 65535.0, e));
}
} // namespace

void MP_TaskFillPencilLUTs(TaskFuncParams tfp)
{
    const MP_PencilContext& c = Pencil(tfp);
    FillDifferencePower(tfp.y_start, tfp.y_end, c.hardness);
    const double s = c.strength;
    // This is the curve PencilAt applies to t; a smaller exponent gives darker lines for the same
    // difference.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedPowerTable[i] = static_cast<float>(std::pow(i / 65535.0, s));
    MP_TaskFillGradationLUT2(tfp);
}

void MP_TaskFillComicLUTs(TaskFuncParams tfp)
{
    const MP_PencilContext& c = Pencil(tfp);
    FillDifferencePower(tfp.y_start, tfp.y_end, c.hardness);
    // The factor 1 / ln 2 turns the natural logarithm into base 2, so the tone curve log2(v + 1)
    // runs from 0 to 1 and lifts the middle: 0.5 becomes about 0.585.
    const float log2e = static_cast<float>(1.0 / static_cast<float>(std::log(2.0)));
    const double f = c.solarise;
    const double step = c.posterise;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const double v = i / 65535.0;
        MP_SharedCurveTable[i] = log2e * static_cast<float>(std::log(v + 1.0));
        // A triangle wave: brightness rises to 1, then folds back. With f = 3, v = 0.5 gives 1.5
        // and so level 0.5; with f = 1 the level equals v.
        const double z = std::fmod(f * i / 65535.0, 2.0);
        MP_SharedPowerTable[i] = static_cast<float>(z <= 1.0 ? z : 2.0 - z);
        // Rounds v down to a multiple of step and stores the ratio to v, so ComicAt can darken by
        // a product. With step 0.302, v = 0.5 keeps 0.302 and gives 0.604. The floor of 0.001
        // avoids a division by zero at i = 0, where the ratio is 1.
        const float kept = static_cast<float>(v - static_cast<float>(std::fmod(v, step)));
        MP_SharedThirdTable[i] = MP_MaxF(0.001f, kept) / MP_MaxF(0.001f, static_cast<float>(v));
    }
}

void MP_TaskPencil_PencilPaint(TaskFuncParams tfp)
{
    PencilFast<false>(tfp);
}

void MP_TaskPencil_ColorPencilPaint(TaskFuncParams tfp)
{
    PencilFast<true>(tfp);
}

void MP_TaskPencilBlend_PencilPaint(TaskFuncParams tfp)
{
    PencilBlend<false>(tfp);
}

void MP_TaskPencilBlend_ColorPencilPaint(TaskFuncParams tfp)
{
    PencilBlend<true>(tfp);
}

void MP_TaskComic_ComicPaint(TaskFuncParams tfp)
{
    const MP_PencilContext& c = Pencil(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
            MP_StoreSamples(c.work + (static_cast<std::size_t>(y) * c.width + x) * 3,
                            ComicAt(c, tfp.params, x, y));
}

void MP_TaskComicBlend_ComicPaint(TaskFuncParams tfp)
{
    // The pixel's own colour is ignored, because ComicAt takes its colour from the mean around the
    // pixel.
    BlendRows(tfp, [](const MP_PencilContext& c, const Params* p, int x, int y, MP_RGBf)
              { return ComicAt(c, p, x, y); });
}

int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return RunPencil(width, height, source, destination, params,
                     {MP_TaskPencil_PencilPaint, MP_TaskPencil_PencilPaint, MP_TaskPencilBlend_PencilPaint,
                      MP_TaskPencilBlend_PencilPaint});
}

int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    return RunPencil(width, height, source, destination, params,
                     {MP_TaskPencil_ColorPencilPaint, MP_TaskPencil_ColorPencilPaint,
                      MP_TaskPencilBlend_ColorPencilPaint, MP_TaskPencilBlend_ColorPencilPaint});
}

int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_PencilContext c;
    MP_BeginHead(c, width, height, source, params, 5, 6);
    c.radius = MP_KernelRadius(params->p[0][0] * 50.0f * params->previewscalingfactor *
                               params->unit_kernel_multiplier);
    if (c.radius < 1) c.radius = 1;
    c.hardness = 1.0f - (params->p[1][0] * 0.08f + 0.82f);
    c.solarise = params->p[2][0] * 2.0f + 1.0f;
    // The step runs from 0.302 at slider 0 down to 0.005 at slider 1; the added 0.005 keeps the
    // divisor of fmod above zero there.
    c.posterise = (0.3f - params->p[3][0] * 0.3f) * 0.99f + 0.005f;
    for (int k = 0; k < 3; ++k)
        c.line[k] = params->p[4][2 + k];

    // Every buffer before the first task: a failure leaves the destination as it was.
    const std::uint64_t pixels = Pixels(width, height);
    // At least two bytes are requested because malloc(0) may return null, which would look like a
    // failure for an empty picture.
    std::unique_ptr<std::uint16_t, FreeDeleter> luminance(
        static_cast<std::uint16_t*>(std::malloc(pixels > 0 ? pixels * 2 : 2)));
    // ComicAt averages neighbours straight from the source, so rows go to a separate image of six
    // bytes per pixel; writing them into a destination that is also the source would feed finished
    // pixels into later means.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    std::unique_ptr<int[]> wrap;
    if (!luminance || !c.work || !TakeWrap(width, wrap)) return MP_OUTOFMEMORY;
    c.luminance = luminance.get();
    c.wrap = wrap.get();
    const MP_RowVariants rows{MP_TaskComic_ComicPaint, MP_TaskComic_ComicPaint, MP_TaskComicBlend_ComicPaint,
                              MP_TaskComicBlend_ComicPaint};
    // RunPhases has finished before the copy is called, and its result tells the copy whether the
    // rows are complete.
    return MP_CopyBackResult(RunPhases(c, params, MP_TaskLuminance16, MP_TaskFillComicLUTs, rows), c.work,
                             destination, width, height);
}
