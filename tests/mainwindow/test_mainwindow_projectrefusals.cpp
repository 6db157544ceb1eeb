// Projects that are not opened: whatever is wrong with the file or its data folder, the user gets one
// message box that names the file and says why, the progress window shows no error of its own, and
// nothing is made for sizes that the file claims before they are checked.
#include "mainwindow/hdrmainwindow.h"

#include "../support/progress_pause.h"
#include "../support/test_support.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/exceptions.h"
#include "services/iproject.h"
#include "small_document.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace
{
using TestSupport::ReadFile;
using TestSupport::WriteFile;

// A participant that loads before every other one: when it is not called, no participant made
// anything for the project.
class FirstParticipant : public IProject
{
public:
    FirstParticipant()
    {
        g_ProjectParticipants.erase(
            std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this));
        g_ProjectParticipants.insert(g_ProjectParticipants.begin(), this);
    }
    void SaveProject(QSettings*, const QString&) override {}
    void LoadProject(QSettings*, const QString&) override { ++loads; }
    int loads = 0;
};

// What one opening showed: the message boxes, the critical-error boxes, the progress window's
// error pause.
struct Shown
{
    std::string Boxes() const { return boxes.join('\n').toStdString(); }
    QStringList boxes;
    QStringList criticalErrors;
    QString progressErrorLog;
};

class ProjectRefusals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // The progress window is shown, so that an error pause of its own would be seen.
        m_window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
        TestSupport::LoadSmallDocument(*m_window, 5);
        m_window->setProjectPath(m_dir.filePath("sound.velorinProject"));
        ASSERT_TRUE(m_window->writeProject());
        m_sound = ReadFile(m_dir.filePath("sound.velorinProject"));
        ASSERT_TRUE(m_sound.contains("[Exposure0000]"));
        m_window->resetProject();
    }
    void TearDown() override
    {
        m_window.reset();
        MP_UI_SetResultModified(0);
    }
    // A project `name` with the bytes and a copy of the sound project's data folder.
    QString Project(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name + ".velorinProject");
        EXPECT_TRUE(WriteFile(path, bytes));
        QDir(m_dir.filePath(name + ".velorindata")).removeRecursively();
        EXPECT_TRUE(HDRMainWindow::copyDir(m_dir.filePath("sound.velorindata"),
                                           m_dir.filePath(name + ".velorindata"), true));
        return path;
    }
    Shown Open(const QString& path)
    {
        Shown shown;
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                auto& box = static_cast<QMessageBox&>(d);
                shown.boxes << box.windowTitle() + "|" + box.text();
                return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
            });
        const CriticalErrorPresenter previous = SetCriticalErrorPresenter(
            [&](const QString& title, const QString& text) { shown.criticalErrors << title + "|" + text; });
        {
            TestSupport::ProgressPauseAnswer pause;
            EXPECT_FALSE(m_window->openProject(path));
            shown.progressErrorLog = pause.log;
        }
        SetCriticalErrorPresenter(previous);
        return shown;
    }
    // The one box of a refusal, as Shown records it.
    static std::string Message(const QString& path, const QString& reason)
    {
        return ("Projekt nicht geöffnet|Das Projekt „" + path + "“ wurde nicht geöffnet: " + reason)
            .toStdString();
    }
    QByteArray Edited(const QList<std::pair<QByteArray, QByteArray>>& edits) const
    {
        QByteArray bytes = m_sound;
        for (const auto& [from, to] : edits)
        {
            EXPECT_TRUE(bytes.contains(from)) << from.constData();
            bytes.replace(from, to);
        }
        return bytes;
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<HDRMainWindow> m_window;
    QByteArray m_sound;
};
} // namespace

