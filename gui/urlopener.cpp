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

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

OpenUrlHook SetOpenUrlHook(OpenUrlHook hook)
{
    OpenUrlHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}
} // namespace GUI
