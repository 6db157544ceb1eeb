// The series tools through the window: the analysis report box, the significance check's boxes,
// the synthetic series' files and an image stacking run answered through the modal seam.
#include "mainwindow/hdrmainwindow.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "services/dialogmemory.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// What one modal box showed.
struct SSeenBox
{
    // The strings are copied while the box is open, since the tests look at them after the call
    // that showed it has returned.
    QString text;
    QString informative;
    QStringList buttons;
    QString style;
};

// Answers every box through `choose` (button text to click; empty rejects) and every file dialog
// with `files` (open) or `save` (save), noting the proposed save name.
struct SeriesModal
{
    // The hook captures this, so a SeriesModal has to stay where it was built. It stands in for
    // running the dialog: what the lambda returns is the dialog's result. Tests create it before
    // the call that opens dialogs and may change its answers between calls.
    SeriesModal()
        : hook(
              [this](QDialog& dialog)
              {
                  if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                  {
                      SSeenBox seen{box->text(), box->informativeText(), {}, box->styleSheet()};
                      for (QAbstractButton* b : box->buttons())
                          seen.buttons << b->text();
                      // The box is recorded before choose is asked, so it is listed whatever the
                      // answer turns out to be.
                      boxes.push_back(seen);
                      const QString pick = choose ? choose(seen) : QString();
                      // The text must match the button's exactly. An unset choose, an empty answer
                      // or a text that no button carries falls through to the reject role, so one
                      // choose function can serve a whole chain of different boxes.
                      for (QAbstractButton* b : box->buttons())
                          if (!pick.isEmpty() && b->text() == pick)
                          {
                              b->click();
                              return box->result();
                          }
                      return GUI::ClickMessageBoxButton(dialog, QMessageBox::RejectRole);
                  }
                  if (auto* fd = qobject_cast<QFileDialog*>(&dialog))
                  {
                      if (fd->acceptMode() == QFileDialog::AcceptSave)
                      {
                          // The proposal is noted before the cancel check, so a cancelled dialog
                          // leaves its name behind too. A later save dialog overwrites it, which
                          // lets a test check the name of the last one.
                          proposed = fd->selectedFiles().value(0);
                          if (save.isEmpty()) return int(QDialog::Rejected);
                          fd->selectFile(save);
                          return int(QDialog::Accepted);
                      }
                      if (files.isEmpty()) return int(QDialog::Rejected);
                      QStringList quoted;
                      // Several names go to the dialog as one quoted, space-separated string:
                      // "b.tif" "a.tif". They carry no path, so the folder is set first, taken
                      // from the first file; the files of one answer must therefore share a
                      // folder.
                      for (const QString& f : files)
                          quoted << "\"" + QFileInfo(f).fileName() + "\"";
                      fd->setDirectory(QFileInfo(files.first()).absolutePath());
                      fd->selectFile(quoted.join(' '));
                      return int(QDialog::Accepted);
                  }
                  return int(QDialog::Rejected);
              })
    {
    }
    std::vector<SSeenBox> boxes;
    // May change the other answers while it runs. Some tests clear save in here, so that the next
    // save dialog is cancelled.
    std::function<QString(const SSeenBox&)> choose;
    QStringList files;
    QString save;
    QString proposed;
    // Declared last, so it is installed after the members its lambda uses exist and is removed
    // before they are destroyed.
    GUI::ScopedModalHook hook;
};

class SeriesTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    }
    // Destroys the window while the fresh home and the temporary folder still exist.
    void TearDown() override { window.reset(); }

    // A one-image series of flat grey `value`.
    CExposureSeries* FlatSeries(int width, int height, std::uint16_t value)
    {
        window->prepareExposureSeries();
        CExposureSeries* series = window->exposureSeries();
        auto* e = new CExposure;
        // The preview has the full size, so both buffers hold width × height × 3 values and one
        // loop can fill them. AllocateBuffers takes no arguments, so the sizes have to be set
        // before it.
        e->m_iWidth = e->m_iPreviewWidth = width;
        e->m_iHeight = e->m_iPreviewHeight = height;
        EXPECT_TRUE(e->AllocateBuffers());
        for (int i = 0; i < width * height * 3; ++i)
            e->m_pImage[i] = e->m_pPreviewImage[i] = value;
        e->m_bMaster = true;
        series->SetSize(width, height, width, height);
        series->AppendExposure(e);
        series->SetMaster(e);
        // Comes last, when the size, the exposure and the master are in place. The preview weight
        // map that one test fills has the full size for the same reason as the preview image.
        EXPECT_TRUE(series->CalcHDR(true, true));
        return series;
    }

    // A 16-bit RGB TIFF of flat `value`.
    QString WriteTiff(const QString& name, int width, int height, std::uint16_t value)
    {
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
        // Rows are reached through FreeImage_GetScanLine because a row can be padded beyond its
        // pixels. FreeImage counts rows from the bottom, which makes no difference in a flat
        // picture.
        for (int y = 0; y < height; ++y)
        {
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < width; ++x)
                row[x] = {value, value, value};
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
};
} // namespace

