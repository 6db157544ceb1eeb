/*
 * Holds the process-wide state that the engine's operations share: the work image with its two
 * masks, a scratch block, the texture table, the zoom curve and the video clock, next to a few
 * system queries. Work buffers move between two sets: the live one behind the getters and a parked
 * one, which a request of the same size can take back instead of allocating. The scratch block
 * grows and is handed from user to user, so its content is whatever the last user left. Texture
 * slots own their pixel blocks. Picture mirrors are borrowed pointers that are compared and handed
 * back but not freed here.
 */
#include "engine/core/workbuffers.h"

#include "engine/core/settings.h"
#include "engine/masks/maskops.h"
#include "platform/diskspace.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{
// The image has three 16-bit samples per pixel and each mask has one. An empty set has null planes
// and size 0 x 0, the state FreeSet restores.
struct WorkSet
{
    std::uint16_t* image = nullptr;
    std::uint16_t* mask = nullptr;
    std::uint16_t* mask2 = nullptr;
    int width = 0;
    int height = 0;
};
WorkSet g_work; // the set the getters give
WorkSet g_kept; // a released set kept for the next request
// While true, MP_FreeWorkBuffers parks a set that has its image in g_kept instead of freeing it.
bool g_keepWork = false;
MP_WorkBufferAllocator g_workAllocator = nullptr;

// Both pointers belong to the caller. A record matches by pointer and size alone, so the pixels
// are not looked at.
struct PictureMirror
{
    const std::uint16_t* picture = nullptr;
    const std::uint16_t* mirror = nullptr;
    int width = 0;
    int height = 0;
};
PictureMirror g_mirror;
PictureMirror g_restoredByCaller; // only the picture and its size

void* g_scratch = nullptr;
// Stays 0 while g_scratch is null, so a request above 0 bytes cannot be answered with a missing
// block.
std::uint64_t g_scratchSize = 0;
std::uint64_t g_scratchLimit = ~std::uint64_t(0);

// A slot owns its block. Size -1 x -1 marks a slot without a picture.
struct TextureSlot
{
    void* data = nullptr;
    int width = -1;
    int height = -1;
    int bytesPerPixel = 0;
    int tag = -1;
    // A caller's mark, independent of the block: freeing the texture leaves it, and
    // MP_ResetTextureTable clears it.
    int needed = 0;
};
TextureSlot g_textures[MP_MAX_TEXTURES];

int g_zoomTable[256];
// The samplers must see a linear curve even before initialisation computes it.
[[maybe_unused]] const bool g_zoomTableReady = []
{
    // The same values as kind 1 of MP_UI_CalcZoomTable: k = 0 gives 0, k = 128 gives 8224 and k =
    // 255 gives 16384.
    for (int k = 0; k < 256; ++k)
        g_zoomTable[k] = static_cast<int>(static_cast<float>(k) / 255.0f * 16384.0f);
    return true;
}();

int g_videoFrameIndex = 0;
float g_videoFrameRate = 30.0f;

bool ValidTexture(int index)
{
    return index >= 0 && index < MP_MAX_TEXTURES;
}

std::size_t PixelCount(int width, int height)
{
    // Both factors are widened before the product: 50000 x 50000 is 2.5 billion, which a 32-bit
    // int cannot hold. Sizes must not be negative, as the cast would turn them into huge numbers.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Also fits a half-filled set, since std::free ignores null. Resetting the whole record keeps
// stale pointers and an old size from passing the tests of the next request.
void FreeSet(WorkSet& set)
{
    std::free(set.image);
    std::free(set.mask);
    std::free(set.mask2);
    set = WorkSet{};
}

// Whichever allocator is used, FreeSet releases the plane with std::free, so an installed
// allocator has to return blocks that std::free accepts.
std::uint16_t* AllocatePlane(std::size_t bytes)
{
    return static_cast<std::uint16_t*>(g_workAllocator ? g_workAllocator(bytes) : MP_AllocLarge(bytes));
}
} // namespace

void* MP_AllocLarge(std::size_t bytes)
{
    // No huge-page advice: the kernel clears a huge page in one fault, and the task that writes it
    // first holds up the whole round of rows it belongs to.
    return std::malloc(bytes);
}

