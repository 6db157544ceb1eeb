/*
 * Saving and sending meet in saveResultImage(fileName, sendTo): an empty name is asked for through
 * AskResultFileName, a given one goes straight on to the checks, the calculation and the writer.
 * The send methods choose a program and an extension and pass through saveResultImageAndSendTo,
 * which builds the target name, has it written, and then starts the program or, in filter mode,
 * closes the window. Look previews, preview mode and view are shared with the docks, so they are
 * stopped or switched before the full-size result is taken and put back afterwards. A writer may
 * use another ending than the chosen name has, so questions and existence checks work on
 * ImageWriting::WrittenFileName.
 */
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/savequestions.h"
#include "tools/crop/cropwindow.h"

#include "docks/hdrpostprocessingdock.h"

#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpresetsdock.h"
#include "document/cameradescription.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagestacking.h"
#include "document/imagewriter.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"
#include "gui/combobox.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "looks/processing.h"
#include "platform/executable.h"
#include "platform/privatefolder.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>

// The result leaves the program: saved through the save dialog, handed to an external program or a
// sibling program of the family, or written back for the filter plug-in.

namespace
{
// Passed to Platform::PrivateTempFolder for the folder that takes exports not written beside the
// source; saveResultImageAndSendTo empties it of earlier images before each such export.
const QString kExportFolderName = QStringLiteral("VELORINDorvanesExport");

// std::endl flushes, so a line is out even when the program ends right after it, as it does after
// a filter-mode send.
void Log(const QString& text)
{
    std::cout << text.toLocal8Bit().constData() << std::endl;
}

// A bare name without folder or ending; callers add both. When the exposures yield no combined
// name, the translated "MyImage" takes its place, so the result is never empty through a missing
// name.
QString BaseNameOf(const CExposureSeries& series)
{
    const QString name = GetCombinedFileName(series.m_vecExposures, 30, false);
    return name.isEmpty() ? HDRMainWindow::tr("MyImage") : name;
}

// Compares through IsSameFile and not by text, since one file can be spelled in several ways. An
// empty list gives false.
bool IsOneOf(const QString& file, const QStringList& files)
{
    return std::any_of(files.begin(), files.end(), [&](const QString& f) { return IsSameFile(file, f); });
}

// The name the save dialog proposes: never a photo of the open series, whose original the user
// would lose with one key press; a free numbered name beside it instead.
QString ProposedSaveName(const QString& path, const QString& filter, const QStringList& photos)
{
    // Both derived names have to begin with path, because mid(path.size()) takes what follows it
    // as the ending: "/p/a" with "/p/a.tif" gives ".tif". If the written file is no photo of the
    // series, path goes back unchanged and without an ending.
    const QString withType = GUI::WithFilterExtension(path, filter);
    const QString written = ImageWriting::WrittenFileName(withType);
    if (!IsOneOf(written, photos)) return path;
    // Both endings are handed over, as the name with the filter's type and the file the writer
    // produces can differ in theirs.
    return FreeNameBeside(path, {withType.mid(path.size()), written.mid(path.size())});
}

// Asks before the result takes the place of a photo of the open series, saying what becomes of the
// photo; no is the default.
bool ReplacePhotoConfirmed(QWidget* parent, const QString& title, const QString& file)
{
    const QString name = QDir::toNativeSeparators(file);
    QString text;
    // The kind of directory entry decides what the user loses: behind a link or with further hard
    // links the photo survives, otherwise it is gone. The texts differ for that reason.
    switch (ReplacedEntry(file))
    {
    case EReplacedEntry::Link:
        // The two-argument arg() fills %1 and %2 in one pass, so a file name that itself contains
        // "%2" is not filled in a second time.
        text = HDRMainWindow::tr("%1 ist eine Verknüpfung auf das geöffnete Foto %2. Das Ergebnis ersetzt "
                                 "die Verknüpfung durch eine eigene Datei, das Foto selbst bleibt erhalten."
                                 "\n\nSoll die Verknüpfung ersetzt werden?")
                   .arg(name, QDir::toNativeSeparators(QFileInfo(file).canonicalFilePath()));
        break;
    case EReplacedEntry::OneOfSeveralNames:
        text = HDRMainWindow::tr("%1 ist ein Name des geöffneten Fotos, das noch weitere Namen (harte Links) "
                                 "hat. Das Ergebnis tritt unter diesem Namen an seine Stelle, unter den "
                                 "anderen Namen bleibt das Foto erhalten.\n\nSoll das Foto unter diesem "
                                 "Namen ersetzt werden?")
                   .arg(name);
        break;
    // Takes the remaining kinds, so an unforeseen one gets the strongest warning and not an empty
    // text.
    default:
        text = HDRMainWindow::tr("%1 ist das geöffnete Foto. Das Ergebnis ersetzt es, das Original geht "
                                 "verloren.\n\nSoll das Foto ersetzt werden?")
                   .arg(name);
    }
    // setDefaultYes() is not called here, unlike in the preview question of saveResultImage; a
    // hasty key press must not replace a photo.
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, HDRMainWindow::tr("Ersetzen"),
                      HDRMainWindow::tr("Nein"));
    box.exec();
    return box.isYes();
}

