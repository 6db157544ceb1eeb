// The colour harmonic: the choice of its reference, the cube it builds from one, and the head's
// runs and failures.
#include "engine/colour/harmonic.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

using namespace TmTest;

namespace
{
// Points along each axis of the cube, so grid index i stands for the level i / 16.
constexpr int kGrid = 17;
// First and last of the 30 texture slots that can hold a reference.
constexpr int kFirst = 950;
constexpr int kLast = 979;

// An RGB48 reference of w x h pixels in `slot`, its pixel i given by colour(i).
template <class Colour> void FillReference(int slot, int w, int h, Colour colour)
{
    // 6 bytes a pixel, three 16-bit channels. The pixels are then written without gaps between the
    // rows.
    MP_AllocTextureSlot(slot, w, h, 6, 0);
    auto* data = static_cast<std::uint16_t*>(MP_GetTextureData(slot));
    for (int i = 0; i < w * h; ++i)
    {
        const std::array<std::uint16_t, 3> c = colour(i);
        std::memcpy(data + 3 * i, c.data(), sizeof(c));
    }
}

// Clears all thirty slots, so that a reference left by another case cannot be chosen by mistake.
void EmptyReferences()
{
    for (int slot = kFirst; slot <= kLast; ++slot)
        MP_UI_FreeTexture(slot);
}

// A reference of 64 x 64 pixels whose channels each take the levels 16 i + 8 once (i = 0..4095),
// in three different orders: evenly spread, median 32760.
constexpr int kSpreadSide = 64;
std::vector<std::uint16_t> Spread()
{
    std::vector<std::uint16_t> img(kSpreadSide * kSpreadSide * 3);
    const int n = kSpreadSide * kSpreadSide;
    for (int i = 0; i < n; ++i)
    {
        img[3 * i] = static_cast<std::uint16_t>(16 * i + 8);
        // 37 and 73 are odd and n is 4096, a power of two, so the products modulo n visit every
        // index exactly once. Each channel thus has the same levels in another order.
        img[3 * i + 1] = static_cast<std::uint16_t>(16 * ((i * 37) % n) + 8);
        img[3 * i + 2] = static_cast<std::uint16_t>(16 * ((i * 73) % n) + 8);
    }
    return img;
}

const float* Entry(const std::vector<float>& table, int i, int j, int k)
{
    // Red runs fastest, then green, then blue, with three floats per entry: (16, 0, 0), the pure
    // red, begins at float 48.
    return table.data() + (static_cast<std::size_t>(k) * kGrid * kGrid + j * kGrid + i) * 3;
}

// Amount 1, neutral brightness, contrast and saturation, both protections off; reference p0.
std::unique_ptr<Params> HarmonicRecord(float reference)
{
    auto p = Record(7);
    p->p[0][0] = reference;
    p->p[1][0] = 1.0f;
    p->p[2][0] = p->p[3][0] = p->p[4][0] = 0.5f;
    // The protections are off at 1, not at 0.
    p->p[5][0] = p->p[6][0] = 1.0f;
    return p;
}
} // namespace

TEST(ColourHarmonic, SliderChoosesOneOfThirtySlots)
{
    Engine(2);
    const Image src = Picture(5, 4);
    // The slot is 950 plus the whole part of 29 times the slider, which is first held to 0 to 1. A
    // slider of 0.5 gives 14.5 and slot 964, 0.02 gives 0.58 and still slot 950.
    const struct
    {
        float slider;
        int slot;
    } cases[] = {{0.0f, 950}, {1.0f, 979}, {0.5f, 964}, {0.02f, 950}, {1.7f, 979}, {-3.0f, 950}};
    for (const auto& c : cases)
    {
        // Fills the expected slot or one of its neighbours, one at a time. Success with the right
        // slot alone shows that the head looks there and does not fall back on another.
        for (int filled : {c.slot - 1, c.slot, c.slot + 1})
        {
            EmptyReferences();
            // Slots 949 and 980 lie outside the range, so EmptyReferences would not free them
            // again.
            if (filled < kFirst || filled > kLast) continue;
            FillReference(filled, 3, 3,
                          [](int) {
                              return std::array<std::uint16_t, 3>{30000, 20000, 10000};
                          });
            Image out(src.size(), 9);
            const int r =
                MP_calcPixelColorHarmonic(5, 4, src.data(), out.data(), 6, 6, HarmonicRecord(c.slider).get());
            EXPECT_EQ(r, filled == c.slot ? MP_SUCCESS : MP_ZEROPOINTER)
                << c.slider << " with slot " << filled;
        }
    }
    EmptyReferences();
}

