// Writing image files: formats by extension, save options, crop and caption, metadata and tags,
// float files, the series export and what a failed save leaves behind.
#include "document/cropdata.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/filemetadata.h"
#include "document/imagewriter.h"
#include "document/imagewriter_fixture.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "platform/filesync.h"
#include "preview_mode.h"
#include "services/options_model.h"
#include "support/damaged_exif.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace ImageWriterTest;

// Each case writes the same 16-bit picture under another name and compares every sample read back,
// so a wrong depth, channel order or row order shows up. Names without a supported format must
// make the save return false and change nothing in the folder.
TEST_F(ImageWriter, ExtensionChoosesFormatAndDepthAndEachReadsBackWithinItsPrecision)
{
    // JPEG 2000 needs some size for its resolution levels.
    const int w = 64, h = 40;
    const Pixels source = Gradient(w, h);
    struct SCase
    {
        const char* name;
        const char* written; // null: nothing is written
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        // Zero demands exact samples. The JPEG case allows 40 steps of 8 bits, written as 40 * 256
        // because the differences of 8-bit files are multiplied by 256 before the comparison.
        double tolerance; // on the 16-bit scale
    };
    const SCase cases[] = {
        {"a.TIF", "a.TIF", FIT_BITMAP, 24, 0},       {"b.jpg", "b.jpg", FIT_BITMAP, 24, 40 * 256},
        {"undo.pn8", "undo.png", FIT_BITMAP, 24, 0}, {"c.tiff", "c.tiff", FIT_RGB16, 48, 0},
        {"d.png", "d.png", FIT_RGB16, 48, 0},        {"e.jp2", "e.jp2", FIT_RGB16, 48, 0},
        {"f.ppm", "f.ppm", FIT_RGB16, 48, 0},        {"g.jpeg", nullptr, FIT_UNKNOWN, 0, 0},
        {"h.bmp", nullptr, FIT_UNKNOWN, 0, 0},       {"noextension", nullptr, FIT_UNKNOWN, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The listing is taken anew for each case, because the files of earlier cases are still in
        // the folder. A refused name must leave exactly this list.
        const QStringList before = Files();
        EXPECT_EQ(Write(c.name, source, w, h), c.written != nullptr);
        if (!c.written)
        {
            EXPECT_EQ(Files(), before);
            continue;
        }
        SLoaded loaded;
        Load(loaded, Path(c.written));
        // The calls below need a bitmap, so a file that cannot be loaded ends the test here.
        ASSERT_NE(loaded.bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), c.type);
        EXPECT_EQ(FreeImage_GetBPP(loaded.bitmap), c.bpp);
        ASSERT_EQ(loaded.width(), unsigned(w));
        ASSERT_EQ(loaded.height(), unsigned(h));
        const bool eightBit = c.type == FIT_BITMAP;
        double worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                {
                    const std::uint16_t s = source[(std::size_t(y) * w + x) * 3 + ch];
                    // 8-bit files keep the high byte, unrounded.
                    const double expected = eightBit ? double(s >> 8) : double(s);
                    const double got = loaded.Sample(x, y, ch);
                    // One step of an 8-bit file counts as 256, which brings both depths to the one
                    // scale of the tolerance.
                    worst = std::max(worst, std::fabs(got - expected) * (eightBit ? 256.0 : 1.0));
                }
        EXPECT_LE(worst, c.tolerance);
    }
    // The .pn8 name only chooses the 8-bit PNG. The picture goes to undo.png, and nothing may
    // remain under the name that was asked for.
    EXPECT_FALSE(QFileInfo::exists(Path("undo.pn8")));
    EXPECT_EQ(Files().filter(".part").size(), 0);
}

TEST_F(ImageWriter, EightBitSamplesAreTheHighBytes)
{
    Pixels source = {0x12FF, 0xFFFF, 0x00FF, 0x0100, 0x8000, 0x7FFF};
    ASSERT_TRUE(Write("p.tif", source, 2, 1));
    SLoaded loaded;
    Load(loaded, Path("p.tif"));
    // The low byte is dropped and not rounded: 0x12FF gives 0x12, not 0x13, and 0x7FFF gives 0x7F,
    // not 0x80. 0x00FF therefore turns black.
    const double expected[] = {0x12, 0xFF, 0x00, 0x01, 0x80, 0x7F};
    // The picture is two pixels wide and one high, so i / 3 is the column and i % 3 the channel.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(loaded.Sample(i / 3, 0, i % 3), expected[i]) << i;
}

TEST_F(ImageWriter, JpegQualityTakesTheArgumentBelow100AndTheSliderOtherwise)
{
    struct SCase
    {
        int argument;
        int sliderValue;
        int written;
    };
    // An argument from 1 to 99 wins over the slider, as 98 against 10 or 1 against 100. Both 0 and
    // 100 hand the choice to the slider, so 100 with the slider at 10 gives 10.
    const SCase cases[] = {{98, 10, 98},    {100, 10, 10}, {0, 10, 10},
                           {100, 100, 100}, {100, 55, 55}, {1, 100, 1}};
    const Pixels source = Gradient(32, 32);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.argument << " " << c.sliderValue);
        // The options object is made before the write and lives to the end of the pass, so the
        // slider value holds while the file is saved and each case sets its own.
        ScopedOptions options([&](OptionValues& v) { v.jpgQuality.value = c.sliderValue; });
        ASSERT_TRUE(Write("q.jpg", source, 32, 32, nullptr, QString(), nullptr, c.argument));
        // ImageMagick estimates this quality from the quantisation tables in the file, so the
        // check sees what the encoder really used.
        EXPECT_EQ(RunTool("identify", {"-format", "%Q", Path("q.jpg")}).toInt(), c.written);
    }
}

TEST_F(ImageWriter, SaveOptionsReachTheFile)
{
    const Pixels source = Gradient(64, 64);
    {
        // Each compression has a block of its own, so this options object is gone before the next
        // one is made. Both extensions are written here because .tif stores 8 bits and .tiff 16
        // bits a sample, and the option must reach both.
        ScopedOptions options([](OptionValues& v) { v.tifCompression = 3; });
        ASSERT_TRUE(Write("lzw.tif", source, 64, 64));
        ASSERT_TRUE(Write("lzw.tiff", source, 64, 64));
    }
    {
        ScopedOptions options([](OptionValues& v) { v.tifCompression = 0; });
        ASSERT_TRUE(Write("plain.tif", source, 64, 64));
    }
    EXPECT_TRUE(RunTool("tiffinfo", {Path("lzw.tif")}).contains("Compression Scheme: LZW"));
    EXPECT_TRUE(RunTool("tiffinfo", {Path("lzw.tiff")}).contains("Compression Scheme: LZW"));
    EXPECT_TRUE(RunTool("tiffinfo", {Path("plain.tif")}).contains("Compression Scheme: None"));

    // While previews are made an 8-bit PNG is stored uncompressed and not interlaced, whatever the
    // options say; a 16-bit PNG keeps them.
    ScopedOptions options(
        [](OptionValues& v)
        {
            v.pngCompression = 3;
            v.pngInterlace = true;
        });
    // One flat colour compresses to almost nothing, so the file size alone tells whether
    // compression was on: 64 * 64 * 3 = 12288 bytes of samples at least without it, fewer than
    // 4096 with it.
    const Pixels flat = Flat(64, 64, 0x4000);
    // The flag covers just the two writes that follow. normal.pn8 is written after it is cleared,
    // with the same pixels and options, and shows that the flag alone makes the difference.
    MP_UI_SetCreatingPreviews(1);
    ASSERT_TRUE(Write("preview.pn8", flat, 64, 64));
    ASSERT_TRUE(Write("deep.png", flat, 64, 64));
    MP_UI_SetCreatingPreviews(0);
    ASSERT_TRUE(Write("normal.pn8", flat, 64, 64));
    auto interlaced = [&](const char* name)
    {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The PNG signature takes 8 bytes, the chunk's length and type 8 more, so the header data
        // starts at 16. Width and height fill 16 to 23, then come depth, colour type, compression
        // and filter, and the interlace byte at 28.
        return f.readAll().at(28) == 1; // the interlace byte of the header chunk
    };
    EXPECT_GE(QFileInfo(Path("preview.png")).size(), 64 * 64 * 3);
    EXPECT_FALSE(interlaced("preview.png"));
    EXPECT_LT(QFileInfo(Path("normal.png")).size(), 64 * 64);
    EXPECT_TRUE(interlaced("normal.png"));
    EXPECT_TRUE(interlaced("deep.png"));
}

