/*
 * Answers the accessibility queries that come out the same for every list item, leaving name,
 * selection, visibility and the effect of the actions to the virtual hooks of a derived item. The
 * child queries all go through onlyChild(), so count, index and hit test agree.
 */
#include "gui/accessiblelist.h"

#include <QWidget>

namespace GUI
{
QWindow* AccessibleListItem::window() const
{
    // windowHandle() is itself null until the top-level window has a native window.
    return m_pList ? m_pList->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleListItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_pList);
}

QAccessibleInterface* AccessibleListItem::childAt(int x, int y) const
{
    QAccessibleInterface* shown = onlyChild();
    // A point on the item but outside its child gives nullptr, not the item.
    return shown && shown->rect().contains(x, y) ? shown : nullptr;
}

QAccessibleInterface* AccessibleListItem::child(int index) const
{
    return index == 0 ? onlyChild() : nullptr;
}

int AccessibleListItem::childCount() const
{
    return onlyChild() ? 1 : 0;
}

int AccessibleListItem::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child == onlyChild() ? 0 : -1;
}

QString AccessibleListItem::text(QAccessible::Text t) const
{
    switch (t)
    {
    case QAccessible::Name:
        return name();
    case QAccessible::Description:
        return description();
    default:
        return QString();
    }
}

QAccessible::State AccessibleListItem::state() const
{
    QAccessible::State s;
    // The QPointer turns null once the list widget is destroyed, so this test also guards the
    // hasFocus() call below.
    if (!m_pList || !exists()) return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = isSelected();
    s.focused = m_pList->hasFocus() && isKeyItem();
    s.invisible = isInvisible();
    s.offscreen = isOffscreen();
    return s;
}

void* AccessibleListItem::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the action base lies at its own offset in the object, and a void* can't be
    // adjusted afterwards.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleListItem::actionNames() const
{
    return {pressAction(), setFocusAction()};
}

void AccessibleListItem::doAction(const QString& action)
{
    // Unknown action names are ignored.
    if (action == pressAction())
        press();
    else if (action == setFocusAction())
        takeFocus();
}

QStringList AccessibleListItem::keyBindingsForAction(const QString& action) const
{
    return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList();
}
} // namespace GUI
