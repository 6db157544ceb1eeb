// The alignment passes on synthetic exposures: result codes, the corrections they find and keep,
// the rectangles they report, the abort switch and the exposure matching.
#include "alignment_fixture.h"

#include "document/alignment_passes.h"
#include "document/alignment_primitives.h"
#include "document/jobpool.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using AlignmentFixture::Image;
using AlignmentFixture::NeedingShift;
using AlignmentFixture::Texture;
using Bitmap = std::vector<std::uint8_t>;

// Both sides are whole multiples of the 64 that RunPass hands to the detail pass (4 × 64 by 3 ×
// 64), so this shared size stays clear of the corners-only case that the 100 × 100 test covers.
constexpr int kW = 256;
constexpr int kH = 192;

// The reference the series gives its jobs: the master's level bitmap blurred with radius 2.
Bitmap Reference(const Image& image, int w, int h)
{
    // The number of levels comes from the global setting made in SetUp, so a reference only
    // compares meaningfully with a pass run under the same setting. The blur leaves its result in
    // level; scratch is working space of the same size and is dropped.
    Bitmap level(static_cast<std::size_t>(w) * h), scratch(level.size());
    MP_BuildMTB(-1, image.data(), level.data(), w, h, nullptr, nullptr, nullptr);
    MP_BoxBlur8Bit(-1, 2, w, h, level.data(), scratch.data());
    return level;
}

// Each destination pixel is fetched from a position inside the turned corner quad. Destination
// pixels whose source position falls outside the image are not written by the warp, so out starts
// as a copy of the source and keeps plausible picture content there instead of zeros.
Image Turned(const Image& source, int w, int h, float degrees)
{
    float corners[8];
    MP_RotationCorners(static_cast<float>(degrees * M_PI / 180.0), 0.5f * w, 0.5f * h, w, h, corners);
    Image out = source;
    MP_WarpQuadRGB48(0, w, h, 0, h, corners, out.data(), source.data());
    return out;
}

// The factor scales the source positions, not the picture. With w = 256 and scale 1.05 the left
// corner is 128 - 134.4 = -6.4 and the right one 262.4, so more than the image is squeezed into
// the frame and the scene gets smaller; a factor below 1 enlarges it. The border that samples
// beyond the image keeps the copied pixels.
Image Scaled(const Image& source, int w, int h, float scale)
{
    const float cx = 0.5f * w, cy = 0.5f * h;
    const float corners[8] = {cx - cx * scale,       cy - cy * scale,      cx + (w - cx) * scale,
                              cy - cy * scale,       cx - cx * scale,      cy + (h - cy) * scale,
                              cx + (w - cx) * scale, cy + (h - cy) * scale};
    Image out = source;
    MP_ZoomWarpRGB48(0, w, h, 0, h, corners, out.data(), source.data(), nullptr);
    return out;
}

// The start values are sentinels that no test expects as a computed result. A field that still
// holds -7, or a rectangle that still reads 11, 12, 13, 14, shows that the pass did not write that
// output, and several tests rely on this.
struct Outcome
{
    int code = 0;
    float before = -7.0f;
    float after = -7.0f;
    int rect[4] = {11, 12, 13, 14};
};

enum class Pass
{
    Scroll,
    Rotate,
    Zoom,
    Detail,
    Mikro
};