// Asks before the result takes the place of another file of that name, saying what becomes of it; no
// is the default.
bool ReplaceTakenNameConfirmed(QWidget* parent, const QString& title, const QString& file,
                               EReplacedEntry entry)
{
    // The same three cases as for a photo, but the entry kind comes from the caller, which has
    // already sorted out EReplacedEntry::Nothing.
    const QString name = QDir::toNativeSeparators(file);
    QString text;
    switch (entry)
    {
    case EReplacedEntry::Link:
    {
        const QFileInfo link(file);
        // QFileInfo::exists() follows the link. For a dangling one it is false and
        // canonicalFilePath() would be empty, so the recorded target is shown instead.
        const QString target = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
        text = HDRMainWindow::tr("%1 ist eine Verknüpfung auf %2. Das Ergebnis ersetzt die Verknüpfung durch "
                                 "eine eigene Datei, %2 selbst bleibt erhalten.\n\nSoll die Verknüpfung "
                                 "ersetzt werden?")
                   .arg(name, QDir::toNativeSeparators(target));
        break;
    }
    case EReplacedEntry::OneOfSeveralNames:
        text = HDRMainWindow::tr("%1 gibt es bereits, die Datei hat noch weitere Namen (harte Links). Das "
                                 "Ergebnis tritt unter diesem Namen an ihre Stelle, unter den anderen Namen "
                                 "bleibt sie erhalten.\n\nSoll die Datei unter diesem Namen ersetzt werden?")
                   .arg(name);
        break;
    default:
        text = HDRMainWindow::tr("%1 gibt es bereits. Das Ergebnis ersetzt die Datei, ihr Inhalt geht "
                                 "verloren.\n\nSoll die Datei ersetzt werden?")
                   .arg(name);
    }
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, HDRMainWindow::tr("Ersetzen"),
                      HDRMainWindow::tr("Nein"));
    box.exec();
    return box.isYes();
}

// The type of the list that names the ending (in any case), else, in a list of image types, the
// writers' own type of it that the list leaves out (".tif32", ".pn8"); empty for an ending no type
// names.
QString TypeOfEnding(const QStringList& types, const QString& ending)
{
    // Endings are compared without their dot, in the form QFileInfo::suffix() delivers; "TIF"
    // therefore matches a type that lists "tif".
    const auto naming = [&](const QString& type)
    { return GUI::FilterExtensions(type).contains(ending, Qt::CaseInsensitive); };
    if (ending.isEmpty()) return {};
    // The list's own types go first, so a writers' type is taken only for an ending the offered
    // list does not cover.
    if (const auto found = std::find_if(types.begin(), types.end(), naming); found != types.end())
        return *found;
    // Tells whether a filter entry belongs to the image writers. BranchOf expects a name with a
    // dot, which the bare extension lacks, so it is put in front.
    const auto imageType = [](const QString& type)
    {
        const QStringList extensions = GUI::FilterExtensions(type);
        return std::any_of(
            extensions.begin(), extensions.end(),
            [](const QString& extension)
            { return ImageWriting::BranchOf(QLatin1Char('.') + extension) != ImageWriting::EBranch::None; });
    };
    // A list without a single image type belongs to another kind of file; an image type must not
    // slip into it merely because its ending was typed.
    if (!std::any_of(types.begin(), types.end(), imageType)) return {};
    for (unsigned i = 0; i < unsigned(kStackFormatCount); ++i)
        if (const QString type = StackFormatFilter(i); naming(type)) return type;
    return {};
}

// Fixed-width fields keep names sortable by time: 9:07:02 gives the tail "_090702". Date and time
// come from one reading of the clock, so a call around midnight cannot pair the old day with the
// new time.
QString TimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}
} // namespace

// A null series gives an empty list, and exposures that are null or have no path are left out.
// With an empty list the photo question never comes up, but other taken names are still asked
// about.
QStringList PhotoFilesOf(const CExposureSeries* series)
{
    QStringList files;
    if (series)
        for (const CExposure* exposure : series->m_vecExposures)
            if (exposure && !exposure->GetFilePath().isEmpty()) files << exposure->GetFilePath();
    return files;
}

