#pragma once

// What the benchmark programs share: the OpenCV reference headers (when found), the making of their
// synthetic RGB48 pictures once, before any timing starts, and the report of engine / OpenCV ratios.

#ifdef VELORIN_BENCH_OPENCV
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#ifdef VELORIN_BENCH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif
#pragma GCC diagnostic pop
#endif

// The OpenCV side of a side-by-side case, or none when the program was built without OpenCV (or
// without its photo module).
#ifdef VELORIN_BENCH_OPENCV
#define BENCH_OPENCV(run) run
#else
#define BENCH_OPENCV(run) nullptr
#endif
#ifdef VELORIN_BENCH_OPENCV_PHOTO
#define BENCH_OPENCV_PHOTO(run) run
#else
#define BENCH_OPENCV_PHOTO(run) nullptr
#endif

#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Bench
{
// A width × height RGB48 picture whose sample c of pixel (x, y) is value(x, y, c), called row by
// row, pixel by pixel, channel by channel (so a random generator inside gives the same picture
// every run).
template <typename Value> std::vector<std::uint16_t> Picture(int width, int height, Value value)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<std::uint16_t>(value(x, y, c));
    return image;
}

// A smooth ramp with noise, so no operation meets a trivially uniform input: sample c of (x, y) is
// (x * xStep + y * yStep + c * channelStep) % period plus a random 0 .. noise - 1 drawn from a
// generator seeded with seed.
inline std::vector<std::uint16_t> NoisyRamp(int width, int height, unsigned seed, int xStep, int yStep,
                                            int channelStep, int period, unsigned noise)
{
    return Picture(width, height,
                   [=, gen = std::mt19937(seed)](int x, int y, int c) mutable
                   { return (x * xStep + y * yStep + c * channelStep) % period + gen() % noise; });
}

// The picture's samples as floats 0..1, for the OpenCV operations that work on floats.
// memcpy of `samples` 16-bit samples in one stripe per thread (n threads): what the memory allows.
inline void StripedMemcpy(const std::uint16_t* from, std::uint16_t* to, std::size_t samples, int n)
{
    auto copy = [from, to, samples, n](int k)
    {
        const std::size_t a = samples * k / n, b = samples * (k + 1) / n;
        std::memcpy(to + a, from + a, (b - a) * sizeof(std::uint16_t));
    };
    std::vector<std::thread> threads;
    for (int k = 1; k < n; ++k)
        threads.emplace_back(copy, k);
    copy(0);
    for (std::thread& t : threads)
        t.join();
}

#ifdef VELORIN_BENCH_OPENCV
// Times `run(src, dst)` on OpenCV's view of an RGB48 source and destination with OpenCV at the run's
// thread count (its first argument).
template <class Run>
void TimeOpenCV(benchmark::State& state, std::uint16_t* source, int width, int height, std::uint16_t* result,
                int resultWidth, int resultHeight, Run run)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(height, width, CV_16UC3, source);
    cv::Mat dst(resultHeight, resultWidth, CV_16UC3, result);
    for (auto _ : state)
    {
        run(src, dst);
        benchmark::DoNotOptimize(dst.data);
    }
}

// OpenCV's counterparts of the engine's box blur (radius r, edges replicated; r > 0) and of its
// resampling (area average or bilinear; r = 0) of an RGB48 picture.
inline void CvBoxBlurOrResize(const cv::Mat& src, cv::Mat& dst, int r, bool area)
{
    if (r > 0)
        cv::blur(src, dst, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    else
        cv::resize(src, dst, dst.size(), 0, 0, area ? cv::INTER_AREA : cv::INTER_LINEAR);
}
#endif

inline std::vector<float> Floats(const std::vector<std::uint16_t>& image)
{
    std::vector<float> out;
    out.reserve(image.size());
    for (std::uint16_t v : image)
        out.push_back(v / 65535.0f);
    return out;
}

inline int AllThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// An effect record with Rec. 601-like weights and nothing else set.
inline std::unique_ptr<Params> WeightsOnly()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    return p;
}

