/*
 * Turns RGB48 images into small-valued level bitmaps, scores how well two such bitmaps agree, and
 * moves RGB48 pixels by shift, rotation, scale or an arbitrary quad. A score starts with a
 * luminance histogram whose percentiles become level boundaries; the bitmap is then mapped,
 * blurred and compared with a reference prepared the same way. The rotation and zoom scores look
 * up the level bitmap at transformed positions, so a candidate can be judged without resampling
 * the image, and the warps apply the chosen geometry afterwards. Level count, sampling rates and
 * the rotation scoring mode come from global settings, so scores are comparable only while those
 * stay unchanged. Row work is split into stripes that write disjoint rows.
 */
#include "document/alignment_primitives.h"

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "platform/memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// One histogram bin and one table entry per 14-bit luminance value; a lookup table handed to the
// mapping needs this many entries.
constexpr int kLumBins = 16384;
constexpr int kTopBin = 16383;

using LumWeights = MP_IntegerWeights;

inline int Luminance14(const std::uint16_t* px, const LumWeights& w)
{
    // A 16-bit channel times a 14-bit weight gives 30 bits, so the shift by 16 leaves 14. With
    // weights adding up to 16384, white gives 65535 * 16384 >> 16 = 16383. The clamp below keeps
    // weights that add up to more from indexing past the table.
    const std::uint32_t y = (px[0] * w.r + px[1] * w.g + px[2] * w.b) >> 16;
    return y > static_cast<std::uint32_t>(kTopBin) ? kTopBin : static_cast<int>(y);
}

struct MapLevelsJob
{
    const std::uint16_t* source;
    std::uint8_t* destination;
    int width;
    LumWeights weights;
    const std::uint8_t* table;
};

// Maps the stripe's rows through the lookup table. The main loop takes four pixels at a time and
// the second one the last width % 4, so both must apply the same mapping.
void MapLevelsRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const MapLevelsJob*>(tfp.task_data);
    const int w = job->width;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* s = job->source + static_cast<std::size_t>(y) * w * 3;
        std::uint8_t* d = job->destination + static_cast<std::size_t>(y) * w;
        int x = 0;
        for (; x + 4 <= w; x += 4)
        {
            d[x] = job->table[Luminance14(s + 3 * x, job->weights)];
            d[x + 1] = job->table[Luminance14(s + 3 * x + 3, job->weights)];
            d[x + 2] = job->table[Luminance14(s + 3 * x + 6, job->weights)];
            d[x + 3] = job->table[Luminance14(s + 3 * x + 9, job->weights)];
        }
        for (; x < w; ++x)
            d[x] = job->table[Luminance14(s + 3 * x, job->weights)];
    }
}

// The shared body of the three level-bitmap builders; they differ in sampling, percentages and in
// how many of the percentile boundaries split the levels.
void BuildLevelBitmap(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                      bool everyPixel, const int* percentages, int count, int firstLevelBoundary,
                      int topIndex, float* low, float* middle, float* top)
{
    // On bad input the three output fractions stay unwritten as well as the bitmap, so a caller
    // that reads them must have set them beforehand.
    if (!source || !destination || width <= 0 || height <= 0) return;
    const LumWeights w = MP_IntegerLuminanceWeights();
    std::vector<std::uint32_t> histogram(kLumBins, 0);
    // Sampling thins out only from 800 pixels a side: a width of 4000 gives step 10 and 400
    // columns, 1000 gives step 2 and 500 columns, 799 still gives step 1.
    const int stepx = everyPixel ? 1 : std::max(1, width / 400);
    const int stepy = everyPixel ? 1 : std::max(1, height / 400);
    std::uint64_t n = 0;
    for (int y = 0; y < height; y += stepy)
    {
        const std::uint16_t* row = source + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; x += stepx)
        {
            ++histogram[Luminance14(row + 3 * x, w)];
            ++n;
        }
    }

    float fractions[8] = {};
    int bin = 0;
    // running holds the number of samples in bins 0 to bin. Neither is reset between percentages,
    // so the percentages must be in ascending order.
    std::uint64_t running = histogram[0];
    for (int k = 0; k < count; ++k)
    {
        // The boundary is the first bin whose cumulative count exceeds the threshold. With 200
        // samples and 17 percent the threshold is 34, so the walk stops at the bin holding the
        // 35th darkest sample, or at the top bin at the latest.
        const auto threshold = static_cast<std::uint64_t>(static_cast<double>(n) * percentages[k] / 100.0);
        while (bin < kTopBin && running <= threshold)
        {
            ++bin;
            if (bin < kTopBin) running += histogram[bin];
        }
        // Dividing by about 16383 turns the bin into a fraction from 0 to 1, which is the unit the
        // callers receive in low, middle and top.
        fractions[k] = static_cast<float>(bin * 0.00006103888154029846);
    }

    std::uint8_t table[kLumBins];
    int boundaries[8];
    int levels = 0;
    for (int k = firstLevelBoundary; k < count; ++k)
        // The single-precision fraction scaled back in double: most boundaries fall one below their bin.
        boundaries[levels++] = static_cast<int>(static_cast<double>(fractions[k]) * 16383.0);
    for (int y = 0; y < kLumBins; ++y)
    {
        std::uint8_t level = 0;
        // The boundaries do not decrease, so the last one reached decides and the level equals the
        // number of boundaries at or below y. Boundaries 100, 200 and 300 put luminance 250 on
        // level 2. When two boundaries coincide, the level between them does not occur.
        for (int k = 0; k < levels; ++k)
            if (y >= boundaries[k]) level = static_cast<std::uint8_t>(k + 1);
        table[y] = level;
    }
    // The mapping gets the same integer weights as the histogram; with others the boundaries would
    // no longer cut the image at the chosen percentages.
    MP_MapLevels8Bit(slot, source, destination, width, height, 0, height, static_cast<int>(w.r),
                     static_cast<int>(w.g), static_cast<int>(w.b), table);

    if (low) *low = fractions[0];
    // Five percentages have their 50 at index 2 and three have it at index 1, so middle is the
    // median in both cases.
    if (middle) *middle = fractions[count == 5 ? 2 : 1];
    if (top) *top = fractions[topIndex];
}

