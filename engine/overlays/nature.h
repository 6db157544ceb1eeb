#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The sky and weather renderers. Every head takes (width, height, source, destination, copy bytes
// per pixel, bytes per pixel, params) like the other overlays and draws into a copy of the picture
// in the scratch block that reaches the destination only at the end: the caller's source is never
// written, and a head that fails (MP_OUTOFMEMORY) or is stopped by the abort switch (MP_ABORTED)
// leaves the destination as it was. Source and destination may be one buffer.

// A lightning flash from p[6][0..1] to p[6][2..3]: thickness p[0], energy p[1], branching p[2],
// aura p[3], wiggle p[4], variant p[5], colour p[7][2..4]; layer block 8 (no local weights in its
// finish), local adjustments of block 9 thin the streak. Prints its five timing lines whatever the
// verbose switch. Start and end less than a pixel apart draw nothing.
int MP_calcPixelFlash(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int copyBpp, int bpp, Params* params);
// One streak and, recursively, its branches, added into the light buffer (three floats a pixel).
// Branches stop 300 calls deep.
void MP_FlashDrawStreak(float* light, int mainFlag, float b, float c, float d, float e, float f, float g,
                        float x, float y, float dx, float dy, float red, float green, float blue, int width,
                        int height, const Params* params);

// A night sky over the rows above p[3][1] x height where the picture resembles the sky colour
// p[4][2..4]: at most 10,000 stars (count p[0], size p[1]), selectivity p[2]; layer block 5,
// geometry block 6. The stars twinkle with the engine's video time.
int MP_calcPixelStars(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int copyBpp, int bpp, Params* params);
int MP_StarsAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   Params* params, float videoTime);
// A curtain of polar light along the band p[4][0..1] .. p[4][2..3]: brightness p[0], height p[1],
// waviness p[2], variant p[3], colour p[5][2..4]; layer block 6, geometry block 7.
int MP_calcPixelPolarLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int copyBpp, int bpp, Params* params);

// Slanted rain streaks towards 80 % white: density p[0], length p[1], slant p[2], faintness p[3];
// layer block 4, geometry block 5. MP_OUTOFMEMORY when the drops cannot be held.
int MP_calcPixelRain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int copyBpp, int bpp, Params* params);
// Ten layers of flakes cut from the RGB48 flake sheet in slot 32 (at least 576 x 640): density
// p[0], size spread p[1], brightness p[2]; layer block 3, geometry block 4. A missing or too small
// sheet draws no flakes and is no failure.
int MP_calcPixelSnow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int copyBpp, int bpp, Params* params);

// A shaded moon from the 8-bit texture in slot 1 at p[5]: size p[0], phase p[1], brightness p[2],
// tint p[3], halo p[4]; layer block 6, geometry block 7. MP_OUTOFMEMORY for an empty slot.
int MP_calcPixelMoon(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int copyBpp, int bpp, Params* params);
// A band of fog from slots 520..527 along the line p[4][0..1] .. p[4][2..3]: band width p[1],
// strength p[2], highlight protection p[3], colour p[5][2..4]; layer block 6, geometry block 7. An
// empty slot is nothing to do: the picture comes back as it was.
int MP_calcPixelTiltFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int copyBpp, int bpp, Params* params);

// A rainbow round a centre 0.3 heights below p[5]: brightness p[0], size p[1], band width p[2], arc
// start p[3] and end p[4]; layer block 6, geometry block 7.
int MP_calcPixelRegenbogen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int copyBpp, int bpp, Params* params);
// Water below the horizon p[3][1] that mirrors the picture above it: strength p[0], vertical
// scale p[1], waviness p[2]; layer block 4, geometry block 5. The plain variant's waves move with
// the video time; the blending variant's stand at time 0.
int MP_calcPixelReflection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int copyBpp, int bpp, Params* params);
int MP_ReflectionAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        Params* params, float videoTime);

// ---- Shared by the renderers ----

// The picture's pixel count, 0 for a size below 1.
std::uint64_t MP_NaturePixels(int width, int height);
// A copy of the source in the scratch block followed by `extraImages` more RGB48 images of the
// picture's size (uncleared); null when the block cannot be had.
std::uint16_t* MP_NatureCanvas(int width, int height, const std::uint16_t* source, int extraImages);
// The source as the result of a head that has nothing to draw: copied into a separate destination.
void MP_NatureKeep(int width, int height, const std::uint16_t* source, std::uint16_t* destination);
// a modulo n in 0..n-1 (n above 0).
inline int MP_Wrap(long long a, int n)
{
    const long long r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}