// The photo check goes first because its text warns of losing the original, which the general
// question does not say. A free name passes without a question. True means that the file may be
// written.
bool ResultWriteConfirmed(QWidget* parent, const QString& title, const QString& written,
                          const QStringList& photos)
{
    if (IsOneOf(written, photos)) return ReplacePhotoConfirmed(parent, title, written);
    const EReplacedEntry entry = ReplacedEntry(written);
    return entry == EReplacedEntry::Nothing || ReplaceTakenNameConfirmed(parent, title, written, entry);
}

// Repeats the dialog until the replacing of all files behind the chosen name is agreed to, or the
// user cancels, which returns an empty string. What comes back is the name as chosen, not the
// written one; a caller whose written callback changes the name has to apply the same change
// itself.
QString AskResultFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                          QString* selectedFilter, const QStringList& photos, const WrittenFilesOf& written)
{
    // Stands in when the caller does not want the selected type, so the loop can read and set type
    // without null checks.
    QString ownType;
    QString& type = selectedFilter ? *selectedFilter : ownType;
    QStringList types = filter.split(QStringLiteral(";;"));
    for (QString proposed = start;;)
    {
        // A remembered or typed type the list leaves out (a 32-bit one) is offered all the same: the
        // dialog would otherwise show, and give the name, the list's first type.
        if (!type.isEmpty() && !types.contains(type)) types << type;
        // The callback accepts each name, as the replace questions follow below: they need the
        // files the writers will produce, which the dialog does not know.
        const QString chosen = GUI::GetSaveFileName(parent, title, proposed, types.join(QStringLiteral(";;")),
                                                    &type, [](const QString&) { return true; });
        if (chosen.isEmpty()) return chosen;
        const QStringList files =
            written ? written(chosen) : QStringList{ImageWriting::WrittenFileName(chosen)};
        // all_of stops at the first no, so the remaining files are not asked about. Files agreed
        // to before it are not touched either, since another name is asked for.
        if (std::all_of(files.begin(), files.end(),
                        [&](const QString& file)
                        { return ResultWriteConfirmed(parent, title, file, photos); }))
            return chosen;
        const QFileInfo declined(chosen);
        // completeBaseName() cuts off the last suffix only: "/p/a.b.tif" gives the stem "/p/a.b".
        const QString stem = declined.path() + QLatin1Char('/') + declined.completeBaseName();
        // The writers derive their files from the chosen name by its ending: each starts with the stem.
        QStringList endings;
        // Collects the typed ending and those of the files to be written, so the next proposal can
        // be free for all of them. With the stem "/p/a.b", a file "/p/a.b.tif" contributes ".tif".
        if (!declined.suffix().isEmpty()) endings << QLatin1Char('.') + declined.suffix();
        for (const QString& file : files)
            endings << file.mid(stem.size());
        proposed = FreeNameBeside(stem, endings);
        // The name that comes back keeps the type that was typed or chosen.
        if (const QString typed = TypeOfEnding(types, declined.suffix()); !typed.isEmpty())
        {
            // The proposal is built from the stem and has no ending yet. It gets the typed one
            // back only if a type names it; otherwise the type selected in the dialog stays in
            // charge.
            proposed += QLatin1Char('.') + declined.suffix();
            type = typed;
        }
    }
}

// A negative index means no format. It is caught before the cast, which would turn -1 into a huge
// unsigned number.
QString HDRMainWindow::SaveFormatFilter(int index)
{
    return index < 0 ? QString() : StackFormatFilter(static_cast<unsigned>(index));
}

// saveResultImage takes a result below zero as "no such format" and then leaves the remembered
// format alone.
int HDRMainWindow::SaveFormatIndex(const QString& fileName)
{
    return StackFormatIndexForName(fileName);
}

// The number is the saveFormat of the options, as both callers pass it. Values other than 0 and 1
// fall through to ".tiff", so the extension is never empty.
QString HDRMainWindow::ExportExtension(int saveFormat)
{
    if (saveFormat == 0) return QStringLiteral(".tif");
    if (saveFormat == 1) return QStringLiteral(".jpg");
    return QStringLiteral(".tiff");
}

void HDRMainWindow::bringToFront()
{
    activateWindow();
    raise();
}

// The empty name makes the other overload ask for one. Its return value is dropped here, as
// failures have already been shown by then.
void HDRMainWindow::saveResultImage()
{
    saveResultImage(QString(), false);
}

