// HDR weight maps, focus-stacking maps and the 32-bit merge on a 640 x 480 RGB48 picture. The
// neighbourhood maps (linear, detail, focus-stacking RMS contrast) at a radius of 8 pixels beside
// OpenCV's box filter of that radius on the float luminance; the table members beside a plain
// memcpy of the picture (their floor: one look-up per pixel); the merge beside cv::normalize plus
// cv::pow on the float picture. Each at one and at all threads; the ratios follow the runs.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/lut.h"
#include "engine/hdr/focus.h"
#include "engine/hdr/merge.h"
#include "engine/hdr/weights.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kRadius = 8;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> imageF;
    std::vector<float> lumF;
    std::vector<std::uint16_t> weights;
    std::vector<std::int16_t> corrections;
    Fixture()
    {
        MP_InitEngine("", 1);
        MP_BuildContrastLUT(0.5f);
        image = Bench::NoisyRamp(kWidth, kHeight, 7, 60, 35, 7000, 60000, 4000);
        imageF = Bench::Floats(image);
        lumF.resize(image.size() / 3);
        for (std::size_t i = 0; i < lumF.size(); ++i)
            lumF[i] = 0.3f * imageF[3 * i] + 0.59f * imageF[3 * i + 1] + 0.11f * imageF[3 * i + 2];
        weights.assign(lumF.size(), 30000);
        corrections.assign(lumF.size(), 0);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    Bench::Head head;
};

void Engine(benchmark::State& state, Case c)
{
    auto p = Bench::Record();
    p->p[0][0] = kRadius / 50.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[5][0] = 1.0f;
    MP_CalcDiscKernel(kRadius, p.get());
    Bench::TimeHead(state, c.head, kWidth, kHeight, Data().image, p.get());
}

void Memcpy(benchmark::State& state, Case)
{
    const Fixture& f = Data();
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        std::memcpy(out.data(), f.image.data(), f.image.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}

void Merge(benchmark::State& state, Case)
{
    const Fixture& f = Data();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight, 96, 0, 0, 0);
    SHDRMergeData d{};
    d.width = kWidth;
    d.height = kHeight;
    d.image = f.image.data();
    d.weightMap = f.weights.data();
    d.correctionMap = f.corrections.data();
    d.bitmap = bitmap;
    MP_UI_SetGamma(2.2f);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_MergeHDR(&d, 0, kHeight, -1));
    FreeImage_Unload(bitmap);
}

#ifdef VELORIN_BENCH_OPENCV
void BoxFilter(benchmark::State& state, Case)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat lum(kHeight, kWidth, CV_32FC1, Data().lumF.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::boxFilter(lum, dst, -1, cv::Size(2 * kRadius + 1, 2 * kRadius + 1));
        benchmark::DoNotOptimize(dst.data);
    }
}

void NormalizePow(benchmark::State& state, Case)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_32FC3, Data().imageF.data());
    cv::Mat stretched, dst;
    for (auto _ : state)
    {
        cv::normalize(src, stretched, 0.0, 1.0, cv::NORM_MINMAX);
        cv::pow(stretched, 2.2, dst);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, Bench::Head> neighbourhood[] = {
        {"HDRlinear", MP_calcPixelHDRlinear},
        {"HDRdetail", MP_calcPixelHDRdetail},
        {"HDRfocusstackmse", MP_calcPixelHDRfocusstackmse},
    };
    for (const auto& [name, head] : neighbourhood)
        Bench::RegisterSideBySide(std::string(name), Engine, BENCH_OPENCV(BoxFilter), Case{head}, 0.5);

    // The table members against one copy of the picture, which every one of them at least reads.
    const std::pair<const char*, Bench::Head> tables[] = {
        {"FastHDRentropy", MP_calcPixelFastHDRentropy},
        {"FastHDRabsdist", MP_calcPixelFastHDRabsdist},
        {"FastHDRdistance", MP_calcPixelFastHDRdistance},
    };
    std::vector<Bench::Ratio> ratios;
    Bench::RegisterSideBySide(std::string("Memcpy"), Memcpy, nullptr, Case{nullptr}, 0.2);
    for (const auto& [name, head] : tables)
    {
        Bench::RegisterSideBySide(std::string(name), Engine, nullptr, Case{head}, 0.5);
        ratios.push_back(
            {std::string(name) + " / memcpy", std::string(name) + "/Engine/1", "Memcpy/Engine/1"});
    }
    Bench::RegisterSideBySide(std::string("MergeHDR"), Merge, BENCH_OPENCV(NormalizePow), Case{nullptr}, 0.5);
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(ratios)));
}
