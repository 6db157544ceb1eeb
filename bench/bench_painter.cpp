// The painter's mask geometry beside OpenCV: a 6000 x 4000 16-bit mask turned left and right,
// mirrored and cropped through the engine's buffer loops, beside cv::rotate, cv::flip and an ROI copy.
#include "bench_common.h"
#include "engine/painter/bufferops.h"

namespace
{
// Times four mask operations, each through the engine and, where OpenCV is built in, through its
// counterpart, at the thread count given by the benchmark argument. main builds the shared buffers
// first and then registers each operation under an Op value, on which both timing functions
// branch. Both sides read mask and write only to out, so no run changes the input of the next.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Fixture
{
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(static_cast<std::size_t>(kWidth) * kHeight);
    // Copies the still zeroed mask, so only the size counts. A quarter turn keeps the pixel count
    // (4000 x 6000 = 24,000,000), so one buffer serves every operation.
    std::vector<std::uint16_t> out = mask;
    Fixture()
    {
        std::mt19937 gen(23);
        for (std::uint16_t& v : mask)
            v = static_cast<std::uint16_t>(gen());
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Op
{
    Left,
    Right,
    Mirror,
    Crop
};

void Engine(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        switch (op)
        {
        case Op::Left:
            MP_MT_RotateLeftBuffer16(1, kWidth, kHeight, f.mask.data(), f.out.data());
            break;
        case Op::Right:
            MP_MT_RotateRightBuffer16(1, kWidth, kHeight, f.mask.data(), f.out.data());
            break;
        case Op::Mirror:
            MP_MT_MirrorBuffer16(1, kWidth, kHeight, f.mask.data(), f.out.data());
            break;
        case Op::Crop:
            MP_MT_CropBuffer16(1, kWidth, kHeight, f.mask.data(), 500, 400, 4000, 3000, f.out.data());
            break;
        }
        benchmark::DoNotOptimize(f.out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void Cv(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC1, f.mask.data());
    for (auto _ : state)
    {
        if (op == Op::Crop)
        {
            // The header already has the region's size and type, so copyTo writes into out instead
            // of allocating. The region ends at x = 4500 and y = 3400, inside the picture.
            cv::Mat dst(3000, 4000, CV_16UC1, f.out.data());
            src(cv::Rect(500, 400, 4000, 3000)).copyTo(dst);
        }
        else if (op == Op::Mirror)
        {
            cv::Mat dst(kHeight, kWidth, CV_16UC1, f.out.data());
            cv::flip(src, dst, 1);
        }
        else
        {
            // Rows and columns change places, as a quarter turn gives 6000 rows of 4000; with any
            // other shape cv::rotate would allocate its own output.
            cv::Mat dst(kWidth, kHeight, CV_16UC1, f.out.data());
            cv::rotate(src, dst, op == Op::Left ? cv::ROTATE_90_COUNTERCLOCKWISE : cv::ROTATE_90_CLOCKWISE);
        }
        benchmark::DoNotOptimize(f.out.data());
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_UI_SetVerbose(0);
    Data(); // the mask is made before any timing starts
    Bench::RegisterSideBySide<Op>("RotateLeft", Engine, BENCH_OPENCV(Cv), Op::Left, 0.5);
    Bench::RegisterSideBySide<Op>("RotateRight", Engine, BENCH_OPENCV(Cv), Op::Right, 0.5);
    Bench::RegisterSideBySide<Op>("Mirror", Engine, BENCH_OPENCV(Cv), Op::Mirror, 0.5);
    Bench::RegisterSideBySide<Op>("Crop", Engine, BENCH_OPENCV(Cv), Op::Crop, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