TEST_F(ImageWriter, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    // A valid small file must exist first, because the test is about what a later failed save does
    // to it.
    const Pixels small = Flat(4, 4, 0x1000);
    ASSERT_TRUE(Write("keep.tiff", small, 4, 4));
    QFile file(Path("keep.tiff"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept and not just the size, so that a file rewritten in part would be noticed
    // too.
    const QByteArray before = file.readAll();
    file.close();

    const Pixels large = Gradient(300, 300);
    // The samples alone take 300 * 300 * 6 = 540000 bytes, far beyond the limit of 4096, so the
    // save has to fail partway. The outcome comes back as an int: 0 stands for a Write that
    // returned false.
    const int result =
        TestSupport::WriteWithFileSizeLimit(4096, [&] { return int(Write("keep.tiff", large, 300, 300)); });
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The list holds the old file alone, so the broken attempt left no partial file beside it.
    EXPECT_EQ(Files(), QStringList{"keep.tiff"});

    EXPECT_FALSE(CImageWriter::writeImageFile(Path("missing/folder/x.tif"), small.data(), 100, false, nullptr,
                                              4, 4, QString(), nullptr, nullptr));
}

// A save that cannot write tells why: each cause the system names (a missing folder, a file in
// the folder path, a folder under the name, a file too large for what the disk takes, a full disk
// that shows when the bytes go to the disk, a folder without write permission) becomes the
// writer's reason.
TEST_F(ImageWriter, AFailedSaveSaysWhy)
{
    const Pixels small = Flat(4, 4, 0x1000);
    ASSERT_TRUE(TestSupport::WriteFile(Path("plain"), "a file, not a folder"));
    // A folder that bears the name of the target file gives the third case something to collide
    // with.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("taken.tif"));
    struct SCase
    {
        const char* name;
        const char* reason;
    };
    const SCase cases[] = {
        {"missing/folder/x.tif", "Der Ordner existiert nicht."},
        {"plain/x.jpg", "Ein Teil des Ordnerpfads ist eine Datei, kein Ordner."},
        {"taken.tif", "Unter diesem Namen besteht bereits ein Ordner."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The reason is read directly after the save it belongs to, since the next save replaces
        // it.
        EXPECT_FALSE(Write(c.name, small, 4, 4));
        EXPECT_EQ(ImageWriting::LastSaveFailure().toStdString(), c.reason);
    }
    ASSERT_TRUE(Write("fine.tif", small, 4, 4));
    // A successful save clears the reason, so no message of the failures above survives it.
    EXPECT_TRUE(ImageWriting::LastSaveFailure().isEmpty());

    // In the child the write past the limit fails as on a full disk: the reason comes from the write.
    const Pixels large = Gradient(300, 300);
    // The reason is compared inside the lambda, because that runs in the child process and only
    // its int reaches this one. 1 means that the save failed and also gave the expected text.
    const int tooLarge = TestSupport::WriteWithFileSizeLimit(
        4096,
        [&]
        {
            return int(!Write("large.tiff", large, 300, 300) &&
                       ImageWriting::LastSaveFailure() == "Die Datei ist zu groß für den Datenträger.");
        });
    EXPECT_EQ(tooLarge, 1);

    // The injected error makes the step that brings the bytes to the disk report a full disk. The
    // picture is tiny, so nothing else would stop this save.
    Platform::SetSyncFaultForTests([](const QString&) { return ENOSPC; });
    EXPECT_FALSE(Write("full.jpg", small, 4, 4));
    // The fault is cleared at once, or it would hit the later saves as well. The check before it
    // is an EXPECT, which does not leave the test, so this line is reached even when it fails.
    Platform::SetSyncFaultForTests({});
    EXPECT_EQ(ImageWriting::LastSaveFailure().toStdString(), "Der Datenträger ist voll.");

    const QString locked = Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    // Read and execute without write lets the owner list and enter the folder but not create a
    // file in it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    {
        const TestSupport::FileModesApply modes;
        EXPECT_FALSE(Write("locked/x.jpg", small, 4, 4));
    }
    EXPECT_EQ(ImageWriting::LastSaveFailure().toStdString(),
              "Keine Berechtigung, in diesen Ordner zu schreiben.");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // None of the failed saves left a file behind: only the plain file from the start and the one
    // good save are listed. The folders taken.tif and locked exist too, but the listing does not
    // show them.
    EXPECT_EQ(Files(), (QStringList{"fine.tif", "plain"}));
}

// The causes that a test cannot bring about on every machine, by their system error number.
TEST(SaveFailureReason, NamesTheCauseOfEachSystemError)
{
    // Different errors may share one text: a refused access and a forbidden operation read the
    // same to the user, and so do a full disk and a used-up quota.
    const struct
    {
        int error;
        const char* reason;
    } cases[] = {
        {EACCES, "Keine Berechtigung, in diesen Ordner zu schreiben."},
        {EPERM, "Keine Berechtigung, in diesen Ordner zu schreiben."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOSPC, "Der Datenträger ist voll."},
        {EDQUOT, "Der Datenträger ist voll."},
        {ENOENT, "Der Ordner existiert nicht."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageWriting::SaveFailureReason(c.error).toStdString(), c.reason) << c.error;
    // Error 0 means no failure and must give no text. EIO has no case in the table, yet it must
    // still give some reason, so that a failed save is not silent.
    EXPECT_TRUE(ImageWriting::SaveFailureReason(0).isEmpty());
    EXPECT_FALSE(ImageWriting::SaveFailureReason(EIO).isEmpty());
}

TEST_F(CropAndCaption, CropRectangleAndTargetSize)
{
    const int w = 8, h = 6;
    const Pixels source = Gradient(w, h);

    // A fresh record: the whole image, no caption, no scaling - the same pixels as no record.
    SCropData whole;
    int ow = 0, oh = 0;
    // The expected value is the whole source, so the default record must not touch a single
    // sample.
    EXPECT_EQ(WriteCropped(source, w, h, whole, &ow, &oh), source);

    SCropData crop;
    // The edges are fractions of the picture in the order left, top, right, bottom. On 8 by 6
    // pixels they give columns 2 to 5 and rows 3 to 5, which is a crop of 4 by 3.
    crop.rectCrop.SetEdges(0.25f, 0.5f, 0.75f, 1.0f);
    const Pixels cropped = WriteCropped(source, w, h, crop, &ow, &oh);
    ASSERT_EQ(ow, 4);
    ASSERT_EQ(oh, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(cropped[(std::size_t(y) * 4 + x) * 3 + c],
                          source[(std::size_t(y + 3) * w + x + 2) * 3 + c]);

    // Target sizes: one side below 1 or the crop's own size leave it; another size scales.
    struct SCase
    {
        int tw, th, ew, eh;
    };
    // A width of 800 without a height changes nothing, because both sides must be given. The size
    // 2 by 6 is taken as it stands, although it does not keep the 4 to 3 shape of the crop.
    for (const SCase& c : {SCase{-1, -1, 4, 3}, SCase{800, -1, 4, 3}, SCase{4, 3, 4, 3}, SCase{2, 6, 2, 6}})
    {
        // Only the target size changes from case to case. The crop rectangle set above stays in
        // the record.
        crop.iTargetWidth = c.tw;
        crop.iTargetHeight = c.th;
        const Pixels scaled = WriteCropped(source, w, h, crop, &ow, &oh);
        EXPECT_EQ(ow, c.ew) << c.tw << "x" << c.th;
        EXPECT_EQ(oh, c.eh) << c.tw << "x" << c.th;
        if (c.ew == 4 && c.eh == 3)
        {
            // Where no scaling is due the samples must be identical, so a resampling pass to the
            // same size would be caught here if it altered them.
            EXPECT_EQ(scaled, cropped);
        }
    }
}

// The last number of a case is the factor by which both sides were divided, a power of two. 200000
// by 3 is halved four times to 12500, factor 16, while the height would fall to 0 and is held at
// 1.
TEST(CaptionGeometry, CanvasHalvesUntilItFitsAndTheBoxMarginGrowsWithTheCaption)
{
    struct SCanvas
    {
        int cw, ch, pw, ph, f;
    };
    // The widths 23170 and 23171 pin the border: the first stays as it is, the second is halved to
    // 11585, with the odd pixel dropped.
    for (const SCanvas& c : {SCanvas{40000, 1000, 20000, 500, 2}, SCanvas{30000, 100, 15000, 50, 2},
                             SCanvas{3000, 2000, 3000, 2000, 1}, SCanvas{23170, 10, 23170, 10, 1},
                             SCanvas{23171, 1, 11585, 1, 2}, SCanvas{200000, 3, 12500, 1, 16}})
    {
        int pw = 0, ph = 0, f = 0;
        ImageWriting::CaptionCanvasSize(c.cw, c.ch, &pw, &ph, &f);
        EXPECT_EQ(pw, c.pw) << c.cw << "x" << c.ch;
        EXPECT_EQ(ph, c.ph) << c.cw << "x" << c.ch;
        EXPECT_EQ(f, c.f) << c.cw << "x" << c.ch;
    }
    EXPECT_EQ(ImageWriting::CaptionBoxMargin(60), 7);
    // The margin has a floor of 2, which an empty caption and one of 6 both get. Above it the
    // growth is slower than the caption's: from 60 to 600 the margin goes from 7 to 40.
    EXPECT_EQ(ImageWriting::CaptionBoxMargin(0), 2);
    EXPECT_EQ(ImageWriting::CaptionBoxMargin(6), 2);
    EXPECT_EQ(ImageWriting::CaptionBoxMargin(600), 40);
}

// Fixture for everything a result takes over from its source photo. The source is a small grey
// JPEG made by ImageMagick with a known 72 dpi, and Tags reads the results back with exiftool, a
// reader independent of the writer.
class Metadata : public ImageWriter
{
protected:
    void SetUp() override
    {
        ImageWriter::SetUp();
        m_source = Path("master.jpg");
        RunTool("convert",
                {"-size", "8x8", "xc:gray", "-units", "PixelsPerInch", "-density", "72", m_source});
        // A fatal failure in SetUp keeps the test body from running, so a missing convert program
        // is reported here and not as a row of wrong tags.
        ASSERT_TRUE(QFileInfo::exists(m_source));
    }
    // exiftool's answer for the tags the writer sets.
    QString Tags(const QString& name)
    {
        // Only the tags asked for are printed, so a tag that the file lacks is simply absent from
        // the answer.
        return RunTool("exiftool", {"-s", "-XResolution", "-ResolutionUnit", "-IPTC:OriginatingProgram",
                                    "-IPTC:ProgramVersion", Path(name)});
    }
    QString m_source;
    Pixels m_pixels = Gradient(8, 8);
};

TEST_F(Metadata, TheSeriesMasterDecidesTheResolutionAndTheProgramTagsAreSet)
{
    const QString masterFile = Path("master150.jpg");
    RunTool("convert", {"-size", "8x8", "xc:gray", "-units", "PixelsPerInch", "-density", "150", masterFile});
    // The series has one exposure, of which only the path is set. That is enough, since the
    // resolution comes from the file at that path.
    CExposureSeries series;
    auto* master = new CExposure;
    master->SetPath(masterFile);
    series.AppendExposure(master);
    series.SetMaster(master);

    // Both candidates are offered: the source file states 72 dpi and the series master 150. The
    // result must say 150.
    ASSERT_TRUE(Write("with.jpg", m_pixels, 8, 8, nullptr, m_source, &series));
    const QString with = Tags("with.jpg");
    // The word boundary at the end keeps 150 from matching a longer number such as 1500.
    EXPECT_TRUE(with.contains(QRegularExpression("XResolution\\s*: 150\\b"))) << with.toStdString();
    EXPECT_TRUE(with.contains("OriginatingProgram") && with.contains(CImageWriter::originatingProgram()))
        << with.toStdString();
    EXPECT_TRUE(with.contains("ProgramVersion") && with.contains(CImageWriter::programVersion()))
        << with.toStdString();

    // Without a series the source's own 72 dpi.
    ASSERT_TRUE(Write("without.jpg", m_pixels, 8, 8, nullptr, m_source, nullptr));
    EXPECT_TRUE(Tags("without.jpg").contains(QRegularExpression("XResolution\\s*: 72\\b")));

    // A source that does not exist: written all the same, without tags.
    ASSERT_TRUE(Write("none.tif", m_pixels, 8, 8, nullptr, Path("gone.jpg"), &series));
    EXPECT_FALSE(Tags("none.tif").contains("OriginatingProgram"));
}

// The format decides whether tags are written, not the depth: x.tif32 holds floats as x.hdr does,
// but it becomes a TIFF and is tagged.
TEST_F(Metadata, FloatAndPpmFilesCarryNoTagsButTiffsDo)
{
    struct SCase
    {
        const char* name;
        const char* written;
        bool tagged;
    };
    for (const SCase& c :
         {SCase{"x.hdr", "x.hdr", false}, SCase{"x.exr", "x.exr", false}, SCase{"x.pfm", "x.pfm", false},
          SCase{"x.ppm", "x.ppm", false}, SCase{"x.tif32", "x.tif", true}, SCase{"y.tif", "y.tif", true},
          SCase{"y.tiff", "y.tiff", true}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Write(c.name, m_pixels, 8, 8, nullptr, m_source));
        const QString tags = Tags(c.written);
        EXPECT_EQ(tags.contains("OriginatingProgram"), c.tagged) << tags.toStdString();
        EXPECT_EQ(tags.contains(CImageWriter::programVersion()), c.tagged);
        // An untagged format must not show the resolution of the source either, so all three
        // checks follow the same flag.
        EXPECT_EQ(tags.contains(QRegularExpression("XResolution\\s*: 72\\b")), c.tagged);
    }
    // The tags of a TIFF leave its picture and its thumbnail in place.
    const QString all = RunTool("exiftool", {"-a", "-G1", "-s", Path("y.tif")});
    EXPECT_TRUE(all.contains(QRegularExpression("IFD0\\]\\s+ImageWidth\\s*: 8\\b"))) << all.toStdString();
    // A TIFF keeps its main picture in IFD0 and the thumbnail in a SubIFD. Both must still state a
    // width after the tags were added.
    EXPECT_TRUE(all.contains(QRegularExpression("SubIFD\\]\\s+ImageWidth"))) << all.toStdString();
    SLoaded loaded;
    Load(loaded, Path("y.tif"));
    // The .tif extension stores 8 bits, hence the shift. Column 3 of row 5 in a picture 8 wide
    // starts at sample (5 * 8 + 3) * 3 = 129, and the green one is 130.
    EXPECT_EQ(loaded.Sample(3, 5, 1), m_pixels[(5 * 8 + 3) * 3 + 1] >> 8);
}

TEST_F(Metadata, TheSourcesIptcTagsReachATiffWhole)
{
    // The += form adds a value to the list, so the source carries two keywords under one tag. A
    // copy that keeps one value for each tag would lose one of them.
    RunTool("exiftool", {"-q", "-overwrite_original", "-IPTC:Keywords+=Berge", "-IPTC:Keywords+=Schnee",
                         "-IPTC:City=Bern", m_source});
    ASSERT_TRUE(Write("copy.tiff", m_pixels, 8, 8, nullptr, m_source));
    const QString tags = RunTool("exiftool", {"-s", "-IPTC:all", Path("copy.tiff")});
    EXPECT_TRUE(tags.contains(QRegularExpression("Keywords\\s*: Berge, Schnee"))) << tags.toStdString();
    EXPECT_TRUE(tags.contains(QRegularExpression("City\\s*: Bern"))) << tags.toStdString();
    EXPECT_TRUE(tags.contains("OriginatingProgram")) << tags.toStdString();
}

// A photograph's camera, exposure, place and caption, as a camera and a catalogue program leave them.
class PhotoMetadata : public Metadata
{
protected:
    void SetUp() override
    {
        Metadata::SetUp();
        // Orientation 6 asks for a quarter turn, and the # hands exiftool the bare number instead
        // of a description. The copies must not repeat it, which ExpectPhotoTags checks.
        RunTool("exiftool", {"-q", "-overwrite_original", "-Make=Kamerawerk", "-Model=KW 7", "-ISO=400",
                             "-ExposureTime=1/250", "-GPSLatitude=46.95", "-GPSLatitudeRef=N",
                             "-GPSLongitude=7.44", "-GPSLongitudeRef=E", "-Orientation#=6",
                             "-XMP-dc:Title=Aareufer", "-IPTC:City=Bern", m_source});
    }
    QString PhotoTags(const QString& name)
    {
        // With -n exiftool prints plain numbers, so the 1/250 s of the source reads 0.004 and the
        // orientation reads as a number.
        return RunTool("exiftool", {"-s", "-n", "-Make", "-Model", "-ISO", "-ExposureTime", "-GPSLatitude",
                                    "-GPSLongitude", "-Orientation", "-XMP:Title", "-IPTC:City",
                                    "-IPTC:OriginatingProgram", "-IPTC:ProgramVersion", Path(name)});
    }
    // The larger picture serves the formats with metadata, JPEG 2000 among them. The 8 by 8 pixels
    // of the base fixture stay for the other tests.
    Pixels m_photo = Gradient(64, 64);
    static void ExpectPhotoTags(const QString& tags)
    {
        for (const char* expected :
             {"Make\\s*: Kamerawerk", "Model\\s*: KW 7", "ISO\\s*: 400", "ExposureTime\\s*: 0.004",
              "GPSLatitude\\s*: 46.95", "GPSLongitude\\s*: 7.44", "Title\\s*: Aareufer", "City\\s*: Bern"})
            EXPECT_TRUE(tags.contains(QRegularExpression(expected))) << expected << "\n"
                                                                     << tags.toStdString();
        EXPECT_TRUE(tags.contains("OriginatingProgram") && tags.contains(CImageWriter::originatingProgram()))
            << tags.toStdString();
        EXPECT_TRUE(tags.contains("ProgramVersion") && tags.contains(CImageWriter::programVersion()))
            << tags.toStdString();
        // The loader turned the photo upright; a copied turn would turn it again.
        EXPECT_TRUE(tags.contains(QRegularExpression("Orientation\\s*: 1\\b"))) << tags.toStdString();
    }
};

TEST_F(PhotoMetadata, EveryFormatThatCarriesMetadataKeepsTheCameraThePlaceAndTheProgram)
{
    // x.tif32 ends up as x.tif and x.pn8 as x.png, over the files of earlier cases. The tags are
    // therefore read in the same pass as the write. Nothing overwrites x.tiff, so its pixels can
    // still be compared after the loop.
    for (auto [name, written] : {std::pair{"x.jpg", "x.jpg"},
                                 {"x.tif", "x.tif"},
                                 {"x.tiff", "x.tiff"},
                                 {"x.png", "x.png"},
                                 {"x.pn8", "x.png"},
                                 {"x.jp2", "x.jp2"},
                                 {"x.tif32", "x.tif"}})
    {
        SCOPED_TRACE(name);
        // The captured call hands back the text of the error stream, so the result of the save
        // leaves the lambda through this variable.
        bool ok = false;
        // 64 pixels: JPEG 2000 needs room for its resolution levels.
        const QString complaints =
            TestSupport::StderrOf([&] { ok = Write(name, m_photo, 64, 64, nullptr, m_source); });
        ASSERT_TRUE(ok) << complaints.toStdString();
        ExpectPhotoTags(PhotoTags(written));
        // This name in the output would be libtiff complaining about a tag it does not know.
        EXPECT_FALSE(complaints.contains("TIFFFieldWithTag")) << complaints.toStdString();
        EXPECT_FALSE(Files().join(' ').contains(".part"));
    }
    // The picture itself is untouched by the metadata written around it.
    EXPECT_EQ(Read16("x.tiff"), m_photo);
}

TEST_F(PhotoMetadata, MetadataThatCannotBeWrittenDoesNotCostThePicture)
{
    // A caption too large for the file size limit: FreeImage's picture fits, the picture with its
    // metadata does not.
    RunTool("exiftool", {"-q", "-overwrite_original",
                         "-XMP-dc:Description=" + QString(60000, QLatin1Char('w')), m_source});
    const Pixels pixels = Gradient(16, 16);
    // A first save without a source measures what the bare picture needs, so the limit below fits
    // whatever the encoder makes of these pixels.
    ASSERT_TRUE(Write("probe.tiff", pixels, 16, 16));
    const long pictureBytes = long(QFileInfo(Path("probe.tiff")).size());
    // The margin of 8192 bytes leaves room for the picture but not for the description of 60000
    // characters. The save must still return 1, with the pixels whole and the metadata given up.
    const int result = TestSupport::WriteWithFileSizeLimit(
        pictureBytes + 8192, [&] { return int(Write("kept.tiff", pixels, 16, 16, nullptr, m_source)); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Read16("kept.tiff"), pixels);
    EXPECT_FALSE(Files().join(' ').contains(".part")) << Files().join(' ').toStdString();
}

TEST(ProgramTags, ATextTagCountsItsTerminatingZero)
{
    FIBITMAP* bitmap = FreeImage_Allocate(1, 1, 24);
    CImageWriter::setIptcTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", "ABC");
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, bitmap, "OriginatingProgram", &tag));
    // The text has 3 characters and the tag must count 4, because FreeImage takes the length as
    // given and a reader of an ASCII tag expects the closing zero inside it.
    EXPECT_EQ(FreeImage_GetTagLength(tag), 4u);
    EXPECT_EQ(FreeImage_GetTagCount(tag), 4u);
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "ABC");
    CImageWriter::setFiBitmapDpi(bitmap, 72);
    // One inch is 0.0254 m, so 72 dpi are 2834.6 dots per metre, cut to 2834 and not rounded.
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), 2834u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(bitmap), 2834u);
    // The tag found above belongs to the bitmap, so the bitmap may go only after the last read of
    // the tag.
    FreeImage_Unload(bitmap);
    // The cut shows here too: 96 dpi are 3779.5 and give 3779, 150 dpi are 5905.5 and give 5905.
    for (auto [dpi, dpm] : {std::pair{300, 11811}, {96, 3779}, {150, 5905}})
        EXPECT_EQ(ImageWriting::DotsPerMeter(dpi), dpm) << dpi;
}

