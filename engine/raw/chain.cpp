/*
 * Develops an RGB48 image by running a fixed table of engine operations over it in place, one
 * after another. A table row pairs an operation with a test on the slider values, a function that
 * writes them into the parameter blocks and a progress weight. MP_RawDevelop tests the rows first,
 * then fills and runs those that apply, so a step works on the output of the one before and the
 * table order is part of the look. Geometry can also run on its own, on a mask or an image. Both
 * ways hold the engine mutex, and one parameter record serves a whole run.
 */
#include "engine/raw/chain.h"

#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/measure.h"
#include "engine/opencl/openclmanager.h"

#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

using namespace MP_Raw;

namespace
{
// Where each float id lies in the block, counted in 32-bit fields.
constexpr int FloatField(int id)
{
    // Id 0 lies in field 3, and -1 means that no float belongs to the id. Several tests below
    // check just an upper bound and lean on the ones before them, so their order matters.
    if (id < 0 || id >= kFloatCount) return -1;
    if (id <= ePALETTE_MAGENTA) return 3 + id;
    if (id >= eCOLORFILTER_RED) return 70 + id - eCOLORFILTER_RED;
    if (id <= eDISTORTION_SCROLLV) return 78 + id - eDISTORTION_VIGNETTE;
    if (id <= eFX_POLFILTER) return 92 + id - eFX_FOG;
    if (id >= eFX_SEPIA && id <= eFX_FRACTALGRAIN) return 96 + id - eFX_SEPIA;
    if (id <= eFX_AURA) return 99 + id - eFX_GAUSS_BLUR;
    return 101 + id - eFX_ND_TOP;
}
// These pin the ends of the ranges at compile time: an id added or moved in the enum without a
// matching change to the ranges stops the build instead of reading a neighbour's value.
static_assert(FloatField(eCOLORFILTER_PURPLE) == 77 && FloatField(eDISTORTION_SCROLLV) == 90);
static_assert(FloatField(eFX_FRACTALGRAIN) == 98 && FloatField(eFX_AURA) == 100 && FloatField(eFX_ND_RIGHT) == 104);

int DefaultRunner(const char* key, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                  int sourceBpp, int destinationBpp, Params* params, int progressStep, float progressStart,
                  float progressSpan, bool upload, bool download)
{
    OpenCLManager* manager = GetOpenCLManager();
    if (!manager) return -1;
    return manager->CalcPixel(key, width, height, source, destination, sourceBpp, destinationBpp, params,
                              progressStep, progressStart, progressSpan, upload, download);
}

// Atomic, so the runner can be exchanged from another thread while a chain is running; each step
// loads it anew.
std::atomic<MP_RawStepRunner> s_runner{DefaultRunner};

// Source and destination are the same image, 6 bytes per pixel on both sides. Upload and download
// are both requested for each step because the code between steps, such as the average luminance
// and the brilliance blend, works on the image in host memory.
int Run(const char* key, int width, int height, std::uint16_t* image, Params* params, int job, float start,
        float span)
{
    return s_runner.load()(key, width, height, image, image, 6, 6, params, job, start, span, true, true);
}

// The white balance temperature at which step 9 is skipped.
constexpr float kNeutralTemperature = 0.34814814f;

// Tells whether a slider has left its neutral position. With the default threshold 0.0005 away
// still counts as neutral and 0.002 does not, so rounding in stored values does not start a step.
bool Off(float value, float neutral, float threshold = 0.001f)
{
    return std::fabs(value - neutral) >= threshold;
}

// Inputs of the fill functions that do not come from the sliders. previewScaling is set once per
// run, averageLuminance just before the step that needs it.
struct SStepInput
{
    float previewScaling;
    float averageLuminance; // of the image before the step (brilliance only)
};

// Writes six points as x, y pairs, x from 0 to 1 in steps of 0.2, with y = 1 throughout. It takes
// the first 12 floats of the block.
void FlatCurve(float* b)
{
    for (int i = 0; i < 6; ++i)
    {
        b[2 * i] = 0.2f * static_cast<float>(i);
        b[2 * i + 1] = 1.0f;
    }
}

// Same layout as FlatCurve, but y falls to 0 at both ends, so the darkest and brightest points get
// no weight.
void BellCurve(float* b)
{
    static constexpr float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    for (int i = 0; i < 6; ++i)
    {
        b[2 * i] = 0.2f * static_cast<float>(i);
        b[2 * i + 1] = y[i];
    }
}

void Layer(float* b)
{
    b[0] = 0.0f;
    b[1] = 100.0f;
}

// Zeroes one whole block. The same record goes to step after step, so a block that is neither
// written nor cleared still holds numbers from an earlier step.
void Clear(float* b)
{
    std::fill(b, b + MP_MAX_PARAMETERSETS, 0.0f);
}

// Layer pair in block k, cleared block k + 1: the tail of most rows.
void Tail(Params& p, int k)
{
    // Takes two blocks, k and k + 1, so k is the number of blocks the step has filled itself.
    Layer(p.p[k]);
    Clear(p.p[k + 1]);
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

float DetailAmount(float c)
{
    return c <= 0.25f ? c : 2.0f * (c - 0.25f);
}

// Turns three settings into a six-point curve in which the inner points borrow a quarter of a
// neighbouring setting. With all three at 0.5 the points are 0.5, 0.625, 0.625, 0.625, 0.625 and
// 0.5; with all at 1 the inner ones would be 1.25, hence the clamp.
void ToneCurve(float* b, float s, float m, float l)
{
    const float y[6] = {s, s + 0.25f * m, m + 0.25f * s, m + 0.25f * l, l + 0.25f * m, l};
    for (int i = 0; i < 6; ++i)
    {
        b[2 * i] = 0.2f * static_cast<float>(i);
        b[2 * i + 1] = Clamp01(y[i]);
    }
}

// The small addition keeps the quality above 0 when the slider is at 0, and the cap keeps it at 1
// when the slider is at its top.
float DenoiseQuality(const SRawValueBlock& v)
{
    return std::min(v.Value(eDENOISE_QUALITY) + 0.001f, 1.0f);
}

enum EWeight
{
    eFixed,
    eDenoise,  // × (3 × quality + 0.1) × 995.8
    eSharpen,  // × (3 × quality + 0.1) × 678.6
};

using Fill = void (*)(Params&, const SRawValueBlock&, const SStepInput&);
using Runs = bool (*)(const SRawValueBlock&);

// One row of the chain. runs sees just the slider values, so a step's need can be settled before
// the image is touched. The weight feeds the progress display and has no influence on the pixels.
struct SStep
{
    const char* key; // nullptr: the options' luminance weights go to the engine again
    Runs runs;
    Fill fill;
    float weight;
    EWeight weightKind;
};

// The slider id is a template argument, so each use is a plain function without captures that fits
// the runs pointer of the table.
template <int id> bool OffZero(const SRawValueBlock& v)
{
    return Off(v.Value(id), 0.0f);
}
template <int id> bool OffHalf(const SRawValueBlock& v)
{
    return Off(v.Value(id), 0.5f);
}
template <int a, int b> bool OffHalf2(const SRawValueBlock& v)
{
    return Off(v.Value(a), 0.5f) || Off(v.Value(b), 0.5f);
}
// Tests count ids in a row from first, which therefore have to stay neighbours in the enum. The
// neutral value is passed in tenths because a template argument of type int cannot hold 0.5: 5
// means 0.5 and 0 means 0.
template <int first, int count, int neutralTimes10> bool AnyOff(const SRawValueBlock& v)
{
    for (int id = first; id < first + count; ++id)
        if (Off(v.Value(id), static_cast<float>(neutralTimes10) / 10.0f)) return true;
    return false;
}

// Colour filter k (0..7): hue and factor.
constexpr float kFilterHue[8] = {0.0f, 1.0f / 12.0f, 1.0f / 6.0f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f};
constexpr float kFilterFactor[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
// k selects the hue, the factor and the slider together, so both tables must keep the order of the
// ids from eCOLORFILTER_RED on. Yellow, k = 2, at 0.5 gives hue 1/6 and strength 0.5 x 0.6 = 0.3.
template <int k> void FillColourFilter(Params& p, const SRawValueBlock& v, const SStepInput&)
{
    p.p[0][0] = kFilterHue[k];
    p.p[1][0] = v.Value(eCOLORFILTER_RED + k) * kFilterFactor[k];
    p.p[2][0] = 0.0f;
    Tail(p, 3);
}

// Graduated filter k: 0 top, 1 bottom, 2 left, 3 right.
constexpr float kTilt[4][4] = {
    {0.25f, 1.0f, 0.75f, 1.0f}, {0.25f, 0.0f, 0.75f, 0.0f}, {1.0f, 0.25f, 1.0f, 0.75f}, {0.0f, 0.25f, 0.0f, 0.75f}};
// k selects the slider counted from eFX_ND_TOP and the row of kTilt, so the ids must keep the
// order top, bottom, left, right.
template <int k> void FillTilt(Params& p, const SRawValueBlock& v, const SStepInput&)
{
    p.p[0][0] = v.Value(eFX_ND_TOP + k);
    p.p[1][0] = 0.0f;
    std::copy(kTilt[k], kTilt[k] + 4, p.p[2]);
    Tail(p, 3);
}

// Shared by steps 2 and 3, which run one after the other on the same slider: first at full
// strength and quality, then at a third of the strength and half the quality. The square root of
// the preview scaling weakens the filter on reduced images; a scaling of 0.25 halves it.
void FillDenoiseLum(Params& p, const SRawValueBlock& v, const SStepInput& in, float strength, float quality)
{
    p.p[0][0] = std::sqrt(in.previewScaling) * std::pow(v.Value(eDENOISE_NOISE), 1.2f) * strength;
    p.p[1][0] = DenoiseQuality(v) * quality;
    FlatCurve(p.p[2]);
    Tail(p, 3);
}

// Shared by steps 51 and 54, which differ just in spread. A slider value of 0.4 gives 0.04 in
// block 0 and 0.7 in block 2.
void FillFractalGrain(Params& p, const SRawValueBlock& v, float spread)
{
    const float g = v.Value(eFX_FRACTALGRAIN);
    p.p[0][0] = g * 0.1f;
    p.p[1][0] = spread;
    p.p[2][0] = g * 0.5f + 0.5f;
    BellCurve(p.p[3]);
    Tail(p, 4);
}

bool Always(const SRawValueBlock&)
{
    return true;
}

// Fills the fill column of the rows without a key. MP_RawDevelop leaves such a row before it would
// call fill.
void Nothing(Params&, const SRawValueBlock&, const SStepInput&) {}

// Compares the three factors with one another and not with a neutral value: 0.7, 0.7, 0.7 does not
// run the step. The third comparison is needed because two differences just under the threshold
// can add up to one above it.
bool WhiteBalanceRuns(const SRawValueBlock& v)
{
    const float r = v.Value(eWHITEBALANCE_RED), g = v.Value(eWHITEBALANCE_GREEN), b = v.Value(eWHITEBALANCE_BLUE);
    return Off(r, g) || Off(g, b) || Off(r, b);
}

// clang-format off
const SStep kSteps[] = {
    // 1
    {"MP_calcPixelDeNoiseColor", OffZero<eDENOISE_COLOR>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 1.0f; p.p[1][0] = v.Value(eDENOISE_COLOR); FlatCurve(p.p[2]); Tail(p, 3); },
     341.2f, eFixed},
    // 2, 3
    {"MP_calcPixelDeNoiseLumHD", OffZero<eDENOISE_NOISE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput& in) { FillDenoiseLum(p, v, in, 1.0f, 1.0f); },
     0.75f, eDenoise},
    {"MP_calcPixelDeNoiseLumHD", OffZero<eDENOISE_NOISE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput& in) { FillDenoiseLum(p, v, in, 0.33333f, 0.5f); },
     0.25f, eDenoise},
    // 4
    {"MP_calcPixelColorClouds", OffZero<eDENOISE_COLORCLOUDS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.5f; p.p[1][0] = v.Value(eDENOISE_COLORCLOUDS); FlatCurve(p.p[2]); Tail(p, 3); },
     1285.4f, eFixed},
    // 5
    {"MP_calcPixelDeNoiseBanding", OffZero<eDENOISE_BANDING>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 1.0f; p.p[1][0] = v.Value(eDENOISE_BANDING); FlatCurve(p.p[2]); Tail(p, 3); },
     1360.8f, eFixed},
    // 6, 7
    {"MP_calcPixelLocalContrast", OffZero<eDENOISE_SMOOTH>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Runs from 0.25 with the slider at 0 down to 0.0625 at full smoothing; 0.5 gives about
         // 0.139. Step 27 takes 0.25 as neutral for its slider with the same operation, and this
         // value stays below it, on the smoothing side.
         p.p[0][0] = 0.1f; p.p[1][0] = 0.25f - 0.1875f * std::pow(v.Value(eDENOISE_SMOOTH), 0.75f);
         FlatCurve(p.p[2]); Tail(p, 3); },
     525.05f, eFixed},
    {"MP_calcPixelLocalContrast", OffZero<eDENOISE_SMOOTH>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // The same settings again on the output of step 6, which deepens the smoothing.
         p.p[0][0] = 0.1f; p.p[1][0] = 0.25f - 0.1875f * std::pow(v.Value(eDENOISE_SMOOTH), 0.75f);
         FlatCurve(p.p[2]); Tail(p, 3); },
     525.05f, eFixed},
    // 8
    {"MP_calcPixelDeNoiseMedian", OffZero<eDENOISE_HOTPIXEL>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eDENOISE_HOTPIXEL); BellCurve(p.p[1]); Tail(p, 2); },
     208.7f, eFixed},
    // 9
    {"MP_calcPixelColorTemperature",
     [](const SRawValueBlock& v) { return Off(v.Value(eWHITEBALANCE_TEMPERATURE), kNeutralTemperature); },
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eWHITEBALANCE_TEMPERATURE); FlatCurve(p.p[1]); Tail(p, 2); },
     24.7f, eFixed},
    // 10
    {"MP_calcPixelWhitebalance", WhiteBalanceRuns,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // The three factors go into entries 2 to 4 of the block, the same places in which step 55
         // puts its tone.
         p.p[0][2] = v.Value(eWHITEBALANCE_RED); p.p[0][3] = v.Value(eWHITEBALANCE_GREEN);
         p.p[0][4] = v.Value(eWHITEBALANCE_BLUE); Tail(p, 1); },
     14.5f, eFixed},
    // 11
    {"MP_calcPixelChromaticZoom", AnyOff<eCOLOR_CA_GREEN, 3, 5>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // The blocks take green, blue and red in that order, which differs from the usual one.
         // The values are held to 0..1 here.
         p.p[0][0] = Clamp01(v.Value(eCOLOR_CA_GREEN)); p.p[1][0] = Clamp01(v.Value(eCOLOR_CA_BLUE));
         p.p[2][0] = Clamp01(v.Value(eCOLOR_CA_RED)); p.p[3][0] = 0.0f; p.p[4][0] = p.p[4][1] = 0.5f;
         Tail(p, 5); },
     130.0f, eFixed},
    // 12
    {"MP_calcPixelChromaticAberration", OffZero<eCOLOR_ABERRATION>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.4f; p.p[1][0] = v.Value(eCOLOR_ABERRATION); Tail(p, 2); },
     660.1f, eFixed},
    // 13
    {"MP_calcPixelColorBalance", AnyOff<eCOLORBALANCE_CR, 3, 5>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Halves the distance from 0.5, so the slider's range 0..1 reaches the engine as
         // 0.25..0.75 and 0.5 stays neutral.
         for (int k = 0; k < 3; ++k) p.p[k][0] = (v.Value(eCOLORBALANCE_CR + k) - 0.5f) * 0.5f + 0.5f;
         Tail(p, 3); },
     17.7f, eFixed},
    // 14
    {"MP_calcPixelBWcorrection", AnyOff<eCOLORBALANCE_WHITE, 8, 5>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Eight neighbouring ids starting at eCOLORBALANCE_WHITE fill blocks 0 to 7; the tail
         // then takes blocks 8 and 9.
         for (int k = 0; k < 8; ++k) p.p[k][0] = v.Value(eCOLORBALANCE_WHITE + k);
         Tail(p, 8); },
     138.6f, eFixed},
    // 15
    {"MP_calcPixelExposureValue", OffHalf2<eEXPOSE_EV, eEXPOSE_EV_FINE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eEXPOSE_EV); p.p[1][0] = v.Value(eEXPOSE_EV_FINE); Tail(p, 2); },
     131.2f, eFixed},
    // 16: the brilliance blend follows the step (see MP_RawDevelop)
    {"MP_calcPixelWeighedBW", OffZero<eEXPOSE_BRILLIANCE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput& in) {
         // Scaled by the image's average luminance, so dark images get a weaker effect: a slider
         // of 0.8 at an average of 0.25 gives 0.8 x 0.125 = 0.1.
         p.p[0][0] = v.Value(eEXPOSE_BRILLIANCE) * std::pow(in.averageLuminance, 1.5f); Tail(p, 1); },
     16.8f, eFixed},
    // 17
    {"MP_calcPixelHighlightRecover", OffZero<eFX_HIGHLIGHTS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eFX_HIGHLIGHTS); p.p[1][0] = 1.0f; p.p[2][0] = 1.0f; Tail(p, 3); },
     131.0f, eFixed},
    // 18
    {"MP_calcPixelVeilingGlare", OffZero<eFX_VEILINGGLARE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.75f; p.p[1][0] = v.Value(eFX_VEILINGGLARE) * 0.6f; BellCurve(p.p[2]); Tail(p, 3); },
     248.3f, eFixed},
    // 19
    {"MP_calcPixelPolfilter", OffZero<eFX_POLFILTER>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 1.0f; p.p[1][0] = 0.38f; p.p[2][0] = 0.0f; p.p[3][0] = 0.0f;
         // Writes the layer pair by hand, with 100 x slider in place of the fixed 100 of Layer;
         // 0.4 gives 40. Tail would overwrite that, so just the following block is cleared.
         p.p[3][1] = v.Value(eFX_POLFILTER) * 100.0f; Clear(p.p[4]); },
     304.7f, eFixed},
    // 20
    {"MP_calcPixelBasicTools", OffHalf2<eEXPOSE_GAMMA, eEXPOSE_CONTRAST>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.5f; p.p[1][0] = v.Value(eEXPOSE_CONTRAST);
         // Gamma reaches the engine at half its distance from 0.5, as in step 13, while contrast
         // goes through unchanged.
         p.p[2][0] = (v.Value(eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f; FlatCurve(p.p[3]); Tail(p, 4); },
     72.9f, eFixed},
    // 21
    {"MP_calcPixelDynamicLuminance", OffHalf<eEXPOSE_DYN_BRIGHTNESS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         const float d = v.Value(eEXPOSE_DYN_BRIGHTNESS);
         // The second number of the layer pair grows with the distance from neutral in either
         // direction: 0.25 and 0.75 both give 50.
         p.p[0][0] = d; p.p[1][0] = 0.0f; p.p[2][0] = 0.0f; p.p[2][1] = std::fabs(d - 0.5f) * 200.0f;
         Clear(p.p[3]); },
     110.5f, eFixed},
    // 22
    {"MP_calcPixelLightShadow", OffHalf2<eEXPOSE_LIGHTS, eEXPOSE_SHADOWS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 1.0f; p.p[1][0] = 0.0f; p.p[2][0] = v.Value(eEXPOSE_LIGHTS);
         p.p[3][0] = v.Value(eEXPOSE_SHADOWS); Tail(p, 4); },
     62.4f, eFixed},
    // 23
    {"MP_calcPixelSoftContrast", OffHalf<eEXPOSE_SOFTCONTRAST>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // The slider is turned round, so 0.7 is handed over as 0.3; 0.5 stays 0.5.
         p.p[0][0] = 1.0f; p.p[1][0] = 1.0f - v.Value(eEXPOSE_SOFTCONTRAST); BellCurve(p.p[2]); Tail(p, 3); },
     47.1f, eFixed},
    // 24
    {"MP_calcPixelBalanceShadowLight",
     [](const SRawValueBlock& v) {
         return Off(v.Value(eEXPOSE_BALANCE_SHADOWS), 0.0f) || Off(v.Value(eEXPOSE_BALANCE_LIGHTS), 0.0f); },
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eEXPOSE_BALANCE_SHADOWS); p.p[1][0] = v.Value(eEXPOSE_BALANCE_LIGHTS); Tail(p, 2); },
     53.3f, eFixed},
    // 25
    {"MP_calcPixelmanualbwpoint",
     [](const SRawValueBlock& v) {
         // The two sliders rest at opposite ends, black at 0 and white at 1, so the templates with
         // one common neutral value do not fit.
         return Off(v.Value(eEXPOSE_BLACKPOINT), 0.0f) || Off(v.Value(eEXPOSE_WHITEPOINT), 1.0f); },
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eEXPOSE_BLACKPOINT); p.p[1][0] = v.Value(eEXPOSE_WHITEPOINT); Tail(p, 2); },
     9.4f, eFixed},
    {nullptr, Always, Nothing, 0.0f, eFixed},
    // 26
    {"MP_calcPixelLocalContrast",
     [](const SRawValueBlock& v) { return Off(v.Value(eDETAIL_CLARITY), 0.25f); },
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 1.0f; p.p[1][0] = DetailAmount(v.Value(eDETAIL_CLARITY));
         // The tone curve shapes where clarity acts. Its three sliders do not start the step on
         // their own, since the test looks at the clarity amount alone.
         ToneCurve(p.p[2], v.Value(eDETAIL_CLARITY_SHADOWS), v.Value(eDETAIL_CLARITY_MIDTONES),
                   v.Value(eDETAIL_CLARITY_LIGHTS));
         Tail(p, 3); },
     845.1f, eFixed},
    // 27
    {"MP_calcPixelLocalContrast",
     [](const SRawValueBlock& v) { return Off(v.Value(eDETAIL_MICRODETAIL), 0.25f); },
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.1f; p.p[1][0] = DetailAmount(v.Value(eDETAIL_MICRODETAIL));
         // Same scheme as step 26 with a smaller first parameter, 0.1 against 1; here too the
         // three tone sliders have no effect while the main slider is neutral.
         ToneCurve(p.p[2], v.Value(eDETAIL_MICRODETAIL_SHADOWS), v.Value(eDETAIL_MICRODETAIL_MIDTONES),
                   v.Value(eDETAIL_MICRODETAIL_LIGHTS));
         Tail(p, 3); },
     496.2f, eFixed},
    // 28
    {"MP_calcPixelSoftDetail", OffHalf<eDETAIL_SOFTDETAIL>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = 0.4f; p.p[1][0] = v.Value(eDETAIL_SOFTDETAIL); BellCurve(p.p[2]); Tail(p, 3); },
     47.8f, eFixed},
    // 29-36
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_RED>, FillColourFilter<0>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_ORANGE>, FillColourFilter<1>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_YELLOW>, FillColourFilter<2>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_YELLOGREEN>, FillColourFilter<3>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_GREEN>, FillColourFilter<4>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_CYAN>, FillColourFilter<5>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_BLUE>, FillColourFilter<6>, 47.2f, eFixed},
    {"MP_calcPixelColorFilter", OffZero<eCOLORFILTER_PURPLE>, FillColourFilter<7>, 47.2f, eFixed},
    // 37
    {"MP_calcPixelColorVibrance", OffHalf<eCOLOR_DYNAMIC>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eCOLOR_DYNAMIC); FlatCurve(p.p[1]); Tail(p, 2); },
     65.8f, eFixed},
    // 38
    {"MP_calcPixelColorIntensity", OffHalf<eCOLOR_INTENSITY>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eCOLOR_INTENSITY); FlatCurve(p.p[1]); Tail(p, 2); },
     35.4f, eFixed},
    // 39
    {"MP_calcPixelGammaColor", AnyOff<eCOLOR_GAMMA_RED, 3, 0>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Maps the sliders from 0..1 to 0.5..0.75, so their neutral 0 arrives as 0.5.
         for (int k = 0; k < 3; ++k) p.p[k][0] = v.Value(eCOLOR_GAMMA_RED + k) * 0.25f + 0.5f;
         Tail(p, 3); },
     10.6f, eFixed},
    // 40
    {"MP_calcPixelHSL", OffHalf<eCOLOR_HUE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Hue is the sole slider of this step; the other two blocks are held at 0.5.
         p.p[0][0] = v.Value(eCOLOR_HUE); p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; FlatCurve(p.p[3]); Tail(p, 4); },
     39.4f, eFixed},
    // 41
    {"MP_calcPixelColorPalette", AnyOff<ePALETTE_RED, 8, 5>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         for (int k = 0; k < 8; ++k) p.p[k][0] = v.Value(ePALETTE_RED + k);
         Tail(p, 8); },
     47.2f, eFixed},
    // 42
    {"MP_calcPixelColorLightShadow", OffHalf2<eCOLOR_LIGHTS, eCOLOR_SHADOWS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eCOLOR_LIGHTS); p.p[1][0] = v.Value(eCOLOR_SHADOWS); Tail(p, 2); },
     32.8f, eFixed},
    // 43
    {"MP_calcPixelPastell", OffZero<eCOLOR_PASTELL>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eCOLOR_PASTELL); p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; Tail(p, 3); },
     115.4f, eFixed},
    // 44
    {"MP_calcPixelBleachBypass", OffZero<eCOLOR_BLEACHBYPASS>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         const float b = v.Value(eCOLOR_BLEACHBYPASS);
         p.p[0][0] = b * 0.65f; p.p[1][0] = b * 0.9f; FlatCurve(p.p[2]); Tail(p, 3); },
     11.4f, eFixed},
    // 45
    {"MP_calcPixelVignette", OffHalf<eDISTORTION_VIGNETTE>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // d runs from -1 to 1. The power is taken of its size and the sign put back, because a
         // negative base with exponent 1.5 gives NaN. A slider of 0.75 gives d = 0.5 and 0.354 x
         // 0.35 + 0.5 = 0.624; the ends give 0.15 and 0.85.
         const float d = 2.0f * (v.Value(eDISTORTION_VIGNETTE) - 0.5f);
         p.p[0][0] = std::copysign(std::pow(std::fabs(d), 1.5f), d) * 0.35f + 0.5f;
         p.p[1][0] = 0.0f; p.p[2][0] = 1.0f; p.p[3][0] = p.p[3][1] = 0.5f;
         p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f; Tail(p, 5); },
     68.4f, eFixed},
    // 46
    {"MP_calcPixelRAWGeometry", MP_RawGeometryNeeded,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) { MP_RawFillGeometry(p, v); },
     361.2f, eFixed},
    // 47
    {"MP_calcPixelReduceFog", OffZero<eFX_FOG>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) { p.p[0][0] = v.Value(eFX_FOG); Tail(p, 1); },
     219.5f, eFixed},
    // 48
    {"MP_calcPixelGaussSmooth", OffZero<eFX_GAUSS_BLUR>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         const float b = v.Value(eFX_GAUSS_BLUR);
         // One slider drives both the blur and the second number of the layer pair: 0.25 gives
         // 0.125 and 25, so a light blur is also mixed in lightly.
         p.p[0][0] = std::pow(b, 1.5f); p.p[1][0] = 0.0f; p.p[1][1] = b * 100.0f; Clear(p.p[2]); },
     181.7f, eFixed},
    // 49
    {"MP_calcPixelGaussAura", OffZero<eFX_AURA>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         const float a = v.Value(eFX_AURA);
         p.p[0][0] = 0.2f; p.p[1][0] = a; p.p[2][0] = a * 0.2f; Tail(p, 3); },
     211.5f, eFixed},
    // 50
    {"MP_calcPixelAddGrain", OffZero<eFX_GRAIN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         p.p[0][0] = v.Value(eFX_GRAIN); p.p[1][0] = 0.0f; FlatCurve(p.p[2]); Tail(p, 3); },
     41.9f, eFixed},
    // 51-54
    {"MP_calcPixelFractalGrain", OffZero<eFX_FRACTALGRAIN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) { FillFractalGrain(p, v, 0.94f); },
     48.16f, eFixed},
    {"MP_calcPixelColorIntensity", OffZero<eFX_FRACTALGRAIN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Steps 51 to 54 hang on the same slider and run together. This one lowers the colour
         // intensity between the two grain passes, down to 0.1 at full grain.
         p.p[0][0] = 0.5f - v.Value(eFX_FRACTALGRAIN) * 0.4f; FlatCurve(p.p[1]); Tail(p, 2); },
     12.04f, eFixed},
    {"MP_calcPixelBasicTools", OffZero<eFX_FRACTALGRAIN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // Lowers the contrast along with the grain, from 0.5 to 0.35 at full strength.
         p.p[0][0] = 0.5f; p.p[1][0] = 0.5f - v.Value(eFX_FRACTALGRAIN) * 0.15f; p.p[2][0] = 0.5f;
         FlatCurve(p.p[3]); Tail(p, 4); },
     12.04f, eFixed},
    {"MP_calcPixelFractalGrain", OffZero<eFX_FRACTALGRAIN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) { FillFractalGrain(p, v, 0.005f); },
     48.16f, eFixed},
    // 55
    {"MP_calcPixelSepia", OffZero<eFX_SEPIA>,
     [](Params& p, const SRawValueBlock& v, const SStepInput&) {
         // A curve with the same height at all six points, so the slider sets the strength evenly
         // over the whole range of x.
         for (int i = 0; i < 6; ++i) { p.p[0][2 * i] = 0.2f * static_cast<float>(i); p.p[0][2 * i + 1] = v.Value(eFX_SEPIA); }
         p.p[1][2] = 237.0f / 255.0f; p.p[1][3] = 192.0f / 255.0f; p.p[1][4] = 120.0f / 255.0f; Tail(p, 2); },
     10.2f, eFixed},
    // 56-59
    {"MP_calcPixelTiltGamma", OffHalf<eFX_ND_TOP>, FillTilt<0>, 37.3f, eFixed},
    {"MP_calcPixelTiltGamma", OffHalf<eFX_ND_BOTTOM>, FillTilt<1>, 37.3f, eFixed},
    {"MP_calcPixelTiltGamma", OffHalf<eFX_ND_LEFT>, FillTilt<2>, 37.3f, eFixed},
    {"MP_calcPixelTiltGamma", OffHalf<eFX_ND_RIGHT>, FillTilt<3>, 37.3f, eFixed},
    {nullptr, Always, Nothing, 0.0f, eFixed},
    // 60
    {"MP_calcPixelHDLumSharpen", OffZero<eDENOISE_SHARPEN>,
     [](Params& p, const SRawValueBlock& v, const SStepInput& in) {
         // Sharpening comes last, after the second push of the luminance weights. Like the
         // denoising it is weakened on reduced images by the square root of the scaling.
         p.p[0][0] = v.Value(eDENOISE_SHARPEN) * std::sqrt(in.previewScaling); p.p[1][0] = DenoiseQuality(v);
         FlatCurve(p.p[2]); Tail(p, 3); },
     1.0f, eSharpen},
};
// clang-format on
static_assert(std::size(kSteps) == 62); // 60 operations and the two pushes of the luminance weights

