/*
 * Draws four previews into caller-owned 32-bit display buffers: an image with its crop area, an
 * image under a geometry overlay, a blend of two weighted images, and a strip of thumbnails styled
 * as film. The first three check their input, take the engine mutex, pack their settings into a
 * local struct and let MP_RunStripes hand ranges of canvas rows to a row task, which finds the
 * struct through task_data. The strip is composed in a 16-bit canvas of its own and converted to
 * display pixels as the last step. Crop and geometry views keep the image's proportions inside a
 * letterbox band, while the blended frame stretches over the whole canvas.
 */
#include "engine/views/toolviews.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace
{
using u16 = std::uint16_t;
using u32 = std::uint32_t;

// A fraction limited to 0..1; NaN counts as 0.
float UnitFraction(float v)
{
    // Comparisons with NaN are false, so NaN falls through to 0. Callers multiply the result and
    // cast it to int, which would be undefined for NaN or for values far out of range.
    return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
}

// ---- Crop view ----

struct CropView
{
    // Also the row stride of destination, in pixels.
    int width;
    u32* destination;
    int imageWidth, imageHeight;
    const u16* image;
    MP_PixelRect band;
    // Canvas pixels strictly between these edges show the image as it is.
    int cropLeft, cropTop, cropRight, cropBottom;
};

// round() half away from zero of v × (extent − 1), as canvas pixels from the band's edge.
int CropEdge(float fraction, int extent)
{
    // With an extent of 101, the fraction 0.5 gives pixel 50. When both edges are 0.5, the caller
    // moves them to 49 and 51, and the strict comparison in the row task then leaves column 50
    // visible.
    return static_cast<int>(std::round(UnitFraction(fraction) * static_cast<float>(extent - 1)));
}

// The row range counts canvas rows, starting at band.top, so band.top is subtracted before scaling
// to the image. Each row is written by the stripe that owns it, and the struct is only read, so
// the stripes need no locking among themselves.
void TaskCropRows(TaskFuncParams tfp)
{
    const auto& c = *static_cast<const CropView*>(tfp.task_data);
    const float aw = static_cast<float>(c.band.right - c.band.left);
    const float ah = static_cast<float>(c.band.bottom - c.band.top);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Nearest-pixel lookup by truncation. The limit to the last row catches a float product
        // that rounds up to imageHeight and would read past the image.
        const int iy = std::min(
            static_cast<int>(static_cast<float>(y - c.band.top) / ah * static_cast<float>(c.imageHeight)),
            c.imageHeight - 1);
        // The edge row itself counts as outside, so it is drawn grey.
        const bool rowInside = y > c.cropTop && y < c.cropBottom;
        const u16* source = c.image + MP_PixelIndex(0, iy, c.imageWidth) * 3;
        u32* out = c.destination + MP_PixelIndex(0, y, c.width);
        for (int x = c.band.left; x < c.band.right; ++x)
        {
            const int ix = std::min(
                static_cast<int>(static_cast<float>(x - c.band.left) / aw * static_cast<float>(c.imageWidth)),
                c.imageWidth - 1);
            const u16* p = source + static_cast<std::size_t>(ix) * 3;
            // Outside the crop, the 8-bit channels become a grey weighted 1:2:1, raised by 32 and
            // halved. Black turns into 16 and white into 143, which lowers the contrast but keeps
            // the picture recognisable. Multiplying by 0x010101 copies the grey into the three
            // colour bytes.
            const u32 r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
            if (rowInside && x > c.cropLeft && x < c.cropRight)
                out[x] = MP_DisplayPixel(r, g, b);
            else
                out[x] = 0xFF000000u | ((((r + 2 * g + b) >> 2) + 32) >> 1) * 0x010101u;
        }
    }
}

// ---- Geometry view ----

enum class Overlay
{
    None,     // no sets given: the image as it is
    Inactive, // sets given, none active: half brightness, dimmed by the opacity
    Active    // half brightness, brightened towards grey 127 where the sets cover
};