TEST_F(ImageWriter, FloatFilesHoldTheGammaOfTheSamples)
{
    // One column of two rows: the first pixel is (65535, 32768, 0), the second (0, 65535, 32768).
    // The rows differ in each channel, so an upside-down file cannot pass.
    Pixels source = {65535, 32768, 0, 0, 65535, 32768};
    ASSERT_TRUE(Write("result.TIF32", source, 1, 2));
    // The extension is matched without regard to case and replaced as a whole, so result.TIF32
    // becomes result.tif.
    EXPECT_FALSE(QFileInfo::exists(Path("result.TIF32")));
    SLoaded loaded;
    Load(loaded, Path("result.tif"));
    ASSERT_EQ(FreeImage_GetImageType(loaded.bitmap), FIT_RGBF);
    EXPECT_FLOAT_EQ(float(loaded.Sample(0, 0, 0)), 1.0f);
    // 32768 / 65535 is just above one half, and 0.5 to the power of 2.2 is about 0.2176.
    EXPECT_NEAR(loaded.Sample(0, 0, 1), 0.2176, 1e-4);
    EXPECT_EQ(loaded.Sample(0, 0, 2), 0.0);
    EXPECT_NEAR(loaded.Sample(0, 1, 2), 0.2176, 1e-4);

    // Read back within each format's precision: radiance keeps 8 bits below the pixel's largest
    // sample (here 1), half floats about 0.1 %.
    for (auto [name, tolerance] : {std::pair{"r.hdr", 0.01}, {"r.exr", 0.001}, {"r.pfm", 1e-6}})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Write(name, source, 1, 2));
        SLoaded back;
        Load(back, Path(name));
        ASSERT_NE(back.bitmap, nullptr);
        for (int i = 0; i < 6; ++i)
        {
            const double expected = std::pow(source[i] / 65535.0, 2.2);
            // The picture is one pixel wide, so the column is 0 and i / 3 is the row.
            EXPECT_NEAR(back.Sample(0, i / 3, i % 3), expected, tolerance) << i;
        }
    }
    EXPECT_TRUE(RunTool("exrheader", {Path("r.exr")}).contains("compression (type compression): none"));
}

