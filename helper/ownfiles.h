#pragma once

// Folders that come from elsewhere (a project's data folder, a job's exchange folder) may hold
// links placed there by whoever made them. The program reads and writes only regular files of its
// own there: these tests look at the entry itself, never at what a link points to, and the removal
// takes a link away as a link.

#include <QString>

// True when the path names a regular file itself, not a link (to a file or anything else).
bool IsOwnFile(const QString& path);
// True when the path names a folder itself, not a link to one.
bool IsOwnFolder(const QString& path);
// True when the path names a link, whether or not its target exists.
bool IsLink(const QString& path);
// True when both paths lead to one existing file, also through a link or a second hard link.
bool IsSameFile(const QString& first, const QString& second);

// What a file written beside `path` and renamed over it takes the place of: the rename replaces
// the entry itself, so a link goes and what it leads to stays, and a file with more names (hard
// links) keeps its contents under the others.
enum class EReplacedEntry
{
    Nothing,           // no entry of that name, or one that is neither a file nor a link
    Link,              // a link; the file it leads to stays
    OneOfSeveralNames, // a file that has other names too, under which it stays
    OnlyName,          // a file of this one name: its contents are lost
};
EReplacedEntry ReplacedEntry(const QString& path);

// Removes what the path names: a link or a file as such, a folder with everything below it, never
// following a link inside. True when nothing of that name is left (also when there was nothing).
bool RemoveOwnTree(const QString& path);

// Makes the path a place where a regular file of our own can be written: a link there is removed
// (what it points to stays). False when something other than a regular file or a link stands
// there, or the link cannot go.
bool ClearPlaceForOwnFile(const QString& path);
