/*
 * Stores a large buffer as a set of part files, reads it back, fingerprints and deletes such a
 * set, and rearranges 16-bit RGB images so that they compress better. WriteDataFile fixes the part
 * sizes and hands each part to WriteDataPart, on threads of its own when the multithreading switch
 * is on. ReadDataFile and DataFileDigest walk the parts from index 0 until the expected byte count
 * is covered. Both directions ask the engine for the compression setting as they go, so it must be
 * the same at reading as at writing. The filters do not touch files: a caller encodes before
 * writing and decodes after reading, with equal flags.
 */
#include "document/datafiles.h"

#include "engine/core/settings.h"
#include "helper/ownfiles.h"
#include "platform/filesync.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

namespace
{
// Atomic because the switch can be read from pool tasks while another thread installs the query.
// Null stands for no query installed.
std::atomic<MultithreadCompressionQuery> g_multithreadQuery{nullptr};

// Asked anew for each part and not recorded in the files, so a change of the setting between
// writing and reading makes the reader misjudge the bytes it finds.
bool FileCompressionOn()
{
    return MP_UI_GetFileCompression() != 0;
}

// The uncompressed length a compressed part states in its first four bytes (big-endian); 0 when
// the part is too short to state one.
std::uint64_t StoredLength(const QByteArray& part)
{
    if (part.size() < 4) return 0;
    // Read as unsigned so that a byte of 0x80 or more is not sign-extended before the shift. The
    // bytes 00 01 00 02 give 65536 + 2 = 65538. This is the length header that qCompress puts
    // before its zlib data.
    const auto* head = reinterpret_cast<const unsigned char*>(part.constData());
    return (std::uint64_t(head[0]) << 24) | (std::uint64_t(head[1]) << 16) | (std::uint64_t(head[2]) << 8) |
           std::uint64_t(head[3]);
}
} // namespace

void SetMultithreadCompressionQuery(MultithreadCompressionQuery query)
{
    // Storing nullptr takes the query out again and brings back the default.
    g_multithreadQuery = query;
}

bool GetMultithreadCompression()
{
    // Loaded once into a local, so the null test and the call use the same pointer even when the
    // query is replaced in between.
    const MultithreadCompressionQuery query = g_multithreadQuery;
    return query ? query() : true;
}

QString DataPartName(const QString& baseName, int index)
{
    return index == 0 ? baseName : baseName + QString::number(index);
}

std::vector<std::uint32_t> DataPartSizes(std::uint32_t bytes, bool split, int threads)
{
    std::uint64_t part = DATAFILE_PART_CAP;
    if (split)
    {
        // A thread count below 1 becomes 1, so the division has a valid divisor. The part size is
        // the byte count divided by the threads, rounded up: 10 bytes over 4 threads give (10 + 3)
        // / 4 = 3 and parts of 3, 3, 3 and 1. Rounding up can also leave fewer parts than threads:
        // 5 bytes over 4 threads give 2, 2 and 1.
        const std::uint64_t n = std::uint64_t(std::max(1, threads));
        part = std::min<std::uint64_t>(std::max<std::uint64_t>(1, (std::uint64_t(bytes) + n - 1) / n),
                                       DATAFILE_PART_CAP);
    }
    std::vector<std::uint32_t> sizes;
    // An empty buffer skips the loop and yields no part at all. The counters are 64 bits wide so
    // that the rounding sum above cannot wrap near the 32-bit limit.
    for (std::uint64_t rest = bytes; rest > 0;)
    {
        const std::uint64_t take = std::min(rest, part);
        sizes.push_back(std::uint32_t(take));
        rest -= take;
    }
    return sizes;
}

namespace
{
// True when the file holds exactly `bytes`: a write that only partly reached a full disk is
// reported as complete by the file classes.
bool FileHolds(const QString& fileName, const char* bytes, qint64 size)
{
    // The size is compared first, so a short file is rejected without reading its content.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size) return false;
    const QByteArray content = file.readAll();
    return content.size() == size && std::memcmp(content.constData(), bytes, std::size_t(size)) == 0;
}
} // namespace