TEST_F(ImageWriter, PreparedFloatDataIsWrittenDirectlyForTheHdrStageWithoutCrop)
{
    // The 16-bit image is black while the prepared floats are not, so a single sample tells which
    // of the two was written.
    const Pixels source = Flat(2, 1, 0);
    const float prepared[] = {0.25f, 1.0f, 4.0f, 0.5f, 0.5f, 0.5f};
    ASSERT_TRUE(CImageWriter::writeImageFile(Path("stack.pfm"), source.data(), 100, true, prepared, 2, 1,
                                             QString(), nullptr, nullptr));
    SLoaded loaded;
    Load(loaded, Path("stack.pfm"));
    EXPECT_NEAR(loaded.Sample(0, 0, 0), std::pow(0.25, 2.2), 1e-6);
    // A prepared value above 1 must come through unclamped: 4 to the power of 2.2 is about 21.1.
    // The tolerance is wider here because a float's steps grow with its value.
    EXPECT_NEAR(loaded.Sample(0, 0, 2), std::pow(4.0, 2.2), 1e-4);

    // With a crop record the 16-bit image is the source.
    SCropData crop;
    ASSERT_TRUE(CImageWriter::writeImageFile(Path("crop.pfm"), source.data(), 100, true, prepared, 2, 1,
                                             QString(), &crop, nullptr));
    SLoaded cropped;
    Load(cropped, Path("crop.pfm"));
    EXPECT_EQ(cropped.Sample(0, 0, 0), 0.0);
}