// Describes one horizontal pass that reads image and writes scratch. The two must be different
// buffers, because a pixel's left neighbour is still needed after that neighbour's own result has
// been written.
struct BlurJob
{
    int width;
    int height;
    const std::uint8_t* image;
    std::uint8_t* scratch;
};

// Horizontal radius-2 pass: the window [x - 1, x + 2] with the edge pixels repeated.
void BlurRowsRadius2(TaskFuncParams tfp)
{
    const auto* job = static_cast<const BlurJob*>(tfp.task_data);
    const int w = job->width;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint8_t* s = job->image + static_cast<std::size_t>(y) * w;
        std::uint8_t* d = job->scratch + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
        {
            const int a = s[std::max(0, x - 1)];
            const int b = s[x];
            const int c = s[std::min(w - 1, x + 1)];
            const int e = s[std::min(w - 1, x + 2)];
            // Truncating division by four: levels 0, 1, 3, 3 add up to 7 and give 1. In a
            // two-level bitmap a pixel therefore stays 1 only if its whole window is 1. The mask
            // keeps six bits, which is ample for levels up to 5, but larger input values would
            // wrap at 64.
            d[x] = static_cast<std::uint8_t>(((a + b + c + e) >> 2) & 0x3f);
        }
    }
}

struct CompareJob
{
    const std::uint8_t* a;
    const std::uint8_t* b;
    int width;
    int height;
    std::int64_t* counts; // two per row; every stripe writes only its own rows
};

void CompareRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const CompareJob*>(tfp.task_data);
    const int w = job->width, h = job->height;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint8_t* ra = job->a + static_cast<std::size_t>(y) * w;
        const std::uint8_t* rb = job->b + static_cast<std::size_t>(y) * w;
        // The row that lands on row y when b is turned by 180 degrees; reading it from right to
        // left completes the turn without building a turned copy.
        const std::uint8_t* rt = job->b + static_cast<std::size_t>(h - 1 - y) * w;
        std::int64_t same = 0, turned = 0;
        for (int x = 0; x < w; ++x)
        {
            same += ra[x] == rb[x];
            turned += ra[x] == rt[w - 1 - x];
        }
        // Stored per row rather than added to a shared total, so the stripes need no lock; the
        // caller adds the rows up once they have finished.
        job->counts[2 * static_cast<std::size_t>(y)] = same;
        job->counts[2 * static_cast<std::size_t>(y) + 1] = turned;
    }
}

struct CopyJob
{
    const std::uint16_t* source;
    std::uint16_t* destination;
    int width;
};

void CopyRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const CopyJob*>(tfp.task_data);
    const std::size_t row = static_cast<std::size_t>(job->width) * 3;
    // The stripe is one contiguous block, so a single copy covers it. Source and destination must
    // not overlap.
    std::memcpy(job->destination + row * tfp.y_start, job->source + row * tfp.y_start,
                row * (tfp.y_end - tfp.y_start) * sizeof(std::uint16_t));
}
} // namespace

MP_IntegerWeights MP_IntegerLuminanceWeights()
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The conversion truncates, so the integer weights can add up to slightly less than 16384.
    // With 0.3, 0.59 and 0.11 they are 4915, 9666 and 1802, together 16383, and white then maps to
    // luminance 16382.
    return {static_cast<std::uint32_t>(r * 16384.0f), static_cast<std::uint32_t>(g * 16384.0f),
            static_cast<std::uint32_t>(b * 16384.0f)};
}

// Maps the rows from firstRow up to but not including endRow, after limiting both to the image.
// The destination is addressed from row 0 of the full bitmap, not from firstRow. The table needs
// 16384 entries, since the luminance is limited to 16383.
void MP_MapLevels8Bit(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                      int firstRow, int endRow, int wR, int wG, int wB, const std::uint8_t* table)
{
    if (!source || !destination || !table || width <= 0) return;
    firstRow = std::max(0, firstRow);
    endRow = std::min(height, endRow);
    MapLevelsJob job{
        source,
        destination,
        width,
        {static_cast<std::uint32_t>(wR), static_cast<std::uint32_t>(wG), static_cast<std::uint32_t>(wB)},
        table};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunGroupStripes(MapLevelsRows, tfp, firstRow, endRow - firstRow, slot);
}

// Only the 95 percent boundary splits the levels, giving 0 and 1; the 17 and 50 percent values are
// worked out just for low and middle. Unlike the four- and six-level builders it counts every
// pixel in the histogram.
void MP_BuildMTB2(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top)
{
    static const int percentages[] = {17, 50, 95};
    BuildLevelBitmap(slot, source, destination, width, height, true, percentages, 3, 2, 2, low, middle, top);
}

// All three boundaries split the levels, giving 0 to 3, and they come from a subsampled histogram.
// The mapping itself still covers every pixel.
void MP_BuildMTB4(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top)
{
    static const int percentages[] = {17, 50, 83};
    BuildLevelBitmap(slot, source, destination, width, height, false, percentages, 3, 0, 2, low, middle, top);
}

// Five boundaries give levels 0 to 5. low and top are the 17 and 83 percent values, as in the
// four-level builder, so a caller can treat the two alike.
void MP_BuildMTB6(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top)
{
    static const int percentages[] = {17, 33, 50, 66, 83};
    BuildLevelBitmap(slot, source, destination, width, height, false, percentages, 5, 0, 4, low, middle, top);
}

