// Image stacking: the mean of the stacked frames, the result's name and format memory, and the
// light-frame preparation (brightness matching, turn check, alignment job).
#include "document/imagestacking.h"

#include "document/jobpool.h"
#include "engine/image/measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;

// The cast comes first so that the product is computed in size_t and not in int.
Image Filled(int w, int h, std::uint16_t v)
{
    return Image(static_cast<std::size_t>(w) * h * 3, v);
}

// Brightness rising from the top row to the bottom row: not symmetric under a half turn.
Image Asymmetric(int w, int h, std::uint16_t top)
{
    Image image(static_cast<std::size_t>(w) * h * 3);
    // The first row has the value top and the last one 65535: with top = 60000 and h = 16, row 15
    // gives 60000 + 5535 * 15 / 15. The maximum with 1 avoids a division by zero for a single row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(top + (65535 - top) * y / std::max(1, h - 1));
    return image;
}

// Reversing the order of the pixels is a half turn: in a 48 × 48 picture pixel 0 goes to 2303. The
// channels inside a pixel keep their order, otherwise the colours would change as well.
Image Turned(const Image& image, int w, int h)
{
    Image out(image.size());
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c) out[(pixels - 1 - p) * 3 + c] = image[p * 3 + c];
    return out;
}
} // namespace

// The sum of 1 and 2 over two frames is 1.5: the 16-bit mean drops the fraction and gives 1, while
// the float mean keeps it and is scaled to 0 .. 1.
TEST(ImageStacking, MeanTruncatesInIntegersAndScalesTheFloatResult)
{
    CStackAccumulator acc;
    ASSERT_TRUE(acc.Allocate(2, 1));
    const Image one = Filled(2, 1, 1), two = Filled(2, 1, 2);
    acc.Add(one.data());
    acc.Add(two.data());
    EXPECT_EQ(acc.Count(), 2);
    std::vector<std::uint16_t> mean16(6);
    std::vector<float> meanFloat(6);
    ASSERT_TRUE(acc.Mean(mean16.data(), meanFloat.data()));
    EXPECT_EQ(mean16[0], 1);
    EXPECT_FLOAT_EQ(meanFloat[5], 1.5f / 65535.0f);
}

TEST(ImageStacking, FullScaleFramesStayExact)
{
    CStackAccumulator acc;
    ASSERT_TRUE(acc.Allocate(1, 1));
    const Image white = Filled(1, 1, 65535);
    // The largest permitted number of frames at the largest value is the worst case for the sums;
    // lost precision or an overflow would show as a mean below full white.
    for (int i = 0; i < kStackMaxFrames; ++i) acc.Add(white.data());
    std::vector<std::uint16_t> mean16(3);
    std::vector<float> meanFloat(3);
    ASSERT_TRUE(acc.Mean(mean16.data(), meanFloat.data()));
    EXPECT_EQ(mean16[0], 65535);
    EXPECT_FLOAT_EQ(meanFloat[0], 1.0f);
}

TEST(ImageStacking, NoStackedFrameGivesNoMean)
{
    CStackAccumulator acc;
    ASSERT_TRUE(acc.Allocate(4, 4));
    std::vector<std::uint16_t> mean16(48, 7);
    std::vector<float> meanFloat(48, 7.0f);
    // With no frame added there is nothing to divide by, so the call is refused and the buffers
    // keep their sevens. The accumulator that was never allocated is refused as well.
    EXPECT_FALSE(acc.Mean(mean16.data(), meanFloat.data()));
    EXPECT_EQ(mean16[0], 7);
    CStackAccumulator none;
    EXPECT_FALSE(none.Mean(mean16.data(), meanFloat.data()));
}