// Estimates the cost of a step. Denoising and sharpening grow with the quality slider: at 0.5, q
// is 1.6, and step 2 weighs 0.75 x 1.6 x 995.8 = 1195. The same function serves the total and the
// single steps, so the shares add up.
float StepWeight(const SStep& s, const SRawValueBlock& v)
{
    const float q = 3.0f * v.Value(eDENOISE_QUALITY) + 0.1f;
    switch (s.weightKind)
    {
    case eDenoise:
        return s.weight * q * 995.8f;
    case eSharpen:
        return s.weight * q * 678.6f;
    default:
        return s.weight;
    }
}

// Zeroes the whole record, parameter blocks included, before it copies the engine's settings, so
// the first step finds no leftovers.
void FillHeader(Params& p, float previewScaling)
{
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = previewScaling;
}
} // namespace

// Addresses the block as consecutive 32-bit fields: id 0 lies in field 3, 12 bytes from the start.
// A field inserted in the block moves those behind it and needs FloatField changed with it. Ids
// without a float give null.
float* SRawValueBlock::Float(int id)
{
    const int field = FloatField(id);
    return field < 0 ? nullptr : reinterpret_cast<float*>(reinterpret_cast<char*>(this) + 4 * field);
}

const float* SRawValueBlock::Float(int id) const
{
    // Casting const away is sound here because the other overload computes an address and writes
    // nothing.
    return const_cast<SRawValueBlock*>(this)->Float(id);
}

