/*
 * Corrects lens distortion and shifts the colour channels against each other, both by scaling the
 * output position about the picture's centre and reading the source there. The two calcPixel
 * functions turn sliders into context amounts and start the row tasks through the shared remap
 * head. LensBase measures the distance from an adjustable lens centre; LensCorrection derives one
 * position for the three channels from it, while ChromaticMove derives a position for each
 * channel. Both read the source through LensChannel, a fixed-point bilinear step.
 */
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/geometry/frame.h"
#include "engine/geometry/remaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// One channel of the lens's own bilinear step at (sx, sy) with the base pixel (ix, iy): each of
// the two columns down by fy, then across by fx, in 14-bit weights; the second neighbour held to
// the last column and row. 64-bit products: a base left of the position's column (a position
// just left of column 0 counts as column 0) gives a negative weight.
int LensChannel(const std::uint16_t* img, int w, int h, float sx, float sy, int ix, int iy, int ch)
{
    // Only the second neighbour is held to the edge, so the caller must pass a base pixel that
    // lies inside the picture.
    const int x1 = std::min(ix + 1, w - 1), y1 = std::min(iy + 1, h - 1);
    // sx = 10.25 with ix = 10 gives fx = 4096, a quarter of 16384. Between the values 100 and 200
    // this yields (100 * 12288 + 200 * 4096) >> 14 = 125.
    const std::int64_t fx = static_cast<std::int64_t>((sx - static_cast<float>(ix)) * 16384.0f);
    const std::int64_t fy = static_cast<std::int64_t>((sy - static_cast<float>(iy)) * 16384.0f);
    auto at = [&](int x, int y) -> std::int64_t
    { return img[(static_cast<std::size_t>(y) * w + x) * 3 + ch]; };
    const std::int64_t left = (at(ix, iy) * (16384 - fy) + at(ix, y1) * fy) >> 14;
    const std::int64_t right = (at(x1, iy) * (16384 - fy) + at(x1, y1) * fy) >> 14;
    // A negative weight extrapolates beyond the two neighbours, so the result can leave the 16-bit
    // range until it is clamped.
    return static_cast<int>(std::clamp<std::int64_t>((left * (16384 - fx) + right * fx) >> 14, 0, 65535));
}

// Distances from the lens centre in units of the shorter side, each axis relative to its size.
struct LensBase : MP_RemapBase
{
    float M, lcx, lcy;
    LensBase(const MP_TaskContext& context, const Params* params, int centreSlot)
        : MP_RemapBase(context, params), M(MP_MinF(W, H)), lcx(context.amount[centreSlot]),
          lcy(context.amount[centreSlot + 1])
    {
    }
    // Equals (x - lcx * W) / M. In a 3000 x 2000 picture with the lens centre at 0.5, the right
    // edge is at 0.75 and the bottom edge at 0.5, so a circle stays a circle.
    float Rx(int x) const { return (static_cast<float>(x) / W - lcx) * (W / M); }
    float Ry(int y) const { return (static_cast<float>(y) / H - lcy) * (H / M); }
};

// Lens correction: amount[0] the slider, amount[1..2] the lens centre.
struct LensCorrection : LensBase
{
    MP_LensModel lens;
    LensCorrection(const MP_TaskContext& context, const Params* params)
        : LensBase(context, params, 1), lens(MP_LensModelOf(context.amount[0]))
    {
    }
    // The three samples at the mapped position, or false outside (black).
    bool Sample(int x, int y, int s[3]) const
    {
        const float rx = Rx(x), ry = Ry(y), L = lens.distance;
        // The distance to the lens centre sets only the strength; the scaling below is about the
        // picture's centre, so moving the lens centre doesn't shift the picture as a whole.
        const float rho = std::sqrt(rx * rx + ry * ry + L * L);
        // L / rho is at most 1 and falls toward the corners, rho / L is at least 1 and grows
        // toward them, so the sign chooses between the two opposite distortions. A neutral slider
        // takes 1 here and has a factor of 1, which leaves the position unchanged.
        const float k = lens.sign == 0.0f ? 1.0f : (lens.sign > 0.0f ? L / rho : rho / L);
        const float Z = k * lens.factor;
        const float sx = W / 2.0f + (static_cast<float>(x) - W / 2.0f) * Z;
        const float sy = H / 2.0f + (static_cast<float>(y) - H / 2.0f) * Z;
        // Must come before the casts to int: converting a float that doesn't fit an int is
        // undefined.
        if (!MP_RemapInside(sx, sy, W - 1.0f, H - 1.0f)) return false;
        const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
        for (int ch = 0; ch < 3; ++ch)
            s[ch] = LensChannel(c.source, c.width, c.height, sx, sy, ix, iy, ch);
        return true;
    }
    MP_RGBf Effect(int x, int y) const
    {
        int s[3];
        if (!Sample(x, y, s)) return kRemapBlack;
        return {s[0] * MP_SAMPLE_UNIT, s[1] * MP_SAMPLE_UNIT, s[2] * MP_SAMPLE_UNIT};
    }
    void Plain(int x, int y, std::uint16_t* out) const
    {
        // Sample leaves s unwritten when the position is outside, so the zeros set here are what
        // makes such a pixel black.
        int s[3] = {0, 0, 0};
        Sample(x, y, s);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<std::uint16_t>(s[ch]);
    }
};

