// Project files from the main window: writing, the undo folders a project carries, saving under a
// new name, opening with its refusals and undo recovery, the reset prompt, and threaded buffer files.
#include "mainwindow/hdrmainwindow.h"

#include "../support/progress_pause.h"
#include "../support/test_support.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/exceptions.h"
#include "services/iproject.h"
#include "small_document.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
using TestSupport::ReadFile;
using TestSupport::UserFolderPrefix;
using TestSupport::WriteText;

// A participant that records its calls and can be told to fail.
class RecordingParticipant : public IProject
{
public:
    void SaveProject(QSettings* settings, const QString&) override
    {
        ++saves;
        if (failSave) throw Helper::CExceptionIOFailure();
        settings->setValue("Recorder/Saved", saves);
    }
    void LoadProject(QSettings*, const QString&) override
    {
        ++loads;
        if (failLoad) throw Helper::CExceptionIOFailure();
    }
    int saves = 0;
    int loads = 0;
    bool failSave = false;
    bool failLoad = false;
};

class ProjectFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUndoSave = MP_UI_GetUndoSave();
        m_oldCompression = MP_UI_GetFileCompression();
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        SetProgressDisplay(0);
    }
    void TearDown() override
    {
        m_window.reset();
        MP_UI_SetUndoSave(m_oldUndoSave);
        MP_UI_SetFileCompression(m_oldCompression);
        MP_UI_SetResultModified(0);
    }
    void SetProgressDisplay(int choice)
    {
        m_window->optionsWindow()->options().update([choice](OptionValues& v) { v.progressBar = choice; });
    }
    // Gives the window a series of one small exposure whose correction map holds `value`.
    void LoadDocument(std::int16_t value) { TestSupport::LoadSmallDocument(*m_window, value); }
    // The correction value of the project's exposure as a fresh series reads it; -1 when it fails.
    static int LoadedValue(const QString& project)
    {
        const QString folder = project.left(project.lastIndexOf('.')) + ".velorindata";
        QSettings settings(project, QSettings::IniFormat);
        CExposureSeries loaded;
        IProject::LoadAll(&settings, folder);
        if (loaded.GetCount() != 1) return -1;
        return loaded.GetExposure(0)->m_pCorrectionMap[0];
    }
    bool Save(const QString& path)
    {
        m_window->setProjectPath(path);
        return m_window->writeProject();
    }
    // Runs the action with the progress window shown and returns its log; an error pause is
    // continued.
    QString ProgressLog(const std::function<void()>& action)
    {
        SetProgressDisplay(3);
        QString log;
        {
            TestSupport::ProgressPauseAnswer pause;
            action();
            log = pause.log;
        }
        SetProgressDisplay(0);
        return log;
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<HDRMainWindow> m_window;
    int m_oldUndoSave = 0;
    int m_oldCompression = 0;
};

TEST_F(ProjectFiles, SavingWritesTheFileAndTheDataFolderBesideIt)
{
    LoadDocument(5);
    const QString project = m_dir.filePath("a.b.velorinProject");
    ASSERT_TRUE(Save(project));
    EXPECT_TRUE(QFileInfo(m_dir.filePath("a.b.velorindata")).isDir());
    EXPECT_FALSE(m_window->saveProjectAct->isEnabled());

    // Read as any ini reader does.
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys\n"
                             "c=configparser.ConfigParser()\n"
                             "c.read(sys.argv[1])\n"
                             "print(c['General']['Version'], c['General']['SaveMode'])\n",
                             project});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "300 1");
    EXPECT_EQ(LoadedValue(project), 5);

    // A second save removes what the first one wrote and did not write again; a file the project
    // did not write and the subfolders stay.
    const QStringList first = QDir(m_dir.filePath("a.b.velorindata")).entryList(QDir::Files);
    WriteText(m_dir.filePath("a.b.velorindata/stray.dat"), "old");
    WriteText(m_dir.filePath("a.b.velorindata/keep/inner.dat"), "sub");
    LoadDocument(6);
    ASSERT_TRUE(Save(project));
    const QStringList second = QDir(m_dir.filePath("a.b.velorindata")).entryList(QDir::Files);
    EXPECT_EQ(ReadFile(m_dir.filePath("a.b.velorindata/stray.dat")), "old");
    for (const QString& name : first)
    {
        // "timeline.ini" is written by every save that carries undo points.
        if (name == "timeline.ini") continue;
        EXPECT_FALSE(second.contains(name)) << name.toStdString() << " of the previous save is still there";
    }
    EXPECT_TRUE(QFile::exists(m_dir.filePath("a.b.velorindata/keep/inner.dat")));
    EXPECT_EQ(LoadedValue(project), 6);
}