bool WriteDataPart(const void* data, std::uint64_t offset, std::uint32_t bytes, const QString& fileName)
{
    // The save file writes through a link to its target: a link in the project's data folder goes
    // first, so a new file of our own takes its place.
    if (!ClearPlaceForOwnFile(fileName)) return true;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
    {
        Platform::NoteWriteError(errno);
        return true;
    }
    // The offset is added to a byte pointer, so it counts bytes whatever the type behind data.
    const char* begin = static_cast<const char*>(data) + offset;
    QByteArray packed;
    const char* content = begin;
    qint64 size = qint64(bytes);
    if (FileCompressionOn())
    {
        packed =
            qCompress(reinterpret_cast<const uchar*>(begin), qsizetype(bytes), MP_UI_GetCompressionLevel());
        content = packed.constData();
        size = packed.size();
    }
    // Content of zero length counts as a failure. qCompress returns an empty array when it fails,
    // and the reader refuses an empty part in any case.
    if (size == 0 || file.write(content, size) != size)
    {
        Platform::NoteWriteError(errno);
        file.cancelWriting();
        return true;
    }
    // The project file that names this part is written after it: the part must be on the disk first.
    if (!file.commit())
        Platform::NoteWriteError(errno);
    else if (Platform::SyncFile(fileName) && FileHolds(fileName, content, size))
        return false;
    // Reached when the commit, the sync or the read-back comparison failed. Removing the file
    // makes a later read stop at a missing part instead of taking in damaged bytes.
    QFile::remove(fileName);
    return true;
}

int WriteDataFile(const void* data, std::uint32_t bytes, const QString& baseName)
{
    const bool split = GetMultithreadCompression();
    const std::vector<std::uint32_t> sizes = DataPartSizes(bytes, split, MP_UI_GetThreadCount());
    // Running sum of the sizes before each part: sizes 3, 3, 3 and 1 give offsets 0, 3, 6 and 9.
    // The first entry is the zero the vector starts with.
    std::vector<std::uint64_t> offsets(sizes.size());
    for (std::size_t i = 1; i < sizes.size(); ++i)
        offsets[i] = offsets[i - 1] + sizes[i - 1];

    // One char per part, not vector<bool>: that type packs its flags into shared words, and
    // threads setting neighbouring flags would race. Here each thread writes an element of its
    // own.
    std::vector<char> failed(sizes.size(), 0);
    auto writePart = [&](std::size_t i)
    { failed[i] = WriteDataPart(data, offsets[i], sizes[i], DataPartName(baseName, int(i))) ? 1 : 0; };
    if (split && sizes.size() > 1)
    {
        // One thread per part (at most the engine's thread count): zlib compresses on every core.
        // Plain threads, not the engine's pool, because this is itself called from pool tasks.
        std::vector<std::thread> threads;
        threads.reserve(sizes.size());
        // The index is copied into the thread, while writePart refers to the local vectors. All
        // threads must therefore be joined before this function returns.
        for (std::size_t i = 0; i < sizes.size(); ++i)
            threads.emplace_back(writePart, i);
        for (std::thread& t : threads)
            t.join();
    }
    else
        for (std::size_t i = 0; i < sizes.size(); ++i)
            writePart(i);
    // A failed part does not stop the others, so after a nonzero result some part files may be on
    // the disk. RemoveDataFile clears such a remainder.
    return std::any_of(failed.begin(), failed.end(), [](char f) { return f != 0; }) ? 1 : 0;
}

