// The selective painter's window: opening on the current result, keeping masks between openings and
// across preview and full size, following the photo's rotations and crops, Escape, shortcuts, and the
// painter's data in a project's data folder.
#include "sepa_fakedialog.h"

#include "../support/test_support.h"

#include "document/datafiles.h"
#include "gui/modalseam.h"
#include "helper/databufferiolist.h"
#include "helper/exceptions.h"
#include "helper/ownfiles.h"
#include "helper/savesteps.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/settings/shortcutmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using D = CSePa_MaskDescription;

std::string Captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    try
    {
        run();
    }
    catch (...)
    {
        testing::internal::GetCapturedStdout();
        throw;
    }
    return testing::internal::GetCapturedStdout();
}

// The critical-error box, recorded.
struct ErrorBoxes
{
    ErrorBoxes()
    {
        previous = SetCriticalErrorPresenter([this](const QString&, const QString& text) { texts << text; });
    }
    ~ErrorBoxes() { SetCriticalErrorPresenter(previous); }
    QStringList texts;
    CriticalErrorPresenter previous;
};

// The data files as the main window writes them; `fail` makes every save fail.
class FileIO : public IDataBufferIO
{
public:
    FileIO() : previous(SetDataBufferIO(this)) {}
    ~FileIO() override { SetDataBufferIO(previous); }
    int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int* heights, const int* bpp) override
    {
        if (fail) return 1;
        for (int i = 0; i < count; ++i)
            if (buffers[i] &&
                WriteDataFile(buffers[i], std::uint32_t(widths[i] * heights[i] * bpp[i]), paths[i]) != 0)
                return 1;
        return 0;
    }
    int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int* heights, const int* bpp) override
    {
        for (int i = 0; i < count; ++i)
            if (buffers[i] &&
                !ReadDataFile(buffers[i], std::uint32_t(widths[i] * heights[i] * bpp[i]), paths[i]))
                return 1;
        return 0;
    }
    IDataBufferIO* previous;
    bool fail = false;
};

// Runs the window: `inside` while it is shown, then the close button.
bool ShowAndClose(CSelectivePainter& painter, const std::function<void(CSelectivePainter&)>& inside = {})
{
    bool result = false;
    GUI::ScopedModalHook hook(
        [&](QDialog& d)
        {
            d.show();
            QApplication::processEvents();
            if (inside) inside(painter);
            if (d.isVisible()) painter.OnClose();
            return d.result();
        });
    Captured([&] { result = painter.Show(63); });
    return result;
}

// Paints a marker into an enabled mask as the painter would: occupied, switched on.
void Mark(CSePa_MaskBuffer& mask, QPoint at, std::uint16_t value)
{
    mask.GetParam()->bOccupied = true;
    mask.GetParam()->bActive = true;
    mask.GetData()[std::size_t(at.y()) * mask.Width() + at.x()] = value;
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

TEST(SePaPainterWindow, OpensOnlyOnAResultAndKeepsItsMasks)
{
    ErrorBoxes boxes;
    CSelectivePainter painter(nullptr);
    EXPECT_EQ(CSelectivePainter::WindowSizeFor(QSize(1280, 1024)), QSize(1151, 921));
    EXPECT_EQ(CSelectivePainter::WindowSizeFor(QSize(1920, 1080)), QSize(1727, 971));

    bool shown = false;
    {
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                shown = true;
                d.reject();
                return d.result();
            });
        bool result = true;
        Captured([&] { result = painter.Show(63); });
        EXPECT_FALSE(result);
    }
    EXPECT_FALSE(shown) << "no result image: no window";
    EXPECT_EQ(boxes.texts.size(), 1);

    FakeImageHost host(64, 48);
    EXPECT_TRUE(
        ShowAndClose(painter, [](CSelectivePainter& p)
                     { Mark(*p.GetMaskContainer()->MaskAt(D::eStandard, 3), QPoint(10, 20), 40000); }));
    EXPECT_EQ(painter.GetPainter()->GetEffectParams().standardMask[3],
              painter.GetMaskContainer()->MaskAt(D::eStandard, 3)->GetData())
        << "the record stays for the look run";
    EXPECT_TRUE(ShowAndClose(painter));
    EXPECT_EQ(painter.GetMaskContainer()->MaskAt(D::eStandard, 3)->GetPixel(QPoint(10, 20)).value, 40000);

    // Preview and full mode: the masks follow the result's size.
    FakeImageHost full(128, 96);
    EXPECT_TRUE(ShowAndClose(painter));
    CSePa_MaskBuffer& mask = *painter.GetMaskContainer()->MaskAt(D::eStandard, 3);
    EXPECT_EQ(mask.Size(), QSize(128, 96));
    EXPECT_TRUE(mask.GetParam()->bOccupied);
    EXPECT_GT(mask.GetPixel(QPoint(20, 40)).value, 0);
    EXPECT_EQ(boxes.texts.size(), 1);
}

