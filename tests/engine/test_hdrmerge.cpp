// The 32-bit merge of one exposure, the sigmoid of the dynamics slider and its curve drawing.
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/lut.h"
#include "engine/core/settings.h"
#include "engine/hdr/merge.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// Lets the unique_ptr below release the bitmap when an Exposure or a test ends, also when an
// ASSERT leaves the test early.
struct BitmapFree
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapFree>;

// One exposure of w x h pixels with its maps and a float target.
struct Exposure
{
    int width, height;
    // Three interleaved 16-bit channels per pixel, rows from the top. Pixels that no test sets
    // stay 0.
    std::vector<std::uint16_t> image;
    std::vector<std::uint16_t> weights;
    std::vector<std::int16_t> corrections;
    Bitmap bitmap;

    Exposure(int w, int h)
        : width(w), height(h), image(std::size_t(w) * h * 3), weights(std::size_t(w) * h, 30000),
          corrections(std::size_t(w) * h, 0), bitmap(FreeImage_AllocateT(FIT_RGBF, w, h, 96, 0, 0, 0))
    {
    }
    // Channels are fractions of 65535 and must lie in 0..1, since the narrowing to 16 bits would
    // wrap a larger value. For example 0.35 becomes 22937.
    void Set(int x, int y, float r, float g, float b)
    {
        // In a 4 pixel wide image the pixel (3, 1) starts at (1 * 4 + 3) * 3 = 21.
        std::uint16_t* p = &image[(std::size_t(y) * width + x) * 3];
        p[0] = std::uint16_t(std::lround(r * 65535.0f));
        p[1] = std::uint16_t(std::lround(g * 65535.0f));
        p[2] = std::uint16_t(std::lround(b * 65535.0f));
    }
    // The record only points into this object, so it must not outlive it. A test changes single
    // fields of the returned copy to provoke a refusal.
    SHDRMergeData Record()
    {
        SHDRMergeData d{};
        d.width = width;
        d.height = height;
        d.image = image.data();
        d.weightMap = weights.data();
        d.correctionMap = corrections.data();
        d.bitmap = bitmap.get();
        return d;
    }
    int Merge()
    {
        // Built anew for each merge, so the pointers are right even after a test has assigned a
        // new image vector.
        const SHDRMergeData d = Record();
        return MP_MergeHDR(&d, 0, height, 4);
    }
    // The merged pixel (x, y), y counted from the top.
    FIRGBF At(int x, int y) const
    {
        return reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), height - 1 - y))[x];
    }
};

class HDRMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine is set up once for all tests of the fixture, while the two settings below are
        // renewed before each.
        static bool ready = false;
        if (!ready) MP_InitEngine("", 2);
        ready = true;
        // Gamma 1 leaves the stretched values as they are, so a test can compare them directly and
        // choose another gamma itself.
        MP_UI_SetGamma(1.0f);
        MP_BuildContrastLUT(0.5f);
    }
    // The gamma is a global setting; without this the value of one test would reach later tests in
    // the same process.
    void TearDown() override { MP_UI_SetGamma(2.2f); }
};
} // namespace

