// Images into the series (open dialogs, checks, filter plug-in guard), the series transforms and
// crop with the painter in step, and the result to the clipboard and a printer.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/cropdata.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrcollapsible.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "support/byte_name.h"
#include "support/damaged_exif.h"
#include "support/progress_pause.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/crop/cropwindow.h"
#include "tools/crop/geometrytools.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
// Records what the series transforms ask of the crop window and the painter.
class RecordingTools : public IGeometryTools
{
public:
    RecordingTools() { SetGeometryTools(this); }
    ~RecordingTools() override { SetGeometryTools(nullptr); }
    SCropWindowResult ShowCropWindow(int) override { return answer; }
    void MirrorBuffers() override { calls.push_back("mirror"); }
    void FlipBuffers() override { calls.push_back("flip"); }
    void RotateBuffersLeft() override { calls.push_back("left"); }
    void RotateBuffersRight() override { calls.push_back("right"); }
    void CropBuffers(int x1, int y1, int x2, int y2) override
    {
        calls.push_back(QString::asprintf("crop %d %d %d %d", x1, y1, x2, y2).toStdString());
    }
    SCropWindowResult answer;
    std::vector<std::string> calls;
};

// Answers every message box with its only button and keeps the texts; file dialogs are cancelled
// after their folder was noted, unless `chosen` names files to select; the print dialog prints
// into `pdf`.
struct ModalRecorder
{
    ModalRecorder()
        : hook(
              [this](QDialog& dialog)
              {
                  if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                  {
                      boxes << box->text();
                      for (QAbstractButton* button : box->buttons())
                          if (!answer.isEmpty() && button->text() == answer)
                          {
                              button->click();
                              return box->result();
                          }
                      return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
                  }
                  if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                  {
                      folders << files->directory().absolutePath();
                      if (chosen.isEmpty()) return int(QDialog::Rejected);
                      for (const QString& path : chosen)
                          files->selectFile(path);
                      return int(QDialog::Accepted);
                  }
                  if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
                  {
                      printOrientation = print->printer()->pageLayout().orientation();
                      if (pdf.isEmpty()) return int(QDialog::Rejected);
                      print->printer()->setOutputFormat(QPrinter::PdfFormat);
                      print->printer()->setOutputFileName(pdf);
                      return int(QDialog::Accepted);
                  }
                  return int(QDialog::Rejected);
              })
    {
    }
    QStringList boxes;
    QString answer; // the button a box is answered with when it has one of that text
    QStringList folders;
    QStringList chosen;
    QString pdf;
    QPageLayout::Orientation printOrientation = QPageLayout::Portrait;
    GUI::ScopedModalHook hook;
};

// A one-image series of the given size whose pixels tell their position.
CExposureSeries* MakeSeries(HDRMainWindow& window, int width, int height)
{
    window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    auto* exposure = new CExposure;
    exposure->m_iWidth = exposure->m_iPreviewWidth = width;
    exposure->m_iHeight = exposure->m_iPreviewHeight = height;
    EXPECT_TRUE(exposure->AllocateBuffers());
    for (int i = 0; i < width * height * 3; ++i)
        exposure->m_pImage[i] = exposure->m_pPreviewImage[i] = static_cast<std::uint16_t>((i * 37) % 60000);
    series->SetSize(width, height, width, height);
    series->AppendExposure(exposure);
    series->SetMaster(exposure);
    EXPECT_TRUE(series->CalcHDR(true, true));
    return series;
}

std::vector<std::uint16_t> MasterPixels(const CExposureSeries& series)
{
    const CExposure* master = series.GetMaster();
    return std::vector<std::uint16_t>(master->m_pImage,
                                      master->m_pImage + master->m_iWidth * master->m_iHeight * 3);
}

QString WriteJpeg(const QString& path, int width, int height)
{
    const std::vector<std::uint16_t> rgb = TestSupport::LandscapeRGB48(width, height, false);
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::uint16_t* p = &rgb[(std::size_t(y) * width + x) * 3];
            image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    EXPECT_TRUE(image.save(path, "JPEG", 90));
    return path;
}

class LoadWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldScaling = MP_UI_GetSeriesScaling();
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // Damaged files end their progress run with an error pause that waits for a click.
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    }
    void TearDown() override
    {
        window.reset();
        MP_UI_SetSeriesScaling(m_oldScaling);
    }
    void SetOptionsFolder(int index, const QString& folder)
    {
        window->optionsWindow()->options().update([&](OptionValues& v) { v.paths[index] = folder; });
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    float m_oldScaling = 1.0f;
};
} // namespace

