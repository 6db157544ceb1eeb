/*
 * Builds tone effects out of other heads, each run on a private copy of the parameter record and
 * writing into a temporary work image. One path applies a luminance curve once or twice and then a
 * weighted step. The other measures channel histograms and searches for the middle point of each
 * channel by halving steps. Both end in Finish, which alone writes the destination, so a step that
 * fails earlier leaves it as it was. Layer and geometry blocks are made plain in the copies, so
 * blending happens once, at the end.
 */
#include "engine/mp_tm_dynlum.h"

#include "engine/mp_colour_rgbtransform.h"
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_task.h"
#include "engine/mp_tm_blend.h"
#include "engine/mp_tm_bwpoint.h"
#include "engine/mp_tm_gradation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Block numbers in the caller's record. The record copies use other numbers, since each called
// head expects its layer and geometry blocks right after its own values.
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// Turns the caller's two sliders into curve points in block 0 of the copy. The compression has to
// come from params, because block 1 of the copy becomes the plain layer block.
void WriteCurve(Params* copy, const Params* params)
{
    MP_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], copy->p[0]);
    MP_PlainBlocks(copy, 1, 2);
}

int Finish(int width, int height, const std::uint16_t* source, const std::uint16_t* work,
           std::uint16_t* destination, Params* params)
{
    return MP_FinishEffect(width, height, source, work, destination, params, kLayerBlock, kGeometryBlock);
}

