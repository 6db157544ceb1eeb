// The image files filter-host reads and writes: PPM and PGM with 8 or 16 bits, PFM in colour and
// grey. The samples are held as the host holds them (16-bit from 0 to 32768, rows from the top).
#pragma once

#include "platform/filterhost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FilterHostTool
{

struct PnmImage
{
    FilterImageMode mode = filterModeRGB;
    int depth = 8;
    int planes = 3;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> samples;
};

bool ReadPnm(const std::string& path, PnmImage& image, std::string& error);
bool WritePnm(const std::string& path, const PnmImage& image, std::string& error);

} // namespace FilterHostTool