// Read-only input shared by the stripes. params points to a local record of the caller, so that
// record must live until the last stripe has finished.
struct GeometryView
{
    int width;
    u32* destination;
    int imageWidth, imageHeight;
    const u16* image;
    MP_PixelRect band;
    Overlay overlay;
    int u; // overlay opacity 0..256
    const Params* params;
};

// Works in band coordinates bx, by for both sampling and overlay, and adds the band offset again
// only when writing the pixel.
void TaskGeometryRows(TaskFuncParams tfp)
{
    const auto& g = *static_cast<const GeometryView*>(tfp.task_data);
    const int aw = g.band.right - g.band.left;
    const int ah = g.band.bottom - g.band.top;
    const float iw = static_cast<float>(g.imageWidth);
    const float ih = static_cast<float>(g.imageHeight);
    // u and keep add up to 256, so overlay and image are mixed in fixed point. The shift by 17
    // undoes that 256, drops from 16 to 8 bits and halves the brightness. A sample of 65535 at u =
    // 128 gives 63 when inactive, and 127 when active under full cover.
    const std::int64_t keep = 256 - g.u;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int by = y - g.band.top;
        // Dividing by ah + 1 keeps the sample position below the image height, even for the last
        // row. With 99 rows and an image 1000 high, row 98 samples at 980.
        const float sy = static_cast<float>(by) / static_cast<float>(ah + 1) * ih;
        u32* out = g.destination + MP_PixelIndex(0, y, g.width);
        for (int bx = 0; bx < aw; ++bx)
        {
            const float sx = static_cast<float>(bx) * iw / static_cast<float>(aw + 1);
            int s[3];
            MP_SampleRGB48BilinearInt(sx, sy, g.imageWidth, g.imageHeight, g.image, &s[0], &s[1], &s[2]);
            u32 v[3] = {0, 0, 0};
            switch (g.overlay)
            {
            case Overlay::None:
                for (int c = 0; c < 3; ++c)
                    v[c] = static_cast<u32>(s[c]) >> 8;
                break;
            case Overlay::Inactive:
                for (int c = 0; c < 3; ++c)
                    v[c] = static_cast<u32>((keep * s[c]) >> 17);
                break;
            case Overlay::Active:
            {
                // The size passed here has to be the one given to MP_PrepareGeometrySets, as the
                // sets were prepared for a band of aw × ah pixels.
                const float o = MP_GeometryOpacity(bx, by, aw, ah, 0, g.params);
                const std::int64_t cover = g.u * static_cast<std::int64_t>(o * 65535.0f);
                for (int c = 0; c < 3; ++c)
                    v[c] = static_cast<u32>((cover + keep * s[c]) >> 17);
                break;
            }
            }
            out[g.band.left + bx] = MP_DisplayPixel(v[0], v[1], v[2]);
        }
    }
}

// ---- Sequence frame ----

struct SequenceFrame
{
    // One size for both images. Samples, weights and corrections are looked up with the same pixel
    // index, so the weight and correction planes must have this size too. Array index 0 is image
    // A, 1 is image B.
    int imageWidth, imageHeight;
    const u16* image[2];
    const u16* weights[2];
    const std::int16_t* corrections[2];
    int width, height;
    u32* destination;
    int b; // share of image B, 0..256
    int f; // weight blend, 0..255
};

// The weight as the player shows it: raised or lowered by its correction, never below 0.
std::int64_t DisplayedWeight(u16 weight, std::int16_t correction)
{
    // The offset moves the signed correction from -32768..32767 to the table index 0..65535.
    return std::max<std::int64_t>(0, weight + 2 * MP_ContrastLUT[correction + 32768]);
}