// Runs one pass with fixed tuning values, so that tests differ only in images, slot and work area.
// Slot -1 means the calling thread alone. The default bufferA is a bare non-null value, not memory
// to read; passing nullptr instead provokes eAlign_NullPointer.
Outcome RunPass(Pass pass, Image& image, const Bitmap* reference, int w, int h, int slot = -1,
                std::uint8_t* data = nullptr, const void* bufferA = reinterpret_cast<const void*>(1))
{
    Outcome o;
    const std::uint8_t* ref = reference ? reference->data() : nullptr;
    // data() of an empty vector need not be null, so the empty image is turned into a null pointer
    // explicitly; the null pointer check in EveryPassAnswersTheCommonCodes depends on it.
    std::uint16_t* img = image.empty() ? nullptr : image.data();
    int* r = o.rect;
    switch (pass)
    {
    case Pass::Scroll:
        o.code = MP_AlignScroll(slot, data, bufferA, img, w, h, 0.5f, 0.5f, &o.before, &o.after, r, r + 1,
                                r + 2, r + 3, ref);
        break;
    case Pass::Rotate:
        o.code = MP_AlignRotate(1, slot, data, bufferA, img, w, h, 0, 0.5f, 0.1f, 0.9f, &o.before, &o.after,
                                r, r + 1, r + 2, r + 3, ref);
        break;
    case Pass::Zoom:
        o.code = MP_AlignZoom(1, slot, data, bufferA, img, w, h, 0, 0.5f, 0.1f, 0.9f, &o.before, &o.after, r,
                              r + 1, r + 2, r + 3, ref);
        break;
    // Detail and Mikro have no rectangle outputs, so after these two passes o.rect still holds its
    // sentinels.
    case Pass::Detail:
        o.code =
            MP_AlignDetail(slot, data, bufferA, img, w, h, 0, 0.5f, 0.5f, 64, 0.9f, &o.before, &o.after, ref);
        break;
    case Pass::Mikro:
        o.code = MP_AlignMikro(slot, data, bufferA, img, w, h, 0, &o.before, &o.after, ref);
        break;
    }
    return o;
}

// The quality, level count and abort switch are process-wide settings. Each test starts from the
// same values, and TearDown puts back abort and quality, the two that tests here change, even
// after a failed ASSERT has left the test body early.
class AlignmentPasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetAlignQuality(1);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetAlignQuality(1);
    }
};

const Pass kAllPasses[] = {Pass::Scroll, Pass::Rotate, Pass::Zoom, Pass::Detail, Pass::Mikro};

TEST_F(AlignmentPasses, EveryPassAnswersTheCommonCodes)
{
    const Image original = Texture(kW, kH, 1);
    const Bitmap reference = Reference(original, kW, kH);
    for (const Pass pass : kAllPasses)
    {
        SCOPED_TRACE(static_cast<int>(pass));
        // An exposure whose blurred bitmap equals the reference needs nothing.
        Image same = original;
        // Equal bitmaps give the agreement 1.0, which is still reported in before although the
        // pass stops without searching. The image comparison makes sure that this early exit wrote
        // no pixel.
        const Outcome equal = RunPass(pass, same, &reference, kW, kH);
        EXPECT_EQ(equal.code, eAlign_NotNeeded);
        EXPECT_FLOAT_EQ(equal.before, 1.0f);
        EXPECT_EQ(same, original);

        // A flat image puts all its pixels on one level, which leaves no structure to align by.
        // The passes answer this with a code of its own instead of reporting a failed search.
        Image black(original.size(), 0);
        EXPECT_EQ(RunPass(pass, black, &reference, kW, kH).code, eAlign_TooLittleInformation);

        Image image = original;
        // A missing reference counts as eAlign_NoMemory, whereas a missing image or bufferA gives
        // eAlign_NullPointer. Callers can tell the cases apart, so the two codes must not be
        // merged.
        EXPECT_EQ(RunPass(pass, image, nullptr, kW, kH).code, eAlign_NoMemory);
        EXPECT_EQ(RunPass(pass, image, &reference, kW, kH, -1, nullptr, nullptr).code, eAlign_NullPointer);
        Image none;
        EXPECT_EQ(RunPass(pass, none, &reference, kW, kH).code, eAlign_NullPointer);
    }
}