// Handles three cases: a complete set of this size is left alone, a set lacking just its second
// mask gets that plane, and anything else is replaced by the parked set or by new planes.
void MP_AllocWorkBuffers(int width, int height)
{
    const bool sameSize = g_work.width == width && g_work.height == height;
    if (g_work.image && g_work.mask && g_work.mask2 && sameSize) return;
    bool fill = false;
    if (!(g_work.image && g_work.mask && sameSize))
    {
        // Buffers of another size would not match the image of this run.
        MP_FreeWorkBuffers();
        if (width <= 0 || height <= 0) return;
        // The live set is empty here, so the swap leaves g_kept empty. The parked set may lack its
        // second mask, which is then allocated below.
        if (g_kept.image && g_kept.mask && g_kept.width == width && g_kept.height == height)
            std::swap(g_work, g_kept);
        // Frees a parked set that did not fit before new planes are requested, so that the old and
        // new blocks do not take up memory together.
        FreeSet(g_kept);
        fill = true;
    }
    const std::size_t pixels = PixelCount(width, height);
    // Six bytes per pixel for the image and two per mask: 4000 x 3000 pixels need 72 + 24 + 24 =
    // 120 million bytes. Planes that are already present are skipped.
    if (!g_work.image) g_work.image = AllocatePlane(pixels * 6);
    if (!g_work.mask) g_work.mask = AllocatePlane(pixels * 2);
    if (!g_work.mask2) g_work.mask2 = AllocatePlane(pixels * 2);
    // All or nothing: if one plane is missing the others go too, even an image and first mask that
    // were already there when just the second mask was requested.
    if (!g_work.image || !g_work.mask || !g_work.mask2)
    {
        FreeSet(g_work);
        return;
    }
    g_work.width = width;
    g_work.height = height;
    // A set taken back from g_kept still holds the mask of its earlier run, so it is filled just
    // like a new one. A set that merely regained its second mask keeps its first.
    if (fill) MP_MT_FillGrey16(g_work.mask, width, height, 0xFFFF);
}

void MP_FreeWorkBuffers()
{
    // A set without an image is not worth parking, as a request takes back a parked set only if it
    // has both image and first mask. The older parked set is freed first, so the swap leaves the
    // live set empty.
    if (g_keepWork && g_work.image)
    {
        FreeSet(g_kept);
        std::swap(g_work, g_kept);
        return;
    }
    FreeSet(g_work);
}

void MP_FreeWorkMask2()
{
    std::free(g_work.mask2);
    // The null pointer tells MP_AllocWorkBuffers and MP_AllocWorkMasks that this plane has to be
    // allocated again.
    g_work.mask2 = nullptr;
}

void MP_KeepWorkBuffers(bool keep)
{
    g_keepWork = keep;
    // Switching off drops the parked set at once; the live set stays in use.
    if (!keep) FreeSet(g_kept);
}

void MP_FreeKeptWorkBuffers()
{
    FreeSet(g_kept);
}

void MP_SetWorkBufferAllocator(MP_WorkBufferAllocator allocator)
{
    // Applies to planes allocated from now on; planes already held are not touched.
    g_workAllocator = allocator;
}

void MP_SetPictureMirror(const std::uint16_t* picture, const std::uint16_t* mirror, int width, int height)
{
    // A null pointer, or a mirror that is the picture itself, clears the record, because such a
    // pair offers no second copy to read from.
    g_mirror = picture && mirror && picture != mirror ? PictureMirror{picture, mirror, width, height}
                                                      : PictureMirror{};
}

const std::uint16_t* MP_PictureMirror(const std::uint16_t* picture, int width, int height)
{
    const bool same =
        picture && picture == g_mirror.picture && width == g_mirror.width && height == g_mirror.height;
    return same ? g_mirror.mirror : nullptr;
}

// Compares the whole key, case included. A null key is tested first because std::strcmp must not
// be given one.
bool MP_HeadReadsPictureMirror(const char* key)
{
    static constexpr const char* kReaders[] = {"MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
                                               "MP_calcPixelSoftContour", "MP_calcPixelLuminanceContrast",
                                               "MP_calcPixelLocalContrast"};
    if (!key) return false;
    for (const char* reader : kReaders)
        if (std::strcmp(key, reader) == 0) return true;
    return false;
}

