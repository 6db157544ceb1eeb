/*
 * Copies pixels between FreeImage bitmaps and the engine's packed three-channel buffers, reversing
 * the row order on the way. A conversion checks its arguments, fills one job record on its own
 * stack and hands it to a scanline routine that runs over stripes of rows. The stripes only read
 * the record and write separate rows, so they need no locking. Float import first walks the whole
 * bitmap serially, because the range it measures must be known before a row can be mapped.
 */
#include "engine/image/freeimage.h"

#include "engine/core/settings.h"
#include "engine/core/task.h"

#include <FreeImage.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace
{
// What the stripes of one conversion share; a scanline routine reads only the fields its format
// needs. The bitmap and the buffers are borrowed and stay the caller's.
struct ConvertJob
{
    int width = 0;
    int height = 0;
    FIBITMAP* bitmap = nullptr;
    std::int64_t pitch = 0;
    std::uint16_t* destination = nullptr;
    const std::uint16_t* source16 = nullptr;
    // Read only when source16 is null, so an export sets exactly one of the two.
    const float* sourceF = nullptr;
    float min = 0.0f;
    float range = 1.0f;
    float exponent = 1.0f;
    float gamma = 1.0f;
    int channels = 3;
};

// The job record of one conversion; the caller adds its own image pointer and numbers. The
// scanline routines that ask FreeImage for each line do not read the pitch.
ConvertJob Job(int width, int height, FIBITMAP* bitmap, std::int64_t pitch)
{
    ConvertJob job;
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.pitch = pitch;
    return job;
}

// Here s counts from the bottom row. The offset is computed in 64 bits, so a large bitmap does not
// overflow int.
BYTE* Scanline(const ConvertJob& job, int s)
{
    return FreeImage_GetBits(job.bitmap) + static_cast<std::int64_t>(s) * job.pitch;
}

std::uint16_t* DestinationRow(const ConvertJob& job, int r)
{
    return job.destination + static_cast<std::size_t>(r) * job.width * 3;
}

// The stripes reach the job through a plain pointer, so it must stay alive and unchanged until
// they have finished.
void RunRows(MP_TaskFunc func, ConvertJob& job)
{
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(func, tfp, 0, job.height);
}

bool Valid(int width, int height, FIBITMAP* bitmap, const void* buffer)
{
    return width > 0 && height > 0 && bitmap && buffer;
}

void RGB16Rows(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const ConvertJob*>(tfp.task_data);
    // Three samples of two bytes per pixel. Only this much is copied, which leaves out the padding
    // that can make the pitch longer than a row.
    const std::size_t bytes = static_cast<std::size_t>(job.width) * 6;
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
        std::memcpy(DestinationRow(job, r), Scanline(job, job.height - 1 - r), bytes);
}

void BGR8Rows(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const ConvertJob*>(tfp.task_data);
    // Bytes per pixel, from the unpadded line length: 3 for 24-bit and 4 for 32-bit bitmaps.
    // Stepping by it skips the alpha byte.
    const unsigned p = FreeImage_GetLine(job.bitmap) / FreeImage_GetWidth(job.bitmap);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        const BYTE* in = FreeImage_GetScanLine(job.bitmap, job.height - 1 - r);
        std::uint16_t* out = DestinationRow(job, r);
        for (int x = 0; x < job.width; ++x, in += p, out += 3)
        {
            // FreeImage's blue-first byte order is swapped to red first here. A byte of 255
            // becomes 65280, so white stays a little below 65535.
            out[0] = static_cast<std::uint16_t>(in[2] << 8);
            out[1] = static_cast<std::uint16_t>(in[1] << 8);
            out[2] = static_cast<std::uint16_t>(in[0] << 8);
        }
    }
}

void FloatRows(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const ConvertJob*>(tfp.task_data);
    const int channels = job.channels;
    // A grey bitmap has one float per pixel, so all three output samples read element 0; otherwise
    // c picks the channel.
    const int grey = channels == 1 ? 1 : 0;
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        const auto* in = reinterpret_cast<const float*>(Scanline(job, job.height - 1 - r));
        std::uint16_t* out = DestinationRow(job, r);
        for (int x = 0; x < job.width; ++x, in += channels, out += 3)
            for (int c = 0; c < 3; ++c)
            {
                // For a range of 2 to 10, an input of 4 gives (4 - 2) / 8 = 0.25; with an exponent
                // of 0.5 that becomes 0.5, and 32767.5 is cut to 32767.
                const double base = (in[grey ? 0 : c] - job.min) / job.range;
                float w = static_cast<float>(std::pow(base, static_cast<double>(job.exponent))) * 65535.0f;
                // Written so that a NaN lands on 0 before the integer conversion.
                if (!(w > 0.0f))
                    w = 0.0f;
                else if (w > 65535.0f)
                    w = 65535.0f;
                out[c] = static_cast<std::uint16_t>(w);
            }
    }
}

