/*
 * Manages the user's own textures: one raw RGB48 file per place, numbered from 0 and mapped to
 * slots from kFirstSlot on. ReadPicture brings a picture to the common square size, BlendEdges and
 * LevelBrightness rework it in memory, and WritePlace stores it. GenerateMissing fills places
 * without a picture by mixing the available sources, with BlendWeights and BlendPlace supplying
 * weights and pixels. WriteDatabase packs the places into one file with 8 bits per sample, and
 * ReadDatabase unpacks it through temporary files.
 */
#include "tools/addons/usertextures.h"

#include "document/imagefile.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/opencl/openclmanager.h"
#include "engine/stencil/stencil.h"
#include "helper/inifile.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace UserTextures
{
namespace
{
constexpr int kHalf = kSide / 2;
constexpr int kGridSide = 8;
constexpr int kLastOnSide = kGridSide - 1;
constexpr std::size_t kPixels = std::size_t(kSide) * kSide;

// Slots are absolute numbers, places count from 0; the valid slots run from kFirstSlot up to but
// not including kFirstSlot + kPlaces.
bool InRange(int slot)
{
    return slot - kFirstSlot >= 0 && slot - kFirstSlot < kPlaces;
}

// Corners of a grid eight places wide. BlendWeights counts them as sources even when the user has
// no picture there.
bool IsCorner(int k)
{
    return k == 0 || k == kLastOnSide || k == kPlaces - kGridSide || k == kPlaces - 1;
}

// The blend of two samples with the weight trunc(16384 × w) on the first.
std::uint16_t Blend(std::uint16_t first, std::uint16_t second, int wi)
{
    // Fixed-point mix with 16384 standing for 1. With samples 1000 and 2000 and wi 12288 the
    // result is 20,480,000 >> 14 = 1250. For wi from 0 to 16384 the sum is at most 1,073,725,440
    // and fits in an int; the two end values return one sample unchanged.
    return static_cast<std::uint16_t>((int(first) * wi + int(second) * (16384 - wi)) >> 14);
}

// Share of the pixel itself against its mirror image. At i = 0 it is one half, or 8192, so both
// sides of the border are mixed equally; at i = kHalf it is 1, or 16384, and the middle stays as
// it was.
int SymmetricWeight(int i)
{
    const float w = i < kHalf ? 0.5f + 0.5f * std::sqrt(static_cast<float>(i) / 512.0f)
                              : 0.5f + 0.5f * std::sqrt(1.0f - static_cast<float>(i - kHalf) / 512.0f);
    return static_cast<int>(16384.0f * w);
}

// Mirrors along the columns from A into B, then along the rows from B back into A. Each pass reads
// a mirrored pixel as well as its own, so working in place would read samples already changed. The
// result is in A, and B is overwritten.
void BlendSymmetric(std::uint16_t* A, std::uint16_t* B, const Report& report)
{
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
        {
            const int wi = SymmetricWeight(c);
            const std::uint16_t* a = A + 3 * (std::size_t(r) * kSide + c);
            const std::uint16_t* m = A + 3 * (std::size_t(r) * kSide + (kSide - 1 - c));
            std::uint16_t* b = B + 3 * (std::size_t(r) * kSide + c);
            for (int ch = 0; ch < 3; ++ch)
                b[ch] = Blend(a[ch], m[ch], wi);
        }
    report(0.6f);
    for (int r = 0; r < kSide; ++r)
    {
        const int wi = SymmetricWeight(r);
        for (int c = 0; c < kSide; ++c)
        {
            const std::uint16_t* b = B + 3 * (std::size_t(r) * kSide + c);
            const std::uint16_t* m = B + 3 * (std::size_t(kSide - 1 - r) * kSide + c);
            std::uint16_t* a = A + 3 * (std::size_t(r) * kSide + c);
            for (int ch = 0; ch < 3; ++ch)
                a[ch] = Blend(b[ch], m[ch], wi);
        }
    }
}

// Mixes A with a copy of itself shifted by half its size. The copy's borders come from A's middle
// and so continue across the wrap, while its seams lie in the middle, where A takes over. Each
// step reads and writes a single position, so A can be changed in place.
void BlendRadial(std::uint16_t* A, std::uint16_t* B)
{
    ShiftHalf(A, B, true, true);
    const float quarterPi = static_cast<float>(M_PI / 4.0);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
        {
            const float dy = static_cast<float>(kHalf - r);
            const float dx = static_cast<float>(kHalf - c);
            const float d = std::sqrt(dx * dx + dy * dy) / 512.0f;
            float a = std::atan2(std::fabs(dy) / 512.0f, dx / 512.0f);
            if (a < 0.0f) a = 0.0f;
            // Folds the left half onto the right, so the angle lies between 0 and a right angle
            // and all four quadrants are treated alike.
            if (a > static_cast<float>(M_PI / 2.0)) a = static_cast<float>(M_PI) - a;
            // q is 1 on the axes and 0 on the diagonals, which moves the exponent below from 0.15
            // to 1.5. At d = 0.75, where m is 0.5, A keeps about 0.90 of the weight on an axis but
            // only 0.35 on a diagonal. Beyond d = 1 the shifted copy stands alone.
            const float q = std::fabs(quarterPi - a) / quarterPi;
            const float m = d < 0.5f ? 1.0f : (d <= 1.0f ? 2.0f * (1.0f - d) : 0.0f);
            const float w = std::pow(m, 1.5f - 1.35f * q);
            const int wi = static_cast<int>(16384.0f * w);
            std::uint16_t* pa = A + 3 * (std::size_t(r) * kSide + c);
            const std::uint16_t* pb = B + 3 * (std::size_t(r) * kSide + c);
            for (int ch = 0; ch < 3; ++ch)
                pa[ch] = Blend(pa[ch], pb[ch], wi);
        }
}

// Shifts the borders into a cross through the middle of B, covers that cross with stencils copied
// from elsewhere in the picture, and shifts back into A. The engine lock is held throughout, as
// the stencil quality is set in the engine between the calls.
void BlendStencilCopy(float s, std::uint16_t* A, std::uint16_t* B, const Report& report)
{
    QMutexLocker lock(&MP_EngineMutex());
    ShiftHalf(A, B, true, true);
    report(0.5f);
    std::vector<float> x, y;
    CentreLineStencils(s, x, y);
    const int count = static_cast<int>(x.size());
    std::vector<float> r(count, s), sx(count, -1.0f), sy(count, -1.0f);
    for (int k = 0; k < count; ++k)
    {
        MP_SetStencilQuality(100);
        MP_StencilFindBestMatch(1.0f, count, k, x.data(), y.data(), r.data(), kSide, kSide, B, &sx[k],
                                &sy[k]);
        report(0.5f + 0.28f * static_cast<float>(k + 1) / static_cast<float>(count));
    }
    // Applied in one call after the loop has looked for a match for each stencil, with B as both
    // source and target.
    MP_ApplyStencils(count, x.data(), y.data(), r.data(), sx.data(), sy.data(), kSide, kSide, B, B);
    ShiftHalf(B, A, true, true);

    // The middles of the borders, which the centre lines leave out at their ends.
    for (int pass = 0; pass < 2; ++pass)
    {
        // The first pass shifts rows only, which brings the middle of the top and bottom border to
        // the picture's centre; the second shifts columns only and does the same for left and
        // right. One stencil at 0.5, 0.5 then covers the spot.
        const bool rows = pass == 0;
        ShiftHalf(A, B, rows, !rows);
        float cx = 0.5f, cy = 0.5f, cr = s, csx = -1.0f, csy = -1.0f;
        MP_SetStencilQuality(100);
        MP_StencilFindBestMatch(1.0f, 1, 0, &cx, &cy, &cr, kSide, kSide, B, &csx, &csy);
        report(rows ? 0.79f : 0.8f);
        MP_ApplyStencils(1, &cx, &cy, &cr, &csx, &csy, kSide, kSide, B, B);
        ShiftHalf(B, A, rows, !rows);
    }
}

// Shared by all stripes of one blend. sum and weight cover the whole picture and a stripe touches
// only its own rows, so no locking is needed.
struct BlendTask
{
    const SSource* sources;
    const float* weights;
    std::uint16_t* out;
    float* sum;
    float* weight;
};

// Takes the nearest source pixel by truncation, so a source of half the size supplies each row and
// column twice. Since r and c stay below kSide, the index stays inside the source. 16-bit samples
// are cut to their high byte, which puts both formats on the scale 0 to 255.
int SourceSample(const SSource& s, int r, int c, int ch)
{
    const std::size_t sr = std::size_t(r) * s.height / kSide;
    const std::size_t sc = std::size_t(c) * s.width / kSide;
    const std::size_t i = (sr * s.width + sc) * 3 + ch;
    if (s.bytesPerPixel == 6) return static_cast<const std::uint16_t*>(s.data)[i] >> 8;
    return static_cast<const std::uint8_t*>(s.data)[i];
}

void BlendRows(TaskFuncParams tfp)
{
    const auto* t = static_cast<const BlendTask*>(tfp.task_data);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        float* sum = t->sum + std::size_t(r) * kSide * 3;
        float* weight = t->weight + std::size_t(r) * kSide;
        std::fill(sum, sum + kSide * 3, 0.0f);
        std::fill(weight, weight + kSide, 0.0f);
        for (int j = 0; j < kPlaces; ++j)
        {
            const SSource& s = t->sources[j];
            const float w = t->weights[j];
            // Written as a negation so that a weight that is not a number is skipped as well.
            if (!s.data || !(w > 0.0f)) continue;
            const float scaled = w / 255.0f;
            for (int c = 0; c < kSide; ++c)
            {
                for (int ch = 0; ch < 3; ++ch)
                    sum[3 * c + ch] += scaled * static_cast<float>(SourceSample(s, r, c, ch));
                weight[c] += w;
            }
        }
        std::uint16_t* out = t->out + std::size_t(r) * kSide * 3;
        for (int c = 0; c < kSide; ++c)
            for (int ch = 0; ch < 3; ++ch)
            {
                // Dividing by the weights actually added makes their overall scale irrelevant:
                // samples 255 and 0 with weights 1 and 0.5 give 1 / 1.5, about 43690. BlendPlace
                // starts the stripes only if some usable source has a positive weight, so the
                // divisor is not zero.
                const float v = 65535.0f * sum[3 * c + ch] / weight[c];
                out[3 * c + ch] = static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f));
            }
    }
}

