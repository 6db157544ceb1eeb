#pragma once

// Add-on packages: the description (.dvaddon), the table of installed add-ons that the main window
// fills once at start, the start-up clean-up and scan, and import and removal of packages. Nothing
// here shows a box; the main window turns the outcomes into its boxes. U, the per-user folder, is
// passed in and ends with a slash.

#include "tools/addons/addonproduct.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

// The program's product family; a package for another family is refused.
constexpr std::int32_t ADDON_FAMILY = 7;
// The program's version 1.14.3534 as an add-on version number.
constexpr std::int64_t ADDON_PROGRAM_VERSION = 11403534;
// Entries of the add-on table; descriptions beyond these are ignored.
constexpr int ADDON_COUNT = 128;

// One add-on's description and state. The defaults are the empty state.
struct SAddonInfo
{
    bool active = false;
    QString name;
    bool textures_2d = false;
    bool textures_3d = false;
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
    QString ppxml;
    QString settings;
    QString textures;
    QString xml;
    QString presets;
    std::int32_t addonversion = -1;
    std::int32_t family = -1;
    std::int32_t majorversion = -1;
    std::int32_t minorversion = -1;
    std::int32_t buildversion = -1;
    std::int32_t hash = 0;
    // 0 no problem found, 1 incompatible (family or required version), 2 an installed file changed.
    std::int32_t status = 0;
};

// The main window's table, filled by AddonLoadAllInformation. Indices outside it read as an
// inactive add-on without files.
struct SAddonTable
{
    std::array<SAddonInfo, ADDON_COUNT> entries;

    bool isAddonActive(int index) const;
    QString getAddonPPXml(int index) const;
    QString getAddonPresets(int index) const;
    // Entries that are active or carry a problem: the add-ons the user can see and remove.
    int installedCount() const;
};

// (major × 100 + minor) × 100,000 + build, without overflow: the parts are not range-checked.
std::int64_t AddonVersionNumber(const SAddonInfo& info);
// The required version is known to this program: it fits 32 bits and is not above ours.
bool IsAddonVersionSupported(const SAddonInfo& info);

// Reads the description at path into info, which starts from the empty state; a missing file reads
// as one without keys.
void readAddonInfo(const QString& path, SAddonInfo& info);

// One installed add-on's file list, read from the add-on's ".ini" beside its description. Only the
// entries below Amount that have a key are kept, in index order.
struct SAddonFileEntry
{
    int index = 0;
    QString name;
    bool hasSize = false;
    std::int64_t size = 0;
    bool remove = false;
    bool checksize = false;
};
struct SAddonFileList
{
    // False when the file exists but the settings reader could not read it.
    bool readable = true;
    bool hasAmount = false;
    std::int64_t amount = 0;
    std::vector<SAddonFileEntry> entries;
};
SAddonFileList ReadAddonFileList(const QString& path);
// The file list of a description: its name with the last extension replaced by ".ini".
QString AddonFileListPath(const QString& descriptionPath);

// Deletes the installed preset and texture files no file list names, then the empty add-on folders.
// A file list that cannot be read stops it before anything is deleted; false then.
bool removeUnusedAddonFiles(const QString& userPath, std::ostream& log);
// Finishes the updates an earlier run began and could not end (the clean-up and the scan call it
// first, so neither meets an add-on half replaced).
void finishAddonUpdates(const QString& userPath, std::ostream& log);
// Called after each file an update puts in place; tests stop an update there.
void SetAddonFileReplacedHook(std::function<void()> hook);
// Resets the table and fills it from the installed descriptions, deciding which add-ons are active.
void AddonLoadAllInformation(const QString& userPath, SAddonTable& table, std::ostream& log);

// A dropped path that names a package (the ending compared case-sensitively).
bool IsAddonPackagePath(const QString& path);
// The package file filter of the dialogs.
QString AddonPackageFilter();
// The file name of a chosen package path, after turning backslashes into slashes.
QString AddonPackageName(const QString& path);
// Records a package name at the end of the list, once.
void RecordAddonPackageName(QStringList& list, const QString& name);

enum class EAddonImport
{
    NotCompatible,     // family or product constant differ
    NeedsNewerProgram, // requires a later program version
    Refused,           // unsafe or unusable description: nothing was copied
    Failed,            // a file could not be copied or the file list not written
    Imported,
};
struct SAddonImportResult
{
    EAddonImport outcome = EAddonImport::NotCompatible;
    SAddonInfo info;
    // The package file name.
    QString packageName;
};
// Checks the package whose description is at packagePath and installs it under U + "Addons/". The
// files are copied all or none, and the file list is written only when every copy succeeded.
SAddonImportResult importAddonPackage(const QString& userPath, const QString& packagePath, std::ostream& log);

// Removes the installed add-on of that package name: the listed removable files inside
// U + "Addons/", then its file list. Without a file list nothing is deleted; with a damaged one only
// the description and the list.
void removeAddonPackage(const QString& userPath, const QString& packageName, std::ostream& log);

// The program name as the boxes show it, and the fixed version text they print.
QString AddonProgramName();
QString AddonProgramVersionText();
// The text of the information box.
QString AddonInformationText(const SAddonTable& table, const QStringList& imported,
                             const QStringList& removed);
