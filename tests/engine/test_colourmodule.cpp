// The colour module's engine: layer selection by HSV ranges, the shifts of a layer, the two masks,
// and the ways a call can fail.
#include "engine/colour/cm_tables.h"
#include "engine/colourmodule/calc.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;

struct Colour
{
    std::uint16_t r, g, b;
};

// Hue, saturation and value run from 0 to 1, with hue 1 being a full turn. The casts truncate, so
// a sample may lie a step below the exact colour and its hue is slightly off; tests that read a
// hue back allow for that.
Colour FromHSV(float h, float s, float v)
{
    float r, g, b;
    MP_HSVToRGB(h, s, v, &r, &g, &b);
    return {static_cast<std::uint16_t>(r * 65535.0f), static_cast<std::uint16_t>(g * 65535.0f),
            static_cast<std::uint16_t>(b * 65535.0f)};
}

// Expects p to point at the red sample of a pixel, with green and blue following it.
void HSVOf(const std::uint16_t* p, float* h, float* s, float* v)
{
    MP_RGBToHSV(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, h, s, v);
}

// One row of pixels, one per colour.
Image Row(const std::vector<Colour>& colours)
{
    Image image;
    for (const Colour& c : colours)
        image.insert(image.end(), {c.r, c.g, c.b});
    return image;
}

// The number sequence of std::mt19937 is fixed by the C++ standard, so a seed gives the same
// picture on every run and platform, and a failure can be repeated.
Image NoisyPicture(int width, int height, unsigned seed)
{
    std::mt19937 gen(seed);
    Image image(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : image)
        s = static_cast<std::uint16_t>(gen() & 0xFFFF);
    return image;
}

// A record with slot `slot` selecting hues [from, to] at saturation 0.3..1, threshold 0.1, and
// moving them to hue `dstHue` with neutral contrasts.
SCMEffectParams Layer(const Image& source, Image* destination, int width, int slot, float from, float to,
                      float dstHue, float softness = 0.0f)
{
    // Fields of the chosen slot are filled in below; what is not assigned, such as the active
    // flags of the other slots, keeps the value SCMEffectParams starts with.
    SCMEffectParams p;
    p.width = width;
    // Height follows from the sample count, so width must be above 0 and divide the pixel count.
    // Nine samples at width 3 give 9 / 3 / 3 = 1 row.
    p.height = static_cast<int>(source.size() / 3 / width);
    // The record borrows both buffers. The two images must outlive it and must not be resized
    // while it is in use.
    p.source = source.data();
    p.destination = destination->data();
    p.active[slot] = 1;
    p.hueFrom[slot] = from;
    p.hueTo[slot] = to;
    p.satFrom[slot] = 0.3f;
    p.satTo[slot] = 1.0f;
    p.valueThreshold[slot] = 0.1f;
    p.softness[slot] = softness;
    p.dstHue[slot] = dstHue;
    // 0.65 is the centre of the saturation range 0.3..1, and the value below equals the threshold.
    // With contrasts of 0.5 neither saturation nor value is shifted, which leaves the hue as the
    // one thing that moves.
    p.dstSat[slot] = 0.65f;
    p.dstValue[slot] = 0.1f;
    p.dstSatContrast[slot] = 0.5f;
    p.dstValueContrast[slot] = 0.5f;
    return p;
}

// Slot `slot` of `from` into `to`.
void CopySlot(SCMEffectParams* to, const SCMEffectParams& from, int slot)
{
    // Size and image pointers are left alone, so the receiving record keeps working on its own
    // pictures. A per-slot field added to the record has to be added here too, or combined layers
    // would lose it.
    to->active[slot] = from.active[slot];
    to->hueFrom[slot] = from.hueFrom[slot];
    to->hueTo[slot] = from.hueTo[slot];
    to->satFrom[slot] = from.satFrom[slot];
    to->satTo[slot] = from.satTo[slot];
    to->valueThreshold[slot] = from.valueThreshold[slot];
    to->softness[slot] = from.softness[slot];
    to->invert[slot] = from.invert[slot];
    to->dstHue[slot] = from.dstHue[slot];
    to->dstSat[slot] = from.dstSat[slot];
    to->dstValue[slot] = from.dstValue[slot];
    to->dstSatContrast[slot] = from.dstSatContrast[slot];
    to->dstValueContrast[slot] = from.dstValueContrast[slot];
}

