/*
 * Builds a rosette by repeatedly laying a turned copy of the picture over itself and keeping the
 * brighter value of each channel. MP_KaleidoskopAtTime derives turn, twist, zoom and centre into
 * the context, fills the sine table, and runs the passes back and forth between two work images.
 * The last pass is then stretched in contrast in place and blended with the untouched source into
 * the destination. Passes depend on each other and run strictly one after another; the rows inside
 * a pass are independent.
 */
#include "engine/art/kaleido.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/bwpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
constexpr int kLayer = 5;
constexpr int kGeometry = 6;
constexpr float kSineStep = 9.587526437826455e-05f; // 2 pi / 65535
constexpr float kTableUnit = 10430.378f;            // 65536 / (2 pi)

// The context's derived values.
enum
{
    kTurn,  // theta0
    kTwist, // w, radians per pixel of distance
    kShrink, // 0.9995 / z
    kCentreX,
    kCentreY,
};
} // namespace

void MP_TaskFillSineLUT_Kaleidoskop(TaskFuncParams tfp)
{
    // The table has 65536 entries and is shared with other effects that put their own curves in
    // it, so it has to be filled again for every run.
    const int start = std::max(tfp.y_start, 0);
    const int end = std::min(tfp.y_end, 65536);
    for (int i = start; i < end; ++i)
        MP_SharedPowerTable[i] = static_cast<float>(std::sin(static_cast<double>(i) * kSineStep));
}

void MP_TaskKaleidoskop(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const float* table = MP_SharedPowerTable;
    const float cx = c.amount[kCentreX], cy = c.amount[kCentreY];
    const float theta0 = c.amount[kTurn], twist = c.amount[kTwist], shrink = c.amount[kShrink];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float dy = static_cast<float>(y) - cy;
        std::uint16_t* out = c.work + static_cast<std::size_t>(y) * c.width * 3;
        const std::uint16_t* own = c.source + static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
        {
            const float dx = static_cast<float>(x) - cx;
            const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy)) * shrink;
            const float theta = static_cast<float>(std::atan2(dy, dx)) + theta0 + d * twist;
            const int i = MP_LevelOf(theta * kTableUnit);
            // The cosine is the sine a quarter of the table further on, and the mask wraps the
            // index: i = 60000 reads entry 76384 - 65536 = 10848.
            const float sn = table[i], cs = table[(i + 16384) & 65535];
            int s[3];
            // The direction (-sn, cs) lies a quarter turn beyond theta and cancels the quarter
            // turn contained in kTurn. What remains is a turn of -2 pi / N plus the share of the
            // video time. Change one of the two and the copies no longer close the circle.
            MP_SampleRGB48WrapBilinearInt(cx - sn * d, cy + cs * d, c.width, c.height, c.source, &s[0], &s[1],
                                          &s[2]);
            // The sample may come from anywhere in the source, so source and work must be
            // different images; otherwise rows already written would be sampled again.
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = static_cast<std::uint16_t>(std::max<int>(s[k], own[3 * x + k]));
        }
    }
}

int MP_KaleidoskopAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         Params* params, float videoTime)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    const int N = MP_SliderInt(p[0][0] * 13.0f + 3.05f + 0.001f, 3, 16);
    const float scale = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    const float pi = 3.1415927f;
    // For N = 4 and time 0 the bracket is 1 - 0.75 - 0.75 = -0.5, which is -pi; with the quarter
    // turn added by the sampling this leaves -pi / 2, one fourth of a circle.
    c.amount[kTurn] =
        (1.0f - (0.5f / static_cast<float>(N) * 2.0f + 0.5f) - 0.75f) * 2.0f * pi + 0.37f * videoTime;
    c.amount[kTwist] = (1.0f - p[1][0] - 0.5f) * 0.0007f / scale;
    // A negative zoom slider has no real power: it counts as 0.
    const float z = static_cast<float>(std::pow(std::max(p[2][0], 0.0f), 1.8f)) + 1.0f;
    c.amount[kShrink] = static_cast<float>(0.9995 / z);
    c.amount[kCentreX] = p[4][0] * static_cast<float>(width);
    c.amount[kCentreY] = p[4][1] * static_cast<float>(height);

    MP_WorkImage a(width, height), b(width, height);
    if (!a.image || !b.image) return MP_OUTOFMEMORY;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillSineLUT_Kaleidoskop, tfp)) return MP_ABORTED;
    const MP_RowVariants pass{MP_TaskKaleidoskop, MP_TaskKaleidoskop, MP_TaskKaleidoskop, MP_TaskKaleidoskop};
    std::uint16_t* last = nullptr;
    // Each pass adds one more turned copy to what the previous one gathered, so N - 1 passes give
    // N copies, counting the unturned picture. Pass 0 reads the source and writes b, pass 1 reads
    // b and writes a, pass 2 reads a again. N is at least 3, so last is always set after the loop.
    for (int k = 0; k <= N - 2; ++k)
    {
        c.source = k == 0 ? source : (k % 2 ? b.image : a.image);
        last = k % 2 ? a.image : b.image;
        c.work = last;
        if (!MP_RunRowRounds(pass, false, tfp, width, height, 0)) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(k + 1) * 0.8f / static_cast<float>(N));
    }

    // The stretch works on the last pass in place, so that what is blended is always that pass,
    // stretched or (when the stretch cannot run) as it stands.
    auto copy = std::make_unique<Params>(*params);
    // These values go into a copy because the finish step below still reads the caller's own
    // parameters.
    copy->p[0][0] = 0.99f * p[3][0] + 0.01f;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    std::fill(std::begin(copy->p[2]), std::end(copy->p[2]), 0.0f);
    // The stretch reports its own progress: within the share between the passes and 0.9.
    const float start = g_OperationProgressStart, span = g_OperationProgressSpan;
    const float passes = static_cast<float>(N - 1) * 0.8f / static_cast<float>(N);
    g_OperationProgressStart = start + span * passes;
    g_OperationProgressSpan = span * (0.9f - passes);
    const int stretched = MP_calcPixelWeighedBW(width, height, last, last, 6, 6, copy.get());
    // Put back before the abort check, so that the global progress range is right again on every
    // way out.
    g_OperationProgressStart = start;
    g_OperationProgressSpan = span;
    if (stretched == MP_ABORTED || MP_UI_GetAbort()) return MP_ABORTED;
    MP_ReportOperationProgress(0.9f);
    const int result = MP_FinishEffect(width, height, source, last, destination, params, kLayer, kGeometry);
    MP_ReportRangeEnd();
    return result;
}

int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, Params* params)
{
    return MP_KaleidoskopAtTime(width, height, source, destination, params, MP_GetVideoTime());
}