// The two on/off ids live in named members apart from the floats, so any other id, a slider's
// included, gives null.
std::int32_t* SRawValueBlock::Bool(int id)
{
    if (id == eDISTORTION_AUTOFIT) return &autoFit;
    if (id == ePANORAMA_MODE) return &panorama;
    return nullptr;
}

const std::int32_t* SRawValueBlock::Bool(int id) const
{
    return const_cast<SRawValueBlock*>(this)->Bool(id);
}

// An id without a float reads as 0, so a caller needs no null test but cannot tell such an id from
// a slider at 0.
float SRawValueBlock::Value(int id) const
{
    const float* f = Float(id);
    return f ? *f : 0.0f;
}

// An id that is no switch counts as off.
bool SRawValueBlock::Switch(int id) const
{
    const std::int32_t* b = Bool(id);
    return b && *b != 0;
}

// Returns the runner that was active, so a caller can put it back later. Null brings back the
// engine's own runner, and so the stored pointer is never null.
MP_RawStepRunner MP_SetRawStepRunner(MP_RawStepRunner runner)
{
    return s_runner.exchange(runner ? runner : DefaultRunner);
}

// Counts the rows of the table, including the two that merely push the luminance weights.
int MP_RawStepCount()
{
    return static_cast<int>(std::size(kSteps));
}

