// The RAW development: the brilliance blend on a 24-megapixel RGB48 picture next to cv::addWeighted,
// the mask geometry's channel copies (a 16-bit mask into RGB48 and back) next to cv::merge and
// cv::extractChannel, the preview's viewing brightness on a full-HD ARGB32 overlay next to cv::LUT,
// and a chain of ten steps on a 12-megapixel picture at one and at all threads.
// The ratio table sets the engine against OpenCV and the chain at all threads against one thread.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/raw/brightness.h"
#include "engine/raw/chain.h"

#include <benchmark/benchmark.h>

#ifdef VELORIN_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds one set of pictures and times engine functions over it, three of them with an OpenCV
// counterpart, plus a whole development chain measured against itself. The runs share the
// fixture's buffers: result is the output of the blend and the middle station of the channel
// copies, while mask and overlay are written back in place. main registers each function at one
// thread and at all threads, and the reporter turns the times into ratios.
constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kChainWidth = 4000, kChainHeight = 3000;
constexpr int kViewWidth = 1920, kViewHeight = 1080;

// Members are initialised in the order they are declared, so saved must stay before result, and
// chainSource before chainResult, which take their sizes from them.
struct Fixture
{
    std::vector<std::uint16_t> saved = Bench::NoisyRamp(kWidth, kHeight, 5, 7, 3, 9000, 56000, 4096);
    std::vector<std::uint16_t> stepResult = Bench::NoisyRamp(kWidth, kHeight, 8, 3, 11, 2000, 62000, 8192);
    std::vector<std::uint16_t> result = std::vector<std::uint16_t>(saved.size());
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(std::size_t(kWidth) * kHeight, 0);
    std::vector<std::uint16_t> chainSource =
        Bench::NoisyRamp(kChainWidth, kChainHeight, 3, 5, 7, 4000, 60000, 4096);
    std::vector<std::uint16_t> chainResult = std::vector<std::uint16_t>(chainSource.size());
    std::vector<std::uint32_t> overlay = std::vector<std::uint32_t>(std::size_t(kViewWidth) * kViewHeight);
    Fixture()
    {
        // The mask is the first channel of saved: pixel i starts at element 3 * i of the
        // interleaved picture.
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = saved[3 * i];
        // Scatters the colours with a multiplicative hash and sets alpha to 255. For i = 1 the
        // product is 0x9E3779B1, shifted down to 0x9E3779, and the pixel becomes 0xFF9E3779.
        for (std::size_t i = 0; i < overlay.size(); ++i)
            overlay[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

constexpr int kBrillianceW = 8192; // brilliance 0.25

void BlendEngine(benchmark::State& state)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // The blend takes the step's picture from result and leaves its output there, so result is
        // refilled before each pass; otherwise later passes would blend an already blended
        // picture. The copy stays outside the timing, and the factor 2 is the bytes per 16-bit
        // value.
        state.PauseTiming();
        std::memcpy(f.result.data(), f.stepResult.data(), f.result.size() * 2);
        state.ResumeTiming();
        MP_RawBrillianceBlend(f.saved.data(), f.result.data(), f.result.size(), kBrillianceW);
        benchmark::DoNotOptimize(f.result.data());
    }
}

// Takes the mask through result and back, the second call reading what the first wrote. result is
// left holding mask copies, which does not disturb BlendEngine, since that refills it before each
// pass.
void CopiesEngine(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state)
    {
        MP_RawMaskToRGB48(f.mask.data(), f.result.data(), f.mask.size());
        MP_RawRGB48ToMask(f.result.data(), f.mask.data(), f.mask.size());
        benchmark::DoNotOptimize(f.mask.data());
    }
}

