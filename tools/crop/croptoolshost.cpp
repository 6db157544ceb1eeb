#include "tools/crop/croptoolshost.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<ICropToolsHost> g_host;
} // namespace

void SetCropToolsHost(ICropToolsHost* host)
{
    g_host.install(host);
}

ICropToolsHost& CropToolsHost()
{
    return g_host.get();
}
