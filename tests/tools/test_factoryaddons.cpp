/*
 * Runs the factory package step of a program start against temporary folders and judges it by
 * three traces: the log text, the files under the user's Addons folder and the record file that
 * keeps a hash per package. Folders supplies both sides, the program's packages and the user's
 * home, and its helpers write a package, run one start and read back what was installed. Tests
 * that need several starts call start() repeatedly on one Folders object, since what an earlier
 * start left on disk decides what the next one does.
 */
#include "support/test_support.h"
#include "tools/addons/addons.h"
#include "tools/addons/factoryaddons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace
{
// A fatal assertion leaves just this helper, so a test goes on after a failed write and the later
// checks fail too.
void Write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(TestSupport::WriteFile(path, bytes)) << path.toStdString();
}

// The default family makes the package acceptable; passing ADDON_FAMILY + 1 changes nothing but
// that number, so a refusal can be put down to the family alone.
QByteArray Description(int family = ADDON_FAMILY)
{
    return "[Addon]\nname=Base\nppxml=fx.xml\nxml=xml\nhash=" + QByteArray::number(ADDON_PRODUCT_CONSTANT) +
           "\nfamily=" + QByteArray::number(family) +
           "\nmajorversion=1\nminorversion=14\nbuildversion=3534\n";
}

// A program folder with its factory packages and a per-user folder, both fresh.
struct Folders
{
    QTemporaryDir program;
    QTemporaryDir home;
    // The folder does not exist until a test writes into it, which the "no folder" case relies on.
    QString factory() const { return program.path() + "/addons"; }
    // The trailing slash is needed because callers append names such as "Addons/xml/fx.xml"
    // directly.
    QString user() const { return home.path() + "/"; }