TEST(SePaPainterWindow, EscapeLeavesTheWheelFirstThenTheWindow)
{
    FakeImageHost host(64, 48);
    CSelectivePainter painter(nullptr);
    bool visibleOnWheel = false, visibleAfterFirst = false, closed = false;
    ShowAndClose(painter,
                 [&](CSelectivePainter& p)
                 {
                     CSePa_CentralControls* central = p.GetCentralControls();
                     central->OnOpenColorWheel(0, Qt::red);
                     p.reject(); // Escape on the wheel page is the page's, not the window's
                     visibleOnWheel = p.isVisible();
                     ASSERT_TRUE(central->GetEscapeShortcut()->isEnabled());
                     emit central->GetEscapeShortcut()->activated();
                     visibleAfterFirst = p.isVisible() && central->GetCurrentPage() == 0;
                     p.reject();
                     closed = !p.isVisible();
                 });
    EXPECT_TRUE(visibleOnWheel);
    EXPECT_TRUE(visibleAfterFirst);
    EXPECT_TRUE(closed);
}

TEST(SePaPainterWindow, ThePanelsReachEachOtherAndThePictureStore)
{
    FakeImageHost host(64, 48);
    CSelectivePainter painter(nullptr);
    bool typeRow = false, selector = false, mirrored = false;
    ShowAndClose(painter,
                 [&](CSelectivePainter& p)
                 {
                     CSePa_MaskControls* column = p.GetMaskControls();
                     typeRow = column->GetTypeButton(D::eStandard)->isVisibleTo(column) &&
                               column->GetTypeButton(D::eComposite)->isVisibleTo(column);
                     emit column->SigSelectTexture(-1);
                     selector =
                         p.GetCentralControls()->GetCurrentPage() == CSePa_CentralControls::ePageSelector;
                     p.GetCentralControls()->OnCloseCentralControls();

                     CSePa_ImageBuffer& picture = p.GetImageContainer()->ImageAt(1);
                     picture.GetParam()->bOccupied = true;
                     picture.GetData()[0] = 4242;
                     p.GetMaskContainer()->OnSelectMask(D(D::eComposite, 1));
                     column->COM_OnImageFlipX();
                     mirrored = picture.GetData()[3 * (picture.Width() - 1)] == 4242;
                 });
    EXPECT_TRUE(typeRow) << "the column was set up for the window's effect groups";
    EXPECT_TRUE(selector) << "the texture button opens the selector page";
    EXPECT_TRUE(mirrored) << "the composite panel turns the window's own picture";
}

TEST(SePaPainterWindow, RotationsAndCropsFollowThePhoto)
{
    ErrorBoxes boxes;
    CSelectivePainter idle(nullptr);
    Captured([&] { idle.RotateBuffersLeft(); });
    EXPECT_FALSE(idle.GetMaskContainer()->IsCreated()) << "a painter that never ran has nothing to turn";

    FakeImageHost host(1000, 750);
    CSelectivePainter painter(nullptr);
    ShowAndClose(painter,
                 [](CSelectivePainter& p)
                 {
                     Mark(*p.GetMaskContainer()->MaskAt(D::eStandard, 0), QPoint(250, 150), 777);
                     Mark(*p.GetMaskContainer()->MaskAt(D::eStandard, 1), QPoint(999, 0), 555);
                     p.GetImageContainer()->ImageAt(0).GetParam()->bOccupied = true;
                     p.GetImageContainer()->ImageAt(0).GetData()[0] = 4242;
                 });
    Captured([&] { painter.RotateBuffersRight(); });
    CSePa_MaskBuffer& turned = *painter.GetMaskContainer()->MaskAt(D::eStandard, 1);
    EXPECT_EQ(turned.Size(), QSize(750, 1000));
    EXPECT_EQ(turned.GetPixel(QPoint(749, 999)).value, 555);
    EXPECT_EQ(painter.GetImageContainer()->ImageAt(0).Size(), QSize(750, 1000));
    EXPECT_EQ(painter.GetImageContainer()->ImageAt(0).GetData()[3 * 749], 4242);
    Captured([&] { painter.RotateBuffersLeft(); });

    // The series is 4000 x 3000, the masks have the preview's 1000 x 750.
    Captured([&] { painter.CropBuffersOfSeries(1000, 600, 3000, 2400, QSize(4000, 3000)); });
    CSePa_MaskBuffer& cropped = *painter.GetMaskContainer()->MaskAt(D::eStandard, 0);
    EXPECT_EQ(cropped.Size(), QSize(500, 450));
    EXPECT_EQ(cropped.GetPixel(QPoint(0, 0)).value, 777);
    EXPECT_EQ(painter.GetImageContainer()->GetSize(), QSize(500, 450));
    EXPECT_EQ(painter.GetPainter()->GetEffectParams().maskWidth, 500);

    // A rectangle reaching past the masks keeps what lies inside.
    Captured([&] { painter.CropBuffersOfSeries(1000, 900, 3000, 2000, QSize(2000, 1800)); });
    EXPECT_EQ(cropped.Size(), QSize(250, 225));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(SePaPainterWindow, AShortcutFileWithoutUndoMakesNoUndoShortcut)
{
    QTemporaryDir dir;
    auto count = [](CSelectivePainter& p) { return p.GetMaskControls()->findChildren<QShortcut*>().size(); };
    const QString full = dir.filePath("full.ini"), partial = dir.filePath("partial.ini");
    for (const QString& path : {full, partial})
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("SelectivePainter/redo", "Ctrl+Y");
        ini.setValue("SelectivePainter/paintModeAdd", "A");
        if (path == full) ini.setValue("SelectivePainter/undo", "Ctrl+Z");
    }
    CSelectivePainter withUndo(nullptr), withoutUndo(nullptr);
    ShortcutManager fullManager(full), partialManager(partial);
    withUndo.SetUpShortcuts(&fullManager);
    withoutUndo.SetUpShortcuts(&partialManager);
    EXPECT_EQ(count(withUndo), 2);
    EXPECT_EQ(count(withoutUndo), 1);
    EXPECT_EQ(withoutUndo.GetPaintControls()->findChildren<QShortcut*>().size(),
              withUndo.GetPaintControls()->findChildren<QShortcut*>().size());
}

