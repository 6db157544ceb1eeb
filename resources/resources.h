#pragma once

// The compiled-in resources (icons and cursors) live in a static library; registering them here
// keeps the linker from dropping them.
void VelorinInitIconResources();
