/*
 * Moves or inverts the pixels of 16-bit buffers, one target row at a time, on the engine's tasks.
 * The public functions pack sizes, pointers and a task number into a Job, Run checks it and hands
 * out the target rows, and TaskGeometry fills the rows of its stripe. A stripe writes only its own
 * target rows, so stripes need no locking. The copying tasks read the source while others write,
 * so source and target must not overlap; the inversion works in place on the target alone.
 */
#include "engine/painter/bufferops.h"

#include "engine/core/defs.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstring>

namespace
{

struct Job
{
    int channels;
    int width, height; // the source's
    const std::uint16_t* source;
    std::uint16_t* target;
    // Only the crop reads these three; the other tasks take their row length from width or height.
    int x0, y0, targetWidth;
    int task; // 0 crop, 1 mirror, 2 flip, 3 left, 4 right, 5 invert
};

// from and to count pixels, not samples: with 3 channels, pixel 2 starts at sample 6.
void Pixel(const Job& j, std::size_t from, std::size_t to)
{
    for (int k = 0; k < j.channels; ++k)
        j.target[to * j.channels + k] = j.source[from * j.channels + k];
}

// Rows y_start..y_end of the target.
void TaskGeometry(TaskFuncParams tfp)
{
    const Job& j = *static_cast<const Job*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(j.width), h = static_cast<std::size_t>(j.height);
    const std::size_t tw = static_cast<std::size_t>(j.targetWidth);
    for (int row = tfp.y_start; row < tfp.y_end; ++row)
    {
        const std::size_t r = static_cast<std::size_t>(row);
        switch (j.task)
        {
        case 0:
            std::memcpy(j.target + r * tw * j.channels,
                        j.source + ((r + j.y0) * w + static_cast<std::size_t>(j.x0)) * j.channels,
                        tw * j.channels * sizeof(std::uint16_t));
            break;
        case 1:
            for (std::size_t c = 0; c < w; ++c)
                Pixel(j, r * w + (w - 1 - c), r * w + c);
            break;
        case 2:
            std::memcpy(j.target + r * w * j.channels, j.source + (h - 1 - r) * w * j.channels,
                        w * j.channels * sizeof(std::uint16_t));
            break;
        // Target rows are h pixels long here, hence r * h. With a source 3 wide and 2 high, target
        // pixel 0 comes from source pixel 2, the end of the first row.
        case 3: // target row r = source column w - 1 - r, target column c = source row c
            for (std::size_t c = 0; c < h; ++c)
                Pixel(j, c * w + (w - 1 - r), r * h + c);
            break;
        case 4: // target row r = source column r, target column c = source row h - 1 - c
            for (std::size_t c = 0; c < h; ++c)
                Pixel(j, (h - 1 - c) * w + r, r * h + c);
            break;
        default:
            for (std::size_t c = 0; c < w; ++c)
                j.target[r * w + c] = static_cast<std::uint16_t>(65535 - j.target[r * w + c]);
            break;
        }
    }
}

int Run(const Job& job, int targetRows)
{
    // Only the inversion (task 5) may come without a source. The check precedes the tasks, so a
    // refused job leaves the target untouched.
    if ((!job.source && job.task != 5) || !job.target || job.width < 1 || job.height < 1 || targetRows < 1 ||
        (job.channels != 1 && job.channels != 3))
        return MP_ZEROPOINTER;
    TaskFuncParams tfp;
    tfp.task_data = const_cast<Job*>(&job);
    MP_RunStripes(TaskGeometry, tfp, 0, targetRows);
    return MP_SUCCESS;
}

} // namespace

int MP_MT_CropBuffer16(int channels, int width, int height, const std::uint16_t* source, int x0, int y0,
                       int targetWidth, int targetHeight, std::uint16_t* target)
{
    // The rectangle may touch the far edge: with width 10 and x0 6, a targetWidth of 4 passes and
    // 5 is refused. A targetHeight below 1 is left to Run.
    if (targetWidth < 1 || x0 < 0 || y0 < 0 || x0 + targetWidth > width || y0 + targetHeight > height)
        return MP_ZEROPOINTER;
    return Run({channels, width, height, source, target, x0, y0, targetWidth, 0}, targetHeight);
}

int MP_MT_MirrorBuffer16(int channels, int width, int height, const std::uint16_t* source,
                         std::uint16_t* target)
{
    return Run({channels, width, height, source, target, 0, 0, width, 1}, height);
}

int MP_MT_FlipBuffer16(int channels, int width, int height, const std::uint16_t* source,
                       std::uint16_t* target)
{
    return Run({channels, width, height, source, target, 0, 0, width, 2}, height);
}

int MP_MT_RotateLeftBuffer16(int channels, int width, int height, const std::uint16_t* source,
                             std::uint16_t* target)
{
    // A quarter turn swaps the sides: the target has width rows of height pixels.
    return Run({channels, width, height, source, target, 0, 0, height, 3}, width);
}

int MP_MT_RotateRightBuffer16(int channels, int width, int height, const std::uint16_t* source,
                              std::uint16_t* target)
{
    return Run({channels, width, height, source, target, 0, 0, height, 4}, width);
}

int MP_MT_InvertBuffer16(int width, int height, std::uint16_t* mask)
{
    return Run({1, width, height, nullptr, mask, 0, 0, width, 5}, height);
}
