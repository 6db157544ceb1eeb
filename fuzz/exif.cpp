// JPEG files with EXIF blocks: what the check calls damaged is cut out, and the rest is sound. And
// TIFF files, whose rationals the loader reads again from the file's directories.
#include "fuzz/harness.h"

#include "document/exposure.h"
#include "document/jpegexif.h"

#include <FreeImage.h>

#include <QFile>
#include <QMap>

#include <cstdint>
#include <vector>

namespace
{
// One entry of a directory: its value, or the directory it points to.
struct SEntry
{
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    QByteArray value;
    int directory = -1;
};

class CTiffWriter
{
public:
    explicit CTiffWriter(bool little) : m_little(little) {}

    QByteArray U16(std::uint32_t v) const
    {
        const char low = char(v & 0xFF), high = char((v >> 8) & 0xFF);
        const char b[2] = {m_little ? low : high, m_little ? high : low};
        return QByteArray(b, 2);
    }
    QByteArray U32(std::uint32_t v) const
    {
        return m_little ? U16(v & 0xFFFF) + U16(v >> 16) : U16(v >> 16) + U16(v & 0xFFFF);
    }

    // The header, the directories one after the other and then the values longer than four bytes.
    QByteArray Block(const std::vector<std::vector<SEntry>>& directories) const
    {
        std::vector<std::uint32_t> offsets;
        std::uint32_t at = 8;
        for (const auto& entries : directories)
        {
            offsets.push_back(at);
            at += 2 + 12 * std::uint32_t(entries.size()) + 4;
        }
        QByteArray tiff = (m_little ? QByteArray("II") : QByteArray("MM")) + U16(42) + U32(8);
        QByteArray data;
        for (const auto& entries : directories)
        {
            tiff += U16(std::uint32_t(entries.size()));
            for (const SEntry& e : entries)
            {
                tiff += U16(e.tag) + U16(e.type) + U32(e.count);
                if (e.directory >= 0)
                    tiff += U32(offsets[std::size_t(e.directory)]);
                else if (e.value.size() <= 4)
                    tiff += e.value + QByteArray(4 - e.value.size(), '\0');
                else
                {
                    tiff += U32(at + std::uint32_t(data.size()));
                    data += e.value;
                }
            }
            tiff += U32(0);
        }
        return tiff + data;
    }

private:
    bool m_little;
};

// A JPEG with the block as its EXIF segment at `at`, by default right after the start of the image.
QByteArray WithExif(const QByteArray& jpeg, const QByteArray& tiff, qsizetype at = 2)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    return jpeg.left(at) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + payload + jpeg.mid(at);
}

// A progressive JPEG of the bitmap; the decoder reads what lies between its scans before FreeImage
// reads the EXIF blocks.
QByteArray Progressive(FIBITMAP* bitmap)
{
    const QString path = FuzzFolder() + QStringLiteral("progressive.jpg");
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(),
                   JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
    return FuzzRead(path);
}

