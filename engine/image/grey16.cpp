/*
 * Builds and edits single-channel 16-bit masks and applies them to RGB48 images. The public
 * functions check their input, describe the work in a small block on the stack and run a row task
 * over stripes; each pixel task touches only its own pixel, which is why masks can be changed in
 * place. Blends use integer weights out of 16384 and a shift by 14, so results are cut down rather
 * than rounded. The stretch needs two runs, since the mask's extremes must be known before its
 * table can be built.
 */
#include "engine/image/grey16.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/boxblur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{

// One block serves all the pixel tasks; an entry point sets the fields its task reads and leaves
// the rest at null or 0. The pointers are borrowed.
struct Grey16Block
{
    int width = 0;
    const std::uint16_t* source = nullptr; // unedited image, RGB48 source or second mask
    std::uint16_t* target = nullptr;       // result image or mask written in place
    const std::uint16_t* mask = nullptr;
    // Three weights per pixel, where 32768 stands for 1; null selects the fixed lr, lg and lb,
    // where 16384 stands for 1.
    const std::uint16_t* weights = nullptr;
    // Indexed directly by a mask sample, so it must have 65536 entries.
    const std::int32_t* table = nullptr;
    int lr = 0, lg = 0, lb = 0;
    int amount = 0;
};

std::size_t Index(int row, int width)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
}

// The block is passed by address and must outlive the run.
void Run(MP_TaskFunc task, Grey16Block& block, int height)
{
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(task, tfp, 0, height);
}

void TaskBlend(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
    {
        // The weight reaches 16383 at most: a mask of 0 returns the source exactly, but 65535 over
        // a black source turns a result of 65535 into 65531. The two weights add up to 16384, so
        // the sum stays below 2^31.
        const std::int32_t m = b.mask[i] >> 2;
        for (std::size_t c = 3 * i; c < 3 * i + 3; ++c)
            b.target[c] = static_cast<std::uint16_t>((b.target[c] * m + b.source[c] * (16384 - m)) >> 14);
    }
}

void TaskLuminance(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
    {
        const std::uint16_t* px = b.source + 3 * i;
        std::uint32_t l;
        if (b.weights)
        {
            const std::uint16_t* w = b.weights + 3 * i;
            // Weights that add up to 32768 keep white at 65535. A larger total can pass 65535
            // after the shift, and the cast to 16 bits would then wrap.
            l = (static_cast<std::uint32_t>(px[0]) * w[0] + static_cast<std::uint32_t>(px[1]) * w[1] +
                 static_cast<std::uint32_t>(px[2]) * w[2]) >>
                15;
        }
        else
        {
            l = (static_cast<std::uint32_t>(px[0]) * static_cast<std::uint32_t>(b.lr) +
                 static_cast<std::uint32_t>(px[1]) * static_cast<std::uint32_t>(b.lg) +
                 static_cast<std::uint32_t>(px[2]) * static_cast<std::uint32_t>(b.lb)) >>
                14;
        }
        b.target[i] = static_cast<std::uint16_t>(l);
    }
}

void TaskApplyTable(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
        b.target[i] = static_cast<std::uint16_t>(b.table[b.target[i]]);
}

void TaskInvert(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
        b.target[i] = static_cast<std::uint16_t>(65535 - b.target[i]);
}

void TaskMin(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
        b.target[i] = std::min(b.target[i], b.source[i]);
}

void TaskOverlay(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const Grey16Block*>(tfp.task_data);
    for (std::size_t i = Index(tfp.y_start, b.width), end = Index(tfp.y_end, b.width); i < end; ++i)
    {
        for (std::size_t c = 3 * i; c < 3 * i + 3; ++c)
        {
            // The one mask value is mixed into all three channels. With an amount of 4096, a mask
            // of 65535 over black gives 16383, a quarter of full scale.
            const std::int32_t v = (b.mask[i] * b.amount + b.target[c] * (16384 - b.amount)) >> 14;
            // The stored value passes through a single-precision fraction.
            const float f = static_cast<float>(v) * (1.0f / 65535.0f);
            b.target[c] = static_cast<std::uint16_t>(f * 65535.0f);
        }
    }
}

// Each row's minimum and maximum; the rows are reduced after the tasks.
struct MinMaxBlock
{
    int width = 0;
    const std::uint16_t* mask = nullptr;
    std::uint16_t* lo = nullptr;
    std::uint16_t* hi = nullptr;
};

// Each row writes its own slots in lo and hi, so stripes never compete for a shared minimum. The
// width must be at least 1, because an empty row has no element to read.
void TaskMinMax(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MinMaxBlock*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const auto [lo, hi] = std::minmax_element(b.mask + Index(y, b.width), b.mask + Index(y + 1, b.width));
        b.lo[y] = *lo;
        b.hi[y] = *hi;
    }
}

} // namespace

void MP_MT_BlendByGrey16Mask(int width, int height, const std::uint16_t* unedited, std::uint16_t* result,
                             const std::uint16_t* mask)
{
    if (!unedited || !result || !mask || width < 1 || height < 1) return;
    Grey16Block block;
    block.width = width;
    block.source = unedited;
    block.target = result;
    block.mask = mask;
    Run(TaskBlend, block, height);
}

void MP_MT_CalcGrey16Luminance(const std::uint16_t* source, const std::uint16_t* channelWeights,
                               std::uint16_t* destination, int width, int height, const Params* params)
{
    if (!source || !destination || width < 1 || height < 1) return;
    Grey16Block block;
    block.width = width;
    block.source = source;
    block.target = destination;
    // Per-pixel weights count only while a pre-filter is active; if they are null even then, the
    // task falls back to the fixed ones.
    block.weights = MP_UI_GetPreFilterFlags() > 0 ? channelWeights : nullptr;
    // The params are read even when per-pixel weights are used, so they must not be null.
    // Truncation can lose a little: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, together
    // 16382, and white comes out as 65527.
    block.lr = static_cast<int>(params->lumr * 16384.0f);
    block.lg = static_cast<int>(params->lumg * 16384.0f);
    block.lb = static_cast<int>(params->lumb * 16384.0f);
    Run(TaskLuminance, block, height);
}