// Largest difference over the three channels of one pixel. The 16-bit samples are promoted to int
// before the subtraction, so a negative difference does not wrap round.
int MaxStep(const std::uint16_t* a, const std::uint16_t* b)
{
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

class ColourModule : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The lookup table it fills is shared by all
    // tests here, so a new test needs this fixture and not a plain TEST.
    static void SetUpTestSuite() { MP_CM_InitRGBToHSVTable(); }
};
} // namespace

TEST_F(ColourModule, NoActiveSlotCopiesAndMissingPointersWriteNothing)
{
    const Image source = Row({{100, 200, 300}, {40000, 1000, 2000}});
    // The fill value 7 differs from the source samples, so a call that wrote nothing could not
    // pass as a copy.
    Image copy(source.size(), 7);
    SCMEffectParams p;
    p.width = 2;
    p.height = 1;
    p.source = source.data();
    p.destination = copy.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(copy, source);

    // Source and destination may be the same buffer; with no active slot the picture must survive
    // that unchanged.
    Image inPlace = source;
    p.source = inPlace.data();
    p.destination = inPlace.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(inPlace, source);

    // One buffer serves as destination for the failing calls and is compared once at the end, so a
    // write by either of them would show up there.
    Image untouched(source.size(), 7);
    const Image sevens = untouched;
    SCMEffectParams noSource = Layer(source, &untouched, 2, 0, 0.9f, 0.1f, 0.5f);
    noSource.source = nullptr;
    SCMEffectParams noDestination = Layer(source, &untouched, 2, 0, 0.9f, 0.1f, 0.5f);
    noDestination.destination = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcCMEffects(&noSource), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcCMEffects(&noDestination), MP_ZEROPOINTER);
    std::vector<std::uint16_t> mask(2, 7);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, mask.data(), 2, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, source.data(), nullptr, 2, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, nullptr, mask.data(), 2, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, source.data(), nullptr, 2, 1), MP_ZEROPOINTER);
    EXPECT_EQ(untouched, sevens);
    EXPECT_EQ(mask, std::vector<std::uint16_t>(2, 7));
}