// Picks the builder from the global setting; any value other than 2 or 6 means four levels.
// Bitmaps built under different settings use different level numbers, so both sides of a
// comparison must be built under the same one.
void MP_BuildMTB(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                 float* low, float* middle, float* top)
{
    switch (MP_align_mtb_size)
    {
    case 2:
        MP_BuildMTB2(slot, source, destination, width, height, low, middle, top);
        break;
    case 6:
        MP_BuildMTB6(slot, source, destination, width, height, low, middle, top);
        break;
    default:
        MP_BuildMTB4(slot, source, destination, width, height, low, middle, top);
        break;
    }
}

// Box blur over the window from x - radius + 1 to x + radius, 2 * radius pixels wide, with the
// edge pixels repeated. It blurs rows into scratch and then columns back into image. A radius of 0
// or less, or a failed allocation, leaves the image as it was, without any report to the caller.
void MP_BoxBlur8BitGeneric(int radius, int width, int height, std::uint8_t* image, std::uint8_t* scratch)
{
    if (!image || !scratch || width <= 0 || height <= 0) return;
    radius = std::min(radius, width - 1);
    if (radius <= 0) return;
    std::unique_ptr<std::uint32_t[]> sums(new (std::nothrow) std::uint32_t[width]);
    if (!sums) return;
    // A fixed-point reciprocal with 20 fraction bits replaces a division per pixel. It is exact
    // when 2 * radius is a power of two: radius 2 gives 262144, exactly a quarter. For radius 3 it
    // is rounded down to 174762, so a flat area of 255 comes out as 1530 * 174762 >> 20 = 254. The
    // product stays below 255 * 2^20 and fits 32 bits.
    const std::uint32_t factor = 1048576u / static_cast<std::uint32_t>(2 * radius);
    auto clampi = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };

    // Pass 1: running window sums along each row into the scratch.
    for (int y = 0; y < height; ++y)
    {
        const std::uint8_t* s = image + static_cast<std::size_t>(y) * width;
        std::uint8_t* d = scratch + static_cast<std::size_t>(y) * width;
        std::uint32_t sum = 0;
        for (int i = -radius + 1; i <= radius; ++i)
            sum += s[clampi(i, width - 1)];
        for (int x = 0; x < width; ++x)
        {
            d[x] = static_cast<std::uint8_t>((sum * factor) >> 20);
            // The pixel entering the next window is added and the one leaving it is dropped, so
            // the cost per pixel does not depend on the radius. Both indices are clamped exactly
            // as in the initial sum; otherwise the running sum would drift near the edges.
            sum += s[clampi(x + radius + 1, width - 1)];
            sum -= s[clampi(x - radius + 1, width - 1)];
        }
    }
    // Pass 2: running column sums from the scratch back into the image.
    for (int x = 0; x < width; ++x)
        sums[x] = 0;
    // Loads the column sums with the window of row 0. Rows outside the image count as the nearest
    // edge row, which also covers a radius larger than the height.
    for (int i = -radius + 1; i <= radius; ++i)
    {
        const std::uint8_t* s = scratch + static_cast<std::size_t>(clampi(i, height - 1)) * width;
        for (int x = 0; x < width; ++x)
            sums[x] += s[x];
    }
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* d = image + static_cast<std::size_t>(y) * width;
        const std::uint8_t* add =
            scratch + static_cast<std::size_t>(clampi(y + radius + 1, height - 1)) * width;
        const std::uint8_t* sub =
            scratch + static_cast<std::size_t>(clampi(y - radius + 1, height - 1)) * width;
        for (int x = 0; x < width; ++x)
        {
            // The sum is used before it moves on, since on entry it belongs to row y. The rows
            // added and dropped come from scratch, because the image rows above are already
            // overwritten.
            d[x] = static_cast<std::uint8_t>((sums[x] * factor) >> 20);
            sums[x] += add[x];
            sums[x] -= sub[x];
        }
    }
}

// Same window and, for values up to 63, the same result as the generic blur with radius 2, but
// with the rows spread over the task group. If the row of sums cannot be allocated, the image
// stays unblurred.
void MP_BoxBlur8BitRadius2(int slot, int width, int height, std::uint8_t* image, std::uint8_t* scratch)
{
    if (!image || !scratch || width <= 0 || height <= 0) return;
    std::unique_ptr<std::uint32_t[]> sums(new (std::nothrow) std::uint32_t[width]);
    if (!sums) return;
    BlurJob job{width, height, image, scratch};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    // The horizontal pass has to be complete before the column pass, which reads up to two rows
    // ahead and so crosses stripe borders.
    MP_RunGroupStripes(BlurRowsRadius2, tfp, 0, height, slot);

    // Pass 2 on the calling thread: the rows y - 1 .. y + 2 of the scratch, edges repeated.
    for (int y = 0; y < height; ++y)
    {
        const std::uint8_t* r0 = scratch + static_cast<std::size_t>(std::max(0, y - 1)) * width;
        const std::uint8_t* r1 = scratch + static_cast<std::size_t>(y) * width;
        const std::uint8_t* r2 = scratch + static_cast<std::size_t>(std::min(height - 1, y + 1)) * width;
        const std::uint8_t* r3 = scratch + static_cast<std::size_t>(std::min(height - 1, y + 2)) * width;
        std::uint8_t* d = image + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
        {
            sums[x] = static_cast<std::uint32_t>(r0[x]) + r1[x] + r2[x] + r3[x];
            d[x] = static_cast<std::uint8_t>((sums[x] >> 2) & 0x3f);
        }
    }
}

