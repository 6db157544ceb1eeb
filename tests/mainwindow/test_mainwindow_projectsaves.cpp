// Where a project save may write and what it leaves when it cannot: it writes only into a data
// folder of the project's own, and a save that fails names the cause and leaves the data folder
// as the last good save left it. Every check compares the files byte for byte.
#include "mainwindow/hdrmainwindow.h"

#include "../support/progress_pause.h"
#include "../support/test_support.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "platform/filesync.h"
#include "small_document.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>

#include <unistd.h>

namespace
{
using TestSupport::ReadFile;
using TestSupport::UserFolderPrefix;
using TestSupport::WriteText;

// Every entry under the folder: a file by its bytes, a folder as such, a link by its target.
using Tree = std::map<QString, QByteArray>;
Tree Snapshot(const QString& folder)
{
    Tree tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            tree[name] = "link " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            tree[name] = "folder";
        else
            tree[name] = ReadFile(info.filePath());
    }
    return tree;
}

std::string Names(const Tree& tree)
{
    QStringList names;
    for (const auto& entry : tree)
        names << entry.first;
    return names.join(' ').toStdString();
}

// The disk fails with `error` at the sync numbered `at` (from 1) and at every one after it, as a
// disk that ran full stays full.
class FullDisk
{
public:
    FullDisk(int at, int error)
    {
        Platform::SetSyncFaultForTests([this, at, error](const QString&)
                                       { return ++m_syncs >= at ? error : 0; });
    }
    ~FullDisk() { Platform::SetSyncFaultForTests({}); }
    int syncs() const { return m_syncs; }

private:
    std::atomic<int> m_syncs{0};
};

class ProjectSaves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUndoSave = MP_UI_GetUndoSave();
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        m_window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
        TestSupport::LoadSmallDocument(*m_window, 5);
        // Two undo points of the session, which a save copies into the data folder.
        MP_UI_SetUndoSave(1);
        for (int i = 0; i < 2; ++i)
            WriteText(UserFolderPrefix() + QString("temp%1/undo.dat").arg(i),
                      "undo point " + QByteArray::number(i));
        m_window->setUndoLevel(1);
    }
    void TearDown() override
    {
        m_window.reset();
        MP_UI_SetUndoSave(m_oldUndoSave);
        MP_UI_SetResultModified(0);
    }
    // The action with its progress log and the boxes it showed; a file dialog gets `answers` in
    // turn (an empty one cancels) and records the name it proposed.
    QString Run(const std::function<void()>& action, QStringList answers = {})
    {
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                if (auto* dialog = qobject_cast<QFileDialog*>(&d))
                {
                    proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
                    const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
                    if (answer.isEmpty()) return int(QDialog::Rejected);
                    if (answer != "Enter") dialog->selectFile(answer);
                    return int(QDialog::Accepted);
                }
                boxes << static_cast<QMessageBox&>(d).text();
                return GUI::ClickMessageBoxButton(d, QMessageBox::AcceptRole);
            });
        TestSupport::ProgressPauseAnswer pause;
        action();
        return pause.log;
    }
    // The user's folder under the name of the data folder that a first save of `base` would make,
    // with files of the user's where the program keeps its own.
    QString UsersFolder(const QString& base)
    {
        const QString folder = m_dir.filePath(base + ".velorindata");
        for (const char* name : {"temp0/mine.txt", "temp1/mine.txt", "CMap0000.dat", "timeline.ini",
                                 "RawModule/mine.txt", "SelectivePainter/mine.txt", "RawModule.old/mine.txt"})
            WriteText(folder + "/" + name, QByteArray("the user's ") + name);
        return folder;
    }
    bool Save(const QString& path)
    {
        m_window->setProjectPath(path);
        return m_window->writeProject();
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList proposed;
    QStringList boxes;
    int m_oldUndoSave = 0;
};
} // namespace