TEST_F(ColourModule, HueRangesThroughRedAndHardEdges)
{
    // Fully saturated, bright colours of these hues.
    const float hues[] = {0.95f, 0.02f, 0.08f, 0.2f, 0.5f, 0.85f, 0.97f};
    std::vector<Colour> colours;
    for (float h : hues)
        colours.push_back(FromHSV(h, 1.0f, 1.0f));
    const Image source = Row(colours);
    struct Case
    {
        const char* name;
        float from, to, softness;
        int invert;
        // Expected mask per hue: 1 full, 0 none, -1 partial (strictly between).
        int expected[7];
    };
    // Hue half width of the soft band of softness 0.5: 0.25 / 2 pi = 0.0398.
    const Case cases[] = {
        {"wrapped range, hard", 0.9f, 0.1f, 0.0f, 0, {1, 1, 1, 0, 0, 0, 1}},
        {"wrapped range, hard, inverted", 0.9f, 0.1f, 0.0f, 1, {0, 0, 0, 1, 1, 1, 0}},
        {"range from 0, soft band below 0", 0.0f, 0.1f, 0.5f, 0, {0, 1, 1, 0, 0, 0, -1}},
        {"plain range, hard", 0.4f, 0.6f, 0.0f, 0, {0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::uint16_t> mask(7, 7);
        // The colours are fully saturated and the value threshold is 0, so saturation and value
        // always pass and the hue alone decides the result.
        ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(c.from, c.to, 0.3f, 1.0f, 0.0f, c.softness, c.invert,
                                                    source.data(), mask.data(), 7, 1),
                  MP_SUCCESS);
        for (int i = 0; i < 7; ++i)
        {
            SCOPED_TRACE(hues[i]);
            // Asks for the same selection a second time through the function for one colour. Mask
            // and weight come from separate calls and must agree on full, none and partial.
            const float w = MP_CM_GetSelectionWeight(colours[i].r / 65535.0f, colours[i].g / 65535.0f,
                                                     colours[i].b / 65535.0f, c.from, c.to, 0.3f, 1.0f, 0.0f,
                                                     c.softness, c.invert, 0);
            if (c.expected[i] == 1)
            {
                // Full and empty weights are compared exactly, as a hard edge must not leave a
                // trace of blending.
                EXPECT_EQ(mask[i], 65535);
                EXPECT_EQ(w, 1.0f);
            }
            else if (c.expected[i] == 0)
            {
                EXPECT_EQ(mask[i], 0);
                EXPECT_EQ(w, 0.0f);
            }
            else
            {
                // Hue 0.97 lies 0.03 below the range start 0, inside the band of 0.0398, and gets
                // a partial weight. Hue 0.95 is 0.05 away, outside the band, and gets none.
                EXPECT_GT(mask[i], 0);
                EXPECT_LT(mask[i], 65535);
                EXPECT_GT(w, 0.0f);
                EXPECT_LT(w, 1.0f);
            }
        }
    }
}

TEST_F(ColourModule, ValueFalloffByThreshold)
{
    struct Case
    {
        float threshold;
        int value;
        float expected;
    };
    // The expected weights fit 1 - d^4 with d = (threshold - value) / max(threshold, 0.001), and d
    // = 0 from the threshold upwards. For threshold 0.5 and value 16384, d is (0.5 - 0.25) / 0.5 =
    // 0.5, which gives 1 - 0.0625 = 0.9375. The floor of 0.001 keeps a threshold of 0 from
    // dividing by zero.
    const Case cases[] = {
        {0.0f, 0, 1.0f},     {0.0f, 40000, 1.0f}, {0.5f, 0, 0.0f},       {0.5f, 16384, 0.9375f},
        {0.5f, 32768, 1.0f}, {0.5f, 65535, 1.0f}, {0.0005f, 0, 0.9375f}, // (0.0005 - 0) / 0.001 = 0.5
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.threshold << " at " << c.value);
        // The lookup below takes no threshold; it reads the table built last, so the table has to
        // be rebuilt for each case.
        MP_CM_CreateValueTable(c.threshold);
        EXPECT_NEAR(MP_CM_GetValueTableEntry(c.value), c.expected, 2e-4f);
        // The single-colour weight of a grey of that value, selected by any hue and saturation.
        const float v = c.value / 65535.0f;
        EXPECT_NEAR(MP_CM_GetSelectionWeight(v, v, v, 0.0f, 1.0f, 0.0f, 1.0f, c.threshold, 0.0f, 0, 0),
                    c.expected, 2e-4f);
    }
}

