#include "engine/image/estimators.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/resample.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kMaxSlots = 32;
constexpr float kThird = 0.33333f;
constexpr float kInv65535 = 1.5259021893143654e-05f;
const float kSqrtHalfPi = std::sqrt(1.5707963705062866f);

// First row at or after `from` on the grid first, first + step, ...: the sampled rows stay the
// same whatever the number of tasks, so the estimate does not change with the thread count.
int FirstOnGrid(int from, int first, int step)
{
    if (from <= first) return first;
    return first + (from - first + step - 1) / step * step;
}

struct EstimateJob
{
    int width;
    int height;
    const std::uint16_t* image;
    int step;
    float slots[kMaxSlots];
};

// R + G + B of pixel (x, y) of an image `width` pixels wide.
int Sum(const std::uint16_t* image, int width, int x, int y)
{
    const std::uint16_t* px = image + (static_cast<std::size_t>(y) * width + x) * 3;
    return px[0] + px[1] + px[2];
}

// The 3 x 3 difference mask of the noise-variance estimate.
int Difference(const std::uint16_t* image, int width, int x, int y)
{
    return 4 * Sum(image, width, x, y) -
           2 * (Sum(image, width, x - 1, y) + Sum(image, width, x + 1, y) + Sum(image, width, x, y - 1) +
                Sum(image, width, x, y + 1)) +
           Sum(image, width, x - 1, y - 1) + Sum(image, width, x + 1, y - 1) +
           Sum(image, width, x - 1, y + 1) + Sum(image, width, x + 1, y + 1);
}

int Laplacian(const std::uint16_t* image, int width, int x, int y)
{
    int around = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) around += Sum(image, width, x + dx, y + dy);
    return 8 * Sum(image, width, x, y) - around;
}

float NoiseSample(const EstimateJob& job, int x, int y)
{
    return static_cast<float>(std::abs(Difference(job.image, job.width, x, y)));
}

float SharpnessSample(const EstimateJob& job, int x, int y)
{
    return static_cast<float>(std::abs(Laplacian(job.image, job.width, x, y)));
}

float ColourSample(const EstimateJob& job, int x, int y)
{
    const std::uint16_t* px = job.image + (static_cast<std::size_t>(y) * job.width + x) * 3;
    const float m = static_cast<float>(px[0] + px[1] + px[2]) * kThird;
    const int k = static_cast<int>(m);
    return static_cast<float>(std::abs(k - px[1]) + std::abs(k - px[0]) + std::abs(k - px[2])) / (m + 0.001f);
}

float BrightnessSample(const EstimateJob& job, int x, int y)
{
    return static_cast<float>(Sum(job.image, job.width, x, y));
}

// Sums the samples of every step-th pixel of the task's rows, keeping `Border` pixels away from
// the edges (1 for the 3 x 3 masks), into the task's slot.
template <float (*Sample)(const EstimateJob&, int, int), int Border> void GridRows(TaskFuncParams tfp)
{
    auto& job = *static_cast<EstimateJob*>(tfp.task_data);
    const int s = job.step;
    const int yEnd = MP_MinI(job.height - Border, tfp.y_end);
    float partial = 0.0f;
    for (int y = FirstOnGrid(tfp.y_start, Border, s); y < yEnd; y += s)
        for (int x = Border; x < job.width - Border; x += s)
            partial += Sample(job, x, y);
    job.slots[tfp.int_arg1] = partial;
}

// Splits the rows into 32 fixed parts, one task each, empty ones included, each summing into its
// own slot in single precision; the slots are added in index order once all have finished. The
// parts do not follow the thread count, so neither does any rounding: every thread count gives
// the same bits.
float RunSlots(MP_TaskFunc func, EstimateJob& job)
{
    for (float& slot : job.slots)
        slot = 0.0f;
    TaskFuncParams tfp;
    tfp.task_data = &job;
    int start = 0;
    for (int i = 0; i < kMaxSlots; ++i)
    {
        const int end = MP_StripeEnd(0, job.height, i + 1, kMaxSlots);
        tfp.int_arg1 = i;
        tfp.y_start = start;
        tfp.y_end = end;
        MP_StartTask(func, tfp);
        start = end;
    }
    MP_WaitForAllTasks();
    float total = 0.0f;
    for (const float slot : job.slots)
        total += slot;
    return total;
}

bool Usable(int width, int height, const std::uint16_t* image)
{
    return image && width > 0 && height > 0;
}

