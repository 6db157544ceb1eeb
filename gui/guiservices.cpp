#include "gui/guiservices.h"

#include <cstdio>

namespace GUI
{
namespace
{
IOptionsReader g_factoryOptions;
IMainWindowServices g_neutralMainWindow;
IOptionsReader* g_options = nullptr;
IMainWindowServices* g_mainWindow = nullptr;
} // namespace

void SetOptionsReader(IOptionsReader* reader)
{
    g_options = reader;
}
const IOptionsReader& Options()
{
    return g_options ? *g_options : g_factoryOptions;
}
void SetMainWindowServices(IMainWindowServices* services)
{
    g_mainWindow = services;
}
IMainWindowServices& MainWindowServices()
{
    return g_mainWindow ? *g_mainWindow : g_neutralMainWindow;
}

void WriteConsoleLine(const QString& line)
{
    const QByteArray text = line.toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace GUI
