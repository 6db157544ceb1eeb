// The position picker's canvas and its drawing routines.
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/views/pickercanvas.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Pixels = std::vector<std::uint32_t>;
using Samples = std::vector<std::uint16_t>;

// Prefilled into the output so that a pixel the renderer skips, or a refused call that writes
// anyway, shows up as a difference.
constexpr std::uint32_t kUntouched = 0x12345678u;

class PickerCanvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TmTest::Engine(1); // the fractal and colour-wheel pictures
        MP_SetSettingDefaults();
    }
    void TearDown() override { MP_SetSettingDefaults(); }
};

// Returns the first of a pixel's three interleaved samples. With width 20, pixel (5, 1) starts at
// sample (20 + 5) * 3 = 75. Coordinates are not range checked.
const std::uint16_t* At(const Samples& canvas, int width, int x, int y)
{
    return &canvas[(static_cast<std::size_t>(y) * width + x) * 3];
}

std::uint32_t At(const Pixels& p, int width, int x, int y)
{
    return p[static_cast<std::size_t>(y) * width + x];
}

std::vector<std::pair<int, int>> Row(int width, int y)
{
    std::vector<std::pair<int, int>> row;
    for (int x = 0; x < width; ++x)
        row.emplace_back(x, y);
    return row;
}

bool Grey(const std::uint16_t* p, std::uint16_t v)
{
    return p[0] == v && p[1] == v && p[2] == v;
}

// Picker modes in the order of the flags.
enum Mode
{
    Position,
    Line,
    Triangle,
    Spline,
    Colour
};

// Holds one call of the preview renderer. values must be filled to suit the mode before Run, here
// two floats for Position, four for Line, six for Triangle, twelve for Spline and five for Colour.
// image is borrowed and has to outlive Run.
struct Render
{
    int width = 60, height = 50;
    std::vector<float> values;
    Mode mode = Position;
    int markerStyle = 0;
    int curveColour = 0;
    const Samples* image = nullptr;
    int imageWidth = 0, imageHeight = 0;
    Pixels out;

    int Run()
    {
        // Refilling on every run keeps Count from seeing pixels of an earlier one when a test
        // renders twice.
        out.assign(static_cast<std::size_t>(width) * height, kUntouched);
        // Without an image the flat background 0x2E00 is asked for, which the 8-bit output shows
        // as 0x2E per channel. The mode comparisons leave exactly one mode flag set.
        return MP_UI_RenderPositionPickerPreview(imageWidth, imageHeight, image ? image->data() : nullptr, width,
                                                 height, out.data(), values.data(), 0x2E00, 0x2E00, 0x2E00, !image,
                                                 image != nullptr, mode == Position, mode == Line, mode == Triangle,
                                                 mode == Spline, mode == Colour, markerStyle, curveColour, false);
    }
    int Count(std::uint32_t pixel) const { return static_cast<int>(std::count(out.begin(), out.end(), pixel)); }
};

TEST_F(PickerCanvas, HandleAtTheCornerIsDrawnOnePixelIn)
{
    const int W = 20, H = 20;
    Samples canvas(W * H * 3, 0);
    MP_DrawPickerHandle(0, 0, W, H, W, 4, canvas.data());
    // Around (1, 1): columns and rows -3..5 clipped to 0..5, the rim at 5, no corner pixels.
    EXPECT_TRUE(Grey(At(canvas, W, 0, 0), 0xFFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 1, 1), 0xFFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 4, 4), 0xFFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 5, 0), 0x3FFF));
    EXPECT_TRUE(Grey(At(canvas, W, 0, 5), 0x3FFF));
    EXPECT_TRUE(Grey(At(canvas, W, 5, 5), 0)) << "corner";
    EXPECT_TRUE(Grey(At(canvas, W, 6, 1), 0));
    int drawn = 0;
    for (std::size_t i = 0; i < canvas.size(); i += 3)
        drawn += canvas[i] != 0 ? 1 : 0;
    // Columns and rows 0 to 5 make 36 pixels. Of the handle's four blank corners just (5, 5) lies
    // on the canvas, hence 35.
    EXPECT_EQ(drawn, 6 * 6 - 1);

    // Half opacity mixes (128 × new + 128 × old) >> 8.
    Samples blended(W * H * 3, 0x1000);
    MP_DrawPickerHandleBlended(10, 10, W, H, W, 2, blended.data(), 0.5f);
    // 128 / 256 is one half, so white over 0x1000 gives (65535 + 4096) >> 1 = 34815. The blank
    // corner at (12, 12) keeps the old 0x1000.
    EXPECT_TRUE(Grey(At(blended, W, 10, 10), (0xFFFF + 0x1000) >> 1));
    EXPECT_TRUE(Grey(At(blended, W, 12, 10), (0x3FFF + 0x1000) >> 1));
    EXPECT_TRUE(Grey(At(blended, W, 12, 12), 0x1000));
}

