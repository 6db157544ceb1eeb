// Geometry of one exposure: rotations, mirror, flip, crop and preview sizing, directly and as jobs.
#include "document/alignment_primitives.h"
#include "document/exposure.h"
#include "document/jobpool.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"

#include "preview_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Everything the geometry changes, copied out for comparison.
struct Snapshot
{
    // Take fills this struct by position, so the order of the members must match its initializer
    // list.
    int w, h, pw, ph;
    std::vector<std::uint16_t> image, preview;
    std::vector<std::int16_t> map, previewMap;
    // The defaulted comparison covers the four sizes and every sample of the four planes, so one
    // check detects a change in any of them. Weight maps are not part of it.
    bool operator==(const Snapshot&) const = default;
};

template <typename T> std::vector<T> Copy(const T* p, int w, int h, int channels)
{
    // A missing buffer or a size that was never set gives an empty vector, so Take also works on
    // an exposure that lacks some planes.
    if (!p || w <= 0 || h <= 0) return {};
    return std::vector<T>(p, p + static_cast<std::size_t>(w) * h * channels);
}

// The planes are copied, not referenced, so a snapshot stays valid after an operation rewrites or
// reallocates the buffers.
Snapshot Take(const CExposure& e)
{
    return {e.m_iWidth,
            e.m_iHeight,
            e.m_iPreviewWidth,
            e.m_iPreviewHeight,
            Copy(e.m_pImage, e.m_iWidth, e.m_iHeight, 3),
            Copy(e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight, 3),
            Copy(e.m_pCorrectionMap, e.m_iWidth, e.m_iHeight, 1),
            Copy(e.m_pPreviewCorrectionMap, e.m_iPreviewWidth, e.m_iPreviewHeight, 1)};
}

// Every sample tells its position: the maps are signed, the preview differs from the full image.
void Fill(CExposure& e)
{
    for (int y = 0; y < e.m_iHeight; ++y)
        for (int x = 0; x < e.m_iWidth; ++x)
        {
            // The sample values may exceed 16 bits and wrap on the cast, which is harmless because
            // they are just compared for equality. The map values stay in range at 600 × 400: from
            // -399 * 70 = -27930 to 599 * 50 = 29950.
            const std::size_t p = static_cast<std::size_t>(y) * e.m_iWidth + x;
            for (int c = 0; c < 3; ++c)
                e.m_pImage[3 * p + c] = static_cast<std::uint16_t>(x * 97 + y * 3 + c * 20000);
            e.m_pCorrectionMap[p] = static_cast<std::int16_t>(x * 50 - y * 70);
        }
    for (int y = 0; y < e.m_iPreviewHeight; ++y)
        for (int x = 0; x < e.m_iPreviewWidth; ++x)
        {
            const std::size_t p = static_cast<std::size_t>(y) * e.m_iPreviewWidth + x;
            for (int c = 0; c < 3; ++c)
                e.m_pPreviewImage[3 * p + c] = static_cast<std::uint16_t>(x * 13 + y * 1009 + c * 7);
            // The 1 added to a multiple of 10 keeps every entry away from zero, so a preview map
            // that has been cleared differs from this pattern at each pixel.
            e.m_pPreviewCorrectionMap[p] = static_cast<std::int16_t>(y * 40 - x * 30 + 1);
        }
}

// This must run before AllocateBuffers, and the preview size setting must already hold the wanted
// value, because the preview dimensions are derived from it. The casts drop the fraction: 600 ×
// 400 at 0.1 megapixels gives 387 × 258, or 99846 pixels.
void SetSizes(CExposure& e, int w, int h)
{
    e.m_iWidth = w;
    e.m_iHeight = h;
    float pw = 0, ph = 0;
    MP_UI_FitToMegapixels(static_cast<float>(w), static_cast<float>(h), MP_UI_GetPreviewSize(), &pw, &ph,
                          nullptr);
    e.m_iPreviewWidth = static_cast<int>(pw);
    e.m_iPreviewHeight = static_cast<int>(ph);
}

