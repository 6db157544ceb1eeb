/*
 * Keeps one process-wide host slot that the painter reads through the getter and the window fills.
 */
#include "tools/selectivepainter/painterhost.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<ISelectivePainterHost> g_host;
} // namespace

ISelectivePainterHost& SelectivePainterHost()
{
    return g_host.get();
}

void SetSelectivePainterHost(ISelectivePainterHost* host)
{
    g_host.install(host);
}
