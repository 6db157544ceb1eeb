/*
 * Turns an image into a map of local slope in stages that must run in order: the power table and
 * the float luminance plane first, then the strength pass that reads both. The strength of a row
 * depends on plane rows up to the radius above and below it, also outside its own stripe, so the
 * whole plane has to be complete before that pass starts.
 */
#include "engine/image/gradient_tasks.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/detail/denoise_tables.h"

#include <cmath>
#include <cstddef>

namespace
{
// An unchecked downcast: the caller must have supplied an MP_GradientContext, or reading the plane
// is undefined.
const MP_GradientContext& Gradient(const TaskFuncParams& tfp)
{
    return static_cast<const MP_GradientContext&>(MP_HeadContext(tfp));
}
} // namespace

void MP_TaskFillPowerLUT_Polygonize(TaskFuncParams tfp)
{
    MP_TaskFillPowerLUT(tfp);
}

void MP_TaskLuminanceFloat_Gradient(TaskFuncParams tfp)
{
    const MP_GradientContext& c = Gradient(tfp);
    // The job lives on this stack and tfp is a copy, so the caller's task_data keeps its value.
    MP_LuminanceJob job{c.width, c.source, c.plane};
    tfp.task_data = &job;
    MP_TaskLuminanceFloat(tfp);
}

namespace
{
template <bool Inverted> void GradientStrengthRows(TaskFuncParams tfp)
{
    const MP_GradientContext& c = Gradient(tfp);
    const Params* p = tfp.params;
    // Both pointers sit on the table centre, so offsets from -r to r index them directly; holding
    // r to MP_MAX_KERNEL_HEIGHT keeps those indexes in bounds.
    const float* w = MP_DistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    const float* aw = MP_AbsDistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    const int r = c.radius < 1 ? 1 : (c.radius > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : c.radius);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int ky1 = -r > -y ? -r : -y;
        const int ky2 = r < c.height - 1 - y ? r : c.height - 1 - y;
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            // The centre from the same plane as its neighbours: a luminance of other rounding would
            // leave a difference in flat areas that the disc cut at the picture's edges turns
            // into a false slope.
            const float l0 = c.plane[i];
            float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
            for (int ky = ky1; ky <= ky2; ++ky)
            {
                // Half-width of the disc at this row offset. A negative entry becomes 0, which
                // still counts the centre column.
                int h = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
                h = h < 0 ? 0 : (h > r ? r : h);
                const int kx1 = -h > -x ? -h : -x;
                const int kx2 = h < c.width - 1 - x ? h : c.width - 1 - x;
                const float* row = c.plane + static_cast<std::size_t>(y + ky) * c.width + x;
                for (int kx = kx1; kx <= kx2; ++kx)
                {
                    const float d = l0 - row[kx];
                    sx += w[kx] * d;
                    ax += aw[kx];
                    sy += w[ky] * d;
                    ay += aw[ky];
                }
            }
            const float gx = ax > 0.0f ? sx * 5.0f / ax : 0.0f;
            const float gy = ay > 0.0f ? sy * 5.0f / ay : 0.0f;
            float g = std::fabs(gx) + std::fabs(gy);
            // Weighted means of 0.04 along x and -0.02 along y give 0.2 + 0.1 = 0.3. Steeper
            // slopes saturate at 1, as does a NaN.
            g = g < 1.0f ? g : 1.0f;
            const float v = MP_SharedPowerTable[MP_UnitLevelIndex(g)];
            c.luminance[i] = MP_UnitToSample(Inverted ? 1.0f - v : v);
        }
    }
}
} // namespace

void MP_TaskGradientStrength(TaskFuncParams tfp)
{
    GradientStrengthRows<false>(tfp);
}

void MP_TaskGradientStrengthInverted(TaskFuncParams tfp)
{
    GradientStrengthRows<true>(tfp);
}
