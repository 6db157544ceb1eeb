/*
 * Builds a six-point brightness curve from two sliders, applies it once or twice and stretches the
 * result between a measured black and white level; a separate head balances the channels by
 * bisecting their midtones. Dynamic chooses the route: a full work image when a pre-filter or
 * final blend is in play, otherwise StreamedDynamic, which sends the pixels twice through small
 * blocks. The colour balance counts levels with LevelCounts, tries midtones against the source and
 * measures each result. Settings travel by block number in the parameter record, so steps that
 * rewrite blocks do it in a copy.
 */
#include "engine/tonemap/dynlum.h"

#include "engine/colour/bwstretch.h"
#include "engine/colour/frame.h"
#include "engine/colour/rgbtransform.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/task.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/bwpoint.h"
#include "engine/tonemap/gradation.h"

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
// Block of p with the layer type at [0] and the opacity in percent at [1], as Dynamic reads them.
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// The twelve curve floats replace the intensity slider in block 0 of copy, so the sliders are read
// from params, which still has them for a second pass.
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

// The head through a work image: for a pre-filter (its weights need the whole picture) or a final
// blend with the source.
int DynamicWithWorkImage(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                         int b, Params* params, int curvePasses)
{
    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>();
    const std::uint16_t* input = source;
    // The first pass reads the source, a second one reads and writes the work image in place. The
    // copy is refilled each time because the curve has overwritten its block 0.
    for (int pass = 0; pass < curvePasses; ++pass)
    {
        *copy = *params;
        WriteCurve(copy.get(), params);
        const int r = MP_calcPixelGradationLagrange(width, height, input, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;
        input = work.image;
    }
    *copy = *params;
    // Refilling the copy brought the intensity slider back into p[0][0], which the weighted point
    // takes as its spread, so it is set to 0 here.
    copy->p[0][0] = 0.0f;
    MP_PlainBlocks(copy.get(), 1, 2);
    const int r = MP_calcPixelWeighedBW(width, height, work.image, work.image, a, b, copy.get());
    if (r != MP_SUCCESS) return r;
    return Finish(width, height, source, work.image, destination, params);
}

// The head without a work image: the curve and the black and white point are point operations, so
// the pixels go through a small block per stripe, once for the histogram of the curve's result and
// once more for the result itself, which is written straight into the destination.
class StreamedDynamic
{
public:
    // Keeps the bare pointers, so both images and the record must stay alive until Run has
    // returned.
    StreamedDynamic(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                    const Params* params, int curvePasses)
        : width_(width), height_(height), source_(source), destination_(destination), params_(params),
          curvePasses_(curvePasses)
    {
    }

    // Gain table, counting pass, summing, stretch table, writing pass: each stage reads what an
    // earlier one left in the shared block, so the order is fixed. The abort switch is looked at
    // up to the writing pass, so MP_ABORTED means the destination has not been touched.
    int Run()
    {
        // Every block before the first pass: a shortage leaves the destination as it was.
        stripes_ = std::max(1, std::min(MP_UI_GetThreadCount(), height_));
        // One allocation for four areas: gains, counts per stripe, pixel blocks per stripe and the
        // stretch table. With 8 stripes and 4-byte floats that is 262144 + 131072 + 8 * (262144 +
        // 49152) = 2883584 bytes.
        const std::size_t bytes = kLevels * sizeof(float) + kLevels * sizeof(std::uint16_t) +
                                  static_cast<std::size_t>(stripes_) *
                                      (kLevels * sizeof(std::uint32_t) + 3 * kBlockPixels * sizeof(std::uint16_t));
        block_.reset(static_cast<char*>(std::malloc(bytes)));
        if (!block_) return MP_OUTOFMEMORY;
        // The 4-byte tables come first and the 16-bit ones last, so every area starts aligned
        // without padding. A change of order or size here must be matched in the sum above.
        gain_ = reinterpret_cast<float*>(block_.get());
        counts_ = reinterpret_cast<std::uint32_t*>(gain_ + kLevels);
        blocks_ = reinterpret_cast<std::uint16_t*>(counts_ + static_cast<std::size_t>(stripes_) * kLevels);
        stretch_ = blocks_ + static_cast<std::size_t>(stripes_) * 3 * kBlockPixels;

        // This copy takes the curve now and the measured levels later, which leaves the caller's
        // record as it was.
        auto record = std::make_unique<Params>(*params_);
        WriteCurve(record.get(), params_);
        TaskFuncParams tfp;
        tfp.params = record.get();
        tfp.task_data = gain_;
        MP_RunStripes(MP_TaskFillGradationLUT, tfp, 0, kLevels);
        // A stripe that did not start leaves its part of the gain table unfilled, so the table
        // must not be used after an abort.
        if (MP_UI_GetAbort()) return MP_ABORTED;

        tfp.task_data = this;
        // A lambda without captures converts to a plain function pointer; the object reaches it
        // through task_data.
        MP_RunStripesOf([](TaskFuncParams t) { static_cast<StreamedDynamic*>(t.task_data)->CountStripe(t); },
                        tfp, 0, height_, stripes_);
        // Tables of stripes that never started hold no counts.
        if (MP_UI_GetAbort()) return MP_ABORTED;
        // Stripe 0's table doubles as the total. A 32-bit count holds 4294967295 samples, enough
        // for 1431655765 pixels even if all their samples share one level.
        for (int k = 1; k < stripes_; ++k)
        {
            const std::uint32_t* from = counts_ + static_cast<std::size_t>(k) * kLevels;
            for (int i = 0; i < kLevels; ++i)
                counts_[i] += from[i];
        }
        float black = 0.0f, white = 1.0f;
        // The three channels share one histogram, so the total is samples, not pixels: 4000 x 3000
        // gives 36000000. The cast comes first to make the whole product 64 bits wide.
        MP_WeighedBWLevels(counts_, static_cast<std::uint64_t>(width_) * height_ * 3, 0.0, &black, &white);
        MP_ReportOperationProgress(0.5f);

        // tfp.params still points to this record, so the levels have to be stored before the table
        // task starts.
        record->lummin = black;
        record->lummax = white;
        MP_ColourContext table;
        table.table = stretch_;
        tfp.task_data = &table;
        MP_RunStripes(MP_TaskBWPointLUT, tfp, 0, kLevels);
        if (MP_UI_GetAbort()) return MP_ABORTED;

        // From here on nothing can fail: the stripes start whatever the abort switch says, as a
        // picture left half written could not be put back.
        tfp.task_data = this;
        for (int k = 0; k < stripes_; ++k)
        {
            // The end of stripe k is the start of stripe k + 1, so the rows are covered once
            // without gaps. The stripe number selects the scratch block, so two running tasks must
            // not share one.
            tfp.y_start = MP_StripeEnd(0, height_, k, stripes_);
            tfp.y_end = MP_StripeEnd(0, height_, k + 1, stripes_);
            tfp.stripe = k;
            if (tfp.y_end > tfp.y_start)
                MP_RunTask([](TaskFuncParams t) { static_cast<StreamedDynamic*>(t.task_data)->WriteStripe(t); },
                           tfp);
        }
        // The tasks work on this object and its block, both of which go away soon after Run
        // returns, so it has to wait for them.
        MP_WaitTasks();
        MP_ReportOperationProgress(1.0f);
        return MP_SUCCESS;
    }

private:
    // Number of values of a 16-bit sample, and so the length of every table and histogram in this
    // class.
    static constexpr int kLevels = 65536;
    static constexpr std::size_t kBlockPixels = 8192;

    // The curve (once or twice) over the pixels [first, first + n) into the stripe's block.
    const std::uint16_t* Curve(int stripe, std::size_t first, std::size_t n) const
    {
        // Each stripe has its own 3 * 8192 samples, so the tasks write to separate memory. The
        // returned block holds its values until the same stripe asks for the next one.
        std::uint16_t* block = blocks_ + static_cast<std::size_t>(stripe) * 3 * kBlockPixels;
        MP_ApplyGradationGain(source_ + 3 * first, block, n, gain_, params_);
        // Further passes run in place over the block, so two passes give the curve of the curve.
        for (int pass = 1; pass < curvePasses_; ++pass)
            MP_ApplyGradationGain(block, block, n, gain_, params_);
        return block;
    }

    // Cuts the stripe into runs of pixels that ignore row ends: 200 rows of 100 pixels are 20000
    // pixels and come as 8192, 8192 and 3616. The callback gets the first pixel's index, the run's
    // length and the curved samples.
    template <class Use> void Blocks(const TaskFuncParams& t, Use use) const
    {
        const std::size_t last = static_cast<std::size_t>(t.y_end) * width_;
        for (std::size_t p = static_cast<std::size_t>(t.y_start) * width_; p < last; p += kBlockPixels)
        {
            const std::size_t n = std::min(kBlockPixels, last - p);
            use(p, n, Curve(t.stripe, p, n));
        }
    }

    void CountStripe(const TaskFuncParams& t) const
    {
        std::uint32_t* counts = counts_ + static_cast<std::size_t>(t.stripe) * kLevels;
        // Memory from malloc is not zeroed, so each stripe clears its own table before counting.
        std::fill(counts, counts + kLevels, 0u);
        Blocks(t,
               [&](std::size_t, std::size_t n, const std::uint16_t* curved)
               {
                   for (std::size_t i = 0; i < 3 * n; ++i)
                       ++counts[curved[i]];
               });
    }

    // Works the curve out again instead of storing it from the counting pass, then maps it through
    // the stretch table. A block is read in full before the same positions are written.
    void WriteStripe(const TaskFuncParams& t) const
    {
        Blocks(t, [&](std::size_t p, std::size_t n, const std::uint16_t* curved)
               { MP_LookupSamples(curved, destination_ + 3 * p, 3 * n, stretch_); });
    }

    struct Free
    {
        // The block comes from std::malloc, so it must go back through std::free and not delete.
        void operator()(char* p) const { std::free(p); }
    };

    const int width_;
    const int height_;
    const std::uint16_t* const source_;
    std::uint16_t* const destination_;
    const Params* const params_;
    const int curvePasses_;
    int stripes_ = 1;
    // Owns the allocation; the four pointers after it point inside and are not to be freed.
    std::unique_ptr<char, Free> block_;
    float* gain_ = nullptr;
    std::uint32_t* counts_ = nullptr;
    std::uint16_t* blocks_ = nullptr;
    std::uint16_t* stretch_ = nullptr;
};

int Dynamic(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a, int b,
            Params* params, int curvePasses)
{
    // The final blend's decision needs its local adjustments prepared (the work image path prepares
    // them again at its end, after the heads it calls).
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const int layertype = MP_SliderInt(params->p[kLayerBlock][0], 0, 1 << 16);
    // The slider is in percent: 75 becomes an opacity of 0.75.
    const float layeropa = static_cast<float>(params->p[kLayerBlock][1] * 0.01);
    if (MP_UI_GetPreFilterFlags() > 0 || MP_NeedsEffectBlend(layertype, layeropa, params))
        return DynamicWithWorkImage(width, height, source, destination, a, b, params, curvePasses);
    return StreamedDynamic(width, height, source, destination, params, curvePasses).Run();
}

// Per channel the smallest level whose running count reaches `count`.
int LevelReaching(const std::int32_t* histogram, std::int64_t count)
{
    // With counts 3, 0, 5 at levels 0 to 2 and a wanted count of 4, the sums run 3, 3, 8 and the
    // answer is 2. A count of 0 gives level 0 even if that level is empty, and a count above the
    // total falls through to 65535.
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
        const int slots =
            static_cast<std::int64_t>(width) * height < kSmall ? 1 : std::max(1, MP_UI_GetThreadCount());
        // The vector reports a shortage by throwing; it is turned into false so that the head can
        // answer with a return code.
        try
        {
            counts_.assign(static_cast<std::size_t>(slots) * kSlot, 0);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        slots_ = slots;
        return true;
    }

    // Counts image into the first slot's histograms and returns the number of pixels counted.
    std::int64_t Count(const std::uint16_t* image, int width, int height, int step)
    {
        image_ = image;
        width_ = width;
        step_ = step;
        // Rounded up because sampling starts at row 0: height 5 at step 2 takes rows 0, 2 and 4,
        // and (5 + 1) / 2 = 3.
        rows_ = (height + step - 1) / step;
        const std::int64_t columns = (width + step - 1) / step;
        // The limit applies to the sampled pixels, so a coarse step may need a single slot where
        // step 1 used several. No more slots than sampled rows, or some would have nothing to
        // count.
        const int n = columns * rows_ < kSmall ? 1 : std::min(slots_, rows_);
        n_ = n;
        // Earlier counts are still in the table. Clearing the first n slots is enough, as the
        // later ones are neither filled nor summed this time.
        std::fill(counts_.begin(), counts_.begin() + static_cast<std::ptrdiff_t>(n) * kSlot, 0);
        TaskFuncParams tfp;
        tfp.task_data = this;
        MP_RunStripesOf(
            [](TaskFuncParams t)
            {
                // The range runs over slots, not rows, so a stripe that is given several numbers
                // fills each slot in turn.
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

    // Points into slot 0, where the sum ends up; the next Count overwrites it.
    const std::int32_t* Channel(int c) const { return counts_.data() + static_cast<std::size_t>(c) * 65536; }

private:
    // Three tables of 65536 counts in a row, in the order of the pixel's samples.
    static constexpr std::size_t kSlot = 3 * 65536;
    // Below this many pixels one slot is cheaper than clearing and summing several.
    static constexpr std::int64_t kSmall = 65536;

    void CountSlot(int k)
    {
        std::int32_t* hist = counts_.data() + static_cast<std::size_t>(k) * kSlot;
        for (int r = MP_StripeEnd(0, rows_, k, n_); r < MP_StripeEnd(0, rows_, k + 1, n_); ++r)
        {
            // r numbers the sampled rows, so the picture row is r * step_: r = 3 at step 2 reads
            // row 6.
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

// e shifts all four inner points one way, while g lifts the lower two and lowers the upper two. At
// intensity 0.5 both are 0 and the diagonal remains, whatever the compression. Intensity 0.75 with
// compression 0.5 gives e = 0.5 and g = 0.25, so the inner heights are 0.32, 0.525, 0.675 and
// 0.83.
void MP_DynamicLuminanceCurve(float intensity, float compression, float points[12])
{
    const float e = 2.0f * (intensity - 0.5f);
    const float g = 2.0f * std::fabs(intensity - 0.5f) * compression;
    const bool darker = e < 0.0f;
    // Darkening moves the point at 0.6 the furthest (0.26), brightening the one at 0.4 (0.21).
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
    // The cast drops the fraction towards zero: depth 0 gives 5 steps, 0.5 gives 5 + 3 = 8 and 1
    // gives 11.
    const int iterations = 5 - static_cast<int>(-6.0f * params->p[1][0]);
    // One work image and one set of histograms serve every iteration.
    MP_WorkImage work(width, height);
    LevelCounts histograms;
    if (!histograms.Allocate(width, height)) return MP_OUTOFMEMORY;
    if (!work.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>(*params);

    histograms.Count(source, width, height, 1);
    float low[3], high[3];
    // Black sits where 0.25 percent of the pixels are reached, white at 99.999 percent, so a few
    // stray pixels do not set the range. For 4000 x 3000 these are about 30000 and 11999880
    // pixels.
    const auto lowCount = static_cast<std::int64_t>(width * 0.0025f * height);
    const auto highCount = static_cast<std::int64_t>(height * (width * 0.99999f));
    for (int c = 0; c < 3; ++c)
    {
        low[c] = static_cast<float>(LevelReaching(histograms.Channel(c), lowCount) * (1.0 / 65535.0));
        high[c] = static_cast<float>(LevelReaching(histograms.Channel(c), highCount) * (1.0 / 65535.0));
    }

    // The steps halve from 0.25, so five of them move a midtone by at most 0.484375 and it stays
    // between 0 and 1.
    float mid[3] = {0.5f, 0.5f, 0.5f};
    float step[3] = {0.25f, 0.25f, 0.25f};
    // Every iteration gets an equal share of the progress range; the test avoids a division by
    // zero.
    if (iterations > 0) g_OperationProgressSpan /= static_cast<float>(iterations);
    for (int it = 0; it < iterations; ++it)
    {
        for (int c = 0; c < 3; ++c)
        {
            // Channel c uses blocks 3c to 3c + 2 for low, mid and high, so channel 1 has blocks 3,
            // 4 and 5.
            copy->p[3 * c][0] = low[c];
            copy->p[3 * c + 1][0] = mid[c];
            copy->p[3 * c + 2][0] = high[c];
        }
        MP_PlainBlocks(copy.get(), 9, 10);
        // Each trial starts from the source again, so rounding does not add up over the
        // iterations, and the last trial is the picture that gets finished.
        const int r = MP_calcPixelRGBTransform(width, height, source, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;

        // Step 2 counts about a quarter of the pixels, which is enough to place a median.
        const std::int64_t counted = histograms.Count(work.image, width, height, 2);
        for (int c = 0; c < 3; ++c)
        {
            // Half of the counted pixels marks the median. The search relies on the median rising
            // with mid: above the target mid goes down, at or below it mid goes up.
            if (LevelReaching(histograms.Channel(c), counted / 2) > target)
                mid[c] -= step[c];
            else
                mid[c] += step[c];
            step[c] *= 0.5f;
        }
        g_OperationProgressStart += g_OperationProgressSpan;
    }
    // Takes params and not the copy, whose layer and geometry blocks 2 and 3 now hold channel
    // levels.
    return Finish(width, height, source, work.image, destination, params);
}
