#pragma once

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace TmTest
{
using Image = std::vector<std::uint16_t>;
using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

// Engine tables ready, plain settings, the given thread count.
inline void Engine(int threads)
{
    static bool ready = false;
    if (!ready) MP_InitEngine("", threads);
    ready = true;
    MP_SetThreadCount(threads);
    MP_UI_SetAbort(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetPreFilterFlags(0);
}

// The process's address space in bytes (VmSize), for tests that leave a head little room above it.
inline long AddressSpaceBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmSize:" && status >> kb) return kb * 1024;
    return 0;
}

// The head run on `src` as one row of pixels, into a new picture; a failing head fails the test.
inline Image ApplyRow(Head head, const Image& src, Params* p)
{
    Image out(src.size());
    const int r = head(static_cast<int>(src.size() / 3), 1, src.data(), out.data(), 6, 6, p);
    EXPECT_EQ(r, 0);
    return out;
}

// The head run on a w x h picture into a new one (filled with 7 first); a failing head fails the test.
inline Image ApplyHead(Head head, const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 7);
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// The index of the first sample of pixel (x, y) in a picture w pixels wide.
inline std::size_t PixelAt(int w, int x, int y)
{
    return (static_cast<std::size_t>(y) * w + x) * 3;
}

// A record with Rec. 601-like weights, full opacity in `layerBlock` (none for -1) and nothing else set.
inline std::unique_ptr<Params> Record(int layerBlock)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 100.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    // -1 stands for a head without a layer block: block -1 would lie before the record.
    if (layerBlock >= 0) p->p[layerBlock][1] = 100.0f;
    return p;
}

// Six points (x, y) into block k: x at even, y at odd positions.
inline void Curve(Params* p, int k, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i)
    {
        p->p[k][2 * i] = 0.2f * static_cast<float>(i);
        p->p[k][2 * i + 1] = y[i];
    }
}

// A local tone-mapping record: radius slider r (K = trunc(500 r)) with its disc kernel, strength s,
// the intensity curve flat at y, no light compression and no edge protection.
inline std::unique_ptr<Params> LocalRecord(float radius, float strength, float y = 1.0f)
{
    auto p = Record(6);
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    Curve(p.get(), 5, {y, y, y, y, y, y});
    MP_CalcDiscKernel(static_cast<int>(radius * 500.0f), p.get());
    return p;
}

// Every sample drawn from a generator of the given seed.
inline Image Noise(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    Image image(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : image)
        v = static_cast<std::uint16_t>(gen());
    return image;
}

inline Image Uniform(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// The largest difference of two samples at the same place.
inline int MaxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// FNV-1a of every sample, for the tests that keep a head's bytes.
inline std::uint64_t ByteHash(const Image& img)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint16_t v : img)
        hash = (hash ^ v) * 1099511628211ull;
    return hash;
}

// A deterministic picture with smooth gradients and noise in every channel.
inline Image Picture(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                s = s * 1664525u + 1013904223u;
                const int base = (x * 65535 / w + y * 30000 / h + c * 9000) % 60000;
                img[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(base + static_cast<int>((s >> 16) % 5000));
            }
    return img;
}
// Every level 0..65535 once, as one row of kLevelsWidth RGB48 pixels (the last padded with 65535).
constexpr int kLevelsWidth = 21846;
inline Image Levels()
{
    Image img(3 * kLevelsWidth, 65535);
    for (int i = 0; i < 65536; ++i)
        img[i] = static_cast<std::uint16_t>(i);
    return img;
}

// A record as above with the first sliders of blocks 0 and 1 set.
inline std::unique_ptr<Params> TwoSliders(int layerBlock, float a, float b)
{
    auto p = Record(layerBlock);
    p->p[0][0] = a;
    p->p[1][0] = b;
    return p;
}

// One call of a head from the effect table, as a recording head saw it.
struct Call
{
    std::string key;
    std::shared_ptr<Params> record;
    const std::uint16_t* input;
    std::uint16_t* output;
};
inline std::vector<Call>& Calls()
{
    static std::vector<Call> calls;
    return calls;
}
inline const char*& RecordedKey(int n)
{
    static const char* keys[10] = {};
    return keys[n];
}
// The result the recording heads answer.
inline int& RecordedResult()
{
    static int result = 0;
    return result;
}

