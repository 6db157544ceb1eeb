#pragma once

// The bilateral neighbourhood filters and the machinery that the bloom, colour and sky smoothing,
// de-noise recovery and focus heads share with them: the kernel radius and loop step, the walk
// over the disc rows (colour/neighbourhood.h) with its border and panorama rules, the fast
// tasks' three column runs, the radial weights and the phases of a head.

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

// A kernel radius k and loop step s.
struct MP_SmoothKernel
{
    int radius;
    int step;
};

// k0 = trunc(slider x factor x previewscalingfactor x unit_kernel_multiplier), held to 0..500.
int MP_SmoothKernelRadius(float slider, float factor, const Params* params);
// The engine rule: s = loopstep + k0 / trunc(cpu_loopstep_mulitplier), k = k0 - k0 mod s, at least
// 1; a radius below the step collapses to 1 while the step stays.
MP_SmoothKernel MP_SmoothKernelEngineRule(int k0, const Params* params);
// A step of its own: k = k0 - k0 mod s, at least 1.
MP_SmoothKernel MP_SmoothKernelFixedStep(int k0, int step);
// The de-noise colour rule: k0 below 1 gives k = s = 1, k0 of 1..3 gives k = s = k0, otherwise
// s = 4 and k = k0 - k0 mod 4.
MP_SmoothKernel MP_SmoothKernelColourRule(int k0);

// The per-call block of these heads (TaskFuncParams::task_data): the frame's context with the
// neighbourhood, the reach of the fast tasks' border runs and the head's own values.
struct MP_SmoothContext : MP_TaskContext
{
    MP_Neighbourhood area;
    int reach = 0;         // the largest half-width the walk reaches
    float strength = 0.0f; // p[1][0] or the head's own amount
    float tint[3] = {};    // g_c of the bloom
    // The first row the work image holds: a head that writes a band of rows at a time sets it,
    // the rows functions write row y at y - workFirstRow.
    int workFirstRow = 0;
};

inline const MP_SmoothContext& MP_SmoothTaskContext(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_SmoothContext*>(tfp.task_data);
}

