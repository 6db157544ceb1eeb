#pragma once

#include <cstdint>

#include <cstddef>

// A picture-sized block, released with std::free: std::malloc, on the pages the system gives by
// default. The content is undefined, as with std::malloc.
void* MP_AllocLarge(std::size_t bytes);

// Work image (RGB48) and two 16-bit work masks of a look run; null while absent. A new set has its
// first mask full (0xFFFF); the second mask is the mask generators' own plane. A call for the size
// of the present set changes nothing (the content stays); a set lacking only the second mask gets
// it back and keeps its image and first mask. On failure no buffer is left.
void MP_AllocWorkBuffers(int width, int height);
void MP_FreeWorkBuffers();
// Releases the second mask once no mask generator needs it, so that it does not add to what the
// operations after the generator use.
void MP_FreeWorkMask2();
// While on, MP_FreeWorkBuffers keeps the blocks of the set, and the next MP_AllocWorkBuffers of
// that size takes them again (first mask full, as in a new set) instead of allocating. Turning it
// off, or MP_FreeKeptWorkBuffers, frees the kept blocks (and only them).
void MP_KeepWorkBuffers(bool keep);
void MP_FreeKeptWorkBuffers();
// The allocator of the work buffers (std::malloc when null; blocks are released with std::free);
// tests count or fail allocations through it.
using MP_WorkBufferAllocator = void* (*)(std::size_t bytes);
void MP_SetWorkBufferAllocator(MP_WorkBufferAllocator allocator);
std::uint16_t* MP_GetWorkImage();
std::uint16_t* MP_GetWorkMask();
std::uint16_t* MP_GetWorkMask2();
int MP_GetWorkWidth();
int MP_GetWorkHeight();

// A caller that holds a second copy of a picture (the work image of a masked look part holds the
// picture an operator starts from) may vouch for it while one in-place head runs: the head may then
// read its input from the mirror and use the picture's own memory for its planes, as long as it
// leaves the picture complete or as it was. Null withdraws; the mirror is only given for exactly
// that picture and size.
void MP_SetPictureMirror(const std::uint16_t* picture, const std::uint16_t* mirror, int width, int height);
const std::uint16_t* MP_PictureMirror(const std::uint16_t* picture, int width, int height);
// Whether the head of `key` reads a picture mirror when one is given for its destination. Only such
// a head, run as the operator itself, may be given one: a head that changes the picture before it
// calls another would leave the mirror behind the picture.
bool MP_HeadReadsPictureMirror(const char* key);
// A caller that puts a picture back itself when a run is aborted (a masked part of a look run
// holds the picture from before the part) may let an in-place head write its rows into the
// picture as they are done, instead of into a copy of the whole picture that reaches it at the
// end: an abort then leaves the picture partly written. Null withdraws; given only for exactly
// that picture and size.
void MP_SetPictureRestoredByCaller(const std::uint16_t* picture, int width, int height);
bool MP_PictureRestoredByCaller(const std::uint16_t* picture, int width, int height);

// The shared scratch block: grows on demand, keeps its content between users. A request that
// cannot be met gives null and frees the block; the next request tries again.
void* MP_GetScratchBuffer(std::uint64_t size);
// Requests above this many bytes fail as if memory ran out (all sizes are allowed unless set);
// lets a caller hold the engine to a memory budget and tests reach the out-of-memory paths.
void MP_SetScratchBufferLimit(std::uint64_t bytes);
void MP_FreeScratchBuffer();
// The size in bytes of the scratch block last asked for (0 when it is freed).
std::uint64_t MP_GetScratchBufferSize();

// Texture table. Pixel blocks are allocated with std::malloc; a slot frees its block with std::free.
#define MP_MAX_TEXTURES 1280
void MP_UI_SetTexture(int index, int width, int height, void* data, int bytesPerPixel);
// The display kind kept with a slot (read by the thumbnail drawing).
void MP_UI_SetTextureTag(int index, int tag);
void MP_AllocTextureSlot(int index, int width, int height, int bytesPerPixel, int tag);
void MP_UI_FreeTexture(int index);
void MP_UI_FreeAllTextures();
void* MP_GetTextureData(int index);
int MP_GetTextureWidth(int index);
int MP_GetTextureHeight(int index);
int MP_GetTextureTag(int index);
int MP_GetTextureBytesPerPixel(int index);
void MP_UI_SetTextureNeeded(int index, int mark);
int MP_UI_GetTextureNeeded(int index);
double MP_UI_GetTextureMemory();
// The pixel form of a slot's family: 3 (8-bit RGB) for every family the texture sets store as
// 8-bit RGB (fabric, cracks, paper, metal, puzzle, stone, vignette, frames, flags, motifs, the
// light textures, the micro structures 1000..1061 ...), else 6 (RGB48).
int MP_TextureSlotBytesPerPixel(int index);
// Empties every slot and clears its needed mark (engine initialisation).
void MP_ResetTextureTable();

// The sampler curve: 256 weights out of 16,384 for fractions k / 255.
void MP_UI_CalcZoomTable(int kind);
const int* MP_GetZoomTable();

// Video clock of the animated effects.
float MP_GetVideoFrameRate();
float MP_GetVideoTime();
void MP_ResetVideoClock();

// System queries.
void MP_GetDiskFreeSpace(const char* path, double* totalMB, double* freeMB);
void MP_GetMemoryInfo(float* totalMB, float* availableMB);

// ---- Work buffers of a mask generator ----

// A set of the two masks without the work image, for a mask generator (which reads no work image):
// the image is taken only afterwards by MP_AllocWorkImage, so it does not add to what the generator
// itself needs. A set of this size that has its image (or a kept one) is completed as
// MP_AllocWorkBuffers does; a new set has its first mask full. On failure no buffer is left.
void MP_AllocWorkMasks(int width, int height);
// Adds the work image to a set that has its first mask but no image; on failure the whole set is
// released, as if it could not be had.
void MP_AllocWorkImage();