// Records its call, carries the input into the output (an identity step) and answers
// RecordedResult().
template <int N>
int RecordingHead(int width, int height, const std::uint16_t* input, std::uint16_t* output, int, int,
                  Params* p)
{
    Calls().push_back({RecordedKey(N), std::make_shared<Params>(*p), input, output});
    if (input != output) std::memmove(output, input, static_cast<std::size_t>(width) * height * 6);
    return RecordedResult();
}

// Puts recording heads into the rows of the given keys for its lifetime.
class HeadRecorder
{
public:
    HeadRecorder(std::initializer_list<const char*> keys) : HeadRecorder(std::vector<const char*>(keys)) {}
    explicit HeadRecorder(const std::vector<const char*>& keys)
    {
        static constexpr MP_EffectHead heads[10] = {
            RecordingHead<0>, RecordingHead<1>, RecordingHead<2>, RecordingHead<3>, RecordingHead<4>,
            RecordingHead<5>, RecordingHead<6>, RecordingHead<7>, RecordingHead<8>, RecordingHead<9>};
        Calls().clear();
        RecordedResult() = 0;
        int n = 0;
        for (const char* key : keys)
        {
            RecordedKey(n) = key;
            m_saved.emplace_back(key, MP_SetEffectHead(key, heads[n++]));
        }
    }
    ~HeadRecorder()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            MP_SetEffectHead(it->first, it->second);
        RecordedResult() = 0;
    }
    HeadRecorder(const HeadRecorder&) = delete;
    HeadRecorder& operator=(const HeadRecorder&) = delete;

    // The keys of the recorded calls in their order.
    static std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        for (const Call& c : Calls())
            keys.push_back(c.key);
        return keys;
    }

private:
    std::vector<std::pair<const char*, MP_EffectHead>> m_saved;
};
// Vouches for `mirror` as a copy of `picture` until the end of the scope.
struct PictureMirrorScope
{
    PictureMirrorScope(Image& picture, const Image& mirror, int w, int h)
    {
        MP_SetPictureMirror(picture.data(), mirror.data(), w, h);
    }
    ~PictureMirrorScope() { MP_SetPictureMirror(nullptr, nullptr, 0, 0); }
    PictureMirrorScope(const PictureMirrorScope&) = delete;
    PictureMirrorScope& operator=(const PictureMirrorScope&) = delete;
};

// Runs `head` in place on a copy of `src` while another copy is vouched for as the picture's
// mirror (the head gets the picture as its source, or null with `nullSource`), and expects the
// run to succeed with `expected` and to leave the mirror alone.
inline void ExpectMirroredRunGives(Head head, const Image& src, int w, int h, Params* p, bool nullSource,
                                   const Image& expected)
{
    const Image mirror = src;
    Image out = src;
    {
        const PictureMirrorScope scope(out, mirror, w, h);
        ASSERT_EQ(head(w, h, nullSource ? nullptr : out.data(), out.data(), 6, 6, p), MP_SUCCESS);
    }
    EXPECT_EQ(out, expected);
    EXPECT_EQ(mirror, src);
}

// Sets the abort switch at the head's progress report `at` until the end of the scope (counting
// from 1); `Reports()` tells how many came. The engine's progress step is set so that reports reach
// the sink.
class AbortAtReport
{
public:
    explicit AbortAtReport(int at)
    {
        Count() = 0;
        Stop() = at;
        MP_SetProgressSink(
            [](int, float)
            {
                if (++Count() == Stop()) MP_UI_SetAbort(1);
            });
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f);
    }
    ~AbortAtReport()
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
    }
    AbortAtReport(const AbortAtReport&) = delete;
    AbortAtReport& operator=(const AbortAtReport&) = delete;
    int Reports() const { return Count(); }

private:
    static int& Count()
    {
        static int n = 0;
        return n;
    }
    static int& Stop()
    {
        static int n = 0;
        return n;
    }
};

} // namespace TmTest
