/*
 * Samples images at fractional positions: a position becomes a Taps record, and the four samples
 * it names are blended in integers, while the nearest-pixel functions read one pixel directly. The
 * public functions differ in the edge rule, in linear or curve weights and in the form of the
 * result. Row functions fix the row taps once and vary only the columns; the split ones take the
 * columns from records that MP_SampleRGB48BilinearLine has to fill first. Width and height must be
 * at least 1, and rows follow each other without padding.
 */
#include "engine/core/samplers.h"

#include "engine/core/workbuffers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
// Weight 1.0 in 14-bit fixed point; the first tap gets kOne minus the second's weight, so the two
// sum to 1.0.
constexpr int kOne = 16384;

// Neighbouring columns and rows of a sample position with the weights of the second ones.
struct Taps
{
    // Already moved inside the image by the edge rule, because Interpolate reads them without a
    // check.
    int x0, x1, y0, y1;
    int fx, fy;
};

// Cuts towards zero, so -0.5 gives 0, not -1. NextTap therefore tests the coordinate itself for a
// negative sign, not the index.
int Trunc(float v)
{
    return static_cast<int>(v);
}

int ClampIndex(int i, int size)
{
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

// An index below zero also goes to the far end: with size 100, -3 gives 99 where ClampIndex gives
// 0.
int FarEdgeIndex(int i, int size)
{
    return (i < 0 || i >= size) ? size - 1 : i;
}

int Fraction14(float v, int i)
{
    return Trunc((v - static_cast<float>(i)) * 16384.0f);
}

// The mask keeps the index in 0..255 for a negative fraction: -0.5 gives -127, which becomes 129.
// The entry picked there has no effect, since NextTap makes both taps equal.
int CurveWeight(float v, int i)
{
    return MP_GetZoomTable()[Trunc((v - static_cast<float>(i)) * 255.0f) & 255];
}

// The second tap of an axis: the next column or row, held at the last one; before the first
// column or row both taps lie on the edge, so the negative fraction there cannot extrapolate.
int NextTap(float v, int i0, int size)
{
    // With size 100, position 98.5 pairs 98 with 99, and 99.5 pairs 99 with itself.
    return v < 0.0f ? i0 : (i0 + 1 < size ? i0 + 1 : size - 1);
}

// Rule B: neighbours placed by the edge rule, the fraction taken from the unclamped coordinate.
Taps EdgeTaps(float x, float y, int w, int h, int (*edge)(int, int))
{
    const int ix = Trunc(x);
    const int iy = Trunc(y);
    Taps t;
    t.fx = Fraction14(x, ix);
    t.fy = Fraction14(y, iy);
    t.x0 = edge(ix, w);
    // Outside the image both taps of the axis are the same, so the fraction cancels: a * (16384 -
    // f) + a * f is a * 16384 for a negative f too.
    t.x1 = NextTap(x, t.x0, w);
    t.y0 = edge(iy, h);
    t.y1 = NextTap(y, t.y0, h);
    return t;
}

Taps ClampedTaps(float x, float y, int w, int h)
{
    return EdgeTaps(x, y, w, h, ClampIndex);
}

// Far-edge variant: positions outside the image take the last column or row.
Taps FarEdgeTaps(float x, float y, int w, int h)
{
    return EdgeTaps(x, y, w, h, FarEdgeIndex);
}

// Changes v as well, because the caller takes the fraction from the shifted value: -0.25 with size
// 100 becomes 99.75, between columns 99 and 0. Only i0 is reduced at the upper end. The loops take
// one step per image size.
void WrapAxis(float& v, int size, int& i0, int& i1)
{
    while (v < 0.0f)
        v += static_cast<float>(size);
    i0 = Trunc(v);
    // Also needed after the shift above: a tiny negative v plus size can round to exactly size.
    while (i0 >= size)
        i0 -= size;
    i1 = i0 + 1 == size ? 0 : i0 + 1;
}

// Rule W: positions wrap around the image.
Taps WrappedTaps(float x, float y, int w, int h)
{
    Taps t;
    WrapAxis(x, w, t.x0, t.x1);
    WrapAxis(y, h, t.y0, t.y1);
    // Must follow WrapAxis, which makes x non-negative. The fraction needs Trunc(x) and not t.x0:
    // for x = 205.5 and w = 100, x0 is 5 while x is still 205.5.
    t.fx = Fraction14(x, Trunc(x));
    t.fy = Fraction14(y, Trunc(y));
    return t;
}

// Rule C: rule B with the weights of the sampler curve.
Taps CurveTaps(float x, float y, int w, int h)
{
    const int ix = Trunc(x);
    const int iy = Trunc(y);
    Taps t = ClampedTaps(x, y, w, h);
    // Replaces the linear weight from ClampedTaps; the taps themselves stay.
    t.fx = CurveWeight(x, ix);
    t.fy = CurveWeight(y, iy);
    return t;
}

// Counts samples, not bytes. The cast comes first so that the product is formed in size_t and not
// in int.
std::size_t Offset(int x, int y, int w)
{
    return (static_cast<std::size_t>(y) * w + x) * 3;
}

// Down the columns, then across. RGB24 samples are shifted by 6 in the first step to reach
// the 16-bit scale; 64-bit products keep extrapolated weights from overflowing.
template <typename T> int Interpolate(const T* img, int w, const Taps& t, int ch)
{
    // An 8-bit 255 at full weight gives 255 * 16384 >> 6 = 65280, so RGB24 white stays just below
    // 65535.
    constexpr int shift = sizeof(T) == 1 ? 6 : 14;
    const std::int64_t a0 = img[Offset(t.x0, t.y0, w) + ch];
    const std::int64_t b0 = img[Offset(t.x0, t.y1, w) + ch];
    const std::int64_t a1 = img[Offset(t.x1, t.y0, w) + ch];
    const std::int64_t b1 = img[Offset(t.x1, t.y1, w) + ch];
    // Samples 1000 and 2000 with fy = 4096 give (1000 * 12288 + 2000 * 4096) >> 14 = 1250. The
    // shift rounds down.
    const std::int64_t c0 = (a0 * (kOne - t.fy) + b0 * t.fy) >> shift;
    const std::int64_t c1 = (a1 * (kOne - t.fy) + b1 * t.fy) >> shift;
    return static_cast<int>((c0 * (kOne - t.fx) + c1 * t.fx) >> 14);
}

float ToFloat(int v)
{
    return static_cast<float>(v) / 65535.0f;
}

template <typename T> MP_RGBf InterpolateFloat(const T* img, int w, const Taps& t)
{
    return {ToFloat(Interpolate(img, w, t, 0)), ToFloat(Interpolate(img, w, t, 1)),
            ToFloat(Interpolate(img, w, t, 2))};
}

template <typename T> void InterpolateInts(const T* img, int w, const Taps& t, int* r, int* g, int* b)
{
    *r = Interpolate(img, w, t, 0);
    *g = Interpolate(img, w, t, 1);
    *b = Interpolate(img, w, t, 2);
}

// The casts keep the low 16 bits, so the result has to lie in 0..65535. Weights between 0 and kOne
// ensure that, as do equal taps, where the weight cancels.
MP_RGB16 InterpolateRGB16(MP_RGB48Image img, int w, const Taps& t)
{
    return {static_cast<std::uint16_t>(Interpolate(img, w, t, 0)),
            static_cast<std::uint16_t>(Interpolate(img, w, t, 1)),
            static_cast<std::uint16_t>(Interpolate(img, w, t, 2))};
}

// Rule N; the far-edge variant moves outside positions to the last column or row.
template <typename T> const T* NearestPixel(float x, float y, int w, int h, const T* img, bool farEdge)
{
    // The position is cut, not rounded: 2.9 reads column 2.
    const int ix = farEdge ? FarEdgeIndex(Trunc(x), w) : ClampIndex(Trunc(x), w);
    const int iy = farEdge ? FarEdgeIndex(Trunc(y), h) : ClampIndex(Trunc(y), h);
    return img + Offset(ix, iy, w);
}
} // namespace