// Order matters: previews stop, the name is settled, preview mode is left, the result is
// calculated, resized for the plug-in if needed and written, then view and previews come back.
// Returns true only when the writer succeeded; a cancelled dialog gives false without a message.
bool HDRMainWindow::saveResultImage(const QString& givenFileName, bool sendTo)
{
    // Taken once, so that stopping and restarting follow the same decision even if the action's
    // state changes during the dialogs. Each return below has to run restartPreviews first, or the
    // previews stay stopped.
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    const auto restartPreviews = [&]
    {
        // While the program ends, no new preview work is started.
        if (lookStage && m_pPresetsDockWidget && !MP_UI_GetEnding())
            m_pPresetsDockWidget->refreshPreviews(true);
    };
    if (lookStage) m_pPresetsDockWidget->stopPreviews();
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->saveOptimizerTrends();

    const CExposure* master = m_pExposureSeries ? m_pExposureSeries->GetMaster() : nullptr;
    if (!master)
    {
        // With sendTo set, a missing picture stays silent and the caller sees only false.
        if (!sendTo) showSaveFailure(tr("Es ist kein Bild geöffnet, es gibt nichts zu speichern."));
        restartPreviews();
        return false;
    }

    const QString stored = GetLastSaveFormatValue(QStringLiteral("lastSavedFormat"));
    // Nothing remembered yet means format 1. Otherwise the text is read as a number: "3" gives 3,
    // and text that is no number gives 0, as toUInt() does.
    const int rememberedIndex = stored.isEmpty() ? 1 : int(stored.toUInt());

    QString fileName = givenFileName;
    SCropWindowResult crop;
    if (fileName.isEmpty())
    {
        // Crop, caption and target size are chosen before the file name.
        if (m_pCropWindow && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible() &&
            m_pOptionsWindow && m_pOptionsWindow->options().values().autoSaveImageCropWindow)
        {
            // Shown only when the name is still to be asked for, so sent results are never cropped
            // here. Cancelling it ends the whole save, before a file name was chosen.
            crop = m_pCropWindow->Show(0);
            if (crop.bCancelled)
            {
                restartPreviews();
                return false;
            }
        }
        // The dialog writes the selected type back into this variable, and withKnownType reads it
        // by reference. It must therefore stay alive and be the same object for both.
        QString filter = SaveFormatFilter(rememberedIndex);
        const QString resultsFolder = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        // A first save has no remembered folder: propose the photo's own folder (or the home
        // folder), never the root of the file system.
        const QString folder = ProposedDialogFolder(resultsFolder, master->GetFilePath());
        const QStringList photos = PhotoFilesOf(m_pExposureSeries);
        const QString proposed =
            ProposedSaveName(folder + QLatin1Char('/') + BaseNameOf(*m_pExposureSeries), filter, photos);
        // The writers choose the format by the extension: a name they do not know gets the extension
        // of the type selected in the dialog.
        const auto withKnownType = [&filter](const QString& chosen)
        {
            return ImageWriting::BranchOf(chosen) == ImageWriting::EBranch::None
                       ? GUI::WithFilterExtension(chosen, filter)
                       : chosen;
        };
        // The callback runs the chosen name through withKnownType too, so the replace question is
        // about the very file that is written later. Without that, a name typed with no ending
        // would be checked as a different file.
        fileName = AskResultFileName(
            this, tr("Ergebnisbild speichern"), proposed, m_sImageSaveFilter, &filter, photos,
            [&](const QString& chosen)
            { return QStringList{ImageWriting::WrittenFileName(withKnownType(chosen))}; });
        if (fileName.isEmpty())
        {
            restartPreviews();
            return false;
        }
        // The folder is remembered only when the options set no results folder, which would take
        // precedence anyway in the proposal.
        if (resultsFolder.isEmpty() && !sendTo)
            SetLastSaveFormatValue(fileName, QStringLiteral("lastDialogPath"), true);
        fileName = withKnownType(fileName);
    }
    // Also covers a name that was given and so never passed the dialog. Checked before the
    // calculation, which can take long.
    if (ImageWriting::BranchOf(fileName) == ImageWriting::EBranch::None)
    {
        showSaveFailure(tr("%1 kann nicht gespeichert werden: die Endung nennt kein Bildformat.")
                            .arg(QDir::toNativeSeparators(fileName)));
        restartPreviews();
        return false;
    }
    // A send uses the export format from the options and must not change what the next save dialog
    // proposes. A name outside the known formats has a negative index and is not remembered.
    if (!sendTo)
        if (const int index = SaveFormatIndex(fileName); index >= 0)
            SetLastSaveFormatValue(QString::number(index), QStringLiteral("lastSavedFormat"), false);

    // A file holds the full image: leave the preview mode for the save. The view goes on showing the
    // preview picture at the user's zoom all the while.
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    bool previewLeft = false;
    bool viewWasFit = false;
    // The flag is set only for the length of the toggle, and the rollback object resets it on
    // leaving, also by an exception.
    const auto togglePreviewMode = [&]
    {
        const QScopedValueRollback<bool> hold(m_bViewHeldForSave, true);
        previewButton->toggle();
    };
    // May be called on each way out, as it does nothing unless the preview mode was left here. The
    // mode goes back first and the stored view after it; fit to screen comes last because it
    // replaces the restored zoom.
    const auto returnToPreview = [&]
    {
        if (!previewLeft) return;
        togglePreviewMode();
        m_pImagePreview->restoreViewState();
        if (viewWasFit) m_pImagePreview->setFitToScreen();
    };
    // At a series scaling of 1.0 the preview already has full size, so there is nothing to
    // recalculate and no question to ask.
    if (previewButton && previewButton->isChecked() && MP_UI_GetSeriesScaling() < 1.0f)
    {
        // A chosen target size is a size of the full image.
        bool leave = (m_pOptionsWindow && m_pOptionsWindow->options().values().autoSaveImagePreviewMode) ||
                     crop.CropData.bScaled;
        if (!leave)
        {
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                              sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                     : tr("Preview-Modus! Neu berechnen?"),
                              tr("Ja"), tr("Nein"));
            box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box.setDefaultYes();
            box.exec();
            leave = box.isYes();
        }
        if (leave)
        {
            // Fit state and view are read before the toggle, while they still describe what the
            // user was looking at.
            viewWasFit = m_pImagePreview->fitButton() && m_pImagePreview->fitButton()->isChecked();
            m_pImagePreview->saveViewState();
            togglePreviewMode();
            previewLeft = true;
        }
    }
    // Since the first stop, dialogs and the mode change may have run, so the previews are stopped
    // once more before the full-size calculation begins.
    if (lookStage) m_pPresetsDockWidget->stopPreviews();

    int width = 0;
    int height = 0;
    // The visible stage decides what is saved: the merged series while its dock is shown, the look
    // result otherwise. isHidden() is false for a dock that was not explicitly hidden, even if its
    // window is minimized.
    const bool hdrStage = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    // The look result has its own size, which need not be the series' one.
    const std::uint16_t* data = hdrStage ? getSeriesResult(width, height) : getResultImage(width, height);

    // The filter plug-in takes its result back only at the size of the picture it handed over, which
    // loading scaled into the working limits: the result goes back to that size.
    std::unique_ptr<std::uint16_t[]> pluginSized;
    QString pluginFailure;
    if (data && width > 0 && height > 0 && sendTo && isFilterMode())
    {
        // The handed-over size is stored in the master. Without it the result cannot be fitted, so
        // that is treated as a failure and nothing is returned at a wrong size.
        const int fw = master->m_iFileWidth, fh = master->m_iFileHeight;
        if (fw <= 0 || fh <= 0)
            pluginFailure =
                tr("Die Größe des Bildes, das das Filter-Plugin übergeben hat, ist nicht bekannt.");
        else if (fw != width || fh != height)
        {
            // Three 16-bit values per pixel: 6000 x 4000 needs 72,000,000 values, or 144 MB. The
            // factors are widened first, as 30000 x 30000 x 3 would already exceed an int. nothrow
            // turns a lack of memory into the message below.
            pluginSized.reset(new (std::nothrow) std::uint16_t[std::size_t(fw) * std::size_t(fh) * 3]);
            if (!pluginSized ||
                MP_MT_ScaleImage(float(fw), float(fh), float(fw), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height), data, pluginSized.get()) != MP_SUCCESS)
                pluginFailure =
                    tr("Für das Ergebnis in der Größe %1 x %2 steht nicht genug Arbeitsspeicher zur "
                       "Verfügung.")
                        .arg(fw)
                        .arg(fh);
            else
            {
                // From here on data points into pluginSized, which is declared at function level
                // so that it outlives the writing. Width and height change along with it, since
                // the writer reads the buffer by them.
                data = pluginSized.get();
                width = fw;
                height = fh;
            }
        }
    }

    bool written = false;
    QString reason; // why the writer failed, taken before the previews run again
    // Both restoring steps run by hand here, because this return skips the common end of the
    // method.
    if (!pluginFailure.isEmpty())
    {
        showSaveFailure(tr("Das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.") +
                        QStringLiteral("\n") + pluginFailure);
        returnToPreview();
        restartPreviews();
        return false;
    }
    // A stopped calculation (the session's end stops one that takes long) left part of a result.
    // A merge stopped by the program's end leaves its abort set, under which the writer's steps
    // would not run: nothing is written then either.
    if (data && ((!hdrStage && LastFullSizeRunStopped()) || MP_UI_GetAbort() == 1))
    {
        // A null pointer skips the write block, and the common failure path then shows this
        // reason. The stop of a look calculation is asked for only outside the series stage; the
        // abort flag counts in both.
        data = nullptr;
        reason = tr("Die Berechnung wurde abgebrochen, das Ergebnis ist unvollständig.");
    }
    if (data && width > 0 && height > 0)
    {
        recordStatistic(QStringLiteral("m_iImagesSaved"), 1);
        // The object lives to the end of this block, so it is gone before the view returns and
        // before a failure box opens.
        HDRProgressThread run(1, 0);
        AddProgressStep(4, 0);
        SetProgressText(4, tr("Speichern wird vorbereitet."), 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        SCropData& chosen = crop.CropData;
        // Without a crop, a caption or a target size the writer gets a null pointer and takes the
        // picture as it is. One of the three is enough to pass the whole record on.
        const bool useCrop = chosen.bCropped || !chosen.strText.isEmpty() || chosen.bScaled;
        written = writeImageFile(fileName, data, 100, hdrStage, nullptr, width, height, master->GetFilePath(),
                                 useCrop ? &chosen : nullptr);
        if (!written) reason = ImageWriting::LastSaveFailure();
    }
    // View and previews are back before the failure box opens, so the user is not left with a
    // changed view behind it.
    returnToPreview();
    restartPreviews();
    if (!written)
    {
        showSaveFailure(tr("%1 konnte nicht gespeichert werden.").arg(QDir::toNativeSeparators(fileName)) +
                        (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
    }
    return written;
}

// Other methods hand over complete, translated text, which may hold several lines.
void HDRMainWindow::showSaveFailure(const QString& text)
{
    // The program ends and nobody reads a box: the log says it.
    if (MP_UI_GetEnding())
    {
        std::cout << text.toLocal8Bit().constData() << std::endl;
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Ergebnisbild speichern"), text, QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

void HDRMainWindow::showExampleExportRefusal()
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                      tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

// Writes the result for another program and hands it on. True says that the file was written;
// whether the program came up is not part of the answer. In filter mode the program, folder and
// extension play no part, as the job prescribes the result file.
bool HDRMainWindow::saveResultImageAndSendTo(const QString& program, bool useSourceFolder,
                                             const QString& extensionIn)
{
    const CExposure* master = m_pExposureSeries ? m_pExposureSeries->GetMaster() : nullptr;
    if (!master) return false;

    QString baseName = BaseNameOf(*m_pExposureSeries);
    QString extension = extensionIn;
    QString folder = Platform::PrivateTempFolder(kExportFolderName);
    if (useSourceFolder && !isFilterMode())
    {
        // A known source path takes precedence over the master's file. The cut keeps the trailing
        // slash, "/p/x/a.tif" giving "/p/x/", because folder and name are later joined without a
        // separator.
        const QString masterPath = m_sSourcePath.isEmpty() ? master->GetFilePath() : m_sSourcePath;
        folder = masterPath.left(masterPath.lastIndexOf(QLatin1Char('/')) + 1);
        Log(QStringLiteral("MasterPath: ") + folder);
        if (m_pOptionsWindow)
        {
            // Prefix and suffix apply only beside the source: "pre" and "suf" turn "img" into
            // "pre_img_suf". An empty one adds no underscore.
            const QString prefix = m_pOptionsWindow->getExportPrefix();
            const QString suffix = m_pOptionsWindow->getExportSuffix();
            if (!prefix.isEmpty()) baseName = prefix + QLatin1Char('_') + baseName;
            if (!suffix.isEmpty()) baseName = baseName + QLatin1Char('_') + suffix;
        }
        Log(QStringLiteral("MasterName: ") + baseName);
    }
    else if (!isFilterMode())
    {
        // The folder sits in the shared temporary folder: only a folder of this user's own is used,
        // never one that someone else prepared.
        if (!Platform::EnsurePrivateFolder(folder))
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Export nicht möglich"),
                              tr("Der Exportordner kann nicht sicher verwendet werden:") +
                                  QStringLiteral("\n") + folder,
                              QString(), tr("Ok"));
            box.exec();
            return false;
        }
        // Clears earlier exports, and only in this private folder; the branch for the source
        // folder never deletes. QDir::System lists dangling links as well. A file that cannot be
        // removed stays, and the time stamp below then avoids its name.
        QDir dir(folder);
        const QStringList old = dir.entryList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                              QDir::Files | QDir::System, QDir::Name);
        for (const QString& name : old)
            if (dir.remove(name)) Log(QStringLiteral("Remove File: ") + dir.filePath(name));
    }

    QString target;
    if (isFilterMode())
    {
        // Checked when the job was read; a job without a valid result file wrote nothing.
        if (m_sPluginResultPath.isEmpty()) return false;
        target = m_sPluginResultPath;
    }
    else
    {
        // Existence is tested on the name the writer will really use. If it is taken, the stamp
        // goes before the extension, as in "img" + stamp + ".tif", so a send needs no replace
        // question.
        const QString check = ImageWriting::WrittenFileName(folder + baseName + extension);
        target = QFileInfo::exists(check) ? folder + baseName + TimeStamp() + extension
                                          : folder + baseName + extension;
    }

    const bool written = saveResultImage(target, true);
    // The program must be given the file as it stands on disk, whose ending can differ from the
    // requested one.
    target = ImageWriting::WrittenFileName(target);
    // Nothing written, nothing to hand on: the plug-in keeps waiting and the user keeps the result.
    if (!written) return false;
    recordStatistic(QStringLiteral("m_iImagesExported"), 1);

    if (isFilterMode())
    {
        // Set before close(), so that closing already finds the result marked as unmodified, as it
        // has been handed back.
        MP_UI_SetResultModified(0);
        Log(QStringLiteral("HDRMainWindow::exit()"));
        close();
        return true;
    }
    StartDetachedProcess(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(target)});
    return true;
}

