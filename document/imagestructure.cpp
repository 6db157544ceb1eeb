#include "document/imagestructure.h"

#include "document/imagefile.h"
#include "document/jxrfile.h"

#include <FreeImage.h>

#include <QIODevice>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

CStructureSource::CStructureSource(QIODevice* device) : m_device(device), m_size(device ? device->size() : 0)
{
}

QByteArray CStructureSource::Read(qint64 at, qint64 count) const
{
    if (at < 0 || count < 0 || at > m_size || count > m_size - at) return QByteArray();
    if (m_bytes) return m_bytes->mid(at, count);
    if (!m_device || !m_device->seek(at)) return QByteArray();
    const QByteArray bytes = m_device->read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

namespace
{
std::uint64_t Number(const QByteArray& b, qsizetype at, int width, bool little)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | std::uint8_t(b[at + (little ? width - 1 - i : i)]);
    return value;
}

DeclaredSizeRead Sized(SDeclaredSize* size, std::uint64_t w, std::uint64_t h, std::uint64_t bits,
                       bool complete = true)
{
    size->width = w;
    size->height = h;
    size->bitsPerPixel = std::max<std::uint64_t>(1, bits);
    size->complete = complete;
    return DeclaredSizeRead::Read;
}

// The whole file when the check may read it all; empty for a larger one, whose run-length data are
// left to the decoder.
constexpr qint64 kWholeFileBytes = 64 * 1024 * 1024;

// ---- TIFF ----

struct STiffEntry
{
    std::uint16_t type = 0;
    std::uint64_t count = 0;
    QByteArray field; // the value field as stored: the values or their offset
};

class CTiff
{
public:
    explicit CTiff(const CStructureSource& file) : m_file(file) {}

    bool Open()
    {
        const QByteArray h = m_file.Read(0, 8);
        if (h.isEmpty()) return false;
        if (h.startsWith("II"))
            m_little = true;
        else if (h.startsWith("MM"))
            m_little = false;
        else
            return false;
        const std::uint64_t version = Number(h, 2, 2, m_little);
        if (version == 42)
        {
            m_first = Number(h, 4, 4, m_little);
            return true;
        }
        const QByteArray big = m_file.Read(0, 16);
        if (version != 43 || big.isEmpty() || Number(big, 4, 2, m_little) != 8) return false;
        m_big = true;
        m_first = Number(big, 8, 8, m_little);
        return true;
    }

    // The first directory; false when it does not lie whole inside the file.
    bool ReadFirstDirectory()
    {
        const int countWidth = m_big ? 8 : 2;
        const qint64 entryWidth = m_big ? 20 : 12;
        if (m_first < 8 || m_first > std::uint64_t(m_file.Size())) return false;
        const QByteArray c = m_file.Read(qint64(m_first), countWidth);
        if (c.isEmpty()) return false;
        const std::uint64_t count = Number(c, 0, countWidth, m_little);
        if (count == 0 || count > 65535) return false;
        const QByteArray e = m_file.Read(qint64(m_first) + countWidth, qint64(count) * entryWidth);
        if (e.isEmpty()) return false;
        const int valueWidth = m_big ? 8 : 4;
        for (std::uint64_t i = 0; i < count; ++i)
        {
            const qsizetype at = qsizetype(i) * entryWidth;
            STiffEntry entry;
            entry.type = std::uint16_t(Number(e, at + 2, 2, m_little));
            entry.count = Number(e, at + 4, valueWidth, m_little);
            entry.field = e.mid(at + 4 + valueWidth, valueWidth);
            m_entries.emplace(std::uint16_t(Number(e, at, 2, m_little)), entry);
        }
        return true;
    }

    bool Has(std::uint16_t tag) const { return m_entries.count(tag) != 0; }

    // The first value of a whole-number tag; `fallback` when the tag is absent, false when its
    // values are of another type or do not lie inside the file.
    bool First(std::uint16_t tag, std::uint64_t fallback, std::uint64_t* value) const
    {
        const auto found = m_entries.find(tag);
        if (found == m_entries.end())
        {
            *value = fallback;
            return true;
        }
        const STiffEntry& e = found->second;
        const int width = Width(e.type);
        if (width == 0 || e.count == 0) return false;
        QByteArray bytes = e.field;
        qsizetype at = 0;
        if (std::uint64_t(width) > std::uint64_t(e.field.size()) / std::max<std::uint64_t>(1, e.count))
        {
            bytes = m_file.Read(qint64(Number(e.field, 0, int(e.field.size()), m_little)), width);
            if (bytes.isEmpty()) return false;
        }
        *value = Number(bytes, at, width, m_little);
        return true;
    }

    // The values of an array tag lie inside the file.
    bool Inside(std::uint16_t tag) const
    {
        const auto found = m_entries.find(tag);
        if (found == m_entries.end()) return true;
        const STiffEntry& e = found->second;
        const int width = Width(e.type);
        if (width == 0) return false;
        if (e.count > std::uint64_t(m_file.Size())) return false;
        const std::uint64_t bytes = e.count * std::uint64_t(width);
        if (bytes <= std::uint64_t(e.field.size())) return true;
        const std::uint64_t offset = Number(e.field, 0, int(e.field.size()), m_little);
        return offset <= std::uint64_t(m_file.Size()) && bytes <= std::uint64_t(m_file.Size()) - offset;
    }

    // The values of an array tag that Inside() found inside the file; false for an absent tag and for
    // an array too long to read here.
    bool Values(std::uint16_t tag, std::vector<std::uint64_t>* values) const
    {
        const auto found = m_entries.find(tag);
        if (found == m_entries.end()) return false;
        const STiffEntry& e = found->second;
        const int width = Width(e.type);
        const std::uint64_t bytes = e.count * std::uint64_t(width);
        if (width == 0 || bytes > std::uint64_t(kWholeFileBytes)) return false;
        const QByteArray array =
            bytes <= std::uint64_t(e.field.size())
                ? e.field
                : m_file.Read(qint64(Number(e.field, 0, int(e.field.size()), m_little)), qint64(bytes));
        if (std::uint64_t(array.size()) < bytes) return false;
        values->resize(std::size_t(e.count));
        for (std::uint64_t i = 0; i < e.count; ++i)
            (*values)[std::size_t(i)] = Number(array, qsizetype(i) * width, width, m_little);
        return true;
    }

    // Every strip or tile of the offsets' tag lies inside the file with the bytes its count claims;
    // without the counts (old writers left them out) its start does.
    bool PiecesInside(std::uint16_t offsetsTag, std::uint16_t countsTag) const
    {
        std::vector<std::uint64_t> offsets, counts;
        if (!Values(offsetsTag, &offsets)) return true;
        Values(countsTag, &counts);
        const std::uint64_t size = std::uint64_t(m_file.Size());
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (offsets[i] > size || (i < counts.size() && counts[i] > size - offsets[i])) return false;
        return true;
    }

private:
    static int Width(std::uint16_t type)
    {
        switch (type)
        {
        case 1: // BYTE
            return 1;
        case 3: // SHORT
            return 2;
        case 4:  // LONG
        case 13: // IFD
            return 4;
        case 16: // LONG8
        case 18: // IFD8
            return 8;
        default:
            return 0;
        }
    }

    const CStructureSource& m_file;
    bool m_little = true;
    bool m_big = false;
    std::uint64_t m_first = 0;
    std::map<std::uint16_t, STiffEntry> m_entries;
};

std::uint64_t RoundUp(std::uint64_t value, std::uint64_t step)
{
    return (value + step - 1) / step * step;
}

// A tile or strip side beyond the picture, past what tiling ever pads a side to.
bool BeyondThePicture(std::uint64_t side, std::uint64_t pictureSide)
{
    return side > RoundUp(pictureSide, 16) && side > 1024;
}

DeclaredSizeRead Tiff(const CStructureSource& file, SDeclaredSize* size)
{
    CTiff tiff(file);
    // Bytes that do not start as a TIFF are no picture, whatever the file's name.
    if (!tiff.Open()) return DeclaredSizeRead::NotOurs;
    if (!tiff.ReadFirstDirectory()) return DeclaredSizeRead::Unreadable;
    std::uint64_t width = 0, height = 0, samples = 1, bits = 1, rows = 0xFFFFFFFF, planar = 1;
    if (!tiff.First(256, 0, &width) || !tiff.First(257, 0, &height) || !tiff.First(277, 1, &samples) ||
        !tiff.First(258, 1, &bits) || !tiff.First(278, 0xFFFFFFFF, &rows) || !tiff.First(284, 1, &planar))
        return DeclaredSizeRead::Unreadable;
    if (width == 0 || height == 0 || samples == 0 || samples > 16 || rows == 0)
        return DeclaredSizeRead::Unreadable;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 32 && bits != 64)
        return DeclaredSizeRead::Unreadable;
    // FreeImage copies a pixel of whole bytes only as 1, 2, 3, 4, 6, 8, 12 or 16 bytes, and stops the
    // program on any other.
    const std::uint64_t pixelBits = samples * bits;
    if (pixelBits >= 8)
    {
        const std::uint64_t bytes = pixelBits / 8;
        if (pixelBits % 8 != 0 || (bytes != 1 && bytes != 2 && bytes != 3 && bytes != 4 && bytes != 6 &&
                                   bytes != 8 && bytes != 12 && bytes != 16))
            return DeclaredSizeRead::Unreadable;
    }
    for (const std::uint16_t array :
         {std::uint16_t(258), std::uint16_t(273), std::uint16_t(279), std::uint16_t(324), std::uint16_t(325)})
        if (!tiff.Inside(array)) return DeclaredSizeRead::Unreadable;
    // The reader takes a strip or tile past the end for one of nothing and shows it black.
    if (!tiff.PiecesInside(273, 279) || !tiff.PiecesInside(324, 325)) return DeclaredSizeRead::Unreadable;
    // What one tile or strip holds, all its samples when they are stored together.
    const double storedBits = double(planar == 2 ? 1 : samples) * double(bits);
    // Strips hold at most the picture's rows (more rows are the picture, as the standard's default
    // says); a tile is allocated as claimed.
    if (tiff.Has(322) || tiff.Has(323))
    {
        std::uint64_t tileWidth = 0, tileLength = 0;
        if (!tiff.First(322, 0, &tileWidth) || !tiff.First(323, 0, &tileLength) || tileWidth == 0 ||
            tileLength == 0)
            return DeclaredSizeRead::Unreadable;
        if (BeyondThePicture(tileWidth, width) || BeyondThePicture(tileLength, height) ||
            !ImageFitsInMemory(tileWidth, tileLength, std::uint64_t(storedBits)))
            return DeclaredSizeRead::Unreadable;
    }
    // FreeImage makes at most four channels of a sample's size.
    return Sized(size, width, height, std::min<std::uint64_t>(samples, 4) * bits);
}