void MP_SampleRGB48Nearest(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    const std::uint16_t* p = NearestPixel(x, y, w, h, img, false);
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

// Uses the far-edge rule: x = -3 reads the last column, where MP_SampleRGB48Nearest reads column
// 0.
void MP_SampleRGB48NearestClamp(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    const std::uint16_t* p = NearestPixel(x, y, w, h, img, true);
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

void MP_SampleRGB24Nearest(float x, float y, int w, int h, MP_RGB24Image img, int* r, int* g, int* b)
{
    const std::uint8_t* p = NearestPixel(x, y, w, h, img, false);
    *r = p[0] * 256;
    *g = p[1] * 256;
    *b = p[2] * 256;
}

// Truncates before wrapping, so -0.5 reads column 0, whereas WrapAxis would place it between the
// last column and the first.
MP_RGBf MP_SampleRGB48WrapFloat(float x, float y, int w, int h, MP_RGB48Image img)
{
    int ix = Trunc(x);
    int iy = Trunc(y);
    while (ix < 0)
        ix += w;
    while (ix >= w)
        ix -= w;
    while (iy < 0)
        iy += h;
    while (iy >= h)
        iy -= h;
    const std::uint16_t* p = img + Offset(ix, iy, w);
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2])};
}

// The bilinear function with the far-edge rule: x = -1.5 reads the last column, where
// MP_SampleRGB48BilinearInt reads the first.
void MP_SampleRGB48Bilinear14(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    InterpolateInts(img, w, FarEdgeTaps(x, y, w, h), r, g, b);
}

