// Project data folders made elsewhere may hold links where the program keeps its own folders and
// files. Saving and opening remove such links as links and read and write only files of their
// own: every test checks afterwards that the files the links point to are all still there.
#include "mainwindow/hdrmainwindow.h"

#include "../support/test_support.h"
#include "document/datafiles.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "mainwindow/hdrtimelinedock.h"
#include "small_document.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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
    // A folder outside the project with three files, one hidden and one in a subfolder.
    QString Outside(const QString& name)
    {
        const QString folder = m_outside.filePath(name);
        PutUserFiles(folder);
        return folder;
    }
    static void PutUserFiles(const QString& folder)
    {
        const QByteArray name = QFileInfo(folder).fileName().toUtf8();
        WriteText(folder + "/keep.txt", "keep " + name);
        WriteText(folder + "/.profile", "profile " + name);
        WriteText(folder + "/deep/keep.txt", "deep " + name);
    }
    // The user's files byte for byte; `others` are the entries beside them that may be there too.
    static void ExpectOutsideIntact(const QString& folder, const QStringList& others = {})
    {
        const QString name = QFileInfo(folder).fileName();
        EXPECT_EQ(ReadFile(folder + "/keep.txt"), "keep " + name.toUtf8()) << name.toStdString();
        EXPECT_EQ(ReadFile(folder + "/.profile"), "profile " + name.toUtf8()) << name.toStdString();
        EXPECT_EQ(ReadFile(folder + "/deep/keep.txt"), "deep " + name.toUtf8()) << name.toStdString();
        QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& other : others)
            entries.removeAll(other);
        EXPECT_EQ(entries.join(' ').toStdString(), ".profile deep keep.txt") << name.toStdString();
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
        EXPECT_FALSE(IsLink(Data("RawModule.old"))) << "no link is left in the previous folder's place";
    }
}

