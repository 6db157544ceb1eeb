/*
 * Turns one RGB48 exposure into a Grey16 weight map, with one head struct per formula and one
 * shared template, Run, that drives them all. Run derives the settings, then fills lookup tables,
 * then scratch planes, then the destination, and each phase may read what the earlier ones wrote.
 * The tables are file-level arrays that are refilled on every call, while planes and settings
 * travel through a Ctx. Neighbourhood heads sample a disc when the derived k is above 1 and use
 * four neighbours otherwise; the other heads need only the pixel itself.
 */
#include "engine/hdr/weights.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/hdr/mapframe.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kLevels = 65536;
// Offset that turns a signed difference into an array index: -65535 maps to 0, 0 to 65535 and
// 65535 to 131070, the last of the 131071 entries. The difference of two 16-bit samples therefore
// always fits.
constexpr int kDiffCentre = 65535;
constexpr int kLogEntries = 524288;

// Process-wide tables shared by the heads; one engine operation runs at a time.
float g_diffA[2 * kDiffCentre + 1];
// What a shared table holds depends on the head that filled it. g_diffB is a plain range weight in
// SatLig, but a range weight already multiplied by the difference term in QuadricLinear.
float g_diffB[2 * kDiffCentre + 1];
int g_diffI[2 * kDiffCentre + 1];
float g_levelA[kLevels];
float g_levelB[kLevels];
float g_levelC[kLevels];
int g_levelI[kLevels];
std::uint16_t g_mapped[kLevels];
float g_logTable[kLogEntries];

// Difference tables are read at d = -65535 .. 65535.
inline float DA(int d)
{
    return g_diffA[d + kDiffCentre];
}
inline float DB(int d)
{
    return g_diffB[d + kDiffCentre];
}
inline int DI(int d)
{
    return g_diffI[d + kDiffCentre];
}
// Writes the same value for a and -a, so callers can subtract two samples in either order. For a =
// 0 both writes hit the centre entry.
inline void SetSymmetric(float* table, int a, float v)
{
    table[kDiffCentre + a] = v;
    table[kDiffCentre - a] = v;
}

inline float Frac(int a)
{
    return static_cast<float>(a) / 65535.0f;
}

// Everything the phases of one run need. Run fills it before the first phase, and the tasks see it
// as const, so stripes can share it without locking; they write only through its pointers and into
// the tables.
struct Ctx
{
    int width = 0;
    int height = 0;
    const std::uint16_t* src = nullptr;
    std::uint16_t* dst = nullptr;
    const Params* p = nullptr;
    MP_HDRMapValues v;
    MP_HDRDisc disc{};
    const MP_HDRSpatial* spatial = nullptr;
    // Two luminance converters that differ in scale, 16383 against 16384. Heads pick one on
    // purpose for their tables and planes, so swapping them changes results.
    MP_HDRLuminance lum3;
    MP_HDRLuminance lum4;
    // The 16-bit and float planes are two views of one scratch block. fa covers the bytes of a16
    // and b16, and fb starts where c16 does, so a head must use one view or the other. With
    // kPlaneBytes 2 only a16 lies inside the block; with 8, all five do.
    std::uint16_t* a16 = nullptr;
    std::uint16_t* b16 = nullptr;
    std::uint16_t* c16 = nullptr;
    float* fa = nullptr;
    float* fb = nullptr;
    std::uint16_t constant = 1;

    Ctx(const Params* params) : p(params), lum3(params, 16383.0f), lum4(params, 16384.0f) {}

    const std::uint16_t* Rgb(std::size_t i) const { return src + 3 * i; }
    // Largest of the three channels of pixel i, so it is also a valid index into the 65536-entry
    // tables.
    int Max(std::size_t i) const
    {
        const std::uint16_t* c = Rgb(i);
        int m = c[0] > c[1] ? c[0] : c[1];
        return m > c[2] ? m : c[2];
    }
};

const Ctx& C(const TaskFuncParams& t)
{
    return *static_cast<const Ctx*>(t.task_data);
}

// Here y_start and y_end count table entries, not image rows. Stripes fill different entries at
// the same time, so H::Table may write only the entries that belong to a and must not read those
// of another a.
template <class H> void TableTask(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int a = t.y_start; a < t.y_end; ++a)
        H::Table(c, a);
}

// Rows are filled in parallel, so a PlaneRow must write only its own row and must not read plane
// data of other rows. The heads that look at neighbours here read them from the source image
// instead.
template <class H> void PlaneTask(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int y = t.y_start; y < t.y_end; ++y)
        H::PlaneRow(c, y);
}