// Picks the nearest image pixel, mixes both images by position, then darkens or brightens the
// result by the mixed weight in the proportion f.
void TaskSequenceRows(TaskFuncParams tfp)
{
    const auto& s = *static_cast<const SequenceFrame*>(tfp.task_data);
    const float stepX = static_cast<float>(s.imageWidth) / static_cast<float>(s.width);
    const std::int64_t b = s.b, a = 256 - s.b, f = s.f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int iy = std::min(static_cast<int>(static_cast<float>(y) / static_cast<float>(s.height) *
                                                 static_cast<float>(s.imageHeight)),
                                s.imageHeight - 1);
        u32* out = s.destination + MP_PixelIndex(0, y, s.width);
        for (int x = 0; x < s.width; ++x)
        {
            const int ix = std::min(static_cast<int>(static_cast<float>(x) * stepX), s.imageWidth - 1);
            const std::size_t i = MP_PixelIndex(ix, iy, s.imageWidth);
            // a + b is 256, so the shift by 16 brings a mixed 16-bit weight down to about 0..255.
            // Corrections can lift it higher, which is why the sums are 64-bit.
            const std::int64_t W = (a * DisplayedWeight(s.weights[0][i], s.corrections[0][i]) +
                                    b * DisplayedWeight(s.weights[1][i], s.corrections[1][i])) >>
                                   16;
            // k is a brightness factor in 1/256. W = 171 gives k = 256 and leaves the pixel
            // unchanged; smaller weights darken it and larger ones brighten it.
            const std::int64_t k = (3 * W) >> 1;
            u32 v[3];
            for (int c = 0; c < 3; ++c)
            {
                const std::int64_t mixed = (a * s.image[0][i * 3 + c] + b * s.image[1][i * 3 + c]) >> 8;
                // For mixed = 40000, W = 128 and f = 255, k is 192 and the weighted value 30000,
                // so the result is 117 instead of the plain 156. The limit of 255 is needed
                // because k can exceed 256.
                v[c] = static_cast<u32>(std::min<std::int64_t>(255, ((256 - f) * mixed + f * ((mixed * k) >> 8)) >> 16));
            }
            out[x] = MP_DisplayPixel(v[0], v[1], v[2]);
        }
    }
}

// ---- Sequence strip ----

constexpr u16 kStripGrey = 0x2E00;
// Height of the perforated band at the top and at the bottom of the strip.
constexpr int kSprocketRows = 7;

// The buffers come from malloc, so they must go back through free rather than delete[].
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Samples = std::unique_ptr<u16[], FreeDeleter>;

// Width × height RGB48 pixels, or null when the size does not fit in memory.
Samples AllocRGB48(std::int64_t width, std::int64_t height)
{
    // Both factors are positive ints at the callers, so the 64-bit product cannot wrap. The limit
    // is divided instead of the size multiplied, so that the test itself cannot overflow.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > std::numeric_limits<std::size_t>::max() / (3 * sizeof(u16))) return nullptr;
    return Samples(static_cast<u16*>(std::malloc(static_cast<std::size_t>(pixels) * 3 * sizeof(u16))));
}

// Outside the holes the sprocket band is plain grey: the holes are rows 3..5 from the edge and the
// columns 2..5 of every 8.
void DrawSprocketRow(u16* row, int width, bool holeRow)
{
    // Hole pixels are skipped, not painted, so whatever the canvas already holds shows through.
    // The thumbnails therefore have to be drawn before this runs.
    for (int x = 0; x < width; ++x)
        if (!holeRow || (x & 7) < 2 || (x & 7) > 5) std::fill_n(row + static_cast<std::size_t>(x) * 3, 3, kStripGrey);
}
} // namespace

