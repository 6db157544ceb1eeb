#include "engine/core/workbuffers.h"

#include "engine/core/settings.h"
#include "platform/diskspace.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

TEST(WorkBuffers, AllocatedForTheImageOfTheRun)
{
    MP_FreeWorkBuffers();
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
    MP_AllocWorkBuffers(40, 30);
    ASSERT_NE(MP_GetWorkImage(), nullptr);
    ASSERT_NE(MP_GetWorkMask2(), nullptr);
    for (int i = 0; i < 40 * 30; ++i)
        ASSERT_EQ(MP_GetWorkMask()[i], 0xFFFF);
    MP_GetWorkMask()[5] = 12;
    MP_AllocWorkBuffers(40, 30); // same size: the buffers and their content stay
    EXPECT_EQ(MP_GetWorkMask()[5], 12);

    MP_AllocWorkBuffers(80, 60); // a larger image gets buffers of its size
    EXPECT_EQ(MP_GetWorkWidth(), 80);
    EXPECT_EQ(MP_GetWorkHeight(), 60);
    EXPECT_EQ(MP_GetWorkMask()[80 * 60 - 1], 0xFFFF);

    MP_FreeWorkBuffers();
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
    EXPECT_EQ(MP_GetWorkMask(), nullptr);
    EXPECT_EQ(MP_GetWorkWidth(), 0);
    EXPECT_EQ(MP_GetWorkHeight(), 0);
}

TEST(ScratchBuffer, GrowsOnlyForLargerRequests)
{
    MP_FreeScratchBuffer();
    void* a = MP_GetScratchBuffer(1000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(100), a);
    EXPECT_EQ(MP_GetScratchBuffer(0), a);
    void* b = MP_GetScratchBuffer(2000);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(1500), b);
    MP_FreeScratchBuffer();
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);

    // A request that cannot be met is forgotten: the next, smaller one gets a block.
    EXPECT_EQ(MP_GetScratchBuffer(std::uint64_t{1} << 62), nullptr);
    EXPECT_NE(MP_GetScratchBuffer(100), nullptr);
    // Above the limit a request fails as if memory ran out; one within it gets a block.
    MP_SetScratchBufferLimit(50);
    EXPECT_EQ(MP_GetScratchBuffer(200), nullptr);
    EXPECT_NE(MP_GetScratchBuffer(10), nullptr);
    MP_SetScratchBufferLimit(~std::uint64_t(0));
    MP_FreeScratchBuffer();
}

TEST(TextureTable, IndicesOutsideTheTableAreRefused)
{
    for (int index : {-1, MP_MAX_TEXTURES, 5000})
    {
        MP_AllocTextureSlot(index, 4, 4, 3, 9);
        MP_UI_SetTextureNeeded(index, 1);
        void* data = std::malloc(12);
        MP_UI_SetTexture(index, 2, 2, data, 3);
        std::free(data); // the refused slot must not have taken it
        EXPECT_EQ(MP_GetTextureData(index), nullptr) << index;
        EXPECT_EQ(MP_GetTextureWidth(index), -1) << index;
        EXPECT_EQ(MP_GetTextureHeight(index), -1) << index;
        EXPECT_EQ(MP_UI_GetTextureNeeded(index), 0) << index;
        MP_UI_FreeTexture(index);
    }
}

TEST(TextureTable, SlotLifecycle)
{
    MP_UI_FreeAllTextures();
    MP_UI_FreeTexture(5); // empty slot: nothing happens
    EXPECT_EQ(MP_GetTextureData(5), nullptr);

    MP_AllocTextureSlot(5, 4, 2, 3, 17);
    ASSERT_NE(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), 4);
    EXPECT_EQ(MP_GetTextureTag(5), 17);
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 24.0);

    // The slot takes over a new block (freeing the one it held) and keeps its tag.
    void* data = std::malloc(2 * 2 * 4);
    MP_UI_SetTexture(5, 2, 2, data, 4);
    EXPECT_EQ(MP_GetTextureData(5), data);
    EXPECT_EQ(MP_GetTextureTag(5), 17);
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 16.0);

    MP_UI_SetTextureNeeded(5, 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 1);

    MP_UI_FreeTexture(5);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_GetTextureTag(5), -1);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(5), 0);
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 0.0);

    MP_AllocTextureSlot(7, 2, 2, 6, 3);
    MP_UI_FreeAllTextures();
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureHeight(7), -1);
    EXPECT_EQ(MP_GetTextureTag(7), 3); // tag and size per pixel stay
}

