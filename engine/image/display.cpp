/*
 * Turns 16-bit RGB images into display pixels or 8-bit RGB, draws letterboxed texture thumbnails
 * and darkens an image around caption text. The threaded entry points check their arguments, take
 * the engine mutex, fill a job struct on their own stack and hand its address to a row task
 * through task_data. The job must therefore outlive its tasks, so the stripe runner has to finish
 * them before it returns. Tasks write only the destination rows of their own stripe and otherwise
 * share the job read-only, apart from the shadow's counters, which are split by stripe.
 */
#include "engine/image/display.h"

#include "engine/core/dispatcher.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/resample.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace
{
using u16 = std::uint16_t;
using u32 = std::uint32_t;

// Multiplying by 0x010101 copies v into the three colour bytes, so 0x2F gives 0xFF2F2F2F. v must
// be at most 255, or it would carry into the neighbouring channels.
u32 Grey(u32 v)
{
    return 0xFF000000u | v * 0x010101u;
}

// ---- Conversions ----

struct Conversion
{
    int width;
    // In pixels, not samples; it may exceed width when source rows are padded, while destination
    // rows are packed at width.
    int sourceRowLength;
    const u16* source;
    // Holds 32-bit words for TaskARGB32Rows and bytes for TaskRGB24Rows, so the job must be paired
    // with the task that matches its buffer.
    void* destination;
};

void TaskARGB32Rows(TaskFuncParams tfp)
{
    const auto& c = *static_cast<const Conversion*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const u16* in = c.source + MP_PixelIndex(0, y, c.sourceRowLength) * 3;
        u32* out = static_cast<u32*>(c.destination) + MP_PixelIndex(0, y, c.width);
        for (int x = 0; x < c.width; ++x)
            out[x] = MP_DisplayPixel(in[3 * x] >> 8, in[3 * x + 1] >> 8, in[3 * x + 2] >> 8);
    }
}

void TaskRGB24Rows(TaskFuncParams tfp)
{
    const auto& c = *static_cast<const Conversion*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const u16* in = c.source + MP_PixelIndex(0, y, c.sourceRowLength) * 3;
        std::uint8_t* out = static_cast<std::uint8_t*>(c.destination) + MP_PixelIndex(0, y, c.width) * 3;
        // Channel order is the same on both sides, so the row is one flat run of 3 * width
        // samples.
        for (int i = 0; i < 3 * c.width; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] >> 8);
    }
}

// ---- Texture thumbnail ----

struct Thumbnail
{
    // Three samples per pixel, 8-bit when bytesPerPixel is 3 and 16-bit when it is 6. The job only
    // borrows the pointer.
    const void* pixels;
    int bytesPerPixel;
    int kind;
    int tw, th;
    // In destination pixels, with right and bottom exclusive.
    MP_PixelRect band;
    int width;
    u32* destination;
};

// Squares of 8 pixels that repeat every 16: (0, 0) and (8, 8) are dark, (8, 0) is light.
u32 Checkerboard(int x, int y)
{
    return ((x & 15) < 8) == ((y & 15) < 8) ? Grey(0x2F) : Grey(0x4F);
}

