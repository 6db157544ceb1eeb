#include "document/jpegexif.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace
{
constexpr char kSignature[] = "Exif\0\0";
constexpr qsizetype kSignatureSize = 6;

struct SExifBlock
{
    qsizetype start; // the 0xFF of the APP1 marker
    qsizetype tiff;  // the TIFF structure after the marker, the length and the signature
    qsizetype end;   // one past the segment as its length claims it, at most the end of the file
};

// Every place where the decoder may find an EXIF block: an APP1 marker 0xFF 0xE1, a length and
// "Exif\0\0", wherever the bytes lie. The decoder's search for the next marker skips stray bytes and
// fill bytes, reads on between the scans of a progressive picture, and FreeImage lets it go on
// past markers it does not know; every block it hands to FreeImage is one of these, without
// following its turns. Empty for bytes that are no JPEG.
std::vector<SExifBlock> ExifBlocks(const QByteArray& jpeg)
{
    std::vector<SExifBlock> blocks;
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return blocks;
    for (qsizetype at = 2; at + 4 + kSignatureSize <= size; ++at)
    {
        const void* ff = std::memchr(b + at, 0xFF, std::size_t(size - at));
        if (!ff) break;
        at = static_cast<const unsigned char*>(ff) - b;
        if (at + 4 + kSignatureSize > size) break;
        if (b[at + 1] != 0xE1 || std::memcmp(b + at + 4, kSignature, kSignatureSize) != 0) continue;
        const qsizetype length = (qsizetype(b[at + 2]) << 8) | b[at + 3];
        blocks.push_back({at, at + 4 + kSignatureSize, std::min(at + 2 + length, size)});
    }
    return blocks;
}

class CTiffCheck
{
public:
    CTiffCheck(const unsigned char* data, std::uint64_t size) : m_data(data), m_size(size) {}

    bool Sound()
    {
        if (m_size < 8) return false;
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_little = true;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_little = false;
        else
            return false;
        if (U16(2) != 42) return false;
        return Directory(U32(4), 0, false);
    }

private:
    std::uint32_t U16(std::uint64_t at) const
    {
        return m_little ? m_data[at] | (m_data[at + 1] << 8) : (m_data[at] << 8) | m_data[at + 1];
    }
    std::uint32_t U32(std::uint64_t at) const
    {
        return m_little ? U16(at) | (U16(at + 2) << 16) : (U16(at) << 16) | U16(at + 2);
    }

    static std::uint64_t TypeSize(std::uint32_t type)
    {
        static constexpr std::uint64_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
        return type < sizeof(kSizes) / sizeof(kSizes[0]) ? kSizes[type] : 0;
    }

    // Only the link to the next directory ends its chain with 0. The decoder follows every other
    // offset, and one into the header reads the header as a directory of thousands of entries.
    bool Directory(std::uint64_t offset, int depth, bool mayEnd)
    {
        if (offset == 0 && mayEnd) return true;
        if (offset < 8) return false;
        // Loops and deep chains are damage as well: a directory is visited once.
        if (depth > 8 || !m_visited.insert(offset).second) return false;
        if (offset + 2 > m_size) return false;
        const std::uint64_t count = U16(offset);
        const std::uint64_t entries = offset + 2;
        if (entries + count * 12 > m_size) return false;
        for (std::uint64_t i = 0; i < count; ++i)
        {
            const std::uint64_t entry = entries + i * 12;
            const std::uint32_t tag = U16(entry);
            const std::uint32_t type = U16(entry + 2);
            const std::uint64_t values = U32(entry + 4);
            const std::uint64_t bytes = values * TypeSize(type);
            if (bytes > 4 && U32(entry + 8) + bytes > m_size) return false;
            // The EXIF, GPS and interoperability directories hang off these tags.
            if ((tag == 0x8769 || tag == 0x8825 || tag == 0xA005) && type == 4 && values == 1 &&
                !Directory(U32(entry + 8), depth + 1, false))
                return false;
        }
        // The next directory (the thumbnail's) follows the entries when there is room for its offset.
        const std::uint64_t next = entries + count * 12;
        return next + 4 > m_size || Directory(U32(next), depth + 1, true);
    }

    const unsigned char* m_data;
    std::uint64_t m_size;
    bool m_little = true;
    std::set<std::uint64_t> m_visited;
};
} // namespace

bool JpegExifIsSound(const QByteArray& jpeg)
{
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    for (const SExifBlock& block : ExifBlocks(jpeg))
    {
        // A length too short for the signature and the TIFF header is damage as well.
        if (block.end < block.tiff) return false;
        CTiffCheck check(b + block.tiff, std::uint64_t(block.end - block.tiff));
        if (!check.Sound()) return false;
    }
    return true;
}

// Only the signatures change, to zeros: every segment keeps its place and length, and no zero can
// complete another marker and signature, so the result holds no EXIF block at all.
QByteArray JpegWithoutExif(const QByteArray& jpeg)
{
    QByteArray out = jpeg;
    for (const SExifBlock& block : ExifBlocks(jpeg))
        std::memset(out.data() + block.start + 4, 0, kSignatureSize);
    return out;
}