TEST(ImageStacking, ProposedNames)
{
    // The number in the name is the stacked count minus one, as the named file is itself one of
    // the frames. Only the last extension is cut off, and both kinds of slash separate folders.
    const struct
    {
        const char* path;
        int stacked;
        const char* name;
    } cases[] = {
        {"D:/x/a.tif", 3, "a_plus_2_Masterbias"},
        {"D:\\x\\a.b.tif", 1, "a.b_plus_0_Masterbias"},
        {"/x/frame", 2, "frame_plus_1_Masterbias"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StackProposedName(c.path, c.stacked, "Masterbias", "MyImage"), QString(c.name)) << c.path;
}

TEST(ImageStacking, FormatMemory)
{
    // The whole extension decides, regardless of case: tif32, tif and tiff each have their own
    // index although they begin alike.
    EXPECT_EQ(StackFormatIndexForName("/r/out.tif32"), 5);
    EXPECT_EQ(StackFormatIndexForName("/r/OUT.TIF"), 0);
    EXPECT_EQ(StackFormatIndexForName("/r/out.tiff"), 2);
    EXPECT_EQ(StackFormatIndexForName("/r/out.pfm"), 6);
    EXPECT_EQ(StackFormatIndexForName("/r/out.PN8"), 10);
    EXPECT_EQ(StackFormatIndexForName(""), -1);
    EXPECT_EQ(StackFormatIndexForName("/r/out.bmp"), -1);
    EXPECT_EQ(StackFormatFilter(kStackDefaultFormat), QString("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(StackFormatFilter(5), QString("TIFF 32-Bit (*.tif32 *.tif)"));
    EXPECT_TRUE(StackFormatFilter(11).isEmpty());
}

TEST(LightFrames, PreviewCorrection)
{
    const int w = 16, h = 16;
    CLightFrameMatcher matcher(w, h, 0.5f, 0.5f, 0, 1);
    Image frame = Filled(w, h, 20000);
    const Image before = frame;
    // A negative luminance means that there is no preview to match, so the frame stays untouched.
    matcher.CorrectToPreview(frame.data(), -1.0f);
    EXPECT_EQ(frame, before);
    // The target equals the frame's own measured luminance, so not even rounding may change a
    // pixel.
    matcher.CorrectToPreview(frame.data(), MP_UI_GetAverageLuminance(w, h, frame.data()));
    EXPECT_EQ(frame, before);
    matcher.CorrectToPreview(frame.data(), 0.8f);
    EXPECT_GT(frame[0], before[0]);
}

TEST(LightFrames, MuchDarkerFrameIsBrightenedWithinTheBisectionRange)
{
    const int w = 16, h = 16; // reduced copies are larger than the frame
    CLightFrameMatcher matcher(w, h, 0.5f, 0.5f, 0, 1);
    Image reference = Asymmetric(w, h, 60000);
    const Image referenceBefore = reference;
    // Index 0 makes this frame the reference for the ones that follow, so it has to be prepared
    // first. The pixels are changed in place, hence the copy taken above.
    matcher.Prepare(reference.data(), 0, "ref.tif", nullptr);
    // Normalising there and back changes the reference by 16-bit rounding at most.
    for (std::size_t i = 0; i < reference.size(); ++i) EXPECT_NEAR(reference[i], referenceBefore[i], 2) << i;

    Image dark = Filled(w, h, 30);
    // Declared after the frame, so it is destroyed before the pixels its job was given.
    CAlignmentThreadPool pool(1);
    matcher.Prepare(dark.data(), 1, "dark.tif", &pool);
    // Ten halving steps up from 0.5 end at 0.5 + 0.25 · (2 - 2^-9), never at 1.
    EXPECT_FLOAT_EQ(matcher.LastMatchValue(), 0.99951171875f);
    EXPECT_GT(dark[0], 30);
    // Carries out the alignment job queued by Prepare while the frame still exists.
    pool.Run();
}

TEST(LightFrames, UpsideDownFrameIsTurnedAndSymmetricIsNot)
{
    const int w = 48, h = 48;
    CLightFrameMatcher matcher(w, h, 0.5f, 0.5f, 0, 1);
    Image reference = Asymmetric(w, h, 12000);
    const Image original = reference;
    matcher.Prepare(reference.data(), 0, "ref.tif", nullptr);

    // Built from the untouched copy, because Prepare has already worked on the reference in place.
    Image turned = Turned(original, w, h);
    CAlignmentThreadPool pool(1);
    matcher.Prepare(turned.data(), 1, "turned.tif", &pool);
    EXPECT_TRUE(matcher.LastFrameTurned());
    ASSERT_EQ(pool.Jobs().size(), 1);
    EXPECT_EQ(pool.Jobs()[0]->m_iKind, 31);
    pool.Run();

    Image same = original;
    matcher.Prepare(same.data(), 2, "same.tif", nullptr);
    // Also shows that the answer belongs to the latest frame: the true of the frame before must
    // not linger.
    EXPECT_FALSE(matcher.LastFrameTurned());

    // A flat frame matches as it stands and turned alike: equal fractions keep it.
    Image flat = Filled(w, h, 12000);
    matcher.Prepare(flat.data(), 3, "flat.tif", nullptr);
    EXPECT_FALSE(matcher.LastFrameTurned());
}
