#include "document/jpegexif.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace
{
struct SSegment
{
    qsizetype fill;  // the first of the fill bytes 0xFF before the marker: they go with the segment
    qsizetype start; // the 0xFF right before the marker code
    qsizetype end;   // one past the segment
    bool exif;
};

// Markers whose segment the decoder skips, also when its length is less than the two bytes of the
// length itself: the application segments, the comment and DNL. At any other marker such a length
// ends the decoding.
bool SkippedWithAnyLength(unsigned char marker)
{
    return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE || marker == 0xDC;
}

// The marker segments as the decoder meets them, up to the end of the image; empty for bytes that
// are no JPEG. The decoder skips every byte up to an 0xFF, runs of 0xFF and 0xFF 0x00 (a data byte
// of a scan), so it finds segments after stray bytes and between scans; the decoder of a
// progressive picture reads all of them before FreeImage reads the EXIF blocks. The search for the
// next marker starts afresh at the end of a segment, which is why cutting out a segment together
// with its fill bytes leaves every other segment as it was and makes no new one. A segment whose
// length runs past the end closes the list.
std::vector<SSegment> MarkerSegments(const QByteArray& jpeg)
{
    std::vector<SSegment> segments;
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return segments;
    qsizetype pos = 2;
    for (;;)
    {
        qsizetype fill = pos;
        qsizetype at = pos;
        for (;;)
        {
            if (at >= size) return segments;
            const void* ff = std::memchr(b + at, 0xFF, std::size_t(size - at));
            if (!ff) return segments;
            fill = at = static_cast<const unsigned char*>(ff) - b;
            while (at + 1 < size && b[at + 1] == 0xFF)
                ++at;
            if (at + 1 >= size) return segments;
            if (b[at + 1] != 0x00) break;
            at += 2;
        }
        const unsigned char marker = b[at + 1];
        if (marker == 0xD9) break;
        // The restart markers and TEM stand alone.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
        {
            pos = at + 2;
            continue;
        }
        if (at + 4 > size) break;
        const qsizetype length = (qsizetype(b[at + 2]) << 8) | b[at + 3];
        if (length < 2)
        {
            if (!SkippedWithAnyLength(marker)) break;
            segments.push_back({fill, at, at + 4, false});
            pos = at + 4;
            continue;
        }
        const qsizetype end = at + 2 + length;
        const bool exif =
            marker == 0xE1 && length >= 8 && at + 10 <= size && std::memcmp(b + at + 4, "Exif\0\0", 6) == 0;
        segments.push_back({fill, at, std::min(end, size), exif});
        if (end > size) break;
        pos = end;
    }
    return segments;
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
    for (const SSegment& segment : MarkerSegments(jpeg))
    {
        if (!segment.exif) continue;
        const qsizetype tiff = segment.start + 10; // marker, length and "Exif\0\0"
        if (tiff > segment.end) return false;
        CTiffCheck check(b + tiff, std::uint64_t(segment.end - tiff));
        if (!check.Sound()) return false;
    }
    return true;
}

QByteArray JpegWithoutExif(const QByteArray& jpeg)
{
    QByteArray out = jpeg;
    const std::vector<SSegment> segments = MarkerSegments(jpeg);
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        if (it->exif) out.remove(it->fill, it->end - it->fill);
    return out;
}