TEST_F(AlignmentPasses, ShiftKeptMovesTheRectangleByTheShift)
{
    const Image original = Texture(kW, kH, 2);
    const Bitmap reference = Reference(original, kW, kH);
    Image image = NeedingShift(original, kW, kH, 3, -2);
    const Outcome o = RunPass(Pass::Scroll, image, &reference, kW, kH);
    ASSERT_EQ(o.code, eAlign_Applied);
    EXPECT_LT(o.before, o.after);
    // The rectangle moves against the shift: a needed shift of (3, -2) gives left -3 and top 2. It
    // is moved, not clipped, so it keeps its full width, 253 - (-3) = 256, and may reach outside
    // the image.
    EXPECT_EQ(o.rect[0], -3);
    EXPECT_EQ(o.rect[1], 2);
    EXPECT_EQ(o.rect[2], kW - 3);
    EXPECT_EQ(o.rect[3], kH + 2);
    // Inside the part the shift did not invent, the exposure is the original again.
    for (int y = 10; y < kH - 10; ++y)
        for (int x = 10; x < kW - 10; ++x)
            ASSERT_EQ(image[(static_cast<std::size_t>(y) * kW + x) * 3],
                      original[(static_cast<std::size_t>(y) * kW + x) * 3]);
}

TEST_F(AlignmentPasses, ShiftWithBestOffsetZeroTouchesNothing)
{
    const Image original = Texture(kW, kH, 3);
    Bitmap reference = Reference(original, kW, kH);
    // A changed block lowers the agreement, but no shift beats the offset 0.
    for (int y = 40; y < 100; ++y)
        for (int x = 60; x < 140; ++x)
            reference[static_cast<std::size_t>(y) * kW + x] =
                3 - reference[static_cast<std::size_t>(y) * kW + x];
    Image image = original;
    const Outcome o = RunPass(Pass::Scroll, image, &reference, kW, kH);
    EXPECT_EQ(o.code, eAlign_NoImprovement);
    EXPECT_LT(o.before, 0.99f);
    // When the offset 0 wins, the pass leaves after unwritten but does set the rectangle, to the
    // whole image. Code that reads after must therefore look at the result code first.
    EXPECT_EQ(o.after, -7.0f);
    EXPECT_EQ(image, original);
    EXPECT_EQ(std::vector<int>(o.rect, o.rect + 4), (std::vector<int>{0, 0, kW, kH}));
}

TEST_F(AlignmentPasses, RotationOfOneDegreeIsRecovered)
{
    // Quality 0 replaces the fixture's 1 before the pass runs, because the setting decides which
    // angles are tried; TearDown sets it to 1 again.
    MP_UI_SetAlignQuality(0);
    const Image original = Texture(kW, kH, 4);
    const Bitmap reference = Reference(original, kW, kH);
    Image image = Turned(original, kW, kH, 1.0f);
    const Outcome o = RunPass(Pass::Rotate, image, &reference, kW, kH);
    ASSERT_EQ(o.code, eAlign_Applied);
    EXPECT_GT(o.after, 0.9f);
    // The rectangle is the valid part of a turn back by one degree (one of the quality's angles).
    float corners[8];
    MP_RotationCorners(static_cast<float>(-M_PI / 180.0), 0.5f * kW, 0.5f * kH, kW, kH, corners);
    // Corners are x, y pairs in the order top left, top right, bottom left, bottom right. Each
    // side takes the inner one of its two corners, clamped to the image. At one degree the left
    // corners move by about 96 × sin 1° = 1.7 pixels in opposite directions, so the left side is
    // the one near 1.7, cut to 1.
    EXPECT_NEAR(o.rect[0], std::max(0, static_cast<int>(std::max(corners[0], corners[4]))), 1);
    EXPECT_NEAR(o.rect[2], std::min(kW, static_cast<int>(std::min(corners[2], corners[6]))), 1);
    EXPECT_NEAR(o.rect[1], std::max(0, static_cast<int>(std::max(corners[1], corners[3]))), 1);
    EXPECT_NEAR(o.rect[3], std::min(kH, static_cast<int>(std::min(corners[5], corners[7]))), 1);
}