void MP_SampleRGB48BilinearInt(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    InterpolateInts(img, w, ClampedTaps(x, y, w, h), r, g, b);
}

// Adds to the outputs, so the caller must set them before the first call. An int holds 32768
// additions of 65535.
void MP_SampleRGB48BilinearInt2(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    const Taps t = ClampedTaps(x, y, w, h);
    *r += Interpolate(img, w, t, 0);
    *g += Interpolate(img, w, t, 1);
    *b += Interpolate(img, w, t, 2);
}

void MP_SampleRGB48BilinearShort(float x, float y, int w, int h, MP_RGB48Image img, std::uint16_t* r,
                                 std::uint16_t* g, std::uint16_t* b)
{
    const MP_RGB16 v = InterpolateRGB16(img, w, ClampedTaps(x, y, w, h));
    *r = v.r;
    *g = v.g;
    *b = v.b;
}

MP_RGBf MP_SampleRGB48BilinearFloat(float x, float y, int w, int h, MP_RGB48Image img)
{
    return InterpolateFloat(img, w, ClampedTaps(x, y, w, h));
}

float MP_SampleRedBilinear(float x, float y, int w, int h, MP_RGB48Image img)
{
    return ToFloat(Interpolate(img, w, ClampedTaps(x, y, w, h), 0));
}

float MP_SampleGreenBilinear(float x, float y, int w, int h, MP_RGB48Image img)
{
    return ToFloat(Interpolate(img, w, ClampedTaps(x, y, w, h), 1));
}

float MP_SampleBlueBilinear(float x, float y, int w, int h, MP_RGB48Image img)
{
    return ToFloat(Interpolate(img, w, ClampedTaps(x, y, w, h), 2));
}

void MP_SampleRGB48BilinearPair(float x, float y, int w, int h, MP_RGB48Image img, std::uint16_t* r,
                                std::uint16_t* g)
{
    const Taps t = ClampedTaps(x, y, w, h);
    *r = static_cast<std::uint16_t>(Interpolate(img, w, t, 0));
    *g = static_cast<std::uint16_t>(Interpolate(img, w, t, 1));
}

// Reads 16-bit samples and uses the middle one of each pixel as the grey value; the image still
// needs three per pixel.
int MP_SampleGrey8Bilinear2(float x, float y, int w, int h, MP_RGB48Image img)
{
    return Interpolate(img, w, ClampedTaps(x, y, w, h), 1);
}