TEST_F(ProjectFiles, FailedSavesKeepThePreviousProjectAndSaySo)
{
    LoadDocument(7);
    const QString project = m_dir.filePath("p.velorinProject");
    ASSERT_TRUE(Save(project));
    const QByteArray before = ReadFile(project);

    LoadDocument(8);
    RecordingParticipant failing;
    failing.failSave = true;
    bool saved = true;
    const QString log = ProgressLog([&] { saved = Save(project); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.contains("Das Projekt konnte nicht gespeichert werden")) << log.toStdString();
    EXPECT_EQ(ReadFile(project), before);
    EXPECT_EQ(LoadedValue(project), 7) << "the previous data must survive a failed save";
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());

    // A folder that is a file: nothing written, and the path named in the message.
    WriteText(m_dir.filePath("file"), "x");
    const QString impossible = m_dir.filePath("file/q.velorinProject");
    const QString log2 = ProgressLog([&] { saved = Save(impossible); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log2.contains("Dateifehler: " + impossible + " konnte nicht erstellt werden"))
        << log2.toStdString();

    // A first save that fails leaves no half-made data folder.
    const QString fresh = m_dir.filePath("fresh.velorinProject");
    EXPECT_FALSE(Save(fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("fresh.velorindata")));
}

// An empty or relative data folder would put the participants' files at the root of the file
// system or wherever the program was started: the save refuses it, says why and writes nothing,
// and so does every participant handed one.
TEST_F(ProjectFiles, ASaveWithoutAnAbsoluteDataFolderWritesNothingAndSaysWhy)
{
    LoadDocument(5);
    QTemporaryDir started;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    const struct Restore
    {
        QString path;
        ~Restore() { QDir::setCurrent(path); }
    } restore{previous};
    // Run as root, the participants' folders would appear at the root.
    QStringList atRoot;
    for (const QString& name : {QStringLiteral("/RawModule"), QStringLiteral("/SelectivePainter")})
        if (!QFileInfo::exists(name)) atRoot << name;

    for (const QString& path : {QStringLiteral("p.velorinProject"), QString()})
    {
        bool saved = true;
        const QString log = ProgressLog([&] { saved = Save(path); });
        EXPECT_FALSE(saved) << path.toStdString();
        const QString folder = QString(path).replace("velorinProject", "velorindata");
        EXPECT_TRUE(
            log.contains("Das Projekt wurde nicht gespeichert: Sein Datenordner ist kein absoluter Pfad: ./" +
                         (folder.isEmpty() ? ".velorindata" : folder)))
            << log.toStdString();
    }
    for (const QString& folder : {QString(), QStringLiteral("d.velorindata")})
    {
        SCOPED_TRACE(folder.toStdString());
        QSettings settings(m_dir.filePath("walk" + QString::number(folder.size()) + ".ini"),
                           QSettings::IniFormat);
        try
        {
            IProject::SaveAll(&settings, folder);
            ADD_FAILURE() << "the walk took the folder";
        }
        catch (const std::exception& error)
        {
            EXPECT_STREQ(error.what(), ("the project's data folder is empty or not an absolute path: '" +
                                        folder.toStdString() + "'")
                                           .c_str());
        }
        EXPECT_TRUE(settings.allKeys().isEmpty());
        for (IProject* participant : std::vector<IProject*>(g_ProjectParticipants))
        {
            try
            {
                participant->SaveProject(&settings, folder);
            }
            catch (const std::exception&)
            {
            }
        }
    }
    EXPECT_TRUE(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(started.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    for (const QString& name : atRoot)
        EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
}

// The RAW dialog keeps its panel states in a subfolder that it swaps in whole; when it cannot,
// the writer says so once and the previous project stays.
TEST_F(ProjectFiles, TheRawModuleFolderFailsTheSaveAsAWhole)
{
    LoadDocument(7);
    const QString project = m_dir.filePath("r.velorinProject");
    ASSERT_TRUE(Save(project));
    const QString sub = m_dir.filePath("r.velorindata/RawModule");
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{"RawModule.ini"});
    const QByteArray before = ReadFile(project);
    const QByteArray ini = ReadFile(sub + "/RawModule.ini");

    LoadDocument(8);
    WriteText(m_dir.filePath("r.velorindata/RawModule.new"), "in the way");
    QStringList boxes;
    GUI::ScopedModalHook hook(
        [&boxes](QDialog& d)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) boxes << box->text();
            return GUI::ClickMessageBoxButton(d, QMessageBox::AcceptRole);
        });
    bool saved = true;
    const QString log = ProgressLog([&] { saved = Save(project); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.count("Das Projekt konnte nicht gespeichert werden"), 1) << log.toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(ReadFile(project), before);
    EXPECT_EQ(ReadFile(sub + "/RawModule.ini"), ini);
    EXPECT_EQ(LoadedValue(project), 7);
}

TEST_F(ProjectFiles, UndoFoldersGoIntoTheProjectUpToTheLevel)
{
    LoadDocument(1);
    for (int i = 0; i < 2; ++i)
        WriteText(UserFolderPrefix() + QString("temp%1/undo.dat").arg(i), QByteArray::number(i));
    const QString project = m_dir.filePath("u.velorinProject");
    const QString data = m_dir.filePath("u.velorindata/");
    // The folders below are the project's own: a save writes only into such a folder.
    MP_UI_SetUndoSave(0);
    ASSERT_TRUE(Save(project));
    struct Case
    {
        int undoSave;
        int level;
        bool brokenSecond; // the second undo folder cannot be copied whole
        QStringList present;
        QStringList absent;
        int timeline; // -2: no timeline.ini
    } cases[] = {
        {1, 1, false, {"temp0", "temp1"}, {"temp2", "temp3"}, 1},
        {1, -1, false, {}, {"temp0", "temp1", "temp2"}, -1},
        {1, 1, true, {"temp0"}, {"temp1", "temp2"}, 0},
        {0, 1, false, {"temp2", "temp3"}, {}, -2},
    };
    for (const Case& c : cases)
    {
        // Folders of an earlier save with more points.
        for (int i = 0; i < 4; ++i)
            WriteText(data + QString("temp%1/undo.dat").arg(i), "old");
        WriteText(data + "timeline.ini", "[General]\nundolevel=3\n");
        const QString broken = UserFolderPrefix() + "temp1/broken";
        if (c.brokenSecond)
            QFile::link(UserFolderPrefix() + "nothing-here", broken);
        else
            QFile::remove(broken);
        MP_UI_SetUndoSave(c.undoSave);
        m_window->setUndoLevel(c.level);
        ASSERT_TRUE(Save(project));
        for (const QString& f : c.present)
            EXPECT_TRUE(QFileInfo(data + f).isDir()) << f.toStdString() << " level " << c.level;
        for (const QString& f : c.absent)
            EXPECT_FALSE(QFileInfo::exists(data + f)) << f.toStdString() << " level " << c.level;
        if (c.undoSave && c.level >= 0)
        {
            EXPECT_EQ(ReadFile(data + "temp0/undo.dat"), "0");
        }
        if (c.timeline == -2)
            EXPECT_FALSE(QFileInfo::exists(data + "timeline.ini"));
        else
            EXPECT_EQ(QSettings(data + "timeline.ini", QSettings::IniFormat).value("undolevel").toInt(),
                      c.timeline);
    }
}

TEST_F(ProjectFiles, SaveAsAppendsTheExtensionUnlessItIsThereInTheRightCase)
{
    LoadDocument(2);
    const struct
    {
        QString answer;
        QString stored;
    } cases[] = {
        {m_dir.filePath("x"), m_dir.filePath("x.velorinProject")},
        {m_dir.filePath("y.VELORINPROJECT"), m_dir.filePath("y.VELORINPROJECT.velorinProject")},
        {m_dir.filePath("z.velorinProject"), m_dir.filePath("z.velorinProject")},
    };
    for (const auto& c : cases)
    {
        GUI::ScopedModalHook answer(
            [&](QDialog& d)
            {
                static_cast<QFileDialog&>(d).selectFile(c.answer);
                return int(QDialog::Accepted);
            });
        m_window->saveProjectAs();
        EXPECT_EQ(m_window->projectPath(), c.stored);
        EXPECT_TRUE(QFileInfo::exists(c.stored)) << c.stored.toStdString();
    }
    // A cancelled dialog changes nothing.
    GUI::ScopedModalHook cancel([](QDialog&) { return int(QDialog::Rejected); });
    m_window->saveProjectAs();
    EXPECT_EQ(m_window->projectPath(), m_dir.filePath("z.velorinProject"));
}

TEST_F(ProjectFiles, OpeningReadsTheModeAndRefusesNewerVersionsBeforeAnyParticipant)
{
    LoadDocument(3);
    const QString project = m_dir.filePath("o.velorinProject");
    ASSERT_TRUE(Save(project));
    m_window->resetProject();
    ASSERT_EQ(m_window->exposureSeries(), nullptr);

    QSettings edit(project, QSettings::IniFormat);
    edit.remove("SaveMode");
    edit.sync();
    ASSERT_TRUE(m_window->openProject(project));
    EXPECT_EQ(m_window->saveMode(), 3);
    ASSERT_NE(m_window->exposureSeries(), nullptr);
    EXPECT_EQ(m_window->exposureSeries()->GetCount(), 1);
    EXPECT_EQ(m_window->projectPath(), project);

    edit.setValue("Version", 301);
    edit.sync();
    RecordingParticipant recorder;
    QString shown;
    GUI::ScopedModalHook hook(
        [&](QDialog& box)
        {
            shown = static_cast<QMessageBox&>(box).text();
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    EXPECT_FALSE(m_window->openProject(project));
    const QString refused = "Das Projekt „" + project + "“ wurde nicht geöffnet: ";
    EXPECT_EQ(shown, refused + "Das Projekt stammt aus einer neueren Version.");
    EXPECT_EQ(recorder.loads, 0);
    EXPECT_TRUE(m_window->projectPath().isEmpty());

    // A participant that throws: told, and the document is a new one.
    edit.setValue("Version", 300);
    edit.sync();
    recorder.failLoad = true;
    EXPECT_FALSE(m_window->openProject(project));
    EXPECT_EQ(shown, refused + "Die Datei ist beschädigt.");
    EXPECT_EQ(m_window->exposureSeries(), nullptr);
    EXPECT_TRUE(m_window->projectPath().isEmpty());

    // A missing data folder.
    QDir(m_dir.filePath("o.velorindata")).removeRecursively();
    EXPECT_FALSE(m_window->openProject(project));
    EXPECT_EQ(shown, refused + "Der Datenordner „" + m_dir.filePath("o.velorindata") + "“ fehlt.");
}

TEST_F(ProjectFiles, UndoRecoveryRestoresTheFoldersUpToTheFirstGap)
{
    LoadDocument(4);
    const QString project = m_dir.filePath("r.velorinProject");
    MP_UI_SetUndoSave(0);
    ASSERT_TRUE(Save(project));
    const QString data = m_dir.filePath("r.velorindata/");
    const struct
    {
        QByteArray timeline;
        QStringList folders; // in the project
        int level;
    } cases[] = {
        {"undolevel=2", {"temp0", "temp1", "temp2"}, 2},
        {"undolevel=3", {"temp0", "temp1", "temp3"}, 1},
        {"undolevel=999999", {}, -1},
        {"undolevel=-1", {"temp0"}, -1},
    };
    for (const auto& c : cases)
    {
        QDir(UserFolderPrefix()).removeRecursively();
        QDir().mkpath(UserFolderPrefix());
        for (int i = 0; i < 4; ++i)
            QDir(data + QString("temp%1").arg(i)).removeRecursively();
        for (const QString& f : c.folders)
            WriteText(data + f + "/undo.dat", f.toUtf8());
        WriteText(UserFolderPrefix() + "temp0/undo.dat", "user");
        WriteText(data + "timeline.ini", "[General]\n" + c.timeline + "\n");
        ASSERT_TRUE(m_window->openProject(project)) << c.timeline.constData();
        EXPECT_EQ(m_window->undoLevel(), c.level) << c.timeline.constData();
        for (int i = 0; i <= c.level; ++i)
            EXPECT_EQ(ReadFile(UserFolderPrefix() + QString("temp%1/undo.dat").arg(i)),
                      QString("temp%1").arg(i).toUtf8());
        if (c.level < 0)
        {
            EXPECT_EQ(ReadFile(UserFolderPrefix() + "temp0/undo.dat"), "user");
        }
    }
}

TEST_F(ProjectFiles, ACancelledPromptOrDialogKeepsTheDocument)
{
    LoadDocument(5);
    const QString project = m_dir.filePath("k.velorinProject");
    ASSERT_TRUE(Save(project));
    LoadDocument(6);
    MP_UI_SetResultModified(1);
    const CExposureSeries* series = m_window->exposureSeries();

    // The open dialog comes first: cancelling it resets nothing.
    {
        GUI::ScopedModalHook cancel([](QDialog&) { return int(QDialog::Rejected); });
        EXPECT_FALSE(m_window->openProject(QString()));
        EXPECT_EQ(m_window->exposureSeries(), series);
    }
    // "Abbrechen" in the prompt, and "Ja" whose save dialog is cancelled, both keep everything.
    m_window->setProjectPath(QString());
    for (const char* button : {"Abbrechen", "Ja"})
    {
        int prompts = 0;
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                if (auto* box = qobject_cast<QMessageBox*>(&d))
                {
                    ++prompts;
                    for (QAbstractButton* b : box->buttons())
                        if (b->text() == button) b->click();
                    return 0;
                }
                return int(QDialog::Rejected);
            });
        EXPECT_FALSE(m_window->openProject(project)) << button;
        EXPECT_EQ(prompts, 1) << button;
        EXPECT_EQ(m_window->exposureSeries(), series) << button;
        EXPECT_TRUE(m_window->saveProjectAct->isEnabled()) << button;
    }
    // "Nein" discards the changes and opens the project.
    GUI::ScopedModalHook no(
        [&](QDialog& d)
        {
            for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
                if (b->text() == "Nein") b->click();
            return 0;
        });
    EXPECT_TRUE(m_window->openProject(project));
    EXPECT_EQ(m_window->projectPath(), project);
    EXPECT_EQ(m_window->exposureSeries()->GetExposure(0)->m_pCorrectionMap[0], 5);
}

TEST_F(ProjectFiles, ExamplesOpenAsExamplesAndRefuseSaving)
{
    LoadDocument(5);
    MP_UI_SetResultModified(1);
    QStringList shown;
    QString answer = "Abbrechen";
    GUI::ScopedModalHook hook(
        [&](QDialog& d)
        {
            auto& box = static_cast<QMessageBox&>(d);
            shown << box.text() + box.informativeText();
            for (QAbstractButton* b : box.buttons())
                if (b->text() == answer || b->text() == "Ok") b->click();
            return 0;
        });
    // A cancelled prompt keeps the document and its mark.
    m_window->exampleProject2Act->trigger();
    EXPECT_FALSE(m_window->isExampleProject());
    ASSERT_EQ(m_window->exposureSeries()->GetCount(), 1);
    EXPECT_EQ(m_window->exposureSeries()->GetExposure(0)->m_pCorrectionMap[0], 5);

    answer = "Nein";
    m_window->exampleProject2Act->trigger();
    ASSERT_TRUE(m_window->isExampleProject());
    EXPECT_TRUE(m_window->projectPath().endsWith("/examples/velorin/2.velorinProject"));
    ASSERT_NE(m_window->exposureSeries(), nullptr);
    EXPECT_EQ(m_window->exposureSeries()->GetCount(), 1);

    // Never offered for saving, never overwritten.
    const QByteArray before = ReadFile(m_window->projectPath());
    m_window->saveProjectAct->setEnabled(true);
    shown.clear();
    EXPECT_EQ(m_window->askSaveProject(true), 0);
    EXPECT_TRUE(shown.isEmpty());
    m_window->saveProject();
    EXPECT_EQ(shown, QStringList{"Beispielprojekte können nicht überschrieben werden."});
    EXPECT_EQ(ReadFile(m_window->projectPath()), before);
    const QString example = m_window->projectPath();

    // The crash handler's recovery keeps the edits of an example in a file of its own.
    m_window->saveProjectAsAct->setEnabled(true);
    EXPECT_TRUE(m_window->saveProjectToFile(m_dir.filePath("Recover.velorinProject")));
    EXPECT_EQ(LoadedValue(m_dir.filePath("Recover.velorinProject")), LoadedValue(example));
    EXPECT_EQ(ReadFile(example), before);

    // Another example opened on top keeps the mark; a reset clears it.
    m_window->exampleProject3Act->trigger();
    EXPECT_TRUE(m_window->isExampleProject());
    EXPECT_TRUE(m_window->projectPath().endsWith("/examples/velorin/3.velorinProject"));
    EXPECT_TRUE(m_window->resetProject());
    EXPECT_FALSE(m_window->isExampleProject());
}

// ---- threaded buffer files ----

class BufferFiles : public ::testing::Test
{
protected:
    void SetUp() override { m_oldCompression = MP_UI_GetFileCompression(); }
    void TearDown() override { MP_UI_SetFileCompression(m_oldCompression); }
    QTemporaryDir m_dir;
    int m_oldCompression = 0;
};

TEST_F(BufferFiles, BatchesWriteAndReadEachBufferAndReportFailures)
{
    MP_UI_SetFileCompression(0);
    std::vector<std::uint16_t> image(100 * 100 * 3);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint16_t(i * 7);
    std::vector<std::uint16_t> mask(50 * 40, 0x1234);
    const QString imagePath = m_dir.filePath("image.dat");
    const QString maskPath = m_dir.filePath("mask.dat");
    const QString paths[] = {imagePath, maskPath};
    void* buffers[] = {image.data(), mask.data()};
    const int widths[] = {100, 50};
    const int heights[] = {100, 40};
    const int sizes[] = {6, 2};
    ASSERT_EQ(HDRMainWindow::MT_SaveDataBuffer(2, paths, buffers, widths, heights, sizes), 0);
    EXPECT_EQ(QFileInfo(imagePath).size(), 60000);
    EXPECT_EQ(QFileInfo(maskPath).size(), 4000);

    std::vector<std::uint16_t> image2(image.size()), mask2(mask.size());
    void* targets[] = {image2.data(), mask2.data()};
    ASSERT_EQ(HDRMainWindow::MT_LoadDataBuffer(2, paths, targets, widths, heights, sizes), 0);
    EXPECT_EQ(image2, image);
    EXPECT_EQ(mask2, mask);

    // Null buffers are skipped: no job, no file.
    void* none[] = {nullptr, nullptr};
    const QString other[] = {m_dir.filePath("n1"), m_dir.filePath("n2")};
    EXPECT_EQ(HDRMainWindow::MT_SaveDataBuffer(2, other, none, widths, heights, sizes), 0);
    EXPECT_FALSE(QFileInfo::exists(other[0]));

    // A missing array touches nothing.
    EXPECT_EQ(HDRMainWindow::MT_SaveDataBuffer(2, other, buffers, nullptr, heights, sizes), -2);
    EXPECT_EQ(HDRMainWindow::MT_LoadDataBuffer(2, other, targets, widths, heights, nullptr), -2);
    EXPECT_FALSE(QFileInfo::exists(other[0]));

    // The first of three cannot be written: 1, and the others are written all the same.
    const QString three[] = {m_dir.filePath("missing/a.dat"), m_dir.filePath("b.dat"),
                             m_dir.filePath("c.dat")};
    void* threeBuffers[] = {mask.data(), mask.data(), mask.data()};
    const int w3[] = {50, 50, 50}, h3[] = {40, 40, 40}, s3[] = {2, 2, 2};
    EXPECT_EQ(HDRMainWindow::MT_SaveDataBuffer(3, three, threeBuffers, w3, h3, s3), 1);
    EXPECT_TRUE(QFileInfo::exists(three[1]));
    EXPECT_TRUE(QFileInfo::exists(three[2]));

    // Reading a missing or a short file is a failure, not a silently unchanged buffer.
    EXPECT_EQ(HDRMainWindow::MT_LoadDataBuffer(3, three, threeBuffers, w3, h3, s3), 1);
    QFile::resize(maskPath, 100);
    EXPECT_EQ(HDRMainWindow::MT_LoadDataBuffer(2, paths, targets, widths, heights, sizes), 1);
}
} // namespace