// One is fixed at compile time, but both calls are still compiled, so every head must define Pixel
// and Pixel1 even if one just forwards to the other.
template <class H, bool One> void RowTask(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
            c.dst[static_cast<std::size_t>(y) * c.width + x] = One ? H::Pixel1(c, x, y) : H::Pixel(c, x, y);
}

// The run structure every head shares: derived values, scratch planes, tables, planes, rows.
// H gives kPlaneBytes (scratch bytes per pixel, 0 none), kTable (table entries, 0 none),
// kSpatial (Gaussian weights wanted) and the member functions the phases call.
template <class H>
int Run(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    // Null pointers are rejected before the size is looked at, so an empty image with a null
    // buffer still reports MP_ZEROPOINTER. An empty image with valid pointers succeeds and writes
    // nothing.
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Ctx c(params);
    c.width = width;
    c.height = height;
    c.src = source;
    c.dst = destination;
    c.v = MP_HDRMapDerive(params);
    // Adjust comes after the derivation so that a head can override a derived value, and before
    // the disc, the spatial weights and the tables, which are built from c.v.
    H::Adjust(c);
    c.disc = MP_HDRMakeDisc(c.v.k, width, height, params);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (H::kPlaneBytes > 0)
    {
        // Both allocations happen before any phase starts, so running out of memory leaves the
        // destination untouched.
        void* scratch = MP_GetScratchBuffer(pixels * H::kPlaneBytes);
        if (!scratch) return MP_OUTOFMEMORY;
        c.a16 = static_cast<std::uint16_t*>(scratch);
        c.b16 = c.a16 + pixels;
        c.c16 = c.b16 + pixels;
        c.fa = static_cast<float*>(scratch);
        c.fb = c.fa + pixels;
    }
    // Owns the spatial weights until Run returns. The context only borrows the raw pointer, so
    // this object must outlive the row phase.
    std::unique_ptr<MP_HDRSpatial> spatial;
    if (H::kSpatial)
    {
        spatial = std::make_unique<MP_HDRSpatial>(c.v.k);
        if (!spatial->weights) return MP_OUTOFMEMORY;
        c.spatial = spatial.get();
    }
    TaskFuncParams t;
    t.params = params;
    t.task_data = &c;
    // The order matters: plane rows such as those of Detail read the tables, and the pixel
    // functions read both. A phase that fails makes done false, which skips the later ones and
    // reaches MP_HDRResult.
    bool done = H::kTable == 0 || MP_HDRRunTable(TableTask<H>, t, H::kTable);
    if (done && H::kPlaneBytes > 0) done = MP_HDRRunPlane(PlaneTask<H>, t, height);
    if (done) done = MP_HDRRunRows(c.v.k > 1 ? RowTask<H, false> : RowTask<H, true>, t, width, height);
    return MP_HDRResult(done);
}

// Defaults of the head description.
struct HeadBase
{
    static constexpr int kPlaneBytes = 0;
    static constexpr int kTable = kLevels;
    static constexpr bool kSpatial = false;
    static void Adjust(Ctx&) {}
    static void Table(const Ctx&, int) {}
    static void PlaneRow(const Ctx&, int) {}
};

// ---- members without a neighbourhood ----

struct Average : HeadBase
{
    static constexpr int kTable = 0;
    // The whole map is one value, so it is computed once here and each pixel just copies it.
    // kTable = 0 makes Run skip the table phase.
    static void Adjust(Ctx& c) { c.constant = MP_HDROut(MP_HDRClamp(c.p->p[2][0])); }
    static std::uint16_t Pixel(const Ctx& c, int, int) { return c.constant; }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y) { return Pixel(c, x, y); }
};

// A member whose whole work is one table mapped through out(), looked up by L or by M.
template <class F, bool ByMax> struct Mapped : HeadBase
{
    // Runs the whole formula once per level, 65536 times at most, so a pixel costs one lookup
    // whatever F does.
    static void Table(const Ctx& c, int a) { g_mapped[a] = MP_HDROut(MP_HDRClamp(F::Value(c.v, a))); }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
        return g_mapped[ByMax ? c.Max(i) : c.lum3(c.Rgb(i))];
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y) { return Pixel(c, x, y); }
};