// ---- Windows bitmaps and icons ----

std::uint32_t Le16(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(Number(b, at, 2, true));
}
std::uint32_t Le32(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(Number(b, at, 4, true));
}
std::uint32_t Be16(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(Number(b, at, 2, false));
}
std::uint32_t Be32(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(Number(b, at, 4, false));
}

bool BitmapDepth(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// An info header's picture: its size, depth and colour table, the table's entries no more than the
// depth can index (the reader fills a table of that size).
struct SDib
{
    std::uint64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, headerBytes = 0, colours = 0;
};

bool ReadDib(const CStructureSource& file, qint64 at, bool doubledHeight, SDib* dib)
{
    const QByteArray start = file.Read(at, 4);
    if (start.isEmpty()) return false;
    dib->headerBytes = Le32(start, 0);
    if (dib->headerBytes == 12)
    {
        const QByteArray h = file.Read(at, 12);
        if (h.isEmpty()) return false;
        dib->width = Le16(h, 4);
        dib->height = Le16(h, 6);
        dib->bits = Le16(h, 10);
    }
    else
    {
        if (dib->headerBytes < 40 || dib->headerBytes > 124) return false;
        const QByteArray h = file.Read(at, dib->headerBytes);
        if (h.isEmpty()) return false;
        const std::int64_t width = std::int32_t(Le32(h, 4));
        const std::int64_t height = std::int32_t(Le32(h, 8));
        dib->width = std::uint64_t(std::max<std::int64_t>(0, width));
        dib->height = std::uint64_t(height < 0 ? -height : height);
        dib->bits = Le16(h, 14);
        dib->compression = Le32(h, 16);
        dib->colours = Le32(h, 32);
    }
    if (doubledHeight) dib->height /= 2;
    if (dib->width == 0 || dib->height == 0 || !BitmapDepth(dib->bits)) return false;
    if (dib->bits <= 8 && dib->colours > (1u << dib->bits)) return false;
    return true;
}

std::uint64_t RowBytes(std::uint64_t width, std::uint32_t bits)
{
    return (width * bits + 31) / 32 * 4;
}

// A run-length coded picture ends with its end code or once its rows are filled; one whose codes run
// out before is cut. The codes are followed as the reader follows them: a run, an absolute run or a
// delta that goes past its row's end or beyond the picture lies, and the reader would cut it to fit.
// A row ends with its stored bytes' padding: ImageMagick codes its runs over the padding too.
// `rle4` counts pixels of half a byte in its stored runs.
enum class RunLengths
{
    Whole,
    Cut,
    Lying,
};

RunLengths FollowRunLengths(const QByteArray& codes, std::uint64_t width, std::uint64_t height, bool rle4)
{
    const std::uint64_t rowEnd = RowBytes(width, rle4 ? 4 : 8) * (rle4 ? 2 : 1);
    std::uint64_t x = 0, y = 0;
    qsizetype at = 0;
    while (y < height && at + 2 <= codes.size())
    {
        const std::uint8_t count = std::uint8_t(codes[at]), value = std::uint8_t(codes[at + 1]);
        at += 2;
        if (count > 0)
        {
            x += count; // a run
            if (x > rowEnd) return RunLengths::Lying;
        }
        else if (value == 0)
        {
            x = 0; // end of the row
            ++y;
        }
        else if (value == 1)
            return RunLengths::Whole; // end of the picture
        else if (value == 2)
        {
            if (at + 2 > codes.size()) return RunLengths::Cut;
            x += std::uint8_t(codes[at]);
            y += std::uint8_t(codes[at + 1]);
            at += 2;
            if (x > rowEnd || y > height) return RunLengths::Lying;
        }
        else
        {
            x += value;
            if (x > rowEnd) return RunLengths::Lying;
            const qsizetype bytes = rle4 ? (value + 1) / 2 : value;
            at += (bytes + 1) / 2 * 2; // stored pixels, to a whole word
            if (at > codes.size()) return RunLengths::Cut;
        }
    }
    return y >= height ? RunLengths::Whole : RunLengths::Cut;
}

DeclaredSizeRead Bmp(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 14);
    if (!file.Read(0, 2).startsWith("BM") && !file.Read(0, 2).startsWith("BA"))
        return DeclaredSizeRead::NotOurs;
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    SDib dib;
    if (!ReadDib(file, 14, false, &dib)) return DeclaredSizeRead::Unreadable;
    const std::uint64_t pixelsAt = Le32(h, 10);
    if (pixelsAt < 14 + std::uint64_t(dib.headerBytes) || pixelsAt > std::uint64_t(file.Size()))
        return DeclaredSizeRead::Unreadable;
    // Uncompressed rows must all be there; the last may lack its padding.
    bool complete = true;
    if (dib.compression == 0 || dib.compression == 3 || dib.compression == 6)
    {
        const double needed = double(pixelsAt) +
                              double(RowBytes(dib.width, dib.bits)) * double(dib.height - 1) +
                              std::ceil(double(dib.width) * dib.bits / 8.0);
        complete = needed <= double(file.Size());
    }
    else if ((dib.compression == 1 || dib.compression == 2) &&
             file.Size() - qint64(pixelsAt) <= kWholeFileBytes)
    {
        const RunLengths runs = FollowRunLengths(file.Read(qint64(pixelsAt), file.Size() - qint64(pixelsAt)),
                                                 dib.width, dib.height, dib.compression == 2);
        if (runs == RunLengths::Lying) return DeclaredSizeRead::Unreadable;
        complete = runs == RunLengths::Whole;
    }
    return Sized(size, dib.width, dib.height, std::max<std::uint32_t>(dib.bits, 24), complete);
}

