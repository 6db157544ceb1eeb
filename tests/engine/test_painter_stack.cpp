// The selective painter's effect stack: the work area, the group flags and skip rules, the mask maps,
// the standard layers, colour filters, composite and texture masks.
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/painter/filters.h"
#include "engine/painter/stack.h"
#include "engine/painter/texturemask.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;

// Random samples from a seeded generator: equal arguments give equal images within one build,
// which lets a test rebuild a scene's source to compare with. The default range stays clear of
// both 0 and 65535.
Image Noise(int w, int h, unsigned seed, int low = 2000, int high = 63000)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(low, high);
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : img)
        v = static_cast<std::uint16_t>(d(rng));
    return img;
}

Image Flat(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// An image, its reference and destination, and masks of the mask size.
struct Scene
{
    Scene(int w, int h, int mw, int mh) : width(w), height(h), maskWidth(mw), maskHeight(mh)
    {
        // Each new scene sets the engine to 3 threads, so a test that wants another count has to
        // call Engine again after building its scene.
        TmTest::Engine(3);
        source = Noise(w, h, 1);
        reference = Noise(w, h, 2);
        // 7 lies below the lowest value Noise gives by default, so a sample that was not written
        // can be told from a copied one.
        destination = Image(source.size(), 7);
        full.assign(static_cast<std::size_t>(mw) * mh, 65535);
        params.imageWidth = w;
        params.imageHeight = h;
        params.maskWidth = mw;
        params.maskHeight = mh;
    }
    // Sets the image pointers anew on each call, because tests assign new vectors to source and
    // reference after construction and the storage may move. The pointers hold until one of those
    // vectors is changed again.
    SPEffectParams& Record()
    {
        params.source = source.data();
        params.reference = reference.data();
        params.destination = destination.data();
        return params;
    }
    // Stores the bare mask pointer, so the mask has to outlive the run. The default active value
    // of 1 lets the layer run; the skip test below shows that 0 and 2 do not.
    void Standard(int slot, const std::uint16_t* mask, float intensity = 1.0f, int active = 1)
    {
        params.standardMask[slot] = mask;
        params.standardActive[slot] = active;
        params.standardIntensity[slot] = intensity;
    }
    int Run(int flags = 63) { return MP_UI_CalcSPEffects(&Record(), flags); }
    // Points at the three samples of a pixel of the destination. The position isn't checked
    // against the image.
    std::uint16_t* Pixel(int x, int y)
    {
        return destination.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }

    int width, height, maskWidth, maskHeight;
    Image source, reference, destination;
    // One weight for each mask pixel, not three as in the images.
    std::vector<std::uint16_t> full;
    SPEffectParams params;
};

} // namespace

TEST(PainterStack, NullRecordOrImageChangesNothing)
{
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 63), MP_ZEROPOINTER);
    for (int missing = 0; missing < 3; ++missing)
    {
        Scene s(8, 6, 8, 6);
        s.Standard(10, s.full.data());
        // A copy, so that one pointer can be cleared. Run would not do here, since it calls Record
        // and puts the pointer back.
        SPEffectParams record = s.Record();
        if (missing == 0) record.reference = nullptr;
        if (missing == 1) record.source = nullptr;
        if (missing == 2) record.destination = nullptr;
        const Image before = s.destination;
        EXPECT_EQ(MP_UI_CalcSPEffects(&record, 63), MP_ZEROPOINTER) << missing;
        EXPECT_EQ(s.destination, before) << missing;
    }
}

TEST(PainterStack, FlagsZeroCopyOnlyTheBrushArea)
{
    Scene s(32, 32, 16, 16);
    s.Standard(10, s.full.data());
    s.params.workCentreX = 8;
    s.params.workCentreY = 6;
    // The half above 3 keeps float rounding from dropping the truncated radius to 2.
    s.params.brushSize = 3.5f / 707.0f; // 3 mask pixels: mask 5..11 x 3..9, image 10..22 x 6..18
    ASSERT_EQ(s.Run(0), MP_SUCCESS);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // The right and bottom edges are exclusive, so the brush covers 12 x 12 image pixels.
            // The layer on slot 10 is active, yet with flags 0 the area receives the plain source.
            const bool inside = x >= 10 && x < 22 && y >= 6 && y < 18;
            const std::size_t i = (static_cast<std::size_t>(y) * 32 + x) * 3;
            ASSERT_EQ(s.destination[i], inside ? s.source[i] : 7) << x << "," << y;
        }
}

