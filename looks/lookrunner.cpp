/*
 * Connects the look steps to the engine: the base methods of the runner forward to engine
 * functions, and the accessor pair at the end decides which runner the steps reach. Pixel
 * operations go through the OpenCL manager by key, while mask generators are found in a local
 * table and called directly under the engine mutex. The work buffers are state held by the engine,
 * not by the runner, so their order matters: masks first, then the work image where one is needed,
 * then the release.
 */
#include "looks/lookrunner.h"

#include "helper/installedservice.h"

#include "engine/core/dispatcher.h"
#include "engine/core/progress.h"
#include "engine/core/workbuffers.h"
#include "engine/image/estimators.h"
#include "engine/image/measure.h"
#include "engine/masks/maskgen.h"
#include "engine/opencl/openclmanager.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace
{

// The engine's own runner answers until a test installs a recorder.
InstalledService<ILookRunner> g_runner;

} // namespace

int ILookRunner::CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params,
                           int progressStep, float progressStart, float progressSpan, bool upload,
                           bool download)
{
    // The qualified call bypasses virtual dispatch, so a subclass that overrides only
    // CalcPixelFrom does not see in-place runs; it has to override both methods to see them all.
    return ILookRunner::CalcPixelFrom(key, width, height, buffer, buffer, params, progressStep, progressStart,
                                      progressSpan, upload, download);
}

int ILookRunner::CalcPixelFrom(const char* key, int width, int height, const std::uint16_t* source,
                               std::uint16_t* destination, Params* params, int progressStep,
                               float progressStart, float progressSpan, bool upload, bool download)
{
    OpenCLManager* manager = GetOpenCLManager();
    // Without a manager no operation runs: the destination stays as it was and the caller gets -1.
    if (!manager) return -1;
    // The manager only reads the source; its signature serves in-place runs as well.
    return manager->CalcPixel(key, width, height, const_cast<std::uint16_t*>(source), destination, 6, 6,
                              params, progressStep, progressStart, progressSpan, upload, download);
}

int ILookRunner::CalcMask(const char* key, int width, int height, std::uint16_t* buffer, Params* params)
{
    // A new generator needs a row here, since keys are matched by exact text and no other lookup
    // follows.
    static constexpr struct
    {
        const char* key;
        MP_EffectHead head;
    } kMasks[] = {
        {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
        {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
        {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
        {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    };
    for (const auto& mask : kMasks)
    {
        if (std::strcmp(mask.key, key) != 0) continue;
        // Taken only once a key has matched and held until the generator returns, because the lock
        // lives to the end of this loop body.
        QMutexLocker lock(&MP_EngineMutex());
        return mask.head(width, height, buffer, buffer, 6, 6, params);
    }
    // The look steps call only the generators above: another key is a fault of the program.
    std::printf("ILookRunner::CalcMask: no mask generator for %s\n", key);
    return MP_UNKNOWNMASK;
}

bool ILookRunner::AllocWorkMasks(int width, int height)
{
    MP_FreeKeptWorkBuffers();
    MP_AllocWorkMasks(width, height);
    // Success is read back from the engine: both masks must exist and the recorded size must equal
    // the request, so buffers of another size count as failure.
    return MP_GetWorkMask() && MP_GetWorkMask2() && MP_GetWorkWidth() == width &&
           MP_GetWorkHeight() == height;
}

bool ILookRunner::AllocWorkImage()
{
    MP_AllocWorkImage();
    return MP_GetWorkImage() != nullptr;
}

void ILookRunner::FreeWorkBuffers()
{
    MP_FreeWorkBuffers();
}

float ILookRunner::EstimateDeNoise(int width, int height, const std::uint16_t* image, int step)
{
    return MP_EstimateDeNoise(width, height, image, step);
}

float ILookRunner::EstimateGamma(int width, int height, const std::uint16_t* image)
{
    return MP_EstimateGamma(width, height, image);
}

float ILookRunner::EstimateContrast(int width, int height, const std::uint16_t* image, float megapixels)
{
    return MP_EstimateContrast(width, height, image, megapixels);
}

float ILookRunner::EstimateColor(int width, int height, const std::uint16_t* image)
{
    return MP_EstimateColor(width, height, image);
}

float ILookRunner::EstimateSharpen(int width, int height, int step, const std::uint16_t* image)
{
    // The step stands before the image here, the reverse of EstimateDeNoise.
    return MP_EstimateSharpen(width, height, step, image);
}

void ILookRunner::GetLuminanceRange(int width, int height, const std::uint16_t* image, float* min, float* max)
{
    MP_GetLuminanceRange(static_cast<float>(width), static_cast<float>(height), image, min, max);
}

void ILookRunner::SetProgressFraction(int step, float fraction)
{
    ReportProgress(step, fraction);
}

ILookRunner& LookRunner()
{
    return g_runner.get();
}

void SetLookRunner(ILookRunner* runner)
{
    // The optimizer steps fetch the runner once at their start, so a change made during a step
    // does not reach its remaining calls.
    g_runner.install(runner);
}
