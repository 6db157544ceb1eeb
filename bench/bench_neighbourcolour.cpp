// Colour heads that read a neighbourhood, on a 640 x 480 RGB48 picture at a radius of 8 pixels:
// local white balance and colour-fringe reduction beside OpenCV's bilateral filter on the float
// picture with the same diameter (both weigh every neighbour by distance and by likeness), soft
// relief and reflector beside a box filter plus both Sobel derivatives of the float luminance (the
// smoothing and the slope). Each at one and at all threads, and the device twins on the POCL CPU
// device through the OpenCL manager. After the runs a table gives engine time / OpenCV time, and
// device time / engine time at all threads.

#include "bench/bench_common.h"
#include "engine/colour/fringe.h"
#include "engine/colour/localwb.h"
#include "engine/colour/relief.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kRadius = 8;

using Bench::Head;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> imageF; // 0..1, for OpenCV
    std::vector<float> lumF;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 5, 70, 40, 9000, 60000, 3000);
        imageF = Bench::Floats(image);
        lumF.resize(image.size() / 3);
        for (std::size_t i = 0; i < lumF.size(); ++i)
            lumF[i] = 0.3f * imageF[3 * i] + 0.59f * imageF[3 * i + 1] + 0.11f * imageF[3 * i + 2];
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    Head head;
    const char* kernel; // the device twin, or null
    float radius;       // p[0][0] for a radius of kRadius pixels
    int layerBlock;
    bool bilateral; // the OpenCV reference: bilateral filter, else box filter plus Sobel
};

std::unique_ptr<Params> Record(const Case& c)
{
    auto p = Bench::Record();
    p->p[0][0] = c.radius;
    p->p[0][1] = 0.3f;
    p->p[1][0] = 0.7f;
    p->p[1][2] = 0.2f, p->p[1][3] = 0.6f, p->p[1][4] = 1.0f;
    p->p[4][0] = 0.8f;
    p->p[c.layerBlock][1] = 100.0f;
    p->gpu_loopstep_mulitplier = 1000.0f;
    p->width = kWidth;
    p->height = kHeight;
    // The reflector's kernel size is 25 times the preview scale.
    if (!c.bilateral && c.layerBlock == 2) p->previewscalingfactor = kRadius / 25.0f;
    MP_CalcDiscKernel(kRadius, p.get());
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    auto p = Record(c);
    Bench::TimeHead(state, c.head, kWidth, kHeight, Data().image, p.get());
}

void Device(benchmark::State& state, Case c)
{
    OpenCLManager* manager = Bench::PoclManager();
    if (!manager)
    {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    Fixture& f = Data();
    auto p = Record(c);
    std::vector<std::uint16_t> in = f.image, out(f.image.size());
    for (auto _ : state)
    {
        manager->CalcPixel(c.kernel, kWidth, kHeight, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f,
                           true, true);
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    if (c.bilateral)
    {
        const cv::Mat src(kHeight, kWidth, CV_32FC3, f.imageF.data());
        cv::Mat dst;
        for (auto _ : state)
        {
            cv::bilateralFilter(src, dst, 2 * kRadius + 1, 0.1, kRadius);
            benchmark::DoNotOptimize(dst.data);
        }
        return;
    }
    const cv::Mat lum(kHeight, kWidth, CV_32FC1, f.lumF.data());
    cv::Mat smooth, gx, gy;
    for (auto _ : state)
    {
        cv::boxFilter(lum, smooth, -1, cv::Size(2 * kRadius + 1, 2 * kRadius + 1));
        cv::Sobel(smooth, gx, CV_32F, 1, 0);
        cv::Sobel(smooth, gy, CV_32F, 0, 1);
        benchmark::DoNotOptimize(gy.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    struct Named
    {
        const char* name;
        Case c;
    };
    const Named cases[] = {
        {"LocalWhitebalance",
         {MP_calcPixelLocalWhitebalance, "MP_calcPixelLocalWhitebalance", kRadius / 500.0f, 2, true}},
        {"ChromaticAberration",
         {MP_calcPixelChromaticAberration, "MP_calcPixelChromaticAberration", kRadius / 30.0f, 2, true}},
        {"SoftRelief", {MP_calcPixelSoftRelief, nullptr, kRadius / 50.0f, 6, false}},
        {"AddReflector", {MP_calcPixelAddReflector, "MP_calcPixelAddReflector", 0.7f, 2, false}},
    };
    std::vector<Bench::Ratio> ratios;
    const std::string all = "/Engine/" + std::to_string(Bench::AllThreads());
    for (const Named& n : cases)
    {
        Bench::RegisterSideBySide(std::string(n.name), Engine, BENCH_OPENCV(OpenCV), n.c, 0.5);
        if (!n.c.kernel) continue;
        benchmark::RegisterBenchmark((std::string(n.name) + "/POCL").c_str(), Device, n.c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
        ratios.push_back({std::string(n.name) + " POCL / all threads", std::string(n.name) + "/POCL",
                          std::string(n.name) + all});
    }
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(ratios)));
}
