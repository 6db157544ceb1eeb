#pragma once

// Layer methods: how an effect's colour combines with the colour the pixel had before it.

// A colour of three floats, nominally 0..1 (a 16-bit sample divided by 65535).
struct MP_RGBf
{
    float r;
    float g;
    float b;
};

// The 65 methods are 1..47, 50..58 and 60..68; every other number leaves the effect colour
// unchanged. `o` is the base colour, `e` the effect's colour; no clamping.
MP_RGBf MP_LayerMethod(MP_RGBf o, MP_RGBf e, int method);

// The method (when above 0), then the mix towards the base by the opacity (below 1 only),
// then each channel clamped to 0..1 (a NaN channel passes unchanged).
MP_RGBf MP_LayerMethodOpacity(MP_RGBf o, MP_RGBf e, int method, float opacity);

// Pixels a block function takes at a time: small enough for the stack of a task.
inline constexpr int MP_LAYER_BLOCK = 128;

// Up to MP_LAYER_BLOCK colours, one array per channel, so that a method's loop over them vectorises.
struct MP_LayerBlock
{
    float r[MP_LAYER_BLOCK];
    float g[MP_LAYER_BLOCK];
    float b[MP_LAYER_BLOCK];
};

// Replaces colours 0..n-1 of `effect` by MP_LayerMethodOpacity(base, effect, method, opacity), bit
// for bit. A row task picks the function of its method once, so no pixel pays for the choice.
using MP_LayerBlockFunc = void (*)(const MP_LayerBlock& base, MP_LayerBlock& effect, int n, float opacity);
MP_LayerBlockFunc MP_LayerBlockFunction(int method);
