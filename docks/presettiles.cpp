/*
 * Passes assistant settings on to the preset tiles through a replaceable receiver, PresetTiles().
 * The default receiver looks the dock up on each call, so a setting sent while there is no dock is
 * dropped and not repeated later. An installed receiver must outlive its use or be replaced with
 * null first.
 */
#include "docks/presettiles.h"

#include "docks/hdrpresetsdock.h"

namespace
{
IPresetTiles g_DefaultTiles;
IPresetTiles* g_pTiles = nullptr;
} // namespace

void IPresetTiles::setGreyScaleAll(float colour, float saturation)
{
    if (HDRPresetsDockWidget* dock = GetPresetsDockWidget()) dock->setGreyScaleAll(colour, saturation);
}

void IPresetTiles::setFilmTypeAll(int type)
{
    if (HDRPresetsDockWidget* dock = GetPresetsDockWidget()) dock->setFilmTypeAll(type);
}

void IPresetTiles::setStructureDetectionAll(int type, float v0, float v1, float v2, float v3, float v4,
                                            bool show, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2,
                                            std::uint32_t c3)
{
    if (HDRPresetsDockWidget* dock = GetPresetsDockWidget())
        dock->setStructureDetectionAll(type, v0, v1, v2, v3, v4, show, c0, c1, c2, c3);
}

IPresetTiles& PresetTiles()
{
    return g_pTiles ? *g_pTiles : g_DefaultTiles;
}

void SetPresetTiles(IPresetTiles* tiles)
{
    g_pTiles = tiles;
}
