#include "document/qtimageread.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace
{
// Qt refuses a picture above its allocation limit (256 MB unless told): the loader's own size
// check has bounded the picture by the program's memory before, and a bitmap photo may be larger.
constexpr int kQtAllocationLimitMb = 4096;

constexpr std::uint32_t kRle8 = 1, kRle4 = 2;

bool FreeImageReadsInfoHeader(std::uint32_t bytes)
{
    return bytes == 12 || bytes == 40 || bytes == 64;
}

std::uint32_t Le32(const QByteArray& b, int at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(b[at + i]);
    return value;
}

qint64 Area(const QImage& image)
{
    return qint64(image.width()) * image.height();
}
} // namespace

bool ReadsThroughQt(int format, QIODevice& source)
{
    if (format == FIF_ICO) return true;
    if (format != FIF_BMP || !source.seek(0)) return false;
    const QByteArray head = source.read(34);
    source.seek(0);
    if (head.size() < 18 || !head.startsWith("BM")) return false;
    const std::uint32_t bytes = Le32(head, 14);
    if (!FreeImageReadsInfoHeader(bytes)) return true;
    // FreeImage refuses the run-length coded bitmaps that ImageMagick writes; both run-length codes
    // are read the same way.
    const std::uint32_t compression = bytes >= 40 && head.size() >= 34 ? Le32(head, 30) : 0;
    return compression == kRle8 || compression == kRle4;
}

FIBITMAP* LoadThroughQt(int format, QIODevice& source)
{
    PrepareQtReaders();
    source.seek(0);
    QImageReader reader(&source, format == FIF_ICO ? QByteArray("ico") : QByteArray("bmp"));
    reader.setDecideFormatFromContent(false);
    QImage read = reader.read();
    // An icon opens from its largest entry: writers put the small ones first.
    for (int i = 1; format == FIF_ICO && i < reader.imageCount() && reader.jumpToImage(i); ++i)
        if (const QImage entry = reader.read(); Area(entry) > Area(read)) read = entry;
    if (read.isNull()) return nullptr;
    const bool alpha = read.hasAlphaChannel();
    const QImage image = read.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    const int bits = alpha ? 32 : 24;
    FIBITMAP* bitmap = FreeImage_Allocate(image.width(), image.height(), bits, FI_RGBA_RED_MASK,
                                          FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!bitmap) return nullptr;
    // ARGB32 lies in memory as B, G, R, A on this byte order, as FreeImage's 32-bit pixels do.
    const std::size_t rowBytes = std::size_t(image.width()) * std::size_t(bits / 8);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, image.height() - 1 - y), image.constScanLine(y), rowBytes);
    if (alpha) FreeImage_SetTransparent(bitmap, TRUE);
    FreeImage_SetDotsPerMeterX(bitmap, unsigned(std::max(0, image.dotsPerMeterX())));
    FreeImage_SetDotsPerMeterY(bitmap, unsigned(std::max(0, image.dotsPerMeterY())));
    return bitmap;
}

void PrepareQtReaders()
{
    static std::once_flag prepared;
    std::call_once(prepared,
                   []
                   {
                       QImageReader::setAllocationLimit(kQtAllocationLimitMb);
                       for (const char* format : {"ico", "bmp"})
                       {
                           QBuffer empty;
                           empty.open(QIODevice::ReadOnly);
                           QImageReader(&empty, format).canRead();
                       }
                   });
}
