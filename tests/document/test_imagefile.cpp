// Reading image files: formats by content and name, orientation, conversion into RGB48.
#include "document/imagefile.h"
#include "document/imagewriter.h"
#include "document/rawdevelopment.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Installs itself as the settings provider for as long as it lives and then restores the previous
// one. Such objects must therefore end in the reverse order of their creation.
class RawSettings : public IRawDevelopmentSettings
{
public:
    RawSettings() : m_old(SetRawDevelopmentSettings(this)) {}
    ~RawSettings() override { SetRawDevelopmentSettings(m_old); }
    SRawDevelopmentValues Values() const override { return values; }
    // Declared before m_old, so it is already constructed when the initialiser of m_old registers
    // this object. Swapping the two would publish a provider whose values do not exist yet.
    SRawDevelopmentValues values;

private:
    IRawDevelopmentSettings* m_old;
};

// Runs imagemagick's convert; the files come from another program than ours.
void Convert(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("convert"), arguments);
    // Also fails when the program cannot be started. A fatal assertion leaves only this helper,
    // not the calling test, which goes on and then fails on the missing file.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Returns the picture as interleaved RGB with the top row first, so the sample c of pixel (x, y)
// is at (y * width + x) * 3 + c. The buffer is filled with 0xBEEF beforehand, so that samples the
// conversion leaves out do not pass for black.
std::vector<std::uint16_t> ToRGB48(FIBITMAP* bitmap)
{
    std::vector<std::uint16_t> pixels(
        static_cast<size_t>(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3, 0xBEEF);
    EXPECT_TRUE(ConvertFiBitmapToRGB48(bitmap, pixels.data(), true));
    return pixels;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // The file is flushed and closed when this object goes out of scope, so the content is
    // complete on disk once the helper returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets its own fixture and with it its own temporary directory, which is removed at the
// end. The same file names can therefore be used in several tests.
class ImageFiles : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

TEST_F(ImageFiles, FilesOfOtherProgramsLoadWithTheirColours)
{
    // An 8 × 4 picture: red on the left half, blue on the right.
    const char* names[] = {"photo.jpg", "deep.tif", "plain.png", "linear.exr", "radiance.hdr"};
    for (const char* name : names)
    {
        QStringList args = {"-size", "4x4", "xc:red", "-size", "4x4", "xc:blue", "+append"};
        // Only the TIFF is asked for 16 bits per sample, so that a deep integer file is among the
        // formats.
        if (QString::fromUtf8(name).endsWith(".tif"))
            args << "-depth"
                 << "16";
        args << Path(name);
        Convert(args);
        FIBITMAP* bitmap = LoadImageToFiBitmap(Path(name), nullptr);
        ASSERT_NE(bitmap, nullptr) << name;
        ASSERT_EQ(FreeImage_GetWidth(bitmap), 8u) << name;
        ASSERT_EQ(FreeImage_GetHeight(bitmap), 4u) << name;
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        FreeImage_Unload(bitmap);
        // Both samples lie away from the seam between columns 3 and 4, where JPEG compression may
        // mix the colours: row 1, column 1 begins at index 27 and row 2, column 6 at index 66.
        const std::uint16_t* left = &rgb[(1 * 8 + 1) * 3];
        const std::uint16_t* right = &rgb[(2 * 8 + 6) * 3];
        // Wide limits instead of exact values leave room for lossy compression and for the
        // conversion of the float formats.
        EXPECT_GT(left[0], 60000) << name;
        EXPECT_LT(left[2], 5000) << name;
        EXPECT_LT(right[0], 5000) << name;
        EXPECT_GT(right[2], 60000) << name;
    }
}

// The float formats read and write the right way up, each by its own rule: a 2 × 2 picture with red
// and green on top, blue and white below. The PFM is written here by the format's rule, bottom row
// first; the others come from another program. Each is read, written again in its own format by the
// program's writer and read back; the PFM written must start with the bottom row.
TEST_F(ImageFiles, FloatFormatsReadAndWriteTheRightWayUp)
{
    // This is global state and stays set after the test, so other tests should ask for the gamma
    // rather than assume one.
    MP_UI_SetGamma(2.2f);
    const float red[] = {1, 0, 0}, green[] = {0, 1, 0}, blue[] = {0, 0, 1}, white[] = {1, 1, 1};
    const float* const topDown[] = {red, green, blue, white};
    // PF marks a colour picture, followed by width and height; the negative scale says that the
    // floats are little-endian, which matches the raw memory appended below on a little-endian
    // machine.
    QByteArray pfm = "PF\n2 2\n-1.0\n";
    for (const float* colour : {blue, white, red, green})
        pfm.append(reinterpret_cast<const char*>(colour), 3 * sizeof(float));
    WriteFile(Path("in.pfm"), pfm);
    // The parentheses build the lower row on its own before -append stacks it under the upper one.
    // The full green is called lime here, because the name green stands for a half-bright one.
    const QStringList picture = {"-size", "1x1",     "xc:red",   "xc:lime", "+append", "(",      "-size",
                                 "1x1",   "xc:blue", "xc:white", "+append", ")",       "-append"};
    Convert(picture + QStringList{Path("in.exr")});
    Convert(picture + QStringList{Path("in.hdr")});
    Convert(picture + QStringList{"-depth", "32", "-define", "quantum:format=floating-point", "-compress",
                                  "zip", Path("in.tif")});

    // Checks one file against topDown and returns its pixels, or an empty vector when it did not
    // load. The caller uses the size to decide whether there is anything to write back.
    const auto expectPicture = [&](const QString& path) -> std::vector<std::uint16_t>
    {
        // Adds the path to every failure reported inside the lambda, which is called for eight
        // different files.
        SCOPED_TRACE(path.toStdString());
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        if (!bitmap)
        {
            ADD_FAILURE() << "not loaded";
            return {};
        }
        EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 2u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 2u);
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        FreeImage_Unload(bitmap);
        // The size check keeps the index inside the vector if the picture came back with the wrong
        // dimensions, as the expectations above do not stop the lambda.
        for (int i = 0; i < 4 * 3 && rgb.size() == 12; ++i)
        {
            // Splits the running index into pixel and channel: i = 7 is pixel 2, the blue one, and
            // channel 1, its green, so a dark value is expected.
            if (topDown[i / 3][i % 3] > 0)
                EXPECT_GT(rgb[i], 60000) << "pixel " << i / 3 << ", channel " << i % 3;
            else
                EXPECT_LT(rgb[i], 5000) << "pixel " << i / 3 << ", channel " << i % 3;
        }
        return rgb;
    };
    const struct
    {
        const char* source;
        const char* written; // the name the writer is given
        const char* file;    // the name it writes
    } formats[] = {{"in.pfm", "out.pfm", "out.pfm"},
                   {"in.exr", "out.exr", "out.exr"},
                   {"in.hdr", "out.hdr", "out.hdr"},
                   {"in.tif", "out.tif32", "out.tif"}};
    for (const auto& format : formats)
    {
        const std::vector<std::uint16_t> rgb = expectPicture(Path(format.source));
        // Without twelve samples the writer would read past the end of the data for a 2 × 2
        // picture. The failure has already been reported, so the remaining formats still get their
        // turn.
        if (rgb.size() != 12) continue;
        ASSERT_TRUE(CImageWriter::writeImageFile(Path(format.written), rgb.data(), 100, false, nullptr, 2, 2,
                                                 QString(), nullptr, nullptr))
            << format.written;
        // For the 32-bit TIFF the name read back differs from the one handed to the writer: tif32
        // selects the format, and the file ends in tif.
        expectPicture(Path(format.file));
    }

    // The written PFM: a header of three lines, then blue and white.
    QFile written(Path("out.pfm"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    qsizetype at = 0;
    // Each round moves the position just behind the next line break, so after three rounds it
    // stands on the first byte of pixel data.
    for (int line = 0; line < 3 && at >= 0; ++line)
        at = bytes.indexOf('\n', at) + 1;
    ASSERT_GT(at, 0);
    // Four pixels of three floats make 48 bytes; nothing may follow them.
    ASSERT_EQ(bytes.size() - at, 4 * 3 * qsizetype(sizeof(float)));
    std::vector<float> firstRow(6);
    // Copied rather than cast, because the data begins wherever the header ends and need not be
    // aligned for a float.
    std::memcpy(firstRow.data(), bytes.constData() + at, 6 * sizeof(float));
    EXPECT_EQ(firstRow, (std::vector<float>{0, 0, 1, 1, 1, 1}));
}

TEST_F(ImageFiles, FormatByContentFirstThenByName)
{
    // The JPG: prefix makes the converter write a JPEG although the name ends in png, so content
    // and name contradict each other.
    Convert({"-size", "8x4", "xc:green", "JPG:" + Path("really_a_jpeg.png")});
    WriteFile(Path("notes.jpg"), "just some text, no picture\n");
    WriteFile(Path("notes.xyz"), "just some text, no picture\n");

    EXPECT_EQ(FindReadableFormat(Path("really_a_jpeg.png")), FIF_JPEG);
    FIBITMAP* jpeg = LoadImageToFiBitmap(Path("really_a_jpeg.png"), nullptr);
    ASSERT_NE(jpeg, nullptr);
    FreeImage_Unload(jpeg);

    // By name the text is a JPEG, so it is tried and fails; an unknown name is not tried at all.
    EXPECT_EQ(FindReadableFormat(Path("notes.jpg")), FIF_JPEG);
    // Starts at 0 so that the -1 below proves that the loader sets the value even when loading
    // fails.
    float luminance = 0.0f;
    EXPECT_EQ(LoadImageToFiBitmap(Path("notes.jpg"), &luminance), nullptr);
    EXPECT_EQ(luminance, -1.0f);
    // -1 is FreeImage's FIF_UNKNOWN.
    EXPECT_EQ(FindReadableFormat(Path("notes.xyz")), -1);
}

TEST_F(ImageFiles, LoaderKeepsTheOrderAndChecksWithoutDecoding)
{
    Convert({"-size", "8x4", "xc:green", Path("a.png")});
    Convert({"-size", "6x2", "xc:green", Path("b.jpg")});
    WriteFile(Path("notes.jpg"), "text\n");
    WriteFile(Path("notes.xyz"), "text\n");
    // The two text files stand between the pictures, so a loader that dropped failures or stored
    // results as they finish would put b.jpg at the wrong index.
    const QString files[] = {Path("a.png"), Path("notes.jpg"), Path("notes.xyz"), Path("b.jpg")};

    CImageLoader loader;
    for (const QString& file : files)
        loader.AddFile(file, true);
    loader.Run();
    // One entry for each added file, with null for those that failed; the index is the only link
    // between a result and its file.
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 8u);
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(loader.m_vecBitmaps[2], nullptr);
    ASSERT_NE(loader.m_vecBitmaps[3], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[3]), 6u);
    // The loaded bitmaps belong to the caller after Run, so they are freed here, skipping the null
    // entries.
    for (FIBITMAP* bitmap : loader.m_vecBitmaps)
        if (bitmap) FreeImage_Unload(bitmap);
    EXPECT_EQ(loader.m_vecPreviewLuminances, QVector<float>(4, -1.0f));

    // Check mode: the marker for a readable format (the text named .jpg counts), null otherwise.
    CImageLoader checker;
    for (const QString& file : files)
        checker.AddFile(file, false);
    checker.Run();
    // These entries are markers and not bitmaps, so this list, unlike the first, is not unloaded.
    EXPECT_EQ(checker.m_vecBitmaps, (QVector<FIBITMAP*>{CLoadThread::kReadable, CLoadThread::kReadable,
                                                        nullptr, CLoadThread::kReadable}));
}

// A JPEG whose EXIF says "right side, top" (orientation 6): stored 32 × 16, red left, blue right.
QByteArray RightSideTopJpeg(const QString& plain)
{
    QFile file(plain);
    // An empty result signals failure, and the caller asserts on it before writing the file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray jpeg = file.readAll();
    const char exif[] = "Exif\0\0"
                        "II*\0\x08\0\0\0"                    // little-endian TIFF, first IFD at 8
                        "\x01\0"                             // one entry
                        "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0" // Orientation, SHORT, 1, value 6
                        "\0\0\0\0";                          // no next IFD
    // The explicit length keeps the embedded zero bytes, which would otherwise end the string, and
    // leaves out the terminator added by the compiler.
    const QByteArray payload(exif, sizeof(exif) - 1);
    QByteArray segment("\xFF\xE1", 2);
    // The length field of a JPEG segment counts its own two bytes but not the marker: 32 bytes of
    // payload give 34, stored high byte first as 0x00 0x22.
    const int length = payload.size() + 2;
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF)).append(payload);
    // Position 2 is directly behind the two-byte start-of-image marker, ahead of all other
    // segments.
    return jpeg.insert(2, segment);
}

