/*
 * Paints comparison and threshold views into 32-bit pixel buffers supplied by the caller. The
 * letterboxed compare view and MP_MT_DrawSuReImage check their input, take the engine mutex and
 * let MP_RunStripes spread the rows over a task, which gets its state through task_data. The
 * compare view must first fill its split columns and the two global tables, because its row task
 * reads them. The luminance zones and the split detail view are painted directly by the calling
 * thread, without that mutex.
 */
#include "engine/views/compareview.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/image/display.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace
{
using u16 = std::uint16_t;
using u32 = std::uint32_t;

// 1/22 in single precision: the half-width of the bands around a threshold.
constexpr float kBand = 0.045454547f;

// Luminance marks of the compare view and its gamma table; rebuilt by every call that uses them.
int g_luminanceMarks[65536];
int g_gammaTable[65536];

u32* Row(u32* target, int stride, int y)
{
    // The stride counts pixels, not bytes; the product is widened to 64 bits before it can
    // overflow.
    return target + static_cast<std::int64_t>(y) * stride;
}

u32 Opaque(int rgb)
{
    return 0xFF000000u | (static_cast<u32>(rgb) & 0xFFFFFFu);
}

u32 DisplayPixel(u32 r, u32 g, u32 b)
{
    // Channels must already lie in 0..255, as higher bits would spill into the neighbouring
    // channel.
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

const u16* Pixel(const u16* image, int width, int x, int y)
{
    // Images are packed RGB48: three 16-bit values per pixel and no padding between rows.
    return image + (static_cast<std::int64_t>(y) * width + x) * 3;
}

// A float position truncated to an int, kept far from the int range's ends.
int Trunc(float v)
{
    return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}

int PositiveMod(int v, int m)
{
    // The remainder takes the sign of v in C++: -1 % 6 is -1, which becomes 5 here.
    const int r = v % m;
    return r < 0 ? r + m : r;
}

// 50 % blend of a pixel with a colour 0xRRGGBB, opaque.
u32 HalfBlend(u32 pixel, int colour)
{
    const u32 c = static_cast<u32>(colour);
    u32 out = 0xFF000000u;
    // Both halves are taken before the sum, so a channel reaches at most 127 + 127 = 254 and never
    // carries into the next one.
    for (int shift : {16, 8, 0})
        out |= ((((pixel >> shift) & 0xFFu) >> 1) + (((c >> shift) & 0xFFu) >> 1)) << shift;
    return out;
}

// ---- Compare view ----

struct CompareView
{
    u32* target;
    // Also the distance between rows of the target.
    int viewWidth;
    MP_PixelRect picture;
    int imageWidth, imageHeight;
    // Indexed by side like gamma, so the two arrays have to be swapped together.
    const u16* image[2]; // left, right
    bool gamma[2];
    bool colour;
    // Entry 0 belongs to row picture.top, not to row 0 of the view. MP_UI_DrawCompareView owns the
    // array.
    const int* splitColumns; // per picture row
};

// Argument 1 marks a band around each threshold, 2 the range between them, 3 everything outside,
// and other values nothing. The table is indexed by 16-bit luminance.
void BuildLuminanceMarks(float lower, float upper, int argument)
{
    const auto level = [](float v) { return Trunc(v * 65535.0f); };
    for (int i = 0; i < 65536; ++i)
    {
        bool marked = false;
        switch (argument)
        {
        case 1:
            // Both ends are exclusive: a threshold of 0.5 gives levels 29788 and 35746 and marks
            // 29789..35745.
            marked = (level(lower - kBand) < i && i < level(lower + kBand)) ||
                     (level(upper - kBand) < i && i < level(upper + kBand));
            break;
        case 2:
            marked = level(lower) <= i && i <= level(upper);
            break;
        case 3:
            // The threshold levels themselves count here as well as in case 2.
            marked = i <= level(lower) || i >= level(upper);
            break;
        default:
            break;
        }
        g_luminanceMarks[i] = marked ? 1 : 0;
    }
}

void BuildGammaTable()
{
    const double gamma = MP_UI_GetGamma();
    // Maps 16-bit values to 16-bit values, truncating: with gamma 2, 32768 becomes 16384.
    for (int i = 0; i < 65536; ++i)
        g_gammaTable[i] = static_cast<int>(static_cast<float>(std::pow(i / 65535.0, gamma)) * 65535.0f);
}

// ---- Compare window ----

struct SuReSample
{
    const u16* image;
    int width, height;
    bool processed;
};

// Takes a relative position, so the original and the processed image show the same spot although
// their sizes differ. Results are on the 16-bit scale.
void SampleSuRe(const SuReSample& s, float rx, float ry, bool bilinear, int* r, int* g, int* b)
{
    const float fw = static_cast<float>(s.width), fh = static_cast<float>(s.height);
    // Half a pixel is taken off the scaled position: at width 100, rx = 0.5 becomes x = 49.5.
    if (bilinear)
    {
        // Clamped to the far edge before the sampler truncates it; the edge pixel is taken there anyway.
        const float x = std::min(std::max(0.0f, rx * fw - 0.5f), fw);
        const float y = std::min(std::max(0.0f, ry * fh - 0.5f), fh);
        // The two kinds of image go through different samplers; the second one returns 16-bit
        // values that have to be widened into the int results.
        if (s.processed)
            MP_SampleRGB48Bilinear14(x, y, s.width, s.height, s.image, r, g, b);
        else
        {
            u16 R, G, B;
            MP_SampleRGB48BilinearShort(x, y, s.width, s.height, s.image, &R, &G, &B);
            *r = R;
            *g = G;
            *b = B;
        }
        return;
    }
    // At rx = 1 the product is the width itself, one past the last column, so the clamp is needed
    // even for valid positions.
    const int column = std::clamp(Trunc(rx * fw), 0, s.width - 1);
    const int row = std::clamp(Trunc(ry * fh), 0, s.height - 1);
    const u16* p = Pixel(s.image, s.width, column, row);
    *r = p[0];
    *g = p[1];
    *b = p[2];
}
} // namespace

int MP_UI_CalcLetterboxRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left,
                            float* top, float* right, float* bottom)
{
    const MP_PixelRect r = MP_LetterboxPixels(viewWidth, viewHeight, imageWidth, imageHeight);
    // An empty view divides by 1 instead of 0. Each output pointer may be null and is then
    // skipped.
    const float W = viewWidth > 0 ? static_cast<float>(viewWidth) : 1.0f;
    const float H = viewHeight > 0 ? static_cast<float>(viewHeight) : 1.0f;
    if (left) *left = static_cast<float>(r.left) / W;
    if (top) *top = static_cast<float>(r.top) / H;
    if (right) *right = static_cast<float>(r.right) / W;
    if (bottom) *bottom = static_cast<float>(r.bottom) / H;
    return 1;
}

