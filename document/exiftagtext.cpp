/*
 * Turns one metadata tag into display text, wording the values that FreeImage would treat as
 * fractions here and leaving most other tags to FreeImage_TagToString. MetadataTagText first
 * checks that the tag's bytes can hold its declared count, which the readers below rely on because
 * they check no bounds themselves. Fraction tags then go through Fractions to ExifFractionText or
 * GpsText. Whatever does not fit its expected form is listed value by value by ListText or shown
 * as the stored fraction, so odd input still yields text.
 */
#include "document/exiftagtext.h"

#include <FreeImage.h>

#include <QStringList>

#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

namespace
{
using Fraction = std::pair<std::int64_t, std::int64_t>;

// EXIF tag numbers whose values FreeImage's conversion takes as fractions, whatever their type.
enum : std::uint16_t
{
    kXResolution = 0x011A,
    kYResolution = 0x011B,
    kReferenceBlackWhite = 0x0214,
    kExposureTime = 0x829A,
    kFNumber = 0x829D,
    kCompressedBitsPerPixel = 0x9102,
    kShutterSpeedValue = 0x9201,
    kApertureValue = 0x9202,
    kBrightnessValue = 0x9203,
    kExposureBiasValue = 0x9204,
    kMaxApertureValue = 0x9205,
    kSubjectDistance = 0x9206,
    kFocalLength = 0x920A,
    kFocalPlaneXResolution = 0xA20E,
    kFocalPlaneYResolution = 0xA20F,
    // Enumerations FreeImage reads as one byte
    kComponentsConfiguration = 0x9101,
    kFileSource = 0xA300,
    kSceneType = 0xA301,
};
// GPS tags FreeImage reads as three fractions.
enum : std::uint16_t
{
    // GPS tags are numbered in a group of their own, so these small numbers mean something only
    // together with the GPS model.
    kGpsLatitude = 0x0002,
    kGpsLongitude = 0x0004,
    kGpsTimeStamp = 0x0007,
};

bool IsExifModel(int model)
{
    return model == FIMD_EXIF_MAIN || model == FIMD_EXIF_EXIF;
}

// The model decides first which list applies, as the same number can stand for another tag in
// another group.
bool ReadAsFraction(int model, std::uint16_t id)
{
    if (model == FIMD_EXIF_GPS) return id == kGpsLatitude || id == kGpsLongitude || id == kGpsTimeStamp;
    if (!IsExifModel(model)) return false;
    switch (id)
    {
    case kXResolution:
    case kYResolution:
    case kReferenceBlackWhite:
    case kExposureTime:
    case kFNumber:
    case kCompressedBitsPerPixel:
    case kShutterSpeedValue:
    case kApertureValue:
    case kBrightnessValue:
    case kExposureBiasValue:
    case kMaxApertureValue:
    case kSubjectDistance:
    case kFocalLength:
    case kFocalPlaneXResolution:
    case kFocalPlaneYResolution:
        return true;
    default:
        return false;
    }
}

// Bytes per value, for the size check in MetadataTagText. A type that ListText or Fractions reads
// at some width needs that width here, or the check would let reads run past the value. Text,
// bytes and unknown types count as 1.
unsigned TypeWidth(FREE_IMAGE_MDTYPE type)
{
    switch (type)
    {
    case FIDT_SHORT:
    case FIDT_SSHORT:
        return 2;
    case FIDT_LONG:
    case FIDT_SLONG:
    case FIDT_FLOAT:
    case FIDT_IFD:
    case FIDT_PALETTE:
        return 4;
    case FIDT_RATIONAL:
    case FIDT_SRATIONAL:
    case FIDT_DOUBLE:
    case FIDT_LONG8:
    case FIDT_SLONG8:
    case FIDT_IFD8:
        return 8;
    default:
        return 1;
    }
}

// The index counts values of T, not bytes, so rational i has its parts at 2 * i and 2 * i + 1.
// Copying with memcpy allows a value at any alignment.
template <typename T> T ValueAt(const void* values, DWORD index)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(values) + std::size_t(index) * sizeof(T), sizeof(T));
    return value;
}