// The factor |1 - y| falls to 0 at a = 65535, where y is 1, so a fully bright level gets the value
// 0 whatever the other settings are.
struct EntropyValue
{
    static float Value(const MP_HDRMapValues& v, int a)
    {
        const float y = std::pow(Frac(a), v.exponent);
        return v.weight * v.exponent * std::fabs(1.0f - y) * (1.0f - std::fabs(v.dayNight - y));
    }
};
struct MaxEntropyValue
{
    static float Value(const MP_HDRMapValues& v, int a)
    {
        // The small offset keeps the base above 0: a = 0 gives 0.001 / 65535. With a base of 0 and
        // a positive exponent, the next line would multiply 0 by minus infinity and yield NaN.
        const float y = std::pow((0.999f * static_cast<float>(a) + 0.001f) / 65535.0f, v.exponent);
        const float e = -y * std::log2(y);
        return v.weight * e * (1.0f - std::fabs(v.dayNight - e));
    }
};
struct AbsDistValue
{
    static float Value(const MP_HDRMapValues& v, int a)
    {
        const float x = Frac(a);
        // Dividing by half scales the distance so that black gets a factor of 1. With dayNight
        // 0.5, half is 1.25: x = 0 gives 1.25 / 1.25 = 1, and x = 1 gives 0.25 / 1.25 = 0.2.
        const float half = 1.0f + v.dayNight / 2.0f;
        return v.weight * (1.0f - std::fabs(v.dayNight - x)) * v.exponent * std::fabs(half - x) / half;
    }
};
struct DistanceValue
{
    static float Value(const MP_HDRMapValues& v, int a)
    {
        const float y = std::pow(Frac(a), v.exponent);
        // The argument of log2 runs from 1 at y = 0 or 1 up to 2 at y = 0.5, so the logarithm
        // stays within 0..1 and peaks at middle grey before the power is applied.
        const float m = std::pow(std::log2(2.0f - 2.0f * std::fabs(0.5f - y)), v.power);
        return v.weight * m * (1.0f - std::fabs(v.dayNight - m));
    }
};

struct RgRbGb : HeadBase
{
    static void Table(const Ctx& c, int a)
    {
        g_levelA[a] = std::pow(Frac(a), c.v.power);
        g_levelB[a] = c.v.weight * (1.0f - std::fabs(c.v.dayNight - std::pow(Frac(a), c.v.exponent)));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
        const std::uint16_t* s = c.Rgb(i);
        // Each channel difference is weighted by the coefficient of the channel that takes no part
        // in it. For (1000, 400, 200) the terms are 600 * wb, 800 * wg and 200 * wr; the shift
        // then divides by 16384. A grey pixel gives 0.
        const std::int64_t d = (c.lum4.wb * std::abs(s[0] - s[1]) + c.lum4.wg * std::abs(s[0] - s[2]) +
                                c.lum4.wr * std::abs(s[1] - s[2])) >>
                               14;
        // The clamp keeps the index inside g_levelA whatever the three weights add up to.
        const int ci = d < 0 ? 0 : (d > 65535 ? 65535 : static_cast<int>(d));
        return MP_HDROut(std::fmin(1.0f, g_levelA[ci] * g_levelB[c.lum4(s)]));
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y) { return Pixel(c, x, y); }
};

// ---- neighbourhood members ----

// The disc around (x, y) sampled every `step`, from the clipped starting points.
template <class F> void Disc(const Ctx& c, int x, int y, int step, F&& visit)
{
    const MP_HDRDisc& d = c.disc;
    for (int ky = d.RowFirst(y); ky <= d.RowLast(y); ky += step)
    {
        // y + ky must not be negative here, which is why the first row has to be clipped to the
        // image. A negative kx is harmless below: unsigned addition wraps and lands on the right
        // index.
        const std::size_t row = static_cast<std::size_t>(y + ky) * c.width;
        for (int kx = d.ColFirst(ky, x); kx <= d.ColLast(ky, x); kx += step)
            visit(ky, kx, row + x + kx);
    }
}

inline std::size_t Index(const Ctx& c, int x, int y)
{
    return static_cast<std::size_t>(y) * c.width + x;
}

