// Sharpen on a 1600 x 1200 RGB48 picture beside OpenCV's 3 x 3 erode, dilate and a 3 x 3
// sharpening filter2D on the 16-bit picture (the neighbourhood minimum, maximum and the weighting
// the head does in one pass), at one and at all threads. The four bilateral filters and the bloom
// on a 640 x 480 picture at radius 5 and 50 (preview scale 1, loop step 1, step multiplier 10, so
// radius 50 walks every sixth row and column) beside cv::bilateralFilter of the same diameter on
// the float picture and, where OpenCV has its photo module, cv::fastNlMeansDenoisingColored with a
// search window of that diameter on the 8-bit picture; ColorClouds also on the POCL CPU device
// through the OpenCL manager. The optics heads beside what they do in OpenCV terms: Vignette and
// CenterLight beside cv::pow of a mask and cv::multiply by it (CV_32FC3); HueShift (768 x 768 in
// place) and HueExpose beside cv::cvtColor RGB -> HSV -> RGB (CV_32FC3); TiltShift beside cv::blur
// of the same radius. SoftContrast, SoftDetail and NeonLight (in place on the 1600 x 1200 picture)
// beside what their guide costs in OpenCV terms, cv::cvtColor to grey, two cv::blur of the same
// radius and a cv::multiply of the picture (CV_32F), and beside cv::detailEnhance on the 8-bit
// picture where OpenCV has its photo module. ColorSmooth, DeNoiseRecover and Focus join the
// bilateral filters beside cv::bilateralFilter; the Doppler look at r = 10 runs beside a 21 x 21
// cv::filter2D. The blurs beside their nearest OpenCV counterparts: ChromaticZoom beside cv::remap,
// DirBlur beside cv::filter2D with a 20-pixel line kernel, HorBlur beside cv::blur of the same
// radius, RadialBlur beside cv::warpPolar, cv::blur along the angle and the inverse warpPolar, and
// BokehBlur beside cv::filter2D with an 8-pixel disc on the picture reduced to 0.3 (with the
// reduction and enlargement). After the runs a table gives engine time / OpenCV time, engine
// time / non-local means time and device time / engine time at all threads.

#include "bench/bench_common.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/opencl/openclmanager.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/bloom.h"
#include "engine/smooth/bokeh.h"
#include "engine/smooth/dirblur.h"
#include "engine/smooth/hue.h"
#include "engine/smooth/neighbour.h"
#include "engine/smooth/neon.h"
#include "engine/smooth/radial.h"
#include "engine/smooth/sharpen.h"
#include "engine/smooth/soft.h"
#include "engine/smooth/tilt.h"
#include "engine/smooth/vignette.h"
#include "engine/smooth/zoom.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

constexpr int kHueSide = 768;
constexpr int kTiltRadius = 10;

// The pictures shared by the sharpen, optics, soft and blur runs, each held as 16-bit samples for
// the engine and as floats for the CV_32FC3 references. Runs that write in place take their own
// copy, because a change here would reach every later run.
struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> floats;
    std::vector<std::uint16_t> square;
    std::vector<float> squareFloats;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 9, 40, 25, 7000, 60000, 4000);
        floats = Bench::Floats(image);
        square = Bench::NoisyRamp(kHueSide, kHueSide, 10, 80, 50, 21000, 60000, 4000);
        squareFloats = Bench::Floats(square);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    bool generic; // a layer method, so the generic task blends every pixel
};

