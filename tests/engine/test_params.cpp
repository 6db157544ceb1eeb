/*
 * Pins the byte layout of Params and checks that a geometry set written through MP_GeometrySets
 * lands in its parameter block.
 */
#include "engine/core/params.h"

#include <gtest/gtest.h>

TEST(Params, LayoutMatchesDeviceRecord)
{
    EXPECT_EQ(sizeof(Params), 13760u);
    for (int k = 0; k < MP_MAX_PARAMETER; ++k)
        EXPECT_EQ(MP_ParamBlockOffset(k), 480u + 1024u * static_cast<unsigned>(k));
    Params params{};
    const auto* base = reinterpret_cast<const char*>(&params);
    EXPECT_EQ(reinterpret_cast<const char*>(&params.p[3][0]) - base, 480 + 3 * 1024);
    EXPECT_EQ(reinterpret_cast<const char*>(&params.lx[500]) - base, 11744 + 1000);
}

TEST(Params, GeometrySetsOverlayTheirBlock)
{
    Params params{};
    GeometrySet* sets = MP_GeometrySets(&params, 4);
    sets[7].direction = 2.0f;
    sets[7].center_y = 0.25f;
    // A set spans eight floats, so set 7 covers floats 56 to 63.
    EXPECT_EQ(params.p[4][7 * 8 + 0], 2.0f);
    EXPECT_EQ(params.p[4][7 * 8 + 7], 0.25f);
}