TEST_F(LoadWindow, OpenDialogStartsInTheOptionsFolderAndLeavesTheMemoryAlone)
{
    ModalRecorder modal;
    SetOptionsFolder(2, dir.path());
    window->loadImage();
    ASSERT_EQ(modal.folders.size(), 1);
    EXPECT_EQ(modal.folders[0], dir.path());

    // Without the options folder a chosen file's folder is remembered; the filter is remembered
    // also for a cancelled dialog.
    SetOptionsFolder(2, QString());
    modal.chosen = {WriteJpeg(dir.filePath("a.jpg"), 640, 480)};
    window->loadImage();
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastDialogPath")), dir.path());
    EXPECT_FALSE(ReadLastFileFilter().isEmpty());
    ASSERT_NE(window->exposureSeries(), nullptr);

    // The next dialog starts in the remembered folder.
    modal.chosen.clear();
    window->loadImage(QString(), false);
    EXPECT_EQ(modal.folders.last(), dir.path());
}

TEST_F(LoadWindow, OnlyReadableFilesBecomeRecords)
{
    const QString first = WriteJpeg(dir.filePath("1.jpg"), 600, 500);
    const QString text = dir.filePath("2.txt");
    ASSERT_TRUE(TestSupport::WriteFile(text, "no picture"));
    const QString third = WriteJpeg(dir.filePath("3.jpg"), 600, 500);
    const VecSExp records = HDRMainWindow::CheckImagePaths({first, text, third});
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].m_sPath, first);
    EXPECT_EQ(records[1].m_sPath, third);
}

// The File menu's open command with a JPEG photo (VELORIN_SCREENSHOT_PHOTO, else a drawn
// landscape): the image opens in the post-processing stage and the view's picture goes to the
// clipboard. VELORIN_SCREENSHOT names a file for the window's picture (run under xvfb-run).
TEST_F(LoadWindow, OpenedPhotoEntersThePostProcessingStageAndGoesToTheClipboard)
{
    ModalRecorder modal;
    const QByteArray photo = qgetenv("VELORIN_SCREENSHOT_PHOTO");
    modal.chosen = {photo.isEmpty() ? WriteJpeg(dir.filePath("photo.jpg"), 900, 600)
                                    : QString::fromLocal8Bit(photo)};
    window->resize(1400, 900);
    window->show();
    window->loadImageAct->trigger();
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetCount(), 1);
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_FALSE(window->presetsDock()->isHidden());
    EXPECT_TRUE(window->exposureDock()->isHidden());
    EXPECT_TRUE(window->startInfoDock()->isHidden());
    EXPECT_TRUE(window->saveProjectAsAct->isEnabled());

    window->clipboardResultImage();
    const QPixmap shown = window->imagePreview()->label()->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(QApplication::clipboard()->pixmap().toImage(), shown.toImage());
    QApplication::processEvents();
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        window->grab().save(QString::fromLocal8Bit(path));
}

// The post-processing dock beside an opened photo: finish mode first, expert mode once the expert
// button is clicked. VELORIN_SCREENSHOT_DOCK names the start of the two pictures' file names.
TEST_F(LoadWindow, PostProcessingDockOpensInFinishModeAndSwitchesToExpertMode)
{
    // A window with the factory add-on, whose effects the factory presets use.
    window.reset();
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    SetFactoryAddonFolder(QString());
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    ModalRecorder modal;
    const QByteArray photo = qgetenv("VELORIN_SCREENSHOT_PHOTO");
    modal.chosen = {photo.isEmpty() ? WriteJpeg(dir.filePath("photo.jpg"), 900, 600)
                                    : QString::fromLocal8Bit(photo)};
    window->resize(1400, 900);
    window->show();
    window->loadImageAct->trigger();
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "m_pPostProcessingDockWidget");
    ASSERT_TRUE(dock->isVisible());
    EXPECT_GT(dock->effectCount(), 15) << "the factory add-on's effects are loaded";
    // The current look's operators are all known to the dock, so the factory preset loaded whole.
    ASSERT_NE(dock->postProcessing(), nullptr);
    EXPECT_EQ(dock->windowTitle(), dock->postProcessing()->GetCategoryAndName());
    EXPECT_EQ(dock->operatorListWidget()->count(), dock->postProcessing()->Operators().size());
    EXPECT_FALSE(dock->postProcessing()->Operators().isEmpty());
    for (const SPostProcessingOperator& op : dock->postProcessing()->Operators())
        EXPECT_TRUE(dock->hasKernel(op.Kernel)) << op.Kernel.toStdString();

    EXPECT_TRUE(dock->finishModeButton()->isVisible());
    EXPECT_FALSE(dock->expertModeButton()->isVisible());
    EXPECT_FALSE(dock->postProcessCollapsible()->isVisible());
    EXPECT_FALSE(dock->operatorGroupBox()->isVisible());
    QApplication::processEvents();
    const QByteArray shots = qgetenv("VELORIN_SCREENSHOT_DOCK");
    if (!shots.isEmpty()) window->grab().save(QString::fromLocal8Bit(shots) + "_finish.png");

    dock->expertModeButton()->click();
    EXPECT_TRUE(dock->expertModeButton()->isChecked());
    EXPECT_TRUE(dock->postProcessCollapsible()->isVisible());
    EXPECT_TRUE(dock->operatorGroupBox()->isVisible());
    EXPECT_TRUE(dock->infoAreaGroupBox()->isVisible());
    EXPECT_TRUE(dock->effectPagesWidget()->isVisible());
    if (!shots.isEmpty())
    {
        // The picture shows the colour-temperature page over the look's stack.
        CPostProcessing* look = dock->postProcessing();
        for (int i = 0; i < dock->effectCount(); ++i)
            if (dock->effectDefinition(i).sName == QStringLiteral("Farbtemperatur"))
                look->Operators().append(dock->effectDefinition(i));
        dock->setPostProcessing(look);
        dock->operatorListWidget()->setCurrentRow(dock->operatorListWidget()->count() - 1);
    }
    QApplication::processEvents();
    if (!shots.isEmpty()) window->grab().save(QString::fromLocal8Bit(shots) + "_expert.png");
}

