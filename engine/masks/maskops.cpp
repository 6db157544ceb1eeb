/*
 * Changes or draws 16-bit masks whose rows lie packed one after another. Most operations check
 * their arguments, fill a small block on the stack and pass it through TaskFuncParams to a task
 * that handles rows [y_start, y_end). Median, erode and dilate share RunNeighbourPasses, which
 * alternates between the mask and a scratch copy, and PaddedRows, which supplies the border
 * values. Fill and paste write straight into their target, since no result there depends on a
 * neighbour. The overlay must finish the shared table MP_IntLUT2 before its stripes start, because
 * they read their colours from it.
 */
#include "engine/masks/maskops.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// Shared by the median and the erode and dilate tasks. The two buffers must differ during a pass:
// a row is computed from the rows above and below it, which another stripe may be writing in the
// target at that moment.
struct MedianBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* from = nullptr;
    std::uint16_t* to = nullptr;
};

// Row y of the source with its first and last value repeated once on each side, so that the 3 x 3
// loops need no border tests; rows above and below the mask repeat its edge rows.
struct PaddedRows
{
    // Index 0 is the row above, 1 the row itself, 2 the row below. Padded index x + 1 holds mask
    // column x, so the neighbours of column x are found at x, x + 1 and x + 2.
    std::vector<std::uint16_t> rows[3];

    void Load(const MedianBlock& b, int y)
    {
        const std::size_t w = static_cast<std::size_t>(b.width);
        // In a mask of height 1 all three indices are 0, so the single row serves as its own upper
        // and lower neighbour.
        const int source[3] = {std::max(y - 1, 0), y, std::min(y + 1, b.height - 1)};
        for (int k = 0; k < 3; ++k)
        {
            // The width stays the same within a task, so storage is allocated for the first row
            // and reused for the rest.
            rows[k].resize(w + 2);
            const std::uint16_t* in = b.from + static_cast<std::size_t>(source[k]) * w;
            std::memcpy(rows[k].data() + 1, in, w * 2);
            rows[k][0] = in[0];
            rows[k][w + 1] = in[w - 1];
        }
    }
};

inline std::uint16_t Median3(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    // The smaller of a and b is a lower bound for the median, and c counts only up to the larger
    // one. For 7, 3, 5 this is max(3, min(7, 5)) = 5.
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

void TaskMedian3x3(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MedianBlock*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(b.width);
    // The padded rows and sorted columns are local to the call, so stripes running at the same
    // time share no work memory.
    PaddedRows padded;
    // Each padded column sorted top to bottom; the median of nine is then the median of the
    // largest low, the middle middle and the smallest high of three neighbouring columns.
    std::vector<std::uint16_t> lo(w + 2), mid(w + 2), hi(w + 2);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        padded.Load(b, y);
        const std::uint16_t *r0 = padded.rows[0].data(), *r1 = padded.rows[1].data(),
                            *r2 = padded.rows[2].data();
        // Sorting whole columns first lets three neighbouring outputs reuse the same sorted
        // column. For 9, 2, 5 from top to bottom, a = 2 and c = 9, which gives lo 2, hi 9 and mid
        // max(2, min(9, 5)) = 5.
        for (std::size_t x = 0; x < w + 2; ++x)
        {
            const std::uint16_t a = std::min(r0[x], r1[x]), c = std::max(r0[x], r1[x]);
            lo[x] = std::min(a, r2[x]);
            hi[x] = std::max(c, r2[x]);
            mid[x] = std::max(a, std::min(c, r2[x]));
        }
        std::uint16_t* out = b.to + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x)
        {
            // Padded columns x to x + 2 are mask columns x - 1 to x + 1, so the window is centred
            // on output column x.
            const std::uint16_t maxLo = std::max(std::max(lo[x], lo[x + 1]), lo[x + 2]);
            const std::uint16_t minHi = std::min(std::min(hi[x], hi[x + 1]), hi[x + 2]);
            out[x] = Median3(maxLo, Median3(mid[x], mid[x + 1], mid[x + 2]), minHi);
        }
    }
}

struct FillBlock
{
    std::uint16_t* mask = nullptr;
    std::size_t width = 0;
    std::uint16_t value = 0;
};

void FillValues(std::uint16_t* first, std::size_t count, std::uint16_t value)
{
    // A value of two equal bytes (0, 0xFFFF: the usual ones) is a byte fill.
    if ((value & 0xFF) == (value >> 8))
        std::memset(first, value & 0xFF, count * sizeof(std::uint16_t));
    else
        std::fill_n(first, count, value);
}

// Rows are packed, so a stripe is one unbroken run of values and takes a single FillValues call.
void TaskFill(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const FillBlock*>(tfp.task_data);
    const std::size_t rows = static_cast<std::size_t>(tfp.y_end - tfp.y_start);
    FillValues(b.mask + static_cast<std::size_t>(tfp.y_start) * b.width, rows * b.width, b.value);
}