// Lens and rotation have a threshold ten times finer than the rest: 0.5003 is enough to start the
// step for rotation but not for zoom. The auto-fit switch does not start it by itself.
bool MP_RawGeometryNeeded(const SRawValueBlock& v)
{
    if (Off(v.Value(eDISTORTION_LENS), 0.5f, 0.0001f) || Off(v.Value(eDISTORTION_ROTATE), 0.5f, 0.0001f))
        return true;
    for (int id : {eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM, eDISTORTION_TRAPEZH,
                   eDISTORTION_TRAPEZV, eDISTORTION_STRETCHV, eDISTORTION_STRETCHH, eDISTORTION_ASPECT,
                   eDISTORTION_SCROLLH, eDISTORTION_SCROLLV})
        if (Off(v.Value(id), 0.5f)) return true;
    return false;
}

// Used by step 46 of the chain and by MP_RawGeometryOnBuffer, so a mask is bent by the same
// numbers as the image it belongs to.
void MP_RawFillGeometry(Params& p, const SRawValueBlock& v)
{
    p.p[0][0] = v.Value(eDISTORTION_LENS);
    p.p[1][0] = v.Value(eDISTORTION_VERTICAL);
    p.p[2][0] = v.Value(eDISTORTION_HORIZONTAL);
    p.p[3][0] = v.Value(eDISTORTION_ROTATE);
    // Zoom is handed over as a distance from neutral, so 0.5 becomes 0, unlike the other sliders
    // here.
    p.p[4][0] = v.Value(eDISTORTION_ZOOM) - 0.5f;
    p.p[5][0] = v.Value(eDISTORTION_ASPECT);
    p.p[6][0] = v.Value(eDISTORTION_SCROLLH);
    p.p[6][1] = v.Value(eDISTORTION_SCROLLV);
    p.p[7][0] = p.p[7][1] = 0.5f;
    p.p[8][0] = v.Switch(eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    // These four are mirrored, 0.7 becoming 0.3, which leaves the neutral 0.5 where it is. Trapeze
    // goes in as horizontal, vertical, but stretch as vertical, horizontal.
    p.p[9][0] = 1.0f - v.Value(eDISTORTION_TRAPEZH);
    p.p[9][1] = 1.0f - v.Value(eDISTORTION_TRAPEZV);
    p.p[9][2] = 1.0f - v.Value(eDISTORTION_STRETCHV);
    p.p[9][3] = 1.0f - v.Value(eDISTORTION_STRETCHH);
}

namespace
{
constexpr std::size_t kBlendChunk = 16384; // samples per stripe row of the blend

// keep and take are weights in 1/16384 and add up to 16384, so equal samples blend to themselves.
struct SBlendJob
{
    const std::uint16_t* saved;
    std::uint16_t* result;
    std::size_t samples;
    std::uint32_t keep, take;
};

void BlendRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const SBlendJob*>(tfp.task_data);
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * kBlendChunk;
    const std::size_t end = std::min(job->samples, static_cast<std::size_t>(tfp.y_end) * kBlendChunk);
    const std::uint16_t* saved = job->saved;
    std::uint16_t* result = job->result;
    const std::uint32_t keep = job->keep, take = job->take;
    // Both products together stay at or below 65535 x 16384, which fits 32 unsigned bits, and the
    // shifted result fits 16.
    for (std::size_t i = begin; i < end; ++i)
        result[i] = static_cast<std::uint16_t>((saved[i] * keep + result[i] * take) >> 14);
}
} // namespace