TEST_F(LoadWindow, LoadWithoutImageLeavesNoSeries)
{
    ModalRecorder modal;
    const QString fake = dir.filePath("fake.jpg");
    ASSERT_TRUE(TestSupport::WriteFile(fake, "not a jpeg at all"));
    VecSExp records{SExp(fake, nullptr, 0.0f)};
    window->loadExposureLatitudeVecSExp(records);
    EXPECT_EQ(window->exposureSeries(), nullptr);
}

namespace
{
// What a user sees of the window's layout: each dock, tool bar and the central view, visible or
// not and where, and which of the File menu's commands are enabled.
QStringList Layout(HDRMainWindow& window)
{
    QApplication::processEvents();
    QStringList parts;
    QList<QWidget*> widgets{window.centralWidget()};
    for (QDockWidget* dock : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        widgets << dock;
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        widgets << bar;
    for (QWidget* widget : widgets)
    {
        QString line = widget->objectName() + (widget->isVisible() ? " shown" : " hidden");
        if (widget->isVisible())
            line += QString(" %1,%2 %3x%4")
                        .arg(widget->x())
                        .arg(widget->y())
                        .arg(widget->width())
                        .arg(widget->height());
        parts << line;
    }
    for (QAction* action : window.fileMenu->actions())
        if (!action->isSeparator()) parts << action->text() + (action->isEnabled() ? " on" : " off");
    return parts;
}
} // namespace

namespace
{
QString WriteCutJpeg(const QString& whole, const QString& cut)
{
    QFile source(whole);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_TRUE(TestSupport::WriteFile(cut, source.readAll().left(int(source.size() / 2))));
    return cut;
}

QByteArray ResultBytes(HDRMainWindow& window)
{
    int width = 0;
    int height = 0;
    const ushort* result = window.getResultImage(width, height);
    if (!result) return {};
    return QByteArray(reinterpret_cast<const char*>(result), qsizetype(width) * height * 3 * 2);
}
} // namespace

// Open with a file that gives no picture (empty, text, cut off) changes nothing: a fresh window
// stays as after a fresh start, and an open photo stays with its pixels, its look's result, its
// layout, its title and its unsaved mark. The question about the unsaved photo comes once, before
// the dialog, and a readable file then replaces the photo without a second one.
TEST_F(LoadWindow, AFileThatCannotBeReadLeavesTheWindowAsItWas)
{
    ModalRecorder modal;
    modal.answer = QStringLiteral("Nein");
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSafeBox = true; });
    const QStringList fresh = Layout(*window);
    const QString photo = WriteJpeg(dir.filePath("photo.jpg"), 900, 600);
    const QString empty = dir.filePath("empty.jpg");
    const QString text = dir.filePath("text.jpg");
    ASSERT_TRUE(TestSupport::WriteFile(empty, ""));
    ASSERT_TRUE(TestSupport::WriteFile(text, "not a jpeg at all"));
    const QString cut = WriteCutJpeg(photo, dir.filePath("cut.jpg"));
    const QStringList broken{empty, text, cut};

    for (const QString& file : broken)
    {
        modal.chosen = {file};
        window->loadImageAct->trigger();
        EXPECT_EQ(window->exposureSeries(), nullptr) << file.toStdString();
        EXPECT_EQ(Layout(*window).join('\n').toStdString(), fresh.join('\n').toStdString())
            << file.toStdString();
    }

    modal.chosen = {photo};
    window->loadImageAct->trigger();
    CExposureSeries* const series = window->exposureSeries();
    ASSERT_NE(series, nullptr);
    const QStringList layout = Layout(*window);
    ASSERT_NE(layout, fresh);
    const QString title = window->windowTitle();
    const std::vector<std::uint16_t> pixels = MasterPixels(*series);
    const QByteArray result = ResultBytes(*window);
    ASSERT_FALSE(result.isEmpty());
    MP_UI_SetResultModified(1);
    ASSERT_TRUE(window->saveProjectAct->isEnabled());

    for (const QString& file : broken)
    {
        modal.boxes.clear();
        modal.chosen = {file};
        window->loadImageAct->trigger();
        EXPECT_EQ(modal.boxes.size(), 1) << modal.boxes.join(" | ").toStdString();
        ASSERT_EQ(window->exposureSeries(), series) << file.toStdString();
        EXPECT_EQ(MasterPixels(*series), pixels) << file.toStdString();
        EXPECT_EQ(ResultBytes(*window), result) << file.toStdString();
        EXPECT_EQ(Layout(*window).join('\n').toStdString(), layout.join('\n').toStdString())
            << file.toStdString();
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(MP_UI_GetResultModified(), 1) << file.toStdString();
    }
    // "Nein" and then no file chosen: the photo stays, and so does its mark.
    modal.boxes.clear();
    modal.chosen = {};
    window->loadImageAct->trigger();
    EXPECT_EQ(modal.boxes.size(), 1) << modal.boxes.join(" | ").toStdString();
    ASSERT_EQ(window->exposureSeries(), series);
    EXPECT_TRUE(window->hasUnsavedWork());

    modal.boxes.clear();
    modal.chosen = {WriteJpeg(dir.filePath("other.jpg"), 600, 900)};
    window->loadImageAct->trigger();
    EXPECT_EQ(modal.boxes.size(), 1) << modal.boxes.join(" | ").toStdString();
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetMaster()->m_iWidth, 600);
    EXPECT_TRUE(window->windowTitle().contains("other.jpg")) << window->windowTitle().toStdString();
}

