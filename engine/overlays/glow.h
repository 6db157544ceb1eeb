#pragma once

#include "engine/core/task.h"
#include "engine/overlays/frame.h"

#include <cstdint>
#include <memory>

struct Params;

// The light overlays: a light texture from a slot family (8-bit RGB), widened to 16 bits, turned,
// stretched over a placement rectangle of an image-sized canvas, optionally recoloured and added
// to the picture in a sharp pass and a blurred glow pass. Five heads share the steps:
//   StructureGlow   slots 600..623, sized and placed by p[1] and p[6], curve p[7], layer p[8], geometry p[9]
//   LightBorder     slots 630..653, stretched over the image, glow p[4], hue p[5], saturation p[6]
//   StructureLaser  slots 930..941, as LightBorder
//   FaultExposure   slots 680..689, as LightBorder, its first placed column lit as well
//   LightWindow     slots 790..799, glow p[4], curve p[5], layer p[6], geometry p[7], a second
//                   power table darkening what lies outside the light
// Each returns MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, a slot that is not 8-bit RGB, no
// scratch block or no memory for the canvas, the turn or the glow blur; MP_ABORTED when the abort
// switch stopped it. The destination is written only at the end, so it stays as it was on failure.
// Progress 0.25 after the placement, 0.5 and 0.75 around the glow blur, 1.0 at the end.
int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);

// What the tasks of the light overlays read: the overlay context (its `turned` texture is the 16-bit
// texture the placement samples, texW x texH) and the light's own values.
struct MP_LightContext : MP_OverlayContext
{
    std::uint16_t* placed = nullptr;    // image-sized RGB48 canvas with the placed light
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0; // placement rectangle, not clamped
    int x0c = 0, x1c = 0;               // its columns clamped to the image
    float intensity = 0.0f;             // u of the running pass
    float hueShift = 0.0f;              // turns
    float saturationOffset = 0.0f;
    float power2 = 1.0f;                         // exponent of the second power table (LightWindow)
    int curveBlock = 7;                          // the gradation curve's block
    bool curve = true;                           // false: no gradation curve (its factor is 1)
    bool window = false;                         // LightWindow's formula
    float colour[3] = {};                        // spot light colour
    const std::uint16_t* displacement = nullptr; // firework's displacement map (texW x texH, 3 words)
};

inline const MP_LightContext& MP_LightOf(const TaskFuncParams& tfp)
{
    return static_cast<const MP_LightContext&>(MP_HeadContext(tfp));
}

// Table tasks over [y_start, y_end) of [0, 65536): the curve table from the curve block and the
// power table (i / 65535)^power; the LightWindow form also the third table with power2.
void MP_TaskFillGradationLUT7Power(TaskFuncParams tfp);
void MP_TaskFillGradationLUT5TwoPower(TaskFuncParams tfp);

// Placement of the 16-bit texture into the canvas over rows [y_start, y_end): rows with
// 0 <= ty < th - 1 and columns x0c..x1c - 1 with 0 < tx < tw - 1 (so the rectangle's first column
// stays black); the clamped form draws columns int_arg1..int_arg2 - 1 without the column test.
void MP_TaskPlaceTextureRect(TaskFuncParams tfp);
void MP_TaskPlaceTextureRectClamped(TaskFuncParams tfp);

// The light tasks: plain (light formula, clamped, truncated) and finishing (the light inside the
// layer method, opacity and local adjustments of the context's geometry block). The context says
// which member's formula runs, so FaultExposure and LightWindow run the same two passes under
// their own names.
void MP_TaskLightHueSaturation(TaskFuncParams tfp);
void MP_TaskLightOverlayFinish9(TaskFuncParams tfp);
inline constexpr MP_TaskFunc MP_TaskLightHueSaturation_FaultExposure = MP_TaskLightHueSaturation;
inline constexpr MP_TaskFunc MP_TaskLightOverlayFinish9_FaultExposure = MP_TaskLightOverlayFinish9;
inline constexpr MP_TaskFunc MP_TaskLightWindowHueSaturation = MP_TaskLightHueSaturation;
inline constexpr MP_TaskFunc MP_TaskLightWindowFinish7 = MP_TaskLightOverlayFinish9;

// The recoloured texel: hue turned by `hueShift` turns, saturation moved by `offset` (held to
// 0.001..1); black stays black; with `spareBright` a positive offset spares bright texels by their mean.
MP_RGBf MP_LightRecolour(MP_RGBf t, float hueShift, float offset, bool spareBright = true);

// ---- Pieces the spot and firework overlays share with the light overlays ----

// A zeroed RGB48 canvas of one run (the placed light, a displacement map); null data when it cannot be had.
struct MP_LightCanvas
{
    std::unique_ptr<std::uint16_t[]> data;
    bool make(int width, int height);
};

// The start of a light head: the context's size, source, layer and geometry blocks, the slot of
// base + trunc(p[0][0] x count + 0.05) (8-bit RGB, neither side above maxSide), the scratch block as
// the work image and the zeroed placed-light canvas. MP_SUCCESS, MP_ZEROPOINTER, or MP_OUTOFMEMORY
// before anything is written.
int MP_BeginLight(MP_LightContext& c, MP_LightCanvas& placed, int width, int height,
                  const std::uint16_t* source, const std::uint16_t* destination, const Params* params,
                  int base, int count, int layerBlock, int geometryBlock, int maxSide = 1 << 30);

// The placement rectangle: (w x f) wide texture of tw x th centred at (cx, cy) with bounds truncated,
// the columns clamped into the context; the clamped rows into y0c, y1c.
void MP_LightRectangle(MP_LightContext& c, float cx, float cy, float halfW, float halfH, int* y0c, int* y1c);

// Runs a placement task over rows [y0c, y1c) in thread-count x tasks-per-thread pieces; false on abort.
bool MP_RunPlacement(MP_TaskFunc task, TaskFuncParams tfp, int y0c, int y1c);

// One light pass over all rows by the row rounds: the plain or the finishing task; false on abort.
bool MP_RunLightPass(MP_TaskFunc plain, MP_TaskFunc finish, bool generic, TaskFuncParams tfp, int width,
                     int height);