TEST_F(ProjectRefusals, EveryRefusedProjectSaysOnceWhichFileAndWhy)
{
    const QString damaged = "Die Datei ist beschädigt.";
    const QString notAProject = "Die Datei ist kein Projekt.";
    const QString newer = "Das Projekt stammt aus einer neueren Version.";
    const QString tooLarge = "Das Projekt ist zu groß.";

    QByteArray noise(64 * 1024, '\0');
    std::uint32_t state = 162;
    for (char& c : noise)
    {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    const QString text = QString::fromUtf8(m_sound);
    const QByteArray utf16le =
        QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    const QByteArray utf16be = QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    const qsizetype exposureGroup = m_sound.indexOf("[Exposure0000]");
    const QByteArray painterIni = "[General]\nVersionMajor=2\nMaskResolution=@Size(9400 9400)\n";
    // The series' counts and data files without the group of its one exposure.
    const qsizetype groupEnd = m_sound.indexOf("\n[", exposureGroup + 1);
    const QByteArray noExposureGroup =
        m_sound.left(exposureGroup) + (groupEnd < 0 ? QByteArray() : m_sound.mid(groupEnd + 1));

    const struct
    {
        const char* what;
        QByteArray bytes;
        QString reason;
        QByteArray painterIni; // written into the data folder when given
        bool beforeAnyParticipant;
    } cases[] = {
        {"an empty file", {}, notAProject, {}, true},
        {"cut at 100 bytes", m_sound.left(100), damaged, {}, true},
        {"cut inside the exposure's group", m_sound.left(exposureGroup + 40), damaged, {}, true},
        {"64 KB of noise", noise, notAProject, {}, true},
        {"a count that does not parse", Edited({{"Size=1", "Size=18446744073709551617"}}), damaged, {}, true},
        {"a 10 MB line", QByteArray(10 * 1024 * 1024, 'x'), notAProject, {}, true},
        {"UTF-16 LE with a byte-order mark", utf16le, notAProject, {}, true},
        {"UTF-16 BE", utf16be, notAProject, {}, true},
        {"negative sizes",
         Edited({{"Width=24", "Width=-24"}, {"Height=16", "Height=-16"}}),
         damaged,
         {},
         true},
        {"NUL bytes", Edited({{"Width=24", QByteArray("Width=\0\0\0\0", 10)}}), damaged, {}, true},
        {"@Variant values",
         Edited({{"Width=24", "Width=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1\\0)"}}),
         damaged,
         {},
         true},
        {"a data set the program never writes", Edited({{"DataSet=0", "DataSet=7"}}), damaged, {}, true},
        {"no group of the exposure", noExposureGroup, damaged, {}, true},
        {"23170 squared",
         Edited({{"Width=24", "Width=23170"}, {"Height=16", "Height=23170"}}),
         tooLarge,
         {},
         true},
        {"9400 squared with a painter ini as large",
         Edited({{"Width=24", "Width=9400"}, {"Height=16", "Height=9400"}}), tooLarge, painterIni, true},
        {"a painter ini larger than the photo", m_sound, damaged,
         "[General]\nVersionMajor=2\nMaskResolution=@Size(48 32)\n", false},
        {"a newer version", Edited({{"Version=300", "Version=301"}}), newer, {}, true},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString path = Project(QString("case%1").arg(index++), c.bytes);
        if (!c.painterIni.isEmpty())
        {
            ASSERT_TRUE(WriteFile(path.chopped(15) + ".velorindata/SelectivePainter/SelectivePainter.ini",
                                  c.painterIni));
        }
        FirstParticipant first;
        const Shown shown = Open(path);
        EXPECT_EQ(shown.Boxes(), Message(path, c.reason));
        EXPECT_TRUE(shown.criticalErrors.isEmpty()) << shown.criticalErrors.join('\n').toStdString();
        EXPECT_TRUE(shown.progressErrorLog.isEmpty()) << shown.progressErrorLog.toStdString();
        EXPECT_EQ(first.loads == 0, c.beforeAnyParticipant);
        EXPECT_EQ(m_window->exposureSeries(), nullptr);
        EXPECT_TRUE(m_window->projectPath().isEmpty());
        ASSERT_NE(m_window->selectivePainter(), nullptr);
        EXPECT_FALSE(m_window->selectivePainter()->GetMaskContainer()->IsCreated());
    }

    // A project file that is gone and a data folder that is missing.
    const QString gone = m_dir.filePath("gone.velorinProject");
    EXPECT_EQ(Open(gone).Boxes(), Message(gone, notAProject));
    const QString alone = Project("alone", m_sound);
    ASSERT_TRUE(QDir(m_dir.filePath("alone.velorindata")).removeRecursively());
    EXPECT_EQ(Open(alone).Boxes(),
              Message(alone, "Der Datenordner „" + m_dir.filePath("alone.velorindata") + "“ fehlt."));
    // A data folder that is a file is named as what it is.
    ASSERT_TRUE(WriteFile(m_dir.filePath("alone.velorindata"), "not a folder"));
    EXPECT_EQ(Open(alone).Boxes(), Message(alone, "Der Datenordner „" + m_dir.filePath("alone.velorindata") +
                                                      "“ ist eine Datei, kein Ordner."));

    // The sound project still opens, without a word.
    GUI::ScopedModalHook none(
        [](QDialog& d)
        {
            ADD_FAILURE() << "a box: " << static_cast<QMessageBox&>(d).text().toStdString();
            return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
        });
    ASSERT_TRUE(m_window->openProject(m_dir.filePath("sound.velorinProject")));
    ASSERT_NE(m_window->exposureSeries(), nullptr);
    EXPECT_EQ(m_window->exposureSeries()->GetCount(), 1);
}

// An archive may hold a project whose data folder is a link to anywhere: the project is not read
// through it, the message names the link, and the files it points to stay as they were.
TEST_F(ProjectRefusals, ADataFolderThatIsALinkIsRefusedAndItsTargetLeftAlone)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    ASSERT_TRUE(HDRMainWindow::copyDir(m_dir.filePath("sound.velorindata"), victim, true));
    ASSERT_TRUE(WriteFile(victim + "/thesis.odt", "thesis"));
    ASSERT_TRUE(WriteFile(victim + "/sub/keep.txt", "keep"));
    const QStringList before = QDir(victim).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QList<QByteArray> contents;
    for (const QString& name : before)
        contents << ReadFile(victim + "/" + name);

    const QString path = m_dir.filePath("linked.velorinProject");
    ASSERT_TRUE(WriteFile(path, m_sound));
    const QString link = m_dir.filePath("linked.velorindata");
    ASSERT_TRUE(QFile::link(victim, link));
    FirstParticipant first;
    const Shown shown = Open(path);
    EXPECT_EQ(shown.Boxes(), Message(path, "Der Datenordner „" + link + "“ ist ein Verweis."));
    EXPECT_TRUE(shown.progressErrorLog.isEmpty());
    EXPECT_EQ(first.loads, 0);
    EXPECT_EQ(m_window->exposureSeries(), nullptr);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(victim).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadFile(victim + "/" + before[i]), contents[i]) << before[i].toStdString();
    EXPECT_EQ(ReadFile(victim + "/sub/keep.txt"), "keep");

    // A link that leads nowhere is refused the same way.
    ASSERT_TRUE(QDir(victim).removeRecursively());
    EXPECT_EQ(Open(path).Boxes(), Message(path, "Der Datenordner „" + link + "“ ist ein Verweis."));
}

