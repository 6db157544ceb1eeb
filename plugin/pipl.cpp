// The module's property list: how the host lists and enables the filter.
#include "plugin/entry.h"

extern "C"
{

    const FilterPiPLProperty PluginPiPL[] = {
        {"8BIM", "kind", "8BFM", {0, 0}},
        {"8BIM", "name", "VELORIN dorvanes professional...", {0, 0}},
        {"8BIM", "catg", "Orvanta", {0, 0}},
        {"8BIM", "vers", nullptr, {4, 0}},
        {"8BIM", "8664", "PluginMain", {0, 0}},
        // Supported modes: a bit per image mode, greyscale and RGB in every depth.
        {"8BIM", "mode", nullptr, {(1 << filterModeGreyScale) | (1 << filterModeRGB), 0}},
        {"8BIM",
         "enbl",
         "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)",
         {0, 0}},
        {"8BIM", "ms32", nullptr, {2000000, 2000000}},
        {"8BIM", "flly", nullptr, {1, 0}},
        // Filter cases: white matting in and out, layer masks filtered, blank data accepted, source
        // copied to the destination; the second number says whether the case may write outside the
        // selection.
        {"8BIM", "fici", "flat image, no selection", {1, 0}},
        {"8BIM", "fici", "flat image with selection", {1, 1}},
        {"8BIM", "fici", "floating selection", {1, 1}},
        {"8BIM", "fici", "editable transparency, no selection", {1, 0}},
        {"8BIM", "fici", "editable transparency with selection", {1, 1}},
        {"8BIM", "fici", "protected transparency, no selection", {1, 0}},
        {"8BIM", "fici", "protected transparency with selection", {1, 1}},
        {"", "", nullptr, {0, 0}},
    };
}
