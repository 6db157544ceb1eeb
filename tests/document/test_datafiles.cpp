/*
 * Checks that a byte buffer stored as a set of part files reads back unchanged, and that the image
 * filters undo themselves as closely as each one can. The storage tests share a fixture with a
 * fresh temporary folder and 8 threads, and steer splitting through a flag behind a registered
 * query, so the part sizes can be worked out by hand. They write, sometimes alter the files on
 * disk, then read into a prefilled buffer. The filter tests work on buffers in memory, encoding
 * and then decoding with the same dimensions and flags.
 */
#include "document/datafiles.h"

#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace
{
// Answer given by SplitQuery. It lives at file level because a plain function has no other place
// to keep it; SetUp puts it back to true, so a test may change it freely.
bool g_split = true;
bool SplitQuery()
{
    return g_split;
}

// Thread count, compression and the split query belong to the process and outlive a test, so they
// are saved or set before each test and put back after it.
class DataFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here skips the rest of SetUp but TearDown still runs, and then restores the
        // initial values of the two saved members.
        ASSERT_TRUE(m_dir.isValid());
        m_savedThreads = MP_UI_GetThreadCount();
        m_savedCompression = MP_UI_GetFileCompression();
        SetMultithreadCompressionQuery(&SplitQuery);
        g_split = true;
        MP_SetThreadCount(8);
    }
    void TearDown() override
    {
        MP_SetThreadCount(m_savedThreads);
        MP_UI_SetFileCompression(m_savedCompression);
        SetMultithreadCompressionQuery(nullptr);
    }
    QString Base() const { return m_dir.filePath("CMap0000.dat"); }

    QTemporaryDir m_dir;
    int m_savedThreads = 1;
    int m_savedCompression = 1;
};

// Counts up from 7 and wraps from 255 to 0. Bytes(100) holds 7 to 106, so neither 0 nor 0xEE
// occurs in it and an unfilled byte in a read buffer stands out.
std::vector<unsigned char> Bytes(std::size_t n)
{
    std::vector<unsigned char> v(n);
    std::iota(v.begin(), v.end(), static_cast<unsigned char>(7));
    return v;
}
} // namespace