TEST(PainterStack, WorkAreaRules)
{
    struct Case
    {
        int x, y;
        float size;
        SPWorkArea expected;
    };
    // A negative centre on either axis selects the whole image. Size 0 gives an empty area at the
    // centre, mask 8 being image 16. In the last case centre 1 with radius 5 spans mask -4..6; the
    // low side is cut to 0 and the high side doubles to 12.
    const Case cases[] = {
        {-1, -1, 0.1f, {0, 0, 32, 32}}, {5, -1, 0.1f, {0, 0, 32, 32}},         {-1, 5, 0.1f, {0, 0, 32, 32}},
        {8, 8, 0.0f, {16, 16, 16, 16}}, {1, 1, 5.5f / 707.0f, {0, 0, 12, 12}},
    };
    for (const Case& c : cases)
    {
        SPEffectParams p;
        p.imageWidth = 32;
        p.imageHeight = 32;
        p.maskWidth = 16;
        p.maskHeight = 16;
        p.workCentreX = c.x;
        p.workCentreY = c.y;
        p.brushSize = c.size;
        const SPWorkArea a = MP_CalcSPWorkArea(p);
        EXPECT_EQ(a.left, c.expected.left) << c.x << "," << c.y;
        EXPECT_EQ(a.top, c.expected.top);
        EXPECT_EQ(a.right, c.expected.right);
        EXPECT_EQ(a.bottom, c.expected.bottom);
    }
    // A brush of size 0 changes nothing.
    Scene s(32, 32, 16, 16);
    s.destination = s.source;
    s.params.workCentreX = 8;
    s.params.workCentreY = 8;
    s.Standard(10, s.full.data());
    // Source and destination are one buffer here, which Record can't express, so the pointers are
    // set by hand. As the run works in place, a single altered sample would break the comparison
    // with s.source.
    s.params.source = s.destination.data();
    s.params.reference = s.reference.data();
    s.params.destination = s.destination.data();
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 63), MP_SUCCESS);
    EXPECT_EQ(s.destination, s.source);
}

TEST(PainterStack, InactiveLayersAreSkipped)
{
    struct Case
    {
        int active;
        float intensity;
    };
    // An active value of 2 counts as off just like 0, and an intensity of zero or below switches
    // off a layer whose active value is 1.
    for (const Case c : {Case{2, 1.0f}, Case{0, 1.0f}, Case{1, 0.0f}, Case{1, -0.5f}})
    {
        Scene s(16, 12, 16, 12);
        for (int slot = 0; slot < SP_STANDARD_LAYERS; ++slot)
            s.Standard(slot, s.full.data(), c.intensity, c.active);
        for (int i = 0; i < SP_COLOR_FILTERS; ++i)
        {
            s.params.colorFilterMask[i] = s.full.data();
            s.params.colorFilterActive[i] = c.active;
            s.params.colorFilterIntensity[i] = c.intensity;
        }
        ASSERT_EQ(s.Run(), MP_SUCCESS);
        // The destination began as 7 throughout, so equality also shows that the source is still
        // copied when all these layers are skipped.
        EXPECT_EQ(s.destination, s.source) << c.active << " " << c.intensity;
    }
}

TEST(PainterStack, TextureSlotOutsideTheTableSkipsTheMaskAndItsGradients)
{
    for (const int slot : {-1, 1280})
    {
        Scene s(16, 12, 16, 12);
        s.params.textureMask[0] = s.full.data();
        s.params.textureActive[0] = 1;
        s.params.textureIntensity[0] = 1.0f;
        s.params.textureSlot[0] = slot;
        // Verbose mode writes the timings to stdout, where they can be captured. It is switched
        // off again before the checks because the setting outlives the scene.
        MP_UI_SetVerbose(1);
        testing::internal::CaptureStdout();
        const int result = s.Run();
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(s.destination, s.source);
        EXPECT_EQ(log.find("MP_CalcGradientFromLuminanceMap"), std::string::npos) << log;
        // Finding the closing line proves that logging worked, without which the missing gradient
        // line above would mean nothing.
        EXPECT_NE(log.find(" ms - MP_UI_CalcSPEffects Full \r\n"), std::string::npos) << log;
    }
}