DeclaredSizeRead Ico(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 6);
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    if (Le16(h, 0) != 0 || (Le16(h, 2) != 1 && Le16(h, 2) != 2)) return DeclaredSizeRead::NotOurs;
    const std::uint32_t count = Le16(h, 4);
    const QByteArray entries = file.Read(6, qint64(count) * 16);
    if (count == 0 || entries.isEmpty()) return DeclaredSizeRead::Unreadable;
    std::uint64_t width = 0, height = 0;
    bool complete = true;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint64_t bytes = Le32(entries, qsizetype(i) * 16 + 8);
        const std::uint64_t at = Le32(entries, qsizetype(i) * 16 + 12);
        if (at < 6 + 16 * std::uint64_t(count) || at > std::uint64_t(file.Size()) ||
            bytes > std::uint64_t(file.Size()) - at || bytes < 8)
            return DeclaredSizeRead::Unreadable;
        const QByteArray signature = file.Read(qint64(at), 8);
        if (signature == QByteArray("\x89PNG\r\n\x1a\n", 8))
        {
            const QByteArray ihdr = file.Read(qint64(at) + 8, 16);
            if (ihdr.isEmpty() || ihdr.mid(4, 4) != "IHDR") return DeclaredSizeRead::Unreadable;
            width = std::max<std::uint64_t>(width, Be32(ihdr, 8));
            height = std::max<std::uint64_t>(height, Be32(ihdr, 12));
            continue;
        }
        SDib dib;
        if (!ReadDib(file, qint64(at), true, &dib) || dib.headerBytes == 12)
            return DeclaredSizeRead::Unreadable;
        // The colour table and the picture lie inside the entry; some writers leave out the one-bit
        // mask of a picture with alpha.
        const std::uint64_t table = dib.bits <= 8 ? 4ull * (dib.colours ? dib.colours : 1u << dib.bits) : 0;
        const double needed = double(dib.headerBytes) + double(table) +
                              double(RowBytes(dib.width, dib.bits)) * double(dib.height);
        if (dib.compression == 0 && needed > double(bytes)) complete = false;
        width = std::max(width, dib.width);
        height = std::max(height, dib.height);
    }
    return Sized(size, width, height, 32, complete);
}

// ---- PCX, PSD, Sun raster, Radiance ----

DeclaredSizeRead Pcx(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 128);
    if (file.Read(0, 1) != QByteArray(1, '\x0A')) return DeclaredSizeRead::NotOurs;
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    const std::uint32_t bits = std::uint8_t(h[3]), planes = std::uint8_t(h[65]);
    const std::uint32_t xmin = Le16(h, 4), ymin = Le16(h, 6), xmax = Le16(h, 8), ymax = Le16(h, 10);
    if (xmax < xmin || ymax < ymin || (bits != 1 && bits != 2 && bits != 4 && bits != 8) || planes < 1 ||
        planes > 4)
        return DeclaredSizeRead::Unreadable;
    const std::uint64_t width = std::uint64_t(xmax) - xmin + 1, height = std::uint64_t(ymax) - ymin + 1;
    // The reader decodes each plane's line into a buffer of the stored line's length.
    if (Le16(h, 66) < (width * bits + 7) / 8) return DeclaredSizeRead::Unreadable;
    // Every line must lie in the file: past its end the reader shows what its buffer held. A run
    // ends with its line; a count of 0 is a run of 256.
    const std::uint64_t lineBytes = std::uint64_t(Le16(h, 66)) * planes;
    bool complete = true;
    if (h[2] == '\0')
        complete = double(lineBytes) * double(height) <= double(file.Size() - 128);
    else if (file.Size() <= kWholeFileBytes)
    {
        const QByteArray data = file.Read(128, file.Size() - 128);
        qsizetype at = 0;
        for (std::uint64_t y = 0; y < height && complete; ++y)
            for (std::uint64_t written = 0; written < lineBytes;)
            {
                if (at >= data.size())
                {
                    complete = false;
                    break;
                }
                const std::uint32_t b = std::uint8_t(data[at++]);
                std::uint64_t run = 1;
                if ((b & 0xC0) == 0xC0)
                {
                    run = (b & 0x3F) ? (b & 0x3F) : 256;
                    ++at;
                }
                written += run;
            }
        complete = complete && at <= data.size();
    }
    return Sized(size, width, height, 24, complete);
}