// Also the way back to the plug-in: in filter mode no program is needed, so an empty path is
// accepted. The menu action refuses that mode before it gets here.
void HDRMainWindow::sendResultImageTo()
{
    if (m_bExampleProject)
    {
        showExampleExportRefusal();
        return;
    }
    if (!m_pOptionsWindow) return;
    QString program = m_pOptionsWindow->getExternalProgramPath();
    if (program.isEmpty() && !isFilterMode())
    {
        // The options window asks for the selected slot's program and keeps it.
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        // Read again after the window has applied its values. If it is still empty, no program was
        // chosen and the send ends without a message.
        program = m_pOptionsWindow->getExternalProgramPath();
        if (program.isEmpty()) return;
    }
    const OptionValues values = m_pOptionsWindow->options().values();
    saveResultImageAndSendTo(program, values.useOriginalPath, ExportExtension(values.saveFormat));
}

// Slots count from 0. The chosen slot is not set back afterwards, so it remains the selected one
// for a later plain send.
void HDRMainWindow::sendResultImageToNo(int slot)
{
    if (m_pOptionsWindow) m_pOptionsWindow->setExternalIndex(slot);
    sendResultImageTo();
}

// Guards the menu entry: sendResultImageTo would otherwise carry out the plug-in's return and
// close the window.
void HDRMainWindow::sendResultImageToAction()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(5);
        return;
    }
    sendResultImageTo();
}

