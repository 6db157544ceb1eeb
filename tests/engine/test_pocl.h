#pragma once

// The OpenCL manager on the POCL CPU device, set up once per test program as the program sets up
// its GPU; a set-up that fails fails the test that asked for it.

#include "engine/core/defs.h"
#include "engine/opencl/openclmanager.h"

#include <gtest/gtest.h>

#include <string>

namespace TmTest
{
inline OpenCLManager& PoclManager()
{
    static OpenCLManager* manager = []
    {
        auto* m = new OpenCLManager;
        testing::internal::CaptureStdout();
        const bool ok = m->LoadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
                        m->init(MP_CALCMODE_OPENCL_CPU) == 0;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok) << log;
        return m;
    }();
    return *manager;
}
} // namespace TmTest
