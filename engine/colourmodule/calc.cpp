/*
 * Selects pixels by hue, saturation and value and either writes the selection as a 16-bit mask or
 * shifts the selected colours layer by layer. A value table is built first, then from it a weight
 * table over coarse RGB, which the mask and layer tasks look up for each pixel. Tasks take their
 * settings from one shared block and report there when they finish. Because block and tables are
 * shared, the functions that fill them hold the engine mutex throughout, and a new selection
 * replaces the previous tables.
 */
#include "engine/colourmodule/calc.h"

#include "engine/colour/cm_tables.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{
// Seven bits per channel, 2097152 entries in all.
constexpr int kLevels = 128;
constexpr int kEntries = kLevels * kLevels * kLevels;

// Written only between steps, while no task runs; during a step the tasks just read it, apart from
// the counter of finished tasks.
SCMTaskBlock g_block;
float g_valueTable[65536];
std::vector<std::uint16_t> g_weights; // the layer weight table, allocated on first use
double g_lastCalcEnd = 0.0;           // end of the last successful layer pass, for its log line

int TaskCount()
{
    return std::max(1, MP_UI_GetThreadCount());
}

// Starts one task per record and waits for them. False when the abort switch kept any of them
// from running: the step's output is then incomplete.
bool RunStep(MP_TaskFunc func, const std::vector<TaskFuncParams>& tasks)
{
    if (MP_UI_GetAbort()) return false;
    // The counter must be back at 0 before the first task starts, since each task adds one as its
    // last act. A task that was dropped never counts, and that is how the comparison below notices
    // an incomplete step.
    g_block.finished.store(0);
    for (const TaskFuncParams& tfp : tasks)
        MP_StartTask(func, tfp);
    MP_WaitForAllTasks();
    return g_block.finished.load() == static_cast<int>(tasks.size());
}

// [0, count) cut into one contiguous slice per task: slice k ends at k * count / n; empty slices
// get no task.
std::vector<TaskFuncParams> Slices(int count)
{
    const int n = TaskCount();
    std::vector<TaskFuncParams> tasks;
    int begin = 0;
    for (int k = 1; k <= n; ++k)
    {
        // Computing each end from k keeps the slices gapless and lets the last one end at count:
        // 128 entries for 3 tasks end at 42, 85 and 128. The product is formed in 64 bits so that
        // it cannot overflow.
        const int end = std::min(static_cast<int>(static_cast<long long>(k) * count / n), count);
        if (end > begin)
        {
            TaskFuncParams tfp;
            tfp.x_start = begin;
            tfp.x_end = end;
            tasks.push_back(tfp);
        }
        begin = std::max(begin, end);
    }
    return tasks;
}

