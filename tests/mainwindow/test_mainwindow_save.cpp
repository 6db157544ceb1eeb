// The result out of the program (save dialog, send-to, the filter plug-in's result file, sibling
// programs) and paths into it without a dialog (arguments, plug-in jobs, drops).
#include "devtools/filterhost/imagehost.h"
#include "mainwindow/hdrmainwindow.h"
#include "plugin/exchange.h"
#include "plugin/transfer.h"

#include "docks/hdrimagepreview.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "mainwindow/pluginjob.h"
#include "platform/filesync.h"
#include "platform/privatefolder.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/dialogmemory.h"
#include "support/exiv2_guesses.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/crop/cropwindow.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace
{
// Picks the type in the file dialog's list, as a user does.
void ChooseType(QFileDialog& files, const QString& type)
{
    auto* types = files.findChild<QComboBox*>("fileTypeCombo");
    const int index = types ? types->findText(type) : -1;
    ASSERT_GE(index, 0) << type.toStdString();
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(type);
}

// Message boxes are answered with their only button and their texts kept; a file dialog notes its
// preselected filter and folder and selects `chosen` (cancelled when empty).
struct Modal
{
    Modal()
        : hook(
              [this](QDialog& dialog)
              {
                  if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                  {
                      boxes << box->text();
                      if (!unsavedAnswer.isEmpty() && box->informativeText().endsWith("Speichern?"))
                          for (QAbstractButton* button : box->buttons())
                              if (button->text() == unsavedAnswer) button->click();
                      // A file saved again is replaced, as `chosen` asks.
                      if (box->text().contains(" gibt es bereits"))
                          GUI::ClickMessageBoxButton(dialog, QMessageBox::YesRole);
                      if (box->clickedButton()) return box->result();
                      return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
                  }
                  // The crop window is answered by `crop` (accepted as it stands without one).
                  if (auto* window = qobject_cast<CCropWindow*>(&dialog))
                  {
                      asked << QStringLiteral("crop %1").arg(window->WindowMode());
                      return crop ? crop(*window) : int(QDialog::Accepted);
                  }
                  if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                  {
                      asked << QStringLiteral("file");
                      filters << files->selectedNameFilter();
                      folders << files->directory().absolutePath();
                      proposed << files->selectedFiles().value(0);
                      if (!filterToChoose.isEmpty()) ChooseType(*files, filterToChoose);
                      suffixes << files->defaultSuffix();
                      if (chosen.isEmpty()) return int(QDialog::Rejected);
                      files->selectFile(chosen);
                      return int(QDialog::Accepted);
                  }
                  return int(QDialog::Rejected);
              })
    {
    }
    QStringList boxes;
    QStringList filters;
    QStringList folders;
    QStringList proposed; // the name the dialog offered
    QStringList suffixes; // the dialog's default suffix, after filterToChoose was selected
    QString chosen;
    QString filterToChoose;
    QStringList asked; // the crop window's modes and file dialogs in order
    std::function<int(CCropWindow&)> crop;
    // The answer to the question about unsaved work; empty leaves it to the button of no role.
    QString unsavedAnswer;
    GUI::ScopedModalHook hook;
};

QString WritePhoto(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    EXPECT_TRUE(image.save(path, nullptr, 90)); // the type its extension names
    return path;
}

void WritePpm16(const QString& path, int width, int height)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("P6\n%1 %2\n65535\n").arg(width).arg(height).toLatin1());
    QByteArray pixels;
    for (int i = 0; i < width * height * 3; ++i)
    {
        const int v = (i * 977) % 65536;
        pixels.append(char(v >> 8)).append(char(v & 0xff));
    }
    file.write(pixels);
}

void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A job as the plug-in writes it, next to its exported image "in.ppm".
QString WriteJob(const QString& folder, const QString& type, const QString& exportImage,
                 const QString& exportPath)
{
    WritePpm16(folder + "/in.ppm", 64, 48);
    const QString job = folder + "/Data.lif";
    WriteText(job, QStringLiteral("<General><SourceApplication>Photoshop</SourceApplication>"
                                  "<ImageCount>1</ImageCount><ImportPath>%1</ImportPath>"
                                  "<ExportPath>%2</ExportPath><PluginType>%3</PluginType>"
                                  "<ExportImage>%4</ExportImage><SourcePath>NA</SourcePath>"
                                  "<ImageList><Image0000>in.ppm</Image0000></ImageList></General>")
                       .arg(folder, exportPath, type, exportImage)
                       .toUtf8());
    return job;
}

QStringList HeaderFields(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.read(32)).simplified().split(' ').mid(0, 4);
}

// Makes a one-operator look current, as a preset tile does when it is clicked.
void ApplyLook(HDRMainWindow& window)
{
    auto look = std::make_unique<CPostProcessing>();
    look->SetDisplayName("Look");
    SPostProcessingOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelExposureValue");
    op.sName = op.Kernel;
    SPostProcessingParameter entry;
    entry.pfValues[0] = 0.7f;
    op.Parameters.append(entry);
    look->m_vOperators.append(op);
    HDRPresetsDockWidget* dock = window.presetsDock();
    const QString path = dock->createNewPresetFilePath();
    look->SetCategory(QStringLiteral("user"));
    look->SetFilePath(path);
    ASSERT_TRUE(look->SavePreset(false));
    HDRPresetGroupBox* tile = dock->createPresetGroupBox(path, true);
    // The window's effect list may not know the operator: the look is set in place.
    tile->postProcessing()->m_vOperators = look->m_vOperators;
    dock->resetLabelHighlights();
    tile->setSelected(true);
    window.updatePostProcessing(tile->postProcessing(), tile);
}

class SaveWindow : public ::testing::Test
{
protected:
    void SetUp() override { m_oldScaling = MP_UI_GetSeriesScaling(); }
    void TearDown() override
    {
        window.reset();
        MP_UI_SetSeriesScaling(m_oldScaling);
    }
    void MakeWindow(const QString& startArgument = QString())
    {
        window = std::make_unique<HDRMainWindow>(-1, startArgument, QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        window->show();
    }
    // The photo VELORIN_SCREENSHOT_PHOTO names (when a given photo will do), else a drawn one.
    void LoadPhoto(bool anyPhoto = true)
    {
        const QByteArray photo = anyPhoto ? qgetenv("VELORIN_SCREENSHOT_PHOTO") : QByteArray();
        const QString path =
            photo.isEmpty() ? WritePhoto(dir.filePath("IMG_1.jpg"), 120, 80) : QString::fromLocal8Bit(photo);
        window->processArguments(JoinArgumentText({path}), false);
        ASSERT_NE(window->exposureSeries(), nullptr);
        ApplyLook(*window);
        ASSERT_NE(window->getResultImage(width, height), nullptr);
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    int width = 0;
    int height = 0;
    float m_oldScaling = 1.0f;
};
// Answers a replace question with the button of that text; VELORIN_SCREENSHOT names a folder for
// the box's picture, as the user sees it.
int AnswerQuestion(QMessageBox& box, const char* typed, const char* answer)
{
    if (const QByteArray shots = qgetenv("VELORIN_SCREENSHOT"); !shots.isEmpty())
    {
        box.show();
        QApplication::processEvents();
        box.grab().save(QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(shots), typed, answer));
    }
    for (QAbstractButton* button : box.buttons())
        if (button->text() == answer) button->click();
    return box.result();
}
} // namespace

