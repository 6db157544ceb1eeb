// Every format the open dialog takes, at the size users bring, read through the confined decode
// helper as the program reads it: each opens upright, at its size, with its four quarters. Qt's
// readers start threads for a picture of this size, which the confinement must let them do.
#include "../support/picture_card.h"
#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "support/dng_writer.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
using TestCard::Card;
using TestCard::IconSmallFirst;
using TestCard::Le16;
using TestCard::Le32;
using TestCard::SizeAndQuarters;

constexpr int kWidth = 3000, kHeight = 2000;

// The same bitmap with the version-4 info header (108 bytes) in place of its version-5 one (124).
QByteArray VersionFour(const QByteArray& v5)
{
    constexpr std::uint32_t kDropped = 124 - 108;
    const auto le32 = [&v5](int at)
    {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | std::uint8_t(v5[at + i]);
        return value;
    };
    QByteArray v4 = v5.left(14) + Le32(108) + v5.mid(18, 108 - 4) + v5.mid(14 + 124);
    v4.replace(2, 4, Le32(std::uint32_t(v4.size())));
    v4.replace(10, 4, Le32(le32(10) - kDropped));
    return v4;
}

// The card as a run-length coded bitmap of half-byte pixels: runs of 254 pixels and a shorter one per
// quarter's row, each row ended, the last one with the end of the picture.
QByteArray Rle4Card(int w, int h)
{
    const QByteArray info = Le32(40) + Le32(std::uint32_t(w)) + Le32(std::uint32_t(h)) + Le16(1) + Le16(4) +
                            Le32(2) + Le32(0) + Le32(2835) + Le32(2835) + Le32(4) + Le32(0);
    // Red, green, blue, yellow, as blue, green, red and a zero.
    const QByteArray palette("\x00\x00\xFF\x00"
                             "\x00\xFF\x00\x00"
                             "\xFF\x00\x00\x00"
                             "\x00\xFF\xFF\x00",
                             16);
    QByteArray codes;
    for (int row = 0; row < h; ++row) // the bottom row first
    {
        const bool top = row >= h / 2;
        for (const int colour : {top ? 0 : 2, top ? 1 : 3})
            for (int left = w / 2; left > 0;)
            {
                const int run = std::min(left, 254);
                codes += char(run);
                codes += char(colour << 4 | colour);
                left -= run;
            }
        codes += QByteArray(row + 1 < h ? "\x00\x00" : "\x00\x01", 2);
    }
    const int pixelsAt = 14 + 40 + 16;
    return QByteArray("BM", 2) + Le32(std::uint32_t(pixelsAt + codes.size())) + Le32(0) + Le32(pixelsAt) +
           info + palette + codes;
}

// An icon of two 256 x 256 entries: an 8-bit one in plain magenta first, then the card at 32 bits.
QByteArray IconOfTwoDepths()
{
    constexpr int kSide = 256;
    const QByteArray mask(kSide * kSide / 8, '\0');
    const auto header = [](int bits)
    { return Le32(40) + Le32(kSide) + Le32(2 * kSide) + Le16(1) + Le16(bits) + QByteArray(24, '\0'); };
    QByteArray palette(256 * 4, '\0');
    palette.replace(0, 4, QByteArray("\xFF\x00\xFF\x00", 4));
    const QByteArray eight = header(8) + palette + QByteArray(kSide * kSide, '\0') + mask;
    QByteArray pixels;
    for (int row = 0; row < kSide; ++row) // the bottom row first
        for (int x = 0; x < kSide; ++x)
        {
            const bool top = row >= kSide / 2, left = x < kSide / 2;
            const char* bgra = top ? (left ? "\x00\x00\xFF\xFF" : "\x00\xFF\x00\xFF")
                                   : (left ? "\xFF\x00\x00\xFF" : "\x00\xFF\xFF\xFF");
            pixels += QByteArray(bgra, 4);
        }
    const QByteArray deep = header(32) + pixels + mask;
    const auto entry = [](int bits, const QByteArray& dib, int at)
    {
        return QByteArray(4, '\0') + Le16(1) + Le16(bits) + Le32(std::uint32_t(dib.size())) +
               Le32(std::uint32_t(at));
    };
    const int at = 6 + 2 * 16;
    return Le16(0) + Le16(1) + Le16(2) + entry(8, eight, at) + entry(32, deep, at + int(eight.size())) +
           eight + deep;
}