TEST_F(ColourModule, TableWeightsAgreeWithTheSingleColourWeight)
{
    struct Case
    {
        float hueFrom, hueTo, satFrom, satTo, threshold, softness;
        int invert;
    };
    const Case cases[] = {
        {0.9f, 0.1f, 0.3f, 0.8f, 0.2f, 0.4f, 0},
        {0.3f, 0.45f, 0.2f, 1.0f, 0.0f, 0.6f, 1},
        {0.6f, 0.98f, 0.5f, 0.9f, 0.5f, 0.2f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hueFrom << ".." << c.hueTo);
        // Both tables are shared state and are read back without parameters, so they are rebuilt
        // here with the same values that the single-colour call gets further down.
        MP_CM_CreateValueTable(c.threshold);
        MP_CM_CreateRGBTable(c.hueFrom, c.hueTo, c.satFrom, c.satTo, c.threshold, c.softness, c.invert);
        // Softness is halved to give the width of the saturation band and divided by 2 pi for the
        // hue band, as hue is counted in turns. Softness 0.4 gives 0.2 in saturation and about
        // 0.032 in hue.
        const float sSoft = c.softness * 0.5f, hSoft = sSoft / 6.2831855f;
        const float hueEdges[] = {c.hueFrom, c.hueTo, c.hueFrom - hSoft, c.hueTo + hSoft};
        const float satEdges[] = {c.satFrom, c.satTo, c.satFrom - sSoft, c.satTo + sSoft};
        int compared = 0, selected = 0;
        // Steps through about 300,000 of the 2,097,152 entries. Since 7 shares no factor with 128,
        // the samples still reach every level of each channel.
        for (int index = 0; index < 128 * 128 * 128; index += 7)
        {
            // An index packs three 7-bit levels, red in the top bits, then green, then blue. The
            // factor is 1 / 127, so level 127 becomes 1.0; index 16384 is red level 1 with green
            // and blue 0.
            const float r = (index >> 14) * 0.007874016f, g = ((index >> 7) & 127) * 0.007874016f,
                        b = (index & 127) * 0.007874016f;
            float h, s, v;
            MP_RGBToHSV(r, g, b, &h, &s, &v);
            // Close to an edge of the selection a tiny rounding difference can put the two
            // calculations on opposite sides, so such colours are left out of the comparison.
            bool nearEdge = std::fabs(v - c.threshold) < 0.01f;
            for (float e : hueEdges)
            {
                const float d = std::fabs(h - e);
                // Distance on the hue circle: 0.999 and 0.001 differ by 0.998 directly but by
                // 0.002 through red.
                nearEdge = nearEdge || std::min(d, 1.0f - d) < 0.002f;
            }
            for (float e : satEdges)
                nearEdge = nearEdge || std::fabs(s - e) < 0.002f;
            if (nearEdge) continue;
            const float table = MP_CM_GetRGBTableEntry(index) / 65535.0f;
            const float single = MP_CM_GetSelectionWeight(r, g, b, c.hueFrom, c.hueTo, c.satFrom, c.satTo,
                                                          c.threshold, c.softness, c.invert, 0);
            ASSERT_NEAR(table, single, 0.01f) << "entry " << index;
            ++compared;
            selected += table > 0.5f;
        }
        // Guards against an empty success. Without these two limits the test would also pass if
        // nearly every entry were skipped or none were selected.
        EXPECT_GT(compared, 200000);
        EXPECT_GT(selected, 1000);
    }
}

TEST_F(ColourModule, NeutralDestinationInvertAndLayerOrder)
{
    const Colour red = FromHSV(0.0f, 0.8f, 0.7f), green = FromHSV(0.33f, 0.8f, 0.7f),
                 grey = FromHSV(0.0f, 0.0f, 0.5f);
    const Image source = Row({red, green, grey});
    Image out(source.size());

    // Destination = the source range's centre (hue 0, saturation 0.65, value = threshold), both
    // contrasts at 0.5: selected pixels keep their colour.
    SCMEffectParams neutral = Layer(source, &out, 3, 2, 0.9f, 0.1f, 0.0f);
    ASSERT_EQ(MP_UI_CalcCMEffects(&neutral), MP_SUCCESS);
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(MaxStep(&out[3 * i], &source[3 * i]), 1) << "pixel " << i;

    // Inverted: the reds stay, the green and the grey are moved fully to the destination hue.
    SCMEffectParams inverted = Layer(source, &out, 3, 0, 0.9f, 0.1f, 0.66f);
    inverted.invert[0] = 1;
    inverted.dstSat[0] = 0.9f; // centre 0.65: the unselected colours gain saturation
    ASSERT_EQ(MP_UI_CalcCMEffects(&inverted), MP_SUCCESS);
    // The reds have weight 0 under the inverted selection, so they must be copied exactly, without
    // even a rounding step.
    EXPECT_EQ(MaxStep(&out[0], &source[0]), 0);
    float h, s, v;
    HSVOf(&out[3], &h, &s, &v);
    EXPECT_NEAR(h, 0.66f + (0.33f - 0.0f), 0.01f); // green shifted by the same hue step as the centre
    HSVOf(&out[6], &h, &s, &v);
    EXPECT_GT(s, 0.05f); // the grey took on saturation

    // Two layers: red -> blue in slot 1, then blues (0.55..0.75, centre 0.65) -> 0.16 in slot 4. The red
    // pixel is moved twice, the green copied from the source by the first layer and kept by the second.
    SCMEffectParams two = Layer(source, &out, 3, 1, 0.9f, 0.1f, 0.66f);
    // The second Layer call is used for its slot 4 fields alone; CopySlot drops its size and
    // pointers.
    CopySlot(&two, Layer(source, &out, 3, 4, 0.55f, 0.75f, 0.16f), 4);
    // Working in place makes the layers read what earlier ones wrote, and the original source
    // stays available for the comparisons.
    Image inPlace = source;
    two.source = inPlace.data();
    two.destination = inPlace.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&two), MP_SUCCESS);
    HSVOf(&inPlace[0], &h, &s, &v);
    // The first layer brings red from hue 0 to 0.66, which lies within 0.55..0.75. The second
    // shifts it by 0.16 - 0.65 = -0.49, to 0.17.
    EXPECT_NEAR(h, 0.66f + (0.16f - 0.65f), 0.01f);
    EXPECT_EQ(MaxStep(&inPlace[3], &source[3]), 0);
    EXPECT_EQ(MaxStep(&inPlace[6], &source[6]), 0);

    // Only slot 4: the blue it selects is not there, so the red stays red.
    SCMEffectParams onlySecond = two;
    onlySecond.active[1] = 0;
    Image out2(source.size(), 9);
    // The copied record still points at the in-place buffer, which already holds the result of
    // both layers. It has to be pointed back at the untouched source.
    onlySecond.source = source.data();
    onlySecond.destination = out2.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&onlySecond), MP_SUCCESS);
    EXPECT_EQ(out2, source);
}