MP_RGBf MP_SampleRGB24BilinearFloat(float x, float y, int w, int h, MP_RGB24Image img)
{
    return InterpolateFloat(img, w, ClampedTaps(x, y, w, h));
}

// Interpolates the first two samples of the pixel; the third is not read.
MP_FloatPair MP_SampleRGB24Bilinear(float x, float y, int w, int h, MP_RGB24Image img)
{
    const Taps t = ClampedTaps(x, y, w, h);
    return {ToFloat(Interpolate(img, w, t, 0)), ToFloat(Interpolate(img, w, t, 1))};
}

int MP_SampleGrey8Bilinear(float x, float y, int w, int h, MP_RGB24Image img)
{
    return Interpolate(img, w, ClampedTaps(x, y, w, h), 1);
}

// Wrapping costs one loop step per image size of distance, as the position is not reduced
// beforehand.
MP_RGBf MP_SampleRGB48WrapBilinearFloat(float x, float y, int w, int h, MP_RGB48Image img)
{
    return InterpolateFloat(img, w, WrappedTaps(x, y, w, h));
}

void MP_SampleRGB48WrapBilinearInt(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b)
{
    InterpolateInts(img, w, WrappedTaps(x, y, w, h), r, g, b);
}

float MP_SampleGrey16WrapBilinear(float x, float y, int w, int h, MP_RGB48Image img)
{
    return ToFloat(Interpolate(img, w, WrappedTaps(x, y, w, h), 1));
}

MP_RGBf MP_SampleRGB24WrapBilinearFloat(float x, float y, int w, int h, MP_RGB24Image img)
{
    return InterpolateFloat(img, w, WrappedTaps(x, y, w, h));
}

float MP_SampleGrey8WrapBilinear(float x, float y, int w, int h, MP_RGB24Image img)
{
    return ToFloat(Interpolate(img, w, WrappedTaps(x, y, w, h), 1));
}

int MP_SampleGrey8WrapBilinearInt(float x, float y, int w, int h, MP_RGB24Image img)
{
    return Interpolate(img, w, WrappedTaps(x, y, w, h), 1);
}

void MP_SampleTextureTiled(float x, float y, int w, int h, MP_RGB24Image first, MP_RGB24Image second,
                           MP_TextureSums* sums)
{
    // Far positions are reduced first so that the wrapping loops stay short.
    if (std::fabs(x) > 10.0f * static_cast<float>(w)) x = std::fmod(x, static_cast<float>(w));
    // fmod keeps the sign, so a negative rest still needs WrapAxis: with h = 512, -5633 becomes -1
    // and then 511.
    if (std::fabs(y) > 10.0f * static_cast<float>(h)) y = std::fmod(y, static_cast<float>(h));
    // One set of taps serves both textures, which is why they must share w and h.
    const Taps t = WrappedTaps(x, y, w, h);
    auto sample = [&](MP_RGB24Image img, int ch)
    {
        auto column = [&](int cx)
        {
            const int v0 = img[Offset(cx, t.y0, w) + ch];
            const int v1 = img[Offset(cx, t.y1, w) + ch];
            // Equals the first step of Interpolate with a single product: 10 and 20 at fy = 4096
            // give 2560 + (40960 >> 6) = 3200, which is 12.5 * 256.
            return v0 * 256 + (((v1 - v0) * t.fy) >> 6);
        };
        const std::int64_t c0 = column(t.x0);
        const std::int64_t c1 = column(t.x1);
        return static_cast<int>((c0 * (kOne - t.fx) + c1 * t.fx) >> 14);
    };
    // Accumulates, so the caller has to set the five sums before the first call.
    sums->v[0] += sample(first, 0);
    sums->v[1] += sample(first, 1);
    sums->v[2] += sample(first, 2);
    sums->v[3] += sample(second, 0);
    sums->v[4] += sample(second, 2);
}

MP_RGB16 MP_SampleRGB48BilinearTable(float x, float y, int w, int h, MP_RGB48Image img)
{
    return InterpolateRGB16(img, w, CurveTaps(x, y, w, h));
}

