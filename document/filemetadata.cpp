#include "document/filemetadata.h"

#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "document/imagestructure.h"
#include "document/jpegexif.h"
#include "document/jxrfile.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QDataStream>
#include <QFile>

// exiv2 0.27 still names std::auto_ptr in its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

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

// A text tag without any text: a reader shows it as a blank camera or caption.
bool IsEmptyText(const Exiv2::Exifdatum& datum)
{
    if (datum.count() == 0 || datum.size() == 0) return true;
    if (datum.typeId() != Exiv2::asciiString) return false;
    const std::string text = datum.toString();
    return text.find_first_not_of(std::string(" \t\0", 3)) == std::string::npos;
}

bool IsCopied(const Exiv2::Exifdatum& datum, bool withMakerNote)
{
    if (IsEmptyText(datum)) return false;
    const std::string group = datum.groupName();
    if (group == "Image") return !IsPictureLayoutTag(datum.tag());
    if (group == "Photo") return datum.tag() != 0xa005 && (withMakerNote || datum.tag() != 0x927c);
    if (group == "GPSInfo" || group == "Iop") return true;
    return withMakerNote && (group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group));
}

Exiv2::URational AsRational(double value)
{
    const double whole = std::round(value);
    if (std::abs(value - whole) < 1e-6) return {std::uint32_t(whole), 1};
    const auto numerator = std::uint32_t(std::lround(value * 10000.0));
    const std::uint32_t divisor = std::gcd(numerator, std::uint32_t(10000));
    return {numerator / divisor, 10000 / divisor};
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
    // A photo that named its turn gets the word that its result needs none, also when its EXIF said
    // nothing else.
    const bool turned = source.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != source.end();
    if (merged.empty() && !turned) return merged;
    // The loader turns photos upright, so the written picture needs no turning.
    merged["Exif.Image.Orientation"] = std::uint16_t(1);
    if (facts.resolution)
    {
        using EUnit = FileMetadata::SResolution::EUnit;
        const FileMetadata::SResolution& r = *facts.resolution;
        merged["Exif.Image.XResolution"] = AsRational(r.x);
        merged["Exif.Image.YResolution"] = AsRational(r.y);
        merged["Exif.Image.ResolutionUnit"] = std::uint16_t(r.unit == EUnit::Aspect ? 1
                                                            : r.unit == EUnit::Inch ? 2
                                                                                    : 3);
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
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wbe");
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

// ---- the photo's metadata, read by the decode helper ----

constexpr quint32 kBlocksMark = 0x564D4231; // "VMB1"

// exiv2 for the format our own detection found: never a type exiv2 guesses from the bytes, so a
// photo is never read as a video. A RAW file is one of the photo RAW layouts exiv2 reads, checked
// one by one. Null for a format that holds no metadata exiv2 reads, or bytes that are not it.
Exiv2::Image::AutoPtr OpenAs(const Exiv2::byte* data, long size, int format)
{
    using Check = bool (*)(Exiv2::BasicIo&, bool);
    using Make = Exiv2::Image::AutoPtr (*)(Exiv2::BasicIo::AutoPtr, bool);
    struct SKind
    {
        Check check;
        Make make;
    };
    static const SKind jpeg[] = {{Exiv2::isJpegType, Exiv2::newJpegInstance}};
    static const SKind tiff[] = {{Exiv2::isTiffType, Exiv2::newTiffInstance}};
    static const SKind png[] = {{Exiv2::isPngType, Exiv2::newPngInstance}};
    static const SKind jp2[] = {{Exiv2::isJp2Type, Exiv2::newJp2Instance}};
    static const SKind webp[] = {{Exiv2::isWebPType, Exiv2::newWebPInstance}};
    static const SKind psd[] = {{Exiv2::isPsdType, Exiv2::newPsdInstance}};
    static const SKind raw[] = {
        {Exiv2::isCr2Type, Exiv2::newCr2Instance},  {Exiv2::isCrwType, Exiv2::newCrwInstance},
        {Exiv2::isMrwType, Exiv2::newMrwInstance},  {Exiv2::isOrfType, Exiv2::newOrfInstance},
        {Exiv2::isRw2Type, Exiv2::newRw2Instance},  {Exiv2::isRafType, Exiv2::newRafInstance},
        {Exiv2::isTiffType, Exiv2::newTiffInstance}};
    std::pair<const SKind*, std::size_t> kinds{nullptr, 0};
    switch (format)
    {
    case FIF_JPEG:
        kinds = {jpeg, std::size(jpeg)};
        break;
    case FIF_TIFF:
        kinds = {tiff, std::size(tiff)};
        break;
    case FIF_PNG:
        kinds = {png, std::size(png)};
        break;
    case FIF_JP2:
        kinds = {jp2, std::size(jp2)};
        break;
    case FIF_WEBP:
        kinds = {webp, std::size(webp)};
        break;
    case FIF_PSD:
        kinds = {psd, std::size(psd)};
        break;
    case FIF_RAW:
        kinds = {raw, std::size(raw)};
        break;
    default:
        return Exiv2::Image::AutoPtr();
    }
    for (std::size_t i = 0; i < kinds.second; ++i)
    {
        Exiv2::BasicIo::AutoPtr io(new Exiv2::MemIo(data, size));
        if (io->open() != 0) return Exiv2::Image::AutoPtr();
        const bool fits = kinds.first[i].check(*io, false);
        io->close();
        if (fits) return kinds.first[i].make(io, false);
    }
    return Exiv2::Image::AutoPtr();
}

// The photo's metadata as the helper hands it over, made again in the program.
struct SSourceMetadata
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    QByteArray icc;
    bool exifDropped = false; // damaged, and left out as the loader leaves it out
};

// The EXIF tag by tag (key, type, value in little-endian order): made again exactly, maker notes
// included, where an encoded block would lose what a JPEG cannot hold.
void WriteExif(QDataStream& out, const Exiv2::ExifData& exif)
{
    for (const Exiv2::Exifdatum& datum : exif)
    {
        const long size = datum.size();
        if (size < 0 || size > (long(1) << 28)) continue;
        QByteArray value(qsizetype(size), '\0');
        if (size > 0) datum.copy(reinterpret_cast<Exiv2::byte*>(value.data()), Exiv2::littleEndian);
        out << true << QByteArray::fromStdString(datum.key()) << quint16(datum.typeId()) << value;
    }
    out << false;
}

Exiv2::ExifData ReadExif(QDataStream& in)
{
    Exiv2::ExifData exif;
    for (bool more = false; in >> more, more && in.status() == QDataStream::Ok;)
    {
        QByteArray key, value;
        quint16 type = 0;
        in >> key >> type >> value;
        if (in.status() != QDataStream::Ok) break;
        try
        {
            Exiv2::Value::AutoPtr read = Exiv2::Value::create(static_cast<Exiv2::TypeId>(type));
            if (read->read(reinterpret_cast<const Exiv2::byte*>(value.constData()), long(value.size()),
                           Exiv2::littleEndian) != 0)
                continue;
            exif.add(Exiv2::ExifKey(key.toStdString()), read.get());
        }
        catch (const std::exception&)
        {
            // A key exiv2 does not know again: that tag alone is lost.
        }
    }
    return exif;
}

SSourceMetadata SourceMetadataOf(const QByteArray& blocks)
{
    SSourceMetadata source;
    QDataStream in(blocks);
    quint32 mark = 0;
    in >> mark;
    if (mark != kBlocksMark) return source;
    QByteArray iptc, xmp;
    in >> source.exifDropped;
    source.exif = ReadExif(in);
    in >> iptc >> xmp >> source.icc;
    if (in.status() != QDataStream::Ok) return SSourceMetadata();
    PrepareLibrary();
    try
    {
        if (!iptc.isEmpty())
            Exiv2::IptcParser::decode(source.iptc, reinterpret_cast<const Exiv2::byte*>(iptc.constData()),
                                      std::uint32_t(iptc.size()));
        if (!xmp.isEmpty()) Exiv2::XmpParser::decode(source.xmp, xmp.toStdString());
    }
    catch (const std::exception&)
    {
        source.iptc.clear();
        source.xmp.clear();
    }
    return source;
}

// Our own detection of the file's format, by its content and else by its name.
int FormatOf(const QString& path)
{
    const int format = GetFiFileTypeU(path);
    return format != FIF_UNKNOWN ? format : GetFiFormatFromFilenameU(path);
}

SSourceMetadata ReadSourceMetadata(const QString& path)
{
    return SourceMetadataOf(FileMetadata::ReadMetadataBlocks(path).blocks);
}
using FileMetadata::SResolution;

std::optional<SResolution> Sane(const SResolution& r)
{
    const auto fits = [](double v) { return std::isfinite(v) && v > 0.0 && v < 1e6; };
    if (!fits(r.x) || !fits(r.y)) return std::nullopt;
    return r;
}

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, int size, std::uint32_t value)
{
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[at + i] = char(value & 0xFF);
}