// Formats other than 3 and 6 bytes must be kept out here, because SourceSample treats whatever is
// not 6 as 8-bit RGB.
bool UsableSource(const SSource& s)
{
    return s.data && s.width > 0 && s.height > 0 && (s.bytesPerPixel == 3 || s.bytesPerPixel == 6);
}

// Distance on the grid in units of its side, cut off at 1. Places 0 and 9 are one step apart both
// ways, giving 1.414 / 7, about 0.20; places 0 and 63 would give 1.414 and are cut to 1.
float Distance(int i, int j)
{
    const float dc = static_cast<float>(i % kGridSide - j % kGridSide);
    const float dr = static_cast<float>(i / kGridSide - j / kGridSide);
    return std::min(1.0f, std::max(0.0f, std::sqrt(dc * dc + dr * dr) / static_cast<float>(kLastOnSide)));
}

// Removes the temporary files of a database read.
void RemoveAll(const QStringList& files)
{
    for (const QString& f : files)
        QFile::remove(f);
}
} // namespace

QString Folder(const QString& userPath)
{
    return userPath + "textures/";
}

// Expects the place, not the slot: place 5 is "sp_005.dat".
QString PlaceFile(const QString& userPath, int place)
{
    return Folder(userPath) + QString::asprintf("sp_%03d.dat", place);
}

