// EXIF information of an exposure, read through FreeImage's metadata.
#include "document/decodeguard.h"
#include "document/exiftagtext.h"
#include "document/exiftexts.h"
#include "document/exposure.h"
#include "document/filemetadata.h"
#include "document/imagefile.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "services/programsettings.h"

#include <FreeImage.h>
#include <QFile>

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace
{
// The groups shown, in display order; the maker note is titled by the "Make" tag.
constexpr int kExifGroups[] = {
    FIMD_COMMENTS,     FIMD_EXIF_MAIN,      FIMD_EXIF_EXIF, FIMD_EXIF_GPS,
    FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE, FIMD_IPTC,      FIMD_GEOTIFF,
};

QString TagText(int model, FITAG* tag)
{
    return MetadataTagText(model, tag);
}

// Chromaticities and the white point are fractions of one that the file keeps as rationals; a
// photographer reads them as the decimals they stand for (0.3127, not 3127/10000). Empty when the
// tag holds no such values.
QString ChromaticityText(FITAG* tag)
{
    const DWORD count = FreeImage_GetTagCount(tag);
    const auto* values = static_cast<const DWORD*>(FreeImage_GetTagValue(tag));
    if (FreeImage_GetTagType(tag) != FIDT_RATIONAL || !values || count == 0 ||
        FreeImage_GetTagLength(tag) < count * 2 * sizeof(DWORD))
        return QString();
    const QLocale locale = InterfaceLocale();
    QStringList parts;
    for (DWORD i = 0; i < count; ++i)
    {
        if (values[2 * i + 1] == 0) return QString();
        parts << locale.toString(static_cast<double>(values[2 * i]) / values[2 * i + 1], 'g', 6);
    }
    return parts.join(QLatin1Char(' '));
}

QString Html(const QString& text)
{
    return text.toHtmlEscaped();
}

// The display value of an exposure time and its length in seconds, from its text such as
// "1/250 sec" or "2 sec"; the unit in the interface language. A time that is not positive, or a
// fraction with a zero denominator, stays as stored and counts as unknown (0 s).
void ParseExposureTime(const QString& value, QString& shown, float& seconds)
{
    const int slash = value.indexOf(QLatin1Char('/'));
    const int space = value.lastIndexOf(QLatin1Char(' '));
    const qint64 numerator = slash < 0 ? 0 : value.left(slash).toLongLong();
    const int denStart = slash + 1;
    const QString denText = space > denStart ? value.mid(denStart, space - denStart) : value.mid(denStart);
    const qint64 denominator = denText.toLongLong();
    if (numerator > 0 && denominator > 0)
    {
        const double r = double(numerator) / double(denominator);
        const QString unit = ExifTimeUnitText(value.mid(space + 1));
        if (numerator < denominator)
        {
            // A time stored as 1/N is the photo's own value; a reciprocal through floats would turn
            // 1/125 into 124. Only other fractions are rounded to the nearest 1/N and snapped.
            const qint64 reciprocal = std::llround(double(denominator) / double(numerator));
            const qint64 n = numerator == 1          ? denominator
                             : reciprocal <= 1000000 ? SnapShutterDenominator(int(reciprocal))
                                                     : reciprocal;
            shown = QStringLiteral("1/%1 ").arg(n) + unit;
        }
        else
            shown = QStringLiteral("%1 ").arg(qint64(r)) + unit;
    }
    else if (slash < 0 && space > 0)
        shown = value.left(space + 1) + ExifTimeUnitText(value.mid(space + 1));
    double time = 0.0;
    if (numerator != 0)
        time = denominator != 0 ? double(numerator) / double(denominator) : 0.0;
    else if (slash < 0)
        time = double(denominator);
    seconds = time > 0.0 && std::isfinite(time) ? float(time) : 0.0f;
}

void ReadExifGroups(CExposure& exposure, FIBITMAP* bitmap)
{
    for (const int group : kExifGroups)
    {
        const auto model = static_cast<FREE_IMAGE_MDMODEL>(group);
        if (FreeImage_GetMetadataCount(model, bitmap) == 0) continue;
        QString make;
        if (group == FIMD_EXIF_MAKERNOTE)
        {
            FITAG* tag = nullptr;
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &tag) || !tag) continue;
            make = TagText(FIMD_EXIF_MAIN, tag);
        }
        exposure.ReadExifModel(bitmap, ExifGroupTitle(group, make), group);
    }
}

