#pragma once
// A window as a screen reader reads it: one walk over its accessibility tree (QAccessible, the
// interfaces the bus shows), not over a list of known controls, so that a control added later is
// read as well. Every control that shows needs a name (progress and scroll bars included), no two
// controls of one window share one, and no description carries markup. A control after its label
// ("Zielformat:") is tied to it, a table is read as cells, not as one flat text, and a browser's
// canvas that stands for several choices holds them as items. Whatever takes the focus has a name, a
// slider and a combo box heard by its value are labelled, and every control is reached by Tab, a key
// or a menu and offers its action. A dock widget counts as a window of its own: it floats as one, and
// a screen reader names its controls within it. A BusWatch hears what the bus tells meanwhile: the
// focus events and the windows' activations.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <utility>

namespace TestSupport
{
namespace AccessibilityDetail
{
// The controls a user works: each is reached from the keyboard and offers what it does.
inline bool IsWorked(QAccessible::Role role)
{
    switch (role)
    {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// The roles a user works with or hears, progress and scroll bars included. The rows of a list or table
// are read as items of it, not as controls of the window. Fields of text, lists, tables and menus are
// reached and worked their own ways, bars by their areas.
inline bool IsControl(QAccessible::Role role)
{
    switch (role)
    {
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::MenuItem:
    case QAccessible::ProgressBar:
    case QAccessible::ScrollBar:
        return true;
    default:
        return IsWorked(role);
    }
}

// Inside these the walk stops: their children are items, or a popup that does not show.
inline bool HoldsItems(QAccessible::Role role)
{
    return role == QAccessible::ComboBox || role == QAccessible::List || role == QAccessible::Table ||
           role == QAccessible::Tree || role == QAccessible::SpinBox;
}

// The controls whose purpose only a label beside them tells; buttons and check boxes carry their own.
inline bool IsField(QAccessible::Role role)
{
    return role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::Slider ||
           role == QAccessible::Dial || role == QAccessible::EditableText || role == QAccessible::List ||
           role == QAccessible::Table || role == QAccessible::Tree;
}

inline QWidget* FirstWidget(QLayoutItem* item)
{
    if (!item) return nullptr;
    if (QWidget* widget = item->widget()) return widget;
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* widget = FirstWidget(layout->itemAt(i))) return widget;
    return nullptr;
}

// The widget a label stands before in its layout: the field of its form row, the next cell of its
// grid row, or the next item of its box.
inline QWidget* WidgetAfter(QLayout* layout, QWidget* label)
{
    const int index = layout->indexOf(label);
    if (index < 0)
    {
        for (int i = 0; i < layout->count(); ++i)
            if (QLayout* inner = layout->itemAt(i)->layout())
                if (QWidget* after = WidgetAfter(inner, label)) return after;
        return nullptr;
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout))
    {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::LabelRole ? FirstWidget(form->itemAt(row, QFormLayout::FieldRole))
                                              : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
    {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        return FirstWidget(grid->itemAtPosition(row, column + columns));
    }
    for (int i = index + 1; i < layout->count(); ++i)
        if (!layout->itemAt(i)->spacerItem()) return FirstWidget(layout->itemAt(i));
    return nullptr;
}

// A label of words ("Zielformat:", "Anzeigesprache") names the field after it; a unit or a ":" between
// two fields does not.
inline QAccessibleInterface* LabelledField(QAccessibleInterface* node)
{
    auto* label = qobject_cast<QLabel*>(node->object());
    if (!label || !label->parentWidget() || !label->parentWidget()->layout()) return nullptr;
    static const QRegularExpression words(QStringLiteral("\\p{L}{2}"));
    if (!label->text().contains(words)) return nullptr;
    QWidget* after = WidgetAfter(label->parentWidget()->layout(), label);
    if (!after || !after->isVisible()) return nullptr;
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(after);
    return field && IsField(field->role()) ? field : nullptr;
}

inline bool TiedTo(QAccessibleInterface* field, QAccessibleInterface* label)
{
    for (const auto& relation : field->relations(QAccessible::Label))
        if (relation.first && relation.first->object() == label->object()) return true;
    return false;
}

// What the bus reads of a node as text: its name, value and text; a table the text widgets flatten
// keeps its frame marks (U+FDD0, U+FDD1) in it.
inline bool ReadsAFlatTable(QAccessibleInterface* node)
{
    QString read = node->text(QAccessible::Name) + node->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = node->textInterface()) read += text->text(0, text->characterCount());
    return read.contains(QChar(0xFDD0)) || read.contains(QChar(0xFDD1));
}

inline QString Describe(QAccessibleInterface* node)
{
    QString what = QStringLiteral("role %1").arg(int(node->role()));
    if (QObject* object = node->object())
        what += QStringLiteral(" %1 \"%2\"")
                    .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
    if (const QString description = node->text(QAccessible::Description); !description.isEmpty())
        what += QStringLiteral(" (%1)").arg(description.left(60));
    return what;
}

// An action is reached by its key or from a menu.
inline bool ReachedDirectly(const QAction* action)
{
    if (!action->shortcut().isEmpty()) return true;
    for (const QObject* holder : action->associatedObjects())
        if (qobject_cast<const QMenu*>(holder) || qobject_cast<const QMenuBar*>(holder)) return true;
    return false;
}

// An action is reached by its key or a menu, or by its twin: the same command of the same window
// (its text and check state) that a menu or key holds, as a tool bar button and its menu entry are.
inline bool ReachedByKeyOrMenu(const QAction* action)
{
    if (!action) return false;
    if (ReachedDirectly(action)) return true;
    if (!action->parent()) return false;
    for (const QAction* twin : action->parent()->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (twin != action && twin->text() == action->text() &&
            twin->isCheckable() == action->isCheckable() && twin->isChecked() == action->isChecked() &&
            twin->isEnabled() && ReachedDirectly(twin))
            return true;
    return false;
}

// A control is reached by a Tab stop, its key, or the menu that holds its action.
inline bool Reached(QWidget* widget)
{
    if (widget->focusPolicy() & Qt::TabFocus) return true;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        if (!button->shortcut().isEmpty()) return true;
        // Of a group of which one is chosen, Tab stops at the chosen one and the arrows go on.
        if (button->isCheckable() &&
            (button->autoExclusive() || (button->group() && button->group()->exclusive())))
            return button->focusPolicy() & Qt::ClickFocus;
        if (auto* tool = qobject_cast<QToolButton*>(button)) return ReachedByKeyOrMenu(tool->defaultAction());
    }
    return false;
}

// A combo box is heard by its value where nothing else names it: a name that is one of its entries.
inline bool NamedByAnEntry(QAccessibleInterface* node)
{
    auto* combo = qobject_cast<QComboBox*>(node->object());
    return combo && combo->findText(node->text(QAccessible::Name)) >= 0;
}

struct Walk
{
    QStringList faults;
    QStringList spoken;
    QMap<QString, QList<QStringList>> tables;
    // Per window (the top of the walk or a dock widget): name -> the controls that carry it.
    QMap<QObject*, QMap<QString, QStringList>> names;