bool ReadDataFile(void* dest, std::uint32_t bytes, const QString& baseName)
{
    // Part borders are taken from the files themselves, not from DataPartSizes, so a set written
    // with one thread count can be read under another. For 10 bytes in parts of 3, 3, 3 and 1, the
    // bytes remaining before each part are 10, 7, 4 and 1.
    char* out = static_cast<char*>(dest);
    std::uint64_t offset = 0;
    const std::uint64_t total = bytes;
    // Every part holds at least one byte, so at most `bytes` names are tried.
    for (int i = 0; offset < total; ++i)
    {
        // Only files of our own: never what a link in the data folder points to.
        if (!IsOwnFile(DataPartName(baseName, i))) return false;
        QFile file(DataPartName(baseName, i));
        if (!file.open(QIODevice::ReadOnly)) return false;
        const std::uint64_t remaining = total - offset;
        QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
        if (FileCompressionOn())
        {
            // Check the stored length before qUncompress allocates it.
            const std::uint64_t stored = StoredLength(content);
            if (stored == 0 || stored > remaining) return false;
            content = qUncompress(content);
            // qUncompress returns an empty array for damaged data. Since the stated length is
            // known to be nonzero here, that case fails this comparison too.
            if (std::uint64_t(content.size()) != stored) return false;
        }
        // An empty part would not move the offset forward, and one larger than the remainder would
        // be copied past the end of dest. Uncompressed parts have had neither check until here.
        if (content.isEmpty() || std::uint64_t(content.size()) > remaining) return false;
        std::memcpy(out + offset, content.constData(), std::size_t(content.size()));
        offset += std::uint64_t(content.size());
    }
    return true;
}

QByteArray DataFileDigest(std::uint32_t bytes, const QString& baseName)
{
    // With a byte count of 0 no part is opened and the result is the hash of no input, which is
    // not empty. An empty result therefore stands for failure.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const std::uint64_t total = bytes;
    std::uint64_t covered = 0;
    // The parts are counted as the reader counts them, so parts left beyond the set do not count.
    for (int i = 0; covered < total; ++i)
    {
        if (!IsOwnFile(DataPartName(baseName, i))) return {};
        QFile file(DataPartName(baseName, i));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError || content.isEmpty()) return {};
        std::uint64_t partBytes = std::uint64_t(content.size());
        // Coverage is counted in uncompressed bytes, taken from the header of a compressed part,
        // while the hash below takes the stored bytes.
        if (FileCompressionOn()) partBytes = StoredLength(content);
        if (partBytes == 0 || partBytes > total - covered) return {};
        covered += partBytes;
        // The length before each part fixes the borders in the hash. Parts "ab" and "c" are hashed
        // as "2:ab1:c", parts "a" and "bc" as "1:a2:bc"; without the prefix both would be "abc".
        hash.addData(QByteArray::number(content.size()) + ':');
        hash.addData(content);
    }
    return hash.result();
}

void RemoveDataFile(const QString& baseName)
{
    // A write that failed part-way leaves gaps (a part it removed, later ones it wrote): every part
    // file of the set goes, not only those up to the first gap.
    const QFileInfo base(baseName);
    const QString name = base.fileName();
    const QDir folder = base.dir();
    // QDir::System makes the listing include links whose target does not exist, so these are
    // removed as well.
    for (const QString& entry : folder.entryList(
             {name + QLatin1Char('*')}, QDir::Files | QDir::System | QDir::CaseSensitive | QDir::Hidden))
    {
        // What follows the base name must be digits or nothing; all_of is true for an empty rest,
        // which covers part 0. For base name "B" the files "B", "B1" and "B12" go and "B1x" stays.
        // Another set in the folder must not have a base name that is this one plus digits, or its
        // files would match too.
        const QStringView index = QStringView(entry).mid(name.size());
        if (std::all_of(index.begin(), index.end(), [](QChar c) { return c.isDigit(); }))
            QFile::remove(folder.filePath(entry));
    }
}

// ---------------------------------------------------------------------------------------------
// Block transform

