// EXIF information read from small JPEG and TIFF files written by the test.
#include "document/exiftagtext.h"
#include "document/exposure.h"
#include "document/imagefile.h"
#include "exif_fixture.h"
#include "services/programsettings.h"
#include "support/dng_writer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <string>
#include <tuple>

namespace
{
using namespace ExifFixture;

class ExifFile : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }

    // A JPEG holding only this exposure time, its EXIF read.
    void LoadExposureTime(CExposure& e, uint32_t numerator, uint32_t denominator)
    {
        Directories d;
        d.exif = {Rational(0x829A, {{numerator, denominator}})};
        e.SetPath(Write("t.jpg", Jpeg(d)));
        e.LoadExif();
    }

    QTemporaryDir m_dir;
};

TEST_F(ExifFile, JpegGivesCameraDataTimeAndPosition)
{
    CExposure e;
    e.SetPath(Write("camera.jpg", Jpeg(CameraTags())));
    QMap<int, QString> text, html;
    e.GetExif(text, html);

    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_sMake, "NIKON CORPORATION");
    EXPECT_EQ(e.m_sModel, "NIKON D800");
    EXPECT_EQ(e.m_iIso, 200);
    EXPECT_EQ(e.m_sExposureTime, "1/250 sec");
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
    EXPECT_EQ(e.m_sDateTime, "2010:05:06 07:08:09");
    EXPECT_EQ(e.m_sDateTimeOriginal, "2010:05:06 07:08:09");
    EXPECT_EQ(e.m_sGpsLatitudeRef, "N");
    EXPECT_EQ(e.m_sGpsLongitudeRef, "E");
    EXPECT_EQ(e.m_sGpsLatitude, "48:8:30.25");
    EXPECT_EQ(e.GetGpsLatitude(), "48.14173889");
    EXPECT_FALSE(e.GetGpsLongitude().isEmpty());

    // Without a catalogue the window speaks the German source texts.
    EXPECT_EQ(text.value(FIMD_EXIF_MAIN), "Exif - Grunddaten");
    EXPECT_EQ(text.value(FIMD_EXIF_EXIF), "Exif - Aufnahmedaten");
    EXPECT_EQ(text.value(FIMD_EXIF_GPS), "Exif - GPS");
    const QString advanced = html.value(FIMD_EXIF_EXIF);
    EXPECT_TRUE(advanced.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(advanced.endsWith("</table>"));
    EXPECT_TRUE(advanced.contains("<TD style=\"white-space:nowrap; padding-right:8px\">ExposureTime</TD><TD "
                                  "width=\"200\">1/250 sec</TD>"
                                  "<TD>Belichtungszeit</TD>"))
        << qPrintable(advanced);
    EXPECT_TRUE(html.value(FIMD_EXIF_MAIN).contains("<TD>Hersteller des Aufnahmegeräts</TD>"));

    FIBITMAP* bitmap =
        FreeImage_Load(FIF_JPEG, QFile::encodeName(e.m_sFilePath).constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(bitmap, nullptr);
    ReadExifDateTime(&e, bitmap);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(e.m_iCaptureTime, 957596889);
}

TEST_F(ExifFile, TiffIsReadToo)
{
    CExposure e;
    e.SetPath(Write("camera.tif", Tiff(CameraTags())));
    e.LoadExif();
    EXPECT_EQ(e.m_sModel, "NIKON D800");
    EXPECT_EQ(e.m_iIso, 200);
    EXPECT_EQ(e.m_sDateTime, "2010:05:06 07:08:09");
}

// FreeImage leaves a TIFF's Orientation tag out: the window shows it in the same row, with the same
// words, as a JPEG's.
TEST_F(ExifFile, ATiffShowsItsOrientationAsAJpegDoes)
{
    Directories d = CameraTags();
    d.main << Short(0x0112, 6);
    const auto orientationRow = [this](const QString& name, const QByteArray& bytes)
    {
        CExposure e;
        e.SetPath(Write(name, bytes));
        QMap<int, QString> text, html;
        e.GetExif(text, html);
        const QString table = html.value(FIMD_EXIF_MAIN);
        const qsizetype at = table.indexOf(QStringLiteral(">Orientation</TD>"));
        return at < 0 ? QString() : table.mid(at, table.indexOf(QStringLiteral("</TR>"), at) - at);
    };
    const QString jpeg = orientationRow(QStringLiteral("turned.jpg"), Jpeg(d));
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.contains(QStringLiteral("<TD>Ausrichtung des Bildes</TD>"))) << jpeg.toStdString();
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big})
        EXPECT_EQ(orientationRow(QStringLiteral("turned.tif"), Tiff(d, 8, 8, order)).toStdString(),
                  jpeg.toStdString());
    // Without the tag the row stays away, as for a JPEG.
    EXPECT_TRUE(orientationRow(QStringLiteral("plain.tif"), Tiff(CameraTags())).isEmpty());
}