// Rows interleaved among the tasks: task j takes rows j, j + n, j + 2n ...
std::vector<TaskFuncParams> InterleavedRows(int height)
{
    // No more tasks than rows, so each one has a first row of its own. With 10 rows and 4 tasks,
    // task 1 takes rows 1, 5 and 9; the stride n travels in int_arg1.
    const int n = std::min(TaskCount(), std::max(height, 0));
    std::vector<TaskFuncParams> tasks(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
    {
        tasks[j].y_start = j;
        tasks[j].y_end = height;
        tasks[j].int_arg1 = n;
    }
    return tasks;
}

// The selected region with hue, saturation and value in 0..1. A hueFrom above hueTo means a hue
// range that passes through red.
struct Range
{
    float hueFrom, hueTo, satFrom, satTo, valueThreshold, softness;
    int invert;
};

void StoreRange(const Range& r)
{
    g_block.hueFrom = r.hueFrom;
    g_block.hueTo = r.hueTo;
    g_block.satFrom = r.satFrom;
    g_block.satTo = r.satTo;
    g_block.valueThreshold = r.valueThreshold;
    g_block.softness = r.softness;
    g_block.invert = r.invert;
}

bool BuildValueTable(float threshold)
{
    g_block.valueThreshold = threshold;
    return RunStep(MP_TaskCMValueTable, Slices(65536));
}

// Needs the value table of the same threshold in place, because the task multiplies its entries
// into the weights.
bool BuildRGBTable(const Range& r)
{
    if (!MP_CM_GetRGBToHSVEntry(0)) MP_CM_InitRGBToHSVTable();
    // The table gets its full size before the tasks start; they write by index and must not find
    // it being resized.
    if (g_weights.size() != static_cast<std::size_t>(kEntries)) g_weights.assign(kEntries, 0);
    StoreRange(r);
    return RunStep(MP_TaskCMCreateRGBTable, Slices(kLevels));
}

inline int TableIndex(const std::uint16_t* pixel)
{
    // Keeps the top 7 bits of each sample, so 512 neighbouring levels share an entry. The pixel
    // (65535, 0, 512) gives 127 * 16384 + 0 + 1 = 2080769.
    return ((pixel[0] >> 9) << 14) | ((pixel[1] >> 9) << 7) | (pixel[2] >> 9);
}

// Factor of a coordinate outside its core [from, to] within the soft band of half width soft;
// 0 inside the core.
inline float SoftFactor(float x, float from, float to, float soft)
{
    // Falls from 1 at the core's edge to 0 at the outer edge of the band: x = 0.15 with from = 0.2
    // and soft = 0.1 gives 0.5. A soft of 0 must not get here with x outside the core.
    if (x < from) return 1.0f - (from - x) / soft;
    if (x > to) return 1.0f - (x - to) / soft;
    return 0.0f;
}

// The squared combination of the hue and saturation factors outside the core.
inline float CombinedFactor(float hueFactor, float satFactor)
{
    float f;
    // A factor of 0 stands for a coordinate inside its core, so the other one decides alone.
    // Factors 0.5 and 0.8 give 0.25, while 0 and 0.8 give 0.64.
    if (hueFactor > 0.0f)
        f = satFactor > 0.0f ? std::min(hueFactor, satFactor) : hueFactor;
    else
        f = satFactor;
    return f * f;
}

inline float Clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

inline std::uint16_t To16(float x)
{
    return static_cast<std::uint16_t>(Clamp01(x) * 65535.0f);
}

// A scratch block of `count` samples without initialisation; null when memory is short.
std::unique_ptr<std::uint16_t[]> Scratch(std::size_t count)
{
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[count]);
}

// The rows of a mask task: mask pixel = pixel(source pixel).
template <typename Pixel> void MaskRows(const TaskFuncParams& tfp, Pixel&& pixel)
{
    const SCMTaskBlock& b = g_block;
    const std::size_t w = static_cast<std::size_t>(b.width);
    for (int y = tfp.y_start; y < tfp.y_end; y += tfp.int_arg1)
    {
        const std::uint16_t* in = b.source + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = b.mask + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            out[x] = pixel(in + 3 * x);
    }
    g_block.finished.fetch_add(1);
}

// A mask over all rows, written to the caller's mask only once every row is done, so that an
// abort leaves it as it was. `prepare` fills the tables and limits the task reads (false on abort);
// `line` is the verbose line with the time of the whole pass.
template <typename Prepare>
int MaskPass(MP_TaskFunc task, const unsigned short* source, unsigned short* mask, int width, int height,
             const char* line, Prepare&& prepare)
{
    if (!source || !mask) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Taken before prepare runs, since that already writes the shared block and tables.
    QMutexLocker lock(&MP_EngineMutex());
    const double start = MP_GetTimerCount();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto scratch = Scratch(pixels);
    if (!scratch) return MP_OUTOFMEMORY;
    if (!prepare()) return MP_ABORTED;
    g_block.width = width;
    g_block.height = height;
    g_block.source = source;
    g_block.mask = scratch.get();
    const bool done = RunStep(task, InterleavedRows(height));
    // The block must not keep pointers to the caller's image or to the scratch mask, which is
    // freed on return.
    g_block.source = nullptr;
    g_block.mask = nullptr;
    if (!done) return MP_ABORTED;
    std::memcpy(mask, scratch.get(), pixels * sizeof(std::uint16_t));
    if (MP_UI_GetVerbose()) std::printf(line, MP_GetElapsedMs(start));
    return MP_SUCCESS;
}
} // namespace

void SCMEffectParams::Reset()
{
    const int keep = kind;
    *this = SCMEffectParams();
    kind = keep;
}

