/*
 * Fills the table of OpenCL function pointers from a library loaded at run time. OpenCLResolve
 * looks up one symbol after another through Resolve, which stores the address, prints and flushes
 * the outcome and tells whether the symbol was found.
 */
#include "engine/opencl/openclapi.h"

#include <QLibrary>

#include <cstdio>

namespace
{
template <typename F> bool Resolve(QLibrary& library, F& slot, const char* name, bool report)
{
    slot = reinterpret_cast<F>(library.resolve(name));
    if (report)
    {
        std::printf("%s checkFuncPtr: %s %p\n", slot ? "SUCCESS" : "ERROR", name,
                    reinterpret_cast<void*>(slot));
        std::fflush(stdout);
    }
    return slot != nullptr;
}
} // namespace

bool OpenCLResolve(QLibrary& library, OpenCLApi& api)
{
// #fn makes the symbol name from the member name, so both must be spelled alike. A missing symbol
// returns false at once and leaves the later slots unresolved.
#define MP_RESOLVE(fn)                                                                                       \
    if (!Resolve(library, api.fn, #fn, true)) return false;
    MP_RESOLVE(clGetPlatformIDs)
    MP_RESOLVE(clGetPlatformInfo)
    MP_RESOLVE(clGetDeviceIDs)
    MP_RESOLVE(clGetDeviceInfo)
    MP_RESOLVE(clCreateContext)
    MP_RESOLVE(clReleaseContext)
    MP_RESOLVE(clCreateProgramWithSource)
    MP_RESOLVE(clBuildProgram)
    MP_RESOLVE(clGetProgramBuildInfo)
    MP_RESOLVE(clReleaseProgram)
    MP_RESOLVE(clCreateCommandQueue)
    MP_RESOLVE(clReleaseCommandQueue)
    MP_RESOLVE(clEnqueueWriteBuffer)
    MP_RESOLVE(clEnqueueReadBuffer)
    MP_RESOLVE(clCreateBuffer)
    MP_RESOLVE(clReleaseMemObject)
    MP_RESOLVE(clCreateKernel)
    MP_RESOLVE(clSetKernelArg)
    MP_RESOLVE(clEnqueueNDRangeKernel)
    MP_RESOLVE(clReleaseKernel)
    MP_RESOLVE(clFlush)
    MP_RESOLVE(clFinish)
#undef MP_RESOLVE
    Resolve(library, api.clReleaseEvent, "clReleaseEvent", false);
    // The lookup of clReleaseEvent does not count here, so a caller must test that pointer before
    // calling it.
    return true;
}
