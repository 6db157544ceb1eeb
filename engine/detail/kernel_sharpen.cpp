/*
 * Sharpens 16-bit RGB pictures in three ways. The kernel heads go through falling radii; each
 * scale takes a brightness plane and a detail map from the destination as it stands, measures one
 * kernel for the whole picture, shapes it into integer weights and rescales the pixels in place.
 * The local head instead weighs the neighbours anew for each pixel and channel, reading an
 * unchanging copy. The gradient head averages samples along and across the blurred gradient, moves
 * the pixel away from that mean and copies the finished plane to the destination. Tasks reach
 * their settings through a context on the head's stack.
 */
#include "engine/detail/kernel_sharpen.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"
#include "engine/image/grey16.h"
#include "engine/masks/detailmap.h"
#include "engine/smooth/bloom.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr float kUnit = 0.000015259022f;
constexpr int kKernelSpan = 101; // offsets -50..50
constexpr int kKernelEntries = kKernelSpan * kKernelSpan;

// The family's own record: the kernel heads' calls of the luminance task see its base.
struct KernelSharpenContext : MP_TaskContext
{
    int r = 0;
    // Distance between the pixels sampled while the kernel is measured; 1 samples every pixel of
    // the grid's area.
    int gridStep = 1;
    float a = 0.0f;        // amount
    float mix = 0.0f;      // gain mix x of MP_SqrtMixLUT
    float c = 0.0f;        // protection
    float m = 0.0f;        // kernel mix
    int channel = 0;       // RGB member and extraction
    bool wideSums = false; // kernel rows weigh more than 65535 together
    // The passes change this buffer in place but take the neighbourhood from the separate
    // luminance plane.
    std::uint16_t* dest = nullptr;
    std::uint16_t* detail = nullptr;
    float* kernel = nullptr;
    // Weights 0..255 at the positions of KIndex, made from the float kernel by ShapeKernel.
    int* weight = nullptr;
    // First and last offsets with a weight, indexed by dy + 50; a row without weights has first
    // above last.
    int* first = nullptr;
    int* last = nullptr;
    int firstRow = 0; // non-empty kernel rows
    int lastRow = -1;
};

// The cast from void is unchecked: the head must have stored a KernelSharpenContext in task_data.
inline const KernelSharpenContext& Family(const TaskFuncParams& tfp)
{
    return *static_cast<const KernelSharpenContext*>(tfp.task_data);
}

// The stride is fixed whatever the radius, so the centre is always entry 50 x 101 + 50 = 5100.
// Offsets beyond 50 either way would leave the table or land in a neighbouring row.
inline int KIndex(int dy, int dx)
{
    return (dy + 50) * kKernelSpan + dx + 50;
}

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Owned = std::unique_ptr<T, FreeDeleter>;
// An empty request still asks for one byte, so a null result can be read as a failed allocation.
// The memory is not initialised.
template <class T> Owned<T> Take(std::size_t count)
{
    return Owned<T>(static_cast<T*>(std::malloc(count > 0 ? count * sizeof(T) : 1)));
}

// The report of a pass round of scale m (1-based) of n: share (m - 1 + end / H) / n of the range.
void ReportPass(float done)
{
    MP_ReportOperationProgress(done);
}

bool Finite(float v)
{
    return std::isfinite(v);
}

// Layer method, opacity and local adjustments of the finished destination against the entry
// picture, with local adjustments prepared from the caller's record.
int Finish(const KernelSharpenContext& k, const std::uint16_t* copy, const Params& entry, Params* params)
{
    *params = entry;
    // Works on the record as the caller passed it, restored just above, whatever the earlier steps
    // wrote into params.
    MP_PrepareGeometrySets(k.width, k.height, k.geometryBlock, params);
    if (MP_NeedsEffectBlend(k.layerMethod, k.opacity, params))
    {
        const MP_BlendEffectBlock finish{k.width, k.height,      copy,      k.dest,
                                         k.dest,  k.layerMethod, k.opacity, k.geometryBlock};
        TaskFuncParams f;
        f.params = params;
        f.task_data = const_cast<MP_BlendEffectBlock*>(&finish);
        MP_RunBands(MP_TaskKernelSharpenFinish, f, k.height, 0);
    }
    return MP_RunResult();
}

// ---- Kernel measurement and weights ----

// Squared differences of the plane against its shift by (dy, dx) over the grid.
float KernelEntry(const KernelSharpenContext& k, int dy, int dx)
{
    const int hw = k.width / 2, hh = k.height / 2;
    // Leaves r + 1 pixels free on each side, so a shift of up to r stays inside the plane. Width
    // 100 and r 10 give gx = 39: columns 11 to 89, and 1 to 99 once shifted.
    const int gx = hw - k.r - 1, gy = hh - k.r - 1;
    const int s = k.gridStep;
    // Counts the same positions as the loops below: gx 39 with step 4 gives 78 / 4 + 1 = 20
    // columns. A picture too small for the radius gives 0.
    const int nx = gx < 0 ? 0 : (2 * gx) / s + 1;
    const int ny = gy < 0 ? 0 : (2 * gy) / s + 1;
    // The floor keeps the division defined without samples; the sum is then 0 and the entry comes
    // out as 1.
    const float n = std::fmax(0.001f, static_cast<float>(nx) * static_cast<float>(ny));
    const std::size_t w = static_cast<std::size_t>(k.width);
    const std::uint16_t* L = k.luminance;
    const std::uint16_t* D = k.detail;
    float sum = 0.0f;
    // When the mix is practically all detail map, the squares are summed as integers and nothing
    // is rounded until the end. One square stays below 2^32, so 64 bits hold the sum of some four
    // billion samples. The unit is applied twice because the differences are squared.
    if (k.m > 0.999f)
    {
        std::uint64_t exact = 0;
        for (int v = -gy; ny > 0 && v <= gy; v += s)
            for (int u = -gx; u <= gx; u += s)
            {
                const std::size_t at = static_cast<std::size_t>(hh + v) * w + (hw + u);
                const std::size_t shifted = static_cast<std::size_t>(hh + v + dy) * w + (hw + u + dx);
                const std::int64_t d = static_cast<std::int64_t>(D[shifted]) - D[at];
                exact += static_cast<std::uint64_t>(d * d);
            }
        sum = static_cast<float>(exact) * kUnit * kUnit;
    }
    else
        for (int v = -gy; ny > 0 && v <= gy; v += s)
            for (int u = -gx; u <= gx; u += s)
            {
                const std::size_t at = static_cast<std::size_t>(hh + v) * w + (hw + u);
                const std::size_t shifted = static_cast<std::size_t>(hh + v + dy) * w + (hw + u + dx);
                const float dl = static_cast<float>(static_cast<int>(L[shifted]) - L[at]) * kUnit;
                float d = dl;
                // Below this mix the detail map would add next to nothing, so it isn't read.
                if (k.m >= 0.001f)
                {
                    const float dd = static_cast<float>(static_cast<int>(D[shifted]) - D[at]) * kUnit;
                    d = (1.0f - k.m) * dl + k.m * dd;
                }
                sum += d * d;
            }
    // One minus the root mean square difference: 1 where the shifted plane matches itself, as at
    // offset (0, 0), falling towards 0 as the two differ more.
    return 1.0f - std::sqrt(sum / n);
}

