#include "engine/masks/createmask.h"

#include "engine/core/settings.h"

#include <cstdio>
#include <cstdlib>

namespace
{
MP_CreateMaskCache g_cache;
}

MP_CreateMaskCache& MP_GetCreateMaskCache()
{
    return g_cache;
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(g_cache.data);
    g_cache.data = nullptr;
    g_cache.width = 0;
    g_cache.height = -1;
    if (MP_UI_GetVerbose() == 1) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