    void visit(QAccessibleInterface* node, QObject* window, const QString& path)
    {
        if (!node || !node->isValid() || node->state().invisible || node->state().offscreen) return;
        if (auto* dock = qobject_cast<QDockWidget*>(node->object())) window = dock;
        const QAccessible::Role role = node->role();
        const QString name = node->text(QAccessible::Name);
        const QString here = path + QStringLiteral(" / ") + (name.isEmpty() ? Describe(node) : name);
        static const QRegularExpression markup(QStringLiteral("<\\s*/?\\s*[A-Za-z][^>]*>|&[a-z]+;"));
        const QString description = node->text(QAccessible::Description);
        if (description.contains(markup))
            faults << QStringLiteral("%1: the description holds markup: %2").arg(here, description);
        if (ReadsAFlatTable(node)) faults << QStringLiteral("%1: a table read as one flat text").arg(here);
        if (QAccessibleInterface* field = LabelledField(node); field && !TiedTo(field, node))
            faults
                << QStringLiteral("%1: the label is not tied to the %2 after it").arg(here, Describe(field));
        // The animated canvases of the browsers draw many entries into one picture.
        if (node->object() && node->object()->inherits("GUI::CCanvasLabel") && !IsControl(role) &&
            node->childCount() == 0)
            faults << QStringLiteral("%1: an image stands for several choices").arg(here);
        if (QAccessibleTableInterface* table = node->tableInterface())
        {
            QList<QStringList>& rows = tables[name];
            for (int r = 0; r < table->rowCount(); ++r)
            {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c)
                {
                    QAccessibleInterface* cell = table->cellAt(r, c);
                    cells << (cell ? cell->text(QAccessible::Name) : QString());
                }
                rows << cells;
            }
        }
        if (IsControl(role))
        {
            if (name.trimmed().isEmpty())
                faults << QStringLiteral("%1: a control without a name").arg(here);
            else
            {
                if (name != name.trimmed())
                    faults << QStringLiteral("%1: a name with spaces around it").arg(here);
                names[window][name] << Describe(node);
                spoken << name;
            }
        }
        else if (node->state().focusable && name.trimmed().isEmpty())
            faults << QStringLiteral("%1: takes the focus without a name").arg(here);
        if (role == QAccessible::Slider && node->relations(QAccessible::Label).isEmpty())
            faults << QStringLiteral("%1: a slider not labelled by its caption").arg(here);
        if (role == QAccessible::ComboBox && NamedByAnEntry(node) &&
            node->relations(QAccessible::Label).isEmpty())
            faults << QStringLiteral("%1: a combo box heard by its value, with no label").arg(here);
        if (auto* button = qobject_cast<QAbstractButton*>(node->object());
            button && role == QAccessible::CheckBox && button->isCheckable() && button->group() &&
            button->group()->exclusive())
            faults << QStringLiteral("%1: one of a choice of one heard as a check box").arg(here);
        if (IsWorked(role) && !node->state().disabled)
        {
            if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && !Reached(widget))
                faults << QStringLiteral("%1: an action that no menu, key or Tab stop reaches").arg(here);
            // Every interface offers to take the focus; a control offers what it does besides, a
            // value control its value.
            QAccessibleActionInterface* actions = node->actionInterface();
            QStringList offered = actions ? actions->actionNames() : QStringList();
            offered.removeAll(QAccessibleActionInterface::setFocusAction());
            const bool value =
                role == QAccessible::SpinBox || role == QAccessible::Slider || role == QAccessible::Dial;
            if (value ? !node->valueInterface() : offered.isEmpty())
                faults << QStringLiteral("%1: a control that offers no action").arg(here);
        }
        if (HoldsItems(role)) return;
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), window, here);
    }
};
} // namespace AccessibilityDetail

