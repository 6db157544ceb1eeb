// The decode guard: pictures come back from the helper as an in-process load makes them, and a
// helper that crashes, hangs or floods costs its file only, leaving nothing behind.
#include "document/decodeguard.h"
#include "document/exposure.h"
#include "document/filemetadata.h"
#include "document/imagefile.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "platform/helperprocess.h"
#include "support/dng_writer.h"
#include "support/test_support.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <unistd.h>

// FreeImage's detection of a file's type, in this process: each call is counted and passed on. The
// program detects behind the guard, so that none of FreeImage's validators (LibRaw's among them)
// reads a file's bytes here.
namespace
{
std::atomic<int> g_typeDetections{0};

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(Platform::NextDefinition(name));
}
} // namespace

extern "C" FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileType(const char* filename, int size)
{
    ++g_typeDetections;
    static const auto next = Next<FREE_IMAGE_FORMAT (*)(const char*, int)>("FreeImage_GetFileType");
    return next(filename, size);
}

extern "C" FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromHandle(FreeImageIO* io, fi_handle handle,
                                                                          int size)
{
    ++g_typeDetections;
    static const auto next =
        Next<FREE_IMAGE_FORMAT (*)(FreeImageIO*, fi_handle, int)>("FreeImage_GetFileTypeFromHandle");
    return next(io, handle, size);
}

extern "C" FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromMemory(FIMEMORY* stream, int size)
{
    ++g_typeDetections;
    static const auto next = Next<FREE_IMAGE_FORMAT (*)(FIMEMORY*, int)>("FreeImage_GetFileTypeFromMemory");
    return next(stream, size);
}

namespace
{
// The helpers this process runs now, by their /proc entries.
int HelperCount()
{
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QByteArray stat =
            TestSupport::ReadFile(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0 || !stat.contains("(velorin-decode)")) continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1()) ++count;
    }
    return count;
}

QStringList SharedMemoryEntries()
{
    return QDir(QStringLiteral("/dev/shm")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

// A photo-like gradient with its EXIF make, resolution and an ICC profile.
FIBITMAP* Photo(int width, int height, int bpp = 24)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bpp);
    const int bytes = bpp / 8;
    for (int y = 0; y < height; ++y)
    {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width * bytes; ++x)
            row[x] = BYTE((x * 7 + y * 13) ^ (x >> 3));
    }
    FreeImage_SetDotsPerMeterX(bitmap, 11811);
    FreeImage_SetDotsPerMeterY(bitmap, 5906);
    QByteArray icc(600, '\x11');
    FreeImage_CreateICCProfile(bitmap, icc.data(), long(icc.size()));
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Make");
    FreeImage_SetTagID(tag, 0x010F);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, 6);
    FreeImage_SetTagLength(tag, 6);
    FreeImage_SetTagValue(tag, "Maker");
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", tag);
    FreeImage_DeleteTag(tag);
    return bitmap;
}

QString Saved(const QString& folder, const QString& name, FREE_IMAGE_FORMAT format, FIBITMAP* bitmap,
              int flags = 0)
{
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags))
        << name.toStdString();
    FreeImage_Unload(bitmap);
    return path;
}

// Every tag of every model, as key → value bytes.
QMap<QString, QByteArray> Metadata(FIBITMAP* bitmap)
{
    QMap<QString, QByteArray> tags;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
    {
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) continue;
        FITAG* tag = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
        if (!walk) continue;
        do
            tags.insert(QString::number(model) + QLatin1Char('/') +
                            QString::fromUtf8(FreeImage_GetTagKey(tag)) + QLatin1Char('/') +
                            QString::number(FreeImage_GetTagType(tag)),
                        QByteArray(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                   qsizetype(FreeImage_GetTagLength(tag))));
        while (FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
    }
    return tags;
}

