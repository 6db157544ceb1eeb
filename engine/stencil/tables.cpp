/*
 * Keeps two pieces of shared state for the stencil matching: the current quality parameters, and a
 * table that turns a colour of 5 bits per channel into its direction as three bytes.
 * MP_InitStencilDistanceTable has to run before entries are read, since the table is all zero
 * until then.
 */
#include "engine/stencil/tables.h"

#include <cmath>

namespace
{
// The same values as level 1, which therefore holds until a level is set.
MP_StencilQuality g_quality = {5, 0.75f, 1.0f, 0.25f};
std::uint8_t g_distance[32 * 32 * 32][3];
} // namespace

void MP_SetStencilQuality(int q)
{
    static const MP_StencilQuality kLevels[5] = {
        {3, 0.75f, 1.0f, 0.2f},  {5, 0.75f, 1.0f, 0.25f}, {7, 0.75f, 1.0f, 0.3f},
        {9, 0.75f, 1.1f, 0.35f}, {11, 0.75f, 1.2f, 0.4f},
    };
    if (q < 0 || q == 100) q = 0;
    if (q > 4) return;
    g_quality = kLevels[q];
}

MP_StencilQuality MP_GetStencilQuality()
{
    return g_quality;
}

void MP_InitStencilDistanceTable()
{
    for (int a = 0; a < 32; ++a)
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j)
            {
                const float fa = static_cast<float>(a) / 32.0f;
                const float fi = static_cast<float>(i) / 32.0f;
                const float fj = static_cast<float>(j) / 32.0f;
                // The 0.001 spares black a division by zero and keeps components below 255: a = 31
                // with i = j = 0 gives 255 * 0.96875 / 0.96975, stored as 254.
                const float w = 1.0f / (std::sqrt(fa * fa + fi * fi + fj * fj) + 0.001f);
                std::uint8_t* e = g_distance[a * 1024 + i * 32 + j];
                e[0] = static_cast<std::uint8_t>(static_cast<int>(255.0f * w * fa));
                e[1] = static_cast<std::uint8_t>(static_cast<int>(255.0f * w * fi));
                e[2] = static_cast<std::uint8_t>(static_cast<int>(255.0f * w * fj));
            }
}

const std::uint8_t* MP_GetStencilDistanceEntry(int index)
{
    return index >= 0 && index < 32 * 32 * 32 ? g_distance[index] : nullptr;
}
