#include "document/filemetadata.h"

#include <FreeImage.h>

#include <QFile>

// exiv2 0.27 still names std::auto_ptr in its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>

namespace
{
// IFD0 tags that describe how the source stores its pixels, or that exiv2 writes itself: copied
// into another file they would describe a picture that is not there.
bool IsPictureLayoutTag(std::uint16_t tag)
{
    switch (tag)
    {
    case 0x00fe:
    case 0x00ff:
    case 0x0100:
    case 0x0101:
    case 0x0102:
    case 0x0103:
    case 0x0106:
    case 0x0107:
    case 0x0108:
    case 0x0109:
    case 0x010a:
    case 0x0111:
    case 0x0112:
    case 0x0115:
    case 0x0116:
    case 0x0117:
    case 0x0118:
    case 0x0119:
    case 0x011a:
    case 0x011b:
    case 0x011c:
    case 0x0122:
    case 0x0123:
    case 0x0124:
    case 0x0125:
    case 0x0128:
    case 0x012d:
    case 0x013d:
    case 0x013e:
    case 0x013f:
    case 0x0140:
    case 0x0141:
    case 0x0142:
    case 0x0143:
    case 0x0144:
    case 0x0145:
    case 0x014a:
    case 0x014c:
    case 0x0152:
    case 0x0153:
    case 0x0154:
    case 0x0155:
    case 0x0156:
    case 0x0200:
    case 0x0201:
    case 0x0202:
    case 0x0211:
    case 0x0212:
    case 0x0213:
    case 0x0214:
    case 0x02bc:
    case 0x828d:
    case 0x828e:
    case 0x83bb:
    case 0x8649:
    case 0x8769:
    case 0x8773:
    case 0x8825:
        return true;
    default:
        // The raw converter's private tags of a DNG source.
        return tag >= 0xc612 && tag <= 0xcfff;
    }
}

bool IsCopied(const Exiv2::Exifdatum& datum, bool withMakerNote)
{
    const std::string group = datum.groupName();
    if (group == "Image") return !IsPictureLayoutTag(datum.tag());
    if (group == "Photo") return datum.tag() != 0xa005 && (withMakerNote || datum.tag() != 0x927c);
    if (group == "GPSInfo" || group == "Iop") return true;
    return withMakerNote && (group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group));
}

Exiv2::ExifData MergedExif(const Exiv2::ExifData& target, const Exiv2::ExifData& source,
                           const FileMetadata::STargetFacts& facts, bool withMakerNote)
{
    Exiv2::ExifData merged = target;
    for (const Exiv2::Exifdatum& datum : source)
    {
        if (!IsCopied(datum, withMakerNote)) continue;
        const Exiv2::ExifKey key(datum.key());
        auto old = merged.findKey(key);
        if (old != merged.end()) merged.erase(old);
        merged.add(datum);
    }
    if (merged.empty()) return merged;
    // The loader turns photos upright, so the written picture needs no turning.
    merged["Exif.Image.Orientation"] = std::uint16_t(1);
    if (facts.dpi > 0)
    {
        merged["Exif.Image.XResolution"] = Exiv2::URational(std::uint32_t(facts.dpi), 1);
        merged["Exif.Image.YResolution"] = Exiv2::URational(std::uint32_t(facts.dpi), 1);
        merged["Exif.Image.ResolutionUnit"] = std::uint16_t(2);
    }
    if (facts.width > 0 && facts.height > 0)
    {
        if (merged.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != merged.end())
            merged["Exif.Photo.PixelXDimension"] = std::uint32_t(facts.width);
        if (merged.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != merged.end())
            merged["Exif.Photo.PixelYDimension"] = std::uint32_t(facts.height);
    }
    return merged;
}

Exiv2::XmpData MergedXmp(const Exiv2::XmpData& target, const Exiv2::XmpData& source)
{
    Exiv2::XmpData merged = target;
    for (const Exiv2::Xmpdatum& datum : source)
    {
        auto old = merged.findKey(Exiv2::XmpKey(datum.key()));
        if (old != merged.end()) merged.erase(old);
        merged.add(datum);
    }
    for (const char* stale : {"Xmp.tiff.Orientation", "Xmp.tiff.ImageWidth", "Xmp.tiff.ImageLength",
                              "Xmp.exif.PixelXDimension", "Xmp.exif.PixelYDimension"})
    {
        auto it = merged.findKey(Exiv2::XmpKey(stale));
        if (it != merged.end()) merged.erase(it);
    }
    return merged;
}

