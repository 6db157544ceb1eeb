/*
 * Checks the 16-bit mask operations on small planes whose results can be worked out by hand, and
 * on repeatable noise where two runs are compared instead. The operations tested for erosion,
 * dilation, median and smoothing write back into the plane they are given, so a test makes a fresh
 * or copied plane for each run. The thread count and the scratch limit are set through calls that
 * take no object and so outlast a test; the tests that change them put them back at the end. The
 * overlay tests render into separate 32-bit pixels and use preset values to show which pixels were
 * left alone.
 */
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/image/grey16.h"
#include "engine/masks/maskops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;

// Integer division puts the spike at the true centre only for odd sides: 5 x 5 gives index 2 * 5 +
// 2 = 12, the index the tests read.
Plane Spike(int w, int h, std::uint16_t value)
{
    Plane m(static_cast<std::size_t>(w) * h, 0);
    m[(h / 2) * w + w / 2] = value;
    return m;
}

// The same seed gives the same plane, so runs can be compared exactly. The state wraps modulo 2^32
// by unsigned arithmetic, and the upper 16 bits are taken because the low bits of such a generator
// repeat after short periods.
Plane Noise(int w, int h, std::uint32_t seed)
{
    Plane m(static_cast<std::size_t>(w) * h);
    for (std::uint16_t& v : m)
    {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    return m;
}
} // namespace

TEST(MaskErodeDilate, SingleFullPixelSpreadsByTheNeighbourWeights)
{
    Plane eroded = Spike(5, 5, 65535);
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, eroded.data()), 0);
    EXPECT_EQ(eroded[12], 675); // 65535 / 97
    // A direct neighbour stays at 0: erosion lowers the spike and spreads nothing.
    EXPECT_EQ(eroded[11], 0);

    Plane dilated = Spike(5, 5, 65535);
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, 5, 5, dilated.data()), 0);
    EXPECT_EQ(dilated[12], 65535);
    // In a 5-wide plane the neighbours of 12 are 7 and 17 above and below, 11 and 13 beside it.
    // 61680 is 16/17 of 65535; the diagonal ones get 58253, which is 8/9 of it rounded down.
    for (int edge : {7, 11, 13, 17})
        EXPECT_EQ(dilated[edge], 61680) << edge;
    for (int corner : {6, 8, 16, 18})
        EXPECT_EQ(dilated[corner], 58253) << corner;
    // Index 0 lies two steps away diagonally, beyond the reach of one pass.
    EXPECT_EQ(dilated[0], 0);

    // A flat plane must come back unchanged, borders included, so pixels missing beyond the edge
    // may not count as 0.
    Plane flat(5 * 4, 4242);
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(3, 5, 4, flat.data()), 0);
    EXPECT_EQ(flat, Plane(20, 4242));
}

TEST(MaskErodeDilate, PassCountsEndInTheMaskAndErrorsComeInOrder)
{
    // Every pass count must land in the mask, whichever buffer the last pass wrote.
    Plane once = Spike(7, 7, 65535);
    MP_MT_CalcSPGrey16Dilate(1, 7, 7, once.data());
    for (int passes : {2, 3})
    {
        // `once` already holds one pass, so the loop from 1 adds passes - 1 single calls. Two and
        // three passes cover both an even and an odd count.
        Plane step = once;
        for (int i = 1; i < passes; ++i)
            MP_MT_CalcSPGrey16Dilate(1, 7, 7, step.data());
        Plane all = Spike(7, 7, 65535);
        ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(passes, 7, 7, all.data()), 0);
        EXPECT_EQ(all, step) << passes;
    }
    Plane m(4, 1);
    // Size and pointer are both bad here, and -2 shows that the null pointer is reported before
    // the empty size.
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 0, 0, nullptr), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 0, 2, m.data()), -7);
    // The scratch buffer is released before the limit drops, so that one kept from earlier calls
    // cannot serve the request and hide the failure.
    MP_FreeScratchBuffer();
    MP_SetScratchBufferLimit(4);
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 2, 2, m.data()), -1);
    // The limit would otherwise still hold for later tests that need scratch memory.
    MP_SetScratchBufferLimit(~std::uint64_t(0));
}

TEST(MaskErodeDilate, OneThreadGivesThePictureOfEight)
{
    // The 41 rows do not divide evenly by 8, so the threads get unequal shares. With two passes, a
    // share that read rows a neighbour had already changed would show up as a difference.
    const Plane noise = Noise(67, 41, 7);
    for (auto op : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate, MP_MT_CalcGrey16Median3x3})
    {
        Plane one = noise, eight = noise;
        MP_SetThreadCount(1);
        op(2, 67, 41, one.data());
        MP_SetThreadCount(8);
        op(2, 67, 41, eight.data());
        EXPECT_EQ(one, eight);
    }
    MP_SetThreadCount(1);
}