    // Calling it again with other effects alters fx.xml and leaves the description as it was, so a
    // detected change comes from a file beside the description.
    void writeBase(const QByteArray& effects = "<operators/>")
    {
        Write(factory() + "/base/base.dvaddon", Description());
        Write(factory() + "/base/xml/fx.xml", effects);
    }
    // One start's factory step; returns its log.
    std::string start() const
    {
        std::ostringstream log;
        installFactoryAddons(user(), factory(), log);
        return log.str();
    }
    // Reads the installed packages from disk anew on each call, so the result reflects what a
    // start stored.
    SAddonTable table() const
    {
        std::ostringstream log;
        SAddonTable t;
        AddonLoadAllInformation(user(), t, log);
        return t;
    }
    // A missing file gives an empty array, which fails a comparison with expected text instead of
    // stopping the test.
    QByteArray installedEffects() const
    {
        QFile file(user() + "Addons/xml/fx.xml");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
} // namespace

TEST(FactoryAddons, ImportedOnceThenKeptUpdatedWhenChanged)
{
    Folders f;
    f.writeBase("<operators>1</operators>");
    EXPECT_NE(f.start().find("base.dvaddon -> imported"), std::string::npos);
    EXPECT_TRUE(f.table().isAddonActive(0));
    // The record has one entry per package, keyed by the name of its description file.
    EXPECT_FALSE(QSettings(f.user() + FactoryAddonRecordName(), QSettings::IniFormat)
                     .value("sha256/base.dvaddon")
                     .toString()
                     .isEmpty());

    // An unchanged package is left alone, even when the user's copy was edited since.
    Write(f.user() + "Addons/xml/fx.xml", "<operators>edited</operators>");
    // The edit does not count as a change, so the recorded hash is compared with the program's
    // package and not with the user's copy.
    EXPECT_NE(f.start().find("base.dvaddon -> up to date"), std::string::npos);
    EXPECT_EQ(f.installedEffects(), "<operators>edited</operators>");

    // A newer program brings a changed package: imported again, with a file list that matches it.
    f.writeBase("<operators>22</operators>");
    // The new text is one byte longer than the first, and importing it also replaces the user's
    // edit.
    EXPECT_NE(f.start().find("base.dvaddon -> updated"), std::string::npos);
    EXPECT_EQ(f.installedEffects(), "<operators>22</operators>");
    const SAddonTable table = f.table();
    EXPECT_TRUE(table.isAddonActive(0));
    EXPECT_EQ(table.entries[0].status, 0);
}

TEST(FactoryAddons, APackageTheUserRemovedStaysRemovedEvenWhenItChanges)
{
    Folders f;
    f.writeBase();
    f.start();
    std::ostringstream log;
    removeAddonPackage(f.user(), "base.dvaddon", log);
    f.writeBase("<operators>new</operators>");
    // Two starts show that keeping the package out does not use up the memory of the removal: the
    // second must refuse it just like the first.
    for (int run = 0; run < 2; ++run)
    {
        EXPECT_NE(f.start().find("base.dvaddon -> removed by the user, kept out"), std::string::npos);
        EXPECT_FALSE(QFileInfo::exists(f.user() + "Addons/base.dvaddon"));
    }
}

TEST(FactoryAddons, APackageFailingTheChecksIsSkippedAndTriedAgainNextTime)
{
    Folders f;
    Write(f.factory() + "/other/other.dvaddon", Description(ADDON_FAMILY + 1));
    Write(f.factory() + "/loose/readme.txt", "no description");
    const std::string log = f.start();
    EXPECT_NE(log.find("other.dvaddon -> not imported"), std::string::npos);
    // With no description file to name the package by, the log names the folder.
    EXPECT_NE(log.find("loose -> no single description, skipped"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(f.user() + "Addons/other.dvaddon"));
    // A refused package leaves no hash behind, so no entry from this start can make a later one
    // take it for up to date.
    EXPECT_FALSE(QSettings(f.user() + FactoryAddonRecordName(), QSettings::IniFormat)
                     .contains("sha256/other.dvaddon"));
    // Without a factory folder nothing happens at all.
    EXPECT_EQ(f.table().installedCount(), 0);
}

TEST(FactoryAddons, TheHashFollowsNamesAndContents)
{
    QTemporaryDir dir;
    Write(dir.path() + "/a.dvaddon", "x");
    Write(dir.path() + "/xml/b.xml", "y");
    const QString first = FactoryAddonHash(dir.path());
    // 64 characters are the 32 bytes of a SHA-256 value in hexadecimal.
    EXPECT_EQ(first.size(), 64);
    EXPECT_EQ(FactoryAddonHash(dir.path()), first);
    // "z" is as long as "y", so a hash over names and sizes alone would miss this change.
    Write(dir.path() + "/xml/b.xml", "z");
    const QString changed = FactoryAddonHash(dir.path());
    EXPECT_NE(changed, first);
    // Renaming keeps the bytes, so the next difference can come only from the name.
    ASSERT_TRUE(QFile::rename(dir.path() + "/xml/b.xml", dir.path() + "/xml/c.xml"));
    EXPECT_NE(FactoryAddonHash(dir.path()), changed);
}

// Whether a start took any factory package: false only when a named folder gave none, whatever the
// reason, so that the window can tell the user why there are no looks.
TEST(FactoryAddons, TellsWhetherAnyPackageOfTheFolderWasTaken)
{
    struct Case
    {
        const char* name;
        std::function<void(Folders&)> make;
        bool taken;
    };
    // One usable package is enough for true, as the last row shows; a folder that is absent, empty
    // or holds nothing usable gives false.
    const std::vector<Case> cases = {
        {"the base package", [](Folders& f) { f.writeBase(); }, true},
        {"no folder", [](Folders&) {}, false},
        {"an empty folder", [](Folders& f) { QDir().mkpath(f.factory()); }, false},
        {"a package without a description",
         [](Folders& f) { Write(f.factory() + "/loose/readme.txt", "no description"); }, false},
        {"a description that is a folder",
         [](Folders& f) { QDir().mkpath(f.factory() + "/base/base.dvaddon"); }, false},
        {"a description that is a dangling link",
         [](Folders& f)
         {
             // The parent folder must exist before the link can be created in it; the link's
             // target "gone" is never made.
             QDir().mkpath(f.factory() + "/base");
             QFile::link(f.factory() + "/gone", f.factory() + "/base/base.dvaddon");
         },
         false},
        {"a package of another program",
         [](Folders& f) { Write(f.factory() + "/other/other.dvaddon", Description(ADDON_FAMILY + 1)); },
         false},
        {"the base package beside a broken one",
         [](Folders& f)
         {
             f.writeBase();
             QDir().mkpath(f.factory() + "/broken/broken.dvaddon");
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fresh folders for each case keep one case's record and packages from deciding the next.
        Folders f;
        c.make(f);
        std::ostringstream log;
        EXPECT_EQ(installFactoryAddons(f.user(), f.factory(), log), c.taken) << log.str();
    }

    // No folder named at all is a choice, not a fault.
    Folders f;
    std::ostringstream log;
    EXPECT_TRUE(installFactoryAddons(f.user(), QString(), log));
}

TEST(FactoryAddons, APackageOtherUsersCannotReadIsNotTaken)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Folders f;
    f.writeBase();
    // Write permission alone takes reading away from the owner as well, so the process running the
    // test cannot open the description.
    ASSERT_TRUE(QFile::setPermissions(f.factory() + "/base/base.dvaddon", QFileDevice::WriteOwner));
    std::ostringstream log;
    EXPECT_FALSE(installFactoryAddons(f.user(), f.factory(), log));
    EXPECT_NE(log.str().find("base.dvaddon -> cannot be read, skipped"), std::string::npos) << log.str();
}