void MP_SetPictureRestoredByCaller(const std::uint16_t* picture, int width, int height)
{
    // Reuses the mirror record with a null mirror, as just the picture's identity and size matter
    // here.
    g_restoredByCaller = picture ? PictureMirror{picture, nullptr, width, height} : PictureMirror{};
}

bool MP_PictureRestoredByCaller(const std::uint16_t* picture, int width, int height)
{
    // The null test matters: a cleared record holds null and 0 x 0, so a null picture of size 0 x
    // 0 would otherwise match it.
    return picture && picture == g_restoredByCaller.picture && width == g_restoredByCaller.width &&
           height == g_restoredByCaller.height;
}

// The set keeps ownership of what these getters return. A pointer goes stale once its plane is
// freed, parked or replaced, so fetch it again after such a call.
std::uint16_t* MP_GetWorkImage()
{
    return g_work.image;
}
std::uint16_t* MP_GetWorkMask()
{
    return g_work.mask;
}
std::uint16_t* MP_GetWorkMask2()
{
    return g_work.mask2;
}
int MP_GetWorkWidth()
{
    return g_work.width;
}
int MP_GetWorkHeight()
{
    return g_work.height;
}

void* MP_GetScratchBuffer(std::uint64_t size)
{
    // A smaller request gets the present block as it is, which may be larger than asked for. The
    // limit is consulted when the block has to grow.
    if (size <= g_scratchSize) return g_scratch;
    // The old block is freed before the new one is requested, so both never exist at once. Growing
    // therefore loses the content and invalidates pointers handed out earlier.
    std::free(g_scratch);
    g_scratch = nullptr;
    g_scratchSize = 0;
    // The SIZE_MAX test matters where size_t has 32 bits: the cast below would cut the size and
    // give too small a block.
    if (size > g_scratchLimit || size > SIZE_MAX) return nullptr;
    g_scratch = MP_AllocLarge(static_cast<std::size_t>(size));
    // A failed request is forgotten: remembering its size would make every later, smaller
    // request fail as well.
    if (g_scratch) g_scratchSize = size;
    return g_scratch;
}

void MP_SetScratchBufferLimit(std::uint64_t bytes)
{
    g_scratchLimit = bytes;
}

void MP_FreeScratchBuffer()
{
    // With the keep setting on, block and size both stay, and later requests can reuse them.
    if (MP_GetKeepScratchBuffer()) return;
    std::free(g_scratch);
    g_scratch = nullptr;
    g_scratchSize = 0;
}

std::uint64_t MP_GetScratchBufferSize()
{
    return g_scratchSize;
}

// Takes over the block, which must be one std::free accepts. Passing the block the slot already
// holds just updates its size and form. Tag and needed mark stay as they are.
void MP_UI_SetTexture(int index, int width, int height, void* data, int bytesPerPixel)
{
    if (!ValidTexture(index)) return;
    TextureSlot& slot = g_textures[index];
    // The slot owns its block: a replaced one would otherwise be lost.
    if (slot.data && slot.data != data) std::free(slot.data);
    slot.data = data;
    slot.width = width;
    slot.height = height;
    slot.bytesPerPixel = bytesPerPixel;
}

void MP_UI_SetTextureTag(int index, int tag)
{
    if (ValidTexture(index)) g_textures[index].tag = tag;
}

void MP_AllocTextureSlot(int index, int width, int height, int bytesPerPixel, int tag)
{
    if (!ValidTexture(index)) return;
    // The old block goes first, so after a bad size or a failed allocation the slot is empty
    // rather than holding the previous picture. The new block's content is undefined.
    MP_UI_FreeTexture(index);
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return;
    void* data = std::malloc(PixelCount(width, height) * static_cast<std::size_t>(bytesPerPixel));
    if (!data) return;
    TextureSlot& slot = g_textures[index];
    slot.data = data;
    slot.width = width;
    slot.height = height;
    slot.tag = tag;
    slot.bytesPerPixel = bytesPerPixel;
}

void MP_UI_FreeTexture(int index)
{
    // A slot without a block is left entirely alone, including a tag set on it beforehand.
    if (!ValidTexture(index) || !g_textures[index].data) return;
    TextureSlot& slot = g_textures[index];
    std::free(slot.data);
    slot.data = nullptr;
    slot.width = -1;
    slot.height = -1;
    slot.tag = -1;
    slot.bytesPerPixel = 0;
}

