#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <span>

struct Params;

// The style looks: each runs a fixed chain of other heads with fixed settings, steered by a few
// sliders of its own, on a work image, then blends the result over its input by the layer block L
// and the local adjustments of block G = L + 1.
//
// Every head below: MP_SUCCESS; MP_OUTOFMEMORY without its work image; the result of a chained
// head that fails (MP_ABORTED among them) ends the look with that code. In every failure the
// destination keeps what it held. A chained key without a head passes its picture on (the dispatcher
// says so on the console). Source and destination may be one buffer.

// The look's own values the chain derives its settings from: s[k] = p[k][0], the position
// (p[3][0], p[3][1]) and the colour (p[3][2], p[3][3], p[3][4]).
struct MP_StyleSliders
{
    float s[6];
    float position[2];
    float colour[3];
};

// One step of a chain: before the head of `key` runs on the record copy, `values` writes its
// settings, layer block `layer` gets blend mode `mode` and full opacity (or 100 s0 with
// `opacityByStrength`), block `cleared` is zeroed (no local adjustments) and, for `disc` R above 0,
// the disc rows are made for the radius trunc(previewscalingfactor R unit_kernel_multiplier).
struct MP_StyleStep
{
    const char* key;
    void (*values)(Params* copy, const MP_StyleSliders& s);
    int layer;
    int mode;
    bool opacityByStrength;
    int cleared;
    float disc;
};

// A look: its chain, and its own layer and geometry blocks.
struct MP_StyleLook
{
    std::span<const MP_StyleStep> steps;
    int layerBlock;
    int geometryBlock;
};

// Runs a look: the record copy, the work image, each step with its share of the operation's
// progress (step 1 from the source, the rest in place on the work image), then the blend.
int MP_RunStyleLook(const MP_StyleLook& look, int width, int height, const std::uint16_t* source,
                    std::uint16_t* destination, int a, int b, Params* params);

int MP_calcPixelStyleButtercream(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params);
int MP_calcPixelStyleHolga(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params);
int MP_calcPixelStyleOrton(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params);
int MP_calcPixelStyleLomo(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params);
int MP_calcPixelStyleVarnik(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int a, int b, Params* params);
int MP_calcPixelStyleLithPrint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int a, int b, Params* params);
int MP_calcPixelStyleInfrared(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int a, int b, Params* params);
int MP_calcPixelStyleHighKey(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int a, int b, Params* params);
int MP_calcPixelStyleLowKey(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int a, int b, Params* params);
int MP_calcPixelStyleCross(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params);

// Shifts green foliage towards autumn colours (s0), with brightness and saturation offsets (s1,
// s2 around 0.5), then optional bloom (s4) and grain (s3); layer block 5, geometry block 6. Its own
// record is left as it came apart from the preparation of its local adjustments.
int MP_calcPixelStyleIndianSummer(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int a, int b, Params* params);

// What the hue pass reads through TaskFuncParams::task_data.
struct MP_IndianSummerContext
{
    int width = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    float strength = 0.0f;   // s0
    float brightness = 0.0f; // offset of the value, -0.2..0.2
    float saturation = 0.0f; // offset of the saturation, -0.2..0.2
};

// The hue pass over rows [y_start, y_end): blue-dominant, black and near-grey pixels are copied;
// greens and yellow-greens (hue 50..130, saturation above 0.1) move towards red by
// s0 H sqrt(1 - V) (faded in from hue 50 to 75) and take the offsets; everything else makes the
// HSV round trip unchanged.
void MP_TaskIndianSummerHue(TaskFuncParams tfp);
