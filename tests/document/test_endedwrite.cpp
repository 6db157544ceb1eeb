// The program's end during a save: SIGTERM kills the decode helper that reads the photo's metadata
// for the result, and the result is then not written (no file, no temporary), with the reason named.
// Written without them it would stand under the result's name with no EXIF, no IPTC and 72 dpi.
// Once the result's pixels are being written the save needs the helper no more, and a signal then
// leaves the whole result with its metadata.
#include "document/decodeguard.h"
#include "document/filemetadata.h"
#include "document/imagefile.h"
#include "document/imagewriter.h"
#include "platform/filesync.h"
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

// In the child: the signal comes as the first file of the result goes to the disk.
void EndWhileThePixelsAreWritten(const QString& folder)
{
    ASSERT_TRUE(Platform::CatchTerminationSignals());
    OptionsModel options;
    SetCurrentOptions(&options);
    bool signalled = false;
    Platform::SetSyncFaultForTests(
        [&](const QString& path)
        {
            if (!signalled && path.startsWith(folder + "/.result.jpg"))
            {
                signalled = true;
                ::kill(::getpid(), SIGTERM);
                // The signal killed every helper; which read after it still finds one depends on
                // when the kill lands (a helper lent as it dies answers nothing). Here none answers.
                SetDecodeTimeLimit(1);
            }
            return 0;
        });
    std::vector<std::uint16_t> picture(std::size_t(64) * 40 * 3, std::uint16_t(0x6000));
    const bool written = CImageWriter::writeImageFile(folder + "/result.jpg", picture.data(), 100, false,
                                                      nullptr, 64, 40, folder + "/photo.jpg", nullptr, nullptr);
    Platform::SetSyncFaultForTests({});
    SetDecodeTimeLimit(0);
    SetCurrentOptions(nullptr);
    EXPECT_TRUE(signalled);
    EXPECT_NE(Platform::CaughtTerminationSignal(), 0);
    EXPECT_TRUE(written) << ImageWriting::LastSaveFailure().toStdString();
}

// Runs this test again as a child over a folder holding the photo under `photoName`, with the
// decode seam when given; the child does the write and ends with 0.
void RunInAChild(const QTemporaryDir& folder, const QString& photoName, const QString& decodeFault = {})
{
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    ASSERT_FALSE(photo.isEmpty());
    ASSERT_TRUE(TestSupport::WriteFile(folder.filePath(photoName), photo));
    TestSupport::ChildRun run;
    run.environment.insert(kChildFolder, folder.path());
    if (!decodeFault.isEmpty()) run.environment.insert("VELORIN_DECODE_FAULT", decodeFault);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto child = TestSupport::StartProgram(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())}, run);
    ASSERT_TRUE(child->waitForFinished(120000)) << TestSupport::HowItEnded(*child);
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << TestSupport::HowItEnded(*child);
    EXPECT_EQ(child->exitCode(), 0) << TestSupport::HowItEnded(*child) << child->readAll().toStdString();
}

QStringList EntriesOf(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
} // namespace

TEST(EndedWrite, AResultWhoseMetadataReadTheEndCutShortIsNotWritten)
{
    if (const QString folder = qEnvironmentVariable(kChildFolder); !folder.isEmpty())
        return WriteWhileTheEndComes(folder);
    QTemporaryDir folder;
    RunInAChild(folder, "hang.jpg", "hang:hang.jpg");
    EXPECT_EQ(EntriesOf(folder), QStringList{"hang.jpg"});
}

TEST(EndedWrite, AResultWhosePixelsAreBeingWrittenIsWrittenWholeWithItsMetadata)
{
    if (const QString folder = qEnvironmentVariable(kChildFolder); !folder.isEmpty())
        return EndWhileThePixelsAreWritten(folder);
    QTemporaryDir folder;
    RunInAChild(folder, "photo.jpg");
    EXPECT_EQ(EntriesOf(folder), (QStringList{"photo.jpg", "result.jpg"}));
    EXPECT_EQ(FileMetadata::CameraOf(folder.filePath("result.jpg")),
              (std::pair<QString, QString>("Velorin Optics", "Road Cam 7")));
}
