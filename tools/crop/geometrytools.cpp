#include "tools/crop/geometrytools.h"

#include "helper/installedservice.h"

#include <iostream>

namespace
{
InstalledService<IGeometryTools> g_tools;

// The main window installs the tools for its whole life, so these answers are reached only when
// nothing is installed: a fault of the program, said plainly on the error console.
void NothingInstalled(const char* call)
{
    std::cerr << "IGeometryTools::" << call << ": no crop window or selective painter is installed"
              << std::endl;
}
} // namespace

SCropWindowResult IGeometryTools::ShowCropWindow(int)
{
    NothingInstalled("ShowCropWindow");
    return SCropWindowResult();
}

void IGeometryTools::MirrorBuffers()
{
    NothingInstalled("MirrorBuffers");
}

void IGeometryTools::FlipBuffers()
{
    NothingInstalled("FlipBuffers");
}

void IGeometryTools::RotateBuffersLeft()
{
    NothingInstalled("RotateBuffersLeft");
}

void IGeometryTools::RotateBuffersRight()
{
    NothingInstalled("RotateBuffersRight");
}

void IGeometryTools::CropBuffers(int, int, int, int)
{
    NothingInstalled("CropBuffers");
}

IGeometryTools& GeometryTools()
{
    return g_tools.get();
}

void SetGeometryTools(IGeometryTools* tools)
{
    g_tools.install(tools);
}

bool GeometryToolsInstalled()
{
    return g_tools.isInstalled();
}