// The stripe's rows are destination rows, already offset by band.top, so the offset is taken off
// again before scaling to the texture.
void TaskThumbnailRows(TaskFuncParams tfp)
{
    const auto& t = *static_cast<const Thumbnail*>(tfp.task_data);
    const int aw = t.band.right - t.band.left;
    const int ah = t.band.bottom - t.band.top;
    // Dividing by aw + 1 keeps the last column short of the texture's right edge and avoids a zero
    // divisor for an empty band. With tw = 100 and aw = 49 the step is 2 and the last column
    // samples x = 96.
    const float stepX = static_cast<float>(t.tw) / static_cast<float>(aw + 1);
    const bool deep = t.bytesPerPixel == 6;
    const auto* rgb48 = static_cast<const u16*>(t.pixels);
    const auto* rgb24 = static_cast<const std::uint8_t*>(t.pixels);
    const auto nearest = [&](float x, float y, int* r, int* g, int* b)
    {
        if (deep)
            MP_SampleRGB48Nearest(x, y, t.tw, t.th, rgb48, r, g, b);
        else
            MP_SampleRGB24Nearest(x, y, t.tw, t.th, rgb24, r, g, b);
    };
    for (int row = tfp.y_start; row < tfp.y_end; ++row)
    {
        const int r = row - t.band.top;
        const float sy = static_cast<float>(r) / static_cast<float>(ah + 1) * static_cast<float>(t.th);
        u32* out = t.destination + MP_PixelIndex(0, row, t.width);
        for (int c = 0; c < aw; ++c)
        {
            const float sx = static_cast<float>(c) * stepX;
            const int column = t.band.left + c;
            int R = 0, G = 0, B = 0;
            switch (t.kind)
            {
            case 0: // grey structures
            {
                const int v = deep ? MP_SampleGrey8Bilinear2(sx, sy, t.tw, t.th, rgb48)
                                   : MP_SampleGrey8Bilinear(sx, sy, t.tw, t.th, rgb24);
                // Grey needs a single byte, so the sample is reduced to its high byte and clamped
                // first.
                out[column] = Grey(static_cast<u32>(std::clamp(v >> 8, 0, 255)));
                break;
            }
            case 1: // colour, with a key colour that stands for transparency
                // Nearest sampling keeps the key colour exact; blending with neighbours would make
                // the test below miss it along edges. The checkerboard uses destination
                // coordinates, so its squares keep their size at any texture scale.
                nearest(sx, sy, &R, &G, &B);
                if (R >= 0xFF00 && G == 0 && B >= 0xFF00)
                    out[column] = Checkerboard(column, row);
                else
                    out[column] = MP_DisplayPixel(R >> 8, G >> 8, B >> 8);
                break;
            case 2: // signed data around mid-grey
                nearest(sx, sy, &R, &G, &B);
                // Adding 32767 and halving squeezes the range around the middle: 0 gives 63, 32767
                // gives 127 and 65535 gives 191.
                out[column] = MP_DisplayPixel((R + 32767) >> 9, (G + 32767) >> 9, (B + 32767) >> 9);
                break;
            case 3:
                nearest(sx, sy, &R, &G, &B);
                // The high byte of the mean of red and green; two full samples give 131070 >> 9 =
                // 255, which still fits Grey. Blue is ignored.
                out[column] = Grey(static_cast<u32>((R + G) >> 9));
                break;
            default:
                return;
            }
        }
    }
}

// ---- Caption shadow ----

constexpr int kShadowRadius = 5;
// One more than the 121 pixels of a full window, so that counts from 0 to 121 index the factor
// table directly. It is also that table's row stride.
constexpr int kWindowPixels = (2 * kShadowRadius + 1) * (2 * kShadowRadius + 1) + 1;

// Image pixel (x, y) corresponds to mask pixel (x - cropLeft, y - cropTop).
struct CaptionShadow
{
    u16* image;
    const u16* mask;
    int imageRowLength;
    int maskWidth, maskHeight;
    int cropLeft, cropTop;
    int x0, x1, y0; // processed image columns [x0, x1), rows from y0
    // Mask columns [ax0, ax0 + aw) that the windows of the processed columns reach.
    int ax0, aw;
    // Per stripe: the caption pixels of each of those columns within the current row's window.
    std::vector<int> columnCounts;
    // The factor (n - caption) × 256 / n for windows of n pixels holding that many caption pixels.
    std::vector<u16> factors;

    // Only the first of the three samples decides. The coordinates are not checked and must lie
    // inside the mask.
    bool Caption(int mx, int my) const { return mask[MP_PixelIndex(mx, my, maskWidth) * 3] != 0; }
};

// Both ends are inclusive, and a range with to < from does nothing. The caller relies on that
// where the window is clipped and no row enters or leaves.
void AddMaskRows(const CaptionShadow& s, int* counts, int from, int to, int sign)
{
    for (int my = from; my <= to; ++my)
    {
        const u16* row = s.mask + (MP_PixelIndex(s.ax0, my, s.maskWidth)) * 3;
        for (int i = 0; i < s.aw; ++i)
            counts[i] += row[3 * i] != 0 ? sign : 0;
    }
}

