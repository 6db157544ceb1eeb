#pragma once

#include <cstdint>

// What the post-processing dock's assistant sections do to the preset tiles: hand values to every
// tile's look and stop or refresh the tile previews. The default forwards to the presets dock when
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
    virtual void stopPreviews();
    virtual void refreshPreviews(bool incremental);
};

// The installed tiles (the forwarding default when none is installed). Not owned.
IPresetTiles& PresetTiles();
void SetPresetTiles(IPresetTiles* tiles);
