#pragma once

// The viewing brightness of the RAW preview: a gamma table over 8-bit channels applied to an
// ARGB32 overlay, alpha kept.

#include <cstddef>
#include <cstdint>

// Entry i = min(255, truncate(255 × (i / 255)^(1 / gamma))).
void MP_RawGammaTable(float gamma, std::uint32_t table[256]);
// Maps the red, green and blue bytes of every pixel through the table.
void MP_RawApplyBrightness(std::uint32_t* pixels, std::size_t count, const std::uint32_t table[256]);
