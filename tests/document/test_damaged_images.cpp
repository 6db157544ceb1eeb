// Damaged and hostile image files: none may crash the program or make it allocate what the header
// claims, and each is reported.
#include "../support/byte_name.h"
#include "../support/damaged_exif.h"
#include "../support/picture_card.h"
#include "../support/test_support.h"
#include "document/exposure.h"
#include "document/imagefile.h"
#include "document/jpegexif.h"
#include "document/jpegscan.h"
#include "services/progress.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Collects the texts the loader threads send.
class RecordingRun : public ProgressRun
{
public:
    RecordingRun()
    {
        connect(
            this, &ProgressRun::sendMessage, this,
            [this](SMessage message, f32)
            {
                QMutexLocker lock(&m_mutex);
                if (!message.m_sText.isEmpty()) m_texts << message.m_sText;
            },
            Qt::DirectConnection);
        g_pProgressThread = this;
    }
    ~RecordingRun() override { g_pProgressThread = nullptr; }
    void finish() override {}
    QStringList Texts()
    {
        QMutexLocker lock(&m_mutex);
        return m_texts;
    }

private:
    QMutex m_mutex;
    QStringList m_texts;
};

// A real 16 × 16 JPEG of a pattern, a few hundred bytes; JPEG_PROGRESSIVE in flags makes it one of
// several scans.
QByteArray SmallJpeg(int flags = 0)
{
    FIBITMAP* bitmap = FreeImage_Allocate(16, 16, 24);
    for (unsigned y = 0; y < 16; ++y)
    {
        BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < 16 * 3; ++x)
            row[x] = BYTE((x * 37 + y * 101) ^ (x * y));
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_QUALITYGOOD | flags);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    QByteArray jpeg(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return jpeg;
}

QByteArray ExifSegment(const QByteArray& tiff)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    return segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
}

QByteArray WithExif(QByteArray jpeg, const QByteArray& tiff)
{
    return jpeg.insert(2, ExifSegment(tiff));
}

using TestCard::Card;
using TestCard::IconSmallFirst;
using TestCard::Le16;
using TestCard::Le32;
using TestCard::Png;
using TestCard::SizeAndQuarters;

QByteArray Entry(int tag, int type, std::uint32_t count, std::uint32_t value)
{
    return Le16(tag) + Le16(type) + Le32(count) + Le32(value);
}

// TIFF header (little-endian) with its first directory at offset 8.
QByteArray Tiff(const QByteArray& directories)
{
    return QByteArray("II*\0", 4) + Le32(8) + directories;
}

// A Windows bitmap info header as BMP and ICO files carry it.
QByteArray InfoHeader(int width, int height, int bits)
{
    return Le32(40) + Le32(std::uint32_t(width)) + Le32(std::uint32_t(height)) + Le16(1) + Le16(bits) +
           QByteArray(24, '\0');
}

class DamagedImages : public ::testing::Test
{
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST(JpegExif, DirectoriesEntriesAndValuesMustLieInsideTheBlock)
{
    struct Case
    {
        const char* what;
        QByteArray tiff;
        bool sound;
    };
    const Case cases[] = {
        {"one short entry", Tiff(Le16(1) + Entry(0x0112, 3, 1, 6) + Le32(0)), true},
        {"no room for the next offset", Tiff(Le16(1) + Entry(0x0112, 3, 1, 6)), true},
        {"65535 entries", Tiff(Le16(0xFFFF) + Entry(0x0112, 3, 1, 6)), false},
        {"first directory outside", QByteArray("II*\0", 4) + Le32(0x7FFFFFF0), false},
        // The decoder reads the header itself as a directory of thousands of entries.
        {"first directory at 0", QByteArray("II*\0", 4) + Le32(0) + Le16(0) + Le32(0), false},
        {"EXIF directory at 0", Tiff(Le16(1) + Entry(0x8769, 4, 1, 0) + Le32(0)), false},
        {"value outside", Tiff(Le16(1) + Entry(0x010F, 2, 200, 14) + Le32(0)), false},
        {"value count overflowing", Tiff(Le16(1) + Entry(0x010F, 5, 0x40000000, 8) + Le32(0)), false},
        {"EXIF directory outside", Tiff(Le16(1) + Entry(0x8769, 4, 1, 5000) + Le32(0)), false},
        {"directory pointing at itself", Tiff(Le16(1) + Entry(0x8769, 4, 1, 8) + Le32(0)), false},
        {"next directory looping", Tiff(Le16(0) + Le32(8)), false},
        {"unknown byte order", QByteArray("XX*\0", 4) + Le32(8) + Le16(0), false},
        {"EXIF directory inside",
         Tiff(Le16(1) + Entry(0x8769, 4, 1, 26) + Le32(0) + Le16(1) + Entry(0x829A, 5, 1, 44) + Le32(0) +
              Le32(1) + Le32(250)),
         true},
    };
    const QByteArray jpeg = SmallJpeg();
    for (const Case& c : cases)
    {
        const QByteArray file = WithExif(jpeg, c.tiff);
        EXPECT_EQ(JpegExifIsSound(file), c.sound) << c.what;
        // The block stays as a segment of its length, without its signature.
        EXPECT_EQ(JpegWithoutExif(file), QByteArray(file).replace(6, 6, QByteArray(6, '\0'))) << c.what;
    }
    EXPECT_TRUE(JpegExifIsSound(QByteArray("not a jpeg")));
    EXPECT_TRUE(JpegExifIsSound(jpeg));
}

namespace
{
// The block of the 354-byte kind of file that made the decoder read far past it.
QByteArray BombTiff()
{
    return Tiff(Le16(0xFFFF) + Entry(0x0112, 3, 1, 6) + Entry(0x010F, 2, 9, 8));
}

QByteArray ExifBomb(const QByteArray& jpeg)
{
    return WithExif(jpeg, BombTiff());
}

// Where the first scan of a progressive JPEG ends: at the Huffman tables of the second.
qsizetype AfterFirstScan(const QByteArray& progressive)
{
    return progressive.indexOf("\xFF\xC4", progressive.indexOf("\xFF\xDA"));
}

// A bitmap whose header asks for 20000 × 20000 pixels.
QByteArray HugeBmp()
{
    return QByteArray("BM", 2) + Le32(14 + 40 + 16) + Le32(0) + Le32(54) + InfoHeader(20000, 20000, 24) +
           QByteArray(16, '\0');
}

// A 16 x 16 floating-point RGB picture as FreeImage writes it.
QByteArray SavedFloats(FREE_IMAGE_FORMAT format)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 16, 16);
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    if (FreeImage_SaveToMemory(format, bitmap, memory, 0))
    {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

QString TooLargeText()
{
    return QStringLiteral("Bilddatei übersteigt die Maximalgröße der %1-Bit-Version.")
        .arg(QSysInfo::WordSize);
}
} // namespace

// The decoder finds EXIF blocks after stray bytes and fill bytes, between the scans of a
// progressive picture and behind markers it does not know (FreeImage lets it read on there): a
// block counts wherever its marker and signature stand, and the cut leaves none to read.
TEST(JpegExif, ABlockCountsWhereverItStandsAndTheCutLeavesNoneToRead)
{
    const QByteArray jpeg = SmallJpeg();
    const QByteArray progressive = SmallJpeg(JPEG_PROGRESSIVE);
    const qsizetype between = AfterFirstScan(progressive);
    ASSERT_GT(between, 0);
    const QByteArray bomb = ExifSegment(BombTiff());
    const QByteArray start = jpeg.left(2), rest = jpeg.mid(2);
    // A segment's marker and length without its 0xFF: had the cut taken out the damaged block, the
    // fill byte before it would have stood in front of this and made a block running past the end.
    const QByteArray headless = QByteArray("\xE1\x00\xA2"
                                           "Exif\0\0"
                                           "\0\0\0",
                                           13);
    struct Case
    {
        const char* what;
        QByteArray before, after; // the bytes around the damaged block
    };
    const Case cases[] = {
        {"a fill byte before it, a segment without its 0xFF after it", start + "\xFF", headless},
        {"fill bytes before it", start + "\xFF\xFF", rest},
        {"stray bytes before it", start + "ab", rest},
        {"0xFF 0x00 before it", start + QByteArray("\xFF\0", 2), rest},
        {"a restart marker before it", start + "\xFF\xD0", rest},
        {"a comment of a broken length before it", start + QByteArray("\xFF\xFE\0\0", 4), rest},
        {"a marker the decoder does not know, whose length would cover it", start + "\xFF\x69\x87\x10", rest},
        {"between scans", progressive.left(between), progressive.mid(between)},
        {"after the end of the image", jpeg, {}},
    };
    for (const Case& c : cases)
    {
        const QByteArray file = c.before + bomb + c.after;
        EXPECT_FALSE(JpegExifIsSound(file)) << c.what;
        // Only the signature goes: every segment keeps its place and length.
        const QByteArray cut = JpegWithoutExif(file);
        EXPECT_TRUE(cut == QByteArray(file).replace(c.before.size() + 4, 6, QByteArray(6, '\0'))) << c.what;
        EXPECT_TRUE(JpegExifIsSound(cut)) << c.what;
    }
    const QByteArray sound = ExifSegment(Tiff(Le16(1) + Entry(0x0112, 3, 1, 6) + Le32(0)));
    EXPECT_TRUE(JpegExifIsSound(progressive.left(between) + sound + progressive.mid(between)));
    // A length too short for the signature and the TIFF header.
    EXPECT_FALSE(JpegExifIsSound(start +
                                 QByteArray("\xFF\xE1\x00\x07"
                                            "Exif\0\0",
                                            10) +
                                 sound.mid(10) + rest));
}

TEST_F(DamagedImages, EachLoadsOrIsRefusedWithoutCrashingAndSaysWhy)
{
    const QByteArray jpeg = SmallJpeg();
    const QByteArray exifBomb = ExifBomb(jpeg);
    const QByteArray progressive = SmallJpeg(JPEG_PROGRESSIVE);
    const qsizetype between = AfterFirstScan(progressive);
    const QByteArray bmp = HugeBmp();
    const QByteArray ico = Le16(0) + Le16(1) + Le16(1) + QByteArray(4, '\0') + Le16(1) + Le16(32) + Le32(40) +
                           Le32(22) + InfoHeader(100000, 200000, 32);
    const QByteArray shortIco =
        Le16(0) + Le16(1) + Le16(1) + QByteArray(4, '\0') + Le16(1) + Le16(32) + QByteArray(1, '\x28');
    ASSERT_EQ(shortIco.size(), 15);

    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool picture;
        ImageLoadProblem problem;
    };
    const Case cases[] = {
        {"exif.jpg", exifBomb, true, ImageLoadProblem::ExifDropped},
        {"scans.jpg", progressive.left(between) + ExifSegment(BombTiff()) + progressive.mid(between), true,
         ImageLoadProblem::ExifDropped},
        {"cut.jpg", jpeg.left(jpeg.size() - 40), false, ImageLoadProblem::Damaged},
        {"huge.bmp", bmp, false, ImageLoadProblem::TooLarge},
        {"huge.ico", ico, false, ImageLoadProblem::TooLarge},
        {"whole.jpg", jpeg, true, ImageLoadProblem::None},
    };
    RecordingRun run;
    CImageLoader loader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.name, c.bytes);
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        EXPECT_EQ(LastImageLoadProblem(), c.problem);
        EXPECT_EQ(bitmap != nullptr, c.picture);
        if (bitmap)
        {
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
            FreeImage_Unload(bitmap);
        }
        loader.AddFile(path, true);
    }
    // A 15-byte icon: whatever FreeImage makes of it, the program goes on.
    if (FIBITMAP* bitmap = LoadImageToFiBitmap(Write("short.ico", shortIco), nullptr))
        FreeImage_Unload(bitmap);

    loader.Run();
    for (FIBITMAP* bitmap : loader.m_vecBitmaps)
        if (bitmap) FreeImage_Unload(bitmap);
    const QStringList texts = run.Texts();
    // The size error names the program's own word size.
    const QString tooLarge = TooLargeText();
    const QString dropped = QStringLiteral(": Die EXIF-Daten sind fehlerhaft und wurden weggelassen.");
    for (const QString& expected :
         {"exif.jpg" + dropped, "scans.jpg" + dropped, QStringLiteral("cut.jpg: Datei ist beschädigt"),
          "huge.bmp: " + tooLarge, "huge.ico: " + tooLarge})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << "\n"
                                              << texts.join('\n').toStdString();
    EXPECT_FALSE(texts.join('\n').contains("whole.jpg: "));
    EXPECT_FALSE(texts.join('\n').contains("exif.jpg: Datei")) << "a photo that opens is not damaged";
}