namespace
{
constexpr float kPi = 3.1415927410125732f;
// Weight of the zero frequency in each direction, which makes the transform orthonormal.
constexpr float kSqrtHalf = 0.70710677f;
// The largest index is the odd factor 2 * 7 + 1 = 15 times the frequency 7, which is 105.
constexpr int kTableSize = 15 * 7 + 1;

// Cosines of m * pi / 16, looked up by m = frequency * (2 * position + 1). Frequency 3 at position
// 2 uses m = 15. g holds the value as float, t the same value scaled by 2048 and cut to an
// integer.
struct DctTables
{
    float g[kTableSize];
    int t[kTableSize];
};

void BuildTables(DctTables& tables)
{
    for (int c = 1; c <= 15; c += 2)
        for (int j = 0; j < 8; ++j)
        {
            float angle = float(c) * float(j);
            angle = angle * kPi;
            angle = angle * 0.0625f;
            // Several pairs share one index, such as 3 * 5 and 15 * 1. They write the same value,
            // because the angle depends on the product alone.
            const int m = c * j;
            tables.g[m] = float(std::cos(double(angle)));
            // Truncation goes towards zero, so cosines of opposite sign keep equal magnitude:
            // 0.98079 * 2048 = 2008.6 becomes 2008, and its negative becomes -2008.
            tables.t[m] = int(std::trunc(2048.0f * tables.g[m]));
        }
}
} // namespace

// Transforms the rows of each block first, in integers with t, then the columns in float. Both
// passes together scale by 2^11 * 2^-19 = 1/256, which is the 1/4 of an orthonormal 8x8 transform
// times the 1/64 of the stored format. A flat block of value 4096 gets the zero-frequency
// coefficient 4096 / 8 = 512, stored as 33279.
void MP_ForwardDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    DctTables tab;
    BuildTables(tab);
    float f[kTableSize];
    for (int m = 0; m < kTableSize; ++m)
        f[m] = tab.g[m] * 0x1p-19f;
    // Rounded down to whole blocks: a width of 21 gives 16. The columns and rows beyond are not
    // written, so a caller that needs them must fill dst beforehand.
    const int w8 = width / 8 * 8, h8 = height / 8 * 8;
    for (int by = 0; by + 7 < h8; by += 8)
        for (int bx = 0; bx + 7 < w8; bx += 8)
        {
            float r[8][8]; // [u][y]
            for (int y = 0; y < 8; ++y)
            {
                const std::uint16_t* row = src + std::size_t(by + y) * std::size_t(width) + bx;
                for (int u = 0; u < 8; ++u)
                {
                    std::int64_t sum = 0;
                    for (int x = 0; x < 8; ++x)
                        sum += std::int64_t(tab.t[u * (2 * x + 1)]) * row[x];
                    r[u][y] = float(sum);
                }
            }
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u)
                {
                    float sum = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        sum += f[v * (2 * y + 1)] * r[u][y];
                    float c = sum * (v == 0 ? kSqrtHalf : 1.0f);
                    if (u == 0) c = c * kSqrtHalf;
                    // The limits keep the stored value within 0 to 65534: -32767 + 32767.5 is cut
                    // to 0, and 32767 + 32767.5 to 65534. The extra half turns the truncation into
                    // rounding.
                    c = std::clamp(c, -32767.0f, 32767.0f);
                    dst[std::size_t(by + v) * std::size_t(width) + bx + u] =
                        std::uint16_t(std::trunc(c + 32767.5f));
                }
        }
}