// A settings file of the painter or the RAW module that is a FIFO or a folder refuses the project as
// damaged, as a data file does, without opening it (a FIFO would wait for a writer for good).
TEST_F(ProjectRefusals, ASettingsFileThatIsNoRegularFileRefusesTheProject)
{
    const char* const settingsFiles[] = {"SelectivePainter/SelectivePainter.ini", "RawModule/RawModule.ini"};
    enum Kind
    {
        Fifo,
        Folder,
        Link
    };
    int index = 0;
    for (const char* file : settingsFiles)
        for (const Kind kind : {Fifo, Folder, Link})
        {
            SCOPED_TRACE(std::string(file) + (kind == Fifo     ? " as a FIFO"
                                              : kind == Folder ? " as a folder"
                                                               : " as a link"));
            const QString path = Project(QString("settings%1").arg(index++), m_sound);
            const QString settings = path.chopped(15) + ".velorindata/" + file;
            const QString elsewhere = path.chopped(15) + QString("-elsewhere%1.ini").arg(index);
            ASSERT_TRUE(QFile::exists(settings) ? QFile::copy(settings, elsewhere)
                                                : WriteFile(elsewhere, "[General]\nVersionMajor=2\n"));
            QFile::remove(settings);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
            if (kind == Fifo)
                ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
            else if (kind == Folder)
                ASSERT_TRUE(QDir().mkdir(settings));
            else
                ASSERT_TRUE(QFile::link(elsewhere, settings));
            const Shown shown = Open(path);
            EXPECT_EQ(shown.Boxes(), Message(path, "Die Datei ist beschädigt."));
            EXPECT_TRUE(shown.criticalErrors.isEmpty()) << shown.criticalErrors.join('\n').toStdString();
            EXPECT_EQ(m_window->exposureSeries(), nullptr);
        }
}

// Editors on some systems put a UTF-8 byte-order mark before the first line: it is read as nothing.
TEST_F(ProjectRefusals, AProjectWithAByteOrderMarkOpens)
{
    const QString path = Project("marked", QByteArray("\xEF\xBB\xBF") + m_sound);
    GUI::ScopedModalHook none(
        [](QDialog& d)
        {
            ADD_FAILURE() << "a box: " << static_cast<QMessageBox&>(d).text().toStdString();
            return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
        });
    ASSERT_TRUE(m_window->openProject(path));
    ASSERT_NE(m_window->exposureSeries(), nullptr);
    EXPECT_EQ(m_window->exposureSeries()->GetCount(), 1);
}
