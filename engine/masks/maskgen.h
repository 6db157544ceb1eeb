#pragma once

#include <cstdint>

struct Params;

// Mask generators: each measures one property of the source, shapes it into work mask 2 and
// intersects it into work mask 1, so that the operations after it act only where the mask is
// full. The destination changes only when the overlay slider shows the mask. Results: 0,
// MP_OUTOFMEMORY when the luminance buffer cannot be had, MP_ZEROPOINTER when a work mask is
// missing (checked first: nothing changes). All share the effect-head signature.
#define MP_MASK_HEAD(name)                                                                                   \
    int name(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int unused,     \
             int bytesPerPixel, Params* params)

// Frees the work buffers: the operations after it are not masked.
MP_MASK_HEAD(MP_calcPixelMaskRemove);

// Tone-curve measures of the pixel (luminance, saturation, highlights, midtones, shadows, share
// of one channel): p[0] curve, p[1] blur, p[2] brightness, p[3] invert, p[4] overlay.
MP_MASK_HEAD(MP_calcPixelMaskLuminance);
MP_MASK_HEAD(MP_calcPixelMaskSaturation);
MP_MASK_HEAD(MP_calcPixelMaskHighlights);
MP_MASK_HEAD(MP_calcPixelMaskMidtones);
MP_MASK_HEAD(MP_calcPixelMaskShadows);
MP_MASK_HEAD(MP_calcPixelMaskChannelR);
MP_MASK_HEAD(MP_calcPixelMaskChannelG);
MP_MASK_HEAD(MP_calcPixelMaskChannelB);
// Colour distance to the target p[5][2..4], sliders as above.
MP_MASK_HEAD(MP_calcPixelMaskColor);
// Local detail of the luminance (curve p[0]); the non-detail mask uses 1 - p[0], inverts the other
// way round and erodes the accumulated mask once.
MP_MASK_HEAD(MP_calcPixelMaskDetail);
MP_MASK_HEAD(MP_calcPixelMaskNonDetail);
// Full inside the luminance band p[0] (low) .. p[1] (high): p[2] blur, p[3] brightness, p[4]
// invert, p[5] overlay.
MP_MASK_HEAD(MP_calcPixelMaskMinMax);
// The luminance through the curve in p[4]: p[0] blur, p[1] brightness, p[2] invert, p[3] overlay.
MP_MASK_HEAD(MP_calcPixelMaskGradation);
// A band along the line p[3][0..3] of width p[0], and a radial falloff of radius p[0] around
// p[3][0..1]: p[1] invert, p[2] overlay.
MP_MASK_HEAD(MP_calcPixelMaskGradient);
MP_MASK_HEAD(MP_calcPixelMaskVignette);
// Skin, sky (above the horizon p[4][1]) and grass likelihoods, and skin spared: p[0] tolerance,
// p[1] blur, p[2] invert, p[3] overlay.
MP_MASK_HEAD(MP_calcPixelMaskSkin);
MP_MASK_HEAD(MP_calcPixelMaskProtectSkin);
MP_MASK_HEAD(MP_calcPixelMaskSky);
MP_MASK_HEAD(MP_calcPixelMaskGrass);

#undef MP_MASK_HEAD