// A cut-off JPEG, noise named .tif, an empty file or a FIFO chosen with Ctrl+L opens nothing: the
// progress log names the file and says why in one line, with or without a photo open, and tells of
// no step that did not happen (no full series, no preparation, no merge, no file of a list left
// behind); the load is over, so its bar stands full through the error pause. The FIFO is never
// opened: a load that waited for its writer would end the test only by its timeout.
TEST_F(LoadWindow, ADamagedPhotoGetsOnlyItsOwnMessage)
{
    ModalRecorder modal;
    const QString whole = WriteJpeg(dir.filePath("whole.jpg"), 900, 600);
    const QString cut = WriteCutJpeg(whole, dir.filePath("cut.jpg"));
    const QString noise = dir.filePath("noise.tif");
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) ^ (i >> 5));
    ASSERT_TRUE(TestSupport::WriteFile(noise, bytes));
    const QString empty = dir.filePath("empty.jpg");
    ASSERT_TRUE(TestSupport::WriteFile(empty, ""));
    const QString fifo = dir.filePath("fifo.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        QString path;
        QString line;
    } damaged[] = {{cut, QStringLiteral("cut.jpg: Datei ist beschädigt")},
                   {noise, QStringLiteral("noise.tif: Datei ist kein Bild")},
                   {empty, QStringLiteral("empty.jpg: Datei ist leer")},
                   {fifo, QStringLiteral("fifo.jpg: keine Datei")}};
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    for (const bool photoOpen : {false, true})
    {
        if (photoOpen)
        {
            modal.chosen = {whole};
            window->loadImageAct->trigger();
            ASSERT_NE(window->exposureSeries(), nullptr);
            MP_UI_SetResultModified(0);
        }
        for (const auto& file : damaged)
        {
            const std::string what = file.line.toStdString() + (photoOpen ? " over a photo" : "");
            TestSupport::ProgressPauseAnswer pause;
            modal.chosen = {file.path};
            window->loadImageAct->trigger();
            const QString log = pause.log;
            EXPECT_EQ(window->exposureSeries() != nullptr, photoOpen) << what;
            EXPECT_EQ(log.count(file.line), 1) << what << "\n" << log.toStdString();
            EXPECT_EQ(log.count(QFileInfo(file.path).fileName() + QStringLiteral(": ")), 1)
                << what << "\n"
                << log.toStdString();
            for (const char* absent : {"maximale Anzahl", "Bild wird vorbereitet", "HDR", "Belichtung",
                                       "konnte nicht geladen", "nicht alle Bilder"})
                EXPECT_EQ(log.count(QString::fromUtf8(absent)), file.line.count(QString::fromUtf8(absent)))
                    << absent << " in " << what << "\n"
                    << log.toStdString();
            EXPECT_EQ(pause.bar, 100) << what;
        }
    }
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
}

