// The blends of an effect picture with its source against memcpy of one picture, at one thread and
// at all threads: the final blend by a representative set of layer methods (and once with local
// adjustments), its plain fixed-point form, the look's intensity mix and the gradation curve's
// general variant. A blend reads two pictures and writes a third, so 1.5 x memcpy is its memory floor.
// After the runs a table gives each case's time / memcpy time at the same thread count.

#include "bench/bench_common.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/blend.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/gradation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Fixture
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> effect;
    std::vector<std::uint16_t> result;
    std::unique_ptr<Params> plain;
    std::unique_ptr<Params> local;
    Fixture()
        : source(Bench::NoisyRamp(kWidth, kHeight, 5, 7, 3, 9000, 56000, 4096)),
          effect(Bench::NoisyRamp(kWidth, kHeight, 8, 3, 11, 2000, 62000, 8192)), result(source.size()),
          plain(Bench::Record()), local(Bench::Record())
    {
        // A soft disc over the middle of the picture, so the local weights take every value 0..1.
        MP_GeometrySets(local.get(), 7)[0] = {1.0f, 0.3f, 0.4f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f};
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

void SetThreads(const benchmark::State& state)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
}

struct CopyJob
{
    const std::uint16_t* from;
    std::uint16_t* to;
};

void CopyRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const CopyJob*>(tfp.task_data);
    const std::size_t row = static_cast<std::size_t>(kWidth) * 3;
    std::memcpy(job->to + tfp.y_start * row, job->from + tfp.y_start * row,
                (tfp.y_end - tfp.y_start) * row * sizeof(std::uint16_t));
}

// memcpy of one picture in the engine's own stripes, so the runner's cost is on both sides.
void Memcpy(benchmark::State& state)
{
    Fixture& f = Data();
    SetThreads(state);
    CopyJob job{f.source.data(), f.result.data()};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    for (auto _ : state)
    {
        MP_RunStripes(CopyRows, tfp, 0, kHeight);
        benchmark::DoNotOptimize(f.result.data());
    }
}

// The final blend by layer method `method` at opacity 0.7 (method 0 at 1.0 with local weights
// when `local`).
void Blend(benchmark::State& state, int method, bool local)
{
    Fixture& f = Data();
    SetThreads(state);
    Params* p = local ? f.local.get() : f.plain.get();
    MP_PrepareGeometrySets(kWidth, kHeight, 7, p);
    const MP_BlendEffectBlock block{kWidth,          kHeight, f.source.data(),     f.effect.data(),
                                    f.result.data(), method,  local ? 1.0f : 0.7f, 7};
    for (auto _ : state)
    {
        MP_BlendEffect(block, p, false);
        benchmark::DoNotOptimize(f.result.data());
    }
}

// Method 0 without local adjustments: the fixed-point blend.
void BlendFast(benchmark::State& state)
{
    Fixture& f = Data();
    SetThreads(state);
    MP_PrepareGeometrySets(kWidth, kHeight, 7, f.plain.get());
    const MP_BlendEffectBlock block{kWidth, kHeight, f.source.data(), f.effect.data(), f.result.data(), 0,
                                    0.7f,   7};
    for (auto _ : state)
    {
        MP_BlendEffect(block, f.plain.get(), true);
        benchmark::DoNotOptimize(f.result.data());
    }
}

// The look's intensity mix: the processed picture (the effect) back towards the source by 1.4.
void Intensity(benchmark::State& state)
{
    Fixture& f = Data();
    SetThreads(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(f.result.data(), f.effect.data(), f.result.size() * sizeof(std::uint16_t));
        state.ResumeTiming();
        MP_MT_BlendRGB48(f.source.data(), f.result.data(), kWidth, kHeight, 1.4f);
        benchmark::DoNotOptimize(f.result.data());
    }
}

// The gradation curve's general variant (a brightening curve) by overlay at opacity 0.8.
void Gradation(benchmark::State& state)
{
    auto p = Bench::Record();
    Bench::Curve(p.get(), 0, {0.0f, 0.3f, 0.5f, 0.68f, 0.85f, 1.0f});
    p->p[1][0] = 13.0f;
    p->p[1][1] = 80.0f;
    Bench::TimeHead(state, MP_calcPixelGradationLagrange, kWidth, kHeight, Data().source, p.get());
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the pictures are made before any timing starts
    Bench::RatioReporter reporter;
    const auto add = [&reporter](const std::string& name, auto run)
    {
        for (int threads : {1, Bench::AllThreads()})
            benchmark::RegisterBenchmark(name.c_str(), run)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
        if (name != "Memcpy") reporter.Pair(name, "Memcpy");
    };
    add("Memcpy", Memcpy);
    // None, multiply, screen, overlay, vivid light, colour dodge, root mean square, luminance-weighted,
    // colourfulness-weighted (a power per pixel), channel swap, HSV hue, HSL saturation.
    for (int method : {0, 3, 9, 13, 19, 14, 27, 34, 36, 41, 50, 61})
        add("Blend/Method" + std::to_string(method),
            [method](benchmark::State& state) { Blend(state, method, false); });
    add("Blend/LocalWeights", [](benchmark::State& state) { Blend(state, 0, true); });
    add("BlendFast", BlendFast);
    add("Intensity", Intensity);
    add("Gradation/Overlay", Gradation);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