// The record is built inside the timed loop, so its cost is part of the engine's figure, while the
// output buffer is allocated once before it. FilterEngine does it the other way round and reuses
// one record.
void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        auto p = Bench::Record();
        p->p[0][0] = 0.7f;
        Bench::FullCurve(p.get(), 1);
        p->p[2][0] = c.generic ? 3.0f : 0.0f;
        p->p[2][1] = 100.0f;
        MP_calcPixelSharpen(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, f.image.data());
    // The weights add up to 1, so a flat area keeps its value (5v - 4v = v), while a centre of
    // 1000 among neighbours of 900 becomes 5000 - 3600 = 1400. The result saturates to the 16-bit
    // range because filter2D is asked to keep the source depth.
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 5, -1, 0, -1, 0);
    const cv::Mat box = cv::Mat::ones(3, 3, CV_8U);
    cv::Mat lo, hi, sharp;
    for (auto _ : state)
    {
        // With a 3 x 3 box of ones, erode yields the neighbourhood minimum and dilate the maximum,
        // per channel. The three calls each read src, so their order does not matter.
        cv::erode(src, lo, box);
        cv::dilate(src, hi, box);
        cv::filter2D(src, sharp, -1, kernel);
        benchmark::DoNotOptimize(sharp.data);
    }
}
#endif

// Chooses the case in both OpticsEngine and OpticsOpenCV. Neither switch has a default, so a new
// value needs a case in each, or the loop would time an empty pass.
enum class Optics
{
    Vignette,
    CenterLight,
    HueShift,
    HueExpose,
    TiltShift,
};

void OpticsEngine(benchmark::State& state, Optics o)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    const bool square = o == Optics::HueShift;
    const int w = square ? kHueSide : kWidth, h = square ? kHueSide : kHeight;
    // For HueShift the buffer starts as a copy of the square picture and serves as input and
    // output, which leaves the shared fixture unchanged. From the second pass on, the head
    // therefore reads the result of the pass before. The other heads read the fixture and write to
    // a separate buffer.
    std::vector<std::uint16_t> out = square ? f.square : std::vector<std::uint16_t>(f.image.size());
    const std::uint16_t* in = square ? out.data() : f.image.data(); // the hue shift runs in place
    for (auto _ : state)
    {
        auto p = Bench::Record();
        switch (o)
        {
        case Optics::Vignette:
            p->p[0][0] = 0.3f;
            p->p[1][0] = 0.4f;
            p->p[3][0] = p->p[3][1] = 0.5f;
            p->p[5][1] = 100.0f;
            MP_calcPixelVignette(w, h, in, out.data(), 6, 6, p.get());
            break;
        case Optics::CenterLight:
            p->p[0][0] = 0.7f;
            p->p[1][0] = 0.3f;
            p->p[3][0] = p->p[3][1] = 0.5f;
            p->p[4][1] = 100.0f;
            MP_calcPixelCenterLight(w, h, in, out.data(), 6, 6, p.get());
            break;
        case Optics::HueShift:
        case Optics::HueExpose:
            // Blocks 0 to 5 get evenly spaced values, 0.2, 0.3 and so on up to 0.7, and both hue
            // heads share them.
            for (int k = 0; k < 6; ++k)
                p->p[k][0] = 0.2f + 0.1f * static_cast<float>(k);
            p->p[6][1] = 100.0f;
            (o == Optics::HueShift ? MP_calcPixelHueShift : MP_calcPixelHueExpose)(w, h, in, out.data(), 6, 6,
                                                                                   p.get());
            break;
        case Optics::TiltShift:
            // 10 / 500 + 0.0001 is 0.0201, which scales back by 500 to 10.05. The small excess
            // keeps a truncation to int at 10 where a float rounding error could otherwise leave
            // 9.
            p->p[0][0] = kTiltRadius / 500.0f + 0.0001f;
            p->p[1][0] = 0.3f;
            p->p[2][0] = 0.6f;
            p->p[3][0] = 0.0f;
            p->p[3][1] = p->p[3][3] = 0.1f;
            p->p[3][2] = 1.0f;
            p->p[4][1] = 100.0f;
            // Called with the same radius as the value set above, and on the same record, before
            // the head is given that record. Change kTiltRadius rather than one of the two, so
            // that they stay in step with each other and with the cv::blur window.
            MP_CalcDiscKernel(kTiltRadius, p.get());
            MP_calcPixelTiltShift(w, h, in, out.data(), 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
}

// ---- The bilateral filters and the bloom ----

constexpr int kSmallWidth = 640;
constexpr int kSmallHeight = 480;

// One small picture in three sample formats, so that the engine, cv::bilateralFilter and non-local
// means all work on the same content. The two other formats are derived from image, which must
// therefore be made first.
struct SmallFixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> imageF;        // 0..1, for the bilateral filter
    std::vector<std::uint8_t> image8; // for non-local means
    SmallFixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kSmallWidth, kSmallHeight, 11, 70, 40, 9000, 60000, 3000);
        imageF = Bench::Floats(image);
        // Keeps the high byte of each 16-bit sample: 60000 >> 8 is 234. The order of the samples
        // is unchanged, so the result can be wrapped as CV_8UC3.
        for (std::uint16_t v : image)
            image8.push_back(static_cast<std::uint8_t>(v >> 8));
    }
};