std::unique_ptr<CExposure> MakeExposure(int w, int h)
{
    auto e = std::make_unique<CExposure>();
    SetSizes(*e, w, h);
    // EXPECT is used because the fatal ASSERT macros return without a value and do not compile in
    // a function that returns one.
    EXPECT_TRUE(e->AllocateBuffers());
    Fill(*e);
    return e;
}

// Sample c of pixel (x, y) of a snapshot plane.
template <typename T> T At(const std::vector<T>& plane, int w, int x, int y, int channels = 1, int c = 0)
{
    // Planes are stored row by row with interleaved channels: in a 600-wide image, channel 0 of
    // pixel (599, 0) is at 599 * 3 = 1797. The width must be that of the plane itself, which
    // changes after a rotation.
    return plane[(static_cast<std::size_t>(y) * w + x) * channels + c];
}

// The preview size is a global setting, so the fixture saves it and puts it back. GoogleTest runs
// TearDown after a failed assertion too, so tests may change the setting freely.
class ExposureGeometry : public ::testing::Test
{
protected:
    // 600 × 400 gets a preview of about 387 × 258: the two sizes differ.
    void SetUp() override
    {
        m_oldPreviewSize = MP_UI_GetPreviewSize();
        MP_UI_SetPreviewSize(0.1f);
    }
    void TearDown() override { MP_UI_SetPreviewSize(m_oldPreviewSize); }
    float m_oldPreviewSize = 1.0f;
};

using Operation = std::function<void(CExposure&)>;
// Wrapping the calls in one type lets the tests below put single operations, sequences and job
// equivalents into tables.
const Operation kMirror = [](CExposure& e) { e.Mirror(); };
const Operation kFlip = [](CExposure& e) { e.Flip(); };
const Operation kLeft = [](CExposure& e) { e.RotateLeft(); };
const Operation kRight = [](CExposure& e) { e.RotateRight(); };

