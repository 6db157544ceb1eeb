#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>
#include <vector>

namespace Platform
{
// The current user's file-type associations in the shape of a class store: keys below the user's
// classes, each with named string values (an empty name is the key's default value). The keys in use:
// "<ProgID>" (description), "<ProgID>\DefaultIcon", "<ProgID>\shell\Open\command",
// "Applications\<exe>\...", ".<ext>" (the ProgID that owns the extension), ".<ext>\ShellNew".
class FileAssociationStore
{
public:
    enum class WriteResult
    {
        Written,
        KeyFailed,   // the key could not be created or opened; see the system message
        ValueFailed, // the value could not be set
    };

    virtual ~FileAssociationStore() = default;

    virtual WriteResult SetClassesValue(const QString& key, const QString& valueName, const QString& value,
                                        QString* systemMessage) = 0;
    // The key's default value as the whole system sees it (this user's and everyone's associations);
    // nullopt when there is none.
    virtual std::optional<QString> ClassesDefaultValue(const QString& key) = 0;
};

// A store kept in memory: the test form.
class MemoryFileAssociationStore : public FileAssociationStore
{
public:
    WriteResult SetClassesValue(const QString& key, const QString& valueName, const QString& value,
                                QString* systemMessage) override;
    std::optional<QString> ClassesDefaultValue(const QString& key) override;

    // Every successful write in order: key, value name, value.
    std::vector<std::tuple<QString, QString, QString>> writes;
    // Default values that other programs registered for everyone.
    QMap<QString, QString> systemDefaults;
    // Keys whose writes fail.
    QStringList failingKeys;
};

// The freedesktop form for the current user below the user's data folder (XDG_DATA_HOME, else
// ~/.local/share): an owned extension becomes a shared-mime-info package "mime/packages/<type>.xml",
// the application's open command a desktop entry "applications/<exe>.desktop" that handles the type.
// Files are rewritten only when their content changes, and then the user's MIME and desktop caches
// are refreshed when the tools for it are installed.
class FreedesktopFileAssociationStore : public FileAssociationStore
{
public:
    explicit FreedesktopFileAssociationStore(const QString& dataFolder = QString());

    WriteResult SetClassesValue(const QString& key, const QString& valueName, const QString& value,
                                QString* systemMessage) override;
    // For an extension: the ProgID written in this session when its MIME type owns the extension, the
    // other MIME type's name when another program's does, nullopt when none does.
    std::optional<QString> ClassesDefaultValue(const QString& key) override;

    // The MIME type that stands for a ProgID ("Velorin Dorvanes.Project" ->
    // "application/x-velorin-dorvanes.project").
    static QString MimeTypeForProgId(const QString& progId);
    QString MimePackagePath(const QString& progId) const;
    QString DesktopEntryPath(const QString& exeName) const;

private:
    bool WriteFiles(QString* systemMessage);

    QString m_dataFolder;
    QMap<QString, QString> m_descriptions;    // ProgID -> description
    QMap<QString, QString> m_commands;        // ProgID or "Applications\<exe>" -> open command
    QMap<QString, QString> m_extensionOwners; // extension -> ProgID
};
} // namespace Platform