// Where a JPEG's JFIF segment starts (its 0xFF 0xE0), walking the segments before the scan; -1
// when there is none. Every length is checked against the file.
qint64 JfifSegmentAt(QFile& file)
{
    qint64 at = 2;
    for (int segment = 0; segment < 64; ++segment)
    {
        if (!file.seek(at)) return -1;
        const QByteArray head = file.read(11);
        if (head.size() < 4 || std::uint8_t(head[0]) != 0xFF) return -1;
        const std::uint8_t marker = std::uint8_t(head[1]);
        if (marker == 0xDA || marker == 0xD9) return -1;
        const std::uint32_t length = BigEndian(head, 2, 2);
        if (length < 2) return -1;
        if (marker == 0xE0 && length >= 16 && head.size() == 11 && head.mid(4, 5) == QByteArray("JFIF\0", 5))
            return at;
        at += 2 + qint64(length);
        if (at >= file.size()) return -1;
    }
    return -1;
}

std::optional<SResolution> JfifResolution(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 at = JfifSegmentAt(file);
    if (at < 0 || !file.seek(at + 11)) return std::nullopt;
    const QByteArray density = file.read(5); // unit, x density, y density
    if (density.size() < 5) return std::nullopt;
    static const SResolution::EUnit units[] = {SResolution::EUnit::Aspect, SResolution::EUnit::Inch,
                                               SResolution::EUnit::Centimetre};
    const std::uint8_t unit = std::uint8_t(density[0]);
    if (unit > 2) return std::nullopt;
    return Sane({units[unit], double(BigEndian(density, 1, 2)), double(BigEndian(density, 3, 2))});
}