TEST_F(ImageWriter, WriteImageFile32SavesTheCallersBitmapWithLzw)
{
    // The option asks for no compression, yet the file must come out with LZW: this function does
    // not follow the setting.
    ScopedOptions options([](OptionValues& v) { v.tifCompression = 0; });
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 16, 16, 8);
    EXPECT_TRUE(CImageWriter::writeImageFile32(Path("x.tif32"), 16, 16, bitmap));
    EXPECT_TRUE(RunTool("tiffinfo", {Path("x.tif")}).contains("Compression Scheme: LZW"));
    // Only the .tif32 name leads to a float TIFF here. A plain .tif is refused, and so is a null
    // bitmap under a name of a float format.
    EXPECT_FALSE(CImageWriter::writeImageFile32(Path("x.tif"), 16, 16, bitmap));
    EXPECT_FALSE(CImageWriter::writeImageFile32(Path("y.exr"), 16, 16, nullptr));
    // The bitmap stays with the caller. It is still in use after the first save, and the test
    // frees it itself.
    FreeImage_Unload(bitmap);
    EXPECT_EQ(Files(), QStringList{"x.tif"});
}

// The number is the index plus one with at least two digits: 0 gives _01, 9 gives _10 and 99 gives
// _100. The extension keeps its case.
TEST(SeriesExportNames, StemIndexAndExtension)
{
    struct SCase
    {
        const char* path;
        int index;
        const char* name;
    };
    for (const SCase& c :
         {SCase{"D:/out/Bild.tif", 0, "D:/out/Bild_01.tif"},
          SCase{"D:/out/Bild.tif", 9, "D:/out/Bild_10.tif"}, SCase{"Bild.TIF", 99, "Bild_100.TIF"},
          SCase{"/a.b/noext", 0, "/a_01.b/noext"}, SCase{"plain", 1, "plain_02.plain"}})
        EXPECT_EQ(CImageWriter::exposureFileName(c.path, c.index), QString(c.name)) << c.path;
}

// One weight for each pixel of the 3 by 2 exposures. The first and the fifth sit at the ends of
// the range, so that the corrections added in SetUp push them past it.
const std::uint16_t kWeights[6] = {0, 20000, 40000, 60000, 65535, 30000};

