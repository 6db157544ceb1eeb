/*
 * Records the program in an ini file under the user's home folder and ties the project file type
 * to it through a file association store. Both registrations come as a pair of overloads: the
 * short one fills in the running program's folder or file, the long one works on what it is given.
 * The association is a fixed sequence of key writes, each going through setClassesValue, which
 * turns a failed write into one warning and a false that ends the sequence.
 */
#include "app/registration.h"

#include "helper/inifile.h"
#include "platform/executable.h"

#include <QDir>
#include <QMessageBox>
#include <QSettings>

QString FamilyFolder()
{
    return QDir::homePath() + QStringLiteral("/Dorvanes Series");
}

// With the home folder /home/u this gives /home/u/Dorvanes Series/Velorin Dorvanes 1 Pro.ini.
QString FamilyRegistrationFilePath()
{
    return FamilyFolder() + QStringLiteral("/Velorin") + QStringLiteral(" Dorvanes") +
           QStringLiteral(" 1 Pro") + QStringLiteral(".ini");
}

// Needs the application object to exist, since Qt derives the folder from it.
void FamilyRegistration()
{
    FamilyRegistration(QCoreApplication::applicationDirPath());
}

void FamilyRegistration(const QString& programFolder)
{
    QDir().mkpath(FamilyFolder());
    CIniFile file(FamilyRegistrationFilePath());
    QSettings& family = file.Settings();
    family.setValue(QStringLiteral("Path"), programFolder);
    // The last qualifying program in name order wins; the OpenCL checker and the uninstaller never do.
    for (const QString& name : Platform::ListExecutables(programFolder))
    {
        // A skipped name leaves the values of an earlier match in place; when no name qualifies,
        // neither of the two values below is set here.
        if (name.contains(QStringLiteral("OpenCL"), Qt::CaseInsensitive) ||
            name.contains(QStringLiteral("unins"), Qt::CaseInsensitive))
            continue;
        family.setValue(QStringLiteral("Display_Name"), Platform::ExecutableDisplayName(name));
        family.setValue(QStringLiteral("Application"), programFolder + QLatin1Char('/') + name);
    }
    family.setValue(QStringLiteral("Version_Family"), 7);
    family.setValue(QStringLiteral("Version_Version"), 3);
    family.setValue(QStringLiteral("Version_Major"), 1);
    family.setValue(QStringLiteral("Version_Minor"), 14);
    family.setValue(QStringLiteral("Version_Build"), 3534);
    file.Commit();
}

void RegisterProjectFileType()
{
    Platform::FreedesktopFileAssociationStore store;
    // The empty path makes the helper fall back to the running program's own file.
    RegisterProjectFileType(store, QString());
}

void RegisterProjectFileType(Platform::FileAssociationStore& store, const QString& exePath)
{
    WindowsRegistryHelper helper(store, exePath);
    helper.registerFileType(QStringLiteral("Velorin Dorvanes.Project"),
                            WindowsRegistryHelper::tr("Velorin Dorvanes Projektdatei"),
                            QStringLiteral(".velorinProject"), 1);
}

WindowsRegistryHelper::WindowsRegistryHelper(Platform::FileAssociationStore& store, const QString& exePath,
                                             WarningBox warning)
    : m_store(store), m_exePath(exePath), m_warning(std::move(warning))
{
    if (m_exePath.isEmpty()) m_exePath = QDir::toNativeSeparators(Platform::ProgramFile());
    // A caller that passes its own function gets the warnings there, and no modal box opens.
    if (!m_warning)
        m_warning = [](const QString& title, const QString& text)
        { QMessageBox::warning(nullptr, title, text, QMessageBox::Ok); };
}

void WindowsRegistryHelper::registerFileType(const QString& progId, const QString& description,
                                             const QString& extension, int iconIndex)
{
    // For /opt/v/app and index 1 the icon is "/opt/v/app",1 and the command "/opt/v/app" "%1". The
    // two-argument arg fills both markers in one pass, so the inserted %1 survives as the
    // placeholder for the opened file.
    const QString icon = QStringLiteral("\"%1\",%2").arg(m_exePath).arg(iconIndex);
    // Both the program and the opened file are quoted, so paths with blanks work.
    const QString command = QStringLiteral("\"%1\" \"%2\"").arg(m_exePath, QStringLiteral("%1"));
    const QString exeName = QDir::fromNativeSeparators(m_exePath).section(QLatin1Char('/'), -1);
    const QString application = QStringLiteral("Applications\\") + exeName;

    // The first failure skips the remaining writes, while those already made stay. The extension
    // comes after these, so it is never pointed at a program id whose open command failed to be
    // written.
    if (!setClassesValue(progId, description, QString()) ||
        !setClassesValue(progId + QStringLiteral("\\DefaultIcon"), icon, QString()) ||
        !setClassesValue(progId + QStringLiteral("\\shell\\Open\\command"), command, QString()) ||
        !setClassesValue(application + QStringLiteral("\\DefaultIcon"), icon, QString()) ||
        !setClassesValue(application + QStringLiteral("\\shell\\Open\\command"), command, QString()))
        return;

    // Only a missing or empty value is free; any other program's value, however long, is left alone.
    const std::optional<QString> owner = m_store.ClassesDefaultValue(extension);
    // The program's own id passes too, so a repeated start writes the association again.
    if (owner && !owner->isEmpty() && *owner != progId) return;
    if (!setClassesValue(extension, progId, QString())) return;
    // In the Windows registry an empty NullFile value under ShellNew offers a new, empty file of
    // this type in the New menu.
    setClassesValue(extension + QStringLiteral("\\ShellNew"), QString(), QStringLiteral("NullFile"));
}

bool WindowsRegistryHelper::setClassesValue(const QString& key, const QString& value,
                                            const QString& valueName)
{
    const QString title = QStringLiteral("Error in setting Registry values");
    QString systemMessage;
    switch (m_store.SetClassesValue(key, valueName, value, &systemMessage))
    {
    case Platform::FileAssociationStore::WriteResult::Written:
        return true;
    case Platform::FileAssociationStore::WriteResult::KeyFailed:
        m_warning(title, systemMessage.left(4096));
        return false;
    case Platform::FileAssociationStore::WriteResult::ValueFailed:
        // Leaves the switch for the warning below, which names the key instead of showing the
        // system's message.
        break;
    }
    // The prefix is for the reader only: the store was given the key without it.
    m_warning(title, QStringLiteral("registration database update failed for key '%1'.")
                         .arg(QStringLiteral("Software\\Classes\\") + key));
    return false;
}