void MP_UI_FreeAllTextures()
{
    // Tags, bytes per pixel and needed marks stay; MP_UI_GetTextureMemory skips these slots
    // because their data is null.
    for (TextureSlot& slot : g_textures)
    {
        std::free(slot.data);
        slot.data = nullptr;
        slot.width = -1;
        slot.height = -1;
    }
}

void MP_ResetTextureTable()
{
    for (TextureSlot& slot : g_textures)
    {
        std::free(slot.data);
        slot.data = nullptr;
        slot.width = -1;
        slot.height = -1;
        slot.needed = 0;
    }
}

int MP_TextureSlotBytesPerPixel(int index)
{
    // First and last slot of every family the texture sets store as 8-bit RGB.
    static constexpr int kEightBit[][2] = {
        {1, 1},       // moon
        {4, 31},      // fabric, cracks, paper, metal
        {33, 39},     // puzzle
        {46, 52},     // linen
        {200, 227},   // stone
        {240, 260},   // vignette
        {280, 291},   // double exposure
        {300, 329},   // film frames
        {340, 345},   // camera obscura
        {360, 391},   // flags
        {400, 403},   // waves
        {420, 429},   // motifs
        {480, 497},   // drawn motifs
        {510, 513},   // chalk
        {520, 527},   // fog
        {600, 623},   // glow
        {630, 653},   // light borders
        {680, 689},   // light errors
        {720, 737},   // fireworks
        {740, 763},   // spot lights
        {790, 799},   // light windows
        {930, 941},   // lasers
        {1000, 1061}, // micro structures
    };
    // Both ends of a range count: 1061 gives 3 and 1062 gives 6. An index in a gap, such as 32
    // between 4..31 and 33..39, also gives 6.
    for (const auto& range : kEightBit)
        if (index >= range[0] && index <= range[1]) return 3;
    return 6;
}

// For an index outside the table, this and the following getters answer as for an empty slot:
// null, -1 or 0.
void* MP_GetTextureData(int index)
{
    return ValidTexture(index) ? g_textures[index].data : nullptr;
}
int MP_GetTextureWidth(int index)
{
    return ValidTexture(index) ? g_textures[index].width : -1;
}
int MP_GetTextureHeight(int index)
{
    return ValidTexture(index) ? g_textures[index].height : -1;
}
int MP_GetTextureTag(int index)
{
    return ValidTexture(index) ? g_textures[index].tag : -1;
}
int MP_GetTextureBytesPerPixel(int index)
{
    return ValidTexture(index) ? g_textures[index].bytesPerPixel : 0;
}

void MP_UI_SetTextureNeeded(int index, int mark)
{
    if (ValidTexture(index)) g_textures[index].needed = mark;
}

int MP_UI_GetTextureNeeded(int index)
{
    return ValidTexture(index) ? g_textures[index].needed : 0;
}

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    // Slots without a block are skipped, as their size may be -1. The product is formed in 64 bits
    // and summed as bytes.
    for (const TextureSlot& slot : g_textures)
        if (slot.data)
            total +=
                static_cast<double>(static_cast<std::int64_t>(slot.width) * slot.height * slot.bytesPerPixel);
    return total;
}

// Evaluates one of six curves at x = k / 255 and stores it as 0..16384. The curves are built
// around the middle: s is the side of 0.5 that x lies on and a its distance from there, scaled to
// 0..1. An unknown kind leaves d at 0 and so fills the table with zeros.
void MP_UI_CalcZoomTable(int kind)
{
    const float pi = 3.1415927f;
    for (int k = 0; k < 256; ++k)
    {
        const float x = static_cast<float>(k) / 255.0f;
        // No k gives exactly 0.5 (127 / 255 lies below, 128 / 255 above), so s is -1 or 1 for
        // every entry.
        const float s = x > 0.5f ? 1.0f : (x < 0.5f ? -1.0f : 0.0f);
        const float a = 2.0f * std::fabs(x - 0.5f);
        float d = 0.0f;
        switch (kind)
        {
        case 1:
            d = x;
            break;
        case 2:
            // The root is steep around the middle and flattens towards both ends: k = 191 has a =
            // 0.498 and d = 0.853, stored as 13973, where the linear curve stores 12271.
            d = (s * std::sqrt(a) + 1.0f) / 2.0f;
            break;
        case 3:
            d = (s * std::pow(a, 0.333f) + 1.0f) / 2.0f;
            break;
        case 4:
            // Half a sine wave from -pi/2 to pi/2, moved to 0..1: flat at both ends and steepest
            // in the middle. Kinds 5 and 6 send the root curves through the same sine.
            d = (std::sin((x - 0.5f) * pi) + 1.0f) / 2.0f;
            break;
        case 5:
            d = (std::sin(s * std::sqrt(a) * pi / 2.0f) + 1.0f) / 2.0f;
            break;
        case 6:
            d = (std::sin(s * std::pow(a, 0.333f) * pi / 2.0f) + 1.0f) / 2.0f;
            break;
        default:
            break;
        }
        // Keeps rounding in the root and sine from leaving the 0..16384 range.
        d = d < 0.0f ? 0.0f : (d > 1.0f ? 1.0f : d);
        g_zoomTable[k] = static_cast<int>(d * 16384.0f);
    }
    if (MP_UI_GetVerbose()) std::printf("MP_UI_CalcZoomTable: %d\r\n", kind);
}

