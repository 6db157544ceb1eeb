// A project save killed: the project opens again with the state of the save before or of the one
// that was cut short, with every part and every undo point whole, with undo points saved into the
// project and without. A child process (this program, started again) saves; it is killed with
// SIGKILL after a random pause (VELORIN_KILL_CHILD; VELORIN_KILLS sets the number of kills,
// devtools/killloops.sh runs the long loop), or ends itself that way at a numbered step of its save
// (VELORIN_STEP_CHILD), once for every step.
#include "mainwindow/hdrmainwindow.h"

#include "../support/test_support.h"
#include "docks/hdrpresetsdock.h"
#include "document/datafiles.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "helper/savesteps.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "mainwindow/hdrtimelinedock.h"
#include "small_document.h"
#include "tools/addons/factoryaddons.h"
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
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace
{
// The states differ in the photo's width, which every reopen shows as the series loads it.
constexpr int kHeight = 16;
int Width(int state)
{
    return 16 + 8 * state;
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
    // The factory looks with their effects, so that a changed one has values to keep.
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    SetFactoryAddonFolder(QString());
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    MP_UI_SetUndoSave(0);
    return window;
}

// Gives the window a series of one small photo of the state's width, whose correction map holds
// `value`.
void LoadDocument(HDRMainWindow& window, int state, std::int16_t value = 0)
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
    std::fill_n(e->m_pCorrectionMap, e->m_iWidth * kHeight, value);
    e->m_bMaster = true;
    e->m_bActive = true;
    series->SetSize(e->m_iWidth, kHeight, e->m_iPreviewWidth, e->m_iPreviewHeight);
    series->AppendExposure(e);
    series->SetMaster(e);
}

int DocumentValue(HDRMainWindow& window)
{
    const CExposureSeries* series = window.exposureSeries();
    return series && series->GetCount() == 1 ? series->GetExposure(0)->m_pCorrectionMap[0] : -1;
}

// The window's undo points anew: one per value, each of the photo of the state with that value and
// with a picture on screen, so that it gets its preview, thumbnail and date as well.
void MakeUndoPoints(HDRMainWindow& window, int state, const std::vector<int>& values)
{
    window.clearUndo();
    window.setUndoLevel(-1);
    for (const int value : values)
    {
        LoadDocument(window, state, std::int16_t(value));
        std::vector<std::uint16_t> picture(std::size_t(Width(state)) * kHeight * 3, std::uint16_t(0xC000));
        ASSERT_TRUE(
            PrepareProcessingBuffer(picture.data(), Width(state), kHeight, Width(state), kHeight, false));
        window.saveUndo();
    }
}

// The undo points of a source project: tens of its state.
std::vector<int> SourcePoints(int state)
{
    return {10 * state + 1, 10 * state + 2};
}

// What is wrong with the undo points of the project the window has opened: they must be `values`,
// each with every file of its folder, with its date in the timeline, and restored by its entry's
// load button to the photo it held. Restoring leaves the window on the last one.
QStringList UndoPointFaults(HDRMainWindow& window, const std::vector<int>& values)
{
    HDRTimelineDockWidget* dock = window.timelineDock();
    const int count = int(values.size());
    if (window.undoLevel() != count - 1 || dock->entryCount() != count)
        return {QString("%1 undo points with %2 entries, not %3")
                    .arg(window.undoLevel() + 1)
                    .arg(dock->entryCount())
                    .arg(count)};
    QStringList faults;
    for (int i = 0; i < count; ++i)
    {
        const QString folder = TestSupport::UserFolderPrefix() + QString("temp%1/").arg(i);
        for (const char* name : {"undo.velorinProject", "undo.png", "undo.dat", "datetime.ini"})
            if (!IsOwnFile(folder + name)) faults << QString("undo point %1 has no %2").arg(i).arg(name);
        if (dock->entryText(i).isEmpty()) faults << QString("undo point %1 has no date").arg(i);
        dock->loadButton(i)->click();
        if (DocumentValue(window) != values[std::size_t(i)])
            faults << QString("undo point %1 restores %2, not %3")
                          .arg(i)
                          .arg(DocumentValue(window))
                          .arg(values[std::size_t(i)]);
    }
    return faults;
}

