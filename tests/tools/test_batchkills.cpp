// A batch run killed at a random moment leaves only whole outputs: every picture under its own
// name decodes to its full size; what a cut-short write left is a hidden temporary. A child process
// (this program, started again with VELORIN_KILL_CHILD) runs the batch over three photos again and
// again; the test kills it with SIGKILL after a random pause. VELORIN_KILLS sets the number of kills
// (devtools/killloops.sh runs the long loop).
#include "tools/batch/batchprocess.h"

#include "batch_host.h"
#include "document/exposureseries.h"
#include "gui/combobox.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "services/options_model.h"
#include "support/progress_pause.h"
#include "support/test_support.h"
#include "tools/batch/batchwindow.h"
#include "tools/info/progress_thread.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <iostream>
#include <memory>

namespace
{
const char* const kPhotos[] = {"coffee.png", "chelsea.png", "astronaut.png"};

QSize LoadedSize(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData());
    if (format == FIF_UNKNOWN) return QSize();
    FIBITMAP* bitmap = FreeImage_Load(format, name.constData(), 0);
    if (!bitmap) return QSize();
    const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    FreeImage_Unload(bitmap);
    return size;
}

// A PNG is whole when its last chunk, IEND, is there.
bool EndsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 12) return false;
    file.seek(file.size() - 12);
    return file.read(12).mid(4, 4) == "IEND";
}

int Kills()
{
    const int kills = qEnvironmentVariableIntValue("VELORIN_KILLS");
    return kills > 0 ? kills : 4;
}

QByteArray ReadLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the child's log holds the text, as long as the child runs (two minutes at most).
bool WaitForLine(const QProcess& child, const QString& log, const QByteArray& text)
{
    for (int waited = 0; waited < 120000 && child.state() == QProcess::Running; waited += 20)
    {
        if (ReadLog(log).contains(text)) return true;
        QThread::msleep(20);
    }
    return false;
}
} // namespace

// The child: runs the batch from the source into the target folder until it is killed.
TEST(BatchKillChild, RunsUntilKilled)
{
    const QStringList paths = qEnvironmentVariable("VELORIN_KILL_CHILD").split('|');
    if (paths.size() != 3 || paths[0] != "batch") GTEST_SKIP() << "started by BatchKills only";
    TestSupport::OneLookBatchHost host;
    OptionsModel options;
    SetBatchWindowHost(&host);
    SetCurrentOptions(&options);
    GUI::SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
    HDRBatchWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pFormatComboBox->setCurrentIndex(3); // PNG 16-bit
    w.m_pTargetEdit->setText(paths[2]);
    w.m_pSourceEdit->setText(paths[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.previewsDone() && !w.isScanning(); }, 60000));
    TestSupport::ProgressPauseAnswer resume(
        [&]
        {
            HDRProgressThread* progress = w.progressRun();
            return QList<HDRProgressWindow*>{progress ? progress->window() : nullptr};
        },
        100);
    for (int round = 0;; ++round)
    {
        QSignalSpy finished(&w, &HDRBatchWindow::batchFinished);
        std::cout << "run " << round << std::endl;
        w.m_pStartButton->click();
        ASSERT_TRUE(finished.wait(240000));
    }
}

TEST(BatchKills, EveryOutputUnderItsNameIsWhole)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("photos");
    const QString target = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(target));
    QMap<QString, QSize> sizes;
    for (const char* photo : kPhotos)
    {
        const QString from =
            QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + QLatin1String(photo);
        ASSERT_TRUE(QFile::copy(from, source + '/' + QLatin1String(photo)));
        // Written at the size the series loads it.
        const QSize size = LoadedSize(from);
        int w = 0, h = 0;
        WorkingLimitSize(size.width(), size.height(), 100, -1.0f, -1, -1, &w, &h);
        sizes[QString::fromLatin1(photo).replace('.', '_')] = QSize(w, h);
    }

    const QString childTemp = dir.filePath("childtmp");
    const QString childLog = dir.filePath("child.log");
    ASSERT_TRUE(QDir().mkpath(childTemp));
    int kills = 0, runs = 0, whole = 0, temporaries = 0;
    QStringList faults;
    while (kills < Kills())
    {
        TestSupport::ChildRun run;
        run.environment.insert("VELORIN_KILL_CHILD", QStringList({"batch", source, target}).join('|'));
        run.environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The child's temporary HOME goes with this test's folder: a killed child cannot remove it.
        run.environment.insert("TMPDIR", childTemp);
        // Into a file, not a pipe: a child writing into a full pipe would wait there, and every
        // kill would meet it at the same point.
        run.outputFile = childLog;
        run.expectedCode = TestSupport::kKilled;
        const auto started = TestSupport::StartProgram(QCoreApplication::applicationFilePath(),
                                                       {"--gtest_filter=BatchKillChild.*"}, run);
        QProcess& child = *started;
        ASSERT_EQ(child.state(), QProcess::Running);
        ASSERT_TRUE(WaitForLine(child, childLog, "run 0"))
            << TestSupport::HowItEnded(child) << ReadLog(childLog).right(2000).toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(6000));
        ASSERT_EQ(child.state(), QProcess::Running)
            << TestSupport::HowItEnded(child) << ReadLog(childLog).right(2000).toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000)) << TestSupport::HowItEnded(child);
        runs += ReadLog(childLog).count("run ");
        ++kills;

        for (const QFileInfo& file : QDir(target).entryInfoList(QDir::Files | QDir::Hidden))
        {
            if (file.fileName().startsWith('.'))
                ++temporaries;
            else
            {
                // "coffee_png.png", "coffee_png_0.png": the source's name comes first.
                const QString stem = file.completeBaseName().section('_', 0, 1);
                const QSize size = LoadedSize(file.filePath());
                if (!EndsWhole(file.filePath()) || size.isEmpty() || size != sizes.value(stem))
                    faults << QString("kill %1: %2 is not whole (%3 x %4, ending %5)")
                                  .arg(kills)
                                  .arg(file.fileName())
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(EndsWhole(file.filePath()) ? "whole" : "cut");
                else
                    ++whole;
            }
            QFile::remove(file.filePath());
        }
    }
    std::cout << "kills " << kills << ", runs started " << runs << ", whole outputs " << whole
              << ", temporaries left " << temporaries << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
