/*
 * Keeps one replaceable host that the presets dock asks for images and settings; the base class
 * image getters zero the size and answer null until a host overrides them.
 */
#include "docks/presetsdockhost.h"

#include "helper/installedservice.h"

namespace
{
InstalledService<IPresetsDockHost> g_host;
} // namespace

const std::uint16_t* IPresetsDockHost::getDisplayedImage(int& width, int& height)
{
    width = 0;
    height = 0;
    return nullptr;
}

const std::uint16_t* IPresetsDockHost::getMasterImage(int& width, int& height)
{
    width = 0;
    height = 0;
    return nullptr;
}

IPresetsDockHost& PresetsDockHost()
{
    return g_host.get();
}

void SetPresetsDockHost(IPresetsDockHost* host)
{
    g_host.install(host);
}
