#pragma once

// What the relief and drawing tests share: a picture with edges and gradients, and the
// panorama check that the left and right edges continue each other.

#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace ArtTest
{
using TmTest::Image;

// Vertical and horizontal edges over a diagonal gradient, the edge at column 0 too.
inline Image Edges(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const int edge = (x < w / 3 ? 30000 : 0) + (y > h / 2 ? 15000 : 0);
                img[TmTest::PixelAt(w, x, y) + c] =
                    static_cast<std::uint16_t>(5000 + edge + 300 * x + 200 * y + 4000 * c);
            }
    return img;
}

// The picture turned `shift` columns to the right around its width.
inline Image Turned(const Image& src, int w, int h, int shift)
{
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[TmTest::PixelAt(w, (x + shift) % w, y) + c] = src[TmTest::PixelAt(w, x, y) + c];
    return out;
}

// In panorama mode the picture is a closed strip: turning the input turns the output, sample for
// sample, while without the mode the edge columns differ.
template <class MakeRecord>
void ExpectPanoramaStrip(const char* name, TmTest::Head head, MakeRecord record, int w, int h)
{
    TmTest::Engine(3);
    const Image src = Edges(w, h);
    const int shift = w / 2;
    MP_UI_SetPanoramaMode(1);
    const Image whole = TmTest::ApplyHead(head, src, w, h, record().get());
    const Image turned = TmTest::ApplyHead(head, Turned(src, w, h, shift), w, h, record().get());
    EXPECT_EQ(turned, Turned(whole, w, h, shift)) << name;
    MP_UI_SetPanoramaMode(0);
    const Image plain = TmTest::ApplyHead(head, Turned(src, w, h, shift), w, h, record().get());
    EXPECT_NE(plain, turned) << name;
}
} // namespace ArtTest
