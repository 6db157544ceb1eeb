// OpenCLCheck: exits 0 when a usable OpenCL GPU device exists, 1 otherwise. The program runs it
// at start-up in a process of its own, so a runtime that crashes while probing cannot take the
// program down with it.
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"

int main()
{
    OpenCLManager manager;
    if (!manager.LoadLibrary()) return 1;
    if (manager.setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) != 0 ||
        !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0))
        return 1;
    return 0;
}