// Reports the letterbox band as fractions of the canvas and, unless the call is only a query,
// draws the view. Each output pointer may be null. Bad input sets the given outputs to -1 and
// returns 0.
int MP_UI_DrawCropView(int width, int height, std::uint32_t* destination, int imageWidth, int imageHeight,
                       const std::uint16_t* image, float cropLeft, float cropTop, float cropRight,
                       float cropBottom, float* bandLeft, float* bandTop, float* bandRight, float* bandBottom)
{
    float* outputs[4] = {bandLeft, bandTop, bandRight, bandBottom};
    if (!destination || !image || width <= 0 || height <= 0 || imageWidth <= 0 || imageHeight <= 0)
    {
        for (float* o : outputs)
            if (o) *o = -1.0f;
        return 0;
    }
    const MP_PixelRect band = MP_LetterboxPixels(width, height, imageWidth, imageHeight);
    const float fractions[4] = {static_cast<float>(band.left) / static_cast<float>(width),
                                static_cast<float>(band.top) / static_cast<float>(height),
                                static_cast<float>(band.right) / static_cast<float>(width),
                                static_cast<float>(band.bottom) / static_cast<float>(height)};
    for (int i = 0; i < 4; ++i)
        if (outputs[i]) *outputs[i] = fractions[i];
    // A caller passing these pointers gets only the fractions: the lock is not taken and the
    // destination stays untouched, though it must still be non-null to pass the check above.
    if (bandLeft && bandTop && bandRight) return 1;

    QMutexLocker lock(&MP_EngineMutex());
    std::fill_n(destination, static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                MP_BackgroundPixel());
    const int aw = band.right - band.left;
    const int ah = band.bottom - band.top;
    // An empty band leaves plain background, still counts as drawn, and never reaches the
    // divisions by the band size in the row task.
    if (aw <= 0 || ah <= 0) return 1;
    // Edges that meet in the middle are pushed apart so that one column and one row stay visible.
    CropView c{width, destination, imageWidth, imageHeight, image, band,
               band.left + CropEdge(cropLeft, aw) - (cropLeft >= 0.5f ? 1 : 0),
               band.top + CropEdge(cropTop, ah) - (cropTop >= 0.5f ? 1 : 0),
               band.left + CropEdge(cropRight, aw) + (cropRight <= 0.5f ? 1 : 0),
               band.top + CropEdge(cropBottom, ah) + (cropBottom <= 0.5f ? 1 : 0)};
    TaskFuncParams tfp;
    tfp.task_data = &c;
    MP_RunStripes(TaskCropRows, tfp, band.top, ah);
    return 1;
}

// Returns 0 with the destination untouched for bad input or while a calculation runs, otherwise 1.
// Missing geometry sets are allowed and show the plain image.
int MP_MT_DrawGeometryView(int width, int height, std::uint32_t* destination, int imageWidth, int imageHeight,
                           const std::uint16_t* image, const float* geometrySets, int geometryFloats,
                           float opacity)
{
    if (!destination || !image || width <= 0 || height <= 0 || imageWidth <= 0 || imageHeight <= 0) return 0;
    if (MP_UI_GetCalculationRunning()) return 0;
    QMutexLocker lock(&MP_EngineMutex());
    const MP_PixelRect band = MP_LetterboxPixels(width, height, imageWidth, imageHeight);
    // Fills only the margins; the band is painted by the row tasks.
    MP_FillLetterboxMargins(destination, width, height, band);
    const int aw = band.right - band.left;
    const int ah = band.bottom - band.top;
    if (aw <= 0 || ah <= 0) return 1;

    // The record of this call alone: the sets are prepared for the band, not for any effect run.
    Params params;
    // Zeroing comes first so that values the caller did not supply read as 0. The copy stops at
    // MP_MAX_PARAMETERSETS floats and ignores the rest.
    std::memset(&params, 0, sizeof params);
    Overlay overlay = Overlay::None;
    if (geometrySets && geometryFloats > 0)
    {
        std::memcpy(params.p[0], geometrySets,
                    static_cast<std::size_t>(std::min(geometryFloats, MP_MAX_PARAMETERSETS)) * sizeof(float));
        MP_PrepareGeometrySets(aw, ah, 0, &params);
        // geometry_needed is meaningful only after the sets have been prepared, so the overlay has
        // to be chosen here.
        overlay = params.geometry_needed > 0 ? Overlay::Active : Overlay::Inactive;
    }
    GeometryView g{width, destination, imageWidth, imageHeight, image, band, overlay,
                   static_cast<int>(UnitFraction(opacity) * 256.0f), &params};
    TaskFuncParams tfp;
    tfp.task_data = &g;
    MP_RunStripes(TaskGeometryRows, tfp, band.top, ah);
    return 1;
}

