/*
 * Runs the mask effects on small synthetic pictures and checks the masks they leave in the global
 * work buffers, along with the picture itself. A test fills a parameter record, allocates work
 * buffers of the picture's size, calls an effect head and reads the first work mask, or the second
 * one for the new mask alone. A new mask is combined with what the first mask already holds, so
 * independent runs need freshly allocated buffers. Thread count and panorama mode are global too
 * and are set back after use. Later tests find the heads by key through the dispatcher's table
 * instead of calling them directly.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/masks/maskgen.h"
#include "engine/masks/maskops.h"
#include "test_nlm_support.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

using Plane = std::vector<std::uint16_t>;

// Size of the pictures from Halves and of the fixture's work buffers; the two must agree, because
// Mask() indexes rows by kW.
constexpr int kW = 16;
constexpr int kH = 8;

// Left half one colour, right half another.
Plane Halves(const std::uint16_t (&left)[3], const std::uint16_t (&right)[3])
{
    Plane image(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i)
        for (int c = 0; c < 3; ++c)
            image[3 * i + c] = (i % kW) < kW / 2 ? left[c] : right[c];
    return image;
}

// Zeroes every slider and then sets luminance weights that add up to 1, so a test only has to fill
// in the sliders it cares about.
Params Record()
{
    Params params{};
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.previewscalingfactor = 1.0f;
    return params;
}

const std::uint16_t kSkin[3] = {65535, 54066, 42598}; // hue 30 degrees, saturation 0.35
const std::uint16_t kBlue[3] = {13107, 19660, 58981};
const std::uint16_t kGrass[3] = {20000, 52000, 15000};

// Gives each test new work buffers of kW by kH and frees them afterwards, so no mask carries over
// into the next test. Mask(x, y) reads the first work mask row by row: Mask(1, 2) is entry 33.
class MaskGenerators : public ::testing::Test
{
protected:
    void SetUp() override { MP_AllocWorkBuffers(kW, kH); }
    void TearDown() override { MP_FreeWorkBuffers(); }

    std::uint16_t Mask(int x, int y) const { return MP_GetWorkMask()[y * kW + x]; }
};

} // namespace

TEST_F(MaskGenerators, LikelihoodMasksCoverTheirColourOnly)
{
    Plane image = Halves(kSkin, kBlue);
    const Plane before = image;
    Params params = Record();
    params.p[0][0] = 0.75f;
    ASSERT_EQ(MP_calcPixelMaskSkin(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    // Input and output are the same buffer, so this also shows that nothing is painted into the
    // picture while the overlay slider is zero.
    EXPECT_EQ(image, before);
    for (int y = 0; y < kH; ++y)
    {
        // The columns checked are 0, 6, 9 and 15. Columns 7 and 8, which touch the colour border,
        // are left out.
        EXPECT_GT(Mask(0, y), 65000);
        EXPECT_GT(Mask(kW / 2 - 2, y), 65000);
        EXPECT_EQ(Mask(kW / 2 + 1, y), 0);
        EXPECT_EQ(Mask(kW - 1, y), 0);
    }

    // The skin mask has left the right half at zero. Without new buffers the grass mask would be
    // intersected with it and could not rise there.
    MP_FreeWorkBuffers();
    MP_AllocWorkBuffers(kW, kH);
    Plane grass = Halves(kBlue, kGrass);
    params.p[0][0] = 0.95f;
    ASSERT_EQ(MP_calcPixelMaskGrass(kW, kH, grass.data(), grass.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 3), 0);
    EXPECT_GT(Mask(kW - 1, 3), 30000);
}

TEST_F(MaskGenerators, NewMaskIntersectsTheAccumulatedOne)
{
    // 30000 stands for a mask from an earlier step. On the skin side the new value is above 65000,
    // so 30000 remains; on the blue side the new value is 0 and wins. The second mask keeps the
    // new mask before this combination, which the last check reads.
    std::fill(MP_GetWorkMask(), MP_GetWorkMask() + kW * kH, 30000);
    Plane image = Halves(kSkin, kBlue);
    Params params = Record();
    params.p[0][0] = 0.75f;
    ASSERT_EQ(MP_calcPixelMaskSkin(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 0), 30000);
    EXPECT_EQ(Mask(kW - 1, 0), 0);
    EXPECT_GT(MP_GetWorkMask2()[0], 65000);
}

TEST_F(MaskGenerators, ColourMaskIsFullOnTheTargetColour)
{
    Plane image = Halves(kSkin, kBlue);
    Params params = Record();
    params.p[0][0] = 0.5f; // linear curve
    params.p[2][0] = 0.5f; // no brightness lift
    // The target colour is given as fractions of 65535, here exactly the blue of the right half.
    // Blue pixels therefore reach 65532, the top of the stretched range, and the skin half falls
    // to 0.
    params.p[5][2] = kBlue[0] / 65535.0f;
    params.p[5][3] = kBlue[1] / 65535.0f;
    params.p[5][4] = kBlue[2] / 65535.0f;
    ASSERT_EQ(MP_calcPixelMaskColor(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 0), 0);
    EXPECT_EQ(Mask(kW - 1, kH - 1), 65532);
}

TEST_F(MaskGenerators, GradationMaskFollowsItsCurveOverTheLuminance)
{
    Plane ramp(kW * kH * 3);
    // Grey rises from 0 at the first pixel to 65535 at the last, in reading order across the rows,
    // so the mask can be checked as one sequence of 128 values.
    for (int i = 0; i < kW * kH; ++i)
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] =
            static_cast<std::uint16_t>(i * 65535 / (kW * kH - 1));
    Params params = Record();
    params.p[1][0] = 0.5f;
    // The curve is six points stored as x, y pairs in p[4], with x in steps of 0.2. It is
    // symmetric about (0.5, 0.5): pixel 64 has grey 33025, just above one half, so its mask value
    // has to lie near 32766.
    const float rise[6] = {0, 0.1f, 0.35f, 0.65f, 0.9f, 1};
    for (int i = 0; i < 6; ++i)
    {
        params.p[4][2 * i] = 0.2f * static_cast<float>(i);
        params.p[4][2 * i + 1] = rise[i];
    }
    ASSERT_EQ(MP_calcPixelMaskGradation(kW, kH, ramp.data(), ramp.data(), 6, 6, &params), 0);
    const std::uint16_t* mask = MP_GetWorkMask();
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[kW * kH - 1], 65532);
    for (int i = 1; i < kW * kH; ++i)
        ASSERT_GE(mask[i], mask[i - 1]) << i;
    EXPECT_NEAR(mask[kW * kH / 2], 32766, 3000);
}

TEST(MaskGeneratorsWithoutWorkBuffers, ReturnZeroPointerAndChangeNothing)
{
    // Earlier tests may have left buffers behind; the -2 is only expected when there are none.
    MP_FreeWorkBuffers();
    Plane image = Halves(kSkin, kBlue);
    const Plane before = image;
    Params params = Record();
    params.p[3][0] = 1.0f; // would show the mask
    for (MP_EffectHead head :
         {MP_calcPixelMaskColor, MP_calcPixelMaskGradation, MP_calcPixelMaskSkin, MP_calcPixelMaskGrass})
        EXPECT_EQ(head(kW, kH, image.data(), image.data(), 6, 6, &params), -2);
    EXPECT_EQ(image, before);
}

// A generator whose blur cannot get its memory (the wrap-around blur of the panorama mode needs a
// plane of its own) fails and leaves both masks and the picture as they were, whether the room
// runs out before its own buffer or only before the blur's.
TEST(MaskGeneratorFailures, AFailedBlurLeavesBothMasksAndThePicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    // One 16-bit plane of this size takes 8 MiB, which is what the margins further down are
    // measured against.
    const int w = 2048, h = 2048;
    const std::size_t plane = static_cast<std::size_t>(w) * h;
    // Planes this large always come from fresh address space, never from blocks the heap holds.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    MP_AllocWorkBuffers(w, h);
    ASSERT_NE(MP_GetWorkMask2(), nullptr);
    // The two masks get different patterns, cut to their low 16 bits, so an overwritten or swapped
    // mask shows up in the comparison. For example, entry 1 is 7919 in the first mask and 39198 in
    // the second.
    for (std::size_t i = 0; i < plane; ++i)
    {
        MP_GetWorkMask()[i] = static_cast<std::uint16_t>(i * 7919);
        MP_GetWorkMask2()[i] = static_cast<std::uint16_t>(i * 104729 + 5);
    }
    const Plane mask1(MP_GetWorkMask(), MP_GetWorkMask() + plane);
    const Plane mask2(MP_GetWorkMask2(), MP_GetWorkMask2() + plane);
    Plane image(plane * 3);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    const Plane before = image;
    // Selects the wrap-around blur, the one that needs a plane of its own. The mode is global and
    // has to be switched off at the end, or later blurs would wrap as well.
    MP_UI_SetPanoramaMode(1);
    struct Case
    {
        const char* name;
        MP_EffectHead head;
        // Index of the parameter block whose first value is the blur; the overlay slider sits
        // three blocks further on. With 1, the blur is p[1][0] and the overlay p[4][0].
        int blurSlider;
    };
    const Case heads[] = {{"luminance", MP_calcPixelMaskLuminance, 1}, {"skin", MP_calcPixelMaskSkin, 1}};
    // Bytes of address space left to the effect: 4 MiB is less than one 8 MiB plane, while 12 MiB
    // has room for one plane but not for two. The first case fails at the generator's own buffer,
    // the second at the blur's.
    const std::size_t margins[] = {plane, 3 * plane};
    for (const Case& c : heads)
    {
        int failures = 0;
        for (std::size_t margin : margins)
        {
            SCOPED_TRACE(testing::Message() << c.name << " margin " << margin);
            Params params = Record();
            params.p[c.blurSlider][0] = 0.2f;     // a blur of 10 pixels
            params.p[c.blurSlider + 3][0] = 1.0f; // the mask shown over the picture
            if (c.blurSlider == 1) params.p[c.blurSlider + 1][0] = 0.5f;
            // The pool threads have to exist before the address space is measured. If they started
            // under the limit, their stacks would use up the margin and the failure would come
            // from the wrong place.
            NLMTest::StartAllPoolThreads();
            rlimit old{};
            ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
            rlimit tight = old;
            // Only the soft limit is lowered. The hard limit stays as it was, so the process may
            // raise the soft one again without special rights.
            tight.rlim_cur = static_cast<rlim_t>(TmTest::AddressSpaceBytes() + margin);
            ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
            const int result = c.head(w, h, image.data(), image.data(), 6, 6, &params);
            // The limit is lifted before anything is checked, since a failing check allocates
            // memory for its message.
            setrlimit(RLIMIT_AS, &old);
            // After a success the masks have changed, so comparing them would be pointless. The
            // run is simply not counted, and the total of two below then reports the missing
            // failure.
            if (result == MP_SUCCESS) continue;
            ++failures;
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            EXPECT_TRUE(std::equal(mask1.begin(), mask1.end(), MP_GetWorkMask()));
            EXPECT_TRUE(std::equal(mask2.begin(), mask2.end(), MP_GetWorkMask2()));
            EXPECT_TRUE(image == before);
        }
        EXPECT_EQ(failures, 2) << c.name;
    }
    MP_UI_SetPanoramaMode(0);
    MP_FreeWorkBuffers();
}

// The luminance masks build their luminance in the second mask and overwrite it in place; the
// masks and the shown overlay must not depend on the thread count and keep their pinned bytes.
TEST(LuminanceMasks, SameBytesAtEveryThreadCount)
{
    constexpr int w = 97, h = 61;
    Plane image(static_cast<std::size_t>(w) * h * 3);
    // A fixed seed gives the same noise picture on each run, which the pinned hashes depend on.
    // The unsigned arithmetic wraps modulo 2^32, and the upper 16 bits become the sample.
    std::uint32_t seed = 12345;
    for (std::uint16_t& v : image)
    {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    Params params = Record();
    // Colour mask: curve, blur of five pixels, brightness; gradation mask: blur of five pixels,
    // brightness, invert flag, half the mask shown in the picture.
    params.p[0][0] = 0.1f;
    params.p[1][0] = 0.1f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.p[5][2] = 0.8f; // the colour mask's target
    params.p[5][3] = 0.4f;
    params.p[5][4] = 0.2f;
    // A zigzag curve: y is 0.2 at x = 0, 0.4 and 0.8, and 0.9 at x = 0.2, 0.6 and 1.0.
    // Neighbouring luminance values thus land far apart in the mask.
    for (int i = 0; i < 6; ++i)
    {
        params.p[4][2 * i] = 0.2f * static_cast<float>(i);
        params.p[4][2 * i + 1] = i % 2 ? 0.9f : 0.2f;
    }
    // Folds in one 16-bit value at a time by xor and multiplication modulo 2^64, so the order of
    // the values matters as well as the values themselves. Hashing byte by byte would give other
    // numbers than those pinned below.
    const auto hash = [](const std::uint16_t* v, std::size_t n)
    {
        std::uint64_t x = 14695981039346656037ull;
        for (std::size_t i = 0; i < n; ++i)
            x = (x ^ v[i]) * 1099511628211ull;
        return x;
    };
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    struct Case
    {
        MP_EffectHead head;
        std::uint64_t mask;
        std::uint64_t picture;
    };
    for (const Case& c : {Case{MP_calcPixelMaskColor, 0xab7af8b51df50a9bull, 0x3fa708c03d561fd4ull},
                          Case{MP_calcPixelMaskGradation, 0xfd3a85f2fd88703full, 0x7349ac821365ec4eull}})
        for (int threads : {1, 3, 8})
        {
            MP_SetThreadCount(threads);
            // Each run starts from new buffers and a fresh copy of the picture. The head writes to
            // both, so reusing them would feed one run's result into the next and change the
            // hashes.
            MP_AllocWorkBuffers(w, h);
            Plane picture = image;
            Params record = params;
            ASSERT_EQ(c.head(w, h, picture.data(), picture.data(), 6, 6, &record), MP_SUCCESS);
            EXPECT_EQ(hash(MP_GetWorkMask(), pixels), c.mask) << threads;
            EXPECT_EQ(hash(picture.data(), picture.size()), c.picture) << threads;
            MP_FreeWorkBuffers();
        }
    MP_SetThreadCount(1);
}

namespace
{
// The twenty mask keys, through the dispatcher's table.
std::vector<std::string> MaskKeys()
{
    std::vector<std::string> keys;
    // The table ends at the first row whose key is null. Keys are copied into strings in table
    // order.
    for (int row = 0; MP_EffectKey(row); ++row)
        if (MP_IsMaskEffect(MP_EffectKey(row))) keys.emplace_back(MP_EffectKey(row));
    return keys;
}

// A grey ramp along the rows (left dark, right bright), luminance weights summing to exactly 16384.
Plane GreyRamp(int w, int h)
{
    // The width must be at least 2, because the ramp divides by w - 1. With w = 64 a column step
    // is about 1040, and column 63 is exactly 65535.
    Plane image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(x * 65535 / (w - 1));
    return image;
}

// Quarters and halves are exact in binary and give whole weights on a scale of 16384: 4096 + 8192
// + 4096. The luminance of a grey pixel is then its grey value. The weights of Record() do not
// scale evenly; 0.299 * 16384 is 4898.8.
Params ExactRecord()
{
    Params params = Record();
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    return params;
}

// Runs a key on fresh work buffers; the first work mask afterwards.
Plane RunOnFreshBuffers(const char* key, int w, int h, Plane& image, Params params)
{
    // The mask is copied out before the buffers are freed, as the pointer is not valid afterwards.
    // The picture is processed in place, while the record is passed by value and stays unchanged
    // for the caller. A failed head is reported but does not stop the test.
    MP_AllocWorkBuffers(w, h);
    EXPECT_EQ(MP_FindEffectHead(key)(w, h, image.data(), image.data(), 6, 6, &params), 0) << key;
    Plane mask(MP_GetWorkMask(), MP_GetWorkMask() + static_cast<std::size_t>(w) * h);
    MP_FreeWorkBuffers();
    return mask;
}
} // namespace

TEST(MaskKeys, EveryKeyIsBuiltAndChecksItsWorkBuffersFirst)
{
    const std::vector<std::string> keys = MaskKeys();
    ASSERT_EQ(keys.size(), 20u);
    MP_FreeWorkBuffers();
    Plane image = Halves(kSkin, kBlue);
    const Plane before = image;
    for (const std::string& key : keys)
    {
        MP_EffectHead head = MP_FindEffectHead(key.c_str());
        ASSERT_NE(head, nullptr) << key;
        // This key is the exception: it is run below with buffers present, where it returns 0 and
        // leaves no work mask behind. The test therefore needs no closing call to free them.
        if (key == "MP_calcPixelMaskRemove") continue;
        Params params = Record();
        for (auto& block : params.p)
            block[0] = 1.0f; // every overlay slider full
        EXPECT_EQ(head(kW, kH, image.data(), image.data(), 6, 6, &params), -2) << key;
    }
    EXPECT_EQ(image, before);

    MP_AllocWorkBuffers(kW, kH);
    Params params = Record();
    EXPECT_EQ(MP_FindEffectHead("MP_calcPixelMaskRemove")(kW, kH, image.data(), image.data(), 6, 6, &params),
              0);
    EXPECT_EQ(MP_GetWorkMask(), nullptr);
}

TEST(MaskKeys, OneThreadGivesTheMasksOfEight)
{
    constexpr int w = 53, h = 37;
    Plane image(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t seed = 99;
    for (std::uint16_t& v : image)
    {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    Params params = Record();
    // The first value of blocks 0 to 7 runs from 0.1 to 0.8, so optional steps such as blur and
    // overlay take part in the comparison. Block 3 is then overwritten with two points, (0.3, 0.2)
    // and (0.8, 0.7), for the gradient.
    for (int k = 0; k < 8; ++k)
        params.p[k][0] = 0.1f + 0.1f * static_cast<float>(k);
    params.p[3][0] = 0.3f;
    params.p[3][1] = 0.2f;
    params.p[3][2] = 0.8f;
    params.p[3][3] = 0.7f;
    params.p[4][1] = 0.6f;
    for (const std::string& key : MaskKeys())
    {
        if (key == "MP_calcPixelMaskRemove") continue;
        MP_SetThreadCount(1);
        Plane one = image;
        const Plane a = RunOnFreshBuffers(key.c_str(), w, h, one, params);
        MP_SetThreadCount(8);
        Plane eight = image;
        const Plane b = RunOnFreshBuffers(key.c_str(), w, h, eight, params);
        EXPECT_EQ(a, b) << key;
        // The overlay is painted into the picture as well, so equal masks alone would not prove
        // that the result is independent of the thread count.
        EXPECT_EQ(one, eight) << key;
    }
    MP_SetThreadCount(1);
}

TEST(MaskKeys, InvertSwitchesAtSixTenthsAndNonDetailTheOtherWayRound)
{
    constexpr int w = 32, h = 4;
    Plane ramp = GreyRamp(w, h);
    struct Case
    {
        const char* key;
        int invertSlider;
    };
    for (const Case& c : {Case{"MP_calcPixelMaskLuminance", 3}, Case{"MP_calcPixelMaskGradient", 1},
                          Case{"MP_calcPixelMaskDetail", 3}, Case{"MP_calcPixelMaskNonDetail", 3}})
    {
        Params params = ExactRecord();
        params.p[0][0] = 0.5f;
        params.p[2][0] = c.invertSlider == 3 ? 0.5f : 0.0f;
        params.p[3][0] = 0.0f; // gradient: a vertical line at the left edge
        params.p[3][1] = 0.0f;
        params.p[3][2] = 0.0f;
        params.p[3][3] = 1.0f;
        // This has to come after the gradient's points are set: for the three keys with invert
        // slider 3, p[3][0] is the switch itself, and the zero written above would replace it.
        params.p[c.invertSlider][0] = 0.59f;
        const Plane kept = RunOnFreshBuffers(c.key, w, h, ramp, params);
        params.p[c.invertSlider][0] = 0.6f;
        const Plane inverted = RunOnFreshBuffers(c.key, w, h, ramp, params);
        // For the non-detail mask the switch works backwards: 0.59 gives the turned mask and 0.6
        // the plain one. Swapping the two references lets the checks below treat the four keys
        // alike.
        const bool reversed = std::string(c.key) == "MP_calcPixelMaskNonDetail";
        const Plane& plain = reversed ? inverted : kept;
        const Plane& turned = reversed ? kept : inverted;
        if (std::string(c.key) == "MP_calcPixelMaskLuminance" ||
            std::string(c.key) == "MP_calcPixelMaskGradient")
        {
            // Column where the plain mask is brightest: the right end of the ramp for luminance,
            // the left edge for the gradient, whose line runs there. The two detail masks have no
            // such known spot, so they only have to differ.
            const int bright = std::string(c.key) == "MP_calcPixelMaskLuminance" ? w - 1 : 0;
            EXPECT_GT(plain[bright], 60000) << c.key;
            EXPECT_LT(turned[bright], 5000) << c.key;
        }
        else
            EXPECT_NE(plain, turned) << c.key;
    }
}

TEST(MaskKeys, NonDetailIsTheDetailMaskTurnedRoundAndErodedOnce)
{
    constexpr int w = 24, h = 24;
    // Flat grey with a bright square: detail only along the square's border.
    Plane image(static_cast<std::size_t>(w) * h * 3, 20000);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                image[(y * w + x) * 3 + c] = 50000;
    Params params = ExactRecord();
    params.p[0][0] = 0.5f;
    params.p[2][0] = 0.5f;
    // Builds the expected result by hand: take the detail mask, turn it round, erode it once. The
    // non-detail key must then give the same picture of values in one call.
    Plane detail = RunOnFreshBuffers("MP_calcPixelMaskDetail", w, h, image, params);
    for (std::uint16_t& v : detail)
        v = static_cast<std::uint16_t>(65535 - v);
    // Its stretch already spans 0..65532 both ways round, so only the erode differs.
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, w, h, detail.data()), 0);
    params.p[0][0] = 0.5f; // 1 - 0.5: the same curve
    const Plane nonDetail = RunOnFreshBuffers("MP_calcPixelMaskNonDetail", w, h, image, params);
    // The tolerance covers an offset of 3: turning 0..65532 round gives 3..65535, while the
    // non-detail mask is stretched to 0..65532. A flat pixel is thus 65535 here and 65532 there.
    for (std::size_t i = 0; i < detail.size(); ++i)
        ASSERT_NEAR(nonDetail[i], detail[i], 4) << i;
    // Pixel (8, 8) is the corner of the square and full of detail; pixel (2, 2) lies in flat grey,
    // far from the border.
    EXPECT_LT(nonDetail[8 * w + 8], 1000);
    EXPECT_GT(nonDetail[2 * w + 2], 60000);
}

// When high is not above low, the band lies around low and high has no say. For low = 0.5, which
// is 32767.5 on the 16-bit scale, 32737 and 32798 are inside while 32733 and 32803 are outside.
// The width is between 61 and 70 steps, about 0.001 of the full range. The second case has equal
// limits and gives a band of the same width.
TEST(MaskKeys, MinMaxKeepsANarrowBandWhenHighIsNotAboveLow)
{
    struct Case
    {
        float low, high;
        std::uint16_t outBelow, inLow, inHigh, outAbove;
    };
    for (const Case& c :
         {Case{0.5f, 0.2f, 32733, 32737, 32798, 32803}, Case{0.3f, 0.3f, 19639, 19643, 19704, 19709}})
    {
        // One row of grey pixels; weights of exactly 1 make L the grey value.
        const std::uint16_t values[4] = {c.outBelow, c.inLow, c.inHigh, c.outAbove};
        Plane image(4 * 3);
        for (int i = 0; i < 12; ++i)
            image[i] = values[i / 3];
        Params params = ExactRecord();
        params.p[0][0] = c.low;
        params.p[1][0] = c.high;
        params.p[3][0] = 0.5f;
        const Plane mask = RunOnFreshBuffers("MP_calcPixelMaskMinMax", 4, 1, image, params);
        EXPECT_EQ(mask, (Plane{0, 65532, 65532, 0})) << c.low << " " << c.high;
    }
}

TEST(MaskKeys, GradientWithBothPointsAtOnePlaceIsARoundSpot)
{
    constexpr int w = 21, h = 21;
    Plane image(static_cast<std::size_t>(w) * h * 3, 0);
    Params params = Record();
    params.p[0][0] = 0.5f;
    // Points are fractions of the picture size, so 10/21 of 21 pixels is pixel 10, the centre. The
    // pixels compared for equality are each 6 away from it; the one 3 away must be brighter, and
    // the corner, about 14 away, is already 0.
    params.p[3][0] = params.p[3][2] = 10.0f / 21.0f;
    params.p[3][1] = params.p[3][3] = 10.0f / 21.0f;
    const Plane mask = RunOnFreshBuffers("MP_calcPixelMaskGradient", w, h, image, params);
    EXPECT_EQ(mask[10 * w + 10], 65535);
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[10 * w + 4], mask[4 * w + 10]);
    EXPECT_EQ(mask[10 * w + 4], mask[10 * w + 16]);
    EXPECT_GT(mask[10 * w + 7], mask[10 * w + 4]);
}

TEST(MaskKeys, GradientBandAndVignetteFalloff)
{
    constexpr int w = 64, h = 64;
    Plane image(static_cast<std::size_t>(w) * h * 3, 0);
    Params params = Record();
    // The points (0, 0.5) and (1, 0.5) make a horizontal line through row 32. Pixel (5, 32) lies
    // on it and is full, while row 0 is 32 rows away and has faded to 0.
    params.p[3][0] = 0.0f;
    params.p[3][1] = 0.5f;
    params.p[3][2] = 1.0f;
    params.p[3][3] = 0.5f;
    const Plane band = RunOnFreshBuffers("MP_calcPixelMaskGradient", w, h, image, params);
    EXPECT_GE(band[32 * w + 5], 65533);
    EXPECT_EQ(band[0 * w + 5], 0);

    params.p[0][0] = 0.4f;
    // The vignette takes its centre from the first point, here pixel (32, 32). The two samples on
    // that row are 16 and 24 pixels away, so the nearer one has to be brighter.
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    const Plane vignette = RunOnFreshBuffers("MP_calcPixelMaskVignette", w, h, image, params);
    EXPECT_EQ(vignette[32 * w + 32], 65535);
    EXPECT_EQ(vignette[0], 0);
    EXPECT_GT(vignette[32 * w + 48], vignette[32 * w + 56]);
}

TEST(MaskKeys, SkyHorizonZeroLeavesAlmostNoSky)
{
    constexpr int w = 8, h = 64;
    Plane sky(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < sky.size(); i += 3)
    {
        sky[i] = 20000;
        sky[i + 1] = 40000;
        sky[i + 2] = 62000;
    }
    Params params = Record();
    params.p[0][0] = 0.8f;
    // The horizon is a fraction of the height: 0.5 puts it at row 32. Row 2 above it counts as
    // sky, and row 40 below it is cut to 0 although it has the same colour.
    params.p[4][1] = 0.5f;
    const Plane half = RunOnFreshBuffers("MP_calcPixelMaskSky", w, h, sky, params);
    EXPECT_GT(half[2 * w + 4], 30000);
    EXPECT_EQ(half[40 * w + 4], 0);
    params.p[4][1] = 0.0f;
    const Plane none = RunOnFreshBuffers("MP_calcPixelMaskSky", w, h, sky, params);
    // Only the top row (y = 0) lies above a horizon of 0.001.
    EXPECT_GT(none[4], 30000);
    // Rows 1 to 63 have to be zero throughout, which is 504 of the 512 mask values.
    EXPECT_EQ(std::count(none.begin() + w, none.end(), 0), static_cast<long>(none.size()) - w);

    // Protecting skin turns the skin mask round before it is shaped.
    Plane skin = Halves(kSkin, kBlue);
    params.p[0][0] = 0.75f;
    const Plane protect = RunOnFreshBuffers("MP_calcPixelMaskProtectSkin", kW, kH, skin, params);
    EXPECT_LT(protect[0], 1000);
    EXPECT_EQ(protect[kW - 1], 65535);
}

TEST(MaskKeys, LuminanceOfAGreyRampIsARampAtTheMiddleSliders)
{
    constexpr int w = 64, h = 2;
    Plane ramp = GreyRamp(w, h);
    Params params = ExactRecord();
    params.p[0][0] = 0.5f;
    params.p[2][0] = 0.5f;
    // The buffers are handled here rather than by RunOnFreshBuffers, which returns only the first
    // mask; this check reads the second. At x = 21 the expected value is 65532 * 21 / 63 = 21844.
    MP_AllocWorkBuffers(w, h);
    ASSERT_EQ(MP_calcPixelMaskLuminance(w, h, ramp.data(), ramp.data(), 6, 6, &params), 0);
    // The stretch maps the ramp's ends to 0 and 65532; a straight line stays straight.
    for (int x = 0; x < w; ++x)
        EXPECT_NEAR(MP_GetWorkMask2()[x], 65532.0 * x / (w - 1), 8) << x;
    MP_FreeWorkBuffers();

    // The other tone-curve measures on the same ramp: highlights only in the right half, shadows
    // only in the left, midtones at the middle.
    struct Case
    {
        const char* key;
        // Columns of the top row where the mask must be nearly full and exactly zero. On this ramp
        // column 10 has grey 10402, column 32 has 33287 and column 54 has 56172, so each measure
        // is probed inside and outside its tonal range.
        int full;
        int empty;
    };
    for (const Case& c :
         {Case{"MP_calcPixelMaskHighlights", w - 1, 10}, Case{"MP_calcPixelMaskShadows", 0, w - 10},
          Case{"MP_calcPixelMaskMidtones", w / 2, 0}})
    {
        const Plane mask = RunOnFreshBuffers(c.key, w, h, ramp, params);
        EXPECT_GT(mask[c.full], 63000) << c.key;
        EXPECT_EQ(mask[c.empty], 0) << c.key;
    }
}

TEST(MaskKeys, SaturationAndChannelMasksPickTheirColour)
{
    Plane image = Halves(kBlue, kGrass);
    Params params = Record();
    params.p[0][0] = 0.5f;
    params.p[2][0] = 0.5f;
    struct Case
    {
        const char* key;
        int full;
        int empty;
    };
    // With only two colours the stretch sends the higher measure to 65532 and the lower to 0,
    // however close they are. Blue is 58981 against 15000 on the left, and green 52000 against
    // 19660 on the right. Saturation, taken as (max - min) / max, is 0.78 on the left and 0.71 on
    // the right.
    for (const Case& c :
         {Case{"MP_calcPixelMaskChannelB", 0, kW - 1}, Case{"MP_calcPixelMaskChannelG", kW - 1, 0},
          Case{"MP_calcPixelMaskSaturation", 0, kW - 1}})
    {
        const Plane mask = RunOnFreshBuffers(c.key, kW, kH, image, params);
        EXPECT_EQ(mask[c.full], 65532) << c.key;
        EXPECT_EQ(mask[c.empty], 0) << c.key;
    }
}
