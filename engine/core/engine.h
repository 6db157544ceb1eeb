#pragma once

#include <cstdint>

// Brings the engine into its working state once at program start: thread count (below 1
// becomes 1), timer, setting defaults, empty texture table and the shared tables below.
// Returns the result of rendering the position picker's preview picture.
int MP_InitEngine(const char* texturesFolder, int threadCount);
// Frees every buffer the engine holds; a second call frees nothing.
void MP_ExitEngine();

// The textures folder given to MP_InitEngine.
const char* MP_GetTexturesFolder();

// Tables built by MP_InitEngine, read-only afterwards.
extern float MP_ExpTable[65536];             // exp(-i / 65535)
extern float MP_SqrtTable[65536];            // sqrt(i / 65535)
extern float MP_QuadRootTable[65536];        // (i / 65535)^(1/4)
extern float MP_Log2Table[65536];            // log2(1 + i / 65535), entry 0 holds 0.001
extern std::int16_t MP_Clamp16Table[131072]; // index + 65536 clamped to -32767..32767

inline std::int16_t MP_Clamp16(int index)
{
    return MP_Clamp16Table[index + 65536];
}

#define MP_COLORWHEEL_SIZE 80
// Colour wheel of 80 x 80 RGB48 pixels, rows top first.
extern std::uint16_t MP_ColorWheelTable[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];

#define MP_PICKERPREVIEW_SIZE 250
// The position picker's 250 x 250 RGB48 preview picture.
extern std::uint16_t MP_PickerPreviewImage[MP_PICKERPREVIEW_SIZE * MP_PICKERPREVIEW_SIZE * 3];

// Constants of the kernel-sharpen family, set only by initialisation.
extern int MP_KernelSharpenMaxRadius;
extern int MP_KernelSharpenDivisor;
