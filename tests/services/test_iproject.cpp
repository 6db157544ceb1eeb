#include "services/iproject.h"

#include "helper/inifile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_calls;

class Participant : public IProject
{
public:
    explicit Participant(std::string name) : m_name(std::move(name)) {}
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        g_calls.push_back("save " + m_name + " " + dataFolder.toStdString());
        if (onSave) onSave();
    }
    void LoadProject(QSettings*, const QString&) override
    {
        g_calls.push_back("load " + m_name + (g_bProjectLoading ? " loading" : ""));
        if (m_name == "thrower") throw std::runtime_error("broken");
    }
    void RevertSave(const QString&) override { g_calls.push_back("revert " + m_name); }
    void SaveCommitted(const QString&) override { g_calls.push_back("committed " + m_name); }
    std::function<void()> onSave;

private:
    std::string m_name;
};
} // namespace

TEST(ProjectRegistry, WalksInOrderAndRecreatedParticipantComesLast)
{
    g_calls.clear();
    ASSERT_TRUE(g_ProjectParticipants.empty());
    IProject::SaveAll(nullptr, "/d");
    IProject::LoadAll(nullptr, "/d");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(g_bProjectLoading);

    auto series = std::make_unique<Participant>("series");
    Participant dock("dock");
    Participant painter("painter");
    series = std::make_unique<Participant>("series2"); // the main window replaces the series
    EXPECT_EQ(g_ProjectParticipants.size(), 3u);

    IProject::SaveAll(nullptr, "/data");
    IProject::LoadAll(nullptr, "/data");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save dock /data", "save painter /data",
                                                 "save series2 /data", "load dock loading",
                                                 "load painter loading", "load series2 loading"}));
    EXPECT_FALSE(g_bProjectLoading);
}

TEST(ProjectRegistry, ParticipantAddedDuringWalkIsCalledInSameWalk)
{
    g_calls.clear();
    std::unique_ptr<Participant> late;
    Participant first("first");
    first.onSave = [&]
    {
        if (!late) late = std::make_unique<Participant>("late");
    };
    IProject::SaveAll(nullptr, "/x");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save first /x", "save late /x"}));
}

TEST(ProjectRegistry, ThrowingParticipantLeavesLoadingFlagClear)
{
    g_calls.clear();
    Participant thrower("thrower");
    Participant after("after");
    EXPECT_THROW(IProject::LoadAll(nullptr, "x"), std::runtime_error);
    EXPECT_FALSE(g_bProjectLoading);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"load thrower loading"}));
}

// Each save takes a new mark; the participants see the project file's previous mark and the new
// one, which the settings hold for the commit. Outside a save both are empty.
TEST(ProjectRegistry, EverySaveTakesANewMarkAndKnowsTheCommittedOne)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("project.ini"), QSettings::IniFormat);
    IProject::SSaveMarks seen;
    Participant saver("saver");
    saver.onSave = [&] { seen = IProject::SaveMarks(); };
    IProject::SaveAll(&settings, dir.path());
    EXPECT_TRUE(seen.committed.isEmpty()) << "a file saved without marks";
    ASSERT_FALSE(seen.current.isEmpty());
    EXPECT_EQ(settings.value(IProject::SaveMarkKey()).toString(), seen.current);
    const QString first = seen.current;
    IProject::SaveAll(&settings, dir.path());
    EXPECT_EQ(seen.committed, first);
    EXPECT_NE(seen.current, first);
    EXPECT_TRUE(IProject::SaveMarks().current.isEmpty() && IProject::SaveMarks().committed.isEmpty());
}

// An empty or relative data folder would make the participants write at the root of the file
// system or wherever the program runs: the walk refuses it before any participant and any key.
TEST(ProjectRegistry, AFolderThatIsNotAbsoluteIsRefusedBeforeAnyParticipant)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("project.ini"), QSettings::IniFormat);
    Participant saver("saver");
    for (const char* folder : {"", "data", "./data", "../data"})
    {
        g_calls.clear();
        try
        {
            IProject::SaveAll(&settings, folder);
            ADD_FAILURE() << "the walk took '" << folder << "'";
        }
        catch (const CExceptionNoDataFolder& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "the project's data folder is empty or not an absolute path: '" + std::string(folder) +
                          "'");
        }
        EXPECT_TRUE(g_calls.empty()) << folder;
        EXPECT_TRUE(settings.allKeys().isEmpty()) << folder;
        EXPECT_THROW(IProject::RequireDataFolder(folder), CExceptionNoDataFolder) << folder;
    }
    EXPECT_NO_THROW(IProject::RequireDataFolder(dir.path()));
}

