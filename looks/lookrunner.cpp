#include "looks/lookrunner.h"

#include "engine/mp_measure.h"
#include "engine/mp_progress.h"
#include "engine/opencl/openclmanager.h"

#include <cstdio>

namespace
{

// The estimators are not part of the engine yet; they answer their neutral estimate.
float NotBuilt(const char* name, float neutral)
{
    std::printf("%s -> not built\n", name);
    return neutral;
}

ILookRunner g_engine;
ILookRunner* g_installed = nullptr;

} // namespace

int ILookRunner::CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params,
                           int progressStep, float progressStart, float progressSpan, bool upload,
                           bool download)
{
    OpenCLManager* manager = GetOpenCLManager();
    if (!manager) return -1;
    return manager->CalcPixel(key, width, height, buffer, buffer, 6, 6, params, progressStep, progressStart,
                              progressSpan, upload, download);
}

float ILookRunner::EstimateDeNoise(int, int, const std::uint16_t*, int)
{
    return NotBuilt("MP_EstimateDeNoise", 0.0f);
}

float ILookRunner::EstimateGamma(int, int, const std::uint16_t*)
{
    return NotBuilt("MP_EstimateGamma", 0.5f);
}

float ILookRunner::EstimateContrast(int, int, const std::uint16_t*, float)
{
    return NotBuilt("MP_EstimateContrast", 0.0f);
}

float ILookRunner::EstimateColor(int, int, const std::uint16_t*)
{
    return NotBuilt("MP_EstimateColor", 0.0f);
}

float ILookRunner::EstimateSharpen(int, int, int, const std::uint16_t*)
{
    return NotBuilt("MP_EstimateSharpen", 0.0f);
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
    return g_installed ? *g_installed : g_engine;
}

void SetLookRunner(ILookRunner* runner)
{
    g_installed = runner;
}