// Erode (-1) or dilate (+1) over 3 x 3: edge neighbours weigh 16, corners 8, the pixel itself 1;
// only neighbours on the chosen side of the pixel count. Branch-free, so that the rows vectorise;
// the quotient is taken in double, which is exact for sums below 2^24.
template <int Side> void TaskErodeDilate(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MedianBlock*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(b.width);
    PaddedRows padded;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        padded.Load(b, y);
        const std::uint16_t *r0 = padded.rows[0].data(), *r1 = padded.rows[1].data(),
                            *r2 = padded.rows[2].data();
        std::uint16_t* out = b.to + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x)
        {
            const std::int32_t c = r1[x + 1];
            // The pixel itself starts the count at 1, so the division below never meets a zero,
            // even when no neighbour qualifies.
            std::int32_t sum = c, count = 1;
            const auto take = [&](std::int32_t v, std::int32_t weight)
            {
                // The comparison yields 0 or 1 and acts as a factor in place of a branch. A
                // neighbour equal to c adds nothing to either total.
                const std::int32_t on = Side < 0 ? (v < c) : (v > c);
                sum += on * weight * v;
                count += on * weight;
            };
            take(r0[x], 8);
            take(r0[x + 1], 16);
            take(r0[x + 2], 8);
            take(r1[x], 16);
            take(r1[x + 2], 16);
            take(r2[x], 8);
            take(r2[x + 1], 16);
            take(r2[x + 2], 8);
            // The weights add up to at most 97, so the sum stays within 97 x 65535 = 6,356,895.
            // The cast drops the fraction: eroding c = 1000 with one lower edge neighbour of 400
            // gives (1000 + 16 x 400) / 17 = 435.3, stored as 435.
            out[x] = static_cast<std::uint16_t>(static_cast<double>(sum) / static_cast<double>(count));
        }
    }
}

// Runs `passes` passes of a 3 x 3 task, back and forth between the mask and the scratch copy.
int RunNeighbourPasses(MP_TaskFunc task, int passes, int width, int height, std::uint16_t* mask)
{
    if (!mask) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Two bytes per value; widening before the multiplication keeps the product out of int range
    // limits.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    auto* copy = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!copy) return MP_OUTOFMEMORY;
    MedianBlock block;
    block.width = width;
    block.height = height;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    for (int n = 0; n < passes; ++n)
    {
        // Even passes read the mask and write the copy, odd ones go the other way. The block is
        // changed between runs, so this relies on the stripes of one pass having ended before the
        // next begins.
        block.from = n % 2 == 0 ? mask : copy;
        block.to = n % 2 == 0 ? copy : mask;
        MP_RunStripesOf(task, tfp, 0, height, MP_UI_GetThreadCount());
    }
    // After an odd number of passes the newest values are in the copy: three passes end with mask
    // to copy, so they are brought back here. With zero or fewer passes the copy was never written
    // and the mask must stay as it is.
    if (passes > 0 && passes % 2 == 1) std::memcpy(mask, copy, bytes);
    return MP_SUCCESS;
}

struct PasteBlock
{
    int kind = 0;
    std::size_t width = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
};

void TaskPaste(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const PasteBlock*>(tfp.task_data);
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * b.width;
    // No row structure is needed, as each result depends only on the two values at the same index;
    // the stripe is walked as one flat range.
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * b.width; i < end; ++i)
    {
        const std::uint16_t s = b.source[i], d = b.destination[i];
        switch (b.kind)
        {
        case 0:
            b.destination[i] = s;
            break;
        case 1:
            b.destination[i] = std::max(d, s);
            break;
        case 2:
            b.destination[i] = std::min(d, s);
            break;
        // Stands for kind 3, the one value left after the caller's range check. Subtracting the
        // smaller from the larger keeps the unsigned result from wrapping: d = 100 and s = 300
        // give 200.
        default:
            b.destination[i] = static_cast<std::uint16_t>(d > s ? d - s : s - d);
            break;
        }
    }
}

struct OverlayBlock
{
    const std::uint16_t* mask = nullptr;
    std::uint32_t* output = nullptr;
    std::size_t maskWidth = 0;
    std::size_t outputWidth = 0;
    int left = 0;
    int top = 0;
    int right = 0;
};

void TaskRenderOverlay(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const OverlayBlock*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* in = b.mask + static_cast<std::size_t>(y) * b.maskWidth;
        // The row pointer is shifted back by left so that one x indexes both rows: mask pixel
        // (left, top) lands on the first output pixel. Rows in y are mask rows, hence the
        // subtraction of top.
        std::uint32_t* out = b.output + static_cast<std::size_t>(y - b.top) * b.outputWidth - b.left;
        for (int x = b.left; x < b.right; ++x)
            out[x] = static_cast<std::uint32_t>(MP_IntLUT2[in[x] >> 8]);
    }
}

} // namespace

void MP_MT_FillGrey16(std::uint16_t* mask, int width, int height, std::uint16_t value)
{
    if (!mask || width < 1 || height < 1) return;
    FillBlock block;
    block.mask = mask;
    block.width = static_cast<std::size_t>(width);
    block.value = value;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(TaskFill, tfp, 0, height);
    // The stripe runner starts nothing once the abort switch is on, and a caller relies on the fill.
    if (MP_UI_GetAbort()) FillValues(mask, block.width * static_cast<std::size_t>(height), value);
}