struct Linear : HeadBase
{
    static constexpr int kPlaneBytes = 2;
    static void Table(const Ctx& c, int a)
    {
        // Rounded down to an integer, so the disc sum in Pixel is exact and does not depend on the
        // order in which the samples are visited.
        const int tb = static_cast<int>(65535.0f * std::pow(Frac(a), c.v.power));
        g_diffI[kDiffCentre + a] = tb;
        g_diffI[kDiffCentre - a] = tb;
        g_levelI[a] = MP_HDRLevel(65535.0f * std::pow(Frac(a), c.v.exponent));
        // Indexed by the raw luminance a but computed from the exposed level, so g_levelI[a] must
        // be set first. Pixel1 accordingly looks it up with c.a16[i] and not with e0.
        g_levelA[a] =
            c.v.weight * (1.0f - std::fabs(c.v.dayNight - static_cast<float>(g_levelI[a]) / 65535.0f));
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
            c.a16[Index(c, x, y)] = static_cast<std::uint16_t>(c.lum3(c.Rgb(Index(c, x, y))));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const int e0 = g_levelI[c.a16[Index(c, x, y)]];
        // 64 bits because a large disc can exceed 32: 32769 samples of 65535 already pass the int
        // limit.
        std::int64_t sum = 0;
        int n = 0;
        Disc(c, x, y, c.v.step,
             [&](int, int, std::size_t j)
             {
                 sum += DI(g_levelI[c.a16[j]] - e0);
                 ++n;
             });
        const float v = c.v.weight * (static_cast<float>(sum) / 65535.0f) *
                        (1.0f - std::fabs(c.v.dayNight - static_cast<float>(e0) / 65535.0f)) /
                        static_cast<float>(n);
        return MP_HDROut(std::fmin(1.0f, v));
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        const int e0 = g_levelI[c.a16[i]];
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        int j = 0;
        for (std::size_t n : nb)
            j += DI(g_levelI[c.a16[n]] - e0);
        // The four table values add up to at most 262140, which fits an int. A sum of 16383 scales
        // to 1.0, so four values of about 4096 each already reach the cap before g_levelA is
        // applied.
        return MP_HDROut(std::fmin(1.0f, static_cast<float>(j) * (1.0f / 16383.0f) * g_levelA[c.a16[i]]));
    }
};

// The detail members: a gradient plane D, a plane of sums of four consecutive D values of a row,
// and the square root of the disc sum weighted by the channel mean.
struct DetailRows : HeadBase
{
    static constexpr int kPlaneBytes = 8;
    // Leaves the last three entries of the row unwritten, because a group of four starting there
    // would run past the row. Pixel reads fb only where the whole group lies inside the disc row,
    // so it does not meet them. It must run after row y of fa is complete.
    static void FourSums(const Ctx& c, int y)
    {
        const float* d = c.fa + Index(c, 0, y);
        float* f = c.fb + Index(c, 0, y);
        for (int x = 0; x + 3 < c.width; ++x)
            f[x] = d[x] + d[x + 1] + d[x + 2] + d[x + 3];
    }
    static std::uint16_t Result(const Ctx& c, std::size_t i, float sum)
    {
        const std::uint16_t* s = c.Rgb(i);
        // Approximates a division by 3 in integers. The largest product, 196605 * 5461 =
        // 1073659905, fits an int and gives 65531, so the index stays inside g_levelB.
        const int mean = ((s[0] + s[1] + s[2]) * 5461) >> 14;
        return MP_HDROut(std::fmin(1.0f, std::sqrt(sum) / 65535.0f * g_levelB[mean]));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const MP_HDRDisc& d = c.disc;
        float sum = 0.0f;
        // Walks every row and column of the disc and ignores c.v.step, unlike the members that go
        // through Disc.
        for (int ky = d.RowFirst(y); ky <= d.RowLast(y); ++ky)
        {
            const std::size_t row = static_cast<std::size_t>(y + ky) * c.width;
            int col = x + d.ColFirst(ky, x);
            const int last = x + d.ColLast(ky, x);
            // Takes four columns per read while a full group fits, then finishes singly. For
            // columns 10 to 16 it reads fb at 10, which covers 10 to 13, and then fa at 14, 15 and
            // 16.
            for (; col + 3 <= last; col += 4)
                sum += c.fb[row + col];
            for (; col <= last; ++col)
                sum += c.fa[row + col];
        }
        return Result(c, Index(c, x, y), sum);
    }
    // The small case adds the gradient of the pixel itself to those of its four neighbours, so
    // each result depends on source pixels up to two steps away.
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        float sum = c.fa[i];
        for (std::size_t n : nb)
            sum += c.fa[n];
        return Result(c, i, sum);
    }
    // Fills the brightness factor that Result reads by channel mean. Both detail heads must call
    // it from their Table.
    static void T2(const Ctx& c, int a)
    {
        g_levelB[a] = c.v.weight * 0.2f * (1.0f - std::fabs(c.v.dayNight - Frac(a)));
    }
};

struct Detail : DetailRows
{
    static void Table(const Ctx& c, int a)
    {
        g_levelA[a] = 65535.0f * std::pow(Frac(a), std::sqrt(c.v.exponent));
        T2(c, a);
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = Index(c, x, y);
            const float t0 = g_levelA[c.lum3(c.Rgb(i))];
            std::size_t nb[4];
            MP_HDRNeighbours4(x, y, c.width, c.height, nb);
            float d = 0.0f;
            for (std::size_t n : nb)
            {
                // Converts the neighbours from the source instead of reading a luminance plane,
                // since other rows may not be ready and fa is being filled in this very phase.
                const float g = g_levelA[c.lum3(c.Rgb(n))] - t0;
                d += g * g;
            }
            c.fa[i] = d;
        }
        FourSums(c, y);
    }
};