bool Exists(const QString& userPath, int slot)
{
    return InRange(slot) && QFileInfo::exists(PlaceFile(userPath, slot - kFirstSlot));
}

// Only a slot out of range is an error. The result of the removal is ignored, so deleting a place
// that has no file also returns 0.
int Delete(const QString& userPath, int slot)
{
    if (!InRange(slot)) return -10;
    QFile::remove(PlaceFile(userPath, slot - kFirstSlot));
    return 0;
}

int DeleteAll(const QString& userPath)
{
    int result = 0;
    for (int slot = kFirstSlot; slot < kFirstSlot + kPlaces; ++slot)
        result = Delete(userPath, slot);
    return result;
}

// rgb48 must hold kPlaceBytes bytes. QSaveFile writes beside the target and replaces it on commit,
// so a failure leaves the former texture of that place untouched.
bool WritePlace(const QString& userPath, int place, const std::uint16_t* rgb48)
{
    if (!rgb48 || !QDir().mkpath(Folder(userPath))) return false;
    QSaveFile file(PlaceFile(userPath, place));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(reinterpret_cast<const char*>(rgb48), kPlaceBytes) != kPlaceBytes)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ReadPicture(const QString& path, std::uint16_t* rgb48, const Report& report)
{
    FIBITMAP* picture = LoadImageToFiBitmap(path, nullptr);
    report(0.25f);
    if (!picture) return false;
    // The picture is forced to a square, so its proportions are not kept; rgb48 must have room for
    // kSide × kSide pixels of six bytes.
    FIBITMAP* scaled = FreeImage_Rescale(picture, kSide, kSide, FILTER_CATMULLROM);
    FreeImage_Unload(picture);
    if (!scaled) return false;
    report(0.35f);
    const bool converted = ConvertFiBitmapToRGB48(scaled, rgb48, true);
    FreeImage_Unload(scaled);
    return converted;
}

