#pragma once

// Small image files with known EXIF tags, written by the tests themselves: a TIFF directory
// structure (IFD0, EXIF and GPS directories) placed in a JPEG's APP1 segment or used as the
// directory of an uncompressed TIFF, little-endian unless asked otherwise.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace ExifFixture
{
struct Tag
{
    uint16_t id;
    uint16_t type;
    uint32_t count;
    QByteArray data; // little-endian value bytes
};

Tag Ascii(uint16_t id, const QByteArray& text);
Tag Short(uint16_t id, uint16_t value);
Tag Long(uint16_t id, uint32_t value);
// Unsigned rationals as numerator/denominator pairs.
Tag Rational(uint16_t id, const QList<QPair<uint32_t, uint32_t>>& values);

enum class ByteOrder
{
    Little,
    Big,
};

struct Directories
{
    QList<Tag> main; // IFD0: Make, Model, DateTime, XResolution, ...
    QList<Tag> exif; // ExposureTime, ISOSpeedRatings, FNumber, ...
    QList<Tag> gps;  // GPSLatitudeRef, GPSLatitude, ...
};

// The tags of a typical camera picture: NIKON D800, 1/250 sec, ISO 200, taken
// 2010:05:06 07:08:09 at 48:8:30.25 N, 11:34:12.5 E.
Directories CameraTags();

// A w × h grey JPEG carrying the directories as EXIF; dotsPerMeter goes into its JFIF header.
QByteArray Jpeg(const Directories& tags, int w = 16, int h = 16, unsigned dotsPerMeter = 0,
                ByteOrder order = ByteOrder::Little);
// A w × h uncompressed 8-bit RGB TIFF whose first directory also holds the tags; a big TIFF (8-byte
// counts and offsets) when asked.
QByteArray Tiff(const Directories& tags, int w = 8, int h = 8, ByteOrder order = ByteOrder::Little,
                bool bigTiff = false);

bool WriteFile(const QString& path, const QByteArray& bytes);
} // namespace ExifFixture