// Compares the buffers by address, not by content, so changed pixels in the same buffer still
// count as equal. The kind is not compared.
bool SCMEffectParams::IsEqual(const SCMEffectParams& o) const
{
    if (width != o.width || height != o.height || source != o.source || destination != o.destination)
        return false;
    for (int i = 0; i < MP_CM_LAYERS; ++i)
        if (active[i] != o.active[i] || hueFrom[i] != o.hueFrom[i] || hueTo[i] != o.hueTo[i] ||
            satFrom[i] != o.satFrom[i] || satTo[i] != o.satTo[i] ||
            valueThreshold[i] != o.valueThreshold[i] || softness[i] != o.softness[i] ||
            invert[i] != o.invert[i] || dstHue[i] != o.dstHue[i] || dstSat[i] != o.dstSat[i] ||
            dstValue[i] != o.dstValue[i] || dstSatContrast[i] != o.dstSatContrast[i] ||
            dstValueContrast[i] != o.dstValueContrast[i])
            return false;
    return true;
}

SCMLayerShifts MP_CM_LayerShifts(const SCMEffectParams& p, int i)
{
    const float from = p.hueFrom[i], to = p.hueTo[i];
    // The middle of a range through red lies on the far side of the wrap: 0.9 to 0.1 gives (0.9 +
    // 0.1 + 1) / 2 = 1, which fmod turns into 0.
    const float centre = to >= from ? (from + to) * 0.5f : std::fmod((from + to + 1.0f) * 0.5f, 1.0f);
    SCMLayerShifts s;
    s.hueShift = p.dstHue[i] - centre;
    // The distance from the middle of the range grows with the width of the range: 0.2 to 0.6 with
    // target 0.5 gives 0.1 * 1.2 = 0.12.
    s.satShift =
        (p.dstSat[i] - (p.satFrom[i] + p.satTo[i]) * 0.5f) * ((p.satTo[i] - p.satFrom[i]) * 0.5f + 1.0f);
    s.valueShift = p.dstValue[i] - p.valueThreshold[i];
    // Slider 0.5 gives the neutral contrast 1. The root softens values below that: slider 0.125
    // gives 0.25 and then 0.5. The value contrast follows the same pattern, also with 1 at slider
    // 0.5.
    s.satContrast = 2.0f * p.dstSatContrast[i];
    if (s.satContrast < 1.0f) s.satContrast = std::sqrt(s.satContrast);
    s.valueContrast = p.dstValueContrast[i] * 1.9f + 0.05f;
    if (s.valueContrast < 1.0f) s.valueContrast = std::sqrt(s.valueContrast);
    return s;
}

void MP_TaskCMValueTable(TaskFuncParams tfp)
{
    const float t = g_block.valueThreshold;
    const float divisor = std::max(0.001f, t);
    for (int v = tfp.x_start; v < tfp.x_end; ++v)
    {
        const float value = static_cast<float>(v) / 65535.0f;
        // Values at or above the threshold weigh 1. Below it the weight drops slowly at first:
        // threshold 0.5 and value 0.25 give e = 0.5 and weight 0.9375. The floor of the divisor
        // avoids a division by zero at threshold 0.
        const float e = t > value ? (t - value) / divisor : 0.0f;
        g_valueTable[v] = 1.0f - e * e * e * e;
    }
    g_block.finished.fetch_add(1);
}

