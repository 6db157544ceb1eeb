/*
 * Computes the mean luminance of an RGB48 image by way of a 65536-bin histogram. The entry point
 * allocates one histogram per stripe, lets CountStripe fill them in parallel, then merges the
 * counts into a weighted sum. A stripe writes only to its own block of the table, so the tasks
 * need no locking, but the merge must come after the stripes have run.
 */
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/measure.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace
{
constexpr int kBins = 65536;

struct HistogramTask
{
    const std::uint16_t* image;
    int width;
    int height;
    int stripes;
    float wr, wg, wb;
    std::uint32_t* table; // stripes × kBins counts, one histogram per stripe
};

void CountStripe(TaskFuncParams t)
{
    const auto* d = static_cast<const HistogramTask*>(t.task_data);
    // The histogram index is recovered from the stripe's first row, so d->stripes must be the
    // count given to MP_RunStripesOf.
    int stripe = 0;
    while (stripe + 1 < d->stripes && MP_StripeEnd(0, d->height, stripe + 1, d->stripes) <= t.y_start)
        ++stripe;
    std::uint32_t* counts = d->table + static_cast<std::size_t>(stripe) * kBins;
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        const std::uint16_t* p = d->image + static_cast<std::size_t>(y) * d->width * 3;
        for (int x = 0; x < d->width; ++x, p += 3)
        {
            const float l = d->wr * p[0] + d->wg * p[1] + d->wb * p[2];
            // Rounds to the nearest bin; the clamp keeps the index inside the table should the
            // weights sum to slightly over 1.
            const int bin = std::clamp(static_cast<int>(l + 0.5f), 0, kBins - 1);
            ++counts[bin];
        }
    }
}
} // namespace

float MP_MT_LuminanceHistogram(float width, float height, const std::uint16_t* image)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (!image || w <= 0 || h <= 0) return 0.0f;
    const int stripes = std::clamp(MP_UI_GetThreadCount(), 1, h);
    // The trailing () zeroes the counts, which the tasks only increment.
    std::unique_ptr<std::uint32_t[]> table(new (std::nothrow)
                                               std::uint32_t[static_cast<std::size_t>(stripes) * kBins]());
    if (!table) return 0.0f;
    HistogramTask data{image, w, h, stripes, 0.0f, 0.0f, 0.0f, table.get()};
    MP_UI_GetLuminanceWeights(&data.wr, &data.wg, &data.wb);
    TaskFuncParams tfp;
    tfp.task_data = &data;
    MP_RunStripesOf(CountStripe, tfp, 0, h, stripes);
    // Exact integer merge, so the stripes' split never changes the answer.
    std::uint64_t sum = 0;
    // Starts at 1 because bin 0 adds nothing to the sum.
    for (int bin = 1; bin < kBins; ++bin)
    {
        std::uint64_t count = 0;
        for (int s = 0; s < stripes; ++s) count += table[static_cast<std::size_t>(s) * kBins + bin];
        sum += static_cast<std::uint64_t>(bin) * count;
    }
    const double mean = static_cast<double>(sum) / 65535.0 / (static_cast<double>(w) * h);
    return static_cast<float>(std::clamp(mean, 0.0, 1.0));
}