// Rows walk down with the window's column counts updated by the rows entering and leaving it; along
// a row the window's sum slides with the columns entering and leaving it.
void TaskShadowRows(TaskFuncParams tfp)
{
    auto& s = *static_cast<CaptionShadow*>(tfp.task_data);
    // Stripes run at the same time, so each counts in its own slice of aw entries. tfp.stripe must
    // stay below the stripe count the vector was sized for.
    int* counts = s.columnCounts.data() + static_cast<std::size_t>(tfp.stripe) * s.aw;
    std::fill_n(counts, s.aw, 0);
    // An empty range marks the stripe's first row, whose window is counted in full. Later rows
    // only adjust it, so a stripe needs nothing from the one before.
    int top = 0, bottom = -1; // mask rows now counted
    for (int y = s.y0 + tfp.y_start; y < s.y0 + tfp.y_end; ++y)
    {
        const int my = y - s.cropTop;
        const int wy0 = std::max(my - kShadowRadius, 0);
        const int wy1 = std::min(my + kShadowRadius, s.maskHeight - 1);
        if (bottom < top)
            AddMaskRows(s, counts, wy0, wy1, 1);
        else
        {
            // Going from mask row 5 to 6 moves the window from rows 0..10 to 1..11: row 0 is
            // subtracted and row 11 added.
            AddMaskRows(s, counts, top, wy0 - 1, -1);
            AddMaskRows(s, counts, bottom + 1, wy1, 1);
        }
        top = wy0;
        bottom = wy1;
        const int rows = wy1 - wy0 + 1;

        const int mx0 = s.x0 - s.cropLeft;
        int wx0 = std::max(mx0 - kShadowRadius, 0);
        int wx1 = std::min(mx0 + kShadowRadius, s.maskWidth - 1);
        int caption = 0;
        // The sum is rebuilt at the start of a row because the column counts have just changed;
        // after that it only slides.
        for (int mx = wx0; mx <= wx1; ++mx)
            caption += counts[mx - s.ax0];
        for (int x = s.x0; x < s.x1; ++x)
        {
            const int mx = x - s.cropLeft;
            if (x > s.x0)
            {
                // For mx = 20 the window covers columns 15..25, so column 14 leaves and column 25
                // enters. Columns outside the mask were never counted and are skipped.
                if (mx - kShadowRadius - 1 >= 0) caption -= counts[mx - kShadowRadius - 1 - s.ax0];
                if (mx + kShadowRadius < s.maskWidth) caption += counts[mx + kShadowRadius - s.ax0];
                wx0 = std::max(mx - kShadowRadius, 0);
                wx1 = std::min(mx + kShadowRadius, s.maskWidth - 1);
            }
            // Must come after the slide above, or skipped pixels would leave the sum stale.
            // Caption pixels themselves are not darkened, and a window without caption would have
            // factor 256, which changes nothing.
            if (caption == 0 || s.Caption(mx, my)) continue;
            // Windows clipped by the mask's edge hold fewer than 121 pixels, so the caption's
            // share is taken of the pixels really counted.
            const int n = (wx1 - wx0 + 1) * rows;
            const u32 f = s.factors[static_cast<std::size_t>(n * kWindowPixels + caption)];
            u16* p = s.image + MP_PixelIndex(x, y, s.imageRowLength) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<u16>((p[c] * f) >> 8);
        }
    }
}
} // namespace

// Tries the full box height first and falls back to the full width if the image is then too wide.
// A square image in a 200 × 100 box gives columns 50..150 at full height. A very thin image can
// truncate to zero width, which leaves an empty band.
MP_PixelRect MP_LetterboxPixels(int boxWidth, int boxHeight, int imageWidth, int imageHeight)
{
    MP_PixelRect r;
    if (boxWidth <= 0 || boxHeight <= 0 || imageWidth <= 0 || imageHeight <= 0) return r;
    const float W = static_cast<float>(boxWidth), H = static_cast<float>(boxHeight);
    const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
    // Clamped in float: a very narrow box may ask for more than an int holds.
    const int fittedWidth = static_cast<int>(std::min(H * w / h, 2.0f * W + 2.0f));
    // The caps lie above the box size, so they don't alter which side is filled. For a 200 × 100
    // image in a 100 × 200 box the width 400 is capped to 202, still too wide; the height becomes
    // 50 and the band covers rows 75..125.
    const int fittedHeight = static_cast<int>(std::min(W * h / w, 2.0f * H + 2.0f));
    if (fittedWidth <= boxWidth)
    {
        r.left = (boxWidth - fittedWidth) / 2;
        r.right = r.left + fittedWidth;
        r.bottom = boxHeight;
    }
    else
    {
        r.top = (boxHeight - fittedHeight) / 2;
        r.bottom = r.top + fittedHeight;
        r.right = boxWidth;
    }
    // The thumbnail and margin code turn these edges into pointer offsets without further checks,
    // so rounding must not push them outside the box.
    r.left = std::clamp(r.left, 0, boxWidth);
    r.right = std::clamp(r.right, 0, boxWidth);
    r.top = std::clamp(r.top, 0, boxHeight);
    r.bottom = std::clamp(r.bottom, 0, boxHeight);
    return r;
}