// One reading of a window.
struct ScreenReading
{
    // What a screen reader would trip over, one line each; empty when nothing.
    QStringList faults;
    // The names of the controls that show, in the order of the walk.
    QStringList names;
    // The tables that show, by name: their rows of cells as a screen reader reads them.
    QMap<QString, QList<QStringList>> tables;
};

// A window the user opens, or one that opens on its own (a progress window, a question, an error):
// a screen reader announces that one only as a dialog or an alert with a name.
enum class Opening
{
    ByUser,
    OnItsOwn,
};

inline ScreenReading ReadAsScreenReader(QWidget* window, Opening opening = Opening::ByUser)
{
    AccessibilityDetail::Walk walk;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {{QStringLiteral("the window has no accessible interface")}, {}, {}};
    if (opening == Opening::OnItsOwn &&
        ((root->role() != QAccessible::Dialog && root->role() != QAccessible::AlertMessage) ||
         root->text(QAccessible::Name).trimmed().isEmpty()))
        walk.faults << QStringLiteral("%1: opens on its own, but is not announced as a named dialog or alert")
                           .arg(AccessibilityDetail::Describe(root));
    walk.visit(root, window, window->objectName());
    for (auto w = walk.names.cbegin(); w != walk.names.cend(); ++w)
        for (auto n = w.value().cbegin(); n != w.value().cend(); ++n)
            if (n.value().size() > 1)
                walk.faults << QStringLiteral("in %1: %2 controls are named \"%3\": %4")
                                   .arg(w.key()->objectName())
                                   .arg(n.value().size())
                                   .arg(n.key(), n.value().join(QStringLiteral(", ")));
    return {walk.faults, walk.spoken, walk.tables};
}