class SeriesExport : public ImageWriter
{
protected:
    void SetUp() override
    {
        ImageWriter::SetUp();
        // The scaling is a global setting of the program, so its value is kept here and put back
        // in TearDown.
        m_oldScaling = MP_UI_GetSeriesScaling();
        MP_UI_SetSeriesScaling(0.5f); // the full-size buffers are written
        for (int i = 0; i < 2; ++i)
        {
            auto* e = new CExposure;
            e->m_iWidth = 3;
            e->m_iHeight = 2;
            e->m_iPreviewWidth = 3;
            e->m_iPreviewHeight = 2;
            // The four sizes must be set before this call, since it has no other source for the
            // sizes of the buffers. The copies below then fill them.
            ASSERT_TRUE(e->AllocateBuffers());
            const Pixels p = Gradient(3, 2);
            std::copy(p.begin(), p.end(), e->m_pImage);
            for (int k = 0; k < 6; ++k)
            {
                e->m_pWeightMap[k] = kWeights[k];
                // The correction is signed. The first pixel gets -100 on a weight of 0, the others
                // get 1000, which takes the fifth from 65535 over the top.
                e->m_pCorrectionMap[k] = std::int16_t(k == 0 ? -100 : 1000);
            }
            // The series takes its size once, before the first exposure is added.
            if (i == 0) m_series.SetSize(3, 2, 3, 2);
            m_series.AppendExposure(e);
        }
    }
    // GoogleTest calls TearDown even after a failed assertion, so the scaling does not leak into
    // other tests.
    void TearDown() override { MP_UI_SetSeriesScaling(m_oldScaling); }
    CExposureSeries m_series;
    float m_oldScaling = 1.0f;
};

TEST_F(SeriesExport, EachExposureBecomesAnRgbaTiffWithItsWeightAsAlpha)
{
    int calls = 0;
    const QStringList written = CImageWriter::exportExposureSeries(m_series, Path("Bild.TIF"),
                                                                   [&](int done, int count)
                                                                   {
                                                                       // The progress call comes after each exposure and
                                                                       // counts from 1, so the two files report 1 of 2 and
                                                                       // 2 of 2.
                                                                       EXPECT_EQ(done, ++calls);
                                                                       EXPECT_EQ(count, 2);
                                                                   });
    ASSERT_EQ(written, (QStringList{QDir::toNativeSeparators(Path("Bild_01.TIF")),
                                    QDir::toNativeSeparators(Path("Bild_02.TIF"))}));
    const Pixels source = Gradient(3, 2);
    for (int i = 0; i < 2; ++i)
    {
        SLoaded loaded;
        Load(loaded, written[i]);
        // The .TIF name asks for 8 bits a sample, and with the alpha channel that makes 4 * 8 = 32
        // bits a pixel.
        ASSERT_EQ(FreeImage_GetBPP(loaded.bitmap), 32u);
        for (int k = 0; k < 6; ++k)
        {
            const int x = k % 3, y = k / 3;
            EXPECT_EQ(loaded.Sample(x, y, 0), source[std::size_t(k) * 3] >> 8);
            // weight + correction, clamped: 0 - 100 -> 0, 65535 + 1000 -> 65535.
            const int alpha = i == 0 ? 255 : std::clamp(kWeights[k] + (k == 0 ? -100 : 1000), 0, 65535) >> 8;
            EXPECT_EQ(loaded.Sample(x, y, 3), alpha) << i << " " << k;
        }
    }

    // An empty progress function is allowed.
    const QStringList deep = CImageWriter::exportExposureSeries(m_series, Path("Tief.tiff"), {});
    ASSERT_EQ(deep.size(), 2);
    SLoaded loaded;
    Load(loaded, deep[1]);
    EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), FIT_RGBA16);
    // Pixel (2, 1) is the sixth of the picture, so its third channel is sample 5 * 3 + 2 = 17. At
    // 16 bits neither the colour nor the alpha of 21000 loses its low byte.
    EXPECT_EQ(loaded.Sample(2, 1, 2), source[17]);
    EXPECT_EQ(loaded.Sample(1, 0, 3), 21000);
}

// A name without a dot, a format that the export does not write and a missing folder all give an
// empty list, so a caller never receives the name of a file that was not written.
TEST_F(SeriesExport, NamesThatAreNotWrittenAreNotHandedOn)
{
    EXPECT_TRUE(CImageWriter::exportExposureSeries(m_series, Path("nodot"), {}).isEmpty());
    EXPECT_TRUE(CImageWriter::exportExposureSeries(m_series, Path("x.jpg"), {}).isEmpty());
    EXPECT_TRUE(CImageWriter::exportExposureSeries(m_series, Path("missing/x.tif"), {}).isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}
} // namespace

TEST_F(SeriesExport, HdrSourceIsMergedFromTheWorkingExposure)
{
    PreviewModeScope full(false);
    const Pixels other = Flat(3, 2, 1000); // the 16-bit image: not what a fusion writes
    // No prepared floats are passed but a series is, and this makes the writer merge the exposures
    // itself. The flat 16-bit image would give about 0.0001 everywhere.
    ASSERT_TRUE(CImageWriter::writeImageFile(Path("fusion.pfm"), other.data(), 100, true, nullptr, 3, 2,
                                             QString(), nullptr, &m_series));
    FIBITMAP* expected = FreeImage_AllocateT(FIT_RGBF, 3, 2, 96);
    // The expected picture is merged here from the same series, with the same 0.5 that SetUp sets
    // as the scaling. The file must agree with it sample by sample.
    const SHDRMergeData data = m_series.MergeData(expected, 0.5f);
    ASSERT_EQ(MP_MergeHDR(&data, 0, 2, -1), MP_SUCCESS);
    SLoaded loaded;
    Load(loaded, Path("fusion.pfm"));
    for (int i = 0; i < 18; ++i)
    {
        const int x = (i / 3) % 3, y = i / 9, c = i % 3;
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(expected, 1 - y));
        EXPECT_NEAR(loaded.Sample(x, y, c), line[x * 3 + c], 1e-6) << i;
    }
    FreeImage_Unload(expected);

    // Without the exposures' weight maps there is nothing to merge: the 16-bit image is written.
    for (int i = 0; i < m_series.GetCount(); ++i)
    {
        delete[] m_series.GetExposure(i)->m_pWeightMap;
        // The pointer is cleared after the delete, so the exposure shows that it has no map
        // instead of pointing at freed memory.
        m_series.GetExposure(i)->m_pWeightMap = nullptr;
    }
    ASSERT_TRUE(CImageWriter::writeImageFile(Path("plain.pfm"), other.data(), 100, true, nullptr, 3, 2,
                                             QString(), nullptr, &m_series));
    SLoaded plain;
    Load(plain, Path("plain.pfm"));
    EXPECT_NEAR(plain.Sample(1, 1, 1), std::pow(1000 / 65535.0, 2.2), 1e-6);
}