// VELORIN_SAVE_FOLDER keeps the saved files there and a screenshot of the window.
TEST_F(SaveWindow, SaveDialogRemembersTheFormatAndStoresTheResultAtItsSize)
{
    MakeWindow();
    window->resize(1400, 900);
    LoadPhoto();
    Modal modal;
    const QString keep = QString::fromLocal8Bit(qgetenv("VELORIN_SAVE_FOLDER"));
    if (!keep.isEmpty()) dir.setAutoRemove(false);
    const struct
    {
        const char* name;
        const char* format; // what the file starts with, "" for none written
        const char* stored; // "lastSavedFormat" afterwards
    } cases[] = {{"out.jpg", "\xff\xd8", "1"},
                 {"out.tiff", "II*", "2"},
                 {"out.png", "\x89PNG", "7"},
                 {"out8.pn8", "", "10"},
                 {"out.exr", "\x76\x2f\x31\x01", "4"}};
    for (const auto& c : cases)
    {
        modal.chosen = dir.filePath(c.name);
        window->saveResultImageAct->trigger();
        EXPECT_EQ(GetLastSaveFormatValue("lastSavedFormat"), QString(c.stored)) << c.name;
        QFile file(modal.chosen);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.read(qstrlen(c.format)) : QByteArray(),
                  QByteArray(c.format))
            << c.name;
    }
    // Saved at the full size, also when the window shows a reduced preview.
    const CExposure* master = window->exposureSeries()->GetMaster();
    EXPECT_TRUE(QFile::exists(dir.filePath("out8.png"))) << "the 8-bit PNG under the PNG name";
    for (const char* name : {"out.jpg", "out.png"})
        EXPECT_EQ(QImageReader(dir.filePath(name)).size(), QSize(master->m_iWidth, master->m_iHeight))
            << name;
    if (!keep.isEmpty())
    {
        QApplication::processEvents();
        window->grab().save(keep + "/window.png");
        for (const char* name : {"out.jpg", "out.tiff", "out.png", "out.exr"})
        {
            QFile::remove(keep + "/" + name);
            QFile::copy(dir.filePath(name), keep + "/" + name);
        }
    }
    EXPECT_TRUE(modal.boxes.isEmpty()) << modal.boxes.join('\n').toStdString();
    ASSERT_EQ(modal.filters.size(), 5);
    EXPECT_EQ(modal.filters.first(), "Jpeg 8-Bit (*.jpg)") << "the first save ever";
    // With no folder remembered yet, the first save starts beside the photo, not at the root.
    if (qgetenv("VELORIN_SCREENSHOT_PHOTO").isEmpty())
    {
        EXPECT_EQ(modal.folders.first(), QDir(dir.path()).absolutePath());
    }
    EXPECT_EQ(modal.filters.at(1), "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(modal.filters.at(2), "TIFF 16-Bit (*.tiff)");
    // After an 8-bit PNG the list still shows the folder's PNGs, the file it wrote among them.
    EXPECT_EQ(modal.filters.at(4), "PNG 8-Bit (*.pn8 *.png)");
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), QDir(dir.path()).absolutePath());

    // A results folder wins and leaves the remembered folder alone.
    QTemporaryDir results;
    window->optionsWindow()->options().update([&](OptionValues& v) { v.paths[3] = results.path(); });
    modal.chosen = results.filePath("r.jpg");
    window->saveResultImageAct->trigger();
    EXPECT_EQ(modal.folders.last(), QDir(results.path()).absolutePath());
    EXPECT_EQ(modal.filters.last(), "Open EXR (*.exr)") << "the type of the save before, a 32-bit one";
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), QDir(dir.path()).absolutePath());

    // Cancelled: nothing written, nothing stored.
    modal.chosen.clear();
    window->saveResultImageAct->trigger();
    EXPECT_EQ(GetLastSaveFormatValue("lastSavedFormat"), "1");
}

// The dialog proposes the photo's name without an extension; the type selected in the dialog,
// also one changed there, gives the file its extension, as the writers need one.
TEST_F(SaveWindow, ProposedNameGetsTheSelectedTypesExtension)
{
    MakeWindow();
    LoadPhoto(false);
    // Into a results folder, where the photo's own name is free.
    QTemporaryDir results;
    window->optionsWindow()->options().update([&](OptionValues& v) { v.paths[3] = results.path(); });
    Modal modal;
    const struct
    {
        const char* typed;
        const char* filter; // chosen in the dialog, "" keeps the preselected one
        const char* written;
        const char* format;
    } cases[] = {{"IMG_1", "", "IMG_1.jpg", "\xff\xd8"},
                 {"IMG_1", "TIFF 16-Bit (*.tiff)", "IMG_1.tiff", "II*"},
                 {"IMG_1", "PNG 16-Bit (*.png)", "IMG_1.png", "\x89PNG"},
                 {"IMG_1", "TIF 8-Bit (*.tif)", "IMG_1.tif", "II*"},
                 // A dot in the name is no extension the writers know.
                 {"day.2", "Jpeg 8-Bit (*.jpg)", "day.2.jpg", "\xff\xd8"},
                 {"other.bmp", "Jpeg 8-Bit (*.jpg)", "other.bmp.jpg", "\xff\xd8"}};
    for (const auto& c : cases)
    {
        modal.filterToChoose = c.filter;
        modal.chosen = results.filePath(c.typed);
        EXPECT_TRUE(window->saveResultImage(QString(), false)) << c.typed << " " << c.filter;
        EXPECT_EQ(QFileInfo(modal.proposed.last()).completeBaseName(), "IMG_1");
        if (*c.filter)
        {
            EXPECT_EQ("*." + modal.suffixes.last() + ")", QString(c.filter).section('(', 1)) << c.filter;
        }
        QFile file(results.filePath(c.written));
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.read(qstrlen(c.format)) : QByteArray(),
                  QByteArray(c.format))
            << c.written;
    }
    EXPECT_TRUE(modal.boxes.isEmpty()) << modal.boxes.join('\n').toStdString();
}

// Each type the save dialog offers names what the writer makes of it: the format (a ".jp2" file
// is JPEG 2000, which is no JPEG) and the bits per channel.
TEST_F(SaveWindow, EachSaveTypeNamesTheFormatAndDepthItWrites)
{
    MakeWindow();
    LoadPhoto(false);
    Modal modal;
    // The formats by what their files start with (FreeImage takes a 16-bit PPM for a PBM).
    const struct
    {
        QByteArray start;
        FREE_IMAGE_FORMAT format;
        const char* name;
    } formats[] = {{"II*", FIF_TIFF, "TIF"},
                   {"\xff\xd8", FIF_JPEG, "Jpeg "},
                   {"\x89PNG", FIF_PNG, "PNG "},
                   {"P6", FIF_PPMRAW, "PPM "},
                   {QByteArray("\0\0\0\x0cjP", 6), FIF_JP2, "JPEG 2000 "}};
    const QStringList filters = window->imageSaveFilter().split(";;");
    for (int i = 0; i < filters.size(); ++i)
    {
        const QString& filter = filters[i];
        modal.filterToChoose = filter;
        modal.chosen = dir.filePath(QStringLiteral("type%1").arg(i));
        ASSERT_TRUE(window->saveResultImage(QString(), false)) << filter.toStdString();
        QFile file(modal.chosen + "." + modal.suffixes.last());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray start = file.read(8);
        const auto format = std::find_if(std::begin(formats), std::end(formats),
                                         [&](const auto& f) { return start.startsWith(f.start); });
        ASSERT_NE(format, std::end(formats)) << file.fileName().toStdString();
        FIBITMAP* bitmap = FreeImage_Load(format->format, QFile::encodeName(file.fileName()).constData(), 0);
        ASSERT_NE(bitmap, nullptr) << file.fileName().toStdString();
        const QString depth = FreeImage_GetImageType(bitmap) == FIT_RGB16 ? "16-Bit" : "8-Bit";
        FreeImage_Unload(bitmap);
        EXPECT_TRUE(filter.startsWith(format->name)) << filter.toStdString() << " writes " << format->name;
        EXPECT_TRUE(filter.contains(" " + depth + " "))
            << filter.toStdString() << " writes " << depth.toStdString();
    }
}

// The dialog never proposes a photo of the open series as the target: it proposes the first free
// numbered name beside it, in the folder and with the type it would have proposed anyway.
TEST_F(SaveWindow, ProposalIsNeverTheOpenPhoto)
{
    MakeWindow();
    Modal modal;                  // the file dialog is cancelled
    modal.unsavedAnswer = "Nein"; // the look of the photo before is given up
    const struct
    {
        const char* photo;
        std::vector<const char*> present; // other files in its folder
        const char* proposed;
    } cases[] = {{"orig.jpg", {}, "orig_2"},
                 {"orig.jpg", {"orig_2.jpg", "orig_3.png"}, "orig_3"},
                 {"orig.png", {}, "orig"}}; // the JPEG type names another file
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.photo);
        QTemporaryDir folder;
        const QString photo = WritePhoto(folder.filePath(c.photo), 600, 400);
        for (const char* name : c.present)
            ASSERT_TRUE(TestSupport::WriteFile(folder.filePath(name), "x"));
        window->processArguments(JoinArgumentText({photo}), false);
        ApplyLook(*window);
        EXPECT_FALSE(window->saveResultImage(QString(), false));
        ASSERT_FALSE(modal.proposed.isEmpty());
        const QFileInfo proposed(modal.proposed.last());
        EXPECT_EQ(proposed.completeBaseName().toStdString(), c.proposed);
        EXPECT_EQ(proposed.absolutePath().toStdString(), QDir(folder.path()).absolutePath().toStdString());
        EXPECT_EQ(modal.filters.last().toStdString(), "Jpeg 8-Bit (*.jpg)");
    }
}