TEST_F(HDRMerge, StretchesThePixelMeansToZeroOneAndAppliesTheGamma)
{
    Exposure e(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            e.Set(x, y, 0.35f, 0.35f, 0.35f);
    // These two pixels fix the range of the means at 0.1 to 0.6. Every channel is then mapped by
    // (v - 0.1) / 0.5, so the 0.35 of the untouched pixels becomes 0.5.
    e.Set(0, 0, 0.1f, 0.1f, 0.1f);
    e.Set(3, 1, 0.6f, 0.6f, 0.6f);
    e.Set(1, 1, 0.02f, 0.3f, 0.4f);   // mean 0.24, red below the smallest mean
    e.Set(2, 0, 0.25f, 0.55f, 0.85f); // mean 0.55, blue above the largest mean
    ASSERT_EQ(e.Merge(), MP_SUCCESS);
    EXPECT_NEAR(e.At(0, 0).red, 0.0f, 1e-4f);
    EXPECT_NEAR(e.At(3, 1).green, 1.0f, 1e-4f);
    EXPECT_NEAR(e.At(1, 0).blue, 0.5f, 1e-4f);
    // (0.02 - 0.1) / 0.5 is -0.16 and is held at exactly 0, while green gives (0.3 - 0.1) / 0.5 =
    // 0.4.
    EXPECT_EQ(e.At(1, 1).red, 0.0f);
    EXPECT_NEAR(e.At(1, 1).green, 0.4f, 1e-4f);
    // The upper end is not clamped: (0.85 - 0.1) / 0.5 = 1.5 stays above 1 in the float target.
    EXPECT_GT(e.At(2, 0).blue, 1.0f);

    MP_UI_SetGamma(2.0f);
    ASSERT_EQ(e.Merge(), MP_SUCCESS);
    // The gamma acts after the stretch: 0.5 squared is 0.25.
    EXPECT_NEAR(e.At(1, 0).red, 0.25f, 1e-4f);
}

TEST_F(HDRMerge, TheMapsDoNotChangeASingleExposure)
{
    Exposure a(5, 3), b(5, 3);
    for (int i = 0; i < 15; ++i)
    {
        a.Set(i % 5, i / 5, 0.05f * i, 0.5f, 0.3f + 0.02f * i);
        b.image = a.image;
        // Weights run from 0 to 56000 and corrections from -30000 to 26000, so both stay inside
        // their 16-bit types while differing strongly from the constant maps of the other
        // exposure.
        b.weights[i] = std::uint16_t(i * 4000);
        b.corrections[i] = std::int16_t(i * 4000 - 30000);
    }
    ASSERT_EQ(a.Merge(), MP_SUCCESS);
    ASSERT_EQ(b.Merge(), MP_SUCCESS);
    for (int i = 0; i < 15; ++i)
    {
        EXPECT_NEAR(a.At(i % 5, i / 5).red, b.At(i % 5, i / 5).red, 1e-5f);
        EXPECT_NEAR(a.At(i % 5, i / 5).blue, b.At(i % 5, i / 5).blue, 1e-5f);
    }
}

TEST_F(HDRMerge, UniformImageIsNotStretched)
{
    // All means are 0.4, so the range is empty and a division by it would give infinities or NaN.
    // The gamma still applies: 0.4 squared is 0.16.
    Exposure e(3, 3);
    for (int i = 0; i < 9; ++i)
        e.Set(i % 3, i / 3, 0.2f, 0.4f, 0.6f);
    MP_UI_SetGamma(2.0f);
    ASSERT_EQ(e.Merge(), MP_SUCCESS);
    for (int i = 0; i < 9; ++i)
    {
        const FIRGBF p = e.At(i % 3, i / 3);
        ASSERT_TRUE(std::isfinite(p.red) && std::isfinite(p.green) && std::isfinite(p.blue));
        EXPECT_NEAR(p.green, 0.16f, 1e-4f);
    }
}

TEST_F(HDRMerge, RefusesWhatItCannotFill)
{
    Exposure e(3, 2);
    SHDRMergeData d = e.Record();
    d.bitmap = nullptr;
    EXPECT_EQ(MP_MergeHDR(&d, 0, 2, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MergeHDR(nullptr, 0, 2, 4), MP_ZEROPOINTER);

    // A bitmap of another size or type, or rows outside it, are left as they are.
    Bitmap small(FreeImage_AllocateT(FIT_RGBF, 2, 2, 96, 0, 0, 0));
    // A marker byte that any write to the first scan line would most likely replace.
    FreeImage_GetScanLine(small.get(), 0)[0] = 0x5A;
    d = e.Record();
    d.bitmap = small.get();
    EXPECT_EQ(MP_MergeHDR(&d, 0, 2, 4), MP_NORESOLUTION);
    EXPECT_EQ(FreeImage_GetScanLine(small.get(), 0)[0], 0x5A);
    d = e.Record();
    // The record has its own bitmap again, so the refusal comes from the row end 3, which exceeds
    // the height 2.
    EXPECT_EQ(MP_MergeHDR(&d, 0, 3, 4), MP_NORESOLUTION);

    // Without the exposure's maps the rows stay 0.
    d.weightMap = nullptr;
    EXPECT_EQ(MP_MergeHDR(&d, 0, 2, 4), MP_SUCCESS);
    EXPECT_EQ(e.At(1, 1).green, 0.0f);
}

TEST(HDRSigmoid, SteepnessAndShiftOfTheSlider)
{
    float p = 0, q = 0, low = 0, high = 0;
    MP_SigmoidParameters(0.5f, &p, &q, &low, &high);
    EXPECT_NEAR(p, 0.1f, 1e-6f);
    EXPECT_NEAR(q, 0.871f, 1e-6f);
    // About 0.411 here and 0.654 for the upper end, so the two are not symmetric around 0.5.
    EXPECT_NEAR(low, 1.0f / (std::exp(0.5f) * 0.871f + 1.0f), 1e-6f);
    EXPECT_NEAR(high, 1.0f / (std::exp(-0.5f) * 0.871f + 1.0f), 1e-6f);
    for (const float x : {0.0f, 1.0f})
    {
        // The outputs that are not wanted may be null. Both ends of the slider give the same
        // steepness.
        MP_SigmoidParameters(x, &p, nullptr, nullptr, nullptr);
        EXPECT_NEAR(p, 0.8f, 1e-6f) << x;
    }
}

TEST(HDRSigmoid, CurveCanvas)
{
    MP_UI_SetBackgroundColor(0x203040);
    const std::uint32_t background = 0xFF203040u;
    EXPECT_EQ(MP_DrawHDRWeightCurve(nullptr, 10, 10, 10, 0.5f), MP_ZEROPOINTER);

    // One column has no curve step: background only.
    std::vector<std::uint32_t> column(5, 0);
    EXPECT_EQ(MP_DrawHDRWeightCurve(column.data(), 1, 5, 1, 0.5f), MP_SUCCESS);
    for (const std::uint32_t v : column)
        EXPECT_EQ(v, background);

    const int w = 236, h = 150, stride = 240;
    // The stride is four pixels wider than the drawing, and the fill value shows whether that
    // margin is touched.
    std::vector<std::uint32_t> canvas(std::size_t(stride) * h, 0x12345678u);
    EXPECT_EQ(MP_DrawHDRWeightCurve(canvas.data(), w, h, stride, 0.5f), MP_SUCCESS);
    auto at = [&](int x, int y) { return canvas[std::size_t(y) * stride + x]; };
    // The factor 0x010101 copies the grey level into all three colour bytes, which gives
    // 0xFFFDFDFD.
    EXPECT_EQ(at(w - 1, 0), 0xFF000000u + 253u * 0x010101u); // the right end reaches the top
    EXPECT_EQ(at(2, 0), 0xFF808080u);                        // dotted top grid line
    EXPECT_EQ(at(1, 0), background);
    EXPECT_EQ(at(0, 1), background); // dotted left grid line
    EXPECT_EQ(at(0, 2), 0xFF808080u);
    EXPECT_EQ(at(w / 2, h - 1), 0xFF000000u + 127u * 0x010101u);
    EXPECT_EQ(at(w / 2 + 1, 0), background); // the middle columns rise to about half
    EXPECT_EQ(at(w, 0), 0x12345678u);        // beyond the width the row is not touched
}
