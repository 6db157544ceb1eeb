/*
 * Sets up one colour run and starts its phases: the constructor gathers images, blend mode and
 * opacity into the context, and the table and row phases hand that context to their tasks. The
 * choice of row task reads geometry_needed, so PrepareGeometry comes before Rows. The work tables
 * are global, so runs that fill the same one must not overlap.
 */
#include "engine/colour/frame.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

float MP_FloatLUT[65536];
float MP_FloatLUT3[65536];
float MP_FloatLUT4[65536];

MP_ColourRun::MP_ColourRun(int width, int height, const std::uint16_t* source, std::uint16_t* dest,
                           Params* params, int layerBlock, int geometryBlock)
    : m_params(params), m_blends(layerBlock >= 0)
{
    context.width = width;
    context.height = height;
    context.source = source;
    context.dest = dest;
    context.params = params;
    context.geometryBlock = geometryBlock;
    if (layerBlock >= 0)
    {
        context.blendMode = static_cast<int>(params->p[layerBlock][0]);
        context.opacity = static_cast<float>(params->p[layerBlock][1] * 0.01);
    }
}

void MP_ColourRun::PrepareGeometry()
{
    if (context.geometryBlock >= 0)
        MP_PrepareGeometrySets(context.width, context.height, context.geometryBlock, m_params);
}

TaskFuncParams MP_ColourRun::Task() const
{
    TaskFuncParams tfp;
    tfp.params = m_params;
    // Tasks get a pointer into this run rather than a copy, so the run must outlive them.
    tfp.task_data = const_cast<MP_ColourContext*>(&context);
    return tfp;
}

bool MP_ColourRun::Table(MP_TaskFunc task)
{
    MP_RunStripes(task, Task(), 0, 65536);
    return !MP_UI_GetAbort();
}

bool MP_ColourRun::Generic() const
{
    // Without a layer block the fast task runs even when geometry_needed is set.
    if (!m_blends) return false;
    if (context.blendMode > 0 || context.opacity < 1.0f) return true;
    return context.geometryBlock >= 0 && m_params->geometry_needed != 0;
}

int MP_ColourRun::Rows(MP_TaskFunc fast, MP_TaskFunc generic, int every)
{
    MP_TaskFunc task = Generic() ? generic : fast;
    if (every > 0)
        MP_RunBands(task, Task(), context.height, every);
    else if (context.height > 0)
        MP_RunStripes(task, Task(), 0, context.height);
    return MP_RunResult();
}
