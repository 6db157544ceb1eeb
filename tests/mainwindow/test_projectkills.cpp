// A project save killed at a random moment: the project opens again with the state of the save
// before or of the one that was cut short, with every part whole. A child process (this program,
// started again with VELORIN_KILL_CHILD) opens two projects in turn and saves each over a third;
// the test kills it with SIGKILL after a random pause and opens the third. VELORIN_KILLS sets the
// number of kills (devtools/killloops.sh runs the long loop).
#include "mainwindow/hdrmainwindow.h"

#include "../support/test_support.h"
#include "document/datafiles.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/params.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

namespace
{
// The two states differ in the photo's width, which every reopen shows as the series loads it.
constexpr int kHeight = 16;
int Width(int state)
{
    return state == 1 ? 24 : 32;
}
std::uint32_t MaskBytes(int state)
{
    return std::uint32_t(Width(state) * kHeight * 2);
}

QByteArray MaskSamples(int state)
{
    QByteArray samples(MaskBytes(state), '\0');
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = char(i * (state == 1 ? 13 : 7) + state);
    return samples;
}

QString DataFolder(const QString& project)
{
    return project.left(project.lastIndexOf('.')) + ".velorindata";
}

std::unique_ptr<HDRMainWindow> MakeWindow()
{
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    MP_UI_SetUndoSave(0);
    return window;
}

// Gives the window a series of one small photo of the state's width.
void LoadDocument(HDRMainWindow& window, int state)
{
    if (!window.exposureSeries()) window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    series->DeleteExposures();
    auto* e = new CExposure;
    e->m_iWidth = Width(state);
    e->m_iHeight = kHeight;
    e->m_iPreviewWidth = Width(state) / 2;
    e->m_iPreviewHeight = kHeight / 2;
    ASSERT_TRUE(e->AllocateBuffers());
    for (int i = 0; i < e->m_iWidth * kHeight * 3; ++i)
        e->m_pImage[i] = std::uint16_t(i * 37);
    e->m_bMaster = true;
    e->m_bActive = true;
    series->SetSize(e->m_iWidth, kHeight, e->m_iPreviewWidth, e->m_iPreviewHeight);
    series->AppendExposure(e);
    series->SetMaster(e);
}

// A project of one small photo of the state's width, with one occupied painter mask whose samples
// tell the state too.
void WriteSourceProject(HDRMainWindow& window, const QString& project, int state)
{
    LoadDocument(window, state);
    window.setProjectPath(project);
    ASSERT_TRUE(window.writeProject());
    const QString painter = DataFolder(project) + "/SelectivePainter";
    ASSERT_TRUE(RemoveOwnTree(painter));
    ASSERT_TRUE(QDir().mkpath(painter));
    {
        QSettings ini(painter + "/SelectivePainter.ini", QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
        ini.setValue("VersionMinor", 0);
        ini.setValue("MaskResolution", QSize(Width(state), kHeight));
        SSePa_MaskBufferParam mask(13, 0);
        mask.bOccupied = true;
        ASSERT_TRUE(mask.BeginSettingsGroup(ini));
        mask.SaveData(ini);
        ini.endGroup();
    }
    const QByteArray samples = MaskSamples(state);
    ASSERT_EQ(
        WriteDataFile(samples.constData(), MaskBytes(state), MakeBufferFileName(painter, "StandardMask", 0)),
        0);
}

// The painter state the window holds after opening a project: 1 or 2 by its mask's size and
// samples, 0 for no mask, -1 for a mask of neither state.
int LoadedPainterState(HDRMainWindow& window)
{
    CSelectivePainter* painter = window.selectivePainter();
    CSePa_MaskBuffer* mask =
        painter ? painter->GetMaskContainer()->MaskAt(CSePa_MaskDescription::eStandard, 0) : nullptr;
    if (!mask || !mask->IsValidForTask()) return 0;
    for (int state : {1, 2})
    {
        const QByteArray samples = MaskSamples(state);
        if (mask->Size() == QSize(Width(state), kHeight) &&
            std::memcmp(mask->GetData(), samples.constData(), std::size_t(samples.size())) == 0)
            return state;
    }
    return -1;
}

// The photo state the window holds: 1 or 2 by its width, -1 for anything else.
int LoadedPhotoState(HDRMainWindow& window)
{
    const CExposureSeries* series = window.exposureSeries();
    const int width = series && series->GetCount() == 1 ? series->GetExposure(0)->m_iWidth : -1;
    return width == Width(1) ? 1 : width == Width(2) ? 2 : -1;
}

// True when the project file's save mark is not the one of the painter's folder (or that folder
// is missing): the reopen takes the painter's kept previous folder.
bool PainterFromPrevious(const QString& project)
{
    const QString ini = DataFolder(project) + "/SelectivePainter/SelectivePainter.ini";
    if (!IsOwnFile(ini)) return true;
    return QSettings(project, QSettings::IniFormat).value("SaveMark") !=
           QSettings(ini, QSettings::IniFormat).value("SaveMark");
}

// True when the RAW module's data is a whole file of the program's, in its folder or, after a save
// cut short between its renames, in the previous one.
// The RAW module's keys other than the save's mark.
int RawKeys(const QString& ini)
{
    QStringList keys = QSettings(ini, QSettings::IniFormat).allKeys();
    keys.removeAll("SaveMark");
    return int(keys.size());
}

bool RawModuleWhole(const QString& data, int expectedKeys)
{
    QString folder = data + "/RawModule";
    if (!IsOwnFolder(folder)) folder += ".old";
    const QString ini = folder + "/RawModule.ini";
    if (!IsOwnFile(ini)) return false;
    const QSettings settings(ini, QSettings::IniFormat);
    return settings.value("VersionMajor").toInt() == 1 && RawKeys(ini) == expectedKeys;
}

int Kills()
{
    const int kills = qEnvironmentVariableIntValue("VELORIN_KILLS");
    return kills > 0 ? kills : 4;
}
} // namespace

// The child: saves the two source projects over the target in turn until it is killed.
TEST(ProjectKillChild, SavesUntilKilled)
{
    const QStringList paths = qEnvironmentVariable("VELORIN_KILL_CHILD").split('|');
    if (paths.size() != 4 || paths[0] != "project") GTEST_SKIP() << "started by ProjectKills only";
    GUI::SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
    auto window = MakeWindow();
    for (int round = 0;; ++round)
    {
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(paths[1 + round % 2]));
        window->setProjectPath(paths[3]);
        ASSERT_TRUE(window->writeProject());
        std::cout << "saved " << round << std::endl;
    }
}

