#pragma once

// The OpenCL manager on the POCL CPU device, set up once per test program as the program sets up
// its GPU; a set-up that fails fails the test that asked for it.

#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"

#include <gtest/gtest.h>

#include <string>

namespace TmTest
{
inline OpenCLManager& PoclManager()
{
    static double probed = 0.0;
    static OpenCLManager* manager = []
    {
        auto* m = new OpenCLManager;
        testing::internal::CaptureStdout();
        const bool ok = m->LoadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
                        m->init(MP_CALCMODE_OPENCL_CPU) == 0;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok) << log;
        probed = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        return m;
    }();
    // The device is probed once per program, but every test starts from the engine settings the
    // program began with: each one that takes the manager finds the allocation limit of the probe.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, probed);
    return *manager;
}
} // namespace TmTest
