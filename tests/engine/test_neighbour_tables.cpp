/*
 * Checks the colour wheel and the lookup tables for stencils and colours against values computed
 * by hand or by the engine's own HSV conversion. The two tables are filled by an init call that
 * comes before the first lookup. Lookups return a pointer to an entry, or null for an index
 * outside the table.
 */
#include "engine/colour/cm_tables.h"
#include "engine/core/math.h"
#include "engine/stencil/tables.h"
#include "engine/views/colorwheel.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ColorWheel, PositionsToColours)
{
    struct Case
    {
        float x, y;
        float r, g, b;
    };
    // Halfway to the rim both saturation and value are 0.5, so the channels run from 0.25 to 0.5;
    // at 90 degrees red lies midway, at 0.375. The NaN row matters because every ordered
    // comparison with NaN is false, so a test for "outside the circle" alone can let it through.
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},     // centre
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // hue 0 at the top, half saturated
        {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},     // outside the circle
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, // right of the centre: hue 90 degrees
        {std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.0f, 0.0f, 0.0f}, // no position: black
    };
    for (const Case& c : cases)
    {
        float r, g, b;
        MP_UI_ColorWheelPosToRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-6f) << c.x << "," << c.y;
    }
}

TEST(StencilTables, QualityLevels)
{
    MP_SetStencilQuality(4);
    EXPECT_EQ(MP_GetStencilQuality().circle, 11);
    EXPECT_FLOAT_EQ(MP_GetStencilQuality().factorOuter, 1.2f);
    MP_SetStencilQuality(7); // unknown level: unchanged
    EXPECT_EQ(MP_GetStencilQuality().circle, 11);
    for (int q : {-2, 0, 100})
    {
        // Level 4 is set again first, so that a circle of 3 shows that q took effect and is not
        // left over from the round before. Unlike 7, these three values do change the level.
        MP_SetStencilQuality(4);
        MP_SetStencilQuality(q);
        EXPECT_EQ(MP_GetStencilQuality().circle, 3) << q;
        EXPECT_FLOAT_EQ(MP_GetStencilQuality().factorRays, 0.2f) << q;
    }
}

TEST(StencilTables, DirectionTable)
{
    MP_InitStencilDistanceTable();
    const std::uint8_t* zero = MP_GetStencilDistanceEntry(0);
    EXPECT_EQ(zero[0] + zero[1] + zero[2], 0);
    // Pure red of level 16: a unit direction along red.
    const std::uint8_t* red = MP_GetStencilDistanceEntry(16 * 1024);
    EXPECT_EQ(red[0], static_cast<int>(255.0f * (1.0f / (0.5f + 0.001f)) * 0.5f));
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(MP_GetStencilDistanceEntry(32768), nullptr);
    EXPECT_EQ(MP_GetStencilDistanceEntry(-1), nullptr);
}

TEST(ColourModuleTables, HSVOfSevenBitColours)
{
    MP_CM_InitRGBToHSVTable();
    // Seven bits per channel: red times 16384, green times 128, plus blue.
    const int index = 127 * 16384 + 0 * 128 + 63; // (1, 0, 63/127)
    const std::uint16_t* e = MP_CM_GetRGBToHSVEntry(index);
    ASSERT_NE(e, nullptr);
    float h, s, v;
    // The factor is 1/127 as a float. Hue and value are cut rather than rounded to 16 bits, so the
    // reference has to start from the same scaled inputs; a tiny difference could move the result
    // by one.
    MP_RGBToHSV(127 * 0.007874016f, 0.0f, 63 * 0.007874016f, &h, &s, &v);
    EXPECT_EQ(e[0], static_cast<std::uint16_t>(h * 65535.0f));
    // Green is 0, so the colour is fully saturated.
    EXPECT_EQ(e[1], 65535);
    EXPECT_EQ(e[2], static_cast<std::uint16_t>(v * 65535.0f));
    EXPECT_EQ(MP_CM_GetRGBToHSVEntry(0)[2], 0);
    EXPECT_EQ(MP_CM_GetRGBToHSVEntry(128 * 128 * 128), nullptr);
}
