#include "tools/crop/geometrytools.h"

#include "helper/installedservice.h"

#include <iostream>

namespace
{
InstalledService<IGeometryTools> g_tools;

void NotBuilt(const char* name)
{
    std::cout << name << " -> not built" << std::endl;
}
} // namespace

SCropWindowResult IGeometryTools::ShowCropWindow(int)
{
    NotBuilt("CCropWindow::Show");
    return SCropWindowResult();
}

void IGeometryTools::MirrorBuffers()
{
    NotBuilt("CSelectivePainter::MirrorBuffers");
}

void IGeometryTools::FlipBuffers()
{
    NotBuilt("CSelectivePainter::FlipBuffers");
}

void IGeometryTools::RotateBuffersLeft()
{
    NotBuilt("CSelectivePainter::RotateBuffersLeft");
}

void IGeometryTools::RotateBuffersRight()
{
    NotBuilt("CSelectivePainter::RotateBuffersRight");
}

void IGeometryTools::CropBuffers(int, int, int, int)
{
    NotBuilt("CSelectivePainter::CropBuffers");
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
