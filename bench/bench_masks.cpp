// The painter's mask work beside OpenCV: erode, dilate and the 3 x 3 median of a 16-bit mask, the
// flood fill, and what each mouse move of a stroke costs (one brush footprint on the 1414 x 1414
// square plus its overlay) beside a flood fill and a box blur of that square.
#include "bench_common.h"
#include "engine/masks/maskops.h"
#include "engine/painter/brush.h"
#include "engine/painter/maskpaint.h"

namespace
{
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kSide = MP_BRUSH_SIDE;

struct Fixture
{
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint16_t> work = mask;
    // Open field with a grid of walls: the fill has to find its way around them.
    std::vector<std::uint16_t> walls = mask;
    std::vector<std::uint16_t> picture = Bench::NoisyRamp(kWidth, kHeight, 5, 7, 3, 1000, 65536, 2000);
    std::vector<std::uint32_t> overlay = std::vector<std::uint32_t>(static_cast<std::size_t>(kSide) * kSide);
    // OpenCV fills 8-bit or float planes only: its walls and square are 8-bit.
    std::vector<std::uint8_t> walls8 = std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint8_t> work8 = walls8;
    std::vector<std::uint8_t> square = std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide, 0);
    Fixture()
    {
        std::mt19937 gen(17);
        for (std::uint16_t& v : mask)
            v = static_cast<std::uint16_t>(gen());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool wall = x % 64 == 63 && y % 32 != 0;
                walls[static_cast<std::size_t>(y) * kWidth + x] = wall ? 65535 : 0;
                walls8[static_cast<std::size_t>(y) * kWidth + x] = wall ? 255 : 0;
            }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

void SetThreads(const benchmark::State& state)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
}

enum class Op
{
    Erode,
    Dilate,
    Median
};

void EngineMorph(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    SetThreads(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(f.work.data(), f.mask.data(), f.mask.size() * 2);
        state.ResumeTiming();
        if (op == Op::Erode) MP_MT_CalcSPGrey16Erode(1, kWidth, kHeight, f.work.data());
        if (op == Op::Dilate) MP_MT_CalcSPGrey16Dilate(1, kWidth, kHeight, f.work.data());
        if (op == Op::Median) MP_MT_CalcGrey16Median3x3(1, kWidth, kHeight, f.work.data());
        benchmark::DoNotOptimize(f.work.data());
    }
}

void EngineFill(benchmark::State& state, Op)
{
    Fixture& f = Data();
    SetThreads(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(f.work.data(), f.walls.data(), f.walls.size() * 2);
        state.ResumeTiming();
        MP_UI_FillMaskAtPos(0, 0, kWidth, kHeight, f.work.data(), 40000);
        benchmark::DoNotOptimize(f.work.data());
    }
}

// One mouse move: the footprint (rays with edge detection and softness) and its overlay.
void EngineStroke(benchmark::State& state, Op)
{
    Fixture& f = Data();
    SetThreads(state);
    int x = 1000;
    for (auto _ : state)
    {
        x = x == 1000 ? 1010 : 1000;
        MP_UI_CreateBrushShape(1, x, 1000, kWidth, kHeight, f.picture.data(), 0.3f, 1.0f, 0.5f, 0.3f);
        MP_MT_RenderMaskOverlay(kSide, kSide, 0, 0, kSide, kSide, kSide, kSide, MP_UI_GetBrushShapeBuffer(),
                                f.overlay.data(), 1, 0.25f, 255, 128, 0);
        benchmark::DoNotOptimize(f.overlay.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void CvMorph(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC1, f.mask.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC1, f.work.data());
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (auto _ : state)
    {
        if (op == Op::Erode) cv::erode(src, dst, kernel);
        if (op == Op::Dilate) cv::dilate(src, dst, kernel);
        if (op == Op::Median) cv::medianBlur(src, dst, 3);
        benchmark::DoNotOptimize(dst.data);
    }
}

void CvFill(benchmark::State& state, Op)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat dst(kHeight, kWidth, CV_8UC1, f.work8.data());
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(f.work8.data(), f.walls8.data(), f.walls8.size());
        state.ResumeTiming();
        cv::floodFill(dst, cv::Point(0, 0), cv::Scalar(155), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
        benchmark::DoNotOptimize(dst.data);
    }
}

// A fill from the centre of the square and a box blur of it: the reference of one footprint.
void CvStroke(benchmark::State& state, Op)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat square(kSide, kSide, CV_8UC1, f.square.data());
    cv::Mat blurred(kSide, kSide, CV_8UC1);
    for (auto _ : state)
    {
        square.setTo(0);
        cv::circle(square, cv::Point(kSide / 2, kSide / 2), 423, cv::Scalar(1), 1);
        cv::floodFill(square, cv::Point(kSide / 2, kSide / 2), cv::Scalar(255), nullptr, cv::Scalar(0),
                      cv::Scalar(0), 4);
        cv::blur(square, blurred, cv::Size(9, 9), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(blurred.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_UI_SetVerbose(0); // the fill logs its stages otherwise
    Data();              // the pictures are made before any timing starts
    Bench::RegisterSideBySide<Op>("Erode3x3", EngineMorph, BENCH_OPENCV(CvMorph), Op::Erode, 0.5);
    Bench::RegisterSideBySide<Op>("Dilate3x3", EngineMorph, BENCH_OPENCV(CvMorph), Op::Dilate, 0.5);
    Bench::RegisterSideBySide<Op>("Median3x3", EngineMorph, BENCH_OPENCV(CvMorph), Op::Median, 0.5);
    Bench::RegisterSideBySide<Op>("FloodFill", EngineFill, BENCH_OPENCV(CvFill), Op::Erode, 0.5);
    Bench::RegisterSideBySide<Op>("BrushMove", EngineStroke, BENCH_OPENCV(CvStroke), Op::Erode, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