// The scratch folders of a killed save go at the next open; links in their places go as links.
TEST_F(ProjectLinks, TheOpenRemovesLinksInTheScratchFoldersPlacesAsLinks)
{
    const QStringList names{"RawModule.new", "SelectivePainter.saving"};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::link(Outside(name), Data(name)));
    ASSERT_TRUE(m_window->openProject(m_dir.filePath("p.velorinProject")));
    for (const QString& name : names)
    {
        ExpectOutsideIntact(m_outside.filePath(name));
        EXPECT_FALSE(IsLink(Data(name))) << name.toStdString();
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

// A data folder that is itself a link, as an archive may hold one: the save takes the link away as
// a link and writes into a real folder of its own, so nothing happens to what the link leads to.
TEST_F(ProjectLinks, ADataFolderThatIsALinkIsReplacedByARealFolder)
{
    struct Case
    {
        const char* what;
        QString project;
        QString target;   // what the data folder links to
        QString linkText; // the link as written, relative where an archive would hold it so
        bool existing;    // the project was saved before its data folder became a link
    };
    const QString home = QDir::homePath();
    ASSERT_EQ(home, m_home.path());
    // The home folder holds the program's own folders beside the user's files.
    const QStringList homeOthers =
        QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    PutUserFiles(home);
    const QStringList homeBefore =
        QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QDir(m_dir.path()).mkpath("archive");
    const Case cases[] = {
        {"a photo's first save", m_dir.filePath("holiday.velorinProject"), Outside("victim"),
         "../" + QFileInfo(m_outside.path()).fileName() + "/victim", false},
        {"an existing project", m_dir.filePath("p.velorinProject"), Outside("other"), QString(), true},
        {"the home folder", m_dir.filePath("archive/IMG_1234.velorinProject"), home, QString(), false},
        {"a link that leads nowhere", m_dir.filePath("nowhere.velorinProject"), m_outside.filePath("missing"),
         QString(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString data = c.project.left(c.project.lastIndexOf('.')) + ".velorindata";
        if (c.existing)
        {
            TestSupport::LoadSmallDocument(*m_window, 6);
            ASSERT_TRUE(RemoveOwnTree(data));
        }
        ASSERT_TRUE(QFile::link(c.linkText.isEmpty() ? c.target : c.linkText, data));
        ASSERT_TRUE(QFileInfo(data).exists() == QFileInfo::exists(c.target));
        m_window->setProjectPath(c.project);
        ASSERT_TRUE(m_window->writeProject());

        if (c.target == home)
            ExpectOutsideIntact(home, homeOthers);
        else if (QFileInfo::exists(c.target) || IsLink(c.target))
            ExpectOutsideIntact(c.target);
        else
            EXPECT_FALSE(QFileInfo::exists(c.target)) << "nothing is made where the link leads";
        EXPECT_TRUE(IsOwnFolder(data));
        EXPECT_TRUE(IsOwnFile(data + "/RawModule/RawModule.ini"));
        EXPECT_FALSE(QDir(data).entryList({"MWMap*.dat"}, QDir::Files).isEmpty());
    }
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), homeBefore);
}

// A project's data folder that the user put files of their own into, from another program or
// copied there by hand: saves remove only what the previous save of the project wrote.
TEST_F(ProjectLinks, ASaveRemovesOnlyTheFilesThePreviousSaveWrote)
{
    const QString project = m_dir.filePath("holiday.velorinProject");
    const QString data = m_dir.filePath("holiday.velorindata");
    const auto ownFiles = [&] { return QDir(data).entryList({"*.dat", "*.ini"}, QDir::Files); };
    m_window->setProjectPath(project);
    ASSERT_TRUE(m_window->writeProject());
    PutUserFiles(data);
    const QStringList first = ownFiles();
    ASSERT_FALSE(first.isEmpty());

    // The second save writes the other set of data files: the first one's go, the user's stay.
    TestSupport::LoadSmallDocument(*m_window, 6);
    ASSERT_TRUE(m_window->writeProject());
    ExpectOutsideIntact(data, QDir(data).entryList({"*.dat", "*.ini", "RawModule*", "SelectivePainter*"},
                                                   QDir::AllEntries | QDir::NoDotAndDotDot));
    const QStringList second = ownFiles();
    // "timeline.ini" is written by every save that carries undo points.
    for (const QString& name : first)
        EXPECT_TRUE(!second.contains(name) || name == "timeline.ini")
            << name.toStdString() << " of the first save is still there";

    // A project written before saves kept their list knows no list: the files of the names projects
    // write go, any other stays.
    {
        QSettings settings(project, QSettings::IniFormat);
        ASSERT_TRUE(settings.contains("DataFiles"));
        settings.remove("DataFiles");
    }
    WriteText(data + "/old_va_look.ini", "[General]\n");
    WriteText(data + "/CMap0007.dat", "old");
    WriteText(data + "/notes.ini", "mine");
    TestSupport::LoadSmallDocument(*m_window, 7);
    ASSERT_TRUE(m_window->writeProject());
    EXPECT_FALSE(QFileInfo::exists(data + "/old_va_look.ini"));
    EXPECT_FALSE(QFileInfo::exists(data + "/CMap0007.dat"));
    EXPECT_EQ(ReadFile(data + "/notes.ini"), "mine");
    for (const QString& name : second)
        EXPECT_TRUE(!ownFiles().contains(name) || name == "timeline.ini")
            << name.toStdString() << " of the second save is still there";
    ExpectOutsideIntact(data, QDir(data).entryList({"*.dat", "*.ini", "RawModule*", "SelectivePainter*"},
                                                   QDir::AllEntries | QDir::NoDotAndDotDot));
}

// A save killed before its commit leaves the data set its project file does not name, which no
// save lists yet: the open removes those files, a link among them as a link, and leaves every
// entry that the project names, that is no file or that carries a name the program does not give.
// A project of a version that kept no list, or a data folder that is a link, is left as it is.
TEST_F(ProjectLinks, TheOpenRemovesTheDataSetFilesOfAKilledSaveAndLinksAsLinks)
{
    const QString project = m_dir.filePath("p.velorinProject");
    const bool secondSet =
        QSettings(project, QSettings::IniFormat).value("Exposure0000/DataSet").toInt() == 1;
    const QString used = secondSet ? "B" : "", other = secondSet ? "" : "B";
    const QString outside = Outside("target");
    const QString folder = Outside("folder");
    const QStringList killed = {"CMap0000" + other + ".dat", "CMap0000" + other + ".dat12",
                                "MWMap0000" + other + ".dat", "UMap0000" + other + ".dat3",
                                "CMap0001" + other + ".dat"};
    // To a file, to nothing and to a folder.
    const QStringList links = {"MWMap0000" + other + ".dat1", "UMap0000" + other + ".dat",
                               "MWMap0001" + other + ".dat"};
    const QStringList kept = {"CMap0000" + other + ".dat.bak", "CMap0000" + other + ".dat01",
                              "cmap0000" + other + ".dat",     "CMap000" + other + ".dat",
                              "XCMap0000" + other + ".dat",    "MWMap0000" + other + ".dat7",
                              "CMap0000" + used + ".dat9",     "notes.txt"};
    const auto plant = [&]
    {
        for (const QString& name : killed + kept)
            WriteText(Data(name), name.toUtf8());
        ASSERT_TRUE(QFile::link(outside + "/keep.txt", Data(links[0])));
        ASSERT_TRUE(QFile::link(m_outside.filePath("missing"), Data(links[1])));
        ASSERT_TRUE(QFile::link(folder, Data(links[2])));
        ASSERT_TRUE(QDir().mkpath(Data("UMap0000" + other + ".dat1")));
        WriteText(Data("UMap0000" + other + ".dat1/mine.txt"), "mine");
    };
    const auto expectKept = [&]
    {
        ExpectOutsideIntact(outside);
        ExpectOutsideIntact(folder);
        for (const QString& name : kept)
            EXPECT_EQ(ReadFile(Data(name)), name.toUtf8()) << name.toStdString();
        EXPECT_EQ(ReadFile(Data("UMap0000" + other + ".dat1/mine.txt")), "mine");
    };
    // The list of the project's files names one of the other set's names too.
    {
        QSettings settings(project, QSettings::IniFormat);
        settings.setValue("DataFiles",
                          settings.value("DataFiles").toString() + "/MWMap0000" + other + ".dat7");
    }
    plant();
    ASSERT_TRUE(m_window->openProject(project));
    expectKept();
    for (const QString& name : killed + links)
        EXPECT_FALSE(QFileInfo::exists(Data(name)) || IsLink(Data(name))) << name.toStdString();

    // A project file without the list: what it names is not known.
    {
        QSettings settings(project, QSettings::IniFormat);
        settings.remove("DataFiles");
    }
    RemoveOwnTree(Data("UMap0000" + other + ".dat1"));
    plant();
    ASSERT_TRUE(m_window->openProject(project));
    expectKept();
    for (const QString& name : killed)
        EXPECT_EQ(ReadFile(Data(name)), name.toUtf8()) << name.toStdString();
    for (const QString& name : links)
        EXPECT_TRUE(IsLink(Data(name))) << name.toStdString();

    // A data folder that is a link is not opened, and nothing where it leads goes.
    {
        QSettings settings(project, QSettings::IniFormat);
        settings.setValue("DataFiles", "CMap0000" + used + ".dat");
    }
    const QString moved = m_outside.filePath("moved");
    ASSERT_TRUE(QDir().rename(m_dir.filePath("p.velorindata"), moved));
    ASSERT_TRUE(QFile::link(moved, m_dir.filePath("p.velorindata")));
    int boxes = 0;
    GUI::ScopedModalHook answer(
        [&](QDialog&)
        {
            ++boxes;
            return int(QDialog::Rejected);
        });
    EXPECT_FALSE(m_window->openProject(project));
    EXPECT_EQ(boxes, 1);
    for (const QString& name : killed)
        EXPECT_EQ(ReadFile(moved + "/" + name), name.toUtf8()) << name.toStdString();
}