// An unpacked archive or a deleted project file leaves a data folder that no project file claims:
// its files are the user's. The save says so, proposes a free name and saves there, twice.
TEST_F(ProjectSaves, AFolderNoProjectMadeIsNeverWrittenInto)
{
    const QString users = UsersFolder("holiday");
    const Tree before = Snapshot(users);
    m_window->setProjectPath(QString());

    // Ctrl+S on a photo proposes its name; Enter on it, Ok on the box, Enter on the free name.
    Run([&] { m_window->saveProject(); }, {m_dir.filePath("holiday"), "Enter"});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("„" + users + "“ gehört zu keinem Projekt")) << boxes[0].toStdString();
    ASSERT_EQ(proposed.size(), 2);
    EXPECT_EQ(proposed[1], "holiday_2.velorinProject");
    EXPECT_EQ(m_window->projectPath(), m_dir.filePath("holiday_2.velorinProject"));
    EXPECT_TRUE(IsOwnFile(m_dir.filePath("holiday_2.velorindata/temp1/undo.dat")));

    // The second save goes into the project's own folder without a word.
    boxes.clear();
    TestSupport::LoadSmallDocument(*m_window, 6);
    Run([&] { m_window->saveProject(); });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(Snapshot(users), before) << Names(Snapshot(users));

    // Written directly (the recovery's and the undo's way), the save refuses and says why.
    bool saved = true;
    const QString log = Run([&] { saved = Save(m_dir.filePath("holiday.velorinProject")); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.contains("Das Projekt wurde nicht gespeichert: Der Ordner „" + users +
                             "“ gehört zu keinem Projekt."))
        << log.toStdString();
    EXPECT_EQ(Snapshot(users), before) << Names(Snapshot(users));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("holiday.velorinProject")));
}

// What makes a data folder the project's own: the project file beside it claims it, or this window
// read or saved it. A file beside it that is no project of this program claims nothing.
TEST_F(ProjectSaves, AFolderIsTheProjectsOwnByItsProjectFileOrThisWindow)
{
    const QString project = m_dir.filePath("p.velorinProject");
    const QString data = m_dir.filePath("p.velorindata");
    ASSERT_TRUE(Save(project));

    // The project file deleted behind the window's back: the folder is still the one it saved.
    ASSERT_TRUE(QFile::remove(project));
    ASSERT_TRUE(Save(project));

    // For another window, the project file claims its folder.
    m_window.reset();
    m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    TestSupport::LoadSmallDocument(*m_window, 7);
    ASSERT_TRUE(Save(project));

    // A file of the user's under the project's name claims nothing: the save leaves both alone.
    WriteText(project, "[General]\nVersion=300\n");
    m_window.reset();
    m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    TestSupport::LoadSmallDocument(*m_window, 8);
    const Tree before = Snapshot(m_dir.path());
    bool saved = true;
    Run([&] { saved = Save(project); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(Snapshot(m_dir.path()), before);

    // In the program's own folder the crash handler's save meets what an earlier one cut short left.
    WriteText(UserFolderPrefix() + "Recover.velorindata/CMap0000.dat", "cut short");
    Run([&] { saved = m_window->saveProjectToFile(UserFolderPrefix() + "Recover.velorinProject"); });
    EXPECT_TRUE(saved);
}

// The disk runs full at every point of a save over a project saved twice before: each failure names
// the project and the cause, and leaves the project file and the data folder byte for byte as the
// last good save left them, so the project reopens with its old look.
TEST_F(ProjectSaves, AFailedSaveLeavesTheDataFolderAsTheLastGoodSaveLeftIt)
{
    const QString project = m_dir.filePath("p.velorinProject");
    ASSERT_TRUE(Save(project));
    TestSupport::LoadSmallDocument(*m_window, 6);
    ASSERT_TRUE(Save(project));
    const Tree before = Snapshot(m_dir.path());
    ASSERT_TRUE(before.count("p.velorindata/RawModule/RawModule.ini")) << Names(before);
    ASSERT_TRUE(before.count("p.velorindata/temp0/undo.dat")) << Names(before);

    TestSupport::LoadSmallDocument(*m_window, 9);
    m_window->setUndoLevel(0);
    int failures = 0;
    for (int at = 1;; ++at)
    {
        SCOPED_TRACE(at);
        bool saved = false;
        QString log;
        {
            FullDisk disk(at, ENOSPC);
            log = Run([&] { saved = Save(project); });
        }
        if (saved) break;
        ++failures;
        EXPECT_TRUE(log.contains("Dateifehler: " + project +
                                 " konnte nicht erstellt werden: Der Datenträger ist voll."))
            << log.toStdString();
        EXPECT_FALSE(log.contains("Eine Datei konnte nicht geschrieben werden")) << log.toStdString();
        const Tree after = Snapshot(m_dir.path());
        EXPECT_EQ(after, before) << "before: " << Names(before) << "\nafter:  " << Names(after);
        ASSERT_LT(at, 100) << "the save never got through";
    }
    // The data files, the RAW module's, the painter's, the timeline and the project file itself.
    EXPECT_GE(failures, 4);

    m_window.reset();
    m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    ASSERT_TRUE(m_window->openProject(project));
    EXPECT_EQ(m_window->exposureSeries()->GetExposure(0)->m_pCorrectionMap[0], 9);
}

// The causes the image save names, in the project save's message about the project file.
TEST_F(ProjectSaves, ASaveThatCannotWriteSaysWhy)
{
    struct Case
    {
        const char* what;
        QString project;
        QString reason;
    };
    std::vector<Case> cases = {
        {"a missing folder", m_dir.filePath("gone/P.velorinProject"), "Der Ordner existiert nicht."},
    };
    const QString locked = m_dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // Root writes into a read-only folder all the same.
    if (::geteuid() != 0)
        cases.push_back({"a read-only folder", locked + "/P.velorinProject",
                         "Keine Berechtigung, in diesen Ordner zu schreiben."});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool saved = true;
        const QString log = Run([&] { saved = Save(c.project); });
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.contains("Dateifehler: " + c.project + " konnte nicht erstellt werden: " + c.reason))
            << log.toStdString();
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A first save on a full disk leaves nothing behind.
    const QString fresh = m_dir.filePath("fresh.velorinProject");
    bool saved = true;
    QString log;
    {
        FullDisk disk(1, ENOSPC);
        log = Run([&] { saved = Save(fresh); });
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(
        log.contains("Dateifehler: " + fresh + " konnte nicht erstellt werden: Der Datenträger ist voll."))
        << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("fresh.velorindata")));
}