TEST_F(ExposureGeometry, EachTurnMovesEveryPixelOfAllFourPlanes)
{
    // The source pixel of output (x, y) of a w × h plane.
    using Source = std::function<void(int w, int h, int x, int y, int& sx, int& sy)>;
    struct Case
    {
        const char* name;
        Operation op;
        // True for the quarter turns, which exchange width and height in both the full image and
        // the preview.
        bool swaps;
        Source source;
    };
    // The formulas map backwards, from output to input, and w and h are the input's sizes. For the
    // left turn on 600 × 400, output (0, 0) reads (599, 0) and output (399, 599) reads (0, 399).
    const Case cases[] = {
        {"mirror", kMirror, false,
         [](int w, int, int x, int y, int& sx, int& sy) { sx = w - 1 - x, sy = y; }},
        {"flip", kFlip, false, [](int, int h, int x, int y, int& sx, int& sy) { sx = x, sy = h - 1 - y; }},
        {"left", kLeft, true, [](int w, int, int x, int y, int& sx, int& sy) { sx = w - 1 - y, sy = x; }},
        {"right", kRight, true, [](int, int h, int x, int y, int& sx, int& sy) { sx = y, sy = h - 1 - x; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto e = MakeExposure(600, 400);
        const Snapshot before = Take(*e);
        c.op(*e);
        const Snapshot after = Take(*e);
        EXPECT_EQ(after.w, c.swaps ? before.h : before.w);
        EXPECT_EQ(after.h, c.swaps ? before.w : before.h);
        EXPECT_EQ(after.pw, c.swaps ? before.ph : before.pw);
        EXPECT_EQ(after.ph, c.swaps ? before.pw : before.ph);
        // Differences are counted and checked once per case, so a wrong turn gives one failure
        // instead of one for each of up to 960000 samples.
        int mismatches = 0;
        for (int y = 0; y < after.h; ++y)
            for (int x = 0; x < after.w; ++x)
            {
                int sx = 0, sy = 0;
                c.source(before.w, before.h, x, y, sx, sy);
                for (int ch = 0; ch < 3; ++ch)
                    mismatches +=
                        At(after.image, after.w, x, y, 3, ch) != At(before.image, before.w, sx, sy, 3, ch);
                mismatches += At(after.map, after.w, x, y) != At(before.map, before.w, sx, sy);
            }
        // The preview planes are checked against their own earlier contents. Since Fill gives them
        // values unrelated to the full image, a preview rebuilt from the full image would fail
        // here.
        for (int y = 0; y < after.ph; ++y)
            for (int x = 0; x < after.pw; ++x)
            {
                int sx = 0, sy = 0;
                c.source(before.pw, before.ph, x, y, sx, sy);
                for (int ch = 0; ch < 3; ++ch)
                    mismatches += At(after.preview, after.pw, x, y, 3, ch) !=
                                  At(before.preview, before.pw, sx, sy, 3, ch);
                mismatches +=
                    At(after.previewMap, after.pw, x, y) != At(before.previewMap, before.pw, sx, sy);
            }
        EXPECT_EQ(mismatches, 0);
    }
    // Rotating left puts the former top right pixel at the top left.
    auto e = MakeExposure(600, 400);
    // The value has to be read before the turn, which rewrites the image.
    const std::uint16_t topRight = e->m_pImage[3 * 599];
    e->RotateLeft();
    EXPECT_EQ(e->m_pImage[0], topRight);
}

TEST_F(ExposureGeometry, SequencesThatRestoreTheExposure)
{
    // Each sequence must restore sizes and samples exactly, so the operations may not resample.
    // Mirror plus flip equals a half turn, and two left turns complete the full circle.
    const std::vector<std::pair<const char*, std::vector<Operation>>> cases = {
        {"mirror twice", {kMirror, kMirror}},
        {"flip twice", {kFlip, kFlip}},
        {"four left", {kLeft, kLeft, kLeft, kLeft}},
        {"four right", {kRight, kRight, kRight, kRight}},
        {"right after left", {kLeft, kRight}},
        {"left after right", {kRight, kLeft}},
        {"mirror and flip are two rotations", {kMirror, kFlip, kLeft, kLeft}},
    };
    for (const auto& [name, ops] : cases)
    {
        SCOPED_TRACE(name);
        auto e = MakeExposure(600, 400);
        const Snapshot before = Take(*e);
        for (const Operation& op : ops)
            op(*e);
        EXPECT_TRUE(Take(*e) == before);
    }
}

TEST_F(ExposureGeometry, CropToTheFullRectangle)
{
    auto e = MakeExposure(600, 400);
    const Snapshot before = Take(*e);
    // Without the rebuild flag the preview image is kept, but the preview map is zeroed even
    // though the rectangle removes nothing. The full map keeps its values.
    ASSERT_TRUE(e->Crop(0, 0, 600, 400, false));
    Snapshot after = Take(*e);
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(after.map, before.map);
    EXPECT_EQ(after.preview, before.preview);
    EXPECT_EQ(after.previewMap, std::vector<std::int16_t>(before.previewMap.size(), 0));

    // With the rebuild the preview comes from the full image and map.
    ASSERT_TRUE(e->Crop(0, 0, 600, 400, true));
    after = Take(*e);
    std::vector<std::uint16_t> preview(before.preview.size());
    std::vector<std::int16_t> previewMap(before.previewMap.size());
    // The expected planes are computed with the scaling functions from the first snapshot. That is
    // valid because the crop above left the full image and map unchanged.
    MP_ScaleImage(static_cast<float>(before.pw), static_cast<float>(before.ph), static_cast<float>(before.pw),
                  600, 400, 0, 0, 600, 400, before.image.data(), preview.data());
    MP_DownscaleGrey16Box(before.pw, before.ph, before.pw, 600, 400, 0, 0, 600, 400, before.map.data(),
                          previewMap.data());
    EXPECT_EQ(after.preview, preview);
    EXPECT_EQ(after.previewMap, previewMap);
    // Guards the comparison above: if the expected map were all zero, a map that had merely been
    // cleared would pass too.
    EXPECT_NE(after.previewMap, std::vector<std::int16_t>(previewMap.size(), 0));
}

TEST_F(ExposureGeometry, CropKeepsTheRectangleAndFitsThePreview)
{
    auto e = MakeExposure(600, 400);
    const Snapshot before = Take(*e);
    // The arguments are left, top, right and bottom, with right and bottom exclusive: 400 - 100
    // and 350 - 50 give 300 × 300.
    ASSERT_TRUE(e->Crop(100, 50, 400, 350, true));
    const Snapshot after = Take(*e);
    ASSERT_EQ(after.w, 300);
    ASSERT_EQ(after.h, 300);
    float pw = 0, ph = 0;
    MP_UI_FitToMegapixels(300, 300, MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
    EXPECT_EQ(after.pw, static_cast<int>(pw));
    EXPECT_EQ(after.ph, static_cast<int>(ph));
    int mismatches = 0;
    // Output (0, 0) comes from (100, 50) and output (299, 299) from (399, 349), the last pixel
    // inside the rectangle.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
        {
            for (int ch = 0; ch < 3; ++ch)
                mismatches +=
                    At(after.image, 300, x, y, 3, ch) != At(before.image, 600, x + 100, y + 50, 3, ch);
            mismatches += At(after.map, 300, x, y) != At(before.map, 600, x + 100, y + 50);
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ExposureGeometry, ALargerPreviewGetsNewBuffers)
{
    auto e = MakeExposure(600, 400);
    // At 1.0 megapixels the 240000 pixels of the image fit without scaling, so the preview grows
    // from 387 × 258 to full size. The buffers allocated for the smaller preview cannot hold that,
    // and Crop must replace them before rebuilding.
    MP_UI_SetPreviewSize(1.0f);
    ASSERT_TRUE(e->Crop(0, 0, 600, 400, true));
    EXPECT_EQ(e->m_iPreviewWidth, 600);
    EXPECT_EQ(e->m_iPreviewHeight, 400);
    // Preview and full size agree: the rebuild is a copy.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 600 * 400 * 3, e->m_pPreviewImage));
    EXPECT_TRUE(std::equal(e->m_pCorrectionMap, e->m_pCorrectionMap + 600 * 400, e->m_pPreviewCorrectionMap));

    MP_UI_SetPreviewSize(0.1f);
    // Resizing alone leaves the preview map zeroed, although the full map still has values; a
    // rebuild is what carries them over.
    ASSERT_TRUE(e->ResizePreview());
    EXPECT_LT(e->m_iPreviewWidth * e->m_iPreviewHeight, 100001);
    const Snapshot after = Take(*e);
    EXPECT_EQ(after.previewMap, std::vector<std::int16_t>(after.previewMap.size(), 0));
}

TEST_F(ExposureGeometry, ARectangleNotInsideTheImageIsRefused)
{
    // The first four rectangles each pass one edge by a single pixel. The others are empty (10 to
    // 10, 20 to 20) or reversed (300 to 200, 300 to 100).
    const int rects[][4] = {
        {-1, 0, 600, 400}, {0, -1, 600, 400}, {0, 0, 601, 400},   {0, 0, 600, 401},
        {10, 0, 10, 400},  {0, 20, 600, 20},  {300, 0, 200, 400}, {0, 300, 600, 100},
    };
    auto e = MakeExposure(600, 400);
    const Snapshot before = Take(*e);
    // One exposure serves all cases, which works because a refused crop must change neither sizes
    // nor samples.
    for (const auto& r : rects)
    {
        EXPECT_FALSE(e->Crop(r[0], r[1], r[2], r[3], true))
            << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
        EXPECT_TRUE(Take(*e) == before);
    }
}

// A batch exposure in preview mode has neither a full image nor full maps: the geometry works on
// what exists.
TEST_F(ExposureGeometry, MissingBuffersAreSkipped)
{
    // The mode must be set before AllocateBuffers, since it decides which maps a batch exposure
    // gets.
    PreviewModeScope preview(true);
    CExposureBatch e;
    SetSizes(e, 600, 400);
    ASSERT_TRUE(e.AllocateBuffers());
    e.FreeFullBufferInPreviewMode();
    ASSERT_EQ(e.m_pImage, nullptr);
    ASSERT_EQ(e.m_pCorrectionMap, nullptr);
    ASSERT_NE(e.m_pPreviewCorrectionMap, nullptr);
    // The two ends of the first preview row are marked, so Mirror must bring the 2 to the front.
    e.m_pPreviewImage[0] = 1;
    e.m_pPreviewImage[3 * (e.m_iPreviewWidth - 1)] = 2;
    e.Mirror();
    EXPECT_EQ(e.m_pPreviewImage[0], 2);
    e.Flip();
    // The left turn swaps the stored sizes and the right turn swaps them back, so the width is 600
    // again even though no full image exists.
    e.RotateLeft();
    e.RotateRight();
    EXPECT_EQ(e.m_iWidth, 600);
    EXPECT_TRUE(e.Crop(10, 10, 500, 300, true));
    EXPECT_TRUE(e.ResizePreview());
    // Having no full image to rebuild from counts as success, reported as 0.
    EXPECT_EQ(e.RebuildPreview(), 0);
}

// Each job kind is paired with the direct call it must equal. Kinds 4 and 28 are both crops and
// differ in whether the preview is rebuilt.
TEST_F(ExposureGeometry, JobsOfEachKindChangeTheExposure)
{
    struct Case
    {
        int kind;
        Operation direct;
    };
    const Case cases[] = {
        {4, [](CExposure& e) { e.Crop(10, 20, 300, 200, false); }},
        {28, [](CExposure& e) { e.Crop(10, 20, 300, 200, true); }},
        {20, kLeft},
        {21, kRight},
        {22, kMirror},
        {23, kFlip},
        {5, [](CExposure& e) { e.RebuildPreview(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        auto viaJob = MakeExposure(600, 400);
        auto direct = MakeExposure(600, 400);
        const Snapshot before = Take(*viaJob);
        c.direct(*direct);
        // The job holds a raw pointer to the exposure. The pool is declared after both exposures
        // and is therefore destroyed before them.
        CAlignmentThreadPool pool(2);
        CAlignmentThread* job = pool.AddJob(c.kind);
        job->m_pExposure = viaJob.get();
        // The rectangle is set for every kind; those that do not crop must still match their
        // direct call, which takes no rectangle.
        job->m_iLeft = 10;
        job->m_iTop = 20;
        job->m_iRight = 300;
        job->m_iBottom = 200;
        pool.Run();
        EXPECT_EQ(job->m_iResult, 0);
        const Snapshot after = Take(*viaJob);
        // Without this check, a job and a direct call that both did nothing would count as equal.
        // Kind 5 passes because Fill makes the old preview differ from a rebuilt one.
        EXPECT_FALSE(after == before);
        EXPECT_TRUE(after == Take(*direct));
    }
}

TEST_F(ExposureGeometry, ARefusedCropJobFails)
{
    auto e = MakeExposure(600, 400);
    const Snapshot before = Take(*e);
    CAlignmentThreadPool pool(1);
    CAlignmentThread* job = pool.AddJob(4);
    job->m_pExposure = e.get();
    // A right edge of 700 on a 600-wide image makes Crop return false. The job must turn that into
    // a non-zero result, as 0 stands for success.
    job->m_iRight = 700;
    job->m_iBottom = 400;
    pool.Run();
    EXPECT_NE(job->m_iResult, 0);
    EXPECT_TRUE(Take(*e) == before);
}
} // namespace
