#pragma once

#include <cstdint>

// De-ghosting: places where an exposure shows something the master does not get a soft disc of
// negative correction in the exposure's correction maps. The comparison works on three-level bitmaps
// of the preview images: 0 darker than the lower threshold, 1 brighter than the upper one, 2 uncertain.

// Level bitmap with global thresholds at the 45 % and 55 % luminance percentiles (out: the two
// levels as fractions of 16383).
void MP_BuildGhostMTB(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* lower,
                      float* upper);
// Level bitmap with thresholds from each pixel's diamond neighbourhood (radius 4); the levels are
// always 0.45 and 0.55.
void MP_BuildGhostMTBLocal(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                           float* lower, float* upper);

// Adds a paraboloid disc of strength (clamped to -1..1) × 32767 at its centre, falling to 0 at the
// rim, to a signed 16-bit map; values stay within -32767..32767. Nothing for a null map.
void MP_PaintGhostDisc(int width, int height, float x, float y, std::int16_t* map, float radius,
                       float strength);

// True when the block (x0, y0, blockWidth × blockHeight, clipped to the image) of the exposure's
// bitmap differs from the reference on more than minError of its pixels while under 65 % of them
// are uncertain; differing share out in share (may be null).
bool MP_IsGhostBlock(const std::uint8_t* reference, const std::uint8_t* bitmap, int width, int height, int x0,
                     int y0, int blockWidth, int blockHeight, float minError, float* share);

// De-ghosts one exposure against the reference bitmap (built from the master with the same builder):
// 1 when at least one ghost block was found, 0 when none was, -1 without memory for the work bitmap.
// Preview sizes w × h, full sizes W × H; strength 0..1.
int MP_DeGhost(int width, int height, int fullWidth, int fullHeight, const std::uint16_t* previewImage,
               const std::uint8_t* reference, std::int16_t* previewMap, std::int16_t* fullMap,
               float strength);
