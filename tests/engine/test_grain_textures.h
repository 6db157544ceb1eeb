#pragma once

#include "engine/core/workbuffers.h"

#include <cstdint>
#include <random>

namespace TmTest
{
// A small RGB48 grain texture in `slot`: 8 x 8 pixels whose green samples are drawn from `seed`
// (red and blue stay 0, so a head that read the wrong sample would see no grain).
inline void FillGrainTexture(int slot, unsigned seed, int size = 8)
{
    MP_AllocTextureSlot(slot, size, size, 6, 0);
    auto* data = static_cast<std::uint16_t*>(MP_GetTextureData(slot));
    std::mt19937 gen(seed);
    for (int i = 0; i < size * size; ++i)
    {
        data[3 * i] = 0;
        data[3 * i + 1] = static_cast<std::uint16_t>(gen());
        data[3 * i + 2] = 0;
    }
}

// Every grain slot 900..917 filled, each with its own pattern.
inline void FillGrainSlots()
{
    for (int slot = 900; slot <= 917; ++slot)
        FillGrainTexture(slot, static_cast<unsigned>(slot));
}
} // namespace TmTest