TEST(PainterStack, SmallMaskOnALargeImageNeverReadsPastItsLastRowOrColumn)
{
    // The mask is followed by a poisoned row and each row by a poisoned column of the buffer's
    // padding: a read beyond the mask would raise the contrast there.
    const int mw = 100, mh = 75, w = 400, h = 300;
    Scene s(w, h, mw, mh);
    // The mask itself is 7500 zeros; 101 values of 65535 follow from index 7500 on. A zero mask
    // leaves the picture alone, so a sample that differs from the source means that one of these
    // was read.
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(mw) * (mh + 1) + 1, 65535);
    std::fill(mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(mw) * mh, 0);
    s.params.maskWidth = mw;
    s.Standard(10, mask.data());
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    EXPECT_EQ(s.destination, s.source);

    // The last mask row and column do reach the last image rows and columns.
    std::fill(mask.begin(), mask.end(), 0);
    mask[static_cast<std::size_t>(mh - 1) * mw + mw - 1] = 65535;
    // Clears the first run's result, so that the checks below can't pass on old samples.
    s.destination.assign(s.source.size(), 7);
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // Four image pixels share a mask pixel on each axis. Image (399, 299) falls in mask (99, 74),
    // the one that is set, while (395, 295) falls in mask (98, 73), which is 0.
    EXPECT_NE(s.Pixel(w - 1, h - 1)[0], s.source[(static_cast<std::size_t>(h - 1) * w + w - 1) * 3]);
    EXPECT_EQ(s.Pixel(w - 5, h - 5)[0], s.source[(static_cast<std::size_t>(h - 5) * w + w - 5) * 3]);
}

TEST(PainterStack, OneThreadEqualsAllThreads)
{
    auto run = [](int threads)
    {
        Scene s(96, 64, 48, 32);
        std::vector<std::uint16_t> mask(48 * 32);
        // The multiplier is odd, so the low 16 bits differ for each of the 1536 mask pixels and
        // neighbouring weights vary widely.
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = static_cast<std::uint16_t>((i * 2654435761u) & 0xFFFF);
        for (int slot = 0; slot < SP_STANDARD_LAYERS; ++slot)
            if (slot != 14) s.Standard(slot, mask.data(), 0.3f + 0.04f * slot);
        for (int i = 0; i < SP_COLOR_FILTERS; i += 3)
        {
            s.params.colorFilterMask[i] = mask.data();
            s.params.colorFilterActive[i] = 1;
            s.params.colorFilterIntensity[i] = 0.6f;
        }
        // Has to follow the scene, whose constructor sets 3 threads.
        TmTest::Engine(threads);
        EXPECT_EQ(s.Run(), MP_SUCCESS);
        return s.destination;
    };
    const Image one = run(1);
    // Shows that the layers did change the picture; two untouched copies would pass the thread
    // comparison as well. The source can be rebuilt because Scene uses a fixed seed.
    EXPECT_NE(one, Scene(96, 64, 48, 32).source);
    EXPECT_EQ(run(5), one);
    // The thread count outlives the test, so it goes back to the 3 that the scenes use.
    TmTest::Engine(3);
}

