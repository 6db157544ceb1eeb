#pragma once

// Bubble sprites in the slots 40..45: RGB48 pictures of one size.

#include "test_overlay_textures.h"

#include <cstdint>

namespace TmTest
{
// All six sprites w x h, every texel the grey v.
inline void FillBubbleSprites(std::uint16_t v, int w = 16, int h = 16)
{
    for (int slot = 40; slot <= 45; ++slot)
        FillRGB48Slot(slot, w, h, [v](int, int, int) { return v; });
}

// Six ring sprites 16 x 16 of their own colour: bright ring, dark middle and corners.
inline void FillRingSprites()
{
    for (int slot = 40; slot <= 45; ++slot)
        FillRGB48Slot(slot, 16, 16,
                      [slot](int x, int y, int c)
                      {
                          const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
                          return static_cast<std::uint16_t>(d > 25 && d < 60 ? 20000 + 3000 * (slot - 40) + 9000 * c
                                                                            : 100);
                      });
}
} // namespace TmTest