TEST(ZoomTable, Kinds)
{
    MP_UI_CalcZoomTable(1);
    const int* t = MP_GetZoomTable();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 64);
    EXPECT_EQ(t[128], 8224);
    EXPECT_EQ(t[255], 16384);

    for (int kind = 2; kind <= 6; ++kind)
    {
        MP_UI_CalcZoomTable(kind);
        EXPECT_EQ(t[0], 0) << kind;
        EXPECT_EQ(t[255], 16384) << kind;
        for (int k = 1; k < 256; ++k)
            ASSERT_GE(t[k], t[k - 1]) << kind << " " << k;
    }
    MP_UI_CalcZoomTable(0);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(t[k], 0);
    MP_UI_CalcZoomTable(1);
}

TEST(SystemQueries, DiskSpaceAndMemory)
{
    double total = 0, free = 0;
    MP_GetDiskFreeSpace("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(total, free);
    MP_GetDiskFreeSpace("/no/such/folder/here", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_GetDiskFreeSpace(nullptr, &total, &free);
    EXPECT_EQ(free, -1.0);
    // The work-buffer check sees the space a user may write, not the root's reserve with it.
    Platform::SetVolumeQueryForTests(
        [](const QString&, Platform::VolumeBlocks* blocks)
        {
            *blocks = {1048576, 100, 90, 10};
            return true;
        });
    MP_GetDiskFreeSpace("/", &total, &free);
    TestSupport::UseRoomyDisk();
    EXPECT_EQ(total, 100.0);
    EXPECT_EQ(free, 10.0);

    float ram = 0, avail = 0;
    MP_GetMemoryInfo(&ram, &avail);
    EXPECT_EQ(ram, 2048.0f);
    EXPECT_EQ(avail, 1400.0f);
    MP_GetMemoryInfo(nullptr, nullptr);

    EXPECT_EQ(MP_GetVideoTime(), 0.0f);
    EXPECT_EQ(MP_GetVideoFrameRate(), 30.0f);
}

namespace
{
// Counts the work buffers' allocations; the one numbered failAt (from 1) fails.
int g_allocations = 0;
int g_failAt = 0;

void* CountingAllocator(std::size_t bytes)
{
    return ++g_allocations == g_failAt ? nullptr : std::malloc(bytes);
}

class KeptWorkBuffers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_FreeWorkBuffers();
        g_allocations = 0;
        g_failAt = 0;
        MP_SetWorkBufferAllocator(CountingAllocator);
        MP_KeepWorkBuffers(true);
    }
    void TearDown() override
    {
        MP_KeepWorkBuffers(false);
        MP_FreeWorkBuffers();
        MP_SetWorkBufferAllocator(nullptr);
    }

    static bool MaskFull(int pixels)
    {
        return std::all_of(MP_GetWorkMask(), MP_GetWorkMask() + pixels,
                           [](std::uint16_t v) { return v == 0xFFFF; });
    }
    static bool NoneLeft()
    {
        return !MP_GetWorkImage() && !MP_GetWorkMask() && !MP_GetWorkMask2() && MP_GetWorkWidth() == 0;
    }
};
} // namespace

TEST_F(KeptWorkBuffers, ARequestOfTheKeptSizeTakesTheBlocksWithAFullMask)
{
    constexpr int w = 37, h = 23;
    for (const int threads : {1, 3, 8})
    {
        SCOPED_TRACE(threads);
        MP_SetThreadCount(threads);
        MP_FreeKeptWorkBuffers();
        g_allocations = 0;
        MP_AllocWorkBuffers(w, h);
        ASSERT_EQ(g_allocations, 3);
        std::fill(MP_GetWorkMask(), MP_GetWorkMask() + w * h, 7);
        MP_FreeWorkBuffers();
        EXPECT_TRUE(NoneLeft()) << "released for its user";

        MP_AllocWorkBuffers(w, h);
        EXPECT_EQ(g_allocations, 3) << "the kept blocks serve again";
        ASSERT_NE(MP_GetWorkMask2(), nullptr);
        EXPECT_TRUE(MaskFull(w * h)) << "as full as a new set's";
        MP_FreeWorkBuffers();
    }
    MP_SetThreadCount(1);

    // Another size allocates anew; so does a request after the kept blocks were freed.
    g_allocations = 3;
    MP_AllocWorkBuffers(w + 1, h);
    EXPECT_EQ(g_allocations, 6);
    EXPECT_TRUE(MaskFull((w + 1) * h));
    MP_FreeWorkBuffers();
    MP_FreeKeptWorkBuffers();
    MP_AllocWorkBuffers(w + 1, h);
    EXPECT_EQ(g_allocations, 9);
}

