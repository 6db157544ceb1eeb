/*
 * Plugs a Qt message box into the critical-error hook.
 */
#include "app/criticalerrorbox.h"

#include "helper/exceptions.h"

#include <QMessageBox>

void InstallCriticalErrorBox()
{
    // The lambda needs a live QApplication when it runs, not here.
    SetCriticalErrorPresenter([](const QString& title, const QString& message)
                              { QMessageBox::critical(nullptr, title, message, QMessageBox::Ok); });
}
