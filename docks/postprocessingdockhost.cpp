/*
 * Keeps one file-local slot for the host, which the two free functions read and fill.
 */
#include "docks/postprocessingdockhost.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<IPostProcessingDockHost> g_host;
} // namespace

IPostProcessingDockHost& PostProcessingDockHost()
{
    return g_host.get();
}

void SetPostProcessingDockHost(IPostProcessingDockHost* host)
{
    g_host.install(host);
}