// Damage to a real photo's EXIF costs the EXIF, never the photo: a block whose counts or offsets
// lie is left out and the picture loads whole, also when the block is cut short and its rest lies
// as stray bytes before the next segment. Stray bytes change no pixel. A block that swallows the
// quantisation tables, a cut-off scan, and a cut-off scan behind stray bytes (the decoder's first
// warning is about the stray bytes) leave no photo. The same holds when only the header is read,
// as for the EXIF window.
TEST_F(DamagedImages, DamageToAPhotosExifCostsOnlyTheExif)
{
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    if (photo.isEmpty()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    struct Expected
    {
        ImageLoadProblem problem;
        JpegDecoderWords words; // of the bytes as they are in the file
    };
    const std::map<std::string, Expected> expected = {
        {"whole.jpg", {ImageLoadProblem::None, JpegDecoderWords::None}},
        {"exif_short.jpg", {ImageLoadProblem::ExifDropped, JpegDecoderWords::StrayBytes}},
        {"exif_long.jpg", {ImageLoadProblem::Damaged, JpegDecoderWords::Damage}},
        {"exif_count.jpg", {ImageLoadProblem::ExifDropped, JpegDecoderWords::None}},
        {"exif_offset.jpg", {ImageLoadProblem::ExifDropped, JpegDecoderWords::None}},
        {"stray.jpg", {ImageLoadProblem::None, JpegDecoderWords::StrayBytes}},
        {"cut.jpg", {ImageLoadProblem::Damaged, JpegDecoderWords::Damage}},
        {"exif_short_cut.jpg", {ImageLoadProblem::Damaged, JpegDecoderWords::Damage}},
    };
    const auto files = TestSupport::DamagedExifJpegs(photo);
    ASSERT_EQ(files.size(), expected.size());
    for (const TestSupport::DamagedExifJpeg& file : files)
    {
        SCOPED_TRACE(file.name);
        const Expected& e = expected.at(file.name);
        EXPECT_EQ(JpegDecoderSays(file.bytes), e.words);
        const QString path = Write(file.name, file.bytes);
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        EXPECT_EQ(LastImageLoadProblem(), e.problem);
        const bool opens = e.problem != ImageLoadProblem::Damaged;
        ASSERT_EQ(bitmap != nullptr, opens);
        if (bitmap)
        {
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
            EXPECT_EQ(FreeImage_GetHeight(bitmap), 400u);
            FreeImage_Unload(bitmap);
        }
        // The EXIF window reads only the header; a picture that cannot be decoded opens no such window.
        if (!opens) continue;
        FIBITMAP* header = LoadFiBitmapU(FIF_JPEG, path, FIF_LOAD_NOPIXELS);
        EXPECT_EQ(LastImageLoadProblem(), e.problem);
        ASSERT_NE(header, nullptr);
        FITAG* make = nullptr;
        EXPECT_EQ(FreeImage_GetMetadata(FIMD_EXIF_MAIN, header, "Make", &make) != 0,
                  e.problem == ImageLoadProblem::None);
        FreeImage_Unload(header);
    }
    EXPECT_EQ(JpegDecoderSays(QByteArray("not a jpeg")), JpegDecoderWords::Damage);
    EXPECT_EQ(JpegDecoderSays(QByteArray()), JpegDecoderWords::Damage);
}

// Reading a file through, as the main window does before it lets an open photo go: true for each
// file the series can take; a refused file says why in one line that names it, while one that
// gives a picture says nothing here (its load will).
TEST_F(DamagedImages, ReadingThroughTellsWhatTheSeriesCanTakeInOneLine)
{
    const QByteArray jpeg = SmallJpeg();
    QByteArray words;
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("words.tif"));
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_UINT32, 16, 16);
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, path.constData(), 0));
        FreeImage_Unload(bitmap);
        QFile file(QString::fromLocal8Bit(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        words = file.readAll();
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool taken;
        QString line; // empty: none
    };
    const Case cases[] = {
        {"whole.jpg", jpeg, true, {}},
        {"exif.jpg", ExifBomb(jpeg), true, {}},
        {"cut.jpg", jpeg.left(jpeg.size() - 40), false, "Datei ist beschädigt"},
        {"empty.jpg", QByteArray(), false, "Datei ist leer"},
        {"notes.txt", "not a picture", false, "Datei ist kein Bild"},
        {"huge.bmp", HugeBmp(), false, TooLargeText()},
        {"words.tif", words, false, "Das Pixelformat der Bilddatei wird nicht unterstützt."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingRun run;
        AddProgressStep(1, 0);
        EXPECT_EQ(ReadImageFileThrough(Write(c.name, c.bytes)), c.taken);
        const QStringList expected =
            c.line.isEmpty() ? QStringList() : QStringList{QString(c.name) + ": " + c.line};
        EXPECT_EQ(run.Texts().join('\n').toStdString(), expected.join('\n').toStdString());
    }
}

// Each file that gives no picture says why in one line that names it, whether the load reads it
// through first or loads it on its threads: a FIFO or a folder is never opened (the test would wait
// for its timeout), an unreadable or empty file is told apart from one that is no picture and from
// a damaged one.
TEST_F(DamagedImages, ARefusedFileSaysWhyInOneLine)
{
    const QByteArray jpeg = SmallJpeg();
    const auto special = [this](const char* name, int (*make)(const char*))
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(make(QFile::encodeName(path).constData()), 0) << name;
        return path;
    };
    struct Case
    {
        QString path;
        QString line; // empty: it loads
    };
    std::vector<Case> cases = {
        {Write("whole.jpg", jpeg), {}},
        {Write("text.tif", "II this is only text"), "text.tif: Datei ist kein Bild"},
        {Write("empty.jpg", {}), "empty.jpg: Datei ist leer"},
        {Write("cut.jpg", jpeg.left(jpeg.size() - 40)), "cut.jpg: Datei ist beschädigt"},
        {special("fifo.jpg", [](const char* p) { return ::mkfifo(p, 0600); }), "fifo.jpg: keine Datei"},
        {special("folder.tif", [](const char* p) { return ::mkdir(p, 0700); }),
         "folder.tif: ein Ordner, keine Datei"},
    };
    // A missing file says so in every branch of the loader (JPEG reads the file itself); so does a
    // link that points nowhere. A name that is no UTF-8 cannot be opened and says that.
    const QString dangling = m_dir.filePath("dangling.jpg");
    ASSERT_TRUE(QFile::link(m_dir.filePath("gone.jpg"), dangling));
    const TestSupport::ByteNamedFile latin1(m_dir.path(), "caf\xE9.jpg", jpeg);
    ASSERT_TRUE(latin1.Made());
    cases.push_back({m_dir.filePath("nothere.jpg"), "nothere.jpg: Datei nicht gefunden"});
    cases.push_back({m_dir.filePath("nothere.png"), "nothere.png: Datei nicht gefunden"});
    cases.push_back({dangling, "dangling.jpg: Datei nicht gefunden"});
    cases.push_back(
        {latin1.Path(), QString::fromUtf8("caf\uFFFD.jpg: Der Dateiname ist kein gültiges UTF-8")});
    // HEIF and AVIF are named for their format by their content, whatever their name; a video starts
    // with the same box but brands of its own, and is no picture.
    const QByteArray video = QByteArray("\0\0\0\x18"
                                        "ftypisom\0\0\x02\0isomiso2",
                                        24) +
                             QByteArray(200, '\0');
    cases.push_back({Write("o.heic", TestSupport::IsoMediaPictureStart("heic")),
                     "o.heic: Das Format HEIC wird nicht gelesen"});
    cases.push_back({Write("phone.jpg", TestSupport::IsoMediaPictureStart("heic")),
                     "phone.jpg: Das Format HEIC wird nicht gelesen"});
    cases.push_back({Write("o.heif", TestSupport::IsoMediaPictureStart("mif1")),
                     "o.heif: Das Format HEIF wird nicht gelesen"});
    cases.push_back({Write("o.avif", TestSupport::IsoMediaPictureStart("avif")),
                     "o.avif: Das Format AVIF wird nicht gelesen"});
    cases.push_back({Write("clip.heic", video), "clip.heic: Datei ist kein Bild"});
    // Root reads a file of mode 000 all the same; the mapping of a refused open is tested with the
    // file check itself.
    if (::geteuid() != 0)
    {
        const QString locked = Write("locked.jpg", jpeg);
        ASSERT_TRUE(QFile::setPermissions(locked, {}));
        cases.push_back({locked, "locked.jpg: Keine Berechtigung, die Datei zu lesen"});
    }
    QStringList expected;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        RecordingRun run;
        AddProgressStep(1, 0);
        EXPECT_EQ(ReadImageFileThrough(c.path), c.line.isEmpty());
        EXPECT_EQ(run.Texts().join('\n').toStdString(), c.line.toStdString());
        if (!c.line.isEmpty()) expected << c.line;
    }

    RecordingRun run;
    CImageLoader loader;
    for (const Case& c : cases)
        loader.AddFile(c.path, true);
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), qsizetype(cases.size()));
    EXPECT_NE(loader.m_vecBitmaps[0], nullptr);
    for (qsizetype i = 1; i < loader.m_vecBitmaps.size(); ++i)
        EXPECT_EQ(loader.m_vecBitmaps[i], nullptr) << cases[size_t(i)].path.toStdString();
    if (loader.m_vecBitmaps[0]) FreeImage_Unload(loader.m_vecBitmaps[0]);
    QStringList lines;
    for (const QString& text : run.Texts())
        if (text.contains(QStringLiteral(": ")) && !text.startsWith(QStringLiteral("Lade Bild")))
            lines << text;
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());

    // The EXIF of a photo whose file became a FIFO is empty, and asking for it returns.
    CExposure exposure;
    exposure.m_sFilePath = cases[4].path;
    QMap<int, QString> text, html;
    exposure.GetExif(text, html);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(DamagedImages, ExifOfADamagedBlockIsLeftEmpty)
{
    const QString path =
        Write("exif.jpg",
              WithExif(SmallJpeg(), Tiff(Le16(0xFFFF) + Entry(0x0112, 3, 1, 6) + Entry(0x010F, 2, 9, 8))));
    CExposure exposure;
    exposure.m_sFilePath = path;
    QMap<int, QString> text, html;
    exposure.GetExif(text, html);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(exposure.m_sMake.isEmpty());
    EXPECT_TRUE(exposure.m_bExifDropped) << "the EXIF window tells it from a photo without EXIF";

    CExposure whole;
    whole.m_sFilePath =
        Write("whole.jpg", WithExif(SmallJpeg(), Tiff(Le16(1) + Entry(0x0112, 3, 1, 6) + Le32(0))));
    whole.GetExif(text, html);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(whole.m_bExifDropped);
}