// The rows of a head H over the task's columns x_start..x_end - 1, each in its border and interior
// runs. H::Generic<Interior>(c, p, x, y, s, &e) gives the effect colour of the source pixel s in
// unit range (false: no neighbour, the pixel keeps s); the blend step with the context's layer
// method, opacity and local adjustments follows (a local weight of 0 keeps s without computing
// the effect). H::Fast<Interior>(c, p, x, y, in, out) writes the fast variant's pixel. Reads the
// context's source, writes its work image.
template <class H, bool Generic> void MP_SmoothRows(TaskFuncParams tfp)
{
    const MP_SmoothContext& c = MP_SmoothTaskContext(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const std::size_t workStart = static_cast<std::size_t>(c.workFirstRow) * c.width * 3;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        MP_ForColumnRuns(
            tfp.x_start, tfp.x_end, c.width, c.reach,
            [&](int x, auto interior)
            {
                constexpr bool Interior = decltype(interior)::value;
                const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
                std::uint16_t* const out = c.work + (i - workStart);
                if constexpr (Generic)
                {
                    const MP_RGBf s = MP_LoadSamples(c.source + i);
                    const float g =
                        local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
                    MP_RGBf e = s;
                    if (g > 0.0f && H::template Generic<Interior>(c, p, x, y, s, &e))
                        MP_StoreSamples(out, MP_BlendWithWeight(s, e, g, c.layerMethod, c.opacity));
                    else
                        MP_StoreSamples(out, s);
                }
                else
                    H::template Fast<Interior>(c, p, x, y, c.source + i, out);
            });
}

// MP_SmoothRows<H, Generic> with the interior pixels N at a time and the columns in strips, each
// over all the task's rows (the window's rows of a strip then stay in the cache from one row to the
// next): sums(c, x, y, s) fills the H::Sums of the pixels x .. x + N - 1, bit for bit what each
// pixel's own walk gives, and H::GenericFrom(c, p, x, y, s, c0, &e) / H::FastFrom(c, p, x, y, s, in,
// out) finish a pixel from them as H::Generic / H::Fast do. Every pixel gets the bytes of
// MP_SmoothRows.
template <class H, bool Generic, int N, class Group> void MP_SmoothRowsGrouped(TaskFuncParams tfp, Group sums)
{
    using Sums = typename H::Sums;
    const MP_SmoothContext& c = MP_SmoothTaskContext(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const std::size_t workStart = static_cast<std::size_t>(c.workFirstRow) * c.width * 3;
    const auto pixel = [&](int x, int y, const Sums* s, auto interior)
    {
        constexpr bool Interior = decltype(interior)::value;
        const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
        std::uint16_t* const out = c.work + (i - workStart);
        if constexpr (Generic)
        {
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
            MP_RGBf e = c0;
            const bool effect = g > 0.0f && (s ? H::GenericFrom(c, p, x, y, *s, c0, &e)
                                               : H::template Generic<Interior>(c, p, x, y, c0, &e));
            MP_StoreSamples(out, effect ? MP_BlendWithWeight(c0, e, g, c.layerMethod, c.opacity) : c0);
        }
        else if (s)
            H::FastFrom(c, p, x, y, *s, c.source + i, out);
        else
            H::template Fast<Interior>(c, p, x, y, c.source + i, out);
    };
    int begin = 0, end = 0;
    MP_InteriorColumns(tfp.x_start, tfp.x_end, c.width, c.reach, &begin, &end);
    constexpr int kStrip = 128;
    for (int first = tfp.x_start; first < tfp.x_end; first += kStrip)
    {
        const int last = first + kStrip < tfp.x_end ? first + kStrip : tfp.x_end;
        const int runBegin = begin < first ? first : (begin > last ? last : begin);
        const int runEnd = end < runBegin ? runBegin : (end > last ? last : end);
        for (int y = tfp.y_start; y < tfp.y_end; ++y)
        {
            for (int x = first; x < runBegin; ++x)
                pixel(x, y, nullptr, std::false_type{});
            int x = runBegin;
            for (; x + N <= runEnd; x += N)
            {
                Sums group[N];
                sums(c, x, y, group);
                for (int k = 0; k < N; ++k)
                    pixel(x + k, y, &group[k], std::true_type{});
            }
            for (; x < runEnd; ++x)
                pixel(x, y, nullptr, std::true_type{});
            for (x = runEnd; x < last; ++x)
                pixel(x, y, nullptr, std::false_type{});
        }
    }
}

// Whether the processor runs AVX2 (the vector lanes of the grouped rows).
bool MP_HasAVX2();

// The fast pixel of a head H whose fast variant is its generic effect in unit range, stored
// without the blend step; a pixel without a neighbour is copied. Heads derive from it.
template <class H> struct MP_SmoothFastFromGeneric
{
    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params* p, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_RGBf e;
        if (H::template Generic<Interior>(c, p, x, y, MP_LoadSamples(in), &e))
            MP_StoreSamples(out, e);
        else
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
    }
};

// The buffers of a head, taken before any task starts so that a failure leaves the destination
// alone: the panorama column table (when the switch is on) and the luminance image. False when
// either cannot be had.
struct MP_SmoothBuffers
{
    std::unique_ptr<int[]> wrap;
    std::unique_ptr<std::uint16_t[]> luminance;
    bool Take(int width, int height, bool luminanceImage);
};

// Fills the context's neighbourhood for kernel `kernel` (rows of the record's disc, the wrap
// table of `buffers`, panorama rows from row 0) and the reach of the border runs.
void MP_SetSmoothNeighbourhood(MP_SmoothContext& c, MP_SmoothKernel kernel, const int* wrap,
                               const Params* params);

// The phases of a head after its buffers: the local adjustments, the luminance pass (one round of
// T stripes), the radial weights of scale `radialScale` (none when 0), the table phase, then the
// pixel rounds with progress after rounds 0, every, 2 every ... (in column strips when
// `columnStrips`: the task then gets its columns in x_start..x_end). False on abort.
struct MP_SmoothPhases
{
    MP_TaskFunc luminance;
    MP_TaskFunc table;
    MP_RowVariants rows;
    float radialScale = 0.0f;
    int progressEvery = 1;
    bool columnStrips = false;
    int rowsPerThread = 64; // rows of a round per engine thread
};
bool MP_RunSmoothPhases(MP_SmoothContext& c, Params* params, const MP_SmoothPhases& phases);

// The heads: radius p[0][0], strength p[1][0], curve block 2, layer block 3, geometry block 4.
// MP_SUCCESS; MP_OUTOFMEMORY (destination untouched) without scratch, luminance or panorama
// buffers; MP_ABORTED when the abort switch stopped the run. Source and destination may be one
// buffer. A pixel whose walk finds no neighbour (a loop step beyond the collapsed radius) keeps
// its source colour.
int MP_calcPixelColorClouds(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelDeNoiseBanding(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelDeNoiseColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelDeNoiseFlatten(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// Their table tasks (curve block 2 into the shared curve table, then the head's range and power
// tables) and pixel tasks.
void MP_TaskColorCloudsLUT(TaskFuncParams tfp);
void MP_TaskDeNoiseBandingLUT(TaskFuncParams tfp);
void MP_TaskDeNoiseColorLUT(TaskFuncParams tfp);
void MP_TaskDeNoiseFlattenLUT(TaskFuncParams tfp);
void MP_TaskColorClouds(TaskFuncParams tfp);
void MP_TaskColorCloudsFast(TaskFuncParams tfp);
void MP_TaskDeNoiseBanding(TaskFuncParams tfp);
void MP_TaskDeNoiseBandingFast(TaskFuncParams tfp);
void MP_TaskDeNoiseColor(TaskFuncParams tfp);
void MP_TaskDeNoiseColorFast(TaskFuncParams tfp);
void MP_TaskDeNoiseFlatten(TaskFuncParams tfp);
void MP_TaskDeNoiseFlattenFast(TaskFuncParams tfp);