void MP_BoxBlur8Bit(int slot, int radius, int width, int height, std::uint8_t* image, std::uint8_t* scratch)
{
    // The parallel version serves radius 2 on images larger than 4 pixels both ways; everything
    // else takes the generic blur, where the radius may still be cut to width - 1.
    if (radius == 2 && width > 4 && height > 4)
        MP_BoxBlur8BitRadius2(slot, width, height, image, scratch);
    else
        MP_BoxBlur8BitGeneric(radius, width, height, image, scratch);
}

float MP_EqualFraction(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    // Bad input gives 0, which a caller cannot tell from two bitmaps that disagree everywhere.
    if (!a || !b || width <= 0 || height <= 0) return 0.0f;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    std::size_t equal = 0;
    for (std::size_t i = 0; i < n; ++i)
        equal += a[i] == b[i];
    return static_cast<float>(equal) / static_cast<float>(n);
}

float MP_EqualFractionGrid4(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0) return 0.0f;
    std::size_t equal = 0;
    for (int y = 0; y < height; y += 4)
    {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; x += 4)
            equal += a[row + x] == b[row + x];
    }
    // Rounds up, because the loops begin at 0 and include a final partial step: a width of 10
    // visits columns 0, 4 and 8, and (10 + 3) / 4 is 3.
    const std::size_t count = static_cast<std::size_t>((width + 3) / 4) * ((height + 3) / 4);
    return static_cast<float>(equal) / static_cast<float>(count);
}

// Builds the level bitmap of source, blurs it with radius 2 and returns its agreement with the
// reference. The order matters, as the reference has to be a blurred bitmap too. level is
// overwritten and afterwards holds the blurred bitmap; scratch holds only intermediate rows.
float MP_MTBMatchScore(int slot, const std::uint8_t* reference, std::uint8_t* scratch, std::uint8_t* level,
                       const std::uint16_t* source, int width, int height)
{
    MP_BuildMTB(slot, source, level, width, height, nullptr, nullptr, nullptr);
    MP_BoxBlur8Bit(slot, 2, width, height, level, scratch);
    return MP_EqualFraction(reference, level, width, height);
}

// Measures how well a matches b as it stands and turned by 180 degrees, both in one scan. Returns
// 1 on success; on bad input or a failed allocation it returns 0 and leaves the two outputs
// unwritten.
int MP_MT_CompareOrientation8Bit(const std::uint8_t* a, const std::uint8_t* b, int width, int height,
                                 float* asIs, float* turned)
{
    if (!a || !b || width <= 0 || height <= 0) return 0;
    std::unique_ptr<std::int64_t[]> counts(new (std::nothrow)
                                               std::int64_t[2 * static_cast<std::size_t>(height)]);
    if (!counts) return 0;
    CompareJob job{a, b, width, height, counts.get()};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(CompareRows, tfp, 0, height);
    std::int64_t same = 0, rotated = 0;
    for (int y = 0; y < height; ++y)
    {
        same += counts[2 * static_cast<std::size_t>(y)];
        rotated += counts[2 * static_cast<std::size_t>(y) + 1];
    }
    const auto n = static_cast<float>(static_cast<std::int64_t>(width) * height);
    if (asIs) *asIs = static_cast<float>(same) / n;
    if (turned) *turned = static_cast<float>(rotated) / n;
    return 1;
}

// Tells how many images of this size fit into the given memory with 64 KiB to spare, from 1 to 32.
// The answer is 1 even if a single image does not fit, since the test starts at two. For 100 x 100
// x 6 bytes and 200000 available, two need 185536 and fit, three need 245536 and do not, so the
// result is 2.
int MP_ProbeImageMemoryFor(std::uint64_t availableBytes, int width, int height, int bytesPerPixel)
{
    // Negative dimensions count as 0, and the product is formed in 64 bits so that large images do
    // not overflow.
    const std::uint64_t n = static_cast<std::uint64_t>(std::max(0, width)) *
                            static_cast<std::uint64_t>(std::max(0, height)) *
                            static_cast<std::uint64_t>(std::max(0, bytesPerPixel));
    int fits = 1;
    for (int k = 2; k <= 32; ++k)
    {
        if (k * n + 65536u > availableBytes) break;
        fits = k;
    }
    return fits;
}

int MP_ProbeImageMemory(int width, int height, int bytesPerPixel)
{
    // Trial allocations say nothing on a system that overcommits; the kernel's own estimate does.
    return MP_ProbeImageMemoryFor(Platform::AvailableMemoryBytes(), width, height, bytesPerPixel);
}

void MP_CopyRGB48(int stripeCount, int slot, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || source == destination) return;
    CopyJob job{source, destination, width};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    // Without a task group, or with a single stripe, the whole copy runs on the calling thread.
    if (slot < 0 || stripeCount <= 1)
    {
        tfp.y_start = 0;
        tfp.y_end = height;
        CopyRows(tfp);
        return;
    }
    int start = 0;
    for (int i = 1; i <= stripeCount; ++i)
    {
        const int end = MP_StripeEnd(0, height, i, stripeCount);
        tfp.y_start = start;
        tfp.y_end = end;
        // With more stripes than rows some stripes are empty and start no task. Each stripe begins
        // where the previous one ended, so no row is skipped or copied twice.
        if (end > start) MP_StartGroupTask(CopyRows, tfp, slot);
        start = end;
    }
    // The tasks read job, which lives in this stack frame, so the function must not return before
    // they have finished.
    MP_WaitForTaskGroup(slot);
}

