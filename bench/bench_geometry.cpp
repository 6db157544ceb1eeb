// The geometry remaps on a 12-megapixel RGB48 picture (4000 x 3000), at one and at all threads,
// beside OpenCV's warps of the same kind with bilinear interpolation and a black border: the
// rotation beside cv::warpAffine (and its device twin on the POCL CPU device, which the shipped
// program leaves out, built here from the compiled-in source), the perspective beside
// cv::warpPerspective, the twirl and the RAW geometry correction beside cv::remap with maps of a
// comparable turn computed before the timing (OpenCV's remap only reads maps; the heads compute
// their mapping per pixel). After the runs a table gives engine time / OpenCV time, and device time
// / engine time at all threads.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/geometry/rawgeometry.h"
#include "engine/geometry/remaps.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

struct Fixture
{
    std::vector<std::uint16_t> image;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 11, 13, 7, 9000, 60000, 4000);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Member
{
    Rotate,
    Perspective,
    Twirl,
    RawGeometry,
};

// Each member's record: a turn of 18 degrees, a tilt, a twirl of the middle, a RAW correction with
// lens, perspective and 10 degrees of rotation.
std::unique_ptr<Params> Record(Member m)
{
    auto p = Bench::Record();
    p->width = kWidth;
    p->height = kHeight;
    switch (m)
    {
    case Member::Rotate:
        p->p[0][0] = 0.45f, p->p[1][0] = 0.5f, p->p[2][0] = 0.1f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Member::Perspective:
        p->p[0][0] = 0.3f, p->p[1][0] = 0.6f, p->p[2][0] = 0.1f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Member::Twirl:
        p->p[0][0] = 0.8f, p->p[1][0] = 0.3f, p->p[2][0] = 0.0f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Member::RawGeometry:
        for (int k : {0, 1, 2, 3, 5})
            p->p[k][0] = 0.5f;
        p->p[0][0] = 0.45f, p->p[1][0] = 0.55f, p->p[3][0] = 0.75f;
        p->p[6][0] = p->p[6][1] = p->p[7][0] = p->p[7][1] = 0.5f;
        for (int i = 0; i < 4; ++i)
            p->p[9][i] = 0.5f;
        break;
    }
    return p;
}

Bench::Head HeadOf(Member m)
{
    switch (m)
    {
    case Member::Rotate:
        return MP_calcPixelRotate;
    case Member::Perspective:
        return MP_calcPixelPerspective;
    case Member::Twirl:
        return MP_calcPixelTwirl;
    default:
        return MP_calcPixelRAWGeometry;
    }
}

void Engine(benchmark::State& state, Member m)
{
    auto p = Record(m);
    Bench::TimeHead(state, HeadOf(m), kWidth, kHeight, Data().image, p.get());
}

void Pocl(benchmark::State& state, Member m)
{
    static Bench::KernelDevice device("MP_calcPixelRotate");
    Fixture& f = Data();
    auto p = Record(m);
    std::vector<std::uint16_t> out(f.image.size());
    device.TimeWithUpload(state, kWidth, kHeight, f.image, out, p.get());
}

#ifdef VELORIN_BENCH_OPENCV
// OpenCV's warps take the destination-to-source matrix with WARP_INVERSE_MAP, as the heads map.
void WarpAffine(benchmark::State& state, Member)
{
    Fixture& f = Data();
    std::vector<std::uint16_t> out(f.image.size());
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kWidth / 2.0f, kHeight / 2.0f), 18.0, 1.1);
    Bench::TimeOpenCV(state, f.image.data(), kWidth, kHeight, out.data(), kWidth, kHeight,
                      [&](const cv::Mat& src, cv::Mat& dst)
                      {
                          cv::warpAffine(src, dst, turn, dst.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                                         cv::BORDER_CONSTANT);
                      });
}

void WarpPerspective(benchmark::State& state, Member)
{
    Fixture& f = Data();
    std::vector<std::uint16_t> out(f.image.size());
    const cv::Point2f from[4] = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
    const cv::Point2f to[4] = {{200, 100}, {kWidth - 150, 0}, {kWidth, kHeight}, {0, kHeight - 120}};
    const cv::Mat tilt = cv::getPerspectiveTransform(from, to);
    Bench::TimeOpenCV(state, f.image.data(), kWidth, kHeight, out.data(), kWidth, kHeight,
                      [&](const cv::Mat& src, cv::Mat& dst)
                      {
                          cv::warpPerspective(src, dst, tilt, dst.size(),
                                              cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT);
                      });
}

// Maps of a twirl of the middle (the turn fading out at half the shorter side), made once.
struct TwirlMaps
{
    cv::Mat x, y;
    TwirlMaps() : x(kHeight, kWidth, CV_32FC1), y(kHeight, kWidth, CV_32FC1)
    {
        const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, R = kHeight / 2.0f;
        for (int j = 0; j < kHeight; ++j)
            for (int i = 0; i < kWidth; ++i)
            {
                const float dx = i - cx, dy = j - cy, r = std::sqrt(dx * dx + dy * dy);
                const float f = r < R ? 1.0f - r / R : 0.0f;
                const float a = std::atan2(dy, dx) + 2.0f * f * f;
                x.at<float>(j, i) = cx + r * std::cos(a);
                y.at<float>(j, i) = cy + r * std::sin(a);
            }
    }
};

void Remap(benchmark::State& state, Member)
{
    static TwirlMaps maps;
    Fixture& f = Data();
    std::vector<std::uint16_t> out(f.image.size());
    Bench::TimeOpenCV(state, f.image.data(), kWidth, kHeight, out.data(), kWidth, kHeight,
                      [&](const cv::Mat& src, cv::Mat& dst)
                      { cv::remap(src, dst, maps.x, maps.y, cv::INTER_LINEAR, cv::BORDER_CONSTANT); });
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::string all = std::to_string(Bench::AllThreads());
    std::vector<Bench::Ratio> ratios;
    const struct
    {
        const char* name;
        Member member;
        void (*reference)(benchmark::State&, Member);
    } cases[] = {
        {"Rotate", Member::Rotate, BENCH_OPENCV(WarpAffine)},
        {"Perspective", Member::Perspective, BENCH_OPENCV(WarpPerspective)},
        {"Twirl", Member::Twirl, BENCH_OPENCV(Remap)},
        {"RAWGeometry", Member::RawGeometry, BENCH_OPENCV(Remap)},
    };
    for (const auto& c : cases)
        Bench::RegisterSideBySide(std::string(c.name), Engine, c.reference, c.member, 0.2);
    benchmark::RegisterBenchmark("Rotate/POCL", Pocl, Member::Rotate)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.2);
    ratios.push_back({"Rotate POCL / all threads", "Rotate/POCL", "Rotate/Engine/" + all});
    Bench::RatioReporter reporter(std::move(ratios));
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
