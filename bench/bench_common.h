#pragma once

// What the benchmark programs share: the OpenCV reference headers (when found) and the making of
// their synthetic RGB48 pictures once, before any timing starts.

#ifdef VELORIN_BENCH_OPENCV
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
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

// The program's fixture, made on first use and kept for every run.
template <typename Fixture> Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

inline int AllThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Collects every run's time per iteration and, after the usual console output, prints the time of
// each engine case over the time of its reference case with the same arguments.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Runs named engine + "/<arguments>" are set against reference + "/<the same arguments>".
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
            for (const auto& [engine, reference] : m_pairs)
            {
                if (name.compare(0, engine.size() + 1, engine + "/") != 0) continue;
                const std::string arguments = name.substr(engine.size());
                const auto it = m_times.find(reference + arguments);
                if (it != m_times.end() && it->second > 0.0)
                    std::printf("%-50s %8.2f\n", name.c_str(), time / it->second);
            }
    }

private:
    std::map<std::string, double> m_times;
    std::vector<std::pair<std::string, std::string>> m_pairs;
};
} // namespace Bench
