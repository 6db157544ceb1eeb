/*
 * Checks the conversions between FreeImage bitmaps and the engine's 16-bit and float RGB images.
 * FreeImage stores the bottom row as scanline 0 while the engine starts at the top, so the tests
 * give rows distinct values and compare row r with scanline h - 1 - r. Float bitmaps are also
 * cleaned of unusable values, normalised over their range and given a gamma, and the printed range
 * line is checked along with the pixels. The fixture sets three threads and a gamma of 2.2, which
 * the expected numbers rely on.
 */
#include "engine/core/settings.h"
#include "engine/image/freeimage.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct BitmapDeleter
{
    // unique_ptr calls this only for a non-null bitmap, so a failed load or allocation needs no
    // check here.
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Small images split over several tasks so that a stripe slip shows as a wrong row.
class FreeImageConversion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_SetThreadCount(3);
        MP_UI_SetGamma(2.2f);
    }
    void TearDown() override
    {
        MP_SetThreadCount(1);
        MP_SetSettingDefaults();
    }
};

FIRGBF* FloatScanline(FIBITMAP* b, int s)
{
    return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, s));
}

// A one-row float bitmap holding the given values, three per pixel.
Bitmap FloatRow(const std::vector<float>& values)
{
    // The number of values must be a multiple of 3: the division drops a remainder, but the loop
    // below would still write it past the last pixel.
    const int width = static_cast<int>(values.size() / 3);
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, width, 1));
    auto* px = reinterpret_cast<float*>(FreeImage_GetScanLine(b.get(), 0));
    for (std::size_t i = 0; i < values.size(); ++i)
        px[i] = values[i];
    return b;
}

std::vector<std::uint16_t> ConvertFloat(FIBITMAP* b, std::string* printed = nullptr)
{
    const int w = static_cast<int>(FreeImage_GetWidth(b));
    const int h = static_cast<int>(FreeImage_GetHeight(b));
    // Filled with 12345 so that a sample the conversion fails to write stands out from black.
    std::vector<std::uint16_t> out(static_cast<std::size_t>(w) * h * 3, 12345);
    ::testing::internal::CaptureStdout();
    // The conversion may change the bitmap as well as fill out: it clears negative and non-finite
    // values in place, which later tests check through the same bitmap.
    MP_MT_FreeImageFloatToRGB48(w, h, b, static_cast<int>(FreeImage_GetPitch(b)), out.data());
    const std::string text = ::testing::internal::GetCapturedStdout();
    if (printed) *printed = text;
    return out;
}
} // namespace

TEST_F(FreeImageConversion, TiffWrittenByFreeImageEndsWithItsBottomScanline)
{
    const int w = 3;
    const int h = 5;
    Bitmap written(FreeImage_AllocateT(FIT_RGB16, w, h));
    ASSERT_TRUE(written);
    for (int s = 0; s < h; ++s)
    {
        auto* px = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(written.get(), s));
        // Each value names its scanline and column, so a flipped, shifted or swapped result can be
        // told apart. Blue lies above 32767 to catch signed handling. Three pixels take 18 bytes,
        // which FreeImage pads to 20, so rows cannot be read as one packed block.
        for (int x = 0; x < w; ++x)
            px[x] = FIRGB16{WORD(s * 1000 + x), WORD(s * 1000 + x + 100), WORD(60000 + s)};
    }
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/sample.tif").toStdString();
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, written.get(), path.c_str(), TIFF_NONE));
    Bitmap read(FreeImage_Load(FIF_TIFF, path.c_str(), 0));
    ASSERT_TRUE(read);
    ASSERT_EQ(FreeImage_GetImageType(read.get()), FIT_RGB16);

    std::vector<std::uint16_t> image(w * h * 3);
    MP_MT_FreeImageRGB16ToRGB48(w, h, read.get(), static_cast<int>(FreeImage_GetPitch(read.get())),
                                image.data());
    for (int r = 0; r < h; ++r)
    {
        const int s = h - 1 - r;
        for (int x = 0; x < w; ++x)
        {
            const std::uint16_t* px = &image[(r * w + x) * 3];
            EXPECT_EQ(px[0], s * 1000 + x) << "row " << r;
            EXPECT_EQ(px[1], s * 1000 + x + 100);
            EXPECT_EQ(px[2], 60000 + s);
        }
    }
}

