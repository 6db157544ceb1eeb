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
#include "tools/selectivepainter/params.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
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

// The painter state a reopened project holds: 1 or 2, 0 for none, -1 for data that is not whole.
// The painter's data is read from its folder, or from the previous folder when a save was cut short
// between its two renames.
int PainterState(const QString& data, bool* fromPrevious)
{
    QString folder = data + "/SelectivePainter";
    *fromPrevious = false;
    if (!IsOwnFolder(folder) && IsOwnFolder(folder + ".previous"))
    {
        folder += ".previous";
        *fromPrevious = true;
    }
    if (!IsOwnFile(folder + "/SelectivePainter.ini")) return 0;
    const QSize size =
        QSettings(folder + "/SelectivePainter.ini", QSettings::IniFormat).value("MaskResolution").toSize();
    for (int state : {1, 2})
    {
        if (size != QSize(Width(state), kHeight)) continue;
        QByteArray samples(MaskBytes(state), '\0');
        if (ReadDataFile(samples.data(), MaskBytes(state), MakeBufferFileName(folder, "StandardMask", 0)) &&
            samples == MaskSamples(state))
            return state;
    }
    return -1;
}

// True when the RAW module's data is a whole file of the program's, in its folder or, after a save
// cut short between its renames, in the previous one.
bool RawModuleWhole(const QString& data, int expectedKeys)
{
    QString folder = data + "/RawModule";
    if (!IsOwnFolder(folder)) folder += ".old";
    const QString ini = folder + "/RawModule.ini";
    if (!IsOwnFile(ini)) return false;
    const QSettings settings(ini, QSettings::IniFormat);
    return settings.value("VersionMajor").toInt() == 1 && settings.allKeys().size() == expectedKeys;
}

int Kills()
{
    const int kills = qEnvironmentVariableIntValue("VELORIN_KILLS");
    return kills > 0 ? kills : 4;
}

QByteArray ReadLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the child's log holds the text, as long as the child runs (two minutes at most).
bool WaitForLine(const QProcess& child, const QString& log, const QByteArray& text)
{
    for (int waited = 0; waited < 120000 && child.state() == QProcess::Running; waited += 20)
    {
        if (ReadLog(log).contains(text)) return true;
        QThread::msleep(20);
    }
    return false;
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
        std::cout << "saved " << round << " width " << window->exposureSeries()->GetExposure(0)->m_iWidth
                  << std::endl;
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
        rawKeys =
            QSettings(DataFolder(a) + "/RawModule/RawModule.ini", QSettings::IniFormat).allKeys().size();
        // The sources open with their painter masks, and a save carries them over.
        MP_UI_SetResultModified(0);
        ASSERT_TRUE(window->openProject(a));
        window->setProjectPath(target);
        ASSERT_TRUE(window->writeProject());
        bool previous = false;
        ASSERT_EQ(PainterState(DataFolder(target), &previous), 1) << "the painter saves the masks it opened";
    }
    ASSERT_GT(rawKeys, 2);

    int kills = 0, saves = 0, states[3] = {0, 0, 0}, mixed = 0, fromPrevious = 0, missingPainter = 0;
    QStringList faults;
    const QString childTemp = dir.filePath("childtmp");
    const QString childLog = dir.filePath("child.log");
    ASSERT_TRUE(QDir().mkpath(childTemp));
    auto window = MakeWindow();
    GUI::ScopedModalHook answer([](QDialog&) { return int(QDialog::Rejected); });
    while (kills < Kills())
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELORIN_KILL_CHILD", QStringList({"project", a, b, target}).join('|'));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The child's temporary HOME goes with this test's folder: a killed child cannot remove it.
        environment.insert("TMPDIR", childTemp);
        child.setProcessEnvironment(environment);
        // Into a file, not a pipe: a child writing into a full pipe would wait there, and every
        // kill would meet it at the same point.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardOutputFile(childLog);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProjectKillChild.*"});
        ASSERT_TRUE(child.waitForStarted());
        // The first save must be done: the pause starts after it.
        ASSERT_TRUE(WaitForLine(child, childLog, "saved ")) << "the child saves";
        QThread::msleep(QRandomGenerator::global()->bounded(4000));
        ASSERT_EQ(child.state(), QProcess::Running) << ReadLog(childLog).right(2000).toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000));
        saves += ReadLog(childLog).count("saved ");
        ++kills;

        MP_UI_SetResultModified(0);
        const QString data = DataFolder(target);
        bool previous = false;
        const int painter = PainterState(data, &previous);
        fromPrevious += previous ? 1 : 0;
        if (!window->openProject(target))
        {
            faults << QString("kill %1: the project does not open").arg(kills);
            continue;
        }
        const CExposureSeries* series = window->exposureSeries();
        const int width = series && series->GetCount() == 1 ? series->GetExposure(0)->m_iWidth : -1;
        const int value = width == Width(1) ? 1 : width == Width(2) ? 2 : -1;
        if (value < 0) faults << QString("kill %1: the photo is %2 wide").arg(kills).arg(width);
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
}