// The preview's viewing brightness at gamma 1.4^4 over a full-HD overlay.
void BrightnessEngine(benchmark::State& state)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::uint32_t table[256];
    // The table is filled before the loop, so the timing covers only its application to the
    // pixels.
    MP_RawGammaTable(3.8416f, table);
    for (auto _ : state)
    {
        MP_RawApplyBrightness(f.overlay.data(), f.overlay.size(), table);
        benchmark::DoNotOptimize(f.overlay.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
// Uses the engine's own gamma table, so both sides apply the same curve to the same overlay.
void BrightnessOpenCV(benchmark::State& state)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    std::uint32_t table[256];
    MP_RawGammaTable(3.8416f, table);
    cv::Mat lut(1, 256, CV_8UC4);
    // The three colour channels get the low byte of the table entry, while the fourth maps each
    // value to itself, so an alpha of 255 stays 255.
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec4b>(0, i) = cv::Vec4b(uchar(table[i]), uchar(table[i]), uchar(table[i]), uchar(i));
    cv::Mat overlay(kViewHeight, kViewWidth, CV_8UC4, f.overlay.data());
    for (auto _ : state)
    {
        cv::LUT(overlay, lut, overlay);
        benchmark::DoNotOptimize(overlay.data);
    }
}

void BlendOpenCV(benchmark::State& state)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat saved(kHeight, kWidth, CV_16UC3, f.saved.data());
    const cv::Mat step(kHeight, kWidth, CV_16UC3, f.stepResult.data());
    // Wraps the fixture's buffer in the size and type that addWeighted produces, so no allocation
    // falls into the timing. Both inputs are separate from the output, so nothing has to be
    // refilled between passes.
    cv::Mat result(kHeight, kWidth, CV_16UC3, f.result.data());
    // 8192 / 16384 gives 0.5: saved and the step's picture each count half.
    const double w = kBrillianceW / 16384.0;
    for (auto _ : state)
    {
        cv::addWeighted(saved, 1.0 - w, step, w, 0.0, result);
        benchmark::DoNotOptimize(result.data);
    }
}

void CopiesOpenCV(benchmark::State& state)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat mask(kHeight, kWidth, CV_16UC1, f.mask.data());
    cv::Mat rgb(kHeight, kWidth, CV_16UC3, f.result.data());
    for (auto _ : state)
    {
        // The three planes are headers on the same mask pixels; nothing is copied here.
        // extractChannel then writes channel 0 back into that buffer, and since it equals the
        // mask, the next pass starts from the same data.
        const cv::Mat planes[3] = {mask, mask, mask};
        cv::merge(planes, 3, rgb);
        cv::extractChannel(rgb, mask, 0);
        benchmark::DoNotOptimize(mask.data);
    }
}
#endif