// Shapes the measured kernel of radius r into integer weights and row bounds; gives the number
// of entries that survived the threshold.
int ShapeKernel(KernelSharpenContext& k, float e, float cov)
{
    const int r = k.r;
    float mn = 1.0f, mx = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            const float v = k.kernel[KIndex(dy, dx)];
            if (v > 0.0f && v < mn) mn = v;
            if (v > mx) mx = v;
        }
    // In an even picture every entry is 1 and the range is 0. Dividing by 1 instead turns all
    // entries into 0, none survives the threshold and RunScale leaves the scale out.
    float range = mx - mn;
    if (!(range > 0.0f)) range = 1.0f;
    const float rr2 = 2.0f * static_cast<float>(r) * static_cast<float>(r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            float& v = k.kernel[KIndex(dy, dx)];
            // Entries of 0 lie below the smallest positive one; held at 0 so the power stays real.
            const float t = std::fmax(0.0f, (v - mn) / range);
            // A larger exponent favours the strongest matches: 0.5 becomes 0.125 with e = 3, but
            // about 0.35 with e = 1.5.
            v = static_cast<float>(std::pow(t, e));
            if (r > 0)
            {
                // q is 0 at the centre and 1 in the corners. The factor is therefore 1 at the
                // centre, 0.75 in the middle of an edge (q = 0.5) and 0 in the corners, which
                // rounds off the square window.
                const float q = static_cast<float>(dy * dy + dx * dx) / rr2;
                v *= 1.0f - q * q;
            }
        }
    const int entries = (2 * r + 1) * (2 * r + 1);
    float Y = 1.0f;
    int survivors = 0;
    // Lowers the threshold by 5 percent a step until the wanted share of entries reaches it. With
    // r = 2 and cov = 0.05, one of 25 entries is 0.04 and not enough, two are. The limit of 200
    // steps, a threshold of about 0.000035, ends the search when too many entries are 0.
    for (int rep = 0; rep < 200; ++rep)
    {
        Y *= 0.95f;
        survivors = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                survivors += k.kernel[KIndex(dy, dx)] >= Y ? 1 : 0;
        if (static_cast<float>(survivors) / static_cast<float>(entries) >= cov) break;
    }
    k.firstRow = 0;
    k.lastRow = -1;
    bool any = false;
    std::int64_t total = 0;
    for (int dy = -r; dy <= r; ++dy)
    {
        // Starts with the bounds crossed, so for r of 1 or more a row without weights keeps lo
        // above hi and the summing loops pass over it.
        int lo = r, hi = -r;
        for (int dx = -r; dx <= r; ++dx)
        {
            float& v = k.kernel[KIndex(dy, dx)];
            if (!(v >= Y)) v = 0.0f;
            // Truncation makes entries under 1 / 255 weigh nothing, even when they passed the
            // threshold and count as survivors.
            const int w = static_cast<int>(v * 255.0f);
            k.weight[KIndex(dy, dx)] = w;
            total += w;
            if (w > 0)
            {
                lo = dx < lo ? dx : lo;
                hi = dx > hi ? dx : hi;
            }
        }
        k.first[dy + 50] = lo;
        k.last[dy + 50] = hi;
        if (lo <= hi)
        {
            if (!any) k.firstRow = dy;
            k.lastRow = dy;
            any = true;
        }
    }
    // Up to this total the whole sum fits 32 bits: 65535 x 65535 is just under 2^32. Heavier
    // kernels add their row sums as floats.
    k.wideSums = total > 65535;
    return survivors;
}

// ---- Pass ----

// S and W of the kernel around (x, y) on the plane, clipped to the image.
inline void KernelSums(const KernelSharpenContext& k, const std::uint16_t* L, int x, int y, float* S,
                       std::uint32_t* W)
{
    // Clips the rows to the picture: at y = 3 a kernel starting at row -10 starts at -3. Weights
    // outside are left out of W as well, so S / W stays a true mean at the borders.
    const int y0 = k.firstRow > -y ? k.firstRow : -y;
    const int y1 = k.lastRow < k.height - 1 - y ? k.lastRow : k.height - 1 - y;
    std::uint32_t narrow = 0, weights = 0;
    float wide = 0.0f;
    for (int dy = y0; dy <= y1; ++dy)
    {
        int x0 = k.first[dy + 50], x1 = k.last[dy + 50];
        x0 = x0 > -x ? x0 : -x;
        x1 = x1 < k.width - 1 - x ? x1 : k.width - 1 - x;
        const std::uint16_t* row = L + static_cast<std::size_t>(y + dy) * k.width + x;
        const int* wr = k.weight + KIndex(dy, 0);
        // A single row fits 32 bits even in a wide kernel: 101 weights of 255 on samples of 65535
        // make about 1.69 billion.
        std::uint32_t part = 0;
        for (int dx = x0; dx <= x1; ++dx)
        {
            part += static_cast<std::uint32_t>(wr[dx]) * row[dx];
            weights += static_cast<std::uint32_t>(wr[dx]);
        }
        if (k.wideSums)
            wide += static_cast<float>(part);
        else
            narrow += part;
    }
    *S = k.wideSums ? wide : static_cast<float>(narrow);
    *W = weights;
}

