// The colour wheel and its search, the option previews, the colour-temperature bar, the style
// colour field and the RGB48 region view.
#include "engine/core/defs.h"
#include "engine/image/measure.h"
#include "engine/views/colorwheel.h"
#include "engine/views/uidraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using Pixels = std::vector<std::uint32_t>;

// The stride counts pixels, not bytes, and may exceed the drawn width, so tests can also read the
// padding behind a row.
std::uint32_t At(const Pixels& p, int stride, int x, int y)
{
    return p[static_cast<std::size_t>(y * stride + x)];
}

// v has to lie in 0..255: the multiplication then copies it into all three channels without a
// carry, as 127 gives 0xFF7F7F7F.
std::uint32_t Grey(std::uint32_t v)
{
    return 0xFF000000u | v * 0x010101u;
}

// Channels are truncated, not rounded: 0.5 × 255 = 127.5 becomes 127. They must stay within 0..1,
// since a larger value would spill into the neighbouring channel.
std::uint32_t Bytes(float r, float g, float b)
{
    const auto byte = [](float c) { return static_cast<std::uint32_t>(c * 255.0f); };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// ---- Colour wheel ----

TEST(ColorWheel, SearchFindsTheColourOnTheWheel)
{
    // -1 is no position on the wheel, so an output left unwritten fails the comparisons below.
    float x = -1, y = -1;
    MP_UI_FindColorWheelPos(1, 1, 1, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    MP_UI_FindColorWheelPos(0, 0, 0, &x, &y);
    EXPECT_EQ(x, 0.0f) << "the first grid corner outside the rim";
    EXPECT_EQ(y, 0.0f);
    // A colour between the coarse grid points is found by the fine search.
    float r, g, b;
    // A round trip: the colour comes from the forward function, and the search has to lead back to
    // the same place. Multiples of 1/256 are exact in a float, which is why plain equality works
    // here.
    MP_UI_ColorWheelPosToRGB(101.0f / 256.0f, 59.0f / 256.0f, &r, &g, &b);
    MP_UI_FindColorWheelPos(r, g, b, &x, &y);
    EXPECT_EQ(x, 101.0f / 256.0f);
    EXPECT_EQ(y, 59.0f / 256.0f);
    // Nothing is compared here; the call just has to cope with two null outputs.
    MP_UI_FindColorWheelPos(r, g, b, nullptr, nullptr);
}

TEST(ColorWheel, WheelAndItsLuminance)
{
    // Rows are 4 pixels longer than the wheel is wide, so columns 16 to 19 must keep the fill
    // value 7.
    const int w = 16, h = 12, stride = 20;
    Pixels colour(static_cast<std::size_t>(stride) * h, 7), luminance(colour);
    ASSERT_EQ(MP_UI_DrawColorWheel(colour.data(), w, h, stride), MP_SUCCESS);
    // With weights (0, 1, 0) the luminance is the green channel alone, so the expected grey can be
    // read from bits 8 to 15 of the colour wheel drawn just before.
    ASSERT_EQ(MP_UI_DrawLuminanceWheel(luminance.data(), w, h, stride, 0.0f, 1.0f, 0.0f), MP_SUCCESS);
    EXPECT_EQ(At(colour, stride, 8, 6), 0xFFFFFFFFu);
    EXPECT_EQ(At(colour, stride, 0, 0), 0xFF000000u);
    // Three rows above the centre (8, 6) is half the half-height of 6. The expected bytes are 127,
    // 63 and 63, as 0.25 × 255 = 63.75 is truncated.
    EXPECT_EQ(At(colour, stride, 8, 3), Bytes(0.5f, 0.25f, 0.25f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(At(luminance, stride, x, y), Grey(At(colour, stride, x, y) >> 8 & 0xFF))
                << x << "," << y;
    EXPECT_EQ(At(colour, stride, 17, 4), 7u) << "beyond the width inside the row length";
    EXPECT_EQ(MP_UI_DrawColorWheel(nullptr, w, h, stride), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_DrawLuminanceWheel(nullptr, w, h, stride, 1, 0, 0), MP_ZEROPOINTER);
}

// ---- Options previews ----

TEST(OptionPreviews, SuperellipseAndPowerCurve)
{
    const std::uint32_t bg = 0xFF2E2E2Eu, white = 0xFFFFFFFFu;
    const int w = 20, h = 10;
    Pixels out(static_cast<std::size_t>(w) * h, 0);
    // Exponent 2: a diamond of half-width (1 - t) × 10 around the centre column 10; in 8 rows row 2
    // has t = 0.5.
    ASSERT_EQ(MP_UI_DrawQualityPreview(out.data(), w, 8, w, 2.0f), MP_SUCCESS);
    EXPECT_EQ(At(out, w, 0, 0), bg);
    EXPECT_EQ(At(out, w, 10, 0), white) << "the vertical axis";
    // Half-width 5 around column 10 covers columns 5 to 14: the left edge belongs to the shape,
    // the right edge does not.
    EXPECT_EQ(At(out, w, 4, 2), bg);
    EXPECT_EQ(At(out, w, 5, 2), white);
    EXPECT_EQ(At(out, w, 14, 2), white);
    EXPECT_EQ(At(out, w, 15, 2), bg);
    EXPECT_EQ(At(out, w, 0, 4), white) << "the horizontal axis";
    // The buffer has 10 rows but 8 were asked for, so row 8 still holds its initial zero.
    EXPECT_EQ(At(out, w, 0, 8), 0u) << "nothing below the height";
    // A degenerate exponent still draws inside the buffer.
    ASSERT_EQ(MP_UI_DrawQualityPreview(out.data(), w, h, w, 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_UI_DrawQualityPreview(out.data(), w, h, w, -1.0f), MP_SUCCESS);

    // Drawn 10 wide into rows of 20, so width and row length must not be mixed up; column x has t
    // = x / 10.
    ASSERT_EQ(MP_UI_DrawOptimizePreview(out.data(), 10, 10, w, 2.0f), MP_SUCCESS);
    // Column 5: t = 0.5, top = (1 - 0.25) × 10 = 7, grey 127.
    EXPECT_EQ(At(out, w, 5, 6), bg);
    EXPECT_EQ(At(out, w, 5, 7), Grey(127));
    EXPECT_EQ(At(out, w, 5, 9), Grey(127));
    // Here the top is (1 - 0) × 10 = 10, one below the last row 9, so the column stays empty.
    EXPECT_EQ(At(out, w, 0, 9), bg) << "t = 0 reaches no row";
    EXPECT_EQ(MP_UI_DrawQualityPreview(nullptr, w, h, w, 2.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_DrawOptimizePreview(nullptr, w, h, w, 2.0f), MP_ZEROPOINTER);
}

// ---- Colour-temperature bar ----

std::uint32_t TemperatureColumn(int j, int width, float lowest, float highest, int marker)
{
    float c[3];
    // The column is divided by the width, not by the width less one, so the last column stops
    // short of the highest temperature: column 99 of 100 gives 1000 + 0.99 × 15500 = 16345.
    MP_ColorTemperatureToRGB(lowest + static_cast<float>(j) / static_cast<float>(width) * (highest - lowest),
                             &c[0], &c[1], &c[2]);
    for (float& v : c)
    {
        // A full channel of 1.0 becomes 0 on the marker, 0.85 in the two columns before it and
        // 0.65 in the two after it.
        if (j == marker)
            v = 1.0f - v;
        else if (j == marker - 1 || j == marker - 2)
            v = (v + 0.7f) / 2.0f;
        else if (j == marker + 1 || j == marker + 2)
            v = (v + 0.3f) / 2.0f;
    }
    return Bytes(c[0], c[1], c[2]);
}

TEST(TemperatureBar, MarkerIsInvertedBetweenLightAndDarkBands)
{
    const int w = 100, h = 3;
    Pixels out(static_cast<std::size_t>(w) * h, 0);
    struct Case
    {
        float position;
        int marker;
        float kelvin;
    };
    // Position 1 would land on column 100, one past the end, so the marker is expected on 99 while
    // the returned temperature is still the full 16500. At both ends one pair of bands falls
    // outside the bar.
    for (const Case& c : {Case{0.0f, 0, 1000.0f}, Case{1.0f, 99, 16500.0f}, Case{0.5f, 50, 8750.0f}})
    {
        EXPECT_FLOAT_EQ(MP_UI_DrawColorTemperatureBar(out.data(), w, h, w, 1000.0f, 16500.0f, c.position),
                        c.kelvin);
        for (int y = 0; y < h; ++y)
            for (int j = 0; j < w; ++j)
                ASSERT_EQ(At(out, w, j, y), TemperatureColumn(j, w, 1000.0f, 16500.0f, c.marker))
                    << "position " << c.position << " column " << j;
    }
    // The marker column really differs from its neighbours: inverted, lighter before, darker after.
    MP_UI_DrawColorTemperatureBar(out.data(), w, h, w, 1000.0f, 16500.0f, 0.5f);
    // Column 53 is the first one right of the marker that the dark band, columns 51 and 52, leaves
    // alone.
    EXPECT_NE(At(out, w, 50, 0), At(out, w, 53, 0));
    EXPECT_EQ(MP_UI_DrawColorTemperatureBar(nullptr, w, h, w, 1000.0f, 16500.0f, 0.5f), -2.0f);
}

// ---- Style colour field ----

TEST(StyleColourField, ReturnsTheColourUnderTheMarkerBeforeMarking)
{
    const int w = 350, h = 150;
    Pixels marked(static_cast<std::size_t>(w) * h, 0), plain(marked);
    // The marker centre is column 0.3 × 350 = 105 and row 0.4 × 150 = 60, the pixel examined
    // below.
    const int colour = MP_UI_DrawStyleColorField(marked.data(), w, h, w, 0.3f, 0.4f, false);
    // This marker sits near (315, 135), far from the pixels compared, so this copy shows the bare
    // field at (105, 60). The result must also differ from the value that stands for a refused
    // call.
    ASSERT_NE(MP_UI_DrawStyleColorField(plain.data(), w, h, w, 0.9f, 0.9f, false), 0x5F5F5F);
    EXPECT_EQ(static_cast<std::uint32_t>(colour), At(plain, w, 105, 60) & 0xFFFFFFu);
    // A light 5 × 5 square in a dark ring.
    EXPECT_EQ(At(marked, w, 105, 60), Grey(229));
    // The square reaches 2 pixels from the centre and the ring lies at distance 3; at distance 4
    // the field is untouched again.
    EXPECT_EQ(At(marked, w, 107, 58), Grey(229));
    EXPECT_EQ(At(marked, w, 108, 60), Grey(25));
    EXPECT_EQ(At(marked, w, 102, 63), Grey(25));
    EXPECT_EQ(At(marked, w, 109, 60), At(plain, w, 109, 60));
    // Muted red at the top left: 100, 54, 54 out of 256; the light variant times 1.9.
    EXPECT_EQ(At(plain, w, 0, 0), 0xFF633535u);
    MP_UI_DrawStyleColorField(plain.data(), w, h, w, 0.9f, 0.9f, true);
    EXPECT_EQ(At(plain, w, 0, 0), 0xFFBD6666u);

    EXPECT_EQ(MP_UI_DrawStyleColorField(nullptr, w, h, w, 0.3f, 0.4f, false), 0x5F5F5F);
    EXPECT_EQ(MP_UI_DrawStyleColorField(marked.data(), w, h, w, 1.5f, 0.4f, false), 0x5F5F5F);
    // Such values do not fit an int, and converting them would be undefined, so the range has to
    // be tested on the floats.
    EXPECT_EQ(MP_UI_DrawStyleColorField(marked.data(), w, h, w, 1e30f, -1e30f, false), 0x5F5F5F);
}

TEST(StyleColourField, SearchFindsAPlaceOfThatColour)
{
    const int w = 400, h = 100;
    Pixels field(static_cast<std::size_t>(w) * h, 0);
    for (bool light : {false, true})
    {
        // Position (2, 2) is off the field, so no marker hides the colours that are sampled.
        MP_UI_DrawStyleColorField(field.data(), w, h, w, 2.0f, 2.0f, light);
        const std::uint32_t target = At(field, w, 123, 37) & 0xFFFFFFu;
        float x = -1, y = -1;
        MP_UI_FindStyleColorFieldPos(w, h, static_cast<int>(target), light, &x, &y);
        // Colours are compared instead of positions, because another place may show nearly the
        // same colour; each channel may differ by 2 levels.
        const std::uint32_t found = At(field, w, static_cast<int>(x * static_cast<float>(w)),
                                       static_cast<int>(y * static_cast<float>(h)));
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>(found >> shift & 0xFF), static_cast<int>(target >> shift & 0xFF), 2)
                << light << " at " << x << "," << y;
    }
    float x = 7;
    MP_UI_FindStyleColorFieldPos(w, h, 0x808080, false, &x, nullptr);
    // x keeps its 7 although its own pointer is valid: with one output missing, neither is
    // written.
    EXPECT_EQ(x, 7.0f);
}

// ---- RGB48 region view ----

TEST(RegionView, NearestNeighbourHighBytes)
{
    // A 2 × 2 image shown at 4 × 4 in rows of 6 pixels.
    const std::vector<std::uint16_t> src = {0x01FF, 0xFFFF, 0, 0x1234, 0x5678, 0x9ABC, 0, 0, 0xFF00, 7, 8, 9};
    Pixels out(6 * 4, 5);
    MP_UI_DrawRGB48Region(4, 4, 6, 2, 2, 0, 0, 2, 2, src.data(), out.data());
    // Each channel is the high byte of its sample, so the last source pixel (7, 8, 9) turns black.
    const std::uint32_t expected[4] = {0xFF01FF00u, 0xFF12569Au, 0xFF0000FFu, 0xFF000000u};
    for (int y = 0; y < 4; ++y)
    {
        // Each source pixel covers a 2 × 2 block: target (3, 1) reads entry 0 × 2 + 1 = 1.
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(out, 6, x, y), expected[(y / 2) * 2 + x / 2]) << x << "," << y;
        EXPECT_EQ(At(out, 6, 4, y), 5u);
    }
    // A null source and a zero width must both leave the target as it was.
    Pixels untouched(4, 5);
    MP_UI_DrawRGB48Region(2, 2, 2, 2, 2, 0, 0, 2, 2, nullptr, untouched.data());
    MP_UI_DrawRGB48Region(0, 2, 2, 2, 2, 0, 0, 2, 2, src.data(), untouched.data());
    EXPECT_EQ(untouched, Pixels(4, 5));
}
} // namespace