namespace
{
class PainterProject : public ::testing::Test
{
protected:
    // One data file per buffer whatever thread count an earlier test left in the engine.
    PainterProject()
    {
        SetMultithreadCompressionQuery([] { return false; });
    }
    ~PainterProject() override { SetMultithreadCompressionQuery(nullptr); }
    QString Folder() const { return dir.path() + "/SelectivePainter"; }
    QString Ini() const { return Folder() + "/SelectivePainter.ini"; }
    // Standard mask 6 and colour filter 403 painted.
    void Paint(CSelectivePainter& p)
    {
        ShowAndClose(p,
                     [](CSelectivePainter& w)
                     {
                         Mark(*w.GetMaskContainer()->MaskAt(D::eStandard, 6), QPoint(5, 5), 1234);
                         Mark(*w.GetMaskContainer()->MaskAt(D::eColorfilter, 3), QPoint(6, 7), 4321);
                     });
    }
    std::string Load(CSelectivePainter& p)
    {
        return Captured([&] { p.LoadProject(nullptr, dir.path()); });
    }
    void Save(CSelectivePainter& p)
    {
        Captured([&] { p.SaveProject(nullptr, dir.path()); });
    }
    // Why the painter refused its data, None when it read them. A refusal is the project reader's to
    // tell: the painter shows no box of its own.
    ProjectRefusal Refusal(CSelectivePainter& p, QSettings* project = nullptr)
    {
        ProjectRefusal reason = ProjectRefusal::None;
        Captured(
            [&]
            {
                try
                {
                    p.LoadProject(project, dir.path());
                }
                catch (const CProjectRefused& refused)
                {
                    reason = refused.Reason();
                }
            });
        EXPECT_TRUE(boxes.texts.isEmpty());
        return reason;
    }

    QTemporaryDir dir;
    FileIO io;
    ErrorBoxes boxes;
    FakeImageHost host{48, 32};
};
} // namespace

TEST_F(PainterProject, SavesOnlyWhatThePainterHolds)
{
    CSelectivePainter idle(nullptr);
    Save(idle);
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        EXPECT_EQ(ini.allKeys(), QStringList({"VersionMajor", "VersionMinor"}));
    }

    CSelectivePainter painter(nullptr);
    Paint(painter);
    Save(painter);
    EXPECT_EQ(Files(Folder()),
              QStringList({"ColorfilterMask03.dat", "SelectivePainter.ini", "StandardMask06.dat"}));
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_TRUE(ini.childGroups().contains("Mask_Colorfilter_03"));
    EXPECT_TRUE(ini.value("Mask_Colorfilter_03/bOccupied").toBool());
    EXPECT_EQ(ini.value("MaskResolution").toSize(), QSize(48, 32));

    // The ini is plain: another reader takes it.
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys; c=configparser.ConfigParser(); c.read(sys.argv[1]); "
                             "print(c['Mask_Colorfilter_03']['bOccupied'], c['General']['VersionMajor'])",
                             Ini()});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "true 2");

    // Fewer masks the second time: no file of the first save stays.
    painter.GetMaskContainer()->MaskAt(D::eColorfilter, 3)->GetParam()->bOccupied = false;
    Save(painter);
    EXPECT_EQ(Files(Folder()), QStringList({"SelectivePainter.ini", "StandardMask06.dat"}));
    EXPECT_FALSE(QDir(Folder() + ".saving").exists());

    CSelectivePainter other(nullptr);
    Load(other);
    EXPECT_EQ(other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value, 1234);
    EXPECT_EQ(other.GetPainter()->GetEffectParams().standardMask[6],
              other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetData());
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(PainterProject, AFailedSaveKeepsThePreviousData)
{
    CSelectivePainter painter(nullptr);
    Paint(painter);
    Save(painter);
    const QByteArray before = QFile(Ini()).exists() ? [&] { QFile f(Ini()); f.open(QIODevice::ReadOnly); return f.readAll(); }() : QByteArray();
    Mark(*painter.GetMaskContainer()->MaskAt(D::eStandard, 8), QPoint(1, 1), 99);
    io.fail = true;
    EXPECT_THROW(Save(painter), Helper::CExceptionIOFailure);
    io.fail = false;
    EXPECT_EQ(Files(Folder()),
              QStringList({"ColorfilterMask03.dat", "SelectivePainter.ini", "StandardMask06.dat"}));
    QFile after(Ini());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_FALSE(QDir(Folder() + ".saving").exists());

    if (getuid() != 0)
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(Save(painter), Helper::CExceptionIOFailure);
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Files(Folder()).size(), 3);
    }
}