// libtiff hands FreeImage a TIFF's rationals as floating-point numbers, which FreeImage turned into
// other fractions ("124 sec", "F5.8"): the window shows a TIFF's rationals as the file stores
// them, in either byte order and in a big TIFF, as it shows a JPEG's.
TEST_F(ExifFile, RationalsShowAsStoredInTiffAsInJpeg)
{
    Tag bias = Rational(0x9204, {{uint32_t(-2), 3}});
    bias.type = 10; // signed
    Directories d;
    d.main = {Rational(0x013E, {{3127, 10000}, {329, 1000}}),
              Rational(0x013F, {{16, 25}, {33, 100}, {3, 10}, {3, 5}, {3, 20}, {3, 50}})};
    d.exif = {Rational(0x829A, {{1, 125}}), Rational(0x829D, {{28, 5}}), Rational(0x920A, {{50, 1}}), bias};
    const std::pair<const char*, QByteArray> files[] = {
        {"little.tif", Tiff(d)},
        {"big.tif", Tiff(d, 8, 8, ByteOrder::Big)},
        {"bigtiff.tif", Tiff(d, 8, 8, ByteOrder::Little, true)},
        {"little.jpg", Jpeg(d)},
        {"big.jpg", Jpeg(d, 16, 16, 0, ByteOrder::Big)},
    };
    const std::tuple<int, const char*, const char*> rows[] = {
        {FIMD_EXIF_MAIN, "PrimaryChromaticities", "0,64 0,33 0,3 0,6 0,15 0,06"},
        {FIMD_EXIF_MAIN, "WhitePoint", "0,3127 0,329"},
        {FIMD_EXIF_EXIF, "ExposureTime", "1/125 sec"},
        {FIMD_EXIF_EXIF, "FNumber", "F5.6"},
        {FIMD_EXIF_EXIF, "FocalLength", "50.0 mm"},
        {FIMD_EXIF_EXIF, "ExposureBiasValue", "-2/3"},
    };
    // The chromaticities are decimals in the interface language.
    const QString locale = ProgramSettings::instance()->m_sLocale;
    ProgramSettings::instance()->m_sLocale = QStringLiteral("de_DE");
    for (const auto& [name, bytes] : files)
    {
        SCOPED_TRACE(name);
        CExposure e;
        e.SetPath(Write(name, bytes));
        // libtiff reported each EXIF tag that FreeImage looked for in the main directory.
        const QString complaints = TestSupport::StderrOf([&] { e.LoadExif(); });
        EXPECT_FALSE(complaints.contains("unknown tag")) << qPrintable(complaints);
        for (const auto& [model, key, shown] : rows)
            EXPECT_TRUE(e.m_mapExifHtml.value(model).contains(
                QString(
                    "<TD style=\"white-space:nowrap; padding-right:8px\">%1</TD><TD width=\"200\">%2</TD>")
                    .arg(key, shown)))
                << key << " " << shown << "\n"
                << qPrintable(e.m_mapExifHtml.value(model));
        EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);
        EXPECT_EQ(e.m_sFNumber, "F5.6");
        EXPECT_EQ(e.m_sFocalLength, "50.0 mm");
    }
    ProgramSettings::instance()->m_sLocale = locale;
}

