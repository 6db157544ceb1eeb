#include "tools/addons/addons.h"

#include "helper/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>

namespace
{
const char* const kAddon = QT_TRANSLATE_NOOP("HDRMainWindow", "Addon");
const char* const kActive = QT_TRANSLATE_NOOP("HDRMainWindow", "aktiv");
const char* const kDeactivated = QT_TRANSLATE_NOOP("HDRMainWindow", "deaktiviert");
const char* const kRequires = QT_TRANSLATE_NOOP("HDRMainWindow", "erfordert");
const char* const kChanged = QT_TRANSLATE_NOOP("HDRMainWindow", "veränderte Dateien wurden festgestellt.");
const char* const kRestart = QT_TRANSLATE_NOOP("HDRMainWindow", "NEUSTART erforderlich");
const char* const kActivation = QT_TRANSLATE_NOOP("HDRMainWindow", "Aktivierung");
const char* const kDeactivation = QT_TRANSLATE_NOOP("HDRMainWindow", "Deaktivierung");
const char* const kNoAddons =
    QT_TRANSLATE_NOOP("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden.");

const QString kDescriptionEnding = QStringLiteral(".dvaddon");
// An update copies its files under this ending first, and names them in "<list>.pending".
const QString kImportingEnding = QStringLiteral(".importing");
const QString kPendingEnding = QStringLiteral(".pending");

QString Tr(const char* text)
{
    return QCoreApplication::translate("HDRMainWindow", text);
}

std::string Local(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

void LogRule(std::ostream& log)
{
    log << std::string(61, '_') << std::endl;
}

QString AddonsFolder(const QString& userPath)
{
    return userPath + QStringLiteral("Addons/");
}

// Files of a folder matching the pattern, sorted by name (letter case ignored in the pattern).
QStringList FilesOf(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// A value the settings reader split at its commas is one text all the same.
QString Text(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// The size of a readable regular file, else 0. Only regular files are opened: a pipe named in a
// file list would block the start.
std::int64_t SizeOrZero(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.size();
}

// A name that stays inside its folder when joined to it; empty is allowed.
bool IsPlainFileName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

// A package sub-folder that stays inside the package; empty (the package folder) is allowed.
bool IsFolderInsidePackage(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(folder) || folder.startsWith(QLatin1Char('/'))) return false;
    if (folder.size() >= 2 && folder.at(1) == QLatin1Char(':')) return false;
    const QStringList parts = folder.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

// Why a description cannot be installed safely; empty when it can.
QString UnsafeDescription(const SAddonInfo& info, const QString& packageName)
{
    if (!packageName.endsWith(kDescriptionEnding, Qt::CaseInsensitive))
        return QStringLiteral("the description file does not end with ") + kDescriptionEnding;
    if (!IsPlainFileName(info.ppxml)) return QStringLiteral("ppxml is not a file name");
    if (!IsPlainFileName(info.presets)) return QStringLiteral("presets is not a file name");
    const struct
    {
        const char* key;
        const QString& value;
    } folders[] = {{"xml", info.xml}, {"settings", info.settings}, {"textures", info.textures}};
    for (const auto& folder : folders)
        if (!IsFolderInsidePackage(folder.value))
            return QString::fromLatin1(folder.key) + QStringLiteral(" is not a folder inside the package");
    return {};
}

// True when the path names an entry whose folder lies inside U + "Addons/", links resolved.
bool IsInsideAddonsFolder(const QString& userPath, const QString& path)
{
    const QFileInfo file(path);
    if (!file.isAbsolute()) return false;
    const QString name = file.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    const QString root = QFileInfo(AddonsFolder(userPath)).canonicalFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (root.isEmpty() || folder.isEmpty()) return false;
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

bool SameFile(const QString& a, const QString& b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    return !x.isEmpty() && x == QFileInfo(b).canonicalFilePath();
}

struct SPlannedFile
{
    SPlannedFile(const QString& from, const QString& to, bool isPreset = false)
        : source(from), destination(to), preset(isPreset)
    {
    }
    QString source; // empty: recorded only, nothing to copy
    QString destination;
    bool preset = false;
    QString temporary; // set while the copy waits to be put in place
};

void RemoveTemporaries(std::vector<SPlannedFile>& files)
{
    for (SPlannedFile& file : files)
    {
        if (!file.temporary.isEmpty()) QFile::remove(file.temporary);
        file.temporary.clear();
    }
}

std::function<void()>& FileReplacedHook()
{
    static std::function<void()> hook;
    return hook;
}

// Copies every planned file under a temporary name beside its destination. A failure, or a
// destination that could not be replaced (a folder in the way), leaves no temporary behind and
// nothing of the installed version changed; false then.
bool StageAll(std::vector<SPlannedFile>& files, std::ostream& log)
{
    for (SPlannedFile& file : files)
    {
        // Importing from inside the add-on folder finds the file already in place: it stays as it is.
        if (file.source.isEmpty() || SameFile(file.source, file.destination)) continue;
        if (QFileInfo(file.destination).isDir())
        {
            log << " Addon File " << Local(file.destination) << " -> cannot be written" << std::endl;
            RemoveTemporaries(files);
            return false;
        }
        file.temporary = file.destination + kImportingEnding;
        QFile::remove(file.temporary);
        if (!QFile::copy(file.source, file.temporary))
        {
            log << " Addon File " << Local(file.source) << " -> cannot be copied" << std::endl;
            file.temporary.clear();
            RemoveTemporaries(files);
            return false;
        }
    }
    return true;
}

// The list names every file with the size it has once the import is whole.
bool WriteFileList(const QString& path, const std::vector<SPlannedFile>& files)
{
    CIniFile list(path, CIniFile::Start::Empty);
    QSettings& settings = list.Settings();
    settings.setValue(QStringLiteral("Amount"), int(files.size()));
    for (int k = 0; k < int(files.size()); ++k)
    {
        const QString n = QString::number(k);
        const QString& sized = files[k].temporary.isEmpty() ? files[k].destination : files[k].temporary;
        settings.setValue(QStringLiteral("name") + n, files[k].destination);
        settings.setValue(QStringLiteral("size") + n, qint64(SizeOrZero(sized)));
        settings.setValue(QStringLiteral("remove") + n, k < 2);
        settings.setValue(QStringLiteral("checksize") + n, !files[k].preset);
    }
    return list.Commit();
}

// Puts the staged files of an update in place, as the pending list beside the file list names
// them, and then makes the pending list the file list. Run again after an interruption, it
// finishes what was begun; true when the update is whole.
bool FinishUpdate(const QString& pendingPath, std::ostream& log)
{
    const SAddonFileList pending = ReadAddonFileList(pendingPath);
    if (!pending.readable) return false;
    for (const SAddonFileEntry& entry : pending.entries)
    {
        const QString temporary = entry.name + kImportingEnding;
        if (entry.name.isEmpty() || !QFileInfo::exists(temporary)) continue;
        if (!ReplaceFile(temporary, entry.name))
        {
            log << " Addon File " << Local(entry.name) << " -> cannot be written" << std::endl;
            return false;
        }
        if (const auto& hook = FileReplacedHook()) hook();
    }
    return ReplaceFile(pendingPath, pendingPath.chopped(kPendingEnding.size()));
}
} // namespace

bool SAddonTable::isAddonActive(int index) const
{
    return unsigned(index) < unsigned(ADDON_COUNT) && entries[index].active;
}

QString SAddonTable::getAddonPPXml(int index) const
{
    return unsigned(index) < unsigned(ADDON_COUNT) ? entries[index].ppxml : QString();
}

QString SAddonTable::getAddonPresets(int index) const
{
    return unsigned(index) < unsigned(ADDON_COUNT) ? entries[index].presets : QString();
}

int SAddonTable::installedCount() const
{
    return int(std::count_if(entries.begin(), entries.end(),
                             [](const SAddonInfo& e) { return e.active || e.status != 0; }));
}

std::int64_t AddonVersionNumber(const SAddonInfo& info)
{
    return (std::int64_t(info.majorversion) * 100 + info.minorversion) * 100000 + info.buildversion;
}

bool IsAddonVersionSupported(const SAddonInfo& info)
{
    const std::int64_t number = AddonVersionNumber(info);
    return number >= std::numeric_limits<std::int32_t>::min() && number <= ADDON_PROGRAM_VERSION;
}

void readAddonInfo(const QString& path, SAddonInfo& info)
{
    info = SAddonInfo();
    const QSettings settings(path, QSettings::IniFormat);
    const auto read = [&settings](const char* key, auto& field)
    {
        const QString fullKey = QStringLiteral("Addon/") + QLatin1String(key);
        if (!settings.contains(fullKey)) return;
        const QVariant value = settings.value(fullKey);
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            field = value.toBool();
        else if constexpr (std::is_same_v<Field, QString>)
            field = Text(value);
        else
            field = value.toInt();
    };
    read("name", info.name);
    read("textures_2d", info.textures_2d);
    read("textures_3d", info.textures_3d);
    read("textures_an", info.textures_an);
    read("textures_li", info.textures_li);
    read("textures_nat", info.textures_nat);
    read("textures_cd0", info.textures_cd0);
    read("textures_cd2", info.textures_cd2);
    read("ppxml", info.ppxml);
    read("settings", info.settings);
    read("textures", info.textures);
    read("xml", info.xml);
    read("presets", info.presets);
    read("hash", info.hash);
    read("addonversion", info.addonversion);
    read("family", info.family);
    read("majorversion", info.majorversion);
    read("minorversion", info.minorversion);
    read("buildversion", info.buildversion);
}

SAddonFileList ReadAddonFileList(const QString& path)
{
    SAddonFileList list;
    if (!QFileInfo::exists(path)) return list;
    // The settings reader reports a damaged file only to the first reader in a process and answers
    // later ones from its cache, so every read parses a private copy.
    QFile file(path);
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/addonlist-XXXXXX.ini"));
    if (!file.open(QIODevice::ReadOnly) || !copy.open() || copy.write(file.readAll()) < 0 || !copy.flush())
    {
        list.readable = false;
        return list;
    }
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
    {
        list.readable = false;
        return list;
    }
    list.hasAmount = settings.contains(QStringLiteral("Amount"));
    list.amount = settings.value(QStringLiteral("Amount")).toLongLong();

    // Only keys that exist are visited, so a huge Amount costs nothing.
    static const QRegularExpression entryKey(
        QStringLiteral("^(name|size|remove|checksize)(0|[1-9][0-9]{0,9})$"));
    std::map<std::int64_t, SAddonFileEntry> entries;
    for (const QString& key : settings.childKeys())
    {
        const QRegularExpressionMatch match = entryKey.match(key);
        if (!match.hasMatch()) continue;
        const std::int64_t index = match.captured(2).toLongLong();
        if (index >= list.amount || index > std::numeric_limits<int>::max()) continue;
        SAddonFileEntry& entry = entries[index];
        entry.index = int(index);
        const QString field = match.captured(1);
        const QVariant value = settings.value(key);
        if (field == QLatin1String("name"))
            entry.name = Text(value);
        else if (field == QLatin1String("size"))
            entry.size = value.toLongLong(&entry.hasSize);
        else if (field == QLatin1String("remove"))
            entry.remove = value.toBool();
        else
            entry.checksize = value.toBool();
    }
    for (auto& [index, entry] : entries)
        list.entries.push_back(entry);
    return list;
}

QString AddonFileListPath(const QString& descriptionPath)
{
    const int slash = descriptionPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = descriptionPath.left(slash + 1);
    QString name = descriptionPath.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return folder + name + QStringLiteral(".ini");
}

void SetAddonFileReplacedHook(std::function<void()> hook)
{
    FileReplacedHook() = std::move(hook);
}

void finishAddonUpdates(const QString& userPath, std::ostream& log)
{
    const QString addons = AddonsFolder(userPath);
    for (const QString& name : FilesOf(addons, QStringLiteral("*.ini") + kPendingEnding))
        if (!FinishUpdate(addons + name, log))
            log << " Addon update " << Local(addons + name) << " cannot be finished" << std::endl;
}

bool removeUnusedAddonFiles(const QString& userPath, std::ostream& log)
{
    finishAddonUpdates(userPath, log);
    const QString addons = AddonsFolder(userPath);
    QStringList candidates;
    for (const QString& sub : {QStringLiteral("textures/"), QStringLiteral("settings/")})
        for (const QString& name : FilesOf(addons + sub, QStringLiteral("*.*")))
            candidates << addons + sub + name;

    log << "Removing unused Addon files..." << std::endl;
    for (const QString& listName : FilesOf(addons, QStringLiteral("*.ini")))
    {
        const SAddonFileList list = ReadAddonFileList(addons + listName);
        if (!list.readable)
        {
            // Its files cannot be told apart from unused ones; deleting them could destroy an
            // installed add-on.
            log << " File list " << Local(addons + listName) << " cannot be read, nothing is removed"
                << std::endl;
            LogRule(log);
            return false;
        }
        for (const SAddonFileEntry& entry : list.entries)
        {
            if (entry.name.isEmpty()) continue;
            // A listed ".dat" texture also protects the same picture as ".jpg" or ".tif".
            QString name = entry.name;
            candidates.removeAll(name);
            name.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(name);
            name.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(name);
        }
    }
    for (const QString& path : candidates)
    {
        log << " Removing: " << Local(path) << std::endl;
        QFile::remove(path);
    }

    log << "Removing unused Addon directories..." << std::endl;
    for (const QString& sub :
         {QStringLiteral("textures/"), QStringLiteral("settings/"), QStringLiteral("xml/"), QString()})
    {
        const QString folder = addons + sub;
        if (!FilesOf(folder, QStringLiteral("*.*")).isEmpty()) continue;
        QDir().rmdir(folder);
        log << Local(folder) << std::endl;
    }
    LogRule(log);
    return true;
}

void AddonLoadAllInformation(const QString& userPath, SAddonTable& table, std::ostream& log)
{
    finishAddonUpdates(userPath, log);
    log << "Loading Addons..." << std::endl;
    table = SAddonTable();
    const QString addons = AddonsFolder(userPath);
    const QStringList descriptions = FilesOf(addons, QStringLiteral("*") + kDescriptionEnding);
    const int count = std::min<int>(ADDON_COUNT, int(descriptions.size()));
    for (int i = 0; i < count; ++i)
    {
        SAddonInfo& entry = table.entries[i];
        const QString path = addons + descriptions[i];
        readAddonInfo(path, entry);
        if (entry.family != ADDON_FAMILY || !IsAddonVersionSupported(entry))
        {
            entry.status = 1;
        }
        else
        {
            const QString listPath = AddonFileListPath(path);
            const SAddonFileList list = ReadAddonFileList(listPath);
            if (!list.readable)
            {
                // Shown as changed, so the user sees the add-on and can remove it.
                entry.status = 2;
                log << " Addon File " << Local(listPath) << " -> cannot be read" << std::endl;
            }
            else if (list.hasAmount && list.amount > 0)
            {
                entry.status = 0;
                entry.active = true;
                for (const SAddonFileEntry& file : list.entries)
                {
                    if (!file.checksize) continue;
                    const std::int64_t actual = SizeOrZero(file.name);
                    // A size-checked entry without its size cannot be verified: it counts as changed.
                    if (file.hasSize && file.size == actual) continue;
                    entry.active = false;
                    entry.status = 2;
                    log << " Addon File " << Local(file.name) << " -> wrong size: "
                        << (file.hasSize ? std::to_string(file.size) : std::string("none")) << "/" << actual
                        << std::endl;
                    break;
                }
            }
        }
        log << " Addon '" << Local(entry.name) << "' " << (entry.active ? "accepted" : "rejected")
            << std::endl;
    }
    LogRule(log);
}

bool IsAddonPackagePath(const QString& path)
{
    return path.endsWith(kDescriptionEnding, Qt::CaseSensitive);
}

QString AddonPackageFilter()
{
    return QStringLiteral("Dorvanes Addon") + QStringLiteral(" (*") + kDescriptionEnding +
           QStringLiteral(")");
}

QString AddonPackageName(const QString& path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised.mid(normalised.lastIndexOf(QLatin1Char('/')) + 1);
}

void RecordAddonPackageName(QStringList& list, const QString& name)
{
    list.removeAll(name);
    list.append(name);
}

SAddonImportResult importAddonPackage(const QString& userPath, const QString& packagePath, std::ostream& log)
{
    SAddonImportResult result;
    QString path = packagePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    readAddonInfo(path, result.info);
    const SAddonInfo& info = result.info;
    const QString source = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = path.mid(source.size());
    result.packageName = name;

    if (info.family != ADDON_FAMILY || info.hash != ADDON_PRODUCT_CONSTANT) return result;
    const std::int64_t version = AddonVersionNumber(info);
    if (version > ADDON_PROGRAM_VERSION)
    {
        result.outcome = EAddonImport::NeedsNewerProgram;
        return result;
    }
    if (version < std::numeric_limits<std::int32_t>::min()) return result;

    // The description's keys are joined into paths: checked before anything is written.
    if (const QString why = UnsafeDescription(info, name); !why.isEmpty())
    {
        log << " Addon " << Local(name) << " refused: " << Local(why) << std::endl;
        result.outcome = EAddonImport::Refused;
        return result;
    }

    const QString addons = AddonsFolder(userPath);
    std::vector<SPlannedFile> files;
    files.emplace_back(source + name, addons + name);
    // Without an effect file the entry still names the folder, with size 0.
    files.emplace_back(info.ppxml.isEmpty() ? QString()
                                            : source + info.xml + QStringLiteral("/") + info.ppxml,
                       addons + QStringLiteral("xml/") + info.ppxml);
    const QString settings = source + info.settings;
    for (const QString& file : FilesOf(settings, QStringLiteral("*.ini")))
        files.emplace_back(settings + QStringLiteral("/") + file, addons + QStringLiteral("settings/") + file,
                           true);
    const QString textures = source + info.textures;
    for (const QString& file : FilesOf(textures, QStringLiteral("*.dat")))
        files.emplace_back(textures + QStringLiteral("/") + file,
                           addons + QStringLiteral("textures/") + file);

    result.outcome = EAddonImport::Failed;
    for (const QString& sub :
         {QString(), QStringLiteral("xml/"), QStringLiteral("settings/"), QStringLiteral("textures/")})
    {
        if (!QDir().mkpath(addons + sub))
        {
            log << " Addon folder " << Local(addons + sub) << " cannot be created" << std::endl;
            return result;
        }
    }
    // Until the pending list is whole the installed version is untouched; from then on an update
    // cut short is finished at the next start, so the add-on is never left half replaced.
    if (!StageAll(files, log)) return result;
    const QString pending = AddonFileListPath(addons + name) + kPendingEnding;
    if (!WriteFileList(pending, files))
    {
        log << " Addon file list " << Local(pending) << " cannot be written" << std::endl;
        RemoveTemporaries(files);
        return result;
    }
    if (!FinishUpdate(pending, log)) return result;
    result.outcome = EAddonImport::Imported;
    return result;
}

void removeAddonPackage(const QString& userPath, const QString& packageName, std::ostream& log)
{
    if (packageName.isEmpty() || packageName == QLatin1String(".") || packageName == QLatin1String("..") ||
        packageName.contains(QLatin1Char('/')) || packageName.contains(QLatin1Char('\\')))
        return;
    const QString listPath = AddonFileListPath(AddonsFolder(userPath) + packageName);
    const SAddonFileList list = ReadAddonFileList(listPath);
    if (!list.readable)
    {
        // The damaged list cannot say which files are the add-on's; the description and the list
        // go, so the add-on is gone at the next start and the clean-up can run again.
        log << " File list " << Local(listPath) << " cannot be read, only the description is removed"
            << std::endl;
        QFile::remove(AddonsFolder(userPath) + packageName);
        QFile::remove(listPath);
        return;
    }
    if (!list.hasAmount || list.amount <= 0) return;
    for (const SAddonFileEntry& entry : list.entries)
    {
        // A package without effect file has the effect folder itself as its entry.
        if (!entry.remove || entry.name.isEmpty() || entry.name.endsWith(QLatin1Char('/'))) continue;
        if (IsInsideAddonsFolder(userPath, entry.name))
            QFile::remove(entry.name);
        else
            log << " Addon File " << Local(entry.name) << " -> outside the add-on folder, kept" << std::endl;
    }
    QFile::remove(listPath);
}

QString AddonProgramName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME VELORIN"),
                                       QCoreApplication::translate("Program", "VELORIN VERSION_PRO"));
}

QString AddonProgramVersionText()
{
    return QStringLiteral("V1.22.03534");
}

QString AddonInformationText(const SAddonTable& table, const QStringList& imported,
                             const QStringList& removed)
{
    if (table.installedCount() == 0 && imported.isEmpty() && removed.isEmpty()) return Tr(kNoAddons);

    const auto font = [](const char* colour, const QString& text)
    {
        return QStringLiteral("<font color=\"%1\">").arg(QLatin1String(colour)) + text +
               QStringLiteral("</font>");
    };
    const QString gap = QStringLiteral("<br/><br/>");
    QString html;
    for (const SAddonInfo& entry : table.entries)
    {
        if (!entry.active && entry.status == 0) continue;
        // Names come from the packages: shown as text, never as markup.
        QString line =
            Tr(kAddon) + QStringLiteral(" -> ") + entry.name.toHtmlEscaped() + QStringLiteral(" - ");
        if (entry.status == 0)
            line += QStringLiteral(" ") + Tr(kActive);
        else if (entry.status == 1)
            line += QStringLiteral(" ") + Tr(kDeactivated) + QStringLiteral(" - ") + Tr(kRequires) +
                    QStringLiteral(" ") + AddonProgramName() + QStringLiteral(" ") +
                    AddonProgramVersionText();
        else
            line += QStringLiteral(" ") + Tr(kDeactivated) + QStringLiteral(" - ") + Tr(kChanged);
        html += font(entry.active && entry.status == 0 ? "#5fbf5f" : "#bf5f5f", line) + gap;
    }
    if (!imported.isEmpty() || !removed.isEmpty())
    {
        html += QStringLiteral("<br/>") + font("#bfbf5f", Tr(kRestart)) + gap;
        for (const QString& name : imported)
            html += font("#5fbf5f", name.toHtmlEscaped() + QStringLiteral(" - ") + Tr(kActivation)) + gap;
        for (const QString& name : removed)
            html += font("#bf5f5f", name.toHtmlEscaped() + QStringLiteral(" - ") + Tr(kDeactivation)) + gap;
    }
    return html;
}
