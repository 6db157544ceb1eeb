/*
 * Gives the application a recovery writer that holds the bare window pointer, so it must be
 * removed before the window dies.
 */
#include "app/projectrecovery.h"

#include "app/hdrapplication.h"
#include "mainwindow/hdrmainwindow.h"

void InstallProjectRecovery(HDRMainWindow* window)
{
    if (!window)
    {
        HDRApplication::setRecoveryWriter({});
        return;
    }
    HDRApplication::setRecoveryWriter([window](const QString& path)
                                      { return window->saveProjectToFile(path); });
}
