#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TEST(ProgramStart, StartsAndKeepsRunning)
{
    TestSupport::FreshHome home;
    QTemporaryDir tmp;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("TMPDIR", tmp.path());
    program.setProcessEnvironment(env);
    program.start(TestSupport::ProgramDir() + "/velorin-dorvanes", {});
    ASSERT_TRUE(program.waitForStarted(30000));
    EXPECT_FALSE(program.waitForFinished(1500)) << "the program ended on its own";
    program.kill();
    program.waitForFinished(5000);
}