// Where a PNG's pHYs chunk starts (its length field), walking the chunks before the picture data;
// -1 when there is none.
qint64 PhysChunkAt(QFile& file)
{
    qint64 at = 8;
    for (int chunk = 0; chunk < 4096 && at + 8 <= file.size(); ++chunk)
    {
        if (!file.seek(at)) return -1;
        const QByteArray head = file.read(8);
        if (head.size() < 8) return -1;
        const std::uint32_t length = BigEndian(head, 0, 4);
        const QByteArray type = head.mid(4, 4);
        if (type == "IDAT" || type == "IEND" || length > 0x7FFFFFFFu) return -1;
        if (type == "pHYs") return length == 9 && at + 21 <= file.size() ? at : -1;
        at += 12 + qint64(length);
    }
    return -1;
}

// Within the rounding of a resolution stated in another unit.
bool NearlyWhole(double value)
{
    return std::abs(value - std::round(value)) < 0.05;
}

std::optional<SResolution> PhysResolution(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 at = PhysChunkAt(file);
    if (at < 0 || !file.seek(at + 8)) return std::nullopt;
    const QByteArray data = file.read(9);
    if (data.size() < 9) return std::nullopt;
    const double x = BigEndian(data, 0, 4), y = BigEndian(data, 4, 4);
    if (data[8] == 0) return Sane({SResolution::EUnit::Aspect, x, y});
    if (data[8] != 1) return std::nullopt;
    // Dots per metre: whole dots per inch when they are that (300 dpi are 11811 per metre), else
    // per centimetre.
    const double dpiX = x * 0.0254, dpiY = y * 0.0254;
    if (NearlyWhole(dpiX) && NearlyWhole(dpiY))
        return Sane({SResolution::EUnit::Inch, std::round(dpiX), std::round(dpiY)});
    return Sane({SResolution::EUnit::Centimetre, x / 100.0, y / 100.0});
}

