/*
 * Builds a non-local-means result in a private effect image, derives a grey mask from the source's
 * luminance, and mixes the effect into the destination through that mask. Both entry points share
 * one path and differ only in the sharpen flag. The order matters: the luminance plane feeds the
 * mask, and the mix needs both effect and mask. The destination is first written by the mix, so an
 * earlier failure or abort leaves it as it was, even when it is also the source.
 */
#include "engine/detail/nlm_masked.h"

#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/masks/detailmap.h"
#include "engine/smooth/localcontrast.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace
{
// Bits 8 to 11: flags of 0x100 pass this test, while 0x0ff is above zero yet gives 0.
constexpr int kPreFilterPowerBits = 0xf00;

using Plane = std::unique_ptr<std::uint16_t, decltype(&std::free)>;

// The size is in bytes, not samples; the memory is uninitialised, and a failed allocation yields a
// null Plane that the caller must test.
Plane Allocate(std::size_t bytes)
{
    return Plane(static_cast<std::uint16_t*>(std::malloc(bytes)), &std::free);
}

int MaskedHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               int sourcePixelBytes, int pixelBytes, Params* params, bool sharpen)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const MP_DetailMaskSliders sliders = MP_ReadDetailMaskSliders(params);

    // The effect is written whole by the rounds: the machine has every distance table before the
    // first of them, or writes nothing.
    Plane effect = Allocate(pixels * 6);
    if (!effect) return MP_OUTOFMEMORY;
    int K = 0, L = 0;
    MP_NLMQualityRadii(params, 0, &K, &L);
    MP_NLMLumSetup setup{K, L, 7, 8, 9, false};
    setup.sharpen = sharpen;
    // Only sharpening replaces the table filler; de-noising keeps the setup's default.
    if (sharpen) setup.table = MP_TaskFillMaskHDWeightLUT;
    const int run = MP_DeNoiseLumNLM(width, height, source, effect.get(), params, setup);
    if (run != MP_SUCCESS) return run;
    MP_FreeScratchBuffer();

    Plane luminance = Allocate(pixels * 2);
    Plane mask = Allocate(pixels * 2);
    if (!luminance || !mask) return MP_OUTOFMEMORY;
    // Without its weight image the luminance takes the record's weights.
    Plane weights(nullptr, &std::free);
    // A failed allocation here is not an error: the null pointer skips the pre-filter below.
    if (MP_UI_GetPreFilterFlags() > 0) weights = Allocate(pixels * 6);

    MP_NLMContext c;
    c.width = width;
    c.height = height;
    c.source = source;
    c.luminance = luminance.get();
    const int flags = MP_UI_GetPreFilterFlags();
    if (weights && flags > 0)
    {
        MP_PreFilterSource(params->p[0][0], source, weights.get(), width, height, sourcePixelBytes, pixelBytes);
        // Flags without a power bit leave the weight image unwritten: the record's weights serve.
        if (flags & kPreFilterPowerBits) c.weights = weights.get();
    }
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    if (!MP_RunSinglePass(MP_TaskAdaptiveLuminance16_LocalContrast, tfp, height)) return MP_ABORTED;
    MP_ShapeDetailMask(sliders.detailPower, sliders.brightness, 1.0f, sliders.blur, sliders.invert,
                       MP_UI_GetThreadCount(), width, height, luminance.get(), mask.get(), params);
    // An abort may leave the mask incomplete, so the switch is read before anything reaches the
    // destination.
    if (MP_UI_GetAbort()) return MP_ABORTED;

    c.work = destination;
    c.effect = effect.get();
    c.mask = mask.get();
    // Strength 0 gives 1.0, 0.4 gives 1.3 and 1 gives 1.75.
    c.mixFactor = params->p[0][0] * 0.75f + 1.0f;
    const MP_RowVariants mix{MP_TaskMaskWeightedMix, MP_TaskMaskWeightedMix, MP_TaskMaskWeightedMix,
                             MP_TaskMaskWeightedMix};
    // All four variants name the same task, so whichever is picked runs the same mix. An abort
    // from here on can leave the destination partly written.
    if (!MP_RunRowRounds(mix, false, tfp, width, height, 0)) return MP_ABORTED;
    if (!MP_OverlayDetailMask(sliders.overlay, width, height, destination, mask.get(), luminance.get(), 9,
                              params))
        return MP_ABORTED;
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int sourcePixelBytes, int pixelBytes, Params* params)
{
    return MaskedHead(width, height, source, destination, sourcePixelBytes, pixelBytes, params, false);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int sourcePixelBytes, int pixelBytes, Params* params)
{
    return MaskedHead(width, height, source, destination, sourcePixelBytes, pixelBytes, params, true);
}