// A project of one small photo of the state's width, with one occupied painter mask whose samples
// tell the state too, and with undo points of the state when they are saved.
void WriteSourceProject(HDRMainWindow& window, const QString& project, int state, bool undoPoints = false)
{
    if (undoPoints) MakeUndoPoints(window, state, SourcePoints(state));
    LoadDocument(window, state);
    window.setProjectPath(project);
    MP_UI_SetUndoSave(undoPoints ? 1 : 0);
    const bool written = window.writeProject();
    MP_UI_SetUndoSave(0);
    ASSERT_TRUE(written);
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

// The photo state the window holds: 1, 2 or 3 by its width, -1 for anything else.
int LoadedPhotoState(HDRMainWindow& window)
{
    const CExposureSeries* series = window.exposureSeries();
    const int width = series && series->GetCount() == 1 ? series->GetExposure(0)->m_iWidth : -1;
    for (int state : {1, 2, 3})
        if (width == Width(state)) return state;
    return -1;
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

// The first tile's look, changed as a user does, goes into the project as a copy of its own.
void ChangeLook(HDRMainWindow& window, float value)
{
    HDRPresetGroupBox* tile = window.presetsDock()->getPresetGroupBox(0);
    ASSERT_TRUE(tile && !tile->postProcessing()->Operators().empty());
    tile->postProcessing()->Operators()[0].Parameters[0].pfValues[0] = value;
    tile->setResetEnabled(true);
}

float LookValue(HDRMainWindow& window)
{
    HDRPresetGroupBox* tile = window.presetsDock()->getPresetGroupBox(0);
    return tile->resetButton()->isEnabled() ? tile->postProcessing()->Operators()[0].Parameters[0].pfValues[0]
                                            : -1.0f;
}

// What a killed save may leave beside the project and in its data folder until the next open or
// save.
QStringList SaveLeftovers(const QString& project)
{
    static const QRegularExpression leftover(
        QStringLiteral("\\.(new|check|previous|saving|old)$|^setaside\\.ini$"));
    QStringList found;
    const QFileInfo file(project);
    for (const QString& name :
         file.dir().entryList({file.fileName() + ".*"}, QDir::AllEntries | QDir::Hidden))
        found << name;
    for (const QString& name :
         QDir(DataFolder(project)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (leftover.match(name).hasMatch()) found << name;
    return found;
}

// Files of the user's own in a project's data folder, with names near those the program gives.
const QStringList kUserFiles = {"notes.txt",       "CMap0000B.dat.bak", "cmap0000b.dat",
                                "MWMap0000B.data", "UMap0000Bx.dat",    "CMap00000B.dat"};

// The entries of a project's data folder that its project file does not name (the files its save
// listed and the participants' folders) and that are not the user's own. Undo folders are the
// timeline's, and a save without undo points leaves those of the save before.
QStringList UnnamedEntries(const QString& project)
{
    static const QRegularExpression undoFolder(QStringLiteral("^temp[0-9]+$"));
    const QSettings settings(project, QSettings::IniFormat);
    QStringList named = settings.value("DataFiles").toString().split('/', Qt::SkipEmptyParts);
    named << "SelectivePainter"
          << "RawModule" << kUserFiles;
    QStringList unnamed;
    for (const QString& name :
         QDir(DataFolder(project))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!named.contains(name) && !undoFolder.match(name).hasMatch()) unnamed << name;
    return unnamed;
}

// Undo saving into projects is on by default; every test turns it off again.
class ProjectKills : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { MP_UI_SetUndoSave(0); }
    int UndoSave() const { return GetParam(); }
};

// The step at which the child ends itself (0: none, it lists them), and the steps it passed.
int g_killAtStep = 0;
int g_stepsPassed = 0;

void EndAtStep(const char* step)
{
    ++g_stepsPassed;
    if (g_killAtStep == 0)
    {
        std::cout << "step " << g_stepsPassed << ": " << step << std::endl;
        return;
    }
    if (g_stepsPassed != g_killAtStep) return;
    std::cout << "killed at: " << step << std::endl;
    ::raise(SIGKILL);
}
} // namespace

// The child of the random kills: saves the two source projects over the target in turn until it is
// killed.
TEST(ProjectKillChild, SavesUntilKilled)
{
    const QStringList paths = qEnvironmentVariable("VELORIN_KILL_CHILD").split('|');
    if (paths.size() != 5 || paths[0] != "project") GTEST_SKIP() << "started by ProjectKills only";
    GUI::SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
    auto window = MakeWindow();
    MP_UI_SetUndoSave(paths[4].toInt());
    for (int round = 0;; ++round)
    {
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(paths[1 + round % 2]));
        window->setProjectPath(paths[3]);
        ASSERT_TRUE(window->writeProject());
        std::cout << "saved " << round << std::endl;
    }
}

// The child of the kills at each step: opens the project, which has the second state and two undo
// points, gives it the third state and a third undo point and saves it, ending itself at its step.
TEST(ProjectKillChild, SavesUpToItsStep)
{
    const QStringList args = qEnvironmentVariable("VELORIN_STEP_CHILD").split('|');
    if (args.size() != 3) GTEST_SKIP() << "started by ProjectKills only";
    GUI::SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
    auto window = MakeWindow();
    MP_UI_SetResultModified(0);
    ASSERT_TRUE(window->openProject(args[0]));
    LoadDocument(*window, 3, 3);
    ChangeLook(*window, 0.75f);
    std::vector<std::uint16_t> picture(std::size_t(Width(3)) * kHeight * 3, std::uint16_t(0x4000));
    ASSERT_TRUE(PrepareProcessingBuffer(picture.data(), Width(3), kHeight, Width(3), kHeight, false));
    window->saveUndo();
    MP_UI_SetUndoSave(args[1].toInt());
    g_killAtStep = args[2].toInt();
    SetSaveStepHook(EndAtStep);
    const bool written = window->writeProject();
    SetSaveStepHook(nullptr);
    ASSERT_TRUE(written);
    std::cout << "saved after " << g_stepsPassed << " steps" << std::endl;
}

TEST_P(ProjectKills, EveryReopenHasTheOldOrTheNewStateWithEveryPartWhole)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.velorinProject");
    const QString b = dir.filePath("b.velorinProject");
    const QString target = dir.filePath("target.velorinProject");
    int rawKeys = 0;
    {
        auto window = MakeWindow();
        WriteSourceProject(*window, a, 1, UndoSave() != 0);
        WriteSourceProject(*window, b, 2, UndoSave() != 0);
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
        TestSupport::ChildRun run;
        run.environment.insert("VELORIN_KILL_CHILD",
                               QStringList({"project", a, b, target, QString::number(UndoSave())}).join('|'));
        run.environment.insert("QT_QPA_PLATFORM", "offscreen");
        run.expectedCode = TestSupport::kKilled;
        const auto started = TestSupport::StartProgram(QCoreApplication::applicationFilePath(),
                                                       {"--gtest_filter=ProjectKillChild.*"}, run);
        QProcess& child = *started;
        ASSERT_EQ(child.state(), QProcess::Running);
        // The first save must be under way: the pause starts with its first line.
        QByteArray seen;
        while (!seen.contains("saved") && child.waitForReadyRead(120000))
            seen += child.readAll();
        ASSERT_TRUE(seen.contains("saved")) << "the child saves; " << TestSupport::HowItEnded(child);
        // The child's output is read during the pause: a full pipe would stop it in its logging,
        // and the kill would find it idle instead of saving.
        QDeadlineTimer pause(QRandomGenerator::global()->bounded(4000));
        while (!pause.hasExpired())
        {
            child.waitForReadyRead(int(std::max<qint64>(1, pause.remainingTime())));
            seen += child.readAll();
        }
        ASSERT_EQ(child.state(), QProcess::Running) << TestSupport::HowItEnded(child) << seen.toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000)) << TestSupport::HowItEnded(child);
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << TestSupport::HowItEnded(child);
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
        if (const QStringList left = UnnamedEntries(target); !left.isEmpty())
            faults << QString("kill %1: the open keeps what the project does not name: %2")
                          .arg(kills)
                          .arg(left.join(", "));
        if (!RawModuleWhole(data, rawKeys))
            faults << QString("kill %1: the RAW module's data is not whole").arg(kills);
        if (value == 1 || value == 2) ++states[value];
        if (painter > 0 && painter != value) ++mixed;
        if (UndoSave() && (value == 1 || value == 2))
            for (const QString& fault : UndoPointFaults(*window, SourcePoints(value)))
                faults << QString("kill %1: %2").arg(kills).arg(fault);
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

