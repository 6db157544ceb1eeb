#pragma once

// Copying a photograph's EXIF, IPTC and XMP into a picture file that was written without them.
// FreeImage writes EXIF into JPEG only and its TIFF writer rejects most EXIF tags, so the image
// writer lets FreeImage write the pixels, profile and resolution and then copies the metadata
// into the written file with exiv2.

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace FileMetadata
{
// A picture's print resolution as a file states it: dots per inch or per centimetre, or only the
// ratio of a pixel's width to its height (a JFIF density or TIFF resolution unit of "none").
struct SResolution
{
    enum class EUnit
    {
        Aspect,
        Inch,
        Centimetre,
    };
    EUnit unit = EUnit::Inch;
    double x = 72.0;
    double y = 72.0;
    bool operator==(const SResolution&) const = default;
};

// What the writer states for a picture whose photo states no resolution, as for a new picture.
constexpr double kNewPictureDpi = 72.0;

// A photo's metadata as the decode helper read them, taken once before a save writes its result:
// the helper is gone once the program's end has begun, and a read then would cost the result its
// EXIF while the save went on.
struct SMetadataRead
{
    QByteArray blocks;  // MetadataBlocksOf's answer; empty when the helper failed
    bool ended = false; // the program's end took the helper away
};
SMetadataRead ReadMetadataBlocks(const QString& path);

// The resolution the file states: its EXIF (or a TIFF's own) resolution tags, else a JPEG's JFIF
// density, a PNG's pHYs chunk or a JPEG XR's container. Nothing when it states none or a value no
// picture has. With
// `read`, the EXIF comes from that read of the file instead of a new one.
std::optional<SResolution> ReadResolution(const QString& path, const SMetadataRead* read = nullptr);

// Writes the resolution into the fields of a written picture file that its encoder filled with dots
// per inch: a JPEG's JFIF density and a PNG's pHYs chunk (TIFF and EXIF tags are written by the copy
// of the metadata). The file is changed in place; true when it has no such field or it was written.
bool WriteResolution(const QString& path, int freeImageFormat, const SResolution& resolution);

// What the copy puts into the target besides the source's metadata.
struct STargetFacts
{
    int width = 0; // the written picture's size, for the EXIF pixel dimensions
    int height = 0;
    // resolution written into the EXIF and a TIFF's tags; none leaves the source's
    std::optional<SResolution> resolution;
    // the source's EXIF was left out when it was opened (damaged): none of it is copied
    bool sourceExifDropped = false;
    QString originatingProgram; // IPTC "Program"
    QString programVersion;     // IPTC "ProgramVersion"
};

// Whether the copy can write into files of this FreeImage format (JPEG, TIFF, PNG, JPEG 2000).
bool CanWriteInto(int freeImageFormat);

// Writes the picture file with the source's EXIF, IPTC and XMP merged into its own, and the
// program tags, as the output file. A source without metadata that exiv2 can read gives the
// program tags only. Tags that describe the source's pixels (size, strips, thumbnail, orientation,
// colour layout) are not copied: the picture is the program's, already turned upright. The work
// is done in memory and the output written with every write checked, so false means the output
// is incomplete; the picture file is never changed. The picture is read as `pictureFormat`
// (FreeImage's), the format it was written in.
bool CopyInto(const SMetadataRead& source, const QString& picturePath, int pictureFormat,
              const QString& outputPath, const STargetFacts& facts);

// The source's EXIF as a copy would write it, placed in a small JPEG that holds nothing else, for
// readers that take EXIF from JPEG files only (a RAW file's own directories). Empty when the source
// holds no such EXIF or exiv2 cannot read it.
QByteArray ExifInJpeg(const QString& sourcePath);

// Every read of a photo's metadata above goes through the decode helper, under its limits; there it
// runs this over the file's bytes. exiv2 reads them as the format our own detection found
// (`format`, FreeImage's), never as a type it guesses from the bytes, and a damaged EXIF block of
// a JPEG is left out as the loader leaves it out. The answer holds the EXIF, IPTC, XMP and colour
// profile for the program to make again.
QByteArray MetadataBlocksOf(const QByteArray& file, int format);

// The colour profile the photo's file embeds (a PNG's iCCP too); empty for none.
QByteArray ColourProfileOf(const QString& path);
QByteArray ColourProfileOf(const SMetadataRead& read);

// The make and model a photo's EXIF (a RAW file's main directory) names; empty where it names none.
std::pair<QString, QString> CameraOf(const QString& path);
} // namespace FileMetadata
