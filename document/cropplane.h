#pragma once

#include <cstddef>
#include <cstring>

// Moves rows top .. bottom - 1, columns left .. right - 1 of a w-wide plane of `channels` values a
// pixel to its front, in place (rows only ever move towards the start).
template <typename T> void CropPlane(T* plane, int w, int channels, int left, int top, int right, int bottom)
{
    if (!plane) return;
    const std::size_t out = static_cast<std::size_t>(right - left) * channels;
    for (int r = 0; r < bottom - top; ++r)
    {
        const T* s = plane + (static_cast<std::size_t>(top + r) * w + left) * channels;
        std::memmove(plane + r * out, s, out * sizeof(T));
    }
}