void ExpectSameBitmap(FIBITMAP* guarded, FIBITMAP* here, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(guarded);
    ASSERT_TRUE(here);
    EXPECT_EQ(FreeImage_GetImageType(guarded), FreeImage_GetImageType(here));
    EXPECT_EQ(FreeImage_GetWidth(guarded), FreeImage_GetWidth(here));
    EXPECT_EQ(FreeImage_GetHeight(guarded), FreeImage_GetHeight(here));
    EXPECT_EQ(FreeImage_GetBPP(guarded), FreeImage_GetBPP(here));
    EXPECT_EQ(FreeImage_GetColorType(guarded), FreeImage_GetColorType(here));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(guarded), FreeImage_GetDotsPerMeterX(here));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(guarded), FreeImage_GetDotsPerMeterY(here));
    EXPECT_EQ(FreeImage_IsTransparent(guarded), FreeImage_IsTransparent(here));
    EXPECT_EQ(FreeImage_GetTransparencyCount(guarded), FreeImage_GetTransparencyCount(here));
    const FIICCPROFILE* a = FreeImage_GetICCProfile(guarded);
    const FIICCPROFILE* b = FreeImage_GetICCProfile(here);
    EXPECT_EQ(a->size, b->size);
    EXPECT_EQ(a->flags, b->flags);
    if (a->size == b->size && a->size > 0)
    {
        EXPECT_EQ(std::memcmp(a->data, b->data, a->size), 0);
    }
    EXPECT_EQ(Metadata(guarded), Metadata(here));
    ASSERT_EQ(FreeImage_HasPixels(guarded), FreeImage_HasPixels(here));
    if (!FreeImage_HasPixels(here)) return;
    if (RGBQUAD* palette = FreeImage_GetPalette(here))
    {
        EXPECT_EQ(std::memcmp(FreeImage_GetPalette(guarded), palette, FreeImage_GetColorsUsed(here) * 4), 0);
    }
    ASSERT_EQ(FreeImage_GetPitch(guarded), FreeImage_GetPitch(here));
    EXPECT_EQ(std::memcmp(FreeImage_GetBits(guarded), FreeImage_GetBits(here),
                          std::size_t(FreeImage_GetPitch(here)) * FreeImage_GetHeight(here)),
              0);
}

FIBITMAP* LoadWithGuard(bool guarded, int format, const QString& path, int flags)
{
    SetDecodeGuarded(guarded);
    FIBITMAP* bitmap = LoadFiBitmapU(format, path, flags);
    SetDecodeGuarded(true);
    return bitmap;
}

// A decode through the helper as the loader asks for one, with FreeImage's messages of it.
FIBITMAP* DecodeInHelper(int format, const QString& path, QStringList* messages)
{
    SDecodeRequest request;
    request.format = format;
    request.path = path;
    DecodeFault fault = DecodeFault::None;
    return DecodeFreeImage(request, messages, &fault);
}

class DecodeGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_sharedMemory = SharedMemoryEntries();
        m_maxAllocation = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
    }
    void TearDown() override
    {
        EndDecodeHelpers();
        qunsetenv("VELORIN_DECODE_FAULT");
        SetDecodeTimeLimit(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, m_maxAllocation);
        EXPECT_EQ(HelperCount(), 0);
        EXPECT_EQ(SharedMemoryEntries(), m_sharedMemory);
    }
    // New helpers read the seam when they start.
    void Seam(const char* faults)
    {
        EndDecodeHelpers();
        qputenv("VELORIN_DECODE_FAULT", faults);
    }
    QString Folder() const { return m_folder.path(); }
    // The largest picture the program takes, which sets the helper's memory limit as the README
    // gives it: 16 bytes a pixel and 512 MiB (or less, where less memory is free).
    quint64 LimitPictures(double megapixels)
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, megapixels * 12e6);
        return quint64(megapixels * 16e6) + (quint64(512) << 20);
    }

    QTemporaryDir m_folder;
    QStringList m_sharedMemory;
    double m_maxAllocation = 0.0;
};
} // namespace

