// The series tools on a 24-megapixel RGB48 picture (6000 x 4000): the significance check's content
// measure beside cv::Laplacian plus cv::meanStdDev (both a neighbourhood gradient and one reduction),
// and the stacking's accumulation plus mean beside cv::accumulate plus convertTo. Each at one and at
// all threads; the ratios follow the runs.

#include "bench/bench_common.h"
#include "document/imagestacking.h"
#include "document/seriestools.h"
#include "engine/core/engine.h"
#include "engine/image/blend.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<std::uint16_t> weights;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 11, 9, 13, 3000, 60000, 5000);
        // One weight per pixel, not per sample: 24 million entries beside the picture's 72
        // million. The cast comes first so that the product is formed in std::size_t.
        weights.assign(static_cast<std::size_t>(kWidth) * kHeight, 40000);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
};

void Sharpness(benchmark::State& state, Case)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    // Fetched before the loop, so that any work to make the pictures stays out of the timing.
    const Fixture& f = Data();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcSharpness16(f.image.data(), f.weights.data(), kWidth, kHeight));
}

void StackMean(benchmark::State& state, Case)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    const Fixture& f = Data();
    std::vector<std::uint16_t> mean16(f.image.size());
    std::vector<float> meanFloat(f.image.size());
    for (auto _ : state)
    {
        // A fresh accumulator for each pass, so no sum carries over. Its allocation is part of the
        // time, just as cv::Mat::zeros is in AccumulateConvert.
        CStackAccumulator acc;
        acc.Allocate(kWidth, kHeight);
        acc.Add(f.image.data());
        acc.Add(f.image.data());
        benchmark::DoNotOptimize(acc.Mean(mean16.data(), meanFloat.data()));
    }
}

#ifdef VELORIN_BENCH_OPENCV
void LaplacianStdDev(benchmark::State& state, Case)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    // cv::Mat takes rows before columns and wraps the fixture's samples without copying or owning
    // them, so the fixture must outlive src.
    const cv::Mat src(kHeight, kWidth, CV_16UC3, Data().image.data());
    cv::Mat lap;
    cv::Scalar mean, dev;
    for (auto _ : state)
    {
        cv::Laplacian(src, lap, CV_32F);
        cv::meanStdDev(lap, mean, dev);
        benchmark::DoNotOptimize(dev[0]);
    }
}

void AccumulateConvert(benchmark::State& state, Case)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, Data().image.data());
    cv::Mat mean16, meanFloat;
    for (auto _ : state)
    {
        cv::Mat sum = cv::Mat::zeros(kHeight, kWidth, CV_32FC3);
        cv::accumulate(src, sum);
        cv::accumulate(src, sum);
        // 0.5 divides by the two pictures added: a sample of 60000 sums to 120000 and comes back
        // as 60000. The largest possible sum, 131070, is below 2^24, so the float sum is exact.
        sum.convertTo(mean16, CV_16UC3, 0.5);
        // The same halving combined with the step to 0..1: a sum of 120000 becomes about 0.916.
        sum.convertTo(meanFloat, CV_32FC3, 0.5 / 65535.0);
        benchmark::DoNotOptimize(meanFloat.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterSideBySide(std::string("CalcSharpness16"), Sharpness, BENCH_OPENCV(LaplacianStdDev), Case{}, 0.5);
    Bench::RegisterSideBySide(std::string("StackMean"), StackMean, BENCH_OPENCV(AccumulateConvert), Case{}, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
