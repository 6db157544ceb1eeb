#pragma once
// A modal hook for a test that works inside one dialog: any other dialog on the way is rejected,
// the one looked for is shown, the test's work runs while it is up, and the dialog ends with the
// result that work gave it.
#include "gui/modalseam.h"

#include <QApplication>
#include <QDialog>

#include <functional>

namespace TestSupport
{
inline GUI::ModalHook OnlyDialog(const QDialog* target, std::function<void()> inside)
{
    return [target, inside = std::move(inside)](QDialog& d)
    {
        if (&d != target)
        {
            d.reject();
            return d.result();
        }
        d.show();
        QApplication::processEvents();
        inside();
        return d.result();
    };
}
} // namespace TestSupport
