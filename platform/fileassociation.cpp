/*
 * Implements the class store twice: in memory, as a log of writes, and as freedesktop files. The
 * freedesktop store sorts default values by the shape of their key into three maps and, after each
 * accepted call, regenerates the files from all of them. An extension's package therefore appears
 * once both its owner and that owner's description are known, and a desktop entry gains its types
 * once the ProgID's command equals the application's. Because everything is rebuilt each time, the
 * keys may arrive in any order.
 */
#include "platform/fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Platform
{
namespace
{
const QString kApplicationsPrefix = QStringLiteral("Applications\\");
// Both constants are matched with regard to case, so a key ending in "\shell\open\command" would
// not count as a command.
const QString kCommandSuffix = QStringLiteral("\\shell\\Open\\command");
} // namespace

// ---- In memory ----

FileAssociationStore::WriteResult MemoryFileAssociationStore::SetClassesValue(const QString& key,
                                                                              const QString& valueName,
                                                                              const QString& value,
                                                                              QString* systemMessage)
{
    // Checked before the log is touched, so a failed write leaves no entry and ClassesDefaultValue
    // does not see it.
    if (failingKeys.contains(key))
    {
        if (systemMessage) *systemMessage = QStringLiteral("Access is denied.");
        return WriteResult::KeyFailed;
    }
    writes.emplace_back(key, valueName, value);
    return WriteResult::Written;
}

// Searches the log from the newest entry back, so the last write to a key wins. Entries with a
// value name are passed over, as only the empty name is the default value.
std::optional<QString> MemoryFileAssociationStore::ClassesDefaultValue(const QString& key)
{
    // This user's entries take precedence over everyone's, as in a merged view.
    for (auto it = writes.rbegin(); it != writes.rend(); ++it)
        if (std::get<0>(*it) == key && std::get<1>(*it).isEmpty()) return std::get<2>(*it);
    // Testing with contains keeps a registered empty string apart from a key that has no value at
    // all.
    if (systemDefaults.contains(key)) return systemDefaults.value(key);
    return std::nullopt;
}

// ---- Freedesktop ----

FreedesktopFileAssociationStore::FreedesktopFileAssociationStore(const QString& dataFolder)
    : m_dataFolder(dataFolder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                       : dataFolder)
{
}

// Lower-casing comes first, because the pattern keeps only small letters and would turn capitals
// into hyphens. "My App_1.Doc" becomes "application/x-my-app-1.doc". ProgIDs that differ only in
// case or in replaced characters share one type, and with it one package file.
QString FreedesktopFileAssociationStore::MimeTypeForProgId(const QString& progId)
{
    QString subtype = progId.toLower();
    subtype.replace(QRegularExpression(QStringLiteral("[^a-z0-9.+-]")), QStringLiteral("-"));
    return QStringLiteral("application/x-") + subtype;
}

QString FreedesktopFileAssociationStore::MimePackagePath(const QString& progId) const
{
    // Takes the part after the slash, so "application/x-my-app" is stored as "x-my-app.xml".
    return m_dataFolder + QStringLiteral("/mime/packages/") + MimeTypeForProgId(progId).section('/', 1) +
           QStringLiteral(".xml");
}

QString FreedesktopFileAssociationStore::DesktopEntryPath(const QString& exeName) const
{
    // The name is used unchanged; WriteFiles skips empty names and names with a slash before it
    // asks for this path.
    return m_dataFolder + QStringLiteral("/applications/") + exeName + QStringLiteral(".desktop");
}

// A value stays in its map even when writing fails, so the next call tries its file again. For the
// same reason a ValueFailed result can stem from a file that belongs to an earlier key.
FileAssociationStore::WriteResult FreedesktopFileAssociationStore::SetClassesValue(const QString& key,
                                                                                   const QString& valueName,
                                                                                   const QString& value,
                                                                                   QString* systemMessage)
{
    if (key.isEmpty()) return WriteResult::KeyFailed;
    if (valueName.isEmpty())
    {
        // The backslash test keeps subkeys such as ".abc\ShellNew" from being taken for an
        // extension. For a command the suffix is cut off: "Applications\app\shell\Open\command" is
        // kept under "Applications\app".
        if (key.startsWith(QLatin1Char('.')) && !key.contains(QLatin1Char('\\')))
            m_extensionOwners.insert(key, value);
        else if (key.endsWith(kCommandSuffix))
            m_commands.insert(key.left(key.size() - kCommandSuffix.size()), value);
        else if (!key.contains(QLatin1Char('\\')))
            m_descriptions.insert(key, value);
    }
    // Icons and the "new file" entry have no counterpart here; they are accepted and not kept.
    return WriteFiles(systemMessage) ? WriteResult::Written : WriteResult::ValueFailed;
}

// Answers for extensions only; a ProgID key gives nullopt even when its description was just
// written. An owner set in this session is returned at once, without looking at files or the
// database.
std::optional<QString> FreedesktopFileAssociationStore::ClassesDefaultValue(const QString& key)
{
    if (!key.startsWith(QLatin1Char('.')) || key.contains(QLatin1Char('\\'))) return std::nullopt;
    if (m_extensionOwners.contains(key)) return m_extensionOwners.value(key);

    // Owners: the packages in this user's folder (also those not yet in the MIME cache) and the database.
    const QString pattern = QLatin1Char('*') + key;
    QStringList owners;
    const QDir packages(m_dataFolder + QStringLiteral("/mime/packages"));
    for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
    {
        QFile file(packages.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&file);
        QString type;
        // A malformed package ends the loop as its end would, and the owners found up to there are
        // kept.
        while (!xml.atEnd())
        {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            // A glob lies inside its mime-type element, so the type remembered last is the one it
            // belongs to.
            if (xml.name() == QLatin1String("mime-type"))
                type = xml.attributes().value(QLatin1String("type")).toString();
            else if (xml.name() == QLatin1String("glob") &&
                     xml.attributes().value(QLatin1String("pattern")).compare(pattern, Qt::CaseInsensitive) ==
                         0)
                owners.append(type);
        }
    }
    // The name only carries the extension for matching, as "file.abc"; no such file has to exist.
    for (const QMimeType& type : QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + key))
        owners.append(type.name());

    // Another program's type wins over ours wherever it stands in the list: with
    // "application/x-app" as ours followed by "text/plain", the result is "text/plain". Our own
    // type is translated back to its ProgID, which matters when a package from an earlier run
    // exists and this session has written the description but not yet the extension.
    std::optional<QString> result;
    for (const QString& owner : owners)
    {
        bool ours = false;
        for (auto it = m_descriptions.constBegin(); it != m_descriptions.constEnd(); ++it)
            if (MimeTypeForProgId(it.key()) == owner)
            {
                ours = true;
                result = it.key();
            }
        if (!ours && !owner.isEmpty()) return owner;
    }
    return result;
}