TEST_F(PainterProject, VersionsAndDamagedDataLoadNothingOrTheDefaults)
{
    CSelectivePainter painter(nullptr);
    Paint(painter);
    Save(painter);
    auto edit = [&](const std::function<void(QSettings&)>& change)
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        change(ini);
    };

    CSelectivePainter other(nullptr);
    edit([](QSettings& ini) { ini.setValue("VersionMajor", 3); });
    Load(other);
    EXPECT_FALSE(other.GetMaskContainer()->IsCreated());
    EXPECT_TRUE(boxes.texts.isEmpty()) << "an unknown version is not an error";

    // Version 1 kept the switch and strength in the type group.
    edit(
        [](QSettings& ini)
        {
            ini.setValue("VersionMajor", 1);
            ini.setValue("Type_Standard_06/bActive", true);
            ini.setValue("Type_Standard_06/fIntensityRel", 0.25);
        });
    const std::string converted = Load(other);
    EXPECT_NE(converted.find("Converting saved data from V1.x to V2.x"), std::string::npos);
    EXPECT_FLOAT_EQ(other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetParam()->fIntensityRel, 0.25f);
    EXPECT_EQ(other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value, 1234);
    edit([](QSettings& ini) { ini.setValue("VersionMajor", 2); });

    // Outside values through the records' own mend.
    edit([](QSettings& ini) { ini.setValue("Mask_Standard_06/fIntensityRel", "nan"); });
    Load(other);
    EXPECT_FLOAT_EQ(other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetParam()->fIntensityRel, 1.0f);
    EXPECT_TRUE(boxes.texts.isEmpty());

    struct Case
    {
        const char* what;
        std::function<void()> damage, repair;
    };
    const QString file = Folder() + "/StandardMask06.dat";
    QByteArray saved;
    const Case cases[] = {
        {"a side of 65536",
         [&] { edit([](QSettings& ini) { ini.setValue("MaskResolution", QSize(65536, 65536)); }); },
         [&] { edit([](QSettings& ini) { ini.setValue("MaskResolution", QSize(48, 32)); }); }},
        {"pictures of another size",
         [&] { edit([](QSettings& ini) { ini.setValue("CompositeImageResolution", QSize(24, 16)); }); },
         [&] { edit([](QSettings& ini) { ini.setValue("CompositeImageResolution", QSize(48, 32)); }); }},
        {"a short data file",
         [&]
         {
             QFile f(file);
             f.open(QIODevice::ReadWrite);
             saved = f.readAll();
             f.resize(saved.size() / 2);
         },
         [&]
         {
             QFile f(file);
             f.open(QIODevice::WriteOnly);
             f.write(saved);
         }},
        {"a deleted data file",
         [&]
         {
             QFile f(file);
             f.open(QIODevice::ReadOnly);
             saved = f.readAll();
             f.close();
             QFile::remove(file);
         },
         [&]
         {
             QFile f(file);
             f.open(QIODevice::WriteOnly);
             f.write(saved);
         }},
    };
    for (const Case& c : cases)
    {
        c.damage();
        EXPECT_NE(Refusal(other), ProjectRefusal::None) << c.what;
        EXPECT_FALSE(other.GetMaskContainer()->IsCreated()) << c.what;
        EXPECT_FALSE(other.GetImageContainer()->IsCreated()) << c.what;
        c.repair();
        Load(other);
        EXPECT_TRUE(other.GetMaskContainer()->IsCreated()) << c.what << " repaired";
    }
}