// The detail value picks the gain from the table, so the phase that fills MP_SqrtMixLUT must have
// ended before any pass.
inline float KernelFactor(const KernelSharpenContext& k, float S, std::uint32_t W, int L0, int detail)
{
    return MP_KernelSharpenFactor(S, static_cast<float>(W), L0, MP_SqrtMixLUT[detail], k.a, k.c);
}

inline std::uint16_t Scaled(std::uint16_t sample, float K)
{
    return MP_ClampToSample(static_cast<float>(sample) * K);
}

// One pixel of a pass: all three samples (luminance member) or the channel's.
template <bool RGB> inline void PassPixel(const KernelSharpenContext& k, int x, int y)
{
    // Neighbours come from the plane, which the pass doesn't write, so the result doesn't depend
    // on the order in which tasks reach the pixels.
    const std::size_t i = static_cast<std::size_t>(y) * k.width + x;
    std::uint16_t* px = k.dest + 3 * i;
    // A sample of 0 stays 0 under any factor, so the sums are spared.
    if (RGB && px[k.channel] == 0) return;
    float S;
    std::uint32_t W;
    KernelSums(k, k.luminance, x, y, &S, &W);
    if (W == 0) return; // no weight in the image: nothing to compare with
    // The luminance member applies this one factor to all three samples, which keeps their ratios
    // unless one is clamped.
    const float K = KernelFactor(k, S, W, k.luminance[i], k.detail[i]);
    if (RGB)
        px[k.channel] = Scaled(px[k.channel], K);
    else
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = Scaled(px[ch], K);
}

template <bool RGB> void GenericPass(TaskFuncParams tfp)
{
    const KernelSharpenContext& k = Family(tfp);
    const Params* p = tfp.params;
    const bool local = p->geometry_needed != 0;
    // The task owns every step-th column from int_arg1 on; a step left at 0 means all columns.
    const int step = tfp.int_arg2 > 0 ? tfp.int_arg2 : 1;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < k.width; x += step)
        {
            // A pixel with practically no local weight keeps its present value and costs no kernel
            // sums.
            if (local && MP_GeometryOpacity(x, y, k.width, k.height, k.geometryBlock, p) < 0.001f) continue;
            PassPixel<RGB>(k, x, y);
        }
}

// Eight neighbouring pixels at once, each weight read once for all eight. Blocks clear of the
// edges by the largest radius skip the clipping; both paths sum in the same order.
template <bool RGB> void FastPass(TaskFuncParams tfp)
{
    const KernelSharpenContext& k = Family(tfp);
    const int step = tfp.int_arg2 > 0 ? tfp.int_arg2 : 1;
    const int margin = MP_MAX_SH_KERNELSIZE;
    // Rounded up so that the last, partial block is covered: width 20 gives 3 blocks, and the
    // per-pixel path stops the third at column 19.
    const int blocks = (k.width + 7) / 8;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int b = tfp.int_arg1; b < blocks; b += step)
        {
            const int x0 = 8 * b;
            // The margin is the largest radius rather than the current one, so the test doesn't
            // depend on the scale. All eight pixels must have the full kernel inside the picture,
            // because they share one weight sum.
            const bool clear =
                y >= margin && y + margin < k.height && x0 >= margin && x0 + 7 + margin < k.width;
            if (!clear)
            {
                for (int x = x0; x < x0 + 8 && x < k.width; ++x)
                    PassPixel<RGB>(k, x, y);
                continue;
            }
            std::uint32_t narrow[8] = {}, weights = 0;
            float wide[8] = {};
            for (int dy = k.firstRow; dy <= k.lastRow; ++dy)
            {
                const std::uint16_t* row = k.luminance + static_cast<std::size_t>(y + dy) * k.width + x0;
                const int* wr = k.weight + KIndex(dy, 0);
                std::uint32_t part[8] = {};
                for (int dx = k.first[dy + 50]; dx <= k.last[dy + 50]; ++dx)
                {
                    const std::uint32_t w = static_cast<std::uint32_t>(wr[dx]);
                    weights += w;
                    for (int j = 0; j < 8; ++j)
                        part[j] += w * row[dx + j];
                }
                for (int j = 0; j < 8; ++j)
                {
                    if (k.wideSums)
                        wide[j] += static_cast<float>(part[j]);
                    else
                        narrow[j] += part[j];
                }
            }
            for (int j = 0; j < 8; ++j)
            {
                const std::size_t i = static_cast<std::size_t>(y) * k.width + x0 + j;
                std::uint16_t* px = k.dest + 3 * i;
                if ((RGB && px[k.channel] == 0) || weights == 0) continue;
                const float S = k.wideSums ? wide[j] : static_cast<float>(narrow[j]);
                const float K = KernelFactor(k, S, weights, k.luminance[i], k.detail[i]);
                if (RGB)
                    px[k.channel] = Scaled(px[k.channel], K);
                else
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = Scaled(px[ch], K);
            }
        }
}

// ---- Head of the kernel members ----

struct KernelBuffers
{
    Owned<std::uint16_t> luminance, detail, weights;
    Owned<float> kernel;
    Owned<int> weight, first, last;
    // Comes from the engine's scratch buffer, so unlike the other members it isn't owned or freed
    // here.
    std::uint16_t* copy = nullptr;

    bool Take(int width, int height, bool preFilter)
    {
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        // The qualifier is needed because the member function's name hides the template.
        luminance = ::Take<std::uint16_t>(pixels);
        detail = ::Take<std::uint16_t>(pixels);
        if (preFilter) weights = ::Take<std::uint16_t>(pixels * 3);
        kernel = ::Take<float>(kKernelEntries);
        weight = ::Take<int>(kKernelEntries);
        first = ::Take<int>(kKernelSpan);
        last = ::Take<int>(kKernelSpan);
        copy = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        // After a failure the owning members release whatever was obtained when the struct goes
        // out of scope.
        return luminance && detail && (!preFilter || weights) && kernel && weight && first && last && copy;
    }
};

