#pragma once

#include "looks/lookhost.h"

struct SPEffectParams;

// Applies the selective painter's layers to a look run: a copy of the painter's record takes the
// run's reference, source, destination, image size and work centre, then the stack runs with the
// given group flags. A reference of another size than the run's image is refused (MP_ZEROPOINTER,
// one log line) and nothing is painted.
int RunSelectivePainterLayers(const SPEffectParams& record, const SSelectivePainterRun& run, int flags);