// A save under a new name that fails leaves the project under the name it had: the title does not
// name the file that was never written, and the next save asks for a name again (or writes the
// project the window had before).
TEST_F(ProjectSaves, AFailedSaveUnderANewNameKeepsTheNameItHad)
{
    ASSERT_TRUE(TestSupport::WriteFile(m_dir.filePath("plain"), "a file, no folder"));
    const QString before = m_dir.filePath("before.velorinProject");
    struct Case
    {
        const char* what;
        QString target;
        int fullDiskAt; // 0: the disk has room
    };
    const Case cases[] = {
        {"a missing folder", m_dir.filePath("gone/P.velorinProject"), 0},
        {"under a regular file", m_dir.filePath("plain/P.velorinProject"), 0},
        {"a full disk", m_dir.filePath("full.velorinProject"), 1},
    };
    for (const QString& current : {QString(), before})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (current.isEmpty() ? ", first save" : ", saved before"));
            if (!current.isEmpty())
            {
                ASSERT_TRUE(Save(current));
            }
            m_window->setProjectPath(current);
            {
                std::unique_ptr<FullDisk> disk;
                if (c.fullDiskAt) disk = std::make_unique<FullDisk>(c.fullDiskAt, ENOSPC);
                Run([&] { m_window->saveProjectAs(); }, {c.target});
            }
            EXPECT_FALSE(QFileInfo::exists(c.target));
            EXPECT_EQ(m_window->projectPath().toStdString(), current.toStdString());
            m_window->updateWindowTitle();
            EXPECT_FALSE(m_window->windowTitle().contains(c.target)) << m_window->windowTitle().toStdString();

            // The next save: a dialog where there was no project, else the project it had.
            proposed.clear();
            QFile::remove(before);
            Run([&] { m_window->saveProject(); }, {QString()});
            EXPECT_EQ(proposed.size(), current.isEmpty() ? 1 : 0);
            EXPECT_EQ(QFileInfo::exists(before), !current.isEmpty());
        }
}