TEST_F(DecodeGuardTest, APictureComesBackAsTheLoadInThisProcessMakesIt)
{
    // A palette with transparency, 16-bit grey, floats, a JPEG with EXIF turned by its orientation,
    // a header-only load, a picture large enough for its pixels to be mapped in place, and an icon.
    FIBITMAP* palette = FreeImage_Allocate(33, 17, 8);
    for (int i = 0; i < 256; ++i)
        FreeImage_GetPalette(palette)[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    for (int y = 0; y < 17; ++y)
        std::memset(FreeImage_GetScanLine(palette, y), y * 9, 33);
    BYTE alpha[256];
    for (int i = 0; i < 256; ++i)
        alpha[i] = BYTE(i ^ 0x55);
    FreeImage_SetTransparencyTable(palette, alpha, 256);
    FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, 21, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x)
            reinterpret_cast<WORD*>(FreeImage_GetScanLine(grey, y))[x] = WORD(x * 3001 + y * 17);
    FIBITMAP* floats = FreeImage_AllocateT(FIT_RGBF, 9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 27; ++x)
            reinterpret_cast<float*>(FreeImage_GetScanLine(floats, y))[x] = float(x) * 0.37f + float(y);
    const QString dng = Folder() + QStringLiteral("/raw.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(dng, QStringLiteral("Maker"), QStringLiteral("Model")));
    const struct
    {
        QString path;
        int format;
        int flags;
    } cases[] = {
        {dng, FIF_RAW, 0},
        {dng, FIF_RAW, RAW_PREVIEW},
        {Saved(Folder(), "palette.png", FIF_PNG, palette), FIF_PNG, 0},
        {Saved(Folder(), "grey.tif", FIF_TIFF, grey), FIF_TIFF, 0},
        {Saved(Folder(), "floats.exr", FIF_EXR, floats), FIF_EXR, 0},
        {Saved(Folder(), "photo.jpg", FIF_JPEG, Photo(120, 80)), FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE},
        {Saved(Folder(), "header.tif", FIF_TIFF, Photo(64, 48)), FIF_TIFF, FIF_LOAD_NOPIXELS},
        {Saved(Folder(), "large.tif", FIF_TIFF, Photo(4200, 3000), TIFF_NONE), FIF_TIFF, 0},
        // Read through Qt's reader, whose library the helper loads before it is confined.
        {Saved(Folder(), "icon.ico", FIF_ICO, FreeImage_Allocate(32, 32, 24)), FIF_ICO, 0},
    };
    for (const auto& c : cases)
    {
        FIBITMAP* guarded = LoadWithGuard(true, c.format, c.path, c.flags);
        const ImageLoadProblem problem = LastImageLoadProblem();
        FIBITMAP* here = LoadWithGuard(false, c.format, c.path, c.flags);
        EXPECT_EQ(problem, LastImageLoadProblem()) << c.path.toStdString();
        ExpectSameBitmap(guarded, here, c.path);
        // Pixels mapped in place are the program's own to change.
        if (guarded && FreeImage_HasPixels(guarded))
        {
            std::memset(FreeImage_GetBits(guarded), 0x5A,
                        FreeImage_GetPitch(guarded) * FreeImage_GetHeight(guarded));
            EXPECT_EQ(
                FreeImage_GetBits(guarded)[FreeImage_GetPitch(guarded) * FreeImage_GetHeight(guarded) - 1],
                0x5A);
        }
        FreeImage_Unload(guarded);
        FreeImage_Unload(here);
    }
}

TEST_F(DecodeGuardTest, AHelperThatCrashesHangsOrFloodsCostsItsFileOnly)
{
    // A flood then takes less than a second; only the hang gets a short time.
    LimitPictures(16);
    Seam("crash:crash.jpg,hang:hang.jpg,memory:memory.jpg,crash:header.png");
    QStringList paths;
    for (const char* name : {"crash.jpg", "hang.jpg", "memory.jpg", "sound.jpg"})
        paths << Saved(Folder(), QString::fromLatin1(name), FIF_JPEG, Photo(64, 40));
    const struct
    {
        QString path;
        ImageLoadProblem problem;
        const char* words;
    } cases[] = {
        {paths[0], ImageLoadProblem::Damaged, "Datei ist beschädigt"},
        {paths[1], ImageLoadProblem::TimedOut, "Datei konnte nicht in angemessener Zeit gelesen werden"},
        {paths[2], ImageLoadProblem::Damaged, "Datei ist beschädigt"},
        {paths[3], ImageLoadProblem::None, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        SetDecodeTimeLimit(c.problem == ImageLoadProblem::TimedOut ? 1500 : 0);
        const auto start = std::chrono::steady_clock::now();
        FIBITMAP* bitmap = LoadFiBitmapU(FIF_JPEG, c.path, JPEG_ACCURATE);
        EXPECT_EQ(bitmap != nullptr, c.problem == ImageLoadProblem::None);
        EXPECT_EQ(LastImageLoadProblem(), c.problem);
        EXPECT_EQ(ImageLoadProblemText(c.problem), QString::fromUtf8(c.words));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        FreeImage_Unload(bitmap);
    }
    // The header-only size check runs in a helper too: a PNG's size comes from FreeImage's header load.
    const QString header = Saved(Folder(), "header.png", FIF_PNG, FreeImage_Allocate(30, 20, 24));
    EXPECT_EQ(LoadFiBitmapU(FIF_PNG, header, 0), nullptr);
    EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::Damaged);

    // A list loaded two at a time reads every sound file after those that failed, and says why the
    // others did not load.
    SetDecodeTimeLimit(1500);
    CImageLoader loader;
    for (const QString& path : paths)
        loader.AddFile(path, true);
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(loader.m_vecBitmaps[2], nullptr);
    ASSERT_NE(loader.m_vecBitmaps[3], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[3]), 64u);
    FreeImage_Unload(loader.m_vecBitmaps[3]);
    // Nothing of the helpers is left in the temporary folder either.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 5);
}

