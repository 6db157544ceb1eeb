// The rank heads on a 512 x 512 picture beside OpenCV operations of the same reach, at one and at
// all threads: BlackWhite (radius 10) beside cv::adaptiveThreshold on the 8-bit grey picture with
// the same block size; Oilpaint (radius 10) beside cv::xphoto::oilPainting of that size, where
// OpenCV has its xphoto module; Erode and Dilate (11 passes) beside as many 3 x 3 cv::erode and
// cv::dilate passes on the 16-bit picture; Pointilize (50 passes) beside as many 3 x 3 cv::dilate
// passes on its 16-bit key. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/art/rank.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/smooth/morph.h"

#include <benchmark/benchmark.h>

#ifdef VELORIN_BENCH_OPENCV_XPHOTO
#include <opencv2/xphoto.hpp>
#endif

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 512;
constexpr int kRadius = 10;
constexpr int kMorphPasses = 11;
constexpr int kPointPasses = 50;

struct Fixture
{
    // Interleaved RGB, three values a pixel; the other three vectors are derived from it, so both
    // sides of a case work on the same scene.
    std::vector<std::uint16_t> picture;
    std::vector<std::uint8_t> picture8;
    std::vector<std::uint8_t> grey8;
    std::vector<std::uint16_t> key;
    Fixture()
    {
        MP_InitEngine("", 1);
        picture = Bench::NoisyRamp(kSide, kSide, 4, 70, 50, 9000, 60000, 6000);
        picture8.resize(picture.size());
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture8[i] = static_cast<std::uint8_t>(picture[i] >> 8);
        // Steps one pixel at a time, so grey8 and key each get kSide * kSide entries in row order,
        // as the one-channel matrices over them need.
        for (std::size_t i = 0; i < picture.size(); i += 3)
        {
            const std::uint16_t* s = &picture[i];
            // The weights add up to 16383, just under 1 << 14, so white gives 65531 and then 255:
            // the sum fits a 32-bit int and the result fits a byte.
            grey8.push_back(
                static_cast<std::uint8_t>(((4915 * s[0] + 9666 * s[1] + 1802 * s[2]) >> 14) >> 8));
            const int hi = std::max({s[0], s[1], s[2]}), lo = std::min({s[0], s[1], s[2]});
            // Half the luminance plus half the channel spread. Each half stays below 32768, so the
            // sum fits 16 bits. For (60000, 30000, 10000) it is 18399 + 25000 = 43399.
            key.push_back(static_cast<std::uint16_t>(((4915 * s[0] + 9666 * s[1] + 1802 * s[2]) >> 15) +
                                                     ((hi - lo) >> 1)));
        }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

// Neither switch over this has a default: a kind without a case would get the bare record and
// leave OpenCV's timing loop unentered.
enum class Kind
{
    BlackWhite,
    Oilpaint,
    Erode,
    Dilate,
    Pointilize
};

// The kind selects the parameter record and the OpenCV operation, the head is the function timed.
// They are paired by hand in main, and a wrong pairing would still compile.
struct Case
{
    Kind kind;
    Bench::Head head;
};

std::unique_ptr<Params> CaseRecord(Kind kind)
{
    auto p = Bench::Record();
    // The slider becomes 0.0201, which times 500 is 10.05, so truncating the product gives 10 even
    // if float rounding lands slightly low.
    const float radius = (static_cast<float>(kRadius) + 0.05f) / 500.0f;
    switch (kind)
    {
    case Kind::BlackWhite:
        p->p[0][0] = radius;
        p->p[1][0] = 0.5f;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        // Takes the same kRadius as the slider above; the two must change together.
        MP_CalcDiscKernel(kRadius, p.get());
        break;
    case Kind::Oilpaint:
        p->p[0][0] = radius;
        p->p[1][1] = 100.0f;
        MP_CalcDiscKernel(kRadius, p.get());
        break;
    case Kind::Erode:
    case Kind::Dilate:
        // Not derived from kMorphPasses, which only the OpenCV side reads, so a new pass count has
        // to be set in both places.
        p->p[0][0] = 1.0f; // eleven passes
        p->p[1][0] = 0.5f;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        break;
    case Kind::Pointilize:
        p->p[0][0] = 1.0f; // fifty passes
        p->p[1][0] = 0.2f;
        p->p[2][1] = 100.0f;
        break;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    // The temporary record lives until the end of this full expression, so the raw pointer stays
    // valid for the whole timing.
    Bench::TimeHead(state, c.head, kSide, kSide, Data().picture, CaseRecord(c.kind).get());
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    Fixture& f = Data();
    cv::Mat out;
    // Repeating a 3 x 3 box n times reaches n pixels each way: 11 passes cover 23 x 23, 50 passes
    // 101 x 101.
    const cv::Mat box = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    switch (c.kind)
    {
    case Kind::BlackWhite:
    {
        // The matrix wraps the fixture's memory without copying, so that vector must not be
        // resized while it is in use.
        const cv::Mat grey(kSide, kSide, CV_8UC1, f.grey8.data());
        for (auto _ : state)
        {
            // The block size must be odd; radius 10 gives 21. With the constant at 0 the threshold
            // is the plain block mean.
            cv::adaptiveThreshold(grey, out, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY,
                                  2 * kRadius + 1, 0.0);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    case Kind::Oilpaint:
    {
#ifdef VELORIN_BENCH_OPENCV_XPHOTO
        const cv::Mat src(kSide, kSide, CV_8UC3, f.picture8.data());
        for (auto _ : state)
        {
            cv::xphoto::oilPainting(src, out, 2 * kRadius + 1, 1);
            benchmark::DoNotOptimize(out.data);
        }
#else
        state.SkipWithError("OpenCV without its xphoto module");
#endif
        return;
    }
    case Kind::Erode:
    case Kind::Dilate:
    {
        const cv::Mat src(kSide, kSide, CV_16UC3, f.picture.data());
        // The result goes to a separate matrix, so every iteration starts from the unchanged
        // picture instead of eroding or dilating further.
        for (auto _ : state)
        {
            if (c.kind == Kind::Erode)
                cv::erode(src, out, box, cv::Point(-1, -1), kMorphPasses);
            else
                cv::dilate(src, out, box, cv::Point(-1, -1), kMorphPasses);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    case Kind::Pointilize:
    {
        const cv::Mat key(kSide, kSide, CV_16UC1, f.key.data());
        for (auto _ : state)
        {
            cv::dilate(key, out, box, cv::Point(-1, -1), kPointPasses);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, Case> cases[] = {
        {"BlackWhite", {Kind::BlackWhite, MP_calcPixelBlackWhite}},
        {"Oilpaint", {Kind::Oilpaint, MP_calcPixelOilpaint}},
        {"Erode", {Kind::Erode, MP_calcPixelErode}},
        {"Dilate", {Kind::Dilate, MP_calcPixelDilate}},
        {"Pointilize", {Kind::Pointilize, MP_calcPixelPointilize}},
    };
    // The OpenCV function exists only when its build switch is defined, so it is passed through
    // the macro and not named directly.
    for (const auto& [name, c] : cases)
        Bench::RegisterSideBySide(name, Engine, BENCH_OPENCV(OpenCV), c, 0.2);
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter());
}
