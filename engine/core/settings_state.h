#pragma once

// Every engine setting at once, for a caller that must leave the engine as it found it (the tests'
// fixture); MP_RestoreSettings takes only what MP_SaveSettings gave.

#include <cstdint>
#include <vector>

std::vector<std::uint64_t> MP_SaveSettings();
void MP_RestoreSettings(const std::vector<std::uint64_t>& state);