// Defines one argument-free method per menu entry, as an action passes no slot number. Entries
// count from 1 and slots from 0: n = 3 defines sendResultImageToNo3Action, which sends to slot 2.
// A further entry needs a use below and a declaration in the class.
#define VELORIN_SEND_TO_ACTION(n)                                                                            \
    void HDRMainWindow::sendResultImageToNo##n##Action()                                                     \
    {                                                                                                        \
        if (isFilterMode())                                                                                  \
        {                                                                                                    \
            showFilterPluginModeInfo(5);                                                                     \
            return;                                                                                          \
        }                                                                                                    \
        sendResultImageToNo(n - 1);                                                                          \
    }
VELORIN_SEND_TO_ACTION(1)
VELORIN_SEND_TO_ACTION(2)
VELORIN_SEND_TO_ACTION(3)
VELORIN_SEND_TO_ACTION(4)
VELORIN_SEND_TO_ACTION(5)
VELORIN_SEND_TO_ACTION(6)
VELORIN_SEND_TO_ACTION(7)
VELORIN_SEND_TO_ACTION(8)
VELORIN_SEND_TO_ACTION(9)
VELORIN_SEND_TO_ACTION(10)
VELORIN_SEND_TO_ACTION(11)
VELORIN_SEND_TO_ACTION(12)
#undef VELORIN_SEND_TO_ACTION