// The grey of 30000 is about 46 percent of the full range, neither dark nor bright. The modal has
// no choose function, so the box is rejected and the checks concern just what it showed.
TEST_F(SeriesTools, AnalysisOfOneNormalImageOffersOnlyClose)
{
    FlatSeries(64, 64, 30000);
    SeriesModal modal;
    window->analyseExposureSeries();
    ASSERT_EQ(modal.boxes.size(), 1u);
    const SSeenBox& box = modal.boxes[0];
    EXPECT_TRUE(box.informative.contains("Nur 1 Bild aktiv")) << box.informative.toStdString();
    ASSERT_EQ(box.buttons.size(), 1);
    EXPECT_TRUE(box.style.contains("min-width:500px"));
}

TEST_F(SeriesTools, AnalysisOfADarkOnlyImageSwitchesItOffAndOnAgain)
{
    // 0.015 × 65535 is 983.025, cut to 983: almost black, which brings up the second button that
    // the mid-grey image does not get.
    CExposureSeries* series = FlatSeries(64, 64, static_cast<std::uint16_t>(0.015 * 65535));
    SeriesModal modal;
    modal.choose = [](const SSeenBox&)
    { return QString("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"); };
    window->analyseExposureSeries();
    ASSERT_EQ(modal.boxes.size(), 1u);
    EXPECT_EQ(modal.boxes[0].buttons.size(), 2);
    EXPECT_TRUE(modal.boxes[0].style.contains("min-width:300px"));
    EXPECT_TRUE(modal.boxes[0].informative.contains("Nur 1 Bild aktiv"));
    // The button that switches problem images off was clicked, yet the series' one image must be
    // active at the end.
    EXPECT_TRUE(series->m_vecExposures[0]->m_bActive);
}

TEST_F(SeriesTools, SignificanceKeepsAFullWeightImage)
{
    CExposureSeries* series = FlatSeries(32, 32, 20000);
    CExposure* e = series->m_vecExposures[0];
    // The weight maps hold one value per pixel, unlike the three of the image buffers, hence 32 ×
    // 32. 0xFFFF is the largest 16-bit weight.
    std::fill(e->m_pWeightMap, e->m_pWeightMap + 32 * 32, 0xFFFF);
    std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + 32 * 32, 0xFFFF);
    SeriesModal modal;
    modal.choose = [](const SSeenBox&) { return QString("Gewichtsbasiert"); };
    window->removeUnusedImages();
    // Both boxes receive the same answer. The first is the choice of method and the second reports
    // the outcome; there the answer matches no button unless one has that text, and the box is
    // rejected.
    ASSERT_EQ(modal.boxes.size(), 2u);
    EXPECT_TRUE(modal.boxes[0].style.contains("min-width:250px; min-height: 24px"));
    EXPECT_EQ(modal.boxes[1].text, QString("Es konnten keine ungenutzten Bilder gefunden werden."));
    EXPECT_EQ(series->GetCount(), 1);
}