// w is the share of the new result and must lie in 0..16384, or keep would wrap round. With w =
// 4096, a saved 1000 and a result of 2000 give (1000 x 12288 + 2000 x 4096) >> 14 = 1250.
void MP_RawBrillianceBlend(const std::uint16_t* saved, std::uint16_t* result, std::size_t samples, int w)
{
    SBlendJob job{saved, result, samples, static_cast<std::uint32_t>(16384 - w), static_cast<std::uint32_t>(w)};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(BlendRows, tfp, 0, static_cast<int>((samples + kBlendChunk - 1) / kBlendChunk));
}

// Repeats each mask value in three channels, because the steps run on RGB48. rgb needs room for 3
// x pixels values and must not overlap the mask, whose later values would be overwritten before
// they are read.
void MP_RawMaskToRGB48(const std::uint16_t* mask, std::uint16_t* rgb, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
    {
        rgb[3 * i] = mask[i];
        rgb[3 * i + 1] = mask[i];
        rgb[3 * i + 2] = mask[i];
    }
}

// Takes the first channel back, enough for a mask that was widened to three equal ones.
void MP_RawRGB48ToMask(const std::uint16_t* rgb, std::uint16_t* mask, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        mask[i] = rgb[3 * i];
}

// In mode 1 buffer is a 16-bit mask that travels through work and comes back bent. In other modes
// the image in work is bent in place and buffer is left alone, though it must still not be null.
// The step runs even with neutral sliders; MP_RawGeometryNeeded answers whether it is worth
// calling.
void MP_RawGeometryOnBuffer(const SRawValueBlock& values, int fullWidth, int fullHeight, int width, int height,
                            std::uint16_t* buffer, std::uint16_t* work, int mode)
{
    if (!buffer || !work || width <= 0 || height <= 0) return;
    QMutexLocker lock(&MP_EngineMutex());
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (mode == 1) MP_RawMaskToRGB48(buffer, work, pixels);
    auto params = std::make_unique<Params>();
    FillHeader(*params, MP_UI_GetFitFactor(fullWidth, fullHeight, width, height));
    MP_RawFillGeometry(*params, values);
    Run("MP_calcPixelRAWGeometry", width, height, work, params.get(), -1, 0.0f, 0.0f);
    if (mode == 1) MP_RawRGB48ToMask(work, buffer, pixels);
}