// Two photos given at once, on the command line or handed over by a second start: one opens and the
// progress log names the one left out. VELORIN_SCREENSHOT names a file for the progress window's
// picture in its pause.
TEST_F(LoadWindow, TwoPhotosGivenAtOnceNameTheOneLeftOut)
{
    ModalRecorder modal;
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    const QString first = WriteJpeg(dir.filePath("first.jpg"), 640, 480);
    const QString second = WriteJpeg(dir.filePath("second.jpg"), 640, 480);
    for (const bool startup : {true, false})
    {
        SCOPED_TRACE(startup ? "at the start" : "handed over");
        TestSupport::ProgressPauseAnswer pause(
            []
            {
                const QList<HDRProgressWindow*> windows = TestSupport::TopLevelProgressWindows();
                if (const QByteArray shot = qgetenv("VELORIN_SCREENSHOT"); !shot.isEmpty())
                    for (HDRProgressWindow* p : windows)
                        if (p->continueButton()->isVisible()) p->grab().save(QString::fromLocal8Bit(shot));
                return windows;
            });
        window->processArguments(JoinArgumentText({first, second}), startup);
        ASSERT_NE(window->exposureSeries(), nullptr);
        const QString opened = window->exposureSeries()->GetMaster()->GetFilePath();
        ASSERT_TRUE(opened == first || opened == second) << opened.toStdString();
        const QString leftOut = QFileInfo(opened == first ? second : first).fileName();
        const QStringList lines = pause.log.split('\n');
        EXPECT_EQ(
            lines.filter("Die maximale Anzahl ladbarer Bilddateien ist erreicht. Nicht geladen: " + leftOut)
                .size(),
            1)
            << pause.log.toStdString();
        EXPECT_FALSE(pause.log.contains(QFileInfo(opened).fileName() + ",")) << pause.log.toStdString();
        MP_UI_SetResultModified(0);
    }
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
}

// A name on the command line or handed over by a second start that gives no photo says why in the
// progress log, as Ctrl+L does, and nothing opens: a FIFO (never opened), one without a picture
// ending, a missing file and one whose name is no UTF-8. A project whose photo has become a FIFO
// opens all the same, its photo's EXIF left empty (reading it waited for a writer for good).
TEST_F(LoadWindow, AFifoFromTheCommandLineOrAProjectIsNeverOpened)
{
    ModalRecorder modal;
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    const QString fifo = dir.filePath("fifo.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TestSupport::ByteNamedFile latin1(
        dir.path(), "caf\xE9.jpg", TestSupport::ReadFile(WriteJpeg(dir.filePath("cafe.jpg"), 640, 480)));
    ASSERT_TRUE(latin1.Made());
    const struct
    {
        QString argument;
        QString line;
    } refused[] = {
        {fifo, "fifo.jpg: keine Datei"},
        {"/dev/zero", "zero: keine Datei"},
        {dir.filePath("nothere.jpg"), "nothere.jpg: Datei nicht gefunden"},
        {latin1.Path(), QString::fromUtf8("caf\uFFFD.jpg: Der Dateiname ist kein gültiges UTF-8")},
    };
    for (const auto& c : refused)
        for (const bool startup : {true, false})
        {
            SCOPED_TRACE(c.line.toStdString() + (startup ? " at the start" : " handed over"));
            TestSupport::ProgressPauseAnswer pause;
            EXPECT_FALSE(window->processArguments(JoinArgumentText({c.argument}), startup));
            EXPECT_EQ(window->exposureSeries(), nullptr);
            EXPECT_EQ(pause.log.count(c.line), 1) << pause.log.toStdString();
        }

    const QString photo = WriteJpeg(dir.filePath("photo.jpg"), 640, 480);
    modal.chosen = {photo};
    window->loadImageAct->trigger();
    ASSERT_NE(window->exposureSeries(), nullptr);
    const QString project = dir.filePath("work.velorinProject");
    ASSERT_TRUE(window->saveProjectToFile(project));
    window->resetProject();
    {
        QSettings edit(project, QSettings::IniFormat);
        ASSERT_EQ(edit.value("Exposure0000/FilePath").toString(), photo);
        edit.setValue("Exposure0000/FilePath", fifo);
    }
    ASSERT_TRUE(window->openProject(project));
    ASSERT_NE(window->exposureSeries(), nullptr);
    CExposure* master = window->exposureSeries()->GetMaster();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetFilePath(), fifo);
    QMap<int, QString> text, html;
    master->GetExif(text, html);
    EXPECT_TRUE(text.isEmpty());
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
}