// Destination pixel (x, y) takes source pixel (x + dx, y + dy), so a positive dx moves the picture
// to the left. Positions outside repeat the nearest edge pixel. The buffers must differ, since
// source pixels are read again after their own position has been written.
void MP_ShiftRGB48(int dx, int dy, int width, int height, int firstRow, int endRow,
                   std::uint16_t* destination, const std::uint16_t* source)
{
    if (!source || !destination || width <= 0 || height <= 0) return;
    firstRow = std::max(0, firstRow);
    endRow = std::min(height, endRow);
    // A shift by the full width already reads nothing but the edge column, so the limit changes no
    // pixel; it keeps x + dx from overflowing.
    dx = std::clamp(dx, -width, width);
    for (int y = firstRow; y < endRow; ++y)
    {
        const int sy = std::clamp(y + dy, 0, height - 1);
        const std::uint16_t* s = source + static_cast<std::size_t>(sy) * width * 3;
        std::uint16_t* d = destination + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x)
        {
            const int sx = std::clamp(x + dx, 0, width - 1);
            d[3 * x] = s[3 * sx];
            d[3 * x + 1] = s[3 * sx + 1];
            d[3 * x + 2] = s[3 * sx + 2];
        }
    }
}

// Averages a box of source pixels around each destination sample, within the region from (x0, y0)
// to (x1, y1). dstStride counts samples, not bytes, and source rows lie srcWidth samples apart.
void MP_DownscaleGrey16Box(int dstWidth, int dstHeight, int dstStride, int srcWidth, int srcHeight, float x0,
                           float y0, float x1, float y1, const std::int16_t* source,
                           std::int16_t* destination)
{
    if (!source || !destination || dstWidth <= 0 || dstHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
    const float sx = (x1 - x0) / static_cast<float>(dstWidth);
    const float sy = (y1 - y0) / static_cast<float>(dstHeight);
    // The box spans 2 * hx + 1 pixels. At a step of 4, hx is 2 and the sample at column 4 averages
    // columns 2 to 6, so neighbouring boxes share their border column. Below a step of 2, hx is 0
    // and a single column is taken.
    const int hx = static_cast<int>(sx / 2.0f);
    const int hy = static_cast<int>(sy / 2.0f);
    const int ox = static_cast<int>(x0);
    const int oy = static_cast<int>(y0);
    for (int i = 0; i < dstHeight; ++i)
    {
        const int cy = oy + static_cast<int>(sy * static_cast<float>(i));
        const int ya = std::clamp(cy - hy, 0, srcHeight - 1);
        const int yb = std::clamp(cy + hy, 0, srcHeight - 1);
        std::int16_t* d = destination + static_cast<std::size_t>(i) * dstStride;
        for (int j = 0; j < dstWidth; ++j)
        {
            const int cx = ox + static_cast<int>(sx * static_cast<float>(j));
            const int xa = std::clamp(cx - hx, 0, srcWidth - 1);
            const int xb = std::clamp(cx + hx, 0, srcWidth - 1);
            std::int64_t sum = 0;
            for (int y = ya; y <= yb; ++y)
            {
                const std::int16_t* s = source + static_cast<std::size_t>(y) * srcWidth;
                for (int x = xa; x <= xb; ++x)
                    sum += s[x];
            }
            // Divides by the clamped box, so samples at the border average just the pixels that
            // exist instead of darkening. Clamping both ends also means that the box holds at
            // least one pixel.
            const float inv = 1.0f / static_cast<float>((yb - ya + 1) * (xb - xa + 1));
            d[j] = static_cast<std::int16_t>(static_cast<int>(inv * static_cast<float>(sum)));
        }
    }
}

// Applies one power curve to all three channels through a table with an entry for each 16-bit
// value. Source and destination may be the same buffer. Returns -1 if the table cannot be
// allocated and 0 otherwise, also when a null argument made it do nothing.
int MP_GammaCurveRGB48(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, const Params* params)
{
    if (!source || !destination || !params) return 0;
    std::unique_ptr<std::uint16_t[]> table(new (std::nothrow) std::uint16_t[65536]);
    if (!table) return -1;
    // The powers are taken in double and rounded to single; the table's power is scaled back in
    // double, so with the exponent 1 about half of the values come out one lower.
    const double exponent13 = static_cast<double>(1.3f);
    const auto c =
        static_cast<float>(std::pow(static_cast<double>(1.0f - params->p[1][0] + 0.5f), exponent13));
    const auto d =
        static_cast<float>(std::pow(static_cast<double>(1.0f - params->p[0][0] + 0.5f), exponent13));
    // The exponent is ((1.5 - slider 1) / (1.5 - slider 0)) ^ 1.3, so equal sliders give 1. With
    // slider 0 at 0.5, slider 1 at 1 gives about 0.41 and brightens, and at 0 it gives about 1.69
    // and darkens. Both sliders must stay below 1.5 for the bases to remain positive.
    const float e = c * (1.0f / d);
    for (int i = 0; i < 65536; ++i)
    {
        const auto v = static_cast<float>(std::pow(i * (1.0 / 65535.0), static_cast<double>(e)));
        table[i] = static_cast<std::uint16_t>(static_cast<double>(v) * 65535.0);
    }
    const std::size_t n = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 3;
    for (std::size_t k = 0; k < n; ++k)
        destination[k] = table[source[k]];
    return 0;
}

namespace
{
struct Point
{
    float x, y;
};

// The source of destination point (px, py) under a turn by angle about the centre.
Point RotatedSource(float px, float py, float angle, float cx, float cy)
{
    const double dx = static_cast<double>(px) - cx;
    const double dy = static_cast<double>(py) - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    // Taking off a quarter turn makes -sin and cos below equal to the cosine and sine of the
    // turned direction. About the centre (0, 0), the point (1, 0) with an angle of pi / 2 gives
    // (0, 1). The angle is in radians.
    const double phi = std::atan2(dy, dx) + static_cast<double>(angle) - 1.5707963267948966;
    return {static_cast<float>(cx - std::sin(phi) * r), static_cast<float>(cy + std::cos(phi) * r)};
}

// Decides which of two sampling rates a score uses. The tolerance absorbs rounding in a centre
// that was computed as half the size.
bool CentredOn(int width, int height, float cx, float cy)
{
    return std::fabs(0.5f * static_cast<float>(width) - cx) < 0.001f &&
           std::fabs(0.5f * static_cast<float>(height) - cy) < 0.001f;
}

// The samples of a score: every width / rate-th column of every height / rate-th row, at least
// every pixel.
struct SampleGrid
{
    // The counts below are initialised from these steps, and members are initialised in the order
    // of declaration, so the steps must stay first. A width of 1000 at rate 300 gives step 3 and
    // 334 columns, 0 to 999.
    int sx, sy;
    std::int64_t columns, rows;

    SampleGrid(int width, int height, int rate)
        : sx(std::max(1, width / std::max(1, rate))), sy(std::max(1, height / std::max(1, rate))),
          columns((width + sx - 1) / sx), rows((height + sy - 1) / sy)
    {
    }
};

// Both the sample walk and the early-stopping score take their grid from here; the score's row
// budget is right only if the two agree.
SampleGrid RotationGrid(int width, int height, float cx, float cy)
{
    return {width, height,
            CentredOn(width, height, cx, cy) ? MP_align_rotate_centerabtastrate : MP_align_rotate_abtastrate};
}

// Walks the rotation samples row by row. Each row's agreements and valid samples go to `row`, which
// answers false to end the scan.
template <typename RowDone>
void WalkRotationSamples(const std::uint8_t* reference, const std::uint8_t* level, int width, int height,
                         float angle, float cx, float cy, RowDone row)
{
    const SampleGrid grid = RotationGrid(width, height, cx, cy);
    const int sx = grid.sx;
    const int sy = grid.sy;
    // A rotation is affine, so three turned corners are enough: positions along the left edge and
    // along a row follow by linear interpolation, with no sine or cosine per sample.
    const Point tl = RotatedSource(0.0f, 0.0f, angle, cx, cy);
    const Point tr = RotatedSource(static_cast<float>(width), 0.0f, angle, cx, cy);
    const Point bl = RotatedSource(0.0f, static_cast<float>(height), angle, cx, cy);
    const float stepX = (tr.x - tl.x) / static_cast<float>(width) * static_cast<float>(sx);
    const float stepY = (tr.y - tl.y) / static_cast<float>(width) * static_cast<float>(sx);
    for (int y = 0; y < height; y += sy)
    {
        const float u = static_cast<float>(y) / static_cast<float>(height);
        float px = tl.x + (bl.x - tl.x) * u;
        float py = tl.y + (bl.y - tl.y) * u;
        const std::uint8_t* ref = reference + static_cast<std::size_t>(y) * width;
        std::int64_t agree = 0;
        std::int64_t valid = 0;
        for (int x = 0; x < width; x += sx, px += stepX, py += stepY)
        {
            // The conversion truncates toward zero, so positions between -1 and 0 count as column
            // or row 0. The warps convert in the same way and therefore accept the same pixels.
            const int ix = static_cast<int>(px);
            const int iy = static_cast<int>(py);
            // Moving right, a sample past the right edge ends the row.
            if (ix >= width && stepX > 0.0f) break;
            // A sample outside is passed over rather than ending the row, because the walk can
            // still enter the image further right.
            if (ix < 0 || ix >= width || iy < 0 || iy >= height) continue;
            ++valid;
            agree += ref[x] == level[static_cast<std::size_t>(iy) * width + ix];
        }
        if (!row(agree, valid)) return;
    }
}
} // namespace

// Writes eight floats, x before y, in the order top left, top right, bottom left, bottom right.
// The warps read their corners in this layout.
void MP_RotationCorners(float angle, float cx, float cy, int width, int height, float* corners)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const Point points[4] = {RotatedSource(0.0f, 0.0f, angle, cx, cy), RotatedSource(w, 0.0f, angle, cx, cy),
                             RotatedSource(0.0f, h, angle, cx, cy), RotatedSource(w, h, angle, cx, cy)};
    for (int i = 0; i < 4; ++i)
    {
        corners[2 * i] = points[i].x;
        corners[2 * i + 1] = points[i].y;
    }
}

