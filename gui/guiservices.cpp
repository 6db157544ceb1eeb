/*
 * Holds the registered options reader and main-window services for the widgets, and writes console
 * lines.
 */
#include "gui/guiservices.h"

#include "helper/installedservice.h"

#include <cstdio>

namespace GUI
{
namespace
{
// The factory options answer until the options window installs its reader.
InstalledService<IOptionsReader> g_options;
InstalledService<IMainWindowServices> g_mainWindow;
} // namespace

void SetOptionsReader(IOptionsReader* reader)
{
    g_options.install(reader);
}
const IOptionsReader& Options()
{
    return g_options.get();
}
void SetMainWindowServices(IMainWindowServices* services)
{
    g_mainWindow.install(services);
}
IMainWindowServices& MainWindowServices()
{
    return g_mainWindow.get();
}

void WriteConsoleLine(const QString& line)
{
    const QByteArray text = line.toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    // Redirected standard output is normally buffered; without the flush, lines would appear late
    // and the last ones could be lost in a crash.
    std::fflush(stdout);
}
} // namespace GUI