struct RgbDetail : DetailRows
{
    static void Table(const Ctx& c, int a)
    {
        g_levelI[a] = MP_HDRLevel(65535.0f * std::pow(Frac(a), std::pow(c.v.exponent, 1.5f)));
        T2(c, a);
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = Index(c, x, y);
            const std::uint16_t* s = c.Rgb(i);
            std::size_t nb[4];
            MP_HDRNeighbours4(x, y, c.width, c.height, nb);
            // Each neighbour adds its largest channel difference, so d is at most 4 * 65535 =
            // 262140 and converts to float exactly.
            int d = 0;
            for (std::size_t n : nb)
            {
                const std::uint16_t* o = c.Rgb(n);
                int m = 0;
                for (int ch = 0; ch < 3; ++ch)
                {
                    const int diff = std::abs(g_levelI[o[ch]] - g_levelI[s[ch]]);
                    m = diff > m ? diff : m;
                }
                d += m;
            }
            c.fa[i] = static_cast<float>(d);
        }
        FourSums(c, y);
    }
};

// Range weight 1 / (|d| / 65535 + 0.001), shared by the bilateral members.
inline float RangeWeight(int a)
{
    return 1.0f / (Frac(a) + 0.001f);
}

struct LumRgb : HeadBase
{
    static constexpr int kPlaneBytes = 8;
    static constexpr bool kSpatial = true;
    static void Table(const Ctx& c, int a)
    {
        // The factor 4 undoes the shift by 2 used when b16 is stored. For (400, 200, 0) with l =
        // 200 the distances add up to 400, b16 holds 100, and the table reads 4 * 100 / 65535.
        g_levelA[a] = std::pow(4.0f * static_cast<float>(a) / 65535.0f, c.v.power);
        SetSymmetric(g_diffA, a, RangeWeight(a));
        g_levelB[a] = c.v.weight * (1.0f - std::fabs(c.v.dayNight - Frac(a)));
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = Index(c, x, y);
            const std::uint16_t* s = c.Rgb(i);
            const int l = c.lum4(s);
            c.a16[i] = static_cast<std::uint16_t>(l);
            // Shifting by 2 makes the sum of three distances fit 16 bits: 3 * 65535 / 4 is at most
            // 49151.
            c.b16[i] = static_cast<std::uint16_t>(
                (std::abs(s[0] - l) + std::abs(s[1] - l) + std::abs(s[2] - l)) >> 2);
        }
    }
    static float Colour(const Ctx& c, float q, std::size_t n) { return g_levelA[MP_HDRLevel(q * c.b16[n])]; }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const std::uint16_t* s = c.Rgb(Index(c, x, y));
        // The centre luminance is recomputed in floating point from the parameters, while the
        // samples it is compared with use the fixed-point value stored in a16.
        const float lum0 = (c.p->lumr * s[0] + c.p->lumg * s[1] + c.p->lumb * s[2]) / 65535.0f;
        const int o = MP_HDRLevel(65535.0f * lum0);
        const float q = 1.0f / (lum0 + 0.001f);
        float sum = 0.0f, norm = 0.0f;
        Disc(c, x, y, c.v.step,
             [&](int ky, int kx, std::size_t n)
             {
                 const float g = c.spatial->At(ky, kx) * DA(o - c.a16[n]);
                 sum += g * Colour(c, q, n);
                 norm += g;
             });
        return MP_HDROut(MP_HDRClamp(c.v.weight * sum * (1.0f - std::fabs(c.v.dayNight - lum0)) / norm));
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        const int l0 = c.a16[i];
        // The range table doubles as the brightness normaliser: DA(l0) is 1 / (l0 / 65535 +
        // 0.001), the same form as q in Pixel, without a division per pixel.
        const float q = DA(l0);
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        float sum = 0.0f, norm = 0.0f;
        for (std::size_t n : nb)
        {
            const float g = DA(l0 - c.a16[n]);
            sum += g * Colour(c, q, n);
            norm += g;
        }
        return MP_HDROut(std::fmin(1.0f, g_levelB[l0] * sum / norm));
    }
};

