#pragma once

// The questions asked before a result is written over a file that exists.

#include <QString>
#include <QStringList>

#include <functional>

class CExposureSeries;
class QWidget;

// The files of the series' photos (none without a series), which a save must not replace unasked.
QStringList PhotoFilesOf(const CExposureSeries* series);

// Whether a result may be written as `written`, the file the writer creates for the typed name
// (ImageWriting::WrittenFileName): a photo of `photos` (the open series'), a link and any other file
// of that name are asked about first, in a box titled `title` whose default is no. True when nothing
// of that name exists or the user agreed.
bool ResultWriteConfirmed(QWidget* parent, const QString& title, const QString& written,
                          const QStringList& photos);

// The files a save writes for the name chosen in its dialog, which need not bear that name.
using WrittenFilesOf = std::function<QStringList(const QString& chosen)>;

// The save dialog titled `title`, brought back until every file `written` gives for the chosen name
// (ImageWriting::WrittenFileName of it when empty) may be written, each asked about by
// ResultWriteConfirmed; the dialog itself asks about no name. After a no it proposes a name free as
// typed and as written, with the typed ending and its type selected. A selected type that `filter`
// leaves out (a remembered 32-bit one, a typed ".pn8") is offered beside its types. The chosen name,
// empty when cancelled.
QString AskResultFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                          QString* selectedFilter, const QStringList& photos,
                          const WrittenFilesOf& written = {});