// exiv2 reads a RAW file's own directories and FreeImage words EXIF it finds in a JPEG, so the
// tables come out as those of a JPEG from the same camera. The resolution stays the preview's.
void ReadRawFileExif(CExposure& exposure)
{
    QByteArray jpeg = FileMetadata::ExifInJpeg(exposure.m_sFilePath);
    if (jpeg.isEmpty()) return;
    SDecodeRequest request;
    request.format = FIF_JPEG;
    request.flags = FIF_LOAD_NOPIXELS;
    request.path = exposure.m_sFilePath;
    request.memory = &jpeg;
    QStringList messages;
    DecodeFault fault = DecodeFault::None;
    if (FIBITMAP* bitmap = DecodeFreeImage(request, &messages, &fault))
    {
        ReadExifGroups(exposure, bitmap);
        FreeImage_Unload(bitmap);
    }
}

QString GpsDecimal(const QString& text)
{
    if (text.isEmpty()) return QString();
    const int c1 = text.indexOf(QLatin1Char(':'));
    const int c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c1 + 1);
    const int dot = c2 < 0 ? -1 : text.indexOf(QLatin1Char('.'), c2 + 1);
    const int d = (c1 < 0 ? text : text.left(c1)).toInt();
    const int m = c1 < 0 ? 0 : text.mid(c1 + 1, c2 < 0 ? -1 : c2 - c1 - 1).toInt();
    const int s = c2 < 0 ? 0 : text.mid(c2 + 1, dot < 0 ? -1 : dot - c2 - 1).toInt();
    const int f = dot < 0 ? 0 : text.mid(dot + 1).toInt();
    // Each step is rounded to single precision, so the texts match the ones shown before.
    float v = static_cast<float>(d);
    v = v + static_cast<float>(m) / 60.0f;
    v = v + static_cast<float>(s) / 3600.0f;
    v = v + static_cast<float>(f) / 360000.0f;
    return QString::asprintf("%.8f", static_cast<double>(v));
}
} // namespace

int SnapShutterDenominator(int n)
{
    struct SRule
    {
        int first, last, step, reach;
    };
    static constexpr SRule kRules[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
    };
    for (const SRule& rule : kRules)
        for (int c = rule.first; c <= rule.last; c += rule.step)
            if (n >= c - rule.reach && n <= c + rule.reach) n = c;
    return n;
}

void CExposure::GetExif(QMap<int, QString>& text, QMap<int, QString>& html)
{
    if (!m_bExifLoaded) LoadExif();
    text = m_mapExifText;
    html = m_mapExifHtml;
}

