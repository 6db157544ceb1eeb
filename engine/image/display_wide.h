#pragma once

#include <cstdint>

// The display conversion through an 8-bit table of 16-bit levels, 64 pixels at a time. A table of
// 65536 bytes does not fit the first-level cache, and gathers from it are slower than single loads;
// a non-decreasing table, though, is fixed by the levels where its output steps up, and those fit
// in a few vector registers.
//
// Where no block of 256 levels (one high byte) holds more than kMaxBlockSteps steps, a sample's
// output is its block's last output less the steps in the block above its low byte: byte lookups
// of 64 samples at once. Otherwise it is the table's first output plus the number of steps at or
// below the level, found by a binary search over 32 samples at once.

constexpr int kMaxBlockSteps = 4;

struct MP_DisplaySteps
{
    // The search tree breadth first: node n of depth d (n from 2^d to 2^(d+1) - 1) holds the first
    // level whose output reaches base + ((n - 2^d) * 2 + 1) << (7 - d); a step the table never
    // reaches holds 65535, and the result is capped at `top`.
    alignas(64) std::uint16_t heap[256];
    // Per high byte h: the output of level h * 256 + 255, and the low bytes (1..255) where the
    // output steps up inside the block, one entry per step (0 where the block has fewer).
    alignas(64) std::uint8_t blockEnd[256];
    alignas(64) std::uint8_t blockStep[kMaxBlockSteps][256];
    std::uint16_t base; // output of level 0
    std::uint16_t top;  // output of level 65535
    int blockSteps;     // the most steps in one block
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