// Rotation score that gives up once the bound is out of reach. It divides by all samples of the
// grid, so samples that fall outside the image count as disagreement. After an early stop the
// value is a partial count: it lies below the bound but says nothing about how far. A bound of 0
// or less turns early stopping off.
float MP_RotationScoreSkip(const std::uint8_t* reference, const std::uint8_t* level, int width, int height,
                           float angle, float cx, float cy, float bound)
{
    if (!reference || !level || width <= 0 || height <= 0) return 0.0f;
    const SampleGrid grid = RotationGrid(width, height, cx, cy);
    const std::int64_t columns = grid.columns;
    const std::int64_t samples = columns * grid.rows;
    // The budget is what the remaining rows could still add, with two rows to spare.
    const auto needed = static_cast<std::int64_t>(bound * static_cast<float>(samples));
    // With 100 columns, 100 rows and a bound of 0.75, 7500 agreements are needed. After 50 rows
    // the budget is 10200 - 5000 = 5200, so the scan ends there if fewer than 2300 samples have
    // agreed.
    std::int64_t budget = samples + 2 * columns;
    std::int64_t agreements = 0;
    WalkRotationSamples(reference, level, width, height, angle, cx, cy,
                        [&](std::int64_t agree, std::int64_t)
                        {
                            agreements += agree;
                            budget -= columns;
                            return !(bound > 0.0f && agreements + budget < needed);
                        });
    return static_cast<float>(agreements) / static_cast<float>(samples <= 1 ? 1 : samples);
}

