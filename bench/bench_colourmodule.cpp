// The colour module's engine beside OpenCV on a 24-megapixel picture, at one thread and at all
// threads: one active layer of MP_UI_CalcCMEffects beside the HSV round trip of cv::cvtColor
// (RGB -> HSV, cv::inRange, a hue shift under that mask, HSV -> RGB) on a float copy; the selection
// mask beside cv::cvtColor + cv::inRange; and the start-up HSV table (one thread) beside
// cv::cvtColor of the same 2,097,152 colours.
#include "bench_common.h"
#include "engine/colour/cm_tables.h"
#include "engine/colourmodule/calc.h"

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kLevels = 128;

struct Fixture
{
    std::vector<std::uint16_t> source = Bench::NoisyRamp(kWidth, kHeight, 23, 13, 7, 11000, 60000, 4096);
    std::vector<std::uint16_t> result = std::vector<std::uint16_t>(source.size());
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(source.size() / 3);
    std::vector<float> sourceF = Bench::Floats(source);
    std::vector<float> resultF = std::vector<float>(source.size());
    std::vector<float> hsvF = std::vector<float>(source.size());
    std::vector<std::uint8_t> mask8 = std::vector<std::uint8_t>(source.size() / 3);
    // The 128^3 colours of the HSV table, as floats, and their HSV.
    std::vector<float> levels = std::vector<float>(static_cast<std::size_t>(kLevels) * kLevels * kLevels * 3);
    std::vector<float> levelsHSV = std::vector<float>(levels.size());
    Fixture()
    {
        MP_CM_InitRGBToHSVTable();
        std::size_t k = 0;
        for (int r = 0; r < kLevels; ++r)
            for (int g = 0; g < kLevels; ++g)
                for (int b = 0; b < kLevels; ++b)
                    for (int c : {r, g, b})
                        levels[k++] = static_cast<float>(c) * 0.007874016f;
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

// Reds through 0 to orange, turned towards blue.
SCMEffectParams OneLayer(Fixture& f)
{
    SCMEffectParams p;
    p.width = kWidth;
    p.height = kHeight;
    p.source = f.source.data();
    p.destination = f.result.data();
    p.active[0] = 1;
    p.hueFrom[0] = 0.9f;
    p.hueTo[0] = 0.1f;
    p.satFrom[0] = 0.3f;
    p.satTo[0] = 1.0f;
    p.valueThreshold[0] = 0.1f;
    p.softness[0] = 0.3f;
    p.dstHue[0] = 0.6f;
    p.dstSat[0] = 0.6f;
    p.dstValue[0] = 0.1f;
    p.dstSatContrast[0] = 0.5f;
    p.dstValueContrast[0] = 0.5f;
    return p;
}

enum class Op
{
    Layer,
    SelectionMask,
    HSVTable
};

void Engine(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    SCMEffectParams p = OneLayer(f);
    for (auto _ : state)
    {
        switch (op)
        {
        case Op::Layer:
            MP_UI_CalcCMEffects(&p);
            break;
        case Op::SelectionMask:
            MP_CM_CreateGrey16MaskBySelection(0.9f, 0.1f, 0.3f, 1.0f, 0.1f, 0.3f, 0, f.source.data(),
                                              f.mask.data(), kWidth, kHeight);
            break;
        case Op::HSVTable:
            MP_CM_InitRGBToHSVTable();
            break;
        }
        benchmark::DoNotOptimize(f.result.data());
        benchmark::DoNotOptimize(f.mask.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Op op)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat srcF(kHeight, kWidth, CV_32FC3, f.sourceF.data());
    cv::Mat dstF(kHeight, kWidth, CV_32FC3, f.resultF.data());
    cv::Mat hsv(kHeight, kWidth, CV_32FC3, f.hsvF.data());
    cv::Mat mask(kHeight, kWidth, CV_8UC1, f.mask8.data());
    const cv::Mat levels(kLevels * kLevels * kLevels, 1, CV_32FC3, f.levels.data());
    cv::Mat levelsHSV(kLevels * kLevels * kLevels, 1, CV_32FC3, f.levelsHSV.data());
    // Float HSV: hue in degrees, saturation and value 0..1; the hues of 0.9..1 of the engine's range.
    const cv::Scalar low(324.0, 0.3, 0.1), high(360.0, 1.0, 1.0), shift(-108.0, 0.0, 0.0);
    for (auto _ : state)
    {
        switch (op)
        {
        case Op::Layer:
            cv::cvtColor(srcF, hsv, cv::COLOR_RGB2HSV_FULL);
            cv::inRange(hsv, low, high, mask);
            cv::add(hsv, shift, hsv, mask);
            cv::cvtColor(hsv, dstF, cv::COLOR_HSV2RGB_FULL);
            break;
        case Op::SelectionMask:
            cv::cvtColor(srcF, hsv, cv::COLOR_RGB2HSV_FULL);
            cv::inRange(hsv, low, high, mask);
            break;
        case Op::HSVTable:
            cv::cvtColor(levels, levelsHSV, cv::COLOR_RGB2HSV_FULL);
            break;
        }
        benchmark::DoNotOptimize(dstF.data);
        benchmark::DoNotOptimize(mask.data);
        benchmark::DoNotOptimize(levelsHSV.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_UI_SetVerbose(0);
    Data();
    Bench::RegisterSideBySide<Op>("CMLayer", Engine, BENCH_OPENCV(OpenCV), Op::Layer, 0.5);
    Bench::RegisterSideBySide<Op>("CMSelectionMask", Engine, BENCH_OPENCV(OpenCV), Op::SelectionMask, 0.5);
    Bench::RegisterSideBySide<Op>("CMHSVTable", Engine, BENCH_OPENCV(OpenCV), Op::HSVTable, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