TEST_F(ColourModule, PickabilityMask)
{
    const Image source =
        Row({{0, 0, 0}, FromHSV(0.3f, 0.5f, 0.5f), FromHSV(0.3f, 0.05f, 0.5f), {65535, 65535, 65535}});
    std::vector<std::uint16_t> mask(4, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, source.data(), mask.data(), 4, 1),
              MP_SUCCESS);
    // The mask marks what cannot be picked: 0xFFFF for black, whose value is too low, and for the
    // pale colour and white, whose saturation is below 0.1. The second pixel, with both at 0.5,
    // gets 0.
    EXPECT_EQ(mask, (std::vector<std::uint16_t>{0xFFFF, 0, 0xFFFF, 0xFFFF}));
}

TEST_F(ColourModule, ThreadCountAbortAndWideImages)
{
    // Neither the 41 rows nor the 2747 pixels divide evenly by five threads, so an error in
    // handing out the remainder would show as a difference from the single-threaded run.
    const int width = 67, height = 41;
    const Image source = NoisyPicture(width, height, 5);
    // Runs the layer engine and both mask calls and returns their codes in that order; a braced
    // list is evaluated from left to right.
    auto run = [&](int threads, Image* out, std::vector<std::uint16_t>* selection,
                   std::vector<std::uint16_t>* pickable)
    {
        MP_SetThreadCount(threads);
        SCMEffectParams p = Layer(source, out, width, 0, 0.8f, 0.2f, 0.5f, 0.5f);
        CopySlot(&p, Layer(source, out, width, 3, 0.3f, 0.6f, 0.9f, 0.3f), 3);
        // Slot 3 is moved off the neutral settings after the copy, so saturation, value and both
        // contrasts take part. Its source centre is now 0.5, against a destination saturation of
        // 0.2.
        p.satFrom[3] = 0.1f;
        p.satTo[3] = 0.9f;
        p.dstSat[3] = 0.2f;
        p.dstValue[3] = 0.3f;
        p.dstSatContrast[3] = 0.8f;
        p.dstValueContrast[3] = 0.3f;
        return std::vector<int>{MP_UI_CalcCMEffects(&p),
                                MP_CM_CreateGrey16MaskBySelection(0.8f, 0.2f, 0.2f, 0.9f, 0.3f, 0.4f, 0,
                                                                  source.data(), selection->data(), width,
                                                                  height),
                                MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, source.data(),
                                                                    pickable->data(), width, height)};
    };
    Image one(source.size()), all(source.size());
    std::vector<std::uint16_t> selOne(width * height), selAll(width * height), pickOne(width * height),
        pickAll(width * height);
    EXPECT_EQ(run(1, &one, &selOne, &pickOne), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(run(5, &all, &selAll, &pickAll), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(one, all);
    EXPECT_EQ(selOne, selAll);
    EXPECT_EQ(pickOne, pickAll);
    // Rules out that both runs agree merely because nothing was changed.
    EXPECT_NE(one, source);

    // With the abort switch set nothing is written and the calls say so.
    Image stopped(source.size(), 3);
    std::vector<std::uint16_t> selStopped(width * height, 3), pickStopped(width * height, 3);
    MP_UI_SetAbort(1);
    EXPECT_EQ(run(4, &stopped, &selStopped, &pickStopped),
              (std::vector<int>{MP_ABORTED, MP_ABORTED, MP_ABORTED}));
    // The abort switch outlives the call it stops. It has to be cleared here, or the mask calls
    // below and later tests would return MP_ABORTED as well. The check above is an EXPECT, so this
    // line is reached even when it fails.
    MP_UI_SetAbort(0);
    EXPECT_EQ(stopped, Image(source.size(), 3));
    EXPECT_EQ(selStopped, std::vector<std::uint16_t>(width * height, 3));
    EXPECT_EQ(pickStopped, std::vector<std::uint16_t>(width * height, 3));

    // Rows wider than 65,535 pixels: the masks of a 70,000 x 2 image are those of its two halves.
    const int wide = 70000, half = 35000;
    const Image big = NoisyPicture(wide, 2, 9);
    Image left, right;
    for (int y = 0; y < 2; ++y)
    {
        const auto row = big.begin() + static_cast<std::ptrdiff_t>(y) * wide * 3;
        // A row of the wide picture is cut at sample 35000 * 3, and each half collects its part of
        // both rows one after the other.
        left.insert(left.end(), row, row + half * 3);
        right.insert(right.end(), row + half * 3, row + wide * 3);
    }
    for (int kind = 0; kind < 2; ++kind)
    {
        auto mask = [&](const Image& image, int w)
        {
            std::vector<std::uint16_t> m(static_cast<std::size_t>(w) * 2);
            const int rc = kind == 0 ? MP_CM_CreateGrey16MaskBySelection(0.8f, 0.2f, 0.2f, 0.9f, 0.3f, 0.4f,
                                                                         0, image.data(), m.data(), w, 2)
                                     : MP_CM_CreateGrey16MaskByPickablilty(0.3f, 1.0f, 0.3f, 1.0f,
                                                                           image.data(), m.data(), w, 2);
            // EXPECT is needed here because the ASSERT macros return without a value, which a
            // lambda returning a mask cannot do.
            EXPECT_EQ(rc, MP_SUCCESS);
            return m;
        };
        const auto whole = mask(big, wide), l = mask(left, half), r = mask(right, half);
        // Row y starts at y * 35000 in a half and at y * 70000 in the whole. For row 1 the left
        // half is compared from 70000 and the right half from 105000.
        for (int y = 0; y < 2; ++y)
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " row " << y);
            EXPECT_TRUE(
                std::equal(l.begin() + y * half, l.begin() + (y + 1) * half, whole.begin() + y * wide));
            EXPECT_TRUE(std::equal(r.begin() + y * half, r.begin() + (y + 1) * half,
                                   whole.begin() + y * wide + half));
        }
    }
}