TEST_F(AlignmentPasses, ScaleAboveOneCropsAndBelowOneKeepsTheRectangle)
{
    const Image original = Texture(kW, kH, 5);
    const Bitmap reference = Reference(original, kW, kH);

    // The exposure shows the scene smaller, so the pass samples it at a scale below 1: the rectangle
    // stays as it was.
    Image enlarged = Scaled(original, kW, kH, 1.05f);
    const Outcome below = RunPass(Pass::Zoom, enlarged, &reference, kW, kH);
    ASSERT_EQ(below.code, eAlign_Applied);
    // Below 1 all samples come from inside the exposure, so nothing has to be cropped and the pass
    // does not write the rectangle at all. A caller has to fill it beforehand.
    EXPECT_EQ(std::vector<int>(below.rect, below.rect + 4), (std::vector<int>{11, 12, 13, 14}));

    Image reduced = Scaled(original, kW, kH, 1.0f / 1.05f);
    const Outcome above = RunPass(Pass::Zoom, reduced, &reference, kW, kH);
    ASSERT_EQ(above.code, eAlign_Applied);
    // Undoing the enlargement needs a scale near 1.05, which samples beyond all four edges. The
    // first column with a real source is about 128 - 128 / 1.05 = 6.1, so each side has to move
    // inwards.
    EXPECT_GT(above.rect[0], 0);
    EXPECT_GT(above.rect[1], 0);
    EXPECT_LT(above.rect[2], kW);
    EXPECT_LT(above.rect[3], kH);
}

TEST_F(AlignmentPasses, ScaleDirectionLimitsTheScalesTried)
{
    float scales[256];
    for (const bool fine : {false, true})
        for (const float s0 : {1.0f, 0.995f, 1.005f})
        {
            // Direction 1 allows scales up to 1 and direction -1 scales from 1 upwards. A fine
            // scan around 1.005 in direction 1 has nothing left to try and returns 0, while the
            // coarse scan returns scales for each of the three start values.
            const int below = MP_AlignZoomScales(1, fine, s0, scales, 256);
            EXPECT_EQ(below > 0, !fine || s0 <= 1.0f) << fine << " " << s0;
            for (int i = 0; i < below; ++i)
                EXPECT_LE(scales[i], 1.0f) << fine << " " << s0;
            const int above = MP_AlignZoomScales(-1, fine, s0, scales, 256);
            for (int i = 0; i < above; ++i)
                EXPECT_GE(scales[i], 1.0f) << fine << " " << s0;
        }
    // Without a direction the coarse scan tries both sides, nearest first.
    ASSERT_EQ(MP_AlignZoomScales(0, false, 1.0f, scales, 256), 2 * MP_align_zoom_steps);
    EXPECT_GT(scales[0], 1.0f);
    EXPECT_LT(scales[1], 1.0f);
}

TEST_F(AlignmentPasses, DetailOnASmallImageHasOnlyFixedCorners)
{
    // 100 × 100 is under 2 × 64 both ways: a 2 × 2 grid of corners that cannot move.
    const Image original = Texture(100, 100, 6);
    const Image image0 = NeedingShift(original, 100, 100, 2, 1);
    const Bitmap reference = Reference(original, 100, 100);
    Image image = image0;
    const Outcome o = RunPass(Pass::Detail, image, &reference, 100, 100);
    EXPECT_EQ(o.code, eAlign_NoImprovement);
    // Unlike the shift pass, the detail pass writes after even when it gains nothing; with no
    // movable point it equals before.
    EXPECT_FLOAT_EQ(o.after, o.before);
    EXPECT_EQ(image, image0);
}

TEST_F(AlignmentPasses, DetailPullsInnerPointsOntoALocalShift)
{
    // At 6 × 64 each way the grid has inner points that are free to move. The points on the border
    // stay fixed, so a shift of the whole image is only partly undone, and the test asks for a
    // gain of 0.01 instead of near-perfect agreement.
    const int w = 384, h = 384;
    const Image original = Texture(w, h, 7);
    const Bitmap reference = Reference(original, w, h);
    Image image = NeedingShift(original, w, h, 2, -2);
    const Outcome o = RunPass(Pass::Detail, image, &reference, w, h);
    ASSERT_EQ(o.code, eAlign_Applied);
    EXPECT_GT(o.after, o.before + 0.01f);
}