// An effect record with Rec. 601-like weights, unit scales and nothing else set.
inline std::unique_ptr<Params> Record()
{
    auto p = WeightsOnly();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

// Curve block `block` of the record through the six points (0.2 i, y[i]).
inline void Curve(Params* p, int block, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i)
    {
        p->p[block][2 * i] = 0.2f * static_cast<float>(i);
        p->p[block][2 * i + 1] = y[i];
    }
}

// A flat curve at 1 in block `block`: the whole effect everywhere.
inline void FullCurve(Params* p, int block)
{
    Curve(p, block, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
}

// An engine head as the dispatcher calls it.
using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

// The timed loop of an engine head on `image` into a buffer of its own, at the thread count of
// the run's first argument; blocks 6 and 6 as the look run passes them.
inline void TimeHead(benchmark::State& state, Head head, int width, int height,
                     const std::vector<std::uint16_t>& image, Params* p)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> out(image.size());
    for (auto _ : state)
    {
        head(width, height, image.data(), out.data(), 6, 6, p);
        benchmark::DoNotOptimize(out.data());
    }
}

// The timed loop of an engine head from `source` into `result`, at the thread count of the run's
// first argument; the record is made afresh for every run, since heads prepare their local
// adjustments in it.
template <typename MakeRecord>
void TimeHeadInto(benchmark::State& state, Head head, int width, int height, const std::uint16_t* source,
                  std::uint16_t* result, MakeRecord record)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        auto p = record();
        head(width, height, source, result, 6, 6, p.get());
        benchmark::DoNotOptimize(result);
    }
}

// Registers name/Engine and, when given, name/OpenCV for the case, at one thread and at all threads.
template <typename Case>
void RegisterSideBySide(const std::string& name, void (*engine)(benchmark::State&, Case),
                        std::type_identity_t<void (*)(benchmark::State&, Case)> openCV, Case c,
                        double minTime)
{
    for (int threads : {1, AllThreads()})
        for (const auto& [side, run] : {std::pair{"/Engine", engine}, std::pair{"/OpenCV", openCV}})
            if (run)
                benchmark::RegisterBenchmark((name + side).c_str(), run, c)
                    ->Arg(threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->MinTime(minTime);
}

// The OpenCL manager on the first OpenCL CPU device (POCL), set up once, with the device forced and
// the manager quiet; null when there is none.
inline OpenCLManager* PoclManager()
{
    static OpenCLManager* manager = []() -> OpenCLManager*
    {
        auto* m = new OpenCLManager;
        const bool ok = m->LoadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
                        m->init(MP_CALCMODE_OPENCL_CPU) == 0;
        return ok ? m : nullptr;
    }();
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetVerbose(0);
    return manager;
}

// A noisy 16-bit ramp with its float copy (0..1), result images of both kinds, its luminance plane
// with the engine's 14-bit Rec. 601-like weights (for OpenCV counterparts of heads that work on
// it) and three spare planes of that size.
struct RampPictures
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<std::uint16_t> luminance;
    std::vector<std::uint16_t> plane[3];
    std::vector<float> sourceF;
    std::vector<float> resultF;
    RampPictures(int width, int height)
        : source(NoisyRamp(width, height, 11, 7, 5, 9000, 52000, 4096)), result(source.size()),
          sourceF(Floats(source)), resultF(source.size())
    {
        luminance.reserve(source.size() / 3);
        for (std::size_t i = 0; i < source.size(); i += 3)
            luminance.push_back(static_cast<std::uint16_t>(
                (4915 * source[i] + 9666 * source[i + 1] + 1802 * source[i + 2]) >> 14));
        for (auto& p : plane)
            p.resize(luminance.size());
    }
};

#ifdef VELORIN_BENCH_OPENCV
// OpenCV's views of a ramp fixture's RGB48 source and result and of their float copies, with
// OpenCV at the thread count of the run's first argument.
struct CvRampViews
{
    cv::Mat src, dst, srcF, dstF;
    CvRampViews(benchmark::State& state, RampPictures& im, int width, int height)
        : src(height, width, CV_16UC3, im.source.data()), dst(height, width, CV_16UC3, im.result.data()),
          srcF(height, width, CV_32FC3, im.sourceF.data()), dstF(height, width, CV_32FC3, im.resultF.data())
    {
        cv::setNumThreads(static_cast<int>(state.range(0)));
    }
};
#endif

