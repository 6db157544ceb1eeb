/*
 * Starts the installed launcher as a child process with a fresh home and temporary folder, and
 * judges it from outside by its exit state, its /proc entries and its error output. Both tests
 * build their environment with the same helper, let the child run for 1.5 s, and then end it
 * through the shared support code. The second test goes on to run a lone copy of the launcher,
 * which has to fail.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace
{
// Starts from the system's environment and overrides three variables, so the child needs no
// display and uses the test's own folders.
QProcessEnvironment ProgramEnvironment(const TestSupport::FreshHome& home, const QTemporaryDir& tmp)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("TMPDIR", tmp.path());
    return env;
}
} // namespace

TEST(ProgramStart, StartsAndKeepsRunning)
{
    // Both folders are declared before the program and so outlive it.
    TestSupport::FreshHome home;
    QTemporaryDir tmp;
    const QProcessEnvironment env = ProgramEnvironment(home, tmp);
    const TestSupport::StartedProgram program =
        TestSupport::StartProgram(TestSupport::ProgramDir() + "/velorin-dorvanes", {}, env);
    // Checked first because waitForFinished also returns false for a process that never ran.
    ASSERT_NE(program->error(), QProcess::FailedToStart);
    EXPECT_FALSE(program->waitForFinished(1500)) << "the program ended on its own";
    EXPECT_TRUE(TestSupport::EndProgram(*program));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
}

// The launcher finds the program by its own file, not by the name it was started under: started
// through a link in another folder, the program beside the launcher runs with the same arguments and
// environment. Without the program beside it, it names it and ends with 127.
TEST(ProgramStart, TheLauncherStartsTheProgramBesideItsOwnFile)
{
    TestSupport::FreshHome home;
    QTemporaryDir tmp;
    QProcessEnvironment env = ProgramEnvironment(home, tmp);
    env.insert("VELORIN_LAUNCHER_MARK", "kept");
    const QString launcher = TestSupport::ProgramDir() + "/velorin-dorvanes";
    const QString link = tmp.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(launcher, link));
    {
        const TestSupport::StartedProgram program = TestSupport::StartProgram(link, {}, env);
        ASSERT_TRUE(program->waitForStarted());
        EXPECT_FALSE(program->waitForFinished(1500)) << TestSupport::HowItEnded(*program);
        const QString proc = QString("/proc/%1/").arg(program->processId());
        // The process id is still the one the test started, so the launcher must have replaced
        // itself with the program, not spawned a child. These entries have to be read before the
        // program is ended.
        EXPECT_EQ(QFileInfo(proc + "exe").canonicalFilePath(),
                  QFileInfo(TestSupport::ProgramDir() + "/velorin-dorvanes-main").canonicalFilePath());
        QFile commandLine(proc + "cmdline"), environment(proc + "environ");
        ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly) && environment.open(QIODevice::ReadOnly));
        // Arguments in cmdline are separated by NUL bytes; the first is the link's path.
        EXPECT_EQ(commandLine.readAll().split('\0').value(0), QFile::encodeName(link));
        EXPECT_TRUE(environment.readAll().split('\0').contains("VELORIN_LAUNCHER_MARK=kept"));
        EXPECT_TRUE(TestSupport::EndProgram(*program));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
    }

    const QString alone = tmp.filePath("velorin-dorvanes");
    // A copy, since a link would lead back to the folder that holds the program.
    ASSERT_TRUE(QFile::copy(launcher, alone));
    TestSupport::ChildRun run;
    run.environment = env;
    run.expectedCode = 127;
    const TestSupport::StartedProgram program = TestSupport::StartProgram(alone, {}, run);
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_EQ(program->exitCode(), 127);
    EXPECT_TRUE(TestSupport::ErrorOutput(*program).contains(
        QFile::encodeName(tmp.filePath("velorin-dorvanes-main")) + ": No such file or directory"))
        << TestSupport::ErrorOutput(*program).constData();
}