// Rows [start, end) of the image cut into `stripes` interleaved column tasks, waited for.
void RunInterleaved(MP_TaskFunc task, TaskFuncParams tfp, int start, int end, int stripes)
{
    // Neighbouring columns go to different tasks, which spreads busy picture areas over all of
    // them. Of 4 stripes, number 1 takes columns 1, 5, 9 in a generic task, or the 8-pixel blocks
    // 1, 5, 9 in a fast one. The wait at the end lets the caller check for an abort and report
    // progress between row ranges.
    tfp.y_start = start;
    tfp.y_end = end;
    tfp.int_arg2 = stripes;
    for (int s = 0; s < stripes; ++s)
    {
        tfp.int_arg1 = s;
        MP_StartTask(task, tfp);
    }
    MP_WaitForAllTasks();
}

// The first `height` rows as single-round stripes of the engine's thread count, waited for.
void RunPlane(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    MP_RunStripes(task, tfp, 0, height);
}

// One scale of radius r: plane, detail map, kernel, weights, pass. False on abort.
bool RunScale(KernelSharpenContext& k, TaskFuncParams tfp, const Params& entry, Params* params, bool rgb,
              bool rebuild, float e, float cov, int stripes, float progressBase, float progressShare)
{
    const int T = MP_UI_GetThreadCount();
    const int width = k.width, height = k.height;
    // Each scale starts from the destination as the previous one left it, so the effects of the
    // radii build up and the plane has to be made again every time.
    if (rgb)
    {
        k.source = k.dest;
        RunPlane(MP_TaskExtractChannel16, tfp, height);
    }
    else
    {
        if (k.weights)
            MP_PreFilterSource(params->p[0][0], k.dest, const_cast<std::uint16_t*>(k.weights), width, height,
                               6, 6);
        k.source = k.dest;
        RunPlane(MP_TaskAdaptiveLuminance16_ImageBloom, tfp, height);
    }
    if (MP_UI_GetAbort()) return false;
    MP_MT_CalcDetailMap(0.5f, 0.0f, 1.0f, rebuild ? 1 : 0, T, width, height, k.luminance, k.detail, params);
    if (MP_UI_GetAbort()) return false;

    std::memset(k.kernel, 0, sizeof(float) * kKernelEntries);
    const int shorter = width < height ? width : height;
    // Widens the grid with the shorter side of the picture, which keeps the cost of measuring an
    // entry in bounds for large pictures.
    k.gridStep = shorter / MP_SH_GRID_DIVISOR > 1 ? shorter / MP_SH_GRID_DIVISOR : 1;
    const int rows = 2 * k.r + 1;
    int start = -k.r;
    // Shares the kernel rows among the threads with inclusive ends. Four threads and r = 3 get
    // -3..-2, -1..0, 1..2 and 3..3; a share that would be empty starts no task.
    for (int i = 1; i <= T; ++i)
    {
        const int cut = static_cast<int>(static_cast<double>(i) * rows / T) - k.r;
        const int end = cut < k.r ? cut : k.r;
        if (end < start) continue;
        TaskFuncParams t = tfp;
        t.y_start = start;
        t.y_end = end;
        MP_StartTask(MP_TaskCalcSharpenKernel, t);
        start = end + 1;
    }
    MP_WaitForAllTasks();
    if (MP_UI_GetAbort()) return false;
    const int survivors = ShapeKernel(k, e, cov);

    *params = entry;
    // Has to precede the choice of the task below, which depends on geometry_needed.
    MP_PrepareGeometrySets(width, height, k.geometryBlock, params);
    // A kernel of one entry compares the pixel with itself only, so there is nothing to sharpen.
    // Returning true lets the remaining scales run.
    if (survivors <= 1 || k.r < 1) return true;
    const MP_TaskFunc task = params->geometry_needed != 0
                                 ? (rgb ? MP_TaskKernelRGBSharpen : MP_TaskKernelSharpen)
                                 : (rgb ? MP_TaskKernelRGBSharpenFast : MP_TaskKernelSharpenFast);
    const float H = static_cast<float>(height);
    // Larger pictures are cut into more rounds so that an abort is noticed sooner: 2048 rows and 8
    // threads give per = 4, hence 8 rounds of 256 rows. Small pictures take a single round.
    const int per = static_cast<int>(H / static_cast<float>(T * 64));
    const int rounds = 2 * per > 1 ? 2 * per : 1;
    for (int r = 0; r < rounds; ++r)
    {
        int y0 = static_cast<int>(H * (static_cast<float>(r) / rounds));
        // Computed like the next round's y0, so rounds meet without a gap or overlap, and the last
        // one ends at the full height.
        int y1 = static_cast<int>(H * (static_cast<float>(r + 1) / rounds));
        y0 = y0 < height ? y0 : height;
        y1 = y1 < height ? y1 : height;
        if (y1 > y0) RunInterleaved(task, tfp, y0, y1, stripes);
        if (MP_UI_GetAbort()) return false;
        ReportPass(progressBase + progressShare * (static_cast<float>(y1) / H));
    }
    return true;
}