Exiv2::IptcData MergedIptc(const Exiv2::IptcData& target, const Exiv2::IptcData& source,
                           const FileMetadata::STargetFacts& facts)
{
    Exiv2::IptcData merged = source.empty() ? target : source;
    for (const char* key : {"Iptc.Application2.Program", "Iptc.Application2.ProgramVersion"})
    {
        auto it = merged.findKey(Exiv2::IptcKey(key));
        while (it != merged.end())
        {
            merged.erase(it);
            it = merged.findKey(Exiv2::IptcKey(key));
        }
    }
    if (!facts.originatingProgram.isEmpty())
        merged["Iptc.Application2.Program"] = facts.originatingProgram.toStdString();
    if (!facts.programVersion.isEmpty())
        merged["Iptc.Application2.ProgramVersion"] = facts.programVersion.toStdString();
    return merged;
}

void PrepareLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // The XMP toolkit must be set up once before threads use it.
                       Exiv2::XmpParser::initialize();
                       Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
                   });
}

// exiv2 does not notice every failed write of a file (a full disk gives a cut-off file and success),
// so the finished file is written here.
bool WriteWhole(const QString& path, const Exiv2::byte* data, std::size_t size)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) return false;
    const bool written = size > 0 && std::fwrite(data, 1, size, file) == size;
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The whole file exiv2 has written into its memory, empty when it cannot be read back.
Exiv2::DataBuf WrittenBytes(Exiv2::Image& image)
{
    Exiv2::BasicIo& io = image.io();
    if (io.open() != 0) return Exiv2::DataBuf();
    Exiv2::DataBuf bytes = io.read(long(io.size()));
    io.close();
    return bytes;
}
} // namespace

namespace FileMetadata
{
bool CanWriteInto(int freeImageFormat)
{
    return freeImageFormat == FIF_JPEG || freeImageFormat == FIF_TIFF || freeImageFormat == FIF_PNG ||
           freeImageFormat == FIF_JP2;
}

bool CopyInto(const QString& sourcePath, const QString& picturePath, const QString& outputPath,
              const STargetFacts& facts)
{
    QFile pictureFile(picturePath);
    if (!pictureFile.open(QIODevice::ReadOnly)) return false;
    const QByteArray picture = pictureFile.readAll();
    pictureFile.close();
    if (picture.isEmpty()) return false;

    PrepareLibrary();
    Exiv2::ExifData sourceExif;
    Exiv2::IptcData sourceIptc;
    Exiv2::XmpData sourceXmp;
    try
    {
        auto source = Exiv2::ImageFactory::open(NativePath(sourcePath));
        source->readMetadata();
        sourceExif = source->exifData();
        sourceIptc = source->iptcData();
        sourceXmp = source->xmpData();
    }
    catch (const std::exception&)
    {
        // A source exiv2 cannot read still gives the program tags.
    }

    // Some maker notes cannot be written into another format; the rest of the EXIF still can.
    for (const bool withMakerNote : {true, false})
    {
        try
        {
            auto target = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(picture.constData()),
                                                    long(picture.size()));
            target->readMetadata();
            target->setExifData(MergedExif(target->exifData(), sourceExif, facts, withMakerNote));
            target->setIptcData(MergedIptc(target->iptcData(), sourceIptc, facts));
            target->setXmpData(MergedXmp(target->xmpData(), sourceXmp));
            target->writeMetadata();
            const Exiv2::DataBuf bytes = WrittenBytes(*target);
            return WriteWhole(outputPath, bytes.pData_, std::size_t(bytes.size_));
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "Metadata of %s not written%s: %s\n", NativePath(picturePath).c_str(),
                         withMakerNote ? " with its maker note" : "", error.what());
        }
    }
    return false;
}

QByteArray ExifInJpeg(const QString& sourcePath)
{
    PrepareLibrary();
    Exiv2::ExifData sourceExif;
    try
    {
        auto source = Exiv2::ImageFactory::open(NativePath(sourcePath));
        source->readMetadata();
        sourceExif = source->exifData();
    }
    catch (const std::exception&)
    {
        return QByteArray();
    }
    for (const bool withMakerNote : {true, false})
    {
        Exiv2::ExifData copied;
        for (const Exiv2::Exifdatum& datum : sourceExif)
            if (IsCopied(datum, withMakerNote)) copied.add(datum);
        if (copied.empty()) return QByteArray();
        try
        {
            auto jpeg = Exiv2::ImageFactory::create(Exiv2::ImageType::jpeg);
            jpeg->setExifData(copied);
            jpeg->writeMetadata();
            const Exiv2::DataBuf bytes = WrittenBytes(*jpeg);
            return QByteArray(reinterpret_cast<const char*>(bytes.pData_), int(bytes.size_));
        }
        catch (const std::exception&)
        {
            // Some maker notes cannot be written into a JPEG; the rest of the EXIF still can.
        }
    }
    return QByteArray();
}
} // namespace FileMetadata
