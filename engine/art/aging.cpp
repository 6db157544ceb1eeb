/*
 * Runs five grain and toning stages one after another, then delivers the result through a last
 * blend or a plain copy. The first stage reads the source; the four after it read and overwrite
 * the work image, so their order shapes the picture. They share one parameter record that is
 * partly rewritten before each run. The destination is first written after the fifth stage has
 * succeeded.
 */
#include "engine/art/aging.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// Curves are six x, y pairs. This one holds y at 1 throughout, while the bell below falls to 0 at
// both ends and so fades the grain out in the deepest and brightest tones.
constexpr float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr float kBell[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

// Taking the points as a reference to an array keeps their size, so sizeof gives all 12 floats; a
// pointer parameter would give the size of a pointer.
void SetCurve(float* block, const float (&points)[12])
{
    std::memcpy(block, points, sizeof(points));
}

void Clear(float (&block)[MP_MAX_PARAMETERSETS])
{
    std::memset(block, 0, sizeof(block));
}

// A grain stage: amplitude, pattern variant, p[2][0] = 0.5 + 0.5 a, the bell over luminance.
void GrainStage(Params* c, float amplitude, float variant, float a)
{
    c->p[0][0] = amplitude;
    c->p[1][0] = variant;
    c->p[2][0] = 0.5f + 0.5f * a;
    SetCurve(c->p[3], kBell);
    c->p[4][0] = 0.0f;
    c->p[4][1] = 100.0f;
    Clear(c->p[5]);
}

float Power(float v, double e)
{
    return static_cast<float>(std::pow(static_cast<double>(v), e));
}

} // namespace

int MP_calcPixelAging(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a6,
                      int b6, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float a = params->p[0][0];
    // The variant is a power's base: held to 0..1 so that a preset outside the range gives no NaN.
    const float g = MP_UnitSlider(params->p[1][0]);
    // Taken from the caller's record, which the stages leave alone; the working copy has its
    // blocks overwritten between stages.
    const float tone[3] = {params->p[2][2], params->p[2][3], params->p[2][4]};

    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto chain = std::make_unique<Params>(*params);
    Params* c = chain.get();

    const MP_KeptProgressRange kept;
    const float fifth = kept.span / 5.0f;
    g_OperationProgressSpan = fifth;
    // Each stage runs on what the one before left; a stage that fails leaves the work image
    // undefined, so the chain stops there and the destination keeps what it held.
    const auto stage = [&](const char* key, const std::uint16_t* in)
    {
        const int r =
            MP_RunToneStep(key, MP_StepImages::SourceToDestination, width, height, in, work.image, a6, b6, c);
        // Moved on after a failed stage too; the return value alone tells the caller to stop.
        g_OperationProgressStart += fifth;
        return r;
    };

    // The two grain stages take opposite variants: g = 0.25 gives about 0.33 here and, from 1 - g
    // = 0.75, about 0.81 in the last stage.
    GrainStage(c, 0.13f * a, Power(g, 0.81), a);
    int r = stage("MP_calcPixelFractalGrain", source);
    if (r != MP_SUCCESS) return r;

    c->p[0][0] = 0.5f - 0.25f * a;
    SetCurve(c->p[1], kFlat);
    c->p[2][0] = 0.0f;
    c->p[2][1] = 100.0f;
    Clear(c->p[3]);
    if ((r = stage("MP_calcPixelColorIntensity", work.image)) != MP_SUCCESS) return r;

    // Toning is strongest in the dark tones and ends at 0 in white: a = 0.5 gives 0.5, 0.45, 0.3,
    // 0.2, 0.05 and 0.
    const float toning[12] = {0.0f, a,        0.2f, 0.9f * a, 0.4f, 0.6f * a,
                              0.6f, 0.4f * a, 0.8f, 0.1f * a, 1.0f, 0.0f};
    SetCurve(c->p[0], toning);
    c->p[1][2] = tone[0];
    c->p[1][3] = tone[1];
    c->p[1][4] = tone[2];
    c->p[2][0] = 0.0f;
    c->p[2][1] = 100.0f;
    Clear(c->p[3]);
    if ((r = stage("MP_calcPixelSepia", work.image)) != MP_SUCCESS) return r;

    c->p[0][0] = 0.5f;
    c->p[1][0] = 0.5f - 0.2f * a;
    c->p[2][0] = 0.5f;
    SetCurve(c->p[3], kFlat);
    c->p[4][0] = 0.0f;
    c->p[4][1] = 100.0f;
    Clear(c->p[5]);
    if ((r = stage("MP_calcPixelBasicTools", work.image)) != MP_SUCCESS) return r;

    GrainStage(c, 0.11f * a, Power(1.0f - g, 0.75), a);
    if ((r = stage("MP_calcPixelFractalGrain", work.image)) != MP_SUCCESS) return r;

    MP_TaskContext finish;
    // The finish uses the caller's record, since blocks 3 and 4 of the working copy now hold stage
    // settings.
    MP_BeginHead(finish, width, height, source, params, kLayerBlock, kGeometryBlock);
    const TaskFuncParams tfp = MP_PrepareHeadTasks(finish, params);
    if (!MP_HeadIsGeneric(finish, params))
        return MP_CopyBackResult(true, work.image, destination, width, height);
    finish.effect = work.image;
    finish.work = destination;
    return MP_RunFinishRounds(MP_TaskLayerGeometryBlend4_Aging, tfp, width, height, 0) ? MP_SUCCESS
                                                                                       : MP_ABORTED;
}
