#include "document/imageheader.h"

#include <FreeImage.h>

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace
{
class Bytes
{
public:
    explicit Bytes(const QByteArray& bytes) : m_bytes(bytes) {}
    bool Has(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_bytes.size() - count;
    }
    std::uint32_t U8(qsizetype at) const { return std::uint8_t(m_bytes[at]); }
    std::uint32_t Be16(qsizetype at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t Be32(qsizetype at) const { return Be16(at) << 16 | Be16(at + 2); }
    std::uint32_t Le16(qsizetype at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t Le32(qsizetype at) const { return Le16(at) | Le16(at + 2) << 16; }
    bool Tag(qsizetype at, const char* tag) const
    {
        const qsizetype n = qsizetype(std::strlen(tag));
        return Has(at, n) && std::equal(tag, tag + n, m_bytes.constData() + at);
    }
    qsizetype Size() const { return m_bytes.size(); }
    const QByteArray& Raw() const { return m_bytes; }

private:
    const QByteArray& m_bytes;
};

DeclaredSizeRead Sized(SDeclaredSize* size, std::uint64_t w, std::uint64_t h, std::uint64_t bits)
{
    size->width = w;
    size->height = h;
    size->bitsPerPixel = std::max<std::uint64_t>(1, bits);
    return DeclaredSizeRead::Read;
}

DeclaredSizeRead Xbm(const Bytes& b, SDeclaredSize* size)
{
    static const QRegularExpression define(QStringLiteral("#define\\s+\\S*?_?(width|height)\\s+(\\d+)"));
    std::uint64_t width = 0, height = 0;
    bool haveWidth = false, haveHeight = false;
    const QString text = QString::fromLatin1(b.Raw());
    for (auto it = define.globalMatch(text); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const std::uint64_t value = m.captured(2).toULongLong(&ok);
        if (!ok) return DeclaredSizeRead::Unreadable;
        if (m.captured(1) == QLatin1String("width") && !haveWidth)
            width = value, haveWidth = true;
        else if (m.captured(1) == QLatin1String("height") && !haveHeight)
            height = value, haveHeight = true;
    }
    if (!haveWidth || !haveHeight) return DeclaredSizeRead::Unreadable;
    // FreeImage reads values until it has the picture's bytes, past the end of a file that holds
    // fewer: such a file never finishes, so it counts as damaged.
    const std::uint64_t needed = (width + 7) / 8 * height;
    std::uint64_t values = 0;
    for (qsizetype at = b.Raw().indexOf("0x"); at >= 0 && values < needed; at = b.Raw().indexOf("0x", at + 2))
        ++values;
    size->complete = values >= needed;
    return Sized(size, width, height, 8);
}

// FreeImage's XPM reader copies the quoted strings without checking them against the header, and
// overruns its buffers on a file whose strings are missing or short: the whole file is checked
// here, one header string, the declared colours and one row per line of the picture.
// An XPM colour as the decoder takes it: "None", or '#' and three fields of one or two hex digits
// each, read greedily.
bool XpmColourValue(const QByteArray& value)
{
    if (value == "None") return true;
    if (!value.startsWith('#')) return false;
    qsizetype at = 1;
    for (int field = 0; field < 3; ++field)
    {
        int digits = 0;
        while (digits < 2 && at < value.size() && std::isxdigit(static_cast<unsigned char>(value[at])))
        {
            ++digits;
            ++at;
        }
        if (digits == 0) return false;
    }
    return true;
}

// A colour line after its key: the decoder needs a "c" token and a colour after it; it reads
// nothing past a line it refuses, but leaks its tokens, and a "c" at the end makes it read a value
// that is not there.
bool XpmColourLine(const QByteArray& rest)
{
    const QList<QByteArray> tokens = rest.simplified().split(' ');
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i] == "c") return XpmColourValue(tokens[i + 1]);
    return false;
}

DeclaredSizeRead Xpm(const Bytes& b, SDeclaredSize* size)
{
    std::vector<QByteArray> strings;
    const QByteArray& raw = b.Raw();
    // The decoder reads the file as one C string, and indexes a table with each key character as
    // a signed char: only plain ASCII without NUL is read as written.
    for (const char c : raw)
        if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) return DeclaredSizeRead::Unreadable;
    // The decoder looks for its strings after the first opening brace only.
    const qsizetype brace = raw.indexOf('{');
    if (brace < 0) return DeclaredSizeRead::Unreadable;
    for (qsizetype at = raw.indexOf('"', brace); at >= 0;)
    {
        const qsizetype end = raw.indexOf('"', at + 1);
        if (end < 0) break;
        strings.push_back(raw.mid(at + 1, end - at - 1));
        at = raw.indexOf('"', end + 1);
    }
    if (strings.empty()) return DeclaredSizeRead::Unreadable;
    const QList<QByteArray> header = strings.front().simplified().split(' ');
    if (header.size() < 4) return DeclaredSizeRead::Unreadable;
    std::uint64_t values[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        bool ok = false;
        values[i] = header[i].toULongLong(&ok);
        if (!ok) return DeclaredSizeRead::Unreadable;
    }
    const std::uint64_t width = values[0], height = values[1], colours = values[2], perPixel = values[3];
    if (perPixel < 1 || perPixel > 8 || colours < 1) return DeclaredSizeRead::Unreadable;
    for (std::uint64_t i = 0; i < colours && 1 + i < strings.size(); ++i)
        if (!XpmColourLine(strings[1 + i].mid(qsizetype(perPixel)))) return DeclaredSizeRead::Unreadable;
    bool complete = strings.size() - 1 >= colours && strings.size() - 1 - colours >= height;
    for (std::uint64_t i = 0; complete && i < colours; ++i)
        complete = std::uint64_t(strings[1 + i].size()) > perPixel;
    for (std::uint64_t y = 0; complete && y < height; ++y)
        complete = std::uint64_t(strings[1 + colours + y].size()) >= width * perPixel;
    size->complete = complete;
    return Sized(size, width, height, 32);
}

