/*
 * Fills lookup tables over an index range, so that one table can be split between threads. The
 * logarithmic task computes its entries here, while the gradation tasks differ only in the
 * parameter block they pass to a common curve routine.
 */
#include "engine/image/curve_tasks.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <cmath>

void MP_TaskFillLogPowerLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const float p = c.k[0], b = c.k[1];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // The factor is about 1 / 65535: i = 0 gives ln 1 = 0, and i = 65535 gives about ln 2 =
        // 0.693.
        const float l = std::log(1.0f + static_cast<float>(i) * 0.000015259022f);
        MP_FloatLUT[i] = b * std::pow(l, p);
    }
}

namespace
{
template <int Block> void FillGradation(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params->p[Block]);
}
} // namespace

void MP_TaskFillGradationLUT1(TaskFuncParams tfp)
{
    FillGradation<1>(tfp);
}
void MP_TaskFillGradationLUT2(TaskFuncParams tfp)
{
    FillGradation<2>(tfp);
}
void MP_TaskFillGradationLUT3(TaskFuncParams tfp)
{
    FillGradation<3>(tfp);
}
void MP_TaskFillGradationLUT6(TaskFuncParams tfp)
{
    FillGradation<6>(tfp);
}