TEST(DataPartSizesTest, SplitAndCapRules)
{
    struct Case
    {
        std::uint32_t bytes;
        bool split;
        int threads;
        std::vector<std::uint32_t> sizes;
    };
    // With splitting on, the part size is the byte count divided by the threads, rounded up: 100
    // over 8 gives 13, so seven parts take 91 bytes and the last takes 9. Rounding up can use
    // fewer parts than threads, as 9 over 8 gives size 2 and five parts. Zero threads count as
    // one, zero bytes give no part, and the cap cuts further whether or not splitting is on.
    const Case cases[] = {
        {100, true, 8, {13, 13, 13, 13, 13, 13, 13, 9}},
        {9, true, 8, {2, 2, 2, 2, 1}},
        {3, true, 4, {1, 1, 1}},
        {5, true, 0, {5}},
        {0, true, 8, {}},
        {DATAFILE_PART_CAP, false, 8, {DATAFILE_PART_CAP}},
        {DATAFILE_PART_CAP + 1u, false, 8, {DATAFILE_PART_CAP, 1}},
        {0xFFFFFFFFu, true, 1, {DATAFILE_PART_CAP, DATAFILE_PART_CAP, 0xFFFFFFFFu - 2 * DATAFILE_PART_CAP}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataPartSizes(c.bytes, c.split, c.threads), c.sizes) << c.bytes << " over " << c.threads;
    // Part 0 keeps the bare name; the number is appended from part 1 on.
    EXPECT_EQ(DataPartName("B.dat", 0), "B.dat");
    EXPECT_EQ(DataPartName("B.dat", 12), "B.dat12");
}

TEST_F(DataFiles, HundredBytesOverEightThreadsGiveEightNumberedParts)
{
    const auto data = Bytes(100);
    ASSERT_EQ(WriteDataFile(data.data(), 100, Base()), 0);
    for (int i = 0; i < 8; ++i)
    {
        QFile part(DataPartName(Base(), i));
        ASSERT_TRUE(part.open(QIODevice::ReadOnly)) << i;
        // qUncompress returns an empty array for data it cannot unpack, so a part in another
        // format fails this size check as well.
        EXPECT_EQ(qUncompress(part.readAll()).size(), i < 7 ? 13 : 9) << i;
    }
    EXPECT_FALSE(QFile::exists(Base() + "8"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 8) << "no temporary files left";

    std::vector<unsigned char> back(100, 0);
    EXPECT_TRUE(ReadDataFile(back.data(), 100, Base()));
    EXPECT_EQ(back, data);
}

TEST_F(DataFiles, ReaderAcceptsAnySplitWithAndWithoutCompression)
{
    const auto data = Bytes(1000);
    for (int compression : {1, 0})
        for (bool split : {true, false})
        {
            MP_UI_SetFileCompression(compression);
            g_split = split;
            ASSERT_EQ(WriteDataFile(data.data(), 1000, Base()), 0);
            // Reading under the opposite setting shows that the reader does not depend on the
            // current split choice. From the second round on, the folder has also been used by an
            // earlier write with a different split.
            g_split = !split;
            std::vector<unsigned char> back(1000, 0);
            EXPECT_TRUE(ReadDataFile(back.data(), 1000, Base())) << compression << split;
            EXPECT_EQ(back, data) << compression << split;
        }
}

TEST_F(DataFiles, ReadStopsAtMissingPartAndNeverOverrunsTheBuffer)
{
    const auto data = Bytes(100);
    ASSERT_EQ(WriteDataFile(data.data(), 100, Base()), 0);

    // Missing part 3: parts 0..2 are read, the rest stays as it was, the read fails.
    ASSERT_TRUE(QFile::remove(Base() + "3"));
    // The three parts before the gap hold 3 * 13 = 39 bytes; from there on the filler must
    // survive.
    std::vector<unsigned char> back(100, 0xEE);
    EXPECT_FALSE(ReadDataFile(back.data(), 100, Base()));
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 39, data.begin()));
    EXPECT_TRUE(std::all_of(back.begin() + 39, back.end(), [](unsigned char b) { return b == 0xEE; }));

    // Expecting fewer bytes than the parts hold: the part that does not fit is not copied.
    std::vector<unsigned char> guarded(40, 0xEE);
    EXPECT_FALSE(ReadDataFile(guarded.data(), 20, Base()));
    EXPECT_TRUE(std::equal(guarded.begin(), guarded.begin() + 13, data.begin()));
    EXPECT_TRUE(std::all_of(guarded.begin() + 13, guarded.end(), [](unsigned char b) { return b == 0xEE; }));

    // A damaged part.
    QFile part0(Base());
    ASSERT_TRUE(part0.open(QIODevice::WriteOnly));
    // The first four bytes are the big-endian length header that qUncompress expects, here 13,
    // followed by seven bytes that are no zlib stream. The length 11 is passed because the literal
    // starts with a zero byte.
    part0.write("\x00\x00\x00\x0Dgarbage", 11);
    part0.close();
    EXPECT_FALSE(ReadDataFile(back.data(), 100, Base()));
}

TEST_F(DataFiles, UnwritablePartFailsAndKeepsNoFile)
{
    const auto data = Bytes(100);
    const QString base = m_dir.filePath("missing/folder/CMap0000.dat");
    EXPECT_NE(WriteDataFile(data.data(), 100, base), 0);
    g_split = false;
    EXPECT_NE(WriteDataFile(data.data(), 100, base), 0);
    // Zero bytes make zero parts, so the write succeeds without creating a file.
    EXPECT_EQ(WriteDataFile(data.data(), 0, Base()), 0);
    EXPECT_FALSE(QFile::exists(Base()));
}

