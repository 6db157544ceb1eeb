#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

TEST(ProgramStart, StartsAndKeepsRunning)
{
    TestSupport::FreshHome home;
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("TMPDIR", tmp.path());
    const TestSupport::StartedProgram program =
        TestSupport::StartProgram(TestSupport::ProgramDir() + "/velorin-dorvanes", {}, env);
    ASSERT_NE(program->error(), QProcess::FailedToStart);
    EXPECT_FALSE(program->waitForFinished(1500)) << "the program ended on its own";
    EXPECT_TRUE(TestSupport::EndProgram(*program));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
}