TEST_F(FreeImageConversion, StandardBitmapsMoveEachByteIntoTheHighByteAndDropAlpha)
{
    for (int bpp : {24, 32})
    {
        SCOPED_TRACE(bpp);
        const int w = 2;
        const int h = 4;
        Bitmap b(FreeImage_Allocate(w, h, bpp));
        const int p = bpp / 8;
        for (int s = 0; s < h; ++s)
        {
            BYTE* line = FreeImage_GetScanLine(b.get(), s);
            for (int x = 0; x < w; ++x)
            {
                line[x * p + FI_RGBA_BLUE] = BYTE(10 + s);
                line[x * p + FI_RGBA_GREEN] = BYTE(100 + x);
                line[x * p + FI_RGBA_RED] = BYTE(255 - s);
                if (p == 4) line[x * p + FI_RGBA_ALPHA] = 7;
            }
        }
        std::vector<std::uint16_t> image(w * h * 3);
        // The fourth argument is 0 where the other conversions get the pitch, and the rows must
        // still come out right.
        MP_MT_FreeImageBGR8ToRGB48(w, h, b.get(), 0, image.data());
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x)
            {
                const int s = h - 1 - r;
                const std::uint16_t* px = &image[(r * w + x) * 3];
                // The low byte stays zero, so a full 255 becomes 65280 and not 65535.
                EXPECT_EQ(px[0], (255 - s) * 256);
                EXPECT_EQ(px[1], (100 + x) * 256);
                EXPECT_EQ(px[2], (10 + s) * 256);
            }
    }
}

TEST_F(FreeImageConversion, HdrRangeGetsAGammaThatGrowsWithTheRange)
{
    // Range 0..1000: add = ln(ln(1000) + 1) = 2.0678, exponent = 1 / (2.2 + 2.0679) = 0.2343.
    std::string printed;
    Bitmap b = FloatRow({0, 1000, 500, 250, 125, 0});
    const auto out = ConvertFloat(b.get(), &printed);
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 1000.000000 -> add: 2.067844\r\n");
    const double exponent = 0.234310;
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 65535);
    EXPECT_NEAR(out[2], std::pow(0.5, exponent) * 65535, 2);
    EXPECT_NEAR(out[3], std::pow(0.25, exponent) * 65535, 2);
    EXPECT_NEAR(out[4], std::pow(0.125, exponent) * 65535, 2);

    // Within 0..1 nothing is added: the plain display gamma between darkest and brightest.
    b = FloatRow({0.2f, 0.6f, 1.0f});
    // 0.6 lies halfway between 0.2 and 1.0: (0.6 - 0.2) / 0.8 = 0.5, which the gamma of 2.2 lifts
    // to about 0.7297, or 47823.
    const auto unit = ConvertFloat(b.get(), &printed);
    EXPECT_EQ(printed, "Min: 0.200000 | Max: 1.000000 -> add: 0.000000\r\n");
    EXPECT_EQ(unit[0], 0);
    EXPECT_NEAR(unit[1], std::pow(0.5, 1 / 2.2) * 65535, 2);
    EXPECT_EQ(unit[2], 65535);
}

TEST(FloatRangeExponentOffset, GrowsAboveOneAndIsZeroAtOrBelow)
{
    // Between 1/e and 1 the double logarithm exists but is negative; towards 1/e it would make
    // the exponent negative or infinite, so the whole range up to 1 keeps the plain gamma.
    struct Case
    {
        float range;
        double offset;
    };
    // For e the offset is ln(1 + 1) = ln 2. At 0.4 the formula would give ln(0.0837) = -2.48 and
    // with a gamma of 2.2 a negative exponent, at 1/e the logarithm of 0, and at 0.001 that of a
    // negative number, which is NaN.
    for (const Case c : {Case{1000.0f, 2.067844}, Case{std::exp(1.0f), std::log(2.0)}, Case{1.0f, 0.0},
                         Case{0.9f, 0.0}, Case{0.4f, 0.0}, Case{std::exp(-1.0f), 0.0}, Case{0.001f, 0.0}})
        EXPECT_NEAR(MP_FloatRangeExponentOffset(c.range), c.offset, 1e-6) << c.range;
}

TEST_F(FreeImageConversion, GreyAndRgbaFloatsNormaliseOverTheirColourChannels)
{
    // Grey 0, 0.5, 1: every channel takes the grey value. RGBA: the alpha of 50 neither widens
    // the range nor shows in the result.
    Bitmap grey(FreeImage_AllocateT(FIT_FLOAT, 3, 1));
    const float greys[] = {0.0f, 0.5f, 1.0f};
    std::copy(greys, greys + 3, reinterpret_cast<float*>(FreeImage_GetScanLine(grey.get(), 0)));
    Bitmap rgba(FreeImage_AllocateT(FIT_RGBAF, 3, 1));
    const float rgbas[] = {0.0f, 0.0f, 0.0f, 50.0f, 0.5f, 0.5f, 0.5f, 50.0f, 1.0f, 1.0f, 1.0f, 50.0f};
    std::copy(rgbas, rgbas + 12, reinterpret_cast<float*>(FreeImage_GetScanLine(rgba.get(), 0)));
    const auto half = static_cast<std::uint16_t>(std::pow(0.5, 1 / 2.2) * 65535);
    const std::vector<std::uint16_t> expected{0, 0, 0, half, half, half, 65535, 65535, 65535};
    // Both bitmaps must give the same samples and the same printed range. If alpha counted, the
    // maximum would be 50 and the grey 0.5 would normalise to 0.01 instead of 0.5.
    for (const auto& [bitmap, channels] : {std::pair{grey.get(), 1}, std::pair{rgba.get(), 4}})
    {
        std::vector<std::uint16_t> out(9, 12345);
        ::testing::internal::CaptureStdout();
        MP_MT_FreeImageFloatsToRGB48(3, 1, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), channels,
                                     out.data());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], expected[i], 1) << channels << " channels, sample " << i;
    }
}