// An extension in any letter case is kept, so "a.TDB" stays; a different one is not replaced, so
// "a.dat" becomes "a.dat.tdb".
QString WithDatabaseExtension(const QString& name)
{
    return name.endsWith(QLatin1String(".tdb"), Qt::CaseInsensitive) ? name : name + QLatin1String(".tdb");
}

// Cyclic shift by half the side: what leaves at one border comes back at the opposite one. For an
// even side a second shift restores the picture, which BlendStencilCopy uses. The buffers must not
// overlap, since the rows are copied with memcpy.
void ShiftHalf(const std::uint16_t* source, std::uint16_t* destination, bool rows, bool columns)
{
    const int dr = rows ? kHalf : 0;
    const int dc = columns ? kHalf : 0;
    for (int r = 0; r < kSide; ++r)
    {
        const int tr = (r + dr) % kSide;
        const std::uint16_t* s = source + std::size_t(r) * kSide * 3;
        std::uint16_t* d = destination + std::size_t(tr) * kSide * 3;
        // The row is copied in two pieces, its left part to column dc and its wrapped end to
        // column 0. Without a column shift the second piece has length 0.
        std::memcpy(d + 3 * dc, s, std::size_t(kSide - dc) * 6);
        std::memcpy(d, s + 3 * (kSide - dc), std::size_t(dc) * 6);
    }
}

// Fills x and y with alternating entries for the vertical and the horizontal centre line; s is the
// stencil radius and must be above 0. For s = 0.1 there are 7 stencils a line, at positions from
// 0.08 to 0.92.
void CentreLineStencils(float s, std::vector<float>& x, std::vector<float>& y)
{
    x.clear();
    y.clear();
    const int n = std::min(100, static_cast<int>(0.75f / s));
    // The spacing divides by n - 1, so at least two are needed. A radius above 0.375 gives no
    // stencils at all.
    if (n < 2) return;
    const float half = static_cast<float>(n) / 2.0f;
    for (int k = 0; k < n; ++k)
    {
        // t is 0 at the start of the line and largest near its middle, so the sideways offset,
        // whose sign alternates, fades out towards the ends. For s = 0.1 the stencil k = 3 lies
        // about 0.013 off the line.
        const float t = 1.0f - std::fabs(half - static_cast<float>(k)) / half;
        const float off = (k % 2 ? 1.0f : -1.0f) * 0.15f * s * t;
        const float pos = 0.8f * s + static_cast<float>(k) * (1.0f - 1.6f * s) / static_cast<float>(n - 1);
        x.push_back(0.5f + off);
        y.push_back(pos);
        x.push_back(pos);
        y.push_back(0.5f - off);
    }
}

// In each mode the result ends up in A and B serves as scratch space of the same size. Only mode 3
// uses s, and an unknown mode leaves both buffers as they are.
void BlendEdges(int mode, float s, std::uint16_t* A, std::uint16_t* B, const Report& report)
{
    switch (mode)
    {
    case 1:
        BlendSymmetric(A, B, report);
        break;
    case 2:
        BlendRadial(A, B);
        break;
    case 3:
        BlendStencilCopy(s, A, B, report);
        break;
    default:
        break;
    }
}

void LevelBrightness(std::uint16_t* A, int width, int height)
{
    // The panorama mode is engine-wide state, so it is saved here and put back after the last
    // pass.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    auto params = std::make_unique<Params>();
    std::memset(params.get(), 0, sizeof(Params));
    static const float kCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    // Five passes in place, each working on the result of the one before, with p[0][0] falling
    // from 1.0 through 0.8, 0.6 and 0.4 to 0.2.
    for (int j = 0; j < 5; ++j)
    {
        Params& p = *params;
        p.loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.p[0][0] = 1.0f - static_cast<float>(j) / 5.0f;
        p.p[1][0] = 0.46f;
        std::copy(kCurve, kCurve + 12, p.p[2]);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        std::fill(p.p[4], p.p[4] + 256, 0.0f);
        GetOpenCLManager()->CalcPixel("MP_calcPixelSoftContrast", width, height, A, A, 6, 6, &p, -1, 0.0f,
                                      0.0f, true, true);
    }
    MP_UI_SetPanoramaMode(panorama);
}