TEST(ProjectKills, EveryReopenHasTheOldOrTheNewStateWithEveryPartWhole)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.velorinProject");
    const QString b = dir.filePath("b.velorinProject");
    const QString target = dir.filePath("target.velorinProject");
    int rawKeys = 0;
    {
        auto window = MakeWindow();
        WriteSourceProject(*window, a, 1);
        WriteSourceProject(*window, b, 2);
        rawKeys = RawKeys(DataFolder(a) + "/RawModule/RawModule.ini");
        // The sources open with their painter masks, and a save carries them over.
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(a));
        window->setProjectPath(target);
        ASSERT_TRUE(window->writeProject());
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(target));
        ASSERT_EQ(LoadedPainterState(*window), 1) << "the painter saves the masks it opened";
    }
    ASSERT_GT(rawKeys, 2);

    int kills = 0, saves = 0, states[3] = {0, 0, 0}, mixed = 0, fromPrevious = 0, missingPainter = 0;
    QStringList faults;
    auto window = MakeWindow();
    GUI::ScopedModalHook answer([](QDialog&) { return int(QDialog::Rejected); });
    while (kills < Kills())
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELORIN_KILL_CHILD", QStringList({"project", a, b, target}).join('|'));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProjectKillChild.*"});
        ASSERT_TRUE(child.waitForStarted());
        // The first save must be under way: the pause starts with its first line.
        QByteArray seen;
        while (!seen.contains("saved") && child.waitForReadyRead(120000))
            seen += child.readAll();
        ASSERT_TRUE(seen.contains("saved")) << "the child saves";
        // The child's output is read during the pause: a full pipe would stop it in its logging,
        // and the kill would find it idle instead of saving.
        QDeadlineTimer pause(QRandomGenerator::global()->bounded(4000));
        while (!pause.hasExpired())
        {
            child.waitForReadyRead(int(std::max<qint64>(1, pause.remainingTime())));
            seen += child.readAll();
        }
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAll().toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000));
        seen += child.readAll();
        saves += seen.count("saved ");
        ++kills;

        MP_UI_SetResultModified(0);
        const QString data = DataFolder(target);
        fromPrevious += PainterFromPrevious(target) ? 1 : 0;
        if (!window->openProject(target))
        {
            faults << QString("kill %1: the project does not open").arg(kills);
            continue;
        }
        const int value = LoadedPhotoState(*window);
        const int painter = LoadedPainterState(*window);
        if (value < 0) faults << QString("kill %1: the photo is of neither state").arg(kills);
        if (painter < 0) faults << QString("kill %1: the painter's masks are not whole").arg(kills);
        if (painter == 0) ++missingPainter;
        if (!RawModuleWhole(data, rawKeys))
            faults << QString("kill %1: the RAW module's data is not whole").arg(kills);
        if (value == 1 || value == 2) ++states[value];
        if (painter > 0 && painter != value) ++mixed;
    }
    std::cout << "kills " << kills << ", saves completed " << saves << ", first state " << states[1]
              << ", second state " << states[2] << ", painter from its previous folder " << fromPrevious
              << ", painter data missing " << missingPainter << ", painter state other than the photo's "
              << mixed << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_EQ(missingPainter, 0) << "the painter's data was lost by a kill";
    EXPECT_EQ(mixed, 0) << "a reopen mixed the painter's masks of one save with the photo of another";
}