DeclaredSizeRead Psd(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 26);
    if (file.Read(0, 4) != "8BPS") return DeclaredSizeRead::NotOurs;
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    const std::uint32_t version = Be16(h, 4), channels = Be16(h, 12), depth = Be16(h, 22);
    const std::uint64_t height = Be32(h, 14), width = Be32(h, 18);
    if ((version != 1 && version != 2) || channels < 1 || channels > 56 || width == 0 || height == 0 ||
        (depth != 1 && depth != 8 && depth != 16 && depth != 32))
        return DeclaredSizeRead::Unreadable;
    // The colour mode data, the image resources and the layers, each a length and its bytes.
    qint64 at = 26;
    for (int section = 0; section < 3; ++section)
    {
        const int width8 = section == 2 && version == 2 ? 8 : 4;
        const QByteArray length = file.Read(at, width8);
        if (length.isEmpty()) return DeclaredSizeRead::Unreadable;
        const std::uint64_t bytes = Number(length, 0, width8, false);
        if (bytes > std::uint64_t(file.Size() - at - width8)) return DeclaredSizeRead::Unreadable;
        at += width8 + qint64(bytes);
    }
    const QByteArray method = file.Read(at, 2);
    if (method.isEmpty()) return DeclaredSizeRead::Unreadable;
    at += 2;
    const std::uint64_t rows = std::uint64_t(channels) * height, rowBytes = (width * depth + 7) / 8;
    bool complete = true;
    if (Be16(method, 0) == 0)
        complete = double(rows) * double(rowBytes) <= double(file.Size() - at);
    else if (Be16(method, 0) == 1)
    {
        // Run lengths: a table of every row's byte count, then the rows, none of which may decode to
        // more than the row holds (the reader decodes into a buffer of one row).
        const int countBytes = version == 2 ? 4 : 2;
        const QByteArray counts = file.Read(at, qint64(rows) * countBytes);
        complete = !counts.isEmpty();
        at += counts.size();
        const QByteArray data =
            complete && file.Size() - at <= kWholeFileBytes ? file.Read(at, file.Size() - at) : QByteArray();
        qsizetype row = 0;
        for (std::uint64_t r = 0; r < rows && !data.isEmpty(); ++r)
        {
            const std::uint64_t bytes = Number(counts, qsizetype(r) * countBytes, countBytes, false);
            if (bytes > std::uint64_t(data.size() - row))
            {
                complete = false;
                break;
            }
            std::uint64_t decoded = 0;
            for (qsizetype i = row; i < row + qsizetype(bytes);)
            {
                const int n = std::int8_t(data[i++]);
                if (n == -128) continue;
                const std::uint64_t run = n >= 0 ? std::uint64_t(n) + 1 : std::uint64_t(1 - n);
                decoded += run;
                if (decoded > rowBytes) return DeclaredSizeRead::Unreadable;
                i += n >= 0 ? qsizetype(run) : 1;
            }
            row += qsizetype(bytes);
        }
    }
    return Sized(size, width, height,
                 std::max<std::uint64_t>(std::min<std::uint32_t>(channels, 4) * depth, 24), complete);
}

DeclaredSizeRead Ras(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 32);
    if (file.Read(0, 4) != QByteArray("\x59\xA6\x6A\x95", 4)) return DeclaredSizeRead::NotOurs;
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    const std::uint64_t width = Be32(h, 4), height = Be32(h, 8), depth = Be32(h, 12), map = Be32(h, 28);
    if (width == 0 || height == 0 || (depth != 1 && depth != 8 && depth != 24 && depth != 32) ||
        map > std::uint64_t(file.Size()) - 32 || map > 3 * 256)
        return DeclaredSizeRead::Unreadable;
    // Every row, padded to even bytes, must lie in the file: past its end the reader shows what its
    // buffer held. The reader passes over a colour map of either type.
    const std::uint32_t type = Be32(h, 20), mapType = Be32(h, 24);
    const std::uint64_t pixelsAt = 32 + (mapType == 1 ? map / 3 * 3 : mapType == 2 ? map : 0);
    const std::uint64_t rowBytes = depth == 1 ? (width + 7) / 8 : width * depth / 8;
    const double needed = double(rowBytes + rowBytes % 2) * double(height);
    bool complete = true;
    if (type != 2)
        complete = needed <= double(std::uint64_t(file.Size()) - pixelsAt);
    else if (file.Size() <= kWholeFileBytes)
    {
        // Runs: 0x80 0 is the byte 0x80, 0x80 n b is n + 1 times b; runs go on over rows.
        const QByteArray data = file.Read(qint64(pixelsAt), file.Size() - qint64(pixelsAt));
        double decoded = 0;
        qsizetype at = 0;
        while (decoded < needed && complete)
        {
            if (at >= data.size())
                complete = false;
            else if (std::uint8_t(data[at++]) != 0x80)
                decoded += 1;
            else if (at >= data.size())
                complete = false;
            else if (const std::uint32_t n = std::uint8_t(data[at++]); n == 0)
                decoded += 1;
            else
            {
                complete = at < data.size();
                ++at;
                decoded += n + 1;
            }
        }
    }
    return Sized(size, width, height, 32, complete);
}

// Radiance: text lines up to an empty one, then the resolution, for example "-Y 480 +X 640".
DeclaredSizeRead Hdr(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray head = file.Read(0, std::min<qint64>(file.Size(), kDeclaredSizeHeaderBytes));
    if (!head.startsWith("#?")) return DeclaredSizeRead::NotOurs;
    const qsizetype blank = head.indexOf("\n\n");
    if (blank < 0) return DeclaredSizeRead::Unreadable;
    const qsizetype end = head.indexOf('\n', blank + 2);
    if (end < 0) return DeclaredSizeRead::Unreadable;
    const QList<QByteArray> words = head.mid(blank + 2, end - blank - 2).simplified().split(' ');
    if (words.size() != 4) return DeclaredSizeRead::Unreadable;
    bool heightOk = false, widthOk = false;
    const bool yFirst = words[0].endsWith('Y');
    const std::uint64_t first = words[1].toULongLong(&heightOk), second = words[3].toULongLong(&widthOk);
    if (!heightOk || !widthOk || first == 0 || second == 0) return DeclaredSizeRead::Unreadable;
    // Decoded as floating-point RGB, through a line of RGBE bytes.
    return yFirst ? Sized(size, second, first, 128) : Sized(size, first, second, 128);
}

// ---- TGA and SGI ----