// A name typed in the dialog that leads to the open photo is asked about, with no as the default,
// and the question says what the answer does: the result takes the place of the entry of that name,
// so a link is replaced by a file of its own and a second name (hard link) keeps the photo under the
// first, while the photo's only name loses it. No brings the dialog back with a free name and leaves
// everything as it was. VELORIN_SCREENSHOT names a folder for the questions' pictures.
TEST_F(SaveWindow, TypedNameOfTheOpenPhotoIsAskedAboutAsThePhoto)
{
    MakeWindow();
    const QString photo = WritePhoto(dir.filePath("orig.jpg"), 600, 400);
    ASSERT_TRUE(QFile::link(photo, dir.filePath("link.jpg")));
    ASSERT_EQ(
        ::link(QFile::encodeName(photo).constData(), QFile::encodeName(dir.filePath("hard.jpg")).constData()),
        0);
    window->processArguments(JoinArgumentText({photo}), false);
    ApplyLook(*window);
    const QByteArray original = TestSupport::ReadFile(photo);
    const QString only = " ist das geöffnete Foto. Das Ergebnis ersetzt es, das Original geht verloren.";
    const QString link = " ist eine Verknüpfung auf das geöffnete Foto " +
                         QDir::toNativeSeparators(QFileInfo(photo).canonicalFilePath()) +
                         ". Das Ergebnis ersetzt die Verknüpfung durch eine eigene Datei, das Foto selbst "
                         "bleibt erhalten.";
    const QString several = " ist ein Name des geöffneten Fotos, das noch weitere Namen (harte Links) hat. "
                            "Das Ergebnis tritt unter diesem Namen an seine Stelle, unter den anderen Namen "
                            "bleibt das Foto erhalten.";
    const struct
    {
        const char* typed;
        const char* answer;
        const char* proposedAgain; // "" when the entry is replaced
        const char* named;         // the entry the question names
        const QString& says;
    } cases[] = {{"orig", "Nein", "orig_2", "orig.jpg", several}, // the dialog's type gives the extension
                 {"hard.jpg", "Nein", "hard_2", "hard.jpg", several},
                 {"link.jpg", "Nein", "link_2", "link.jpg", link},
                 {"link.jpg", "Ersetzen", "", "link.jpg", link},
                 {"hard.jpg", "Ersetzen", "", "hard.jpg", several},
                 {"orig.jpg", "Nein", "orig_2", "orig.jpg", only}, // its last name now
                 {"orig.jpg", "Ersetzen", "", "orig.jpg", only}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) + " " + c.answer);
        QStringList boxes, proposed;
        QString defaultButton;
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                {
                    boxes << box->text();
                    defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                    return AnswerQuestion(*box, c.typed, c.answer);
                }
                if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                {
                    proposed << files->selectedFiles().value(0);
                    if (proposed.size() > 1) return int(QDialog::Rejected);
                    files->selectFile(dir.filePath(c.typed));
                    return int(QDialog::Accepted);
                }
                return int(QDialog::Accepted); // the crop window as it stands
            });
        const bool replaced = !*c.proposedAgain;
        const QString entry = dir.filePath(c.named);
        EXPECT_EQ(window->saveResultImage(QString(), false), replaced);
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(QDir::toNativeSeparators(entry) + c.says)) << boxes[0].toStdString();
        EXPECT_EQ(defaultButton.toStdString(), "Nein");
        ASSERT_EQ(proposed.size(), replaced ? 1 : 2);
        if (replaced)
        {
            EXPECT_TRUE(IsOwnFile(entry));
            EXPECT_EQ(QImageReader(entry).size(), QSize(750, 500));
            EXPECT_EQ(TestSupport::ReadFile(photo) == original, entry != photo);
        }
        else
        {
            EXPECT_EQ(TestSupport::ReadFile(photo), original);
            EXPECT_EQ(QFileInfo(proposed.last()).completeBaseName().toStdString(), c.proposedAgain);
        }
    }
}

namespace
{
// Every file of the folder with its bytes, a link with what it leads to.
std::map<QString, QByteArray> FolderBytes(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    {
        const QFileInfo entry(folder + "/" + name);
        files[name] = entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                                        : TestSupport::ReadFile(entry.filePath());
    }
    return files;
}

// What a written file holds as FreeImage reads it: its format and its samples, such as "TIFF float".
std::string Holds(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP* bitmap = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
    if (!bitmap) return "nothing";
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    FreeImage_Unload(bitmap);
    return std::string(FreeImage_GetFormatFromFIF(format)) + (type == FIT_RGBF     ? " float"
                                                              : type == FIT_RGB16  ? " 16-bit"
                                                              : type == FIT_BITMAP ? " 8-bit"
                                                                                   : " other");
}

void WriteTiffPhoto(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
        {
            line[3 * x + FI_RGBA_RED] = BYTE(x * 255 / width);
            line[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / height);
            line[3 * x + FI_RGBA_BLUE] = 90;
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);
}
} // namespace

