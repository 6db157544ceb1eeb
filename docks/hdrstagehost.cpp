/*
 * Returns the installed host, or a neutral one while none is set.
 */
#include "docks/hdrstagehost.h"

namespace
{
IHDRStageHost g_neutralHost;
IHDRStageHost* g_pHost = nullptr;
} // namespace

IHDRStageHost& HDRStageHost()
{
    return g_pHost ? *g_pHost : g_neutralHost;
}

void SetHDRStageHost(IHDRStageHost* host)
{
    g_pHost = host;
}
