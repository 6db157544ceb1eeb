// The crop record and its pixel rectangle.
#include "document/cropdata.h"

#include <gtest/gtest.h>

namespace
{
TEST(CropRectPixels, EdgesRatioAndClamping)
{
    struct SCase
    {
        const char* what;
        float left, top, right, bottom, ratio;
        int width, height;
        int x1, x2, y1, y2;
    };
    const SCase cases[] = {
        {"a fresh record is the whole image", 0, 0, 1, 1, -1, 4000, 3000, 0, 4000, 0, 3000},
        {"fractions are cut to whole pixels", 0.1f, 0.2f, 0.6f, 0.9f, -1, 1000, 500, 100, 600, 100, 450},
        {"square cuts the longer side about the centre", 0, 0, 1, 1, 1.0005f, 400, 300, 50, 350, 0, 300},
        {"too high for the ratio", 0, 0, 1, 1, 2.0f, 400, 300, 0, 400, 50, 250},
        {"too wide for the ratio", 0, 0, 1, 1, 0.5f, 400, 300, 125, 275, 0, 300},
        {"an empty rectangle keeps one pixel", 0.5f, 0.5f, 0.5f, 0.5f, -1, 10, 10, 5, 5, 5, 5},
        {"right at the left edge keeps one column", 0, 0, 0, 1, -1, 10, 10, 0, 1, 0, 10},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SCropData crop;
        crop.rectCrop.SetEdges(c.left, c.top, c.right, c.bottom);
        crop.fRatio = c.ratio;
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1, w = -1, h = -1;
        CalcCropRectPixels(&crop, c.width, c.height, &x1, &x2, &y1, &y2, &w, &h);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(y2, c.y2);
        EXPECT_EQ(w, c.x2 - c.x1);
        EXPECT_EQ(h, c.y2 - c.y1);
        CalcCropRectPixels(&crop, c.width, c.height, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

TEST(CropRecord, ResetStateAndClampedEdges)
{
    SCropData crop;
    crop.rectCrop.SetEdges(-0.5f, 0.25f, 1.5f, 2.0f);
    EXPECT_EQ(crop.rectCrop.topLeft.x.value, 0.0f);
    EXPECT_EQ(crop.rectCrop.topLeft.y.value, 0.25f);
    EXPECT_EQ(crop.rectCrop.bottomRight.x.value, 1.0f);
    EXPECT_EQ(crop.rectCrop.bottomRight.y.value, 1.0f);

    crop.bCropped = true;
    crop.strText = "Titel";
    crop.iTargetWidth = 800;
    crop.oAspectRatio.SetValues(3.0f, 2.0f, 9);
    crop.Reset();
    EXPECT_FALSE(crop.bCropped);
    EXPECT_TRUE(crop.strText.isEmpty());
    EXPECT_EQ(crop.strFont, "Arial");
    EXPECT_EQ(crop.iTargetWidth, -1);
    EXPECT_EQ(crop.iTextSize, 1);
    EXPECT_TRUE(crop.bTextBottom);
    EXPECT_EQ(crop.fRatio, -1.0f);
    // The ratio parts are clamped to 1 and more, so a reset record reads 1 : 1 with preset 0.
    EXPECT_EQ(crop.oAspectRatio.m_eRatio, 0);
    EXPECT_EQ(crop.oAspectRatio.m_fWidth, 1.0f);
    EXPECT_EQ(crop.oAspectRatio.m_fHeight, 1.0f);

    const SCropWindowResult result;
    EXPECT_TRUE(result.bCancelled);
    EXPECT_EQ(result.CropData.rectCrop.bottomRight.x.value, 1.0f);
}
} // namespace