// Standard layers: one pixel through one slot at full mask and intensity.
TEST(PainterLayers, FullMaskEdgeValues)
{
    struct Case
    {
        const char* name;
        int slot;
        std::uint16_t value; // source pixel, all channels
        std::uint16_t ref;   // reference pixel, all channels
        std::uint16_t mask;  // mask value everywhere
        int expected;        // each channel; -1: the reference
    };
    TmTest::Engine(3); // fills the fourth-root table
    // Must come after the Engine call, which fills the table read here.
    const int expose0 = static_cast<int>(MP_QuadRootTable[65] * 65535.0f);
    // Weights come in 16384ths: at intensity 1 a mask value m gives (16384 x m) >> 16. So 65535
    // gives 16383, one step short of full, 3 gives 0 and 4 would give 1. That is why OriginalBlend
    // at full mask still keeps 65535 >> 14 = 3 of the source, and why a mask of 3 leaves both
    // ColorShift and Contrast without effect.
    const Case cases[] = {
        {"OriginalBlend keeps 1/16384 of the look", 0, 65535, 0, 65535, 65535 >> 14},
        {"EffectBlend keeps the pixel", 14, 30000, 1000, 65535, 30000},
        {"EffectBlend with an empty mask gives the reference", 14, 30000, 1000, 0, -1},
        {"ColorShift below 65536 leaves the pixel", 5, 30000, 1000, 3, 30000},
        {"Contrast_Neg at full weight", 11, 60000, 0, 65535, 32768},
        {"Contrast at no weight", 10, 60000, 0, 3, 60000},
        {"Expose lifts black", 2, 0, 0, 65535, expose0},
        {"Expose_Neg darkens", 1, 32768, 0, 65535,
         static_cast<int>(std::pow(0.999f * 32768.0f / 65535.0f, 4.0f) * 65535.0f)},
        {"ColorIntensity_Neg on grey", 4, 20000, 0, 65535, 20000},
    };
    for (const Case& c : cases)
    {
        Scene s(6, 4, 6, 4);
        s.source = Flat(6, 4, c.value, c.value, c.value);
        s.reference = Flat(6, 4, c.ref, c.ref, c.ref);
        std::vector<std::uint16_t> mask(24, c.mask);
        s.Standard(c.slot, mask.data());
        ASSERT_EQ(s.Run(SP_GROUP_STANDARD), MP_SUCCESS);
        // No sample can be negative, so -1 is free to stand for the reference value.
        const int expected = c.expected < 0 ? c.ref : c.expected;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(s.Pixel(3, 2)[ch], expected, 1) << c.name;
    }
}

TEST(PainterLayers, ColorShiftStartsAtTheFirstWholeStep)
{
    Scene s(4, 4, 4, 4);
    s.source = Flat(4, 4, 30000, 20000, 10000);
    s.reference = Flat(4, 4, 10000, 20000, 30000);
    std::vector<std::uint16_t> mask(16, 4); // k x m = 65536
    s.Standard(5, mask.data());
    ASSERT_EQ(s.Run(SP_GROUP_STANDARD), MP_SUCCESS);
    // Blue is 10000 in the source and 30000 in the reference. One step of weight must already move
    // it, where a mask of 3 in the table above moves nothing.
    EXPECT_NE(s.Pixel(1, 1)[2], 10000);
}

TEST(PainterLayers, SharpenOnABlackCentreGivesBlack)
{
    Scene s(5, 5, 5, 5);
    s.source = Flat(5, 5, 40000, 40000, 40000);
    // Pixel (2, 2) is the middle of the 5 x 5 image, so its neighbours on all sides are bright.
    std::uint16_t* centre = s.source.data() + (2 * 5 + 2) * 3;
    centre[0] = centre[1] = centre[2] = 0;
    s.Standard(6, s.full.data());
    ASSERT_EQ(s.Run(SP_GROUP_STANDARD), MP_SUCCESS);
    // The samples are unsigned, so a result below zero must end at 0 and not wrap round to a
    // bright value.
    EXPECT_EQ(s.Pixel(2, 2)[0], 0);
    EXPECT_EQ(s.Pixel(2, 2)[2], 0);
    // A neighbour of the dark centre is sharpened away from it.
    EXPECT_GT(s.Pixel(1, 2)[0], 40000);
}

TEST(PainterLayers, DetailsLiftsABrightSpotAndKeepsItsColour)
{
    // With the spot at (20, 20) there are 20 flat pixels on each side of it. The spot is 1.5 times
    // its surroundings in each channel, so it differs in brightness but not in hue.
    Scene s(41, 41, 41, 41);
    s.source = Flat(41, 41, 20000, 24000, 28000);
    std::uint16_t* spot = s.source.data() + (20 * 41 + 20) * 3;
    spot[0] = 30000;
    spot[1] = 36000;
    spot[2] = 42000;
    s.Standard(8, s.full.data(), 0.3f);
    ASSERT_EQ(s.Run(SP_GROUP_STANDARD), MP_SUCCESS);
    const std::uint16_t* out = s.Pixel(20, 20);
    EXPECT_GT(out[1], 36000);
    // Red to blue stays near 0.714 only if both are lifted by the same factor; a channel clipped
    // at 65535 would break the ratio.
    EXPECT_NEAR(static_cast<double>(out[0]) / out[2], 30000.0 / 42000.0, 0.002);
}

