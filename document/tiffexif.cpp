#include "document/tiffexif.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr std::uint16_t kExifDirectoryTag = 0x8769;
constexpr std::uint16_t kOrientationTag = 0x0112;
// More values than any rational tag holds: a count beyond it is damage, not a value to read.
constexpr std::uint64_t kMaxRationals = 4096;

struct SEntry
{
    std::uint16_t type = 0;
    std::uint64_t count = 0;
    std::uint64_t valueAt = 0; // where the values lie in the file, inside the entry or elsewhere
};

using Directory = std::map<std::uint16_t, SEntry>;

// The stored value of a rational tag as FreeImage keeps one: numerator and denominator pairs.
struct SRationals
{
    bool isSigned = false;
    std::vector<std::uint32_t> words;
};

// A classic or a big TIFF file's directories, read from the file as outside input: every count
// and offset is checked against the file's size before anything is read or allocated.
class CTiffFile
{
public:
    explicit CTiffFile(QIODevice& file) : m_file(file) {}

    // Reads the header; false for a file that is no TIFF.
    bool Open()
    {
        if (!m_file.isReadable()) return false;
        m_size = static_cast<std::uint64_t>(m_file.size());
        QByteArray header;
        if (!Read(0, 16, header) && !Read(0, 8, header)) return false;
        const char* b = header.constData();
        if (std::memcmp(b, "II", 2) == 0)
            m_little = true;
        else if (std::memcmp(b, "MM", 2) == 0)
            m_little = false;
        else
            return false;
        const std::uint64_t version = Number(b + 2, 2);
        if (version == 42)
        {
            m_first = Number(b + 4, 4);
            return true;
        }
        // A big TIFF: 8-byte offsets, and the header says so.
        if (version != 43 || header.size() < 16 || Number(b + 4, 2) != 8 || Number(b + 6, 2) != 0)
            return false;
        m_bigTiff = true;
        m_first = Number(b + 8, 8);
        return true;
    }

    std::uint64_t FirstDirectory() const { return m_first; }

    // The entries of the directory at `offset`; empty when it does not lie whole inside the file.
    Directory Entries(std::uint64_t offset)
    {
        Directory entries;
        const int countWidth = m_bigTiff ? 8 : 2;
        const int offsetWidth = m_bigTiff ? 8 : 4;
        const std::uint64_t entryWidth = m_bigTiff ? 20 : 12;
        QByteArray bytes;
        if (!Read(offset, std::uint64_t(countWidth), bytes)) return entries;
        const std::uint64_t count = Number(bytes.constData(), countWidth);
        // A classic directory holds at most 65535 entries; a big one claiming more is damaged.
        if (count > 65535 || !Read(offset + std::uint64_t(countWidth), count * entryWidth, bytes))
            return entries;
        for (std::uint64_t i = 0; i < count; ++i)
        {
            // The tag, the type, then the count and the value (or its offset), both as wide as an offset.
            const char* e = bytes.constData() + i * entryWidth;
            SEntry entry;
            entry.type = static_cast<std::uint16_t>(Number(e + 2, 2));
            entry.count = Number(e + 4, offsetWidth);
            const std::uint64_t width = TypeWidth(entry.type);
            const bool inside = width > 0 && entry.count <= std::uint64_t(offsetWidth) / width;
            entry.valueAt =
                inside ? offset + std::uint64_t(countWidth) + i * entryWidth + 4 + std::uint64_t(offsetWidth)
                       : Number(e + 4 + offsetWidth, offsetWidth);
            entries.emplace(static_cast<std::uint16_t>(Number(e, 2)), entry);
        }
        return entries;
    }

    // The offset of the directory an entry points to; 0 when it points to none.
    std::uint64_t DirectoryOffset(const SEntry& entry)
    {
        const bool pointer = entry.type == TIFF_LONG || entry.type == TIFF_IFD || entry.type == TIFF_LONG8 ||
                             entry.type == TIFF_IFD8;
        QByteArray bytes;
        const int width = static_cast<int>(TypeWidth(entry.type));
        if (!pointer || entry.count != 1 || !Read(entry.valueAt, std::uint64_t(width), bytes)) return 0;
        return Number(bytes.constData(), width);
    }

    // The entry's values as numerator and denominator pairs: rationals as they are, whole numbers
    // over 1. False for other types and for values that do not lie inside the file.
    bool Rationals(const SEntry& entry, SRationals& rationals)
    {
        const bool isRational = entry.type == TIFF_RATIONAL || entry.type == TIFF_SRATIONAL;
        if (!isRational && entry.type != TIFF_SHORT && entry.type != TIFF_LONG) return false;
        if (entry.count == 0 || entry.count > kMaxRationals) return false;
        const int width = static_cast<int>(TypeWidth(entry.type));
        QByteArray bytes;
        if (!Read(entry.valueAt, entry.count * std::uint64_t(width), bytes)) return false;
        rationals.isSigned = entry.type == TIFF_SRATIONAL;
        rationals.words.clear();
        for (std::uint64_t i = 0; i < entry.count; ++i)
        {
            const char* v = bytes.constData() + i * std::uint64_t(width);
            if (isRational)
            {
                rationals.words.push_back(static_cast<std::uint32_t>(Number(v, 4)));
                rationals.words.push_back(static_cast<std::uint32_t>(Number(v + 4, 4)));
            }
            else
            {
                rationals.words.push_back(static_cast<std::uint32_t>(Number(v, width)));
                rationals.words.push_back(1);
            }
        }
        return true;
    }

private:
    static std::uint64_t TypeWidth(std::uint16_t type)
    {
        switch (type)
        {
        case TIFF_BYTE:
        case TIFF_ASCII:
        case TIFF_SBYTE:
        case TIFF_UNDEFINED:
            return 1;
        case TIFF_SHORT:
        case TIFF_SSHORT:
            return 2;
        case TIFF_LONG:
        case TIFF_SLONG:
        case TIFF_FLOAT:
        case TIFF_IFD:
            return 4;
        case TIFF_RATIONAL:
        case TIFF_SRATIONAL:
        case TIFF_DOUBLE:
        case TIFF_LONG8:
        case TIFF_SLONG8:
        case TIFF_IFD8:
            return 8;
        default:
            return 0;
        }
    }