TEST_F(ImageFiles, RightSideTopIsTurnedUpright)
{
    Convert({"-size", "16x16", "xc:red", "-size", "16x16", "xc:blue", "+append", Path("plain.jpg")});
    const QByteArray turned = RightSideTopJpeg(Path("plain.jpg"));
    ASSERT_FALSE(turned.isEmpty());
    WriteFile(Path("turned.jpg"), turned);

    // The result must be upright with the orientation setting off as well as on, so both runs
    // share the same expectations.
    for (const bool automatic : {false, true})
    {
        // Has to exist before the loader runs. It is created anew in each round, so the previous
        // provider is back in place between the two.
        RawSettings settings;
        settings.values.orientation = automatic;
        CImageLoader loader;
        loader.AddFile(Path("turned.jpg"), true);
        loader.Run();
        // value() gives null for an empty list instead of failing on the index, so the assertion
        // below covers that case too.
        FIBITMAP* bitmap = loader.m_vecBitmaps.value(0);
        ASSERT_NE(bitmap, nullptr);
        // Upright the picture stands 16 wide and 32 high with the red half on top.
        ASSERT_EQ(FreeImage_GetWidth(bitmap), 16u) << automatic;
        ASSERT_EQ(FreeImage_GetHeight(bitmap), 32u) << automatic;
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        FreeImage_Unload(bitmap);
        // Row 4 lies in the upper half, where red must be high, and row 28 in the lower half,
        // where blue must be. A turn in the wrong direction would swap them.
        EXPECT_GT(rgb[(4 * 16 + 8) * 3 + 0], 60000) << automatic;
        EXPECT_GT(rgb[(28 * 16 + 8) * 3 + 2], 60000) << automatic;
    }
}