// A real photo whose EXIF block is damaged, given on the command line or handed over to the
// running program while another photo is open: damage to the EXIF costs the EXIF, never the photo.
// Such a photo opens without an error pause, the load log says in a warning line of its own that
// the EXIF was left out, and so does the EXIF window (F6). Stray bytes between the tables cost
// nothing and are not mentioned. Damage to the picture is refused as before, in one line. Standard
// output calls no photo that opens "not loaded" or damaged.
TEST_F(LoadWindow, DamageToAPhotosExifCostsOnlyTheExif)
{
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    if (photo.isEmpty()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    ModalRecorder modal;
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    window->show();
    if (!window->showExifAct->isChecked()) window->showExifAct->trigger();
    const QString dropped = QStringLiteral(": Die EXIF-Daten sind fehlerhaft und wurden weggelassen.");
    const QString damaged = QStringLiteral(": Datei ist beschädigt");
    struct Expected
    {
        bool opens;
        QString line; // said after the file's name in the load log; empty: nothing
    };
    const std::map<std::string, Expected> expected = {
        {"whole.jpg", {true, {}}},
        {"exif_short.jpg", {true, dropped}},
        {"exif_long.jpg", {false, damaged}},
        {"exif_count.jpg", {true, dropped}},
        {"exif_offset.jpg", {true, dropped}},
        {"stray.jpg", {true, {}}},
        {"cut.jpg", {false, damaged}},
        {"exif_short_cut.jpg", {false, damaged}},
    };
    const QString other = WriteJpeg(dir.filePath("other.jpg"), 640, 480);
    // The logs of the progress runs as they end, and whether one of them paused for an error.
    QString log;
    int highest = -1;
    bool paused = false;
    SetProgressMomentHook(
        [&](ProgressMoment moment)
        {
            if (moment == ProgressMoment::Pause) paused = true;
            if (moment != ProgressMoment::Finishing) return;
            for (HDRProgressWindow* p : TestSupport::TopLevelProgressWindows())
            {
                QCoreApplication::sendPostedEvents(p, QEvent::MetaCall);
                log += p->log()->toPlainText() + QLatin1Char('\n');
                highest = std::max(highest, int(p->highestType()));
            }
        });
    TestSupport::ProgressPauseAnswer pause;
    const auto files = TestSupport::DamagedExifJpegs(photo);
    ASSERT_EQ(files.size(), expected.size());
    for (const TestSupport::DamagedExifJpeg& file : files)
        for (const bool startup : {true, false})
        {
            SCOPED_TRACE(std::string(file.name) + (startup ? " at the start" : " handed over"));
            const Expected& e = expected.at(file.name);
            const QString path = dir.filePath(file.name);
            ASSERT_TRUE(TestSupport::WriteFile(path, file.bytes));
            window->resetProject();
            if (!startup)
            {
                ASSERT_TRUE(window->processArguments(JoinArgumentText({other}), false));
            }
            MP_UI_SetResultModified(0);
            log.clear();
            highest = -1;
            paused = false;
            testing::internal::CaptureStdout();
            window->processArguments(JoinArgumentText({path}), startup);
            const QString output = QString::fromLocal8Bit(testing::internal::GetCapturedStdout());
            MP_UI_SetResultModified(0);

            const CExposureSeries* series = window->exposureSeries();
            EXPECT_EQ(series && series->GetMaster()->GetFilePath() == path, e.opens);
            EXPECT_EQ(paused, !e.opens);
            const QStringList lines = log.split(QLatin1Char('\n'));
            for (const QString& words : {dropped, damaged})
                EXPECT_EQ(lines.count(file.name + words), e.line == words ? 1 : 0) << log.toStdString();
            // An information, a warning, or an error.
            EXPECT_EQ(highest, !e.opens ? 2 : e.line.isEmpty() ? 0 : 1) << log.toStdString();
            if (!e.opens) continue;
            EXPECT_FALSE(output.contains("Not loaded")) << output.toStdString();
            EXPECT_FALSE(output.contains(QString::fromUtf8("beschädigt"))) << output.toStdString();
            EXPECT_FALSE(log.contains(QString::fromUtf8("beschädigt"))) << log.toStdString();
            const QLabel* note = window->exifDock()->noExifNote();
            const QString rows = window->exifDock()->panel(0)->findChild<QTextBrowser*>()->toPlainText();
            if (e.line == dropped)
            {
                EXPECT_FALSE(note->isHidden());
                EXPECT_EQ(note->text(),
                          "Die EXIF-Daten dieser Datei sind fehlerhaft und wurden weggelassen.");
            }
            else
            {
                EXPECT_TRUE(note->isHidden());
                EXPECT_TRUE(rows.contains("Velorin Optics")) << rows.toStdString();
            }
        }
    SetProgressMomentHook({});
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
}

TEST_F(LoadWindow, FilterModeRefusesLoadingBrowsingAndTurns)
{
    ModalRecorder modal;
    window->setStartMode(QStringLiteral("FILTER"));
    struct Case
    {
        std::function<void()> action;
        const char* text;
    };
    const Case cases[] = {
        {[&] { window->loadImageFromAction(); },
         "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen"},
        {[&] { window->loadImage(); }, "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen"},
        {[&] { window->loadAndStackImages(); },
         "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen"},
        {[&] { window->historyShow(); }, "Bildbrowser können im Filter-Plugin-Modus nicht verwendet"},
        {[&] { window->RotateLeft(); }, "Veränderungen an der Bildgröße können im Filter-Plugin-Modus"},
        {[&] { window->OnImageCrop(); }, "Veränderungen an der Bildgröße können im Filter-Plugin-Modus"},
    };
    for (const Case& c : cases)
    {
        modal.boxes.clear();
        c.action();
        ASSERT_EQ(modal.boxes.size(), 1) << c.text;
        EXPECT_TRUE(modal.boxes[0].startsWith(QString::fromUtf8(c.text))) << modal.boxes[0].toStdString();
        EXPECT_TRUE(modal.folders.isEmpty());
    }
    EXPECT_EQ(window->exposureSeries(), nullptr);

    modal.boxes.clear();
    EXPECT_EQ(window->showFilterPluginModeInfo(6), 6);
    EXPECT_EQ(window->showFilterPluginModeInfo(-1), -1);
    EXPECT_TRUE(modal.boxes.isEmpty());
}

TEST_F(LoadWindow, TransformsTurnTheSeriesAndThePainterTogether)
{
    ModalRecorder modal;
    RecordingTools tools;
    CExposureSeries* series = MakeSeries(*window, 60, 40);
    const std::vector<std::uint16_t> before = MasterPixels(*series);

    window->setStartMode(QStringLiteral("FILTER"));
    window->RotateLeft();
    EXPECT_EQ(series->m_iWidth, 60);
    EXPECT_TRUE(tools.calls.empty());
    window->Mirror();
    EXPECT_EQ(tools.calls, std::vector<std::string>{"mirror"});
    EXPECT_NE(MasterPixels(*series), before);
    window->Mirror();
    EXPECT_EQ(MasterPixels(*series), before);

    window->setStartMode(QString());
    tools.calls.clear();
    window->RotateLeft();
    EXPECT_EQ(series->m_iWidth, 40);
    EXPECT_EQ(series->m_iHeight, 60);
    for (int i = 0; i < 3; ++i)
        window->RotateLeft();
    EXPECT_EQ(tools.calls, std::vector<std::string>(4, "left"));
    EXPECT_EQ(series->m_iWidth, 60);
    EXPECT_EQ(MasterPixels(*series), before);
}

namespace
{
SCropData Crop(float left, float top, float right, float bottom, float ratio)
{
    SCropData crop;
    crop.rectCrop.SetEdges(left, top, right, bottom);
    crop.fRatio = ratio;
    return crop;
}
} // namespace

TEST_F(LoadWindow, CropRectangleIsFittedAndWidenedToTheMinimum)
{
    // Only the size matters to the geometry; no pixels are needed.
    window->prepareExposureSeries();
    window->exposureSeries()->m_iWidth = 4000;
    window->exposureSeries()->m_iHeight = 3000;
    struct Case
    {
        SCropData crop;
        int result, x1, x2, y1, y2;
    };
    const Case cases[] = {
        {Crop(0, 0, 1, 1, -1), 0, 0, 4000, 0, 3000},
        {Crop(0, 0, 1, 1, 1.0f), 0, 500, 3500, 0, 3000},
        {Crop(0, 0, 1, 1, 1.0005f), 0, 500, 3500, 0, 3000},
        // Narrow at the left edge: only the right edge moves.
        {Crop(0, 0, 0.05f, 1, -1), -9, 0, 500, 0, 3000},
    };
    for (const Case& c : cases)
    {
        SCropData crop = c.crop;
        qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), c.result);
        EXPECT_EQ((std::vector<int>{x1, x2, y1, y2}), (std::vector<int>{c.x1, c.x2, c.y1, c.y2}));
    }

    // Just off square is fitted by the general rule.
    SCropData almost = Crop(0, 0, 1, 1, 1.002f);
    qint32 x1 = 0, x2 = 0;
    window->CalcCropRectCoordsFromCropData(&almost, &x1, &x2, nullptr, nullptr);
    EXPECT_GT(x2 - x1, 3000);

    // 300 × 2000 is widened to 500 × 2000 about its centre.
    SCropData narrow = Crop(0.25f, 0.25f, 0.325f, 0.25f + 2000.0f / 3000.0f, -1);
    qint32 y1 = 0, y2 = 0;
    EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&narrow, &x1, &x2, &y1, &y2), -9);
    EXPECT_EQ(x2 - x1, 500);
    EXPECT_NEAR((x1 + x2) / 2.0, 1150.0, 1.0);
    EXPECT_NEAR(y2 - y1, 2000, 1);

    qint32 n[4] = {-1, -1, -1, -1};
    EXPECT_EQ(window->CalcCropRectCoordsFromCropData(nullptr, &n[0], &n[1], &n[2], &n[3]), -2);
    EXPECT_EQ((std::vector<int>(n, n + 4)), (std::vector<int>{0, 500, 0, 500}));
}

