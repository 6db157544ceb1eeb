#pragma once

// Copying a photograph's EXIF, IPTC and XMP into a picture file that was written without them.
// FreeImage writes EXIF into JPEG only and its TIFF writer rejects most EXIF tags, so the image
// writer lets FreeImage write the pixels, profile and resolution and then copies the metadata
// into the written file with exiv2.

#include <QByteArray>
#include <QString>

namespace FileMetadata
{
// What the copy puts into the target besides the source's metadata.
struct STargetFacts
{
    int width = 0; // the written picture's size, for the EXIF pixel dimensions
    int height = 0;
    int dpi = 0;                // resolution written into the EXIF; 0 leaves the source's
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
// is incomplete; the picture file is never changed.
bool CopyInto(const QString& sourcePath, const QString& picturePath, const QString& outputPath,
              const STargetFacts& facts);

// The source's EXIF as a copy would write it, placed in a small JPEG that holds nothing else, for
// readers that take EXIF from JPEG files only (a RAW file's own directories). Empty when the source
// holds no such EXIF or exiv2 cannot read it.
QByteArray ExifInJpeg(const QString& sourcePath);
} // namespace FileMetadata
