/*
 * Builds a soft selection mask from the colour or luminance around a chosen point. A pick first
 * gets a blurred working copy of the picture, which is kept between picks so that repeated ones
 * skip the blur. It then averages a small window of that copy as the reference and turns each
 * pixel's distance from it into a mask value, row stripe by row stripe, through a falloff table
 * refilled on every pick. The cached copy and MP_IntLUT2 are shared state, so picks must not
 * overlap each other or a release.
 */
#include "engine/masks/createmask.h"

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
#include <cstdlib>
#include <cstring>

namespace
{
MP_CreateMaskCache g_cache;

// Arguments for both stripe tasks. TaskDirections reads image and writes buffer; TaskPick only
// reads buffer and writes mask, so image stays null there.
struct PickBlock
{
    std::size_t width = 0;
    const std::uint16_t* image = nullptr;
    std::uint16_t* buffer = nullptr;
    std::uint16_t* mask = nullptr;
    bool colour = false;
    bool merge = false;
    int picked[3] = {};
    // Distances from this value upward select nothing; it equals the h that MP_IntLUT2 was filled
    // with.
    int falloff = 1;
};

// Turns each pixel into a unit-length vector of its squared channels, so a colour and a darker
// shade of it land close together and the colour pick largely ignores brightness.
void TaskDirections(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const PickBlock*>(tfp.task_data);
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * b.width * 3; i < end; i += 3)
    {
        float q[3];
        for (int k = 0; k < 3; ++k)
        {
            const float c = static_cast<float>(b.image[i + k]) / 65535.0f;
            // The small offset keeps the norm above zero. A black pixel becomes the neutral
            // direction, about 37836 in each channel, and very dark pixels lean towards it instead
            // of amplifying noise.
            q[k] = c * c + 0.001f;
        }
        const float norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        for (int k = 0; k < 3; ++k)
            b.buffer[i + k] = static_cast<std::uint16_t>(q[k] * 65535.0f / norm);
    }
}

// Scores the pixels of its own rows only, so stripes need no locking.
void TaskPick(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const PickBlock*>(tfp.task_data);
    const int r0 = b.picked[0], g0 = b.picked[1], b0 = b.picked[2];
    const int lum0 = (r0 + 2 * g0 + b0) >> 2;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * b.width,
                     end = static_cast<std::size_t>(tfp.y_end) * b.width;
         i < end; ++i)
    {
        const std::uint16_t* p = b.buffer + 3 * i;
        // Green counts double in both measures. The shifts bring either one to 0..16383, for
        // example 4 * 65535 >> 4 in colour, which is the scale the falloff is computed on.
        const int d = b.colour ? (std::abs(r0 - p[0]) + 2 * std::abs(g0 - p[1]) + std::abs(b0 - p[2])) >> 4
                               : std::abs(lum0 - ((p[0] + 2 * p[1] + p[2]) >> 2)) >> 2;
        if (b.merge)
        {
            // The falloff test comes first because table entries from falloff on are zero or
            // negative.
            if (d < b.falloff && MP_IntLUT2[d] > b.mask[i])
                b.mask[i] = static_cast<std::uint16_t>(MP_IntLUT2[d]);
        }
        else
            b.mask[i] = d < b.falloff ? static_cast<std::uint16_t>(MP_IntLUT2[d] & 0xFFFF) : 0;
    }
}

int Pick(bool colour, int merge, int x, int y, int width, int height, std::uint16_t* mask,
         const std::uint16_t* image, float tolerance)
{
    const double start = MP_GetTimerCount();
    const std::uint64_t bytes =
        static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0)) * 6;
    void* scratch = MP_GetScratchBuffer(bytes);
    if (!mask || !image) return MP_ZEROPOINTER;
    if (!scratch || width < 1 || height < 1) return MP_OUTOFMEMORY;

    // The tolerance is squared, giving finer control at the low end: 0.5 yields 4095, not 8191.
    // The floor of 1 avoids dividing by zero and still selects pixels whose distance shifts down
    // to 0.
    const int h = std::max(1, static_cast<int>(tolerance * tolerance * 16383.0f));
    // With h = 4095, distance 0 gives 65535 and distance 1000 gives 3095 * 65535 / 4095 = 49531.
    // The product is 64-bit because large k with a small h exceeds 32 bits.
    for (int k = 0; k < 65536; ++k)
        MP_IntLUT2[k] = static_cast<std::int32_t>((std::int64_t{h} - k) * 65535 / h);

    PickBlock block;
    block.buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, colour ? 1 : 0);
    if (!block.buffer) return MP_OUTOFMEMORY;
    // The reference is a 7 x 7 mean taken from the working copy, not from the image, so it is in
    // the same form as the pixels it is compared with.
    MP_AverageRGB48Window(x, y, width, height, block.buffer, 3, &block.picked[0], &block.picked[1],
                          &block.picked[2]);
    block.width = static_cast<std::size_t>(width);
    block.mask = mask;
    block.colour = colour;
    block.merge = merge != 0;
    block.falloff = h;
    TaskFuncParams tfp;
    // The tasks get a pointer to this stack object, so it has to outlive every stripe.
    tfp.task_data = &block;
    MP_RunStripesOf(TaskPick, tfp, 0, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose() == 1)
        std::printf(colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                           : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    MP_GetElapsedMs(start));
    return MP_SUCCESS;
}

} // namespace