TEST_F(PainterProject, BrushValuesOfAnOpenedProjectAreSavedAgainWithoutTheWindow)
{
    CSelectivePainter painter(nullptr);
    ShowAndClose(painter,
                 [](CSelectivePainter& w)
                 {
                     Mark(*w.GetMaskContainer()->MaskAt(D::eStandard, 6), QPoint(5, 5), 1234);
                     w.GetPaintControls()->GetPaintParam(D::eStandard, 6).m_Values.m_fOpacityRel = 0.3f;
                     w.GetPaintControls()->GetPaintParam(D::eStandard, 6).m_Values.m_bRayCastEnabled = true;
                 });
    Save(painter);

    // Opened and saved by a program whose painter window never opened.
    CSelectivePainter other(nullptr);
    Load(other);
    Save(other);
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(ini.value("PaintParam_Standard_06/m_fOpacityRel").toFloat(), 0.3f);
    EXPECT_TRUE(ini.value("PaintParam_Standard_06/m_bRayCastEnabled").toBool());
    EXPECT_TRUE(ini.contains("PaintParam_Standard_08/m_fOpacityRel")) << "every brush the project held";
    // A painter that never held brush values still writes none.
    CSelectivePainter idle(nullptr);
    QTemporaryDir empty;
    Captured([&] { idle.SaveProject(nullptr, empty.path()); });
    EXPECT_TRUE(QSettings(empty.path() + "/SelectivePainter/SelectivePainter.ini", QSettings::IniFormat)
                    .childGroups()
                    .filter("PaintParam")
                    .isEmpty());
}

// The states a save can be ended in between its two renames: the old data in ".previous", the new
// ones complete in ".saving" or not there.
TEST_F(PainterProject, ASaveEndedBetweenItsRenamesLosesNoMasks)
{
    for (bool freshLeft : {true, false})
    {
        SCOPED_TRACE(freshLeft ? "with the new data in .saving" : "without .saving");
        QDir(Folder()).removeRecursively();
        QDir(Folder() + ".previous").removeRecursively();
        CSelectivePainter painter(nullptr);
        Paint(painter);
        Save(painter);
        ASSERT_TRUE(QDir().rename(Folder(), Folder() + ".previous"));
        if (freshLeft)
        {
            ASSERT_TRUE(QDir().mkpath(Folder() + ".saving"));
            QFile::copy(Folder() + ".previous/SelectivePainter.ini",
                        Folder() + ".saving/SelectivePainter.ini");
        }

        CSelectivePainter other(nullptr);
        Load(other);
        ASSERT_TRUE(other.GetMaskContainer()->IsCreated());
        EXPECT_EQ(other.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value, 1234);
        EXPECT_EQ(other.GetMaskContainer()->MaskAt(D::eColorfilter, 3)->GetPixel(QPoint(6, 7)).value, 4321);

        // The next save brings the data back into their folder, and a painter that holds nothing
        // cannot remove the old data before its own are in place.
        Mark(*other.GetMaskContainer()->MaskAt(D::eStandard, 8), QPoint(2, 3), 77);
        Save(other);
        EXPECT_TRUE(IsOwnFolder(Folder() + ".previous")) << "the data saved before are kept";
        EXPECT_FALSE(QFileInfo::exists(Folder() + ".saving"));
        CSelectivePainter third(nullptr);
        Load(third);
        EXPECT_EQ(third.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value, 1234);
        EXPECT_EQ(third.GetMaskContainer()->MaskAt(D::eStandard, 8)->GetPixel(QPoint(2, 3)).value, 77);
        EXPECT_TRUE(boxes.texts.isEmpty());
    }
}

// Saves killed after a chosen count of whole saves and a varied while into the next one: every reopen
// holds one whole save, the same in every data file, and never one older than the last whole save.
// The child reports each whole save, so how fast a loaded machine runs it decides nothing.
TEST_F(PainterProject, KilledSavesLeaveTheOldOrTheNewMasks)
{
    CSelectivePainter painter(nullptr);
    Paint(painter);
    QElapsedTimer timer;
    timer.start();
    Save(painter);
    const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    CSePa_MaskBuffer& a = *painter.GetMaskContainer()->MaskAt(D::eStandard, 6);
    CSePa_MaskBuffer& b = *painter.GetMaskContainer()->MaskAt(D::eColorfilter, 3);
    // The saving child, killed and reaped also when a check ends the test early.
    struct Child
    {
        ~Child()
        {
            if (pid > 0)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            if (reports >= 0) ::close(reports);
        }
        pid_t pid = -1;
        int reports = -1;
    };
    std::uint16_t generation = 1000;
    // What the folder holds when a child starts.
    std::uint16_t beforeA = 1234, beforeB = 4321;
    const int kills = 40;
    for (int kill = 0; kill < kills; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        Child child;
        child.reports = channel[0];
        std::fflush(nullptr);
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0)
        {
            // Saves one generation after the other until it is killed, telling each whole one; its
            // log would only cut lines into the test's output.
            ::close(channel[0]);
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
            for (std::uint16_t g = generation;; ++g)
            {
                a.GetData()[5 * a.Width() + 5] = g;
                b.GetData()[7 * b.Width() + 6] = g;
                try
                {
                    painter.SaveProject(nullptr, dir.path());
                }
                catch (...)
                {
                    _exit(3);
                }
                if (::write(channel[1], &g, sizeof g) != sizeof g) _exit(4);
            }
        }
        ::close(channel[1]);
        // Kills before the first save ends and after one to three whole saves, each a varied while
        // into the save then running: before, inside and after its renames.
        const int wholeSaves = kill % 4;
        std::uint16_t lastWhole = 0;
        for (int s = 0; s < wholeSaves; ++s)
        {
            pollfd wait{child.reports, POLLIN, 0};
            ASSERT_EQ(::poll(&wait, 1, 120000), 1) << "no save ended within two minutes";
            ASSERT_EQ(::read(child.reports, &lastWhole, sizeof lastWhole), ssize_t(sizeof lastWhole))
                << "the saving child ended by itself";
        }
        ::usleep(useconds_t((kill * 7919) % 1000 * saveMicroseconds / 1000));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        CSelectivePainter reopened(nullptr);
        Load(reopened);
        ASSERT_TRUE(reopened.GetMaskContainer()->IsCreated());
        const std::uint16_t first =
            reopened.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value;
        const std::uint16_t second =
            reopened.GetMaskContainer()->MaskAt(D::eColorfilter, 3)->GetPixel(QPoint(6, 7)).value;
        if (wholeSaves == 0 && first == beforeA && second == beforeB) continue;
        ASSERT_EQ(first, second) << first << " and " << second << " do not come from one save";
        ASSERT_GE(first, std::max(lastWhole, generation)) << first << " is older than the last whole save";
        beforeA = beforeB = first;
        generation = std::uint16_t(first + 500);
    }
    EXPECT_TRUE(boxes.texts.isEmpty());
}