TEST_F(LoadWindow, CropCutsSeriesAndPainterOrNeither)
{
    ModalRecorder modal;
    RecordingTools tools;
    // A series the crop cannot be applied to (it holds no image) keeps the painter's masks as they
    // are, so they still fit the image.
    window->prepareExposureSeries();
    tools.answer.bCancelled = false;
    tools.answer.CropData = Crop(0.0f, 0.0f, 0.25f, 0.75f, -1);
    window->OnImageCrop();
    EXPECT_TRUE(tools.calls.empty());

    // Cancelled: nothing happens.
    CExposureSeries* series = MakeSeries(*window, 1000, 800);
    tools.answer.bCancelled = true;
    window->OnImageCrop();
    EXPECT_TRUE(tools.calls.empty());
    EXPECT_EQ(series->m_iWidth, 1000);

    // A crop below the minimum is widened, the user told, and both follow.
    modal.boxes.clear();
    tools.answer.bCancelled = false;
    window->OnImageCrop();
    EXPECT_EQ(modal.boxes.size(), 1);
    EXPECT_EQ(series->m_iWidth, 500);
    EXPECT_EQ(series->m_iHeight, 600);
    EXPECT_EQ(tools.calls, std::vector<std::string>{"crop 0 0 500 600"});
}

// The crop command runs the real crop window in the series mode; the accepted record crops the
// series, and the window starts afresh for the new geometry.
TEST_F(LoadWindow, CropCommandRunsTheCropWindowInSeriesMode)
{
    QList<int> modes;
    GUI::ScopedModalHook hook(
        [&modes](QDialog& dialog)
        {
            auto* crop = qobject_cast<CCropWindow*>(&dialog);
            if (!crop) return int(QDialog::Rejected);
            modes << crop->WindowMode();
            SCropData& data = crop->CropData();
            data.bCropped = true;
            data.rectCrop.SetEdges(0.0f, 0.0f, 0.5f, 1.0f);
            data.strText = QStringLiteral("not for a series");
            return int(QDialog::Accepted);
        });
    CExposureSeries* series = MakeSeries(*window, 1000, 800);
    window->OnImageCrop();
    EXPECT_EQ(modes, QList<int>{1});
    EXPECT_EQ(series->m_iWidth, 500);
    EXPECT_EQ(series->m_iHeight, 800);
    EXPECT_FALSE(window->cropWindow()->CropData().bCropped);
    EXPECT_TRUE(window->cropWindow()->CropData().strText.isEmpty());
}