// A pair of log-luminances as an index of the 524288-entry table: a pixel of luminance 0 has the
// logarithm minus infinity, and any pair with it takes index 0 before the conversion.
inline int LogIndex(float gn, float g0)
{
    if (!std::isfinite(gn) || !std::isfinite(g0)) return 0;
    const double v = 524287.0 * static_cast<double>(gn - g0);
    // Bounds the value before the integer conversion, which is undefined for a double out of
    // range. The negated comparison also catches NaN.
    if (!(std::fabs(v) < 1e15)) return 0;
    return static_cast<int>(std::llabs(static_cast<long long>(v)) % kLogEntries);
}

// 1 / (0.001 + distance of the two logarithms); equal values (minus infinity included) are at
// distance 0, a finite value and minus infinity infinitely apart.
inline float LogRange(float gn, float g0)
{
    // The equality test has to come first: minus infinity less itself is NaN, which would end in
    // the 0 branch and make two black pixels ignore each other.
    if (gn == g0) return 1.0f / 0.001f;
    const float d = std::fabs(gn - g0);
    return std::isfinite(d) ? 1.0f / (d + 0.001f) : 0.0f;
}

struct LogLinear : HeadBase
{
    static constexpr int kPlaneBytes = 8;
    static constexpr bool kSpatial = true;
    // This table phase runs over 524288 entries, so Table must write only g_logTable; an index in
    // this range would overrun the 65536-level arrays.
    static constexpr int kTable = kLogEntries;
    // Replaces the derived power: a setting of 0 gives 2.0, 0.5 gives 1.0005 and 1 gives 0.001, so
    // it stays positive over that range.
    static void Adjust(Ctx& c) { c.v.power = (1.0f - c.p->p[1][0]) * 1.999f + 0.001f; }
    static void Table(const Ctx& c, int i)
    {
        const float r = static_cast<float>(i) / 524287.0f;
        const float sq = r * r;
        // Near a power of 1 the square is used directly and pow is skipped. A setting of 0.5 takes
        // this path, as 1.0005 is within 0.001 of 1.
        g_logTable[i] = std::fabs(1.0f - c.v.power) <= 0.001f ? sq : std::pow(sq, c.v.power);
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = Index(c, x, y);
            const float e = std::pow(Frac(c.lum3(c.Rgb(i))), c.v.exponent);
            c.fa[i] = e;
            // For a black pixel e is 0 with a positive exponent, and the logarithm is minus
            // infinity. It is stored as it is; LogIndex and LogRange are written to cope with it.
            c.fb[i] = std::log2(e);
        }
    }
    static std::uint16_t Finish(const Ctx& c, std::size_t i, float sum, float norm)
    {
        const float w =
            MP_HDRClamp(c.v.weight * sum * (1.0f - std::fabs(c.v.dayNight - c.fa[i])) / norm * 150.0f);
        // Two square roots make a fourth root, which lifts small weights: 0.0016 becomes 0.2. The
        // clamp comes first so that the root does not get a negative value.
        return MP_HDROut(std::sqrt(std::sqrt(w)));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        const float g0 = c.fb[i];
        float sum = 0.0f, norm = 0.0f;
        Disc(c, x, y, c.v.step,
             [&](int ky, int kx, std::size_t n)
             {
                 const float d = c.spatial->At(ky, kx) * LogRange(c.fb[n], g0);
                 sum += g_logTable[LogIndex(c.fb[n], g0)] * d;
                 norm += d;
             });
        return Finish(c, i, sum, norm);
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        const float g0 = c.fb[i];
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        float sum = 0.0f, norm = 0.0f;
        for (std::size_t n : nb)
        {
            const float d = LogRange(c.fb[n], g0);
            sum += g_logTable[LogIndex(c.fb[n], g0)] * d;
            norm += d;
        }
        return Finish(c, i, sum, norm);
    }
};

// Tev[a] = int(65535 (a / 65535)^ev), held to the table.
inline void ExposureTable(const Ctx& c, int a)
{
    g_levelI[a] = MP_HDRLevel(65535.0f * std::pow(Frac(a), c.v.exponent));
}

// The re-exposed luminance plane E = Tev[L16384].
inline void ExposedRow(const Ctx& c, int y)
{
    for (int x = 0; x < c.width; ++x)
        c.a16[Index(c, x, y)] = static_cast<std::uint16_t>(g_levelI[c.lum4(c.Rgb(Index(c, x, y)))]);
}

// Clamps before the roots and lifts small values strongly: 1 / 256 becomes 0.5.
inline float EighthRoot(float v)
{
    return std::sqrt(std::sqrt(std::sqrt(MP_HDRClamp(v))));
}

