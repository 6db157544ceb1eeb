// The end of a test's child: what it wrote to standard error is shown when it ended otherwise than
// the test expects, and a sanitizer's report in it fails the test, also under the expected status
// (a leak report ends with 1, which some children end with anyway; an undefined-behaviour report
// does not change the status at all).
#include "support/test_support.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

TEST(ChildEnds, ShowTheStandardErrorOfAnUnexpectedEndAndFailAtASanitizerReport)
{
    const struct
    {
        const char* written;
        const char* end;
        int expectedCode;
        bool shown;
        bool fails;
    } cases[] = {
        {"quiet", "exit 0", 0, false, false},
        {"quiet", "exit 3", 3, false, false},
        {"the reason", "exit 2", 0, true, false},
        {"the reason", "exit 0", 1, true, false},
        {"the reason", "kill -9 $$", 0, true, false},
        {"quiet", "kill -9 $$", TestSupport::kKilled, false, false},
        {"ERROR: LeakSanitizer: detected memory leaks", "exit 1", 1, true, true},
        {"a.cpp:1:2: runtime error: signed integer overflow", "exit 0", 0, true, true},
    };
    for (const auto& c : cases)
    {
        const QString script = QStringLiteral("echo '%1' >&2; %2").arg(c.written, c.end);
        SCOPED_TRACE(script.toStdString());
        TestSupport::ChildRun run;
        run.expectedCode = c.expectedCode;
        ::testing::TestPartResultArray failures;
        ::testing::internal::CaptureStderr();
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            const auto child = TestSupport::StartProgram("/bin/sh", {"-c", script}, run);
            EXPECT_TRUE(child->waitForFinished(30000));
        }
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find(c.written) != std::string::npos, c.shown) << shown;
        EXPECT_EQ(failures.size(), c.fails ? 1 : 0);
    }
}