// PICT: a 512-byte preamble, the picture's byte count, then its frame (top, left, bottom, right).
DeclaredSizeRead Pict(const Bytes& b, SDeclaredSize* size)
{
    if (!b.Has(512, 10)) return DeclaredSizeRead::Unreadable;
    const auto s16 = [&](qsizetype at) { return std::int64_t(std::int16_t(std::uint16_t(b.Be16(at)))); };
    const std::int64_t top = s16(514), left = s16(516), bottom = s16(518), right = s16(520);
    if (bottom < top || right < left) return DeclaredSizeRead::Unreadable;
    return Sized(size, std::uint64_t(right - left), std::uint64_t(bottom - top), 32);
}

// A colour table after a GIF's screen or image descriptor whose flags are `packed`.
qsizetype GifColourTableBytes(std::uint32_t packed)
{
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 7)) : 0;
}

// The largest LZW minimum code size: the codes start one bit wider, and the reader's table ends at
// twelve bits. Above it the reader decodes nothing and shows one flat surface.
constexpr std::uint32_t kGifLargestMinimumCodeSize = 11;

// GIF: the logical screen, and the first image's own rectangle and its minimum code size when the
// head holds them (the reader shows the first image).
DeclaredSizeRead Gif(const Bytes& b, SDeclaredSize* size)
{
    if (!b.Has(0, 13) || !b.Tag(0, "GIF")) return DeclaredSizeRead::Unreadable;
    std::uint64_t width = b.Le16(6), height = b.Le16(8);
    qsizetype at = 13 + GifColourTableBytes(b.U8(10));
    while (b.Has(at, 1))
    {
        const std::uint32_t block = b.U8(at);
        if (block == 0x2C)
        {
            if (!b.Has(at, 10)) break;
            width = std::max<std::uint64_t>(width, b.Le16(at + 1) + std::uint64_t(b.Le16(at + 5)));
            height = std::max<std::uint64_t>(height, b.Le16(at + 3) + std::uint64_t(b.Le16(at + 7)));
            const qsizetype codeSizeAt = at + 10 + GifColourTableBytes(b.U8(at + 9));
            if (b.Has(codeSizeAt, 1) && b.U8(codeSizeAt) > kGifLargestMinimumCodeSize)
                return DeclaredSizeRead::Unreadable;
            break;
        }
        if (block != 0x21 || !b.Has(at, 2)) break;
        at += 2;
        while (b.Has(at, 1) && b.U8(at) != 0)
            at += 1 + qsizetype(b.U8(at));
        ++at;
    }
    return Sized(size, width, height, 32);
}
// TGA: an 18-byte header without a signature. FreeImage reads a shorter file's missing header bytes
// from whatever its buffer held, so such a file could claim any depth and row layout.
constexpr qsizetype kTgaHeaderBytes = 18;

