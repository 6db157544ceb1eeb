#pragma once

// Small texture fixtures of the overlay, cube and mosaic heads: 8-bit RGB pictures in the flag
// and motif slots, an RGB48 cube sprite in slot 3 and RGB48 themes in slots 540..542.

#include "engine/core/workbuffers.h"

#include <cstdint>
#include <functional>

namespace TmTest
{
// An 8-bit RGB picture of w x h in `slot`, each texel given by `texel(x, y, channel)`.
inline void FillRGB24Slot(int slot, int w, int h, const std::function<std::uint8_t(int, int, int)>& texel)
{
    MP_AllocTextureSlot(slot, w, h, 3, 0);
    auto* data = static_cast<std::uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                data[(y * w + x) * 3 + c] = texel(x, y, c);
}

// An RGB48 picture of w x h in `slot`, each texel given by `texel(x, y, channel)`.
inline void FillRGB48Slot(int slot, int w, int h, const std::function<std::uint16_t(int, int, int)>& texel)
{
    MP_AllocTextureSlot(slot, w, h, 6, 0);
    auto* data = static_cast<std::uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                data[(static_cast<std::size_t>(y) * w + x) * 3 + c] = texel(x, y, c);
}

// Every slot of base..base + count with a small striped picture of its own.
inline void FillOverlaySlots(int base, int count)
{
    for (int slot = base; slot <= base + count; ++slot)
        FillRGB24Slot(slot, 8, 6,
                      [slot](int x, int y, int c)
                      { return static_cast<std::uint8_t>((slot * 7 + x * 29 + y * 13 + c * 50) % 256); });
}

// A cube sprite of eight 64-row bands, 64 wide: a diamond of texels around each band's block,
// brightest in its middle, zero outside it.
inline void FillCubeSprite()
{
    FillRGB48Slot(3, 64, 512,
                  [](int x, int y, int c)
                  {
                      const int r = y % 64;
                      const int d = (x > 10 ? x - 10 : 10 - x) + (r > 10 ? r - 10 : 10 - r);
                      return static_cast<std::uint16_t>(d < 9 ? 30000 + 2000 * d + 1000 * c : 0);
                  });
}

// Themes of 36 cells in slots 540..542, each cell a gradient of its own.
inline void FillThemeSlots()
{
    for (int slot = 540; slot <= 542; ++slot)
        FillRGB48Slot(
            slot, 30, 24,
            [slot](int x, int y, int c)
            { return static_cast<std::uint16_t>((slot * 311 + x * 2100 + y * 1700 + c * 9000) % 65536); });
}
} // namespace TmTest

namespace TmTest
{
// Tone textures in slots 140..171: RGB48 16 x 16, a colour gradient of their own each.
inline void FillToneSlots()
{
    for (int slot = 140; slot <= 171; ++slot)
        FillRGB48Slot(slot, 16, 16,
                      [slot](int x, int y, int c) {
                          return static_cast<std::uint16_t>(
                              (slot * 977 + x * 3000 * (c + 1) + y * 2500 * (3 - c)) % 65536);
                      });
}

// A dust texture in `slot`: RGB48 512 x 512, in each of the 4 x 4 cells of 128 pixels a dark disc
// (green rising from 0 at its middle) on the background level 65535.
inline void FillDustSlot(int slot)
{
    FillRGB48Slot(slot, 512, 512,
                  [](int x, int y, int)
                  {
                      const int dx = x % 128 - 64, dy = y % 128 - 64;
                      const int d2 = dx * dx + dy * dy;
                      return static_cast<std::uint16_t>(d2 < 40 * 40 ? d2 * 40 : 65535);
                  });
}
} // namespace TmTest

namespace TmTest
{
// A light texture in `slot`: 8-bit RGB w x h, a bright disc with coloured rings on black.
inline void FillLightSlot(int slot, int w, int h)
{
    FillRGB24Slot(slot, w, h,
                  [w, h](int x, int y, int c)
                  {
                      const int dx = 2 * x - w, dy = 2 * y - h;
                      const int d = (dx * dx + dy * dy) * 255 / (w * w + h * h);
                      return static_cast<std::uint8_t>(d < 128 ? 255 - d - c * 40 * (d & 1) : 0);
                  });
}
} // namespace TmTest

namespace TmTest
{
// The sky textures: a moon in slot 1 (8-bit RGB 32 x 32, bright with darker seas), a flake sheet in
// slot 32 (RGB48 576 x 640, soft green blobs in every 64 x 64 cell) and fog in slots 520..527
// (8-bit RGB 16 x 16 clouds of their own).
inline void FillMoonSlot()
{
    FillRGB24Slot(1, 32, 32,
                  [](int x, int y, int c)
                  { return static_cast<std::uint8_t>(200 + ((x * 7 + y * 3) % 40) + (c == 2 ? 10 : 0)); });
}

inline void FillFlakeSheet(int w = 576, int h = 640)
{
    FillRGB48Slot(32, w, h,
                  [](int x, int y, int)
                  {
                      const int dx = x % 64 - 32, dy = y % 64 - 32;
                      const int d2 = dx * dx + dy * dy;
                      return static_cast<std::uint16_t>(d2 < 900 ? 65535 - d2 * 70 : 0);
                  });
}

inline void FillFogSlots()
{
    for (int slot = 520; slot <= 527; ++slot)
        FillRGB24Slot(slot, 16, 16,
                      [slot](int x, int y, int)
                      { return static_cast<std::uint8_t>(120 + (slot * 13 + x * 9 + y * 5) % 130); });
}
} // namespace TmTest