TEST_F(ColourModule, VerboseAndTraceLines)
{
    const Image source = Row({FromHSV(0.0f, 1.0f, 1.0f)});
    Image out(3);
    SCMEffectParams p = Layer(source, &out, 1, 5, 0.9f, 0.1f, 0.5f);
    // Capturing has to begin before the engine prints and ends when the text is fetched, so the
    // calls under test sit between the two.
    testing::internal::CaptureStdout();
    MP_UI_SetVerbose(1);
    MP_UI_CalcCMEffects(&p);
    // The last argument, 0 in the other tests, asks for the trace lines with the input ranges and
    // the colour in RGB and HSV.
    MP_CM_GetSelectionWeight(1.0f, 0.0f, 0.0f, 0.9f, 0.1f, 0.3f, 1.0f, 0.1f, 0.0f, 0, 1);
    MP_UI_SetVerbose(0);
    const std::string log = testing::internal::GetCapturedStdout();
    for (const char* line :
         {"ms - Time since last MP_UI_CalcCMEffects\r\n", " Layer  5: ", "ms - MP_CM_CreateRGBTable \r\n",
          "ms - MP_CM_CalcCMLayer \r\n", "ms - MP_UI_CalcCMEffects Full \r\n",
          "In -> h:(0.900000,0.100000), s:(0.300000,1.000000), v:1.000000 - sm:0.000000 \r\n",
          "   -> rgb(1.000000,0.000000,0.000000) -> hsv(0.000000,1.000000,1.000000) \r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // The shorter rule ends directly in the line break and the longer one has a space before it.
    // The longer line therefore cannot satisfy the search for the shorter.
    EXPECT_NE(log.find(std::string(51, '-') + "\r\n"), std::string::npos);
    EXPECT_NE(log.find(std::string(68, '-') + " \r\n"), std::string::npos);
}

TEST_F(ColourModule, RedCupTurnsBlueAndWhitesStay)
{
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, "/usr/lib/python3/dist-packages/skimage/data/coffee.png", 0);
    // Stops the test if the picture is not installed, before a null bitmap reaches the conversion.
    ASSERT_NE(loaded, nullptr);
    // The conversion returns a new bitmap, so both have to be unloaded: the loaded one at once,
    // the converted one after its pixels have been copied.
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    const int width = static_cast<int>(FreeImage_GetWidth(rgb)),
              height = static_cast<int>(FreeImage_GetHeight(rgb));
    Image source(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        // FreeImage counts scan lines from the bottom, so the row index is reversed to store the
        // picture from the top down.
        const BYTE* row = FreeImage_GetScanLine(rgb, height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            std::uint16_t* p = &source[(static_cast<std::size_t>(y) * width + x) * 3];
            // Multiplying by 257 spreads 8 bits over 16 without a gap at the top, as 255 * 257 =
            // 65535. The FI_RGBA constants give the byte order of the platform.
            p[0] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_RED] * 257);
            p[1] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_GREEN] * 257);
            p[2] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(rgb);

    // The range wraps through red and has its centre at 0.995. Moving that to 0.62 is a shift of
    // -0.375, so hue 0.03 ends near 0.655 and hue 0.96 near 0.585, both within the blue range
    // counted below.
    const float from = 0.95f, to = 0.04f, softness = 0.3f;
    Image out(source.size());
    SCMEffectParams p = Layer(source, &out, width, 0, from, to, 0.62f, softness);
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);

    // The band with its soft edge, widened by what the 7-bit table levels may move a hue.
    const float reach = softness * 0.5f / 6.2831855f + 0.03f;
    std::size_t changed = 0, core = 0, blue = 0;
    for (std::size_t i = 0; i < source.size(); i += 3)
    {
        float h, s, v;
        HSVOf(&source[i], &h, &s, &v);
        // Saturation is selected from 0.3, and the soft edge reaches 0.15 lower. Pixels below 0.1
        // lie clear of that and must stay, apart from one rounding step.
        if (s < 0.1f)
        {
            ASSERT_LE(MaxStep(&out[i], &source[i]), 1) << "white or grey pixel " << i / 3;
            continue;
        }
        const bool moved = MaxStep(&out[i], &source[i]) > 1;
        changed += moved;
        // Distance from the hue to the nearer end of the band, and 0 inside it. Hue 0.1 is 0.06
        // away, more than the reach of about 0.054, so such a pixel must not move.
        const float outside = h > to && h < from ? std::min(h - to, from - h) : 0.0f;
        if (moved)
        {
            ASSERT_LE(outside, reach) << "pixel " << i / 3 << " of hue " << h;
        }
        // Well inside the band (hue, saturation, above the value threshold): fully turned blue.
        if ((h > from + 0.01f || h < to - 0.01f) && s > 0.35f && s < 0.95f && v > 0.2f)
        {
            ++core;
            float oh, os, ov;
            HSVOf(&out[i], &oh, &os, &ov);
            blue += oh > 0.55f && oh < 0.7f;
        }
    }
    // The cup and saucer cover a good part of the picture.
    EXPECT_GT(changed, source.size() / 3 / 20);
    // Requires more than 2 % of the picture in the core, so that the 95 % demanded next is a share
    // of many pixels and not of none.
    EXPECT_GT(core, source.size() / 3 / 50);
    EXPECT_GE(blue, core * 95 / 100);
}
