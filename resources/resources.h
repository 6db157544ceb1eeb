#pragma once

// The compiled-in resources (icons, cursors and pictures) live in a static library; registering them here
// keeps the linker from dropping them.
void VelorinInitIconResources();
