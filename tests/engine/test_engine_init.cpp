/*
 * Checks what MP_InitEngine sets up and what MP_ExitEngine releases. The init tests call it with
 * different arguments and read the results back through global tables and getters, so they share
 * one engine and each starts with its own init call. The exit test first fills several caches,
 * then checks that they are empty after one exit and still after a second.
 */
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/masks/createmask.h"
#include "engine/stencil/tables.h"
#include "engine/views/magnifier.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <cstdlib>

namespace
{
const std::uint16_t* WheelPixel(int column, int row)
{
    return &MP_ColorWheelTable[(row * 80 + column) * 3];
}
const std::uint16_t* PreviewPixel(int x, int y)
{
    return &MP_PickerPreviewImage[(y * 250 + x) * 3];
}
} // namespace

TEST(EngineInit, ThreadCountBelowOneBecomesOne)
{
    for (int n : {0, -3})
    {
        EXPECT_EQ(MP_InitEngine("/textures", n), MP_SUCCESS);
        EXPECT_EQ(MP_UI_GetThreadCount(), 1) << n;
    }
    const int ideal = QThread::idealThreadCount();
    MP_InitEngine("/textures", ideal);
    EXPECT_EQ(MP_UI_GetThreadCount(), ideal);
    EXPECT_STREQ(MP_GetTexturesFolder(), "/textures");
}

// Gamma, verbose and the texture flag are first moved away from the expected values, so the checks
// fail if init leaves existing settings alone.
TEST(EngineInit, SettingsTexturesAndCurve)
{
    MP_UI_SetGamma(1.0f);
    MP_UI_SetVerbose(0);
    MP_UI_SetTextureNeeded(3, 1);
    MP_UI_CalcZoomTable(0);
    MP_InitEngine("", 2);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 0);
    EXPECT_EQ(MP_GetTextureWidth(3), -1);
    EXPECT_EQ(MP_GetZoomTable()[128], 8224);
    EXPECT_EQ(MP_GetStencilQuality().circle, 5);
    EXPECT_FLOAT_EQ(MP_GetStencilQuality().factorRays, 0.25f);
    EXPECT_EQ(MP_GetVideoTime(), 0.0f);
    EXPECT_EQ(MP_KernelSharpenMaxRadius, 50);
    EXPECT_EQ(MP_KernelSharpenDivisor, 93);
}

TEST(EngineInit, LookupTables)
{
    MP_InitEngine("", 2);
    EXPECT_EQ(MP_ExpTable[0], 1.0f);
    EXPECT_EQ(MP_ExpTable[65535], static_cast<float>(std::exp(-1.0)));
    EXPECT_EQ(MP_Log2Table[0], 0.001f);
    EXPECT_EQ(MP_Log2Table[65535], 1.0f);
    EXPECT_EQ(MP_SqrtTable[65535], 1.0f);
    // Indices are scaled by 65535, not 65536: the entry is about 0.500004, and the exact
    // comparison would reject a plain 0.5.
    EXPECT_EQ(MP_SqrtTable[16384], static_cast<float>(std::sqrt(16384.0 / 65535.0)));
    EXPECT_NEAR(MP_QuadRootTable[4096], std::pow(4096.0 / 65535.0, 0.25), 1e-7);
    // The lower limit is -32767 and not -32768, so the range is symmetric around zero.
    EXPECT_EQ(MP_Clamp16(-65536), -32767);
    EXPECT_EQ(MP_Clamp16(40000), 32767);
    EXPECT_EQ(MP_Clamp16(-5), -5);
    EXPECT_EQ(MP_Clamp16(65535), 32767);
}

TEST(EngineInit, PickerPictures)
{
    MP_InitEngine("", 2);
    // The wheel's centre is white, its corners lie outside the circle.
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(WheelPixel(40, 40)[c], 65535);
        EXPECT_EQ(WheelPixel(0, 0)[c], 0);
        EXPECT_EQ(WheelPixel(79, 79)[c], 0);
    }
    // Half radius straight up: red hue at saturation and value 0.5.
    EXPECT_EQ(WheelPixel(40, 20)[0], 32767);
    // The smaller channels are value * (1 - saturation) = 0.25, and 0.25 * 65535 = 16383.75 is cut
    // to 16383.
    EXPECT_EQ(WheelPixel(40, 20)[1], 16383);
    EXPECT_EQ(WheelPixel(40, 20)[2], 16383);

    // The fractal: the view's centre (-0.65, 0) lies inside the set, the corners escape at once.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(PreviewPixel(125, 125)[c], 0);
    const std::uint16_t* corner = PreviewPixel(0, 0);
    EXPECT_GT(corner[0], 0);
    // Colour (0.501, 0.701, 0.701) scaled so that its largest channel is 1: green and blue alike.
    EXPECT_EQ(corner[1], corner[2]);
    EXPECT_GT(corner[1], corner[0]);
}

TEST(EngineExit, FreesEverythingAndIsSafeTwice)
{
    MP_InitEngine("", 2);
    ASSERT_NE(MP_GetScratchBuffer(4096), nullptr);
    MP_AllocTextureSlot(12, 8, 8, 6, 1);
    MP_AllocWorkBuffers(16, 16);
    ASSERT_NE(MP_GetMagnifierBuffer(256), nullptr);
    MP_CreateMaskCache& mask = MP_GetCreateMaskCache();
    // The cache takes over this block: the test never frees it and expects MP_ExitEngine to clear
    // the pointer.
    mask.data = static_cast<std::uint16_t*>(std::malloc(64));
    mask.width = 4;
    mask.height = 2;

    MP_ExitEngine();
    // Asked with size 0 because a positive size, as above, would hand out a buffer and hide
    // whether the old one is gone.
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
    EXPECT_EQ(MP_GetTextureData(12), nullptr);
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
    EXPECT_EQ(MP_MagnifierBuffer(), nullptr);
    EXPECT_EQ(mask.data, nullptr);
    EXPECT_EQ(mask.width, 0);
    EXPECT_EQ(mask.height, -1);

    MP_ExitEngine();
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
}