// Draws view rows, not picture rows, as the stripes start at picture.top. Source pixels are picked
// by truncation, without interpolation.
void MP_TaskDrawCompareRows(TaskFuncParams tfp)
{
    const auto& v = *static_cast<const CompareView*>(tfp.task_data);
    const MP_PixelRect& p = v.picture;
    if (p.right <= p.left || p.bottom <= p.top) return;
    const float pictureHeight = static_cast<float>(p.bottom - p.top);
    const float scale = static_cast<float>(v.imageWidth) / static_cast<float>(p.right - p.left);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        // For a picture 100 rows high and an image of 400, picture row 25 reads source row 100.
        // The minimum catches a product that rounds up to the image height.
        const int sourceRow =
            std::min(Trunc(static_cast<float>(r - p.top) / pictureHeight * static_cast<float>(v.imageHeight)),
                     v.imageHeight - 1);
        // A slanted line extended past its end points can leave the picture sideways; the clamp
        // brings the column back inside.
        const int split = std::clamp(v.splitColumns[r - p.top], p.left, p.right - 1);
        u32* out = Row(v.target, v.viewWidth, r);
        for (int c = p.left; c < p.right; ++c)
        {
            const int side = c < split ? 0 : 1;
            const int sourceColumn =
                std::min(Trunc(static_cast<float>(c - p.left) * scale), v.imageWidth - 1);
            const u16* px = Pixel(v.image[side], v.imageWidth, sourceColumn, sourceRow);
            int R = px[0], G = px[1], B = px[2];
            // Taken before the gamma table is applied, so marks refer to the stored values. The
            // weights sum to 4, which keeps the result within 0..65535 and inside the mark table.
            const int luminance = (R + 2 * G + B) >> 2;
            if (v.gamma[side])
            {
                R = g_gammaTable[R];
                G = g_gammaTable[G];
                B = g_gammaTable[B];
            }
            R >>= 8;
            G >>= 8;
            B >>= 8;
            // Two families of diagonal lines: a cross-hatch over the marked luminances.
            if (g_luminanceMarks[luminance] && ((c - r) % 4 == 0 || (c + r) % 4 == 2))
            {
                // Inverting makes the hatch light on dark areas and dark on light ones.
                R = 255 - R;
                G = 255 - G;
                B = 255 - B;
            }
            // Averaged after the inversion, so the hatch survives in the grey display.
            if (!v.colour) R = G = B = (R + G + B) / 3;
            out[c] = DisplayPixel(static_cast<u32>(R), static_cast<u32>(G), static_cast<u32>(B));
        }
    }
}