// A write that failed on a full disk removed the part it could not write and left the ones written
// on other threads: the removal takes every part of the set and nothing of another name.
TEST_F(DataFiles, RemovalTakesEveryPartAlsoPastAGapAndNoOtherFile)
{
    // Number 1 is absent, so a removal that counted up until the first missing file would leave 2,
    // 3 and 11 behind.
    const QStringList set = {"CMap0000.dat", "CMap0000.dat2", "CMap0000.dat3", "CMap0000.dat11"};
    // Each name differs from a part name in one way: extra letters before or after the extension,
    // a suffix that is not purely digits, other letter case, or another base. No two names in both
    // lists differ by case alone, so they stay separate files on a case-insensitive file system
    // too.
    const QStringList others = {"CMap0000B.dat", "CMap0000.data", "CMap0000.dat2x", "cmap0000.dat1",
                                "MWMap0000.dat"};
    for (const QString& name : set + others)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RemoveDataFile(Base());
    QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    QStringList expected = others;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

// ---------------------------------------------------------------------------------------------

namespace
{
// Three interleaved channels per pixel. The raw generator output is used without a distribution,
// so a seed gives the same image on every platform. The smooth form is a ramp with noise of 0 to
// 63; at the sizes used here it peaks at 18463, well below the 16-bit limit.
std::vector<std::uint16_t> RandomImage(int w, int h, unsigned seed, bool smooth)
{
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    smooth ? std::uint16_t(8000 + 300 * x + 200 * y + 1000 * c + rng() % 64)
                           : std::uint16_t(rng() & 0xFFFF);
    return img;
}
} // namespace

TEST(DataFiltersTest, DifferencesEncodeHalvedStepsAndDropTheLowBit)
{
    // The first channel halves to 500, 500, 501, so the stored steps are 0 and 1 on top of 0x8000.
    // Decoding adds doubled steps to the first value: 1000, 1000, 1002.
    std::vector<std::uint16_t> row = {1000, 7, 7, 1001, 7, 7, 1003, 7, 7};
    ASSERT_TRUE(MP_EncodeDataFilters(row.data(), 3, 1, 2));
    EXPECT_EQ(row[0], 1000);
    EXPECT_EQ(row[3], 0x8000);
    EXPECT_EQ(row[6], 0x8001);
    ASSERT_TRUE(MP_DecodeDataFilters(row.data(), 3, 1, 2));
    EXPECT_EQ(row[0], 1000);
    EXPECT_EQ(row[3], 1000);
    EXPECT_EQ(row[6], 1002);

    const int w = 17, h = 5;
    const auto original = RandomImage(w, h, 3, false);
    auto img = original;
    ASSERT_TRUE(MP_EncodeDataFilters(img.data(), w, h, 2));
    ASSERT_TRUE(MP_DecodeDataFilters(img.data(), w, h, 2));
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
        {
            const std::size_t first = std::size_t(y) * w * 3 + c;
            EXPECT_EQ(img[first], original[first]);
            for (int x = 1; x < w; ++x)
            {
                const std::size_t i = first + std::size_t(x) * 3;
                // Each decoded value takes its low bit from the first pixel of its row: after a
                // first value of 1001, a 1004 comes back as 2 * 502 + 1 = 1005.
                EXPECT_EQ(img[i], 2 * (original[i] >> 1) + (original[first] & 1)) << x << "," << y;
            }
        }
}

TEST(DataFiltersTest, BytePlanesRegroupAndRestoreExactly)
{
    std::vector<std::uint16_t> px = {0x0201, 0x0403, 0x0605, 0x1211, 0x1413, 0x1615};
    const auto original = px;
    ASSERT_TRUE(MP_EncodeDataFilters(px.data(), 2, 1, 1));
    const auto* b = reinterpret_cast<const unsigned char*>(px.data());
    const std::vector<unsigned char> planes(b, b + 12);
    // The low bytes come first, channel by channel, then the high bytes in the same order.
    EXPECT_EQ(planes, (std::vector<unsigned char>{0x01, 0x11, 0x03, 0x13, 0x05, 0x15, 0x02, 0x12, 0x04, 0x14,
                                                  0x06, 0x16}));
    ASSERT_TRUE(MP_DecodeDataFilters(px.data(), 2, 1, 1));
    EXPECT_EQ(px, original);

    auto img = RandomImage(9, 7, 5, false);
    const auto copy = img;
    ASSERT_TRUE(MP_EncodeDataFilters(img.data(), 9, 7, 1));
    ASSERT_TRUE(MP_DecodeDataFilters(img.data(), 9, 7, 1));
    EXPECT_EQ(img, copy);
}

TEST(DataFiltersTest, ImageWithoutFullBlockPassesTheTransformUnchanged)
{
    for (std::uint8_t flags : {4, 8})
    {
        auto img = RandomImage(7, 7, 11, false);
        const auto original = img;
        ASSERT_TRUE(MP_EncodeDataFilters(img.data(), 7, 7, flags));
        // The planes, R then G then B, each in pixel order.
        for (std::size_t i = 0; i < 49; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                ASSERT_EQ(img[c * 49 + i], original[i * 3 + c]) << int(flags);
        ASSERT_TRUE(MP_DecodeDataFilters(img.data(), 7, 7, flags));
        EXPECT_EQ(img, original) << int(flags);
    }
}

TEST(DataFiltersTest, ForwardTransformOfAConstantBlockIsItsScaledMean)
{
    std::vector<std::uint16_t> plane(64, 1000), coeff(64, 0);
    MP_ForwardDCT8x8(plane.data(), coeff.data(), 8, 8);
    // An orthonormal 8x8 transform turns a constant block into one coefficient of 8 times the
    // value. It is divided by 64 and stored around 32767, which therefore stands for zero in the
    // other 63.
    EXPECT_EQ(coeff[0], 32767 + 125); // 8 * 1000 / 64
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(coeff[i], 32767) << i;
    std::vector<std::uint16_t> back(64, 0);
    MP_InverseDCT8x8(coeff.data(), back.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(back[i], 1000, 1) << i;
}

TEST(DataFiltersTest, BlockTransformRoundTripIsCloseAndStripsExact)
{
    struct Case
    {
        int w, h;
        std::uint8_t flags;
    };
    for (const Case c : {Case{16, 16, 4}, Case{16, 16, 8}, Case{21, 13, 8}, Case{21, 13, 4}})
    {
        auto img = RandomImage(c.w, c.h, 17, true);
        const auto original = img;
        ASSERT_TRUE(MP_EncodeDataFilters(img.data(), c.w, c.h, c.flags));
        // Without this, an encoder and decoder that both did nothing would pass.
        EXPECT_NE(img, original);
        ASSERT_TRUE(MP_DecodeDataFilters(img.data(), c.w, c.h, c.flags));
        // Rounds down to whole blocks: 21x13 gives 16x8, so columns 16 to 20 and rows 8 to 12 form
        // the strips that must come back exactly.
        const int w8 = c.w / 8 * 8, h8 = c.h / 8 * 8;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                {
                    const std::size_t i = (std::size_t(y) * c.w + x) * 3 + ch;
                    if (x < w8 && y < h8)
                        EXPECT_NEAR(img[i], original[i], 64) << c.w << "x" << c.h << " " << x << "," << y;
                    else
                        EXPECT_EQ(img[i], original[i]) << c.w << "x" << c.h << " strip " << x << "," << y;
                }
    }
}

// A data folder from elsewhere may hold links in place of the parts: a save puts a regular file
// of its own there and leaves the file the link points to as it was; the reader takes no link.
TEST_F(DataFiles, LinksInPlaceOfPartsAreReplacedAndNeverRead)
{
    QTemporaryDir outside;
    const QString target = outside.filePath("bashrc");
    {
        // The inner scope closes the file, so its content is on disk before the links are made and
        // the parts written.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const auto data = Bytes(100);
    for (int part : {0, 2})
        ASSERT_TRUE(QFile::link(target, DataPartName(Base(), part)));
    ASSERT_EQ(WriteDataFile(data.data(), 100, Base()), 0);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    for (int part : {0, 2})
        EXPECT_FALSE(QFileInfo(DataPartName(Base(), part)).isSymLink()) << part;
    std::vector<unsigned char> back(100, 0);
    EXPECT_TRUE(ReadDataFile(back.data(), 100, Base()));
    EXPECT_EQ(back, data);

    // A part that is a link to a copy of itself is refused by the reader and the digest.
    const QString copy = outside.filePath("part2");
    // The copy holds bytes the reader has just accepted, so the refusal below comes from the link
    // and not from the content.
    ASSERT_TRUE(QFile::copy(DataPartName(Base(), 2), copy));
    ASSERT_TRUE(QFile::remove(DataPartName(Base(), 2)));
    ASSERT_TRUE(QFile::link(copy, DataPartName(Base(), 2)));
    EXPECT_FALSE(ReadDataFile(back.data(), 100, Base()));
    EXPECT_TRUE(DataFileDigest(100, Base()).isEmpty());
}