// Computes how strongly each source counts for place f, by a power of its nearness. The corners
// always take part, so there are always two sources to measure.
void BlendWeights(const bool present[kPlaces], int f, float weights[kPlaces])
{
    auto source = [&](int k) { return present[k] || IsCorner(k); };
    float o = 7.0f;
    // Finds the smallest distance between two different sources; a place compared with itself
    // would force it to 0.
    for (int i = 0; i < kPlaces; ++i)
        for (int j = 0; j < kPlaces; ++j)
            if (i != j && source(i) && source(j)) o = std::min(o, Distance(i, j));
    float dmin = 7.0f;
    for (int i = 0; i < kPlaces; ++i)
        if (i != f && source(i)) dmin = std::min(dmin, Distance(i, f));
    // Closely packed sources give a steep fall-off, sparse ones a gentle one. With only the
    // corners, o is 1 and P is 1, so weights fall linearly. With o and dmin both 1/7 the bracket
    // is 1/49 + 6/49 = 1/7 and P is 7, so a source one step away weighs about 0.34.
    const float P = 1.0f + 7.0f * (1.0f - (o * o + (1.0f - o) * dmin));
    for (int j = 0; j < kPlaces; ++j)
        weights[j] = source(j) ? std::pow(1.0f - Distance(j, f), P) : 0.0f;
}

// sum needs three floats a pixel and weight one; they are work space that BlendRows clears itself.
// Returns false without touching out when no usable source has a positive weight.
bool BlendPlace(const SSource sources[kPlaces], const float weights[kPlaces], std::uint16_t* out, float* sum,
                float* weight)
{
    bool any = false;
    for (int j = 0; j < kPlaces; ++j)
        any = any || (UsableSource(sources[j]) && weights[j] > 0.0f);
    if (!any || !out || !sum || !weight) return false;
    SSource usable[kPlaces];
    for (int j = 0; j < kPlaces; ++j)
        if (UsableSource(sources[j])) usable[j] = sources[j];
    // The task and the usable array live on this stack frame, so the stripes must be finished when
    // MP_RunStripes returns.
    BlendTask task{usable, weights, out, sum, weight};
    TaskFuncParams tfp;
    tfp.task_data = &task;
    MP_RunStripes(BlendRows, tfp, 0, kSide);
    return true;
}

bool GenerateMissing(const bool present[kPlaces], const SSource sources[kPlaces],
                     const std::function<void(int, const std::uint16_t*)>& write, const Report& report)
{
    // The buffers are allocated once and reused for all places, so write must finish with the
    // pixels before it returns.
    std::unique_ptr<std::uint16_t[]> out(new (std::nothrow) std::uint16_t[kPixels * 3]);
    std::unique_ptr<float[]> sum(new (std::nothrow) float[kPixels * 3]);
    std::unique_ptr<float[]> weight(new (std::nothrow) float[kPixels]);
    if (!out || !sum || !weight) return false;
    for (int f = 0; f < kPlaces; ++f)
    {
        if (!present[f])
        {
            float weights[kPlaces];
            BlendWeights(present, f, weights);
            // A place without any weighted source is passed over silently and stays missing.
            // present is not updated, so a generated place does not change the weights of later
            // ones.
            if (BlendPlace(sources, weights, out.get(), sum.get(), weight.get())) write(f, out.get());
        }
        report(static_cast<float>(f + 1) / 64.0f * 0.8f);
    }
    return true;
}

