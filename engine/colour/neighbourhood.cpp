/*
 * Provides what the neighbourhood heads share: luminance planes computed in stripes of rows, the
 * panorama column table, the reciprocal weights and the fixed order of phases for a disc. The
 * luminance tasks write one value per pixel and touch only their own rows. The runners keep the
 * task data on their stack, so it must outlive every stripe.
 */
#include "engine/colour/neighbourhood.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

#include <cstring>
#include <new>

namespace
{
struct Weights
{
    std::uint64_t r, g, b;
};

// Fixed-point weights where 16384 stands for 1. Truncation can leave the sum slightly short:
// 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, so white comes out as 65527 after a shift by
// 14.
Weights LuminanceWeights(const Params* p)
{
    return {static_cast<std::uint64_t>(p->lumr * 16384.0f), static_cast<std::uint64_t>(p->lumg * 16384.0f),
            static_cast<std::uint64_t>(p->lumb * 16384.0f)};
}

std::uint64_t Luminance(const std::uint16_t* px, const Weights& w, int shift)
{
    return (px[0] * w.r + px[1] * w.g + px[2] * w.b) >> shift;
}
} // namespace

void MP_TaskLuminance16_PencilPaint(TaskFuncParams tfp)
{
    MP_TaskLuminance16(tfp);
}

void MP_TaskLuminanceHalf16(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const MP_LuminanceJob*>(tfp.task_data);
    const Weights w = LuminanceWeights(tfp.params);
    auto* plane = static_cast<std::uint16_t*>(job.plane);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * job.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * job.width; i < last; ++i)
    {
        // One more bit of shift than the full-scale plane halves the result; the limit catches
        // weights that sum to more than 1.
        const std::uint64_t l = Luminance(job.source + 3 * i, w, 15);
        plane[i] = static_cast<std::uint16_t>(l < 32767 ? l : 32767);
    }
}

void MP_TaskLuminanceFloat(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const MP_LuminanceJob*>(tfp.task_data);
    const Weights w = LuminanceWeights(tfp.params);
    auto* plane = static_cast<float*>(job.plane);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * job.width;
    // The luminance is cut to a whole 16-bit level before scaling, so the plane holds multiples of
    // 1 / 65535. No upper limit is applied.
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * job.width; i < last; ++i)
        plane[i] = static_cast<float>(Luminance(job.source + 3 * i, w, 14)) * (1.0f / 65535.0f);
}

// Only for tasks that read an MP_TaskContext. The data travels as an untyped pointer, so a task
// expecting an MP_LuminanceJob must go through MP_RunLuminance instead.
void MP_RunLuminancePlane(MP_TaskFunc task, int width, int height, const std::uint16_t* source,
                          std::uint16_t* plane, Params* params)
{
    MP_TaskContext context;
    context.width = width;
    context.height = height;
    context.source = source;
    context.luminance = plane;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &context;
    MP_RunStripes(task, tfp, 0, height);
}

void MP_RunLuminance(MP_TaskFunc task, int width, int height, const std::uint16_t* source, void* plane,
                     Params* params)
{
    MP_LuminanceJob job{width, source, plane};
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &job;
    MP_RunStripes(task, tfp, 0, height);
}

std::unique_ptr<int[]> MP_WrapColumns(int width)
{
    std::unique_ptr<int[]> wrap(new (std::nothrow) int[3 * static_cast<std::size_t>(width)]);
    // The remainder of a negative x is negative or zero, hence the added width: for width 4, x =
    // -1 gives -1 + 4 = 3.
    if (wrap)
        for (int x = -width; x < 2 * width; ++x)
            wrap[static_cast<std::size_t>(x + width)] = ((x % width) + width) % width;
    return wrap;
}

float MP_SignedRangeTable[2 * 65535 + 1];

// Takes begin >= 0 and end <= 65536, or the mirrored writes leave the table. Epsilon must be
// positive, as it bounds the weight at d = 0 to 1 / epsilon.
void MP_FillSignedReciprocal(float* table, int begin, int end, float epsilon)
{
    for (int i = begin; i < end; ++i)
        table[65535 + i] = table[65535 - i] = 1.0f / (static_cast<float>(i) * (1.0f / 65535.0f) + epsilon);
}

// Needs run.context.dest to be a buffer apart from the source, because later rows still read
// neighbours there.
int MP_RunDiscHead(MP_ColourRun& run, MP_TaskFunc luminance, std::uint16_t* plane, int r, float k,
                   MP_TaskFunc table, MP_TaskFunc fast, MP_TaskFunc generic, std::uint16_t* destination)
{
    const MP_ColourContext& c = run.context;
    run.PrepareGeometry();
    MP_RunLuminancePlane(luminance, c.width, c.height, c.source, plane, const_cast<Params*>(c.params));
    MP_FillRadialWeights(r, k);
    // The luminance phase returns no status, so the abort switch is asked here before the table
    // phase.
    if (MP_UI_GetAbort() || !run.Table(table)) return MP_ABORTED;
    const int result = run.Rows(fast, generic, 1);
    if (result != MP_SUCCESS) return result;
    // Reached only after every row succeeded, which is why an abort leaves the destination as it
    // was.
    MP_CopyBytes(destination, c.dest, static_cast<std::size_t>(c.width) * c.height * 6);
    return MP_SUCCESS;
}