// A JPEG XR's dots per inch, whole where they are that: its encoder states whole dots per metre
// (96 dpi as 3780 per metre, 96.012).
std::optional<SResolution> JxrResolution(const QString& path)
{
    QFile file(path);
    double x = 0, y = 0;
    if (!file.open(QIODevice::ReadOnly) || !ReadJxrResolution(CStructureSource(&file), &x, &y))
        return std::nullopt;
    if (NearlyWhole(x) && NearlyWhole(y)) x = std::round(x), y = std::round(y);
    return Sane({SResolution::EUnit::Inch, x, y});
}

std::optional<SResolution> ExifResolution(const Exiv2::ExifData& exif)
{
    try
    {
        const auto x = exif.findKey(Exiv2::ExifKey("Exif.Image.XResolution"));
        const auto y = exif.findKey(Exiv2::ExifKey("Exif.Image.YResolution"));
        if (x == exif.end() || y == exif.end() || x->count() < 1 || y->count() < 1) return std::nullopt;
        const Exiv2::Rational rx = x->toRational(0), ry = y->toRational(0);
        if (rx.second == 0 || ry.second == 0) return std::nullopt;
        const auto u = exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
        // Without the tag the unit is the inch, as TIFF defines it.
        const long unit = u != exif.end() && u->count() > 0 ? u->toLong(0) : 2;
        if (unit < 1 || unit > 3) return std::nullopt;
        static const SResolution::EUnit units[] = {SResolution::EUnit::Aspect, SResolution::EUnit::Inch,
                                                   SResolution::EUnit::Centimetre};
        return Sane(
            {units[unit - 1], double(rx.first) / double(rx.second), double(ry.first) / double(ry.second)});
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

// Two whole numbers of at most `limit` in the ratio of x to y.
std::pair<std::uint32_t, std::uint32_t> WholeRatio(double x, double y, double limit)
{
    const bool whole = std::abs(x - std::round(x)) < 1e-6 && std::abs(y - std::round(y)) < 1e-6;
    const double scale = whole && std::max(x, y) <= limit ? 1.0 : limit / std::max(x, y);
    return {std::uint32_t(std::max(1.0, std::round(x * scale))),
            std::uint32_t(std::max(1.0, std::round(y * scale)))};
}

std::uint32_t Clamped(double value, double limit)
{
    return std::uint32_t(std::clamp(std::round(value), 1.0, limit));
}

std::uint32_t Crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes)
    {
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool WriteAt(QFile& file, qint64 at, const QByteArray& bytes)
{
    return file.seek(at) && file.write(bytes) == bytes.size();
}

bool WriteJfifDensity(const QString& path, const SResolution& r)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 at = JfifSegmentAt(file);
    if (at < 0) return true;
    QByteArray density(5, '\0');
    std::pair<std::uint32_t, std::uint32_t> values;
    if (r.unit == SResolution::EUnit::Aspect)
        values = WholeRatio(r.x, r.y, 65535.0);
    else
        values = {Clamped(r.x, 65535.0), Clamped(r.y, 65535.0)};
    density[0] = char(r.unit == SResolution::EUnit::Aspect ? 0 : r.unit == SResolution::EUnit::Inch ? 1 : 2);
    PutBigEndian(density, 1, 2, values.first);
    PutBigEndian(density, 3, 2, values.second);
    return WriteAt(file, at + 11, density) && file.flush();
}

bool WritePhys(const QString& path, const SResolution& r)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 at = PhysChunkAt(file);
    if (at < 0) return true;
    constexpr double kLimit = 2147483647.0;
    std::pair<std::uint32_t, std::uint32_t> values;
    if (r.unit == SResolution::EUnit::Aspect)
        values = WholeRatio(r.x, r.y, kLimit);
    else if (r.unit == SResolution::EUnit::Inch)
        values = {Clamped(r.x / 0.0254, kLimit), Clamped(r.y / 0.0254, kLimit)};
    else
        values = {Clamped(r.x * 100.0, kLimit), Clamped(r.y * 100.0, kLimit)};
    QByteArray chunk = QByteArray("pHYs") + QByteArray(9, '\0');
    PutBigEndian(chunk, 4, 4, values.first);
    PutBigEndian(chunk, 8, 4, values.second);
    chunk[12] = char(r.unit == SResolution::EUnit::Aspect ? 0 : 1);
    QByteArray crc(4, '\0');
    PutBigEndian(crc, 0, 4, Crc32(chunk));
    return WriteAt(file, at + 4, chunk + crc) && file.flush();
}
// exiv2 keeps a TIFF's own resolution tags as the file has them, so libtiff writes them.
bool WriteTiffResolution(const QString& path, const SResolution& r)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r+");
    if (!tiff) return false;
    const std::uint16_t unit = r.unit == SResolution::EUnit::Aspect ? RESUNIT_NONE
                               : r.unit == SResolution::EUnit::Inch ? RESUNIT_INCH
                                                                    : RESUNIT_CENTIMETER;
    const bool written = TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(r.x)) == 1 &&
                         TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(r.y)) == 1 &&
                         TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, unit) == 1 &&
                         TIFFRewriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    return written;
}
} // namespace