// The layout is a 4-byte little-endian count, one presence byte per place, then a block of 8-bit
// samples for each present place in ascending order.
int WriteDatabase(const QString& path, const QString& userPath, const std::function<bool(int)>& hasPicture,
                  const Report& report)
{
    if (path.isEmpty()) return -8;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    bool present[kPlaces];
    char presence[kPlaces];
    for (int k = 0; k < kPlaces; ++k)
    {
        // Presence is settled before anything is written, because the presence bytes come ahead of
        // the blocks and the reader derives the file size from them.
        present[k] = Exists(userPath, kFirstSlot + k) && hasPicture(k);
        presence[k] = present[k] ? 1 : 0;
    }
    const qint32 count = qToLittleEndian<qint32>(kPlaces);
    bool ok =
        file.write(reinterpret_cast<const char*>(&count), 4) == 4 && file.write(presence, kPlaces) == kPlaces;
    std::unique_ptr<std::uint16_t[]> place(new (std::nothrow) std::uint16_t[kPlaceBytes / 2]);
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[kDatabaseBlock]);
    ok = ok && place && block;
    for (int k = 0; ok && k < kPlaces; ++k)
    {
        if (present[k])
        {
            QFile in(PlaceFile(userPath, k));
            ok = in.open(QIODevice::ReadOnly) &&
                 in.read(reinterpret_cast<char*>(place.get()), kPlaceBytes) == kPlaceBytes;
            // Keeps the high byte only, so 0x12AB is stored as 0x12 and comes back as 0x1212.
            for (int i = 0; ok && i < kDatabaseBlock; ++i)
                block[i] = static_cast<std::uint8_t>(qFromLittleEndian(place[i]) >> 8);
            ok = ok &&
                 file.write(reinterpret_cast<const char*>(block.get()), kDatabaseBlock) == kDatabaseBlock;
        }
        report(static_cast<float>(k + 1) / 64.0f);
    }
    // Cancelling drops the partial output, so an existing database at this path survives a failed
    // export.
    if (!ok)
    {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

int ReadDatabase(const QString& path, const QString& userPath, const Report& report)
{
    if (path.isEmpty()) return -8;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    qint32 count = 0;
    if (file.read(reinterpret_cast<char*>(&count), 4) != 4) return -1;
    count = qFromLittleEndian(count);
    // The count comes from the file and sizes the read into presence, so it must not exceed the
    // array.
    if (count < 0 || count > kPlaces) return -1;
    char presence[kPlaces] = {};
    if (file.read(presence, count) != count) return -1;
    qint64 present = 0;
    for (int i = 0; i < count; ++i)
        present += presence[i] ? 1 : 0;
    // The size has to match exactly: 64 places with 3 present need 68 bytes plus 3 blocks. A cut
    // or extended file is refused before the texture folder is touched.
    if (file.size() != 4 + count + present * kDatabaseBlock) return -1;
    if (!QDir().mkpath(Folder(userPath))) return -1;

    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[kDatabaseBlock]);
    std::unique_ptr<std::uint16_t[]> place(new (std::nothrow) std::uint16_t[kPlaceBytes / 2]);
    if (!block || !place) return -1;
    QStringList temporary;
    QList<int> places;
    for (int i = 0; i < count; ++i)
    {
        if (presence[i])
        {
            if (file.read(reinterpret_cast<char*>(block.get()), kDatabaseBlock) != kDatabaseBlock)
            {
                RemoveAll(temporary);
                return -1;
            }
            // Multiplying by 257 repeats the byte in both halves, so 0 stays 0 and 255 becomes the
            // full 65535.
            for (int k = 0; k < kDatabaseBlock; ++k)
                place[k] = qToLittleEndian<std::uint16_t>(block[k] * 257);
            const QString name = PlaceFile(userPath, i) + ".loading";
            QFile out(name);
            // Listed before it is opened, so the clean-up also catches a file that was only partly
            // written. temporary and places grow together, and the same index in both names one
            // texture.
            temporary << name;
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(reinterpret_cast<const char*>(place.get()), kPlaceBytes) != kPlaceBytes ||
                !out.flush())
            {
                RemoveAll(temporary);
                return -1;
            }
            places << i;
        }
        report(static_cast<float>(i + 1) / static_cast<float>(count));
    }
    // Each new place replaces its old one in a single step, so an import stopped at any moment
    // leaves every place either old or new; only then go the places the database does not hold.
    bool ok = true;
    // ReplaceFile stands before the && so that the remaining places are still replaced after one
    // has failed.
    for (int k = 0; k < places.size(); ++k)
        ok = ReplaceFile(temporary[k], PlaceFile(userPath, places[k])) && ok;
    // Files already moved into place no longer exist under these names, so this only clears up
    // what a failed replacement left behind.
    RemoveAll(temporary);
    if (!ok) return -1;
    // Runs only when all replacements succeeded, and includes places beyond the database's own
    // count. A database with no present place therefore removes all textures.
    for (int i = 0; i < kPlaces; ++i)
        if (!places.contains(i)) QFile::remove(PlaceFile(userPath, i));
    return 0;
}
} // namespace UserTextures