// Number of mask centres the noise and sharpness estimates divide by; 0 when one side holds
// none, where the plain product of two negative factors would give a meaningless count.
std::int64_t CentreCount(int width, int height, int divisor)
{
    const std::int64_t cx = (width - 2) / divisor - 2;
    const std::int64_t cy = (height - 2) / divisor - 2;
    return cx > 0 && cy > 0 ? cx * cy * 6 : 0;
}

float MaskEstimate(float total, std::int64_t count)
{
    return kSqrtHalfPi * (total * kThird * kInv65535) / static_cast<float>(count);
}

bool Timed()
{
    return MP_UI_GetVerbose() && MP_UI_GetSliderPressed() != 1;
}
} // namespace

float MP_EstimateDeNoise(int width, int height, const std::uint16_t* image, int step)
{
    const double start = MP_GetTimerCount();
    const int s = MP_MaxI(step, 1);
    float sigma = 0.0f;
    const std::int64_t count = CentreCount(width, height, s);
    if (Usable(width, height, image) && count > 0)
    {
        EstimateJob job{width, height, image, s, {}};
        sigma = MaskEstimate(RunSlots(GridRows<NoiseSample, 1>, job), count);
    }
    if (Timed()) std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetElapsedMs(start), sigma);
    return sigma * 10.0f;
}

float MP_EstimateColor(int width, int height, const std::uint16_t* image)
{
    const double start = MP_GetTimerCount();
    float result = 0.0f;
    const std::int64_t count = static_cast<std::int64_t>(width) * height / 9;
    if (Usable(width, height, image) && count > 0)
    {
        EstimateJob job{width, height, image, 3, {}};
        result = RunSlots(GridRows<ColourSample, 0>, job) * kThird / static_cast<float>(count);
    }
    if (Timed()) std::printf("%11.4f ms Estimate Color - %f\r\n", MP_GetElapsedMs(start), result);
    return result;
}

float MP_EstimateGamma(int width, int height, const std::uint16_t* image)
{
    const double start = MP_GetTimerCount();
    float result = 0.5f;
    const std::int64_t count = static_cast<std::int64_t>(height) * (width / 2) / 2;
    if (Usable(width, height, image) && count > 0)
    {
        EstimateJob job{width, height, image, 2, {}};
        result =
            RunSlots(GridRows<BrightnessSample, 0>, job) * kThird * kInv65535 / static_cast<float>(count);
    }
    if (Timed()) std::printf("%11.4f ms Estimate Gamma - %f\r\n", MP_GetElapsedMs(start), result);
    return result;
}

float MP_EstimateSharpen(int width, int height, int step, const std::uint16_t* image)
{
    const double start = MP_GetTimerCount();
    float result = 0.0f;
    // The count assumes every third pixel whatever the step, as the optimizer's scale expects.
    const std::int64_t count = CentreCount(width, height, 3);
    if (Usable(width, height, image) && count > 0)
    {
        EstimateJob job{width, height, image, MP_MaxI(step, 1), {}};
        result = MaskEstimate(RunSlots(GridRows<SharpnessSample, 1>, job), count);
    }
    if (Timed()) std::printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_GetElapsedMs(start), result);
    return result;
}

float MP_EstimateContrast(int width, int height, const std::uint16_t* image, float megapixels)
{
    const double start = MP_GetTimerCount();
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // The size check stops the shrinking for a target of 0 or below, which no size would meet.
    while (w * h > megapixels * 1000000.0f && w >= 1.0f && h >= 1.0f)
    {
        w = w * 0.95f;
        h = h * 0.95f;
    }
    const int tw = static_cast<int>(w);
    const int th = static_cast<int>(h);

    float result = 0.0f;
    if (Usable(width, height, image) && tw > 4 && th > 4)
    {
        auto* copy =
            static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(tw) * th * 6));
        if (!copy || MP_MT_ScaleImage(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                                      static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                                      static_cast<float>(width), static_cast<float>(height), image,
                                      copy) == MP_OUTOFMEMORY)
        {
            result = 0.01f;
        }
        else
        {
            float sum = 0.0f;
            for (int y = 1; y <= th - 2; ++y)
                for (int x = 1; x <= tw - 2; ++x)
                    sum += static_cast<float>(std::abs(Difference(copy, tw, x, y)));
            result = MaskEstimate(sum, static_cast<std::int64_t>(tw - 4) * (th - 4) * 6);
        }
    }
    if (Timed())
        std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_GetElapsedMs(start), megapixels,
                    result);
    return result;
}
