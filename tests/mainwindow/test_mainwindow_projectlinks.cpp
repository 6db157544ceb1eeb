// Project data folders made elsewhere may hold links where the program keeps its own folders and
// files. Saving and opening remove such links as links and read and write only files of their
// own: every test checks afterwards that the files the links point to are all still there.
#include "mainwindow/hdrmainwindow.h"

#include "../support/test_support.h"
#include "document/datafiles.h"
#include "engine/core/settings.h"
#include "helper/ownfiles.h"
#include "mainwindow/hdrtimelinedock.h"
#include "small_document.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace
{
using TestSupport::ReadFile;
using TestSupport::UserFolderPrefix;
using TestSupport::WriteText;

class ProjectLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUndoSave = MP_UI_GetUndoSave();
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        m_window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        TestSupport::LoadSmallDocument(*m_window, 5);
        ASSERT_TRUE(Save());
    }
    void TearDown() override
    {
        m_window.reset();
        MP_UI_SetUndoSave(m_oldUndoSave);
        MP_UI_SetResultModified(0);
    }
    bool Save()
    {
        m_window->setProjectPath(m_dir.filePath("p.velorinProject"));
        return m_window->writeProject();
    }
    QString Data(const QString& name) const { return m_dir.filePath("p.velorindata/" + name); }
    // A folder outside the project with two files, one of them in a subfolder.
    QString Outside(const QString& name)
    {
        const QString folder = m_outside.filePath(name);
        WriteText(folder + "/keep.txt", "keep " + name.toUtf8());
        WriteText(folder + "/deep/keep.txt", "deep " + name.toUtf8());
        return folder;
    }
    void ExpectOutsideIntact(const QString& folder)
    {
        const QString name = QFileInfo(folder).fileName();
        EXPECT_EQ(ReadFile(folder + "/keep.txt"), "keep " + name.toUtf8()) << name.toStdString();
        EXPECT_EQ(ReadFile(folder + "/deep/keep.txt"), "deep " + name.toUtf8()) << name.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"deep", "keep.txt"}))
            << name.toStdString();
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    std::unique_ptr<HDRMainWindow> m_window;
    int m_oldUndoSave = 0;
};
} // namespace

// The RAW module's folder and its two temporary names, each a link to a folder holding files.
TEST_F(ProjectLinks, TheRawModuleFoldersAreNeverClearedThroughALink)
{
    for (const char* name : {"RawModule.new", "RawModule.old", "RawModule"})
    {
        SCOPED_TRACE(name);
        RemoveOwnTree(Data(name));
        const QString outside = Outside(name);
        ASSERT_TRUE(QFile::link(outside, Data(name)));
        ASSERT_TRUE(Save());
        ExpectOutsideIntact(outside);
        EXPECT_TRUE(IsOwnFolder(Data("RawModule")));
        EXPECT_TRUE(IsOwnFile(Data("RawModule/RawModule.ini")));
        EXPECT_FALSE(QFileInfo::exists(Data("RawModule.new")) || IsLink(Data("RawModule.new")));
        EXPECT_FALSE(IsLink(Data("RawModule.old"))) << "the previous folder is kept as a folder";
    }
}

// The project's undo folders: linked ones are neither emptied by a save nor copied into the user's
// folder on opening.
TEST_F(ProjectLinks, LinkedUndoFoldersAreRemovedAsLinksAndNeverCopied)
{
    MP_UI_SetUndoSave(1);
    WriteText(UserFolderPrefix() + "temp0/undo.dat", "mine");
    m_window->setUndoLevel(0);
    const QString first = Outside("first");
    const QString later = Outside("later");
    ASSERT_TRUE(QFile::link(first, Data("temp0")));
    ASSERT_TRUE(QFile::link(later, Data("temp1")));
    ASSERT_TRUE(Save());
    ExpectOutsideIntact(first);
    ExpectOutsideIntact(later);
    EXPECT_TRUE(IsOwnFolder(Data("temp0")));
    EXPECT_EQ(ReadFile(Data("temp0/undo.dat")), "mine");
    EXPECT_FALSE(IsLink(Data("temp1")));

    // Opening: the project's first undo folder is a link, the second holds a linked file and a
    // linked subfolder. Nothing of the outside reaches the user's folder.
    MP_UI_SetUndoSave(0);
    RemoveOwnTree(Data("temp0"));
    ASSERT_TRUE(QFile::link(first, Data("temp0")));
    WriteText(Data("timeline.ini"), "[General]\nundolevel=0\n");
    ASSERT_TRUE(m_window->openProject(m_dir.filePath("p.velorinProject")));
    EXPECT_EQ(m_window->undoLevel(), -1);
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp0/keep.txt"));

    RemoveOwnTree(Data("temp0"));
    WriteText(Data("temp0/undo.dat"), "project");
    ASSERT_TRUE(QFile::link(first + "/keep.txt", Data("temp0/linked.txt")));
    ASSERT_TRUE(QFile::link(later, Data("temp0/sub")));
    ASSERT_TRUE(m_window->openProject(m_dir.filePath("p.velorinProject")));
    EXPECT_EQ(ReadFile(UserFolderPrefix() + "temp0/undo.dat"), "project");
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp0/linked.txt"));
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp0/sub"));
    ExpectOutsideIntact(first);
    ExpectOutsideIntact(later);
}

// A data file of the series replaced by a link to a file outside: the save writes a new file of its
// own in its place, and the reader takes only regular files.
TEST_F(ProjectLinks, ALinkedDataFileIsReplacedNotWrittenThrough)
{
    QStringList dataFiles;
    for (const QString& name : QDir(Data("")).entryList(QDir::Files))
        if (!name.endsWith(".ini")) dataFiles << name;
    ASSERT_FALSE(dataFiles.isEmpty());
    // Saves alternate between two sets of names: the links wait where the save after next writes.
    ASSERT_TRUE(Save());
    const QString outside = Outside("target");
    for (const QString& name : dataFiles)
    {
        ASSERT_FALSE(QFileInfo::exists(Data(name)));
        ASSERT_TRUE(QFile::link(outside + "/keep.txt", Data(name)));
    }
    TestSupport::LoadSmallDocument(*m_window, 6);
    ASSERT_TRUE(Save());
    ExpectOutsideIntact(outside);
    for (const QString& name : QDir(Data("")).entryList(QDir::Files))
        EXPECT_TRUE(IsOwnFile(Data(name))) << name.toStdString();
}

// The timeline reads an undo point's thumbnail and caption from the project's data folder: a link
// there shows nothing of the file it points to.
TEST_F(ProjectLinks, AnUndoPointShowsNoLinkedFile)
{
    const QString outside = Outside("point");
    WriteText(outside + "/undo.dat", QByteArray(200000, '\x7f'));
    WriteText(outside + "/datetime.ini", "[General]\ndatetime=elsewhere\n");
    QDir().mkpath(Data("temp0"));
    ASSERT_TRUE(QFile::link(outside + "/undo.dat", Data("temp0/undo.dat")));
    ASSERT_TRUE(QFile::link(outside + "/datetime.ini", Data("temp0/datetime.ini")));
    std::vector<std::uint16_t> thumbnail;
    QString caption;
    HDRTimelineDockWidget::ReadPoint(Data("temp0/"), thumbnail, caption);
    ASSERT_FALSE(thumbnail.empty());
    EXPECT_TRUE(std::all_of(thumbnail.begin(), thumbnail.end(), [](std::uint16_t s) { return s == 0; }));
    EXPECT_TRUE(caption.isEmpty()) << caption.toStdString();
}