void ToFloatRows(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const ConvertJob*>(tfp.task_data);
    const double gamma = job.gamma;
    for (int s = tfp.y_start; s < tfp.y_end; ++s)
    {
        auto* out = reinterpret_cast<float*>(FreeImage_GetScanLine(job.bitmap, s));
        // Scanline 0 takes the last engine row, height - 1, and the top scanline takes row 0.
        const std::size_t row = static_cast<std::size_t>(job.height - 1 - s) * job.width * 3;
        for (int i = 0; i < job.width * 3; ++i)
        {
            // 16-bit samples are scaled to 0..1 first; float samples are used as they are, so
            // values above 1 stay above 1.
            const float v = job.source16 ? job.source16[row + i] * (1.0f / 65535.0f) : job.sourceF[row + i];
            out[i] = static_cast<float>(std::pow(static_cast<double>(v), gamma));
        }
    }
}
} // namespace

void MP_MT_FreeImageRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                 std::uint16_t* destination)
{
    if (!Valid(width, height, bitmap, destination)) return;
    ConvertJob job = Job(width, height, bitmap, pitch);
    job.destination = destination;
    RunRows(RGB16Rows, job);
}

void MP_MT_FreeImageBGR8ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                std::uint16_t* destination)
{
    if (!Valid(width, height, bitmap, destination)) return;
    ConvertJob job = Job(width, height, bitmap, 0);
    job.destination = destination;
    RunRows(BGR8Rows, job);
}

// A range of 10 gives ln(10) = 2.303 and then ln(3.303) = 1.195; with a gamma of 1 the mapping
// exponent is 1 / 2.195, about 0.46, which lifts the dark values of a wide range.
float MP_FloatRangeExponentOffset(float range)
{
    // At or below 1 the offset would turn negative and, towards 1/e, make the exponent negative
    // or infinite; such ranges keep the plain gamma.
    return range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
}

void MP_MT_FreeImageFloatToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                 std::uint16_t* destination)
{
    MP_MT_FreeImageFloatsToRGB48(width, height, bitmap, pitch, 3, destination);
}

void MP_MT_FreeImageFloatsToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, int channels,
                                  std::uint16_t* destination)
{
    if (!Valid(width, height, bitmap, destination) || (channels != 1 && channels != 3 && channels != 4))
        return;
    ConvertJob job = Job(width, height, bitmap, pitch);
    job.destination = destination;
    job.channels = channels;
    // Alpha is left out of the measurement and the clean-up, so its values cannot widen the range.
    const int colours = channels == 1 ? 1 : 3;

    // Non-finite values would poison the range and the integer conversion: NaN and minus
    // infinity count as black like any negative value, plus infinity as the brightest value.
    float min = 100000000.0f;
    float max = 0.0f;
    bool positiveInfinity = false;
    for (int s = 0; s < height; ++s)
    {
        auto* row = reinterpret_cast<float*>(Scanline(job, s));
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < colours; ++c)
            {
                // A reference into the bitmap, so the replacement below is stored there and
                // FloatRows later reads the cleaned value.
                float& v = row[x * channels + c];
                if (std::isinf(v) && v > 0.0f)
                {
                    positiveInfinity = true;
                    continue;
                }
                if (!(v >= 0.0f)) v = 0.0f;
                if (v < min) min = v;
                if (v > max) max = v;
            }
    }
    // A second pass is needed because the largest finite value is known only after the whole
    // bitmap has been read. Minus infinity is already 0 by now.
    if (positiveInfinity)
    {
        for (int s = 0; s < height; ++s)
        {
            auto* row = reinterpret_cast<float*>(Scanline(job, s));
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < colours; ++c)
                    if (std::isinf(row[x * channels + c])) row[x * channels + c] = max;
        }
        // Max is below min only if every colour sample was plus infinity: min is then still at its
        // start value and max at 0.
        if (max < min) min = max;
    }
    // A flat bitmap would otherwise divide 0 by 0. With all samples at 0.5, max becomes 0.501 and
    // every sample maps to base 0, which is black.
    if (min >= max) max = min + 0.001f;
    const float range = max - min;
    const float add = MP_FloatRangeExponentOffset(range);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", min, max, add);
    std::fflush(stdout);

    job.min = min;
    job.range = range;
    job.exponent = 1.0f / (MP_UI_GetGamma() + add);
    RunRows(FloatRows, job);
}

void MP_MT_RGB48ToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const std::uint16_t* source)
{
    if (!Valid(width, height, bitmap, source)) return;
    ConvertJob job = Job(width, height, bitmap, 0);
    job.source16 = source;
    // Export raises to the gamma itself, while import uses 1 / (gamma + offset); the two exponents
    // cancel only where the offset is 0.
    job.gamma = MP_UI_GetGamma();
    RunRows(ToFloatRows, job);
}

void MP_MT_FloatToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const float* source)
{
    if (!Valid(width, height, bitmap, source)) return;
    ConvertJob job = Job(width, height, bitmap, 0);
    job.sourceF = source;
    job.gamma = MP_UI_GetGamma();
    RunRows(ToFloatRows, job);
}