// Undoes the rows with t and then the columns with gInv. The scale is 2048 / 128 = 16, which is
// the factor 64 taken out by the forward transform times the orthonormal 1/4. Rounded coefficients
// and truncated results make the round trip inexact.
void MP_InverseDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    DctTables tab;
    BuildTables(tab);
    float gInv[kTableSize];
    for (int m = 0; m < kTableSize; ++m)
        gInv[m] = tab.g[m] / 128.0f;
    // Index 0 is used for the vertical frequency 0 alone, since every other product v * (2 * y +
    // 1) is at least 1. The weight can therefore be folded into this one entry.
    gInv[0] = gInv[0] * kSqrtHalf;
    const int w8 = width / 8 * 8, h8 = height / 8 * 8;
    for (int by = 0; by + 7 < h8; by += 8)
        for (int bx = 0; bx + 7 < w8; bx += 8)
        {
            int c[8][8]; // [v][u]
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u)
                    c[v][u] = int(src[std::size_t(by + v) * std::size_t(width) + bx + u]) - 32767;
            float r[8][8]; // [x][v]
            for (int x = 0; x < 8; ++x)
                for (int v = 0; v < 8; ++v)
                {
                    // Starts at frequency 1, because the zero-frequency term needs its own weight
                    // and is added separately below.
                    std::int64_t rest = 0;
                    for (int u = 1; u < 8; ++u)
                        rest += std::int64_t(tab.t[u * (2 * x + 1)]) * c[v][u];
                    r[x][v] = kSqrtHalf * float(tab.t[0] * c[v][0]) + float(rest);
                }
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                {
                    float s = gInv[0] * r[x][0];
                    for (int v = 1; v < 8; ++v)
                        s += gInv[v * (2 * y + 1)] * r[x][v];
                    // Coefficient rounding can push a sample outside the 16-bit range, and
                    // converting such a float to an unsigned short is undefined, so the clamp must
                    // come first.
                    s = std::clamp(s, 0.0f, 65535.0f);
                    dst[std::size_t(by + y) * std::size_t(width) + bx + x] = std::uint16_t(s);
                }
        }
}

// ---------------------------------------------------------------------------------------------
// Pre-compression filters

namespace
{
// JPEG zig-zag sequence as row * 8 + column inside a block.
constexpr int kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// Byte offset inside a pixel of each of the six byte planes (little-endian samples).
constexpr int kPlaneByte[6] = {0, 2, 4, 1, 3, 5};

// View of the caller's buffer, which it does not own: rows of w pixels without padding, three
// samples a pixel, so n * 6 bytes in total. The block filters leave the same memory as three
// planes of n samples.
struct Image
{
    std::uint16_t* data;
    int w;
    int h;
    std::size_t n; // pixels
};

// Replaces each sample but the first of a row by the difference to its left neighbour. Both are
// halved first, so the difference lies within -32767 to 32767 and fits 16 bits after adding
// 0x8000. For 1000 followed by 1010 the second becomes 505 - 500 + 32768 = 32773.
void EncodeDifferences(const Image& im)
{
    for (int y = 0; y < im.h; ++y)
    {
        std::uint16_t* row = im.data + std::size_t(y) * std::size_t(im.w) * 3;
        for (int ch = 0; ch < 3; ++ch)
            for (int x = im.w - 1; x > 0; --x) // right to left: the left neighbour is still unchanged
            {
                const std::uint32_t d = (std::uint32_t(row[x * 3 + ch] >> 1) -
                                         std::uint32_t(row[(x - 1) * 3 + ch] >> 1) + 0x8000u) &
                                        0xFFFFu;
                row[x * 3 + ch] = std::uint16_t(d);
            }
    }
}

void DecodeDifferences(const Image& im)
{
    for (int y = 0; y < im.h; ++y)
    {
        std::uint16_t* row = im.data + std::size_t(y) * std::size_t(im.w) * 3;
        for (int ch = 0; ch < 3; ++ch)
        {
            // The first sample is stored whole and its low bit passes to the rest of the row.
            // After 1000, the stored 32773 gives 1000 + 65546 - 65536 = 1010; after 1001 it gives
            // 1011. The halved differences cancel out along the row, so a sample is off by at most
            // 1 however wide the image is.
            std::uint32_t a = row[ch];
            for (int x = 1; x < im.w; ++x)
            {
                a = a + 2u * row[x * 3 + ch] - 0x10000u;
                row[x * 3 + ch] = std::uint16_t(a & 0xFFFFu);
            }
        }
    }
}

// Gathers the low bytes of the three channels, then the high bytes, each as a run of n bytes. High
// bytes of neighbouring pixels tend to be alike, which helps zlib. With n = 4, the high byte of
// the first channel of pixel 2 moves from byte 13 to byte 14.
void EncodeBytePlanes(const Image& im, unsigned char* scratch)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(im.data);
    for (int p = 0; p < 6; ++p)
        for (std::size_t i = 0; i < im.n; ++i)
            scratch[std::size_t(p) * im.n + i] = bytes[i * 6 + std::size_t(kPlaneByte[p])];
    std::memcpy(im.data, scratch, im.n * 6);
}

