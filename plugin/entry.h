// The module's entry point and what the host reads of it.
#pragma once

#include "plugin/plugintypes.h"

#define PLUGIN_EXPORT __attribute__((visibility("default")))

namespace FilterPlugin
{

constexpr const char* kAboutText = "VELORIN dorvanes professional Plugin (64-Bit) v1.11\n\n\n"
                                   "A Filter plug-in module for Adobe Photoshop\xc2\xae.\n\n"
                                   "Orvanta - VELORIN dorvanes professional, all rights reserved.\n";

void HandleSelector(int16_t selector, void* record, intptr_t* slot, int16_t* result);
// True for 0; any other code is kept as the call's result unless an earlier one was.
bool StoreResult(int16_t code);
// Empty rectangles end the host's requests.
int16_t ClearHostRects();

} // namespace FilterPlugin

extern "C"
{
    PLUGIN_EXPORT void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result);
    // The module's properties, ended by a row without key.
    PLUGIN_EXPORT extern const FilterPiPLProperty PluginPiPL[];
}
