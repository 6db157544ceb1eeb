/*
 * Combines a finished effect image with its source and runs the steps that produce such images.
 * MP_FinishEffect closes an operation: it copies the effect when no mixing is needed, otherwise
 * MP_BlendEffect sends a row task through MP_RunBands. MP_RunToneStep looks up a step by key, and
 * MP_PlainBlocks prepares a parameter copy whose layer settings ask for no mixing.
 */
#include "engine/mp_tm_blend.h"

#include "engine/mp_colour_frame.h"
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layer.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

void MP_RunBands(MP_TaskFunc task, TaskFuncParams tfp, int height, int every)
{
    if (height <= 0) return;
    const int threads = MP_UI_GetThreadCount();
    int bands = height / (64 * threads);
    if (bands < 1) bands = 1;
    int start = 0;
    for (int i = 0; i < bands; ++i)
    {
        // The product is formed in double so it cannot overflow an int. With 2000 rows and 8
        // threads there are 3 bands, ending at 666, 1333 and 2000.
        const int end =
            i == bands - 1 ? height : static_cast<int>(static_cast<double>(i + 1) * height / bands);
        MP_RunStripes(task, tfp, start, end - start);
        // Zero turns reporting off; 2 reports after bands 0, 2, 4 and so on.
        if (every > 0 && i % every == 0)
            MP_ReportOperationProgress(static_cast<float>(end) / static_cast<float>(height));
        start = end;
    }
}

void MP_TaskBlendWithLocalWeights(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MP_BlendEffectBlock*>(tfp.task_data);
    // Without params, every pixel gets weight 1.
    const bool geometry = tfp.params && tfp.params->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * b.width * 3;
        for (int x = 0; x < b.width; ++x)
        {
            const std::size_t i = row + 3 * static_cast<std::size_t>(x);
            const MP_RGBf s = MP_LoadSamples(b.source + i);
            const float w =
                geometry ? MP_GeometryOpacity(x, y, b.width, b.height, b.geometryBlock, tfp.params) : 1.0f;
            MP_StoreSamples(b.dest + i, w > 0.0f ? MP_BlendWithWeight(s, MP_LoadSamples(b.effect + i), w,
                                                                      b.layertype, b.layeropa)
                                                 : s);
        }
    }
}

// Mixes by opacity alone, ignoring layer method and local weights. Opacity 0.5 gives q = 8192, so
// effect 1000 over source 2000 yields 1500.
void MP_TaskBlendEffectFast(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MP_BlendEffectBlock*>(tfp.task_data);
    int q = static_cast<int>(b.layeropa * 16384.0f);
    // With q in 0..16384 the sum is at most 65535 * 16384, which fits a signed 32-bit int.
    if (q < 0) q = 0;
    if (q > 16384) q = 16384;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    for (std::size_t i = first; i < last; ++i)
        b.dest[i] = static_cast<std::uint16_t>((q * b.effect[i] + (16384 - q) * b.source[i]) >> 14);
}

void MP_BlendEffect(const MP_BlendEffectBlock& block, Params* params, bool fast)
{
    TaskFuncParams tfp;
    tfp.params = params;
    // Both tasks read the block as const through this pointer, so it must outlive them;
    // MP_FinishEffect passes a temporary that lasts just for the call.
    tfp.task_data = const_cast<MP_BlendEffectBlock*>(&block);
    MP_RunBands(fast ? MP_TaskBlendEffectFast : MP_TaskBlendWithLocalWeights, tfp, block.height, 0);
}

bool MP_NeedsEffectBlend(int layertype, float layeropa, const Params* params)
{
    return layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;
}

int MP_RunResult()
{
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// Allocates three 16-bit samples per pixel, uninitialised; image is null if the allocation fails.
MP_WorkImage::MP_WorkImage(int width, int height)
    : image(static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * 6)))
{
}

MP_WorkImage::~MP_WorkImage()
{
    std::free(image);
}

// Overwrites its argument, so pass a copy. Layer type 0 and opacity 100 fail the first two tests
// of MP_NeedsEffectBlend.
void MP_PlainBlocks(Params* copy, int layer, int geometry)
{
    copy->p[layer][0] = 0.0f;
    copy->p[layer][1] = 100.0f;
    std::memset(copy->p[geometry], 0, sizeof(copy->p[geometry]));
}

int MP_FinishEffect(int width, int height, const std::uint16_t* source, const std::uint16_t* effect,
                    std::uint16_t* destination, Params* params, int layerBlock, int geometryBlock)
{
    MP_PrepareGeometrySets(width, height, geometryBlock, params);
    const int layertype = static_cast<int>(params->p[layerBlock][0]);
    // Percent to fraction: 100 becomes exactly 1, which keeps the plain copy path open.
    const float layeropa = static_cast<float>(params->p[layerBlock][1] * 0.01);
    if (!MP_NeedsEffectBlend(layertype, layeropa, params))
    {
        // The effect may have been computed in place; memmove also allows partly overlapping
        // buffers.
        if (effect != destination)
            std::memmove(destination, effect, static_cast<std::size_t>(width) * height * 6);
        return MP_SUCCESS;
    }
    MP_BlendEffect({width, height, source, effect, destination, layertype, layeropa, geometryBlock}, params,
                   false);
    return MP_RunResult();
}

int MP_RunToneStep(const char* key, MP_StepImages kind, int width, int height, const std::uint16_t* input,
                   std::uint16_t* output, int a, int b, Params* copy)
{
    // A step that is found decides the return code itself.
    if (MP_EffectHead head = MP_FindEffectHead(key)) return head(width, height, input, output, a, b, copy);
    MP_SayNotBuilt(key);
    // For an unknown key the input is passed on so that later steps have an image; other kinds
    // leave the output untouched. Either way the result is success.
    if (kind == MP_StepImages::SourceToDestination && input != output)
        std::memmove(output, input, static_cast<std::size_t>(width) * height * 6);
    return MP_SUCCESS;
}
