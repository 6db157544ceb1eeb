#pragma once

#include <QString>
#include <QStringList>

// The program's arguments as one text, the form in which a second start hands them to the running
// program: a JSON array of strings, so every argument comes back whole, empty ones and those
// holding line breaks or any kind of space included.
QString JoinArgumentText(const QStringList& arguments);
// The arguments of such a text; a text that is no JSON array is split at blanks with quoting, as
// earlier versions sent it.
QStringList SplitArgumentText(const QString& text);