TEST_F(PickerCanvas, GridDotsItsLinesLighteningTheInnerOnes)
{
    const int W = 9, H = 9;
    Samples canvas(W * H * 3, 0);
    // Four divisions of a 9 pixel side put lines at 0, 2, 4, 6 and 8, with 0 and 8 as the outer
    // ones.
    MP_DrawPickerGrid(canvas.data(), W, H, W, 4);
    EXPECT_TRUE(Grey(At(canvas, W, 0, 0), 0xBFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 1, 0), 0)) << "every second pixel";
    EXPECT_TRUE(Grey(At(canvas, W, 8, 8), 0xBFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 0, 4), 0xBFFF)) << "an inner row crossing the outer column";
    // Each pass goes halfway to 0xBFFF: 0 becomes 24575, then (24575 + 49151) / 2 = 36863.
    EXPECT_TRUE(Grey(At(canvas, W, 6, 2), 24575 + 12288)) << "inner row and inner column: lightened twice";
    EXPECT_TRUE(Grey(At(canvas, W, 4, 6), 24575 + 12288));
    EXPECT_TRUE(Grey(At(canvas, W, 2, 4), 24575 + 12288));
    EXPECT_TRUE(Grey(At(canvas, W, 4, 0), 0xBFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 3, 4), 0));
    EXPECT_TRUE(Grey(At(canvas, W, 4, 8), 0xBFFF));
    EXPECT_TRUE(Grey(At(canvas, W, 2, 5), 0));
}

TEST_F(PickerCanvas, LinesStepAlongTheirLengthAndShortOnesPlotNothing)
{
    const int W = 8, H = 6;
    using Draw = int (*)(std::uint16_t*, int, int, float, float, float, float, int, int, int);
    // A lambda without captures converts to a plain function pointer, so fixing the opacity at 0.4
    // here lets the blended routine share the table.
    const Draw blended40 = [](std::uint16_t* c, int w, int h, float x0, float y0, float x1, float y1, int r, int g,
                              int b) { return MP_DrawLineRGB48Blended(c, w, h, x0, y0, x1, y1, r, g, b, 0.4f); };
    struct Case
    {
        const char* what;
        Draw draw;
        float x0, y0, x1, y1;
        std::vector<std::pair<int, int>> drawn; // every pixel that changes
        std::uint16_t value;
    };
    // The thick case expects the union of 3 × 3 blocks centred on columns 1 and 2 of row 1, hence
    // columns 0 to 3 and rows 0 to 2.
    for (const Case& c : {
             // Points at 1.5, 2.5 and 3.5 along the row.
             Case{"thin", MP_DrawLineRGB48, 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}, 0xFFFF},
             Case{"blended", blended40, 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}, 28671}, // ⌊0.4 × 65535 + 0.6 × 4096⌋
             Case{"thick", MP_DrawThickLineRGB48, 1, 1, 3, 1,
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}},
                  0xFFFF},
             Case{"thin, shorter than a pixel", MP_DrawLineRGB48, 2, 2, 2.5f, 2.5f, {}, 0},
             Case{"blended, of no length", blended40, 2, 2, 2, 2, {}, 0},
             Case{"thick, shorter than a pixel", MP_DrawThickLineRGB48, 2, 2, 2.9f, 2, {}, 0},
             // Far off to the left: a billion steps that never reach the canvas are not walked.
             Case{"far beyond the canvas", MP_DrawThickLineRGB48, -1e15f, 2, -1e14f, 2, {}, 0},
             Case{"from far off across the canvas", MP_DrawLineRGB48, -1e6f, 2, 1e6f, 2, Row(W, 2), 0xFFFF},
         })
    {
        // A canvas that is not black lets the blend show its share of the old value and exposes
        // pixels wrongly set to 0.
        Samples canvas(W * H * 3, 0x1000);
        ASSERT_EQ(c.draw(canvas.data(), W, H, c.x0, c.y0, c.x1, c.y1, 0xFFFF, 0xFFFF, 0xFFFF), MP_SUCCESS) << c.what;
        Samples expected(W * H * 3, 0x1000);
        for (auto [x, y] : c.drawn)
            std::fill_n(&expected[(static_cast<std::size_t>(y) * W + x) * 3], 3, c.value);
        EXPECT_EQ(canvas, expected) << c.what;
    }
    EXPECT_EQ(MP_DrawLineRGB48(nullptr, W, H, 0, 0, 5, 5, 0, 0, 0), MP_ZEROPOINTER);
}

