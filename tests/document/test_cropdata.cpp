// The crop record and its pixel rectangle.
#include "document/cropdata.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QVariant>

#include <cstring>
#include <vector>

namespace
{
// Checks how a crop stored as fractions of the image turns into whole pixels, how the record
// resets and copies, and how aspect ratio presets are looked up and clamped. Because the edges lie
// between 0 and 1, one record fits an image of any size; a ratio of -1 imposes none. The last test
// walks the preset table by index and checks entries against their neighbours.
TEST(CropRectPixels, EdgesRatioAndClamping)
{
    struct SCase
    {
        const char* what;
        float left, top, right, bottom, ratio;
        int width, height;
        int x1, x2, y1, y2;
    };
    // Right and bottom are exclusive. For ratio 2.0 at 400 x 300 the height becomes 400 / 2 = 200,
    // centred as 50 to 250. An excess of less than a pixel is left alone: 2400 / (1217 / 821) is
    // about 1619.06, so 1620 rows stay. At 1.5 the height 1602 exceeds 1600 by 2 and loses one row
    // at each end.
    const SCase cases[] = {
        {"a fresh record is the whole image", 0, 0, 1, 1, -1, 4000, 3000, 0, 4000, 0, 3000},
        {"fractions are cut to whole pixels", 0.1f, 0.2f, 0.6f, 0.9f, -1, 1000, 500, 100, 600, 100, 450},
        {"square cuts the longer side about the centre", 0, 0, 1, 1, 1.0005f, 400, 300, 50, 350, 0, 300},
        {"too high for the ratio", 0, 0, 1, 1, 2.0f, 400, 300, 0, 400, 50, 250},
        {"too wide for the ratio", 0, 0, 1, 1, 0.5f, 400, 300, 125, 275, 0, 300},
        {"an empty rectangle keeps one pixel", 0.5f, 0.5f, 0.5f, 0.5f, -1, 10, 10, 5, 5, 5, 5},
        {"right at the left edge keeps one column", 0, 0, 0, 1, -1, 10, 10, 0, 1, 0, 10},
        {"a side less than a pixel too long stays", 0, 0, 1, 1, 1217.0f / 821.0f, 2400, 1620, 0, 2400, 0,
         1620},
        {"an upright image with its own ratio stays whole", 0, 0, 1, 1, 1.0f / (601.0f / 401.0f), 401, 601, 0,
         401, 0, 601},
        {"two pixels too long are cut", 0, 0, 1, 1, 1.5f, 2400, 1602, 0, 2400, 1, 1601},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SCropData crop;
        crop.rectCrop.SetEdges(c.left, c.top, c.right, c.bottom);
        crop.fRatio = c.ratio;
        // Starting at -1, which no case expects, exposes an output that is not written.
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1, w = -1, h = -1;
        CalcCropRectPixels(&crop, c.width, c.height, &x1, &x2, &y1, &y2, &w, &h);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(y2, c.y2);
        EXPECT_EQ(w, c.x2 - c.x1);
        EXPECT_EQ(h, c.y2 - c.y1);
        // The outputs are optional: a call with all of them null must return without writing.
        CalcCropRectPixels(&crop, c.width, c.height, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

TEST(CropRecord, ResetStateAndClampedEdges)
{
    SCropData crop;
    // SetEdges clamps to the range 0 to 1: -0.5 becomes 0, while 1.5 and 2.0 become 1.
    crop.rectCrop.SetEdges(-0.5f, 0.25f, 1.5f, 2.0f);
    EXPECT_EQ(crop.rectCrop.topLeft.x.value, 0.0f);
    EXPECT_EQ(crop.rectCrop.topLeft.y.value, 0.25f);
    EXPECT_EQ(crop.rectCrop.bottomRight.x.value, 1.0f);
    EXPECT_EQ(crop.rectCrop.bottomRight.y.value, 1.0f);

    crop.bCropped = true;
    crop.strText = "Titel";
    crop.iTargetWidth = 800;
    crop.oAspectRatio.SetValues(3.0f, 2.0f, CAspectRatio::eFOTO_15x10);
    // The fields are changed beforehand because a fresh record already holds default values, and a
    // Reset that did nothing would pass on it.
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

TEST(CropRecord, ACopyIsIndependentOfItsSource)
{
    SCropData source;
    source.strText = QStringLiteral("Sommer");
    source.rectCrop.SetEdges(0.1f, 0.2f, 0.7f, 0.8f);
    source.oAspectRatio.Set(CAspectRatio::eDIN_A4);
    SCropData copy;
    copy = source;
    // QString shares its data until one side writes; the append detaches the copy, so the source
    // text must stay as it was.
    copy.strText += QStringLiteral(" 2026");
    copy.strFont = QStringLiteral("Liberation Serif");
    copy.rectCrop.SetEdges(0.0f, 0.0f, 0.5f, 0.5f);
    copy.oAspectRatio.Set(CAspectRatio::eMONITOR_16x9);
    copy.iTargetWidth = 640;
    EXPECT_EQ(source.strText, "Sommer");
    EXPECT_EQ(source.strFont, "Arial");
    EXPECT_EQ(source.rectCrop.topLeft.x.value, 0.1f);
    EXPECT_EQ(source.rectCrop.bottomRight.y.value, 0.8f);
    EXPECT_EQ(source.oAspectRatio.m_eRatio, CAspectRatio::eDIN_A4);
    EXPECT_EQ(source.oAspectRatio.m_fWidth, 29.7f);
    EXPECT_EQ(source.iTargetWidth, -1);
}

TEST(AspectRatio, PresetsImageRatioClampAndUnknownValues)
{
    CAspectRatio landscape;
    // eFREE_AB_FIXED takes its ratio from this image factor, so 1.5 becomes 1.5 : 1.
    landscape.m_fImageFactorWidth = 3000.0f / 2000.0f;
    landscape.Set(CAspectRatio::eFREE_AB_FIXED);
    EXPECT_EQ(landscape.m_fWidth, 1.5f);
    EXPECT_EQ(landscape.m_fHeight, 1.0f);

    CAspectRatio ratio;
    ratio.Set(CAspectRatio::eDIN_A4_UP);
    // The plain number pins the enumerator's value, so a preset inserted before it fails here.
    EXPECT_EQ(ratio.m_eRatio, 39);
    EXPECT_EQ(ratio.m_fWidth, 21.0f);
    EXPECT_EQ(ratio.m_fHeight, 29.7f);
    EXPECT_NEAR(ratio.m_fWidth / ratio.m_fHeight, 0.707f, 0.001f);

    // Parts are held between 1 and 999.99, so 0.5 rises to 1 and 1500 drops to the upper limit.
    ratio.SetValues(0.5f, 1500.0f, CAspectRatio::eFREE_AB);
    EXPECT_EQ(ratio.m_fWidth, 1.0f);
    EXPECT_EQ(ratio.m_fHeight, 999.99f);
    EXPECT_EQ(ratio.m_eRatio, CAspectRatio::eFREE_AB);

    // A value without a preset leaves both parts at -1, below the limit of 1 that SetValues
    // applies. The ratio reads eFREE_AB, which the call above had already set.
    ratio.Set(static_cast<CAspectRatio::ERatios>(80));
    EXPECT_EQ(ratio.m_fWidth, -1.0f);
    EXPECT_EQ(ratio.m_fHeight, -1.0f);
    EXPECT_EQ(ratio.m_eRatio, CAspectRatio::eFREE_AB);

    ratio.Set(CAspectRatio::eFREE);
    EXPECT_EQ(ratio.m_fWidth, 1.0f);
    EXPECT_EQ(ratio.m_fHeight, 1.0f);

    // The value travels in list items under its qualified name.
    EXPECT_STREQ(QMetaType::fromType<CAspectRatio::ERatios>().name(), "CAspectRatio::ERatios");
    EXPECT_EQ(QVariant::fromValue(CAspectRatio::eMONITOR_16x9).value<CAspectRatio::ERatios>(), 64);
}

TEST(AspectRatio, TableGroupsAndUprightVariants)
{
    std::vector<int> separators;
    for (int v = 0; v < CAspectRatio::eRATIO_COUNT; ++v)
    {
        const SAspectRatioPreset* preset = AspectRatioPreset(v);
        ASSERT_NE(preset, nullptr);
        if (preset->separatorBefore) separators.push_back(v);
        // An upright entry is its landscape neighbour turned.
        if (std::strstr(preset->label, "___SPACE___(hoch)"))
        {
            // The pairing goes by position: an upright entry must directly follow its landscape
            // partner and cannot be first, as index -1 has no entry.
            const SAspectRatioPreset* before = AspectRatioPreset(v - 1);
            EXPECT_EQ(preset->width, before->height) << v;
            EXPECT_EQ(preset->height, before->width) << v;
            EXPECT_GT(preset->height, preset->width) << v;
        }
    }
    // The indexes were collected in ascending order, so the lists compare directly; a preset added
    // in between shifts the numbers after it.
    EXPECT_EQ(separators, (std::vector<int>{3, 19, 26, 32, 38, 46, 48, 56}));
    EXPECT_EQ(AspectRatioPreset(-1), nullptr);
    EXPECT_EQ(AspectRatioPreset(72), nullptr);
    EXPECT_STREQ(AspectRatioPreset(3)->label, "ItemDesc_Aspect_Foto___SPACE___(10 x 7)");
    EXPECT_STREQ(AspectRatioPreset(57)->label, "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)");
    EXPECT_EQ(AspectRatioPreset(29)->width, 24.0f);
    EXPECT_EQ(AspectRatioPreset(28)->height, 28.0f);
}
} // namespace
