/*
 * Fills the shared table that MP_RadialWeight reads, turning a scaled squared distance into an
 * index of the exponential table. The fill functions hold the sizes to the table's range and split
 * the rows into stripes, each writing its own rows.
 */
#include "engine/colour/radial.h"

#include "engine/core/engine.h"

float MP_RadialWeightTable[MP_RADIAL_WEIGHT_SIZE * MP_RADIAL_WEIGHT_SIZE];

void MP_TaskFillRadialWeightTable(TaskFuncParams tfp)
{
    const auto* spec = static_cast<const MP_RadialWeightSpec*>(tfp.task_data);
    const int k = spec->kernelsize;
    const float f = spec->radialfactor;
    for (int ky = tfp.y_start; ky < tfp.y_end; ++ky)
    {
        // Points at column 0 of the row, so kx can index it from -k to k.
        float* row = &MP_RadialWeightTable[(ky + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                           MP_RADIAL_WEIGHT_RADIUS];
        for (int kx = -k; kx <= k; ++kx)
        {
            const float v = f * static_cast<float>(kx * kx + ky * ky);
            // Compared as a float first: a large factor must not overflow the integer index.
            const int i = v >= 65535.0f ? 65535 : static_cast<int>(v);
            row[kx] = MP_ExpTable[i < 0 ? 0 : i];
        }
    }
}

void MP_FillRadialWeights(int kernelsize, float radialfactor)
{
    MP_FillRadialWeights(kernelsize, kernelsize, radialfactor);
}

void MP_FillRadialWeights(int rows, int columns, float radialfactor)
{
    static MP_RadialWeightSpec spec;
    const auto held = [](int v)
    { return v < 0 ? 0 : (v > MP_RADIAL_WEIGHT_RADIUS ? MP_RADIAL_WEIGHT_RADIUS : v); };
    rows = held(rows);
    spec = {held(columns), radialfactor};
    TaskFuncParams tfp;
    tfp.task_data = &spec;
    // First row and row count: rows 3 passes -3 and 7, which covers -3..3.
    MP_RunStripes(MP_TaskFillRadialWeightTable, tfp, -rows, 2 * rows + 1);
}
