#pragma once

#include <cstdint>

struct Params;

// Aged-photo look: a chain of grain, colour intensity, toning, contrast and a second grain on a
// work image, each stage with settings derived from the age strength a = p[0][0], the grain
// variant g = p[1][0] and the toning colour p[2][2..4]; layer block 3, geometry block 4. The
// stages run by key on a private copy of the record, each in its fifth of the progress range.
// MP_SUCCESS; MP_OUTOFMEMORY without the work image; the first failing stage's result (or
// MP_ABORTED when the abort switch stopped the run) with the destination untouched.
int MP_calcPixelAging(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