// The questions are about the file the writer creates: a name typed with ".tif32", in any case, is
// written as ".tif", so the open photo own.tif, the files victim.tif and OWN.tif beside it and links
// to them are asked about as such, as a plain taken name is, by the result save and by the saves of
// the depth map, a mask and a texture. VELORIN_SCREENSHOT names a folder for the questions'
// pictures. No leaves every file of the folder as it was and brings the dialog back with a free name
// of the type that was typed or chosen, which Enter then writes; yes writes the 32-bit picture under
// the ".tif" name and nothing under the typed one.
TEST_F(SaveWindow, TypedNameIsAskedAboutAsTheFileItWrites)
{
    MakeWindow();
    const QString photo = dir.filePath("own.tif");
    WriteTiffPhoto(photo, 120, 80);
    WriteTiffPhoto(dir.filePath("victim.tif"), 30, 20);
    WriteTiffPhoto(dir.filePath("OWN.tif"), 20, 30);
    ASSERT_TRUE(QFile::link(photo, dir.filePath("link.tif")));
    ASSERT_TRUE(QFile::link(dir.filePath("victim.tif"), dir.filePath("vlink.tif")));
    WritePhoto(dir.filePath("x.png"), 20, 20);
    window->processArguments(JoinArgumentText({photo}), false);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ApplyLook(*window);
    const QString photoQuestion = " ist das geöffnete Foto. Das Ergebnis ersetzt es";
    const QString takenQuestion = " gibt es bereits. Das Ergebnis ersetzt die Datei";
    const QString photoLinkQuestion = " ist eine Verknüpfung auf das geöffnete Foto " +
                                      QDir::toNativeSeparators(QFileInfo(photo).canonicalFilePath());
    const QString linkQuestion =
        " ist eine Verknüpfung auf " +
        QDir::toNativeSeparators(QFileInfo(dir.filePath("victim.tif")).canonicalFilePath());
    CExposureSeries* series = window->exposureSeries();
    series->m_iDepthMapWidth = 2;
    series->m_iDepthMapHeight = 1;
    series->m_pDepthMap = new std::uint16_t[6]{0, 0x8080, 0, 0, 0x2020, 0};
    auto* texture = static_cast<std::uint8_t*>(std::malloc(2 * 2 * 3));
    std::memset(texture, 0x60, 2 * 2 * 3);
    MP_UI_SetTexture(800, 2, 2, texture, 3);
    const std::uint16_t mask[4] = {0, 0xFFFF, 0xFFFF, 0};
    enum class Save
    {
        Result,
        DepthMap,
        Mask,
        Texture
    };
    // Runs one save; the result and texture saves also say whether they wrote.
    const auto save = [&](Save which, bool writes)
    {
        switch (which)
        {
        case Save::Result:
            EXPECT_EQ(window->saveResultImage(QString(), false), writes);
            break;
        case Save::DepthMap:
            window->saveDepthMap();
            break;
        case Save::Mask:
            window->saveMaskImage(2, 2, mask);
            break;
        case Save::Texture:
            EXPECT_EQ(window->saveTextureImage(QString(), 800), writes ? 0 : -8);
            break;
        }
    };
    const char* const tif8 = "TIF 8-Bit (*.tif)";
    const struct
    {
        Save save;
        const char* typed;
        const char* type; // chosen in the dialog's list before the name is typed, "" keeps the proposed
        const char* answer;
        const char* asked; // the file the question names, "" for no question
        const QString* says;
        const char* again;   // the name the dialog comes back with after no, taken with Enter; "" cancels
        const char* written; // the file the save writes, "" for none
        const char* holds;   // what it holds
    } cases[] = {
        {Save::Result, "own.tif32", "", "Nein", "own.tif", &photoQuestion, "", "", ""},
        {Save::Result, "OWN.TIF32", "", "Nein", "OWN.tif", &takenQuestion, "", "", ""},
        {Save::Result, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "", "", ""},
        {Save::Result, "victim.tif", "", "Nein", "victim.tif", &takenQuestion, "", "", ""},
        {Save::Result, "link.tif32", "", "Nein", "link.tif", &photoLinkQuestion, "", "", ""},
        {Save::Result, "vlink.TIF32", "", "Nein", "vlink.tif", &linkQuestion, "", "", ""},
        {Save::Result, "victim.tif32", "", "Ersetzen", "victim.tif", &takenQuestion, "", "victim.tif",
         "TIFF float"},
        {Save::Result, "fresh.tif32", "", "", "", nullptr, "", "fresh.tif", "TIFF float"},
        {Save::DepthMap, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "", "", ""},
        {Save::DepthMap, "own.tif32", "", "Nein", "own.tif", &photoQuestion, "", "", ""},
        {Save::Mask, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "", "", ""},
        {Save::Mask, "OWN.TIF32", "", "Nein", "OWN.tif", &takenQuestion, "", "", ""},
        {Save::Mask, "victim.tif32", "", "Ersetzen", "victim.tif", &takenQuestion, "", "victim.tif",
         "TIFF float"},
        {Save::Texture, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "", "", ""},
        {Save::Texture, "link.tif32", "", "Nein", "link.tif", &photoLinkQuestion, "", "", ""},
        // After no the typed type stays, also one the list does not offer.
        {Save::Mask, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "victim_2.tif32",
         "victim_2.tif", "TIFF float"},
        {Save::Mask, "x.png", tif8, "Nein", "x.png", &takenQuestion, "x_2.png", "x_2.png", "PNG 16-bit"},
        {Save::Result, "x.pn8", "", "Nein", "x.png", &takenQuestion, "x_2.pn8", "x_2.png", "PNG 8-bit"},
        {Save::Result, "x.png", tif8, "Nein", "x.png", &takenQuestion, "x_2.png", "x_2.png", "PNG 16-bit"},
        {Save::Result, "OWN.TIF32", "", "Nein", "OWN.tif", &takenQuestion, "OWN_2.tif32", "OWN_2.tif",
         "TIFF float"},
        {Save::Result, "victim.tif32", "", "Nein", "victim.tif", &takenQuestion, "victim_2.tif32",
         "victim_2.tif", "TIFF float"}, // the last result save: a 32-bit one
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) + " " + c.answer + " save " + std::to_string(int(c.save)));
        const auto before = FolderBytes(dir.path());
        QStringList boxes, proposed, types;
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                {
                    boxes << box->text();
                    EXPECT_EQ(box->defaultButton() ? box->defaultButton()->text().toStdString() : "", "Nein");
                    return AnswerQuestion(*box, c.typed, c.answer);
                }
                if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                {
                    proposed << files->selectedFiles().value(0);
                    types << files->selectedNameFilter();
                    if (proposed.size() > 1) return int(*c.again ? QDialog::Accepted : QDialog::Rejected);
                    if (*c.type) ChooseType(*files, c.type);
                    files->selectFile(dir.filePath(c.typed));
                    return int(QDialog::Accepted);
                }
                return int(QDialog::Accepted);
            });
        const bool writes = *c.written;
        save(c.save, writes);
        if (*c.asked)
        {
            ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
            EXPECT_TRUE(boxes[0].startsWith(QDir::toNativeSeparators(dir.filePath(c.asked)) + *c.says))
                << boxes[0].toStdString();
        }
        else
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        auto after = FolderBytes(dir.path());
        ASSERT_EQ(proposed.size(), *c.answer == 'N' ? 2 : 1);
        if (*c.answer == 'N')
        {
            // The dialog comes back with a name free as typed and as written, and of the typed type.
            EXPECT_EQ(QFileInfo(proposed.last()).completeBaseName().toStdString(),
                      QFileInfo(c.typed).completeBaseName().toStdString() + "_2");
            if (*c.again)
            {
                EXPECT_EQ(proposed.last().toStdString(), dir.filePath(c.again).toStdString());
                EXPECT_TRUE(GUI::FilterExtensions(types.last()).contains(QFileInfo(c.again).suffix()))
                    << types.last().toStdString();
            }
        }
        if (writes)
        {
            const QString written = dir.filePath(c.written);
            if (*c.again) EXPECT_EQ(before.count(c.written), 0u) << "a free name";
            EXPECT_EQ(Holds(written), c.holds);
            after.erase(c.written);
            auto untouched = before;
            untouched.erase(c.written);
            EXPECT_TRUE(after == untouched) << "another file changed, came or went";
            if (*c.again) QFile::remove(written);
        }
        else
            EXPECT_TRUE(after == before) << "a file changed, came or went";
    }
    // The next dialog offers the type of the last result save, a 32-bit one.
    QStringList types;
    GUI::ScopedModalHook cancel(
        [&](QDialog& dialog)
        {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files) return int(QDialog::Accepted); // the crop window as it stands
            types << files->selectedNameFilter() << files->defaultSuffix();
            return int(QDialog::Rejected);
        });
    EXPECT_FALSE(window->saveResultImage(QString(), false));
    EXPECT_EQ(types.join(' ').toStdString(), "TIFF 32-Bit (*.tif32 *.tif) tif32");
    MP_UI_FreeTexture(800);
}

// A save keeps the view as the user left it, zoom, fit and the picture's size on the screen, also
// while it writes the full-size result of the preview mode: the view is looked at as the file is
// synced to the disk. VELORIN_SCREENSHOT names a folder for the window's picture at that moment.
TEST_F(SaveWindow, SaveKeepsTheZoom)
{
    MakeWindow();
    window->resize(1400, 900);
    LoadPhoto(false);
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSaveImagePreviewMode = true; });
    Modal modal;
    HDRImagePreview* view = window->imagePreview();
    HDRSlider* zoom = view->zoomSlider();
    struct Seen
    {
        int zoom;
        bool fit;
        QSize shown;
    };
    QList<Seen> during;
    const struct Unwatch
    {
        ~Unwatch() { Platform::SetSyncFaultForTests({}); }
    } unwatch;
    // Only the save's own files count, in its folder: the program syncs others meanwhile.
    const QString saveFolder = QDir(dir.path()).absolutePath();
    Platform::SetSyncFaultForTests(
        [&](const QString& path)
        {
            if (QFileInfo(path).absolutePath() != saveFolder) return 0;
            during << Seen{zoom->value(), view->fitButton()->isChecked(), view->label()->size()};
            if (const QByteArray shots = qgetenv("VELORIN_SCREENSHOT"); !shots.isEmpty())
                window->grab().save(QStringLiteral("%1/during-save-%2.png")
                                        .arg(QString::fromLocal8Bit(shots))
                                        .arg(MP_UI_GetSeriesScaling() < 1.0f ? "preview" : "full"));
            return 0;
        });
    for (const bool preview : {false, true})
    {
        SCOPED_TRACE(preview ? "preview mode" : "full size");
        MP_UI_SetSeriesScaling(preview ? 0.5f : 1.0f);
        view->previewModeButton()->setChecked(preview);
        view->setFitToScreen();
        QApplication::processEvents();
        const int fit = zoom->value();
        const QSize shown = view->label()->size();
        ASSERT_NE(fit, 100);
        for (const char* name : {"", "kept.jpg"}) // cancelled and saved
        {
            during.clear();
            modal.chosen = *name ? dir.filePath(name) : QString();
            EXPECT_EQ(window->saveResultImage(QString(), false), *name != 0);
            EXPECT_EQ(during.isEmpty(), *name == 0) << name;
            for (const Seen& seen : during)
            {
                EXPECT_EQ(seen.zoom, fit) << name;
                EXPECT_TRUE(seen.fit) << name;
                EXPECT_EQ(seen.shown, shown) << name;
            }
            QApplication::processEvents();
            EXPECT_EQ(zoom->value(), fit) << name;
            EXPECT_TRUE(view->fitButton()->isChecked()) << name;
            EXPECT_EQ(view->label()->size(), shown) << name;
        }
    }
}