    std::uint64_t Number(const char* p, int width) const
    {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
        {
            const auto byte = static_cast<unsigned char>(p[m_little ? width - 1 - i : i]);
            value = (value << 8) | byte;
        }
        return value;
    }

    // Exactly `size` bytes from `at`; false when they do not lie inside the file.
    bool Read(std::uint64_t at, std::uint64_t size, QByteArray& bytes)
    {
        if (at > m_size || size > m_size - at) return false;
        if (!m_file.seek(static_cast<qint64>(at))) return false;
        bytes = m_file.read(static_cast<qint64>(size));
        return static_cast<std::uint64_t>(bytes.size()) == size;
    }

    QIODevice& m_file;
    std::uint64_t m_size = 0;
    bool m_little = true;
    bool m_bigTiff = false;
    std::uint64_t m_first = 0;
};

void SetGroupAsStored(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, CTiffFile& file, const Directory& entries)
{
    // The keys first: the group changes while its rationals are set.
    std::vector<std::string> keys;
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!search) return;
    do
    {
        const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
        if (type == FIDT_RATIONAL || type == FIDT_SRATIONAL) keys.emplace_back(FreeImage_GetTagKey(tag));
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);

    for (const std::string& key : keys)
    {
        if (!FreeImage_GetMetadata(model, bitmap, key.c_str(), &tag) || !tag) continue;
        const auto found = entries.find(FreeImage_GetTagID(tag));
        SRationals stored;
        bool set = found != entries.end() && file.Rationals(found->second, stored);
        if (set)
        {
            const auto count = static_cast<DWORD>(stored.words.size() / 2);
            FreeImage_SetTagType(tag, stored.isSigned ? FIDT_SRATIONAL : FIDT_RATIONAL);
            FreeImage_SetTagCount(tag, count);
            FreeImage_SetTagLength(tag, count * 8);
            set = FreeImage_SetTagValue(tag, stored.words.data());
        }
        if (!set) FreeImage_SetMetadata(model, bitmap, key.c_str(), nullptr);
    }
}

std::atomic<TIFFErrorHandler> g_previousErrorHandler{nullptr};

void DropUnknownTagErrors(const char* module, const char* format, va_list arguments)
{
    static constexpr char kUnknownTag[] = "Internal error, unknown tag";
    if (module && format && std::strcmp(module, "TIFFFieldWithTag") == 0 &&
        std::strncmp(format, kUnknownTag, sizeof(kUnknownTag) - 1) == 0)
        return;
    if (const TIFFErrorHandler previous = g_previousErrorHandler.load()) previous(module, format, arguments);
}
} // namespace

void SetTiffRationalsAsStored(FIBITMAP* bitmap, QIODevice& source)
{
    if (!bitmap || (FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) == 0 &&
                    FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) == 0))
        return;
    CTiffFile file(source);
    // Unreadable directories give no entries, and then no rational of FreeImage's stays.
    const bool opened = file.Open();
    const Directory main = opened ? file.Entries(file.FirstDirectory()) : Directory();
    const auto exifEntry = main.find(kExifDirectoryTag);
    const std::uint64_t exifAt = exifEntry == main.end() ? 0 : file.DirectoryOffset(exifEntry->second);
    const Directory exif = exifAt ? file.Entries(exifAt) : Directory();
    SetGroupAsStored(bitmap, FIMD_EXIF_MAIN, file, main);
    SetGroupAsStored(bitmap, FIMD_EXIF_EXIF, file, exif);
}

void AddTiffOrientation(FIBITMAP* bitmap, QIODevice& source)
{
    FITAG* tag = nullptr;
    if (!bitmap || (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) && tag)) return;
    CTiffFile file(source);
    if (!file.Open()) return;
    const Directory main = file.Entries(file.FirstDirectory());
    const auto entry = main.find(kOrientationTag);
    SRationals value;
    if (entry == main.end() || entry->second.type != TIFF_SHORT || entry->second.count != 1 ||
        !file.Rationals(entry->second, value) || value.words.empty())
        return;
    const std::uint32_t stored = value.words[0];
    // Another value names no orientation: the picture stays as stored, as a JPEG's would.
    if (stored < 1 || stored > 8) return;
    const WORD orientation = static_cast<WORD>(stored);
    tag = FreeImage_CreateTag();
    if (!tag) return;
    if (FreeImage_SetTagKey(tag, "Orientation") && FreeImage_SetTagID(tag, kOrientationTag) &&
        FreeImage_SetTagDescription(tag, "Image orientation viewed in terms of rows and columns") &&
        FreeImage_SetTagType(tag, FIDT_SHORT) && FreeImage_SetTagCount(tag, 1) &&
        FreeImage_SetTagLength(tag, 2) && FreeImage_SetTagValue(tag, &orientation))
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

void QuietTiffUnknownTagErrors()
{
    static std::once_flag once;
    std::call_once(once, [] { g_previousErrorHandler = TIFFSetErrorHandler(DropUnknownTagErrors); });
}