// Returns 0 with the target untouched for a null pointer, an empty view or failed allocation, and
// 1 otherwise, also when the picture rectangle is empty and just the margins were filled.
int MP_UI_DrawCompareView(int viewWidth, int viewHeight, std::uint32_t* target, int imageWidth,
                          int imageHeight, const std::uint16_t* before, const std::uint16_t* after,
                          int gammaBefore, int gammaAfter, float x1, float y1, float x2, float y2, int flip,
                          float lowerThreshold, float upperThreshold, int luminanceArgument, int colour)
{
    if (!target || !before || !after || viewWidth <= 0 || viewHeight <= 0) return 0;
    // Held to the end, because the mark and gamma tables are global and a second call would
    // rebuild them under the running tasks.
    QMutexLocker lock(&MP_EngineMutex());
    const std::unique_ptr<int[]> splitColumns(new (std::nothrow) int[static_cast<std::size_t>(viewHeight)]);
    if (!splitColumns) return 0;
    // Orders the end points from top to bottom, so the row distance below is not negative and
    // either drawing direction gives the same line.
    if (y2 < y1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }

    const MP_PixelRect p = MP_LetterboxPixels(viewWidth, viewHeight, imageWidth, imageHeight);
    MP_FillLetterboxMargins(target, viewWidth, viewHeight, p);
    if (p.right <= p.left || p.bottom <= p.top) return 1;

    // One less than the size, so that positions 0 and 1 fall on the first and last pixel.
    const float spanX = static_cast<float>(p.right - p.left - 1);
    const float spanY = static_cast<float>(p.bottom - p.top - 1);
    const int px1 = p.left + Trunc(x1 * spanX), py1 = p.top + Trunc(y1 * spanY);
    const int px2 = p.left + Trunc(x2 * spanX), py2 = p.top + Trunc(y2 * spanY);
    // The line reaches px2 at row py2 - 1: with py1 = 100 and py2 = 201, d is 100, row 150 has t =
    // 0.5 and row 200 has t = 1.
    const int d = py2 - py1 - 1;
    const float s = d > 0 ? 1.0f / static_cast<float>(d) : 1.0f;
    for (int r = p.top; r < p.bottom; ++r)
    {
        int column;
        // Tested before the vertical case, so two nearly coincident points count as a horizontal
        // line.
        if (std::fabs(y2 - y1) <= 0.01f) // horizontal: the left image above the line, the right one below
            column = r < py1 ? p.right : p.left;
        else if (std::fabs(x2 - x1) <= 0.01f)
            column = px1;
        else
        {
            // Extended beyond the end points, across the whole picture.
            const float t = static_cast<float>(r - py1) * s;
            column = Trunc((1.0f - t) * static_cast<float>(px1) + t * static_cast<float>(px2));
        }
        splitColumns[static_cast<std::size_t>(r - p.top)] = column;
    }

    BuildLuminanceMarks(lowerThreshold, upperThreshold, luminanceArgument);
    // Without either flag the table may be stale, but then the row task does not read it.
    if (gammaBefore || gammaAfter) BuildGammaTable();

    CompareView v{target,
                  viewWidth,
                  p,
                  imageWidth,
                  imageHeight,
                  {before, after},
                  {gammaBefore != 0, gammaAfter != 0},
                  colour != 0,
                  splitColumns.get()};
    // The gamma flag travels with its image; the split line stays where it is.
    if (flip)
    {
        std::swap(v.image[0], v.image[1]);
        std::swap(v.gamma[0], v.gamma[1]);
    }
    TaskFuncParams tfp;
    tfp.task_data = &v;
    MP_RunStripes(MP_TaskDrawCompareRows, tfp, p.top, p.bottom - p.top);
    return 1;
}

