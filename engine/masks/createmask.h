#pragma once

#include <cstdint>

// The selective painter's create-mask buffer: a blurred copy of the photograph (RGB48) kept
// with the key it was made for. Width 0 and height -1 mean no buffer.
struct MP_CreateMaskCache
{
    std::uint16_t* data = nullptr; // allocated with std::malloc
    int width = 0;
    int height = -1;
    int mode = 0;
};

MP_CreateMaskCache& MP_GetCreateMaskCache();

// Frees the buffer and forgets its key.
void MP_UI_ReleaseCreateMaskBuffer();

// The cache for width x height and mode (0 blurred copy of the image, 1 blurred colour directions),
// built from `image` only when the key differs: a caller that changes the image releases it first.
// Null when it cannot be allocated.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int mode);

// Means of the three channels over the (2n + 1)^2 window around x, y (coordinates clamped); zeros
// without an image; null outputs are skipped.
void MP_AverageRGB48Window(int x, int y, int width, int height, const std::uint16_t* image, int n, int* red,
                           int* green, int* blue);

// A mask from the colour (kind 1) or luminance (kind 0) around x, y: 65535 for the picked value,
// falling linearly to 0 at the tolerance (0..1). mode 1 keeps the larger of mask and pick, any other
// mode replaces the mask. -99 for another kind, MP_ZEROPOINTER without mask or image,
// MP_OUTOFMEMORY without the memory for the cache, else 0.
int MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height, std::uint16_t* mask,
                          const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromColor(int merge, int x, int y, int width, int height, std::uint16_t* mask,
                                   const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int merge, int x, int y, int width, int height, std::uint16_t* mask,
                                       const std::uint16_t* image, float tolerance);
