#pragma once

#include <cstdint>

struct Params;

// Lights and shadows bent by two power curves weighted by the pixel's luminance: highlight limit
// 0.5 * p[0][0] + 0.5, black clip 0.5 * p[1][0], lights p[2][0] and shadows p[3][0] (0.5 neutral,
// higher brightens); layer block 4, local adjustments of block 5. With the engine's pre-filter
// flags set the luminance weights come from the pre-filtered source. Source and destination may
// be one buffer. MP_SUCCESS, MP_OUTOFMEMORY without the pre-filter buffer (destination
// untouched), MP_ABORTED on abort.
int MP_calcPixelLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);

// The same bending without highlight limit and black clip, for the iterative tone mapping, which
// hands in its pre-filter buffer (width * height * 6 bytes). MP_ZEROPOINTER, nothing written, when
// either extra buffer is null; the first is only tested.
int MP_LightShadowForIterTM(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params, const void* extra,
                            std::uint16_t* preFilter);

// The colourfulness of the lights (p[0][0]) and of the shadows (p[1][0], 0.5 keeps them nearly)
// through log-power curves rescaled to keep the channel sum; layer block 2, local adjustments of
// block 3. MP_SUCCESS, or MP_ABORTED on abort.
int MP_calcPixelColorLightShadow(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);