TEST(PainterFilters, GreyPassesEveryFilter)
{
    for (int i = 0; i < SP_COLOR_FILTERS; ++i)
    {
        Scene s(4, 3, 4, 3);
        // The noise is replaced by six greys of two pixels each, 12 pixels in all, which is
        // exactly the 4 x 3 scene. Both ends of the range are among them.
        s.source = Image();
        for (const std::uint16_t v : {0, 1, 1000, 32768, 50000, 65535})
            for (int k = 0; k < 2; ++k)
                s.source.insert(s.source.end(), {v, v, v});
        s.params.colorFilterMask[i] = s.full.data();
        s.params.colorFilterActive[i] = 1;
        s.params.colorFilterIntensity[i] = 1.0f;
        ASSERT_EQ(s.Run(SP_GROUP_COLORFILTER), MP_SUCCESS);
        for (std::size_t k = 0; k < s.source.size(); ++k)
            EXPECT_NEAR(s.destination[k], s.source[k], 1) << "filter " << i << " sample " << k;
    }
}

TEST(PainterFilters, RedFilterBrightensRedAndDarkensBlue)
{
    Scene s(2, 1, 2, 1);
    // One reddish and one bluish pixel. Sample 0 is the red of the first and sample 5 the blue of
    // the second.
    s.source = {40000, 10000, 10000, 10000, 10000, 40000};
    s.params.colorFilterMask[0] = s.full.data();
    s.params.colorFilterActive[0] = 1;
    s.params.colorFilterIntensity[0] = 1.0f;
    ASSERT_EQ(s.Run(SP_GROUP_COLORFILTER), MP_SUCCESS);
    EXPECT_GT(s.destination[0], 40000);
    EXPECT_LT(s.destination[5], 40000);
}

TEST(PainterFilters, ContrastAndSaturationHalfwayChangeNothing)
{
    for (const int v : {0, 1, 5000, 32767, 32768, 50000, 65535})
    {
        int r = 0, g = 0, b = 0;
        // The three channels differ for each v, so a change of saturation would show, which it
        // would not on a grey. The comparison is exact, with no rounding allowed.
        MP_AdjustContrastSaturation16(v, 65535 - v, v / 2, 1024, 0, &r, &g, &b);
        EXPECT_EQ(r, v);
        EXPECT_EQ(g, 65535 - v);
        EXPECT_EQ(b, v / 2);
    }
}

namespace
{
// A composite at the image's size with neutral tone settings, full mask, intensity 1.
void Composite(Scene& s, const Image& image, float zoom, bool tiling)
{
    // Both the mask and the image are borrowed, so they have to live until the run is over.
    s.params.compositeMask[0] = s.full.data();
    s.params.compositeImage[0] = image.data();
    s.params.compositeActive[0] = 1;
    s.params.compositeIntensity[0] = 1.0f;
    s.params.compositeZoom[0] = zoom;
    s.params.compositeTiling[0] = tiling ? 1 : 0;
    s.params.compositeLuminance[0] = 1.0f;
    s.params.compositeContrast[0] = 0.5f;
    s.params.compositeSaturation[0] = 0.5f;
    s.params.compositeAspect[0] = 1.0f;
}
} // namespace

TEST(PainterFilters, CompositeAtZoomOneMapsOneToOne)
{
    Scene s(32, 16, 32, 16);
    const Image image = Noise(32, 16, 9);
    Composite(s, image, 1.0f, false);
    ASSERT_EQ(s.Run(SP_GROUP_COMPOSITE), MP_SUCCESS);
    // The missing 1/16384 is not filled up from the source pixel. A toned value of 60000 gives
    // (16383 x 60000) >> 14 = 59996, which is the 4 levels allowed.
    for (std::size_t i = 0; i < image.size(); ++i)
    {
        // A full mask at intensity 1 weighs 16383 / 16384: up to 4 levels below the composite.
        ASSERT_EQ(s.destination[i], (16383 * MP_IntLUT2[image[i]]) >> 14) << i;
        ASSERT_NEAR(MP_IntLUT2[image[i]], image[i], 1) << "luminance 1 leaves the tone";
        ASSERT_LE(image[i] - s.destination[i], 4);
    }
}