void DecodeBytePlanes(const Image& im, unsigned char* scratch)
{
    // The copy must come first, because the loop below overwrites the planes it would otherwise
    // read from.
    std::memcpy(scratch, im.data, im.n * 6);
    auto* bytes = reinterpret_cast<unsigned char*>(im.data);
    for (int p = 0; p < 6; ++p)
        for (std::size_t i = 0; i < im.n; ++i)
            bytes[i * 6 + std::size_t(kPlaneByte[p])] = scratch[std::size_t(p) * im.n + i];
}

void Deinterleave(const std::uint16_t* from, std::uint16_t* planes, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < 3; ++ch)
            planes[std::size_t(ch) * n + i] = from[i * 3 + std::size_t(ch)];
}

void Interleave(const std::uint16_t* planes, std::uint16_t* to, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < 3; ++ch)
            to[i * 3 + std::size_t(ch)] = planes[std::size_t(ch) * n + i];
}

void EncodeBlockTransform(const Image& im, std::uint16_t* scratch)
{
    Deinterleave(im.data, scratch, im.n);
    // The transform skips incomplete blocks at the right and bottom, so the planes are copied back
    // first and those samples stay there untransformed.
    std::memcpy(im.data, scratch, im.n * 6);
    for (int ch = 0; ch < 3; ++ch)
        MP_ForwardDCT8x8(scratch + std::size_t(ch) * im.n, im.data + std::size_t(ch) * im.n, im.w, im.h);
}

void DecodeBlockTransform(const Image& im, std::uint16_t* scratch)
{
    // Fills the strips outside the full blocks, which the inverse transform does not write but
    // Interleave reads.
    std::memcpy(scratch, im.data, im.n * 6);
    for (int ch = 0; ch < 3; ++ch)
        MP_InverseDCT8x8(im.data + std::size_t(ch) * im.n, scratch + std::size_t(ch) * im.n, im.w, im.h);
    Interleave(scratch, im.data, im.n);
}

// Visits plane positions in frequency order: zig-zag coefficient k of every full block for k = 0..63,
// then the right strip of the block rows, then the bottom rows.
template <typename Visit> void ForFrequencyOrder(int w, int h, Visit visit)
{
    // Each position is visited once and next runs from 0 to w * h - 1, so encoder and decoder can
    // use the same walk in opposite directions. For a 16 x 8 plane the first positions are 0, 8,
    // 1, 9, 16 and 24: the same coefficient of both blocks, then the next one.
    const int w8 = w / 8 * 8, h8 = h / 8 * 8;
    std::size_t next = 0;
    for (int k = 0; k < 64; ++k)
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8)
                visit(next++,
                      std::size_t(by + kZigZag[k] / 8) * std::size_t(w) + std::size_t(bx + kZigZag[k] % 8));
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < w; ++x)
            visit(next++, std::size_t(y) * std::size_t(w) + std::size_t(x));
    for (int y = h8; y < h; ++y)
        for (int x = 0; x < w; ++x)
            visit(next++, std::size_t(y) * std::size_t(w) + std::size_t(x));
}

