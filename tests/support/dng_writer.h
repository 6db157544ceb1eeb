#pragma once

// Small RAW files for tests: uncompressed 16-bit DNGs with an RGGB colour filter, written with
// libtiff.

#include <QString>

#include <cstdint>
#include <vector>

namespace TestSupport
{
// Writes a width × height DNG naming the camera `make` and `model` (left out when empty). Without
// a picture the mosaic is a fixed pattern of gentle gradients; with one (packed RGB48 of the same
// size) each photosite takes its colour's sample of the picture. False when the file could not be
// written.
bool WriteTestDng(const QString& path, const QString& make, const QString& model, int width = 64,
                  int height = 48, const std::vector<std::uint16_t>* rgb48 = nullptr);
} // namespace TestSupport
