#pragma once
// JPEGs of a real photo with a damaged EXIF block, the kinds photographers bring from cameras and
// tools that wrote a block wrong, beside damage to the picture itself.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace TestSupport
{
namespace DamagedExifDetail
{
inline QByteArray Le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
inline QByteArray Le32(std::uint32_t v)
{
    return Le16(int(v & 0xFFFF)) + Le16(int(v >> 16));
}
inline QByteArray Entry(int tag, int type, std::uint32_t count, std::uint32_t value)
{
    return Le16(tag) + Le16(type) + Le32(count) + Le32(value);
}
} // namespace DamagedExifDetail

// Where the photo's EXIF block starts (its 0xFF 0xE1), right after the JFIF segment.
constexpr qsizetype kExifBlockAt = 20;
// Offsets inside the block of the Make tag's count and of the link to the EXIF directory.
constexpr qsizetype kMakeCountAt = kExifBlockAt + 10 + 10 + 4;
constexpr qsizetype kExifLinkAt = kExifBlockAt + 10 + 10 + 2 * 12 + 8;

// skimage's coffee photo (600 × 400) as a JPEG whose EXIF block names the camera "Velorin Optics",
// "Road Cam 7" and the aperture f/2.8; empty when python3-skimage's photo is missing.
inline QByteArray CoffeeJpegWithExif()
{
    using namespace DamagedExifDetail;
    const QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!photo.save(&buffer, "JPEG", 90) || jpeg.mid(2, 2) != QByteArray("\xFF\xE0", 2)) return {};
    // The main directory at 8 (Make, Model, the EXIF directory's link), the EXIF directory at 50
    // (FNumber), then the values.
    const QByteArray make("Velorin Optics\0", 15), model("Road Cam 7\0", 11);
    const QByteArray tiff = QByteArray("II*\0", 4) + Le32(8) + Le16(3) + Entry(0x010F, 2, 15, 68) +
                            Entry(0x0110, 2, 11, 83) + Entry(0x8769, 4, 1, 50) + Le32(0) + Le16(1) +
                            Entry(0x829D, 5, 1, 94) + Le32(0) + make + model + Le32(28) + Le32(10);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    return jpeg.insert(kExifBlockAt, segment);
}

struct DamagedExifJpeg
{
    const char* name;
    QByteArray bytes;
};

// The photo with its block's length set to `length`.
inline QByteArray WithExifLength(QByteArray jpeg, int length)
{
    jpeg[kExifBlockAt + 2] = char(length >> 8);
    jpeg[kExifBlockAt + 3] = char(length & 0xFF);
    return jpeg;
}

// The photo whole, its EXIF block damaged in each way, and its picture damaged.
inline std::vector<DamagedExifJpeg> DamagedExifJpegs(const QByteArray& photo)
{
    using namespace DamagedExifDetail;
    const qsizetype frame = photo.indexOf("\xFF\xC0");
    const qsizetype secondTable = photo.indexOf("\xFF\xDB", photo.indexOf("\xFF\xDB") + 2);
    // A length of 40 leaves the rest of the block as stray bytes before the next segment.
    const QByteArray shortBlock = WithExifLength(photo, 40);
    const QByteArray cut = photo.left(photo.size() * 2 / 3);
    return {
        {"whole.jpg", photo},
        {"exif_short.jpg", shortBlock},
        // The block swallows the quantisation tables: the picture cannot be decoded.
        {"exif_long.jpg", WithExifLength(photo, int(frame - kExifBlockAt - 2))},
        {"exif_count.jpg", QByteArray(photo).replace(kMakeCountAt, 4, Le32(0x7FFFFFFF))},
        {"exif_offset.jpg", QByteArray(photo).replace(kExifLinkAt, 4, Le32(0x10000))},
        {"stray.jpg", QByteArray(photo).insert(secondTable, "stray bytes")},
        {"cut.jpg", cut},
        // The decoder's first warning is about the stray bytes; the end comes later.
        {"exif_short_cut.jpg", shortBlock.left(cut.size())},
    };
}
} // namespace TestSupport
