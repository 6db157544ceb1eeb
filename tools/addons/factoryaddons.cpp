/*
 * Brings the packages shipped with the program into the user's folder and reports whether at least
 * one of them is accounted for. Each package folder is reduced to its single description and a
 * content hash. The hash stored under the description's file name, together with that file's
 * presence under "Addons/", decides between importing, updating, leaving alone and keeping out.
 * The hash is stored only after a successful import, so a failed package comes up again at the
 * next start.
 */
#include "tools/addons/factoryaddons.h"

#include "tools/addons/addons.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <ostream>

namespace
{
const QString kGroup = QStringLiteral("sha256");

std::string Local(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// The package's description: the one ".dvaddon" file directly in its folder.
QString DescriptionOf(const QString& packageFolder)
{
    // With no description or with several the result is empty, and the caller skips the package
    // instead of picking one.
    const QStringList found =
        QDir(packageFolder).entryList({QStringLiteral("*.dvaddon")}, QDir::Files, QDir::Name);
    return found.size() == 1 ? found.first() : QString();
}

struct SFolderChoice
{
    // Tells an empty folder that was set on purpose, which turns the import off, from no choice at
    // all, which falls back to the program's folder.
    bool set = false;
    QString folder;
};
SFolderChoice& FolderChoice()
{
    static SFolderChoice choice;
    return choice;
}
} // namespace

QString FactoryAddonFolder()
{
    const SFolderChoice& choice = FolderChoice();
    return choice.set ? choice.folder : QCoreApplication::applicationDirPath() + QStringLiteral("/addons");
}

void SetFactoryAddonFolder(const QString& folder)
{
    FolderChoice() = {true, folder};
}

QString FactoryAddonRecordName()
{
    return QStringLiteral("factoryaddons.ini");
}

QString FactoryAddonHash(const QString& packageFolder)
{
    const QDir root(packageFolder);
    QStringList files;
    QDirIterator it(packageFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // Directory iteration has no guaranteed order; without sorting, unchanged files could give a
    // different hash and trigger a needless update.
    std::sort(files.begin(), files.end());

    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : files)
    {
        QFile file(root.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Name, size and content: a file renamed or moved between two others changes the sum too.
        const QByteArray content = file.readAll();
        hash.addData(name.toUtf8());
        // The zero bytes keep the parts apart: without them a file "a1" of 2 bytes and a file "a"
        // of 12 bytes would both begin with "a12".
        hash.addData(QByteArray(1, '\0'));
        hash.addData(QByteArray::number(content.size()));
        hash.addData(QByteArray(1, '\0'));
        hash.addData(content);
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool installFactoryAddons(const QString& userPath, const QString& factoryFolder, std::ostream& log)
{
    if (factoryFolder.isEmpty()) return true;
    const QStringList packages = QDir(factoryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (packages.isEmpty())
    {
        log << " Factory addons " << Local(factoryFolder) << " -> no package can be read" << std::endl;
        return false;
    }
    int taken = 0;
    QSettings record(userPath + FactoryAddonRecordName(), QSettings::IniFormat);
    record.beginGroup(kGroup);
    for (const QString& package : packages)
    {
        const QString folder = QDir(factoryFolder).filePath(package);
        const QString description = DescriptionOf(folder);
        if (description.isEmpty())
        {
            log << " Factory addon " << Local(package) << " -> no single description, skipped" << std::endl;
            continue;
        }
        const QString hash = FactoryAddonHash(folder);
        if (hash.isEmpty())
        {
            log << " Factory addon " << Local(description) << " -> cannot be read, skipped" << std::endl;
            continue;
        }
        const QString recorded = record.value(description).toString();
        if (!recorded.isEmpty())
        {
            // Tested before the hashes are compared, so a removed add-on stays out even when its
            // shipped files have changed.
            const bool installed = QFileInfo::exists(userPath + QStringLiteral("Addons/") + description);
            if (!installed)
            {
                log << " Factory addon " << Local(description) << " -> removed by the user, kept out"
                    << std::endl;
                // A removed add-on still counts, so a user who removed them all does not get the
                // failure result.
                ++taken;
                continue;
            }
            if (recorded == hash)
            {
                log << " Factory addon " << Local(description) << " -> up to date" << std::endl;
                ++taken;
                continue;
            }
        }
        // Reached with no recorded hash or with a differing one. If the import fails, the old
        // record stays as it was.
        const SAddonImportResult result =
            importAddonPackage(userPath, folder + QLatin1Char('/') + description, log);
        if (result.outcome != EAddonImport::Imported)
        {
            log << " Factory addon " << Local(description) << " -> not imported" << std::endl;
            continue;
        }
        record.setValue(description, hash);
        ++taken;
        log << " Factory addon " << Local(description) << " -> "
            << (recorded.isEmpty() ? "imported" : "updated") << std::endl;
    }
    record.endGroup();
    // Forces the pending values out to the file, so that the status below reflects the write. A
    // write error is only logged and leaves the result unchanged.
    record.sync();
    if (record.status() != QSettings::NoError)
        log << " Factory addon record " << Local(userPath + FactoryAddonRecordName()) << " cannot be written"
            << std::endl;
    return taken > 0;
}
