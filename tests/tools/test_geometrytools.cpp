// The geometry tools' own answers, reached only while nothing is installed: the crop window is
// cancelled, the painter's masks stay, and every call logs the missing installation as a fault.
#include "tools/crop/geometrytools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(GeometryToolsWithNothingInstalled, AnswerNeutrallyAndLogTheFault)
{
    SetGeometryTools(nullptr);
    ASSERT_FALSE(GeometryToolsInstalled());
    IGeometryTools& tools = GeometryTools();
    struct Case
    {
        const char* call;
        std::function<void()> run;
    };
    SCropWindowResult crop;
    crop.bCancelled = false;
    const Case cases[] = {
        {"ShowCropWindow", [&] { crop = tools.ShowCropWindow(1); }},
        {"MirrorBuffers", [&] { tools.MirrorBuffers(); }},
        {"FlipBuffers", [&] { tools.FlipBuffers(); }},
        {"RotateBuffersLeft", [&] { tools.RotateBuffersLeft(); }},
        {"RotateBuffersRight", [&] { tools.RotateBuffersRight(); }},
        {"CropBuffers", [&] { tools.CropBuffers(0, 0, 4, 4); }},
    };
    for (const Case& c : cases)
    {
        testing::internal::CaptureStderr();
        c.run();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logged, std::string("IGeometryTools::") + c.call +
                              ": no crop window or selective painter is installed\n");
    }
    EXPECT_TRUE(crop.bCancelled);
}
