// The glow heads on a 4-megapixel RGB48 picture (2000 x 2000) at one and at all threads. The field
// phase (float luminance, the gradient and contrast field at radius R0 = 25, the blur of its
// gradient channels) stands beside OpenCV's Sobel derivatives and box blur of radius R0 on the float
// luminance (CV_32FC1); each head beside OpenCV's stylization of the 8-bit picture (CV_8UC3), a cost
// reference, not the same effect. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/smooth/glow.h"
#include "engine/tonemap/blend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Times the field phase that the glow heads share, and then five complete heads, on one synthetic
// picture held by Fixture. A Case carries a head and its symbol name; Record reads the name to
// choose a parameter layout, and main cuts the benchmark name from it. Engine times a head as a
// whole, while Field calls the engine's phases itself, in order, on buffers of its own. The OpenCV
// functions read the float and 8-bit versions that Fixture prepares, so no conversion falls inside
// their timed loops.
constexpr int kWidth = 2000;
constexpr int kHeight = 2000;
constexpr int kRadius = 25; // R0 at preview scale 1

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> luminance;    // 0..1, for the OpenCV field
    std::vector<unsigned char> rgb8; // for the stylization
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 23, 13, 9, 6000, 60000, 5000);
        luminance.resize(static_cast<std::size_t>(kWidth) * kHeight);
        rgb8.resize(image.size());
        // Three interleaved samples make one luminance value. The weights add up to 1, so a white
        // pixel of three 65535s gives 1.0.
        for (std::size_t i = 0; i < luminance.size(); ++i)
            luminance[i] =
                (0.3f * image[3 * i] + 0.59f * image[3 * i + 1] + 0.11f * image[3 * i + 2]) / 65535.0f;
        for (std::size_t i = 0; i < image.size(); ++i)
            rgb8[i] = static_cast<unsigned char>(image[i] >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

using Bench::Head;

struct Case
{
    // Full symbol name, compared by Record and shortened by main, so it must keep its
    // "MP_calcPixel" prefix.
    const char* key;
    Head head;
};

// Builds the record for one case. The disc kernel is made for kRadius, the same radius that Field
// puts in its context.
std::unique_ptr<Params> Record(const Case& c)
{
    auto p = Bench::Record();
    MP_CalcDiscKernel(kRadius, p.get());
    // True for SoftKirlian and FluidKirlian, whose names contain "Kirlian" without being the plain
    // Kirlian head. They take the short layout, with 100 in slot 3; Kirlian, Fire and Smoke take
    // the long one, with 100 in slot 8. A new head whose name contains "Kirlian" would get the
    // short layout too.
    const bool paths = std::string(c.key).find("Kirlian") != std::string::npos &&
                       std::string(c.key) != "MP_calcPixelKirlian";
    if (paths)
    {
        p->p[0][0] = 0.3f, p->p[1][0] = 0.3f, p->p[2][0] = 0.75f;
        p->p[3][0] = 0.0f, p->p[3][1] = 100.0f;
    }
    else
    {
        p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f;
        p->p[4][0] = 0.3f, p->p[5][0] = 0.6f, p->p[6][0] = 0.2f;
        p->p[7][2] = 1.0f, p->p[7][3] = 0.5f, p->p[7][4] = 0.1f;
        p->p[8][0] = 0.0f, p->p[8][1] = 100.0f;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    auto p = Record(c);
    Bench::TimeHead(state, c.head, kWidth, kHeight, Data().image, p.get());
}

// The field phase of every glow head: luminance plane, field rounds and five blur passes.
void Field(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Record(c);
    // One float per pixel here, but three 16-bit values per pixel in the field: 4,000,000 and
    // 12,000,000 elements. Both are allocated before the loop, so allocation is not timed.
    std::vector<float> plane(f.luminance.size());
    std::vector<std::uint16_t> field(f.image.size());
    MP_GlowContext context;
    context.width = context.imageWidth = kWidth;
    context.height = context.imageHeight = kHeight;
    context.radius = kRadius;
    context.source = f.image.data();
    context.luminance = plane.data();
    context.output = field.data();
    TaskFuncParams tfp;
    tfp.params = p.get();
    // The context and the record are passed by plain pointer, so both must live until the last
    // round has finished.
    tfp.task_data = &context;
    // All four variants name the same row task, so the work is the same whichever one is picked.
    const MP_RowVariants rows{MP_TaskGlowGradientField, MP_TaskGlowGradientField, MP_TaskGlowGradientField,
                              MP_TaskGlowGradientField};
    for (auto _ : state)
    {
        // The order matters: this fills the plane that the field task reads through the context,
        // the weight tables for the radius come next, and the rounds then write the field that the
        // blur works on.
        MP_RunLuminance(MP_TaskLuminanceFloat, kWidth, kHeight, f.image.data(), plane.data(), p.get());
        MP_FillDistanceWeightTables(kRadius);
        MP_RunRowRounds(rows, false, tfp, kWidth, kHeight, 0);
        // Source and destination are the same buffer, so the blur replaces the field; the rounds
        // have to run again before the next iteration blurs.
        MP_MT_BoxBlurRedBlue(5 * 7, 5, kWidth, kHeight, field.data(), field.data(), 6, 6);
        benchmark::DoNotOptimize(field.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void SobelBlur(benchmark::State& state, Case)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_32FC1, f.luminance.data());
    cv::Mat dx, dy, bx, by;
    for (auto _ : state)
    {
        // The float output depth keeps negative slopes, which an unsigned type would cut to zero.
        cv::Sobel(src, dx, CV_32F, 1, 0);
        cv::Sobel(src, dy, CV_32F, 0, 1);
        // The window is 2 x 25 + 1 = 51 pixels wide, spanning the radius on both sides of the
        // centre.
        cv::blur(dx, bx, cv::Size(2 * kRadius + 1, 2 * kRadius + 1));
        cv::blur(dy, by, cv::Size(2 * kRadius + 1, 2 * kRadius + 1));
        benchmark::DoNotOptimize(bx.data);
        benchmark::DoNotOptimize(by.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void Stylization(benchmark::State& state, Case)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_8UC3, f.rgb8.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::stylization(src, dst, 60.0f, 0.45f);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    Bench::RatioReporter reporter;
    // The head is null because Field never calls it; the key serves only to make Record choose the
    // short layout.
    Bench::RegisterSideBySide("GlowField", Field, BENCH_OPENCV(SobelBlur),
                              Case{"MP_calcPixelSoftKirlian", nullptr}, 0.1);
    const Case heads[] = {{"MP_calcPixelKirlian", MP_calcPixelKirlian},
                          {"MP_calcPixelFire", MP_calcPixelFire},
                          {"MP_calcPixelSmoke", MP_calcPixelSmoke},
                          {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian},
                          {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian}};
    for (const Case& c : heads)
    {
        // Skips the 12 characters of "MP_calcPixel", so "MP_calcPixelFire" is registered as
        // "Fire".
        const std::string n = c.key + 12;
        // No reference is passed here, since all five heads are paired with the single stylization
        // benchmark on the next line.
        Bench::RegisterSideBySide(n, Engine, nullptr, c, 0.1);
        reporter.Pair(n + "/Engine", "Stylization/OpenCV");
    }
#ifdef VELORIN_BENCH_OPENCV_PHOTO
    // Registered outside the loop over the heads, so this reference is not repeated for each of
    // them. The argument is the thread count that Stylization reads from state.range(0).
    for (int threads : {1, Bench::AllThreads()})
        benchmark::RegisterBenchmark("Stylization/OpenCV", Stylization, Case{})
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1);
#endif
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
