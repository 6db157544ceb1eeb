// The engine's look runner: a mask key it has no generator for is a fault of the caller, logged,
// with the picture and the work mask left as they were.
#include "looks/lookrunner.h"

#include "engine/core/params.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(LookRunner, AMaskKeyWithoutGeneratorChangesNothing)
{
    const int w = 4, h = 3;
    MP_AllocWorkBuffers(w, h);
    ASSERT_NE(MP_GetWorkMask(), nullptr);
    const std::vector<std::uint16_t> mask(MP_GetWorkMask(), MP_GetWorkMask() + w * h);
    std::vector<std::uint16_t> picture(w * h * 3, 12345);
    Params params{};
    ILookRunner runner;
    testing::internal::CaptureStdout();
    EXPECT_EQ(runner.CalcMask("MP_calcPixelMaskNoSuch", w, h, picture.data(), &params), MP_UNKNOWNMASK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ILookRunner::CalcMask: no mask generator for MP_calcPixelMaskNoSuch\n");
    EXPECT_EQ(picture, std::vector<std::uint16_t>(w * h * 3, 12345));
    EXPECT_EQ(std::vector<std::uint16_t>(MP_GetWorkMask(), MP_GetWorkMask() + w * h), mask);
    MP_FreeWorkBuffers();
}