// A save ended at each of its steps in turn, as a kill at that moment would end it: each reopens as
// the project before the save (the second state with its two undo points) or as the saved one
// (the third state, with three undo points when they go into the project, none otherwise), with
// the changed look of its own save, every undo point whole, and neither the open nor the next save
// leaves anything of the killed one behind.
TEST_P(ProjectKills, AtEachStepOfTheSaveTheProjectOpensOldOrNewWithEveryUndoPointWhole)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept/p.velorinProject");
    GUI::ScopedModalHook answer([](QDialog&) { return int(QDialog::Rejected); });
    auto window = MakeWindow();
    MakeUndoPoints(*window, 2, {1, 2});
    LoadDocument(*window, 2);
    ChangeLook(*window, 0.25f);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("kept")));
    window->setProjectPath(kept);
    MP_UI_SetUndoSave(1);
    ASSERT_TRUE(window->writeProject());
    MP_UI_SetUndoSave(0);
    const int rawKeys = RawKeys(DataFolder(kept) + "/RawModule/RawModule.ini");
    for (const QString& name : kUserFiles)
        TestSupport::WriteText(DataFolder(kept) + "/" + name, "mine");
    // Each step's child saves a copy of the project of its own, a few at a time.
    const auto copyFor = [&](int step)
    {
        const QString folder = dir.filePath(QString("step%1").arg(step));
        QDir().mkpath(folder);
        CopyTree(DataFolder(kept), folder + "/p.velorindata");
        QFile::copy(kept, folder + "/p.velorinProject");
        return folder + "/p.velorinProject";
    };
    // Step 0 lists the steps and ends by itself; every other ends itself by SIGKILL at its step.
    const auto startChild = [&](int step)
    {
        TestSupport::ChildRun run;
        run.environment.insert(
            "VELORIN_STEP_CHILD",
            QStringList({copyFor(step), QString::number(UndoSave()), QString::number(step)}).join('|'));
        run.environment.insert("QT_QPA_PLATFORM", "offscreen");
        run.expectedCode = step == 0 ? 0 : TestSupport::kKilled;
        // Into a file: a full pipe would stop a child whose output is read only once it has ended.
        run.outputFile = dir.filePath(QString("step%1.out").arg(step));
        return TestSupport::StartProgram(QCoreApplication::applicationFilePath(),
                                         {"--gtest_filter=ProjectKillChild.SavesUpToItsStep"}, run);
    };
    // True when the child ended by its own SIGKILL.
    const auto endOf = [&](int step, QProcess& child, QByteArray& output)
    {
        const bool ended = child.state() == QProcess::NotRunning || child.waitForFinished(300000);
        QFile file(dir.filePath(QString("step%1.out").arg(step)));
        output = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return ended && child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
    };

    QByteArray listing;
    {
        const auto lister = startChild(0);
        ASSERT_FALSE(endOf(0, *lister, listing)) << TestSupport::HowItEnded(*lister);
        ASSERT_EQ(lister->exitCode(), 0) << TestSupport::HowItEnded(*lister) << listing.toStdString();
    }
    const int steps = int(listing.count("\nstep "));
    ASSERT_TRUE(listing.contains("saved after")) << listing.toStdString();
    ASSERT_GT(steps, 10) << listing.toStdString();
    const std::vector<int> before{1, 2};
    const std::vector<int> after = UndoSave() ? std::vector<int>{1, 2, 3} : std::vector<int>{};
    QStringList faults;
    int reopenedBefore = 0, reopenedAfter = 0;
    const int atOnce = std::clamp(QThread::idealThreadCount(), 1, 4);
    for (int first = 1; first <= steps; first += atOnce)
    {
        const int last = std::min(steps, first + atOnce - 1);
        std::vector<TestSupport::StartedProgram> children;
        for (int step = first; step <= last; ++step)
            children.push_back(startChild(step));
        for (int step = first; step <= last; ++step)
        {
            const QString target = dir.filePath(QString("step%1/p.velorinProject").arg(step));
            QByteArray output;
            QProcess& child = *children[std::size_t(step - first)];
            if (!endOf(step, child, output))
            {
                faults << QString("step %1: the child did not end there: %2\nIts standard output ends:\n%3")
                              .arg(step)
                              .arg(QString::fromStdString(TestSupport::HowItEnded(child)))
                              .arg(QString(output.right(2000)));
                continue;
            }
            const qsizetype at = output.indexOf("killed at: ");
            const QString where =
                QString("step %1 (%2)").arg(step).arg(QString(output.mid(at + 11).trimmed()));
            MP_UI_SetResultModified(0);
            if (!window->openProject(target))
            {
                faults << where + ": the project does not open";
                continue;
            }
            if (const QStringList left = SaveLeftovers(target); !left.isEmpty())
                faults << where + ": the open leaves " + left.join(", ");
            const int photo = LoadedPhotoState(*window);
            if (photo != 2 && photo != 3)
            {
                faults << where + ": the photo is of neither state";
                continue;
            }
            ++(photo == 2 ? reopenedBefore : reopenedAfter);
            if (const QStringList left = UnnamedEntries(target); !left.isEmpty())
                faults << where + ": the open keeps what the project does not name: " + left.join(", ");
            if (!RawModuleWhole(DataFolder(target), rawKeys))
                faults << where + ": the RAW module's data is not whole";
            if (LookValue(*window) != (photo == 2 ? 0.25f : 0.75f))
                faults << where + QString(": the changed look holds %1").arg(LookValue(*window));
            for (const QString& fault : UndoPointFaults(*window, photo == 2 ? before : after))
                faults << where + ": " + fault;
            window->setProjectPath(target);
            if (!window->writeProject()) faults << where + ": the next save fails";
            if (const QStringList left = SaveLeftovers(target); !left.isEmpty())
                faults << where + ": the next save leaves " + left.join(", ");
            if (const QStringList left = UnnamedEntries(target); !left.isEmpty())
                faults << where + ": the next save keeps what the project does not name: " + left.join(", ");
            for (const QString& name : kUserFiles)
                if (TestSupport::ReadFile(DataFolder(target) + "/" + name) != "mine")
                    faults << where + ": the user's " + name + " is gone";
            RemoveOwnTree(QFileInfo(target).path());
        }
    }
    std::cout << steps << " steps, reopened as before the save " << reopenedBefore << ", as saved "
              << reopenedAfter << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GT(reopenedBefore, 0);
    EXPECT_GT(reopenedAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(UndoPoints, ProjectKills, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param ? std::string("Saved") : std::string("NotSaved"); });
