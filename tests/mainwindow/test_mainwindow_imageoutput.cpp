// The series export from the main window: the chosen path, the written files and the external
// program that receives them.
#include "mainwindow/hdrmainwindow.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "support/test_support.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <memory>
#include <string>

namespace
{
// Gives each test a main window, a series of two small exposures and an external program, all
// files of which lie in one temporary directory. The program leaves a single trace, the record
// file, so a test can prove a start, or the lack of one, by whether that file exists.
class ExposureSeriesExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scaling is set through a free function and outlives the window, so the old value is
        // kept here and put back in TearDown.
        m_oldScaling = MP_UI_GetSeriesScaling();
        MP_UI_SetSeriesScaling(0.5f);
        m_series = std::make_unique<CExposureSeries>();
        for (int i = 0; i < 2; ++i)
        {
            auto* e = new CExposure;
            // The sizes have to be set before AllocateBuffers(), because the fills below write as
            // many values as these sizes call for.
            e->m_iWidth = e->m_iPreviewWidth = 4;
            e->m_iHeight = e->m_iPreviewHeight = 3;
            ASSERT_TRUE(e->AllocateBuffers());
            // 4 x 3 pixels with three channels make 36 image values; the two maps hold one value a
            // pixel, which makes 12. The exposures are filled with 0x4000 and 0x8000, so the two
            // differ.
            std::fill(e->m_pImage, e->m_pImage + 36, std::uint16_t(0x4000 * (i + 1)));
            std::fill(e->m_pWeightMap, e->m_pWeightMap + 12, std::uint16_t(0x8000));
            std::fill(e->m_pCorrectionMap, e->m_pCorrectionMap + 12, std::int16_t(0));
            // The series gets its size once, before the first exposure is appended, with the
            // preview as large as the image.
            if (i == 0) m_series->SetSize(4, 3, 4, 3);
            m_series->AppendExposure(e);
        }
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));

        // The external program writes its arguments into a file, one a line.
        m_record = m_dir.filePath("arguments.txt");
        m_program = m_dir.filePath("program.sh");
        QFile script(m_program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The list is written under a .part name and renamed when complete, so Arguments(), which
        // polls for the final name, cannot read half of it. arg() fills in only %1; the %s stays
        // for printf, which repeats its format for each argument.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(m_record)
                         .toUtf8());
        script.close();
        // Without the execute permission the script could not be started as a program. It is
        // closed first, so that its whole text is in the file.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        // The window goes before the series, the reverse of the order in which they were made.
        m_window.reset();
        m_series.reset();
        MP_UI_SetSeriesScaling(m_oldScaling);
    }
    void SetProgram(const QString& program)
    {
        // Slot and path are set in one update, so the selected slot 0 is also the one that was
        // filled. An empty string stands for no program.
        m_window->optionsWindow()->options().update(
            [&](OptionValues& v)
            {
                v.externalIndex = 0;
                v.externalPaths[0] = program;
            });
    }
    // The program's arguments once it has run, or nothing after a while.
    QStringList Arguments()
    {
        // The program runs as a process of its own, so its file may appear late: 100 waits of 20
        // ms give it about two seconds. If it never appears, open() fails and the empty list makes
        // the caller's comparison fail instead of hanging the test.
        for (int i = 0; i < 100 && !QFileInfo::exists(m_record); ++i)
            QThread::msleep(20);
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Declared first and so destroyed last: the directory is removed after the other members are
    // gone.
    QTemporaryDir m_dir;
    QString m_program;
    QString m_record;
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<HDRMainWindow> m_window;
    float m_oldScaling = 1.0f;
};