TEST_F(FreeImageConversion, BlackAndNegativeFloatImagesStayBlack)
{
    std::string printed;
    Bitmap b = FloatRow({0, 0, 0, 0, 0, 0});
    for (std::uint16_t v : ConvertFloat(b.get(), &printed))
        EXPECT_EQ(v, 0);
    // An all-black picture has no range to divide by, so the maximum is raised to 0.001. That is
    // below 1, so nothing is added to the gamma.
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 0.001000 -> add: 0.000000\r\n");

    // The range must be taken after -5 has become 0. Taken before, it would be 6 wide, and the
    // printed minimum and offset would both differ.
    b = FloatRow({-5, 0.5f, 1});
    ConvertFloat(b.get(), &printed);
    EXPECT_EQ(FloatScanline(b.get(), 0)->red, 0.0f) << "negatives are cleared in the bitmap itself";
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");
}

TEST_F(FreeImageConversion, NonFiniteFloatsAreMappedBeforeRangeAndConversion)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::string printed;
    // Replacement has to come before the range is measured: an infinite maximum would press every
    // finite value to 0 and turn infinity divided by infinity into NaN. The largest finite value
    // here is 1.0, so infinity becomes 1.0 and comes out as 65535, while NaN and minus infinity
    // become 0.
    Bitmap b = FloatRow({nan, inf, -inf, 0.25f, 1.0f, 0.5f});
    const auto out = ConvertFloat(b.get(), &printed);
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");
    const std::vector<std::uint16_t> expected{
        0,     65535,
        0,     static_cast<std::uint16_t>(std::pow(0.25, 1 / 2.2) * 65535),
        65535, static_cast<std::uint16_t>(std::pow(0.5, 1 / 2.2) * 65535)};
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1) << i;
    const FIRGBF* px = FloatScanline(b.get(), 0);
    EXPECT_EQ(px[0].red, 0.0f);
    EXPECT_EQ(px[0].green, 1.0f) << "plus infinity becomes the brightest finite value";
    EXPECT_EQ(px[0].blue, 0.0f);
}

TEST_F(FreeImageConversion, EngineImagesFillFloatBitmapsFlippedWithTheGamma)
{
    // With a gamma of 2 the expected result is simply the square of the input. It replaces the 2.2
    // from SetUp, and TearDown restores the defaults.
    MP_UI_SetGamma(2.0f);
    const int w = 2;
    const int h = 3;
    std::vector<std::uint16_t> rgb48(w * h * 3);
    std::vector<float> rgbf(w * h * 3);
    for (std::size_t i = 0; i < rgb48.size(); ++i)
    {
        rgb48[i] = static_cast<std::uint16_t>(i * 3000);
        // The values run up to 1.7, whose square 2.89 must arrive unclipped: the float conversion
        // does not limit its input to 1.
        rgbf[i] = static_cast<float>(i) * 0.1f;
    }
    Bitmap from16(FreeImage_AllocateT(FIT_RGBF, w, h));
    Bitmap fromF(FreeImage_AllocateT(FIT_RGBF, w, h));
    MP_MT_RGB48ToFreeImageFloat(w, h, from16.get(), rgb48.data());
    MP_MT_FloatToFreeImageFloat(w, h, fromF.get(), rgbf.data());
    for (int s = 0; s < h; ++s)
    {
        const auto* a = reinterpret_cast<const float*>(FloatScanline(from16.get(), s));
        const auto* f = reinterpret_cast<const float*>(FloatScanline(fromF.get(), s));
        // Scanline 0 takes the last image row, which starts at sample (3 - 1) * 2 * 3 = 12.
        const int row = (h - 1 - s) * w * 3;
        for (int i = 0; i < w * 3; ++i)
        {
            const double v = rgb48[row + i] / 65535.0;
            EXPECT_NEAR(a[i], v * v, 1e-6) << "scanline " << s;
            EXPECT_NEAR(f[i], rgbf[row + i] * rgbf[row + i], 1e-6) << "scanline " << s;
        }
    }
}