// The full-size calculation of a save from the preview mode, stopped on its way as the session's
// end stops one that takes long (the engine's abort, here as the run begins): the part of a result
// it left is not written, and the box says why.
class StoppingLookHost : public ILookHost
{
public:
    explicit StoppingLookHost(ILookHost& window) : m_window(window) {}
    void fitPreviewIfPending() override { m_window.fitPreviewIfPending(); }
    void enableSaveProject() override { m_window.enableSaveProject(); }
    int incrementRunCounter() override
    {
        MP_UI_SetAbort(1);
        ++stops;
        return m_window.incrementRunCounter();
    }
    void clearTimelineSelection() override { m_window.clearTimelineSelection(); }
    void updateWindowTitle() override { m_window.updateWindowTitle(); }
    void applyLuminanceWeights() override { m_window.applyLuminanceWeights(); }
    const std::uint16_t* getSeriesResult(int* width, int* height) override
    {
        return m_window.getSeriesResult(width, height);
    }
    bool hasStatistics() const override { return m_window.hasStatistics(); }
    void recordStatistic(const char* counter, int value) override
    {
        m_window.recordStatistic(counter, value);
    }
    void refreshPreviewAfterAbort() override { m_window.refreshPreviewAfterAbort(); }
    void sendProgressMessage(int step, const QString& text, int kind, float fraction) override
    {
        m_window.sendProgressMessage(step, text, kind, fraction);
    }
    int stops = 0;

private:
    ILookHost& m_window;
};

TEST_F(SaveWindow, AStoppedCalculationIsNotWrittenAsTheResult)
{
    MakeWindow();
    LoadPhoto(false);
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSaveImagePreviewMode = true; });
    Modal modal;
    MP_UI_SetSeriesScaling(0.5f);
    window->imagePreview()->previewModeButton()->setChecked(true);
    QApplication::processEvents();
    ILookHost& windowHost = LookHost();
    StoppingLookHost stopping(windowHost);
    SetLookHost(&stopping);
    const bool written = window->saveResultImage(dir.filePath("stopped.jpg"), false);
    SetLookHost(&windowHost);
    ASSERT_GT(stopping.stops, 0) << "no full-size calculation ran";
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(dir.filePath("stopped.jpg")));
    ASSERT_FALSE(modal.boxes.isEmpty());
    EXPECT_TRUE(
        modal.boxes.last().contains("Die Berechnung wurde abgebrochen, das Ergebnis ist unvollständig."))
        << modal.boxes.last().toStdString();
    // The next calculation runs whole, and its result is written.
    EXPECT_TRUE(window->saveResultImage(dir.filePath("whole.jpg"), false));
}

// A save that writes nothing says so, with or without a dialog.
TEST_F(SaveWindow, SaveThatWritesNothingSaysSo)
{
    MakeWindow();
    Modal modal;
    EXPECT_FALSE(window->saveResultImage(dir.filePath("x.jpg"), false));
    EXPECT_TRUE(modal.filters.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.jpg")));
    ASSERT_EQ(modal.boxes.size(), 1);
    EXPECT_TRUE(modal.boxes.last().contains("nichts zu speichern")) << modal.boxes.last().toStdString();

    LoadPhoto(false);
    EXPECT_FALSE(window->saveResultImage(dir.filePath("x.bmp"), false));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.bmp")));
    ASSERT_EQ(modal.boxes.size(), 2);
    EXPECT_TRUE(modal.boxes.last().contains("x.bmp")) << modal.boxes.last().toStdString();

    modal.chosen = dir.filePath("no-such-folder/x");
    EXPECT_FALSE(window->saveResultImage(QString(), false));
    ASSERT_EQ(modal.boxes.size(), 3);
    EXPECT_TRUE(modal.boxes.last().contains("no-such-folder")) << modal.boxes.last().toStdString();
    EXPECT_TRUE(modal.boxes.last().contains("Der Ordner existiert nicht."))
        << modal.boxes.last().toStdString();
}

// A sound PPM whose comment reads as a QuickTime box: exiv2, left to guess the type, read it as a
// video and never ended. Its results are written, and no type is guessed in the program.
TEST_F(SaveWindow, APhotoThatLooksLikeAVideoToAGuessIsSaved)
{
    MakeWindow();
    const QString photo = dir.filePath("q.ppm");
    ASSERT_TRUE(
        TestSupport::WriteFile(photo, QByteArray("P6\n#ftyp\n8 8\n255\n") + QByteArray(8 * 8 * 3, '\x60')));
    window->processArguments(JoinArgumentText({photo}), false);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ApplyLook(*window);
    Modal modal;
    const int guesses = TestSupport::g_exiv2Guesses;
    for (const char* name : {"q.jpg", "q.tiff", "q.png"})
    {
        modal.chosen = dir.filePath(name);
        window->saveResultImageAct->trigger();
        EXPECT_GT(QFileInfo(modal.chosen).size(), 0) << name;
    }
    EXPECT_EQ(TestSupport::g_exiv2Guesses, guesses);
    EXPECT_TRUE(modal.boxes.isEmpty()) << modal.boxes.join('\n').toStdString();
}

TEST_F(SaveWindow, SendToWritesBesideTheSourceAndHandsOneArgument)
{
    MakeWindow();
    LoadPhoto(false); // written beside the source
    // A program that logs its argument count and arguments.
    const QString log = dir.filePath("args.log");
    const QString program = dir.filePath("editor.sh");
    WriteText(program, QStringLiteral("#!/bin/sh\necho \"$#|$1\" >> '%1'\n").arg(log).toUtf8());
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    window->optionsWindow()->options().update(
        [&](OptionValues& v)
        {
            v.externalPaths[4] = program;
            v.useOriginalPath = true;
            v.exportPrefix = "Export";
            v.exportSuffix.clear();
            v.saveFormat = 2;
        });
    SetLastSaveFormatValue("1", "lastSavedFormat", false);
    SetLastSaveFormatValue("/nowhere/x", "lastDialogPath", true);

    Modal modal;
    window->sendResultImageToNo5Action();
    window->sendResultImageToNo5Action();
    const QString first = dir.filePath("Export_IMG_1.tiff");
    EXPECT_TRUE(QFile::exists(first));
    const QStringList stamped =
        QDir(dir.path()).entryList({"Export_IMG_1_????????_??????.tiff"}, QDir::Files);
    EXPECT_EQ(stamped.size(), 1) << QDir(dir.path()).entryList().join(' ').toStdString();
    EXPECT_EQ(GetLastSaveFormatValue("lastSavedFormat"), "1");
    EXPECT_EQ(GetLastSaveFormatValue("lastDialogPath"), "/nowhere");

    QStringList lines;
    for (int i = 0; i < 100 && lines.size() < 2; ++i)
    {
        QThread::msleep(50);
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.contains("1|" + first)) << lines.join(';').toStdString();
    EXPECT_TRUE(modal.boxes.isEmpty()) << modal.boxes.join(';').toStdString();
}

TEST_F(SaveWindow, FilterJobAtFirstStartIsSentBackAndEndsTheRun)
{
    const QString job = WriteJob(dir.path(), "FILTER", "in_Processed.ppm", dir.path());
    Modal modal;
    MakeWindow(JoinArgumentText({job}));
    ASSERT_TRUE(window->isFilterMode()) << modal.boxes.join(';').toStdString();
    EXPECT_EQ(window->GetSourceApplication(), "Photoshop");
    ApplyLook(*window);
    ASSERT_NE(window->getResultImage(width, height), nullptr);

    // Outside input cannot load anything now.
    EXPECT_FALSE(window->processArguments(JoinArgumentText({dir.filePath("in.ppm")}), false));
    ASSERT_EQ(modal.boxes.size(), 1);
    EXPECT_TRUE(modal.boxes.first().contains("nicht eingeladen")) << modal.boxes.first().toStdString();
    // The menu send refuses with notice 5 and changes nothing.
    window->sendResultImageToNo3Action();
    EXPECT_EQ(modal.boxes.size(), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("in_Processed.ppm")));

    MP_UI_SetResultModified(1);
    window->sendResultImageToSourceApplication();
    // At the size of the picture the plug-in handed over, which loading enlarged to work on.
    EXPECT_GT(width, 64);
    EXPECT_EQ(HeaderFields(dir.filePath("in_Processed.ppm")), QStringList({"P6", "64", "48", "65535"}));
    EXPECT_EQ(MP_UI_GetResultModified(), 0);
    EXPECT_FALSE(window->isVisible()) << "the plug-in waits for the program to end";
}