void CExposure::LoadExif()
{
    const double start = MP_GetTimerCount();
    m_bExifDropped = false;
    const auto format = static_cast<FREE_IMAGE_FORMAT>(FindReadableFormat(m_sFilePath));
    if (format != FIF_UNKNOWN)
    {
        int flags = -1;
        switch (format)
        {
        case FIF_JPEG:
        case FIF_PNG:
        case FIF_TIFF:
        case FIF_GIF:
            flags = FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0;
            break;
        case FIF_RAW:
            flags = RAW_PREVIEW;
            break;
        default:
            break;
        }
        if (flags >= 0)
        {
            if (FIBITMAP* bitmap = LoadFiBitmapU(format, m_sFilePath, flags))
            {
                m_bExifDropped = LastImageLoadProblem() == ImageLoadProblem::ExifDropped;
                ReadExifTables(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }
    // The RAW reader attaches no EXIF and a DNG's embedded preview often carries none: show the
    // file's own EXIF, the one a saved picture gets.
    if (format == FIF_RAW && !m_mapExifText.contains(FIMD_EXIF_MAIN) &&
        !m_mapExifText.contains(FIMD_EXIF_EXIF))
        ReadRawFileExif(*this);
    // Without it the camera still comes from the file's TIFF tags, or every such file would share
    // the camera "Unknown".
    if (format == FIF_RAW && m_sMake.isEmpty() && m_sModel.isEmpty()) ReadRawCameraTags();
    m_bExifLoaded = true;
    if (MP_UI_GetVerbose()) std::printf("%11.4f ms LoadExif()\n", MP_GetElapsedMs(start));
}

void CExposure::ReadRawCameraTags()
{
    // The file's main directory, as the decode helper reads it.
    const auto [make, model] = FileMetadata::CameraOf(m_sFilePath);
    m_sMake = make;
    m_sModel = model;
}

void CExposure::ReadExifTables(FIBITMAP* bitmap)
{
    m_iDpiX = 300;
    m_iDpiY = 300;
    // 2.54 as the single-precision value, so that 2835 dots per metre give 72 dpi as always.
    const double inch = static_cast<double>(2.54f);
    const int dpiX = static_cast<int>(FreeImage_GetDotsPerMeterX(bitmap) / 100.0 * inch + 0.5);
    const int dpiY = static_cast<int>(FreeImage_GetDotsPerMeterY(bitmap) / 100.0 * inch + 0.5);
    const int dpi = std::max(dpiX, dpiY);
    if (dpi > 0)
    {
        m_iDpiX = dpi;
        m_iDpiY = dpi;
    }
    ReadExifGroups(*this, bitmap);
}

void CExposure::ReadExifModel(FIBITMAP* bitmap, const QString& title, int model)
{
    const auto mdModel = static_cast<FREE_IMAGE_MDMODEL>(model);
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(mdModel, bitmap, &tag);
    if (!search)
    {
        m_mapExifText.insert(model, QString());
        m_mapExifHtml.insert(model, QString());
        return;
    }
    QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    do
    {
        const QString text = TagText(model, tag);
        QString value = text;
        const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag));
        if (key == QLatin1String("ExposureTime"))
        {
            SetExposureTimeText(text);
            ParseExposureTime(text, value, m_fExposureTime);
        }
        else if (model == FIMD_EXIF_MAIN &&
                 (key == QLatin1String("WhitePoint") || key == QLatin1String("PrimaryChromaticities")))
        {
            const QString decimals = ChromaticityText(tag);
            if (!decimals.isEmpty()) value = decimals;
        }
        else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution"))
        {
            m_iDpiX = text.toInt();
            m_iDpiY = m_iDpiX;
        }
        else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832"))
            m_iIso = text.toInt();
        else if (key == QLatin1String("Make"))
            m_sMake = text;
        else if (key == QLatin1String("Model"))
            m_sModel = text;
        else if (key == QLatin1String("FNumber"))
            m_sFNumber = text;
        else if (key == QLatin1String("FocalLength"))
            m_sFocalLength = text;
        else if (key == QLatin1String("DateTime"))
            m_sDateTime = text;
        else if (key == QLatin1String("DateTimeOriginal"))
            m_sDateTimeOriginal = text;
        else if (key == QLatin1String("GPSLatitudeRef"))
            SetGpsTexts(text, QString(), QString(), QString());
        else if (key == QLatin1String("GPSLongitudeRef"))
            SetGpsTexts(QString(), text, QString(), QString());
        else if (key == QLatin1String("GPSLatitude"))
            SetGpsTexts(QString(), QString(), text, QString());
        else if (key == QLatin1String("GPSLongitude"))
            SetGpsTexts(QString(), QString(), QString(), text);

        // The window speaks the interface language: descriptions and FreeImage's fixed value texts
        // come from our own table. The key cell does not wrap, so no tag name is broken apart, and
        // keeps room from the value, so that "Model" and "Road Cam" do not read as one.
        // Tag texts come from the file: they are escaped so that they cannot change the markup.
        // A tag FreeImage does not know keeps its text as read.
        const QString shown = FreeImage_GetTagDescription(tag) ? value : text;
        table +=
            QStringLiteral(
                "<TR><TD style=\"white-space:nowrap; padding-right:8px\">%1</TD><TD width=\"200\">%2</TD>"
                "<TD>%3</TD></TR>")
                .arg(Html(key), Html(ExifValueText(model, shown)),
                     Html(ExifTagDescription(model, key, FreeImage_GetTagID(tag))));
    } while (FreeImage_FindNextMetadata(search, &tag));
    table += QStringLiteral("</table>");
    FreeImage_FindCloseMetadata(search);
    m_mapExifText.insert(model, title);
    m_mapExifHtml.insert(model, table);
}

void ReadExifDateTime(CExposure* exposure, FIBITMAP* bitmap)
{
    exposure->m_iCaptureTime = -1;
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) return;
    QString text = TagText(FIMD_EXIF_MAIN, tag);
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    // Second, minute, hour, day, month, year: each the text after the last ":", then cut off.
    int parts[6] = {};
    for (int& part : parts)
    {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        part = text.mid(colon + 1).toInt();
        text = colon < 0 ? QString() : text.left(colon);
    }
    const int second = parts[0], minute = parts[1], hour = parts[2], day = parts[3], month = parts[4],
              year = parts[5];
    if (year < 1980 || year > 2054) return;
    static constexpr int kMonthDays[11] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int64_t days = static_cast<int64_t>(year - 1980) * 365;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0) ++days;
    if (year % 4 == 0 && month >= 3) ++days;
    for (int m = 1; m < month && m <= 11; ++m)
        days += kMonthDays[m - 1];
    days += day - 1;
    exposure->m_iCaptureTime = days * 86400 + hour * 3600 + minute * 60 + second;
}

QString CExposure::GetGpsLatitude() const
{
    return GpsDecimal(m_sGpsLatitude);
}

QString CExposure::GetGpsLongitude() const
{
    return GpsDecimal(m_sGpsLongitude);
}