void EncodeFrequencyGroups(const Image& im, std::uint16_t* scratch)
{
    EncodeBlockTransform(im, scratch);
    // A reordering needs a separate source, so the coefficients go to scratch and are written back
    // to the image in their new order.
    std::memcpy(scratch, im.data, im.n * 6);
    for (int ch = 0; ch < 3; ++ch)
    {
        const std::uint16_t* from = scratch + std::size_t(ch) * im.n;
        std::uint16_t* to = im.data + std::size_t(ch) * im.n;
        ForFrequencyOrder(im.w, im.h, [&](std::size_t seq, std::size_t pos) { to[seq] = from[pos]; });
    }
}

void DecodeFrequencyGroups(const Image& im, std::uint16_t* scratch)
{
    for (int ch = 0; ch < 3; ++ch)
    {
        const std::uint16_t* from = im.data + std::size_t(ch) * im.n;
        std::uint16_t* to = scratch + std::size_t(ch) * im.n;
        ForFrequencyOrder(im.w, im.h, [&](std::size_t seq, std::size_t pos) { to[pos] = from[seq]; });
    }
    // After this copy scratch still holds the samples outside the full blocks in their right
    // places. The inverse transform then replaces the full blocks there.
    std::memcpy(im.data, scratch, im.n * 6);
    for (int ch = 0; ch < 3; ++ch)
        MP_InverseDCT8x8(im.data + std::size_t(ch) * im.n, scratch + std::size_t(ch) * im.n, im.w, im.h);
    Interleave(scratch, im.data, im.n);
}

// One scratch buffer serves every step, allocated before any step runs, so a failed allocation
// leaves the image untouched rather than half filtered.
std::unique_ptr<std::uint16_t[]> AllocateScratch(const Image& im, std::uint8_t flags)
{
    // Differences work in place and need no buffer. A null result therefore means a failed
    // allocation just when one of the flags 1, 4 or 8 is set, which is what the callers test.
    if ((flags & (1 | 4 | 8)) == 0 || im.n == 0) return {};
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[im.n * 3]);
}

bool MakeImage(std::uint16_t* image, int width, int height, Image& im)
{
    if (!image || width <= 0 || height <= 0) return false;
    // The factors are widened before multiplying: 50000 x 50000 pixels would overflow a 32-bit
    // int.
    im = {image, width, height, std::size_t(width) * std::size_t(height)};
    return true;
}
} // namespace

bool MP_EncodeDataFilters(std::uint16_t* image, int width, int height, std::uint8_t flags)
{
    Image im;
    // A null image or an empty size counts as success with nothing to do.
    if (!MakeImage(image, width, height, im)) return true;
    auto scratch = AllocateScratch(im, flags);
    if ((flags & (1 | 4 | 8)) && !scratch) return false;
    // Differences must come first, because they need the samples of a pixel side by side and byte
    // planes break up that layout.
    if (flags & 2) EncodeDifferences(im);
    if (flags & 1) EncodeBytePlanes(im, reinterpret_cast<unsigned char*>(scratch.get()));
    if (flags & 4) EncodeBlockTransform(im, scratch.get());
    if (flags & 8) EncodeFrequencyGroups(im, scratch.get());
    return true;
}

bool MP_DecodeDataFilters(std::uint16_t* image, int width, int height, std::uint8_t flags)
{
    Image im;
    if (!MakeImage(image, width, height, im)) return true;
    auto scratch = AllocateScratch(im, flags);
    if ((flags & (1 | 4 | 8)) && !scratch) return false;
    // The steps undo the encoder's in reverse, as each one expects the memory layout that its
    // counterpart left behind.
    if (flags & 8) DecodeFrequencyGroups(im, scratch.get());
    if (flags & 4) DecodeBlockTransform(im, scratch.get());
    if (flags & 1) DecodeBytePlanes(im, reinterpret_cast<unsigned char*>(scratch.get()));
    if (flags & 2) DecodeDifferences(im);
    return true;
}