void MP_TaskCMCreateRGBTable(TaskFuncParams tfp)
{
    const SCMTaskBlock& b = g_block;
    const float sSoft = b.softness * 0.5f;
    const float hSoft = sSoft / 6.2831855f;
    float hueFrom = b.hueFrom, hueTo = b.hueTo, offset = 0.0f;
    // Rotate the hues so that the soft band never crosses red.
    if (hueFrom > hueTo || hueTo + hSoft >= 1.0f)
    {
        // Moves the lower edge of the band to 0. With softness 0.2, hSoft is about 0.016, so a
        // range of 0.9 to 0.1 becomes 0.016 to 0.216, and each table hue gets the same offset
        // below.
        offset = hSoft + 1.0f - hueFrom;
        hueTo += offset;
        if (hueTo >= 1.0f) hueTo -= 1.0f;
        hueFrom = hSoft;
    }
    else if (hueFrom - hSoft < 0.0f)
    {
        offset = hSoft - hueFrom;
        hueTo += offset;
        if (hueTo >= 1.0f) hueTo -= 1.0f;
        hueFrom = hSoft;
    }
    const std::uint16_t* hsv = MP_CM_GetRGBToHSVEntry(0);
    // Each task owns whole red levels of 16384 entries, so no two tasks write the same entry.
    for (int r = tfp.x_start; r < tfp.x_end; ++r)
        for (int gb = 0; gb < kLevels * kLevels; ++gb)
        {
            const int index = r * kLevels * kLevels + gb;
            const std::uint16_t* e = hsv + static_cast<std::size_t>(index) * 3;
            float h = e[0] / 65535.0f + offset;
            if (h >= 1.0f) h -= 1.0f;
            const float s = e[1] / 65535.0f;
            float weight = 0.0f;
            // With softness 0 this test equals the core test below, so SoftFactor is never called
            // with a band of width 0.
            if (h >= hueFrom - hSoft && h <= hueTo + hSoft && s >= b.satFrom - sSoft && s <= b.satTo + sSoft)
            {
                float range = 1.0f;
                if (!(h >= hueFrom && h <= hueTo && s >= b.satFrom && s <= b.satTo))
                    range = CombinedFactor(SoftFactor(h, hueFrom, hueTo, hSoft),
                                           SoftFactor(s, b.satFrom, b.satTo, sSoft));
                weight = range * g_valueTable[e[2]];
            }
            // Inverted after the value weight, so that dark colours which lost weight in the
            // selection gain it in the inverse.
            if (b.invert) weight = 1.0f - weight;
            g_weights[index] = static_cast<std::uint16_t>(weight * 65535.0f);
        }
    g_block.finished.fetch_add(1);
}

void MP_TaskCMMaskBySelection(TaskFuncParams tfp)
{
    MaskRows(tfp, [](const std::uint16_t* p) { return g_weights[TableIndex(p)]; });
}

void MP_TaskCMMaskByPickability(TaskFuncParams tfp)
{
    const SCMTaskBlock& b = g_block;
    MaskRows(tfp,
             [&b](const std::uint16_t* p)
             {
                 float s, v;
                 MP_RGBToSV(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &s, &v);
                 // The limits are inclusive. The mask is 0 where the pixel may be picked and 65535
                 // elsewhere, taken from the exact colour and not from the coarse table.
                 const bool pickable = s >= b.satMin && s <= b.satMax && v >= b.valMin && v <= b.valMax;
                 return static_cast<std::uint16_t>(pickable ? 0 : 0xFFFF);
             });
}

void MP_TaskCMCalcLayer(TaskFuncParams tfp)
{
    const SCMTaskBlock& b = g_block;
    const std::size_t w = static_cast<std::size_t>(b.width);
    for (int y = tfp.y_start; y < tfp.y_end; y += tfp.int_arg1)
    {
        const std::size_t row = static_cast<std::size_t>(y) * w * 3;
        // The first layer reads the source; later ones work in place on the image. Their weights
        // are therefore looked up from colours the earlier layers have already changed.
        const std::uint16_t* in = (b.first ? b.source : b.image) + row;
        std::uint16_t* out = b.image + row;
        for (std::size_t x = 0; x < w; ++x)
        {
            const std::uint16_t* p = in + 3 * x;
            std::uint16_t* q = out + 3 * x;
            const float weight = g_weights[TableIndex(p)] / 65535.0f;
            if (weight <= 0.0f)
            {
                // The image starts uninitialised, so the first layer has to fill in unselected
                // pixels too. For later layers they are already there.
                if (b.first) std::memcpy(q, p, 6);
                continue;
            }
            // Copied out first, because p and q are the same pixel from the second layer on.
            const float input[3] = {p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f};
            float h, s, v;
            MP_RGBToHSV(input[0], input[1], input[2], &h, &s, &v);
            h += b.hueShift;
            // One step either way is enough for a shift between -1 and 1.
            if (h < 0.0f) h += 1.0f;
            if (h >= 1.0f) h -= 1.0f;
            // The contrast turns around 0.5: contrast 2 takes a shifted saturation of 0.7 to 0.9.
            s = Clamp01(b.satContrast * ((s + b.satShift) - 0.5f) + 0.5f);
            v = Clamp01(v + b.valueShift);
            float shifted[3];
            MP_HSVToRGB(h, s, v, &shifted[0], &shifted[1], &shifted[2]);
            // The value contrast acts on the shifted RGB samples and not on v. It can leave 0..1,
            // and To16 clamps only after the mix with the input.
            for (int c = 0; c < 3; ++c)
                q[c] = To16(input[c] * (1.0f - weight) +
                            ((shifted[c] - 0.5f) * b.valueContrast + 0.5f) * weight);
        }
    }
    g_block.finished.fetch_add(1);
}

