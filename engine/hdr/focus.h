#pragma once

#include "engine/hdr/mapframe.h"

// Focus-stacking sharpness maps: one image of a focus series (RGB48) into a Grey16 map of how sharp
// it is around each pixel (1 = not sharp .. 65535 = sharpest), with the derived values of the HDR
// weight maps. CPU only. 0 on success, -1 when memory is missing (destination untouched).
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstacklin);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstacklum);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackmce);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackmse);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackvar);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackrgb);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackpyramidmce);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackpyramidmse);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackpyramidvar);
MP_HDR_MAP_HEAD(MP_calcPixelHDRfocusstackpyramidrgb);

// Box blur of a 16-bit plane: p[1][0] passes (truncated) of radius trunc(p[0][0] / p[1][0]), each
// output the fixed-point mean of the 2r values at offsets -r + 1 .. r, first along rows into a
// temporary plane, then along columns. Edges repeat; along rows they wrap while the panorama
// switch is on. Every pass reads the source again. The last integer is the byte size of a sample
// of the temporary plane (at least 2 is used).
int MP_calcPixelHDRlinBlurHorVer(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int unused, int sampleBytes, Params* params);

// The threshold of a sharpness map for a slider value and image size: a / P^e for P megapixels
// above 1, else a.
float MP_FocusThreshold(float a, float e, int width, int height);
