#pragma once

// Synthetic exposures for alignment tests: a texture whose level bitmaps match in one place only,
// and the same moved so that a known shift brings it back.
#include "document/alignment_primitives.h"

#include <cstdint>
#include <random>
#include <vector>

namespace AlignmentFixture
{
using Image = std::vector<std::uint16_t>;

// Smooth value noise: random grey levels every `cell` pixels, interpolated in between, so that level
// bitmaps form blobs that match in one place only.
inline Image Texture(int w, int h, unsigned seed, int cell = 12)
{
    std::mt19937 rng(seed);
    const int gw = w / cell + 3, gh = h / cell + 3;
    std::vector<float> grid(static_cast<std::size_t>(gw) * gh);
    for (auto& g : grid)
        g = static_cast<float>(rng() % 56000 + 4000);
    Image image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float ax = fx - ix, ay = fy - iy;
            auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j) * gw + i]; };
            const float v = (1 - ay) * ((1 - ax) * at(ix, iy) + ax * at(ix + 1, iy)) +
                            ay * ((1 - ax) * at(ix, iy + 1) + ax * at(ix + 1, iy + 1));
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(v);
        }
    return image;
}

// image(x, y) = source(x - dx, y - dy), edges repeated: the shift (dx, dy) brings it back.
inline Image NeedingShift(const Image& source, int w, int h, int dx, int dy)
{
    Image out(source.size());
    MP_ShiftRGB48(-dx, -dy, w, h, 0, h, out.data(), source.data());
    return out;
}

} // namespace AlignmentFixture