namespace
{
// A JPEG as a small program writes it, with its JFIF segment first.
QByteArray SmallJpeg()
{
    QImage image(24, 16, QImage::Format_RGB888);
    image.fill(qRgb(120, 140, 160));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

// The JPEG with its JFIF density set: unit 0 (none: an aspect ratio only), 1 (inch), 2 (centimetre).
QByteArray WithDensity(QByteArray jpeg, int unit, int x, int y)
{
    // The offsets below hold only when the JFIF segment directly follows the start marker. Any
    // other layout gives an empty array, which the resolution test asserts against before it uses
    // the helper.
    if (jpeg.mid(2, 2) != QByteArray("\xFF\xE0", 2) || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5)) return {};
    // The unit is byte 13: 2 for the start marker, 2 for the segment marker, 2 for the length, 5
    // for the name and 2 for the version come first. The densities follow with the high byte
    // first, so 300 is stored as 0x01 0x2C.
    jpeg[13] = char(unit);
    jpeg[14] = char(x >> 8);
    jpeg[15] = char(x & 0xFF);
    jpeg[16] = char(y >> 8);
    jpeg[17] = char(y & 0xFF);
    return jpeg;
}

QByteArray WithoutJfif(QByteArray jpeg)
{
    // The casts matter where char is signed, since a byte from 0x80 up would otherwise turn
    // negative. The length counts its own two bytes but not the marker, hence the extra 2 in the
    // removal.
    const int length = (std::uint8_t(jpeg[4]) << 8) | std::uint8_t(jpeg[5]);
    return jpeg.remove(2, 2 + length);
}

// The JPEG with an EXIF block after its JFIF segment: a main directory of `entries` (12 bytes each,
// little-endian, sorted) at 8, whose longer values follow at 10 + 12 * count + 4.
QByteArray WithExifEntries(const QByteArray& jpeg, const QByteArray& entries, const QByteArray& values)
{
    const int count = int(entries.size() / 12);
    // The explicit lengths keep the zero bytes that would end a plain literal. The count is
    // written as one byte and a zero, so this serves fewer than 256 entries, and the four zeros
    // after the entries say that no further directory follows.
    const QByteArray tiff =
        QByteArray("II*\0\x08\0\0\0", 8) + char(count) + '\0' + entries + QByteArray(4, '\0') + values;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The length field of a JPEG segment counts itself, hence the 2. It has 16 bits with the high
    // byte first, although the block inside is little-endian.
    const int length = int(payload.size()) + 2;
    // The JFIF length is counted from offset 4, so a length of 16 puts the end at 20, and the EXIF
    // segment is inserted there.
    const int jfifEnd = 4 + ((std::uint8_t(jpeg[4]) << 8) | std::uint8_t(jpeg[5]));
    return jpeg.left(jfifEnd) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + payload +
           jpeg.mid(jfifEnd);
}

// An entry is 2 + 2 + 4 + 4 = 12 bytes. The last field holds the value itself when it fits into
// four bytes, otherwise its offset from the start of the TIFF header. A 16-bit value lands in the
// first two bytes, where a little-endian reader looks for it.
QByteArray Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value)
{
    QByteArray e;
    for (const std::uint32_t v : {std::uint32_t(tag), std::uint32_t(type)})
        e += char(v & 0xFF), e += char(v >> 8);
    for (const std::uint32_t v : {count, value})
        for (int i = 0; i < 4; ++i)
            e += char((v >> (8 * i)) & 0xFF);
    return e;
}

// 240 dpi in an EXIF block whose make runs far past its end: the loader drops the block.
QByteArray WithDroppedExifOf240Dpi(const QByteArray& jpeg)
{
    // With four entries the values start at 10 + 48 + 4 = 62. The two resolutions lie at 62 and 70
    // and the make at 78, whose count of 0x7FFFFFFF is what breaks the block.
    const int values = 10 + 4 * 12 + 4;
    const QByteArray entries = Entry(0x010F, 2, 0x7FFFFFFF, values + 16) + Entry(0x011A, 5, 1, values) +
                               Entry(0x011B, 5, 1, values + 8) + Entry(0x0128, 3, 1, 2);
    // A rational is a numerator and a denominator of 32 bits each, here 0xF0 over 1, which is 240.
    const QByteArray rational("\xF0\0\0\0\x01\0\0\0", 8);
    return WithExifEntries(jpeg, entries, rational + rational + "Cam\0");
}
} // namespace

// A result states what its photo states: a density of no unit stays an aspect ratio, a resolution
// keeps its value and unit, a photo without one gets a new picture's 72 dpi, in every format that
// stores one (JFIF, TIFF, PNG, and the EXIF where there is one); a JPEG XR's container states one too. A
// photo whose damaged EXIF was left out at opening gives a result without its tags, and no result carries an
// empty text tag.
TEST_F(Metadata, AResultStatesTheResolutionAndTagsOfItsPhoto)
{
    const QByteArray jpeg = SmallJpeg();
    ASSERT_FALSE(WithDensity(jpeg, 0, 1, 1).isEmpty());
    const QByteArray coffee = TestSupport::CoffeeJpegWithExif();
    if (coffee.isEmpty()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    QByteArray exifDropped;
    for (const auto& damaged : TestSupport::DamagedExifJpegs(coffee))
        if (std::string(damaged.name) == "exif_count.jpg") exifDropped = damaged.bytes;
    // The PNG column holds rounded dots per metre: 300 dpi are 11811, 118 per centimetre are
    // 11800, 72 dpi are 2834.6 and read 2835, and 150 dpi are 5905.5 and read 5906. For
    // dropped240.jpg the 150 of the JFIF segment must win over the 240 in the dropped block.
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* unit; // as exiftool names the JFIF and TIFF unit
        const char* value;
        const char* pngUnit;
        const char* pngValue;
        const char* make;    // "" for none
        bool turned = false; // the photo names its orientation: the result says it needs no turn
    } sources[] = {
        {"aspect.jpg", WithDensity(jpeg, 0, 1, 1), "None", "1", "Unknown", "1", ""},
        {"dpi300.jpg", WithDensity(jpeg, 1, 300, 300), "inches", "300", "meters", "11811", ""},
        {"cm118.jpg", WithDensity(jpeg, 2, 118, 118), "cm", "118", "meters", "11800", ""},
        {"bare.jpg", WithoutJfif(jpeg), "inches", "72", "meters", "2835", ""},
        {"camera.jpg", coffee, "inches", "96", "meters", "3780", "Velorin Optics"},
        {"dropped.jpg", exifDropped, "inches", "96", "meters", "3780", ""},
        {"dropped240.jpg", WithDroppedExifOf240Dpi(WithDensity(jpeg, 1, 150, 150)), "inches", "150", "meters",
         "5906", ""},
        {"turned.jpg", WithExifEntries(WithDensity(jpeg, 1, 300, 300), Entry(0x0112, 3, 1, 6), {}), "inches",
         "300", "meters", "11811", "", true},
        // The reference encoder's 3780 dots per metre, 96.012 dpi.
        {"stated.jxr", TestSupport::ReadFile(QStringLiteral(VELORIN_TEST_DATA_DIR "/jxr/bgr24.jxr")),
         "inches", "96", "meters", "3780", ""},
    };
    for (const auto& source : sources)
    {
        ASSERT_TRUE(TestSupport::WriteFile(Path(source.name), source.bytes));
        for (const char* target : {"r.jpg", "r.tiff", "r.tif32", "r.png", "r.jp2"})
        {
            SCOPED_TRACE(std::string(source.name) + " -> " + target);
            // The four characters of the source's extension go, so aspect.jpg and r.png make
            // aspect_r.png, and no two sources share a result name.
            const QString name = QString(source.name).chopped(4) + "_" + target;
            // 64 pixels: JPEG 2000 needs room for its resolution levels.
            ASSERT_TRUE(Write(name, Gradient(64, 64), 64, 64, nullptr, Path(source.name)));
            // The written name can differ from the requested one, as .tif32 becomes .tif, and
            // exiftool needs the real file.
            const QString written = Path(ImageWriting::WrittenFileName(name));
            const QString tags =
                RunTool("exiftool",
                        {"-s", "-G1", "-a", "-ResolutionUnit", "-XResolution", "-YResolution", "-PixelUnits",
                         "-PixelsPerUnitX", "-PixelsPerUnitY", "-Make", "-Model", "-Orientation", written});
            // The check matches the group, the tag and the value up to the end of the line, so an
            // expected 1 is not satisfied by 118. Group and value are escaped because they can
            // hold characters with a meaning in a pattern, such as the brackets in "Horizontal
            // (normal)".
            const auto says = [&](const QString& group, const QString& tag, const QString& value)
            {
                EXPECT_TRUE(tags.contains(QRegularExpression(
                    QStringLiteral("\\[%1\\]\\s+%2\\s*: %3\\n")
                        .arg(QRegularExpression::escape(group), tag, QRegularExpression::escape(value)))))
                    << group.toStdString() << ":" << tag.toStdString() << " " << value.toStdString() << "\n"
                    << tags.toStdString();
            };
            const QString kind(target);
            // The JPEG 2000 results skip both resolution checks. For them the test looks at the
            // make, the orientation and the empty tags.
            if (kind.endsWith(".jpg") || kind.endsWith(".tiff") || kind.endsWith(".tif32"))
            {
                const QString group = kind.endsWith(".jpg") ? "JFIF" : "IFD0";
                says(group, "ResolutionUnit", source.unit);
                says(group, "XResolution", source.value);
                says(group, "YResolution", source.value);
            }
            if (kind.endsWith(".png"))
            {
                says("PNG-pHYs", "PixelUnits", source.pngUnit);
                says("PNG-pHYs", "PixelsPerUnitX", source.pngValue);
                says("PNG-pHYs", "PixelsPerUnitY", source.pngValue);
            }
            // The EXIF of a JPEG says what its JFIF says.
            if (kind.endsWith(".jpg") && *source.make)
            {
                says("IFD0", "ResolutionUnit", source.unit);
                says("IFD0", "XResolution", source.value);
            }
            if (*source.make)
                says("IFD0", "Make", source.make);
            else
                EXPECT_FALSE(tags.contains("Make") || tags.contains("Model")) << tags.toStdString();
            if (source.turned) says("IFD0", "Orientation", "Horizontal (normal)");
            const QString verbose = RunTool("exiftool", {"-v3", written});
            // The verbose dump lists each tag with its size, so a text tag without even a
            // terminating zero would show up with these words.
            EXPECT_FALSE(verbose.contains("(0 bytes, string)")) << verbose.toStdString();
        }
    }
}