// The program's fixture, made on first use and kept for every run.
template <typename Fixture> Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

// A further line of the ratio table: the time of run `numerator` over the time of run
// `denominator`. A name matches a run named by it alone or followed by "/" and the run's further
// parts ("Blur/Engine/4" matches "Blur/Engine/4/real_time").
struct Ratio
{
    std::string label;
    std::string numerator;
    std::string denominator;
};

// Collects every run's time per iteration and prints the ratios after the usual console output: a run
// whose name holds "Engine/" is paired with the same name holding "OpenCV/", then the further ratios
// follow.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::vector<Ratio> further = {}) : m_further(std::move(further)) {}

    // Runs named engine + "/<arguments>" are also set against reference + "/<the same arguments>":
    // engine cases that share one reference run.
    void Pair(const std::string& engine, const std::string& reference)
    {
        m_pairs.emplace_back(engine, reference);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Spreads (standard deviation, coefficient of variation) are no times to divide.
        for (const Run& run : runs)
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "mean" ||
                run.aggregate_name == "median")
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const auto& [name, time] : m_times)
        {
            const auto at = name.find("Engine/");
            if (at == std::string::npos) continue;
            std::string other = name;
            other.replace(at, 7, "OpenCV/");
            const auto it = m_times.find(other);
            if (it != m_times.end() && it->second > 0.0)
            {
                if (!header) std::printf("\nengine time / OpenCV time (below 1: the engine is faster)\n");
                header = true;
                std::string label = name;
                label.erase(at, 7);
                std::printf("%-40s %6.2f\n", label.c_str(), time / it->second);
            }
        }
        // Paired runs are set against the reference they name (memcpy for the point operations).
        for (const auto& [engine, reference] : m_pairs)
            for (const auto& [name, time] : m_times)
            {
                if (name.compare(0, engine.size() + 1, engine + "/") != 0) continue;
                const auto it = m_times.find(reference + name.substr(engine.size()));
                if (it != m_times.end() && it->second > 0.0)
                {
                    if (!header)
                        std::printf("\ntime / reference time (below 1: faster than the reference)\n");
                    header = true;
                    std::printf("%-40s %6.2f   (against %s)\n", name.c_str(), time / it->second,
                                reference.c_str());
                }
            }
        for (const Ratio& r : m_further)
        {
            const double a = Time(r.numerator), b = Time(r.denominator);
            if (a > 0.0 && b > 0.0) std::printf("%-40s %6.2f\n", r.label.c_str(), a / b);
        }
    }

private:
    // The run of that name, or of a longer name starting with name + "/"; with repetitions their
    // median.
    double Time(const std::string& name) const
    {
        double any = 0.0;
        for (const auto& [run, time] : m_times)
        {
            if (run != name && run.rfind(name + "/", 0) != 0) continue;
            if (run.ends_with("_median")) return time;
            if (any == 0.0 || run == name) any = time;
        }
        return any;
    }

    std::map<std::string, double> m_times;
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::vector<Ratio> m_further;
};

// Runs the registered benchmarks and prints the engine / OpenCV ratios, the paired and the further
// ones after them.
inline int RunWithRatios(int argc, char** argv, RatioReporter&& reporter = RatioReporter())
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The main of a side-by-side program: the engine at all threads, the fixture made before any timing
// starts, each case registered with its engine and OpenCV sides, `more` registering any further
// runs, then the runs and the ratio table.
template <typename Fixture, typename Case, std::size_t N>
int SideBySideMain(int argc, char** argv, const Case (&cases)[N], void (*engine)(benchmark::State&, Case),
                   std::type_identity_t<void (*)(benchmark::State&, Case)> openCV,
                   RatioReporter&& reporter = RatioReporter(), void (*more)() = nullptr)
{
    MP_InitEngine("", AllThreads());
    Shared<Fixture>();
    for (const Case& c : cases)
        RegisterSideBySide(std::string(c.name), engine, openCV, c, 1.0);
    if (more) more();
    return RunWithRatios(argc, argv, std::move(reporter));
}
} // namespace Bench
