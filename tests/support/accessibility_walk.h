#pragma once
// A window as a screen reader reads it: one walk over its accessibility tree (QAccessible, the
// interfaces the bus shows), not over a list of known controls, so that a control added later is
// read as well. Every control that shows needs a name, no two controls of one window share one, and
// no description carries markup. A dock widget counts as a window of its own: it floats as one, and a
// screen reader names its controls within it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDockWidget>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace TestSupport
{
namespace AccessibilityDetail
{
// The roles a user works with. Scroll bars belong to the area they scroll, and the rows of a list or
// table are read as items of it, not as controls of the window.
inline bool IsControl(QAccessible::Role role)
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
    case QAccessible::EditableText:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Inside these the walk stops: their children are items, or a popup that does not show.
inline bool HoldsItems(QAccessible::Role role)
{
    return role == QAccessible::ComboBox || role == QAccessible::List || role == QAccessible::Table ||
           role == QAccessible::Tree || role == QAccessible::SpinBox;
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

struct Walk
{
    QStringList faults;
    QStringList spoken;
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
        if (IsControl(role))
        {
            if (name.trimmed().isEmpty())
                faults << QStringLiteral("%1: a control without a name").arg(here);
            else
            {
                names[window][name] << Describe(node);
                spoken << name;
            }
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
};

inline ScreenReading ReadAsScreenReader(QWidget* window)
{
    AccessibilityDetail::Walk walk;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {{QStringLiteral("the window has no accessible interface")}, {}};
    walk.visit(root, window, window->objectName());
    for (auto w = walk.names.cbegin(); w != walk.names.cend(); ++w)
        for (auto n = w.value().cbegin(); n != w.value().cend(); ++n)
            if (n.value().size() > 1)
                walk.faults << QStringLiteral("in %1: %2 controls are named \"%3\": %4")
                                   .arg(w.key()->objectName())
                                   .arg(n.value().size())
                                   .arg(n.key(), n.value().join(QStringLiteral(", ")));
    return {walk.faults, walk.spoken};
}
} // namespace TestSupport