SmallFixture& SmallData()
{
    return Bench::Shared<SmallFixture>();
}

using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

// What one bilateral-type run needs to know: which head to call, how pixels translate to its
// radius value, and which parameter blocks hold its curve and its layer settings. main fills it
// from its table, once per radius.
struct Filter
{
    Head head;
    float factor; // the radius factor of the head
    int radius;   // pixels
    int curveBlock;
    int layerBlock;
};

std::unique_ptr<Params> FilterRecord(const Filter& f)
{
    auto p = Bench::Record();
    // Both multipliers are set because the same record serves the processor run and the device
    // run. Different values would make them walk different numbers of samples, and the ratio
    // between them would no longer compare equal work.
    p->cpu_loopstep_mulitplier = 10.0f;
    p->gpu_loopstep_mulitplier = 10.0f;
    p->p[0][0] = static_cast<float>(f.radius) / f.factor;
    p->p[1][0] = 0.6f;
    // Written before the curve on purpose. For the heads whose curve is block 2, the reverse order
    // would leave 0.2 in the first entry of that curve.
    p->p[2][0] = 0.2f; // the bloom's temperature; its curve is block 3
    Bench::FullCurve(p.get(), f.curveBlock);
    p->p[f.layerBlock][1] = 100.0f;
    p->width = kSmallWidth;
    p->height = kSmallHeight;
    MP_CalcDiscKernel(f.radius, p.get());
    return p;
}

