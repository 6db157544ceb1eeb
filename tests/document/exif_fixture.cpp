#include "exif_fixture.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>

namespace ExifFixture
{
namespace
{
void Put16(QByteArray& b, uint16_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// How the file writes its numbers: the byte order, and the widths of a classic or a big TIFF.
struct Layout
{
    ByteOrder order = ByteOrder::Little;
    bool bigTiff = false;

    int OffsetWidth() const { return bigTiff ? 8 : 4; }
    int CountWidth() const { return bigTiff ? 8 : 2; }
    uint32_t EntryWidth() const { return bigTiff ? 20 : 12; }
    uint32_t HeaderSize() const { return bigTiff ? 16 : 8; }

    void Put(QByteArray& b, uint64_t v, int width) const
    {
        for (int i = 0; i < width; ++i)
        {
            const int shift = 8 * (order == ByteOrder::Little ? i : width - 1 - i);
            b.append(static_cast<char>((v >> shift) & 0xFF));
        }
    }

    // A tag's little-endian value bytes in the byte order of the file: each number of its type turned.
    QByteArray InOrder(const Tag& t) const
    {
        // Rationals are pairs of 32-bit numbers; bytes, texts and undefined values stay as they are.
        const int width = t.type == 3 || t.type == 8                                  ? 2
                          : t.type == 4 || t.type == 5 || t.type == 9 || t.type == 10 ? 4
                                                                                      : 1;
        QByteArray data = t.data;
        if (order == ByteOrder::Big)
            for (int at = 0; at + width <= data.size(); at += width)
                std::reverse(data.begin() + at, data.begin() + at + width);
        return data;
    }

    // Size of a directory with its out-of-line values.
    uint32_t DirectorySize(const QList<Tag>& tags) const
    {
        uint32_t size = CountWidth() + EntryWidth() * static_cast<uint32_t>(tags.size()) + OffsetWidth();
        for (const Tag& t : tags)
            if (t.data.size() > OffsetWidth())
                size += static_cast<uint32_t>(t.data.size() + (t.data.size() & 1));
        return size;
    }

    // Appends the directory at offset `at` (relative to the TIFF header), its tags sorted.
    void WriteDirectory(QByteArray& out, QList<Tag> tags, uint32_t at) const
    {
        std::sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) { return a.id < b.id; });
        const uint32_t dataAt =
            at + CountWidth() + EntryWidth() * static_cast<uint32_t>(tags.size()) + OffsetWidth();
        QByteArray data;
        Put(out, static_cast<uint64_t>(tags.size()), CountWidth());
        for (const Tag& t : tags)
        {
            Put(out, t.id, 2);
            Put(out, t.type, 2);
            Put(out, t.count, OffsetWidth());
            const QByteArray value = InOrder(t);
            if (value.size() <= OffsetWidth())
                out.append(value.leftJustified(OffsetWidth(), '\0'));
            else
            {
                Put(out, dataAt + static_cast<uint32_t>(data.size()), OffsetWidth());
                data.append(value);
                if (value.size() & 1) data.append('\0');
            }
        }
        Put(out, 0, OffsetWidth());
        out.append(data);
    }
};

// The TIFF structure: header, IFD0 (with pointers to the EXIF and GPS directories), then those.
QByteArray TiffStructure(const Directories& d, QList<Tag> main, const Layout& layout,
                         const QByteArray& trailer = QByteArray())
{
    const bool hasExif = !d.exif.isEmpty();
    const bool hasGps = !d.gps.isEmpty();
    if (hasExif) main.append(Long(0x8769, 0));
    if (hasGps) main.append(Long(0x8825, 0));
    const uint32_t ifd0At = layout.HeaderSize();
    const uint32_t exifAt = ifd0At + layout.DirectorySize(main);
    const uint32_t gpsAt = exifAt + (hasExif ? layout.DirectorySize(d.exif) : 0);
    const uint32_t endAt = gpsAt + (hasGps ? layout.DirectorySize(d.gps) : 0);
    for (Tag& t : main)
    {
        if (t.id == 0x8769)
            t = Long(0x8769, exifAt);
        else if (t.id == 0x8825)
            t = Long(0x8825, gpsAt);
        else if (t.id == 0x0111) // StripOffsets: the pixels follow the directories
            t = Long(0x0111, endAt);
    }
    QByteArray out(layout.order == ByteOrder::Little ? "II" : "MM");
    if (layout.bigTiff)
    {
        layout.Put(out, 43, 2);
        layout.Put(out, 8, 2);
        layout.Put(out, 0, 2);
    }
    else
        layout.Put(out, 42, 2);
    layout.Put(out, ifd0At, layout.OffsetWidth());
    layout.WriteDirectory(out, main, ifd0At);
    if (hasExif) layout.WriteDirectory(out, d.exif, exifAt);
    if (hasGps) layout.WriteDirectory(out, d.gps, gpsAt);
    out.append(trailer);
    return out;
}
} // namespace