TEST_F(SaveWindow, FilterJobNamingAnotherPlaceIsRefused)
{
    QTemporaryDir elsewhere;
    const struct
    {
        const char* image;
        QString path;
    } cases[] = {{"../x.ppm", dir.path()}, {"x.tif", dir.path()}, {"x.ppm", elsewhere.path()}, {"x.ppm", ""}};
    for (const auto& c : cases)
    {
        const QString job = WriteJob(dir.path(), "FILTER", c.image, c.path);
        Modal modal;
        MakeWindow(JoinArgumentText({job}));
        EXPECT_FALSE(window->isFilterMode()) << c.image;
        EXPECT_EQ(window->exposureSeries(), nullptr) << c.image;
        EXPECT_EQ(modal.boxes.size(), 1) << c.image;
        window->sendResultImageToSourceApplication();
        window.reset();
    }
    EXPECT_FALSE(QFile::exists(QFileInfo(dir.path() + "/../x.ppm").absoluteFilePath()));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("x.ppm")));
}

TEST_F(SaveWindow, FilterModeKeepsTheResultWhenTheWriteFails)
{
    const QString job = WriteJob(dir.path(), "FILTER", "in_Processed.ppm", dir.path());
    Modal modal;
    MakeWindow(JoinArgumentText({job}));
    ASSERT_TRUE(window->isFilterMode());
    // The result name is taken by a folder: the write fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("in_Processed.ppm"));
    MP_UI_SetResultModified(1);
    EXPECT_FALSE(window->saveResultImageAndSendTo(QString(), false, ".tiff"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(MP_UI_GetResultModified(), 1);
    ASSERT_TRUE(QDir(dir.path()).rmdir("in_Processed.ppm"));

    // A result the plug-in would refuse is not written, and the user reads why.
    window->exposureSeries()->GetMaster()->m_iFileWidth = -1;
    modal.boxes.clear();
    EXPECT_FALSE(window->saveResultImageAndSendTo(QString(), false, ".tiff"));
    EXPECT_FALSE(QFile::exists(dir.filePath("in_Processed.ppm")));
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(modal.boxes.size(), 1);
    EXPECT_TRUE(modal.boxes.first().contains("Filter-Plugin")) << modal.boxes.first().toStdString();
}

TEST_F(SaveWindow, DropsAndLaterJobs)
{
    MakeWindow();
    const auto drop = [this](const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Offscreen there is no drag manager to deliver the event; the handler is called as it would.
        struct Access : HDRMainWindow
        {
            using HDRMainWindow::dropEvent;
        };
        (window.get()->*&Access::dropEvent)(&event);
    };
    Modal modal;
    drop({QUrl::fromLocalFile("/a.jpg"), QUrl::fromLocalFile("/b.jpg")});
    ASSERT_EQ(modal.boxes, QStringList({"Bitte nur eine Datei einladen."}));
    EXPECT_EQ(window->exposureSeries(), nullptr);

    // A filter job that comes later belongs to another run of the plug-in.
    const QString filterJob = WriteJob(dir.path(), "FILTER", "in_Processed.ppm", dir.path());
    drop({QUrl::fromLocalFile(filterJob)});
    ASSERT_EQ(modal.boxes.size(), 2);
    EXPECT_TRUE(modal.boxes.last().contains("Stand-Alone")) << modal.boxes.last().toStdString();
    EXPECT_FALSE(window->isFilterMode());

    QTemporaryDir other;
    const QString exportJob = WriteJob(other.path(), "EXPORT", "ignored.ppm", "/");
    drop({QUrl::fromLocalFile(exportJob)});
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetCount(), 1);
    EXPECT_FALSE(window->isFilterMode());
    EXPECT_EQ(window->GetSourceApplication(), "Photoshop");
    EXPECT_TRUE(window->pluginResultPath().isEmpty());
    EXPECT_EQ(modal.boxes.size(), 2);

    // A filter window refuses every drop.
    window.reset();
    MakeWindow(JoinArgumentText({filterJob}));
    ASSERT_TRUE(window->isFilterMode());
    drop({QUrl::fromLocalFile(exportJob)});
    EXPECT_TRUE(modal.boxes.last().contains("nicht eingeladen")) << modal.boxes.last().toStdString();
}

TEST_F(SaveWindow, ArgumentsAreClassifiedOneByOne)
{
    MakeWindow();
    MP_UI_SetRawLoaded(0);
    const QString upper = WritePhoto(dir.filePath("a b.JPG"), 40, 30);
    // The marker is its own argument; the name with a blank stays whole.
    EXPECT_TRUE(window->processArguments(JoinArgumentText({"-rawdevelopment", upper}), false));
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetCount(), 1);
    EXPECT_EQ(MP_UI_GetRawLoaded(), 0) << "the mark is restored after the load";

    WritePhoto(dir.filePath("c.jpg"), 40, 30);
    WritePhoto(dir.filePath("d.jpeg"), 40, 30);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(
        window->processArguments(JoinArgumentText({dir.filePath("c.jpg"), dir.filePath("d.jpeg")}), false));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Load: " + dir.filePath("c.jpg").toStdString()), std::string::npos);
    EXPECT_NE(log.find("Load: " + dir.filePath("d.jpeg").toStdString()), std::string::npos);

    const struct
    {
        const char* path;
        int index;
    } cases[] = {{"a.jpeg", 4}, {"a.jpe", 3}, {"a.JPG", 2},  {"x.tif32", 8},   {"x.tiff", 6},
                 {"x.tif", 7},  {"x.pfm", 1}, {"x.txt", -1}, {"x.jpg.txt", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::ImageExtensionIndex(c.path), c.index) << c.path;
}

TEST(PluginJob, ImagesComeByTheirNumberAndValuesArePlainText)
{
    QTemporaryDir dir;
    const QByteArray in = dir.path().toUtf8();
    WriteText(dir.filePath("Data.lif"),
              "<General><ImageCount>3</ImageCount><ImportPath>" + in +
                  "</ImportPath>"
                  "<SourcePath>C:\\doc</SourcePath><SourceApplication>Light&amp;room</SourceApplication>"
                  "<Image0002>c.ppm</Image0002><Image0000>a.ppm</Image0000><Image0003>d.ppm</Image0003>"
                  "<Image0001></Image0001><Image00001>e.ppm</Image00001></General>");
    const SPluginJob job = ReadPluginJob(dir.filePath("Data.lif"));
    EXPECT_EQ(job.imagePaths, QStringList({dir.filePath("a.ppm"), dir.filePath("c.ppm")}));
    EXPECT_EQ(job.sourcePath, "C:/doc/");
    EXPECT_EQ(job.sourceApplication, "Light&room");

    // A name with a folder in it refuses the job and is named as the job writes it.
    WriteText(dir.filePath("Data.lif"), "<General><ImageCount>2</ImageCount><ImportPath>" + in +
                                            "</ImportPath><Image0000>a.ppm</Image0000>"
                                            "<Image0001>..\\up.ppm</Image0001></General>");
    const SPluginJob refused = ReadPluginJob(dir.filePath("Data.lif"));
    EXPECT_EQ(refused.refusal, EPluginJobRefusal::FolderInName);
    EXPECT_EQ(refused.refusedPath, "../up.ppm");
    EXPECT_TRUE(refused.imagePaths.isEmpty());

    WriteText(dir.filePath("Data.lif"),
              "<General><ImageCount>999999</ImageCount><ImportPath>" + in +
                  "</ImportPath><SourcePath>NA</SourcePath><Image9999>z.ppm</Image9999></General>");
    const SPluginJob capped = ReadPluginJob(dir.filePath("Data.lif"));
    EXPECT_EQ(capped.imageCount, kPluginJobMaxImages);
    EXPECT_EQ(capped.imagePaths.size(), 1);
    EXPECT_TRUE(capped.sourcePath.isEmpty());

    // Without an import folder there is nowhere an image may come from.
    WriteText(dir.filePath("Data.lif"),
              "<General><ImageCount>2</ImageCount><Image0000>a.ppm</Image0000></General>");
    EXPECT_TRUE(ReadPluginJob(dir.filePath("Data.lif")).imagePaths.isEmpty());

    const SPluginJob missing = ReadPluginJob(dir.filePath("none.lif"));
    EXPECT_TRUE(missing.imagePaths.isEmpty());
    EXPECT_TRUE(missing.pluginType.isEmpty());
}

TEST(SiblingPrograms, ListedByFamilyThenEditionAndOnlyWhenTheProgramExists)
{
    QTemporaryDir dir;
    const auto reg = [&](const QString& file, const QString& name, int family, int version, bool installed)
    {
        const QString program = dir.filePath(name);
        if (installed)
        {
            WriteText(program, "#!/bin/sh\n");
            QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        }
        QSettings ini(dir.filePath(file), QSettings::IniFormat);
        ini.setValue("Application", program);
        ini.setValue("Path", dir.path());
        ini.setValue("Display_Name", name);
        ini.setValue("Version_Family", family);
        ini.setValue("Version_Version", version);
    };
    reg("a.ini", "Five", 5, 1, true);
    reg("b.ini", "SevenFour", 7, 4, true);
    reg("c.ini", "Self", 7, 3, true);
    reg("d.ini", "Six", 6, 0, true);
    reg("e.ini", "SixToo", 6, 0, true);
    reg("f.ini", "Edition5", 1, 5, true);
    reg("g.ini", "Gone", 2, 2, false);
    reg("h.ini", "Far", 100000, 0, true);
    QStringList names;
    QStringList programs;
    HDRMainWindow::LoadAllDorvanesSeriesIniInformation(dir.path(), names, programs);
    EXPECT_EQ(names, QStringList({"Five", "Six", "SixToo", "SevenFour", "Far"}));
    ASSERT_EQ(programs.size(), names.size());
    EXPECT_EQ(programs.first(), dir.filePath("Five"));
}

TEST(PrivateFolder, RefusesFoldersThatOthersCouldReach)
{
    QTemporaryDir dir;
    EXPECT_TRUE(Platform::EnsurePrivateFolder(dir.filePath("new")));
    EXPECT_EQ(QFileInfo(dir.filePath("new")).permissions() & (QFile::ReadOther | QFile::WriteGroup), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    ::chmod(QFile::encodeName(dir.filePath("open")).constData(), 0777);
    EXPECT_FALSE(Platform::EnsurePrivateFolder(dir.filePath("open")));
    ASSERT_TRUE(QFile::link(dir.filePath("new"), dir.filePath("link")));
    EXPECT_FALSE(Platform::EnsurePrivateFolder(dir.filePath("link")));
    WriteText(dir.filePath("file"), "x");
    EXPECT_FALSE(Platform::EnsurePrivateFolder(dir.filePath("file")));
}

// The filter module's job, as filter-host leaves it with a program that ends at once, under a
// temporary folder whose name needs escaping: the program reads back exactly the module's paths,
// and the result it sends back is what the module imports, at the picture's own size, whether
// loading enlarged the picture (below 500 pixels on a side), kept it or reduced it (above 12
// megapixels), for 8- and 16-bit hosts.
TEST_F(SaveWindow, JobOfTheFilterModuleIsOpenedAndItsResultImportedByTheModule)
{
    const QString temporary = dir.filePath("a&b<c  d");
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QString programFolder = dir.filePath("program");
    ASSERT_TRUE(QDir().mkpath(programFolder));
    const QString program =
        QString::fromStdString(FilterPlugin::MainProgramPath(programFolder.toStdString()));
    WriteText(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    ASSERT_TRUE(Platform::EnsureUserFolder());
    WriteText(Platform::UserFolder() + "/plugin.ini",
              "[General]\r\nApplicationPath=" + QFile::encodeName(programFolder) + "\r\nMaxImages=1\r\n");

    const struct
    {
        int width, height, depth;
    } cases[] = {{300, 200, 8},  {300, 200, 16},  {600, 400, 8},   {600, 400, 16},
                 {1200, 800, 8}, {1200, 800, 16}, {4100, 3000, 8}, {4100, 3000, 16}};
    for (const auto& c : cases)
    {
        const QString name = QStringLiteral("%1x%2_%3bit").arg(c.width).arg(c.height).arg(c.depth);
        SCOPED_TRACE(name.toStdString());
        const QString coffee = dir.filePath(name + ".ppm");
        ASSERT_EQ(
            QProcess::execute("convert", {"/usr/lib/python3/dist-packages/skimage/data/coffee.png", "-resize",
                                          QStringLiteral("%1x%2!").arg(c.width).arg(c.height), "-depth",
                                          QString::number(c.depth), "ppm:" + coffee}),
            0);
        TestSupport::ChildRun run;
        run.environment.insert("TMPDIR", temporary);
        run.environment.insert("HOME", QDir::homePath());
        const auto host = TestSupport::StartProgram(
            VELORIN_FILTER_HOST, {VELORIN_FILTER_MODULE, coffee, dir.filePath("host.ppm")}, run);
        ASSERT_TRUE(host->waitForFinished(60000));
        ASSERT_EQ(host->exitCode(), 0) << host->readAll().toStdString();

        const QString exchange = temporary + "/velorindorvanesfilter";
        const QString job = exchange + "/Data.lif";
        const SPluginJob read = ReadPluginJob(job);
        EXPECT_EQ(read.importPath, exchange);
        EXPECT_EQ(read.exportPath, exchange);
        EXPECT_EQ(read.imagePaths, QStringList({exchange + "/VELORIN_dorvanes_professional.ppm"}));
        const QString result = exchange + "/VELORIN_dorvanes_professional_Processed.ppm";
        EXPECT_EQ(PluginJobResultPath(read, job),
                  QFileInfo(exchange).canonicalFilePath() + "/" + QFileInfo(result).fileName());

        Modal modal;
        // A factory look, whose effects come with the factory add-on.
        SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
        MakeWindow(JoinArgumentText({job}));
        SetFactoryAddonFolder(QString());
        ASSERT_TRUE(window->isFilterMode()) << modal.boxes.join(';').toStdString();
        HDRPresetGroupBox* look = nullptr;
        for (HDRPresetGroupBox* tile : window->presetsDock()->presetGroupBoxes())
            if (tile->postProcessing()->GetFilePath().endsWith("ziderezev_v3_lighttuner.ini")) look = tile;
        ASSERT_NE(look, nullptr);
        window->updatePostProcessing(look->postProcessing(), look);
        QPushButton* send = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisible() && button->text().trimmed() == "Export -> Photoshop") send = button;
        ASSERT_NE(send, nullptr);
        MP_UI_SetResultModified(1);
        send->click();
        EXPECT_TRUE(modal.boxes.isEmpty()) << modal.boxes.join(';').toStdString();
        ASSERT_EQ(HeaderFields(result),
                  QStringList({"P6", QString::number(c.width), QString::number(c.height), "65535"}));
        // The image the program sent: its samples after the three header lines.
        QFile sent(result);
        ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
        const QByteArray sentBytes = sent.readAll();
        qsizetype samplesAt = 0;
        for (int line = 0; line < 3; ++line)
            samplesAt = sentBytes.indexOf('\n', samplesAt) + 1;
        const std::size_t samples = std::size_t(c.width) * c.height * 3;
        ASSERT_EQ(std::size_t(sentBytes.size() - samplesAt), samples * 2);
        std::vector<std::uint16_t> programImage(samples);
        for (size_t i = 0; i < programImage.size(); ++i)
            programImage[i] = std::uint16_t(std::uint8_t(sentBytes[samplesAt + 2 * i]) << 8 |
                                            std::uint8_t(sentBytes[samplesAt + 2 * i + 1]));
        window.reset();

        FilterHostTool::ImageHost hostImage(c.depth == 8 ? filterModeRGB : filterModeRGB48, c.depth, 3,
                                            c.width, c.height);
        hostImage.OfferBigDocument();
        hostImage.Begin();
        FilterPlugin::SPluginData data;
        data.filterRecord = &hostImage.Record();
        data.resultFile = ::open(QFile::encodeName(result).constData(), O_RDONLY);
        ASSERT_NE(data.resultFile, -1);
        EXPECT_EQ(FilterPlugin::ImportResultFromFile(&data), 0);
        ::close(data.resultFile);
        hostImage.End();
        // The host holds what the program sent, in its own depth.
        size_t mismatches = 0;
        for (size_t i = 0; i < programImage.size(); ++i)
        {
            int value = 0, expected = 0;
            if (c.depth == 8)
            {
                value = hostImage.Output()[i];
                expected = programImage[i] >> 8;
            }
            else
            {
                std::uint16_t v;
                std::memcpy(&v, &hostImage.Output()[2 * i], 2);
                value = v;
                expected = int(std::uint16_t(float(programImage[i]) * 0.5000076293945312f));
            }
            mismatches += std::abs(value - expected) > (c.depth == 8 ? 1 : 0);
        }
        EXPECT_EQ(mismatches, 0u);
        // The look is in it: the light tuner brightens the photo.
        double before = 0.0, after = 0.0;
        std::vector<std::uint8_t> photo;
        {
            QFile file(coffee);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            photo = [&]
            {
                const QByteArray bytes = file.readAll();
                qsizetype at = 0;
                for (int line = 0; line < 3; ++line)
                    at = bytes.indexOf('\n', at) + 1;
                return std::vector<std::uint8_t>(bytes.begin() + at, bytes.end());
            }();
        }
        const int bytes = c.depth / 8;
        for (size_t i = 0; i < samples; ++i)
        {
            before += bytes == 1 ? photo[i] / 255.0 : (photo[2 * i] << 8 | photo[2 * i + 1]) / 65535.0;
            after += programImage[i] / 65535.0;
        }
        EXPECT_GT(after / double(samples), before / double(samples) + 0.05);
    }
}

// The crop window runs before the file dialog while the option is on and the look stage is shown;
// its crop, caption and target size reach the file.
TEST_F(SaveWindow, CropWindowBeforeTheFileDialog)
{
    MakeWindow();
    const QString photo = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/chelsea.png");
    ASSERT_TRUE(QFile::exists(photo));
    window->processArguments(JoinArgumentText({photo}), false);
    ApplyLook(*window);
    ASSERT_NE(window->getResultImage(width, height), nullptr);
    Modal modal;
    modal.chosen = dir.filePath("plain.jpg");
    SCropData expected;

    // Cancelled: no file name asked, nothing written.
    modal.crop = [](CCropWindow&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(window->saveResultImage(QString(), false));
    EXPECT_EQ(modal.asked, QStringList{"crop 0"});
    EXPECT_FALSE(QFile::exists(modal.chosen));

    // A 3:2 crop with a caption.
    modal.asked.clear();
    modal.crop = [&expected](CCropWindow& crop)
    {
        SCropData& data = crop.CropData();
        data.bCropped = true;
        data.rectCrop.SetEdges(0.1f, 0.1f, 0.9f, 0.9f);
        data.fRatio = 1.5f;
        data.strText = QStringLiteral("Test");
        data.strFont = QStringLiteral("Liberation Sans");
        expected = data;
        return int(QDialog::Accepted);
    };
    modal.chosen = dir.filePath("caption.jpg");
    ASSERT_TRUE(window->saveResultImage(QString(), false));
    EXPECT_EQ(modal.asked, (QStringList{"crop 0", "file"}));
    int cw = 0, ch = 0;
    CalcCropRectPixels(&expected, width, height, nullptr, nullptr, nullptr, nullptr, &cw, &ch);
    QProcess identify;
    identify.start("identify", {"-format", "%w %h", modal.chosen});
    ASSERT_TRUE(identify.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()).trimmed(),
              QStringLiteral("%1 %2").arg(cw).arg(ch));
    expected.strText.clear();
    window->cropWindow()->CropData() = expected;
    modal.crop = nullptr;
    modal.chosen = dir.filePath("nocaption.jpg");
    ASSERT_TRUE(window->saveResultImage(QString(), false));
    const QImage with(dir.filePath("caption.jpg")), without(modal.chosen);
    ASSERT_EQ(with.size(), without.size());
    int brighter = 0, topmost = with.height();
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (qGray(with.pixel(x, y)) > qGray(without.pixel(x, y)) + 60)
            {
                ++brighter;
                topmost = std::min(topmost, y);
            }
    EXPECT_GT(brighter, 20);
    EXPECT_GT(topmost, with.height() * 3 / 4);

    // With the option off there is no crop window and the file is the whole image.
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSaveImageCropWindow = false; });
    modal.asked.clear();
    modal.chosen = dir.filePath("whole.jpg");
    ASSERT_TRUE(window->saveResultImage(QString(), false));
    EXPECT_EQ(modal.asked, QStringList{"file"});
    EXPECT_EQ(QImage(modal.chosen).size(), QSize(width, height));
}

