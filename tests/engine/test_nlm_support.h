#pragma once

// Shared by the non-local-means tests: records, pictures, a plain reference and the memory limit.

#include "engine/core/params.h"
#include "engine/core/task.h"
#include "test_tm_support.h"

#include <QThreadPool>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace NLMTest
{
using namespace TmTest;

constexpr float kUnit = 0.000015259022f;

// A record for the members: strength, quality slider, curve block flat at `curve`, full opacity.
inline std::unique_ptr<Params> NLMRecord(float strength, float quality, int curveBlock = 2,
                                         float curve = 1.0f)
{
    auto p = Record(curveBlock + 1);
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    Curve(p.get(), curveBlock, {curve, curve, curve, curve, curve, curve});
    return p;
}

// A horizontal gradient with Gaussian noise of the given deviation in every channel.
inline Image NoisyGradient(int w, int h, double sigma, unsigned seed, Image* clean = nullptr)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    Image img(static_cast<std::size_t>(w) * h * 3), ref(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const double base = 20000.0 + 3000.0 * x / w + 6000.0 * c;
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                ref[i] = static_cast<std::uint16_t>(base);
                img[i] = static_cast<std::uint16_t>(std::clamp(base + noise(gen), 0.0, 65535.0));
            }
    if (clean) *clean = ref;
    return img;
}

inline double Psnr(const Image& a, const Image& b)
{
    double se = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        se += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return 10.0 * std::log10(65535.0 * 65535.0 / (se / a.size()));
}

// Root-mean-square deviation of channel `c` from the value `level`.
inline double ChannelError(const Image& img, int c, double level)
{
    double se = 0.0;
    for (std::size_t i = c; i < img.size(); i += 3)
        se += (img[i] - level) * (img[i] - level);
    return std::sqrt(se / (img.size() / 3));
}

inline Image RunHead(Head head, const Image& src, int w, int h, Params* p, int expected = MP_SUCCESS)
{
    Image out(src.size(), 7);
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), expected);
    return out;
}

// Non-local means written out plainly in double precision: the clipped diamond patch (cut to
// |dx|, |dy| <= cut) and the diamond window cut at the border as the heads define them; the patch
// distance d is the weighted mean of squared differences of luminance (or of each channel), and a
// candidate weighs exp(-(trunc(65535 d) / 65535)^2 / h^2) as read from the weight table. An
// amount above 0 sharpens: the pixel pushed away from the mean, c0 + amount (c0 - mean).
inline Image Reference(const Image& src, int w, int h, int K, int L, int cut, float h2, bool perChannel,
                       float v, double amount = 0.0)
{
    std::vector<float> f(src.size()), lum(src.size() / 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        f[i] = src[i] * kUnit;
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = 0.3f * f[3 * i] + 0.59f * f[3 * i + 1] + 0.11f * f[3 * i + 2];
    auto value = [&](int x, int y, int c) -> double
    {
        return c < 3 ? f[(static_cast<std::size_t>(y) * w + x) * 3 + c]
                     : lum[static_cast<std::size_t>(y) * w + x];
    };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int kx0 = std::max(0, x - K) - x, kx1 = std::min(w - 1, x + K) - x;
            const int ky0 = std::max(0, y - K) - y, ky1 = std::min(h - 1, y + K) - y;
            double num[3] = {}, den[3] = {};
            for (int ym = y + std::max(0, y + ky0 - L) - (y + ky0);
                 ym <= y + std::min(h - 1, y + ky1 + L) - (y + ky1); ++ym)
            {
                const int ll = L - std::abs(ym - y);
                for (int xm = x + std::max(0, x + kx0 - ll) - (x + kx0);
                     xm <= x + std::min(w - 1, x + kx1 + ll) - (x + kx1); ++xm)
                    for (int c = 0; c < 3; ++c)
                    {
                        const int channel = perChannel ? c : 3;
                        double sw = 0.0, sd = 0.0;
                        for (int ky = std::max(ky0, -cut); ky <= std::min(ky1, cut); ++ky)
                            for (int kx = std::max({kx0, -cut, -(K - std::abs(ky))});
                                 kx <= std::min({kx1, cut, K - std::abs(ky)}); ++kx)
                            {
                                const double wk = std::exp(-double(kx * kx + ky * ky));
                                const double d =
                                    value(xm + kx, ym + ky, channel) - value(x + kx, y + ky, channel);
                                sw += wk;
                                sd += wk * d * d;
                            }
                        const double index = std::min(65535.0, std::floor(65535.0 * sd / sw));
                        const double t = index * kUnit;
                        const double om = std::exp(-t * t / (double(h2) * h2));
                        num[c] += om * value(xm, ym, c);
                        den[c] += om;
                    }
            }
            for (int c = 0; c < 3; ++c)
            {
                const double c0 = value(x, y, c), mean = num[c] / den[c];
                const double target = amount > 0.0 ? c0 + amount * (c0 - mean) : mean;
                const double ce = c0 * (1.0 - v) + v * target;
                out[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(std::clamp(ce, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

// Has the task pool start all its threads now: a thread it would start under the tight address
// space below could not get its stack, and its task would never run.
inline void StartAllPoolThreads()
{
    const int n = QThreadPool::globalInstance()->maxThreadCount();
    static std::atomic<int> arrived;
    arrived = 0;
    TaskFuncParams tfp;
    tfp.int_arg1 = n;
    MP_RunStripesOf(
        [](TaskFuncParams t)
        {
            ++arrived;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (arrived < t.int_arg1 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        },
        tfp, 0, n, n);
    EXPECT_EQ(arrived, n);
}

// Runs the head with the address space held to what the process has now plus `headroom` bytes,
// its task threads started before. With `block` > 0 the free blocks of that size the heap still
// holds are taken first, so that such a request of the head needs fresh pages.
inline int RunUnderLimit(Head head, const Image& src, Image& out, int w, int h, Params* p,
                         std::size_t block = 0, long headroom = 0)
{
    StartAllPoolThreads();
    rlimit old{};
    EXPECT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + headroom);
    EXPECT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    std::vector<void*> taken;
    while (block > 0 && taken.size() < 100000)
        if (void* b = std::malloc(block))
            taken.push_back(b);
        else
            break;
    const int result = head(w, h, src.data(), out.data(), 6, 6, p);
    for (void* b : taken)
        std::free(b);
    setrlimit(RLIMIT_AS, &old);
    return result;
}

} // namespace NLMTest