TEST_F(SeriesTools, SyntheticSeriesWritesNumbered16BitFiles)
{
    SeriesModal modal;
    // Answers by the buttons a box offers, so the questions may come in a different order. The
    // first match decides, and a box with none of these buttons is rejected.
    modal.choose = [](const SSeenBox& b)
    {
        if (b.buttons.contains("Drei")) return QString("Drei");
        if (b.buttons.contains("(-2 .. 0 EV .. +2)")) return QString("(-2 .. 0 EV .. +2)");
        if (b.buttons.contains("Gamma Korrektur")) return QString("Gamma Korrektur");
        return QString();
    };
    // Without an image on screen nothing is written and the editor is not offered.
    window->createExposureSeries(dir.filePath("Leer.tiff"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Leer_01.tiff")));
    ASSERT_FALSE(modal.boxes.empty());
    EXPECT_EQ(modal.boxes.back().text, QString("Nicht genug Speicher für die Belichtungsreihe."));

    FlatSeries(40, 30, 20000);
    // The series is brought to the docks before the files are requested; the call above showed
    // what happens with no image on screen.
    window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
    window->createExposureSeries(dir.filePath("Bild.tiff"));
    for (const char* name : {"Bild_01.tiff", "Bild_02.tiff", "Bild_03.tiff"})
    {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFileInfo::exists(path)) << name;
        QProcess info;
        // The depth is read by a separate tool, so the check does not rest on the library that the
        // tests themselves use for TIFF files.
        info.start(QStringLiteral("tiffinfo"), {path});
        ASSERT_TRUE(info.waitForFinished(60000));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Bits/Sample: 16")) << name;
    }
    // The first shot is the darkest, the last the brightest.
    FIBITMAP* first = FreeImage_Load(FIF_TIFF, dir.filePath("Bild_01.tiff").toLocal8Bit().constData());
    FIBITMAP* last = FreeImage_Load(FIF_TIFF, dir.filePath("Bild_03.tiff").toLocal8Bit().constData());
    ASSERT_TRUE(first && last);
    // The source is flat grey, so one pixel's red channel stands for the whole shot.
    EXPECT_LT(reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(first, 0))[0].red,
              reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(last, 0))[0].red);
    FreeImage_Unload(first);
    FreeImage_Unload(last);
}

// The shots are asked about as the files the writer creates: "Bild.tif32" gives Bild_01.tif and so
// on, so a taken Bild_02.tif is named; no keeps it and brings the dialog back with a name free for
// every shot.
TEST_F(SeriesTools, SyntheticSeriesTypedAsTif32IsAskedAboutAsTheShotsItWrites)
{
    FlatSeries(40, 30, 20000);
    window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
    // A small file, 20 × 10 with the value 1, which no shot of the 40 × 30 series would equal if
    // one were written over it.
    const QString taken = WriteTiff("Bild_02.tif", 20, 10, 1);
    const QByteArray before = TestSupport::ReadFile(taken);
    SeriesModal modal;
    modal.save = dir.filePath("Bild.tif32");
    QStringList questions;
    modal.choose = [&](const SSeenBox& b)
    {
        for (const char* choice : {"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur"})
            if (b.buttons.contains(choice)) return QString(choice);
        if (!b.text.contains(" gibt es bereits")) return QString();
        questions << b.text;
        modal.save.clear(); // the dialog that comes back is cancelled
        return QString("Nein");
    };
    // The empty path sends the call through the save dialog, where the hook types the name; the
    // previous test passed its path directly.
    window->createExposureSeries(QString());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QDir::toNativeSeparators(taken) + " gibt es bereits"))
        << questions[0].toStdString();
    EXPECT_EQ(TestSupport::ReadFile(taken), before);
    // The folder must hold nothing but the taken file: neither a first or third shot nor a file
    // under the typed name. The second dialog's proposal, Bild_2, would number its shots from
    // Bild_2_01 and so miss the taken name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Bild_02.tif"});
    EXPECT_EQ(QFileInfo(modal.proposed).completeBaseName(), QString("Bild_2"));
}

TEST_F(SeriesTools, StackingBiasFramesProposesTheSortedFirstAndRecordsTheFormat)
{
    SeriesModal modal;
    modal.choose = [](const SSeenBox& b)
    { return b.buttons.contains("Biasframes") ? QString("Biasframes") : QString(); };
    // The files are given out of order, and bb.tif is 11 pixels wide instead of 20. The proposed
    // name starts with a, the first when sorted, and counts 2 more: b and c have its size, while
    // counting bb as well would give 3.
    modal.files = {WriteTiff("b.tif", 20, 10, 3), WriteTiff("a.tif", 20, 10, 1),
                   WriteTiff("c.tif", 20, 10, 2), WriteTiff("bb.tif", 11, 10, 60000)};
    modal.save = dir.filePath("out.tif32");
    window->stackImageSequence();
    EXPECT_EQ(QFileInfo(modal.proposed).completeBaseName(), QString("a_plus_2_Masterbias"));
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastSavedStackFormat")), QString("5"));
    ASSERT_FALSE(modal.boxes.empty());
    EXPECT_EQ(modal.boxes.back().text, QString("Der Stacking Vorgang ist abgeschlossen."));

    // Saving as .tif records 0; a cancelled dialog keeps the memory.
    modal.boxes.clear();
    // The other format comes second, so the recorded value has to change from 5 to 0. The
    // cancelled run after it must leave that 0 alone.
    modal.save = dir.filePath("out2.tif");
    window->stackImageSequence();
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastSavedStackFormat")), QString("0"));
    modal.save.clear();
    window->stackImageSequence();
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastSavedStackFormat")), QString("0"));
}