// Scans the whole grid and divides by the samples inside the image only, so the turned-out corners
// do not lower the score. If no sample falls inside, the result is 0.
float MP_RotationScoreFull(const std::uint8_t* reference, const std::uint8_t* level, int width, int height,
                           float angle, float cx, float cy)
{
    if (!reference || !level || width <= 0 || height <= 0) return 0.0f;
    std::int64_t agreements = 0;
    std::int64_t valid = 0;
    WalkRotationSamples(reference, level, width, height, angle, cx, cy,
                        [&](std::int64_t agree, std::int64_t inside)
                        {
                            agreements += agree;
                            valid += inside;
                            return true;
                        });
    return valid > 0 ? static_cast<float>(agreements) / static_cast<float>(valid) : 0.0f;
}

// The setting chooses between two scores with different divisors, so values from one must not be
// compared with values from the other. The bound has no effect on the full scan, and the first two
// arguments are not read.
float MP_RotationScore(int, const void*, const std::uint8_t* reference, const std::uint8_t* level, int width,
                       int height, float angle, float cx, float cy, float bound)
{
    if (MP_align_rotate_singleskip)
        return MP_RotationScoreSkip(reference, level, width, height, angle, cx, cy, bound);
    return MP_RotationScoreFull(reference, level, width, height, angle, cx, cy);
}

// Agreement of the reference with the level bitmap scaled about (cx, cy), counted over the samples
// whose source lies inside. spare, if given, needs room for one int per sampled column; null makes
// the function allocate its own. The scale must be positive, because the column search relies on
// source positions that do not run backwards.
float MP_ZoomScore(int* spare, const std::uint8_t* reference, const std::uint8_t* level, int width,
                   int height, float scale, float cx, float cy, float bound)
{
    if (!reference || !level || width <= 0 || height <= 0) return 0.0f;
    const SampleGrid grid(width, height,
                          CentredOn(width, height, cx, cy) ? MP_align_zoom_centerabtastrate
                                                           : MP_align_zoom_abtastrate);
    const int sx = grid.sx;
    const int sy = grid.sy;
    // The scale applies to the source position, so a value below 1 enlarges the picture. With the
    // centre at 500, column 0 reads from about column 50 at scale 0.9 and from about -50, which is
    // outside, at 1.1.
    const auto sourceX = [&](int x) { return static_cast<int>(cx + (static_cast<float>(x) - cx) * scale); };
    const auto sourceY = [&](int y) { return static_cast<int>(cy + (static_cast<float>(y) - cy) * scale); };
    std::int64_t agreements = 0;
    std::int64_t valid = 0;

    // Very large images compute each position directly, without tables. This path reads neither
    // spare nor bound and scans the whole grid.
    if (width >= 30000 || height >= 30000)
    {
        for (int y = 0; y < height; y += sy)
        {
            const int ry = sourceY(y);
            for (int x = 0; x < width; x += sx)
            {
                const int rx = sourceX(x);
                if (rx < 0 || rx >= width || ry < 0 || ry >= height) continue;
                ++valid;
                agreements += reference[static_cast<std::size_t>(y) * width + x] ==
                              level[static_cast<std::size_t>(ry) * width + rx];
            }
        }
        return valid > 0 ? static_cast<float>(agreements) / static_cast<float>(valid) : 0.0f;
    }

    std::vector<int> own;
    if (!spare)
    {
        own.resize(static_cast<std::size_t>(width));
        spare = own.data();
    }
    // Sample columns from the first whose source lies at or right of 0 to the first past the width.
    int firstColumn = 0;
    while (firstColumn < width && sourceX(firstColumn) < 0)
        firstColumn += sx;
    int columns = 0;
    for (int x = firstColumn; x < width; x += sx)
    {
        const int rx = sourceX(x);
        if (rx >= width) break;
        spare[columns++] = rx;
    }
    // Keeps one entry per sampled row, with -1 for a source row outside, so that index j still
    // stands for destination row j * sy.
    std::vector<int> rowTable;
    rowTable.reserve(static_cast<std::size_t>(grid.rows));
    std::int64_t rows = 0;
    for (int y = 0; y < height; y += sy)
    {
        const int ry = sourceY(y);
        rowTable.push_back(ry >= 0 && ry < height ? ry : -1);
        rows += ry >= 0 && ry < height;
    }
    // Columns and rows are independent under pure scaling, so the number of samples inside is
    // known before the scan and the mismatch budget can be set from it.
    valid = columns * rows;
    // The bound is turned into a number of tolerable mismatches: 10000 samples and a bound of 0.75
    // allow 2500. Once a row takes the count past that, the scan ends and the partial agreement
    // returned lies below the bound. Without a bound the budget equals all samples and cannot be
    // exceeded.
    const std::int64_t budget =
        bound > 0.0f ? static_cast<std::int64_t>((1.0f - bound) * static_cast<float>(valid)) : valid;
    std::int64_t mismatches = 0;
    for (std::size_t j = 0; j < rowTable.size() && mismatches <= budget; ++j)
    {
        if (rowTable[j] < 0) continue;
        const std::uint8_t* ref = reference + j * sy * static_cast<std::size_t>(width) + firstColumn;
        const std::uint8_t* src = level + static_cast<std::size_t>(rowTable[j]) * width;
        std::int64_t agree = 0;
        for (int i = 0; i < columns; ++i)
            agree += ref[static_cast<std::size_t>(i) * sx] == src[spare[i]];
        agreements += agree;
        mismatches += columns - agree;
    }
    return valid > 0 ? static_cast<float>(agreements) / static_cast<float>(valid) : 0.0f;
}