namespace
{
void CopyTree(const QString& from, const QString& to)
{
    std::filesystem::remove_all(to.toStdString());
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Moves a participant's kept previous folder back in place of its folder: the participant had
// not saved yet when the save was killed.
void ParticipantNotSavedYet(const QString& folder, const QString& previous)
{
    ASSERT_TRUE(RemoveOwnTree(folder));
    ASSERT_TRUE(QDir().rename(previous, folder));
}
} // namespace

// The states a killed save can leave, made from the folders of two whole saves: the first save
// had state 1, the second state 2 and was complete. Each reopens whole as one of the two.
TEST(ProjectSaveStates, EveryStateAKillCanLeaveOpensWholeOldOrNew)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.velorinProject");
    const QString b = dir.filePath("b.velorinProject");
    const QString target = dir.filePath("target.velorinProject");
    const QString data = DataFolder(target);
    const QString painter = data + "/SelectivePainter", painterPrevious = painter + ".previous";
    const QString raw = data + "/RawModule", rawPrevious = raw + ".old";
    GUI::ScopedModalHook answer([](QDialog&) { return int(QDialog::Rejected); });
    auto window = MakeWindow();
    WriteSourceProject(*window, a, 1);
    WriteSourceProject(*window, b, 2);
    const auto saveOver = [&](const QString& source)
    {
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(source));
        window->setProjectPath(target);
        ASSERT_TRUE(window->writeProject());
    };
    saveOver(a);
    const QByteArray oldProject = FileBytes(target);
    const QString first = dir.filePath("first");
    CopyTree(data, first);
    saveOver(b);
    EXPECT_FALSE(QFileInfo::exists(painterPrevious)) << "the previous folders go with the commit";
    EXPECT_FALSE(QFileInfo::exists(rawPrevious));
    const QByteArray newProject = FileBytes(target);
    const int rawKeys = RawKeys(raw + "/RawModule.ini");
    const QString whole = dir.filePath("whole");
    CopyTree(data, whole);
    // Until the commit the participants keep their previous folders, the first save's.
    CopyTree(first + "/SelectivePainter", whole + "/SelectivePainter.previous");
    CopyTree(first + "/RawModule", whole + "/RawModule.old");

    const auto reopen = [&](const char* what, int expected)
    {
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(target)) << what;
        EXPECT_EQ(LoadedPhotoState(*window), expected) << what;
        EXPECT_EQ(LoadedPainterState(*window), expected) << what;
        EXPECT_TRUE(RawModuleWhole(data, rawKeys)) << what;
    };
    struct Case
    {
        const char* what;
        bool projectCommitted;
        std::function<void()> cut;
        int expected;
    };
    const Case cases[] = {
        {"project file new, folders new", true, [] {}, 2},
        {"project file old, folders new with the previous kept", false, [] {}, 1},
        // The RAW module saves before the painter.
        {"killed between the RAW module's renames", false,
         [&]
         {
             ASSERT_TRUE(RemoveOwnTree(raw));
             ParticipantNotSavedYet(painter, painterPrevious);
         },
         1},
        {"killed after the RAW module swapped, before the painter", false,
         [&] { ParticipantNotSavedYet(painter, painterPrevious); }, 1},
        {"killed between the painter's renames", false, [&] { ASSERT_TRUE(RemoveOwnTree(painter)); }, 1},
    };
    // Before the commit the data folder still holds the series' files the old project file names:
    // only the commit's clean-up removes them.
    const auto uncommitted = [&]
    {
        CopyTree(whole, data);
        for (const QFileInfo& file : QDir(first).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), data + "/" + file.fileName());
        PutFile(target, oldProject);
    };
    for (const Case& c : cases)
    {
        if (c.projectCommitted)
        {
            CopyTree(whole, data);
            PutFile(target, newProject);
        }
        else
            uncommitted();
        c.cut();
        reopen(c.what, c.expected);
    }

    // A save killed before its commit over a save that was killed the same way: the participants
    // saved state 2 again, the project file still names state 1.
    uncommitted();
    MP_UI_SetResultModified(0);
    ASSERT_TRUE(window->openProject(b));
    {
        QSettings settings(dir.filePath("uncommitted.ini"), QSettings::IniFormat);
        const QSettings committed(target, QSettings::IniFormat);
        for (const QString& key : committed.allKeys())
            settings.setValue(key, committed.value(key));
        IProject::SaveAll(&settings, data);
    }
    reopen("a second save killed before its commit", 1);

    // A project saved without marks, killed in its first save with marks before the commit.
    uncommitted();
    for (const QString& ini :
         {target, painterPrevious + "/SelectivePainter.ini", rawPrevious + "/RawModule.ini"})
        QSettings(ini, QSettings::IniFormat).remove("SaveMark");
    reopen("a project without marks, its first save with marks killed before the commit", 1);
    // And the next whole save has the new state.
    saveOver(b);
    reopen("the next whole save", 2);
}
