// Types the filter module's parts share: the pixel classes of the host image, the internal error,
// the block the host keeps for the module between calls, and the 16-bit result codes.
#pragma once

#include "platform/filterhost.h"

#include <cstdint>

namespace FilterPlugin
{

enum EPixelType : int
{
    ePT_None = 0,
    ePT_RGB8 = 1,
    ePT_RGB16 = 2,
    ePT_RGBFloat = 3,
    ePT_Gray8 = 4,
    ePT_Gray16 = 5,
    ePT_GrayFloat = 6,
};

// A bad argument, index or state inside the module; only the entry point catches it.
struct EError
{
    int16_t value = filterResultInternalError;
};

[[noreturn]] void ThrowError();

EPixelType GetPixelType(const FilterRecord* record);

class IConvertBuffer;

constexpr int kPathBytes = 260;

struct SPluginData
{
    int16_t* result = nullptr;
    FilterRecord* filterRecord = nullptr;
    int pluginType = 1;
    int exportFile = -1;
    int resultFile = -1;
    IConvertBuffer* converter = nullptr;
    char exportPath[kPathBytes] = {};
    char resultPath[kPathBytes] = {};
    char jobFilePath[kPathBytes] = {};
};

// Throws EError unless the block and its filter record are there.
FilterRecord& CheckedRecord(const SPluginData* data);

} // namespace FilterPlugin