// What a save takes from its photo is read in the helper too: one that crashes or hangs on the photo
// costs its EXIF, and the resolution comes from the JFIF density, which the program reads itself.
TEST_F(DecodeGuardTest, APhotosMetadataIsReadInTheHelper)
{
    SetDecodeTimeLimit(1500);
    Seam("crash:crash.jpg,hang:hang.jpg");
    using EUnit = FileMetadata::SResolution::EUnit;
    for (const char* name : {"sound.jpg", "crash.jpg", "hang.jpg"})
    {
        SCOPED_TRACE(name);
        // The JFIF says 300 x 150 dpi, the EXIF 240 dpi.
        FIBITMAP* photo = Photo(32, 24);
        FreeImage_DestroyICCProfile(photo); // exiv2 reads nothing of a file whose profile is no profile
        const QString path = Saved(Folder(), QString::fromLatin1(name), FIF_JPEG, photo);
        ASSERT_EQ(
            QProcess::execute("exiftool", {"-q", "-overwrite_original", "-EXIF:XResolution=240",
                                           "-EXIF:YResolution=240", "-EXIF:ResolutionUnit=inches", path}),
            0);
        const auto says = FileMetadata::ReadResolution(path);
        ASSERT_TRUE(says.has_value());
        if (QString(name) == "sound.jpg")
            EXPECT_EQ(*says, (FileMetadata::SResolution{EUnit::Inch, 240, 240}));
        else
            EXPECT_EQ(*says, (FileMetadata::SResolution{EUnit::Inch, 300, 150}));
    }
}

