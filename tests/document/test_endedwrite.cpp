// The program's end during a save: SIGTERM kills the decode helper that reads the photo's metadata
// for the result, and the result is then not written (no file, no temporary), with the reason named.
// Written without them it would stand under the result's name with no EXIF, no IPTC and 72 dpi.
#include "document/imagefile.h"
#include "document/imagewriter.h"
#include "platform/terminationsignals.h"
#include "services/options_model.h"
#include "support/damaged_exif.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdint>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
const char* const kChildFolder = "VELORIN_ENDED_WRITE_CHILD";

// In the child: the write runs on a thread while its metadata read hangs in the helper (the decode
// seam); the signal comes once the helper runs.
void WriteWhileTheEndComes(const QString& folder)
{
    ASSERT_TRUE(Platform::CatchTerminationSignals());
    OptionsModel options;
    SetCurrentOptions(&options);
    std::vector<std::uint16_t> picture(std::size_t(64) * 40 * 3, std::uint16_t(0x6000));
    bool written = true;
    QString reason;
    std::thread writer(
        [&]
        {
            written = CImageWriter::writeImageFile(folder + "/result.jpg", picture.data(), 100, false,
                                                   nullptr, 64, 40, folder + "/hang.jpg", nullptr, nullptr);
            reason = ImageWriting::LastSaveFailure();
        });
    QElapsedTimer waited;
    waited.start();
    while (TestSupport::DecodeHelpersOf(::getpid()).isEmpty() && waited.elapsed() < 60000)
        QThread::msleep(10);
    EXPECT_FALSE(TestSupport::DecodeHelpersOf(::getpid()).isEmpty()) << "no helper read the photo";
    ::kill(::getpid(), SIGTERM);
    writer.join();
    SetCurrentOptions(nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason.toStdString(),
              "Das Programm wurde beendet, bevor die Metadaten des Fotos gelesen waren.");
}
} // namespace

TEST(EndedWrite, AResultWhoseMetadataReadTheEndCutShortIsNotWritten)
{
    if (const QString folder = qEnvironmentVariable(kChildFolder); !folder.isEmpty())
    {
        WriteWhileTheEndComes(folder);
        return;
    }
    QTemporaryDir folder;
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    ASSERT_FALSE(photo.isEmpty());
    ASSERT_TRUE(TestSupport::WriteFile(folder.filePath("hang.jpg"), photo));
    TestSupport::ChildRun run;
    run.environment.insert(kChildFolder, folder.path());
    run.environment.insert("VELORIN_DECODE_FAULT", "hang:hang.jpg");
    const auto child = TestSupport::StartProgram(QCoreApplication::applicationFilePath(),
                                                 {"--gtest_filter=EndedWrite.*"}, run);
    ASSERT_TRUE(child->waitForFinished(120000)) << TestSupport::HowItEnded(*child);
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << TestSupport::HowItEnded(*child);
    EXPECT_EQ(child->exitCode(), 0) << TestSupport::HowItEnded(*child) << child->readAll().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"hang.jpg"});
}
