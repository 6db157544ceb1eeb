#pragma once

#include <cstdint>

// What the post-processing dock's assistant sections hand to every preset tile's look (stopping and
// refreshing the tile previews goes through the dock's host). The default forwards to the presets dock when
// it exists and does nothing otherwise; tests install their own.
class IPresetTiles
{
public:
    virtual ~IPresetTiles() = default;
    virtual void setGreyScaleAll(float colour, float saturation);
    virtual void setFilmTypeAll(int type);
    virtual void setStructureDetectionAll(int type, float v0, float v1, float v2, float v3, float v4,
                                          bool show, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2,
                                          std::uint32_t c3);
};

// The installed tiles (the forwarding default when none is installed). Not owned.
IPresetTiles& PresetTiles();
void SetPresetTiles(IPresetTiles* tiles);