TEST(PainterFilters, CompositeZoomedOutKeepsThePhotoOrRepeatsTiles)
{
    const int w = 64, h = 64;
    const Image image = Noise(w, h, 4);
    {
        Scene s(w, h, w, h);
        Composite(s, image, 0.5f, false);
        ASSERT_EQ(s.Run(SP_GROUP_COMPOSITE), MP_SUCCESS);
        int changed = 0;
        for (std::size_t i = 0; i < s.source.size(); ++i)
            changed += s.destination[i] != s.source[i];
        // Without tiling the shrunken composite leaves the photo in place. Fewer than 122 of the
        // 12288 samples may differ.
        EXPECT_LT(changed, static_cast<int>(s.source.size()) / 100);
    }
    Scene s(w, h, w, h);
    Composite(s, image, 0.5f, true);
    ASSERT_EQ(s.Run(SP_GROUP_COMPOSITE), MP_SUCCESS);
    // 32 repeats across 64 columns: the picture repeats every two columns and rows.
    for (int y = 0; y + 2 < h; y += 3)
        for (int x = 0; x + 2 < w; ++x)
        {
            // Stepping y by 3 visits even and odd rows in turn, so both rows of the two-row period
            // are compared.
            EXPECT_NEAR(s.Pixel(x, y)[0], s.Pixel(x + 2, y)[0], 2) << x << "," << y;
            EXPECT_NEAR(s.Pixel(x, y)[1], s.Pixel(x, y + 2)[1], 2) << x << "," << y;
        }
}

TEST(PainterTexture, PerspectiveRamps)
{
    SPEffectParams p;
    std::vector<float> columns(11), rows(5);
    MP_CalcSPPerspectiveRamps(columns.data(), rows.data(), 11, 5, &p, 0);
    for (float v : columns)
        EXPECT_EQ(v, 0.0f) << "perspective 0: factor 1 / 1.001";
    p.texturePerspectiveH[0] = 0.25f;
    MP_CalcSPPerspectiveRamps(columns.data(), rows.data(), 11, 5, &p, 0);
    // A positive value climbs from 0 at the left to twice the setting at the right, here 2 x 0.25.
    EXPECT_FLOAT_EQ(columns[0], 0.0f);
    EXPECT_FLOAT_EQ(columns[10], 0.5f);
    p.texturePerspectiveH[0] = -0.25f;
    p.texturePerspectiveV[0] = 0.4f;
    MP_CalcSPPerspectiveRamps(columns.data(), rows.data(), 11, 5, &p, 0);
    // 0.55 + 0.8 exceeds 1: both ramps are divided by the sum.
    EXPECT_FLOAT_EQ(columns[0], 0.55f / 1.35f);
    EXPECT_FLOAT_EQ(rows[4], 0.8f / 1.35f);
}

TEST(PainterTexture, SampleCountsOfTheQualities)
{
    const int expected[] = {1, 5, 9, 13, 21};
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(MP_SPTextureSampleCount(q), expected[q]);
    // A quality outside 0..4 falls back to a single sample, on either side of the range.
    EXPECT_EQ(MP_SPTextureSampleCount(-3), 1);
    EXPECT_EQ(MP_SPTextureSampleCount(9), 1);
}

