#pragma once

#include "document/cropdata.h"

// The crop window and the selective painter as the series transforms reach them. The main window
// installs its object for its whole life; the answers here, reached only when nothing is installed,
// are a crop window cancelled and no masks to turn or crop, each logged as the fault it is.
class IGeometryTools
{
public:
    virtual ~IGeometryTools() = default;

    // Runs the crop window in the result mode 0 (caption, scaling) or the series mode 1; cancelled
    // with a reset record.
    virtual SCropWindowResult ShowCropWindow(int windowMode);

    // The painter's masks and images follow the series, so painted masks stay in register.
    virtual void MirrorBuffers();
    virtual void FlipBuffers();
    virtual void RotateBuffersLeft();
    virtual void RotateBuffersRight();
    // x2 and y2 exclusive, as the series is cropped.
    virtual void CropBuffers(int x1, int y1, int x2, int y2);
};

IGeometryTools& GeometryTools();
// Installs the tools (nullptr: the neutral ones); not owned.
void SetGeometryTools(IGeometryTools* tools);
// Whether a crop window (or a test's stand-in) is installed.
bool GeometryToolsInstalled();