struct QuadricLinear : HeadBase
{
    static constexpr int kPlaneBytes = 2;
    static constexpr bool kSpatial = true;
    static void Table(const Ctx& c, int a)
    {
        ExposureTable(c, a);
        const float tr = RangeWeight(a);
        SetSymmetric(g_diffA, a, tr);
        // The range weight is already multiplied in, so the loops add DB to the sum and DA to the
        // norm without multiplying them again. Changing one table without the other breaks the
        // weighted mean.
        SetSymmetric(g_diffB, a, std::pow(Frac(a), 4.0f * c.v.power) * tr);
        g_levelA[a] = c.v.weight * (1.0f - std::fabs(c.v.dayNight - Frac(a))) * 150.0f;
    }
    static void PlaneRow(const Ctx& c, int y) { ExposedRow(c, y); }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const int e0 = c.a16[Index(c, x, y)];
        float sum = 0.0f, norm = 0.0f;
        Disc(c, x, y, c.v.step,
             [&](int ky, int kx, std::size_t n)
             {
                 const int d = c.a16[n] - e0;
                 const float g = c.spatial->At(ky, kx);
                 sum += g * DB(d);
                 norm += g * DA(d);
             });
        return MP_HDROut(EighthRoot(std::fmin(1.0f, sum * g_levelA[e0] / norm)));
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const int e0 = c.a16[Index(c, x, y)];
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        float sum = 0.0f, norm = 0.0f;
        for (std::size_t n : nb)
        {
            sum += DB(c.a16[n] - e0);
            norm += DA(c.a16[n] - e0);
        }
        return MP_HDROut(EighthRoot(std::fmin(1.0f, g_levelA[e0] * sum / norm)));
    }
};

struct SatLig : HeadBase
{
    static constexpr int kPlaneBytes = 8;
    static constexpr bool kSpatial = true;
    static void Table(const Ctx& c, int a)
    {
        SetSymmetric(g_diffA, a, std::pow(Frac(a), c.v.power));
        SetSymmetric(g_diffB, a, RangeWeight(a));
        g_levelA[a] = c.v.weight * (1.0f - std::fabs(c.v.dayNight - Frac(a))) * 10.0f;
    }
    static void PlaneRow(const Ctx& c, int y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = Index(c, x, y);
            const std::uint16_t* s = c.Rgb(i);
            const int m = c.Max(i);
            int lo = s[0] < s[1] ? s[0] : s[1];
            lo = lo < s[2] ? lo : s[2];
            c.a16[i] = static_cast<std::uint16_t>(c.lum4(s));
            c.b16[i] = static_cast<std::uint16_t>(m);
            // Ratio of the smallest to the largest channel on a 16-bit scale, 65535 for grey. For
            // (100, 50, 200) it is 65535 * 50 / 200, cut to 16383. Black is stored as 0 to avoid
            // dividing by zero.
            c.c16[i] = static_cast<std::uint16_t>(m == 0 ? 0 : static_cast<int>(65535.0f * lo / m));
        }
    }
    // Adds the table values for the difference in largest channel and the difference in channel
    // ratio. Luminance counts only through the weight g.
    static float Term(const Ctx& c, std::size_t i, std::size_t n)
    {
        return DA(c.b16[n] - c.b16[i]) + DA(c.c16[n] - c.c16[i]);
    }
    static std::uint16_t Finish(const Ctx& c, std::size_t i, float sum, float norm)
    {
        return MP_HDROut(std::sqrt(MP_HDRClamp(std::fmin(1.0f, sum * g_levelA[c.a16[i]] / norm))));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        float sum = 0.0f, norm = 0.0f;
        Disc(c, x, y, c.v.step,
             [&](int ky, int kx, std::size_t n)
             {
                 const float g = c.spatial->At(ky, kx) * DB(c.a16[i] - c.a16[n]);
                 sum += g * Term(c, i, n);
                 norm += g;
             });
        return Finish(c, i, sum, norm);
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const std::size_t i = Index(c, x, y);
        float sum = 0.0f;
        // The centre adds its weight to the norm but nothing to the sum, so it dilutes the
        // contribution of the four neighbours. DB(0) is 1000, the largest range weight.
        float norm = c.spatial->At(0, 0) * DB(0);
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        for (std::size_t n : nb)
        {
            const float g = c.spatial->At(0, 1) * DB(c.a16[i] - c.a16[n]);
            sum += g * Term(c, i, n);
            norm += g;
        }
        return Finish(c, i, sum, norm);
    }
};