// Ten steps of point operations and neighbourhoods on the CPU: exposure, colour balance, contrast,
// vibrance, intensity, hue, palette, vignette, grain and a graduated filter.
void Chain(benchmark::State& state)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    SRawValueBlock v;
    // Gives every float setting the value 0.5 first. The groups and single values below replace it
    // where the chain needs something else, so this loop has to run before them.
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        *v.Float(id) = 0.5f;
    // Counts through the ids from red to purple, so it relies on the colour filters being
    // consecutive in the enumeration; an id inserted between them would be set to 0 as well.
    for (int id = MP_Raw::eCOLORFILTER_RED; id <= MP_Raw::eCOLORFILTER_PURPLE; ++id)
        *v.Float(id) = 0.0f;
    // These settings take 0 instead of 0.5. An id added to the enumeration keeps 0.5 unless it is
    // listed here or assigned below, which could change the work this run measures.
    for (int id : {MP_Raw::eDENOISE_QUALITY,
                   MP_Raw::eDENOISE_NOISE,
                   MP_Raw::eDENOISE_COLOR,
                   MP_Raw::eDENOISE_COLORCLOUDS,
                   MP_Raw::eDENOISE_BANDING,
                   MP_Raw::eDENOISE_SMOOTH,
                   MP_Raw::eDENOISE_HOTPIXEL,
                   MP_Raw::eDENOISE_SHARPEN,
                   MP_Raw::eCOLOR_ABERRATION,
                   MP_Raw::eEXPOSE_BRILLIANCE,
                   MP_Raw::eEXPOSE_BALANCE_SHADOWS,
                   MP_Raw::eEXPOSE_BALANCE_LIGHTS,
                   MP_Raw::eEXPOSE_BLACKPOINT,
                   MP_Raw::eCOLOR_GAMMA_RED,
                   MP_Raw::eCOLOR_GAMMA_GREEN,
                   MP_Raw::eCOLOR_GAMMA_BLUE,
                   MP_Raw::eCOLOR_PASTELL,
                   MP_Raw::eCOLOR_BLEACHBYPASS,
                   MP_Raw::eFX_FOG,
                   MP_Raw::eFX_HIGHLIGHTS,
                   MP_Raw::eFX_VEILINGGLARE,
                   MP_Raw::eFX_POLFILTER,
                   MP_Raw::eFX_SEPIA,
                   MP_Raw::eFX_FRACTALGRAIN,
                   MP_Raw::eFX_GAUSS_BLUR,
                   MP_Raw::eFX_AURA})
        *v.Float(id) = 0.0f;
    *v.Float(MP_Raw::eEXPOSE_WHITEPOINT) = 1.0f;
    *v.Float(MP_Raw::eDETAIL_CLARITY) = 0.25f;
    *v.Float(MP_Raw::eDETAIL_MICRODETAIL) = 0.25f;
    *v.Float(MP_Raw::eWHITEBALANCE_TEMPERATURE) = 0.34814814f;
    *v.Float(MP_Raw::eEXPOSE_EV) = 0.55f;
    *v.Float(MP_Raw::eCOLORBALANCE_CR) = 0.6f;
    *v.Float(MP_Raw::eEXPOSE_CONTRAST) = 0.6f;
    *v.Float(MP_Raw::eCOLOR_DYNAMIC) = 0.6f;
    *v.Float(MP_Raw::eCOLOR_INTENSITY) = 0.6f;
    *v.Float(MP_Raw::eCOLOR_HUE) = 0.55f;
    *v.Float(MP_Raw::ePALETTE_ORANGE) = 0.6f;
    *v.Float(MP_Raw::eDISTORTION_VIGNETTE) = 0.3f;
    *v.Float(MP_Raw::eFX_GRAIN) = 0.3f;
    *v.Float(MP_Raw::eFX_ND_TOP) = 0.7f;
    // Full size and working size are equal, so the job covers the whole 4000 x 3000 picture.
    // Source and destination are separate buffers, so each pass develops the same input.
    SRawChainJob job;
    job.fullWidth = job.width = kChainWidth;
    job.fullHeight = job.height = kChainHeight;
    job.source = f.chainSource.data();
    job.destination = f.chainResult.data();
    for (auto _ : state)
    {
        MP_RawDevelop(v, job);
        benchmark::DoNotOptimize(f.chainResult.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    // Builds the pictures here, before any benchmark is run.
    Data();
    const std::string all = std::to_string(Bench::AllThreads());
    // The two names must match what the library forms from the registered name and its argument:
    // with 8 threads the row sets Chain/8 against Chain/1. Renaming the run below means changing
    // them here too.
    Bench::RatioReporter reporter({{"Chain, all threads / one thread", "Chain/" + all, "Chain/1"}});
    const auto add = [](const std::string& name, void (*run)(benchmark::State&), double minTime)
    {
        // Wall time decides, because the CPU time of the calling thread would leave out work done
        // on other threads.
        for (int threads : {1, Bench::AllThreads()})
            benchmark::RegisterBenchmark(name.c_str(), run)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(minTime);
    };
    add("Brilliance/Engine", BlendEngine, 0.5);
    add("Copies/Engine", CopiesEngine, 0.5);
    add("Brightness/Engine", BrightnessEngine, 0.5);
#ifdef VELORIN_BENCH_OPENCV
    add("Brilliance/OpenCV", BlendOpenCV, 0.5);
    add("Copies/OpenCV", CopiesOpenCV, 0.5);
    add("Brightness/OpenCV", BrightnessOpenCV, 0.5);
#endif
    // The chain gets a minimum time of one second, twice that of the single operations.
    add("Chain", Chain, 1.0);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