namespace
{
// Writes the file only when its content differs; true when it now holds the content.
bool WriteIfChanged(const QString& path, const QByteArray& content, bool* changed)
{
    // The flag is set on a real write and never cleared, so one flag can gather the result of many
    // files.
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return true;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file
    // intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return false;
    *changed = true;
    return true;
}

// Quotes a program path for a desktop entry's Exec key, then escapes it as a desktop-entry string.
QString DesktopExecPath(const QString& path)
{
    // The order matters: characters special inside quotes are escaped first, the outer quotes are
    // added after that so they stay bare, and the doubling of backslashes comes last to cover
    // those just inserted. The path /opt/a$b%c ends as "/opt/a\\$b%%c", and a backslash in the
    // path ends as four.
    QString quoted;
    for (const QChar c : path)
    {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// Waits for the tool to finish. Its exit code is ignored, so a failed refresh does not make the
// write fail.
void Refresh(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!program.isEmpty()) QProcess::execute(program, {folder});
}
} // namespace

bool FreedesktopFileAssociationStore::WriteFiles(QString* systemMessage)
{
    bool mimeChanged = false;
    bool desktopChanged = false;
    bool ok = true;

    for (auto it = m_extensionOwners.constBegin(); it != m_extensionOwners.constEnd(); ++it)
    {
        const QString& progId = it.value();
        // An owner without a description is not an error; the package follows with the call that
        // brings the description.
        if (!m_descriptions.contains(progId)) continue;
        QByteArray content;
        QXmlStreamWriter xml(&content);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("mime-info"));
        xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
        xml.writeStartElement(QStringLiteral("mime-type"));
        xml.writeAttribute(QStringLiteral("type"), MimeTypeForProgId(progId));
        xml.writeTextElement(QStringLiteral("comment"), m_descriptions.value(progId));
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + it.key());
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        // The write stands before "&& ok" so that it still runs after an earlier file has failed.
        ok = WriteIfChanged(MimePackagePath(progId), content, &mimeChanged) && ok;
    }

    // The open command has the form "<program>" "%1".
    static const QRegularExpression command(QStringLiteral("^\"([^\"]+)\"\\s+\"%1\"$"));
    for (auto it = m_commands.constBegin(); it != m_commands.constEnd(); ++it)
    {
        // Commands stored under a ProgID get no entry of their own; they serve for the comparison
        // below.
        if (!it.key().startsWith(kApplicationsPrefix)) continue;
        const QString exeName = it.key().mid(kApplicationsPrefix.size());
        const QRegularExpressionMatch match = command.match(it.value());
        // A command of another form, such as one with extra arguments, is skipped without counting
        // as a failure.
        if (exeName.isEmpty() || exeName.contains(QLatin1Char('/')) || !match.hasMatch()) continue;
        QStringList mimeTypes;
        // The two command texts must be identical: one additional space in either leaves the type
        // out of the entry.
        for (auto ext = m_extensionOwners.constBegin(); ext != m_extensionOwners.constEnd(); ++ext)
            if (m_commands.value(ext.value()) == it.value()) mimeTypes.append(MimeTypeForProgId(ext.value()));
        // The two-argument arg() fills both places in one pass, so a "%1" inside the name or path
        // is not replaced again. "%f" is no numbered place and stays for the desktop to fill in.
        QString entry =
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\nTerminal=false\n"
                           "NoDisplay=true\n")
                .arg(exeName, DesktopExecPath(match.captured(1)));
        if (!mimeTypes.isEmpty())
            entry += QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QStringLiteral(";\n");
        ok = WriteIfChanged(DesktopEntryPath(exeName), entry.toUtf8(), &desktopChanged) && ok;
    }

    // Refreshing after both loops runs each tool at most once per call, when all files are in
    // place.
    if (mimeChanged) Refresh("update-mime-database", m_dataFolder + QStringLiteral("/mime"));
    if (desktopChanged) Refresh("update-desktop-database", m_dataFolder + QStringLiteral("/applications"));
    if (!ok && systemMessage)
        *systemMessage =
            QStringLiteral("The association files in '%1' could not be written.").arg(m_dataFolder);
    return ok;
}
} // namespace Platform
