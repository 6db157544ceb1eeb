// Image files of every format the loader takes. The first byte picks the file's extension (formats
// FreeImage cannot tell by their bytes are found by it); the rest is the file. Built as it stands,
// FreeImage decodes in this process, so that its own faults show; with VELORIN_FUZZ_GUARDED (the
// guarded image harness) the files are opened as the program opens a photo, through the decode
// guard, and FreeImage's faults end its helper, never this process.
#include "fuzz/harness.h"

#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "document/imagestructure.h"
#include "document/jxrfile.h"

#include <FreeImage.h>

#include <QDir>

#include <cstdint>
#include <vector>

namespace
{
const char* const kExtensions[] = {"bmp",  "png", "jpg", "tif", "gif",  "ppm", "pgm", "tga", "sgi", "xbm",
                                   "xpm",  "pcx", "ico", "psd", "hdr",  "exr", "j2k", "jp2", "dds", "iff",
                                   "wbmp", "pct", "ras", "pfm", "webp", "mng", "koa", "cut", "jxr"};
constexpr int kExtensionCount = int(sizeof(kExtensions) / sizeof(kExtensions[0]));
constexpr double kSmallFileDecodedBytes = 200.0 * 1024 * 1024;

QByteArray Saved(FREE_IMAGE_FORMAT format, int bits, int flags = 0, FREE_IMAGE_TYPE type = FIT_BITMAP)
{
    FIBITMAP* bitmap =
        type == FIT_BITMAP ? FreeImage_Allocate(12, 8, bits) : FreeImage_AllocateT(type, 12, 8);
    if (bits == 24)
        for (unsigned y = 0; y < 8; ++y)
        {
            BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
            for (unsigned x = 0; x < 36; ++x)
                row[x] = BYTE(x * 7 + y * 29);
        }
    return FuzzSavedAndUnloaded(bitmap, format, flags);
}

int ExtensionIndex(const char* extension)
{
    for (int i = 0; i < kExtensionCount; ++i)
        if (QByteArray(kExtensions[i]) == extension) return i;
    return 0;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    const struct
    {
        FREE_IMAGE_FORMAT format;
        int bits;
        const char* extension;
    } kinds[] = {{FIF_BMP, 24, "bmp"}, {FIF_PNG, 24, "png"},    {FIF_JPEG, 24, "jpg"},  {FIF_TIFF, 24, "tif"},
                 {FIF_GIF, 8, "gif"},  {FIF_PPMRAW, 24, "ppm"}, {FIF_TARGA, 24, "tga"}, {FIF_J2K, 24, "j2k"},
                 {FIF_JP2, 24, "jp2"}, {FIF_WBMP, 1, "wbmp"},   {FIF_XPM, 24, "xpm"},   {FIF_ICO, 24, "ico"},
                 {FIF_PFM, 24, "pfm"}};
    std::vector<QByteArray> seeds;
    for (const auto& kind : kinds)
    {
        const QByteArray file = Saved(kind.format, kind.bits);
        if (!file.isEmpty()) seeds.push_back(QByteArray(1, char(ExtensionIndex(kind.extension))) + file);
    }
    // The other branches of the writers FreeImage has: run lengths, compression, floating point,
    // grey and the formats it writes in one kind only.
    const struct
    {
        FREE_IMAGE_FORMAT format;
        int bits;
        int flags;
        FREE_IMAGE_TYPE type;
        const char* extension;
    } branches[] = {{FIF_BMP, 8, BMP_SAVE_RLE, FIT_BITMAP, "bmp"},
                    {FIF_TARGA, 24, TARGA_SAVE_RLE, FIT_BITMAP, "tga"},
                    {FIF_TIFF, 24, TIFF_LZW, FIT_BITMAP, "tif"},
                    {FIF_TIFF, 0, 0, FIT_RGBF, "tif"},

                    {FIF_HDR, 0, 0, FIT_RGBF, "hdr"},
                    {FIF_EXR, 0, 0, FIT_RGBF, "exr"},
                    {FIF_PGMRAW, 8, 0, FIT_BITMAP, "pgm"},
                    {FIF_PPM, 24, PNM_SAVE_ASCII, FIT_BITMAP, "ppm"},
                    {FIF_WEBP, 24, 0, FIT_BITMAP, "webp"},
                    {FIF_ICO, 32, 0, FIT_BITMAP, "ico"},
                    {FIF_PFM, 0, 0, FIT_RGBF, "pfm"}};
    for (const auto& branch : branches)
    {
        const QByteArray file = Saved(branch.format, branch.bits, branch.flags, branch.type);
        if (!file.isEmpty()) seeds.push_back(QByteArray(1, char(ExtensionIndex(branch.extension))) + file);
    }
    // FreeImage's PSD writer leaks: a raw 12 x 8 RGB picture by hand.
    const auto be = [](int value, int bytes)
    {
        QByteArray b;
        for (int i = bytes - 1; i >= 0; --i)
            b += char((value >> (8 * i)) & 0xFF);
        return b;
    };
    QByteArray psd = QByteArray("8BPS") + be(1, 2) + QByteArray(6, '\0') + be(3, 2) + be(8, 4) + be(12, 4) +
                     be(8, 2) + be(3, 2) + be(0, 4) + be(0, 4) + be(0, 4) + be(0, 2);
    for (int i = 0; i < 3 * 12 * 8; ++i)
        psd += char(i * 7);
    seeds.push_back(QByteArray(1, char(ExtensionIndex("psd"))) + psd);
    // FreeImage writes no JPEG XR this system's reader takes: the reader tests' pictures of the
    // reference encoder.
    const QDir jxr(QStringLiteral(VELORIN_SOURCE_DIR "/tests/data/jxr"));
    for (const QString& name : jxr.entryList({QStringLiteral("*.jxr")}, QDir::Files, QDir::Name))
        seeds.push_back(QByteArray(1, char(ExtensionIndex("jxr"))) + FuzzRead(jxr.filePath(name)));
    return seeds;
}

#ifdef VELORIN_FUZZ_GUARDED
void FuzzPrepare()
{
    SetDecodeGuarded(true);
    // An endless decode costs its helper 5 s here, well inside the fuzzer's time limit for one input.
    SetDecodeTimeLimit(5000);
}

void FuzzOne(const QByteArray& input)
{
    if (input.isEmpty()) return;
    FuzzPrepare();
    const QString path = FuzzWrite(QStringLiteral("image.") +
                                       QLatin1String(kExtensions[std::uint8_t(input[0]) % kExtensionCount]),
                                   input.mid(1));
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    FuzzCheck(bitmap || LastImageLoadProblem() != ImageLoadProblem::None, "a refused file says why");
    // Every pixel that came back through shared memory is read.
    if (bitmap && CanConvertFiBitmapToRGB48(bitmap) &&
        std::uint64_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) <= 4000000)
    {
        std::vector<std::uint16_t> rgb(std::size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) *
                                       3);
        ConvertFiBitmapToRGB48(bitmap, rgb.data(), false);
    }
    FreeImage_Unload(bitmap);
}
#else
void FuzzOne(const QByteArray& input)
{
    if (input.isEmpty()) return;
    const QByteArray file = input.mid(1);
    const QString path = FuzzWrite(QStringLiteral("image.") +
                                       QLatin1String(kExtensions[std::uint8_t(input[0]) % kExtensionCount]),
                                   file);
    const int format = FindReadableFormat(path);
    if (format == FIF_UNKNOWN) return;
    if (format == FIF_JXR)
    {
        // The JPEG XR library asserts and leaks on damaged containers and coded data; the program
        // runs it only in the decode helper, which the guarded harness fuzzes. Here only our own
        // reading of the container goes.
        SDeclaredSize size;
        ReadJxrStructure(CStructureSource(file), &size);
        JxrPixelFormatNotRead(file);
        return;
    }
    FIBITMAP* bitmap = LoadFiBitmapU(format, path, 0);
    if (!bitmap) return;
    const double bytes = double(FreeImage_GetWidth(bitmap)) * double(FreeImage_GetHeight(bitmap)) *
                         double(FreeImage_GetBPP(bitmap)) / 8.0;
    FuzzCheck(file.size() >= 1024 || bytes <= kSmallFileDecodedBytes,
              "a file under 1 KB decodes below 200 MB");
    FreeImage_Unload(bitmap);
}
#endif