Tag Ascii(uint16_t id, const QByteArray& text)
{
    QByteArray data = text;
    data.append('\0');
    return {id, 2, static_cast<uint32_t>(data.size()), data};
}

Tag Short(uint16_t id, uint16_t value)
{
    QByteArray data;
    Put16(data, value);
    return {id, 3, 1, data};
}

Tag Long(uint16_t id, uint32_t value)
{
    QByteArray data;
    Put32(data, value);
    return {id, 4, 1, data};
}

Tag Rational(uint16_t id, const QList<QPair<uint32_t, uint32_t>>& values)
{
    QByteArray data;
    for (const auto& v : values)
    {
        Put32(data, v.first);
        Put32(data, v.second);
    }
    return {id, 5, static_cast<uint32_t>(values.size()), data};
}

Directories CameraTags()
{
    Directories d;
    d.main = {Ascii(0x010F, "NIKON CORPORATION"), Ascii(0x0110, "NIKON D800"),
              Ascii(0x0132, "2010:05:06 07:08:09")};
    d.exif = {Rational(0x829A, {{1, 250}}), Rational(0x829D, {{56, 10}}), Short(0x8827, 200),
              Ascii(0x9003, "2010:05:06 07:08:09"), Rational(0x920A, {{50, 1}})};
    d.gps = {Ascii(0x0001, "N"), Rational(0x0002, {{48, 1}, {8, 1}, {3025, 100}}), Ascii(0x0003, "E"),
             Rational(0x0004, {{11, 1}, {34, 1}, {125, 10}})};
    return d;
}

QByteArray Jpeg(const Directories& tags, int w, int h, unsigned dotsPerMeter, ByteOrder order)
{
    FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y)
        std::fill_n(FreeImage_GetScanLine(dib, y), w * 3, static_cast<BYTE>(40 + 8 * y));
    FreeImage_SetDotsPerMeterX(dib, dotsPerMeter);
    FreeImage_SetDotsPerMeterY(dib, dotsPerMeter);
    FIMEMORY* mem = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, dib, mem, JPEG_QUALITYGOOD);
    BYTE* bytes = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(mem, &bytes, &size);
    QByteArray jpeg(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
    FreeImage_CloseMemory(mem);
    FreeImage_Unload(dib);

    QByteArray payload("Exif\0\0", 6);
    payload.append(TiffStructure(tags, tags.main, Layout{order, false}));
    QByteArray segment("\xFF\xE1", 2);
    segment.append(static_cast<char>((payload.size() + 2) >> 8));
    segment.append(static_cast<char>((payload.size() + 2) & 0xFF));
    segment.append(payload);
    // After SOI and the JFIF APP0 segment.
    const int app0Length = (static_cast<uint8_t>(jpeg[4]) << 8) | static_cast<uint8_t>(jpeg[5]);
    jpeg.insert(4 + app0Length, segment);
    return jpeg;
}

QByteArray Tiff(const Directories& tags, int w, int h, ByteOrder order, bool bigTiff)
{
    const uint32_t bytes = static_cast<uint32_t>(w * h * 3);
    QByteArray bits;
    Put16(bits, 8);
    Put16(bits, 8);
    Put16(bits, 8);
    QList<Tag> main = tags.main;
    main += {Long(0x0100, static_cast<uint32_t>(w)),
             Long(0x0101, static_cast<uint32_t>(h)),
             Tag{0x0102, 3, 3, bits},
             Short(0x0103, 1),
             Short(0x0106, 2),
             Long(0x0111, 0),
             Short(0x0115, 3),
             Long(0x0116, static_cast<uint32_t>(h)),
             Long(0x0117, bytes)};
    return TiffStructure(tags, main, Layout{order, bigTiff}, QByteArray(static_cast<int>(bytes), '\x80'));
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace ExifFixture