namespace
{
QByteArray Be16(int v)
{
    return QByteArray(1, char((v >> 8) & 0xFF)) + QByteArray(1, char(v & 0xFF));
}
QByteArray Be32(std::uint32_t v)
{
    return Be16(int(v >> 16)) + Be16(int(v & 0xFFFF));
}

// An uncompressed SGI picture of one byte per channel, every sample 128.
QByteArray Sgi(int width, int height, int channels, bool withPixels)
{
    QByteArray header = Be16(474) + QByteArray(1, '\0') + QByteArray(1, '\1') + Be16(3) + Be16(width) +
                        Be16(height) + Be16(channels) + Be32(0) + Be32(255);
    header.append(QByteArray(512 - header.size(), '\0'));
    if (withPixels) header.append(QByteArray(width * height * channels, char(128)));
    return header;
}

QByteArray Saved(FREE_IMAGE_FORMAT format, int bits, int side = 16)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("saved"));
    FIBITMAP* bitmap = FreeImage_Allocate(side, side, bits);
    EXPECT_TRUE(FreeImage_Save(format, bitmap, path.constData(), 0));
    FreeImage_Unload(bitmap);
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Formats FreeImage decodes whole before it can tell their size: tiny files declaring huge pictures
// are refused from their header, so nothing is decoded; sound small files of the same formats load,
// and a file that ends within its header is damaged.
// FreeImage takes in every scan of a progressive JPEG, in buffers of the size its frame claims, also
// when only the header is asked for (as for the EXIF): 900 bytes claiming 65000 square took more than
// 20 GB that way. The claim is checked first, for the header too; long segments before the frame
// header are no reason to refuse a JPEG.
TEST_F(DamagedImages, AJpegsClaimIsCheckedAlsoWhenOnlyItsHeaderIsRead)
{
    // 8400 square: past what a file under 1 KB may claim, and at most some 200 MB should the check
    // fail.
    QByteArray claim = SmallJpeg(JPEG_PROGRESSIVE);
    const qsizetype frame = claim.indexOf("\xFF\xC2");
    ASSERT_GT(frame, 0);
    claim.replace(frame + 5, 4, QByteArray("\x20\xD0\x20\xD0", 4));
    ASSERT_LT(claim.size(), 1024);
    const QByteArray comment = QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(0xFFFD, 'c');
    const QByteArray jpeg = SmallJpeg();
    struct Case
    {
        const char* name;
        QByteArray bytes;
        ImageLoadProblem problem;
    };
    const Case cases[] = {
        {"progressive JPEG claiming 8400 square", claim, ImageLoadProblem::TooLarge},
        {"progressive JPEG", SmallJpeg(JPEG_PROGRESSIVE), ImageLoadProblem::None},
        {"JPEG with 192 KB of comments before its frame",
         jpeg.left(2) + comment + comment + comment + jpeg.mid(2), ImageLoadProblem::None},
        {"JPEG whose tables end before its frame", jpeg.left(jpeg.indexOf("\xFF\xC0")),
         ImageLoadProblem::Damaged},
    };
    for (const Case& c : cases)
        for (const int flags : {0, int(FIF_LOAD_NOPIXELS)})
        {
            SCOPED_TRACE(std::string(c.name) + (flags ? ", header only" : ""));
            FIBITMAP* bitmap = LoadFiBitmapU(FIF_JPEG, Write("image.jpg", c.bytes), flags);
            EXPECT_EQ(LastImageLoadProblem(), c.problem);
            EXPECT_EQ(bitmap != nullptr, c.problem == ImageLoadProblem::None);
            if (bitmap)
            {
                EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
                FreeImage_Unload(bitmap);
            }
        }
}