int KernelHead(bool rgb, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               Params* params)
{
    // Null arguments return the same code as a failed allocation.
    if (!source || !destination || !params) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Kept because several steps receive params writable; the record is put back from here before
    // geometry is prepared.
    const Params entry = *params;
    KernelSharpenContext k;
    MP_BeginHead(k, width, height, source, params, 7, 8);
    const float p1 = std::fmin(1.0f, std::fmax(0.0f, Finite(params->p[1][0]) ? params->p[1][0] : 0.0f));
    k.m = p1;
    // Exponent for ShapeKernel: 3 when the mix is all luminance (p1 = 0), 1.5 when it is all
    // detail map.
    const float e = ((1.0f - p1) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float p4 = Finite(params->p[4][0]) ? params->p[4][0] : 0.0f;
    // Share of kernel entries to keep: 5 percent at slider 0, 25 percent at 1, rising with the
    // square.
    const float cov = p4 * p4 * 0.2f + 0.05f;
    k.c = params->p[5][0];
    k.mix = params->p[6][0];

    const std::vector<int> scales =
        MP_KernelSharpenScales(params->p[0][0], params->previewscalingfactor, params->p[3][0]);
    // Counts the distinct radii; the list never rises, so equal ones are adjacent. The loop below
    // must skip by the same rule, or the split of the amount and the progress shares would no
    // longer add up.
    int n = 0;
    for (std::size_t i = 0; i < scales.size(); ++i)
        n += (i == 0 || scales[i] != scales[i - 1]) ? 1 : 0;
    // Divides the strength among the scales: a slider of 1 with 5 radii gives 3 for each.
    const float amount = (1.0f / static_cast<float>(n)) * params->p[2][0] * 15.0f;

    KernelBuffers buffers;
    if (!buffers.Take(width, height, !rgb)) return MP_OUTOFMEMORY;
    k.luminance = buffers.luminance.get();
    k.detail = buffers.detail.get();
    // A null pointer here tells RunScale to leave out the pre-filter.
    k.weights = (!rgb && MP_UI_GetPreFilterFlags() > 0) ? buffers.weights.get() : nullptr;
    k.kernel = buffers.kernel.get();
    k.weight = buffers.weight.get();
    k.first = buffers.first.get();
    k.last = buffers.last.get();
    k.dest = destination;

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &k;
    if (!MP_RunTablePhase(MP_TaskFillSqrtMixLUT, tfp)) return MP_ABORTED;

    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    // The copy is taken before anything is written, as Finish needs the entry picture even if
    // source and destination are one buffer. The scales then work on the destination alone.
    MP_CopyBytes(buffers.copy, source, bytes);
    MP_CopyBytes(destination, source, bytes);
    MP_ReportOperationProgress(0.0f);

    int stripes = MP_UI_GetThreadCount();
    const double pixels = static_cast<double>(width) * height;
    if (rgb && pixels >= 5000000.0)
        stripes *= 4;
    else if (rgb && pixels >= 2000000.0)
        stripes *= 2;

    k.a = amount;
    const int channels = rgb ? 3 : 1;
    for (int ch = 0; ch < channels; ++ch)
    {
        k.channel = ch;
        int previous = -1, m = 0;
        for (std::size_t o = 0; o < scales.size(); ++o)
        {
            int r = scales[o];
            // Compares radii before they are limited to the picture size. In a picture 40 wide, 20
            // and 16 both run with r = 10 but still count as two scales, in step with n.
            if (r == previous) continue;
            ++m;
            previous = r;
            r = r < 1 ? 1 : r;
            // A side under 4 pixels brings r down to 0, and RunScale then returns without a pass.
            r = r > width / 4 ? width / 4 : r;
            r = r > height / 4 ? height / 4 : r;
            k.r = r;
            const float share = 1.0f / static_cast<float>(n);
            float base = static_cast<float>(m - 1) / static_cast<float>(n);
            float span = share;
            if (rgb)
            {
                // Each channel fills a third of the progress range: the second channel at its
                // second of 4 scales starts at (1 + 0.25) / 3, about 0.42.
                base = (static_cast<float>(ch) + base) / 3.0f;
                span = share / 3.0f;
            }
            if (!RunScale(k, tfp, entry, params, rgb, o == 0 && ch == 0, e, cov, stripes, base, span))
                return MP_ABORTED;
        }
    }

    return Finish(k, buffers.copy, entry, params);
}
} // namespace

float MP_KernelSharpenFactor(float S, float W, int L0, float g, float a, float c)
{
    // Weighted mean of the neighbourhood relative to the pixel; the + 1 keeps a black pixel from
    // dividing by zero. W must be above 0, which the callers see to.
    const float ratio = S / (W * static_cast<float>(L0 + 1));
    // Pushes the pixel away from its neighbourhood: a ratio of 0.8 with g = a = 1 gives F = 1.2,
    // so a pixel brighter than its surroundings gets brighter still.
    const float F = (1.0f - g) + g * (1.0f - a * (ratio - 1.0f));
    // A relative change of 1 or more is held back fully rather than let through again.
    float J = std::fmax(0.0f, 1.0f - std::fabs(static_cast<float>(L0) * kUnit * (F - 1.0f)));
    // Four squarings make the 16th power, so protection sets in quickly: a change of 0.03 of full
    // scale already leaves only about 0.61.
    J = J * J;
    J = J * J;
    J = J * J;
    J = J * J;
    // With c = 0 the factor F passes in full; with c = 1 only the share J of its distance from 1
    // does.
    const float P = (1.0f - c) + c * J;
    const float K = (1.0f - P) + P * F;
    // A strong amount can turn the factor negative; 0 is the lowest value returned.
    return K < 0.0f ? 0.0f : K;
}

std::vector<int> MP_KernelSharpenScales(float p0, float previewScaling, float p3)
{
    float R0 = (static_cast<float>(MP_MAX_SH_KERNELSIZE) - 1.0f) * p0 * previewScaling + 1.0f;
    // A NaN or infinite product also becomes the smallest radius.
    if (!Finite(R0) || R0 < 1.0f) R0 = 1.0f;
    if (R0 > static_cast<float>(MP_MAX_SH_KERNELSIZE)) R0 = static_cast<float>(MP_MAX_SH_KERNELSIZE);
    // A ratio of 1 or more would never end the list: the slider is held to 0..1 (q 0.2 to 0.8).
    const float s = Finite(p3) ? std::fmin(1.0f, std::fmax(0.0f, p3)) : 0.0f;
    const float q = s * 0.6f + 0.2f;
    std::vector<int> radii;
    float f = R0;
    // Runs at least once, so the list is never empty. R0 = 5 and q = 0.8 give 5, 4, 3.2, 2.56,
    // 2.05 and 1.64, stored as 5, 4, 3, 2, 2, 1; the next value, 1.31, ends it.
    do
    {
        radii.push_back(static_cast<int>(f));
        f = f * q;
    } while (!(f < 1.4f));
    return radii;
}

int MP_LocalKernelSharpenRadius(float p0, float previewScaling)
{
    const float v = previewScaling * (p0 * 49.0f) + 1.0f + 0.05f;
    return MP_SliderInt(v, 1, MP_MAX_SH_KERNELSIZE);
}

void MP_TaskCalcSharpenKernel(TaskFuncParams tfp)
{
    const KernelSharpenContext& k = Family(tfp);
    // y_end is included here, unlike in the row tasks, matching the way RunScale cuts the range.
    // Each task fills its own kernel rows.
    for (int dy = tfp.y_start; dy <= tfp.y_end; ++dy)
        for (int dx = -k.r; dx <= k.r; ++dx)
            k.kernel[KIndex(dy, dx)] = KernelEntry(k, dy, dx);
}

