// The median and min/max de-noise and the basic tone tools side by side with the nearest OpenCV
// operations on one 24-megapixel picture, at one thread and at all threads, then a table of
// engine time / OpenCV time. The median compares with cv::medianBlur (3 x 3, 16-bit RGB); the
// min/max step with cv::erode, cv::dilate and cv::blur (3 x 3) on the 16-bit luminance plane it
// works on; the basic tools with a float conversion and cv::pow. The median's OpenCL twin runs on
// the first OpenCL CPU device (POCL), when there is one, against the same medianBlur.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/basictools.h"
#include "engine/detail/denoise_median.h"
#include "engine/detail/denoise_minmax.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Images : Bench::RampPictures
{
    Images() : Bench::RampPictures(kWidth, kHeight) {}
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    Median,
    MinMax,
    BasicTools,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"DeNoiseMedian", Op::Median}, {"DeNoiseMinMax", Op::MinMax}, {"BasicTools", Op::BasicTools}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::WeightsOnly();
    // A full curve in the curve block, full opacity in the layer block.
    const int curve = op == Op::BasicTools ? 3 : 1;
    Bench::FullCurve(p.get(), curve);
    p->p[curve + 1][1] = 100.0f;
    p->p[0][0] = op == Op::MinMax ? 0.5f : (op == Op::Median ? 1.0f : 0.6f);
    if (op == Op::BasicTools) p->p[1][0] = 0.6f, p->p[2][0] = 0.4f;
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    const Bench::Head head = c.op == Op::Median   ? MP_calcPixelDeNoiseMedian
                             : c.op == Op::MinMax ? MP_calcPixelDeNoiseMinMax
                                                  : MP_calcPixelBasicTools;
    Bench::TimeHeadInto(state, head, kWidth, kHeight, im.source.data(), im.result.data(),
                        [c] { return Record(c.op); });
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::CvRampViews views(state, im, kWidth, kHeight);
    auto& [src, dst, srcF, dstF] = views;
    const cv::Mat lum(kHeight, kWidth, CV_16UC1, im.luminance.data());
    cv::Mat lo(kHeight, kWidth, CV_16UC1, im.plane[0].data()),
        hi(kHeight, kWidth, CV_16UC1, im.plane[1].data()),
        mean(kHeight, kWidth, CV_16UC1, im.plane[2].data());
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Median:
            cv::medianBlur(src, dst, 3);
            break;
        case Op::MinMax:
            cv::erode(lum, lo, kernel);
            cv::dilate(lum, hi, kernel);
            cv::blur(lum, mean, cv::Size(3, 3));
            break;
        case Op::BasicTools:
            src.convertTo(dstF, CV_32F, 1.0 / 65535.0);
            cv::pow(dstF, 1.2, dstF);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(dstF.data);
    }
}
#endif

void MedianOnDevice(benchmark::State& state)
{
    static Bench::KernelDevice device("MP_calcPixelDeNoiseMedian");
    Images& im = Shared();
    device.Time(state, kWidth, kHeight, im.source, im.result, Record(Op::Median).get(), 1);
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the pictures are made before any timing starts
    for (Case c : kCases)
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV(OpenCV), c, 1.0);
    benchmark::RegisterBenchmark("DeNoiseMedianPOCL", MedianOnDevice)
        ->Arg(Bench::AllThreads())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    Bench::RatioReporter reporter;
    reporter.Pair("DeNoiseMedianPOCL", "DeNoiseMedian/OpenCV");
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
