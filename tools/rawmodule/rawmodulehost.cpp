/*
 * Holds the one host that serves the RAW dialog and hands it out.
 */
#include "tools/rawmodule/rawmodulehost.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<IRawModuleHost> g_host;
} // namespace

IRawModuleHost& RawModuleHost()
{
    return g_host.get();
}

void SetRawModuleHost(IRawModuleHost* host)
{
    g_host.install(host);
}
