#pragma once

#include <cstdint>

// Whole-mask operations on 16-bit masks.

// Each pass replaces every value by the median of its 3 x 3 neighbourhood (border rows and
// columns repeated). 0 success, MP_ZEROPOINTER no mask, MP_NORESOLUTION a size below 1,
// MP_OUTOFMEMORY no work copy.
int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask);

// Sets every value of the mask to `value`, on the engine's stripes; the whole mask is filled even
// while the abort switch is on.
void MP_MT_FillGrey16(std::uint16_t* mask, int width, int height, std::uint16_t value);
