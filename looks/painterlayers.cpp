/*
 * Prepares a painter record for one look run and hands it to the engine's layer stack, after
 * checking that the reference image fits.
 */
#include "looks/painterlayers.h"

#include "engine/core/defs.h"
#include "engine/painter/stack.h"

#include <cstdio>

int RunSelectivePainterLayers(const SPEffectParams& record, const SSelectivePainterRun& run, int flags)
{
    // A run without a reference skips the size check and passes a null reference on.
    if (run.unprocessed && (run.unprocessedWidth != run.width || run.unprocessedHeight != run.height))
    {
        // The reference is read pixel for pixel at the run's size.
        std::printf("RunSelectivePainterLayers() -> reference %d x %d does not match the image %d x %d\n",
                    run.unprocessedWidth, run.unprocessedHeight, run.width, run.height);
        return MP_ZEROPOINTER;
    }
    // Working on a copy leaves the caller's record with its own buffers and size.
    SPEffectParams params = record;
    params.reference = run.unprocessed;
    params.source = run.source;
    params.destination = run.destination;
    params.imageWidth = run.width;
    params.imageHeight = run.height;
    params.workCentreX = run.x;
    params.workCentreY = run.y;
    return MP_UI_CalcSPEffects(&params, flags);
}