TEST_F(AlignmentPasses, AbortLeavesTheImageUnchanged)
{
    const Image original = Texture(kW, kH, 8);
    const Bitmap reference = Reference(original, kW, kH);
    const Image moved = NeedingShift(original, kW, kH, 3, 1);
    // The switch is set only after the reference and the moved exposure exist, so it acts on the
    // passes alone. An aborted pass shares the code eAlign_NoImprovement with a search that found
    // nothing better.
    MP_UI_SetAbort(1);
    for (const Pass pass : kAllPasses)
        for (const int slot : {-1, 0})
        {
            Image image = moved;
            EXPECT_EQ(RunPass(pass, image, &reference, kW, kH, slot).code, eAlign_NoImprovement);
            EXPECT_EQ(image, moved);
        }
}

TEST_F(AlignmentPasses, OneThreadAndAllThreadsAndWorkAreasAgree)
{
    const int threads = MP_UI_GetThreadCount();
    // A fixed count of 8 makes the striped runs independent of the machine's processor count. The
    // checks up to the restoring call are all EXPECT, which does not leave the function, so a
    // mismatch cannot skip that call.
    MP_SetThreadCount(8);
    const Image original = Texture(kW, kH, 9);
    const Bitmap reference = Reference(original, kW, kH);
    const Image inputs[] = {NeedingShift(original, kW, kH, 4, -3), Turned(original, kW, kH, 2.0f),
                            Scaled(original, kW, kH, 1.04f)};
    // Eight bytes per pixel, 8 × 256 × 192 = 393216 in all. Only the striped run gets this area;
    // the single run passes null, so the comparison covers both ways of obtaining work memory.
    std::vector<std::uint8_t> area(static_cast<std::size_t>(8) * kW * kH);
    for (const Pass pass : kAllPasses)
        for (const Image& input : inputs)
        {
            Image single = input, striped = input;
            const Outcome a = RunPass(pass, single, &reference, kW, kH, -1);
            const Outcome b = RunPass(pass, striped, &reference, kW, kH, 3, area.data());
            // Codes, agreement and pixels are compared exactly, without tolerance: splitting the
            // work must not change even the rounding. If a pass leaves after unwritten, both runs
            // show the same sentinel.
            EXPECT_EQ(a.code, b.code);
            EXPECT_EQ(a.after, b.after);
            EXPECT_EQ(single, striped) << static_cast<int>(pass);
        }
    MP_SetThreadCount(threads);
}

TEST_F(AlignmentPasses, ShiftJobReportsThroughItsFields)
{
    const Image original = Texture(kW, kH, 10);
    const Bitmap reference = Reference(original, kW, kH);
    Image image = NeedingShift(original, kW, kH, 2, 3);
    CAlignmentThreadPool pool(1);
    CAlignmentThread* job = pool.AddJob(1);
    // Both buffers point to the exposure, so the job corrects it in place. The job keeps plain
    // addresses, the reference even as an integer, so image and reference have to stay alive and
    // unmoved until Run is done.
    job->m_pBufferA = image.data();
    job->m_pBufferB = image.data();
    job->m_iWidth = kW;
    job->m_iHeight = kH;
    job->m_fValue2 = 0.5f;
    job->m_iReference = reinterpret_cast<std::intptr_t>(reference.data());
    job->m_iTaskSlot = 0;
    pool.Run();
    EXPECT_EQ(job->m_iResult, eAlign_Applied);
    EXPECT_EQ(job->m_iLeft, -2);
    EXPECT_EQ(job->m_iTop, -3);
    EXPECT_EQ(job->m_iRight, kW - 2);
    EXPECT_EQ(job->m_iBottom, kH - 3);
}

float MidtoneLuminance(const Image& image, int w, int h)
{
    return MP_GetMidtoneWeightedLuminance(static_cast<float>(w), static_cast<float>(h), image.data());
}

