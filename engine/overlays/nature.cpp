/*
 * Sizes and fills the RGB48 work images the nature renderers draw in; the pixel count feeds every
 * byte count here, so a size below 1 copies nothing.
 */
#include "engine/overlays/nature.h"

#include "engine/core/workbuffers.h"

#include <cstring>

std::uint64_t MP_NaturePixels(int width, int height)
{
    if (width < 1 || height < 1) return 0;
    // Widened before multiplying, since 50000 x 50000 already exceeds a 32-bit int.
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

std::uint16_t* MP_NatureCanvas(int width, int height, const std::uint16_t* source, int extraImages)
{
    const std::uint64_t bytes = MP_NaturePixels(width, height) * 6;
    auto* canvas = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes * (1 + extraImages)));
    if (canvas && bytes) std::memcpy(canvas, source, bytes);
    return canvas;
}

void MP_NatureKeep(int width, int height, const std::uint16_t* source, std::uint16_t* destination)
{
    if (source != destination) std::memcpy(destination, source, MP_NaturePixels(width, height) * 6);
}
