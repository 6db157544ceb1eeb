/*
 * Keeps the installed host in one file-local holder that two free functions reach, and falls back
 * to 1440 x 900 without a primary screen.
 */
#include "tools/crop/croptoolshost.h"

#include "helper/installedservice.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
InstalledService<ICropToolsHost> g_host;
} // namespace

QSize ICropToolsHost::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1440, 900);
}

void SetCropToolsHost(ICropToolsHost* host)
{
    g_host.install(host);
}

ICropToolsHost& CropToolsHost()
{
    return g_host.get();
}