void MP_TaskKernelSharpen(TaskFuncParams tfp)
{
    GenericPass<false>(tfp);
}
void MP_TaskKernelSharpenFast(TaskFuncParams tfp)
{
    FastPass<false>(tfp);
}
void MP_TaskKernelRGBSharpen(TaskFuncParams tfp)
{
    GenericPass<true>(tfp);
}
void MP_TaskKernelRGBSharpenFast(TaskFuncParams tfp)
{
    FastPass<true>(tfp);
}

void MP_TaskExtractChannel16(TaskFuncParams tfp)
{
    // Puts a single channel where the passes expect the luminance, so the RGB member measures and
    // sharpens each channel against itself.
    const KernelSharpenContext& k = Family(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * k.width;
        for (int x = 0; x < k.width; ++x)
            k.luminance[row + x] = k.source[3 * (row + x) + k.channel];
    }
}

void MP_TaskFillSqrtMixLUT(TaskFuncParams tfp)
{
    const float x = Family(tfp).mix;
    // With x = 0 every gain is 1 and the detail map has no say; with x = 1 the gain is the square
    // root, so level 16384 gives about 0.5.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SqrtMixLUT[i] = (1.0f - x) + x * std::sqrt(static_cast<float>(i) * kUnit);
}

void MP_TaskKernelSharpenFinish(TaskFuncParams tfp)
{
    MP_TaskBlendWithLocalWeights(tfp);
}

int MP_calcPixelKernelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return KernelHead(false, width, height, source, destination, params);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    return KernelHead(true, width, height, source, destination, params);
}

// ---- Gradient sharpening ----

namespace
{
struct GradientContext : MP_TaskContext
{
    int K = 1;
    // a sets both the reach of the samples and the strength, c holds back changes of luminance, d
    // damps even areas and k is the share rebuilt from the original colour's direction.
    float a = 0.0f, c = 0.0f, d = 0.0f, k = 0.0f;
    // Used for the direction of the gradient only; the activity measure reads the unblurred
    // luminance.
    const std::uint16_t* blurred = nullptr;
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
};

inline float Lum(const GradientContext& c, float r, float g, float b)
{
    return c.lr * r + c.lg * g + c.lb * b;
}

// The sharpened colour of (x, y), clamped to 0..1.
MP_RGBf GradientPixel(const GradientContext& c, int x, int y, MP_RGBf v)
{
    const int w = c.width, h = c.height;
    // Half the window, but at least 1, so that there are neighbours to compare even with K = 1.
    const int r2 = c.K / 2 > 1 ? c.K / 2 : 1;
    const int dy0 = -r2 > -y ? -r2 : -y, dy1 = r2 < h - 1 - y ? r2 : h - 1 - y;
    const int dx0 = -r2 > -x ? -r2 : -x, dx1 = r2 < w - 1 - x ? r2 : w - 1 - x;
    const std::size_t W = static_cast<std::size_t>(w);
    const int B0 = c.blurred[static_cast<std::size_t>(y) * W + x];
    float up = 0.0f, down = 0.0f, left = 0.0f, right = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const std::uint16_t* row = c.blurred + static_cast<std::size_t>(y + dy) * W + x;
        for (int dx = dx0; dx <= dx1; ++dx)
        {
            // Taken against the centre, so an even area gives 0 even where the border cuts the
            // window unevenly.
            const float diff = static_cast<float>(B0 - static_cast<int>(row[dx]));
            if (dy < 0) up += diff;
            if (dy > 0) down += diff;
            if (dx < 0) left += diff;
            if (dx > 0) right += diff;
        }
    }
    // The vector points towards the brighter side: Gy is positive when the rows below are
    // brighter.
    const float Gy = up - down, Gx = left - right;
    const int nc = dx1 - dx0 + 1, nr = dy1 - dy0 + 1;
    // Divides by the pixels really in the window, then lets the reach grow with window size and
    // strength.
    const float scale =
        static_cast<float>(0.0030518044f / static_cast<float>(nc * nr)) * (static_cast<float>(c.K) * c.a);
    const float gx = Gx * scale, gy = Gy * scale;
    // The number of steps is the square root of the line's length: gx = 8 and gy = 0 make a line
    // of 16 pixels with n = 4, so 5 positions 4 pixels apart.
    int n = static_cast<int>(std::sqrt(std::sqrt((2.0f * gx) * (2.0f * gx) + (2.0f * gy) * (2.0f * gy))));
    n = n < 1 ? 1 : n;
    int sum[3] = {0, 0, 0};
    const float sx = 2.0f * gx / static_cast<float>(n), sy = 2.0f * gy / static_cast<float>(n);
    float ax = static_cast<float>(x) - gx, ay = static_cast<float>(y) - gy;
    // The second line is the first turned by 90 degrees about the pixel, so it runs along the edge
    // while the first crosses it.
    float bx = static_cast<float>(x) - gy, by = static_cast<float>(y) + gx;
    for (int t = 0; t <= n; ++t)
    {
        MP_SampleRGB48BilinearInt2(ax, ay, w, h, c.source, &sum[0], &sum[1], &sum[2]);
        MP_SampleRGB48BilinearInt2(bx, by, w, h, c.source, &sum[0], &sum[1], &sum[2]);
        ax += sx;
        ay += sy;
        bx += sy;
        by -= sx;
    }
    // Two lines of n + 1 positions make 2n + 2 samples, 10 for n = 4; the unit brings the mean to
    // 0..1.
    const float meanScale = kUnit / static_cast<float>(2 * n + 2);
    const float vv[3] = {v.r, v.g, v.b};
    // Moves each channel away from the sampled mean: value 0.5, mean 0.4 and a = 1 give 0.6.
    float s[3];
    for (int ch = 0; ch < 3; ++ch)
        s[ch] = vv[ch] - (static_cast<float>(sum[ch]) * meanScale - vv[ch]) * c.a;

