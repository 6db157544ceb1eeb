#include "document/qtimageread.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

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

// The bits a pixel of each of an icon's entries as stored: a PNG's from its header, a bitmap's from
// its info header (the directory's own count is often left 0); 0 where the entry cannot be read.
std::vector<int> IconEntryBits(QIODevice& source)
{
    std::vector<int> bits;
    const QByteArray directory = source.seek(0) ? source.read(6) : QByteArray();
    const int count =
        directory.size() == 6 ? std::uint8_t(directory[4]) | std::uint8_t(directory[5]) << 8 : 0;
    for (int i = 0; i < count; ++i)
    {
        const QByteArray entry = source.seek(6 + 16 * qint64(i)) ? source.read(16) : QByteArray();
        const QByteArray data =
            entry.size() == 16 && source.seek(Le32(entry, 12)) ? source.read(26) : QByteArray();
        if (data.size() == 26 && data.startsWith("\x89PNG\r\n\x1a\n"))
        {
            // Grey, RGB, a palette, grey with alpha, RGBA: samples of the header's depth.
            const int type = std::uint8_t(data[25]);
            const int samples = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
            bits.push_back(std::uint8_t(data[24]) * samples);
        }
        else
            bits.push_back(data.size() >= 16 ? std::uint8_t(data[14]) | std::uint8_t(data[15]) << 8 : 0);
    }
    return bits;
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
    const std::vector<int> entryBits = format == FIF_ICO ? IconEntryBits(source) : std::vector<int>();
    const auto bitsOf = [&entryBits](int i)
    { return i < int(entryBits.size()) ? entryBits[std::size_t(i)] : 0; };
    source.seek(0);
    QImageReader reader(&source, format == FIF_ICO ? QByteArray("ico") : QByteArray("bmp"));
    reader.setDecideFormatFromContent(false);
    QImage read = reader.read();
    // An icon opens from its largest entry (writers put the small ones first), of entries of one size
    // from the deepest.
    for (int i = 1, best = 0; format == FIF_ICO && i < reader.imageCount() && reader.jumpToImage(i); ++i)
        if (const QImage entry = reader.read();
            Area(entry) > Area(read) || (Area(entry) == Area(read) && bitsOf(i) > bitsOf(best)))
        {
            read = entry;
            best = i;
        }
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