// Three by two pixels, so that width and height cannot be confused unnoticed. FreeImage hands out
// zeroed pixels, which the tests rely on when they expect black where they wrote nothing.
FIBITMAP* Bitmap(FREE_IMAGE_TYPE type, int bpp)
{
    return FreeImage_AllocateT(type, 3, 2, bpp);
}

TEST(ConvertFiBitmapToRGB48, IntegerTypesKeepTheirValuesTopRowFirst)
{
    {
        FIBITMAP* bitmap = Bitmap(FIT_BITMAP, 24);
        BYTE* top = FreeImage_GetScanLine(bitmap, 1); // FreeImage keeps the bottom row first
        // The byte order of the channels depends on the platform, hence FreeImage's index
        // constants instead of 0, 1 and 2.
        top[FI_RGBA_RED] = 1;
        top[FI_RGBA_GREEN] = 128;
        top[FI_RGBA_BLUE] = 255;
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        EXPECT_EQ(rgb[0], 256);
        EXPECT_EQ(rgb[1], 128 * 256);
        // Eight-bit samples are multiplied by 256, so full white becomes 65280 and not 65535.
        EXPECT_EQ(rgb[2], 255 * 256);
        // Index 9 is the first sample of the second row, which was left black; a picture converted
        // upside down would have its 256 here.
        EXPECT_EQ(rgb[9], 0);
        FreeImage_Unload(bitmap);
    }
    {
        FIBITMAP* grey = Bitmap(FIT_BITMAP, 8); // a palette picture goes through 24 bits
        FreeImage_GetScanLine(grey, 1)[0] = 7;
        EXPECT_EQ(ToRGB48(grey)[0], 7 * 256);
        FreeImage_Unload(grey);
    }
    // Values whose low bits would be lost on a detour through eight bits, along with the largest
    // possible one.
    const std::uint16_t odd[4] = {1, 0x7FFF, 0xFFFF, 12345};
    {
        FIBITMAP* bitmap = Bitmap(FIT_RGB16, 48);
        auto* top = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, 1));
        // The third pixel of the top row, found again at indices 6 to 8.
        top[2] = {odd[0], odd[1], odd[2]};
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        EXPECT_EQ(std::vector<std::uint16_t>(rgb.begin() + 6, rgb.begin() + 9),
                  (std::vector<std::uint16_t>{odd[0], odd[1], odd[2]}));
        FreeImage_Unload(bitmap);
    }
    {
        FIBITMAP* bitmap = Bitmap(FIT_RGBA16, 64);
        // The alpha value 9 must vanish: the fourth output sample is already the red of the next
        // pixel and has to be 0.
        reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(bitmap, 1))[0] = {odd[1], odd[2], odd[3], 9};
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        EXPECT_EQ(std::vector<std::uint16_t>(rgb.begin(), rgb.begin() + 4),
                  (std::vector<std::uint16_t>{odd[1], odd[2], odd[3], 0}));
        FreeImage_Unload(bitmap);
    }
    {
        FIBITMAP* bitmap = Bitmap(FIT_UINT16, 16);
        reinterpret_cast<std::uint16_t*>(FreeImage_GetScanLine(bitmap, 0))[1] = odd[3];
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        EXPECT_EQ(std::vector<std::uint16_t>(rgb.begin() + 12, rgb.end() - 3),
                  (std::vector<std::uint16_t>{odd[3], odd[3], odd[3]}));
        FreeImage_Unload(bitmap);
    }
}