// A null pointer gives MP_ZEROPOINTER. A mode other than 1 or a size that is not positive gives
// MP_SUCCESS without drawing, so success does not prove that the destination was written.
int MP_MT_DrawSequenceFrame(int imageWidth, int imageHeight, const std::uint16_t* imageA,
                            const std::uint16_t* weightsA, const std::int16_t* correctionsA,
                            const std::uint16_t* imageB, const std::uint16_t* weightsB,
                            const std::int16_t* correctionsB, int width, int height, std::uint32_t* destination,
                            float position, float weightBlend, int mode, bool blendImages)
{
    if (!imageA || !weightsA || !correctionsA || !imageB || !weightsB || !correctionsB || !destination)
        return MP_ZEROPOINTER;
    if (mode != 1 || width <= 0 || height <= 0 || imageWidth <= 0 || imageHeight <= 0) return MP_SUCCESS;
    position = UnitFraction(position);
    // Without blending the position snaps to one image: 0.49 shows A, 0.5 shows B. The share b
    // then becomes 0 or 256, and the other image drops out of the mix entirely.
    if (!blendImages) position = position < 0.5f ? 0.0f : 1.0f;
    QMutexLocker lock(&MP_EngineMutex());
    SequenceFrame s{imageWidth,
                    imageHeight,
                    {imageA, imageB},
                    {weightsA, weightsB},
                    {correctionsA, correctionsB},
                    width,
                    height,
                    destination,
                    static_cast<int>(position * 256.0f),
                    static_cast<int>(UnitFraction(weightBlend) * 255.0f)};
    TaskFuncParams tfp;
    tfp.task_data = &s;
    MP_RunStripes(TaskSequenceRows, tfp, 0, height);
    return MP_SUCCESS;
}