TEST_F(DamagedImages, DeclaredSizesOfWholeDecodedFormatsAreCheckedFirst)
{
    const QByteArray xbm = "#define b_width 60000\n#define b_height 60000\nstatic char b_bits[] = {0x00};\n";
    const QByteArray dds =
        QByteArray("DDS ") + Le32(124) + Le32(0x1007) + Le32(60000) + Le32(60000) + QByteArray(108, '\0');
    const QByteArray iff = QByteArray("FORM") + Be32(40) + QByteArray("ILBM") + QByteArray("BMHD") +
                           Be32(20) + Be16(65000) + Be16(65000) + QByteArray(16, '\0');
    const QByteArray wbmp =
        QByteArray(2, '\0') + QByteArray("\x83\xFF\x7F\x83\xFF\x7F", 6) + QByteArray(8, '\0');
    const QByteArray j2k = Be16(0xFF4F) + Be16(0xFF51) + Be16(41) + Be16(0) + Be32(60000) + Be32(60000) +
                           QByteArray(24, '\0') + Be16(3) + QByteArray(12, '\0');
    const QByteArray pict = QByteArray(512, '\0') + Be16(0) + Be16(-30000) + Be16(-30000) + Be16(30000) +
                            Be16(30000) + QByteArray(16, '\0');
    const QByteArray tga = QByteArray(2, '\0') + QByteArray(1, '\2') + QByteArray(9, '\0') + Le16(65000) +
                           Le16(65000) + QByteArray("\x20\x20", 2);
    struct Case
    {
        const char* name;
        FREE_IMAGE_FORMAT format;
        QByteArray bytes;
        ImageLoadProblem problem;
    };
    const Case cases[] = {
        {"580-byte SGI of 65000 x 65000", FIF_SGI, Sgi(65000, 65000, 3, false) + QByteArray(68, '\0'),
         ImageLoadProblem::TooLarge},
        {"SGI within the limits but 256 MB from 512 bytes", FIF_SGI, Sgi(8000, 8000, 4, false),
         ImageLoadProblem::TooLarge},
        {"SGI cut in its header", FIF_SGI, Sgi(4, 4, 1, false).left(7), ImageLoadProblem::Damaged},
        {"XBM of 60000 x 60000", FIF_XBM, xbm, ImageLoadProblem::TooLarge},
        {"XBM without a height", FIF_XBM, "#define b_width 4\n", ImageLoadProblem::Damaged},
        {"XBM with fewer values than its size", FIF_XBM,
         "#define b_width 16\n#define b_height 2\n{0x01,0x02}", ImageLoadProblem::Damaged},
        {"DDS", FIF_DDS, dds, ImageLoadProblem::TooLarge},
        {"IFF", FIF_IFF, iff, ImageLoadProblem::TooLarge},
        {"WBMP", FIF_WBMP, wbmp, ImageLoadProblem::TooLarge},
        // A parameter header naming 22 bytes the file lacks once kept the decoder reading forever.
        {"WBMP whose extension header runs past the end", FIF_WBMP,
         QByteArray("\x00\xD7\xFF\x4F\x00\x00\x00", 7), ImageLoadProblem::Damaged},
        {"small WBMP with a parameter header", FIF_WBMP,
         QByteArray("\x00\x80\x61", 3) + QByteArray(7, 'p') + QByteArray("\x04\x02\x0F\xF0", 4),
         ImageLoadProblem::None},
        {"J2K", FIF_J2K, j2k, ImageLoadProblem::TooLarge},
        {"TGA", FIF_TARGA, tga, ImageLoadProblem::TooLarge},
        // Two bytes short of its header (the fuzzer's find): the decoder took the missing depth and
        // layout from what its buffer held and once asked for 6.4 GB.
        {"TGA cut in its header", FIF_TARGA,
         QByteArray("\x00\x35\x01\x00\x00\x06\x00\x00\x23\x00\x00\x00\xd8\xff\xe0\x7f", 16),
         ImageLoadProblem::Damaged},
        {"PNG cut in its header", FIF_PNG, Saved(FIF_PNG, 24).left(20), ImageLoadProblem::Damaged},
        {"small TGA", FIF_TARGA, Saved(FIF_TARGA, 24), ImageLoadProblem::None},
        // Not read at all: the reader loops without end on small damaged files.
        {"PICT", FIF_PICT, pict, ImageLoadProblem::PictNotRead},
        {"small SGI", FIF_SGI, Sgi(4, 3, 3, true), ImageLoadProblem::None},
        {"small WBMP", FIF_WBMP, Saved(FIF_WBMP, 1), ImageLoadProblem::None},
        {"small GIF", FIF_GIF, Saved(FIF_GIF, 8), ImageLoadProblem::None},
        {"small XBM", FIF_XBM,
         "#define b_width 16\n#define b_height 2\nstatic char b_bits[] = {\n0x01, 0x02, 0x03, 0x04};\n",
         ImageLoadProblem::None},
        {"XPM with rows shorter than its width", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"4 2 2 1\",\n\"a c #000000\",\n\"b c "
         "#ffffff\",\n\"ab\",\n\"abab\"};\n",
         ImageLoadProblem::Damaged},
        {"XPM with fewer colours than it declares", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"2 1 96 2\",\n\"aa c #000000\",\n\"aaaa\"};\n",
         ImageLoadProblem::Damaged},
        // The decoder refuses these colours but leaks what it parsed, or reads past its tokens.
        {"XPM with a colour the decoder cannot read", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"1 1 1 1\",\n\"a c #d\xF5"
         "cfc8\",\n\"a\"};\n",
         ImageLoadProblem::Damaged},
        {"XPM with a colour name", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"1 1 1 1\",\n\"a c white\",\n\"a\"};\n",
         ImageLoadProblem::Damaged},
        {"XPM with a colour line ending in its key", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"1 1 1 1\",\n\"a c\",\n\"a\"};\n", ImageLoadProblem::Damaged},
        {"XPM with a key beyond ASCII", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"1 1 1 1\",\n\"\xE9 c #102030\",\n\"\xE9\"};\n",
         ImageLoadProblem::Damaged},
        {"small XPM with None and a short colour", FIF_XPM,
         "/* XPM */\nstatic char* x[] = {\n\"2 1 2 1\",\n\"a c None\",\n\"b s x c #102030\",\n\"ab\"};\n",
         ImageLoadProblem::None},
        {"small XPM", FIF_XPM, Saved(FIF_XPM, 24), ImageLoadProblem::None},
        // A codestream needs 32 pixels a side for its default five resolution levels.
        {"small J2K", FIF_J2K, Saved(FIF_J2K, 24, 32), ImageLoadProblem::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 1024);
        FIBITMAP* bitmap = LoadFiBitmapU(c.format, Write("image", c.bytes), 0);
        EXPECT_EQ(LastImageLoadProblem(), c.problem);
        EXPECT_EQ(bitmap != nullptr, c.problem == ImageLoadProblem::None);
        if (bitmap) FreeImage_Unload(bitmap);
    }
}

