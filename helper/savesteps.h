#pragma once

// Named steps of the program's saves. A test that ends the process at each step in turn, as a kill
// at that moment would, installs a hook; without one a step costs the load of a pointer. The hook
// is set before any save runs and not changed while one does.
using SaveStepHook = void (*)(const char* step);

void SetSaveStepHook(SaveStepHook hook);
void SaveStep(const char* step);
