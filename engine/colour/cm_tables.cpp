/*
 * Keeps a precomputed HSV triple for each colour of a coarse RGB grid and hands out pointers into
 * that table, which must be built before the first lookup.
 */
#include "engine/colour/cm_tables.h"

#include "engine/core/math.h"

#include <vector>

namespace
{
constexpr int kEntries = 128 * 128 * 128;
std::vector<std::uint16_t> g_hsv;
} // namespace

void MP_CM_InitRGBToHSVTable()
{
    g_hsv.assign(static_cast<std::size_t>(kEntries) * 3, 0);
    const float step = 0.007874016f;
    std::size_t k = 0;
    for (int r = 0; r < 128; ++r)
        for (int g = 0; g < 128; ++g)
            for (int b = 0; b < 128; ++b)
            {
                float h, s, v;
                MP_RGBToHSV(r * step, g * step, b * step, &h, &s, &v);
                g_hsv[k++] = static_cast<std::uint16_t>(h * 65535.0f);
                g_hsv[k++] = static_cast<std::uint16_t>(s * 65535.0f);
                g_hsv[k++] = static_cast<std::uint16_t>(v * 65535.0f);
            }
}

const std::uint16_t* MP_CM_GetRGBToHSVEntry(int index)
{
    // Gives null before the build and for an index outside the grid. Colour (1, 2, 3) is entry
    // 16643, starting at element 49929.
    if (g_hsv.empty() || index < 0 || index >= kEntries) return nullptr;
    return &g_hsv[static_cast<std::size_t>(index) * 3];
}