namespace
{
// Blurs the mask in place. A size below 1, or NaN, counts as success and changes nothing; exactly
// 1 runs one pass and anything larger runs two. The work buffer is used only outside panorama
// mode.
int BlurGrey16(std::uint16_t* mask, int width, int height, float size, std::uint16_t* work)
{
    if (!(size >= 1.0f)) return MP_SUCCESS;
    const int passes = size > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode())
    {
        // The wrap-around blur reads its kernel size and passes from a record.
        Params record{};
        record.p[0][0] = size;
        record.p[1][0] = static_cast<float>(passes);
        return MP_BoxBlurGrey16WrapPasses(width, height, mask, mask, 2, 2, &record);
    }
    // The fraction is dropped after the number of passes is chosen: 1.5 means kernel 1 with two
    // passes, 3.7 means kernel 3 with two passes.
    const int kernel = static_cast<int>(size);
    if (work)
        return MP_MT_BlurUnsignedShortBufferKernelSizeTmp(kernel, passes, width, height, mask, mask, 2, 2,
                                                          work);
    return MP_MT_BlurUnsignedShortBufferKernelSize(kernel, passes, width, height, mask, mask, 2, 2);
}
} // namespace

int MP_MT_BlurGrey16(std::uint16_t* mask, int width, int height, float size)
{
    return BlurGrey16(mask, width, height, size, nullptr);
}

// The same blur with a caller-supplied work buffer; the status is not handed back.
void MP_MT_BlurGrey16Tmp(std::uint16_t* mask, int width, int height, float size, std::uint16_t* work)
{
    BlurGrey16(mask, width, height, size, work);
}

void MP_MT_StretchGrey16(std::uint16_t* mask, int width, int height, Params*)
{
    if (!mask || width < 1 || height < 1) return;
    // One entry per row, filled by the stripes and reduced to the overall extremes once they are
    // done.
    std::vector<std::uint16_t> rowLo(static_cast<std::size_t>(height)),
        rowHi(static_cast<std::size_t>(height));
    MinMaxBlock minMax;
    minMax.width = width;
    minMax.mask = mask;
    minMax.lo = rowLo.data();
    minMax.hi = rowHi.data();
    TaskFuncParams tfp;
    tfp.task_data = &minMax;
    MP_RunStripes(TaskMinMax, tfp, 0, height);
    const std::int32_t lo = *std::min_element(rowLo.begin(), rowLo.end());
    const std::int32_t hi = *std::max_element(rowHi.begin(), rowHi.end());
    // A flat mask has no range to stretch and would divide by zero below, so it is left as it is.
    if (lo >= hi) return;
    // Maps lo to 0 and hi to 65532, in steps of 4. With lo 1000 and hi 5000, a sample of 3000
    // gives 2000 * 16383 / 4000 = 8191, times 4 = 32764.
    static std::int32_t table[65536];
    // Entries far above a narrow range exceed 32 bits before they clamp.
    for (std::int64_t v = 0; v < 65536; ++v)
        table[v] =
            static_cast<std::int32_t>(std::clamp<std::int64_t>((v - lo) * 16383 / (hi - lo) * 4, 0, 65535));
    Grey16Block block;
    block.width = width;
    block.target = mask;
    block.table = table;
    Run(TaskApplyTable, block, height);
}

// A flag of 0 leaves the mask untouched. Inverting twice restores every sample exactly.
void MP_MT_InvertGrey16(std::uint16_t* mask, int width, int height, int flag, Params*)
{
    if (!flag || !mask || width < 1 || height < 1) return;
    Grey16Block block;
    block.width = width;
    block.target = mask;
    Run(TaskInvert, block, height);
}

// Keeps the smaller sample of the two masks, so a pixel is selected only as far as both allow; the
// second mask is not changed.
void MP_MT_MinGrey16(std::uint16_t* first, const std::uint16_t* second, int width, int height, Params*)
{
    if (!first || !second || width < 1 || height < 1) return;
    Grey16Block block;
    block.width = width;
    block.target = first;
    block.source = second;
    Run(TaskMin, block, height);
}

void MP_MT_OverlayGrey16OnRGB48(std::uint16_t* image, const std::uint16_t* mask, int width, int height,
                                int amount, Params*)
{
    // An amount of 2 could move a sample by only about 8 of 65535, so such overlays are skipped.
    if (amount <= 2 || !image || !mask || width < 1 || height < 1) return;
    Grey16Block block;
    block.width = width;
    block.target = image;
    block.mask = mask;
    block.amount = amount;
    Run(TaskOverlay, block, height);
}

// Either sign of d raises the value: a positive d by how far the luminance lies above the middle,
// a negative d by how far it lies below. With d = 0.5 and luminance 49152 the gain is 16384; with
// d = -0.5 and luminance 16384 it is 16383. Only the upper end is limited, so a negative input can
// stay negative.
int MP_Grey16Lift(int value, float d, int luminance)
{
    if (d > 0.0f)
        value += static_cast<int>(d * 2.0f * static_cast<float>(std::max(0, luminance - 32768)));
    else if (d < 0.0f)
        value += static_cast<int>(d * static_cast<float>(2 * std::min(32767, luminance) - 65534));
    return std::min(value, 65535);
}