// A decoder that believes a lying header takes memory in blocks of every size, shared memory among
// them, and writes every page: the helper stops within its one limit, and a helper that grew so
// large is ended after the file rather than lent again.
TEST_F(DecodeGuardTest, AFloodStopsWithinTheLimitAndItsHelperIsNotLentAgain)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer build's helper has no data limit: the sanitizer bounds it";
#endif
    const quint64 limit = LimitPictures(16);
    Seam("memory:memory.jpg");
    const QString sound = Saved(Folder(), "sound.jpg", FIF_JPEG, Photo(64, 40));
    const QString flood = Saved(Folder(), "memory.jpg", FIF_JPEG, Photo(64, 40));
    FreeImage_Unload(LoadFiBitmapU(FIF_JPEG, sound, 0));
    ASSERT_EQ(HelperCount(), 1);
    QStringList messages;
    FIBITMAP* bitmap = DecodeInHelper(FIF_JPEG, flood, &messages);
    EXPECT_EQ(bitmap, nullptr);
    FreeImage_Unload(bitmap);
    const QRegularExpression said(
        QStringLiteral("^Flood: (\\d+) bytes taken, at most (\\d+) bytes resident$"));
    const QStringList flooded = messages.filter(said);
    ASSERT_EQ(flooded.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    const QRegularExpressionMatch figures = said.match(flooded[0]);
    EXPECT_LE(figures.captured(1).toULongLong(), limit) << flooded[0].toStdString();
    // The kernel's figure also counts the libraries' code, which the limit leaves out.
    EXPECT_LE(figures.captured(2).toULongLong(), limit + (quint64(64) << 20)) << flooded[0].toStdString();
    EXPECT_EQ(HelperCount(), 0);
    // The next file gets a new helper, which stays.
    bitmap = LoadFiBitmapU(FIF_JPEG, sound, 0);
    EXPECT_NE(bitmap, nullptr);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(HelperCount(), 1);
}

#if defined(__x86_64__)
// The helper may read but not write: a decoder taken over by a file writes nothing.
TEST_F(DecodeGuardTest, TheHelperWritesNoFile)
{
    Seam("write:write.jpg");
    const QString path = Saved(Folder(), "write.jpg", FIF_JPEG, Photo(32, 24));
    FIBITMAP* bitmap = LoadFiBitmapU(FIF_JPEG, path, 0);
    EXPECT_NE(bitmap, nullptr);
    FreeImage_Unload(bitmap);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".written")));
}
#endif

// One helper serves file after file, and none shows what an earlier one left: memory an earlier
// decode wrote and gave back is zero when the next takes it, so a decoder that copies a buffer it
// never filled shows black; a KOALA of three bytes, whose reader takes the rest from its stack, is
// refused, and past that check it is the same screen whatever came before.
TEST_F(DecodeGuardTest, AFileNeverShowsWhatAnEarlierFileLeft)
{
    Seam("unwritten:unwritten.png");
    const QString unwritten = Saved(Folder(), "unwritten.png", FIF_PNG, FreeImage_Allocate(1000, 700, 24));
    const QString koala = Folder() + QStringLiteral("/three.koa");
    ASSERT_TRUE(TestSupport::WriteFile(koala, QByteArray("\x00\x60\x01", 3)));
    QByteArray firstScreen;
    // The C library hands freed memory out again once a block of the size has come back to it.
    for (const int shade : {0xFF, 0xC0, 0x90})
    {
        SCOPED_TRACE(shade);
        FIBITMAP* picture = FreeImage_Allocate(1000, 700, 24);
        std::memset(FreeImage_GetBits(picture), shade, std::size_t(FreeImage_GetPitch(picture)) * 700);
        const QString earlier = Saved(Folder(), QStringLiteral("earlier%1.bmp").arg(shade), FIF_BMP, picture);
        FIBITMAP* before = LoadFiBitmapU(FIF_BMP, earlier, 0);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(FreeImage_GetBits(before)[0], shade);
        FreeImage_Unload(before);
        FIBITMAP* after = LoadFiBitmapU(FIF_PNG, unwritten, 0);
        ASSERT_NE(after, nullptr);
        const BYTE* bits = FreeImage_GetBits(after);
        const std::size_t bytes = std::size_t(FreeImage_GetPitch(after)) * FreeImage_GetHeight(after);
        EXPECT_EQ(std::count(bits, bits + bytes, BYTE(0)), std::ptrdiff_t(bytes));
        FreeImage_Unload(after);

        EXPECT_EQ(LoadFiBitmapU(FIF_KOALA, koala, 0), nullptr);
        EXPECT_EQ(LastImageLoadProblem(), ImageLoadProblem::Damaged);
        QStringList messages;
        FIBITMAP* screen = DecodeInHelper(FIF_KOALA, koala, &messages);
        ASSERT_NE(screen, nullptr);
        const QByteArray pixels(reinterpret_cast<const char*>(FreeImage_GetBits(screen)),
                                qsizetype(FreeImage_GetPitch(screen)) * FreeImage_GetHeight(screen));
        FreeImage_Unload(screen);
        if (firstScreen.isEmpty()) firstScreen = pixels;
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer lays a reader's stack buffers out in frames of its own, where the
        // helper's clearing of its stack does not reach.
        EXPECT_TRUE(pixels == firstScreen);
#endif
    }
}