void MP_CM_CreateValueTable(float valueThreshold)
{
    QMutexLocker lock(&MP_EngineMutex());
    BuildValueTable(valueThreshold);
}

// Takes the value weights from the table as it stands, so MP_CM_CreateValueTable has to be called
// with the same threshold beforehand.
void MP_CM_CreateRGBTable(float hueFrom, float hueTo, float satFrom, float satTo, float valueThreshold,
                          float softness, int invert)
{
    QMutexLocker lock(&MP_EngineMutex());
    BuildRGBTable({hueFrom, hueTo, satFrom, satTo, valueThreshold, softness, invert});
}

int MP_CM_CreateGrey16MaskBySelection(float hueFrom, float hueTo, float satFrom, float satTo,
                                      float valueThreshold, float softness, int invert,
                                      const unsigned short* sourceRGB48, unsigned short* mask, int width,
                                      int height)
{
    return MaskPass(MP_TaskCMMaskBySelection, sourceRGB48, mask, width, height,
                    "%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n",
                    [&]
                    {
                        // The order matters, as the second table reads the first; an abort during
                        // the first skips the second.
                        return BuildValueTable(valueThreshold) &&
                               BuildRGBTable(
                                   {hueFrom, hueTo, satFrom, satTo, valueThreshold, softness, invert});
                    });
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const unsigned short* sourceRGB48, unsigned short* mask, int width,
                                        int height)
{
    return MaskPass(MP_TaskCMMaskByPickability, sourceRGB48, mask, width, height,
                    " %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n",
                    [&]
                    {
                        g_block.satMin = satMin;
                        g_block.satMax = satMax;
                        g_block.valMin = valMin;
                        g_block.valMax = valMax;
                        return true;
                    });
}

int MP_UI_CalcCMEffects(SCMEffectParams* params)
{
    QMutexLocker lock(&MP_EngineMutex());
    const double start = MP_GetTimerCount();
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose)
    {
        std::printf("%s\r\n", std::string(51, '-').c_str());
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetElapsedMs(g_lastCalcEnd));
    }
    if (!params || !params->source || !params->destination) return MP_ZEROPOINTER;
    const int width = params->width, height = params->height;
    const std::size_t samples =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3 : 0;

    bool any = false;
    for (int i = 0; i < MP_CM_LAYERS; ++i)
        any = any || params->active[i] != 0;
    if (!any || samples == 0)
    {
        // Without an active layer the picture passes unchanged, and when both buffers are one
        // there is nothing to copy.
        if (samples && params->source != params->destination)
            std::memcpy(params->destination, params->source, samples * sizeof(std::uint16_t));
    }
    else
    {
        // The layers work on an image of their own that reaches the destination only when every
        // layer has run: a pass stopped by the abort switch leaves the destination as it was.
        auto work = Scratch(samples);
        if (!work) return MP_OUTOFMEMORY;
        g_block.params = params;
        g_block.width = width;
        g_block.height = height;
        g_block.source = params->source;
        g_block.image = work.get();
        g_block.first = 1;
        bool done = true;
        for (int i = 0; i < MP_CM_LAYERS && done; ++i)
        {
            if (!params->active[i]) continue;
            g_block.layer = i;
            const double tableStart = MP_GetTimerCount();
            // All layers share the two tables, so they are rebuilt for each active layer before
            // its pass.
            done = BuildValueTable(params->valueThreshold[i]) &&
                   BuildRGBTable({params->hueFrom[i], params->hueTo[i], params->satFrom[i], params->satTo[i],
                                  params->valueThreshold[i], params->softness[i], params->invert[i]});
            if (!done) break;
            if (verbose)
                std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i,
                            MP_GetElapsedMs(tableStart));
            const SCMLayerShifts s = MP_CM_LayerShifts(*params, i);
            g_block.hueShift = s.hueShift;
            g_block.satShift = s.satShift;
            g_block.valueShift = s.valueShift;
            g_block.satContrast = s.satContrast;
            g_block.valueContrast = s.valueContrast;
            const double layerStart = MP_GetTimerCount();
            done = RunStep(MP_TaskCMCalcLayer, InterleavedRows(height));
            if (verbose && done)
                std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_GetElapsedMs(layerStart));
            // Cleared only after a layer has run. Inactive layers are skipped above without
            // touching it, so the first active layer is the one that reads the source, whatever
            // its index.
            g_block.first = 0;
        }
        // Done ahead of the abort exit, since the work image is freed on either way out.
        g_block.params = nullptr;
        g_block.source = nullptr;
        g_block.image = nullptr;
        if (!done) return MP_ABORTED;
        std::memcpy(params->destination, work.get(), samples * sizeof(std::uint16_t));
    }
    if (verbose) std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(start));
    g_lastCalcEnd = MP_GetTimerCount();
    return MP_SUCCESS;
}

