#pragma once

#include <cstddef>
#include <cstdint>

// The gradation gain over RGB48 pixels in blocks of 32 with AVX-512 (foundation, byte/word, double/quad
// word and vector length extensions; call only when MP_UseAVX512() holds). Each pixel is scaled by
// gain[(int)(lr * r + lg * g + lb * b) & 0xFFFF] and held below 65535, with the same float steps as the
// plain loop, so the bytes are the same. Does the whole blocks of the first `pixels` pixels and returns
// how many pixels it did; the rest is the caller's. Source and destination may be one buffer.
// `stream` writes past the caches (for pictures far larger than they are, whose result is not read
// again at once); it applies only where dst is 64-byte aligned.
std::size_t MP_GradationGainBlocksAVX512(const std::uint16_t* src, std::uint16_t* dst, std::size_t pixels,
                                         const float* gain, float lr, float lg, float lb, bool stream);