TEST(PrintPlacement, FitsCentresAndKeepsAFivePercentMargin)
{
    const auto near = [](const QRectF& a, const QRectF& b)
    {
        return std::abs(a.left() - b.left()) < 1e-9 && std::abs(a.top() - b.top()) < 1e-9 &&
               std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
    };
    // Fitted to the width, 22 × 14.67; 90 % of it about the page's centre, in fractions of a dot.
    EXPECT_TRUE(near(HDRMainWindow::PrintImageRect(QRectF(3, 4, 22, 16), QSizeF(3000, 2000)),
                     QRectF(4.1, 4 + (16 - 13.2) / 2, 19.8, 13.2)));
    // Portrait on a portrait page: fitted to the height.
    EXPECT_TRUE(near(HDRMainWindow::PrintImageRect(QRectF(0, 0, 16, 23), QSizeF(1000, 2000)),
                     QRectF(2.825, 1.15, 10.35, 20.7)));
}

namespace
{
// The first image of a PDF as pdfimages lists it: width, height, horizontal and vertical ppi.
QList<double> PdfImagePlacement(const QString& pdf)
{
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(60000)) return {};
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Two header lines, then "page num type width height color comp bpc enc interp object ID x-ppi y-ppi size
    // ratio".
    if (lines.size() < 3) return {};
    const QStringList cells = lines[2].simplified().split(' ');
    if (cells.size() < 14) return {};
    return {cells[3].toDouble(), cells[4].toDouble(), cells[12].toDouble(), cells[13].toDouble()};
}
} // namespace

// A photo is printed at one resolution across and down: a placement in whole dots of a coarse
// printer resolution stretched 3:2 photos by 2.5 %.
TEST_F(LoadWindow, PrintKeepsThePhotosAspectRatio)
{
    ModalRecorder modal;
    const QSize sizes[] = {{2400, 1620}, {1200, 800}, {1600, 2400}};
    for (const QSize& size : sizes)
    {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        modal.pdf = dir.filePath(QString("print_%1.pdf").arg(size.width()));
        MakeSeries(*window, size.width(), size.height());
        window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
        window->printResultImage();
        ASSERT_TRUE(modal.boxes.isEmpty()) << qPrintable(modal.boxes.join(", "));
        const QList<double> placed = PdfImagePlacement(modal.pdf);
        ASSERT_EQ(placed.size(), 4);
        EXPECT_EQ(placed[0], size.width());
        EXPECT_EQ(placed[1], size.height());
        ASSERT_GT(placed[2], 0.0);
        EXPECT_NEAR(placed[3] / placed[2], 1.0, 0.005) << placed[2] << " x " << placed[3] << " ppi";
    }
}

TEST_F(LoadWindow, PrintWritesOnePageAndRestoresThePreviewMode)
{
    ModalRecorder modal;
    modal.pdf = dir.filePath("print.pdf");
    // Without a displayed image the accepted dialog ends in the memory warning.
    window->printResultImage();
    EXPECT_EQ(modal.boxes.size(), 1);
    EXPECT_FALSE(QFile::exists(modal.pdf));

    modal.boxes.clear();
    MakeSeries(*window, 300, 200);
    window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
    QPushButton* previewButton = window->imagePreview()->previewModeButton();
    previewButton->setChecked(true);
    window->printResultImage();
    EXPECT_EQ(modal.printOrientation, QPageLayout::Landscape);
    EXPECT_TRUE(modal.boxes.isEmpty());
    EXPECT_TRUE(previewButton->isChecked());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {modal.pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}