DeclaredSizeRead Tga(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 18);
    if (h.isEmpty()) return DeclaredSizeRead::Unreadable;
    const std::uint32_t idBytes = std::uint8_t(h[0]), mapType = std::uint8_t(h[1]), type = std::uint8_t(h[2]);
    const std::uint32_t mapFirst = Le16(h, 3), mapLength = Le16(h, 5), mapDepth = std::uint8_t(h[7]);
    const std::uint64_t width = Le16(h, 12), height = Le16(h, 14);
    const std::uint32_t depth = std::uint8_t(h[16]);
    const bool mapped = type == 1 || type == 9;
    if ((type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11) || mapType > 1 ||
        (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) || width == 0 || height == 0)
        return DeclaredSizeRead::Unreadable;
    if (mapType == 1 && mapDepth != 15 && mapDepth != 16 && mapDepth != 24 && mapDepth != 32)
        return DeclaredSizeRead::Unreadable;
    // The decoder's palette has 256 entries, indexed by the pixels' bytes.
    if (mapped && (mapType != 1 || depth != 8 || mapFirst + mapLength > 256))
        return DeclaredSizeRead::Unreadable;
    const qint64 mapBytes = mapType == 1 ? qint64(mapLength) * ((mapDepth + 7) / 8) : 0;
    const qint64 pixelsAt = 18 + qint64(idBytes) + mapBytes;
    if (pixelsAt > file.Size()) return DeclaredSizeRead::Unreadable;
    const std::uint64_t pixelBytes = (depth + 7) / 8;
    const std::uint64_t pixels = width * height;
    bool complete = true;
    if (type < 9)
        complete = double(pixels) * double(pixelBytes) <= double(file.Size() - pixelsAt);
    else if (file.Size() <= kWholeFileBytes)
    {
        // Packets: a count byte, then one pixel repeated or the count's pixels; none may run past
        // the picture's last pixel.
        const QByteArray data = file.Read(pixelsAt, file.Size() - pixelsAt);
        std::uint64_t done = 0;
        qsizetype at = 0;
        while (done < pixels && complete)
        {
            if (at >= data.size())
            {
                complete = false;
                break;
            }
            const std::uint32_t packet = std::uint8_t(data[at++]);
            const std::uint64_t count = (packet & 0x7F) + 1;
            if (count > pixels - done) return DeclaredSizeRead::Unreadable;
            const std::uint64_t bytes = (packet & 0x80) ? pixelBytes : count * pixelBytes;
            if (bytes > std::uint64_t(data.size() - at)) complete = false;
            at += qsizetype(bytes);
            done += count;
        }
    }
    return Sized(size, width, height, 32, complete);
}

DeclaredSizeRead Sgi(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 512);
    if (h.isEmpty() || Be16(h, 0) != 474) return DeclaredSizeRead::Unreadable;
    const std::uint32_t storage = std::uint8_t(h[2]), bytesPerChannel = std::uint8_t(h[3]);
    const std::uint32_t dimension = Be16(h, 4);
    const std::uint64_t width = Be16(h, 6);
    const std::uint64_t height = dimension == 1 ? 1 : Be16(h, 8);
    const std::uint64_t channels = dimension == 3 ? Be16(h, 10) : 1;
    if (storage > 1 || (bytesPerChannel != 1 && bytesPerChannel != 2) || dimension < 1 || dimension > 3 ||
        width == 0 || height == 0 || channels == 0 || channels > 4)
        return DeclaredSizeRead::Unreadable;
    const std::uint64_t rows = height * channels;
    bool complete = true;
    if (storage == 0)
        complete = double(rows) * double(width) * bytesPerChannel <= double(file.Size() - 512);
    else
    {
        // The tables of each row's start and length, then every row decodes to at most its width.
        const QByteArray tables = file.Read(512, qint64(rows) * 8);
        if (tables.isEmpty()) return DeclaredSizeRead::Unreadable;
        const QByteArray whole = file.Size() <= kWholeFileBytes ? file.Read(0, file.Size()) : QByteArray();
        for (std::uint64_t row = 0; row < rows; ++row)
        {
            const std::uint64_t start = Be32(tables, qsizetype(row) * 4);
            const std::uint64_t length = Be32(tables, qsizetype(rows + row) * 4);
            if (start > std::uint64_t(file.Size()) || length > std::uint64_t(file.Size()) - start)
                return DeclaredSizeRead::Unreadable;
            if (whole.isEmpty()) continue;
            std::uint64_t decoded = 0;
            for (std::uint64_t at = start; at + bytesPerChannel <= start + length;)
            {
                const std::uint32_t packet =
                    bytesPerChannel == 1 ? std::uint8_t(whole[qsizetype(at)]) : Be16(whole, qsizetype(at));
                at += bytesPerChannel;
                const std::uint64_t count = packet & 0x7F;
                if (count == 0) break;
                decoded += count;
                if (decoded > width) return DeclaredSizeRead::Unreadable;
                at += (packet & 0x80) ? count * bytesPerChannel : bytesPerChannel;
            }
        }
    }
    return Sized(size, width, height, channels * bytesPerChannel * 8, complete);
}

// ---- DDS ----

// The top picture of its mipmaps as the reader takes it: blocks of 4 x 4 pixels of 8 or 16 bytes for
// DXT1 and DXT3/5, rows of the stated depth otherwise; other codes the reader refuses itself.
DeclaredSizeRead Dds(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 128);
    if (h.isEmpty() || !h.startsWith("DDS ") || Le32(h, 4) != 124) return DeclaredSizeRead::Unreadable;
    const std::uint64_t height = Le32(h, 12), width = Le32(h, 16);
    if (width == 0 || height == 0) return DeclaredSizeRead::Unreadable;
    const std::uint32_t flags = Le32(h, 80), bits = Le32(h, 88);
    const QByteArray code = h.mid(84, 4);
    double needed = 0.0;
    if (flags & 0x4)
    {
        const double blocks = double((width + 3) / 4) * double((height + 3) / 4);
        if (code == "DXT1")
            needed = blocks * 8.0;
        else if (code == "DXT2" || code == "DXT3" || code == "DXT4" || code == "DXT5")
            needed = blocks * 16.0;
    }
    else if (bits == 8 || bits == 16 || bits == 24 || bits == 32)
        needed = double(width) * double(height) * bits / 8.0;
    return Sized(size, width, height, 32, needed <= double(file.Size() - 128));
}

// ---- MNG and JNG ----

// The reader allocates each chunk's claimed length before it reads the chunk: every chunk up to the
// end must lie inside the file. The frame of MHDR and every embedded picture header count.
DeclaredSizeRead Mng(const CStructureSource& file, bool jng, SDeclaredSize* size)
{
    if (file.Read(0, 8).isEmpty()) return DeclaredSizeRead::Unreadable;
    std::uint64_t width = 0, height = 0;
    bool found = false;
    for (qint64 at = 8; at < file.Size();)
    {
        const QByteArray chunk = file.Read(at, 8);
        if (chunk.isEmpty()) return DeclaredSizeRead::Unreadable;
        const std::uint64_t length = Be32(chunk, 0);
        if (length > std::uint64_t(file.Size() - at - 8) || std::uint64_t(file.Size() - at - 8) - length < 4)
            return DeclaredSizeRead::Unreadable;
        const QByteArray type = chunk.mid(4, 4);
        if (type == "MHDR" || type == "IHDR" || type == "JHDR")
        {
            const QByteArray frame = file.Read(at + 8, 8);
            if (frame.isEmpty()) return DeclaredSizeRead::Unreadable;
            width = std::max<std::uint64_t>(width, Be32(frame, 0));
            height = std::max<std::uint64_t>(height, Be32(frame, 4));
            found = true;
        }
        // A JNG is one picture; an MNG holds pictures of their own IEND up to its MEND.
        if (type == "MEND" || (jng && type == "IEND")) break;
        at += 12 + qint64(length);
    }
    return found ? Sized(size, width, height, 64) : DeclaredSizeRead::Unreadable;
}

// ---- OpenEXR ----