namespace
{
// Resamples a row with the row taps fixed and the column taps per output position.
void SampleRow(float xs, float dx, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out, bool skipOutside)
{
    // The column 0.0 is a placeholder; x0, x1 and fx are replaced for each output.
    const Taps row = CurveTaps(0.0f, y, w, h);
    float p = xs;
    // Positions come from repeated addition, exactly as in MP_SampleRGB48BilinearLine. Using xs +
    // i * dx in one of them would round differently and let direct and split rows drift apart.
    for (int i = 0; i < w; ++i, p = dx + p)
    {
        const int c = Trunc(p);
        // Tests the truncated index, so -0.5 still counts as inside and takes column 0.
        if (skipOutside && (c < 0 || c >= w)) continue;
        Taps t = row;
        t.x0 = ClampIndex(c, w);
        t.x1 = NextTap(p, t.x0, w);
        t.fx = CurveWeight(p, c);
        out[i] = InterpolateRGB16(img, w, t);
    }
}

// Does the arithmetic of Interpolate with the columns taken from records. These hold nothing about
// the row, so one set serves every row with the same xs, dx and w.
void SampleRowSplit(float y, int w, int h, MP_RGB48Image img, MP_RGB16* out, const MP_LineRecord* records,
                    bool skipInvalid)
{
    const Taps row = CurveTaps(0.0f, y, w, h);
    // Record offsets count samples from the start of a row, so they index r0 and r1 directly.
    const std::uint16_t* r0 = img + Offset(0, row.y0, w);
    const std::uint16_t* r1 = img + Offset(0, row.y1, w);
    for (int i = 0; i < w; ++i)
    {
        const MP_LineRecord& rec = records[i];
        // An invalid record has only its valid field set by MP_SampleRGB48BilinearLine; its
        // offsets must not be used.
        if (skipInvalid && !rec.valid) continue;
        std::uint16_t v[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            const std::int64_t c0 = (static_cast<std::int64_t>(r0[rec.offset0 + ch]) * (kOne - row.fy) +
                                     static_cast<std::int64_t>(r1[rec.offset0 + ch]) * row.fy) >>
                                    14;
            const std::int64_t c1 = (static_cast<std::int64_t>(r0[rec.offset1 + ch]) * (kOne - row.fy) +
                                     static_cast<std::int64_t>(r1[rec.offset1 + ch]) * row.fy) >>
                                    14;
            v[ch] = static_cast<std::uint16_t>((c0 * (kOne - rec.weight) + c1 * rec.weight) >> 14);
        }
        out[i] = {v[0], v[1], v[2]};
    }
}
} // namespace

// Outputs outside the row repeat its first or last column.
void MP_SampleRGB48BilinearRow(float xs, float dx, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out)
{
    SampleRow(xs, dx, y, w, h, img, out, false);
}

void MP_SampleRGB48BilinearRow2(float xs, float dx, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out)
{
    SampleRow(xs, dx, y, w, h, img, out, true);
}

void MP_SampleRGB48BilinearLine(float xs, float dx, int w, MP_LineRecord* records)
{
    float p = xs;
    for (int i = 0; i < w; ++i, p = dx + p)
    {
        const int c = Trunc(p);
        if (c < 0 || c >= w)
        {
            records[i].valid = 0;
            continue;
        }
        // Offsets are in samples: position 5.5 gives 15 and 18. The test above has put c inside
        // the row, so it needs no clamping.
        records[i] = {3 * c, 3 * NextTap(p, c, w), CurveWeight(p, c), 1};
    }
}

// The two unnamed floats are ignored, since the records already fix the column positions.
void MP_SampleRGB48BilinearRowSplit(float, float, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out,
                                    const MP_LineRecord* records)
{
    SampleRowSplit(y, w, h, img, out, records, false);
}

void MP_SampleRGB48BilinearRowSplit2(float, float, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out,
                                     const MP_LineRecord* records)
{
    SampleRowSplit(y, w, h, img, out, records, true);
}