namespace
{
// The step at which the saving child ends itself, the steps it passed, and where it tells the name
// of the step it ends at.
int g_endAtStep = 0;
int g_stepsPassed = 0;
int g_stepReport = -1;

void EndAtStep(const char* step)
{
    if (++g_stepsPassed != g_endAtStep) return;
    if (::write(g_stepReport, step, std::strlen(step)) < 0) _exit(5);
    ::raise(SIGKILL);
}

// The exit code of a saving child that passed every step and reached the commit.
constexpr int kReachedCommit = 7;
} // namespace

// A save that finds the folder of a save killed before its commit clears that folder away. Ended at
// each step of that clearing and of the save after it, the project file's masks must still open: a
// folder left half removed, without its settings file, would be taken for the project's own and the
// kept masks removed by the next save. The save starts from an earlier version's folders, and once
// more with the journal of a killed save that set the painter's folder aside, which it puts back first.
TEST_F(PainterProject, KilledWhileClearingAnUncommittedSaveKeepsTheMasks)
{
    CSelectivePainter painter(nullptr);
    Paint(painter);
    const QString projectFile = dir.path() + "/p.velorinProject";
    {
        QSettings project(projectFile, QSettings::IniFormat);
        project.setValue("ExposureSeries/Width", 48);
        project.setValue("ExposureSeries/Height", 32);
        Captured([&] { IProject::SaveAll(&project, dir.path()); });
    }
    const QString journal = dir.path() + "/" + IProject::JournalName();
    // The painter's folders as a save of newer masks killed before its commit left them: the folder
    // with a mark the project file does not hold, the project file's kept beside it.
    QTemporaryDir kept;
    const auto copyFolder = [](const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QString& name : Files(from))
            QFile::copy(from + "/" + name, to + "/" + name);
    };
    copyFolder(Folder(), kept.path() + "/previous");
    Mark(*painter.GetMaskContainer()->MaskAt(D::eStandard, 6), QPoint(5, 5), 999);
    Save(painter);
    QSettings(Ini(), QSettings::IniFormat).setValue(IProject::SaveMarkKey(), "uncommitted");
    copyFolder(Folder(), kept.path() + "/uncommitted");
    // Every try starts from these folders alone: what the try before left would move its start.
    const auto install = [&](bool withJournal)
    {
        for (const QString& name :
             QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (name != QFileInfo(projectFile).fileName()) RemoveOwnTree(dir.path() + "/" + name);
        copyFolder(kept.path() + "/uncommitted", Folder());
        copyFolder(kept.path() + "/previous", Folder() + ".previous");
        if (!withJournal) return;
        // The journal of a save of this version that set the painter's folder aside and was killed
        // with its own folder in place, as it writes it.
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nSaveMark=uncommitted\nPresent=SelectivePainter\nAbsent=\n");
    };
    // Reopened as the project reader does: where no journal is left its recovery does nothing and
    // the painter finds the masks on its own; otherwise the reader finishes the killed save first.
    const auto reopens = [&]
    {
        QSettings project(projectFile, QSettings::IniFormat);
        const auto opensTheMasks = [&]
        {
            CSelectivePainter reopened(nullptr);
            EXPECT_EQ(Refusal(reopened, &project), ProjectRefusal::None);
            ASSERT_TRUE(reopened.GetMaskContainer()->IsCreated());
            EXPECT_EQ(reopened.GetMaskContainer()->MaskAt(D::eStandard, 6)->GetPixel(QPoint(5, 5)).value,
                      1234);
        };
        if (!QFileInfo::exists(journal)) opensTheMasks();
        ASSERT_TRUE(
            IProject::RecoverInterruptedSave(dir.path(), project.value(IProject::SaveMarkKey()).toString()));
        EXPECT_TRUE(IProject::RemoveScratchOfKilledSaves(dir.path()));
        opensTheMasks();
    };
    // Saves in a child that ends itself at `step`, as a kill there would: the step's name, or nothing
    // when the save passed every step and reached its commit.
    const auto saveUpTo = [&](int step) -> std::optional<std::string>
    {
        int channel[2];
        if (::pipe(channel) != 0) return std::string("no pipe");
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::close(channel[0]);
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
            g_endAtStep = step;
            g_stepReport = channel[1];
            SetSaveStepHook(EndAtStep);
            QSettings next(dir.path() + "/uncommitted.ini", QSettings::IniFormat);
            next.setValue(IProject::SaveMarkKey(),
                          QSettings(projectFile, QSettings::IniFormat).value(IProject::SaveMarkKey()));
            try
            {
                IProject::SaveAll(&next, dir.path(),
                                  []
                                  {
                                      _exit(kReachedCommit);
                                      return false;
                                  });
            }
            catch (...)
            {
                _exit(3);
            }
            _exit(4);
        }
        ::close(channel[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        char name[256] = {};
        const ssize_t length = ::read(channel[0], name, sizeof name - 1);
        ::close(channel[0]);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kReachedCommit) return std::nullopt;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || length <= 0)
            return "the save ended by itself with " + std::to_string(status);
        return std::string(name);
    };

    for (const bool withJournal : {false, true})
    {
        SCOPED_TRACE(withJournal ? "with a killed save's journal" : "from an earlier version's folders");
        QStringList steps;
        for (int step = 1;; ++step)
        {
            ASSERT_LT(step, 100) << "the save never reaches its commit";
            install(withJournal);
            const std::optional<std::string> endedAt = saveUpTo(step);
            SCOPED_TRACE("ended at step " + std::to_string(step) + ": " +
                         endedAt.value_or("just before the commit"));
            reopens();
            if (!endedAt) break;
            steps << QString::fromStdString(*endedAt);
        }
        const QStringList clearing =
            withJournal
                ? QStringList{"set-aside entry put back", "journal of the set-aside entries removed"}
                : QStringList{"folder of an uncommitted save set aside", "kept painter folder back in place",
                              "painter's scratch folder cleared"};
        for (const QString& step : clearing)
            EXPECT_TRUE(steps.contains(step))
                << step.toStdString() << " not among " << steps.join(", ").toStdString();
    }

    // No step stops a removal half done: the folders such a kill leaves. The put-back removes the
    // killed save's folder in place, under its journal; the painter's clearing removes its scratch
    // folder only.
    const struct
    {
        const char* what;
        bool withJournal;
        QString folder;
    } cuts[] = {
        {"the put-back's removal", true, Folder()},
        {"the scratch folder's removal", false, dir.path() + "/SelectivePainter.saving"},
    };
    for (const auto& cut : cuts)
        for (const char* gone : {"SelectivePainter.ini", "StandardMask06.dat"})
        {
            SCOPED_TRACE(std::string("cut inside ") + cut.what + ", without " + gone);
            install(cut.withJournal);
            if (!cut.withJournal)
            {
                ASSERT_TRUE(QDir().rename(Folder(), cut.folder));
            }
            ASSERT_TRUE(QFile::remove(cut.folder + "/" + gone));
            reopens();
        }
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// Links placed where the painter's folders and files belong are removed as links or refused;
// whatever they point to keeps its files.
TEST_F(PainterProject, LinksInTheDataFolderLeadNowhere)
{
    QTemporaryDir outside;
    const QString target = outside.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(target));
    for (const char* name : {"a.txt", "SelectivePainter.ini", "StandardMask06.dat"})
    {
        QFile f(target + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    const QStringList kept = Files(target);
    auto linkTo = [](const QString& what, const QString& where) { return QFile::link(what, where); };

    CSelectivePainter painter(nullptr);
    Paint(painter);
    for (const char* suffix : {".saving", ".previous"})
    {
        SCOPED_TRACE(suffix);
        ASSERT_TRUE(linkTo(target, Folder() + suffix));
        Save(painter);
        EXPECT_EQ(Files(target), kept);
        EXPECT_FALSE(IsLink(Folder() + suffix));
        EXPECT_FALSE(QFileInfo::exists(Folder() + ".saving"));
        EXPECT_TRUE(IsOwnFolder(Folder()));
    }
    EXPECT_TRUE(boxes.texts.isEmpty());

    // The painter's folder itself a link: nothing is read through it, and a save puts a folder of its
    // own in the link's place.
    const QString own = dir.path() + "/own";
    ASSERT_TRUE(QDir().rename(Folder(), own));
    ASSERT_TRUE(linkTo(own, Folder()));
    CSelectivePainter other(nullptr);
    EXPECT_EQ(Refusal(other), ProjectRefusal::Damaged);
    EXPECT_FALSE(other.GetMaskContainer()->IsCreated());
    Save(painter);
    EXPECT_TRUE(IsOwnFolder(Folder()));
    EXPECT_EQ(Files(own),
              QStringList({"ColorfilterMask03.dat", "SelectivePainter.ini", "StandardMask06.dat"}));

    // A linked settings file or data file is not read.
    for (const char* name : {"SelectivePainter.ini", "StandardMask06.dat"})
    {
        SCOPED_TRACE(name);
        Save(painter);
        const QString file = Folder() + "/" + name;
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(linkTo(own + "/" + name, file));
        EXPECT_EQ(Refusal(other), ProjectRefusal::Damaged);
        EXPECT_FALSE(other.GetMaskContainer()->IsCreated());
    }
    EXPECT_EQ(Files(target), kept);
}

// A few bytes of settings must not make gigabytes of masks: the stored size is held against the
// project's photo and the engine's limit before anything is made.
TEST_F(PainterProject, AStoredSizeBeyondThePhotoOrTheLimitMakesNothing)
{
    QTemporaryDir projectDir;
    QSettings project(projectDir.path() + "/p.velorinProject", QSettings::IniFormat);
    auto write = [&](const QSize& size)
    {
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        QFile f(Ini());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("[General]\nVersionMajor=2\nMaskResolution=@Size(") +
                QByteArray::number(size.width()) + " " + QByteArray::number(size.height()) + ")\n");
    };
    struct Case
    {
        const char* what;
        QSize size;
        QSize photo; // the project's claim; none without the project's settings
        ProjectRefusal refusal;
    };
    using R = ProjectRefusal;
    const QSize photo(48, 32);
    const Case cases[] = {
        {"the photo's size", {48, 32}, photo, R::None},
        {"the photo turned", {32, 48}, photo, R::None},
        {"the preview of the photo", {24, 16}, photo, R::None},
        {"larger than the photo", {96, 64}, photo, R::Damaged},
        {"wider than the photo", {64, 24}, photo, R::Damaged},
        {"the side limit, no photo known", {32768, 32768}, {}, R::TooLarge},
        {"beyond the engine's picture limit", {30000, 30000}, {}, R::TooLarge},
        {"beyond the working size, no photo known", {4000, 3001}, {}, R::TooLarge},
        // What a 72-byte ini and a project claiming its photo as large would have made: 843 MB.
        {"a photo beyond the working size, as large", {9400, 9400}, {9400, 9400}, R::TooLarge},
    };
    for (const Case& c : cases)
    {
        write(c.size);
        CSelectivePainter other(nullptr);
        project.setValue("ExposureSeries/Width", uint(c.photo.width()));
        project.setValue("ExposureSeries/Height", uint(c.photo.height()));
        EXPECT_EQ(Refusal(other, c.photo.isEmpty() ? nullptr : &project), c.refusal) << c.what;
        EXPECT_EQ(other.GetMaskContainer()->IsCreated(), c.refusal == ProjectRefusal::None) << c.what;
        if (c.refusal == ProjectRefusal::None)
        {
            EXPECT_EQ(other.GetMaskContainer()->GetSize(), c.size) << c.what;
        }
    }
    EXPECT_EQ(QFileInfo(Ini()).size() < 100, true);
}