struct LumEntropy : HeadBase
{
    static constexpr int kPlaneBytes = 2;
    static constexpr bool kSpatial = true;
    static void Table(const Ctx& c, int a)
    {
        ExposureTable(c, a);
        const float x = Frac(a);
        SetSymmetric(g_diffA, a, std::pow(x, 0.1f));
        SetSymmetric(g_diffB, a, RangeWeight(a));
        // The offset inside the logarithm keeps it finite at x = 0, so black gives 0 and not NaN.
        // White also gives about 0, since the argument is then about 1.
        g_levelA[a] = -x * std::log2(0.999f * x + 0.001f);
        g_levelB[a] = std::pow(2.0f * static_cast<float>(a) / 65535.0f, c.v.power);
        g_levelC[a] = c.v.weight * (1.0f - std::fabs(c.v.dayNight - x));
    }
    static void PlaneRow(const Ctx& c, int y) { ExposedRow(c, y); }
    // Looks up entropy^power. The clamp to 0..2 and the scale 32767.5 give an index of 0..65535,
    // and the factor 2 in g_levelB undoes the scale: an entropy of 1 reads entry 32767, whose base
    // is about 1.
    static float Term(float entropy)
    {
        const float e = entropy < 0.0f ? 0.0f : (entropy > 2.0f ? 2.0f : entropy);
        return g_levelB[static_cast<int>(e * 32767.5f) & 0xFFFF];
    }
    // Adds the neighbour's own entropy to the tenth root of its distance from the centre. That
    // root rises very fast: a difference of 64 levels already gives about 0.5.
    static float Neighbour(const Ctx& c, int e0, std::size_t n)
    {
        return Term(g_levelA[c.a16[n]] + DA(e0 - c.a16[n]));
    }
    static std::uint16_t Pixel(const Ctx& c, int x, int y)
    {
        const int e0 = c.a16[Index(c, x, y)];
        float sum = 0.0f, norm = 0.0f;
        Disc(c, x, y, c.v.step,
             [&](int ky, int kx, std::size_t n)
             {
                 const float g = c.spatial->At(ky, kx) * DB(e0 - c.a16[n]);
                 sum += g * Neighbour(c, e0, n);
                 norm += g;
             });
        const int dn = MP_SliderInt(c.v.dayNight * 65535.0f, -(1 << 30), 1 << 30);
        // Works out the dayNight factor on the 16-bit integer scale, whereas Pixel1 takes its
        // counterpart ready-made from g_levelC.
        const float v = c.v.weight * sum * (1.0f - std::fabs(static_cast<float>(dn - e0)) / 65535.0f) / norm;
        return MP_HDROut(std::fmin(1.0f, v));
    }
    static std::uint16_t Pixel1(const Ctx& c, int x, int y)
    {
        const int e0 = c.a16[Index(c, x, y)];
        const float g0 = c.spatial->At(0, 0) * DB(0);
        // The centre has distance 0 and DA(0) is 0, so its term needs only its own entropy.
        float sum = g0 * Term(g_levelA[e0]);
        float norm = g0;
        std::size_t nb[4];
        MP_HDRNeighbours4(x, y, c.width, c.height, nb);
        for (std::size_t n : nb)
        {
            const float g = c.spatial->At(0, 1) * DB(e0 - c.a16[n]);
            sum += g * Neighbour(c, e0, n);
            norm += g;
        }
        return MP_HDROut(std::fmin(1.0f, g_levelC[e0] * sum / norm));
    }
};
using Entropy = Mapped<EntropyValue, false>;
using MaxEntropy = Mapped<MaxEntropyValue, true>;
using AbsDist = Mapped<AbsDistValue, false>;
using RgbAbsDist = Mapped<AbsDistValue, true>;
using Distance = Mapped<DistanceValue, false>;
} // namespace

// Defines one public entry point that forwards to Run with head H. The body relies on the
// parameter names width, height, source, destination and params that the head macro declares.
#define MP_HDR_WEIGHT_RUN(name, H)                                                                           \
    MP_HDR_WEIGHT_HEAD(name)                                                                                 \
    {                                                                                                        \
        return Run<H>(width, height, source, destination, params);                                           \
    }

// Binds each public name to its head. A new weight map needs a head struct, a line here and a
// declaration in the header.
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRaverage, Average)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRentropy, Entropy)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRmaxentropy, MaxEntropy)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRabsdist, AbsDist)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRrgbabsdist, RgbAbsDist)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRrgrbgb, RgRbGb)
MP_HDR_WEIGHT_RUN(MP_calcPixelFastHDRdistance, Distance)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRlinear, Linear)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRdetail, Detail)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRrgbdetail, RgbDetail)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRlumrgb, LumRgb)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRloglinear, LogLinear)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRquadriclinear, QuadricLinear)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRsatlig, SatLig)
MP_HDR_WEIGHT_RUN(MP_calcPixelHDRlumentropy, LumEntropy)