namespace
{
// A skeleton of a PNG: signature, header for one RGB pixel of 8 bits, the given chunks and the end
// chunk. There is no image data and each checksum is zero, so it suits a reader that only walks
// the chunks, not one that decodes or verifies.
QByteArray Png(const QByteArray& chunks)
{
    const auto be32 = [](std::uint32_t v) {
        // The sum starts with a QByteArray, so each further char is appended. A sum of chars alone
        // would be integer addition.
        return QByteArray(1, char(v >> 24)) + char((v >> 16) & 0xFF) + char((v >> 8) & 0xFF) + char(v & 0xFF);
    };
    QByteArray header = QByteArray("IHDR") + be32(1) + be32(1) + QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + header + be32(0);
    return png + chunks + be32(0) + "IEND" + be32(0);
}

// The length that the chunk states can differ from the 9 bytes it holds, 4 + 4 + 1. The tests use
// this to state one that is too short or runs past the end of the file.
QByteArray Phys(std::uint32_t x, std::uint32_t y, char unit, std::uint32_t length = 9)
{
    const auto be32 = [](std::uint32_t v) {
        return QByteArray(1, char(v >> 24)) + char((v >> 16) & 0xFF) + char((v >> 8) & 0xFF) + char(v & 0xFF);
    };
    return be32(length) + "pHYs" + be32(x) + be32(y) + QByteArray(1, unit) + be32(0);
}
} // namespace

// The resolution is read from outside files: a field cut short, a length past the end or a unit no
// format has states nothing, and a PNG's dots per metre are whole dots per inch where they are that.
TEST_F(ImageWriter, ResolutionFieldsAreReadWithinTheFile)
{
    using EUnit = FileMetadata::SResolution::EUnit;
    const QByteArray jpeg = SmallJpeg();
    // cut.jpg ends after byte 14, in the middle of the horizontal density. short.jpg states a
    // segment of 8 bytes, which ends at offset 12, before the unit at 13. In the PNGs 11811 dots
    // per metre are 299.9994 dpi and read as 300, while 11800 are 299.72 dpi and read as 118 per
    // centimetre.
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::optional<FileMetadata::SResolution> says;
    } cases[] = {
        {"aspect.jpg", WithDensity(jpeg, 0, 2, 1), FileMetadata::SResolution{EUnit::Aspect, 2, 1}},
        {"cut.jpg", WithDensity(jpeg, 1, 300, 300).left(15), std::nullopt},
        {"unit.jpg", WithDensity(jpeg, 7, 300, 300), std::nullopt},
        {"zero.jpg", WithDensity(jpeg, 1, 0, 300), std::nullopt},
        {"short.jpg", QByteArray(jpeg).replace(4, 2, QByteArray("\x00\x08", 2)), std::nullopt},
        {"dpi.png", Png(Phys(11811, 11811, 1)), FileMetadata::SResolution{EUnit::Inch, 300, 300}},
        {"cm.png", Png(Phys(11800, 11800, 1)), FileMetadata::SResolution{EUnit::Centimetre, 118, 118}},
        {"ratio.png", Png(Phys(3, 2, 0)), FileMetadata::SResolution{EUnit::Aspect, 3, 2}},
        {"short.png", Png(Phys(11811, 11811, 1, 8)), std::nullopt},
        {"huge.png", Png(Phys(11811, 11811, 1, 0x7FFFFFF0)).left(60), std::nullopt},
        {"none.png", Png(QByteArray()), std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestSupport::WriteFile(Path(c.name), c.bytes));
        const auto read = FileMetadata::ReadResolution(Path(c.name));
        // This must be fatal: once both sides agree, a value in read guarantees one in c.says, and
        // the comparison below may dereference both.
        ASSERT_EQ(read.has_value(), c.says.has_value());
        if (read)
        {
            EXPECT_TRUE(*read == *c.says) << int(read->unit) << " " << read->x << " " << read->y;
        }
    }
}

// An AdobeRGB photo as JPEG, TIFF and PNG (iCCP): every result that stores a colour profile carries
// the photo's, byte for byte.
TEST_F(Metadata, EveryResultThatStoresAProfileCarriesThePhotos)
{
    const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    ASSERT_FALSE(profile.isEmpty());
    ASSERT_TRUE(TestSupport::WriteFile(Path("adobe.icc"), profile));
    // The profile is binary, so the bytes are taken straight from the process. RunTool returns its
    // output as text, and that could alter them.
    const auto profileOf = [](const QString& path)
    {
        QProcess tool;
        tool.start("exiftool", {"-b", "-ICC_Profile", path});
        EXPECT_TRUE(tool.waitForFinished(30000));
        return tool.readAllStandardOutput();
    };
    for (const char* source : {"argb.jpg", "argb.tif", "argb.png"})
    {
        RunTool("convert",
                {"-size", "16x16", "gradient:red-blue", "-profile", Path("adobe.icc"), Path(source)});
        // The source must itself hold the exact profile, otherwise a mismatch further down would
        // say nothing about the writer.
        ASSERT_EQ(profileOf(Path(source)), profile) << source;
        for (const char* target : {"r.jpg", "r.tif", "r.tiff", "r.png", "r.pn8", "r.tif32", "r.jp2"})
        {
            SCOPED_TRACE(std::string(source) + " -> " + target);
            // All three sources have the stem argb, so each round writes over the results of the
            // one before, and r.tif32 writes over r.tif. The profile is therefore checked right
            // after each save.
            const QString name = QString(source).chopped(4) + "_" + target;
            ASSERT_TRUE(Write(name, Gradient(64, 64), 64, 64, nullptr, Path(source)));
            // The comparison stands inside EXPECT_TRUE, so a mismatch does not fill the test log
            // with the bytes of two profiles.
            EXPECT_TRUE(profileOf(Path(ImageWriting::WrittenFileName(name))) == profile);
        }
    }
}
