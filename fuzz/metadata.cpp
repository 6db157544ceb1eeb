// A photo's metadata as the save reads it: the resolution it states, its colour profile and its EXIF,
// IPTC and XMP copied into a small written picture. The first byte picks the photo's extension (the
// format is found by its bytes first, as the save finds it); the rest is the file.
#include "fuzz/harness.h"

#include "document/filemetadata.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <vector>

namespace
{
const char* const kExtensions[] = {"jpg", "tif", "png", "jp2", "webp", "psd", "dng", "ppm"};
constexpr int kExtensionCount = int(sizeof(kExtensions) / sizeof(kExtensions[0]));

QByteArray Le16(std::uint32_t v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

QByteArray Le32(std::uint32_t v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

QByteArray Be32(std::uint32_t v)
{
    return QByteArray(1, char(v >> 24)) + char((v >> 16) & 0xFF) + char((v >> 8) & 0xFF) + char(v & 0xFF);
}

QByteArray Saved(FREE_IMAGE_FORMAT format, bool withProfile)
{
    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 24);
    FreeImage_SetDotsPerMeterX(bitmap, 11811);
    FreeImage_SetDotsPerMeterY(bitmap, 11811);
    if (withProfile)
    {
        QByteArray profile = QByteArray("\0\0\0\x80", 4) + QByteArray(124, 'p');
        FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size()));
    }
    return FuzzSavedAndUnloaded(bitmap, format, 0);
}

// The EXIF of a camera: make, orientation and 240 dpi in the main directory, `makeCount` the make's
// count (a lying one runs past the block).
QByteArray ExifTiff(std::uint32_t makeCount)
{
    const std::uint32_t values = 8 + 2 + 5 * 12 + 4;
    const QByteArray entries = Le16(0x010F) + Le16(2) + Le32(makeCount) + Le32(values + 16) + Le16(0x0112) +
                               Le16(3) + Le32(1) + Le32(6) + Le16(0x011A) + Le16(5) + Le32(1) + Le32(values) +
                               Le16(0x011B) + Le16(5) + Le32(1) + Le32(values + 8) + Le16(0x0128) + Le16(3) +
                               Le32(1) + Le32(2);
    return QByteArray("II*\0", 4) + Le32(8) + Le16(5) + entries + Le32(0) + Le32(240) + Le32(1) + Le32(240) +
           Le32(1) + QByteArray("Cam\0", 4);
}

QByteArray Segment(char marker, const QByteArray& payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF", 1) + marker + char(length >> 8) + char(length & 0xFF) + payload;
}

QByteArray JpegWith(const QByteArray& jpeg, const QByteArray& segments)
{
    return jpeg.left(2) + segments + jpeg.mid(2);
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    return Be32(std::uint32_t(data.size())) + type + data + Be32(0);
}

QByteArray Input(const char* extension, const QByteArray& file)
{
    for (int i = 0; i < kExtensionCount; ++i)
        if (QByteArray(kExtensions[i]) == extension) return QByteArray(1, char(i)) + file;
    return QByteArray();
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    const QByteArray jpeg = Saved(FIF_JPEG, true);
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"/>"
                           "</rdf:RDF></x:xmpmeta>";
    // An IPTC city in Photoshop's resource block.
    const QByteArray iptc = QByteArray("\x1C\x02\x5A\x00\x04"
                                       "Bern",
                                       9);
    const QByteArray photoshop = QByteArray("Photoshop 3.0\0"
                                            "8BIM\x04\x04\0\0",
                                            20) +
                                 Be32(std::uint32_t(iptc.size())) + iptc + QByteArray(1, '\0');
    const QByteArray exif = QByteArray("Exif\0\0", 6) + ExifTiff(4);
    const QByteArray lying = QByteArray("Exif\0\0", 6) + ExifTiff(0x7FFFFFFF);
    QByteArray png = Saved(FIF_PNG, true);
    const qsizetype iend = png.lastIndexOf("IEND") - 4;
    QByteArray pngWithExif = png;
    if (iend > 0) pngWithExif.insert(iend, PngChunk("eXIf", ExifTiff(4)));
    return {Input("jpg",
                  JpegWith(jpeg, Segment('\xE1', exif) + Segment('\xE1', xmp) + Segment('\xED', photoshop))),
            Input("jpg", JpegWith(jpeg, Segment('\xE1', lying))), Input("tif", Saved(FIF_TIFF, true)),
            Input("png", pngWithExif), Input("jp2", Saved(FIF_JP2, false)),
            Input("webp", Saved(FIF_WEBP, false)), Input("dng", ExifTiff(4)),
            // A sound photo whose comment reads as a QuickTime box to a reader that guesses.
            Input("ppm", QByteArray("P6\n#ftyp\n8 8\n255\n") + QByteArray(8 * 8 * 3, '\x40'))};
}

void FuzzPrepare()
{
    // The picture the metadata is copied into, as the save has written it.
    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 24);
    FreeImage_Save(FIF_JPEG, bitmap,
                   QFile::encodeName(FuzzFolder() + QStringLiteral("written.jpg")).constData(), 0);
    FreeImage_Unload(bitmap);
}

void FuzzOne(const QByteArray& input)
{
    if (input.isEmpty()) return;
    const int extension = std::uint8_t(input[0]) % kExtensionCount;
    const QString photo =
        FuzzWrite(QStringLiteral("photo.") + QLatin1String(kExtensions[extension]), input.mid(1));
    if (const auto resolution = FileMetadata::ReadResolution(photo))
        FuzzCheck(resolution->x > 0 && resolution->y > 0, "a stated resolution is a resolution");
    FileMetadata::ColourProfileOf(photo);
    FileMetadata::CameraOf(photo);
    FileMetadata::ExifInJpeg(photo);
    FileMetadata::STargetFacts facts;
    facts.width = 8;
    facts.height = 8;
    const FileMetadata::SMetadataRead read = FileMetadata::ReadMetadataBlocks(photo);
    facts.resolution = FileMetadata::ReadResolution(photo, &read);
    FileMetadata::ColourProfileOf(read);
    FileMetadata::CopyInto(read, FuzzFolder() + QStringLiteral("written.jpg"), FIF_JPEG,
                           FuzzFolder() + QStringLiteral("copy.jpg"), facts);
}
