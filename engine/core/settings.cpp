/*
 * Holds the engine's process-wide settings as file-local variables behind getter and setter
 * functions, so that worker tasks can read a value while another thread changes it. Most setters
 * store what they are given; some first limit it to a range, normalise it or pick a fallback. A
 * few functions do more: one loads a whole set of alignment parameters, others step random number
 * sequences, mix colours or fit picture sizes. The calculation-running and ending flags share one
 * lock, so that whichever is set second raises the abort. At the end, a single list of the
 * variables drives both saving to and restoring from a flat vector of 64-bit words, and the order
 * of that list is the layout of the vector.
 */
#include "engine/core/settings.h"

#include "engine/core/defs.h"
#include "engine/core/settings_state.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
// Settings are read by worker tasks while the GUI thread may set them: each is a single
// word read and written without ordering, as a plain load in pixel loops.
template <typename T> class Value
{
public:
    constexpr Value(T v) : m_v(v) {}
    // Relaxed order makes each value whole but says nothing about others: a reader that sees one
    // new setting may still see the old value of another set before it. Settings that must be seen
    // together need their own lock, as the ending and running flags have.
    T get() const { return m_v.load(std::memory_order_relaxed); }
    void set(T v) { m_v.store(v, std::memory_order_relaxed); }

private:
    std::atomic<T> m_v;
};

Value<int> g_calcMode{MP_CALCMODE_NONE};
Value<int> g_calcForceMode{0};
// Indexed by calculation mode, 0 to 3. An entry of 0 makes MP_UI_SetCalcMode treat modes 2 and 3
// as unavailable.
Value<double> g_maxMemAlloc[4] = {0.0, 0.0, 0.0, 0.0};
Value<int> g_threadCount{1};
Value<int> g_pixelsPerKernelPack{8192};
Value<float> g_quality{0.5f};
Value<int> g_loopstep{1};
Value<float> g_kernelExponent{4.0f};
Value<float> g_sampleRate{0.65f};
// The three weights add up to 1, the same rule MP_UI_SetLuminanceWeights keeps for positive input.
Value<float> g_lumR{0.3333f};
Value<float> g_lumG{0.3334f};
Value<float> g_lumB{0.3333f};
// This pair is what MP_UI_SetEdgeProtection(0) would store: exponent 1 - 0.7 * 0 = 1 and
// multiplier 0.
Value<float> g_edgeProtectExp{1.0f};
Value<float> g_edgeProtectMul{0.0f};
Value<int> g_panoramaMode{0};
Value<float> g_animCount{0.0f};
Value<int> g_preFilterFlags{0};
Value<int> g_tm3dStrength{0};
Value<int> g_tmMultipleMode{0};
Value<float> g_optimizeExponent{1.7f};
Value<float> g_gamma{2.2f};
Value<int> g_showClipping{0};
Value<float> g_mergeParameter{1.0f};
Value<int> g_mergeFlag{0};

Value<float> g_previewSize{1.0f};
Value<int> g_previewSizeMode{0};
Value<float> g_seriesScaling{1.0f};
Value<int> g_alignJobsFlag{0};
Value<int> g_alignPanoramaMode{0};
Value<int> g_deGhostLocal{1};
Value<int> g_deGhostLocalMethod{0};
Value<int> g_compressionLevel{1};
Value<int> g_fileCompression{1};
Value<int> g_parallelJobs{1};
Value<int> g_undoSave{1};

Value<int> g_verbose{1};
Value<int> g_abort{0};

Value<int> g_backgroundColor{0x2E2E2E};
Value<int> g_mainColor{0x5E5E5E};
Value<int> g_mainColorLight{0x2E2E2E};
Value<int> g_curveColor{0x8F8F8F};

Value<int> g_previewSmooth{1};
Value<int> g_pickerGrid{4};
Value<int> g_pickerHandleSize{4};
// Starts at 1 and is doubled once per halving in MP_UI_LimitImageSize, so it is a power of two.
Value<int> g_imageSizeDivisor{1};

Value<int> g_rawLoaded{1};
Value<int> g_resultModified{1};
Value<int> g_importActive{0};
Value<int> g_filmTypePrePost{1};
Value<int> g_sliderPressed{0};
Value<int> g_sliderReleased{0};
Value<int> g_exposureEditMode{0};
Value<int> g_calculationRunning{0};
Value<int> g_batchMode{0};
Value<int> g_stencilActive{1};
Value<int> g_selectivePainterActive{0};
Value<int> g_selectivePainterOpen{0};
Value<int> g_paintStepFlag{0};
Value<int> g_creatingPreviews{0};
Value<float> g_previewCreationProgress{0.0f};
Value<float> g_previewCreationTime{0.0f};
Value<int> g_isProject{1};
Value<int> g_ppDockMode{0};

Value<int> g_radiusDisplay{0};
Value<int> g_sourceIsFloat{0};
Value<int> g_hdrStageFlag{0};
Value<int> g_hdrCalcFlag{0};
Value<float> g_pressedSliderValue{0.0f};
Value<float> g_sliderPaintValue{0.0f};
Value<int> g_textColor{0xFFFFFF};
Value<float> g_styleShade{0.0f};
Value<int> g_boxColor{0};
Value<int> g_frameColor{0};
Value<int> g_mainWindowFlag{0};
Value<int> g_processingMainImage{0};

Value<int> g_heatmapFlag{0};
Value<int> g_deGhostRunning{0};
Value<int> g_keepScratchBuffer{0};

// The generators are used from one thread at a time (effects draw before starting tasks).
std::uint32_t g_randomSeed = 2134756169u;
// Each stream starts from seed 0, so streams that were not seeded apart yield the same numbers.
std::uint32_t g_randomStreams[MP_RANDOM_STREAMS] = {};

int ClampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
float ClampFloat(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
// Guards the indexing of g_maxMemAlloc; the 4 must match the length of that array.
bool ValidMode(int mode)
{
    return mode >= 0 && mode < 4;
}
} // namespace

// These are plain variables, not Value objects, because other code reads them directly through the
// extern declarations. The starting values equal those that MP_UI_SetAlignQuality loads for
// quality 1.
int MP_align_mtb_size = 4;
int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_abtastrate = 37;
int MP_align_scroll_stallsteps = 30;
int MP_align_detail_stallsteps = 30;
int MP_align_scroll_innerstallsteps = 2147483647;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
float MP_align_rotate_centerspan = 1.0f;
int MP_align_rotate_singleskip = 1;
int MP_align_zoom_centerabtastrate = 100;
int MP_align_rotate_centerabtastrate = 100;
float MP_align_pass_minimum_improvement = 0.002f;
int MP_align_passes = 5;

// Calculation

int MP_UI_GetCalcMode() { return g_calcMode.get(); }
// Picks the best mode the machine offers up to the requested kind, judged by the memory limits
// stored so far. The limits must therefore be set first; changing them later does not revisit the
// choice. A kind outside 1 to 3 leaves the current mode as it is.
void MP_UI_SetCalcMode(int kind)
{
    switch (kind)
    {
    case 1:
        g_calcMode.set(MP_CALCMODE_CPU);
        break;
    case 2:
        // Falls back to the plain CPU mode when no memory limit is known for mode 2.
        g_calcMode.set(g_maxMemAlloc[2].get() > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
        break;
    case 3:
        // Tries mode 3, then 2, then the CPU. With a limit of 0 for mode 3 and 1000000000 for mode
        // 2, the result is MP_CALCMODE_OPENCL_CPU.
        if (g_maxMemAlloc[3].get() > 0.0)
            g_calcMode.set(MP_CALCMODE_OPENCL_GPU);
        else if (g_maxMemAlloc[2].get() > 0.0)
            g_calcMode.set(MP_CALCMODE_OPENCL_CPU);
        else
            g_calcMode.set(MP_CALCMODE_CPU);
        break;
    default:
        break;
    }
}
int MP_UI_GetCalcForceMode() { return g_calcForceMode.get(); }
void MP_UI_SetCalcForceMode(int mode) { g_calcForceMode.set(mode); }
// An unknown mode reads as 0.0, the same answer as a mode whose limit was not set.
double MP_UI_GetMaxMemAllocSize(int mode) { return ValidMode(mode) ? g_maxMemAlloc[mode].get() : 0.0; }
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (ValidMode(mode))
        g_maxMemAlloc[mode].set(bytes);
}
// Divides the byte limit by 12 and then by a million: 1200000000 bytes give 100.0. An unknown mode
// gives 0.0.
double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }
int MP_UI_GetThreadCount() { return g_threadCount.get(); }
// Keeps the count at 1 or more, so that code dividing work by it has no zero to deal with.
void MP_SetThreadCount(int count) { g_threadCount.set(count < 1 ? 1 : count); }
int MP_UI_GetPixelsPerKernelPack() { return g_pixelsPerKernelPack.get(); }
void MP_UI_SetPixelsPerKernelPack(int pixels) { g_pixelsPerKernelPack.set(pixels); }
float MP_UI_GetQuality() { return g_quality.get(); }
void MP_UI_SetQuality(float quality) { g_quality.set(quality); }
// There is no setter for this one; only the defaults and a restored snapshot write it.
int MP_UI_GetLoopstep() { return g_loopstep.get(); }
float MP_UI_GetKernelExponent() { return g_kernelExponent.get(); }
void MP_UI_SetKernelExponent(float exponent) { g_kernelExponent.set(exponent); }
float MP_UI_GetSampleRate() { return g_sampleRate.get(); }
void MP_UI_SetSampleRate(float rate) { g_sampleRate.set(rate); }
// Any of the pointers may be null when that weight is not wanted. The weights are loaded one by
// one, so a call that overlaps a change can return a mix of old and new.
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b)
{
    if (r)
        *r = g_lumR.get();
    if (g)
        *g = g_lumG.get();
    if (b)
        *b = g_lumB.get();
}
// Turns arbitrary factors into weights that sum to 1: 2, 1, 1 become 0.5, 0.25, 0.25.
void MP_UI_SetLuminanceWeights(float r, float g, float b)
{
    // A negative weight would let a luminance reach past 65535, the end of the tables it indexes.
    r = r > 0.0f ? r : 0.0f;
    // The test is written as "greater than 0" so that a NaN, which fails every comparison, also
    // ends up as 0.
    g = g > 0.0f ? g : 0.0f;
    b = b > 0.0f ? b : 0.0f;
    const float s = r + g + b;
    // If no weight is positive, the division is skipped and all three are stored as 0, which
    // avoids 0 / 0.
    if (s > 0.0f)
    {
        r /= s;
        g /= s;
        b /= s;
    }
    g_lumR.set(r);
    g_lumG.set(g);
    g_lumB.set(b);
}
// Derives two values from one strength: the multiplier is e itself, and the exponent falls from 1
// at e = 0 to 0.3 at e = 1. The power rises steeply near 0, so small strengths already lower the
// exponent noticeably. e must not be negative, since a negative base with the power 0.4 has no
// real result.
void MP_UI_SetEdgeProtection(float e)
{
    g_edgeProtectMul.set(e);
    g_edgeProtectExp.set(static_cast<float>(1.0 - 0.7 * std::pow(static_cast<double>(e), 0.4)));
}
float MP_UI_GetEdgeProtectExp() { return g_edgeProtectExp.get(); }
float MP_UI_GetEdgeProtectMul() { return g_edgeProtectMul.get(); }
int MP_UI_GetPanoramaMode() { return g_panoramaMode.get(); }
void MP_UI_SetPanoramaMode(int on) { g_panoramaMode.set(on); }
float MP_UI_GetAnimCount() { return g_animCount.get(); }
void MP_UI_SetAnimCount(float count) { g_animCount.set(count); }
int MP_UI_GetPreFilterFlags() { return g_preFilterFlags.get(); }
void MP_UI_SetPreFilterFlags(int flags) { g_preFilterFlags.set(flags); }
int MP_UI_GetTM3dStrength() { return g_tm3dStrength.get(); }
// Only the lower end is limited; large strengths are stored as given.
void MP_UI_SetTM3dStrength(int strength) { g_tm3dStrength.set(strength < 0 ? 0 : strength); }
int MP_UI_GetToneMappingMultipleMode() { return g_tmMultipleMode.get(); }
void MP_UI_SetToneMappingMultipleMode(int mode) { g_tmMultipleMode.set(mode); }
float MP_UI_GetOptimizeExponent() { return g_optimizeExponent.get(); }
// Hands out fixed values: 4, 3, 1 and then ten zeros. Every pointer is written without a test, so
// none may be null.
void MP_GetIterativeTMSettings(int* i0, float* f1, float* f2, float* f3, float* f4, float* f5, float* f6,
                               float* f7, float* f8, float* f9, float* f10, float* f11, float* f12)
{
    *i0 = 4;
    *f1 = 3.0f;
    *f2 = 1.0f;
    float* rest[] = {f3, f4, f5, f6, f7, f8, f9, f10, f11, f12};
    for (float* f : rest)
        *f = 0.0f;
}
float MP_UI_GetGamma() { return g_gamma.get(); }
// The lower bound keeps gamma above zero, so that 1 / gamma stays finite.
void MP_UI_SetGamma(float gamma) { g_gamma.set(ClampFloat(gamma, 0.01f, 9.99f)); }
int MP_UI_GetShowClipping() { return g_showClipping.get(); }
void MP_UI_SetShowClipping(int on) { g_showClipping.set(on); }
float MP_UI_GetMergeParameter() { return g_mergeParameter.get(); }
void MP_UI_SetMergeParameter(float value) { g_mergeParameter.set(ClampFloat(value, 0.0f, 31.0f)); }
int MP_UI_GetMergeFlag() { return g_mergeFlag.get(); }
void MP_UI_SetMergeFlag(int on) { g_mergeFlag.set(on); }