// Runs the curve curvePasses times, then the weighted step, then the blend. The count must be at
// least 1, because the weighted step takes its input from the work image that the first pass
// fills.
int Dynamic(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a, int b,
            Params* params, int curvePasses)
{
    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>();
    const std::uint16_t* input = source;
    for (int pass = 0; pass < curvePasses; ++pass)
    {
        *copy = *params;
        // The copy is refreshed from the caller's record before each pass, since the called head
        // receives it as a writable record.
        WriteCurve(copy.get(), params);
        const int r = MP_calcPixelGradationLagrange(width, height, input, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;
        // From the second pass on, input and output are the same buffer, so the curve head has to
        // work in place.
        input = work.image;
    }
    *copy = *params;
    // Block 0 of the fresh copy holds the caller's intensity again, so its first value is replaced
    // before the next head gets the record.
    copy->p[0][0] = 0.0f;
    MP_PlainBlocks(copy.get(), 1, 2);
    const int r = MP_calcPixelWeighedBW(width, height, work.image, work.image, a, b, copy.get());
    if (r != MP_SUCCESS) return r;
    return Finish(width, height, source, work.image, destination, params);
}

// Per channel the smallest level whose running count reaches `count`.
int LevelReaching(const std::int32_t* histogram, std::int64_t count)
{
    // A count of 0 gives level 0 at once; a count above the histogram's total gives 65535.
    std::int64_t sum = 0;
    for (int k = 0; k < 65536; ++k)
    {
        sum += histogram[k];
        if (sum >= count) return k;
    }
    return 65535;
}

// Channel histograms of every step-th pixel of every step-th row, counted in one slot per stripe
// and summed afterwards: integer sums, so every thread count gives the same counts.
class LevelCounts
{
public:
    // Slots for the engine's thread count; one for a small image.
    bool Allocate(int width, int height)
    {
        // The product is formed in 64 bits, so large images do not overflow the comparison.
        const int slots =
            static_cast<std::int64_t>(width) * height < kSmall ? 1 : std::max(1, MP_UI_GetThreadCount());
        try
        {
            counts_.assign(static_cast<std::size_t>(slots) * kSlot, 0);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        // Set only after the allocation succeeded, so Count never spreads over slots that do not
        // exist.
        slots_ = slots;
        return true;
    }

    // Counts image into the first slot's histograms and returns the number of pixels counted.
    std::int64_t Count(const std::uint16_t* image, int width, int height, int step)
    {
        // The arguments are kept in members because the tasks reach them only through task_data.
        // Allocate must have succeeded before.
        image_ = image;
        width_ = width;
        step_ = step;
        // Rounded up, since row 0 is always sampled: height 5 with step 2 gives 3 rows, 0, 2 and
        // 4.
        rows_ = (height + step - 1) / step;
        const std::int64_t columns = (width + step - 1) / step;
        const int n = columns * rows_ < kSmall ? 1 : std::min(slots_, rows_);
        n_ = n;
        // Slot 0 still holds the totals of the previous call, so the slots in use are cleared
        // first.
        std::fill(counts_.begin(), counts_.begin() + static_cast<std::ptrdiff_t>(n) * kSlot, 0);
        TaskFuncParams tfp;
        tfp.task_data = this;
        MP_RunStripesOf(
            [](TaskFuncParams t)
            {
                // The range handed to a stripe counts slots here, not image rows.
                for (int k = t.y_start; k < t.y_end; ++k)
                    static_cast<LevelCounts*>(t.task_data)->CountSlot(k);
            },
            tfp, 0, n, n);
        for (int k = 1; k < n; ++k)
        {
            const std::int32_t* from = counts_.data() + static_cast<std::size_t>(k) * kSlot;
            for (std::size_t i = 0; i < kSlot; ++i)
                counts_[i] += from[i];
        }
        return columns * rows_;
    }

    // Reads slot 0, which holds the totals after Count; the next Count overwrites them. c is 0 to
    // 2.
    const std::int32_t* Channel(int c) const { return counts_.data() + static_cast<std::size_t>(c) * 65536; }

private:
    static constexpr std::size_t kSlot = 3 * 65536;
    // Below this many pixels one slot is cheaper than clearing and summing several.
    static constexpr std::int64_t kSmall = 65536;

    // Each slot has its own histograms, so stripes count without locking.
    void CountSlot(int k)
    {
        std::int32_t* hist = counts_.data() + static_cast<std::size_t>(k) * kSlot;
        // r numbers sampled rows, and the image row is r * step_. Neighbouring slots share a
        // boundary value, so no sampled row is counted twice or left out.
        for (int r = MP_StripeEnd(0, rows_, k, n_); r < MP_StripeEnd(0, rows_, k + 1, n_); ++r)
        {
            const std::uint16_t* px = image_ + static_cast<std::size_t>(r) * step_ * width_ * 3;
            for (int x = 0; x < width_; x += step_, px += 3 * step_)
            {
                ++hist[px[0]];
                ++hist[65536 + px[1]];
                ++hist[2 * 65536 + px[2]];
            }
        }
    }

    std::vector<std::int32_t> counts_;
    int slots_ = 1;
    int n_ = 1;
    const std::uint16_t* image_ = nullptr;
    int width_ = 0;
    int rows_ = 0;
    int step_ = 1;
};
} // namespace

void MP_DynamicLuminanceCurve(float intensity, float compression, float points[12])
{
    // Intensity 0.5 makes e and g zero and leaves the identity curve. Intensity 1 with compression
    // 0 gives e = 1 and the inner outputs 0.36, 0.61, 0.79 and 0.94. Compression raises the two
    // lower points and lowers the two upper ones, more strongly the further intensity is from 0.5.
    const float e = 2.0f * (intensity - 0.5f);
    const float g = 2.0f * std::fabs(intensity - 0.5f) * compression;
    const bool darker = e < 0.0f;
    const float k1 = darker ? 0.15f : 0.16f, k2 = darker ? 0.24f : 0.21f;
    const float k3 = darker ? 0.26f : 0.19f, k4 = darker ? 0.19f : 0.14f;
    const float values[12] = {0.0f, 0.0f,
                              0.2f, 0.2f + 0.16f * g + k1 * e,
                              0.4f, 0.4f + 0.08f * g + k2 * e,
                              0.6f, 0.6f - 0.08f * g + k3 * e,
                              0.8f, 0.8f - 0.16f * g + k4 * e,
                              1.0f, 1.0f};
    std::memcpy(points, values, sizeof(values));
}

int MP_calcPixelDynamicLuminance(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params)
{
    return Dynamic(width, height, source, destination, a, b, params, 1);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int a, int b, Params* params)
{
    return Dynamic(width, height, source, destination, a, b, params, 2);
}

int MP_calcPixelAutoRGBTransform(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params)
{
    const int target = static_cast<int>(params->p[0][0] * 65536.0f);
    // More iterations give a finer middle point: a slider of 0 gives 5, 0.5 gives 8 and 1 gives
    // 11.
    const int iterations = 5 - static_cast<int>(-6.0f * params->p[1][0]);
    // One work image and one set of histograms serve every iteration.
    MP_WorkImage work(width, height);
    LevelCounts histograms;
    if (!histograms.Allocate(width, height)) return MP_OUTOFMEMORY;
    if (!work.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>(*params);

    histograms.Count(source, width, height, 1);
    float low[3], high[3];
    // In a 1000 x 1000 image the low point is the level where about 2,500 samples are reached, and
    // the high point leaves at most about 10 above it. Multiplying in float avoids an integer
    // overflow of width * height.
    const auto lowCount = static_cast<std::int64_t>(width * 0.0025f * height);
    const auto highCount = static_cast<std::int64_t>(height * (width * 0.99999f));
    for (int c = 0; c < 3; ++c)
    {
        low[c] = static_cast<float>(LevelReaching(histograms.Channel(c), lowCount) * (1.0 / 65535.0));
        high[c] = static_cast<float>(LevelReaching(histograms.Channel(c), highCount) * (1.0 / 65535.0));
    }

    // Halving search per channel: 0.5 moves by 0.25, then 0.125 and so on, which keeps every tried
    // value between 0 and 1.
    float mid[3] = {0.5f, 0.5f, 0.5f};
    float step[3] = {0.25f, 0.25f, 0.25f};
    // Each iteration gets an equal slice of the progress range, and the start moves on by one
    // slice after each.
    if (iterations > 0) g_OperationProgressSpan /= static_cast<float>(iterations);
    for (int it = 0; it < iterations; ++it)
    {
        for (int c = 0; c < 3; ++c)
        {
            copy->p[3 * c][0] = low[c];
            copy->p[3 * c + 1][0] = mid[c];
            copy->p[3 * c + 2][0] = high[c];
        }
        // Blocks 0 to 8 hold three values per channel, so the plain layer and geometry follow in 9
        // and 10. The medians are then measured on the unblended transform.
        MP_PlainBlocks(copy.get(), 9, 10);
        // Starts from the source every time, so the trials do not build on each other.
        const int r = MP_calcPixelRGBTransform(width, height, source, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;

        const std::int64_t counted = histograms.Count(work.image, width, height, 2);
        for (int c = 0; c < 3; ++c)
        {
            // Compares the channel's median, taken from every second pixel of every second row,
            // with the target. If 0.5 comes out too high, 0.25 is tried, and if that is not too
            // high, 0.375. The search relies on the median rising with mid.
            if (LevelReaching(histograms.Channel(c), counted / 2) > target)
                mid[c] -= step[c];
            else
                mid[c] += step[c];
            step[c] *= 0.5f;
        }
        g_OperationProgressStart += g_OperationProgressSpan;
    }
    return Finish(width, height, source, work.image, destination, params);
}