// What the bus tells while a watch lives, as a screen reader hears it: a focus event each time the
// keyboard's focus moves (on to the focused item where a list or table holds one) or the program
// tells of a focus itself, and an announcement each time a window is activated. The bus delivers an
// event a moment later, when the event loop turns: the last focus event told by then naming an
// object that does not show, and a window activated again while it shows (but for the return to it
// when a window above it closes), are faults. One watch at a time.
class BusWatch : public QObject
{
public:
    BusWatch()
    {
        Current() = this;
        m_previous = QAccessible::installUpdateHandler(&BusWatch::Told);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now)
                {
                    if (!now) return;
                    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(now);
                    if (QAccessibleInterface* child = focus ? focus->focusChild() : nullptr) focus = child;
                    heard(focus);
                });
        qApp->installEventFilter(this);
    }
    ~BusWatch() override
    {
        qApp->removeEventFilter(this);
        QAccessible::installUpdateHandler(m_previous);
        Current() = nullptr;
    }
    BusWatch(const BusWatch&) = delete;
    BusWatch& operator=(const BusWatch&) = delete;

    // What a reader tripped over since the last call, one line each.
    QStringList takeFaults()
    {
        deliver();
        return std::exchange(m_faults, {});
    }
    // The names the focus events told, in their order.
    QStringList focusNames() const { return m_focusNames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow()) return false;
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) m_activations.remove(window);
        if (event->type() == QEvent::Hide)
        {
            ++m_closed;
            deliverSoon();
        }
        // Activated again, it is announced again: right when a window above it has closed, a fault
        // when it takes the keyboard back from a window that still shows.
        if (event->type() == QEvent::WindowDeactivate) m_left = window;
        if (event->type() == QEvent::WindowActivate && window->isVisible())
        {
            const bool returned = m_left && m_left != window && !m_left->isVisible();
            if (const auto before = m_activations.constFind(window);
                before != m_activations.cend() && before.value() == m_closed && !returned)
                m_faults << QStringLiteral("%1 \"%2\": a window activated again while it shows")
                                .arg(QString::fromLatin1(window->metaObject()->className()),
                                     window->windowTitle());
            m_activations[window] = m_closed;
        }
        return false;
    }

private:
    struct Heard
    {
        QPointer<QObject> object;
        QAccessible::Id id = 0;
        QString what;
        bool reported = false;
    };

    static BusWatch*& Current()
    {
        static BusWatch* current = nullptr;
        return current;
    }
    static void Told(QAccessibleEvent* event)
    {
        if (BusWatch* watch = Current(); watch && event->type() == QAccessible::Focus)
            watch->heard(event->accessibleInterface());
        if (Current() && Current()->m_previous) Current()->m_previous(event);
    }

    void heard(QAccessibleInterface* focus)
    {
        if (!focus || !focus->isValid()) return;
        QObject* object = focus->object();
        for (QAccessibleInterface* up = focus; !object && up; up = up->parent())
            object = up->object();
        m_last = {object, QAccessible::uniqueId(focus),
                  focus->text(QAccessible::Name) + QStringLiteral(" (") +
                      AccessibilityDetail::Describe(focus) + QLatin1Char(')'),
                  false};
        m_focusNames << focus->text(QAccessible::Name);
        deliverSoon();
    }

    void deliverSoon()
    {
        if (m_delivering) return;
        m_delivering = true;
        QTimer::singleShot(0, this, [this] { deliver(); });
    }

    // What the reader holds for focused when the loop turns: the last focus event told. Once a window
    // closes, it is the one a reader ends on until another comes.
    void deliver()
    {
        m_delivering = false;
        if (m_last.id == 0 || m_last.reported) return;
        auto* widget = qobject_cast<QWidget*>(m_last.object.data());
        QAccessibleInterface* focus = QAccessible::accessibleInterface(m_last.id);
        const bool shows =
            widget && widget->isVisible() && focus && focus->isValid() && !focus->state().invisible;
        if (shows) return;
        m_last.reported = true;
        m_faults << QStringLiteral("%1: a focus event for an object that does not show").arg(m_last.what);
    }

    QAccessible::UpdateHandler m_previous = nullptr;
    Heard m_last;
    bool m_delivering = false;
    QStringList m_faults;
    QStringList m_focusNames;
    // Per window that shows: how many windows had closed when it was last activated.
    QHash<QWidget*, int> m_activations;
    int m_closed = 0;
    // The window that last gave the keyboard up.
    QPointer<QWidget> m_left;
};
} // namespace TestSupport
