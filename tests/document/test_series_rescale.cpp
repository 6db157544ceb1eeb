// Working limits of opened images.
#include "document/exposureseries.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <tuple>

namespace
{
TEST(WorkingLimits, ScalesIntoFiveHundredAndTwelveMegapixels)
{
    // source size, percentage, factor, fixed size, resulting size
    const std::tuple<int, int, int, float, int, int, int, int> cases[] = {
        {6000, 4000, 100, -1.0f, -1, -1, 4224, 2816},   {499, 2000, 100, -1.0f, -1, -1, 500, 2005},
        {300, 200, 100, -1.0f, -1, -1, 750, 500},       {4000, 3001, 100, -1.0f, -1, -1, 3980, 2985},
        {4000, 3000, 100, -1.0f, -1, -1, 4000, 3000},   {2000, 1000, 25, -1.0f, -1, -1, 1000, 500},
        {6000, 4000, 100, -1.0f, 1200, 800, 1200, 800},
    };
    // The -1 values leave out the factor and the fixed size. The result is lifted as well as
    // capped: 2000 x 1000 at 25 % would be 500 x 250, and raising the short side to 500 gives 1000
    // x 500. A given fixed size is taken as it stands, as 1200 x 800 shows.
    for (const auto& [w, h, pct, factor, fw, fh, ew, eh] : cases)
    {
        int nw = 0, nh = 0;
        WorkingLimitSize(w, h, pct, factor, fw, fh, &nw, &nh);
        EXPECT_EQ(nw, ew) << w << "x" << h << " at " << pct << "%";
        EXPECT_EQ(nh, eh) << w << "x" << h << " at " << pct << "%";
    }
}

TEST(WorkingLimits, RescaleReplacesTheBitmapOnlyWhenTheSizeChanges)
{
    FIBITMAP* small = FreeImage_AllocateT(FIT_RGB16, 300, 200);
    ASSERT_NE(small, nullptr);
    // The test never unloads small: the call takes it over, so a caller must go on with the
    // returned pointer alone and release that one.
    FIBITMAP* scaled = RescaleToWorkingLimits(small, -1.0f, -1, -1, 100, 1);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(scaled), 750u);
    EXPECT_EQ(FreeImage_GetHeight(scaled), 500u);
    // 750 x 500 already fits, so the very same pointer comes back, even with another last
    // argument.
    EXPECT_EQ(RescaleToWorkingLimits(scaled, -1.0f, -1, -1, 100, 9), scaled);
    FreeImage_Unload(scaled);
    EXPECT_EQ(RescaleToWorkingLimits(nullptr, -1.0f, -1, -1, 100, 1), nullptr);
    // At 99 % 1001 x 501 comes out at 1000.5 x 500.25: less than a pixel off, so it is kept as it is.
    FIBITMAP* near = FreeImage_AllocateT(FIT_RGB16, 1001, 501);
    ASSERT_NE(near, nullptr);
    FIBITMAP* kept = RescaleToWorkingLimits(near, -1.0f, -1, -1, 99, 1);
    EXPECT_EQ(FreeImage_GetWidth(kept), 1001u);
    EXPECT_EQ(FreeImage_GetHeight(kept), 501u);
    FreeImage_Unload(kept);
}
} // namespace
