// The kernel sharpeners side by side with OpenCV, at one thread and at all threads, then a table
// of engine time / OpenCV time. The kernel head at radius 0.2 and 1 (scale ratio 0.5) on a
// 24-megapixel picture against cv::filter2D on the float luminance plane, one filter per radius of
// the head's scale list with a (2r + 1)-square kernel; the gradient head against cv::Sobel in both
// directions, cv::GaussianBlur and cv::addWeighted; the local kernel head at window radius 1 to 5
// on one megapixel against cv::fastNlMeansDenoising on the 16-bit luminance plane with the same
// template and search windows.
#include "bench/bench_common.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/kernel_sharpen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
enum class Kind
{
    Kernel,
    Gradient,
    LocalKernel,
};

struct Case
{
    const char* name;
    Kind kind;
    float radius; // the radius slider; the window radius of the local head
};

constexpr Case kCases[] = {
    {"KernelSharpen/p0.2", Kind::Kernel, 0.2f},         {"KernelSharpen/p1", Kind::Kernel, 1.0f},
    {"GradientSharpen/p0.3", Kind::Gradient, 0.3f},     {"LocalKernelSharpen/r1", Kind::LocalKernel, 1.0f},
    {"LocalKernelSharpen/r2", Kind::LocalKernel, 2.0f}, {"LocalKernelSharpen/r3", Kind::LocalKernel, 3.0f},
    {"LocalKernelSharpen/r4", Kind::LocalKernel, 4.0f}, {"LocalKernelSharpen/r5", Kind::LocalKernel, 5.0f},
};

bool Large(Kind k)
{
    return k != Kind::LocalKernel;
}

int Width(Kind k)
{
    return Large(k) ? 6000 : 1000;
}
int Height(Kind k)
{
    return Large(k) ? 4000 : 1000;
}

template <bool large> Bench::RampPictures& Pictures()
{
    struct Fixture : Bench::RampPictures
    {
        Fixture() : Bench::RampPictures(large ? 6000 : 1000, large ? 4000 : 1000) {}
    };
    return Bench::Shared<Fixture>();
}

Bench::RampPictures& PicturesOf(Kind k)
{
    return Large(k) ? static_cast<Bench::RampPictures&>(Pictures<true>())
                    : static_cast<Bench::RampPictures&>(Pictures<false>());
}

std::unique_ptr<Params> Record(const Case& c)
{
    auto p = Bench::Record();
    switch (c.kind)
    {
    case Kind::Kernel:
        p->p[0][0] = c.radius;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.5f;
        p->p[4][0] = 0.5f;
        p->p[5][0] = 0.5f;
        p->p[6][0] = 0.5f;
        p->p[7][1] = 100.0f;
        break;
    case Kind::Gradient:
        p->p[0][0] = c.radius;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.01f;
        p->p[3][0] = 0.5f;
        p->p[4][0] = 0.3f;
        p->p[6][1] = 100.0f;
        break;
    case Kind::LocalKernel:
        // r = trunc(49 p0 + 1.05).
        p->p[0][0] = (c.radius - 1.0f) / 49.0f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    static constexpr Bench::Head kHeads[] = {MP_calcPixelKernelSharpen, MP_calcPixelGradientSharpen,
                                             MP_calcPixelLocalKernelSharpen};
    auto p = Record(c);
    Bench::TimeHead(state, kHeads[static_cast<int>(c.kind)], Width(c.kind), Height(c.kind),
                    PicturesOf(c.kind).source, p.get());
}

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void OpenCV(benchmark::State& state, Case c)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    Bench::RampPictures& im = PicturesOf(c.kind);
    const int w = Width(c.kind), h = Height(c.kind);
    const cv::Mat lum(h, w, CV_16UC1, im.luminance.data());
    cv::Mat lumOut(h, w, CV_16UC1, im.plane[0].data());
    cv::Mat lumF, filtered, gx, gy, blurred, sharp;
    lum.convertTo(lumF, CV_32F, 1.0 / 65535.0);
    const std::vector<int> radii =
        c.kind == Kind::Kernel ? MP_KernelSharpenScales(c.radius, 1.0f, 0.5f) : std::vector<int>{};
    const std::vector<float> h16 = {2000.0f};
    const int r = static_cast<int>(c.radius), pr = r > 1 ? r : 1;
    for (auto _ : state)
    {
        switch (c.kind)
        {
        case Kind::Kernel:
            for (std::size_t i = 0; i < radii.size(); ++i)
            {
                if (i > 0 && radii[i] == radii[i - 1]) continue;
                const int side = 2 * radii[i] + 1;
                const cv::Mat kernel = cv::Mat::ones(side, side, CV_32F) / static_cast<float>(side * side);
                cv::filter2D(lumF, filtered, CV_32F, kernel);
            }
            benchmark::DoNotOptimize(filtered.data);
            break;
        case Kind::Gradient:
            cv::Sobel(lumF, gx, CV_32F, 1, 0);
            cv::Sobel(lumF, gy, CV_32F, 0, 1);
            cv::GaussianBlur(lumF, blurred, cv::Size(0, 0), 3.0);
            cv::addWeighted(lumF, 2.0, blurred, -1.0, 0.0, sharp);
            benchmark::DoNotOptimize(sharp.data);
            break;
        case Kind::LocalKernel:
            cv::fastNlMeansDenoising(lum, lumOut, h16, 2 * pr + 1, 2 * r + 1, cv::NORM_L1);
            benchmark::DoNotOptimize(lumOut.data);
            break;
        }
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Pictures<true>(); // the pictures are made before any timing starts
    Pictures<false>();
    Bench::RatioReporter reporter;
    for (const Case& c : kCases)
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV_PHOTO(OpenCV), c, 0.1);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
