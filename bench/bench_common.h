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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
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

inline int AllThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Registers name/Engine and, when given, name/OpenCV for the case, at one thread and at all threads.
template <typename Case>
void RegisterSideBySide(const std::string& name, void (*engine)(benchmark::State&, Case),
                        void (*openCV)(benchmark::State&, Case), Case c, double minTime)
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

// The program's fixture, made on first use and kept for every run.
template <typename Fixture> Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

// Collects every run's time per iteration and prints the ratios after the usual console output: a run
// whose name holds "Engine/" is paired with the same name holding "OpenCV/".
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Runs named engine + "/<arguments>" are also set against reference + "/<the same arguments>":
    // engine cases that share one reference run.
    void Pair(const std::string& engine, const std::string& reference)
    {
        m_pairs.emplace_back(engine, reference);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nengine time / OpenCV time (below 1: the engine is faster)\n");
        for (const auto& [name, time] : m_times)
        {
            const auto at = name.find("Engine/");
            if (at == std::string::npos) continue;
            std::string other = name;
            other.replace(at, 7, "OpenCV/");
            const auto it = m_times.find(other);
            if (it != m_times.end() && it->second > 0.0)
            {
                std::string label = name;
                label.erase(at, 7);
                std::printf("%-40s %6.2f\n", label.c_str(), time / it->second);
            }
        }
        for (const auto& [name, time] : m_times)
            for (const auto& [engine, reference] : m_pairs)
            {
                if (name.compare(0, engine.size() + 1, engine + "/") != 0) continue;
                const auto it = m_times.find(reference + name.substr(engine.size()));
                if (it != m_times.end() && it->second > 0.0)
                    std::printf("%-40s %6.2f\n", name.c_str(), time / it->second);
            }
    }

private:
    std::map<std::string, double> m_times;
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

// Runs the registered benchmarks and prints the engine / OpenCV ratios after them.
inline int RunWithRatios(int argc, char** argv, RatioReporter&& reporter = RatioReporter())
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
} // namespace Bench