std::uint32_t MP_BackgroundPixel()
{
    return 0xFF000000u | (static_cast<u32>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
}

// The band must lie inside the width × height area. Its own pixels are left alone, and an empty
// band makes the background cover everything.
void MP_FillLetterboxMargins(std::uint32_t* destination, int width, int height, const MP_PixelRect& band)
{
    const u32 background = MP_BackgroundPixel();
    for (int y = 0; y < height; ++y)
    {
        u32* row = destination + MP_PixelIndex(0, y, width);
        if (y < band.top || y >= band.bottom)
            std::fill_n(row, width, background);
        else
        {
            std::fill(row, row + band.left, background);
            std::fill(row + band.right, row + width, background);
        }
    }
}

void MP_MT_RGB48ToARGB32(int width, int height, const std::uint16_t* source, std::uint32_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0) return;
    QMutexLocker lock(&MP_EngineMutex());
    Conversion c{width, width, source, destination};
    TaskFuncParams tfp;
    tfp.task_data = &c;
    MP_RunStripes(TaskARGB32Rows, tfp, 0, height);
}

void MP_MT_RGB48ToRGB24(int width, int height, int sourceRowLength, int /*sourceRows*/,
                        const std::uint16_t* source, std::uint8_t* destination)
{
    // A row length below width would make the last row read past the end of the source.
    if (!source || !destination || width <= 0 || height <= 0 || sourceRowLength < width) return;
    QMutexLocker lock(&MP_EngineMutex());
    // More tasks than that cost more to start than they save on a small image.
    int stripes = std::max(1, MP_UI_GetThreadCount());
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // With 32 threads, 500 × 400 pixels ask for 8 stripes, 640 × 480 for 16 and 1000 × 1000 for
    // all 32.
    if (pixels < 250000)
        stripes = std::min(stripes, 8);
    else if (pixels < 1000000)
        stripes = std::min(stripes, 16);
    Conversion c{width, sourceRowLength, source, destination};
    TaskFuncParams tfp;
    tfp.task_data = &c;
    MP_RunStripesOf(TaskRGB24Rows, tfp, 0, height, stripes);
}

void MP_RGB48ToRGB24(int width, int height, int sourceRowLength, const std::uint16_t* source,
                     std::uint8_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || sourceRowLength < width) return;
    Conversion c{width, sourceRowLength, source, destination};
    TaskFuncParams tfp;
    tfp.task_data = &c;
    tfp.y_start = 0;
    tfp.y_end = height;
    // Runs the row task directly as a single stripe over the whole image.
    TaskRGB24Rows(tfp);
}