// Draws a horizontal grey ramp with ten ticks and a cross-hatch over the marked levels. It keeps
// its own 256 marks on an 8-bit scale and does not touch the global table.
int MP_UI_DrawLuminanceZones(int width, int height, std::uint32_t* target, float lowerThreshold,
                             float upperThreshold, int luminanceArgument, int phase)
{
    if (!target || width < 1 || height < 1) return 0;
    const auto level = [](float v) { return Trunc(v * 255.0f); };
    const float L = lowerThreshold, U = upperThreshold;
    bool marks[256];
    for (int i = 0; i < 256; ++i)
    {
        switch (luminanceArgument)
        {
        case 1:
            marks[i] = (level(L - kBand) < i && i < level(L + kBand)) ||
                       (level(U - kBand) < i && i < level(U + kBand));
            break;
        case 2:
            // Here the lower level is excluded: 0.25 and 0.75 become 63 and 191, so 64..191 are
            // marked, while case 3 marks 0..62 and 191..255.
            marks[i] = level(L) < i && i <= level(U);
            break;
        case 3:
            marks[i] = i < level(L) || i >= level(U);
            break;
        default:
            marks[i] = false;
        }
    }
    // Eleven equal parts give ten inner ticks: at width 110 they stand at columns 10, 20 and so on
    // up to 100.
    const float tickSpacing = static_cast<float>(width) / 11.0f;
    for (int x = 0; x < width; ++x)
    {
        // Dividing by the width keeps t at 254 or less, inside marks.
        const int t = static_cast<int>(static_cast<std::int64_t>(x) * 255 / width);
        // Argument 0 has no zones, and its ramp is compressed to the muted range 63..126.
        const int baseLevel = luminanceArgument == 0 ? (t >> 2) + 63 : t;
        const u32 base = 0xFF000000u | static_cast<u32>(baseLevel) * 0x010101u;
        bool tick = false;
        if (x > 0 && x < width - 1)
            for (int k = 1; k <= 10; ++k)
                tick = tick || x == Trunc(tickSpacing * static_cast<float>(k));
        // Ticks run against the ramp to stay visible: 151 at the dark end where t is 0, 24 where t
        // is 254.
        const int tickLevel = tick ? (303 - t) >> 1 : baseLevel;
        const u32 tickColour = 0xFF000000u | static_cast<u32>(tickLevel) * 0x010101u;
        // The weights 176 and 80 sum to 256, mixing the level with the inverted ramp: an unticked
        // column with t = 0 gets 79. In unmarked columns the hatch has the ramp's colour, so it
        // shows merely as gaps in the ticks.
        const u32 markColour =
            marks[t] ? 0xFF000000u | static_cast<u32>((tickLevel * 176 + (255 - t) * 80) >> 8) * 0x010101u
                     : base;
        for (int y = 0; y < height; ++y)
        {
            // A phase one higher moves the pattern up by one row, and it repeats after 6.
            // PositiveMod allows negative phases.
            const int q = phase + y;
            const bool hatch = x % 6 == PositiveMod(q, 6) || PositiveMod(x + q, 6) == 4;
            Row(target, width, y)[x] = hatch ? markColour : tickColour;
        }
    }
    return 1;
}