TEST(MaskPaste, KindsCombineDestinationAndSource)
{
    const Plane source = {100, 5000, 60000};
    struct Case
    {
        int kind;
        Plane expected;
    };
    // Against a destination of 1000, kind 0 copies the source, 1 keeps the larger value, 2 the
    // smaller, 3 the absolute difference (|100 - 1000| = 900), and 4 leaves the destination as it
    // is.
    for (const Case& c :
         {Case{0, {100, 5000, 60000}}, Case{1, {1000, 5000, 60000}}, Case{2, {100, 1000, 1000}},
          Case{3, {900, 4000, 59000}}, Case{4, {1000, 1000, 1000}}})
    {
        Plane d(3, 1000);
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.kind, 3, 1, source.data(), d.data()), 0);
        EXPECT_EQ(d, c.expected) << c.kind;
    }
    // Source and destination may be the same buffer; the difference of a plane with itself is 0
    // everywhere.
    Plane self = Noise(9, 9, 3);
    ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 9, 9, self.data(), self.data()), 0);
    EXPECT_EQ(self, Plane(81, 0));
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 3, 1, nullptr, self.data()), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 3, 0, source.data(), self.data()), -7);
}

TEST(MaskSmooth, KernelFollowsTheLongerSide)
{
    const Plane noise = Noise(1000, 800, 11);
    for (const auto& [strong, kernel, passes] : {std::tuple{0, 6, 2}, std::tuple{1, 18, 3}})
    {
        Plane smoothed = noise, expected = noise;
        ASSERT_EQ(MP_UI_SmoothGrey16Mask(strong, 1000, 800, smoothed.data()), 0);
        // The reference blur runs in place too, with the kernel and pass count written out, so a
        // change to either in the smoothing shows up here.
        MP_MT_BlurUnsignedShortBufferKernelSize(kernel, passes, 1000, 800, expected.data(), expected.data(),
                                                2, 2);
        EXPECT_EQ(smoothed, expected) << "strong " << strong;
    }
    // Here the size is checked before the pointer, the reverse of the erosion above: an empty size
    // with a null mask gives -7, not -2.
    EXPECT_EQ(MP_UI_SmoothGrey16Mask(0, 0, 5, nullptr), -7);
    EXPECT_EQ(MP_UI_SmoothGrey16Mask(0, 5, 5, nullptr), -2);
}

TEST(MaskOverlay, TableTintAndClipping)
{
    // The high bytes are 00, 80, FF in the first row and 40, 40, C0 in the second.
    const Plane mask = {0, 0x8000, 0xFFFF, 0x4000, 0x40FF, 0xC000};
    // Alpha mode off, gamma 1, white: opaque grey of the high byte.
    std::vector<std::uint32_t> out(6, 0xDEADBEEF);
    MP_MT_RenderMaskOverlay(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(out[0], 0xFF000000u);
    EXPECT_EQ(out[2], 0xFFFEFEFEu); // (255 * 255) >> 8
    EXPECT_EQ(out[3], out[4]);      // only the high byte counts
    // Alpha mode on with a pure red tint: alpha and red follow the value.
    MP_MT_RenderMaskOverlay(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), out.data(), 1, 1.0f, 255, 0, 0);
    EXPECT_EQ(out[2], 0xFFFE0000u);
    // Alpha takes the high byte 0x80 itself, without the tint's multiply and shift that turn 255
    // into 254 in the red channel.
    EXPECT_EQ(out[1] >> 24, 128u);

    // A rectangle larger than the output stays inside the output.
    std::vector<std::uint32_t> small(2 * 1 + 1, 0x12345678);
    MP_MT_RenderMaskOverlay(3, 2, 0, 0, 3, 2, 2, 1, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    // The third element is a guard behind the 2 x 1 output. Pixel 1 has high byte 128, and (128 *
    // 255) >> 8 = 127 = 0x7F.
    EXPECT_EQ(small[1], 0xFF7F7F7Fu);
    EXPECT_EQ(small[2], 0x12345678u);
    // Left beyond right renders nothing; an offset rectangle starts at the output's origin.
    std::vector<std::uint32_t> none(6, 7);
    MP_MT_RenderMaskOverlay(3, 2, 2, 0, 1, 2, 3, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(none, std::vector<std::uint32_t>(6, 7));
    MP_MT_RenderMaskOverlay(3, 2, 2, 1, 3, 2, 3, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    // The rectangle holds only the mask pixel in column 2 of row 1, 0xC000: (192 * 255) >> 8 = 191
    // = 0xBF, written to output pixel 0.
    EXPECT_EQ(none[0], 0xFFBFBFBFu);
    EXPECT_EQ(none[1], 7u);
}

TEST(MaskOverlay, ScaleToImageAreaOnlyShrinks)
{
    EXPECT_FLOAT_EQ(MP_UI_ScaleToImageArea(10.0f, 6000, 4000), 10.0f);
    EXPECT_FLOAT_EQ(MP_UI_ScaleToImageArea(10.0f, 12000, 8000), 10.0f);
    // A quarter of the 6000 x 4000 area halves the value, so it follows the square root of the
    // area; four times that area leaves it at 10.
    EXPECT_FLOAT_EQ(MP_UI_ScaleToImageArea(10.0f, 3000, 2000), 5.0f);
}
