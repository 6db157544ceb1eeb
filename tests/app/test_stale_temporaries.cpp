#include "app/registration.h"
#include "app/startup.h"
#include "platform/userfolder.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawmoduleprofile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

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