// A string of the header, up to its NUL, which must lie inside the file within `longest` bytes.
bool ExrString(const CStructureSource& file, qint64* at, int longest, QByteArray* text)
{
    const QByteArray bytes = file.Read(*at, std::min<qint64>(longest + 1, file.Size() - *at));
    const qsizetype end = bytes.indexOf('\0');
    if (end < 0) return false;
    *text = bytes.left(end);
    *at += end + 1;
    return true;
}

// The library reads an attribute of a known type by its content, not by its stated length: the
// content must fill the length exactly, or the library reads on where this walk does not.
bool ExrValueFillsItsLength(const CStructureSource& file, const QByteArray& type, qint64 at,
                            std::int64_t bytes)
{
    static const std::map<QByteArray, std::int64_t> kFixed = {{"box2i", 16},      {"box2f", 16},
                                                              {"compression", 1}, {"lineOrder", 1},
                                                              {"float", 4},       {"double", 8},
                                                              {"int", 4},         {"v2i", 8},
                                                              {"v2f", 8},         {"v2d", 16},
                                                              {"v3i", 12},        {"v3f", 12},
                                                              {"v3d", 24},        {"m33f", 36},
                                                              {"m33d", 72},       {"m44f", 64},
                                                              {"m44d", 128},      {"rational", 8},
                                                              {"tiledesc", 9},    {"envmap", 1},
                                                              {"keycode", 28},    {"chromaticities", 32},
                                                              {"timecode", 8},    {"deepImageState", 1}};
    if (const auto fixed = kFixed.find(type); fixed != kFixed.end()) return bytes == fixed->second;
    if (type == "preview")
    {
        const QByteArray size = file.Read(at, 8);
        return !size.isEmpty() && bytes == 8 + 4 * std::int64_t(Le32(size, 0)) * std::int64_t(Le32(size, 4));
    }
    if (type != "chlist") return true;
    // Channels: a name, then 16 bytes of type, linearity and sampling; an empty name ends the list.
    const QByteArray list = file.Read(at, bytes);
    qsizetype i = 0;
    for (;;)
    {
        const qsizetype end = list.indexOf('\0', i);
        if (end < 0) return false;
        if (end == i) return end + 1 == list.size();
        i = end + 1 + 16;
        if (i > list.size()) return false;
    }
}

// A single-part scan-line or tiled file: its attributes, each a name, a type and a length that must
// lie inside the file (the library allocates what a length claims), the data window that gives the
// picture's size, the tiles against the picture, and the table of chunk offsets that follows.
// Multi-part and deep files are left to the library.
DeclaredSizeRead Exr(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 8);
    if (h.isEmpty() || Le32(h, 0) != 20000630) return DeclaredSizeRead::NotOurs;
    const std::uint32_t flags = Le32(h, 4);
    // Version 2; tiles, long names and several parts are known; deep data the reader cannot take.
    if ((flags & 0xFF) != 2 || (flags & ~std::uint32_t(0x16FF)) != 0) return DeclaredSizeRead::Unreadable;
    const bool parts = flags & 0x1000;
    const int longest = (flags & 0x400) ? 255 : 31;
    qint64 at = 8;
    std::int64_t xmin = 0, ymin = 0, xmax = -1, ymax = -1;
    std::uint32_t compression = 0, tileWidth = 0, tileLength = 0;
    bool window = false, first = true, empty = true;
    // The attributes every header must have; the library reads on where one is missing.
    static const char* const kRequired[] = {"channels",           "compression",      "dataWindow",
                                            "displayWindow",      "lineOrder",        "pixelAspectRatio",
                                            "screenWindowCenter", "screenWindowWidth"};
    int found = 0;
    for (;;)
    {
        QByteArray name, type;
        if (!ExrString(file, &at, longest, &name)) return DeclaredSizeRead::Unreadable;
        if (name.isEmpty())
        {
            // Several parts: one header after the other, an empty one at their end.
            if (!parts || empty) break;
            first = false;
            empty = true;
            continue;
        }
        empty = false;
        if (!ExrString(file, &at, longest, &type)) return DeclaredSizeRead::Unreadable;
        const QByteArray length = file.Read(at, 4);
        if (length.isEmpty()) return DeclaredSizeRead::Unreadable;
        const std::int64_t bytes = std::int32_t(Le32(length, 0));
        at += 4;
        if (bytes < 0 || bytes > file.Size() - at || !ExrValueFillsItsLength(file, type, at, bytes))
            return DeclaredSizeRead::Unreadable;
        const QByteArray value = file.Read(at, std::min<std::int64_t>(bytes, 16));
        for (int i = 0; i < 8; ++i)
            if (first && name == kRequired[i]) found |= 1 << i;
        if (first && name == "dataWindow")
        {
            if (type != "box2i" || bytes != 16) return DeclaredSizeRead::Unreadable;
            xmin = std::int32_t(Le32(value, 0)), ymin = std::int32_t(Le32(value, 4));
            xmax = std::int32_t(Le32(value, 8)), ymax = std::int32_t(Le32(value, 12));
            window = true;
        }
        else if (first && name == "compression" && bytes >= 1)
            compression = std::uint8_t(value[0]);
        else if (first && name == "tiles")
        {
            if (type != "tiledesc" || bytes != 9) return DeclaredSizeRead::Unreadable;
            tileWidth = Le32(value, 0), tileLength = Le32(value, 4);
        }
        at += bytes;
    }
    if (!window || found != 0xFF || xmax < xmin || ymax < ymin) return DeclaredSizeRead::Unreadable;
    const std::uint64_t width = std::uint64_t(xmax - xmin + 1), height = std::uint64_t(ymax - ymin + 1);
    if (tileWidth || tileLength || (flags & 0x200))
    {
        if (tileWidth == 0 || tileLength == 0 || BeyondThePicture(tileWidth, width) ||
            BeyondThePicture(tileLength, height))
            return DeclaredSizeRead::Unreadable;
    }
    else if (!parts)
    {
        // Lines per chunk of each compression; one offset of 8 bytes per chunk.
        static const int kLines[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
        if (compression >= sizeof(kLines) / sizeof(kLines[0])) return DeclaredSizeRead::Unreadable;
        const std::uint64_t chunks = (height + kLines[compression] - 1) / kLines[compression];
        if (double(chunks) * 8.0 > double(file.Size() - at)) return DeclaredSizeRead::Unreadable;
        // Each chunk: its first line and its length, then its bytes, all inside the file after the
        // table. The library follows what the table and the chunks claim.
        const QByteArray table = file.Read(at, qint64(chunks) * 8);
        const std::uint64_t dataAt = std::uint64_t(at) + chunks * 8;
        for (std::uint64_t i = 0; i < chunks; ++i)
        {
            const std::uint64_t offset = Number(table, qsizetype(i) * 8, 8, true);
            if (offset < dataAt || offset > std::uint64_t(file.Size()) - 8)
                return DeclaredSizeRead::Unreadable;
            const QByteArray chunk = file.Read(qint64(offset), 8);
            const std::int64_t line = std::int32_t(Le32(chunk, 0)), bytes = std::int32_t(Le32(chunk, 4));
            if (line < ymin || line > ymax || bytes < 0 ||
                std::uint64_t(bytes) > std::uint64_t(file.Size()) - offset - 8)
                return DeclaredSizeRead::Unreadable;
        }
    }
    return Sized(size, width, height, 128);
}