namespace
{
// A 16 x 16 RGB PSD: its rows stored as they are, or in run lengths of which the first row's
// decodes to 128 bytes, far more than the row holds.
QByteArray SmallPsd(bool runs)
{
    QByteArray psd = QByteArray("8BPS") + Be16(1) + QByteArray(6, '\0') + Be16(3) + Be32(16) + Be32(16) +
                     Be16(8) + Be16(3) + Be32(0) + Be32(0) + Be32(0) + Be16(runs ? 1 : 0);
    if (!runs) return psd + QByteArray(3 * 16 * 16, '\x60');
    for (int row = 0; row < 3 * 16; ++row)
        psd += Be16(2);
    for (int row = 0; row < 3 * 16; ++row)
        psd += row == 0 ? QByteArray("\x81\x60", 2) : QByteArray("\xF1\x60", 2);
    return psd;
}

// A 16 × 16 uncompressed RGB TIFF of 908 bytes: in strips of `rows` rows, or in one tile of the
// given size when tileWidth is not 0; without StripByteCounts, as old writers left it out.
QByteArray SmallTiff(std::uint32_t samples, std::uint32_t rows, std::uint32_t tileWidth = 0,
                     std::uint32_t tileLength = 0, bool byteCounts = true)
{
    const int entries = tileWidth || byteCounts ? 9 + (tileWidth ? 1 : 0) : 8;
    const std::uint32_t bitsAt = 8 + 2 + 12 * entries + 4, pixelsAt = bitsAt + 6, pixelBytes = 16 * 16 * 3;
    QByteArray d = Le16(entries) + Entry(256, 3, 1, 16) + Entry(257, 3, 1, 16) + Entry(258, 3, 3, bitsAt) +
                   Entry(259, 3, 1, 1) + Entry(262, 3, 1, 2);
    if (tileWidth)
        d += Entry(277, 3, 1, samples) + Entry(322, 4, 1, tileWidth) + Entry(323, 4, 1, tileLength) +
             Entry(324, 4, 1, pixelsAt) + Entry(325, 4, 1, pixelBytes);
    else
        d += Entry(273, 4, 1, pixelsAt) + Entry(277, 3, 1, samples) + Entry(278, 4, 1, rows) +
             (byteCounts ? Entry(279, 4, 1, pixelBytes) : QByteArray());
    d += Le32(0) + Le16(8) + Le16(8) + Le16(8);
    QByteArray pixels(int(pixelBytes), '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i % 3 == 0 ? 200 : 40); // red
    return Tiff(d + pixels);
}

// A file of fuzz/reproducers/image/, without the harness's first byte (the extension).
QByteArray Reproducer(const char* name)
{
    return TestSupport::ReadFile(QDir::cleanPath(TestSupport::DataDir() +
                                                 QStringLiteral("/../../fuzz/reproducers/image/") +
                                                 QLatin1String(name)))
        .mid(1);
}

// A 16 × 16 IFF of eight planes, its rows stored as they are or each as one run.
QByteArray SmallIlbm(bool runs)
{
    const QByteArray bmhd = Be16(16) + Be16(16) + Be32(0) + QByteArray("\x08\x00", 2) +
                            QByteArray(1, runs ? '\1' : '\0') + QByteArray(3, '\0') +
                            QByteArray("\x01\x01", 2) + Be16(16) + Be16(16);
    QByteArray body;
    for (int row = 0; row < 16; ++row)
        body += runs ? QByteArray("\xF1\x55", 2) : QByteArray(16, '\x55');
    const QByteArray chunks = "BMHD" + Be32(20) + bmhd + "BODY" + Be32(std::uint32_t(body.size())) + body;
    return "FORM" + Be32(std::uint32_t(4 + chunks.size())) + "ILBM" + chunks;
}

// A 16 × 16 red PCX of three planes, each plane's line one run.
QByteArray SmallPcx()
{
    QByteArray pcx(128, '\0');
    pcx.replace(0, 4, QByteArray("\x0A\x05\x01\x08", 4));
    pcx.replace(8, 4, Le16(15) + Le16(15));
    pcx[65] = '\x03';
    pcx.replace(66, 2, Le16(16));
    for (int line = 0; line < 16; ++line)
        pcx += QByteArray("\xD0\xC8\xD0\x28\xD0\x28", 6);
    return pcx;
}

// A 16 × 16 grey Sun raster in runs, one a row.
QByteArray SmallRasInRuns()
{
    QByteArray ras = QByteArray("\x59\xA6\x6A\x95", 4) + Be32(16) + Be32(16) + Be32(8) + Be32(0) + Be32(2) +
                     Be32(0) + Be32(0);
    for (int row = 0; row < 16; ++row)
        ras += QByteArray("\x80\x0F\x60", 3);
    return ras;
}

// A Windows bitmap of the picture below with an info header of `headerBytes` (40, 108 or 124), 24-bit
// or, with alpha, 32-bit with bit fields, as version 4 and 5 headers carry them.
struct SPixel
{
    int r, g, b, a;
};
constexpr int kBmpWidth = 3, kBmpHeight = 2;
const SPixel kBmpPixels[kBmpHeight][kBmpWidth] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{255, 255, 0, 128}, {0, 255, 255, 255}, {20, 40, 60, 255}},
};

QByteArray Bitmap(std::uint32_t headerBytes, bool alpha)
{
    const int bits = alpha ? 32 : 24;
    const int rowBytes = (kBmpWidth * bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int y = kBmpHeight - 1; y >= 0; --y) // bottom row first
    {
        QByteArray row;
        for (const SPixel& p : kBmpPixels[y])
        {
            row += char(p.b);
            row += char(p.g);
            row += char(p.r);
            if (alpha) row += char(p.a);
        }
        pixels += row.leftJustified(rowBytes, '\0');
    }
    QByteArray info = Le32(headerBytes) + Le32(kBmpWidth) + Le32(kBmpHeight) + Le16(1) + Le16(bits) +
                      Le32(alpha ? 3 : 0) + Le32(std::uint32_t(pixels.size())) + Le32(2835) + Le32(2835) +
                      Le32(0) + Le32(0);
    if (headerBytes > 40)
    {
        // The channel masks, the colour space "sRGB" and its unused end points and curves.
        info += alpha ? Le32(0x00FF0000) + Le32(0x0000FF00) + Le32(0x000000FF) + Le32(0xFF000000)
                      : QByteArray(16, '\0');
        info += QByteArray("BGRs", 4);
        info += QByteArray(int(headerBytes) - info.size(), '\0');
    }
    const std::uint32_t pixelsAt = 14 + headerBytes;
    return QByteArray("BM", 2) + Le32(pixelsAt + std::uint32_t(pixels.size())) + Le32(0) + Le32(pixelsAt) +
           info + pixels;
}

std::int64_t PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

