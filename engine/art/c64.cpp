/*
 * Turns each block of pixels into one palette colour: the source samples are summed, the mean is
 * matched by NearestEntry, and the block is then written. A block is read completely before any of
 * its pixels is stored and blocks do not overlap, which is why one buffer can serve as source and
 * destination. The palette is converted once before the loops, as floats for the blend and as
 * samples for the direct write.
 */
#include "engine/art/c64.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdint>

const std::uint8_t MP_C64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134}, {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

namespace
{
constexpr int kLayerBlock = 1;
constexpr int kGeometryBlock = 2;

// The entry nearest to an 8-bit mean colour; a later entry wins only when strictly nearer.
int NearestEntry(int r, int g, int b)
{
    // The start value exceeds the largest possible distance, 3 x 255 x 255 = 195075, so entry 0 is
    // always accepted first.
    int best = 0, bestDistance = 134217727;
    for (int e = 0; e < 16; ++e)
    {
        const int dr = r - MP_C64Palette[e][0], dg = g - MP_C64Palette[e][1], db = b - MP_C64Palette[e][2];
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = e;
        }
    }
    return best;
}
} // namespace

int MP_calcPixelC64(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                    Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // The 0.05 keeps a float just under a whole number from losing a step: slider 1 gives 10.05
    // and d = 10, slider 0.5 gives 5.55 and d = 5. d is at least 1, without which the block loops
    // would not advance.
    const int d = static_cast<int>(static_cast<float>(MP_UnitSlider(params->p[0][0]) * 9.0f + 1.0f) + 0.05f);
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    const bool local = params->geometry_needed != 0;
    // Each entry as the effect colour, level x 256 in the sample conversion, and as the fast
    // variant writes it: that float times 65535 in double precision, truncated, which is
    // level x 256 - 1 for every level above 0.
    MP_RGBf colour[16];
    std::uint16_t fast[16][3];
    for (int e = 0; e < 16; ++e)
    {
        float v[3];
        for (int k = 0; k < 3; ++k)
        {
            v[k] = static_cast<float>(MP_C64Palette[e][k] * 256) * MP_SAMPLE_UNIT;
            fast[e][k] = static_cast<std::uint16_t>(static_cast<double>(v[k]) * 65535.0);
        }
        colour[e] = {v[0], v[1], v[2]};
    }
    // Counted in samples, not pixels; a negative width becomes 0 instead of wrapping to a huge
    // unsigned value.
    const std::size_t row = static_cast<std::size_t>(width > 0 ? width : 0) * 3;
    for (int y0 = 0; y0 < height; y0 += d)
    {
        const int y1 = y0 + d < height ? y0 + d : height;
        for (int x0 = 0; x0 < width; x0 += 2 * d)
        {
            // With width 25 and d = 4 the blocks start at 0, 8, 16 and 24, and the last is one
            // pixel wide.
            const int x1 = x0 + 2 * d < width ? x0 + 2 * d : width;
            std::uint64_t sum[3] = {};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += source[y * row + 3 * static_cast<std::size_t>(x) + k];
            // At least 1, since both block origins lie inside the picture, so the divisions below
            // are defined.
            const std::uint64_t count =
                static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            // The shift takes the 16-bit mean to the palette's 8-bit scale: a mean of (26700,
            // 14100, 11050) becomes (104, 55, 43), which is entry 2 at distance 0.
            const int entry =
                NearestEntry(static_cast<int>(sum[0] / count) >> 8, static_cast<int>(sum[1] / count) >> 8,
                             static_cast<int>(sum[2] / count) >> 8);
            const MP_RGBf ce = colour[entry];
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const std::size_t i = y * row + 3 * static_cast<std::size_t>(x);
                    if (!generic)
                    {
                        for (int k = 0; k < 3; ++k)
                            destination[i + k] = fast[entry][k];
                        continue;
                    }
                    const MP_RGBf c0 = MP_LoadSamples(source + i);
                    const float g =
                        local ? MP_GeometryOpacity(x, y, width, height, kGeometryBlock, params) : 1.0f;
                    // A weight of 0 or less stores the source pixel, so a separate destination is
                    // still filled everywhere.
                    MP_StoreSamples(destination + i,
                                    g > 0.0f ? MP_BlendWithWeight(c0, ce, g, c.layerMethod, c.opacity) : c0);
                }
        }
        if (y1 % 1024 == 0) MP_ReportOperationProgress(static_cast<float>(y1) / static_cast<float>(height));
    }
    return MP_SUCCESS;
}
