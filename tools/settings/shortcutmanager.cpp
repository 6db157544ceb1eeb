/*
 * Looks up an action's key assignment in an ini file and turns the stored text into a
 * QKeySequence. SetCategory picks the ini section first, because GetKeySequence returns an empty
 * sequence while the category is empty. GetKeySequence accepts three spellings of a value and
 * passes the result to RegisterSequence, which files it under the current category and the action.
 * CreateShortcut builds on that look-up, so its sequences are recorded too. SequenceCount and
 * SequenceAt read the record back without touching the ini file. The category and action entries
 * are raw pointers owned by the manager, and Clear frees them.
 */
#include "tools/settings/shortcutmanager.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace
{
// The enumerator names in the toolkit's order, so entry i names standard key i + 1.
constexpr std::array<const char*, 65> kStandardKeyNames = {"HelpContents",
                                                           "WhatsThis",
                                                           "Open",
                                                           "Close",
                                                           "Save",
                                                           "New",
                                                           "Delete",
                                                           "Cut",
                                                           "Copy",
                                                           "Paste",
                                                           "Undo",
                                                           "Redo",
                                                           "Back",
                                                           "Forward",
                                                           "Refresh",
                                                           "ZoomIn",
                                                           "ZoomOut",
                                                           "Print",
                                                           "AddTab",
                                                           "NextChild",
                                                           "PreviousChild",
                                                           "Find",
                                                           "FindNext",
                                                           "FindPrevious",
                                                           "Replace",
                                                           "SelectAll",
                                                           "Bold",
                                                           "Italic",
                                                           "Underline",
                                                           "MoveToNextChar",
                                                           "MoveToPreviousChar",
                                                           "MoveToNextWord",
                                                           "MoveToPreviousWord",
                                                           "MoveToNextLine",
                                                           "MoveToPreviousLine",
                                                           "MoveToNextPage",
                                                           "MoveToPreviousPage",
                                                           "MoveToStartOfLine",
                                                           "MoveToEndOfLine",
                                                           "MoveToStartOfBlock",
                                                           "MoveToEndOfBlock",
                                                           "MoveToStartOfDocument",
                                                           "MoveToEndOfDocument",
                                                           "SelectNextChar",
                                                           "SelectPreviousChar",
                                                           "SelectNextWord",
                                                           "SelectPreviousWord",
                                                           "SelectNextLine",
                                                           "SelectPreviousLine",
                                                           "SelectNextPage",
                                                           "SelectPreviousPage",
                                                           "SelectStartOfLine",
                                                           "SelectEndOfLine",
                                                           "SelectStartOfBlock",
                                                           "SelectEndOfBlock",
                                                           "SelectStartOfDocument",
                                                           "SelectEndOfDocument",
                                                           "DeleteStartOfWord",
                                                           "DeleteEndOfWord",
                                                           "DeleteEndOfLine",
                                                           "InsertParagraphSeparator",
                                                           "InsertLineSeparator",
                                                           "SaveAs",
                                                           "Preferences",
                                                           "Quit"};
// Pins the first, the 62nd and the last number, so the build stops if the toolkit's numbering
// drifts from the table. StandardKeyFromName derives the key from the table position alone, so an
// entry added, dropped or moved shifts the meaning of those after it.
static_assert(QKeySequence::HelpContents == 1 && QKeySequence::InsertLineSeparator == 62 &&
                  QKeySequence::Quit == 65,
              "standard keys are numbered in the order of the name table");

// The two prefixes choose how GetKeySequence reads a value and are cut off before the name
// look-up: "QKeySequence::Open" is looked up as "Open", "Qt::Key_Left" as "Key_Left". Text with
// neither prefix is parsed as a written key sequence.
const QString kStandardPrefix = QStringLiteral("QKeySequence::");
const QString kKeyPrefix = QStringLiteral("Qt::");
} // namespace

ShortcutManager::ShortcutManager(const QString& fileName)
    : m_pSettings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

ShortcutManager::~ShortcutManager()
{
    Clear();
}

// Stays in force for later look-ups until the next call. Sequences already recorded keep the
// category they were filed under.
void ShortcutManager::SetCategory(const QString& category)
{
    m_sCategory = category;
}