// This system's FreeImage refuses bitmaps with an info header of version 4 or 5 ("Invalid file
// format"): they are read through Qt's reader, and every version opens with its colours, also with
// an alpha channel.
TEST_F(DamagedImages, BitmapsOfEveryInfoHeaderVersionOpenWithTheirColours)
{
    for (const std::uint32_t headerBytes : {40u, 108u, 124u})
        for (const bool alpha : {false, true})
        {
            SCOPED_TRACE(std::to_string(headerBytes) + (alpha ? " bytes, 32-bit" : " bytes, 24-bit"));
            const QString path = Write("v.bmp", Bitmap(headerBytes, alpha));
            FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
            EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::None);
            ASSERT_NE(bitmap, nullptr);
            ASSERT_EQ(FreeImage_GetWidth(bitmap), unsigned(kBmpWidth));
            ASSERT_EQ(FreeImage_GetHeight(bitmap), unsigned(kBmpHeight));
            for (int y = 0; y < kBmpHeight; ++y)
                for (int x = 0; x < kBmpWidth; ++x)
                {
                    RGBQUAD q{};
                    ASSERT_TRUE(
                        FreeImage_GetPixelColor(bitmap, unsigned(x), unsigned(kBmpHeight - 1 - y), &q));
                    const SPixel& p = kBmpPixels[y][x];
                    EXPECT_EQ(int(q.rgbRed), p.r) << x << "," << y;
                    EXPECT_EQ(int(q.rgbGreen), p.g) << x << "," << y;
                    EXPECT_EQ(int(q.rgbBlue), p.b) << x << "," << y;
                    if (alpha && FreeImage_GetBPP(bitmap) == 32)
                    {
                        EXPECT_EQ(int(q.rgbReserved), p.a);
                    }
                }
            EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), 2835u);
            std::vector<std::uint16_t> rgb(kBmpWidth * kBmpHeight * 3);
            EXPECT_TRUE(ConvertFiBitmapToRGB48(bitmap, rgb.data(), false));
            FreeImage_Unload(bitmap);
        }
    // Cut in its pixels, a version 5 bitmap is damaged as any other.
    const QByteArray v5 = Bitmap(124, false);
    EXPECT_EQ(LoadImageToFiBitmap(Write("cut.bmp", v5.left(v5.size() - 10)), nullptr), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::Damaged);
}

