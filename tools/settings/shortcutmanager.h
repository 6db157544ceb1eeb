#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>

class QSettings;
class QShortcut;
class QWidget;

// One action's handed-out sequences, in the order they were handed out.
struct ShortcutActionEntry
{
    QString m_sName;
    QList<QKeySequence> m_vSequences;
};

struct ShortcutCategoryEntry
{
    QString m_sName;
    QList<ShortcutActionEntry*> m_vActions;
};

// Reads the factory key assignments of shortcuts.ini category by category, turns each value into a
// key sequence and records every sequence it hands out, so the shortcut list shows exactly the keys
// in force. It lives only while the windows fetch their shortcuts.
class ShortcutManager
{
public:
    // modifierKind of the look-ups: 0 none, 1 Shift, 2 Ctrl; other values act as 0.
    explicit ShortcutManager(const QString& fileName);
    ~ShortcutManager();
    ShortcutManager(const ShortcutManager&) = delete;
    ShortcutManager& operator=(const ShortcutManager&) = delete;

    void SetCategory(const QString& category);
    QKeySequence GetKeySequence(const QString& action, int modifierKind);
    // A window-wide shortcut on the parent with the action's sequence, or null when there is none.
    // Nothing is connected; the caller does that.
    QShortcut* CreateShortcut(QWidget* parent, const QString& action, int modifierKind);

    int SequenceCount(const QString& category, const QString& action) const;
    QKeySequence SequenceAt(const QString& category, const QString& action, int index) const;

    // Key code of the eight names "Key_Left" ... "Key_Enter", 0 otherwise.
    static int KeyFromName(const QString& name);
    // Standard key 1 to 65 of its enumerator name, 0 otherwise.
    static int StandardKeyFromName(const QString& name);

    ShortcutCategoryEntry* FindCategory(const QString& name) const;
    static ShortcutActionEntry* FindAction(const ShortcutCategoryEntry* category, const QString& name);
    void RegisterSequence(const QString& action, const QKeySequence& sequence);
    void Clear();

private:
    std::unique_ptr<QSettings> m_pSettings;
    QString m_sCategory;
    QList<ShortcutCategoryEntry*> m_vCategories;
};