TEST_F(PickerCanvas, SunMarkerHasNoHandleWhereTheCrosshairHasOne)
{
    Render r;
    r.values = {0.5f, 0.5f};
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    // Half of 60 × 50 is pixel (30, 25), and the rim of the default handle sits four pixels out,
    // at column 34.
    EXPECT_EQ(At(r.out, r.width, 30, 25), 0xFFFFFFFFu) << "handle centre";
    EXPECT_EQ(At(r.out, r.width, 34, 25), 0xFF3F3F3Fu) << "handle rim";

    r.markerStyle = 1;
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    EXPECT_EQ(r.Count(0xFF3F3F3Fu), 0);
    EXPECT_EQ(r.Count(0xFFFFFFFFu), 0);
    EXPECT_GT(r.Count(0xFFFFFF00u), 0) << "yellow rays";
    EXPECT_GT(r.Count(0xFF000000u), 0) << "black rays";

    // An unknown style draws the grid alone.
    r.markerStyle = 9;
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    EXPECT_EQ(At(r.out, r.width, 0, 0), 0xFFBFBFBFu);
    EXPECT_EQ(At(r.out, r.width, 30, 25), 0xFF2E2E2Eu);
}

TEST_F(PickerCanvas, SplineModeShowsThePictureAsGreyBelowHalfBrightness)
{
    // Every curve point at the top: the curve runs along row 0, so what lies below it is grey, and off
    // the grid lines it is the picture through the curve.
    Render r;
    r.width = 101;
    r.height = 101;
    r.mode = Spline;
    r.curveColour = 1;
    // Six x, y pairs with x evenly spaced. y = 1 is the top row because the curve's height is
    // measured from the bottom.
    r.values = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::mt19937 gen(5);
    Samples image(80 * 60 * 3);
    // The fixed seed repeats the same picture, and about a quarter of the samples at full white
    // put the brightness limit below under test.
    for (auto& v : image)
        v = static_cast<std::uint16_t>(gen() % 4 == 0 ? 0xFFFF : gen());
    r.image = &image;
    r.imageWidth = 80;
    r.imageHeight = 60;
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    std::vector<int> levels;
    for (int y = 0; y < r.height - 12; ++y)
        for (int x = 0; x < r.width; ++x)
        {
            const std::uint32_t p = At(r.out, r.width, x, y);
            const std::uint32_t red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
            // The red curve and its handles run along the top.
            if (y < 10) continue;
            EXPECT_TRUE(red == green && green == blue) << x << "," << y;
            // Grid lines lie 100 / 5 = 20 pixels apart and may be brighter than the picture, so
            // the limit of half brightness applies between them.
            if (x % 20 != 0 && y % 20 != 0)
            {
                EXPECT_LE(red, 0x7Fu) << x << "," << y;
                levels.push_back(static_cast<int>(red));
            }
        }
    // A flat grey would pass the checks above; the spread of levels proves that the picture
    // reaches the output.
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()) - *std::min_element(levels.begin(), levels.end()), 2)
        << "the picture shows through";
    // The ramp: the mark row first, then red rising from the left.
    EXPECT_EQ(At(r.out, r.width, 0, r.height - 12), 0xFF979797u);
    const std::uint32_t right = At(r.out, r.width, r.width - 2, r.height - 2);
    EXPECT_GT((right >> 16) & 0xFF, (right >> 8) & 0xFF);
}

TEST_F(PickerCanvas, SplineCurveIsDrawnInItsColourAtItsHeight)
{
    const int W = 60, H = 20;
    Samples canvas(W * H * 3, 0);
    float flat[12];
    for (int i = 0; i < 6; ++i)
    {
        flat[2 * i] = 0.2f * static_cast<float>(i);
        flat[2 * i + 1] = 0.525f;
    }
    ASSERT_EQ(MP_DrawPickerSplineCurve(canvas.data(), W, H, W, flat, 2), MP_SUCCESS);
    // J = 20 - ⌊10.5⌋ = 10: rows 9..11; green keeps its level, red and blue are halved. Column 18 lies
    // between the grid lines and the handles.
    for (int y : {9, 10, 11})
    {
        const std::uint16_t* p = At(canvas, W, 18, y);
        EXPECT_EQ(p[0], 26000) << y;
        EXPECT_EQ(p[1], 52000) << y;
        EXPECT_EQ(p[2], 26000) << y;
    }
    EXPECT_TRUE(Grey(At(canvas, W, 18, 8), 0));
    EXPECT_TRUE(Grey(At(canvas, W, 18, 12), 0));
    EXPECT_EQ(MP_DrawPickerSplineCurve(nullptr, W, H, W, flat, 0), MP_ZEROPOINTER);
}

