/*
 * Runs context menus, or lets an installed hook pick the entry instead.
 */
#include "gui/menuseam.h"

#include <QAction>
#include <QMenu>

namespace GUI
{
namespace
{
MenuHook& Hook()
{
    static MenuHook hook;
    return hook;
}
} // namespace

MenuHook SetMenuHook(MenuHook hook)
{
    MenuHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

QAction* ExecMenu(QMenu& menu, const QPoint& globalPos)
{
    if (!Hook()) return menu.exec(globalPos);
    QAction* chosen = Hook()(menu, globalPos);
    // exec() triggers the entry itself; here a disabled one stays untriggered but is still
    // returned.
    if (chosen) chosen->trigger();
    return chosen;
}
} // namespace GUI