// The tag's values as fractions: rationals as stored, whole numbers over 1; empty for other types.
std::vector<Fraction> Fractions(FREE_IMAGE_MDTYPE type, const void* values, DWORD count)
{
    std::vector<Fraction> fractions;
    for (DWORD i = 0; i < count; ++i)
        switch (type)
        {
        case FIDT_RATIONAL:
            fractions.emplace_back(ValueAt<std::uint32_t>(values, 2 * i),
                                   ValueAt<std::uint32_t>(values, 2 * i + 1));
            break;
        case FIDT_SRATIONAL:
            fractions.emplace_back(ValueAt<std::int32_t>(values, 2 * i),
                                   ValueAt<std::int32_t>(values, 2 * i + 1));
            break;
        case FIDT_BYTE:
            fractions.emplace_back(ValueAt<std::uint8_t>(values, i), 1);
            break;
        case FIDT_SBYTE:
            fractions.emplace_back(ValueAt<std::int8_t>(values, i), 1);
            break;
        case FIDT_SHORT:
            fractions.emplace_back(ValueAt<std::uint16_t>(values, i), 1);
            break;
        case FIDT_SSHORT:
            fractions.emplace_back(ValueAt<std::int16_t>(values, i), 1);
            break;
        case FIDT_LONG:
        case FIDT_IFD:
            fractions.emplace_back(ValueAt<std::uint32_t>(values, i), 1);
            break;
        case FIDT_SLONG:
            fractions.emplace_back(ValueAt<std::int32_t>(values, i), 1);
            break;
        default:
            // One unsupported type empties the whole result; since the caller has ruled out a
            // count of 0, empty can only mean this.
            return {};
        }
    return fractions;
}

// The values as FreeImage lists them, each rational as its stored fraction.
QString ListText(FREE_IMAGE_MDTYPE type, const void* values, DWORD count, DWORD length)
{
    QStringList parts;
    for (DWORD i = 0; i < count; ++i)
        switch (type)
        {
        case FIDT_RATIONAL:
            parts << QStringLiteral("%1/%2")
                         .arg(ValueAt<std::uint32_t>(values, 2 * i))
                         .arg(ValueAt<std::uint32_t>(values, 2 * i + 1));
            break;
        case FIDT_SRATIONAL:
            parts << QStringLiteral("%1/%2")
                         .arg(ValueAt<std::int32_t>(values, 2 * i))
                         .arg(ValueAt<std::int32_t>(values, 2 * i + 1));
            break;
        case FIDT_BYTE:
            parts << QString::number(ValueAt<std::uint8_t>(values, i));
            break;
        case FIDT_SBYTE:
            parts << QString::number(ValueAt<std::int8_t>(values, i));
            break;
        case FIDT_SHORT:
            parts << QString::number(ValueAt<std::uint16_t>(values, i));
            break;
        case FIDT_SSHORT:
            parts << QString::number(ValueAt<std::int16_t>(values, i));
            break;
        case FIDT_LONG:
            parts << QString::number(ValueAt<std::uint32_t>(values, i));
            break;
        case FIDT_SLONG:
            parts << QString::number(ValueAt<std::int32_t>(values, i));
            break;
        case FIDT_IFD:
            // Directory offsets are shown in upper-case hexadecimal, unlike plain LONG values: 255
            // becomes FF.
            parts << QString::number(ValueAt<std::uint32_t>(values, i), 16).toUpper();
            break;
        case FIDT_FLOAT:
            parts << QString::asprintf("%f", double(ValueAt<float>(values, i)));
            break;
        case FIDT_DOUBLE:
            parts << QString::asprintf("%f", ValueAt<double>(values, i));
            break;
        case FIDT_LONG8:
        case FIDT_IFD8:
            parts << QString::number(ValueAt<quint64>(values, i));
            break;
        case FIDT_SLONG8:
            parts << QString::number(ValueAt<qint64>(values, i));
            break;
        default:
        {
            // Text and undefined bytes up to their first NUL, as FreeImage copies them.
            const char* text = static_cast<const char*>(values);
            // Returns on the first pass, as the bytes form one text and not count separate values.
            // The limit of length and 511 bytes holds when no NUL ends the text.
            return QString::fromUtf8(text, qsizetype(::strnlen(text, std::min<DWORD>(length, 511))));
        }
        }
    return parts.join(QLatin1Char(' '));
}

QString StoredText(const Fraction& f)
{
    return QStringLiteral("%1/%2").arg(f.first).arg(f.second);
}