// Photos of different ratios opened one after the other into one window and saved through the crop
// window as it comes up, untouched: each file is the whole picture at its own working size, and the
// window's size display reads that size, whatever ratio the photo before left in the window.
TEST_F(SaveWindow, UntouchedCropWindowSavesEachPhotoWhole)
{
    MakeWindow();
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSaveImagePreviewMode = true; });
    Modal modal;
    // Each photo has a look clicked: the next hand-over asks, and the work is given up.
    modal.unsavedAnswer = "Nein";
    QString shownSize;
    modal.crop = [&shownSize](CCropWindow& crop)
    {
        // Shown for real, so that it places its rectangle as it does for a user.
        QTimer::singleShot(0, &crop,
                           [&]
                           {
                               shownSize = crop.StatusLabel()->text();
                               crop.OnAccept();
                           });
        return crop.QDialog::exec();
    };
    const struct
    {
        int width, height; // the photo
        int workW, workH;  // its working size
    } photos[] = {{600, 400, 750, 500},
                  {2400, 1620, 2400, 1620},
                  {1200, 800, 1200, 800},
                  {601, 401, 749, 500},
                  {4224, 2816, 4224, 2816}};
    for (const auto& p : photos)
    {
        const QString name = QStringLiteral("photo_%1x%2").arg(p.width).arg(p.height);
        SCOPED_TRACE(name.toStdString());
        window->processArguments(
            JoinArgumentText({WritePhoto(dir.filePath(name + ".jpg"), p.width, p.height)}), false);
        ASSERT_NE(window->exposureSeries(), nullptr);
        ASSERT_EQ(window->exposureSeries()->m_iWidth, p.workW);
        ASSERT_EQ(window->exposureSeries()->m_iHeight, p.workH);
        ApplyLook(*window);
        modal.chosen = dir.filePath(name + "_saved.png");
        modal.asked.clear();
        shownSize.clear();
        ASSERT_TRUE(window->saveResultImage(QString(), false));
        EXPECT_EQ(modal.asked, (QStringList{"crop 0", "file"}));
        EXPECT_EQ(shownSize.toStdString(),
                  QStringLiteral("%1 x %2  Pixel").arg(p.workW).arg(p.workH).toStdString());
        EXPECT_EQ(QImageReader(modal.chosen).size(), QSize(p.workW, p.workH));
    }

    // A ratio the user types is still written exactly as the window shows it: 6 : 6 gives a square.
    modal.crop = [&shownSize](CCropWindow& crop)
    {
        QTimer::singleShot(0, &crop,
                           [&]
                           {
                               crop.TopControls()->m_pAspectComboBox->setCurrentIndex(2);
                               crop.TopControls()->m_pValueSpinBox[1]->setValue(6.0);
                               crop.TopControls()->m_pValueSpinBox[0]->setValue(6.0);
                               shownSize = crop.StatusLabel()->text();
                               crop.OnAccept();
                           });
        return crop.QDialog::exec();
    };
    modal.chosen = dir.filePath("square.png");
    ASSERT_TRUE(window->saveResultImage(QString(), false));
    const QSize square = QImageReader(modal.chosen).size();
    EXPECT_EQ(square.width(), square.height());
    EXPECT_GT(square.height(), 2800);
    EXPECT_EQ(shownSize.toStdString(),
              QStringLiteral("%1 x %2  Pixel").arg(square.width()).arg(square.height()).toStdString());
}

