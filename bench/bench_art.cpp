// The lit reliefs and the drawings. WaxPaint and Plastics on a 320 x 240 picture at radius 25 and
// 50 beside two cv::filter2D of the disc's size on the float picture (CV_32F, the slope along x and
// along y); PencilPaint on 768 x 768 beside cv::pencilSketch and ComicPaint beside cv::stylization
// on the 8-bit picture, where OpenCV has its photo module. Engine at one and at all threads; the
// two device twins (Plastics, PencilPaint) on the POCL CPU device through the OpenCL manager, run
// by key. After the runs a table gives engine time / OpenCV time and device time / engine time at
// all threads.

#include "bench/bench_common.h"
#include "engine/mp_art_pencil.h"
#include "engine/mp_art_relief.h"
#include "engine/mp_defs.h"
#include "engine/mp_engine.h"
#include "engine/mp_kernels.h"
#include "engine/mp_settings.h"
#include "engine/opencl/openclmanager.h"

#include <benchmark/benchmark.h>

#ifdef VELORIN_BENCH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

constexpr int kReliefWidth = 320;
constexpr int kReliefHeight = 240;
constexpr int kSide = 768;

struct Fixture
{
    std::vector<std::uint16_t> relief;
    std::vector<float> reliefFloats;
    std::vector<std::uint16_t> square;
    std::vector<std::uint8_t> square8;
    Fixture()
    {
        MP_InitEngine("", 1);
        relief = Bench::NoisyRamp(kReliefWidth, kReliefHeight, 5, 150, 90, 8000, 60000, 5000);
        reliefFloats = Bench::Floats(relief);
        square = Bench::NoisyRamp(kSide, kSide, 6, 60, 40, 8000, 60000, 5000);
        square8.resize(square.size());
        for (std::size_t i = 0; i < square.size(); ++i)
            square8[i] = static_cast<std::uint8_t>(square[i] >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    const char* key;
    Head head;
    int radius; // relief radius in pixels; 0 for the drawings
};

bool IsRelief(const Case& c)
{
    return c.radius > 0;
}

std::unique_ptr<Params> CaseRecord(const Case& c)
{
    auto p = Bench::Record();
    if (IsRelief(c))
    {
        p->p[0][0] = static_cast<float>(c.radius) / 50.0f + 0.0001f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        p->p[3][1] = 100.0f;
        MP_CalcDiscKernel(c.radius, p.get());
    }
    else if (c.head == MP_calcPixelComicPaint)
    {
        p->p[0][0] = 0.2f;
        p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
        p->p[5][1] = 100.0f;
        MP_CalcDiscKernel(10, p.get());
    }
    else
    {
        p->p[0][0] = p->p[1][0] = 0.5f;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_CalcDiscKernel(25, p.get());
    }
    return p;
}

const std::vector<std::uint16_t>& Input(const Case& c)
{
    return IsRelief(c) ? Data().relief : Data().square;
}

void Engine(benchmark::State& state, Case c)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    const std::vector<std::uint16_t>& in = Input(c);
    const int w = IsRelief(c) ? kReliefWidth : kSide, h = IsRelief(c) ? kReliefHeight : kSide;
    std::vector<std::uint16_t> out(in.size());
    for (auto _ : state)
    {
        c.head(w, h, in.data(), out.data(), 6, 6, CaseRecord(c).get());
        benchmark::DoNotOptimize(out.data());
    }
}

void Device(benchmark::State& state, Case c)
{
    OpenCLManager* manager = Bench::PoclManager();
    if (!manager)
    {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    std::vector<std::uint16_t> in = Input(c), out(in.size());
    const int w = IsRelief(c) ? kReliefWidth : kSide, h = IsRelief(c) ? kReliefHeight : kSide;
    for (auto _ : state)
    {
        manager->CalcPixel(c.key, w, h, in.data(), out.data(), 6, 6, CaseRecord(c).get(), -1, 0.0f, 1.0f,
                           true, true);
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    Fixture& f = Data();
    if (IsRelief(c))
    {
        const cv::Mat src(kReliefHeight, kReliefWidth, CV_32FC3, f.reliefFloats.data());
        const int size = 2 * c.radius + 1;
        cv::Mat kx(size, size, CV_32F), ky(size, size, CV_32F), gx, gy;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
            {
                kx.at<float>(j, i) = static_cast<float>(i - c.radius) / static_cast<float>(size * size);
                ky.at<float>(j, i) = static_cast<float>(j - c.radius) / static_cast<float>(size * size);
            }
        for (auto _ : state)
        {
            cv::filter2D(src, gx, CV_32F, kx);
            cv::filter2D(src, gy, CV_32F, ky);
            benchmark::DoNotOptimize(gy.data);
        }
        return;
    }
#ifdef VELORIN_BENCH_OPENCV_PHOTO
    const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
    cv::Mat grey, colour, out;
    for (auto _ : state)
    {
        if (c.head == MP_calcPixelComicPaint)
            cv::stylization(src, out);
        else
            cv::pencilSketch(src, grey, colour);
        benchmark::DoNotOptimize(out.data);
        benchmark::DoNotOptimize(grey.data);
    }
#else
    state.SkipWithError("OpenCV without its photo module");
#endif
}
#endif
} // namespace

int main(int argc, char** argv)
{
    std::vector<Bench::Ratio> ratios;
    const std::string all = "/Engine/" + std::to_string(Bench::AllThreads());
    std::vector<std::pair<std::string, Case>> cases;
    for (int radius : {25, 50})
    {
        const std::string r = "/r" + std::to_string(radius);
        cases.push_back({"WaxPaint" + r, {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint, radius}});
        cases.push_back({"Plastics" + r, {"MP_calcPixelPlastics", MP_calcPixelPlastics, radius}});
    }
    cases.push_back({"PencilPaint", {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint, 0}});
    cases.push_back({"ComicPaint", {"MP_calcPixelComicPaint", MP_calcPixelComicPaint, 0}});
    for (const auto& [name, c] : cases)
    {
        Bench::RegisterSideBySide(name, Engine, BENCH_OPENCV(OpenCV), c, 0.2);
        if (c.head != MP_calcPixelPlastics && c.head != MP_calcPixelPencilPaint) continue;
        benchmark::RegisterBenchmark((name + "/POCL").c_str(), Device, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
        ratios.push_back({name + " POCL / all threads", name + "/POCL", name + all});
    }
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(ratios)));
}
