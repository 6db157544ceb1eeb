#pragma once

// The seam through which tests answer context menus without showing them.
//
// Without a hook, GUI::ExecMenu runs the menu modally at the position (QMenu::exec). With a hook it
// hands the menu to the hook instead, which looks at its entries as a user would and returns the
// entry to choose (or null to close the menu without a choice); a chosen entry is triggered as the
// menu would trigger it. The hook is process-wide and used on the GUI thread.

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

namespace GUI
{
using MenuHook = std::function<QAction*(QMenu&, const QPoint&)>;

// Installs (or, with an empty function, removes) the hook; returns the previous one.
MenuHook SetMenuHook(MenuHook hook);

// Installs a hook for its lifetime and restores the previous one afterwards.
class ScopedMenuHook
{
public:
    explicit ScopedMenuHook(MenuHook hook) : m_previous(SetMenuHook(std::move(hook))) {}
    ~ScopedMenuHook() { SetMenuHook(std::move(m_previous)); }
    ScopedMenuHook(const ScopedMenuHook&) = delete;
    ScopedMenuHook& operator=(const ScopedMenuHook&) = delete;

private:
    MenuHook m_previous;
};

// Runs the menu modally at the global position, or hands it to the hook; returns the chosen entry.
QAction* ExecMenu(QMenu& menu, const QPoint& globalPos);
} // namespace GUI
