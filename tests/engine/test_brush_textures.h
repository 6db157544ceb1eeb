#pragma once

// Brush fixtures of the brush heads: RGB48 brushes in the slots 440..471 (64 x 64) and
// 770..785 (128 x 128). The coverage of a texel is the high byte of its green sample.

#include "test_overlay_textures.h"

#include <cstdint>

namespace TmTest
{
// A brush of size x size in `slot` whose coverage is `coverage(x, y)` (0..255).
template <class Coverage> void FillBrushSlot(int slot, int size, Coverage coverage)
{
    FillRGB48Slot(slot, size, size,
                  [=](int x, int y, int c)
                  { return static_cast<std::uint16_t>(c == 1 ? coverage(x, y) << 8 | 0x80 : 0x1234); });
}

// A round brush: full coverage in its middle, falling to nothing at the rim.
inline int RoundBrush(int x, int y, int size)
{
    const double u = (x + 0.5) / size * 2.0 - 1.0, v = (y + 0.5) / size * 2.0 - 1.0;
    const double d = u * u + v * v;
    return d >= 1.0 ? 0 : static_cast<int>(255.0 * (1.0 - d));
}

// Every brush slot of both heads with a round brush.
inline void FillBrushSlots()
{
    for (int slot = 440; slot <= 471; ++slot)
        FillBrushSlot(slot, 64, [](int x, int y) { return RoundBrush(x, y, 64); });
    for (int slot = 770; slot <= 785; ++slot)
        FillBrushSlot(slot, 128, [](int x, int y) { return RoundBrush(x, y, 128); });
}

// Empties the slots first .. last.
inline void EmptySlots(int first, int last)
{
    for (int slot = first; slot <= last; ++slot)
        MP_UI_FreeTexture(slot);
}
} // namespace TmTest
