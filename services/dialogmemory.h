#pragma once

#include <QString>
#include <QStringList>

// What the file dialogs remember between runs, kept in three ini files of the per-user folder:
// lastsaveformat.ini (the last save format and "lastDialogPath", the start folder of most file
// dialogs), lastfilefilter.ini (the image open dialogs' filter) and lastvideofilefilter.ini (the
// video save dialog's filter). The path is built anew at each call, so a changed home folder
// (tests) is followed. Reading never creates a file; a missing file or key reads as "".

QString GetLastSaveFormatValue(const QString& key);
// Stores the value with "/" separators; folderOnly keeps the text before the last "/" (a value
// without one stays whole).
void SetLastSaveFormatValue(const QString& value, const QString& key, bool folderOnly);
// The start folder of a save or open dialog: the folder the options give for it, else the remembered
// "lastDialogPath", else the folder of the open photo, else the home folder; each only where it is
// an existing folder. Never the program folder, which a user should not write to.
QString ProposedDialogFolder(const QString& optionsFolder, const QString& photoPath);
// The first of `path` + "_2", "_3" ... for which no entry (not even a link) is named by it with any
// of the extensions (such as ".jpg"): a name a save dialog can propose beside a taken one.
QString FreeNameBeside(const QString& path, const QStringList& extensions);

QString ReadLastFileFilter();
void WriteLastFileFilter(const QString& filter);
QString ReadLastVideoFileFilter();
void WriteLastVideoFileFilter(const QString& filter);
