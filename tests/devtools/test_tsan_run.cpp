#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The thread-sanitizer run counts what the sanitizer reported, from the report files of every
// suite: a race is a warning, a crash inside the sanitizer an error, and both are reports.
TEST(TsanRun, TheLastLineCountsWarningsAndErrors)
{
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty()) GTEST_SKIP() << "no bash";
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    ASSERT_TRUE(QDir(build.path()).mkpath(QStringLiteral("bin")));
    // A test program of three suites: one races, one crashes in the sanitizer, one is clean. It
    // writes its reports where the run's options say, as the sanitizer does.
    const QString program = build.filePath(QStringLiteral("bin/test_fake"));
    ASSERT_TRUE(TestSupport::WriteFile(
        program,
        "#!/bin/bash\n"
        "if [ \"$1\" = --gtest_list_tests ]; then printf 'Races.\\n  A\\nCrash.\\n  A\\nClean.\\n  A\\n';"
        " exit 0; fi\n"
        "log=${TSAN_OPTIONS##*log_path=}; log=${log%% *}.$$\n"
        "case \"$1\" in\n"
        "*Races*) printf 'WARNING: ThreadSanitizer: data race (pid=%d)\\n' $$ >\"$log\"; exit 66;;\n"
        "*Crash*) printf '==%d==ERROR: ThreadSanitizer: SEGV on unknown address\\n' $$ >\"$log\";"
        " exit 1;;\n"
        "esac\n"));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString reports = build.filePath(QStringLiteral("reports"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString script =
        QDir::cleanPath(TestSupport::DataDir() + QStringLiteral("/../../devtools/tsan_run.sh"));
    run.start(bash, {script, build.path(), reports, QStringLiteral("test_fake")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(run.readAll()).trimmed().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.last().toStdString(),
              QStringLiteral("3 suites, 2 not ending with 0, 2 reports in %1").arg(reports).toStdString());
}