namespace FileMetadata
{
SMetadataRead ReadMetadataBlocks(const QString& path)
{
    DecodeFault fault = DecodeFault::None;
    SMetadataRead read;
    read.blocks = ReadBehindGuard(GuardedRead::MetadataBlocks, FormatOf(path), path, nullptr, &fault);
    read.ended = fault == DecodeFault::Ended;
    return read;
}

std::optional<SResolution> ReadResolution(const QString& path, const SMetadataRead* read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray magic = file.read(8);
    file.close();
    if (magic.startsWith("\x89PNG")) return PhysResolution(path);
    if (magic.startsWith("II\xBC")) return JxrResolution(path);
    // A dropped EXIF block states nothing: the JFIF's density, or none.
    if (auto exif =
            ExifResolution(read ? SourceMetadataOf(read->blocks).exif : ReadSourceMetadata(path).exif))
        return exif;
    if (magic.startsWith("\xFF\xD8")) return JfifResolution(path);
    return std::nullopt;
}

bool WriteResolution(const QString& path, int freeImageFormat, const SResolution& resolution)
{
    if (freeImageFormat == FIF_JPEG) return WriteJfifDensity(path, resolution);
    if (freeImageFormat == FIF_PNG) return WritePhys(path, resolution);
    if (freeImageFormat == FIF_TIFF) return WriteTiffResolution(path, resolution);
    return true;
}

bool CanWriteInto(int freeImageFormat)
{
    return freeImageFormat == FIF_JPEG || freeImageFormat == FIF_TIFF || freeImageFormat == FIF_PNG ||
           freeImageFormat == FIF_JP2;
}

bool CopyInto(const SMetadataRead& sourceRead, const QString& picturePath, int pictureFormat,
              const QString& outputPath, const STargetFacts& facts)
{
    QFile pictureFile(picturePath);
    if (!pictureFile.open(QIODevice::ReadOnly)) return false;
    const QByteArray picture = pictureFile.readAll();
    pictureFile.close();
    if (picture.isEmpty()) return false;

    PrepareLibrary();
    // A source exiv2 cannot read still gives the program tags.
    SSourceMetadata source = SourceMetadataOf(sourceRead.blocks);
    // What exiv2 makes of a block the loader found damaged would be the shells of its tags.
    if (facts.sourceExifDropped || source.exifDropped) source.exif.clear();

    // Some maker notes cannot be written into another format; the rest of the EXIF still can.
    for (const bool withMakerNote : {true, false})
    {
        try
        {
            auto target = OpenAs(reinterpret_cast<const Exiv2::byte*>(picture.constData()),
                                 long(picture.size()), pictureFormat);
            if (!target.get()) return false;
            target->readMetadata();
            target->setExifData(MergedExif(target->exifData(), source.exif, facts, withMakerNote));
            target->setIptcData(MergedIptc(target->iptcData(), source.iptc, facts));
            target->setXmpData(MergedXmp(target->xmpData(), source.xmp));
            // The photo's colour profile, where the picture's writer could not take it along.
            if (!target->iccProfileDefined() && !source.icc.isEmpty())
            {
                Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(source.icc.constData()),
                                   long(source.icc.size()));
                target->setIccProfile(icc, false);
            }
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
    const Exiv2::ExifData sourceExif = ReadSourceMetadata(sourcePath).exif;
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

QByteArray MetadataBlocksOf(const QByteArray& file, int format)
{
    PrepareLibrary();
    QByteArray bytes = file;
    // The loader leaves a damaged EXIF block out, so the save does too.
    const bool exifDropped = format == FIF_JPEG && !JpegExifIsSound(bytes);
    if (exifDropped) bytes = JpegWithoutExif(bytes);
    Exiv2::ExifData exif;
    QByteArray iptc, xmp, icc;
    try
    {
        Exiv2::Image::AutoPtr image =
            OpenAs(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()), format);
        if (image.get())
        {
            image->readMetadata();
            exif = image->exifData();
            if (!image->iptcData().empty())
            {
                const Exiv2::DataBuf block = Exiv2::IptcParser::encode(image->iptcData());
                iptc = QByteArray(reinterpret_cast<const char*>(block.pData_), qsizetype(block.size_));
            }
            std::string packet;
            if (!image->xmpData().empty() &&
                Exiv2::XmpParser::encode(packet, image->xmpData(), Exiv2::XmpParser::useCompactFormat) == 0)
                xmp = QByteArray::fromStdString(packet);
            if (image->iccProfileDefined())
                icc = QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                                 qsizetype(image->iccProfile()->size_));
        }
    }
    catch (const std::exception&)
    {
        // What exiv2 cannot read is not there.
    }
    QByteArray blocks;
    QDataStream out(&blocks, QIODevice::WriteOnly);
    out << kBlocksMark << exifDropped;
    WriteExif(out, exif);
    out << iptc << xmp << icc;
    return blocks;
}

QByteArray ColourProfileOf(const QString& path)
{
    return ReadSourceMetadata(path).icc;
}

QByteArray ColourProfileOf(const SMetadataRead& read)
{
    return SourceMetadataOf(read.blocks).icc;
}

std::pair<QString, QString> CameraOf(const QString& path)
{
    const Exiv2::ExifData exif = ReadSourceMetadata(path).exif;
    const auto text = [&exif](const char* key)
    {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        return it == exif.end() || IsEmptyText(*it) ? QString()
                                                    : QString::fromLatin1(it->toString().c_str()).trimmed();
    };
    return {text("Exif.Image.Make"), text("Exif.Image.Model")};
}
} // namespace FileMetadata