// A flat picture of a photo's size: its block is one of the helper's large ones, which the helper
// keeps for the next picture.
FIBITMAP* Flat(BYTE shade, int width = 3000, int height = 2000)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    std::memset(FreeImage_GetBits(bitmap), shade, std::size_t(FreeImage_GetPitch(bitmap)) * height);
    return bitmap;
}

// How many of the picture's bytes are not `shade`.
std::ptrdiff_t OtherBytes(FIBITMAP* bitmap, BYTE shade)
{
    const BYTE* bits = FreeImage_GetBits(bitmap);
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    return std::ptrdiff_t(bytes) - std::count(bits, bits + bytes, shade);
}

// The helper hands the block of a picture to the next decode only once the program has let go of
// the picture: one the program holds keeps its pixels while the next pictures of its size come and go
// (each of them in the block the one before let go of).
TEST_F(DecodeGuardTest, APictureTheProgramHoldsKeepsItsPixelsWhileTheNextOnesAreDecoded)
{
    const QString first = Saved(Folder(), "first.png", FIF_PNG, Flat(0xA0));
    const QString next = Saved(Folder(), "next.png", FIF_PNG, Flat(0x50));
    QStringList messages;
    FIBITMAP* held = DecodeInHelper(FIF_PNG, first, &messages);
    ASSERT_NE(held, nullptr);
    for (int round = 0; round < 3; ++round)
    {
        FIBITMAP* later = DecodeInHelper(FIF_PNG, next, &messages);
        ASSERT_NE(later, nullptr);
        EXPECT_EQ(OtherBytes(later, 0x50), 0) << round;
        FreeImage_Unload(later);
    }
    EXPECT_EQ(OtherBytes(held, 0xA0), 0);
    FreeImage_Unload(held);
    FIBITMAP* last = DecodeInHelper(FIF_PNG, first, &messages);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(OtherBytes(last, 0xA0), 0);
    FreeImage_Unload(last);
    EXPECT_EQ(HelperCount(), 1);
}

// A block the helper kept comes cleared to the decoder that takes it next: memory that a copy of the
// picture lay in, taken again and never written, is black.
TEST_F(DecodeGuardTest, AKeptBlockComesClearedToTheNextDecoder)
{
    Seam("reused:reused.png");
    const QString path = Saved(Folder(), "reused.png", FIF_PNG, Flat(0x77));
    for (int round = 0; round < 2; ++round)
    {
        QStringList messages;
        FIBITMAP* bitmap = DecodeInHelper(FIF_PNG, path, &messages);
        ASSERT_NE(bitmap, nullptr);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // A sanitizer's allocator takes the helper's place there, and may hand out other memory.
        EXPECT_TRUE(messages.contains(QStringLiteral("Reused: the memory of a copy of the picture")))
            << messages.join(QLatin1Char('\n')).toStdString();
#endif
        EXPECT_EQ(OtherBytes(bitmap, 0), 0) << round;
        FreeImage_Unload(bitmap);
    }
}