TEST_F(ExifFile, ResolutionFromJfifDensityThenFromTags)
{
    CExposure density;
    density.SetPath(Write("density.jpg", Jpeg(Directories{{Ascii(0x010F, "Canon")}, {}, {}}, 16, 16, 2835)));
    density.LoadExif();
    EXPECT_EQ(density.m_iDpiX, 72);
    EXPECT_EQ(density.m_iDpiY, 72);

    Directories tagged;
    tagged.main = {Rational(0x011A, {{240, 1}}), Rational(0x011B, {{240, 1}})};
    CExposure tags;
    tags.SetPath(Write("tags.jpg", Jpeg(tagged, 16, 16, 2835)));
    tags.LoadExif();
    EXPECT_EQ(tags.m_iDpiX, 240);
}

TEST_F(ExifFile, UnreadableFileCountsAsReadWithDefaults)
{
    CExposure e;
    e.SetPath(Write("broken.jpg", "not an image"));
    QMap<int, QString> text, html;
    e.GetExif(text, html);
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(e.m_sMake.isEmpty());
    EXPECT_EQ(e.m_iIso, -1);
}

// A DNG's own directories are shown as a JPEG's would be; the tags that only lay out its pixels
// and the raw converter's private tags are not.
TEST_F(ExifFile, RawFileShowsItsOwnExif)
{
    const QString dng = m_dir.filePath("camera.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(dng, "Velorin Optics", "Testcam 5"));
    CExposure raw;
    raw.SetPath(dng);
    QMap<int, QString> text, html;
    raw.GetExif(text, html);
    EXPECT_EQ(raw.m_sMake, "Velorin Optics");
    EXPECT_EQ(raw.m_sModel, "Testcam 5");
    EXPECT_EQ(text.value(FIMD_EXIF_MAIN), "Exif - Grunddaten");
    const QString main = html.value(FIMD_EXIF_MAIN);
    for (const char* row :
         {"<TD style=\"white-space:nowrap; padding-right:8px\">Make</TD><TD width=\"200\">Velorin "
          "Optics</TD>",
          "<TD style=\"white-space:nowrap; padding-right:8px\">Model</TD><TD width=\"200\">Testcam 5</TD>"})
        EXPECT_TRUE(main.contains(QLatin1String(row))) << row << "\n" << qPrintable(main);
    EXPECT_TRUE(main.contains("<TD>Hersteller des Aufnahmegeräts</TD>"));
    for (const char* layout : {">ImageWidth<", ">StripOffsets<", ">Orientation<", ">DNGVersion<", "0xC6"})
        EXPECT_FALSE(html.values().join('\n').contains(QLatin1String(layout))) << layout;
}

TEST_F(ExifFile, TagTextsCannotChangeTheTableMarkup)
{
    CExposure e;
    e.SetPath(Write("markup.jpg", Jpeg(Directories{{Ascii(0x010F, "<b>Evil</b>")}, {}, {}})));
    e.LoadExif();
    EXPECT_EQ(e.m_sMake, "<b>Evil</b>");
    EXPECT_TRUE(e.m_mapExifHtml.value(FIMD_EXIF_MAIN).contains("&lt;b&gt;Evil&lt;/b&gt;"));
    // The maker note group needs a "Make" tag; without a maker note it is not listed.
    EXPECT_FALSE(e.m_mapExifText.contains(FIMD_EXIF_MAKERNOTE));
}

// FreeImage describes tags and words enumerated values in English; the window shows our own texts,
// and none of FreeImage's English: a tag we do not describe gets no description.
TEST_F(ExifFile, TablesShowOurTextsAndNoneOfFreeImagesEnglish)
{
    Directories d = CameraTags();
    d.main << Short(0x0128, 1) << Short(0x0112, 1) << Ascii(0x010D, "Dokument");
    d.exif << Short(0x9207, 2) << Short(0x9209, 0x19) << Tag{0x9101, 7, 4, QByteArray("\x01\x02\x03\x00", 4)}
           << Tag{0xA432, 5, 4, QByteArray(32, '\x01')};
    d.gps << Short(0x0005, 0);
    CExposure e;
    e.SetPath(Write("camera.jpg", Jpeg(d)));
    QMap<int, QString> text, html;
    e.GetExif(text, html);
    const QString all = html.values().join('\n');
    for (const char* expected :
         {"(keine Einheit)", "oben, links", "Mittenbetont integral", "Blitz ausgelöst, Automatik",
          "Einheit der Auflösung", "Bedeutung der Komponenten",
          "Brennweiten- und Blendenbereich des Objektivs"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
    for (const char* english :
         {"(No unit)", "top, left side", "Center weighted average", "Flash fired", "Image input equipment",
          "Unit of X and Y resolution", "Meaning of each component"})
        EXPECT_FALSE(all.contains(QLatin1String(english))) << english;
    EXPECT_TRUE(html.value(FIMD_EXIF_MAIN)
                    .contains("<TD style=\"white-space:nowrap; padding-right:8px\">DocumentName</TD>"
                              "<TD width=\"200\">Dokument</TD><TD></TD>"));
    // The fields keep FreeImage's texts: the camera name is read as it is stored.
    EXPECT_EQ(e.m_sMake, "NIKON CORPORATION");
}

// Capture times from the "DateTime" tag, set on a bitmap in memory.
TEST(ExifDateTime, SecondsSince1980)
{
    const std::pair<const char*, int64_t> cases[] = {
        {"2010:05:06 07:08:09", 957596889},
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 60 * 86400}, // 1980 is a leap year
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"garbage", -1},
        // Beyond the range of 32-bit seconds: kept exactly.
        {"2054:12:31 23:59:59", 2366841599LL},
    };
    for (const auto& [text, expected] : cases)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(4, 4, 24);
        FITAG* tag = FreeImage_CreateTag();
        const QByteArray value = QByteArray(text) + '\0';
        FreeImage_SetTagKey(tag, "DateTime");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagCount(tag, static_cast<DWORD>(value.size()));
        FreeImage_SetTagLength(tag, static_cast<DWORD>(value.size()));
        FreeImage_SetTagValue(tag, value.constData());
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", tag);
        FreeImage_DeleteTag(tag);
        CExposure e;
        e.m_iCaptureTime = 5;
        ReadExifDateTime(&e, bitmap);
        FreeImage_Unload(bitmap);
        EXPECT_EQ(e.m_iCaptureTime, expected) << text;
    }
    CExposure none;
    FIBITMAP* empty = FreeImage_Allocate(4, 4, 24);
    ReadExifDateTime(&none, empty);
    FreeImage_Unload(empty);
    EXPECT_EQ(none.m_iCaptureTime, -1);
}