const int* MP_GetZoomTable()
{
    return g_zoomTable;
}

float MP_GetVideoFrameRate()
{
    return g_videoFrameRate;
}

float MP_GetVideoTime()
{
    // The lower bound keeps a zero or negative rate out of the division. Frame 45 at rate 30 gives
    // 1.5.
    const float rate = g_videoFrameRate < 0.001f ? 0.001f : g_videoFrameRate;
    return static_cast<float>(g_videoFrameIndex) / rate;
}

void MP_ResetVideoClock()
{
    g_videoFrameIndex = 0;
    g_videoFrameRate = 30.0f;
}

void MP_GetDiskFreeSpace(const char* path, double* totalMB, double* freeMB)
{
    double total = 0.0;
    double free = 0.0;
    // A null path counts as a failed query, and both results are then -1. Either output pointer
    // may be null.
    const bool ok = path && Platform::DiskSpace(QString::fromUtf8(path), &total, &free);
    if (totalMB) *totalMB = ok ? total / 1048576.0 : -1.0;
    if (freeMB) *freeMB = ok ? free / 1048576.0 : -1.0;
}

void MP_GetMemoryInfo(float* totalMB, float* availableMB)
{
    // These are fixed figures, not measurements of the machine.
    if (totalMB) *totalMB = 2048.0f;
    if (availableMB) *availableMB = 1400.0f;
}

void MP_AllocWorkMasks(int width, int height)
{
    const bool sameSize = g_work.width == width && g_work.height == height;
    const bool keptFits = g_kept.image && g_kept.mask && g_kept.width == width && g_kept.height == height;
    // Left to MP_AllocWorkBuffers when the live set already has image and first mask in this size,
    // or when no live mask fits but the parked set does.
    if ((g_work.image && g_work.mask && sameSize) || (!(g_work.mask && sameSize) && keptFits))
    {
        MP_AllocWorkBuffers(width, height);
        return;
    }
    if (!(g_work.mask && sameSize))
    {
        // The order matters: MP_FreeWorkBuffers may park the old set, and FreeSet then releases it
        // as well, so no old plane takes up memory beside the generator's own.
        MP_FreeWorkBuffers();
        FreeSet(g_kept);
        if (width <= 0 || height <= 0) return;
        g_work.mask = AllocatePlane(PixelCount(width, height) * 2);
        if (g_work.mask) MP_MT_FillGrey16(g_work.mask, width, height, 0xFFFF);
    }
    if (g_work.mask && !g_work.mask2) g_work.mask2 = AllocatePlane(PixelCount(width, height) * 2);
    if (!g_work.mask || !g_work.mask2)
    {
        FreeSet(g_work);
        return;
    }
    // The size is recorded although there is no image yet, because MP_AllocWorkImage takes its
    // dimensions from here.
    g_work.width = width;
    g_work.height = height;
}

// The way to add the image without losing the masks: MP_AllocWorkBuffers would replace a set that
// has no image. Does nothing when there is no first mask or the image is present.
void MP_AllocWorkImage()
{
    if (!g_work.mask || g_work.image) return;
    g_work.image = AllocatePlane(PixelCount(g_work.width, g_work.height) * 6);
    if (!g_work.image) FreeSet(g_work);
}