int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask)
{
    return RunNeighbourPasses(TaskMedian3x3, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, std::uint16_t* mask)
{
    return RunNeighbourPasses(TaskErodeDilate<-1>, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, std::uint16_t* mask)
{
    const double start = MP_GetTimerCount();
    const int result = RunNeighbourPasses(TaskErodeDilate<1>, passes, width, height, mask);
    if (MP_UI_GetVerbose()) std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms\n", MP_GetElapsedMs(start));
    return result;
}

int MP_MT_CalcSPGrey16PasteBoolean(int kind, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination)
{
    if (!source || !destination) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Comes after the pointer and size checks, so an unknown kind with a null buffer still reports
    // MP_ZEROPOINTER; otherwise it is a success that leaves the destination unchanged.
    if (kind < 0 || kind > 3) return MP_SUCCESS;
    const double start = MP_GetTimerCount();
    PasteBlock block;
    block.kind = kind;
    block.width = static_cast<std::size_t>(width);
    block.source = source;
    block.destination = destination;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripesOf(TaskPaste, tfp, 0, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose()) std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean\n", MP_GetElapsedMs(start));
    return MP_SUCCESS;
}

int MP_UI_SmoothGrey16Mask(int strong, int width, int height, std::uint16_t* mask)
{
    // Sizes are tested before the pointer here, so a null mask with a bad size returns
    // MP_NORESOLUTION, unlike in the other operations of this kind.
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!mask) return MP_ZEROPOINTER;
    const int m = std::max(width, height);
    // A longer side of 4200 gives a kernel of 60 for strong and 20 for light. Below 1260 the
    // minimums of 18 and 6 take over.
    const int kernel = strong ? std::max(m / 70, 18) : std::max(m / 210, 6);
    MP_MT_BlurUnsignedShortBufferKernelSize(kernel, strong ? 3 : 2, width, height, mask, mask, 2, 2);
    return MP_SUCCESS;
}

void MP_MT_RenderMaskOverlay(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                             int outputWidth, int outputHeight, const std::uint16_t* mask,
                             std::uint32_t* output, int alphaMode, float gamma, int red, int green, int blue)
{
    if (!mask || !output || maskWidth < 1 || maskHeight < 1 || outputWidth < 1 || outputHeight < 1) return;
    // The exponent must stay above zero: with an exponent of 0, level 0 would become 1 and black
    // would be drawn as full brightness.
    gamma = std::clamp(gamma, 0.001f, 1e9f);
    for (int i = 0; i < 256; ++i)
    {
        // The cast truncates: with gamma 2, entry 128 is (128 / 255)^2 x 255 = 64.25, stored as
        // 64.
        const std::uint32_t v =
            static_cast<std::uint32_t>(std::pow(static_cast<float>(i) / 255.0f, gamma) * 255.0f);
        const std::uint32_t alpha = alphaMode ? v : 255u;
        // Dividing by 256 through the shift makes full strength slightly darker: 255 x 255 >> 8 is
        // 254.
        const std::uint32_t r = (v * static_cast<std::uint32_t>(red & 0xFF)) >> 8;
        const std::uint32_t g = (v * static_cast<std::uint32_t>(green & 0xFF)) >> 8;
        const std::uint32_t b = (v * static_cast<std::uint32_t>(blue & 0xFF)) >> 8;
        MP_IntLUT2[i] = static_cast<std::int32_t>(alpha << 24 | r << 16 | g << 8 | b);
    }
    // Clamping to the mask comes first, so the width limit below counts from the corrected corner:
    // a left of -20 becomes 0, and mask column 0 is then drawn at the output's first column.
    left = std::clamp(left, 0, maskWidth);
    right = std::clamp(right, 0, maskWidth);
    top = std::clamp(top, 0, maskHeight);
    bottom = std::clamp(bottom, 0, maskHeight);
    // The rectangle is drawn only as far as the output reaches.
    right = std::min(right, left + outputWidth);
    bottom = std::min(bottom, top + outputHeight);
    // Also catches a rectangle given with its sides swapped. The output is untouched, though the
    // display table has already been rewritten.
    if (right <= left || bottom <= top) return;
    OverlayBlock block;
    block.mask = mask;
    block.output = output;
    block.maskWidth = static_cast<std::size_t>(maskWidth);
    block.outputWidth = static_cast<std::size_t>(outputWidth);
    block.left = left;
    block.top = top;
    block.right = right;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    // The run starts at mask row top and covers bottom - top rows.
    MP_RunStripesOf(TaskRenderOverlay, tfp, top, bottom - top, MP_UI_GetThreadCount());
}

float MP_UI_ScaleToImageArea(float value, int width, int height)
{
    // The area is formed in double, since the int product of two large sides could overflow. A
    // 3000 x 2000 picture has a quarter of the reference area and so halves the value; from
    // 24,000,000 pixels on the value is unchanged.
    const double area = static_cast<double>(width) * static_cast<double>(height);
    return value * static_cast<float>(std::min(1.0, std::sqrt(area / 24000000.0)));
}