// A save that is not committed is undone by the participants that saved, the last first; the one
// that failed and those after it never saved. A committed save is announced to every participant.
TEST(ProjectRegistry, ParticipantsRevertWhatTheyWroteWhenTheSaveIsNotCommitted)
{
    Participant first("first"), failing("failing"), last("last");
    bool fail = false;
    failing.onSave = [&]
    {
        if (fail) throw std::runtime_error("full");
    };
    const struct
    {
        const char* what;
        bool participantFails;
        bool finishes;
        std::vector<std::string> calls;
    } cases[] = {
        {"committed",
         false,
         true,
         {"save first /d", "save failing /d", "save last /d", "finish", "committed first",
          "committed failing", "committed last"}},
        {"a participant fails", true, true, {"save first /d", "save failing /d", "revert first"}},
        {"the commit fails",
         false,
         false,
         {"save first /d", "save failing /d", "save last /d", "finish", "revert last", "revert failing",
          "revert first"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        fail = c.participantFails;
        bool result = false;
        bool thrown = false;
        try
        {
            result = IProject::SaveAll(nullptr, "/d",
                                       [&]
                                       {
                                           g_calls.push_back("finish");
                                           return c.finishes;
                                       });
        }
        catch (const std::runtime_error&)
        {
            thrown = true;
        }
        EXPECT_EQ(thrown, c.participantFails);
        EXPECT_EQ(result, !c.participantFails && c.finishes);
        EXPECT_EQ(g_calls, c.calls);
    }
}

namespace
{
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

// What a save sets aside goes with its commit; a save that fails or throws puts it back, and the
// entries it made where nothing stood go.
TEST(ProjectRegistry, WhatASaveSetsAsideGoesWithTheCommitOrComesBack)
{
    struct Case
    {
        const char* what;
        bool throws;
        bool commits;
    };
    for (const Case& c :
         {Case{"committed", false, true}, Case{"failed", false, false}, Case{"thrown", true, false}})
    {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Put(dir.filePath("kept.dat"), "old");
        QSettings settings(dir.filePath("project.ini"), QSettings::IniFormat);
        Participant writer("writer");
        writer.onSave = [&]
        {
            ASSERT_TRUE(IProject::SetAsideForSave(dir.path(), "kept.dat"));
            Put(dir.filePath("kept.dat"), "new");
            ASSERT_TRUE(IProject::SetAsideForSave(dir.path(), "fresh.dat"));
            Put(dir.filePath("fresh.dat"), "new");
            if (c.throws) throw std::runtime_error("full disk");
        };
        bool saved = false;
        try
        {
            saved = IProject::SaveAll(&settings, dir.path(), [&] { return c.commits; });
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(saved, c.commits);
        EXPECT_EQ(Bytes(dir.filePath("kept.dat")), c.commits ? "new" : "old");
        EXPECT_EQ(QFileInfo::exists(dir.filePath("fresh.dat")), c.commits);
        EXPECT_EQ(QDir(dir.path()).entryList({"*.previous", IProject::JournalName()}), QStringList());
        EXPECT_FALSE(IProject::SetAsideForSave(dir.path(), "kept.dat")) << "outside a save";
    }
}

// A journal comes with a data folder from elsewhere: it puts back and removes entries directly in
// that folder only, and a link in its place goes as a link.
TEST(ProjectRegistry, AJournalReachesNothingOutsideItsFolder)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));
    Put(dir.filePath("outside"), "mine");
    Put(dir.filePath("outside.previous"), "mine too");
    Put(data + "/own.previous", "kept");
    Put(data + "/" + IProject::JournalName(),
        "[General]\nSaveMark=abc\nPresent=../outside/own/..\\outside\nAbsent=..\\outside/../outside/.\n");
    EXPECT_TRUE(IProject::RecoverInterruptedSave(data, "other"));
    EXPECT_EQ(Bytes(dir.filePath("outside")), "mine");
    EXPECT_EQ(Bytes(dir.filePath("outside.previous")), "mine too");
    EXPECT_EQ(Bytes(data + "/own"), "kept") << "an entry of the folder itself comes back";
    EXPECT_FALSE(QFileInfo::exists(data + "/" + IProject::JournalName()));

    ASSERT_TRUE(QFile::link(dir.filePath("outside"), data + "/" + IProject::JournalName()));
    EXPECT_TRUE(IProject::RecoverInterruptedSave(data, "other"));
    EXPECT_FALSE(QFileInfo::exists(data + "/" + IProject::JournalName()) ||
                 QFileInfo(data + "/" + IProject::JournalName()).isSymLink());
    EXPECT_EQ(Bytes(dir.filePath("outside")), "mine");
}

// What killed saves left under the participants' scratch names goes, and nothing else: no other
// entry, no name that leads out of the data folder, nothing through a data folder that is a link.
TEST(ProjectRegistry, TheScratchOfKilledSavesGoesAndNothingElse)
{
    struct Scratching : Participant
    {
        Scratching() : Participant("scratching") {}
        QStringList ScratchNames() const override { return {"part.new", "../outside.new", ".."}; }
    } participant;
    QTemporaryDir dir;
    const QString data = dir.filePath("data"), linked = dir.filePath("linked");
    ASSERT_TRUE(QDir().mkpath(data + "/part.new") && QDir().mkpath(data + "/part"));
    Put(data + "/part/part.ini", "whole");
    Put(data + "/other.new", "not ours");
    Put(dir.filePath("outside.new"), "mine");
    ASSERT_TRUE(QFile::link(data, linked));
    Put(data + "/part.new/part.ini", "half");
    EXPECT_FALSE(IProject::RemoveScratchOfKilledSaves(linked));
    EXPECT_EQ(Bytes(data + "/part.new/part.ini"), "half") << "nothing goes through a linked folder";
    EXPECT_TRUE(IProject::RemoveScratchOfKilledSaves(data));
    EXPECT_FALSE(QFileInfo::exists(data + "/part.new"));
    EXPECT_EQ(Bytes(data + "/part/part.ini"), "whole");
    EXPECT_EQ(Bytes(data + "/other.new"), "not ours");
    EXPECT_EQ(Bytes(dir.filePath("outside.new")), "mine");
}

// A save swaps in a folder whose ini holds the new mark. Written within one tick of the file
// system's clock and with the length of the ini read before, it looks unchanged to the settings
// library, which would answer with the committed mark and take the folder of a save that was
// never committed for the project's own. The tick is made the same by setting the time back.
TEST(ProjectRegistry, AFolderMarkIsReadAsItIsOnTheDisk)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    const QString previous = dir.filePath("data.old");
    const QString fresh = dir.filePath("data.new");
    const QString committed = QStringLiteral("5f1c0a9e3b7d2468");
    const QString uncommitted = QStringLiteral("c0ffee0123456789");
    const auto writeFolder = [](const QString& at, const QString& mark)
    {
        if (!QDir().mkpath(at)) return false;
        CIniFile ini(at + QStringLiteral("/data.ini"), CIniFile::Start::Empty);
        ini->setValue(IProject::SaveMarkKey(), mark);
        return ini.Commit();
    };
    ASSERT_TRUE(writeFolder(folder, committed));
    const QString ini = folder + QStringLiteral("/data.ini");
    const QDateTime stamp = QFileInfo(ini).lastModified();
    EXPECT_FALSE(IsFolderOfUncommittedSave(folder, previous, "data.ini", committed));

    // The save's swap, killed before the project file was committed.
    ASSERT_TRUE(writeFolder(fresh, uncommitted));
    ASSERT_TRUE(QDir().rename(folder, previous));
    ASSERT_TRUE(QDir().rename(fresh, folder));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(ini).size(), QFileInfo(previous + QStringLiteral("/data.ini")).size());
    EXPECT_TRUE(IsFolderOfUncommittedSave(folder, previous, "data.ini", committed))
        << "the folder's mark was read from an old copy";
}