// The stacked picture's name is asked about as the file the writer creates: "a.tif32" is written as
// a.tif, a frame of the stack, so that frame is named; no keeps it and brings the dialog back, and
// yes writes the float picture under the ".tif" name.
TEST_F(SeriesTools, StackedPictureTypedAsTif32IsAskedAboutAsTheTifItWrites)
{
    for (const char* answer : {"Nein", "Ersetzen"})
    {
        SCOPED_TRACE(answer);
        SeriesModal modal;
        // Written anew in each round, so both answers start from the same 16-bit frame.
        const QString frame = WriteTiff("a.tif", 20, 10, 1);
        modal.files = {frame, WriteTiff("b.tif", 20, 10, 3)};
        modal.save = dir.filePath("a.tif32");
        const QByteArray before = TestSupport::ReadFile(frame);
        int dialogs = 0;
        modal.choose = [&](const SSeenBox& b)
        {
            if (b.buttons.contains("Biasframes")) return QString("Biasframes");
            if (!b.text.contains(" gibt es bereits")) return QString();
            // With "Nein" this cancels the dialog that returns, so the count stays at one. With
            // "Ersetzen" the name has already been taken from the dialog and clearing it changes
            // nothing for that save.
            modal.save.clear(); // the dialog that comes back is cancelled
            ++dialogs;
            return QString(answer);
        };
        window->stackImageSequence();
        EXPECT_EQ(dialogs, 1);
        const auto question =
            std::find_if(modal.boxes.begin(), modal.boxes.end(),
                         [](const SSeenBox& b) { return b.text.contains(" gibt es bereits"); });
        ASSERT_NE(question, modal.boxes.end());
        EXPECT_TRUE(question->text.startsWith(QDir::toNativeSeparators(frame) + " gibt es bereits"))
            << question->text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.tif32")));
        if (std::string(answer) == "Nein")
        {
            EXPECT_EQ(TestSupport::ReadFile(frame), before);
            continue;
        }
        FIBITMAP* stacked = FreeImage_Load(FIF_TIFF, QFile::encodeName(frame).constData());
        ASSERT_NE(stacked, nullptr);
        // The frame was written as FIT_RGB16, so finding FIT_RGBF, three floats per pixel, under
        // the same name shows that the stack replaced it.
        EXPECT_EQ(FreeImage_GetImageType(stacked), FIT_RGBF);
        FreeImage_Unload(stacked);
    }
}

// The stacking's folder is made in the temporary folder the environment names (TMPDIR), like every
// temporary of the program, never in a fixed place.
TEST_F(SeriesTools, StackingMakesItsFolderInTheTemporaryFolderOfTheEnvironment)
{
    QTemporaryDir tmp;
    const QByteArray previous = qgetenv("TMPDIR");
    // Set before the run, because the folder's place is looked up during it. The modal has no
    // answers and so cancels what is asked; the folder must exist even then, and still be there
    // afterwards.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    SeriesModal modal;
    window->stackImageSequence();
    qputenv("TMPDIR", previous);
    EXPECT_TRUE(QFileInfo(tmp.path() + "/DorvanesStacking").isDir());
}

TEST_F(SeriesTools, StackingCancelledKindBoxShowsNothingElse)
{
    SeriesModal modal;
    modal.files = {WriteTiff("a.tif", 8, 8, 1)};
    // A file is ready for the open dialog, but the modal has no choose function, so the kind box
    // is rejected. One box and an empty proposal show that the run ended there, before a save
    // dialog.
    window->stackImageSequence();
    EXPECT_EQ(modal.boxes.size(), 1u);
    EXPECT_TRUE(modal.proposed.isEmpty());
}
