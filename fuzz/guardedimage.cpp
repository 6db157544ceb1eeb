// Image files of every format, opened as the program opens a photo: through the decode guard, so
// that FreeImage's own faults end its helper, never this process. The first byte picks the file's
// extension (formats FreeImage cannot tell by their bytes are found by it); the rest is the file.
#include "fuzz/harness.h"

#include "document/decodeguard.h"
#include "document/imagefile.h"

#include <FreeImage.h>

#include <cstdint>
#include <vector>

namespace
{
const char* const kExtensions[] = {"bmp",  "png", "jpg", "tif", "gif",  "ppm", "pgm", "tga", "sgi", "xbm",
                                   "xpm",  "pcx", "ico", "psd", "hdr",  "exr", "j2k", "jp2", "dds", "iff",
                                   "wbmp", "pct", "ras", "pfm", "webp", "mng", "koa", "cut"};
constexpr int kExtensionCount = int(sizeof(kExtensions) / sizeof(kExtensions[0]));

QByteArray Saved(FREE_IMAGE_FORMAT format, int bits)
{
    FIBITMAP* bitmap = FreeImage_Allocate(12, 8, bits);
    for (unsigned y = 0; y < 8; ++y)
    {
        BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < 12 * unsigned(bits) / 8; ++x)
            row[x] = BYTE(x * 7 + y * 29);
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    if (FreeImage_SaveToMemory(format, bitmap, memory, 0))
    {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

int ExtensionIndex(const char* extension)
{
    for (int i = 0; i < kExtensionCount; ++i)
        if (QByteArray(kExtensions[i]) == extension) return i;
    return 0;
}
} // namespace

void FuzzPrepare()
{
    SetDecodeGuarded(true);
    // An endless decode costs its helper 5 s here, well inside the fuzzer's time limit for one input.
    SetDecodeTimeLimit(5000);
}

std::vector<QByteArray> FuzzSeeds()
{
    const struct
    {
        FREE_IMAGE_FORMAT format;
        int bits;
        const char* extension;
    } kinds[] = {{FIF_BMP, 24, "bmp"},  {FIF_PNG, 24, "png"}, {FIF_JPEG, 24, "jpg"},
                 {FIF_TIFF, 24, "tif"}, {FIF_GIF, 8, "gif"},  {FIF_TARGA, 24, "tga"},
                 {FIF_J2K, 24, "j2k"},  {FIF_JP2, 24, "jp2"}, {FIF_PPMRAW, 24, "ppm"},
                 {FIF_ICO, 24, "ico"},  {FIF_PFM, 24, "pfm"}, {FIF_HDR, 24, "hdr"},
                 {FIF_SGI, 24, "sgi"},  {FIF_PCX, 24, "pcx"}};
    std::vector<QByteArray> seeds;
    for (const auto& kind : kinds)
    {
        const QByteArray file = Saved(kind.format, kind.bits);
        if (!file.isEmpty()) seeds.push_back(QByteArray(1, char(ExtensionIndex(kind.extension))) + file);
    }
    return seeds;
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
