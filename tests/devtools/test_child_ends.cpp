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
        const char* reported; // how the report says the child ended
    } cases[] = {
        {"quiet", "exit 0", 0, false, false, ""},
        {"quiet", "exit 3", 3, false, false, ""},
        {"the reason", "exit 2", 0, true, false, "ended with 2 (expected: with 0"},
        {"the reason", "exit 0", 1, true, false, "ended with 0 (expected: with 1"},
        {"the reason", "kill -9 $$", 0, true, false, "ended by signal 9"},
        {"quiet", "kill -9 $$", TestSupport::kKilled, false, false, ""},
        // Only the signal the test sends is the expected end.
        {"the reason", "kill -15 $$", TestSupport::kKilled, true, false, "ended by signal 15"},
        {"quiet", "kill -15 $$", TestSupport::KilledBy(SIGTERM), false, false, ""},
        {"ERROR: LeakSanitizer: detected memory leaks", "exit 1", 1, true, true, "ended with 1"},
        {"a.cpp:1:2: runtime error: signed integer overflow", "exit 0", 0, true, true, "ended with 0"},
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
            // What a failing test says of its child: its end and the tail of its standard error.
            const std::string how = TestSupport::HowItEnded(*child);
            EXPECT_NE(how.find(c.written), std::string::npos) << how;
            const std::string reported(c.reported);
            EXPECT_NE(how.find(reported.substr(0, reported.find(" (expected"))), std::string::npos) << how;
        }
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find(c.written) != std::string::npos, c.shown) << shown;
        EXPECT_NE(shown.find(c.reported), std::string::npos) << shown;
        EXPECT_EQ(failures.size(), c.fails ? 1 : 0);
    }
}