TEST_F(AlignmentPasses, ExposureMatchingReachesItsTargetWithinSevenRounds)
{
    const Image original = Texture(64, 48, 11);
    const float current = MidtoneLuminance(original, 64, 48);
    for (const float target : {0.25f, 0.4f, 0.6f, 0.75f})
    {
        int rounds = 0;
        const float slider = MP_FindExposureGamma(64, 48, current, target, original.data(), &rounds);
        EXPECT_GE(rounds, 1);
        EXPECT_LE(rounds, 7);
        Params p{};
        // The first slider stays at the neutral 0.5 and only the second carries the result. Equal
        // sliders give the exponent 1, which is why 0.5 is also the answer when nothing has to
        // change.
        p.p[0][0] = 0.5f;
        p.p[1][0] = slider;
        Image matched = original;
        MP_GammaCurveRGB48(64, 48, matched.data(), matched.data(), 6, 6, &p);
        EXPECT_NEAR(MidtoneLuminance(matched, 64, 48), target, 0.03f) << target;
    }
    // Starting at -1 shows that the 0 is really written. If current and target are equal, no round
    // is run and the slider is exactly 0.5.
    int rounds = -1;
    EXPECT_EQ(MP_FindExposureGamma(64, 48, current, current, original.data(), &rounds), 0.5f);
    EXPECT_EQ(rounds, 0);
}

TEST_F(AlignmentPasses, ExposureMatchingChangesBothSizes)
{
    const Image full = Texture(128, 96, 12);
    const Image preview = Texture(64, 48, 12, 6);
    Image a = full, b = preview;
    // The current luminance is that of the preview, so the correction is fitted to the preview and
    // only the preview has to land near 0.7. The full image gets a correction too, but is merely
    // required to become clearly brighter.
    MP_MatchExposureGamma(128, 96, 64, 48, MidtoneLuminance(preview, 64, 48), 0.7f, a.data(), nullptr,
                          b.data());
    EXPECT_GT(MidtoneLuminance(a, 128, 96), MidtoneLuminance(full, 128, 96) + 0.05f);
    EXPECT_NEAR(MidtoneLuminance(b, 64, 48), 0.7f, 0.05f);
}
} // namespace

namespace
{
// The search resumes one character after each match, so overlapping matches count as well: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(AlignmentPasses, CombinedJobRepeatsTheShiftOnlyAfterAnImprovement)
{
    const Image original = Texture(kW, kH, 13);
    const Bitmap reference = Reference(original, kW, kH);
    const int verbose = MP_UI_GetVerbose();
    // The passes write their names to standard output only as log text, and the counts below are
    // taken from it, so logging has to be on during the run. The previous setting is restored at
    // the end.
    MP_UI_SetVerbose(1);
    // The shifted exposure gets a second shift search; for the turned one the first finds nothing.
    const std::tuple<Image, int> cases[] = {{NeedingShift(original, kW, kH, 4, 3), 2},
                                            {Turned(original, kW, kH, 2.0f), 1}};
    for (const auto& [input, scrolls] : cases)
    {
        Image image = input;
        CAlignmentThreadPool pool(1);
        CAlignmentThread* job = pool.AddJob(31);
        job->m_pBufferA = image.data();
        job->m_pBufferB = image.data();
        job->m_iWidth = kW;
        job->m_iHeight = kH;
        job->m_fValue2 = 0.5f;
        job->m_fValue3 = 0.9f;
        job->m_iReference = reinterpret_cast<std::intptr_t>(reference.data());
        // Capturing spans just the run, so the counts contain no other output. GetCapturedStdout
        // also ends the capture, which must happen before the next case starts a new one.
        testing::internal::CaptureStdout();
        pool.Run();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Count(log, "AlignScroll"), scrolls) << log;
        EXPECT_EQ(Count(log, "AlignRotate"), 1);
        EXPECT_EQ(Count(log, "AlignZoom"), 1);
        // The bitmap is rebuilt from the corrected exposure, so this judges the pixels rather than
        // what the job reports. The temporary lives until the whole expression has been evaluated,
        // so its data() stays valid during the call.
        EXPECT_GT(MP_EqualFractionGrid4(reference.data(), Reference(image, kW, kH).data(), kW, kH), 0.9f);
    }
    MP_UI_SetVerbose(verbose);
}
} // namespace
