/*
 * Finds the files for a batch list and supplies the list's titles, load sizes and status texts.
 * Finding takes two steps: ListBatchCandidates reads the folders and can be cancelled, then
 * FilterBatchFiles sorts and selects on the path strings alone. The functions keep no changeable
 * state between calls, so a result follows from the arguments, the folder contents and the
 * installed translation. The texts have German source strings that are looked up at each call.
 */
#include "tools/batch/batchscan.h"

#include "document/picturetypes.h"
#include "helper/inputfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace
{
// Has to equal the context given to QT_TRANSLATE_NOOP below; with another name the lookup finds no
// translation and the German source text is shown.
const char* const kContext = "HDRBatchProcessThread";

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}
} // namespace

// The bits combine: 17 is 1 + 16 and gives the first set plus ".png". A value with none of the
// bits gives an empty list, and the filter then accepts no file.
QStringList BatchExtensions(int typeBits)
{
    struct SSet
    {
        int bit;
        const char* extensions;
    };
    static const SSet sets[] = {
        {1, ".jpg .jpeg .jif .jxr .hdp .wdp"},
        {2, ".tif .tiff .tif32"},
        {16, ".png"},
        // With them the phone formats the program does not read, so that their load names them.
        {32, ".jp2 .bmp .psd .pcx .tga .pcd .ppm .koa .iff .lbm .pict .pct .pic .sgi .heic .heif .hif .avif"},
        {4, ".exr .hdr .pfm"},
        {8, ".dng .cr2 .crw .raf .fff .3fr .iiq .kdc .dcr .mrw .nef .nrw .nrf .orf .rw2 .raw .rwl .pef .x3f "
            ".srw "
            ".sr2 .srf .arw"},
    };
    QStringList extensions;
    for (const SSet& set : sets)
        if (typeBits & set.bit) extensions << QString::fromLatin1(set.extensions).split(QLatin1Char(' '));
    // All types take every picture the open dialog offers, from its own list.
    if ((typeBits & kAllBatchTypes) == kAllBatchTypes) extensions << PictureExtensions();
    // The picture list can repeat extensions of the sets; the first occurrence stays, so the order
    // is kept.
    extensions.removeDuplicates();
    return extensions;
}

// A cancel gives the paths found so far, not an empty list, so the caller has to look at the flag
// itself. A null cancel means that the listing runs to its end.
QStringList ListBatchCandidates(const QString& folder, bool recursive, const std::atomic<bool>* cancel)
{
    QStringList paths;
    auto cancelled = [cancel] { return cancel && cancel->load(); };
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty()) return paths;
    if (recursive)
    {
        // FIFOs and devices are listed too: their load refuses them and names them as no file.
        QDirIterator it(QDir(folder).absolutePath(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        // Names that are no UTF-8 are listed too, so that their load names them.
        const auto addNamesNotUtf8 = [&paths](const QString& inFolder)
        {
            for (const QString& name : NamesNotUtf8(inFolder))
                paths << inFolder + QLatin1Char('/') + name;
        };
        // The iterator gives only what lies below the start folder, never the folder itself, so
        // its own names are added here; those of the subfolders follow as the walk meets each one.
        addNamesNotUtf8(QDir(folder).absolutePath());
        while (it.hasNext() && !cancelled())
        {
            it.next();
            if (!it.fileInfo().isDir())
                paths << it.filePath();
            else
                addNamesNotUtf8(it.filePath());
        }
        return paths;
    }
    // FIFOs and devices are listed too: their load refuses them and names them as no file; so are
    // names that are no UTF-8, which the load names as such.
    QStringList names =
        QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files | QDir::System, QDir::Name);
    // The same rule as the "*.*" pattern above: a name without a dot is not listed.
    for (const QString& name : NamesNotUtf8(folder))
        if (name.contains(QLatin1Char('.'))) names << name;
    for (const QString& name : std::as_const(names))
    {
        if (cancelled()) break;
        paths << folder + QLatin1Char('/') + name;
    }
    return paths;
}

QStringList FilterBatchFiles(QStringList candidates, int typeBits, const QString& filter)
{
    // Descending and without regard to case, over the whole path, so files of one folder stay near
    // each other. Paths that differ only in case keep their listed order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });
    const QStringList extensions = BatchExtensions(typeBits);
    QStringList accepted;
    for (const QString& path : candidates)
    {
        const bool typeOk = std::any_of(extensions.begin(), extensions.end(),
                                        [&](const QString& extension)
                                        { return path.endsWith(extension, Qt::CaseInsensitive); });
        if (!typeOk) continue;
        if (!filter.isEmpty())
        {
            // Only the part from the last slash on is searched, so a folder's name lets no file
            // through: "trip" accepts /a/trip1.jpg but not /trip/a.jpg.
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            const QString name = slash >= 0 ? path.mid(slash) : path;
            if (!name.contains(filter, Qt::CaseInsensitive)) continue;
        }
        accepted << path;
    }
    return accepted;
}

