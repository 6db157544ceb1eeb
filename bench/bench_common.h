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

#include "engine/mp_params.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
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

// The machine's thread count (at least 1).
inline int AllThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// An effect record with Rec. 601-like weights, unit scales and nothing else set.
inline std::unique_ptr<Params> Record()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

// One line of the ratio table: the time of run `numerator` over the time of run `denominator`. A
// name matches a run named by it alone or followed by "/" and the run's further parts
// ("Blur/Engine/4" matches "Blur/Engine/4/min_time:1.000/real_time").
struct Ratio
{
    std::string label;
    std::string numerator;
    std::string denominator;
};

// Collects every run's time per iteration and prints the ratios after the usual console output.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter(std::string heading, std::vector<Ratio> ratios)
        : m_heading(std::move(heading)), m_ratios(std::move(ratios))
    {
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
        std::printf("\n%s\n", m_heading.c_str());
        for (const Ratio& r : m_ratios)
        {
            const double a = Time(r.numerator), b = Time(r.denominator);
            if (a > 0.0 && b > 0.0) std::printf("%-48s %8.2f\n", r.label.c_str(), a / b);
        }
    }

private:
    double Time(const std::string& name) const
    {
        for (const auto& [run, time] : m_times)
            if (run == name || run.rfind(name + "/", 0) == 0) return time;
        return 0.0;
    }

    std::string m_heading;
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_times;
};
} // namespace Bench
