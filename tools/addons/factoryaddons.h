#pragma once

// The add-on packages that come with the program, in its folder "addons/" (one folder per package).
// They are imported like any package but without boxes, and U + "factoryaddons.ini" remembers each
// one's content, so a start imports a package that is new or whose files changed, and never brings
// back one the user removed.

#include <QString>

#include <iosfwd>

// The folder of the factory packages: the program folder's "addons", unless a test set another one
// (an empty one imports nothing).
QString FactoryAddonFolder();
void SetFactoryAddonFolder(const QString& folder);

// Name of the record file inside the per-user folder.
QString FactoryAddonRecordName();

// SHA-256 (hex) over the package folder's files: their paths relative to it and their contents.
// Empty when a file cannot be read.
QString FactoryAddonHash(const QString& packageFolder);

// Imports the factory packages of factoryFolder into U (userPath, ending with a slash) as described
// above, writing one log line per package. A package that fails the import's checks is logged and
// not recorded, so the next start tries again. Returns false when factoryFolder is named but not one
// package in it could be read and taken (none there, none readable, none passing the checks): the
// program then has no looks, which the user must be told.
bool installFactoryAddons(const QString& userPath, const QString& factoryFolder, std::ostream& log);
