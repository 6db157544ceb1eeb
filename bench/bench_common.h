#pragma once

// What the benchmark programs share: the OpenCV reference headers (when found) and the making of
// their synthetic RGB48 pictures once, before any timing starts.

#ifdef VELORIN_BENCH_OPENCV
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#pragma GCC diagnostic pop
#endif

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Bench
{
// A width × height RGB48 picture whose sample c of pixel (x, y) is value(x, y, c), called row by
// row, pixel by pixel, channel by channel (so a random generator inside gives the same picture
// every run).
template <typename Value> std::vector<std::uint16_t> Picture(int width, int height, Value value)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<std::uint16_t>(value(x, y, c));
    return image;
}

// The program's fixture, made on first use and kept for every run.
template <typename Fixture> Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}
} // namespace Bench
