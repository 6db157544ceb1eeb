/*
 * Sorts a host image into the module's pixel classes and gives its code one way to throw EError,
 * which CheckedRecord uses to guard the shared block.
 */
#include "plugin/plugintypes.h"

namespace FilterPlugin
{

void ThrowError()
{
    throw EError{};
}

EPixelType GetPixelType(const FilterRecord* record)
{
    if (!record) return ePT_None;
    const int mode = record->imageMode;
    bool rgb = false;
    // More than three planes still count as RGB, so extra channels don't rule an image out.
    if ((mode == filterModeRGB || mode == filterModeRGB48 || mode == filterModeRGB96) && record->planes > 2)
        rgb = true;
    else if (!((mode == filterModeGreyScale || mode == filterModeGrey16 || mode == filterModeGrey32) &&
               record->planes > 0))
        return ePT_None;
    // Depth alone picks the sample size: an RGB mode at depth 16 gives ePT_RGB16.
    switch (record->depth)
    {
    case 8:
        return rgb ? ePT_RGB8 : ePT_Gray8;
    case 16:
        return rgb ? ePT_RGB16 : ePT_Gray16;
    case 32:
        return rgb ? ePT_RGBFloat : ePT_GrayFloat;
    default:
        return ePT_None;
    }
}

FilterRecord& CheckedRecord(const SPluginData* data)
{
    if (!data || !data->filterRecord) ThrowError();
    return *data->filterRecord;
}

} // namespace FilterPlugin