namespace
{
// A 6 x 4 bitmap of the card in four colours, coded in runs of half-byte pixels; its second row from
// the top in an absolute run, padded to a whole word.
QByteArray Rle4Card()
{
    QByteArray info = InfoHeader(6, 4, 4);
    info.replace(16, 4, Le32(2)); // RLE4
    info.replace(32, 4, Le32(4)); // colours
    const QByteArray palette("\x00\x00\xFF\x00"
                             "\x00\xFF\x00\x00"
                             "\xFF\x00\x00\x00"
                             "\x00\xFF\xFF\x00",
                             16);
    const QByteArray bottom("\x03\x22\x03\x33\x00\x00", 6);
    const QByteArray codes = bottom + bottom + QByteArray("\x00\x06\x00\x01\x11\x00\x00\x00", 8) +
                             QByteArray("\x03\x00\x03\x11\x00\x00\x00\x01", 8);
    const int pixelsAt = 14 + 40 + 16;
    return QByteArray("BM", 2) + Le32(std::uint32_t(pixelsAt + codes.size())) + Le32(0) + Le32(pixelsAt) +
           info + palette + codes;
}

// A 32 x 32 bitmap entry of an icon, its rows bottom first and its mask of one bit all clear: of 8
// bits a pixel in one plain magenta, or of 32 the card.
QByteArray IconBitmapEntry(int bits)
{
    QByteArray info = InfoHeader(32, 64, bits);
    if (bits == 8) info.replace(32, 4, Le32(1)); // one colour
    QByteArray pixels =
        bits == 8 ? QByteArray("\xFF\x00\xFF\x00", 4) + QByteArray(32 * 32, '\0') : QByteArray();
    for (int y = 31; bits == 32 && y >= 0; --y)
        for (int x = 0; x < 32; ++x)
        {
            const QRgb c = y < 16 ? (x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                  : (x < 16 ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
            pixels += char(qBlue(c)) + QByteArray(1, char(qGreen(c))) + char(qRed(c)) + '\xFF';
        }
    return info + pixels + QByteArray(32 * 4, '\0');
}

// An icon of two entries of one size, the 8-bit one first.
QByteArray IconOfTwoDepths()
{
    const QByteArray shallow = IconBitmapEntry(8), deep = IconBitmapEntry(32);
    const auto entry = [](int bits, const QByteArray& data, int at)
    {
        return QByteArray("\x20\x20", 2) + QByteArray(1, bits == 8 ? '\1' : '\0') + '\0' + Le16(1) +
               Le16(bits) + Le32(std::uint32_t(data.size())) + Le32(std::uint32_t(at));
    };
    const int at = 6 + 2 * 16;
    return Le16(0) + Le16(1) + Le16(2) + entry(8, shallow, at) + entry(32, deep, at + int(shallow.size())) +
           shallow + deep;
}

// The main window's loader, through the decode helper.
FIBITMAP* LoadAsTheMainWindow(const QString& path)
{
    CImageLoader loader;
    loader.AddFile(path, true);
    loader.Run();
    return loader.m_vecBitmaps.value(0);
}
} // namespace

// Pictures that ImageMagick, PIL and the JPEG XR reference encoder write and other readers read,
// in formats FreeImage refuses, misreads or turns: each opens in the main window with its quarters
// in place, upright, at its largest size, and of entries of one size the deepest. A cut run-length
// bitmap is damaged; a JPEG XR of a pixel format not read says so, and never that it is damaged.
TEST_F(DamagedImages, PicturesOtherReadersReadOpenUprightAtTheirLargestSize)
{
    RecordingRun run;
    const QString jxr = QStringLiteral(VELORIN_TEST_DATA_DIR "/jxr/");
    // Written by ImageMagick as a bitmap of version 3 (BMP3:) or as its ending says.
    const auto convert = [this](const char* name, const QStringList& arguments)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        const QString target = path.endsWith(QLatin1String(".bmp")) ? QStringLiteral("BMP3:") + path : path;
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), arguments + QStringList{target}), 0) << name;
        return path;
    };
    const auto copy = [&](const char* stored, const char* name)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        EXPECT_TRUE(QFile::copy(jxr + QLatin1String(stored), path)) << stored;
        return path;
    };
    // ImageMagick's plain palette bitmap is run-length coded once the picture has more than 16
    // colours: a grey ramp across its middle rows gives it 28.
    const QStringList plain{"(",     "-size",    "2x24",   "gradient:black-white", "-rotate", "90",
                            ")",     "-gravity", "center", "-composite",           "-colors", "256",
                            "-type", "Palette"};
    const struct
    {
        QString path;
        const char* expected;
    } cases[] = {
        {convert("rle8.bmp", Card(6, 4, {"-colors", "16", "-type", "Palette", "-compress", "RLE"})),
         "6x4 RGBY"},
        {convert("plain.bmp", Card(24, 16, plain)), "24x16 RGBY"},
        {Write("rle4.bmp", Rle4Card()), "6x4 RGBY"},
        {copy("bgr24.jxr", "bgr24.jxr"), "6x4 RGBY"},
        {copy("rgb24.jxr", "rgb24.wdp"), "6x4 RGBY"},
        {copy("grey8.jxr", "grey8.hdp"), "6x4 rgby"},
        {copy("bgra32.jxr", "bgra32.jxr"), "6x4 RGBY a85"},
        {copy("rgb48.jxr", "rgb48.jxr"), "6x4 RGBY"},
        {copy("rgba64.jxr", "rgba64.jxr"), "6x4 RGBY a78"},
        {copy("grey16.jxr", "grey16.jxr"), "6x4 rgby"},
        {convert("card.pcd", Card(768, 512, {})), "768x512 RGBY"},
        // Stored on its side with its orientation flag, as ImageMagick writes a portrait.
        {convert("portrait.pcd", Card(512, 768, {})), "512x768 RGBY"},
        {Write("small-first.ico", IconSmallFirst()), "256x256 RGBY"},
        {Write("deep-last.ico", IconOfTwoDepths()), "32x32 RGBY"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        FIBITMAP* bitmap = LoadAsTheMainWindow(c.path);
        EXPECT_EQ(SizeAndQuarters(bitmap).toStdString(), c.expected);
        if (bitmap) FreeImage_Unload(bitmap);
    }
    // Both bitmaps are run-length coded, as the commands write them.
    for (const char* name : {"rle8.bmp", "plain.bmp"})
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(34).mid(28, 6), Le16(8) + Le32(1)) << name;
    }

    QFile sound(cases[0].path);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray rle8 = sound.readAll();
    EXPECT_EQ(LoadImageToFiBitmap(Write("cut.bmp", rle8.left(rle8.size() - 6)), nullptr), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::Damaged);

    EXPECT_EQ(LoadImageToFiBitmap(copy("rgbe.jxr", "rgbe.jxr"), nullptr), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::JxrPixelFormatNotRead);
    EXPECT_EQ(ImageLoadProblemText(LastImageLoadProblem()).toStdString(),
              "Das Pixelformat dieser JPEG-XR-Datei wird nicht gelesen");
    // Its header alone, as the series tools ask for it, with the resolution the encoder stores (96 dpi).
    FIBITMAP* header = LoadFiBitmapU(FIF_JXR, m_dir.filePath(QStringLiteral("bgr24.jxr")), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(FreeImage_HasPixels(header));
    EXPECT_EQ(FreeImage_GetWidth(header), 6u);
    EXPECT_EQ(FreeImage_GetHeight(header), 4u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(header), 3780u);
    FreeImage_Unload(header);
    // Cut in its coded picture, a JPEG XR is damaged.
    QFile stored(jxr + QStringLiteral("bgr24.jxr"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bgr = stored.readAll();
    EXPECT_EQ(LoadImageToFiBitmap(Write("cut.jxr", bgr.left(bgr.size() - 100)), nullptr), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::Damaged);
}

// Headers that lie about how the picture is coded, each beside its sound counterpart of the same
// picture: the lying one is damaged, where the readers showed a picture the file does not hold (one
// flat surface, noise of floats read in the wrong byte order, runs and jumps cut to the rows), and
// the sound one opens with its quarters.
TEST_F(DamagedImages, LyingHeadersAreDamagedAndTheirSoundCounterpartsOpen)
{
    const struct
    {
        const char* reproducer;
        const char* name;
        const char* expected; // the picture, or the load log's words after the name
    } cases[] = {
        {"gif_lzw_minimum_code_size_12", "code_size.gif", "Datei ist beschädigt"},
        {"gif_lzw_minimum_code_size_sound", "sound.gif", "256x192 RGBY"},
        {"pfm_scale_0", "scale.pfm", "Datei ist beschädigt"},
        {"pfm_scale_1", "sound.pfm", "64x48 RGBY"},
        {"bmp_rle4_runs_past_the_row", "runs.bmp", "Datei ist beschädigt"},
        {"bmp_rle4_runs_within_the_row", "sound_runs.bmp", "256x192 RGBY"},
        {"bmp_rle4_deltas_beyond_the_picture", "deltas.bmp", "Datei ist beschädigt"},
        {"bmp_rle4_deltas_within_the_picture", "sound_deltas.bmp", "256x192 RGBY"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reproducer);
        const QString path = Write(c.name, Reproducer(c.reproducer));
        const bool damaged = QByteArray(c.expected) == "Datei ist beschädigt";
        RecordingRun run;
        AddProgressStep(1, 0);
        EXPECT_EQ(ReadImageFileThrough(path), !damaged);
        EXPECT_EQ(run.Texts().join('\n').toStdString(),
                  damaged ? std::string(c.name) + ": " + c.expected : "");
        FIBITMAP* bitmap = LoadAsTheMainWindow(path);
        EXPECT_EQ(SizeAndQuarters(bitmap).toStdString(), damaged ? "no picture" : c.expected);
        if (bitmap) FreeImage_Unload(bitmap);
    }
}

// Small hand-made headers of the shapes that crashed FreeImage, kept it busy or had it take
// gigabytes: each is read right or refused with the right words, and none takes the memory its
// header claims. A cut or lying file is damaged, never too large from sizes the file does not hold.
TEST_F(DamagedImages, SmallHeadersAreReadRightOrRefusedWithTheRightWords)
{
    const QByteArray cutIco("\x00\x00\x01\x00\x01\x00\x10\x10\x00\x00", 10);
    const QByteArray pastTheEnd = Le16(0) + Le16(1) + Le16(1) + QByteArray("\x10\x10\x00\x00", 4) + Le16(1) +
                                  Le16(32) + Le32(1064) + Le32(22) + QByteArray(1, '\0');
    ASSERT_EQ(pastTheEnd.size(), 23);
    const QByteArray cut = Le16(16) + Le16(16) + Le16(0) + QByteArray(85, '\x81');
    const QByteArray pict = QByteArray(512, '\0') + Be16(528) + Be16(0) + Be16(0) + Be16(16) + Be16(16) +
                            QByteArray("\x00\x11\x02\xFF\x0C\x00", 6);
    QByteArray pcx(128, '\0');
    pcx[0] = '\x0A', pcx[1] = '\x05', pcx[2] = '\x01', pcx[3] = '\x08', pcx[65] = '\x03';
    pcx.replace(8, 4, Le16(59999) + Le16(59999));
    pcx.replace(66, 2, Le16(60000));
    const QByteArray tga = QByteArray(2, '\0') + QByteArray(1, '\2') + QByteArray(9, '\0') + Le16(60000) +
                           Le16(60000) + QByteArray("\x18\x20", 2) + QByteArray(64, '\x55');
    const QByteArray psd = QByteArray("8BPS") + Be16(1) + QByteArray(6, '\0') + Be16(3) + Be32(60000) +
                           Be32(60000) + Be16(8) + Be16(3) + Be32(0) + Be32(0) + Be32(0) + Be16(1) +
                           QByteArray(64, '\0');
    const QByteArray bmp = QByteArray("BM", 2) + Le32(14 + 40 + 64) + Le32(0) + Le32(54) +
                           InfoHeader(60000, 60000, 24) + QByteArray(64, '\0');
    // The fuzzer's 71-byte EXR: an attribute of 13 MB kept the library reading for minutes.
    const QByteArray exr =
        QByteArray::fromHex("762f3101020000006368616e6e656c000060d000016ff2730066686c6973740037"
                            "00000042000100000000000349492a0008000000190001a7a7a7a7a700000100"
                            "a7a7a7a70000");
    // A 16 x 16 MNG whose second chunk claims 2 GB.
    const QByteArray mng = QByteArray("\x8AMNG\r\n\x1A\n", 8) + Be32(28) + "MHDR" + Be32(16) + Be32(16) +
                           QByteArray(20, '\0') + Be32(0) + Be32(0x7FFFFFF0) + "IHDR" + QByteArray(17, '\0');
    // A DXT1 picture of 16 x 16 whose blocks are missing.
    QByteArray cutDds =
        QByteArray("DDS ") + Le32(124) + Le32(0x1007) + Le32(16) + Le32(16) + QByteArray(108, '\0');
    cutDds.replace(80, 8, Le32(4) + QByteArray("DXT1"));
    struct Case
    {
        const char* name;
        QByteArray bytes;
        ImageLoadProblem problem;
        QString words; // what the load log says after the name
    };
    const QString damaged = QStringLiteral("Datei ist beschädigt"), tooLarge = TooLargeText();
    const Case cases[] = {
        {"tile.tif", SmallTiff(3, 16, 65536, 65536), ImageLoadProblem::Damaged, damaged},
        {"strips.tif", SmallTiff(3, 0x7FFFFFFF), ImageLoadProblem::None, {}},
        {"samples.tif", SmallTiff(65535, 16), ImageLoadProblem::Damaged, damaged},
        {"tiles.tif", SmallTiff(3, 16, 16, 16), ImageLoadProblem::None, {}},
        {"cut.ico", cutIco, ImageLoadProblem::Damaged, damaged},
        {"past.ico", pastTheEnd, ImageLoadProblem::Damaged, damaged},
        {"small.ico", Saved(FIF_ICO, 24), ImageLoadProblem::None, {}},
        {"x.cut", cut, ImageLoadProblem::CutNotRead, QStringLiteral("Das Format CUT wird nicht gelesen")},
        {"x.pct", pict, ImageLoadProblem::PictNotRead, QStringLiteral("Das Format PICT wird nicht gelesen")},
        {"huge.bmp", bmp, ImageLoadProblem::TooLarge, tooLarge},
        {"huge.pcx", pcx, ImageLoadProblem::TooLarge, tooLarge},
        {"huge.tga", tga, ImageLoadProblem::TooLarge, tooLarge},
        {"huge.psd", psd, ImageLoadProblem::TooLarge, tooLarge},
        {"huge.sgi", Sgi(60000, 60000, 3, false), ImageLoadProblem::TooLarge, tooLarge},
        {"cut.ppm", QByteArray("P6\n16 16\n255\n") + QByteArray(300, '\x40'), ImageLoadProblem::Damaged,
         damaged},
        {"small.ppm", Saved(FIF_PPMRAW, 24), ImageLoadProblem::None, {}},
        {"cut.dds", cutDds, ImageLoadProblem::Damaged, damaged},
        {"chunk.mng", mng, ImageLoadProblem::Damaged, damaged},
        {"attribute.exr", exr, ImageLoadProblem::Damaged, damaged},
        {"small.exr", SavedFloats(FIF_EXR), ImageLoadProblem::None, {}},
        {"small.psd", SmallPsd(false), ImageLoadProblem::None, {}},
        {"runs.psd", SmallPsd(true), ImageLoadProblem::Damaged, damaged},
        // Cut or lying: the readers read on past the file and showed what their buffers held.
        {"3_bytes.koa", Reproducer("koala_3_bytes"), ImageLoadProblem::Damaged, damaged},
        {"cut.koa", Reproducer("koala_cut"), ImageLoadProblem::Damaged, damaged},
        {"offset.tif", Reproducer("tiff_strip_offset_past_the_end"), ImageLoadProblem::Damaged, damaged},
        {"count.tif", Reproducer("tiff_strip_byte_count_past_the_end"), ImageLoadProblem::Damaged, damaged},
        {"bytecounts.tif", SmallTiff(3, 16, 0, 0, false), ImageLoadProblem::None, {}},
        {"cut.pcx", Reproducer("pcx_cut"), ImageLoadProblem::Damaged, damaged},
        {"line.pcx", Reproducer("pcx_65535_bytes_per_line"), ImageLoadProblem::Damaged, damaged},
        {"small.pcx", SmallPcx(), ImageLoadProblem::None, {}},
        {"cut.ras", Reproducer("ras_cut"), ImageLoadProblem::Damaged, damaged},
        {"runs.ras", SmallRasInRuns(), ImageLoadProblem::None, {}},
        {"cut.wbmp", Reproducer("wbmp_cut"), ImageLoadProblem::Damaged, damaged},
        {"small.wbmp", Saved(FIF_WBMP, 1), ImageLoadProblem::None, {}},
        {"cut.iff", Reproducer("iff_cut"), ImageLoadProblem::Damaged, damaged},
        {"body.iff", Reproducer("iff_body_length_huge"), ImageLoadProblem::Damaged, damaged},
        {"small.iff", SmallIlbm(false), ImageLoadProblem::None, {}},
        {"runs.iff", SmallIlbm(true), ImageLoadProblem::None, {}},
        {"tile.j2k", Reproducer("j2k_tile_65536_square"), ImageLoadProblem::Damaged, damaged},
    };
    const std::int64_t peakBefore = PeakResidentKb();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        ASSERT_LT(c.bytes.size(), 1024);
        const QString path = Write(c.name, c.bytes);
        // Twice in one process: a reader that frees what it writes into later fails the second time.
        for (int pass = 0; pass < 2; ++pass)
        {
            RecordingRun run;
            AddProgressStep(1, 0);
            const bool taken = ReadImageFileThrough(path);
            EXPECT_EQ(taken, c.problem == ImageLoadProblem::None);
            EXPECT_EQ(LastImageLoadProblem(), c.problem);
            const QString expected = c.words.isEmpty() ? QString() : QString(c.name) + ": " + c.words;
            EXPECT_EQ(run.Texts().join('\n').toStdString(), expected.toStdString());
        }
        if (c.problem != ImageLoadProblem::None) continue;
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 16u);
        if (QString(c.name).endsWith(".tif") || QString(c.name).endsWith(".pcx"))
        {
            RGBQUAD q{};
            FreeImage_GetPixelColor(bitmap, 3, 3, &q);
            EXPECT_EQ(int(q.rgbRed), 200);
            EXPECT_EQ(int(q.rgbGreen), 40);
        }
        FreeImage_Unload(bitmap);
    }
    EXPECT_LT(PeakResidentKb() - peakBefore, 200 * 1024) << "peak kB before: " << peakBefore;
}