QSize BatchLoadSize(int width, int height)
{
    const float w = float(width);
    const float h = float(height);
    // Exactly 12,000,000 pixels still stay as they are. The caller compares the returned size with
    // its own and skips the rescale when they are equal.
    if (!(w * h > 12000000.0f)) return QSize(width, height);
    // 0.9 in single precision times 12,000,000, divided in extended precision: 4000 × 4000 then
    // gives 2699.9998 per side, as the load has always done.
    const float f = float(static_cast<long double>(0.9f) * 12000000.0L / static_cast<long double>(w * h));
    // The factor applies to each side, so the pixel count falls with its square: 6000 × 4000 gives
    // a factor of about 0.45 and about 2700 × 1800. The conversion to int cuts the fraction off,
    // so 2699.9998 becomes 2699.
    const float newWidth = w * f;
    const float newHeight = h * f;
    return QSize(int(newWidth), int(newHeight));
}

QString BatchRemainingTimeText(int processed, int count, double elapsedMs)
{
    QString text = QStringLiteral("%1/%2 ").arg(processed).arg(count) +
                   Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "abgeschlossen"));
    if (processed <= 0) return text;
    // The average time per processed entry times the entries left: 2 of 5 done in 6000 ms leaves
    // 6000 × 3 / 2 = 9000 ms. The return above keeps a count of zero out of the division.
    const double estimate = elapsedMs * double(count - processed) / double(processed);
    // Seconds wrap at 60 but minutes do not turn into hours: 125,000 ms gives 2 minutes 5 seconds,
    // two hours read as 120 minutes. Below one second, as after the last entry, no estimate is
    // shown.
    const long long seconds = static_cast<long long>(estimate / 1000.0) % 60;
    const long long minutes = static_cast<long long>(estimate / 60000.0);
    if (minutes <= 0 && seconds <= 0) return text;
    QStringList parts;
    if (minutes > 1)
        parts << QString::number(minutes) + QLatin1Char(' ') +
                     Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minuten"));
    if (minutes == 1)
        parts << QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minute"));
    if (seconds > 1)
        parts << QString::number(seconds) + QLatin1Char(' ') +
                     Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunden"));
    if (seconds == 1)
        parts << QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunde"));
    return text + QStringLiteral(" - ") +
           Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "geschätzte Restzeit")) + QStringLiteral(": ") +
           parts.join(QLatin1Char(' '));
}

QString BatchWrittenText(int written, int total)
{
    return Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "%1 von %2 Bildern geschrieben"))
        .arg(written)
        .arg(total);
}

namespace
{
// The first few files, then an ellipsis; a reason follows in brackets after the files that share
// it, so that one cause for a whole run reads once.
QString NamedFiles(const QStringList& fileNames, const QStringList& reasons)
{
    constexpr int kNamed = 5;
    const int shown = int(std::min<qsizetype>(kNamed, fileNames.size()));
    QString names;
    for (int i = 0; i < shown; ++i)
    {
        if (i > 0) names += QStringLiteral(", ");
        names += fileNames[i];
        const QString reason = reasons.value(i);
        // Compared only among the files shown, so the last of them carries its reason even when
        // the next, hidden one shares it. Reasons X, X, Y read "a, b (X), c (Y)". A reasons list
        // that is too short counts as empty reasons.
        const bool sameNext = i + 1 < shown && reasons.value(i + 1) == reason;
        if (!reason.isEmpty() && !sameNext) names += QStringLiteral(" (") + reason + QLatin1Char(')');
    }
    if (fileNames.size() > kNamed) names += QStringLiteral(", …");
    return names;
}
} // namespace

QString BatchLeftOutText(const QStringList& fileNames, const QStringList& reasons)
{
    if (fileNames.isEmpty()) return {};
    // The count covers all files, also those behind the ellipsis. The names are inserted last, so
    // a "%1" within a file name is not taken for a placeholder.
    return QCoreApplication::translate("HDRBatchWindow", "Ausgelassen, beschädigt oder nicht lesbar (%1): %2")
        .arg(fileNames.size())
        .arg(NamedFiles(fileNames, reasons));
}

QString BatchNotWrittenText(const QStringList& fileNames, const QStringList& reasons)
{
    if (fileNames.isEmpty()) return {};
    return QCoreApplication::translate("HDRBatchWindow", "Nicht geschrieben (%1): %2")
        .arg(fileNames.size())
        .arg(NamedFiles(fileNames, reasons));
}

QString BatchEntryTitle(const QString& fileName, bool addExtension)
{
    // Only the last dot counts: "a.b.jpg" becomes "a.b_jpg", or "a.b" without the extension.
    // Keeping it gives a.jpg and a.png different titles.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return fileName;
    const QString base = fileName.left(dot);
    if (!addExtension) return base;
    return base + QLatin1Char('_') + fileName.mid(dot + 1);
}

int BatchPreviewProgress(int maximum, quint32 index, quint32 count)
{
    // The previews fill the last fifth of the bar: with a maximum of 100 and 4 entries, index 0
    // gives 85 and index 3 gives 100. The count must not be zero.
    const float max = float(maximum);
    return int(max * 0.8f + max * 0.19999999f * float(index + 1) / float(count));
}
