/*
 * Keeps one process-wide main window slot, filled by SetSeriesMainWindow and read through
 * SeriesMainWindow.
 */
#include "document/seriesmainwindow.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<ISeriesMainWindow> g_window;
} // namespace

ISeriesMainWindow& SeriesMainWindow()
{
    return g_window.get();
}

void SetSeriesMainWindow(ISeriesMainWindow* window)
{
    g_window.install(window);
}