TEST(ConvertFiBitmapToRGB48, UnhandledTypesAreRefusedAndWriteNothing)
{
    for (const auto& [type, bpp] :
         {std::pair{FIT_INT32, 32}, std::pair{FIT_COMPLEX, 128}, std::pair{FIT_DOUBLE, 64}})
    {
        FIBITMAP* bitmap = Bitmap(type, bpp);
        ASSERT_NE(bitmap, nullptr);
        // Eighteen samples are the full 3 × 2 picture. The fill value shows that a refusal happens
        // before anything is written, not halfway through.
        std::vector<std::uint16_t> out(18, 0xBEEF);
        EXPECT_FALSE(CanConvertFiBitmapToRGB48(bitmap));
        EXPECT_FALSE(ConvertFiBitmapToRGB48(bitmap, out.data(), true));
        EXPECT_EQ(out, std::vector<std::uint16_t>(18, 0xBEEF));
        FreeImage_Unload(bitmap);
    }
}

TEST(ConvertFiBitmapToRGB48, FloatRangesNormaliseWithoutNotANumber)
{
    // A dim float picture whose values all equal 5 (range 0.001), one of 0 .. 1 and one of 0 .. 0.4,
    // where the loader's rule once had a negative offset and the engine's none.
    for (const float high : {5.0f, 1.0f, 0.4f})
    {
        FIBITMAP* bitmap = Bitmap(FIT_RGBF, 96);
        for (int s = 0; s < 2; ++s)
        {
            auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, s));
            for (int x = 0; x < 3; ++x)
                row[x] = {high, high, high};
        }
        // The picture of fives stays flat, so its range is zero and a plain division by it would
        // give no number. The other two get a black pixel and one at half height.
        if (high != 5.0f)
        {
            auto* bottom = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, 0));
            bottom[0] = {0.0f, -2.0f, 0.0f};
            bottom[1] = {high / 2, high / 2, high / 2};
        }
        const std::vector<std::uint16_t> rgb = ToRGB48(bitmap);
        FreeImage_Unload(bitmap);
        // The flat picture comes out black, while the top of the other ranges becomes full white,
        // for 0.4 just as for 1.
        EXPECT_EQ(rgb[0], high == 5.0f ? 0 : 65535) << high;
        // The plain display gamma for both ranges up to 1.
        if (high != 5.0f)
        {
            // The second pixel of the bottom row is half of the maximum in both cases, 0.5 of 1 or
            // 0.2 of 0.4, so after scaling the same value is expected.
            EXPECT_NEAR(rgb[12], std::pow(0.5, 1 / MP_UI_GetGamma()) * 65535, 2) << high;
        }
        // The negative value (bottom row, first pixel) counts as black.
        EXPECT_EQ(std::vector<std::uint16_t>(rgb.begin() + 9, rgb.begin() + 12),
                  (std::vector<std::uint16_t>{0, 0, 0}))
            << high;
    }
}
} // namespace