// Files of another program in every layout of the formats whose structure is checked, compressed
// strips and tiles, run-length bitmaps, GIF and float maps among them, and a whole KOALA: each opens, with
// its colours where it keeps them.
TEST_F(DamagedImages, SoundFilesOfTheCheckedFormatsStillOpen)
{
    const struct
    {
        const char* name;
        QStringList options;
        bool colours;
    } cases[] = {
        {"plain.pcx", {}, true},
        {"palette.pcx", {"-type", "palette"}, true},
        {"mono.pcx", {"-monochrome"}, false},
        {"plain.ras", {}, true},
        {"palette.ras", {"-type", "palette"}, true},
        {"mono.ras", {"-monochrome"}, false},
        // Four bytes a pixel: rows of odd width need no padding.
        {"alpha.ras", {"-alpha", "on"}, false},
        {"mono.wbmp", {}, false},
        {"plain.j2k", {}, true},
        {"plain.jp2", {}, true},
        {"strips.tif", {"-compress", "none", "-define", "tiff:rows-per-strip=3"}, true},
        {"lzw.tif", {"-compress", "lzw"}, true},
        {"zip.tif", {"-compress", "zip", "-define", "tiff:rows-per-strip=5"}, true},
        {"packbits.tif", {"-compress", "rle"}, true},
        {"jpeg.tif", {"-compress", "jpeg"}, true},
        {"tiles.tif", {"-define", "tiff:tile-geometry=32x32"}, true},
        {"tiles_lzw.tif", {"-compress", "lzw", "-define", "tiff:tile-geometry=16x16"}, true},
        {"planes.tif", {"-interlace", "plane", "-define", "tiff:rows-per-strip=4"}, true},
        {"deep.tif", {"-depth", "16", "-compress", "zip"}, true},
        {"big.tif", {"-compress", "lzw"}, true},
        // Its runs go on over each row's padding, to 104 pixels.
        {"rle8.bmp", {"-type", "palette", "-compress", "RLE"}, true},
        {"plain.gif", {}, true},
        {"plain.pfm", {}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        // 101 x 37, red on the left, blue on the right: odd rows, strips and tiles that end short.
        QProcess convert;
        convert.start(QStringLiteral("convert"),
                      QStringList{"-size", "51x37", "xc:red", "-size", "50x37", "xc:blue", "+append"} +
                          c.options +
                          QStringList{(QString(c.name) == "big.tif"       ? QStringLiteral("TIFF64:")
                                       : QString(c.name).endsWith(".bmp") ? QStringLiteral("BMP3:")
                                                                          : QString()) +
                                      path});
        ASSERT_TRUE(convert.waitForFinished(30000));
        ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::None);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 101u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 37u);
        if (c.colours)
        {
            std::vector<std::uint16_t> rgb(101 * 37 * 3);
            ASSERT_TRUE(ConvertFiBitmapToRGB48(bitmap, rgb.data(), false));
            const std::uint16_t* left = &rgb[(18 * 101 + 10) * 3];
            const std::uint16_t* right = &rgb[(18 * 101 + 90) * 3];
            EXPECT_GT(left[0], 60000);
            EXPECT_LT(left[2], 5000);
            EXPECT_LT(right[0], 5000);
            EXPECT_GT(right[2], 60000);
        }
        FreeImage_Unload(bitmap);
    }
    // KOALA: its load address and the 10001 bytes of the screen.
    QByteArray koala = QByteArray("\x00\x60", 2);
    for (int i = 0; i < 10001; ++i)
        koala += char(i * 37);
    FIBITMAP* bitmap = LoadImageToFiBitmap(Write("screen.koa", koala), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::None);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 320u);
    FreeImage_Unload(bitmap);
}