TEST(ExifShutter, SnapsToStandardValues)
{
    const std::pair<int, int> cases[] = {
        {2, 2},     {4, 4},      {5, 5},       {8, 10},      {29, 30}, {59, 60},       {124, 120},
        {249, 250}, {999, 1000}, {1240, 1000}, {1260, 1500}, {7, 7},   {10000, 10000}, {12000, 12000}};
    for (const auto& [n, snapped] : cases)
        EXPECT_EQ(SnapShutterDenominator(n), snapped) << n;
}

TEST(ExifGps, DecimalDegreesInSinglePrecision)
{
    CExposure e;
    EXPECT_EQ(e.GetGpsLatitude(), "");
    e.m_sGpsLatitude = "48:8:30.25";
    e.m_sGpsLongitude = "8:8:8.08";
    EXPECT_EQ(e.GetGpsLatitude(), "48.14173889");
    EXPECT_EQ(e.GetGpsLongitude(), "8.13557720");
}

// Exposure-time texts through a real file: the table value and the seconds. A time stored as 1/N
// is shown as it is; other fractions become the nearest 1/N, snapped to the standard series.
TEST_F(ExifFile, ExposureTimeTableValues)
{
    const std::tuple<uint32_t, uint32_t, const char*, float> cases[] = {
        {1, 125, "1/125 sec", 0.008f},
        {1, 320, "1/320 sec", 1.0f / 320.0f},
        {1, 8, "1/8 sec", 0.125f},
        {1, 3, "1/3 sec", 1.0f / 3.0f},
        {1, 250, "1/250 sec", 0.004f},
        {1, 60, "1/60 sec", 1.0f / 60.0f},
        {1, 30, "1/30 sec", 1.0f / 30.0f},
        {1, 15, "1/15 sec", 1.0f / 15.0f},
        {1, 4, "1/4 sec", 0.25f},
        {1, 200, "1/200 sec", 0.005f},
        {1, 1000, "1/1000 sec", 0.001f},
        {1, 8000, "1/8000 sec", 1.0f / 8000.0f},
        {1, 2, "1/2 sec", 0.5f},
        {2, 1, "2 sec", 2.0f},
        {10, 1, "10 sec", 10.0f},
        // Other fractions: the nearest whole N, then snapped (124.9 is 125, not 124 and so 120).
        {10, 1249, "1/125 sec", 10.0f / 1249.0f},
        {10, 2493, "1/250 sec", 10.0f / 2493.0f},
        {2, 3, "1/2 sec", 2.0f / 3.0f},
        {3, 1000, "1/325 sec", 0.003f},
    };
    for (const auto& [num, den, shown, seconds] : cases)
    {
        CExposure e;
        LoadExposureTime(e, num, den);
        SCOPED_TRACE(shown);
        EXPECT_TRUE(
            e.m_mapExifHtml.value(FIMD_EXIF_EXIF).contains(QString("<TD width=\"200\">%1</TD>").arg(shown)))
            << qPrintable(e.m_sExposureTime);
        EXPECT_FLOAT_EQ(e.m_fExposureTime, seconds);
    }
}
// The time unit speaks the interface language for whole seconds as for fractions.
TEST_F(ExifFile, ExposureTimeUnitIsTranslatedForEveryValue)
{
    struct SUnitCatalogue : QTranslator
    {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "ExifTexts") == 0 && qstrcmp(source, "sec") == 0 ? QStringLiteral("s")
                                                                                     : QString();
        }
    } catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const std::tuple<uint32_t, uint32_t, const char*> cases[] = {
        {1, 125, "1/125 s"}, {10, 1249, "1/125 s"}, {2, 1, "2 s"}, {30, 1, "30 s"}};
    for (const auto& [num, den, shown] : cases)
    {
        CExposure e;
        LoadExposureTime(e, num, den);
        SCOPED_TRACE(shown);
        EXPECT_TRUE(
            e.m_mapExifHtml.value(FIMD_EXIF_EXIF).contains(QString("<TD width=\"200\">%1</TD>").arg(shown)))
            << qPrintable(e.m_mapExifHtml.value(FIMD_EXIF_EXIF));
    }
    QCoreApplication::removeTranslator(&catalogue);
}
} // namespace

