// Exposure images: sizes, file names, GPS texts, buffers and maps.
#include "document/exposure.h"

#include "preview_mode.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <tuple>

namespace
{
// The sizes are in/out parameters and the return value says whether a size was requested, not
// whether it was granted: 401 × 10 returns true yet yields the full 400 × 300, because 401 exceeds
// the image width. A zero on one side behaves the same way, while 0 × 0 and -1 × -1 return false.
TEST(FitSizeToAspect, RequestsAreFittedIntoTheFullImage)
{
    // w, h, requested flag, resulting w and h on a 400 × 300 image
    const std::tuple<int, int, bool, int, int> cases[] = {
        {0, 0, false, 400, 300},    {-1, -1, false, 400, 300}, {401, 10, true, 400, 300},
        {200, 200, true, 200, 150}, {100, 300, true, 100, 75}, {400, 300, true, 400, 300},
        {300, 100, true, 133, 100}, {0, 100, true, 400, 300},
    };
    // The request is a bounding box, and the tighter side decides. For 300 × 100, width 300 would
    // need height 225, so height 100 wins and the width becomes 100 * 400 / 300 = 133. For 200 ×
    // 200, width 200 needs just 150, so the width is kept.
    for (const auto& [w, h, requested, fitW, fitH] : cases)
    {
        // The structured bindings are const and the function writes its result back, so each case
        // works on copies and w and h stay available for the failure message.
        int rw = w, rh = h;
        EXPECT_EQ(FitSizeToAspect(rw, rh, 400, 300), requested) << w << "x" << h;
        EXPECT_EQ(rw, fitW) << w << "x" << h;
        EXPECT_EQ(rh, fitH) << w << "x" << h;
    }
    // An uneven width checks the rounding: 499 * 3000 / 4000 is 374.25, expected as 374.
    int w = 499, h = 2000;
    EXPECT_TRUE(FitSizeToAspect(w, h, 4000, 3000));
    EXPECT_EQ(w, 499);
    EXPECT_EQ(h, 374);
}

TEST(FitThumbnailSize, AboutOneHundredSixtyByOneHundredTwenty)
{
    // Shrinking happens in the cases where both sides exceed 160 × 120. The width then becomes 160
    // and the height follows, even past 120: 3000 × 4000 gives 4000 * 160 / 3000 = 213. 160 × 1000
    // and 200 × 100 each exceed one limit and stay as they are.
    const std::tuple<int, int, int, int> cases[] = {
        {4000, 3000, 160, 120}, {161, 121, 160, 120}, {3000, 4000, 160, 213},
        {160, 1000, 160, 1000}, {200, 100, 200, 100}, {120, 90, 120, 90},
    };
    for (const auto& [w, h, tw, th] : cases)
    {
        int ow = -1, oh = -1;
        FitThumbnailSize(w, h, &ow, &oh);
        EXPECT_EQ(ow, tw) << w << "x" << h;
        EXPECT_EQ(oh, th) << w << "x" << h;
    }
    // Either caller may need one side alone, so a null height pointer has to be accepted and the
    // width still written.
    int only = -1;
    FitThumbnailSize(4000, 3000, &only, nullptr);
    EXPECT_EQ(only, 160);
}

TEST(ExtractFileName, AfterTheLastSeparatorOfEitherKind)
{
    EXPECT_EQ(ExtractFileName("C:\\Photos\\2024\\IMG_1.JPG"), "IMG_1.JPG");
    EXPECT_EQ(ExtractFileName("/home/me/photos/IMG_2.JPG"), "IMG_2.JPG");
    // With mixed separators the last one of either kind counts. Searching for one kind first would
    // return "sub\IMG_3.JPG" here or "odd/IMG_4.JPG" in the next case.
    EXPECT_EQ(ExtractFileName("C:\\Photos/sub\\IMG_3.JPG"), "IMG_3.JPG");
    EXPECT_EQ(ExtractFileName("/home/me\\odd/IMG_4.JPG"), "IMG_4.JPG");
    EXPECT_EQ(ExtractFileName("IMG_5.JPG"), "IMG_5.JPG");

    CExposure e;
    e.SetPath("/a/b\\c.tif");
    EXPECT_EQ(e.GetFilePath(), "/a/b\\c.tif");
    EXPECT_EQ(e.GetFileName(), "c.tif");
}

TEST(Exposure, GpsTextsKeepWhatIsNotGiven)
{
    CExposure e;
    e.SetGpsTexts("S", "W", "1:2:3.00", "4:5:6.00");
    // An empty text means "not given" and leaves the stored value alone, so this call changes the
    // latitude reference and nothing else. Lower-case n, s, e and w are stored in upper case.
    e.SetGpsTexts("n", "", "", "");
    EXPECT_EQ(e.m_sGpsLatitudeRef, "N");
    EXPECT_EQ(e.m_sGpsLongitudeRef, "W");
    EXPECT_EQ(e.m_sGpsLatitude, "1:2:3.00");
    EXPECT_EQ(e.m_sGpsLongitude, "4:5:6.00");
    e.SetGpsTexts("s", "e", "", "");
    EXPECT_EQ(e.m_sGpsLatitudeRef, "S");
    EXPECT_EQ(e.m_sGpsLongitudeRef, "E");
    // A reference outside the four directions is stored unchanged, without the upper-casing.
    e.SetGpsTexts("x", "w", "", "");
    EXPECT_EQ(e.m_sGpsLatitudeRef, "x");
    EXPECT_EQ(e.m_sGpsLongitudeRef, "W");
}

TEST(Exposure, CorrectionMapsAreClearedOnceAndSurviveReallocation)
{
    CExposure e;
    e.m_iWidth = 8;
    e.m_iHeight = 6;
    e.m_iPreviewWidth = 4;
    e.m_iPreviewHeight = 3;
    // AllocateBuffers takes its sizes from the four fields, so they must be set first: 8 × 6 gives
    // 48 map entries and 4 × 3 gives 12.
    ASSERT_TRUE(e.AllocateBuffers());
    ASSERT_NE(e.m_pImage, nullptr);
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    ASSERT_NE(e.m_pWeightMap, nullptr);
    ASSERT_NE(e.m_pPreviewWeightMap, nullptr);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(e.m_pCorrectionMap[i], 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(e.m_pPreviewCorrectionMap[i], 0);

    e.m_pCorrectionMap[47] = -7;
    e.m_pPreviewCorrectionMap[11] = 9;
    int16_t* kept = e.m_pCorrectionMap;
    // On a CExposure whose maps already exist, this call leaves their contents alone, so the -7
    // survives. CExposureBatch behaves differently and zeroes its maps on every call.
    e.ClearCorrectionMaps();
    EXPECT_EQ(e.m_pCorrectionMap[47], -7);

    // A re-preparation frees images and weight maps, never the correction maps.
    delete[] e.m_pImage;
    // The deleted pointers are not reset to null, so the following AllocateBuffers must overwrite
    // them without freeing them again.
    delete[] e.m_pPreviewImage;
    delete[] e.m_pWeightMap;
    delete[] e.m_pPreviewWeightMap;
    ASSERT_TRUE(e.AllocateBuffers());
    // Comparing the address as well as the value shows that the map was kept in place and not
    // copied into a new block.
    EXPECT_EQ(e.m_pCorrectionMap, kept);
    EXPECT_EQ(e.m_pCorrectionMap[47], -7);
    EXPECT_EQ(e.m_pPreviewCorrectionMap[11], 9);
}

TEST(Exposure, InstancesAreCounted)
{
    // The counter is shared by the whole process and by both classes, so the test compares against
    // a starting value instead of zero. The inner block ends both lifetimes before the second
    // check.
    const int before = IExposure::InstanceCount();
    {
        CExposure a;
        CExposureBatch b;
        EXPECT_EQ(IExposure::InstanceCount(), before + 2);
    }
    EXPECT_EQ(IExposure::InstanceCount(), before);
}

TEST(ExposureBatch, LoadTakesSizesAndRefusesLargeImages)
{
    CExposureBatch batch;
    EXPECT_FALSE(batch.Load("/x/none.jpg", nullptr));
    EXPECT_EQ(batch.m_iWidth, -1);

    FIBITMAP* small = FreeImage_AllocateT(FIT_BITMAP, 1200, 800, 24);
    ASSERT_TRUE(batch.Load("/x/small.jpg", small));
    // The caller keeps ownership of the bitmap and may unload it as soon as Load returns; the
    // sizes checked below are stored in the batch exposure.
    FreeImage_Unload(small);
    EXPECT_EQ(batch.GetFileName(), "small.jpg");
    EXPECT_EQ(batch.m_iWidth, 1200);
    EXPECT_EQ(batch.m_iHeight, 800);
    // The preview keeps the 3:2 shape within 50000 pixels, which allows a width of about 273 and a
    // height of about 182. The lower bound of 260 catches a preview that is needlessly small, and
    // the tolerance of 0.02 absorbs whole-pixel rounding.
    EXPECT_LE(static_cast<int64_t>(batch.m_iPreviewWidth) * batch.m_iPreviewHeight, 50000);
    EXPECT_GT(batch.m_iPreviewWidth, 260);
    EXPECT_NEAR(static_cast<double>(batch.m_iPreviewWidth) / batch.m_iPreviewHeight, 1.5, 0.02);

    // Just above 12 megapixels.
    FIBITMAP* large = FreeImage_Allocate(4243, 2829, 8);
    // 4243 × 2829 is 12003447 pixels. A refused load must leave the width at -1, as a null bitmap
    // does.
    CExposureBatch refused;
    EXPECT_FALSE(refused.Load("/x/large.jpg", large));
    FreeImage_Unload(large);
    EXPECT_EQ(refused.m_iWidth, -1);
}
} // namespace

namespace
{
// Full and preview sizes differ, so CurrentWidth reveals which mode is in effect.
void Size(CExposure& e)
{
    e.m_iWidth = 8;
    e.m_iHeight = 6;
    e.m_iPreviewWidth = 4;
    e.m_iPreviewHeight = 3;
}

TEST(ExposureBatch, KeepsOnlyTheMapsOfTheCurrentModeAndClearsThemEveryTime)
{
    for (const bool preview : {true, false})
    {
        PreviewModeScope mode(preview);
        CExposureBatch batch;
        Size(batch);
        ASSERT_TRUE(batch.AllocateBuffers());
        EXPECT_EQ(batch.m_pPreviewWeightMap != nullptr, preview);
        EXPECT_EQ(batch.m_pWeightMap != nullptr, !preview);
        EXPECT_EQ(batch.CurrentWidth(), preview ? 4 : 8);
        ASSERT_NE(batch.CurrentCorrectionMap(), nullptr);
        // Index 2 lies inside both the 12-entry preview maps and the 48-entry full maps, so the
        // same lines serve both modes.
        batch.CurrentCorrectionMap()[2] = 5;
        batch.CurrentWeightMap()[2] = 6;
        batch.ClearCorrectionMaps();
        EXPECT_EQ(batch.CurrentCorrectionMap()[2], 0);
        EXPECT_EQ(batch.CurrentWeightMap()[2], 0);
    }
}

TEST(Exposure, FullImageIsFreedOnlyInPreviewMode)
{
    CExposure e;
    Size(e);
    ASSERT_TRUE(e.AllocateBuffers());
    {
        PreviewModeScope full(false);
        // Outside preview mode the call does nothing, and the full image remains the current one.
        e.FreeFullBufferInPreviewMode();
        EXPECT_NE(e.m_pImage, nullptr);
        EXPECT_EQ(e.CurrentImage(), e.m_pImage);
    }
    PreviewModeScope preview(true);
    // The pointer must become null as well as being freed, since other code tests it to see
    // whether a full image exists.
    e.FreeFullBufferInPreviewMode();
    EXPECT_EQ(e.m_pImage, nullptr);
    EXPECT_EQ(e.CurrentImage(), e.m_pPreviewImage);
}
} // namespace
