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
