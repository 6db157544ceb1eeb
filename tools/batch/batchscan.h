#pragma once

// The pure parts of the batch scan and run: which files of a folder become entries, in which order,
// at which load size, and the remaining-time report of a run.

#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>

// The extensions (lower case, with the dot) that the file-type bits of the batch window select:
// 1 JPEG, 2 TIFF, 4 HDR formats, 8 camera RAW, 16 PNG, 32 further formats (with HEIF and AVIF, which
// are not read but named as left out). All bits together also take every ending of the main
// window's open dialog (PictureExtensions).
QStringList BatchExtensions(int typeBits);
constexpr int kAllBatchTypes = 63;

// Every file of the folder (with recursion also of its subfolders), full paths. Stops early and
// returns what it had when cancel becomes true; the caller then drops the result.
QStringList ListBatchCandidates(const QString& folder, bool recursive,
                                const std::atomic<bool>* cancel = nullptr);

// The candidates that end with one of the extensions of the bits (case ignored) and whose name,
// taken from the last "/" on, contains the filter (case ignored), sorted by their lower-case forms
// in descending order (the list shows the newest entry at the top, so it reads ascending).
QStringList FilterBatchFiles(QStringList candidates, int typeBits, const QString& filter);

// The size an image is loaded at for the batch list: above 12,000,000 pixels each side is multiplied
// by f = 0.9 × 12,000,000 / (w × h), in single precision, and truncated.
QSize BatchLoadSize(int width, int height);

// "p/c abgeschlossen", followed by the estimated remaining time when it is at least a second.
QString BatchRemainingTimeText(int processed, int count, double elapsedMs);

// What a run wrote: "w von t Bildern geschrieben", t counting the checked entries and the files left
// out as damaged or unreadable.
QString BatchWrittenText(int written, int total);
// The files left out as damaged or unreadable, named for the status line (the first few, then an
// ellipsis), each with the reason of the same place in `reasons` in brackets when there is one
// (once after a row of files with the same reason); empty when there are none.
QString BatchLeftOutText(const QStringList& fileNames, const QStringList& reasons = {});
// The results a run could not write, named and with their reasons in the same way.
QString BatchNotWrittenText(const QStringList& fileNames, const QStringList& reasons);

// The title of an entry: the file name of its first exposure up to the last ".", followed by "_" and
// the extension when addExtension is set (Bild.final.tif → Bild.final_tif). A name without a dot
// is the title as it is.
QString BatchEntryTitle(const QString& fileName, bool addExtension);

// The progress bar's value after the preview request i of n (n > 0): the previews fill the last fifth.
int BatchPreviewProgress(int maximum, quint32 index, quint32 count);