// JPEG: the frame header that the segments after the start of the image lead to. FreeImage's
// reader takes in every scan of a progressive picture in buffers of the frame's size, also when
// only the header is asked for. Stray bytes before a marker are passed over as the decoder passes
// over them (it warns, and they cost no pixel: a cut-short EXIF block leaves such bytes). A
// marker the decoder does not know counts as unreadable: the load refuses such a picture for its
// error anyway, and the decoder would read on where this reader cannot follow.
DeclaredSizeRead Jpeg(const Bytes& b, SDeclaredSize* size)
{
    // Bytes that do not start as a JPEG the decoder refuses at once, and the load says what they are.
    if (!b.Has(0, 2) || b.Be16(0) != 0xFFD8) return DeclaredSizeRead::NotOurs;
    qsizetype at = 2;
    for (;;)
    {
        // The decoder's search for the next marker: anything up to a 0xFF, then fill bytes; 0xFF 0x00
        // is no marker and the search goes on behind it.
        for (;;)
        {
            while (b.Has(at, 1) && b.U8(at) != 0xFF)
                ++at;
            while (b.Has(at + 1, 1) && b.U8(at + 1) == 0xFF)
                ++at;
            if (!b.Has(at + 1, 1) || b.U8(at + 1) != 0) break;
            at += 2;
        }
        if (!b.Has(at, 4)) return DeclaredSizeRead::Unreadable;
        const std::uint32_t marker = b.U8(at + 1);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const bool skipped = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        const bool tables = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
        if (!frame && !skipped && !tables) return DeclaredSizeRead::Unreadable;
        const std::uint32_t length = b.Be16(at + 2);
        if (frame)
        {
            if (length < 8 || !b.Has(at + 4, 6)) return DeclaredSizeRead::Unreadable;
            return Sized(size, b.Be16(at + 7), b.Be16(at + 5), 8 * std::max<std::uint32_t>(1, b.U8(at + 9)));
        }
        // The decoder passes over an application segment or comment whose length is too short.
        if (length < 2 && !skipped) return DeclaredSizeRead::Unreadable;
        at += 2 + std::max<std::uint32_t>(2, length);
    }
}
} // namespace

qint64 DeclaredSizeBytesNeeded(int format, qint64 fileBytes)
{
    return format == FIF_XBM || format == FIF_XPM || format == FIF_JPEG
               ? fileBytes
               : std::min(fileBytes, kDeclaredSizeHeaderBytes);
}

qint64 FixedHeaderBytes(int format)
{
    switch (format)
    {
    case FIF_BMP:
        return 14 + 12; // file header and the shortest info header
    case FIF_ICO:
        return 6 + 16; // directory and its first entry
    case FIF_JNG:
        return 8 + 8 + 16 + 4; // signature and the JHDR chunk
    case FIF_PCX:
        return 128;
    case FIF_PNG:
        return 8 + 8 + 13 + 4; // signature and the IHDR chunk
    case FIF_RAS:
        return 32;
    case FIF_TARGA:
        return kTgaHeaderBytes;
    case FIF_TIFF:
    case FIF_EXR:
    case FIF_JXR:
        return 8;
    case FIF_PSD:
        return 26;
    case FIF_CUT:
        return 6;
    case FIF_WEBP:
        return 12 + 8; // RIFF header and the first chunk's header
    default:
        return 0;
    }
}

DeclaredSizeRead ReadDeclaredSize(int format, const QByteArray& head, SDeclaredSize* size)
{
    const Bytes b(head);
    switch (format)
    {
    case FIF_XBM:
        return Xbm(b, size);
    case FIF_XPM:
        return Xpm(b, size);
    case FIF_PICT:
        return Pict(b, size);
    case FIF_GIF:
        return Gif(b, size);
    case FIF_JPEG:
        return Jpeg(b, size);
    default:
        return DeclaredSizeRead::NotOurs;
    }
}

UnreadPictureFormat UnreadPictureFormatOf(const QByteArray& head)
{
    // The box's length, its type, the major brand, a minor version and compatible brands of four
    // characters each. Videos carry the same box with brands of their own.
    const Bytes b(head);
    if (!b.Has(0, 16) || !b.Tag(4, "ftyp")) return UnreadPictureFormat::None;
    const std::uint32_t length = b.Be32(0);
    if (length < 16 || length % 4 != 0) return UnreadPictureFormat::None;
    std::vector<qsizetype> brands{8};
    for (qsizetype at = 16; at + 4 <= qsizetype(length) && b.Has(at, 4); at += 4)
        brands.push_back(at);
    const auto any = [&](std::initializer_list<const char*> names)
    {
        return std::any_of(
            brands.begin(), brands.end(),
            [&](qsizetype at)
            { return std::any_of(names.begin(), names.end(), [&](const char* n) { return b.Tag(at, n); }); });
    };
    // An AVIF lists the general HEIF brands too, and a HEIC lists mif1: the particular brand counts.
    if (any({"avif", "avis"})) return UnreadPictureFormat::Avif;
    if (any({"heic", "heix", "hevc", "hevx", "heim", "heis"})) return UnreadPictureFormat::Heic;
    if (any({"mif1", "msf1"})) return UnreadPictureFormat::Heif;
    return UnreadPictureFormat::None;
}