// IFD0 with the make, the orientation and the EXIF and GPS directories; the EXIF directory with an
// exposure time, the ISO and the interoperability directory.
std::vector<std::vector<SEntry>> Directories(const CTiffWriter& w)
{
    return {
        {{0x010F, 2, 6, QByteArray("Maker\0", 6)},
         {0x0112, 3, 1, w.U16(1)},
         {0x8769, 4, 1, {}, 1},
         {0x8825, 4, 1, {}, 2}},
        {{0x829A, 5, 1, w.U32(1) + w.U32(125)}, {0x8827, 3, 1, w.U16(100)}, {0xA005, 4, 1, {}, 3}},
        {{0x0000, 1, 4, QByteArray("\2\2\0\0", 4)}},
        {{0x0001, 2, 4, QByteArray("R98\0", 4)}},
    };
}
// A 2 × 2 grey TIFF whose first directory holds chromaticities and points to an EXIF directory with
// an exposure time, an aperture and an exposure bias.
QByteArray Tiff(const CTiffWriter& w)
{
    const auto rationals = [&w](std::initializer_list<std::uint32_t> words)
    {
        QByteArray bytes;
        for (const std::uint32_t word : words)
            bytes += w.U32(word);
        return bytes;
    };
    std::vector<std::vector<SEntry>> directories = {
        {{0x0100, 3, 1, w.U16(2)},
         {0x0101, 3, 1, w.U16(2)},
         {0x0102, 3, 1, w.U16(8)},
         {0x0103, 3, 1, w.U16(1)},
         {0x0106, 3, 1, w.U16(1)},
         {0x0111, 4, 1, w.U32(0)},
         {0x0115, 3, 1, w.U16(1)},
         {0x0116, 3, 1, w.U16(2)},
         {0x0117, 4, 1, w.U32(4)},
         {0x013E, 5, 2, rationals({3127, 10000, 329, 1000})},
         {0x013F, 5, 6, rationals({16, 25, 33, 100, 3, 10, 3, 5, 3, 20, 3, 50})},
         {0x8769, 4, 1, {}, 1}},
        {{0x829A, 5, 1, rationals({1, 125})},
         {0x829D, 5, 1, rationals({28, 5})},
         {0x9204, 10, 1, rationals({0xFFFFFFFE, 3})}},
    };
    // The pixels follow the directories and their values.
    directories[0][5].value = w.U32(std::uint32_t(w.Block(directories).size()));
    return w.Block(directories) + QByteArray(4, '\x80');
}

bool IsTiff(const QByteArray& input)
{
    return input.startsWith(QByteArray("II*\0", 4)) || input.startsWith(QByteArray("MM\0*", 4));
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    FIBITMAP* bitmap = FreeImage_Allocate(16, 16, 24);
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Make");
    FreeImage_SetTagID(tag, 0x010F);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, 6);
    FreeImage_SetTagLength(tag, 6);
    FreeImage_SetTagValue(tag, "Maker");
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", tag);
    FreeImage_DeleteTag(tag);
    const QString path = FuzzFolder() + QStringLiteral("seed.jpg");
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    const QByteArray progressive = Progressive(bitmap);
    FreeImage_Unload(bitmap);
    const QByteArray jpeg = FuzzRead(path);
    // The Huffman tables of the second scan follow the first.
    const qsizetype between = progressive.indexOf("\xFF\xC4", progressive.indexOf("\xFF\xDA"));

    // Sound blocks in both byte orders; damaged ones: a directory that points back to the first,
    // a value that runs past the block, and a block too short for its header; a sound and a
    // damaged block between the scans of a progressive picture.
    const CTiffWriter little(true), big(false);
    std::vector<std::vector<SEntry>> loop = Directories(little);
    loop[1][2].directory = 0;
    std::vector<std::vector<SEntry>> past = Directories(little);
    past[0][0].count = 600;
    return {jpeg,
            WithExif(jpeg, little.Block(Directories(little))),
            WithExif(jpeg, big.Block(Directories(big))),
            WithExif(jpeg, little.Block(loop)),
            WithExif(jpeg, little.Block(past)),
            WithExif(jpeg, QByteArray("II*\0", 4)),
            WithExif(progressive, little.Block(Directories(little)), between),
            WithExif(progressive, little.Block(past), between),
            Tiff(little),
            Tiff(big)};
}

void FuzzOne(const QByteArray& input)
{
    if (!JpegExifIsSound(input))
        FuzzCheck(JpegExifIsSound(JpegWithoutExif(input)), "a damaged block is cut out");
    CExposure exposure;
    exposure.m_sFilePath =
        FuzzWrite(IsTiff(input) ? QStringLiteral("input.tif") : QStringLiteral("input.jpg"), input);
    QMap<int, QString> text, html;
    exposure.GetExif(text, html);
}
