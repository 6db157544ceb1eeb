#pragma once

// Aperture fixtures of the bokeh heads: RGB48 pictures in the slots 68..99 and 660..677.

#include "test_overlay_textures.h"

#include <cstdint>

namespace TmTest
{
// An aperture of tw x th in `slot`: white inside the ellipse that fills it, black outside (every
// texel white when `full`).
inline void FillApertureSlot(int slot, int tw, int th, bool full = false)
{
    FillRGB48Slot(slot, tw, th,
                  [=](int x, int y, int)
                  {
                      const double u = (x + 0.5) / tw * 2.0 - 1.0, v = (y + 0.5) / th * 2.0 - 1.0;
                      return static_cast<std::uint16_t>(full || u * u + v * v <= 1.0 ? 65535 : 0);
                  });
}

// Every aperture slot of both heads with a 64 x 64 disc.
inline void FillApertureSlots()
{
    for (int slot = 68; slot <= 99; ++slot)
        FillApertureSlot(slot, 64, 64);
    for (int slot = 660; slot <= 677; ++slot)
        FillApertureSlot(slot, 64, 64);
}
} // namespace TmTest