// Runs the chain from source into destination, which may be the same image. A missing image or an
// empty size returns after the progress reset with the destination unchanged.
void MP_RawDevelop(const SRawValueBlock& values, const SRawChainJob& job)
{
    QMutexLocker lock(&MP_EngineMutex());
    MP_UI_ResetProgress();
    if (!job.source || !job.destination || job.width <= 0 || job.height <= 0) return;
    const double start = MP_GetTimerCount();
    const int verbose = MP_UI_GetVerbose();
    // Silences the engine during the steps; the old level comes back before the summary is
    // printed.
    MP_UI_SetVerbose(0);
    const int w = job.width, h = job.height;
    const std::size_t samples = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
    std::uint16_t* image = job.destination;
    // The steps work in place on the destination, so the source is copied there first and stays as
    // it was.
    if (job.source != image) std::memcpy(image, job.source, samples * 2);
    // Panorama mode is an engine-wide setting. It is kept here and put back at the end, so this
    // image's switch does not leak into other work.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(values.Switch(ePANORAMA_MODE) ? 1 : 0);

    // Starts slightly above zero so that the divisions by total stay defined.
    float total = 0.001f;
    bool runs[std::size(kSteps)] = {};
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
    {
        // Decided once for all rows before anything runs, so the total and the main loop agree on
        // which steps take part.
        runs[i] = kSteps[i].runs(values);
        if (runs[i] && kSteps[i].key) total += StepWeight(kSteps[i], values);
    }

    auto params = std::make_unique<Params>();
    SStepInput in{MP_UI_GetFitFactor(job.fullWidth, job.fullHeight, w, h), 0.0f};
    FillHeader(*params, in.previewScaling);
    if (job.applyLuminanceWeights) job.applyLuminanceWeights();

    float done = 0.0f;
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
    {
        const SStep& s = kSteps[i];
        if (!runs[i]) continue;
        // A row without a key hands the luminance weights to the engine again, before steps 26 and
        // 60, and then moves on; it takes no share of the progress.
        if (!s.key)
        {
            if (job.applyLuminanceWeights) job.applyLuminanceWeights();
            continue;
        }
        // The brilliance step is recognised by its key, so renaming the key in the table must be
        // followed here.
        const bool brilliance = std::strcmp(s.key, "MP_calcPixelWeighedBW") == 0;
        std::unique_ptr<std::uint16_t[]> saved;
        if (brilliance)
        {
            // Measured on the image as steps 1 to 15 have left it, not on the source, and before
            // fill, which reads the value.
            in.averageLuminance = MP_UI_GetAverageLuminance(static_cast<float>(w), static_cast<float>(h), image);
            // If this copy cannot be had the chain goes on, and the step's result stays at full
            // strength without the blend.
            saved.reset(new (std::nothrow) std::uint16_t[samples]);
            if (saved) std::memcpy(saved.get(), image, samples * 2);
        }
        s.fill(*params, values, in);
        const float weight = StepWeight(s, values);
        // The start is the finished share of the total and the span is this step's own share. With
        // a total of 1000, 250 done and a divisor of 2, the step starts at the offset plus 0.125.
        Run(s.key, w, h, image, params.get(), job.progressJob,
            job.progressOffset + done / total / job.progressDivisor, job.progressScale * weight / total);
        // The square root lets the result come in quickly at low settings: a brilliance of 0.25
        // gives 8192, an even mix of old and new.
        if (saved)
            MP_RawBrillianceBlend(saved.get(), image, samples,
                                  static_cast<int>(std::sqrt(values.Value(eEXPOSE_BRILLIANCE)) * 16384.0f));
        done += weight;
    }

    MP_UI_SetVerbose(verbose);
    if (verbose)
        std::printf("CalcRAWAdjustOnBuffer: %f ms\n - GlobalCalculationProgress(End of Calc): %f",
                    MP_GetElapsedMs(start), static_cast<double>(MP_UI_GetProgress()));
    // The summed shares need not end at exactly 1, so the end is set by hand, after the reached
    // value has been printed.
    MP_UI_SetProgress(1.0f);
    if (verbose)
        std::printf("\n - Progress: %f / %f\n - GlobalCalculationProgress(forced to 1): %f\n",
                    static_cast<double>(done), static_cast<double>(total), static_cast<double>(MP_UI_GetProgress()));
    MP_UI_SetPanoramaMode(panorama);
}