// Follows the same choice as MP_LetterboxPixels without truncation, then divides by the box size:
// a square image in a 200 × 100 box gives left 0.25, right 0.75, top 0 and bottom 1. Any output
// pointer may be null.
int MP_UI_CalcLetterboxRectF(int boxWidth, int boxHeight, int imageWidth, int imageHeight, float* left,
                             float* top, float* right, float* bottom)
{
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    if (boxWidth > 0 && boxHeight > 0 && imageWidth > 0 && imageHeight > 0)
    {
        const float W = static_cast<float>(boxWidth), H = static_cast<float>(boxHeight);
        const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
        const float fittedWidth = w * H / h;
        const float fittedHeight = h * W / w;
        if (fittedWidth <= W)
        {
            l = (W - fittedWidth) / 2.0f;
            r = l + fittedWidth;
            b = H;
        }
        else
        {
            t = (H - fittedHeight) / 2.0f;
            b = t + fittedHeight;
            r = W;
        }
        l = std::clamp(l, 0.0f, W) / W;
        r = std::clamp(r, 0.0f, W) / W;
        t = std::clamp(t, 0.0f, H) / H;
        b = std::clamp(b, 0.0f, H) / H;
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
    return 1;
}

int MP_MT_DrawTextureThumbnail(int width, int height, std::uint32_t* destination, unsigned slot)
{
    if (!destination || width <= 0 || height <= 0 || slot >= MP_MAX_TEXTURES) return 0;
    // Held from the first texture query to the last stripe, so the pointer, size and format read
    // here stay consistent against code that takes the same lock.
    QMutexLocker lock(&MP_EngineMutex());
    const int index = static_cast<int>(slot);
    Thumbnail t{MP_GetTextureData(index),
                MP_GetTextureBytesPerPixel(index),
                MP_GetTextureTag(index),
                MP_GetTextureWidth(index),
                MP_GetTextureHeight(index),
                {},
                width,
                destination};
    // Checked before the first write, so a refused slot leaves the destination as it was.
    if (!t.pixels || t.tw <= 0 || t.th <= 0 || (t.bytesPerPixel != 3 && t.bytesPerPixel != 6)) return 0;
    t.band = MP_LetterboxPixels(width, height, t.tw, t.th);

    MP_FillLetterboxMargins(destination, width, height, t.band);
    TaskFuncParams tfp;
    tfp.task_data = &t;
    MP_RunStripes(TaskThumbnailRows, tfp, t.band.top, t.band.bottom - t.band.top);
    return 1;
}

// Darkens the image in place. A pixel's result depends on its own value and the mask, not on
// neighbouring image pixels, so stripes cannot disturb each other. The image's height is not
// passed in, so the crop's bottom must lie within the image.
void MP_MT_DrawCaptionShadow(std::uint16_t* image, const std::uint16_t* mask, int imageRowLength,
                             int maskWidth, int maskHeight, int textLeft, int textRight, int textTop,
                             int textBottom, int cropLeft, int cropRight, int cropTop, int cropBottom)
{
    if (!image || !mask || imageRowLength <= 0 || maskWidth <= 0 || maskHeight <= 0) return;
    // Inside the crop rectangle, and never past the mask or the image row: a mask smaller than the
    // crop would otherwise be read beyond its end.
    const int left = std::max(cropLeft, 0);
    const int right = std::min({cropRight, cropLeft + maskWidth, imageRowLength});
    const int top = std::max(cropTop, 0);
    const int bottom = std::min(cropBottom, cropTop + maskHeight);
    // The text rectangle grows by the radius because caption pixels affect windows that far away.
    // Limiting by max and then min also works when left exceeds right: both ends become right, and
    // the empty check returns.
    const int x0 = std::min(std::max(textLeft - kShadowRadius, left), right);
    const int x1 = std::min(std::max(textRight + kShadowRadius, left), right);
    const int y0 = std::min(std::max(textTop - kShadowRadius, top), bottom);
    const int y1 = std::min(std::max(textBottom + kShadowRadius, top), bottom);
    if (x1 <= x0 || y1 <= y0) return;

    QMutexLocker lock(&MP_EngineMutex());
    CaptionShadow s;
    s.image = image;
    s.mask = mask;
    s.imageRowLength = imageRowLength;
    s.maskWidth = maskWidth;
    s.maskHeight = maskHeight;
    s.cropLeft = cropLeft;
    s.cropTop = cropTop;
    s.x0 = x0;
    s.x1 = x1;
    s.y0 = y0;
    s.ax0 = std::max(x0 - cropLeft - kShadowRadius, 0);
    // With cropLeft 100, x0 110, x1 150 and a mask 200 wide, ax0 is 5 and aw is 50: columns 5..54,
    // the last one reached from mask column 49.
    s.aw = std::min(x1 - cropLeft + kShadowRadius, maskWidth) - s.ax0;
    // The same count sizes the counters and starts the tasks; if the two differed, a stripe could
    // index past its slice.
    const int stripes = MP_StripeCount(y1 - y0);
    try
    {
        s.columnCounts.resize(static_cast<std::size_t>(stripes) * static_cast<std::size_t>(s.aw));
        s.factors.assign(static_cast<std::size_t>(kWindowPixels) * kWindowPixels, 256);
    }
    catch (const std::bad_alloc&)
    {
        return; // no shadow rather than a wrong one
    }
    // The table replaces a division per pixel. It starts at n = 1 to avoid dividing by zero. For n
    // = 121 with 11 caption pixels the factor is 110 * 256 / 121 = 232, which takes a sample of
    // 40000 to 36250.
    for (int n = 1; n < kWindowPixels; ++n)
        for (int caption = 0; caption <= n; ++caption)
            s.factors[static_cast<std::size_t>(n * kWindowPixels + caption)] =
                static_cast<u16>((n - caption) * 256 / n);
    TaskFuncParams tfp;
    tfp.task_data = &s;
    MP_RunStripesOf(TaskShadowRows, tfp, 0, y1 - y0, stripes);
}
