#pragma once

#include "platform/fileassociation.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// Writes the family registration file through which the sibling programs of the family find this
// program: where it lies, its shown name and its version.
void FamilyRegistration();
void FamilyRegistration(const QString& programFolder);
// "Dorvanes Series" in the home folder: the family's folder, with the camera-profile folders.
QString FamilyFolder();
// "Dorvanes Series/Velorin Dorvanes 1 Pro.ini" in the home folder.
QString FamilyRegistrationFilePath();

// Associates the project file extension with the program for the current user.
void RegisterProjectFileType();
void RegisterProjectFileType(Platform::FileAssociationStore& store, const QString& exePath);

// Writes a file type's entries into the user's association store, one after the other; a failed
// write ends the registration with one warning box.
class WindowsRegistryHelper
{
    Q_DECLARE_TR_FUNCTIONS(WindowsRegistryHelper)
public:
    using WarningBox = std::function<void(const QString& title, const QString& text)>;

    // `exePath` is the program's full path; the running executable's when empty.
    explicit WindowsRegistryHelper(Platform::FileAssociationStore& store, const QString& exePath = QString(),
                                   WarningBox warning = WarningBox());

    // The ProgID, icon and open-command entries of the program and the application; the extension
    // only when no other program owns it (its current default value is missing, empty or ours).
    void registerFileType(const QString& progId, const QString& description, const QString& extension,
                          int iconIndex);
    bool setClassesValue(const QString& key, const QString& value, const QString& valueName);

private:
    Platform::FileAssociationStore& m_store;
    QString m_exePath;
    WarningBox m_warning;
};
