// Moving the host's image into the export file and the result file back into the host, one chunk
// of at most 1000 pixels of one row per host request.
#pragma once

#include "plugin/convertbuffer.h"
#include "plugin/plugintypes.h"

#include <cstdint>

namespace FilterPlugin
{

struct SChunkRect
{
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    int16_t loPlane = 0;
    int16_t hiPlane = 0;

    void SetChunk(int64_t chunkIndex, int64_t chunkPixels, int64_t width, int64_t row, int firstPlane,
                  int planeCount);
    int32_t GetPixelCount() const;
};

// True when the host's 32-bit sizes and rectangles are in use.
bool Using32BitCoordinates(const FilterRecord& record);

SImageSize GetImageSize(const FilterRecord& record);

bool CreateExportConverter(SPluginData* data);
bool CreateImportConverter(SPluginData* data);
void DeleteConverter(SPluginData* data);

int16_t RequestChunk(SPluginData* data, const SChunkRect& chunk);
int16_t TestAbort(SPluginData* data);
int16_t WritePnmHeader(SPluginData* data, const SPnmHeader& header);
int16_t ReadPnmHeader(SPluginData* data, SPnmHeader& header);
int16_t WriteImportChunk(SPluginData* data, const SChunkRect& chunk, IConvertBuffer& converter);

int16_t ExportImageToFile(SPluginData* data);
int16_t ImportResultFromFile(SPluginData* data);

} // namespace FilterPlugin