// The weight of a single colour in 0..1, computed directly in floats. It touches neither the
// tables nor the shared block, so it needs no lock, and it can differ slightly from a mask, whose
// weights are rounded to the 7-bit grid.
float MP_CM_GetSelectionWeight(float r, float g, float b, float hueFrom, float hueTo, float satFrom,
                               float satTo, float valueThreshold, float softness, int invert, int trace)
{
    float h, s, v;
    MP_RGBToHSV(r, g, b, &h, &s, &v);
    const float inHueFrom = hueFrom, inHueTo = hueTo;
    // A range through red is turned so that it starts at 0.
    if (hueFrom > hueTo)
    {
        // A range of 0.9 to 0.1 becomes 0 to 0.2, and a hue of 0.05 moves along to 0.15.
        h += 1.0f - hueFrom;
        if (h >= 1.0f) h -= 1.0f;
        hueTo += 1.0f - hueFrom;
        hueFrom = 0.0f;
    }
    float weight;
    if (h >= hueFrom && h <= hueTo && s >= satFrom && s <= satTo)
        weight = 1.0f;
    else if (softness <= 0.0f)
        weight = 0.0f;
    else
    {
        const float sSoft = softness * 0.5f;
        const float hSoft = sSoft / 6.2831855f;
        // Brings a hue from across red next to the range: for 0 to 0.2 with hSoft 0.016, hue 0.99
        // becomes -0.01 and falls in the lower band. A hue far from both edges is moved down and
        // then back up again.
        if (h > hueTo + hSoft) h -= 1.0f;
        if (h < hueFrom - hSoft) h += 1.0f;
        if (h > hueFrom - hSoft && h < hueTo + hSoft && s > satFrom - sSoft && s < satTo + sSoft)
            weight =
                CombinedFactor(SoftFactor(h, hueFrom, hueTo, hSoft), SoftFactor(s, satFrom, satTo, sSoft));
        else
            weight = 0.0f;
    }
    if (weight > 0.0f && valueThreshold > v)
    {
        // The same falloff as in the value table, worked out for this one value.
        const float e = (valueThreshold - v) / (valueThreshold <= 0.001f ? 0.001f : valueThreshold);
        weight *= 1.0f - e * e * e * e;
    }
    if (invert) weight = 1.0f - weight;
    if (trace)
    {
        std::printf("%s \r\n", std::string(68, '-').c_str());
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", inHueFrom, inHueTo, satFrom, satTo, v,
                    softness);
        float th, ts, tv;
        // Converted again for the trace, because h may have been turned or wrapped above.
        MP_RGBToHSV(r, g, b, &th, &ts, &tv);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, th, ts, tv);
    }
    return weight;
}

std::uint16_t MP_CM_GetRGBTableEntry(int index)
{
    // Before the first build the table is empty, so every index gives 0.
    if (index < 0 || index >= static_cast<int>(g_weights.size())) return 0;
    return g_weights[index];
}

float MP_CM_GetValueTableEntry(int value)
{
    if (value < 0 || value > 65535) return 0.0f;
    return g_valueTable[value];
}