MP_CreateMaskCache& MP_GetCreateMaskCache()
{
    return g_cache;
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(g_cache.data);
    g_cache.data = nullptr;
    g_cache.width = 0;
    g_cache.height = -1;
    if (MP_UI_GetVerbose() == 1) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

// The returned pointer belongs to the cache and dies with the next release or the next call with
// another key. A hit returns before image is looked at.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int mode)
{
    if (g_cache.data && g_cache.width == width && g_cache.height == height && g_cache.mode == mode)
        return g_cache.data;
    // Released before the checks below, so a failed call leaves an empty cache, never an old
    // buffer under a new key.
    MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width < 1 || height < 1) return nullptr;
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    g_cache.data = static_cast<std::uint16_t*>(std::malloc(values * 2));
    if (!g_cache.data) return nullptr;
    g_cache.width = width;
    g_cache.height = height;
    g_cache.mode = mode;
    if (mode == 1)
    {
        PickBlock block;
        block.width = static_cast<std::size_t>(width);
        block.image = image;
        block.buffer = g_cache.data;
        TaskFuncParams tfp;
        tfp.task_data = &block;
        MP_RunStripesOf(TaskDirections, tfp, 0, height, MP_UI_GetThreadCount());
    }
    else
        std::memcpy(g_cache.data, image, values * 2);
    const double megapixels = static_cast<double>(width) * static_cast<double>(height) / 1e6;
    // The blur grows with the picture: 6000 x 4000 is 24 megapixels and gets 6, while 2 serves
    // anything under 3 megapixels.
    const int kernel = megapixels < 3.0 ? 2 : megapixels < 18.0 ? 4 : 6;
    // Runs in place after the direction step, so in mode 1 it is the directions that are smoothed,
    // not the colours.
    MP_MT_BoxBlurRGB48(kernel, 2, width, height, g_cache.data, g_cache.data, 6, 6);
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", kernel);
    return g_cache.data;
}

void MP_AverageRGB48Window(int x, int y, int width, int height, const std::uint16_t* image, int n, int* red,
                           int* green, int* blue)
{
    std::int64_t sum[3] = {};
    const std::int64_t count = static_cast<std::int64_t>(2 * n + 1) * (2 * n + 1);
    if (image && width > 0 && height > 0)
        for (int dy = -n; dy <= n; ++dy)
            for (int dx = -n; dx <= n; ++dx)
            {
                // Clamping repeats border pixels, so the divisor stays the full window: at the top
                // left corner with n = 3, pixel (0, 0) counts 16 times out of 49.
                const std::size_t at = static_cast<std::size_t>(std::clamp(y + dy, 0, height - 1)) * width +
                                       static_cast<std::size_t>(std::clamp(x + dx, 0, width - 1));
                for (int k = 0; k < 3; ++k)
                    sum[k] += image[3 * at + k];
            }
    int* out[3] = {red, green, blue};
    for (int k = 0; k < 3; ++k)
        if (out[k]) *out[k] = image ? static_cast<int>(sum[k] / count) : 0;
}

int MP_UI_CreateMaskAtPosFromColor(int merge, int x, int y, int width, int height, std::uint16_t* mask,
                                   const std::uint16_t* image, float tolerance)
{
    return Pick(true, merge, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int merge, int x, int y, int width, int height, std::uint16_t* mask,
                                       const std::uint16_t* image, float tolerance)
{
    return Pick(false, merge, x, y, width, height, mask, image, tolerance);
}

// Only mode 1 merges here, whereas the two direct entry points merge on any non-zero value. An
// unknown kind returns before the mask or the cache is touched.
int MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height, std::uint16_t* mask,
                          const std::uint16_t* image, float tolerance)
{
    if (kind == 1)
        return MP_UI_CreateMaskAtPosFromColor(mode == 1, x, y, width, height, mask, image, tolerance);
    if (kind == 0)
        return MP_UI_CreateMaskAtPosFromLuminance(mode == 1, x, y, width, height, mask, image, tolerance);
    return -99;
}
