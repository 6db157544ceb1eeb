// Point operations against memcpy of the same bytes, at one thread, eight threads and all threads: the
// engine's copy, the black and white point, the colour-space conversion, the gradation curve, the levels
// transform (with powers, and with black and white points only) and the display conversion through
// the gamma view. After the runs a table gives each operation's time / memcpy time at the same
// thread count. GradationCached is the gradation head's fast path in its earlier form around today's
// kernel, for the two side by side in one run: the same table and arithmetic, but bands with a wait
// after each and every store through the caches (the head now takes one pass of stripes and, on large
// pictures, writes past the caches). The table ends with Gradation / GradationCached.

#include "bench/bench_common.h"
#include "engine/colour/bwstretch.h"
#include "engine/colour/rgbtransform.h"
#include "engine/core/settings.h"
#include "engine/image/colorspace.h"
#include "engine/image/curves.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/gradation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<std::uint16_t> result;
    std::vector<std::uint32_t> display;
    Fixture()
        : image(Bench::NoisyRamp(kWidth, kHeight, 5, 7, 3, 9000, 56000, 4096)), result(image.size()),
          display(static_cast<std::size_t>(kWidth) * kHeight)
    {
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

// memcpy of the picture in one stripe per thread.
void Memcpy(benchmark::State& state)
{
    Fixture& f = Data();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Bench::StripedMemcpy(f.image.data(), f.result.data(), f.image.size(), n);
        benchmark::DoNotOptimize(f.result.data());
    }
}

void Copy(benchmark::State& state)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        MP_MT_CopyRGB48(f.image.data(), f.result.data(), kWidth, kHeight);
        benchmark::DoNotOptimize(f.result.data());
    }
}

void BlackWhitePoint(benchmark::State& state)
{
    auto p = Bench::Record();
    p->lummin = 0.05f;
    p->lummax = 0.9f;
    Bench::TimeHead(state, MP_calcPixelbwpoint, kWidth, kHeight, Data().image, p.get());
}

// sRGB to XYZ and XYZ to Adobe RGB, in the fixed point of the head.
void ColorSpace(benchmark::State& state)
{
    auto p = Bench::Record();
    const float toXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
    const float fromXYZ[9] = {2.0414f, -0.5649f, -0.3447f, -0.9693f, 1.876f,
                              0.0416f, 0.0134f,  -0.1184f, 1.0154f};
    for (int i = 0; i < 9; ++i)
    {
        p->p[3][i] = toXYZ[i];
        p->p[4][i] = fromXYZ[i];
    }
    Bench::TimeHead(state, MP_calcPixelColorSpaceConversion, kWidth, kHeight, Data().image, p.get());
}

void Gradation(benchmark::State& state)
{
    auto p = Bench::Record();
    Bench::Curve(p.get(), 0, {0.0f, 0.28f, 0.5f, 0.68f, 0.85f, 1.0f});
    p->p[1][1] = 100.0f;
    Bench::TimeHead(state, MP_calcPixelGradationLagrange, kWidth, kHeight, Data().image, p.get());
}

// The gradation head's fast path with every store through the caches: its table filled once per
// run, then its bands.
struct CachedGradation
{
    const std::uint16_t* source;
    std::uint16_t* result;
    const float* gain;
};
CachedGradation g_cached;

void CachedGradationRows(TaskFuncParams tfp)
{
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * kWidth;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * kWidth;
    MP_ApplyGradationGain(g_cached.source + 3 * first, g_cached.result + 3 * first, last - first,
                          g_cached.gain, tfp.params);
}

void GradationCached(benchmark::State& state)
{
    auto p = Bench::Record();
    Bench::Curve(p.get(), 0, {0.0f, 0.28f, 0.5f, 0.68f, 0.85f, 1.0f});
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<float> gain(65536);
    std::vector<std::uint16_t> out(Data().image.size());
    TaskFuncParams tfp;
    tfp.params = p.get();
    for (auto _ : state)
    {
        tfp.task_data = gain.data();
        MP_RunStripes(MP_TaskFillGradationLUT, tfp, 0, 65536);
        g_cached = {Data().image.data(), out.data(), gain.data()};
        MP_RunBands(CachedGradationRows, tfp, kHeight, 8);
        benchmark::DoNotOptimize(out.data());
    }
}

void TimeLevels(benchmark::State& state, const float (&levels)[9])
{
    auto p = Bench::Record();
    for (int k = 0; k < 9; ++k)
        p->p[k][0] = levels[k];
    p->p[9][1] = 100.0f;
    Bench::TimeHead(state, MP_calcPixelRGBTransform, kWidth, kHeight, Data().image, p.get());
}

// Green keeps its middle level at the default (the power 1); red and blue have powers.
void Levels(benchmark::State& state)
{
    TimeLevels(state, {0.02f, 0.35f, 0.97f, 0.0f, 0.5f, 1.0f, 0.1f, 0.8f, 0.6f});
}

// Every middle level at its default: black and white points only, a plain stretch per channel.
void LevelsStretch(benchmark::State& state)
{
    TimeLevels(state, {0.02f, 0.5f, 0.97f, 0.0f, 0.5f, 1.0f, 0.1f, 0.5f, 0.6f});
}

void DisplayGamma(benchmark::State& state)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    MP_UI_SetGamma(2.2f);
    for (auto _ : state)
    {
        MP_ScaleToDisplay(kWidth, kHeight, kWidth, kWidth, kHeight, 0, 0, kWidth, kHeight, f.image.data(),
                          f.display.data(), 1);
        benchmark::DoNotOptimize(f.display.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the picture is made before any timing starts
    Bench::RatioReporter reporter;
    const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {{"Memcpy", Memcpy},
                                                                        {"Copy", Copy},
                                                                        {"BlackWhitePoint", BlackWhitePoint},
                                                                        {"ColorSpace", ColorSpace},
                                                                        {"Gradation", Gradation},
                                                                        {"GradationCached", GradationCached},
                                                                        {"Levels", Levels},
                                                                        {"LevelsStretch", LevelsStretch},
                                                                        {"DisplayGamma", DisplayGamma}};
    for (const auto& [name, run] : runs)
    {
        for (int threads : {1, 8, Bench::AllThreads()})
            benchmark::RegisterBenchmark(name, run)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
        if (std::string(name) != "Memcpy") reporter.Pair(name, "Memcpy");
    }
    reporter.Pair("Gradation", "GradationCached");
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