TEST_F(PickerCanvas, ColourModeFillsEveryCornerWithTheChosenColour)
{
    Render r;
    r.width = 100;
    r.height = 80;
    r.mode = Colour;
    // The last three floats are the colour: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153, or 0x33,
    // 0x66 and 0x99.
    r.values = {0.5f, 0.5f, 0.2f, 0.4f, 0.6f};
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    const std::uint32_t chosen = 0xFF336699u;
    // Each corner triangle takes the pixels whose x and y distances from the corner add up to at
    // most 30. (30, 0) and (84, 64) sit on that limit, while (16, 16) sums to 32 and falls
    // outside.
    for (auto [x, y] : {std::pair{0, 0}, {r.width - 1, 0}, {0, r.height - 1}, {r.width - 1, r.height - 1}, {30, 0},
                        {r.width - 16, r.height - 16}})
        EXPECT_EQ(At(r.out, r.width, x, y), chosen) << x << "," << y;
    EXPECT_NE(At(r.out, r.width, 16, 16), chosen);
    // Rows of 31 down to 1 pixels make 496 per corner, 1984 in all. The 100 × 80 canvas is large
    // enough to keep the triangles apart.
    EXPECT_EQ(r.Count(chosen), 4 * (31 * 32 / 2));
}

TEST_F(PickerCanvas, LineAndTriangleModesMarkTheirPoints)
{
    Render r;
    r.mode = Line;
    // 0.25 and 0.75 of width 60 are columns 15 and 45, and 0.5 of height 50 is row 25, where the
    // two handles are expected.
    r.values = {0.25f, 0.5f, 0.75f, 0.5f};
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    // The guide reaches past both handles to the canvas edges.
    EXPECT_EQ(At(r.out, r.width, 0, 25), 0xFFCBCBCBu);
    EXPECT_EQ(At(r.out, r.width, r.width - 1, 26), 0xFFCBCBCBu);
    EXPECT_EQ(At(r.out, r.width, 15, 25), 0xFFFFFFFFu);
    EXPECT_EQ(At(r.out, r.width, 45, 25), 0xFFFFFFFFu);

    r.mode = Triangle;
    r.values = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};
    ASSERT_EQ(r.Run(), MP_SUCCESS);
    // The points lie at (6, 5), (54, 5) and (30, 45), so (30, 5) is on the side between the first
    // two.
    EXPECT_EQ(At(r.out, r.width, 30, 5), 0xFFCBCBCBu);
    EXPECT_EQ(At(r.out, r.width, 0, 0), 0xFF2E2E2Eu) << "no grid";
    // Each handle is white from -3 to 3 around its point, 7 × 7 pixels inside a darker rim. The
    // count also fails if a side of the triangle covers part of a handle.
    EXPECT_EQ(r.Count(0xFFFFFFFFu), 3 * 7 * 7);
}

TEST_F(PickerCanvas, CanvasWithoutAreaOrDestinationIsRefusedBeforeDrawing)
{
    const float values[2] = {0.5f, 0.5f};
    Pixels out(4, kUntouched);
    for (auto [w, h] : {std::pair{0, 2}, {2, 0}, {-3, 2}})
        EXPECT_EQ(MP_UI_RenderPositionPickerPreview(0, 0, nullptr, w, h, out.data(), values, 0, 0, 0, true, false,
                                                    true, false, false, false, false, 0, 0, false),
                  MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_RenderPositionPickerPreview(0, 0, nullptr, 2, 2, nullptr, values, 0, 0, 0, true, false, true,
                                                false, false, false, false, 0, 0, false),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_RenderPositionPickerPreview(0, 0, nullptr, 2, 2, out.data(), nullptr, 0, 0, 0, true, false, true,
                                                false, false, false, false, 0, 0, false),
              MP_ZEROPOINTER);
    // One comparison after all the refused calls shows that none of them wrote even the
    // background.
    EXPECT_EQ(out, Pixels(4, kUntouched));
}
} // namespace