TEST_F(DecodeGuardTest, EveryReproducerOpensOrIsRefusedTwice)
{
    // The image harness's first byte picks the extension; its other bytes are the file.
    const char* const extensions[] = {"bmp",  "png", "jpg", "tif", "gif",  "ppm", "pgm", "tga", "sgi", "xbm",
                                      "xpm",  "pcx", "ico", "psd", "hdr",  "exr", "j2k", "jp2", "dds", "iff",
                                      "wbmp", "pct", "ras", "pfm", "webp", "mng", "koa", "cut"};
    const QString reproducers =
        QDir::cleanPath(TestSupport::DataDir() + QStringLiteral("/../../fuzz/reproducers")) +
        QLatin1Char('/');
    int files = 0;
    // guardedimage/ holds files on which FreeImage itself crashes: only the guard contains them.
    for (const QString& kind :
         {QStringLiteral("image"), QStringLiteral("guardedimage"), QStringLiteral("exif")})
    {
        const QDir folder(reproducers + kind);
        for (const QString& name : folder.entryList(QDir::Files))
        {
            const QByteArray input = TestSupport::ReadFile(folder.filePath(name));
            if (input.isEmpty()) continue;
            ++files;
            QString path;
            const bool image = kind != QLatin1String("exif");
            if (image)
                path = Folder() + QStringLiteral("/image.") +
                       QLatin1String(
                           extensions[std::uint8_t(input[0]) % (sizeof(extensions) / sizeof(*extensions))]);
            else
                path = Folder() + (input.startsWith("II") || input.startsWith("MM")
                                       ? QStringLiteral("/input.tif")
                                       : QStringLiteral("/input.jpg"));
            ASSERT_TRUE(TestSupport::WriteFile(path, image ? input.mid(1) : input));
            for (int round = 0; round < 2; ++round)
            {
                SCOPED_TRACE((kind + QLatin1Char('/') + name).toStdString());
                const int format = FindReadableFormat(path);
                if (format != FIF_UNKNOWN)
                {
                    FIBITMAP* bitmap = LoadFiBitmapU(format, path, 0);
                    EXPECT_TRUE(bitmap != nullptr || LastImageLoadProblem() != ImageLoadProblem::None);
                    FreeImage_Unload(bitmap);
                }
                CExposure exposure;
                exposure.m_sFilePath = path;
                QMap<int, QString> text, html;
                exposure.GetExif(text, html);
            }
            QFile::remove(path);
        }
    }
    EXPECT_GT(files, 5);
}

