#pragma once

#include <cstdint>

// What the selective painter asks of the main window. The window installs itself when it exists;
// until then (and in tests) the neutral answers hold: no result image.
class ISelectivePainterHost
{
public:
    virtual ~ISelectivePainterHost() = default;

    // The window's current result image (RGB48), null with size 0 x 0 when there is none.
    virtual std::uint16_t* getResultImage(int& width, int& height) const
    {
        width = 0;
        height = 0;
        return nullptr;
    }
};

// The installed host (the neutral one when none is installed). Not owned.
ISelectivePainterHost& SelectivePainterHost();
void SetSelectivePainterHost(ISelectivePainterHost* host);