class GuardedFormats : public ::testing::Test
{
protected:
    void TearDown() override { EndDecodeHelpers(); }

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return file.fileName();
    }
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    // The card of w x h written by ImageMagick, in the format `target` names (a prefix or the ending).
    QString Convert(const QString& target, const QStringList& options = {}, int w = kWidth, int h = kHeight)
    {
        const QString name = target.section(QLatin1Char(':'), -1);
        const QString prefix =
            target.contains(QLatin1Char(':')) ? target.section(QLatin1Char(':'), 0, 0) + ':' : "";
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), Card(w, h, options) << prefix + Path(name)), 0)
            << name.toStdString();
        return Path(name);
    }
    // The card through the JPEG XR reference encoder, which states 96 dpi.
    QString JpegXr()
    {
        const QString source = Convert(QStringLiteral("BMP3:jxr-source.bmp"));
        EXPECT_EQ(QProcess::execute(QStringLiteral("JxrEncApp"),
                                    {"-i", source, "-o", Path(QStringLiteral("card.jxr")), "-q", "1"}),
                  0);
        return Path(QStringLiteral("card.jxr"));
    }
    // ImageMagick's Targa states its rows from the bottom and holds them from the top: FreeImage writes it.
    QString Targa()
    {
        const QByteArray source = QFile::encodeName(Convert(QStringLiteral("BMP3:targa-source.bmp")));
        FIBITMAP* card = FreeImage_Load(FIF_BMP, source.constData(), 0);
        const QString path = Path(QStringLiteral("card.tga"));
        EXPECT_TRUE(card &&
                    FreeImage_Save(FIF_TARGA, card, QFile::encodeName(path).constData(), TARGA_DEFAULT));
        FreeImage_Unload(card);
        return path;
    }
    QString Dng()
    {
        std::vector<std::uint16_t> rgb(std::size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool top = y < kHeight / 2, left = x < kWidth / 2;
                // Red, green, blue and yellow from the top left.
                const bool r = top == left, g = !left, b = !top && left;
                std::uint16_t* p = rgb.data() + (std::size_t(y) * kWidth + x) * 3;
                p[0] = r ? 65535 : 0;
                p[1] = g ? 65535 : 0;
                p[2] = b ? 65535 : 0;
            }
        const QString path = Path(QStringLiteral("card.dng"));
        EXPECT_TRUE(TestSupport::WriteTestDng(path, "Maker", "Model", kWidth, kHeight, &rgb));
        return path;
    }

    QTemporaryDir m_folder;
};
} // namespace

TEST_F(GuardedFormats, EveryFormatOfTheOpenDialogOpensThroughTheHelperAtItsRealSize)
{
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(DecodeGuarded());
    const QString full = QStringLiteral("3000x2000 RGBY");
    const QString v5 = Convert(QStringLiteral("v5.bmp"));
    const QString v5Deep16 = Convert(QStringLiteral("v5-16.bmp"), {"-define", "bmp:subtype=RGB565"});
    const struct
    {
        QString path;
        QString expected;
        unsigned dotsPerMetre = 0; // 0: not looked at
    } cases[] = {
        // Read through Qt's readers.
        {v5, full},
        {v5Deep16, full},
        {Write(QStringLiteral("v4.bmp"), VersionFour(Read(v5))), full},
        {Write(QStringLiteral("v4-16.bmp"), VersionFour(Read(v5Deep16))), full},
        {Convert(QStringLiteral("BMP3:rle8.bmp"), {"-colors", "16", "-type", "Palette", "-compress", "RLE"}),
         full},
        {Write(QStringLiteral("rle4.bmp"), Rle4Card(kWidth, kHeight)), full},
        {Write(QStringLiteral("png-entry.ico"), IconSmallFirst()), QStringLiteral("256x256 RGBY")},
        // Of two entries of one size the deeper one.
        {Write(QStringLiteral("two-depths.ico"), IconOfTwoDepths()), QStringLiteral("256x256 RGBY")},
        // Turned on its side in the file, with the flag that says so.
        {Convert(QStringLiteral("portrait.pcd"), {}, 512, 768), QStringLiteral("512x768 RGBY")},
        {JpegXr(), full, 3780},
        // Through FreeImage and the other readers in the helper.
        {Convert(QStringLiteral("BMP3:v3.bmp")), full},
        {Convert(QStringLiteral("card.jpg"), {"-quality", "95"}), full},
        {Convert(QStringLiteral("card.jp2")), full},
        {Convert(QStringLiteral("card.j2k")), full},
        {Convert(QStringLiteral("card.tif")), full},
        {Convert(QStringLiteral("card.webp"), {"-define", "webp:lossless=true"}), full},
        {Convert(QStringLiteral("card.gif")), full},
        {Convert(QStringLiteral("card.png")), full},
        {Convert(QStringLiteral("card.psd")), full},
        {Convert(QStringLiteral("card.pcx")), full},
        {Targa(), full},
        {Convert(QStringLiteral("card.exr")), full},
        {Convert(QStringLiteral("card.hdr")), full},
        {Convert(QStringLiteral("card.pfm")), full},
        {Convert(QStringLiteral("card.ppm")), full},
        {Convert(QStringLiteral("card.pgm"), {"-grayscale", "Rec601Luma"}), QStringLiteral("3000x2000 rgby")},
        {Convert(QStringLiteral("card.sgi"), {"-depth", "8"}), full},
        {Convert(QStringLiteral("card.ras")), full},
        {Convert(QStringLiteral("card.dds"), {"-define", "dds:compression=none"}), full},
        {Dng(), full},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        FIBITMAP* bitmap = LoadImageToFiBitmap(c.path, nullptr);
        EXPECT_EQ(SizeAndQuarters(bitmap).toStdString(), c.expected.toStdString())
            << ImageLoadProblemText(LastImageLoadProblem()).toStdString();
        if (bitmap && c.dotsPerMetre > 0)
        {
            EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), c.dotsPerMetre);
        }
        if (bitmap) FreeImage_Unload(bitmap);
    }
}