// Chromatic move: amount[0] the lens power P, amount[1..3] the channel shifts, amount[4..5] the
// lens centre.
struct ChromaticMove : LensBase
{
    ChromaticMove(const MP_TaskContext& context, const Params* params) : LensBase(context, params, 4) {}
    void Sample(int x, int y, int s[3]) const
    {
        const float rx = Rx(x), ry = Ry(y), r2 = rx * rx + ry * ry;
        for (int ch = 0; ch < 3; ++ch)
        {
            // A larger shift gives a larger D, which brings k closer to 1 and bends that channel
            // less. With equal shifts the three channels share one position and no colour fringe
            // appears.
            const float D = 10.0f + c.amount[1 + ch] - c.amount[0];
            const float k = D / std::sqrt(r2 + D * D);
            const float sx = W / 2.0f + (static_cast<float>(x) - W / 2.0f) * k;
            const float sy = H / 2.0f + (static_cast<float>(y) - H / 2.0f) * k;
            // trunc(sx) within 0 .. width - 1: sx above -1 and below the width (and a number).
            if (!(sx > -1.0f && sx < W && sy > -1.0f && sy < H))
            {
                // The test is made for each channel, so near the border one channel can be black
                // while the others still have a sample.
                s[ch] = 0;
                continue;
            }
            s[ch] = LensChannel(c.source, c.width, c.height, sx, sy, static_cast<int>(sx),
                                static_cast<int>(sy), ch);
        }
    }
    MP_RGBf Effect(int x, int y) const
    {
        int s[3];
        Sample(x, y, s);
        return {s[0] * MP_SAMPLE_UNIT, s[1] * MP_SAMPLE_UNIT, s[2] * MP_SAMPLE_UNIT};
    }
    void Plain(int x, int y, std::uint16_t* out) const
    {
        int s[3];
        Sample(x, y, s);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<std::uint16_t>(s[ch]);
    }
};
} // namespace

MP_LensModel MP_LensModelOf(float slider)
{
    const float d = slider - 0.5f;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // b is 0 at the neutral slider 0.5 and 1 at either end, so both directions have the same
    // strength curve.
    const float b = 2.0f * std::fabs(d);
    const float q = std::pow(b, 0.5f);
    // Comes to 9.5 * b^0.125, which rises steeply near neutral. At slider 0.75, b is 0.5, C about
    // 8.71 and 10 - C about 1.29; at either end 10 - C is 0.5.
    const float C =
        d == 0.0f ? 0.0f : 9.5f * std::pow(2.0f * std::fabs(sign * q * 0.5f + 0.5f - 0.5f), 0.25f);
    const float b2 = b * b;
    const float o = 1.0f / (0.4f * (b2 * b2) + 1.0f);
    // The size factor works against the distortion: 1.4 at slider 1, where the position is pulled
    // inward, and about 0.71 at slider 0, where it is pushed outward.
    return {C, 10.0f - C, sign, slider > 0.5f ? 1.0f / o : o};
}

void MP_TaskLensCorrectionBlend(TaskFuncParams tfp)
{
    MP_RemapRows<LensCorrection, true>(tfp);
}
void MP_TaskLensCorrection(TaskFuncParams tfp)
{
    MP_RemapRows<LensCorrection, false>(tfp);
}
void MP_TaskChromaticMoveBlend(TaskFuncParams tfp)
{
    MP_RemapRows<ChromaticMove, true>(tfp);
}
void MP_TaskChromaticMove(TaskFuncParams tfp)
{
    MP_RemapRows<ChromaticMove, false>(tfp);
}

int MP_calcPixelLensCorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    if (checked != MP_SUCCESS || empty) return checked;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 2, 3);
    c.amount[0] = params->p[0][0];
    c.amount[1] = params->p[1][0];
    c.amount[2] = params->p[1][1];
    return MP_RunRemapHead(c, destination, params, MP_TaskLensCorrection, MP_TaskLensCorrectionBlend, nullptr,
                           8);
}

int MP_calcPixelChromaticMove(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    if (checked != MP_SUCCESS || empty) return checked;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 5, 6);
    const auto& p = params->p;
    // The 0.001 keeps P above 0 for a slider at 0, because the shifts below divide by it. P runs
    // from about 3.37 at slider 0 to about 8 at slider 1.
    const float P = 8.0f * std::pow(p[0][0] + 0.001f, 0.125f);
    c.amount[0] = P;
    // A full shift slider adds 0.25 at P = 8 and about 0.59 at the smallest P, where D is larger
    // and the same shift would show less.
    for (int ch = 0; ch < 3; ++ch)
        c.amount[1 + ch] = p[1 + ch][0] * 0.25f / (P * 0.125f);
    c.amount[4] = p[4][0];
    c.amount[5] = p[4][1];
    return MP_RunRemapHead(c, destination, params, MP_TaskChromaticMove, MP_TaskChromaticMoveBlend, nullptr,
                           8);
}