namespace
{
// A slot number the texture table accepts, unlike the 1280 used further up.
constexpr int kSlot = 1200;

// A scene whose mask is as large as its image, with one texture layer on a grey 16 x 16 texture.
// The texture sits in the engine's slot, not in the scene, so scenes alive at the same time share
// it and the destructor has to empty the slot.
struct TextureScene : Scene
{
    TextureScene(int w, int h) : Scene(w, h, w, h)
    {
        // Comes from malloc and is not freed here: the buffer is handed over with the slot.
        auto* pixels = static_cast<std::uint8_t*>(std::malloc(16 * 16 * 3));
        std::fill(pixels, pixels + 16 * 16 * 3, std::uint8_t{128});
        MP_UI_SetTexture(kSlot, 16, 16, pixels, 3);
        params.textureMask[0] = full.data();
        params.textureActive[0] = 1;
        params.textureIntensity[0] = 1.0f;
        params.textureSlot[0] = kSlot;
        params.textureQuality[0] = 2;
        params.textureScale[0] = 1.0f;
        params.textureLuminance[0] = 1.0f;
        params.textureGammaR[0] = params.textureGammaG[0] = params.textureGammaB[0] = 0.5f;
        params.textureSpecularity[0] = 1.0f;
        params.textureColorSource[0] = 1.0f;
    }
    ~TextureScene() { MP_UI_FreeTexture(kSlot); }
};
} // namespace

TEST(PainterTexture, FlatTextureWithoutShineReplacesTheColour)
{
    // Specularity 1 and structure 0: shade = strength; colour source 1: the toned texture replaces the
    // pixel's colour, lit by its brightest channel and its luminance.
    TextureScene s(24, 24);
    s.source = Flat(24, 24, 40000, 20000, 20000);
    ASSERT_EQ(s.Run(SP_GROUP_TEXTURE), MP_SUCCESS);
    const float l = 80000.0f / 3.0f / 65535.0f;
    // With these numbers the brightest channel and 1.5 times the mean are both about 0.610, which
    // makes beta about 0.864 and the expected value about 28300. The texture is grey, so the three
    // channels come out alike although the source is reddish.
    const float beta = (40000.0f / 65535.0f + l * 1.5f + 1.0f / 2048.0f) * 2.0f * std::pow(0.5f, 1.5f);
    const float expected = 32768.0f / 65535.0f * beta * 65535.0f;
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(s.Pixel(12, 12)[ch], expected, expected * 0.005f) << ch;

    // Same brightest channel and sum, another hue: the same result.
    TextureScene t(24, 24);
    // Red and green trade places: the maximum stays 40000 and the sum 80000, the two source
    // quantities that enter beta.
    t.source = Flat(24, 24, 20000, 40000, 20000);
    ASSERT_EQ(t.Run(SP_GROUP_TEXTURE), MP_SUCCESS);
    EXPECT_EQ(std::vector<std::uint16_t>(t.Pixel(12, 12), t.Pixel(12, 12) + 3),
              std::vector<std::uint16_t>(s.Pixel(12, 12), s.Pixel(12, 12) + 3));
}

TEST(PainterTexture, EmptySlotLeavesTheImage)
{
    TextureScene s(16, 16);
    // The layer stays active and its slot number valid; it is just the texture that is gone. The
    // run must still succeed and copy the source.
    MP_UI_FreeTexture(kSlot);
    ASSERT_EQ(s.Run(SP_GROUP_TEXTURE), MP_SUCCESS);
    EXPECT_EQ(s.destination, s.source);
}

TEST(PainterTexture, OneThreadEqualsAllThreads)
{
    auto run = [](int threads)
    {
        TextureScene s(48, 40);
        auto* pixels = static_cast<std::uint8_t*>(std::malloc(32 * 32 * 3));
        // 37 is odd, so 256 bytes in a row are all different and the texture has structure
        // throughout, unlike the flat grey it replaces in the slot.
        for (int i = 0; i < 32 * 32 * 3; ++i)
            pixels[i] = static_cast<std::uint8_t>((i * 37) & 0xFF);
        MP_UI_SetTexture(kSlot, 32, 32, pixels, 3);
        s.params.textureQuality[0] = 4;
        s.params.textureSpecularity[0] = 40.0f;
        s.params.textureStructure[0] = 1.0f;
        s.params.textureColorSource[0] = 0.5f;
        s.params.texturePerspectiveH[0] = 0.7f;
        s.params.textureLayerMethod[0] = 5;
        TmTest::Engine(threads);
        EXPECT_EQ(s.Run(SP_GROUP_TEXTURE), MP_SUCCESS);
        return s.destination;
    };
    const Image one = run(1);
    EXPECT_EQ(run(4), one);
    TmTest::Engine(3);
}
