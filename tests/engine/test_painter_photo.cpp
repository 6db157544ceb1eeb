// The painter's masks on a real photograph: a colour pick on the red cup and a painted stroke,
// both shown through the mask overlay. With VELORIN_SHOT_DIR set the composite is written there
// as "painter_masks.png" to be looked at.
#include "engine/core/settings.h"
#include "engine/masks/createmask.h"
#include "engine/masks/maskops.h"
#include "engine/painter/brush.h"
#include "engine/painter/maskpaint.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The pick position, the brush path and the thresholds in the test below are tied to this one
// picture; where it can't be loaded the test is skipped, not failed.
constexpr const char* kCoffee = "/usr/lib/python3/dist-packages/skimage/data/coffee.png";

// One picture at two depths, both as packed RGB with the top row first: rgb48 feeds the mask and
// brush code, rgb8 is the ground the overlays are laid on.
struct Photo
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> rgb48;
    std::vector<std::uint8_t> rgb8;
};

bool Load(Photo* photo)
{
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, kCoffee, 0);
    if (!loaded) return false;
    // The conversion gives a new bitmap, so the loaded one is released before the null check and
    // doesn't leak when the conversion fails.
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    if (!rgb) return false;
    photo->width = static_cast<int>(FreeImage_GetWidth(rgb));
    photo->height = static_cast<int>(FreeImage_GetHeight(rgb));
    const std::size_t pixels = static_cast<std::size_t>(photo->width) * photo->height;
    photo->rgb48.resize(pixels * 3);
    photo->rgb8.resize(pixels * 3);
    for (int y = 0; y < photo->height; ++y)
    {
        // FreeImage keeps its scanlines bottom up: for a height of 400, row 0 of the photo is
        // scanline 399.
        const BYTE* row = FreeImage_GetScanLine(rgb, photo->height - 1 - y);
        for (int x = 0; x < photo->width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * photo->width + x) * 3;
            // The FI_RGBA constants follow the platform's byte order, which puts the samples into
            // plain R, G, B order here.
            const BYTE rgbBytes[3] = {row[3 * x + FI_RGBA_RED], row[3 * x + FI_RGBA_GREEN],
                                      row[3 * x + FI_RGBA_BLUE]};
            for (int c = 0; c < 3; ++c)
            {
                photo->rgb8[i + c] = rgbBytes[c];
                // 257 spreads 0..255 over the full 16 bits: 255 becomes 65535 and 128 becomes
                // 32896.
                photo->rgb48[i + c] = static_cast<std::uint16_t>(rgbBytes[c] * 257);
            }
        }
    }
    FreeImage_Unload(rgb);
    return true;
}

// Lays an ARGB overlay over an RGB picture by its alpha.
void Compose(std::vector<std::uint8_t>* rgb, const std::vector<std::uint32_t>& overlay)
{
    for (std::size_t i = 0; i < overlay.size(); ++i)
    {
        const std::uint32_t a = overlay[i] >> 24;
        for (int c = 0; c < 3; ++c)
        {
            const std::uint32_t v = (overlay[i] >> (16 - 8 * c)) & 0xFF;
            std::uint8_t& p = (*rgb)[3 * i + c];
            // The two weights add up to 255, so the sum can't overflow a byte: colour 255 at alpha
            // 128 over 100 gives (32640 + 12700) / 255 = 177. Alpha 0 leaves the pixel as it is.
            p = static_cast<std::uint8_t>((v * a + p * (255 - a)) / 255);
        }
    }
}
} // namespace

TEST(PainterPhoto, PickOnTheCupAndAPaintedStrokeShowThroughTheOverlay)
{
    Photo photo;
    if (!Load(&photo)) GTEST_SKIP() << "no " << kCoffee;
    const int w = photo.width, h = photo.height;
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };

    std::vector<std::uint16_t> pick(static_cast<std::size_t>(w) * h, 0);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 120, 250, w, h, pick.data(), photo.rgb48.data(), 0.3f), 0);
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_GT(pick[at(120, 250)], 60000); // the saucer where it was picked
    EXPECT_GT(pick[at(420, 250)], 30000); // the saucer's other side
    EXPECT_EQ(pick[at(290, 40)], 0);      // the white rim of the cup
    EXPECT_EQ(pick[at(365, 285)], 0);     // the spoon

    // Twenty footprints along the saucer's front edge, committed with Add.
    std::vector<std::uint16_t> painted(static_cast<std::size_t>(w) * h, 0);
    for (int k = 0; k < 20; ++k)
    {
        // The centres run from x 110 to 452 while y cycles through 330..346. The sixth, at (200,
        // 330), lies two pixels above the point checked after the loop.
        const int x = 110 + k * 18, y = 330 + (k % 5) * 4;
        // The paint call takes no shape, so the footprint has to be created for this position
        // first.
        ASSERT_EQ(
            MP_UI_CreateBrushShape(2, x, y, w, h, photo.rgb48.data(), 40.0f / 1414.0f, 1.0f, 0.3f, 0.5f), 0);
        MP_UI_PaintMaskAdd(x, y, w, h, painted.data());
    }
    EXPECT_GT(painted[at(200, 332)], 30000);
    EXPECT_EQ(painted[at(300, 100)], 0);
    EXPECT_EQ(painted[at(20, 20)], 0);

    std::vector<std::uint32_t> overlay(static_cast<std::size_t>(w) * h);
    MP_MT_RenderMaskOverlay(w, h, 0, 0, w, h, w, h, pick.data(), overlay.data(), 1, 0.5f, 0, 255, 0);
    std::vector<std::uint8_t> shown = photo.rgb8;
    Compose(&shown, overlay);
    // This reuses the overlay array, so the pick must be composed before it.
    MP_MT_RenderMaskOverlay(w, h, 0, 0, w, h, w, h, painted.data(), overlay.data(), 1, 0.5f, 0, 64, 255);
    Compose(&shown, overlay);
    // The last footprint shown as the cursor, at gamma 0.25 as the painter draws it.
    const int side = MP_BRUSH_SIDE, c = MP_BRUSH_CENTRE;
    // Zeros have alpha 0, so pixels the cursor doesn't reach leave the picture alone.
    std::vector<std::uint32_t> cursor(static_cast<std::size_t>(w) * h, 0);
    const int cx = 110 + 19 * 18, cy = 330 + 4 * 4;
    // The window is as large as the photo but shifted so that the shape's centre c lands on (cx,
    // cy), which is (452, 346), the loop's last position.
    MP_MT_RenderMaskOverlay(side, side, c - cx, c - cy, c - cx + w, c - cy + h, w, h,
                            MP_UI_GetBrushShapeBuffer(), cursor.data(), 1, 0.25f, 255, 255, 0);
    Compose(&shown, cursor);

    if (const char* dir = std::getenv("VELORIN_SHOT_DIR"))
    {
        FIBITMAP* out = FreeImage_Allocate(w, h, 24);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < h; ++y)
        {
            BYTE* row = FreeImage_GetScanLine(out, h - 1 - y);
            for (int x = 0; x < w; ++x)
            {
                row[3 * x + FI_RGBA_RED] = shown[3 * at(x, y)];
                row[3 * x + FI_RGBA_GREEN] = shown[3 * at(x, y) + 1];
                row[3 * x + FI_RGBA_BLUE] = shown[3 * at(x, y) + 2];
            }
        }
        // EXPECT lets the test run on after a failed save, so the bitmap is still released.
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, out, (std::string(dir) + "/painter_masks.png").c_str(), 0));
        FreeImage_Unload(out);
    }
}