// The number goes between base name and ending, counts from 1 with two digits and leaves the case
// of the ending alone: "Bild.TIF" becomes "Bild_01.TIF" and "Bild_02.TIF".
TEST_F(ExposureSeriesExport, TheChosenPathIsWrittenAndTheFilesGoToTheProgram)
{
    SetProgram(m_program);
    QString offered;
    GUI::ScopedModalHook answer(
        [&](QDialog& d)
        {
            // The directory holds no exported file yet, so no overwrite question is expected and
            // the dialog can be taken for the file dialog without a check.
            auto& dialog = static_cast<QFileDialog&>(d);
            offered = dialog.nameFilters().join(";;");
            dialog.selectFile(m_dir.filePath("Bild.TIF"));
            return int(QDialog::Accepted);
        });
    m_window->exportExposureSeries();
    EXPECT_EQ(offered, "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)");
    const QStringList expected = {m_dir.filePath("Bild_01.TIF"), m_dir.filePath("Bild_02.TIF")};
    // The program has to receive both files, in series order and as full paths.
    EXPECT_EQ(Arguments(), expected);
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

// The questions are about the files the export writes, "Bild_01.tif" and on, not the typed name:
// no keeps the file of that name as it was and brings the dialog back with a name whose files are
// free; yes writes them.
TEST_F(ExposureSeriesExport, TheFilesItWritesAreAskedAbout)
{
    ASSERT_TRUE(TestSupport::WriteFile(m_dir.filePath("Bild_01.tif"), "mine"));
    // The order of the answers matters: "Nein" must leave the file in place, so that the second
    // round still finds something to replace.
    for (const char* answer : {"Nein", "Ersetzen"})
    {
        SCOPED_TRACE(answer);
        QStringList boxes, proposed;
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                // Questions and file dialogs reach the same hook and are told apart by their type.
                // A question is answered by clicking the button with the wanted text.
                if (auto* box = qobject_cast<QMessageBox*>(&d))
                {
                    boxes << box->text();
                    for (QAbstractButton* button : box->buttons())
                        if (button->text() == answer) button->click();
                    return box->result();
                }
                auto& dialog = static_cast<QFileDialog&>(d);
                // Read before selectFile() below, so the list holds the name the program proposed
                // and not the one the test types.
                proposed << dialog.selectedFiles().value(0);
                // The second visit ends the export. Choosing "Bild.tif" again would raise the same
                // question again.
                if (proposed.size() > 1) return int(QDialog::Rejected);
                dialog.selectFile(m_dir.filePath("Bild.tif"));
                return int(QDialog::Accepted);
            });
        m_window->exportExposureSeries();
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(
            boxes[0].startsWith(QDir::toNativeSeparators(m_dir.filePath("Bild_01.tif")) + " gibt es bereits"))
            << boxes[0].toStdString();
        if (std::string(answer) == "Nein")
        {
            EXPECT_EQ(TestSupport::ReadFile(m_dir.filePath("Bild_01.tif")), "mine");
            EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("Bild_02.tif")));
            ASSERT_EQ(proposed.size(), 2);
            // With "Bild_2" the export would write "Bild_2_01.tif" and "Bild_2_02.tif", which do
            // not exist yet.
            EXPECT_EQ(QFileInfo(proposed[1]).completeBaseName().toStdString(), "Bild_2");
        }
        else
        {
            EXPECT_EQ(proposed.size(), 1);
            EXPECT_NE(TestSupport::ReadFile(m_dir.filePath("Bild_01.tif")), "mine");
            EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("Bild_02.tif")));
        }
    }
}

// The path is passed in, so no file dialog comes up. A name without an ending and one ending in
// .jpg both leave the directory as it was.
TEST_F(ExposureSeriesExport, NothingWrittenStartsNothing)
{
    SetProgram(m_program);
    m_window->exportExposureSeries(m_dir.filePath("nodot"));
    m_window->exportExposureSeries(m_dir.filePath("Bild.jpg"));
    // Something that must not happen cannot be waited for, so a fixed pause gives a wrongly
    // started program time to leave its record.
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(m_record));
    // The full listing also catches a half-finished "arguments.txt.part" and image files under
    // unexpected names.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"program.sh"});

    // Without a program the files are written and nobody is started.
    SetProgram(QString());
    m_window->exportExposureSeries(m_dir.filePath("Tief.tiff"));
    // The second file is checked because it is the last of the two: when it exists, the export got
    // through the series.
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("Tief_02.tiff")));
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(m_record));
}
// One write succeeds and one fails while a progress run is open. The log must name the path as it
// was passed, "undo.pn8" included, even though it calls the format .png.
TEST(ImageWriterMessages, TheProgressWindowShowsTheNamePassedAndErrorsHoldIt)
{
    QTemporaryDir dir;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    const std::vector<std::uint16_t> pixels(4 * 4 * 3, 0x8000);

    HDRProgressThread run(1, 0);
    AddProgressStep(4, 0);
    const QString undo = dir.filePath("undo.pn8");
    EXPECT_TRUE(window.writeImageFile(undo, pixels.data(), 98, false, nullptr, 4, 4, QString(), nullptr));
    // The folder "gone" is never created, so this write fails for a known reason that the log has
    // to give.
    const QString missing = dir.filePath("gone/result.tiff");
    EXPECT_FALSE(
        window.writeImageFile(missing, pixels.data(), 100, false, nullptr, 4, 4, QString(), nullptr));
    QCoreApplication::processEvents();

    HDRProgressWindow* progress = run.window();
    const QString log = progress->log()->toPlainText();
    EXPECT_TRUE(log.contains(undo + " wird als 8-Bit .png gespeichert.")) << log.toStdString();
    EXPECT_TRUE(log.contains("Speichern erfolgreich"));
    EXPECT_TRUE(log.contains("Dateifehler: " + missing +
                             " konnte nicht erstellt werden: Der Ordner existiert nicht."))
        << log.toStdString();
    EXPECT_EQ(progress->highestType(), 2u);
    bool paused = false;
    // The timer must be set before finish(), which does not return while the window is held. It
    // fires during that wait, notes that the button is visible and clicks it; without the click
    // the test would not go on.
    QTimer::singleShot(200,
                       [&]
                       {
                           paused = progress->continueButton()->isVisible();
                           progress->continueButton()->click();
                       });
    run.finish();
    EXPECT_TRUE(paused);
}
} // namespace

// A single notice must be all that happens. The path is given, so only the mode can stop the
// export, and the directory listing shows that neither an image nor a record was written.
TEST_F(ExposureSeriesExport, InFilterModeOnlyTheNoticeIsShown)
{
    SetProgram(m_program);
    QStringList boxes;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return int(QDialog::Rejected);
        });
    m_window->setStartMode(QStringLiteral("FILTER"));
    m_window->exportExposureSeries(m_dir.filePath("Bild.tif"));
    m_window->setStartMode(QString());
    EXPECT_EQ(boxes, QStringList{"Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das "
                                 "Filter-Plugin versandt werden."});
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"program.sh"});
}