int MP_UI_ClearSplitView(std::uint32_t* target, int width, int height, int stride)
{
    if (!target) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const u32 background = Opaque(MP_UI_GetBackgroundColor());
    const int divider = MP_UI_GetCurveColor(2);
    for (int y = 0; y < height; ++y)
    {
        u32* row = Row(target, stride, y);
        std::fill_n(row, width, background);
        // Blends with the background just written, so the fill has to come first.
        row[width >> 1] = HalfBlend(row[width >> 1], divider);
    }
    return MP_SUCCESS;
}

// Mode 0 shows one window that continues across the divider, image A on its left and B on its
// right. Mode 1 shows the same window of both images, one in each half. Other modes paint no
// picture and draw edges, divider and highlight over what the target already holds.
int MP_UI_DrawSplitDetailView(std::uint32_t* target, int width, int height, int stride, float focusX,
                              float focusY, int imageWidth, int imageHeight, const std::uint16_t* imageA,
                              const std::uint16_t* imageB, int mode, int highlight)
{
    if (!target) return MP_ZEROPOINTER;
    const bool picture = mode == 0 || mode == 1;
    if (picture && (!imageA || !imageB)) return MP_ZEROPOINTER;
    // The edge pass walks from the first to the last column and row.
    if (width < 2 || height < 2) return MP_SUCCESS;
    const int W = width, H = height, w = imageWidth, h = imageHeight;
    const int half = W >> 1;

    if (picture)
    {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        int y0 = Trunc(fh * focusY - static_cast<float>(H) * 0.5f);
        // Keeps the window inside the image: with h = 1000, H = 400 and focus 0.9, the start 700
        // becomes 600. If the image is smaller than the view the bound is negative, and the next
        // line replaces the result.
        y0 = std::min(std::max(y0, 0), h - H);
        if (h < H) y0 = (h - H) / 2; // a small image is centred
        int x0;
        if (mode == 0)
        {
            x0 = std::min(std::max(Trunc(fw * focusX - static_cast<float>(W) * 0.5f), 0), w - W);
            if (w < W) x0 = (w - W) / 2;
        }
        else
        {
            // Each half is W / 2 wide, so the focus sits a quarter of the view from its start: w =
            // 1000, W = 400 and focus 0.5 show columns 400..599 twice.
            x0 = std::min(std::max(Trunc(fw * focusX - static_cast<float>(W) * 0.25f), 0), w - W / 2);
            // Centred in its half: an offset of (w - W) / 4 would push part of a small image past
            // the half's edge, where it is never shown.
            if (w < W / 2) x0 = (w - half) / 2;
        }
        for (int y = 0; y < H; ++y)
        {
            u32* row = Row(target, stride, y);
            const int sy = y0 + y;
            for (int x = 0; x < W; ++x)
            {
                const bool first = x < half;
                const int sx = mode == 0 || first ? x0 + x : x0 + (x - half);
                // Reached where a centred image is smaller than its window, as its start is then
                // negative.
                if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                {
                    row[x] = 0x3F000000u; // black at alpha 63 around the image
                    continue;
                }
                const u16* p = Pixel(first ? imageA : imageB, w, sx, sy);
                row[x] = DisplayPixel(p[0] >> 8, p[1] >> 8, p[2] >> 8);
            }
        }
    }

    // Darker edges; each pixel keeps its own alpha (corners are halved twice).
    const auto darken = [](u32& px) { px = (px & 0xFF000000u) | ((px & 0x00FEFEFEu) >> 1); };
    // The mask in darken clears each channel's lowest bit before the shift, so no bit slides into
    // the channel below.
    for (int x = 0; x < W; ++x)
    {
        darken(Row(target, stride, 0)[x]);
        darken(Row(target, stride, H - 1)[x]);
    }
    for (int y = 0; y < H; ++y)
    {
        darken(Row(target, stride, y)[0]);
        darken(Row(target, stride, y)[W - 1]);
    }
    const int divider = MP_UI_GetCurveColor(2);
    // Drawn after the edges, so its two end pixels blend with already darkened ones.
    for (int y = 0; y < H; ++y)
    {
        u32& px = Row(target, stride, y)[half];
        px = HalfBlend(px, divider);
    }
    if (highlight)
    {
        // Comes last and overwrites edges and divider: a frame 3 pixels wide with diagonal dashes,
        // 4 pixels on and 4 off.
        const u32 dash = Opaque(MP_UI_GetCurveColor(3));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const bool band = x < 3 || x >= W - 3 || y < 3 || y >= H - 3;
                if (band && (x + y) % 8 < 4) Row(target, stride, y)[x] = dash;
            }
    }
    return MP_SUCCESS;
}