// Spreads as many whole thumbnails as fit across the strip, each showing the image, or the mix of
// two neighbours, that belongs to its left edge. The destination is written only at the end, so a
// failed call leaves it as it was.
int MP_UI_DrawSequenceStrip(int imageWidth, int imageHeight, int width, int height, int imageCount,
                            const std::uint16_t* const* images, std::uint32_t* destination, bool blend)
{
    if (!images || !destination || imageCount <= 0 || width <= 0 || height <= 0 || imageWidth <= 0 ||
        imageHeight <= 0)
        return MP_ZEROPOINTER;
    for (int i = 0; i < imageCount; ++i)
        if (!images[i]) return MP_ZEROPOINTER;
    const float fittedWidth =
        static_cast<float>(height) * static_cast<float>(imageWidth) / static_cast<float>(imageHeight);
    // A very tall image gives thumbnails narrower than a pixel; so wide a one that its width does not
    // fit an int cannot be shown either.
    if (!(fittedWidth >= 1.0f) || fittedWidth >= 2147483648.0f) return MP_ZEROPOINTER;
    // The check above keeps this cast in range and tw at least 1, so width / tw below cannot
    // divide by zero. A strip 100 high with 3:2 images gives 150.
    const int tw = static_cast<int>(fittedWidth);

    QMutexLocker lock(&MP_EngineMutex());
    const Samples canvas = AllocRGB48(width, height);
    // The second buffer is needed even without blend, because the copy loop forms a pointer into
    // it; its samples are read only when blending.
    Samples thumbs[2] = {AllocRGB48(tw, height), AllocRGB48(tw, height)};
    if (!canvas || !thumbs[0] || !thumbs[1]) return MP_OUTOFMEMORY;
    const std::size_t canvasPixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The grey stays visible in the gaps between thumbnails.
    std::fill_n(canvas.get(), canvasPixels * 3, kStripGrey);

    const int last = imageCount - 1;
    int held[2] = {-1, -1}; // the image each thumbnail buffer holds
    // Scales an image into a buffer unless that buffer already holds it, which saves work when
    // neighbouring thumbnails show the same image.
    const auto scaled = [&](int buffer, int image)
    {
        if (held[buffer] == image) return true;
        // Cleared before scaling, so a failure cannot leave the buffer marked as holding an image
        // it was partly overwritten with.
        held[buffer] = -1;
        if (MP_MT_ScaleImage(static_cast<float>(tw), static_cast<float>(height), static_cast<float>(tw),
                             static_cast<float>(imageWidth), static_cast<float>(imageHeight), 0.0f, 0.0f,
                             static_cast<float>(imageWidth), static_cast<float>(imageHeight), images[image],
                             thumbs[buffer].get()) != MP_SUCCESS)
            return false;
        held[buffer] = image;
        return true;
    };

    // If fewer than two fit, one is drawn at offset 0 and cut off at the right when it is wider
    // than the strip.
    int n = width / tw;
    if (n < 2) n = 1;
    const float span = static_cast<float>(width - tw);
    for (int i = 0; i < n; ++i)
    {
        // The first thumbnail touches the left edge and the last the right one. Width 1000 and tw
        // 150 give n = 6, a span of 850 and the offsets 0, 170, 340, 510, 680 and 850.
        const int off = static_cast<int>(static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1)) * span);
        int a = 0;
        if (blend)
        {
            // With 11 images and width 1000, offset 340 gives t = 3.4: image 3 is mixed with image
            // 4, and a = 102 of 256 goes to the latter. A single image is mixed with itself, since
            // both indices are limited to last.
            const float t = static_cast<float>(std::max(imageCount - 1, 1)) * static_cast<float>(off) /
                            static_cast<float>(width);
            const int current = std::min(static_cast<int>(t), last);
            a = static_cast<int>((t - std::floor(t)) * 256.0f);
            if (!scaled(0, current) || !scaled(1, std::min(current + 1, last))) return MP_OUTOFMEMORY;
        }
        else
        {
            // The product is formed in 64 bits because imageCount times off can exceed an int. 11
            // images at offset 340 of 1000 give image 3.
            const int shown = std::min(
                static_cast<int>(static_cast<std::int64_t>(imageCount) * off / width), last);
            if (!scaled(0, shown)) return MP_OUTOFMEMORY;
        }
        const int x0 = std::max(off, 0);
        const int x1 = std::min(off + tw, width);
        for (int y = 0; y < height; ++y)
        {
            const u16* current = thumbs[0].get() + MP_PixelIndex(x0 - off, y, tw) * 3;
            const u16* next = thumbs[1].get() + MP_PixelIndex(x0 - off, y, tw) * 3;
            u16* out = canvas.get() + MP_PixelIndex(x0, y, width) * 3;
            // Three samples per visible pixel: a thumbnail 150 wide on a strip 100 wide copies 300
            // samples per row.
            const std::size_t samples = static_cast<std::size_t>(std::max(x1 - x0, 0)) * 3;
            if (!blend)
                std::copy_n(current, samples, out);
            else
                for (std::size_t k = 0; k < samples; ++k)
                    out[k] = static_cast<u16>((a * next[k] + (256 - a) * current[k]) >> 8);
        }
    }

    // The limit keeps strips of fewer than seven rows inside the canvas.
    for (int y = 0; y < std::min(kSprocketRows, height); ++y)
        DrawSprocketRow(canvas.get() + MP_PixelIndex(0, y, width) * 3, width, y >= 3 && y <= 5);
    // Mirrors the top band by counting rows from the bottom edge. In strips under 14 rows the
    // bands overlap, and this later pass paints its grey over the holes of the first.
    for (int y = std::max(height - kSprocketRows, 0); y < height; ++y)
    {
        const int fromEdge = height - 1 - y;
        DrawSprocketRow(canvas.get() + MP_PixelIndex(0, y, width) * 3, width, fromEdge >= 3 && fromEdge <= 5);
    }
    MP_MT_RGB48ToARGB32(width, height, canvas.get(), destination);
    return MP_SUCCESS;
}