TEST_F(KeptWorkBuffers, TheSecondMaskReturnsAloneAndTheMaskBuiltSoFarStays)
{
    MP_AllocWorkBuffers(8, 4);
    MP_GetWorkMask()[3] = 12;
    std::uint16_t* image = MP_GetWorkImage();
    MP_FreeWorkMask2();
    EXPECT_EQ(MP_GetWorkMask2(), nullptr);
    EXPECT_EQ(MP_GetWorkImage(), image);
    MP_AllocWorkBuffers(8, 4);
    EXPECT_EQ(g_allocations, 4);
    ASSERT_NE(MP_GetWorkMask2(), nullptr);
    EXPECT_EQ(MP_GetWorkImage(), image);
    EXPECT_EQ(MP_GetWorkMask()[3], 12);
}

TEST_F(KeptWorkBuffers, AFailedAllocationLeavesNoBufferAndNothingKept)
{
    // Each block of a new set, and the second mask of a kept set taken again (the fourth block).
    for (const int failAt : {1, 2, 3, 4})
    {
        SCOPED_TRACE(failAt);
        MP_FreeWorkBuffers();
        MP_FreeKeptWorkBuffers();
        g_allocations = 0;
        g_failAt = failAt;
        if (failAt == 4)
        {
            MP_AllocWorkBuffers(8, 4);
            MP_FreeWorkMask2();
            MP_FreeWorkBuffers();
        }
        MP_AllocWorkBuffers(8, 4);
        EXPECT_TRUE(NoneLeft());
        MP_FreeWorkBuffers();
        g_failAt = 0;
        const int before = g_allocations;
        MP_AllocWorkBuffers(8, 4);
        EXPECT_EQ(g_allocations, before + 3) << "nothing was kept";
        EXPECT_TRUE(MaskFull(8 * 4));
    }
}

// A mask generator's set: the two masks first, the image only after the generator. The mask the
// generator built stays when the image comes; a failure at any block leaves no set behind.
TEST_F(KeptWorkBuffers, MasksFirstAndTheImageAfterTheGenerator)
{
    MP_AllocWorkMasks(8, 4);
    EXPECT_EQ(g_allocations, 2);
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
    ASSERT_NE(MP_GetWorkMask2(), nullptr);
    EXPECT_TRUE(MaskFull(8 * 4));
    MP_GetWorkMask()[3] = 12;
    MP_FreeWorkMask2();
    MP_AllocWorkImage();
    EXPECT_EQ(g_allocations, 3);
    ASSERT_NE(MP_GetWorkImage(), nullptr);
    EXPECT_EQ(MP_GetWorkMask()[3], 12);
    EXPECT_EQ(MP_GetWorkWidth(), 8);

    // A later generator of the run finds the whole set and only gets its second mask back; the
    // image is there already.
    MP_AllocWorkMasks(8, 4);
    MP_AllocWorkImage();
    EXPECT_EQ(g_allocations, 4);
    EXPECT_EQ(MP_GetWorkMask()[3], 12);

    // Kept for the next part, the set is taken whole, with a full mask.
    MP_FreeWorkBuffers();
    MP_AllocWorkMasks(8, 4);
    EXPECT_EQ(g_allocations, 4);
    EXPECT_NE(MP_GetWorkImage(), nullptr);
    EXPECT_TRUE(MaskFull(8 * 4));

    for (const int failAt : {1, 2, 3})
    {
        SCOPED_TRACE(failAt);
        MP_FreeWorkBuffers();
        MP_FreeKeptWorkBuffers();
        g_allocations = 0;
        g_failAt = failAt;
        MP_AllocWorkMasks(8, 4);
        MP_AllocWorkImage();
        EXPECT_TRUE(NoneLeft());
        g_failAt = 0;
    }
}
