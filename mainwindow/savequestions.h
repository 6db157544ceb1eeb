#pragma once

// The questions asked before a result is written over a file that exists.

#include <QString>
#include <QStringList>

class QWidget;

// Whether a result may be written as `written`, the file the writer creates for the typed name
// (ImageWriting::WrittenFileName): a photo of `photos` (the open series'), a link and any other file
// of that name are asked about first, in a box titled `title` whose default is no. True when nothing
// of that name exists or the user agreed.
bool ResultWriteConfirmed(QWidget* parent, const QString& title, const QString& written,
                          const QStringList& photos);