// The fraction's value; false for a zero denominator or a value no text can show.
bool Value(const Fraction& f, double* value)
{
    if (f.second == 0) return false;
    *value = double(f.first) / double(f.second);
    return std::isfinite(*value);
}

// Formats the quotient, or shows the stored fraction when there is none: with "F%.1f", 28/10 gives
// F2.8 and 28/0 stays 28/0.
QString FormattedValue(const char* format, const Fraction& f)
{
    double value = 0.0;
    return Value(f, &value) ? QString::asprintf(format, value) : StoredText(f);
}

// Needs at least one value. The cases with a wording of their own use just the first, except the
// six numbers of kReferenceBlackWhite.
QString ExifFractionText(std::uint16_t id, const std::vector<Fraction>& values)
{
    const Fraction& f = values.front();
    double value = 0.0;
    switch (id)
    {
    case kExposureTime:
        // Kept as a reduced fraction, not a decimal: 10/1250 becomes "1/125 sec" and 2/1 becomes
        // "2 sec".
        return f.second == 0 ? StoredText(f) : FractionText(f.first, f.second) + QStringLiteral(" sec");
    case kFNumber:
        return FormattedValue("F%.1f", f);
    case kFocalLength:
        return FormattedValue("%.1f mm", f);
    case kApertureValue:
    case kMaxApertureValue:
    {
        // An APEX value: the f-number is the square root of 2 to its power.
        if (!Value(f, &value) || std::fabs(value) > 64.0) return StoredText(f);
        // An APEX value of 4 gives F4.0 and 5 gives F5.7. Values beyond 64 either way were turned
        // back above, which keeps the number short.
        return QString::asprintf("F%.1f", std::pow(std::sqrt(2.0), value));
    }
    case kShutterSpeedValue:
    {
        // An APEX value: the time is 1/2^v seconds; FreeImage words its whole part.
        if (!Value(f, &value) || value < 0.0 || value > 62.0) return StoredText(f);
        // The range check above keeps the shift defined: a negative count is not allowed, and 63
        // would reach the sign bit. Since only the whole part counts, 7/1 and 79/10 both give
        // "1/128 sec".
        return QStringLiteral("1/%1 sec").arg(qint64(1) << int(value));
    }
    case kSubjectDistance:
        // Both special numerators are tested before the denominator matters, so 0/0 reads as
        // unknown and not as a stored fraction. The parts are 64-bit, so a signed -1 does not
        // match 0xFFFFFFFF.
        if (f.first == 0xFFFFFFFF) return QStringLiteral("Infinity");
        if (f.first == 0) return QStringLiteral("Distance unknown");
        return FormattedValue("%.3f meters", f);
    case kCompressedBitsPerPixel:
    {
        if (f.second == 0) return StoredText(f);
        // The singular is chosen after reduction: 4/4 gives "1 bit/pixel", 4/2 gives "2
        // bits/pixel" and 1/2 gives "1/2 bits/pixel".
        const QString text = FractionText(f.first, f.second);
        return text +
               (text == QLatin1String("1") ? QStringLiteral(" bit/pixel") : QStringLiteral(" bits/pixel"));
    }
    case kReferenceBlackWhite:
        if (values.size() == 6)
        {
            // An entry without a value, or one too large for int, stays 0. The six come as
            // alternating pairs and are printed regrouped: 0, 255, 0, 255, 0, 255 becomes "[0,0,0]
            // [255,255,255]". Any other count falls through to the plain list.
            int whole[6] = {};
            for (int i = 0; i < 6; ++i)
                if (Value(values[std::size_t(i)], &value) && std::fabs(value) < 2147483647.0)
                    whole[i] = int(std::trunc(value));
            return QString::asprintf("[%d,%d,%d] [%d,%d,%d]", whole[0], whole[2], whole[4], whole[1],
                                     whole[3], whole[5]);
        }
        break;
    default:
        break;
    }
    // A single value is reduced, so 720000/10000 shows as 72, while several are listed exactly as
    // stored.
    if (values.size() == 1) return FractionText(f.first, f.second);
    QStringList parts;
    for (const Fraction& each : values)
        parts << StoredText(each);
    return parts.join(QLatin1Char(' '));
}

