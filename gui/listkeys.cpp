/*
 * Sorts key events for a list walked as a grid. TakeListKey() claims a key at the ShortcutOverride
 * stage, so that Qt delivers it as a key press instead of firing a shortcut; PressListKey() then
 * acts on that press, and both rely on IsListKey().
 */
#include "gui/listkeys.h"

#include <QKeyEvent>

namespace GUI
{
bool IsListKey(const QKeyEvent& event, bool marks)
{
    // Keypad arrows and Enter carry KeypadModifier, so it is masked out; Shift+Left still fails.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int key = event.key();
    return !ListStep(key).isNull() || key == Qt::Key_Return || key == Qt::Key_Enter ||
           (marks && key == Qt::Key_Space);
}

QPoint ListStep(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

bool TakeListKey(QEvent* event, bool marks)
{
    if (event->type() != QEvent::ShortcutOverride || !IsListKey(*static_cast<QKeyEvent*>(event), marks))
        return false;
    event->accept();
    return true;
}

bool PressListKey(QKeyEvent* event, const ListKeyActions& actions)
{
    const bool marks = bool(actions.mark);
    if (!IsListKey(*event, marks)) return false;
    // step and choose are called unchecked and must be set.
    if (const QPoint to = ListStep(event->key()); !to.isNull())
        actions.step(to);
    else if (marks && event->key() == Qt::Key_Space)
        actions.mark();
    else
        actions.choose();
    event->accept();
    return true;
}
} // namespace GUI