// Returns an empty sequence, and records nothing, when the category is empty or the value is
// missing or blank. The modifier applies to named Qt keys and to plain text; a standard key
// ignores it, since the toolkit already defines its full combination.
QKeySequence ShortcutManager::GetKeySequence(const QString& action, int modifierKind)
{
    QKeySequence sequence;
    if (m_sCategory.isEmpty() || !m_pSettings) return sequence;
    // The slash makes the category the ini section and the action the key inside it. Both
    // arguments go into one arg call, so a percent sign in the category is not taken for a second
    // placeholder.
    const QString key = QStringLiteral("%1/%2").arg(m_sCategory, action);
    if (!m_pSettings->contains(key)) return sequence;
    const QString text = m_pSettings->value(key).toString();
    if (text.isEmpty()) return sequence;

    if (text.startsWith(kStandardPrefix))
    {
        const int standard = StandardKeyFromName(text.mid(kStandardPrefix.size()));
        // Zero means the name is not in the table, and the sequence then stays empty. For a known
        // name the toolkit supplies the platform's own binding, which can also be empty.
        if (standard != 0) sequence = QKeySequence(static_cast<QKeySequence::StandardKey>(standard));
    }
    else if (text.startsWith(kKeyPrefix))
    {
        int code = KeyFromName(text.mid(kKeyPrefix.size()));
        // Modifier bits lie above the key codes, so adding works like a bitwise or. Key_Left is
        // 0x01000012 and Shift 0x02000000, and their sum 0x03000012 is Shift+Left.
        if (modifierKind == 1) code += Qt::ShiftModifier;
        if (modifierKind == 2) code += Qt::ControlModifier;
        if (code != 0) sequence = QKeySequence(code);
    }
    else
    {
        // Here the modifier is put in front as text, so the value "S" with modifierKind 2 becomes
        // "Ctrl+S" before it is parsed. With kind 0 the prefix stays empty and the text is parsed
        // as written.
        QString prefix;
        if (modifierKind == 1) prefix = QKeySequence(Qt::ShiftModifier).toString(QKeySequence::PortableText);
        if (modifierKind == 2)
            prefix = QKeySequence(Qt::ControlModifier).toString(QKeySequence::PortableText);
        sequence = QKeySequence(QStringLiteral("%1%2").arg(prefix, text));
    }
    // May be reached with an empty sequence, for example after an unknown standard name.
    // RegisterSequence drops those, so no check is needed here.
    RegisterSequence(action, sequence);
    return sequence;
}

// The look-up records the sequence as a side effect, even if the caller later discards the
// shortcut. The shortcut becomes a child of the parent widget, which deletes it; the manager keeps
// no pointer to it.
QShortcut* ShortcutManager::CreateShortcut(QWidget* parent, const QString& action, int modifierKind)
{
    const QKeySequence sequence = GetKeySequence(action, modifierKind);
    if (sequence.isEmpty()) return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

// An unknown category makes FindCategory return null, which FindAction passes on as null, so both
// kinds of miss end up as 0.
int ShortcutManager::SequenceCount(const QString& category, const QString& action) const
{
    const ShortcutActionEntry* entry = FindAction(FindCategory(category), action);
    return entry ? int(entry->m_vSequences.size()) : 0;
}

// Index 0 is the sequence handed out first. An unknown name or an index outside 0 to SequenceCount
// - 1 gives an empty sequence.
QKeySequence ShortcutManager::SequenceAt(const QString& category, const QString& action, int index) const
{
    const ShortcutActionEntry* entry = FindAction(FindCategory(category), action);
    if (!entry || index < 0 || index >= entry->m_vSequences.size()) return QKeySequence();
    return entry->m_vSequences.at(index);
}

// Expects the name without "Qt::" and compares case-sensitively. To support another key, add its
// pair to the table.
int ShortcutManager::KeyFromName(const QString& name)
{
    static const struct
    {
        const char* name;
        int key;
    } keys[] = {{"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
                {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
                {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}};
    for (const auto& k : keys)
        if (name == QLatin1String(k.name)) return k.key;
    return 0;
}

// The position plus one is the key number: "Open" sits at index 2 and gives 3. Zero is free to
// mean unknown because the table's numbers start at 1.
int ShortcutManager::StandardKeyFromName(const QString& name)
{
    for (size_t i = 0; i < kStandardKeyNames.size(); ++i)
        if (name == QLatin1String(kStandardKeyNames[i])) return int(i) + 1;
    return 0;
}

// The returned entry still belongs to the manager and is valid until Clear runs.
ShortcutCategoryEntry* ShortcutManager::FindCategory(const QString& name) const
{
    for (ShortcutCategoryEntry* category : m_vCategories)
        if (category->m_sName == name) return category;
    return nullptr;
}

// Takes a null category so that it can be chained directly onto FindCategory.
ShortcutActionEntry* ShortcutManager::FindAction(const ShortcutCategoryEntry* category, const QString& name)
{
    if (!category) return nullptr;
    for (ShortcutActionEntry* action : category->m_vActions)
        if (action->m_sName == name) return action;
    return nullptr;
}

// Creates the category and action entries on first use. One action can collect several sequences,
// for example when it is looked up plain and then with Shift, but the same sequence is stored once
// however often it is fetched.
void ShortcutManager::RegisterSequence(const QString& action, const QKeySequence& sequence)
{
    if (m_sCategory.isEmpty() || action.isEmpty() || sequence.isEmpty()) return;
    ShortcutCategoryEntry* category = FindCategory(m_sCategory);
    if (!category)
    {
        category = new ShortcutCategoryEntry{m_sCategory, {}};
        m_vCategories.append(category);
    }
    ShortcutActionEntry* entry = FindAction(category, action);
    if (!entry)
    {
        entry = new ShortcutActionEntry{action, {}};
        category->m_vActions.append(entry);
    }
    if (!entry->m_vSequences.contains(sequence)) entry->m_vSequences.append(sequence);
}

// Deletes the actions before their category, since the category's list holds the only pointers to
// them. Pointers from FindCategory or FindAction dangle afterwards. The current category and the
// settings stay, so look-ups can go on and fill a new record.
void ShortcutManager::Clear()
{
    for (ShortcutCategoryEntry* category : m_vCategories)
    {
        qDeleteAll(category->m_vActions);
        category->m_vActions.clear();
        delete category;
    }
    m_vCategories.clear();
}
