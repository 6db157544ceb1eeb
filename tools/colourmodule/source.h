#pragma once

// Where the colour module's picture comes from and where its masks go.

#include <cstdint>

// The main window's result image when a caller inside the program opens the module, a loaded
// picture in the developer program and the tests.
class IColorModuleSource
{
public:
    virtual ~IColorModuleSource() = default;
    // RGB48 pixels, rows packed, top row first; null (and 0 x 0) when there is no picture.
    virtual const std::uint16_t* GetResultImage(int& width, int& height) = 0;
    // Saves a 16-bit mask of width x height (65535 where the layer selects fully).
    virtual void SaveMaskImage(int width, int height, const std::uint16_t* mask) = 0;
};