void HDRMainWindow::sendResultImageToSourceApplication()
{
    // The slots are fixed numbers here, so they have to agree with the order the options window
    // uses. The comparison is exact and case-sensitive; an unknown application leaves -1 and
    // nothing is sent.
    int slot = -1;
    if (m_sSourceApplication == QLatin1String("Photoshop"))
        slot = 1;
    else if (m_sSourceApplication == QLatin1String("Lightroom"))
        slot = 2;
    else if (m_sSourceApplication == QLatin1String("Photoshop Elements"))
        slot = 3;
    if (slot < 0) return;

    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    const bool previewOn = previewButton && previewButton->isChecked();
    if (m_pImagePreview) m_pImagePreview->saveViewState();
    // Leaving the preview mode beforehand means that saveResultImage finds the button unchecked,
    // asks no question and restores nothing itself. That is why the view is saved and restored
    // around the call.
    if (previewOn) previewButton->toggle();
    sendResultImageToNo(slot);
    // A filter-mode send closed the window; the view is restored all the same.
    if (previewButton && previewButton->isChecked() != previewOn) previewButton->toggle();
    if (m_pImagePreview) m_pImagePreview->restoreViewState();
}

// The combo box index is used directly in m_vSiblingPrograms, so both must have the same order. An
// index of -1, which an empty box reports, ends the send. Without an options window the default
// option values apply.
void HDRMainWindow::sendResultImageToDorvanes()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_bExampleProject)
    {
        showExampleExportRefusal();
        return;
    }
    if (!dorvanesComboBox) return;
    const int index = dorvanesComboBox->currentIndex();
    if (index < 0 || index >= m_vSiblingPrograms.size()) return;
    const OptionValues values = m_pOptionsWindow ? m_pOptionsWindow->options().values() : OptionValues();
    saveResultImageAndSendTo(m_vSiblingPrograms[index], values.useOriginalPath,
                             ExportExtension(values.saveFormat));
}