TEST(ColourHarmonic, EvenlySpreadReferenceGivesNearlyTheIdentity)
{
    const std::vector<std::uint16_t> ref = Spread();
    // The fill of -1 lies outside the range of a level, so an entry the builder skipped would
    // fail.
    std::vector<float> table(kGrid * kGrid * kGrid * 3, -1.0f);
    ASSERT_EQ(MP_BuildHarmonicLUT(ref.data(), kSpreadSide, kSpreadSide, table.data(), kGrid), MP_SUCCESS);
    // A reference with all levels equally frequent leaves the tones where they are, so grey i
    // stays near i / 16. The tolerance of 0.003 is about 197 levels of 65535.
    for (int i = 0; i < kGrid; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Entry(table, i, i, i)[c], i / 16.0f, 0.003f) << "grey " << i;
    // Off the diagonal the tone part is still close to the grid colour, and the reference's
    // saturation keeps the colours.
    EXPECT_GT(Entry(table, 16, 0, 0)[0] - Entry(table, 16, 0, 0)[1], 0.3f);
}

TEST(ColourHarmonic, GreyReferenceGreysTheWholeGrid)
{
    std::vector<std::uint16_t> ref(40 * 30 * 3);
    // i / 3 is the pixel number, so its three channels are equal. The levels rise by 50 up to 1199
    // * 50 = 59950.
    for (std::size_t i = 0; i < ref.size(); ++i)
        ref[i] = static_cast<std::uint16_t>((i / 3) * 50);
    std::vector<float> table(kGrid * kGrid * kGrid * 3);
    ASSERT_EQ(MP_BuildHarmonicLUT(ref.data(), 40, 30, table.data(), kGrid), MP_SUCCESS);
    for (std::size_t e = 0; e < table.size(); e += 3)
    {
        // A reference without colour has no saturation to pass on, so every entry of the cube must
        // be grey, not only those on the diagonal.
        ASSERT_FLOAT_EQ(table[e], table[e + 1]) << e / 3;
        ASSERT_FLOAT_EQ(table[e], table[e + 2]) << e / 3;
    }
    // The grid's red: 0.299 of its darkened red.
    EXPECT_GT(Entry(table, 16, 0, 0)[0], 0.0f);
    EXPECT_LT(Entry(table, 16, 0, 0)[0], 0.35f);

    // Through the head at full amount the picture turns grey as well.
    Engine(3);
    // The slots are filled after the call to Engine, since the engine's start empties the texture
    // table.
    EmptyReferences();
    FillReference(kFirst, 40, 30,
                  [&](int i) {
                      return std::array<std::uint16_t, 3>{ref[3 * i], ref[3 * i], ref[3 * i]};
                  });
    const Image src = Picture(9, 8);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelColorHarmonic(9, 8, src.data(), out.data(), 6, 6, HarmonicRecord(0.0f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < out.size(); i += 3)
    {
        ASSERT_NEAR(out[i], out[i + 1], 2) << i / 3;
        ASSERT_NEAR(out[i], out[i + 2], 2) << i / 3;
    }
    EmptyReferences();
}

TEST(ColourHarmonic, BuilderRefusesWhatItCannotRead)
{
    // The value 5 shows whether a refused call wrote to the table.
    std::vector<float> table(kGrid * kGrid * kGrid * 3, 5.0f);
    const std::uint16_t px[3] = {1, 2, 3};
    EXPECT_EQ(MP_BuildHarmonicLUT(nullptr, 1, 1, table.data(), kGrid), MP_ZEROPOINTER);
    EXPECT_EQ(MP_BuildHarmonicLUT(px, 0, 1, table.data(), kGrid), MP_ZEROPOINTER);
    // A grid needs two points or more, because its levels are i / (grid - 1).
    EXPECT_EQ(MP_BuildHarmonicLUT(px, 1, 1, table.data(), 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_BuildHarmonicLUT(px, 1, 1, table.data(), MP_HARMONIC_MAX_GRID + 1), MP_ZEROPOINTER);
    EXPECT_EQ(table[0], 5.0f);
    // A single pixel is a reference all the same.
    EXPECT_EQ(MP_BuildHarmonicLUT(px, 1, 1, table.data(), kGrid), MP_SUCCESS);
}

TEST(ColourHarmonic, MissingReferenceOrAbortLeaveTheDestination)
{
    Engine(2);
    EmptyReferences();
    const Image src = Picture(6, 5);
    Image out(src.size(), 9);
    // Slider 0.3 asks for slot 958, which is empty like the rest.
    EXPECT_EQ(MP_calcPixelColorHarmonic(6, 5, src.data(), out.data(), 6, 6, HarmonicRecord(0.3f).get()),
              MP_ZEROPOINTER);
    EXPECT_EQ(out, Image(src.size(), 9));

    // An 8-bit picture in the slot is no reference.
    MP_AllocTextureSlot(kFirst, 4, 4, 3, 0);
    EXPECT_EQ(MP_calcPixelColorHarmonic(6, 5, src.data(), out.data(), 6, 6, HarmonicRecord(0.0f).get()),
              MP_ZEROPOINTER);

    // The abort case needs a valid reference, otherwise the missing one would be reported first.
    // Filling the slot again replaces the 8-bit picture.
    const std::vector<std::uint16_t> ref = Spread();
    FillReference(kFirst, kSpreadSide, kSpreadSide,
                  [&](int i) {
                      return std::array<std::uint16_t, 3>{ref[3 * i], ref[3 * i + 1], ref[3 * i + 2]};
                  });
    MP_UI_SetAbort(1);
    const int r = MP_calcPixelColorHarmonic(6, 5, src.data(), out.data(), 6, 6, HarmonicRecord(0.0f).get());
    // Lowered before the checks, so that an abort left standing cannot stop later runs.
    MP_UI_SetAbort(0);
    EXPECT_EQ(r, MP_ABORTED);
    // out has been passed to all three failing runs and still holds its fill value.
    EXPECT_EQ(out, Image(src.size(), 9));
    EmptyReferences();
}

TEST(ColourHarmonic, InPlaceAndThreadsGiveOnePictureAlsoWhenBlended)
{
    Engine(1); // the engine's start empties the texture table
    EmptyReferences();
    // The slot belongs to the slider 7 / 29 used below. The colours are strongly red, up to 57493
    // in red against at most 7499 in blue.
    FillReference(kFirst + 7, 50, 50,
                  [](int i)
                  {
                      return std::array<std::uint16_t, 3>{static_cast<std::uint16_t>(40000 + i * 7),
                                                          static_cast<std::uint16_t>(20000 + (i * 13) % 9000),
                                                          static_cast<std::uint16_t>(5000 + i)};
                  });
    const int w = 31, h = 140;
    const Image src = Picture(w, h);
    for (bool generic : {false, true})
    {
        auto p = HarmonicRecord(7.0f / 29.0f);
        // Amount, saturation and one protection leave the plain settings, so these steps take part
        // in the comparison too.
        p->p[1][0] = 0.7f;
        p->p[4][0] = 0.6f;
        p->p[5][0] = 0.2f;
        if (generic)
        {
            // Block 7 follows the seven sliders and holds the opacity of 70 %, and block 8 the
            // local adjustment. Together they select the blended variant.
            p->p[7][0] = 3.0f;
            p->p[7][1] = 70.0f;
            MP_GeometrySets(p.get(), 8)[0] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        }
        // The reference has to survive this change of thread count: with an empty slot the head
        // would return MP_ZEROPOINTER.
        Engine(8);
        Image eight(src.size());
        ASSERT_EQ(MP_calcPixelColorHarmonic(w, h, src.data(), eight.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NE(eight, src);
        Engine(1);
        Image one = src;
        ASSERT_EQ(MP_calcPixelColorHarmonic(w, h, one.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(one, eight) << "generic " << generic;
        if (generic)
        {
            // Compares the first pixel alone, at the top left. The weight there is 0, so only the
            // round trip through float may move it by a level.
            EXPECT_LE(MaxDifference({one.begin(), one.begin() + 3}, {src.begin(), src.begin() + 3}), 1)
                << "the corner lies outside the local adjustment";
        }
    }
    EmptyReferences();
}