// Maps each target pixel into the relative window left..right, top..bottom and samples one of the
// two images there. Layouts 2 and 3 place the images side by side; the others lay them over each
// other, divided at the split column.
void MP_TaskDrawSuReRows(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const SSRCompareData*>(tfp.task_data);
    const SuReSample processed{d.processed, d.processedWidth, d.processedHeight, true};
    const SuReSample original{d.original, d.originalWidth, d.originalHeight, false};
    const bool sideBySide = d.layout == 2 || d.layout == 3;
    const float W = static_cast<float>(d.targetWidth), H = static_cast<float>(d.targetHeight);
    const int s = d.splitColumn;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ry = d.top + static_cast<float>(y) * (d.bottom - d.top) / H;
        u32* out = Row(d.target, d.targetWidth, y);
        for (int x = 0; x < d.targetWidth; ++x)
        {
            const bool beforeSplit = x < s;
            bool useProcessed;
            float rx;
            if (sideBySide)
            {
                // The second half starts again at the left edge, yet the divisor stays the full
                // width, so the zoom equals that of the overlaid layouts. With W = 800, a split at
                // 400 and a window of 0..1, columns 0 and 400 both show rx = 0.
                const int column = beforeSplit ? x : x - s;
                rx = d.left + static_cast<float>(column) * (d.right - d.left) / W;
                // Layout 2 has the processed image on the left, layout 3 on the right.
                useProcessed = (d.layout == 2) == beforeSplit;
                if (rx < 0.0f || rx > 1.0f)
                {
                    out[x] = 0; // fully transparent beside the image
                    continue;
                }
            }
            else
            {
                rx = d.left + static_cast<float>(x) * (d.right - d.left) / W;
                // Layout 1 has the original left of the split; the remaining overlaid layouts have
                // the processed image there. Positions outside the image are not skipped here, so
                // the sampling clamps them to the edge.
                useProcessed = (d.layout == 1) != beforeSplit;
            }
            int R, G, B;
            SampleSuRe(useProcessed ? processed : original, rx, ry, d.interpolation == 1, &R, &G, &B);
            out[x] =
                DisplayPixel(static_cast<u32>(R) >> 8, static_cast<u32>(G) >> 8, static_cast<u32>(B) >> 8);
        }
    }
}

int MP_MT_DrawSuReImage(const SSRCompareData& data)
{
    if (!data.target || !data.original || !data.processed) return MP_ZEROPOINTER;
    // Empty images are reported like null pointers. SampleSuRe relies on this, since its clamps
    // need at least one column and row.
    if (data.originalWidth <= 0 || data.originalHeight <= 0 || data.processedWidth <= 0 ||
        data.processedHeight <= 0)
        return MP_ZEROPOINTER;
    if (data.targetWidth <= 0 || data.targetHeight <= 0) return MP_SUCCESS;
    QMutexLocker lock(&MP_EngineMutex());
    TaskFuncParams tfp;
    // The cast only fits the type of task_data; the task reads the structure back as const.
    tfp.task_data = const_cast<SSRCompareData*>(&data);
    MP_RunStripes(MP_TaskDrawSuReRows, tfp, 0, data.targetHeight);
    return MP_SUCCESS;
}