void FilterEngine(benchmark::State& state, Filter f)
{
    SmallFixture& d = SmallData();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = FilterRecord(f);
    std::vector<std::uint16_t> out(d.image.size());
    for (auto _ : state)
    {
        f.head(kSmallWidth, kSmallHeight, d.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
}

// Registered without an argument, so unlike the other bodies it must not read state.range(0). It
// always runs the ColorClouds kernel by name and ignores the head in f, which is why main
// registers it for that filter alone.
void FilterDevice(benchmark::State& state, Filter f)
{
    OpenCLManager* manager = Bench::PoclManager();
    // Without a device the run is marked as skipped, and the function returns before the timed
    // loop is entered.
    if (!manager)
    {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    SmallFixture& d = SmallData();
    auto p = FilterRecord(f);
    // A private copy of the input, so that nothing done through the pointer handed to the manager
    // can reach the shared picture.
    std::vector<std::uint16_t> in = d.image, out(d.image.size());
    for (auto _ : state)
    {
        manager->CalcPixel("MP_calcPixelColorClouds", kSmallWidth, kSmallHeight, in.data(), out.data(), 6, 6,
                           p.get(), -1, 0.0f, 1.0f, true, true);
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpticsOpenCV(benchmark::State& state, Optics o)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const bool square = o == Optics::HueShift;
    const int w = square ? kHueSide : kWidth, h = square ? kHueSide : kHeight;
    const cv::Mat src(h, w, CV_32FC3, square ? f.squareFloats.data() : f.floats.data());
    // Read by the TiltShift case only, which runs at full size. For HueShift w and h are 768, and
    // this view would merely cover the start of the larger buffer.
    const cv::Mat src16(h, w, CV_16UC3, f.image.data());
    cv::Mat mask(h, w, CV_32FC3), powered, hsv, out;
    // Prepared before the timed loop, so the reference pays for the power and the product but not
    // for the geometry. The value falls off with the distance from the centre: 1 in the middle,
    // and 1 / sqrt(1.5), about 0.816, at the top left corner.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float dx = static_cast<float>(x) / w - 0.5f, dy = static_cast<float>(y) / h - 0.5f;
            const float v = 1.0f / std::sqrt(1.0f + dx * dx + dy * dy);
            mask.at<cv::Vec3f>(y, x) = cv::Vec3f(v, v, v);
        }
    for (auto _ : state)
    {
        switch (o)
        {
        case Optics::Vignette:
        case Optics::CenterLight:
            // The power makes the falloff steep: the corner's 0.816 drops to about 0.004, while
            // the centre stays at 1. The result goes to a separate Mat because mask has to survive
            // for the next pass.
            cv::pow(mask, 27.0, powered);
            cv::multiply(src, powered, out);
            break;
        case Optics::HueShift:
        case Optics::HueExpose:
            // On float input OpenCV keeps hue in degrees and saturation and value in 0..1, so the
            // round trip is not quantised as it would be with 8-bit samples.
            cv::cvtColor(src, hsv, cv::COLOR_RGB2HSV);
            cv::cvtColor(hsv, out, cv::COLOR_HSV2RGB);
            break;
        case Optics::TiltShift:
            // The window is 21 x 21 for a radius of 10. This case works on the 16-bit picture, the
            // format the engine head reads, and not on the floats.
            cv::blur(src16, out, cv::Size(2 * kTiltRadius + 1, 2 * kTiltRadius + 1));
            break;
        }
        benchmark::DoNotOptimize(out.data);
    }
}

void FilterOpenCV(benchmark::State& state, Filter f)
{
    SmallFixture& d = SmallData();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kSmallHeight, kSmallWidth, CV_32FC3, d.imageF.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        // The diameter is 11 or 101 for the radii 5 and 50. The colour sigma of 0.1 is in the 0..1
        // units of the float picture and would mean something quite different on 16-bit samples,
        // which cv::bilateralFilter does not accept anyway. It cannot work in place, hence the
        // separate dst.
        cv::bilateralFilter(src, dst, 2 * f.radius + 1, 0.1, f.radius);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

// The Doppler look at r = 10 (a 21 x 21 window) beside a 21 x 21 cv::filter2D on the 16-bit picture.
void DopplerEngine(benchmark::State& state, int)
{
    SmallFixture& d = SmallData();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Bench::Record();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    Bench::FullCurve(p.get(), 2);
    p->p[3][1] = 100.0f;
    std::vector<std::uint16_t> out(d.image.size());
    for (auto _ : state)
    {
        MP_calcPixelDoppler(kSmallWidth, kSmallHeight, d.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void DopplerOpenCV(benchmark::State& state, int)
{
    SmallFixture& d = SmallData();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kSmallHeight, kSmallWidth, CV_16UC3, d.image.data());
    // Each of the 441 weights is 1 / 441, so the brightness is kept. At this size filter2D goes
    // over to a DFT-based method, so its time does not stand for 441 multiplications per sample.
    const cv::Mat kernel(21, 21, CV_32F, cv::Scalar(1.0f / (21.0f * 21.0f)));
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::filter2D(src, dst, -1, kernel);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

enum class SoftHead
{
    SoftContrast,
    SoftDetail,
    NeonLight,
};

// The heads' default-like sliders; the soft pair at smoothing 0.75 (radius 150 at this size).
void SoftEngine(benchmark::State& state, SoftHead s)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> work(f.image.size());
    for (auto _ : state)
    {
        // The heads overwrite their input, so each pass starts from a new copy of the picture;
        // otherwise it would process the previous result. Copying and filling the record happen
        // while the clock is stopped, and only the head call is measured.
        state.PauseTiming();
        work = f.image;
        auto p = Bench::Record();
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.375f;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        // These values replace some of the shared ones above, including the first entry of block
        // 2, which the soft heads use for their curve. The block has to stay after the shared
        // settings, or they would overwrite it.
        if (s == SoftHead::NeonLight)
        {
            p->p[0][0] = 0.4f;
            p->p[1][0] = 0.3f;
            p->p[2][0] = 0.3f;
            p->p[3][2] = 1.0f;
            p->p[3][3] = 0.1f;
            p->p[3][4] = 0.8f;
            p->p[4][1] = 100.0f;
        }
        state.ResumeTiming();
        const auto head = s == SoftHead::SoftContrast ? MP_calcPixelSoftContrast
                          : s == SoftHead::SoftDetail ? MP_calcPixelSoftDetail
                                                      : MP_calcPixelNeonLight;
        head(kWidth, kHeight, work.data(), work.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(work.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void SoftOpenCV(benchmark::State& state, SoftHead)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_32FC3, f.floats.data());
    // 1600 * 0.1875 * 0.5 gives 150, so each box below is 301 x 301 pixels.
    const int r = static_cast<int>(kWidth * 0.1875f * 0.5f);
    cv::Mat grey, blurred, gain, out;
    for (auto _ : state)
    {
        cv::cvtColor(src, grey, cv::COLOR_RGB2GRAY);
        cv::blur(grey, blurred, cv::Size(2 * r + 1, 2 * r + 1));
        // A second box over the first gives a triangular weighting that reaches 2r = 300 pixels to
        // each side. Box sums are kept running, so the large radius adds little to the time.
        cv::blur(blurred, blurred, cv::Size(2 * r + 1, 2 * r + 1));
        // Spread over three channels again because cv::multiply needs both inputs to have the same
        // channel count.
        cv::cvtColor(blurred, gain, cv::COLOR_GRAY2RGB);
        cv::multiply(src, gain, out);
        benchmark::DoNotOptimize(out.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV_PHOTO
// The common reference for the three soft heads. It takes no case argument, so main registers it
// once and pairs every soft head with that one run.
void DetailEnhance(benchmark::State& state)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat src8;
    // cv::detailEnhance takes 8-bit, three-channel input. Dividing by 257 maps the ends exactly,
    // 65535 to 255, and convertTo rounds in between: 60000 becomes 233. This is done once, outside
    // the timing.
    cv::Mat(kHeight, kWidth, CV_16UC3, f.image.data()).convertTo(src8, CV_8UC3, 1.0 / 257.0);
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::detailEnhance(src8, dst, 10.0f, 0.15f);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void NonLocalMeans(benchmark::State& state, int radius)
{
    SmallFixture& d = SmallData();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kSmallHeight, kSmallWidth, CV_8UC3, d.image8.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        // The template window stays at 7, and only the search window follows the radius. From
        // radius 5 to 50 it grows from 11 x 11 to 101 x 101, about 84 times as many candidates per
        // pixel.
        cv::fastNlMeansDenoisingColored(src, dst, 10.0f, 10.0f, 7, 2 * radius + 1);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
// ---- The blurs along a direction, an axis and a circle, the chromatic zoom and the bokeh ----

enum class Blur
{
    ChromaticZoom,
    DirBlur,
    HorBlur,
    RadialBlur,
    BokehBlur,
};

// DirBlur's two points are set 4 * 20 = 80 pixels apart in BlurEngine. The OpenCV line kernel uses
// the same constant as its length, so both sides change together.
constexpr int kStreakLength = 20; // DirBlur: a quarter of the points' distance
constexpr int kAxisRadius = 10;   // HorBlur: an eighth of it
constexpr int kRadialSamples = 20;
constexpr float kBokehSize = 0.1f; // an aperture of 8 pixels on the reduced picture
constexpr double kBokehScale = 0.3;

// A 64 x 64 disc in the first aperture slot.
void FillAperture()
{
    MP_AllocTextureSlot(68, 64, 64, 6, 0);
    // Fetched after the slot is allocated, since the pointer must refer to the new 64 x 64 buffer
    // of three 16-bit samples per texel.
    auto* texels = static_cast<std::uint16_t*>(MP_GetTextureData(68));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            // Texel centres mapped to -1..1, so the disc is symmetric: columns 0 and 63 lie at
            // -0.984 and 0.984. The corner texel has a squared distance of about 1.94 and stays
            // black, while the middle of each edge, at about 0.97, is white.
            const double u = (x + 0.5) / 32.0 - 1.0, v = (y + 0.5) / 32.0 - 1.0;
            for (int c = 0; c < 3; ++c)
                texels[(y * 64 + x) * 3 + c] = u * u + v * v <= 1.0 ? 65535 : 0;
        }
}

void BlurEngine(benchmark::State& state, Blur b)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    FillAperture();
    std::vector<std::uint16_t> out(f.image.size());
    // The distance between HorBlur's points as a fraction of the width: 8 * 10 / 1600 = 0.05,
    // which is 80 pixels, an eighth of which is the wanted radius of 10.
    const float distance = 8.0f * kAxisRadius / kWidth;
    for (auto _ : state)
    {
        auto p = Bench::Record();
        switch (b)
        {
        case Blur::ChromaticZoom:
            p->p[0][0] = 0.5f;
            p->p[1][0] = 0.2f;
            p->p[2][0] = 0.8f;
            p->p[4][0] = p->p[4][1] = 0.5f;
            p->p[5][1] = 100.0f;
            MP_calcPixelChromaticZoom(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
            break;
        case Blur::DirBlur:
        case Blur::HorBlur:
            p->p[0][0] = 0.0f;
            p->p[1][0] = 0.4f;
            // Both points get the same height, so the direction is horizontal. That is what lets a
            // one-row kernel and a one-row box serve as the OpenCV counterparts.
            p->p[1][1] = p->p[1][3] = 0.5f;
            p->p[1][2] = 0.4f + (b == Blur::DirBlur ? 4.0f * kStreakLength / kWidth : distance);
            Bench::FullCurve(p.get(), 2);
            p->p[3][1] = 100.0f;
            (b == Blur::DirBlur ? MP_calcPixelDirBlur : MP_calcPixelHorBlur)(kWidth, kHeight, f.image.data(),
                                                                             out.data(), 6, 6, p.get());
            break;
        case Blur::RadialBlur:
            // 20 / 200 + 0.0001 is 0.1001, which scales back to 20.02. As with the tilt radius,
            // the excess keeps a truncation from landing on 19.
            p->p[0][0] = kRadialSamples / 200.0f + 0.0001f;
            p->p[1][0] = 0.3f;
            p->p[2][1] = 100.0f;
            MP_calcPixelRadialBlur(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
            break;
        case Blur::BokehBlur:
            p->p[1][0] = kBokehSize;
            p->p[3][0] = 0.5f;
            p->p[4][0] = 0.5f;
            p->p[6][1] = 100.0f;
            MP_calcPixelBokehBlur(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void BlurOpenCV(benchmark::State& state, Blur b)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, f.image.data());
    // The maps and kernels for all five cases are prepared up front, whichever case runs, so that
    // none of this work is timed.
    cv::Mat mapX(kHeight, kWidth, CV_32F), mapY(kHeight, kWidth, CV_32F);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            // Each output pixel reads from a point 1 % nearer the centre, a slight enlargement:
            // column 0 reads column 8, and column 800 reads itself. All coordinates stay inside
            // the picture, so the constant border is never sampled.
            mapX.at<float>(y, x) = kWidth / 2.0f + (x - kWidth / 2.0f) * 0.99f;
            mapY.at<float>(y, x) = kHeight / 2.0f + (y - kHeight / 2.0f) * 0.99f;
        }
    const cv::Mat line = cv::Mat::ones(1, kStreakLength, CV_32F) / kStreakLength;
    const int d = 8;
    cv::Mat disc = cv::Mat::zeros(d, d, CV_32F);
    cv::circle(disc, cv::Point(d / 2, d / 2), d / 2, cv::Scalar(1.0), cv::FILLED);
    // Divided by the sum of the pixels actually drawn, not by the area of an ideal circle, so the
    // weights add up to 1 and the brightness is kept.
    disc /= cv::sum(disc)[0];
    const cv::Point2f centre(kWidth / 2.0f, kHeight / 2.0f);
    // The distance from the centre to a corner, sqrt(800² + 600²) = 1000 pixels, so the polar
    // picture covers the whole frame and the inverse warp has data for the corners too.
    const double radius = std::sqrt(centre.x * centre.x + centre.y * centre.y);
    cv::Mat out, polar, small, blurred;
    for (auto _ : state)
    {
        switch (b)
        {
        case Blur::ChromaticZoom:
            cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
            break;
        case Blur::DirBlur:
            cv::filter2D(src, out, -1, line);
            break;
        case Blur::HorBlur:
            cv::blur(src, out, cv::Size(2 * kAxisRadius + 1, 1));
            break;
        case Blur::RadialBlur:
            cv::warpPolar(src, polar, src.size(), centre, radius, cv::WARP_POLAR_LINEAR);
            // In the polar picture a column is a radius and a row an angle. A box one wide and 20
            // high thus averages along the arc: 1200 rows span 360 degrees, so 20 rows are 6
            // degrees.
            cv::blur(polar, polar, cv::Size(1, kRadialSamples));
            // The way back needs the same centre and radius as the way there, or the picture would
            // return shifted or scaled. The two flags come from different enums and are cast to
            // int before being combined.
            cv::warpPolar(polar, out, src.size(), centre, radius,
                          static_cast<int>(cv::WARP_POLAR_LINEAR) | static_cast<int>(cv::WARP_INVERSE_MAP));
            break;
        case Blur::BokehBlur:
            // Reduces 1600 x 1200 to 480 x 360, averaging the covered pixels. The 8-pixel disc
            // applied there spans about 27 pixels at full size. The enlargement names the target
            // size outright, so the zero scale factors are not used.
            cv::resize(src, small, cv::Size(), kBokehScale, kBokehScale, cv::INTER_AREA);
            cv::filter2D(small, blurred, -1, disc);
            cv::resize(blurred, out, src.size(), 0.0, 0.0, cv::INTER_LINEAR);
            break;
        }
        benchmark::DoNotOptimize(out.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterSideBySide("Sharpen/Fast", Engine, BENCH_OPENCV(OpenCV), Case{false}, 0.5);
    Bench::RegisterSideBySide("Sharpen/Generic", Engine, BENCH_OPENCV(OpenCV), Case{true}, 0.5);
    Bench::RegisterSideBySide("Vignette", OpticsEngine, BENCH_OPENCV(OpticsOpenCV), Optics::Vignette, 0.5);
    Bench::RegisterSideBySide("CenterLight", OpticsEngine, BENCH_OPENCV(OpticsOpenCV), Optics::CenterLight,
                              0.5);
    Bench::RegisterSideBySide("HueShift", OpticsEngine, BENCH_OPENCV(OpticsOpenCV), Optics::HueShift, 0.5);
    Bench::RegisterSideBySide("HueExpose", OpticsEngine, BENCH_OPENCV(OpticsOpenCV), Optics::HueExpose, 0.5);
    Bench::RegisterSideBySide("TiltShift", OpticsEngine, BENCH_OPENCV(OpticsOpenCV), Optics::TiltShift, 0.5);
    const std::pair<const char*, Blur> blurs[] = {{"ChromaticZoom", Blur::ChromaticZoom},
                                                  {"DirBlur", Blur::DirBlur},
                                                  {"HorBlur", Blur::HorBlur},
                                                  {"RadialBlur", Blur::RadialBlur},
                                                  {"BokehBlur", Blur::BokehBlur}};
    for (const auto& [name, blur] : blurs)
        Bench::RegisterSideBySide(name, BlurEngine, BENCH_OPENCV(BlurOpenCV), blur, 0.5);

    // Engine runs and the reference each is to be divided by, collected while registering and
    // given to the reporter at the end. They refer to runs by name, so a renamed benchmark has to
    // be renamed here as well.
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::pair<const char*, SoftHead> softHeads[] = {{"SoftContrast", SoftHead::SoftContrast},
                                                          {"SoftDetail", SoftHead::SoftDetail},
                                                          {"NeonLight", SoftHead::NeonLight}};
    for (const auto& [name, head] : softHeads)
    {
        Bench::RegisterSideBySide(name, SoftEngine, BENCH_OPENCV(SoftOpenCV), head, 0.5);
        pairs.emplace_back(std::string(name) + "/Engine", "DetailEnhance");
    }
#ifdef VELORIN_BENCH_OPENCV_PHOTO
    // Real time is used because the work is spread over worker threads, whose processor time the
    // main thread's clock would not show.
    for (int threads : {1, Bench::AllThreads()})
        benchmark::RegisterBenchmark("DetailEnhance", DetailEnhance)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
#endif

    struct Named
    {
        const char* name;
        Head head;
        float factor;
        int curveBlock;
        int layerBlock;
    };
    // The factor must be the one the head itself applies, or the pixel radius would not match the
    // OpenCV window. ImageBloom's curve and layer blocks sit one further on, because its block 2
    // holds the temperature.
    const Named filters[] = {
        {"ColorClouds", MP_calcPixelColorClouds, 500.0f, 2, 3},
        {"DeNoiseBanding", MP_calcPixelDeNoiseBanding, 500.0f, 2, 3},
        {"DeNoiseColor", MP_calcPixelDeNoiseColor, 50.0f / 3.0f, 2, 3},
        {"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 50.0f, 2, 3},
        {"ImageBloom", MP_calcPixelImageBloom, 500.0f, 3, 4},
        {"ColorSmooth", MP_calcPixelColorSmooth, 500.0f, 2, 3},
        {"DeNoiseRecover", MP_calcPixelDeNoiseRecover, 50.0f, 2, 3},
        {"Focus", MP_calcPixelFocus, 500.0f, 2, 3},
    };
    std::vector<Bench::Ratio> ratios;
    const std::string all = "/Engine/" + std::to_string(Bench::AllThreads());
    for (int radius : {5, 50})
    {
        const std::string r = "/r" + std::to_string(radius);
#ifdef VELORIN_BENCH_OPENCV_PHOTO
        for (int threads : {1, Bench::AllThreads()})
            benchmark::RegisterBenchmark(("NonLocalMeans" + r).c_str(), NonLocalMeans, radius)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.2);
#endif
        for (const Named& n : filters)
        {
            const Filter f{n.head, n.factor, radius, n.curveBlock, n.layerBlock};
            const std::string name = n.name + r;
            Bench::RegisterSideBySide(name, FilterEngine, BENCH_OPENCV(FilterOpenCV), f, 0.2);
            pairs.emplace_back(name + "/Engine", "NonLocalMeans" + r);
            // Only ColorClouds goes on to the device run, whose kernel name is fixed in
            // FilterDevice. The ratio then sets it against the engine's run at all threads; the
            // device name carries no thread count, as it is registered without an argument.
            if (n.head != MP_calcPixelColorClouds) continue;
            benchmark::RegisterBenchmark((name + "/POCL").c_str(), FilterDevice, f)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.2);
            ratios.push_back({name + " POCL / all threads", name + "/POCL", name + all});
        }
    }
    // Both Doppler functions ignore the 10 passed here. The radius is fixed by the slider value
    // and the 21 x 21 kernel in their bodies, so a different radius has to be set there and in the
    // name.
    Bench::RegisterSideBySide("Doppler/r10", DopplerEngine, BENCH_OPENCV(DopplerOpenCV), 10, 0.2);
    // Built only after the loops, as it takes over the finished list of ratios; anything added to
    // ratios later would not reach it. The pairs follow one by one, and then the reporter itself
    // is moved into the run.
    Bench::RatioReporter reporter(std::move(ratios));
    for (const auto& [engine, reference] : pairs)
        reporter.Pair(engine, reference);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