// A size chosen in the scale window is a size of the full image: the save leaves the preview mode
// for the write without the question (which a plain accepted crop window still asks) and comes back.
TEST_F(SaveWindow, ScaledRecordLeavesThePreviewModeWithoutTheQuestion)
{
    MakeWindow();
    LoadPhoto(false);
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoSaveImagePreviewMode = false; });
    QPushButton* previewButton = window->imagePreview()->previewModeButton();
    const CExposure* master = window->exposureSeries()->GetMaster();
    const QSize full(master->m_iWidth, master->m_iHeight);
    Modal modal;
    for (const bool scaled : {false, true})
    {
        SCOPED_TRACE(scaled ? "scaled" : "plain");
        MP_UI_SetSeriesScaling(0.5f);
        previewButton->setChecked(true);
        modal.boxes.clear();
        modal.crop = [&](CCropWindow& crop)
        {
            SCropData& data = crop.CropData();
            data.bScaled = scaled;
            data.iTargetWidth = scaled ? full.width() : -1;
            data.iTargetHeight = scaled ? full.height() : -1;
            return int(QDialog::Accepted);
        };
        modal.chosen = dir.filePath(scaled ? "scaled.png" : "plain.png");
        QList<bool> states; // the preview mode through the save
        const auto watch =
            QObject::connect(previewButton, &QPushButton::toggled, [&](bool on) { states << on; });
        ASSERT_TRUE(window->saveResultImage(QString(), false));
        QObject::disconnect(watch);
        EXPECT_EQ(modal.boxes.size(), scaled ? 0 : 1) << modal.boxes.join('\n').toStdString();
        if (scaled)
        {
            EXPECT_EQ(states, (QList<bool>{false, true}));
            EXPECT_EQ(QImageReader(modal.chosen).size(), full);
        }
    }
}