// Degrees, minutes and seconds (or hours, minutes and seconds) as "d:m:s.ss"; parts with a zero
// denominator count as 0, as FreeImage counts them.
QString GpsText(const std::vector<Fraction>& values)
{
    // All three parts are summed in seconds and split again, so a fraction in one part carries
    // into the next. 48/1, 515/10, 0/1 gives 172800 + 3090 = 175890 seconds, hence 48 degrees,
    // 2931 - 2880 = 51 minutes and 30 seconds: "48:51:30.00". Exactly three values are required,
    // which MetadataTagText checks.
    double seconds = 0.0;
    const double scale[3] = {3600.0, 60.0, 1.0};
    for (int i = 0; i < 3; ++i)
    {
        double value = 0.0;
        if (Value(values[std::size_t(i)], &value)) seconds += value * scale[i];
    }
    // Absurdly large sums would give a meaningless position, so the stored fractions are listed
    // instead. The limit also keeps the conversions to qint64 in range.
    if (!(std::fabs(seconds) < 1e12))
    {
        QStringList parts;
        for (const Fraction& each : values)
            parts << StoredText(each);
        return parts.join(QLatin1Char(' '));
    }
    const auto degrees = qint64(seconds / 3600.0);
    const auto minutes = qint64(seconds / 60.0) - degrees * 60;
    return QStringLiteral("%1:%2:").arg(degrees).arg(minutes) +
           QString::asprintf("%.2f", seconds - double(degrees) * 3600.0 - double(minutes) * 60.0);
}
} // namespace

// Writes a fraction in lowest terms, with the sign in the numerator and a denominator of 1 left
// out: 10/4 gives 5/2, 1/-3 gives -1/3 and 0/5 gives 0. A zero denominator is shown unreduced, so
// 0/0 stays 0/0.
QString FractionText(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0) return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    if (denominator < 0)
    {
        numerator = -numerator;
        denominator = -denominator;
    }
    // std::gcd ignores signs, so a negative numerator reduces as well: -10/4 has a common divisor
    // of 2 and gives -5/2.
    const std::int64_t common = std::gcd(numerator, denominator);
    if (common > 1)
    {
        numerator /= common;
        denominator /= common;
    }
    if (denominator == 1) return QString::number(numerator);
    return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
}

// An empty string stands for a null tag, one without a value, or one whose count does not fit its
// length. The order of the checks matters: no value is read before its size is known to fit.
QString MetadataTagText(int model, FITAG* tag)
{
    if (!tag) return QString();
    const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
    const DWORD count = FreeImage_GetTagCount(tag);
    const DWORD length = FreeImage_GetTagLength(tag);
    const void* values = FreeImage_GetTagValue(tag);
    const std::uint16_t id = FreeImage_GetTagID(tag);
    // FreeImage reads a first value also when the tag holds none.
    if (!values || count == 0 || length == 0) return QString();
    // Multiplied in 64 bits because the count comes from the file: 0x20000001 rationals of 8 bytes
    // would wrap to 8 in 32 bits and pass. Three rationals need a length of at least 24.
    if (std::uint64_t(count) * TypeWidth(type) > length) return QString();
    if (ReadAsFraction(model, id))
    {
        const std::vector<Fraction> fractions = Fractions(type, values, count);
        // Reached when a fraction tag carries text, floating-point or 64-bit values, which are
        // then listed as they are.
        if (fractions.empty()) return ListText(type, values, count, length);
        if (model == FIMD_EXIF_GPS)
            return fractions.size() == 3 ? GpsText(fractions) : ListText(type, values, count, length);
        return ExifFractionText(id, fractions);
    }
    // Rationals outside the fraction tags are listed here, so FreeImage_TagToString never gets one
    // from this method.
    if (type == FIDT_RATIONAL || type == FIDT_SRATIONAL) return ListText(type, values, count, length);
    // FreeImage reads its enumerations of the EXIF groups as a 16-bit number, a few as a byte.
    const bool byteRead = id == kComponentsConfiguration || id == kFileSource || id == kSceneType;
    // A tag of a single byte would be too short for that 16-bit read, so it is listed here unless
    // it is one of the three read as a byte.
    if (IsExifModel(model) && length < 2 && !byteRead) return ListText(type, values, count, length);
    return QString::fromUtf8(FreeImage_TagToString(static_cast<FREE_IMAGE_MDMODEL>(model), tag, nullptr));
}