    const int l0 = c.luminance[static_cast<std::size_t>(y) * W + x];
    const int wy0 = y - 2 > 0 ? y - 2 : 0, wy1 = y + 2 < h - 1 ? y + 2 : h - 1;
    const int wx0 = x - 2 > 0 ? x - 2 : 0, wx1 = x + 2 < w - 1 ? x + 2 : w - 1;
    int total = 0;
    for (int yy = wy0; yy <= wy1; ++yy)
        for (int xx = wx0; xx <= wx1; ++xx)
            total += std::abs(l0 - static_cast<int>(c.luminance[static_cast<std::size_t>(yy) * W + xx]));
    const float count = static_cast<float>((wy1 - wy0 + 1) * (wx1 - wx0 + 1));
    // Mean absolute difference from the pixel over up to 5 x 5 neighbours; the count follows the
    // clipped window.
    const float mad = kUnit * static_cast<float>(total) / count;
    // Damps the effect where little is going on. With d = 1 and mad = 0.04 only 0.2 of it is kept
    // and an even area gets none; d = 0 keeps everything.
    const float V = (std::sqrt(mad) - 1.0f) * c.d + 1.0f;
    float e[3];
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = V * s[ch] + (1.0f - V) * vv[ch];
    // The more the luminance has moved, the less of the change is let through: a move of 0.1 with
    // c = 1 leaves 0.9 cubed, about 0.73.
    const float u = 1.0f - std::fabs(Lum(c, e[0], e[1], e[2]) - static_cast<float>(l0) * kUnit);
    const float A = (1.0f - c.c) + c.c * (u * u * u);
    float o[3];
    for (int ch = 0; ch < 3; ++ch)
        o[ch] = A * e[ch] + (1.0f - A) * vv[ch];
    const float len = std::sqrt(vv[0] * vv[0] + vv[1] * vv[1] + vv[2] * vv[2]);
    // A black pixel has no colour direction, so the grey one is used.
    float nv[3] = {0.57735f, 0.57735f, 0.57735f};
    if (len > 0.0f)
    {
        const float inv = 1.0f / len;
        for (int ch = 0; ch < 3; ++ch)
            nv[ch] = vv[ch] * inv;
    }
    float ln = Lum(c, nv[0], nv[1], nv[2]);
    // Keeps the division below defined when the luminance of the direction isn't positive.
    if (!(ln > 0.0f)) ln = 0.001f;
    const float lo = Lum(c, o[0], o[1], o[2]);
    float f[3];
    for (int ch = 0; ch < 3; ++ch)
    {
        // Scales the original direction to the new luminance lo. With k = 1 the channels keep
        // their original ratios, with k = 0 the sharpened colour is taken as it is.
        const float value = nv[ch] * (lo / ln * c.k) + o[ch] * (1.0f - c.k);
        f[ch] = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }
    return {f[0], f[1], f[2]};
}

template <bool Generic> void GradientRows(TaskFuncParams tfp)
{
    const auto& c = static_cast<const GradientContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf v = MP_LoadSamples(c.source + i);
            float g = 1.0f;
            if (local)
            {
                g = MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p);
                if (!(g > 0.0f))
                {
                    // Untouched pixels have to be written too, because the work plane is later
                    // copied to the destination as a whole.
                    MP_StoreSamples(c.work + i, v);
                    continue;
                }
            }
            const MP_RGBf f = GradientPixel(c, x, y, v);
            MP_StoreSamples(c.work + i, Generic ? MP_BlendWithWeight(v, f, g, c.layerMethod, c.opacity) : f);
        }
}
} // namespace

void MP_TaskGradientSharpen(TaskFuncParams tfp)
{
    GradientRows<true>(tfp);
}
void MP_TaskGradientSharpenFast(TaskFuncParams tfp)
{
    GradientRows<false>(tfp);
}

int MP_calcPixelGradientSharpen(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    if (!source || !destination || !params) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    GradientContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    const float psf = params->previewscalingfactor;
    // Window size from 1 to 25.
    c.K = 1 + MP_SliderInt(24.0f * params->p[0][0] * psf, 0, 24);
    c.a = 4.0f * std::sqrt(std::fmax(0.0f, Finite(params->p[1][0]) ? params->p[1][0] : 0.0f));
    const int percent = MP_SliderInt(params->p[2][0] * 100.0f, 0, 100);
    // Kernel width as a share of up to 75 percent of the picture's width: 1000 pixels at 40
    // percent give 300. The blur call below raises anything under 3 to 3.
    const int blur =
        MP_SliderInt(static_cast<float>(width) * 0.75f * static_cast<float>(percent) / 100.0f, 0, width);
    c.c = params->p[3][0];
    c.d = params->p[4][0];
    c.k = params->p[5][0];
    c.lr = params->lumr;
    c.lg = params->lumg;
    c.lb = params->lumb;

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    Owned<std::uint16_t> luminance = Take<std::uint16_t>(pixels);
    Owned<std::uint16_t> blurred = Take<std::uint16_t>(pixels);
    // Results go to a separate plane because each pixel samples the source at a distance; written
    // in place, sharpened pixels would feed their neighbours when both buffers are one.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!luminance || !blurred || !c.work) return MP_OUTOFMEMORY;
    c.luminance = luminance.get();
    c.blurred = blurred.get();

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunSinglePass(MP_TaskLuminance16, tfp, height)) return MP_ABORTED;
    // The blur works in place on its own copy, as GradientPixel also needs the unblurred plane.
    std::memcpy(blurred.get(), luminance.get(), pixels * 2);
    MP_MT_BlurUnsignedShortBufferKernelSize(blur > 3 ? blur : 3, 3, width, height, blurred.get(),
                                            blurred.get(), 2, 2);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const MP_RowVariants tasks{MP_TaskGradientSharpenFast, MP_TaskGradientSharpenFast, MP_TaskGradientSharpen,
                               MP_TaskGradientSharpen};
    if (!MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 1)) return MP_ABORTED;
    // The destination is first written here, so an abort or a failed allocation leaves it
    // untouched.
    std::memcpy(destination, c.work, pixels * 6);
    return MP_SUCCESS;
}

// ---- Local kernel sharpening ----

