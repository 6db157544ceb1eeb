#pragma once

#include <cstdint>

struct Params;

// A staggered raster of round dots like a printed halftone: every cell measures its mean
// brightness, and the darker it is, the larger the dot drawn at its centre, which scales the
// picture by 1 - m at the centre rising towards 1 at the rim. Dot size e = 48 p[0][0]
// previewscalingfactor + 2, raster step u = trunc(e + 0.05); softness m = p[1][0]; growth
// (p[2][0] + 1)^2; the three sliders held to 0..1. Centre rows y = -2u, 0, 2u ... below
// height + 2u, their centres at x = -u, u, 3u ... in the first row and every second one after it,
// else at -2u, 0, 2u ..., below width + 2u. Dot radius up to 1.414 e, drawn when it exceeds
// previewscalingfactor.
// The raster is drawn on the calling thread; layer method, opacity and local adjustments (layer
// block 3, geometry block 4) follow as a finish pass over the dots drawn in the scratch buffer.
// Without that pass the dots go straight into the destination, so one buffer as source and
// destination measures every cell on the dots drawn before it. MP_SUCCESS; MP_OUTOFMEMORY without
// the scratch buffer and MP_ABORTED when the abort switch stopped the run, both with the
// destination untouched.
int MP_calcPixelHalftone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
