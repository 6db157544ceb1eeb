#pragma once

#include <cstdint>

// The display conversion through an 8-bit table of 16-bit levels, 32 pixels at a time. A table of
// 65536 bytes does not fit the first-level cache, and gathers from it are slower than single loads;
// a non-decreasing table, though, is fixed by the 255 levels where its output steps up, and those
// fit in a few vector registers. The output for a level is then the number of steps at or below it,
// found by a binary search that runs for 32 samples at once.

// The steps of one table. `heap` holds the search tree breadth first: node n of depth d (n from 2^d
// to 2^(d+1) - 1) holds the first level whose output reaches base + ((n - 2^d) * 2 + 1) << (7 - d);
// a step the table never reaches holds 65535, and the result is capped at the table's last entry.
struct MP_DisplaySteps
{
    alignas(64) std::uint16_t heap[256];
    std::uint16_t base; // output of level 0
    std::uint16_t top;  // output of level 65535
};

// Fills `steps` from `table` (65536 entries) and tells whether the table is non-decreasing; the
// steps describe the table only then.
bool MP_BuildDisplaySteps(const std::uint8_t* table, MP_DisplaySteps& steps);

// Whether the wide rows run: AVX-512 loops are in use and the CPU permutes bytes as well.
bool MP_DisplayWideRuns();

// Writes n display words 0xFF000000 | r << 16 | g << 8 | b for the n RGB48 pixels at `source`, each
// sample through the table `steps` was built from. Call it only where MP_DisplayWideRuns() holds.
void MP_DisplayRowWide(const std::uint16_t* source, std::uint32_t* destination, int n,
                       const MP_DisplaySteps& steps);
