#include "app/registration.h"
#include "app/startup.h"
#include "platform/userfolder.h"
#include "platform/writefolders.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawmoduleprofile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <unistd.h>

// A start removes what saves cut short left in each folder the program writes ini files to: the
// per-user folder, the family file's folder and the camera-profile folders below it (the profiles
// are written there by the RAW module). A save newer than the start, the saved files themselves,
// other names and the rest of the home folder stay.
TEST(StartupCleanup, StaleTemporariesGoFromEveryFolderTheProgramWritesTo)
{
    TestSupport::FreshHome home;
    const QString user = Platform::UserFolder() + '/';
    const QString family = FamilyFolder() + '/';
    const QString camera = GetCameraProfilesPath() + '/';
    const QString own = GetUserCameraProfilesPath() + '/';
    const QDateTime start = QDateTime::currentDateTime();
    const struct
    {
        QString path;
        bool old;
        bool removed;
    } cases[] = {
        {user + "options.ini.0123456789abcdef.new.lock.rmlock", true, true},
        {user + "options.ini", true, false},
        {FamilyRegistrationFilePath() + ".0123456789abcdef.check", true, true},
        {FamilyRegistrationFilePath(), true, false},
        {camera + "Roadmaker_Road_One.prf.0123456789abcdef.new.lock", true, true},
        {camera + "Roadmaker_Road_One.prf.fedcba9876543210.new", true, true},
        {camera + "Roadmaker_Road_One.prf", true, false},
        {own + "UserProfile1.prf.fedcba9876543210.check.lock.rmlock", true, true},
        {own + "UserProfile1.prf.00000000000000aa.new", false, false},
        {family + "Other Program/settings.ini.tmp", true, false},
        {home.path() + "/notes.ini.0123456789abcdef.new", true, false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(TestSupport::WriteFile(c.path, "x")) << c.path.toStdString();
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(start.addSecs(c.old ? -60 : 60), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(Startup::RemoveStaleSaveTemporaries(start), 5);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(c.path), !c.removed) << c.path.toStdString();
}

// A start removes the picture temporaries that ended processes left in the folders the program
// listed as written to: of a process that is gone, and of one whose id a later process was given.
// A temporary of this process or of a writer still at work stays (and its folder stays listed), so do
// other names and every file of a folder that is not listed.
TEST(StartupCleanup, WriteTemporariesOfEndedProcessesGoFromTheListedFolders)
{
    TestSupport::FreshHome home;
    QProcess later; // started after its "temporary" was written
    later.start("sleep", {"30"});
    ASSERT_TRUE(later.waitForStarted());
    const QString listed = home.path() + "/photos", other = home.path() + "/elsewhere";
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QString parent = QString::number(::getppid()); // a writer still at work
    const QString laterId = QString::number(later.processId());
    const QDateTime now = QDateTime::currentDateTime();
    // 4194305: above the largest process id Linux gives, a process that is gone.
    const struct
    {
        QString path;
        bool old; // written an hour ago
        bool removed;
    } cases[] = {
        {listed + "/.result.jpg." + QString::number(4194305) + "-0.part", false, true},
        {listed + "/.export_01.tiff." + laterId + "-2.part", true, true},
        {listed + "/.result.jpg." + self + "-1.part", true, false},
        {listed + "/.result.jpg." + parent + "-3.part", false, false},
        {listed + "/result.jpg", true, false},
        {listed + "/.notes.part", true, false},
        {other + "/.result.jpg.4194305-0.part", true, false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(TestSupport::WriteFile(c.path, "x")) << c.path.toStdString();
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(c.old ? -3600 : 0), QFileDevice::FileModificationTime));
    }
    Platform::NoteWriteFolder(listed);
    EXPECT_EQ(Startup::RemoveStaleWriteTemporaries(), 2);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(c.path), !c.removed) << c.path.toStdString();
    EXPECT_EQ(Platform::WriteFolders(), QStringList{listed});
    later.kill();
    later.waitForFinished();
}