namespace
{
// One channel of one pixel: the patch-similarity kernel and the factor it gives.
float LocalFactor(const KernelSharpenContext& k, const std::uint16_t* I, int x, int y, int ch)
{
    // The patches compared are as large as the search window, so the work per sample grows with
    // the fourth power of its width: r = 5 means up to 11^4 = 14641 differences.
    const int r = k.r, pr = r > 1 ? r : 1;
    const int w = k.width, h = k.height;
    auto at = [&](int yy, int xx)
    { return static_cast<int>(I[(static_cast<std::size_t>(yy) * w + xx) * 3 + ch]); };
    float Wsum = 0.0f, Ssum = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
    {
        const int ny = y + dy;
        if (ny < 0 || ny >= h) continue; // outside neighbours take no part in the sums
        for (int dx = -r; dx <= r; ++dx)
        {
            const int nx = x + dx;
            if (nx < 0 || nx >= w) continue;
            // The pixel itself counts fully without a comparison, which also keeps Wsum above 0
            // for the factor.
            float weight = 1.0f;
            if (dy != 0 || dx != 0)
            {
                // Patch offsets valid around both the neighbour and the pixel.
                const int v0 = std::max({-pr, -ny, -y}), v1 = std::min({pr, h - 1 - ny, h - 1 - y});
                // Clips both patches alike so that they stay aligned: x = 2, nx = 4 and pr = 5
                // give u0 = -2, the limit set by the pixel.
                const int u0 = std::max({-pr, -nx, -x}), u1 = std::min({pr, w - 1 - nx, w - 1 - x});
                float Q = 0.0f;
                const int columns = u1 - u0 + 1;
                for (int v = v0; v <= v1; ++v)
                {
                    const std::uint16_t* a = I + ((static_cast<std::size_t>(ny + v) * w + nx + u0) * 3 + ch);
                    const std::uint16_t* b = I + ((static_cast<std::size_t>(y + v) * w + x + u0) * 3 + ch);
                    for (int n = 0; n < columns; ++n)
                    {
                        const float d =
                            static_cast<float>(static_cast<int>(a[3 * n]) - static_cast<int>(b[3 * n]));
                        Q += d * d;
                    }
                }
                // Dividing by the pairs really compared makes clipped patches at the border
                // comparable with full ones.
                const int count = (v1 - v0 + 1) * columns;
                // Equal patches weigh 1, patches a full range apart 0, so neighbours on the other
                // side of an edge take less part in the mean.
                weight = 1.0f - std::sqrt(Q * kUnit * kUnit / static_cast<float>(count > 1 ? count : 1));
            }
            Wsum += weight;
            Ssum += weight * static_cast<float>(at(ny, nx));
        }
    }
    const float g = MP_SqrtMixLUT[k.detail[static_cast<std::size_t>(y) * w + x]];
    return MP_KernelSharpenFactor(Ssum, Wsum, at(y, x), g, k.a, k.c);
}
} // namespace

void MP_TaskLocalKernelSharpen(TaskFuncParams tfp)
{
    const KernelSharpenContext& k = Family(tfp);
    const Params* p = tfp.params;
    const bool local = p->geometry_needed != 0;
    const int step = tfp.int_arg2 > 0 ? tfp.int_arg2 : 1;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < k.width; x += step)
        {
            if (local && !(MP_GeometryOpacity(x, y, k.width, k.height, k.geometryBlock, p) > 0.0f)) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * k.width + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                // Reads the copy and writes the destination, so sharpened samples never enter a
                // neighbour's patches. Each channel has its own factor, so the ratios between them
                // may change.
                const float factor = LocalFactor(k, k.source, x, y, ch);
                k.dest[i + ch] = MP_ClampToSample(static_cast<float>(k.source[i + ch]) * factor);
            }
        }
}

int MP_calcPixelLocalKernelSharpen(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, Params* params)
{
    if (!source || !destination || !params) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params entry = *params;
    KernelSharpenContext k;
    MP_BeginHead(k, width, height, source, params, 4, 5);
    k.r = MP_LocalKernelSharpenRadius(params->p[0][0], params->previewscalingfactor);
    k.a = params->p[1][0];
    k.c = params->p[2][0];
    k.mix = params->p[3][0];

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    Owned<std::uint16_t> luminance = Take<std::uint16_t>(pixels);
    Owned<std::uint16_t> detail = Take<std::uint16_t>(pixels);
    Owned<std::uint16_t> weights = Take<std::uint16_t>(pixels * 3);
    auto* copy = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!luminance || !detail || !weights || !copy) return MP_OUTOFMEMORY;
    k.luminance = luminance.get();
    k.detail = detail.get();
    k.dest = destination;

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &k;
    if (!MP_RunTablePhase(MP_TaskFillSqrtMixLUT, tfp)) return MP_ABORTED;
    std::memcpy(copy, source, pixels * 6);
    if (MP_UI_GetPreFilterFlags() > 0)
    {
        MP_PreFilterSource(params->p[0][0], copy, weights.get(), width, height, 6, 6);
        k.weights = weights.get();
    }
    // From here on the tasks read the copy, which allows source and destination to be one buffer.
    k.source = copy;
    if (!MP_RunSinglePass(MP_TaskAdaptiveLuminance16_ImageBloom, tfp, height)) return MP_ABORTED;
    const int T = MP_UI_GetThreadCount();
    MP_MT_CalcDetailMap(0.5f, 0.0f, 1.0f, 1, T, width, height, k.luminance, k.detail, params);
    MP_MT_StretchGrey16(k.detail, width, height, params);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // The task skips pixels without local weight, so the destination must already hold the source
    // picture. Until this point an abort leaves it unchanged.
    if (destination != source) std::memcpy(destination, source, pixels * 6);

    *params = entry;
    MP_PrepareGeometrySets(width, height, 5, params);
    const float H = static_cast<float>(height);
    for (int round = 0; round < 20; ++round)
    {
        int y0 = static_cast<int>(static_cast<float>(round) / 20.0f * H);
        int y1 = static_cast<int>(H * (static_cast<float>(round + 1) / 20.0f));
        y0 = y0 < height ? y0 : height;
        y1 = y1 < height ? y1 : height;
        // Pictures under 20 rows have rounds without a row; these start no task but still report
        // progress.
        if (y1 > y0) RunInterleaved(MP_TaskLocalKernelSharpen, tfp, y0, y1, T);
        if (MP_UI_GetAbort()) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(round + 1) / 20.0f);
    }

    // The copy made at the start serves as the lower layer, since the source may have been
    // overwritten by now.
    return Finish(k, copy, entry, params);
}
