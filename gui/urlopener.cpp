#include "gui/urlopener.h"

#include <QDesktopServices>

namespace GUI
{
namespace
{
OpenUrlHook g_hook;
}

bool OpenUrl(const QUrl& url)
{
    if (g_hook) return g_hook(url);
    return QDesktopServices::openUrl(url);
}

OpenUrlHook SetOpenUrlHook(OpenUrlHook hook)
{
    OpenUrlHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}
} // namespace GUI