// FreeImage's validators run in the helper, over the descriptor the program hands it, and find
// what they found over the path in this process: also where they look far into the file, as at a
// TGA's footer or LibRaw at a headerless RAW known by its size alone.
TEST_F(DecodeGuardTest, TheTypeOfAFileIsFoundInTheHelperAsInThisProcess)
{
    QStringList paths;
    // A picture in every format FreeImage writes of 24 bits, and one of 8 bits where it takes no other.
    for (int fif = 0; fif < FreeImage_GetFIFCount(); ++fif)
    {
        const auto format = FREE_IMAGE_FORMAT(fif);
        // JPEG XR's writer copies within overlapping memory, and the PSD writer leaks a block at every
        // save; the stored JPEG XR pictures and the PSD reproducers come below.
        if (!FreeImage_FIFSupportsWriting(format) || format == FIF_JXR || format == FIF_PSD) continue;
        const int bpp = FreeImage_FIFSupportsExportBPP(format, 24) ? 24 : 8;
        if (!FreeImage_FIFSupportsExportBPP(format, bpp) && format != FIF_EXR && format != FIF_HDR &&
            format != FIF_PFM)
            continue;
        FIBITMAP* bitmap = format == FIF_EXR || format == FIF_HDR || format == FIF_PFM
                               ? FreeImage_AllocateT(FIT_RGBF, 40, 30)
                               : FreeImage_Allocate(40, 30, bpp);
        const QString path = Folder() + QStringLiteral("/written%1.%2")
                                            .arg(fif)
                                            .arg(QString::fromLatin1(FreeImage_GetFormatFromFIF(format)));
        if (FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0)) paths << path;
        FreeImage_Unload(bitmap);
    }
    ASSERT_GT(paths.size(), 15);
    const QString dng = Folder() + QStringLiteral("/raw.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(dng, QStringLiteral("Maker"), QStringLiteral("Model")));
    paths << dng;
    // A TGA of 1 MiB, whose footer FreeImage looks for at its end; a file of zeros as long as a
    // camera's headerless RAW; text; a file cut to one byte.
    paths << Saved(Folder(), "large.tga", FIF_TARGA, FreeImage_Allocate(700, 500, 24));
    for (const auto& [name, bytes] : {std::pair{"headerless.raw", QByteArray(4771840, '\0')},
                                      std::pair{"text.txt", QByteArray("just some words\n")},
                                      std::pair{"one.jpg", QByteArray("\xFF", 1)}})
    {
        paths << Folder() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(TestSupport::WriteFile(paths.back(), bytes));
    }
    // The test pictures and every fuzzing reproducer (the image harness's without the byte that picks
    // their extension).
    const QString reproducers =
        QDir::cleanPath(TestSupport::DataDir() + QStringLiteral("/../../fuzz/reproducers")) +
        QLatin1Char('/');
    for (const QFileInfo& file :
         QDir(TestSupport::DataDir() + QStringLiteral("/jxr")).entryInfoList({QStringLiteral("*.jxr")}))
        paths << file.filePath();
    for (const QString& kind :
         {QStringLiteral("image"), QStringLiteral("guardedimage"), QStringLiteral("exif")})
        for (const QFileInfo& file : QDir(reproducers + kind).entryInfoList(QDir::Files))
        {
            const QByteArray input = TestSupport::ReadFile(file.filePath());
            if (input.size() < 2) continue;
            paths << Folder() + QLatin1Char('/') + kind + QLatin1Char('_') + file.fileName();
            ASSERT_TRUE(
                TestSupport::WriteFile(paths.back(), kind == QLatin1String("exif") ? input : input.mid(1)));
        }

    int raw = 0, known = 0;
    for (const QString& path : paths)
    {
        SCOPED_TRACE(path.toStdString());
        const int here = FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
        g_typeDetections = 0;
        EXPECT_EQ(GetFiFileTypeU(path), here);
        EXPECT_EQ(g_typeDetections.load(), 0);
        SetDecodeGuarded(false);
        EXPECT_EQ(GetFiFileTypeU(path), here);
        SetDecodeGuarded(true);
        raw += here == FIF_RAW;
        known += here != FIF_UNKNOWN;
    }
    // The DNG and the headerless RAW: LibRaw was asked, and found them.
    EXPECT_GE(raw, 2);
    EXPECT_GT(known, paths.size() / 2);
    // Without the guard the same validators run in this process.
    EXPECT_GT(g_typeDetections.load(), 0);
}

// A helper that crashes or hangs on the file's first bytes costs that file, in a load and in a
// batch's listing, with the words of a failed decode; the files after it are found as ever.
TEST_F(DecodeGuardTest, AHelperThatFailsOnTheTypeCostsItsFileOnly)
{
    SetDecodeTimeLimit(1500);
    Seam("crash:crash.png,hang:hang.png");
    QStringList paths;
    for (const char* name : {"crash.png", "hang.png", "sound.png"})
        paths << Saved(Folder(), QString::fromLatin1(name), FIF_PNG, FreeImage_Allocate(20, 10, 24));
    const ImageLoadProblem problems[] = {ImageLoadProblem::Damaged, ImageLoadProblem::TimedOut,
                                         ImageLoadProblem::None};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(paths[i].toStdString());
        g_typeDetections = 0;
        EXPECT_EQ(FindReadableFormat(paths[i]),
                  problems[i] == ImageLoadProblem::None ? FIF_PNG : FIF_UNKNOWN);
        EXPECT_EQ(LastImageLoadProblem(), problems[i]);
        EXPECT_EQ(g_typeDetections.load(), 0);
        FIBITMAP* bitmap = LoadImageToFiBitmap(paths[i], nullptr);
        EXPECT_EQ(bitmap != nullptr, problems[i] == ImageLoadProblem::None);
        FreeImage_Unload(bitmap);
    }
    CImageLoader lister;
    for (const QString& path : paths)
        lister.AddFile(path, false);
    lister.Run();
    ASSERT_EQ(lister.m_vecBitmaps.size(), 3);
    EXPECT_EQ(lister.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(lister.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(lister.m_vecBitmaps[2], CLoadThread::kReadable);
}
