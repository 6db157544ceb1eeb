#pragma once

// The compiled-in resources (icons, cursors, style sheets, pictures, effect definitions) live in a
// static library; registering them here keeps the linker from dropping them.
void VelorinInitIconResources();
void VelorinInitOperatorResources();
