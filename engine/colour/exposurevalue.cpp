/*
 * Changes exposure in two passes over the rows with a measurement between them. The first pass
 * maps each sample through a gain-and-power table into a float picture; the second reads that
 * picture, applies the contrast stretch and writes the destination. The float picture keeps values
 * above 1 that 16-bit samples would lose, and its pointer is shared by the row tasks, so it must
 * be set before either pass.
 */
#include "engine/colour/exposurevalue.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
// Context constants.
constexpr int kE1 = 0;
constexpr int kE2 = 1;
constexpr int kShare = 2;   // a
constexpr int kLow = 3;     // lo
constexpr int kStretch = 4; // a / (hi - lo)

// The float picture of the run (the engine's scratch block), read by the row tasks.
float* g_picture = nullptr;

float Balance(float e1, float e2)
{
    // Dividing by the sum of the weights keeps the result within -1..1 when both inputs are.
    return (e2 * 0.1f + e1) / 1.1f;
}

void TaskExposureLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const float b = Balance(c.k[kE1], c.k[kE2]);
    const float m = std::fabs(b);
    const float gain = b >= 0.0f ? 1.0f + 5.5f * m : 1.0f / (1.0f + 3.75f * m);
    // The sign restores the direction that squaring loses. A balance of 1 gives gain 6.5 and power
    // 2/3, -1 gives about 0.21 and 2, and 0 leaves the level as it is.
    const float power = 1.0f / (1.0f + 0.5f * MP_SignF(b) * b * b);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_FloatLUT[i] = MP_Pow(static_cast<float>(i) / 65535.0f * gain, power);
}

void TaskToFloat(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; ++i)
        g_picture[i] = MP_FloatLUT[c.source[i]];
}

struct ExposureValue
{
    static float Value(const MP_ColourContext& c, float v)
    {
        // Blends the value with its stretched form. With share 0.1 and range 0.2..0.6, 0.6 becomes
        // 0.54 + 0.1 = 0.64 and 0.2 becomes 0.18; a share of 0 returns the value itself.
        return v * (1.0f - c.k[kShare]) + (v - c.k[kLow]) * c.k[kStretch];
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf, const std::uint16_t* in)
    {
        // The sample's position in the source locates its float value, so the input must point
        // into the run's own source buffer. Its contents are not read here, which lets the
        // destination overwrite them.
        const float* v = g_picture + (in - c.source);
        return {Value(c, v[0]), Value(c, v[1]), Value(c, v[2])};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, {}, in));
    }
};
} // namespace

int MP_calcPixelExposureValue(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t samples = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3;
    g_picture = static_cast<float*>(MP_GetScratchBuffer(samples * sizeof(float)));
    if (!g_picture) return MP_OUTOFMEMORY;

    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    const float e1 = (params->p[0][0] - 0.5f) * 2.0f;
    const float e2 = (params->p[1][0] - 0.5f) * 2.0f;
    run.context.k[kE1] = e1;
    run.context.k[kE2] = e2;
    if (!run.Table(TaskExposureLUT)) return MP_ABORTED;
    // Must be complete before the range is measured below. An abort here leaves the destination
    // unwritten, as this pass fills only the float picture.
    if (run.Rows(TaskToFloat, TaskToFloat, 8) != MP_SUCCESS) return MP_ABORTED;

    // A darkened picture keeps some contrast: a share of each value is stretched over the range
    // between its darkest and brightest pixel (by the channel mean).
    const float b = Balance(e1, e2);
    // These defaults make the stretch do nothing for a neutral or brightened picture.
    float a = 0.0f, lo = 0.0f, hi = 1.0f;
    if (b < 0.0f)
    {
        a = std::fabs(b) * 0.1f;
        float smallest = 1e9f, largest = 0.0f;
        for (std::uint64_t i = 0; i < samples; i += 3)
        {
            const float sum = g_picture[i] + g_picture[i + 1] + g_picture[i + 2];
            // Compares channel sums and divides by three only once, after the loop.
            smallest = MP_MinF(smallest, sum);
            largest = MP_MaxF(largest, sum);
        }
        lo = MP_MaxF(0.0f, smallest / 3.0f);
        hi = MP_MinF(1.0f, largest / 3.0f);
        // A picture of one flat level has no range; the small width keeps the divisor below above
        // zero.
        if (hi <= lo) hi = lo + 0.001f;
    }
    run.context.k[kShare] = a;
    run.context.k[kLow] = lo;
    run.context.k[kStretch] = a / (hi - lo);
    run.PrepareGeometry();
    TaskFuncParams tfp;
    tfp.params = params;
    // The second pass gets the same context, now holding the measured range.
    tfp.task_data = &run.context;
    MP_RunBands(run.Generic() ? MP_ColourGenericTask<ExposureValue> : MP_ColourFastTask<ExposureValue>, tfp,
                height, 0);
    return MP_RunResult();
}