// The project dialogs never start in the program folder: the options' project folder, else the
// folder of the last dialog, else the photo's folder, else the home folder; a remembered folder that
// is not there counts as none. VELORIN_SCREENSHOT names a file for the dialog after a failed save.
TEST_F(ProjectFiles, DialogsStartInTheRememberedThePhotosOrTheHomeFolder)
{
    QStringList folders;
    QString answer;
    GUI::ScopedModalHook record(
        [&](QDialog& d)
        {
            auto* files = qobject_cast<QFileDialog*>(&d);
            if (!files) return GUI::ClickMessageBoxButton(d, QMessageBox::AcceptRole); // a failure told
            folders << files->directory().absolutePath();
            if (const QByteArray shot = qgetenv("VELORIN_SCREENSHOT"); !shot.isEmpty() && folders.size() == 5)
                files->grab().save(QString::fromLocal8Bit(shot));
            if (answer.isEmpty()) return int(QDialog::Rejected);
            files->selectFile(answer);
            return int(QDialog::Accepted);
        });
    m_window->openProject(QString());
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders.last(), QDir::homePath());

    LoadDocument(2);
    const QString photos = m_dir.filePath("photos");
    ASSERT_TRUE(QDir().mkpath(photos));
    m_window->exposureSeries()->GetExposure(0)->m_sFilePath = photos + "/photo.jpg";
    m_window->saveProjectAs();
    m_window->openProject(QString());
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[1], photos);
    EXPECT_EQ(folders[2], photos);

    // A first save into a folder that does not exist fails; the next dialog starts in the photo's
    // folder again.
    answer = m_dir.filePath("gone/p.velorinProject");
    {
        TestSupport::ProgressPauseAnswer pause;
        m_window->saveProjectAs();
    }
    EXPECT_FALSE(QFileInfo::exists(answer));
    answer.clear();
    m_window->saveProject();
    ASSERT_EQ(folders.size(), 5);
    EXPECT_EQ(folders[4], photos);

    // A saved project's folder is remembered for both dialogs.
    const QString projects = m_dir.filePath("projects");
    ASSERT_TRUE(QDir().mkpath(projects));
    answer = projects + "/p.velorinProject";
    m_window->saveProjectAs();
    answer.clear();
    m_window->saveProjectAs();
    m_window->openProject(QString());
    ASSERT_EQ(folders.size(), 8);
    EXPECT_EQ(folders[5], photos);
    EXPECT_EQ(folders[6], projects);
    EXPECT_EQ(folders[7], projects);

    // The options' project folder wins and is not replaced by the dialog's answer.
    const QString configured = m_dir.filePath("configured");
    ASSERT_TRUE(QDir().mkpath(configured));
    m_window->optionsWindow()->options().update([&](OptionValues& v) { v.paths[0] = configured; });
    m_window->openProject(QString());
    EXPECT_EQ(folders.last(), configured);
    EXPECT_NE(folders.last(), QCoreApplication::applicationDirPath());
}