// ---- Portable any map and float map ----

// The header's numbers after the two-byte magic as the reader takes them: runs of digits, whatever
// stands between them, comments from '#' to the end of their line passed over; the pixels start one
// byte after the last. A number past 32 bits is damage (the reader's would overflow).
bool PnmNumbers(const QByteArray& head, int count, std::vector<std::uint64_t>* numbers, qsizetype* pixelsAt)
{
    qsizetype at = 2;
    while (int(numbers->size()) < count)
    {
        while (at < head.size() && !std::isdigit(std::uint8_t(head[at])))
        {
            if (head[at] == '#')
                while (at < head.size() && head[at] != '\n')
                    ++at;
            else
                ++at;
        }
        std::uint64_t value = 0;
        int digits = 0;
        for (; at < head.size() && std::isdigit(std::uint8_t(head[at])); ++at, ++digits)
            value = value * 10 + std::uint64_t(head[at] - '0');
        if (digits == 0 || digits > 10 || value > 0x7FFFFFFF || at >= head.size()) return false;
        numbers->push_back(value);
    }
    *pixelsAt = at + 1;
    return true;
}

// A float map's scale line: a number whose sign gives the floats' byte order, big endian when it is
// positive. The reader takes any other for little endian: a scale of 0 or one that is no finite
// number says no order, and the floats read in the wrong one are noise.
bool PfmScaleSound(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    const char* first = text.constData() + (text.startsWith('+') ? 1 : 0);
    const char* last = text.constData() + text.size();
    float scale = 0.0f;
    const std::from_chars_result read = std::from_chars(first, last, scale);
    return read.ec == std::errc() && std::isfinite(scale) && scale != 0.0f;
}

DeclaredSizeRead Pnm(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray head = file.Read(0, std::min<qint64>(file.Size(), 4096));
    if (head.size() < 2 || (head[0] != 'P')) return DeclaredSizeRead::NotOurs;
    const char kind = head[1];
    const bool floats = kind == 'F' || kind == 'f';
    if (!floats && (kind < '1' || kind > '6')) return DeclaredSizeRead::NotOurs;
    const bool bitmap = kind == '1' || kind == '4';
    std::vector<std::uint64_t> numbers;
    qsizetype pixelsAt = 0;
    // The float map's third number is its scale, a decimal with a sign.
    if (!PnmNumbers(head, bitmap || floats ? 2 : 3, &numbers, &pixelsAt)) return DeclaredSizeRead::Unreadable;
    const std::uint64_t width = numbers[0], height = numbers[1];
    if (width == 0 || height == 0) return DeclaredSizeRead::Unreadable;
    std::uint64_t maximum = 1;
    if (!bitmap && !floats)
    {
        maximum = numbers[2];
        if (maximum == 0 || maximum > 65535) return DeclaredSizeRead::Unreadable;
    }
    if (floats)
    {
        const qsizetype end = head.indexOf('\n', pixelsAt);
        if (end < 0 || !PfmScaleSound(head.mid(pixelsAt, end - pixelsAt)))
            return DeclaredSizeRead::Unreadable;
        pixelsAt = end + 1;
    }
    const std::uint64_t channels = kind == '3' || kind == '6' || kind == 'F' ? 3 : 1;
    const std::uint64_t sampleBytes = floats ? 4 : maximum > 255 ? 2 : 1;
    // The binary kinds' pixels must all be there; the text kinds are counted by the decoder.
    bool complete = true;
    const double rest = double(file.Size() - pixelsAt);
    if (kind == '4')
        complete = double((width + 7) / 8) * double(height) <= rest;
    else if (kind == '5' || kind == '6' || floats)
        complete = double(width) * double(height) * double(channels * sampleBytes) <= rest;
    return Sized(size, width, height, floats ? channels * 32 : channels * sampleBytes * 8, complete);
}

// ---- WBMP, IFF, KOALA and JPEG 2000 ----