// The index passed by the signal is ignored, as writeSelectedExternal reads the current one from
// the box.
void HDRMainWindow::SelectedDorvanesComboBoxChanged(int)
{
    writeSelectedExternal();
}

// Stores the name and not the index, because an index shifts when the list of found programs
// changes. The file name is appended directly, so m_sUserDataPath has to end with a separator.
void HDRMainWindow::writeSelectedExternal()
{
    if (!dorvanesComboBox || m_vSiblingNames.isEmpty()) return;
    const int index = dorvanesComboBox->currentIndex();
    if (index < 0 || index >= m_vSiblingNames.size()) return;
    QSettings settings(m_sUserDataPath + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Selected"), m_vSiblingNames[index]);
}

// Reads one record per .ini file, sorts them and appends the startable ones. The two lists are not
// cleared here, and they grow in step, so an index into one fits the other if they had equal
// lengths before.
void HDRMainWindow::LoadAllDorvanesSeriesIniInformation(const QString& folder, QStringList& names,
                                                        QStringList& programs)
{
    struct SRecord
    {
        int family;
        int version;
        QString name;
        QString application;
    };
    std::vector<SRecord> records;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
    {
        const QSettings ini(dir.filePath(file), QSettings::IniFormat);
        // A missing key yields 0 or an empty text and does not stop the reading. Such a record
        // drops out later if it has no application path.
        records.push_back({ini.value(QStringLiteral("Version_Family")).toInt(),
                           ini.value(QStringLiteral("Version_Version")).toInt(),
                           ini.value(QStringLiteral("Display_Name")).toString(),
                           ini.value(QStringLiteral("Application")).toString()});
    }
    // Ascending family, descending edition, file name order kept among equals.
    std::stable_sort(records.begin(), records.end(),
                     [](const SRecord& a, const SRecord& b)
                     { return a.family != b.family ? a.family < b.family : a.version > b.version; });
    Log(QString(61, QLatin1Char('_')));
    Log(QStringLiteral("Looking for installed Dorvanes products"));
    for (const SRecord& record : records)
    {
        // Records outside the range are skipped, not corrected: a version of 0 to 4 passes, 5 does
        // not.
        if (record.family < 0 || record.version < 0 || record.version > 4) continue;
        if (record.family == 7 && record.version == 3) continue; // this program
        // The file tested is the file started.
        const QFileInfo program(record.application);
        // A folder, an empty path or a file without the right to execute is left out, so the list
        // does not offer programs that are no longer there.
        if (!program.isFile() || !program.isExecutable()) continue;
        names << record.name;
        programs << record.application;
        Log(record.name);
    }
    Log(QString(61, QLatin1Char('_')));
}
