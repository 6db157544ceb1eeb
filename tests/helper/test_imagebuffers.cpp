/*
 * Exercises the growing image buffers: when a request allocates, when the array is cleared, what
 * Destroy resets and how invalid sizes are refused. A buffer keeps its largest array, so its
 * element count can exceed what the current size needs. Several tests compare the console log word
 * for word, because it reveals allocations, releases and clears that the return values do not.
 */
#include "helper/imagebuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Helper;

namespace
{
// Runs `work` and returns what it wrote to the console stream.
template <typename Work> std::string ConsoleOf(Work work)
{
    // Googletest allows one stdout capture at a time, so calls to ConsoleOf must not be nested.
    testing::internal::CaptureStdout();
    work();
    return testing::internal::GetCapturedStdout();
}

// Takes a non-const buffer because GetData may carry out a pending clear, which changes it.
template <typename Buffer> bool AllZero(Buffer& buffer)
{
    const auto* p = buffer.GetData();
    return std::all_of(p, p + buffer.ElementCount(), [](auto v) { return v == 0; });
}
} // namespace

TEST(ImageBuffers, SmallerRequestKeepsArrayAndContent)
{
    CRGB48Buffer buffer;
    EXPECT_TRUE(buffer.Create(QSize(100, 100), eCP_ON_CREATE));
    // Three samples per pixel: 100 * 100 * 3 = 30000 elements, not bytes.
    ASSERT_EQ(buffer.ElementCount(), 30000u);
    unsigned short* data = buffer.GetData();
    data[29999] = 1234;

    // False means that no new array was made: 50 * 50 * 3 = 7500 elements fit into the 30000
    // present, and the sample at the far end survives.
    EXPECT_FALSE(buffer.Create(QSize(50, 50), eCP_ON_CREATE));
    EXPECT_EQ(buffer.GetData(), data);
    EXPECT_EQ(buffer.ElementCount(), 30000u);
    EXPECT_EQ(buffer.GetData()[29999], 1234);
    EXPECT_EQ(buffer.Size(), QSize(50, 50));
}

TEST(ImageBuffers, GrowingLogsReleaseAndAllocation)
{
    CMono16Buffer buffer;
    buffer.Create(QSize(50, 50), eCP_NO_CLEAR);
    const std::string log = ConsoleOf([&] { EXPECT_TRUE(buffer.Create(QSize(100, 100), eCP_ON_CREATE)); });
    // The log gives bytes at two per element: 50 * 50 * 2 = 5000 and 100 * 100 * 2 = 20000. The
    // old array is released before the new one is made.
    EXPECT_EQ(log, "CGrowingBuffer::Destroy() -> Size: 5000\n"
                   "CGrowingBuffer::tCreate() -> Size: 20000 - Clear policy: eCP_ON_CREATE\n");
    EXPECT_TRUE(AllZero(buffer));
    EXPECT_EQ(buffer.ElementCount(), 10000u);
}

TEST(ImageBuffers, FirstUseClearHappensOnceOnGetData)
{
    CARGB32Buffer buffer;
    buffer.Create(QSize(4, 4), eCP_ON_FIRST_USE);
    EXPECT_FALSE(buffer.IsCleared());
    // The first GetData inside AllZero does the clearing, so the message must fall within this
    // capture. The text is compared as logged, spelling included.
    std::string log = ConsoleOf([&] { EXPECT_TRUE(AllZero(buffer)); });
    EXPECT_EQ(log, "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    buffer.GetData()[3] = 7;
    // A second clear would wipe the 7 and log again.
    log = ConsoleOf([&] { EXPECT_EQ(buffer.GetData()[3], 7u); });
    EXPECT_EQ(log, "");

    // A kept array keeps its old policy: no second clear.
    buffer.Create(QSize(2, 2), eCP_ON_FIRST_USE);
    EXPECT_EQ(buffer.GetData()[3], 7u);
}

TEST(ImageBuffers, DestroyResetsToEmpty)
{
    CRGB48Buffer never;
    // Without an array there is nothing to release, and so no log line.
    EXPECT_EQ(ConsoleOf([&] { never.Destroy(); }), "");
    EXPECT_EQ(never.GetData(), nullptr);

    CRGB48Buffer buffer;
    buffer.Create(QSize(2, 3), eCP_NO_CLEAR);
    EXPECT_EQ(buffer.ClearPolicy(), eCP_NO_CLEAR);
    // 2 * 3 pixels * 3 samples * 2 bytes = 36.
    EXPECT_EQ(ConsoleOf([&] { buffer.Destroy(); }), "CGrowingBuffer::Destroy() -> Size: 36\n");
    EXPECT_EQ(buffer.ClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.Size(), QSize(0, 0));
    EXPECT_EQ(buffer.ElementCount(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_FALSE(buffer.IsValidImageBuffer());
}

TEST(ImageBuffers, InvalidSizeThrowsAndKeepsImage)
{
    CMono16Buffer buffer;
    buffer.Create(QSize(3, 2));
    buffer.GetData()[5] = 9;
    // 65536 * 65536 is 2^32, one more than an unsigned 32-bit count can hold. A refused size must
    // leave size, array and content as they were.
    for (const QSize size : {QSize(0, 5), QSize(5, -1), QSize(65536, 65536)})
    {
        EXPECT_THROW(buffer.Create(size), CExceptionInvalidParameter) << size.width() << "x" << size.height();
        EXPECT_EQ(buffer.Size(), QSize(3, 2));
        EXPECT_EQ(buffer.GetData()[5], 9);
    }
    EXPECT_TRUE(buffer.IsValidImageBuffer());
}

TEST(ImageBuffers, CheckerboardValues)
{
    CRGB48Buffer buffer;
    buffer.Create(QSize(48, 24), eCP_NO_CLEAR);
    std::string log;
    log = ConsoleOf([&] { EXPECT_TRUE(buffer.SetCheckerboard()); });
    EXPECT_EQ(log, "CRGB48Buffer::SetCheckerboard()\n");
    const unsigned short* p = buffer.GetData();
    // Rows are 48 pixels long with three interleaved samples each: (15, 15, 0) lies at (15 * 48 +
    // 15) * 3 = 2205.
    auto sample = [&](int x, int y, int c) { return p[(y * 48 + x) * 3 + c]; };
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(sample(0, 0, c), 22616);
        EXPECT_EQ(sample(15, 15, c), 22616);
        EXPECT_EQ(sample(16, 0, c), 43176);
        EXPECT_EQ(sample(0, 16, c), 43176);
        EXPECT_EQ(sample(47, 23, c), 43176); // cell (1, 2)
    }

    CRGB48Buffer empty;
    EXPECT_FALSE(empty.SetCheckerboard());
}

TEST(ImageBuffers, ImageView)
{
    unsigned short pixels[6] = {};
    SImageView16 view;
    EXPECT_FALSE(view.IsValid());
    // Init returns the view, so the check can be chained. The view only points at the pixels, here
    // a local array that it must not outlive.
    EXPECT_TRUE(view.Init(pixels, QSize(3, 2)).IsValid());
    EXPECT_FALSE(SImageView16().Init(pixels, QSize(3, 0)).IsValid());
    EXPECT_FALSE(SImageView16().Init(nullptr, QSize(3, 2)).IsValid());
    view.Clear();
    EXPECT_EQ(view.data, nullptr);
    EXPECT_EQ(view.width, 0);
}