namespace
{
// Source positions along destination row y: where it starts and its step per destination pixel.
struct RowSpan
{
    float x, y, dx, dy;
};

// Interpolates the row's start along the left edge of the quad and its end along the right edge.
// The divisors are height and width, not one less, so the corners belong to the positions just
// past the last row and column. This matches corners computed at width and height.
RowSpan SpanOfRow(const float* c, int y, int width, int height)
{
    const float u = static_cast<float>(y) / static_cast<float>(height);
    const float v = 1.0f - u;
    const float xs = v * c[0] + u * c[4];
    const float ys = v * c[1] + u * c[5];
    const float xe = v * c[2] + u * c[6];
    const float ye = v * c[3] + u * c[7];
    const auto w = static_cast<float>(width);
    return {xs, ys, (xe - xs) / w, (ye - ys) / w};
}

void CopyPixel(std::uint16_t* d, const std::uint16_t* s)
{
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

// Checks the arguments and limits the caller's row range to the image in place. An empty range
// gives false, so the warps return without touching the destination.
bool ValidRows(const std::uint16_t* destination, const std::uint16_t* source, const float* corners, int width,
               int height, int& firstRow, int& endRow)
{
    if (!destination || !source || !corners || width <= 0 || height <= 0) return false;
    firstRow = std::max(0, firstRow);
    endRow = std::min(height, endRow);
    return firstRow < endRow;
}
} // namespace

// Fills the given rows by walking through the source quad. Destination pixels whose source lies
// outside are not written, so the caller must have put the wanted content there beforehand. The
// source must be a separate buffer, as it is read at positions that may already have been written.
void MP_WarpQuadRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const float* corners, std::uint16_t* destination, const std::uint16_t* source)
{
    if (!ValidRows(destination, source, corners, width, height, firstRow, endRow)) return;
    for (int y = firstRow; y < endRow; ++y)
    {
        const RowSpan span = SpanOfRow(corners, y, width, height);
        float px = span.x;
        float py = span.y;
        std::uint16_t* d = destination + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, px += span.dx, py += span.dy)
        {
            const int ix = static_cast<int>(px);
            const int iy = static_cast<int>(py);
            // With the walk moving right, the remaining positions lie outside too. When it moves
            // left, a start past the right edge may still come inside, so the row has to go on.
            if (ix >= width && span.dx > 0.0f) break;
            if (ix < 0 || ix >= width || iy < 0 || iy >= height) continue;
            if (interpolation < 1)
            {
                CopyPixel(d + 3 * x, source + (static_cast<std::size_t>(iy) * width + ix) * 3);
                continue;
            }
            const MP_RGB16 v = MP_SampleRGB48BilinearTable(px, py, width, height, source);
            d[3 * x] = v.r;
            d[3 * x + 1] = v.g;
            d[3 * x + 2] = v.b;
        }
    }
}

// Warp for quads whose rows stay horizontal: one source row position is taken from the start of
// the span and its vertical step is ignored, so rotated corners belong in the general quad warp.
// columns, if given, must hold width entries and replaces the horizontal positions derived from
// the corners; it is used only when interpolating.
void MP_ZoomWarpRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const float* corners, std::uint16_t* destination, const std::uint16_t* source,
                      const MP_LineRecord* columns)
{
    if (!ValidRows(destination, source, corners, width, height, firstRow, endRow)) return;
    // The row is copied between 16-bit channels and pixel structs as raw bytes, which needs a
    // struct without padding.
    static_assert(sizeof(MP_RGB16) == 3 * sizeof(std::uint16_t));
    std::vector<MP_RGB16> row;
    if (interpolation > 0) row.resize(static_cast<std::size_t>(width));
    // Checked once for the whole call, since the same column records serve all rows.
    const bool columnsInside =
        columns && std::all_of(columns, columns + width, [](const MP_LineRecord& r) { return r.valid != 0; });
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 * sizeof(std::uint16_t);
    for (int y = firstRow; y < endRow; ++y)
    {
        const RowSpan span = SpanOfRow(corners, y, width, height);
        const int sourceRow = static_cast<int>(span.y);
        // A source row outside the image leaves the whole destination row as it was.
        if (sourceRow < 0 || sourceRow >= height) continue;
        std::uint16_t* d = destination + static_cast<std::size_t>(y) * width * 3;
        if (interpolation <= 0)
        {
            const std::uint16_t* s = source + static_cast<std::size_t>(sourceRow) * width * 3;
            float px = span.x;
            for (int x = 0; x < width; ++x, px += span.dx)
            {
                const int ix = static_cast<int>(px);
                if (ix >= width && span.dx > 0.0f) break;
                if (ix >= 0 && ix < width) CopyPixel(d + 3 * x, s + 3 * static_cast<std::size_t>(ix));
            }
            continue;
        }
        // The samplers leave the outputs outside the source unwritten: they keep the destination's pixels.
        std::memcpy(row.data(), d, rowBytes);
        if (columns)
        {
            if (columnsInside)
                MP_SampleRGB48BilinearRowSplit(0.0f, 0.0f, span.y, width, height, source, row.data(),
                                               columns);
            else
                MP_SampleRGB48BilinearRowSplit2(0.0f, 0.0f, span.y, width, height, source, row.data(),
                                                columns);
        }
        else
        {
            // The last position as the sampler reaches it, step by step: computed at once it can stay
            // inside while the walk ends past the edge.
            float last = span.x;
            for (int x = 1; x < width; ++x)
                last = span.dx + last;
            // The positions change steadily along the row, so for a walk to the right testing the
            // first and the last is enough to know that those between are inside.
            if (static_cast<int>(span.x) >= 0 && static_cast<int>(last) < width)
                MP_SampleRGB48BilinearRow(span.x, span.dx, span.y, width, height, source, row.data());
            else
                MP_SampleRGB48BilinearRow2(span.x, span.dx, span.y, width, height, source, row.data());
        }
        // Writes the row back whole; the pixels the sampler left alone return unchanged because
        // the buffer was loaded from this row.
        std::memcpy(d, row.data(), rowBytes);
    }
}
