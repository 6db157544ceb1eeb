#pragma once

#include <cstddef>

// The magnifier's engine buffer: allocated on first use, kept between calls, read by the
// preview label's paint. Null while absent.
void* MP_GetMagnifierBuffer(std::size_t bytes);
void* MP_MagnifierBuffer();
void MP_FreeMagnifierBuffer();