// Exposure series, alignment and data files

float MP_UI_GetPreviewSize() { return g_previewSize.get(); }
void MP_UI_SetPreviewSize(float megapixels) { g_previewSize.set(megapixels < 0.1f ? 0.1f : megapixels); }
int MP_UI_GetPreviewSizeMode() { return g_previewSizeMode.get(); }
void MP_UI_SetPreviewSizeMode(int mode) { g_previewSizeMode.set(mode); }
float MP_UI_GetSeriesScaling() { return g_seriesScaling.get(); }
void MP_UI_SetSeriesScaling(float scaling) { g_seriesScaling.set(ClampFloat(scaling, 0.0f, 1.0f)); }
int MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }
// Accepts 2, 4 and 6; any other size becomes 4. The size is independent of the quality level,
// which reports it but does not change it.
void MP_UI_SetAlignMTBSize(int size)
{
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    if (MP_UI_GetVerbose())
    {
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
        std::fflush(stdout);
    }
}

// Loads the alignment parameters for quality 0 to 4 and returns the sampling rate chosen, for
// example 80 for level 0 and 200 for level 4. Any other level is treated as 1. The targets are
// plain variables, so the call must not overlap an alignment that reads them.
int MP_UI_SetAlignQuality(int q)
{
    if (q < 0 || q > 4)
        q = 1;
    // Each table has one entry per quality level, and q has been brought into 0 to 4 before it is
    // used as an index. A new level needs an entry in every table and a wider range check above.
    static const float scrollRadius[5] = {0.06f, 0.1f, 0.16f, 0.24f, 0.3f};
    static const int scrollStallSteps[5] = {20, 30, 40, 50, 70};
    static const int detailStallSteps[5] = {20, 30, 60, 90, 120};
    static const float zoomPercent[5] = {0.08f, 0.1f, 0.12f, 0.15f, 0.2f};
    static const int zoomSteps[5] = {10, 20, 30, 40, 60};
    static const int zoomCenterSteps[5] = {2, 3, 4, 5, 7};
    static const float rotateMaxAngle[5] = {4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
    static const int rotateAngleSteps[5] = {8, 10, 12, 14, 25};
    static const int rotateCenterSteps[5] = {1, 2, 3, 4, 7};
    static const int samplingRate[5] = {80, 100, 100, 100, 200};
    static const int passes[5] = {4, 5, 6, 7, 7};

    // These parameters do not depend on the level. They are written all the same, so that the
    // result is the same whatever values the variables held before.
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_scroll_abtastrate = 37;
    MP_align_pass_minimum_improvement = 0.002f;
    MP_align_scroll_innerstallsteps = 2147483647;

    // From here on the values follow the level. Level 3, for example, gives a scroll radius of
    // 0.24, 50 scroll stall steps, 40 zoom steps, a largest angle of 7 degrees and 7 passes.
    MP_align_scroll_radius = scrollRadius[q];
    MP_align_scroll_stallsteps = scrollStallSteps[q];
    MP_align_detail_stallsteps = detailStallSteps[q];
    MP_align_zoom_percent = zoomPercent[q];
    MP_align_zoom_steps = zoomSteps[q];
    MP_align_zoom_centersteps = zoomCenterSteps[q];
    MP_align_rotate_maxangle = rotateMaxAngle[q];
    MP_align_rotate_anglesteps = rotateAngleSteps[q];
    MP_align_rotate_centersteps = rotateCenterSteps[q];
    // Zoom and rotation, and the centre step of each, share one rate, the one returned to the
    // caller. The scroll rate stays at 37 at every level.
    MP_align_zoom_abtastrate = samplingRate[q];
    MP_align_rotate_abtastrate = samplingRate[q];
    MP_align_zoom_centerabtastrate = samplingRate[q];
    MP_align_rotate_centerabtastrate = samplingRate[q];
    MP_align_passes = passes[q];

    if (MP_UI_GetVerbose())
    {
        const char* sep = "-----------------------------------------";
        // Pads the names to 31 characters so that the colons line up.
        auto pi = [](const char* name, int v) { std::printf("%-31s: %d\r\n", name, v); };
        auto pf = [](const char* name, float v) { std::printf("%-31s: %f\r\n", name, v); };
        std::printf("%s \r\n", sep);
        std::printf("Align Quality: %d\r\n", q);
        std::printf("%s \r\n", sep);
        pi("MP_align_mtb_size", MP_align_mtb_size);
        pi("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
        pi("MP_align_use_self_congruence", MP_align_use_self_congruence);
        pi("MP_align_pass_reduce", MP_align_pass_reduce);
        std::printf("\r\n");
        pf("MP_def_pic_min_equality", MP_def_pic_min_equality);
        pf("MP_align_minimum_improvement", MP_align_minimum_improvement);
        pf("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
        std::printf("\r\n");
        pi("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
        std::printf("\r\n");
        pf("MP_align_scroll_radius", MP_align_scroll_radius);
        pi("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
        std::printf("\r\n");
        pf("MP_align_zoom_percent", MP_align_zoom_percent);
        pi("MP_align_zoom_steps", MP_align_zoom_steps);
        pi("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
        pi("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
        pf("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
        std::printf("\r\n");
        pf("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
        pi("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
        pi("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
        pi("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
        pf("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
        pi("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
        std::printf("%s \r\n", sep);
        std::fflush(stdout);
    }
    return samplingRate[q];
}
int MP_UI_GetAlignJobsFlag() { return g_alignJobsFlag.get(); }
void MP_UI_SetAlignJobsFlag(int on) { g_alignJobsFlag.set(on); }
int MP_UI_GetAlignPanoramaMode() { return g_alignPanoramaMode.get(); }
void MP_UI_SetAlignPanoramaMode(int on) { g_alignPanoramaMode.set(on); }
int MP_UI_GetDeGhostLocal() { return g_deGhostLocal.get(); }
void MP_UI_SetDeGhostLocal(int on) { g_deGhostLocal.set(on); }
int MP_UI_GetDeGhostLocalMethod() { return g_deGhostLocalMethod.get(); }
void MP_UI_SetDeGhostLocalMethod(int method)
{
    g_deGhostLocalMethod.set(method);
    std::printf("DeGhostLocalMethod: %d\n", method);
    std::fflush(stdout);
}
int MP_UI_GetCompressionLevel() { return g_compressionLevel.get(); }
// Levels outside 0 to 5 are moved to the nearest end: 9 becomes 5 and -1 becomes 0.
void MP_UI_SetCompressionLevel(int level) { g_compressionLevel.set(ClampInt(level, 0, 5)); }
int MP_UI_GetFileCompression() { return g_fileCompression.get(); }
void MP_UI_SetFileCompression(int on) { g_fileCompression.set(on); }
int MP_UI_GetParallelJobs() { return g_parallelJobs.get(); }
void MP_UI_SetParallelJobs(int on) { g_parallelJobs.set(on); }
int MP_UI_GetUndoSave() { return g_undoSave.get(); }
void MP_UI_SetUndoSave(int on) { g_undoSave.set(on); }

// Engine control

int MP_UI_GetVerbose() { return g_verbose.get(); }
void MP_UI_SetVerbose(int on) { g_verbose.set(on); }
int MP_UI_GetAbort() { return g_abort.get(); }
// The flag is also raised by MP_UI_SetCalculationRunning and MP_UI_SetEnding. Neither of them
// lowers it, so clearing it is up to the caller of this function.
void MP_UI_SetAbort(int on) { g_abort.set(on); }

// Random generators: the linear congruential sequence effects rely on for repeatable noise.

namespace
{
// The unsigned type matters: the product is meant to wrap modulo 2^32, which is defined for
// unsigned numbers but not for signed ones. Seed 1 becomes 214013 + 2531011 = 2745024.
std::uint32_t NextSeed(std::uint32_t seed)
{
    return seed * 214013u + 2531011u;
}
// Returns bits 16 to 30 of the state, a number from 0 to 32767. The low bits are left out because
// they repeat after short periods in this kind of generator. State 2745024 yields 41.
int Output(std::uint32_t seed)
{
    return static_cast<int>((seed >> 16) & 0x7FFFu);
}
// Maps any stream number into the table. The cast comes before the modulo so that negative numbers
// land inside it too: -1 picks stream 63, and 64 shares stream 0. Returning a reference lets
// callers update the state in place.
std::uint32_t& Stream(int stream)
{
    return g_randomStreams[static_cast<unsigned>(stream) % MP_RANDOM_STREAMS];
}
} // namespace

void MP_SetRandomSeed(int seed) { g_randomSeed = static_cast<std::uint32_t>(seed); }
// Keeps the full 32-bit state and returns only the 15-bit output. After MP_SetRandomSeed(1) the
// first call returns 41 and leaves 2745024 as the seed. The step is a plain read and write, so two
// threads must not call it at once.
int MP_Random()
{
    g_randomSeed = NextSeed(g_randomSeed);
    return Output(g_randomSeed);
}
// Unlike MP_Random, this makes the 15-bit output itself the new seed: from seed 1 the next seed is
// 41, not 2745024. Replacing it with a discarded MP_Random call would change the noise that
// follows.
void MP_AdvanceRandomSeed() { g_randomSeed = static_cast<std::uint32_t>(Output(NextSeed(g_randomSeed))); }
void MP_SetRandomSeedAt(int stream, int seed) { Stream(stream) = static_cast<std::uint32_t>(seed); }
int MP_RandomAt(int stream)
{
    std::uint32_t& s = Stream(stream);
    s = NextSeed(s);
    return Output(s);
}
// Gives the raw state, not a random number. Passing it back to MP_SetRandomSeed continues the
// sequence from the same point.
int MP_GetRandomSeed() { return static_cast<int>(g_randomSeed); }
int MP_GetRandomSeedAt(int stream) { return static_cast<int>(Stream(stream)); }

// Interface colours

namespace
{
// The mask removes higher channels and any bits above 0xFFFFFF, so the result is 0 to 255 even for
// a negative colour.
int Channel(int color, int shift)
{
    return (color >> shift) & 0xFF;
}
// Does not mask its input: each part must already be 0 to 255, or it would spill into the channel
// next to it.
int Compose(int r, int g, int b)
{
    return (r << 16) | (g << 8) | b;
}
} // namespace

int MP_UI_GetBackgroundColor() { return g_backgroundColor.get(); }
void MP_UI_SetBackgroundColor(int color) { g_backgroundColor.set(color); }
int MP_UI_GetMainColor() { return g_mainColor.get(); }
void MP_UI_SetMainColor(int color) { g_mainColor.set(color); }
int MP_UI_GetMainColorLight() { return g_mainColorLight.get(); }
void MP_UI_SetMainColorLight(int color) { g_mainColorLight.set(color); }
// Derives shades of the one stored curve colour: kind 0 is half as bright, 2 is 1.5 times and 3 is
// three times as bright, and any other kind returns the colour unchanged. The default channel 0x8F
// (143) becomes 71, 214 and, capped, 255.
int MP_UI_GetCurveColor(int kind)
{
    const int c = g_curveColor.get();
    int ch[3] = {Channel(c, 16), Channel(c, 8), Channel(c, 0)};
    switch (kind)
    {
    case 0:
        for (int& v : ch)
            v /= 2;
        break;
    case 2:
        // Multiplies before dividing, as 150 / 100 alone would be cut to 1 in whole numbers. The
        // cap keeps a bright channel from running into its neighbour.
        for (int& v : ch)
            v = std::min(255, v * 150 / 100);
        break;
    case 3:
        for (int& v : ch)
            v = std::min(255, v * 300 / 100);
        break;
    default:
        return c;
    }
    return Compose(ch[0], ch[1], ch[2]);
}
void MP_UI_SetCurveColor(int color) { g_curveColor.set(color); }
// Mixes 70 parts of a fixed orange with 30 parts of the background, channel by channel. With the
// default background 0x2E2E2E the red channel is (255 * 70 + 46 * 30) / 100 = 192, and the whole
// colour is 0xC06A29. The parts add up to 100, so no channel can pass 255.
int MP_UI_GetAccentBlendColor()
{
    const int a = 0xFF8528;
    const int b = g_backgroundColor.get();
    auto mix = [&](int shift) { return (Channel(a, shift) * 70 + Channel(b, shift) * 30) / 100; };
    return Compose(mix(16), mix(8), mix(0));
}
// Lifts each background channel by 60, halves it and then scales it by the percentage. The default
// channel 46 gives (46 + 60) / 2 = 53 at 100 percent and 106 at 200. Thanks to the lift, even a
// black background changes with the percentage.
int MP_UI_GetScaledBackgroundColor(int percent)
{
    // The lower bound prevents negative channels, which the cap at 255 would let through to
    // Compose.
    const int p = ClampInt(percent, 0, 1000);
    const int c = g_backgroundColor.get();
    auto scale = [&](int shift) { return std::min(255, ((Channel(c, shift) + 60) * 50 / 100) * p / 100); };
    return Compose(scale(16), scale(8), scale(0));
}

// Display and preview

int MP_UI_GetPreviewSmooth() { return g_previewSmooth.get(); }
void MP_UI_SetPreviewSmooth(int on) { g_previewSmooth.set(on); }
int MP_UI_GetPickerGrid() { return g_pickerGrid.get(); }
void MP_UI_SetPickerGrid(int grid) { g_pickerGrid.set(grid); }
int MP_UI_GetPickerHandleSize() { return g_pickerHandleSize.get(); }
void MP_UI_SetPickerHandleSize(int halfSize) { g_pickerHandleSize.set(halfSize); }
int MP_UI_GetImageSizeDivisor() { return g_imageSizeDivisor.get(); }

// Halves both sides together until neither exceeds 32767 and the area is at most 536870911 pixels.
// A picture of 40000 x 30000 becomes 20000 x 15000 with a divisor of 2. Whole-number halving drops
// the remainder of odd sides, so the proportions can shift slightly.
void MP_UI_LimitImageSize(int w, int h, int* outW, int* outH)
{
    // Small pictures such as thumbnails must not disturb the divisor of the main image.
    const bool doubling = w >= 500 || h >= 500;
    // Starts afresh for each large picture; otherwise the divisor of the previous one would be
    // multiplied further. The decision is taken before the loop because the loop changes w and h.
    if (doubling)
        g_imageSizeDivisor.set(1);
    // The area is computed in double, since two sides of 32767 or more can have a product near or
    // past the end of int.
    while (w > 32767 || h > 32767 || static_cast<double>(w) * static_cast<double>(h) > 536870911.0)
    {
        w /= 2;
        h /= 2;
        if (doubling)
            g_imageSizeDivisor.set(g_imageSizeDivisor.get() * 2);
    }
    if (outW)
        *outW = w;
    if (outH)
        *outH = h;
}

// Shrinks a size to a pixel budget by lowering a factor in steps of 0.0001 until the area fits.
// For 4000 x 3000 and 3.1 megapixels the factor ends near 0.5082, giving 2032 x 1524. A size that
// already fits keeps the factor 1. Apart from the outputs, each of which may be null, the factor
// is also stored as the series scaling.
void MP_UI_FitToMegapixels(float w, float h, float megapixels, float* outW, float* outH, float* outFactor)
{
    const double limit = static_cast<double>(megapixels) * 1000000.0;
    double f = 1.0;
    double wr = w;
    double hr = h;
    if (static_cast<double>(w) * h > limit)
    {
        for (;;)
        {
            // Ends the search when the budget cannot be reached, as with a limit of 0. The last
            // size tried, around 0.0002 of the original, is then used.
            if (f < 0.0002)
                break;
            wr = w * f;
            hr = h * f;
            // f is lowered before the test, so when the loop ends it is already one step past the
            // size that was accepted.
            f -= 0.0001;
            if (wr * hr <= limit)
                break;
        }
    }
    // Taken from the accepted width rather than from f for that reason. A width of 0 gives 1
    // instead of a division by zero.
    const double factor = w > 0.0f ? wr / w : 1.0;
    if (outW)
        *outW = static_cast<float>(std::trunc(wr));
    if (outH)
        *outH = static_cast<float>(std::trunc(hr));
    if (outFactor)
        *outFactor = static_cast<float>(factor);
    // Happens on every call, even when the caller passes no output pointers, and replaces any
    // scaling set earlier.
    MP_UI_SetSeriesScaling(static_cast<float>(factor));
}

// Compares only the longer sides, whichever way round the pictures are: from 4000 x 3000 to 600 x
// 1000 the factor is 1000 / 4000 = 0.25. An empty first size gives 1.
float MP_UI_GetFitFactor(int w1, int h1, int w2, int h2)
{
    const int m1 = std::max(w1, h1);
    return m1 > 0 ? static_cast<float>(std::max(w2, h2)) / static_cast<float>(m1) : 1.0f;
}

// Application state held by the engine

int MP_UI_GetRawLoaded() { return g_rawLoaded.get(); }
void MP_UI_SetRawLoaded(int on) { g_rawLoaded.set(on); }
int MP_UI_GetResultModified() { return g_resultModified.get(); }
void MP_UI_SetResultModified(int on) { g_resultModified.set(on); }
int MP_UI_GetImportActive() { return g_importActive.get(); }
void MP_UI_SetImportActive(int on) { g_importActive.set(on); }
int MP_UI_GetFilmTypePrePost() { return g_filmTypePrePost.get(); }
void MP_UI_SetFilmTypePrePost(int on) { g_filmTypePrePost.set(on); }
int MP_UI_GetSliderPressed() { return g_sliderPressed.get(); }
void MP_UI_SetSliderPressed(int on) { g_sliderPressed.set(on); }
int MP_UI_GetSliderReleased() { return g_sliderReleased.get(); }
void MP_UI_SetSliderReleased(int on) { g_sliderReleased.set(on); }
int MP_UI_GetExposureEditMode() { return g_exposureEditMode.get(); }
void MP_UI_SetExposureEditMode(int on) { g_exposureEditMode.set(on); }
int MP_UI_GetCalculationRunning() { return g_calculationRunning.get(); }
namespace
{
// The program's end and the start or end of a calculation meet under this lock: a calculation that
// starts after the end began, or runs when it begins, is asked to stop; one that has ended is not,
// so that its abort cannot linger into the writes that follow it.
std::mutex g_endingMutex;
std::atomic<int> g_ending{0};
} // namespace
// Writes its own flag first and then looks at the other one, as MP_UI_SetEnding does. Under the
// shared lock the second of the two calls must see what the first wrote, so a calculation that
// meets the end is always asked to stop. Without the lock both could read the old value and the
// abort would be missed.
void MP_UI_SetCalculationRunning(int on)
{
    const std::lock_guard<std::mutex> lock(g_endingMutex);
    g_calculationRunning.set(on);
    if (on && g_ending.load()) g_abort.set(1);
}
int MP_UI_GetEnding() { return g_ending.load(); }
void MP_UI_SetEnding(int on)
{
    const std::lock_guard<std::mutex> lock(g_endingMutex);
    g_ending.store(on);
    // Tests the running flag so that an idle engine gets no abort; a calculation that starts later
    // gets it from MP_UI_SetCalculationRunning instead.
    if (on && g_calculationRunning.get()) g_abort.set(1);
}
int MP_UI_GetBatchMode() { return g_batchMode.get(); }
void MP_UI_SetBatchMode(int on) { g_batchMode.set(on); }
int MP_UI_GetStencilActive() { return g_stencilActive.get(); }
void MP_UI_SetStencilActive(int on) { g_stencilActive.set(on); }
int MP_UI_GetSelectivePainterActive() { return g_selectivePainterActive.get(); }
void MP_UI_SetSelectivePainterActive(int on) { g_selectivePainterActive.set(on); }
int MP_UI_GetSelectivePainterOpen() { return g_selectivePainterOpen.get(); }
void MP_UI_SetSelectivePainterOpen(int on) { g_selectivePainterOpen.set(on); }
int MP_UI_GetPaintStepFlag() { return g_paintStepFlag.get(); }
void MP_UI_SetPaintStepFlag(int on) { g_paintStepFlag.set(on); }
int MP_UI_GetCreatingPreviews() { return g_creatingPreviews.get(); }
void MP_UI_SetCreatingPreviews(int on) { g_creatingPreviews.set(on); }
float MP_UI_GetPreviewCreationProgress() { return g_previewCreationProgress.get(); }
void MP_UI_SetPreviewCreationProgress(float fraction) { g_previewCreationProgress.set(fraction); }
float MP_UI_GetPreviewCreationTime() { return g_previewCreationTime.get(); }
void MP_UI_SetPreviewCreationTime(float ms) { g_previewCreationTime.set(ms); }
int MP_UI_GetIsProject() { return g_isProject.get(); }
void MP_UI_SetIsProject(int on) { g_isProject.set(on); }
int MP_UI_GetPPDockMode() { return g_ppDockMode.get(); }
void MP_UI_SetPPDockMode(int mode) { g_ppDockMode.set(mode); }

// The setters from here to MP_UI_SetProcessingMainImage have no getters. Their values still take
// part in MP_SaveSettings and MP_RestoreSettings.
void MP_UI_SetRadiusDisplay(int value) { g_radiusDisplay.set(value); }
void MP_UI_SetSourceIsFloat(int value) { g_sourceIsFloat.set(value); }
void MP_UI_SetHDRStageFlag(int value) { g_hdrStageFlag.set(value); }
void MP_UI_SetHDRCalcFlag(int value) { g_hdrCalcFlag.set(value); }
void MP_UI_SetPressedSliderValue(float value) { g_pressedSliderValue.set(value); }
void MP_UI_SetSliderPaintValue(float value) { g_sliderPaintValue.set(value); }
void MP_UI_SetTextColor(int value) { g_textColor.set(value); }
void MP_UI_SetStyleShade(float value) { g_styleShade.set(value); }
void MP_UI_SetBoxColor(int value) { g_boxColor.set(value); }
void MP_UI_SetFrameColor(int value) { g_frameColor.set(value); }
void MP_UI_SetMainWindowFlag(int value) { g_mainWindowFlag.set(value); }
void MP_UI_SetProcessingMainImage(int value) { g_processingMainImage.set(value); }

// These three have no setters: MP_SetSettingDefaults sets them to 0, and a restored snapshot can
// bring back what was saved.
int MP_UI_GetHeatmapFlag() { return g_heatmapFlag.get(); }
int MP_UI_GetDeGhostRunning() { return g_deGhostRunning.get(); }
int MP_GetKeepScratchBuffer() { return g_keepScratchBuffer.get(); }

// Writes the variables directly, without the limits or console output of the setters, so the
// numbers here must already be valid. It leaves several things as they are, among them the
// calculation mode, memory limits, thread count, edge protection, merge values and random seeds.
// The ending flag is not cleared either.
void MP_SetSettingDefaults()
{
    g_quality.set(0.5f);
    g_loopstep.set(1);
    g_kernelExponent.set(4.0f);
    g_sampleRate.set(0.65f);
    g_lumR.set(0.3333f);
    g_lumG.set(0.3334f);
    g_lumB.set(0.3333f);
    g_panoramaMode.set(0);
    g_preFilterFlags.set(0);
    g_tm3dStrength.set(0);
    g_tmMultipleMode.set(0);
    g_optimizeExponent.set(1.7f);
    g_gamma.set(2.2f);
    g_showClipping.set(0);
    g_previewSize.set(1.0f);
    g_previewSizeMode.set(0);
    // The only alignment parameter reset here; the others keep what MP_UI_SetAlignQuality last
    // loaded.
    MP_align_mtb_size = 4;
    g_alignPanoramaMode.set(0);
    g_deGhostLocal.set(1);
    g_compressionLevel.set(1);
    g_fileCompression.set(1);
    g_parallelJobs.set(1);
    g_undoSave.set(1);
    g_verbose.set(1);
    g_abort.set(0);
    g_backgroundColor.set(0x2E2E2E);
    g_previewSmooth.set(1);
    g_pickerGrid.set(4);
    g_pickerHandleSize.set(4);
    g_imageSizeDivisor.set(1);
    g_rawLoaded.set(1);
    g_resultModified.set(1);
    g_importActive.set(0);
    g_filmTypePrePost.set(1);
    g_sliderPressed.set(0);
    g_exposureEditMode.set(0);
    g_calculationRunning.set(0);
    g_batchMode.set(0);
    g_stencilActive.set(1);
    g_selectivePainterActive.set(0);
    g_creatingPreviews.set(0);
    g_isProject.set(1);
    g_ppDockMode.set(0);
    g_heatmapFlag.set(0);
    g_deGhostRunning.set(0);
    g_keepScratchBuffer.set(0);
    g_styleShade.set(0.0f);
    g_radiusDisplay.set(0);
    g_hdrStageFlag.set(1);
    g_textColor.set(0xFFFFFF);
    g_paintStepFlag.set(0);
    g_sourceIsFloat.set(0);
    g_mainWindowFlag.set(0);
}

namespace
{
// Every setting the engine keeps, one call each; a new setting joins here.
template <typename F> void ForEachSetting(F&& f)
{
    f(g_calcMode);
    f(g_calcForceMode);
    // Arrays are passed whole and take one word per element: 4 here, and MP_RANDOM_STREAMS for the
    // streams at the end.
    f(g_maxMemAlloc);
    f(g_threadCount);
    f(g_pixelsPerKernelPack);
    f(g_quality);
    f(g_loopstep);
    f(g_kernelExponent);
    f(g_sampleRate);
    f(g_lumR);
    f(g_lumG);
    f(g_lumB);
    f(g_edgeProtectExp);
    f(g_edgeProtectMul);
    f(g_panoramaMode);
    f(g_animCount);
    f(g_preFilterFlags);
    f(g_tm3dStrength);
    f(g_tmMultipleMode);
    f(g_optimizeExponent);
    f(g_gamma);
    f(g_showClipping);
    f(g_mergeParameter);
    f(g_mergeFlag);
    f(g_previewSize);
    f(g_previewSizeMode);
    f(g_seriesScaling);
    f(g_alignJobsFlag);
    f(g_alignPanoramaMode);
    f(g_deGhostLocal);
    f(g_deGhostLocalMethod);
    f(g_compressionLevel);
    f(g_fileCompression);
    f(g_parallelJobs);
    f(g_undoSave);
    f(g_verbose);
    // The abort and running flags are part of the snapshot too, so restoring brings back their
    // state at the time of saving.
    f(g_abort);
    f(g_backgroundColor);
    f(g_mainColor);
    f(g_mainColorLight);
    f(g_curveColor);
    f(g_previewSmooth);
    f(g_pickerGrid);
    f(g_pickerHandleSize);
    f(g_imageSizeDivisor);
    f(g_rawLoaded);
    f(g_resultModified);
    f(g_importActive);
    f(g_filmTypePrePost);
    f(g_sliderPressed);
    f(g_sliderReleased);
    f(g_exposureEditMode);
    f(g_calculationRunning);
    f(g_batchMode);
    f(g_stencilActive);
    f(g_selectivePainterActive);
    f(g_selectivePainterOpen);
    f(g_paintStepFlag);
    f(g_creatingPreviews);
    f(g_previewCreationProgress);
    f(g_previewCreationTime);
    f(g_isProject);
    f(g_ppDockMode);
    f(g_radiusDisplay);
    f(g_sourceIsFloat);
    f(g_hdrStageFlag);
    f(g_hdrCalcFlag);
    f(g_pressedSliderValue);
    f(g_sliderPaintValue);
    f(g_textColor);
    f(g_styleShade);
    f(g_boxColor);
    f(g_frameColor);
    f(g_mainWindowFlag);
    f(g_processingMainImage);
    f(g_heatmapFlag);
    f(g_deGhostRunning);
    f(g_keepScratchBuffer);
    f(MP_align_mtb_size);
    f(MP_align_skip_on_no_change);
    f(MP_align_use_self_congruence);
    f(MP_align_pass_reduce);
    f(MP_def_pic_min_equality);
    f(MP_align_minimum_improvement);
    f(MP_def_pic_percentil_for_equal);
    f(MP_align_zoom_predict_direction);
    f(MP_align_scroll_radius);
    f(MP_align_scroll_abtastrate);
    f(MP_align_scroll_stallsteps);
    f(MP_align_detail_stallsteps);
    f(MP_align_scroll_innerstallsteps);
    f(MP_align_zoom_percent);
    f(MP_align_zoom_steps);
    f(MP_align_zoom_centersteps);
    f(MP_align_zoom_abtastrate);
    f(MP_align_zoom_centerspan);
    f(MP_align_rotate_maxangle);
    f(MP_align_rotate_anglesteps);
    f(MP_align_rotate_centersteps);
    f(MP_align_rotate_abtastrate);
    f(MP_align_rotate_centerspan);
    f(MP_align_rotate_singleskip);
    f(MP_align_zoom_centerabtastrate);
    f(MP_align_rotate_centerabtastrate);
    f(MP_align_pass_minimum_improvement);
    f(MP_align_passes);
    f(g_randomSeed);
    f(g_randomStreams);
}

template <typename T> std::uint64_t Bits(T v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    return bits;
}
// Reverses Bits by reading the same leading bytes, and so needs the same T that was saved.
template <typename T> T FromBits(std::uint64_t bits)
{
    T v;
    std::memcpy(&v, &bits, sizeof(T));
    return v;
}

// Appends one word per value. Overload resolution picks the most specific form: Value objects are
// read through get(), arrays are walked element by element, and plain variables are copied as they
// are.
struct Saver
{
    std::vector<std::uint64_t>* out;
    template <typename T> void operator()(const Value<T>& v) { out->push_back(Bits(v.get())); }
    template <typename T, std::size_t N> void operator()(const T (&a)[N])
    {
        // Calls back into the other overloads, so arrays of Value and arrays of plain numbers both
        // work.
        for (const T& v : a)
            (*this)(v);
    }
    template <typename T> void operator()(const T& v) { out->push_back(Bits(v)); }
};

// The counterpart of Saver: it takes the next word for each value and moves on by one. It does not
// check for the end of the vector; MP_RestoreSettings compares the lengths beforehand.
struct Restorer
{
    const std::vector<std::uint64_t>* in;
    std::size_t at = 0;
    // Stores without the limits of the public setters, which keeps the saved value bit for bit.
    template <typename T> void operator()(Value<T>& v) { v.set(FromBits<T>((*in)[at++])); }
    template <typename T, std::size_t N> void operator()(T (&a)[N])
    {
        for (T& v : a)
            (*this)(v);
    }
    template <typename T> void operator()(T& v) { v = FromBits<T>((*in)[at++]); }
};
} // namespace

// Reads the values one after another, not as one locked unit, so settings changed during the call
// may be caught half old and half new.
std::vector<std::uint64_t> MP_SaveSettings()
{
    std::vector<std::uint64_t> state;
    ForEachSetting(Saver{&state});
    return state;
}

void MP_RestoreSettings(const std::vector<std::uint64_t>& state)
{
    // Takes a fresh snapshot just to learn the expected length, so the number need not be kept up
    // by hand. A vector of another length is ignored and no setting changes. Only the length is
    // compared, so the vector must come from MP_SaveSettings with the same list order.
    if (state.size() != MP_SaveSettings().size()) return;
    ForEachSetting(Restorer{&state});
}