namespace
{
// The table's fraction in every rational tag of FreeImage's own wording, signed ones included.
Directories EveryRational(uint32_t numerator, uint32_t denominator)
{
    const auto one = [&](uint16_t id, bool isSigned = false)
    {
        Tag tag = Rational(id, {{numerator, denominator}});
        if (isSigned) tag.type = 10;
        return tag;
    };
    Directories d;
    d.main = {one(0x011A), one(0x011B)};
    d.exif = {one(0x829A),       one(0x829D), one(0x9102), one(0x9201, true), one(0x9202), one(0x9203, true),
              one(0x9204, true), one(0x9205), one(0x9206), one(0x920A),       one(0xA20E)};
    d.gps = {Ascii(0x0001, "N"),
             Rational(0x0002, {{numerator, denominator}, {0, 0}, {numerator, denominator}})};
    return d;
}
} // namespace

// FreeImage's own tag texts divide in integer arithmetic: 0/0 and a denominator of 2^31 ended the
// program at the EXIF read of an open. Every such fraction opens, in a JPEG and in TIFFs of both byte
// orders, and the EXIF window shows a text for it: the value, or the fraction as stored.
TEST_F(ExifFile, NoFractionEndsTheReadAndEachShowsAText)
{
    struct Case
    {
        uint32_t numerator, denominator;
        const char* exposureTime; // as the window shows it
        float seconds;
    };
    const Case cases[] = {
        {1, 125, "1/125 sec", 0.008f},
        {0, 0, "0/0", 0.0f},
        {1, 0, "1/0", 0.0f},
        // 1/32, snapped to the standard series as other fractions are
        {67108863, 2147483648u, "1/30 sec", 67108863.0f / 2147483648.0f},
        {2147483647, 1, "2147483647 sec", 2147483647.0f},
        // In the unsigned exposure time the stored words are 4294967295/3.
        {uint32_t(-1), 3, "1431655765 sec", 1431655765.0f},
    };
    for (const Case& c : cases)
    {
        const Directories d = EveryRational(c.numerator, c.denominator);
        const std::pair<const char*, QByteArray> files[] = {
            {"t.jpg", Jpeg(d)},
            {"little.tif", Tiff(d)},
            {"big.tif", Tiff(d, 8, 8, ByteOrder::Big)},
        };
        for (const auto& [name, bytes] : files)
        {
            SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator) + " in " + name);
            const QString path = Write(name, bytes);
            FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
            EXPECT_NE(bitmap, nullptr);
            if (bitmap) FreeImage_Unload(bitmap);
            CExposure e;
            e.SetPath(path);
            QMap<int, QString> text, html;
            e.GetExif(text, html);
            EXPECT_TRUE(
                html.value(FIMD_EXIF_EXIF)
                    .contains(QString("ExposureTime</TD><TD width=\"200\">%1</TD>").arg(c.exposureTime)))
                << qPrintable(html.value(FIMD_EXIF_EXIF));
            EXPECT_FLOAT_EQ(e.m_fExposureTime, c.seconds);
            for (const char* key : {"ShutterSpeedValue", "ApertureValue", "ExposureBiasValue",
                                    "SubjectDistance", "FocalLength", "FNumber", "CompressedBitsPerPixel"})
                EXPECT_TRUE(
                    html.value(FIMD_EXIF_EXIF).contains(QString(">%1</TD><TD width=\"200\">").arg(key)))
                    << key << "\n"
                    << qPrintable(html.value(FIMD_EXIF_EXIF));
        }
    }
}

// The fractions' own texts: lowest terms, signs in front, and a zero denominator kept as stored.
TEST(ExifFraction, LowestTermsAndStoredFractions)
{
    const std::tuple<int64_t, int64_t, const char*> cases[] = {
        {1, 125, "1/125"},
        {10, 2500, "1/250"},
        {300, 1, "300"},
        {0, 0, "0/0"},
        {1, 0, "1/0"},
        {0, 5, "0"},
        {-1, 3, "-1/3"},
        {1, -3, "-1/3"},
        {-2147483648LL, -1, "2147483648"},
        {67108863, 2147483648LL, "67108863/2147483648"},
        {4294967295LL, 3, "1431655765"},
    };
    for (const auto& [n, d, text] : cases)
        EXPECT_EQ(FractionText(n, d), text) << n << "/" << d;
}