// WBMP's numbers are 7 bits a byte, the high bit saying another byte follows.
bool MultiByte(const QByteArray& b, qsizetype* at, std::uint64_t* value)
{
    *value = 0;
    for (int n = 0; n < 5; ++n)
    {
        if (*at >= b.size()) return false;
        const std::uint32_t c = std::uint8_t(b[(*at)++]);
        *value = (*value << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

DeclaredSizeRead Wbmp(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray b = file.Read(0, std::min<qint64>(file.Size(), kDeclaredSizeHeaderBytes));
    qsizetype at = 0;
    std::uint64_t type = 0, width = 0, height = 0;
    if (!MultiByte(b, &at, &type) || at >= b.size()) return DeclaredSizeRead::Unreadable;
    const std::uint32_t fixed = std::uint8_t(b[at++]);
    // Extension headers, each an octet whose high bit says another follows: type 00 carries a
    // multi-byte field, type 11 a parameter and a value of the sizes it names. The decoder keeps
    // reading octets past the end of the file for as long as the last one said more follows, so
    // every header must be whole.
    for (bool more = fixed & 0x80; more;)
    {
        if (at >= b.size()) return DeclaredSizeRead::Unreadable;
        const std::uint32_t header = std::uint8_t(b[at++]);
        std::uint64_t field = 0;
        if ((header & 0x60) == 0x00 && !MultiByte(b, &at, &field)) return DeclaredSizeRead::Unreadable;
        if ((header & 0x60) == 0x60)
        {
            at += qsizetype((header & 0x70) >> 4) + qsizetype(header & 0x0F);
            if (at > b.size()) return DeclaredSizeRead::Unreadable;
        }
        more = header & 0x80;
    }
    if (!MultiByte(b, &at, &width) || !MultiByte(b, &at, &height)) return DeclaredSizeRead::Unreadable;
    // Rows of whole bytes, all of which the file must hold.
    return Sized(size, width, height, 8,
                 double((width + 7) / 8) * double(height) <= double(file.Size() - at));
}

// ByteRun1 rows as the IFF reader takes them: n >= 0 copies n + 1 bytes, n of -1 to -127 repeats
// the next byte 1 - n times, -128 does nothing; a run ends with its row, the reader reading no byte
// past it. True when `data` holds all rows.
bool ByteRunRowsInside(const QByteArray& data, std::uint64_t rowBytes, std::uint64_t rows)
{
    qsizetype at = 0;
    for (std::uint64_t y = 0; y < rows; ++y)
        for (std::uint64_t x = 0; x < rowBytes;)
        {
            if (at >= data.size()) return false;
            const int n = std::int8_t(data[at++]);
            if (n == -128) continue;
            const std::uint64_t read =
                n >= 0 ? std::min<std::uint64_t>(std::uint64_t(n) + 1, rowBytes - x) : 1;
            if (read > std::uint64_t(data.size() - at)) return false;
            at += qsizetype(read);
            x += n >= 0 ? std::uint64_t(n) + 1 : std::uint64_t(1 - n);
        }
    return true;
}

// An IFF picture: its BMHD chunk gives the size, its BODY the rows, which the reader reads on
// past the file's end into what its buffer held. Every chunk up to the BODY lies inside the file, and
// the rows the reader takes from the BODY on do. ILBM rows hold each plane's line in words, a mask
// being one plane more; PBM rows one or three bytes a pixel, in even bytes.
DeclaredSizeRead Iff(const CStructureSource& file, SDeclaredSize* size)
{
    const QByteArray h = file.Read(0, 12);
    if (h.isEmpty() || !h.startsWith("FORM")) return DeclaredSizeRead::Unreadable;
    const bool chunky = h.mid(8, 4) == "PBM ";
    QByteArray bmhd;
    for (qint64 at = 12; at + 8 <= file.Size();)
    {
        const QByteArray chunk = file.Read(at, 8);
        const std::uint64_t length = Be32(chunk, 4);
        if (length > std::uint64_t(file.Size() - at - 8)) return DeclaredSizeRead::Unreadable;
        if (chunk.startsWith("BMHD") && (bmhd = file.Read(at + 8, 20)).isEmpty())
            return DeclaredSizeRead::Unreadable;
        if (chunk.startsWith("BODY") && !bmhd.isEmpty())
        {
            const std::uint64_t width = Be16(bmhd, 0), height = Be16(bmhd, 2);
            const std::uint32_t planes = std::uint8_t(bmhd[8]) + (std::uint8_t(bmhd[9]) & 1);
            const std::uint64_t rowBytes = chunky ? (width * (planes > 8 ? 3 : 1) + 1) & ~std::uint64_t(1)
                                                  : (width + 15) / 16 * 2 * planes;
            const qint64 rest = file.Size() - at - 8;
            bool complete = true;
            if (bmhd[10] == '\0')
                complete = double(rowBytes) * double(height) <= double(rest);
            else if (rest <= kWholeFileBytes)
                complete = ByteRunRowsInside(file.Read(at + 8, rest), rowBytes, height);
            return Sized(size, width, height, 32, complete);
        }
        at += 8 + qint64(length) + qint64(length & 1);
    }
    // Without a BODY there is no picture.
    if (bmhd.isEmpty()) return DeclaredSizeRead::Unreadable;
    return Sized(size, Be16(bmhd, 0), Be16(bmhd, 2), 32, false);
}

// KOALA: a C64 screen of 320 x 200 in 10001 bytes, after a two-byte load address when that is
// 0x6000; the reader takes what a shorter file lacks from whatever its stack held.
DeclaredSizeRead Koala(const CStructureSource& file, SDeclaredSize* size)
{
    const bool address = file.Read(0, 2) == QByteArray("\x00\x60", 2);
    return Sized(size, 320, 200, 32, file.Size() >= (address ? 10003 : 10001));
}

// A JPEG 2000 code stream: the SIZ marker segment right after SOC, with the picture on its canvas
// and the tiles over it. Tiles are at most 65535 and lie over the picture, not far beyond it.
DeclaredSizeRead J2k(const CStructureSource& file, qint64 at, SDeclaredSize* size)
{
    const QByteArray b = file.Read(at, 42);
    if (b.isEmpty() || Be16(b, 0) != 0xFF4F || Be16(b, 2) != 0xFF51) return DeclaredSizeRead::Unreadable;
    const qsizetype siz = 4;
    const std::uint64_t xs = Be32(b, siz + 4), ys = Be32(b, siz + 8);
    const std::uint64_t xo = Be32(b, siz + 12), yo = Be32(b, siz + 16);
    if (xo > xs || yo > ys) return DeclaredSizeRead::Unreadable;
    const std::uint64_t components = Be16(b, siz + 36);
    if (components == 0 || xs == xo || ys == yo) return DeclaredSizeRead::Unreadable;
    const std::uint64_t tw = Be32(b, siz + 20), th = Be32(b, siz + 24);
    const std::uint64_t txo = Be32(b, siz + 28), tyo = Be32(b, siz + 32);
    const bool tiles = tw > 0 && th > 0 && txo <= xo && tyo <= yo && txo + tw > xo && tyo + th > yo &&
                       !BeyondThePicture(tw, xs - txo) && !BeyondThePicture(th, ys - tyo) &&
                       double((xs - txo + tw - 1) / tw) * double((ys - tyo + th - 1) / th) <= 65535.0 &&
                       ImageFitsInMemory(tw, th, components * 32);
    // The decoder holds every component's samples as 32-bit numbers, the picture as 16-bit RGBA.
    return Sized(size, xs - xo, ys - yo, components * 32 + 64, tiles);
}

// JP2: the boxes up to the code stream, which its SIZ segment starts.
DeclaredSizeRead Jp2(const CStructureSource& file, SDeclaredSize* size)
{
    for (qint64 at = 0; at + 8 <= file.Size();)
    {
        const QByteArray box = file.Read(at, 8);
        std::uint64_t length = Be32(box, 0);
        qint64 header = 8;
        if (length == 1)
        {
            const QByteArray large = file.Read(at + 8, 8);
            if (large.isEmpty() || Be32(large, 0) != 0) return DeclaredSizeRead::Unreadable;
            length = Be32(large, 4);
            header = 16;
        }
        if (box.mid(4, 4) == "jp2c") return J2k(file, at + header, size);
        if (length == 0 || length < std::uint64_t(header) || length > std::uint64_t(file.Size() - at)) break;
        at += qint64(length);
    }
    return DeclaredSizeRead::Unreadable;
}
} // namespace

DeclaredSizeRead ReadDeclaredStructure(int format, const CStructureSource& file, SDeclaredSize* size)
{
    switch (format)
    {
    case FIF_TIFF:
        return Tiff(file, size);
    case FIF_BMP:
        return Bmp(file, size);
    case FIF_ICO:
        return Ico(file, size);
    case FIF_PCX:
        return Pcx(file, size);
    case FIF_PSD:
        return Psd(file, size);
    case FIF_RAS:
        return Ras(file, size);
    case FIF_HDR:
        return Hdr(file, size);
    case FIF_DDS:
        return Dds(file, size);
    case FIF_EXR:
        return Exr(file, size);
    case FIF_MNG:
    case FIF_JNG:
        return Mng(file, format == FIF_JNG, size);
    case FIF_JXR:
        return ReadJxrStructure(file, size);
    case FIF_PCD:
        // The reader takes the base picture, 768 x 512 in luminance and chrominance, from its fixed
        // place; a file that ends before it is cut.
        return Sized(size, 768, 512, 24, file.Size() >= 0x30000 + 768 * 512 * 3 / 2);
    case FIF_TARGA:
        return Tga(file, size);
    case FIF_SGI:
        return Sgi(file, size);
    case FIF_WBMP:
        return Wbmp(file, size);
    case FIF_IFF:
        return Iff(file, size);
    case FIF_KOALA:
        return Koala(file, size);
    case FIF_J2K:
        return J2k(file, 0, size);
    case FIF_JP2:
        return Jp2(file, size);
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_PFM:
        return Pnm(file, size);
    default:
        return DeclaredSizeRead::NotOurs;
    }
}
