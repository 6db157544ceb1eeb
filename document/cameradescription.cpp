/*
 * Derives texts and match scores from the exposures of a series. GetCameraName builds on
 * GetCameraDescription, while GetCombinedFileName works on the file names alone. MatchScore goes
 * from cheap tests to costly ones: picture size, file extension, the time factor from
 * MatchTimeFactor, and last the image comparison passed in by the caller. The loops over the
 * exposures skip null entries.
 */
#include "document/cameradescription.h"

#include "document/exposure.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Maker names as they are written; a maker text is reduced to the first name it contains.
const char* const kMakers[] = {
    "Canon",         "Fujifilm",       "Leica",           "Nikon",  "Olympus", "Panasonic", "Pentax",
    "Ricoh",         "Samsung",        "Sigma",           "Sony",   "Apple",   "Asus",      "BenQ",
    "Casio",         "Epson",          "Hewlett Packard", "HTC",    "JVC",     "Kodak",     "Konica",
    "Kyocera",       "LG Electronics", "Maxell",          "Medion", "Minolta", "Motorola",  "Sanyo",
    "Sony Ericsson", "Toshiba",
};

// A whitelist: a dot, a slash or an accented letter is not in it and gets replaced.
const QString kAllowedNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

// Distance of the time-factor fall-off in seconds: 20 minutes outside the series give 0.
constexpr float kTimeSpan = 1200.0f;
} // namespace

QString GetCameraDescription(const QList<CExposure*>& exposures, bool withIso)
{
    QString result;
    for (const CExposure* exposure : exposures)
    {
        if (!exposure || !exposure->m_bMaster) continue;
        // The maker is cut to its listed name, so "NIKON CORPORATION" becomes "Nikon". It is
        // dropped when the model already contains a listed maker, which keeps "Canon EOS" from
        // becoming "Canon Canon EOS".
        QString model = exposure->m_sModel.trimmed();
        QString make = exposure->m_sMake.trimmed();
        for (const char* maker : kMakers)
            if (make.contains(QLatin1String(maker), Qt::CaseInsensitive)) make = QLatin1String(maker);
        for (const char* maker : kMakers)
            if (model.contains(QLatin1String(maker), Qt::CaseInsensitive)) make.clear();
        model = model.left(25);
        make = make.left(20);
        // Texts of a single character count as missing. The ISO value depends on the model:
        // without one it is left out.
        if (make.size() > 1) result += make + QLatin1Char(' ');
        if (model.size() > 1)
        {
            result += model;
            if (withIso && exposure->m_iIso > 0)
                result += QStringLiteral(" - ISO ") + QString::asprintf("%d", exposure->m_iIso);
        }
    }
    // Models often carry the maker in capitals; this turns "NIKON D800" into "Nikon D800". Only
    // fully capitalised names match.
    for (const char* maker : kMakers)
    {
        const QString name = QLatin1String(maker);
        result.replace(name.toUpper(), name, Qt::CaseSensitive);
    }
    return result;
}

QString GetCameraName(const QList<CExposure*>& exposures, bool sanitise)
{
    QString name = GetCameraDescription(exposures, true);
    if (name.isEmpty()) return QStringLiteral("Unknown");
    if (!sanitise) return name;
    for (QChar& c : name)
        if (!kAllowedNameCharacters.contains(c)) c = QLatin1Char('_');
    // A maker without a model leaves a space at the end, which is removed here.
    return name.trimmed();
}

QString GetCombinedFileName(const QList<CExposure*>& exposures, int maximumLength, bool descending)
{
    QStringList names;
    for (const CExposure* exposure : exposures)
    {
        if (!exposure || exposure->m_bSynthetic) continue;
        const QString& file = exposure->m_sFileName;
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        names.append(dot < 0 ? file : file.left(dot));
    }
    if (names.isEmpty()) return QString();
    // Sorting ignores case, and the stable sort keeps names that compare equal in series order.
    std::stable_sort(names.begin(), names.end(),
                     [descending](const QString& a, const QString& b)
                     {
                         const int order = QString::compare(a, b, Qt::CaseInsensitive);
                         return descending ? order > 0 : order < 0;
                     });

    qsizetype shortest = names.first().size();
    for (const QString& name : names)
        shortest = std::min(shortest, name.size());
    // Finds the longest beginning shared by all names, this time with case. For IMG_1001, IMG_1002
    // and IMG_1003 the head of 8 characters fails first, so prefix is 7 and the result
    // IMG_1001_2_3.
    qsizetype prefix = shortest;
    for (qsizetype i = 0; i <= shortest; ++i)
    {
        const QStringView head = QStringView(names.first()).left(i);
        if (!std::all_of(names.cbegin(), names.cend(), [&](const QString& n) { return n.startsWith(head); }))
        {
            prefix = i - 1;
            break;
        }
    }
    // The first name stays whole. A name equal to the prefix becomes empty and leaves just its
    // underscore.
    for (qsizetype i = 1; i < names.size(); ++i)
        names[i].remove(0, prefix);

    QString result = names.join(QLatin1Char('_'));
    if (result.size() > maximumLength)
    {
        // The short form names the first, second and last file, such as IMG_1001_2___9. It is not
        // measured again, so it can still exceed maximumLength.
        result = names.first();
        if (names.size() >= 2) result += QLatin1Char('_') + names[1];
        if (names.size() >= 3) result += QStringLiteral("___") + names.last();
    }
    return result;
}

float MatchTimeFactor(const QList<CExposure*>& exposures, const CExposure& candidate)
{
    // A negative capture time means unknown. Without it, or with at most two exposures, time does
    // not count against the candidate.
    if (candidate.m_iCaptureTime < 0 || exposures.size() <= 2) return 1.0f;
    // The smallest starts above every 64-bit time, so that late dates count as well.
    int64_t smallest = std::numeric_limits<int64_t>::max();
    int64_t largest = 0;
    for (const CExposure* exposure : exposures)
    {
        if (!exposure || exposure->m_iCaptureTime < 0) continue;
        smallest = std::min(smallest, exposure->m_iCaptureTime);
        largest = std::max(largest, exposure->m_iCaptureTime);
    }
    const int64_t time = candidate.m_iCaptureTime;
    int64_t distance = 0;
    if (time > largest)
        distance = time - largest;
    else if (time < smallest)
        distance = smallest - time;
    if (distance == 0) return 1.0f;
    // 300 seconds outside the series give 1 - 300 / 1200 = 0.75.
    return std::max(0.0f, 1.0f - static_cast<float>(distance) / kTimeSpan);
}

float MatchScore(const QList<CExposure*>& exposures, int seriesWidth, int seriesHeight,
                 const CExposure& candidate, const std::function<float()>& imageAgreement)
{
    if (exposures.isEmpty() || !exposures.first()) return 0.0f;
    if (candidate.m_iWidth != seriesWidth || candidate.m_iHeight != seriesHeight) return 0.0f;
    const auto extension = [](const QString& file)
    { return file.mid(file.lastIndexOf(QLatin1Char('.')) + 1); };
    // The comparison respects case, so "JPG" and "jpg" do not match.
    if (extension(candidate.m_sFileName) != extension(exposures.first()->m_sFileName)) return 0.0f;
    const float t = MatchTimeFactor(exposures, candidate);
    if (t <= 0.0f || !imageAgreement) return 0.0f;
    // The root softens the time penalty: at 900 seconds t is 0.25, which halves the agreement
    // instead of quartering it.
    return std::sqrt(t) * imageAgreement();
}