TEST(SePaPainterWindow, APickedPerspectiveSetsOneDirectionAndEndsThePick)
{
    FakeImageHost host(64, 48);
    CSelectivePainter painter(nullptr);
    ShowAndClose(painter,
                 [](CSelectivePainter& p)
                 {
                     CSePa_CentralControls* central = p.GetCentralControls();
                     p.GetMaskContainer()->OnSelectMask(D(0, 4));
                     SSePa_ImageTextureParam& param = p.GetMaskContainer()->GetParam(D(0, 4));
                     for (const int mode : {1, 2})
                     {
                         central->OnPickPerspective(mode);
                         ASSERT_TRUE(central->GetEscapeShortcut()->isEnabled());
                         central->OnSetPerspective(0.9f);
                         EXPECT_EQ(central->GetPickMode(), 0);
                         EXPECT_FALSE(central->GetEscapeShortcut()->isEnabled());
                         EXPECT_FLOAT_EQ(mode == 1 ? param.fTXT_PerspectiveHRel : param.fTXT_PerspectiveVRel,
                                         PerspectiveFromPickPos(0.9f));
                         EXPECT_FLOAT_EQ(mode == 1 ? param.fTXT_PerspectiveVRel : param.fTXT_PerspectiveHRel,
                                         0.5f);
                     }
                 });
}
