/*
 * Runs the main window's longer operations on whole image sets: rating the shots of the loaded
 * series and switching poor ones off, removing shots of little weight, computing a new series from
 * the displayed image, and averaging chosen frames into one picture. The analysis and the removal
 * work on the global current series, the other two on the member series and on files. The four
 * large methods ask in modal boxes first, compute inside a block that holds a progress run, and
 * log to the console. Shared state changed for a run, such as preview mode, the dynamics slider or
 * the luminance weights, is put back afterwards, so a new early return has to restore it too.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "document/cameradescription.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagefile.h"
#include "document/imagestacking.h"
#include "document/imagewriter.h"
#include "document/jobpool.h"
#include "document/rawdevelopment.h"
#include "document/seriestools.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/grey16.h"
#include "engine/image/measure.h"
#include "engine/masks/detailmap.h"
#include "engine/opencl/openclmanager.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "mainwindow/savequestions.h"
#include "services/dialogmemory.h"
#include "services/programsettings.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

// The series tools: analysis report, significance check, synthetic series and image stacking. The
// measures and rules live in the document layer; here are the boxes, dialogs and progress runs.

namespace
{
// The name of a shot of the synthetic series for the name chosen in the dialog.
QString ShotPath(const QString& chosen, int shot)
{
    // Splits at the last dot: "out.tiff" with shot 2 passes "out", 2 and "tiff" on, while a name
    // without a dot passes an empty extension. The replace question and the write loop of
    // createExposureSeries both build their names here, so the user is asked about the same files
    // that are written later.
    const int dot = chosen.lastIndexOf('.');
    return dot >= 0 ? SyntheticShotPath(chosen.left(dot), shot, chosen.mid(dot + 1))
                    : SyntheticShotPath(chosen, shot, QString());
}

// The translation context for SeriesText. It differs from the context of tr(), so a text moved
// from one call to the other is looked up in another place and can lose its translation.
const char* const kSeriesContext = "CExposureSeries";
const char* const kSeparator = "------------------------------------ \r\n";

// The German key is both the lookup key and the fallback: translate() returns it unchanged when no
// translation is found. A key therefore has to match its translation entry character for
// character.
QString SeriesText(const char* key)
{
    return QCoreApplication::translate(kSeriesContext, key);
}

QString TitleText(const char* key)
{
    return QCoreApplication::translate("ProgressWindowTitle", key);
}

// Reads the setting afresh on each call. Callers rely on that to see whether a click on the
// preview button really changed the mode.
bool PreviewModeOn()
{
    return ProgramSettings::instance()->m_bPreviewMode;
}

// A parentless question box of the series tools with the choice-box style.
void StyleChoiceBox(QMessageBox& box, int buttonWidth, int buttonHeight)
{
    box.setStyleSheet(GUI::ReplaceStyleTokens(SeriesChoiceBoxStyle(buttonWidth, buttonHeight)));
}

// Adds the cancel button and makes it the escape button, so that pressing Escape or closing the
// box reports the same clickedButton() as a click on it. Callers then need only one comparison to
// notice a refusal.
QPushButton* AddCancel(QMessageBox& box, const QString& text)
{
    QPushButton* cancel = box.addButton(text, QMessageBox::RejectRole);
    HDRMainWindow::styleCancelButton(cancel);
    box.setEscapeButton(cancel);
    return cancel;
}

// Returns null instead of throwing when memory runs out, so each caller has to test the result.
// The elements of these plain number types are left uninitialised and must be filled before they
// are read.
template <typename T> std::unique_ptr<T[]> TryAllocate(std::size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}
} // namespace

// Measures the shots at full size in a first pass, judges the active ones in a second, then offers
// to switch off the flagged ones. Shots are only deactivated here, never removed, so
// resetAnalyseExposureSeries() can bring them back.
void HDRMainWindow::analyseExposureSeries()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (!series) return;
    // These values apply when there is no exposure dock; otherwise the dock is handed their
    // addresses and can replace them.
    float tolerance = 0.25f, dark = 0.02f, bright = 0.9f;
    if (HDRExposureDockWidget* dock = exposureDock())
        dock->GetAnalyseExposureValues(&tolerance, &dark, &bright);

    // The mode is remembered because the measuring below uses the full-size images and is done
    // with preview mode off. The toggle clicks the real button and does nothing when the preview
    // or its button is absent, which is why later code compares the actual mode with this value
    // instead of assuming that the click worked.
    const bool previewWas = PreviewModeOn();
    auto togglePreview = [this]
    {
        if (m_pImagePreview && m_pImagePreview->previewModeButton())
            m_pImagePreview->previewModeButton()->click();
    };
    if (previewWas) togglePreview();

    const int w = series->m_iWidth, h = series->m_iHeight;
    // The cast comes before the multiplication so that the product is formed in size_t: 50000 x
    // 50000 is 2,500,000,000, more than a 32-bit int holds. A width or height that is not positive
    // gives 0, no buffers, and the early way out below.
    const std::size_t pixels = w > 0 && h > 0 ? static_cast<std::size_t>(w) * h : 0;
    std::unique_ptr<std::uint16_t[]> grey = pixels ? TryAllocate<std::uint16_t>(pixels) : nullptr;
    std::unique_ptr<std::uint16_t[]> detail = pixels ? TryAllocate<std::uint16_t>(pixels) : nullptr;
    // Brings the window back in step by one of two ways: if the mode still differs from the one at
    // the start, the button is clicked again; otherwise the fusion is recalculated directly.
    auto finish = [&]
    {
        if (PreviewModeOn() != previewWas)
            togglePreview();
        else
            recalcFusion(true, false);
    };
    if (!grey || !detail)
    {
        finish();
        return;
    }

    // Fills grey from the image and then detail from grey, so the two calls cannot change places.
    // Both buffers are shared by all calls: a result has to be used before the next image is
    // mapped.
    auto makeMaps = [&](const std::uint16_t* image)
    {
        Params p{};
        p.loopstep = 1;
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.kernel_exponent = 2.0f;
        MP_MT_CalcGrey16Luminance(image, nullptr, grey.get(), w, h, &p);
        MP_MT_CalcDetailMap(0.25f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), w, h, grey.get(), detail.get(), &p);
    };

    const QVector<CExposure*>& exposures = series->m_vecExposures;
    const int n = static_cast<int>(exposures.size());
    // Starts as the whole image, which stays in force when the series has no master or the master
    // has no pixels. Otherwise the master's most detailed area is used for all shots, so that
    // their sharpness values describe the same part of the frame and can be compared.
    SDetailRectangle rect{0, 0, w, h};
    if (CExposure* master = series->GetMaster(); master && master->m_pImage)
    {
        makeMaps(master->m_pImage);
        rect = FindMostDetailedRectangle(detail.get(), w, h);
    }
    std::printf("%s", kSeparator);
    std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.x0, rect.y0, rect.x1, rect.y1);

    std::vector<SAnalysedExposure> entries;
    {
        // The progress run lives in its own block, so it is destroyed before the result box opens.
        HDRProgressThread run(1, 0);
        AddProgressStep(37, 0);
        SetProgressWindowTitle(TitleText("Belichtungsreihe analysieren"));
        std::printf("%s", kSeparator);
        for (int i = 0; i < n; ++i)
        {
            CExposure* e = exposures[i];
            if (!e->m_bSynthetic && e->m_pImage)
            {
                // The entry keeps the position in the series, because synthetic shots and shots
                // without pixels are left out. With shot 1 of 0, 1, 2 synthetic, entries[1] has
                // index 2, and only that index may be used on exposures later.
                SAnalysedExposure entry;
                entry.index = i;
                entry.active = e->m_bActive;
                entry.fileName = e->GetFileName();
                makeMaps(e->m_pImage);
                // Reads the detail map that makeMaps() has just written for this same shot;
                // without that call it would be weighted by the previous shot's details.
                entry.sharpness = CalcRegionSharpness16(e->m_pImage, detail.get(), w, h, rect.x0, rect.x1,
                                                        rect.y0, rect.y1);
                entry.luminance = MP_MT_LuminanceHistogram(w, h, e->m_pImage);
                std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, entry.sharpness, entry.luminance);
                entries.push_back(entry);
            }
            // Skipped shots count as well, so the bar reaches 1 after the last one. An empty
            // series never enters the loop, so n is not 0 in this division.
            SetProgressFraction(37, static_cast<float>(i + 1) / static_cast<float>(n));
        }
        std::printf("%s", kSeparator);
        // A second pass is needed because the sharpness verdict is given the whole list: a shot is
        // judged among the others, so all of them must have been measured first.
        for (int k = 0; k < static_cast<int>(entries.size()); ++k)
        {
            SAnalysedExposure& entry = entries[static_cast<std::size_t>(k)];
            if (!entry.active) continue;
            std::printf("%03d: %s", entry.index + 1, entry.fileName.toLocal8Bit().constData());
            entry.luminanceVerdict = LuminanceVerdict(entry.luminance, dark, bright);
            // The verdict runs from -2 (very dark) to 2 (very bright) and is shifted by 2 to index
            // this table: -1 gives entry 1, " - dunkel", and 0 gives the empty text in the middle.
            // A further verdict level needs a further entry here.
            static const char* const kLum[] = {" - sehr dunkel", " - dunkel", "", " - hell", " - sehr hell"};
            std::printf("%s", kLum[entry.luminanceVerdict + 2]);
            entry.sharpnessVerdict = SharpnessVerdict(entries, k, tolerance);
            if (entry.sharpnessVerdict == 2) std::printf(" - unscharf");
            if (entry.sharpnessVerdict == 1) std::printf(" - leicht unscharf");
            std::printf(" \r\n");
        }
    }
    // Preview mode is put back before the question, so the user decides while looking at the
    // accustomed view. In the normal case finish() then finds the mode unchanged and recalculates
    // the fusion.
    if (PreviewModeOn() != previewWas) togglePreview();

    int luminanceCount = 0, sharpnessCount = 0;
    for (const SAnalysedExposure& e : entries)
    {
        // Adds the comparison result as 0 or 1, so these are numbers of flagged shots, not sums of
        // verdicts. They decide which buttons are offered and how wide they are.
        luminanceCount += e.luminanceVerdict != 0;
        sharpnessCount += e.sharpnessVerdict != 0;
    }
    std::printf("%s", kSeparator);
    std::printf("luminance_count: %d - sharpness_count: %d \r\n", luminanceCount, sharpnessCount);

    const QString report = BuildAnalysisReport(entries, [](const char* key) { return tr(key); });
    QMessageBox box;
    QPushButton* blurred = nullptr;
    QPushButton* exposure = nullptr;
    QPushButton* all = nullptr;
    if (sharpnessCount >= 1)
    {
        blurred = box.addButton(SeriesText("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
                                QMessageBox::ActionRole);
        styleAcceptButton(blurred);
    }
    if (luminanceCount >= 1)
    {
        exposure = box.addButton(SeriesText("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                                 QMessageBox::ActionRole);
        // Offered only when both kinds of problem occur; with one kind it would do the same as the
        // single button.
        if (sharpnessCount >= 1)
            all = box.addButton(SeriesText("Belichtungsreihenanalyse: Alle entfernen"),
                                QMessageBox::ActionRole);
    }
    QPushButton* close = AddCancel(box, SeriesText("Belichtungsreihenanalyse: Schließen"));
    box.setIcon(QMessageBox::Information);
    box.setText(SeriesText("Belichtungsreihenanalyse: Window Caption"));
    box.setInformativeText(report);
    StyleChoiceBox(box, AnalysisButtonWidth(luminanceCount, sharpnessCount), 30);
    GUI::ExecModal(box);
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == close) return;
    // The null test has to come first. Buttons that were not offered are null pointers too, so a
    // null click would otherwise match one of them and switch shots off.
    const int mode = clicked == nullptr    ? 0
                     : clicked == exposure ? 1
                     : clicked == blurred  ? 2
                     : clicked == all      ? 3
                                           : 0;

    if (mode != 0)
    {
        // The middle shot stands in when none is marked as master: with n = 5 that is index 2. If
        // several were marked, the last one would win.
        int masterIndex = n / 2;
        for (int i = 0; i < n; ++i)
            if (exposures[i]->m_bMaster) masterIndex = i;
        SwitchOffFlagged(entries, mode, masterIndex);
        // Copies the decision back through the stored index. Shots without an entry, that is
        // synthetic ones or those without pixels, keep their state.
        for (const SAnalysedExposure& e : entries)
            exposures[e.index]->m_bActive = e.active;
    }
    finish();
}

// Makes the whole series active again, including synthetic shots and shots that were inactive
// before an analysis; the earlier choice is not remembered.
void HDRMainWindow::resetAnalyseExposureSeries()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (!series) return;
    for (CExposure* e : series->m_vecExposures)
        e->m_bActive = true;
    recalcFusion(true, false);
}

// Measures the active photographed shots by weight or by content, asks before removing those below
// the limit, and finally offers to load the remaining files again.
void HDRMainWindow::removeUnusedImages()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (!series) return;
    // Read once, and used here for the size and in valueOf for the image and weight map. Size and
    // buffers have to come from the same mode, since the measures walk the buffers with w and h.
    const bool preview = PreviewModeOn();
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    const QVector<CExposure*>& exposures = series->m_vecExposures;
    // The one test for which shots take part. It sets the number behind the limit and filters both
    // the search and the removal, so the three cannot disagree about the set.
    auto counts = [](const CExposure* e) { return e->m_bActive && !e->m_bSynthetic; };
    const int active = static_cast<int>(std::count_if(exposures.begin(), exposures.end(), counts));
    // Computed once from the number of shots before anything is removed. It stays fixed during the
    // removal, so a shot is judged by the same limit as when it was counted.
    const double limit = SignificanceLimit(active);

    QMessageBox method;
    QPushButton* weightBased = method.addButton(SeriesText("Gewichtsbasiert"), QMessageBox::ActionRole);
    QPushButton* contentBased = method.addButton(SeriesText("Inhaltsbasiert"), QMessageBox::ActionRole);
    QPushButton* cancel = AddCancel(method, SeriesText("Abbrechen"));
    method.setIcon(QMessageBox::Question);
    method.setText(SeriesText("Methode auswählen?"));
    method.setInformativeText(SeriesText("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"));
    StyleChoiceBox(method, 250, 24);
    GUI::ExecModal(method);
    if (method.clickedButton() == cancel) return;
    const bool content = method.clickedButton() == contentBased;
    (void)weightBased;

    // Negative: the content measure could not be taken; such an image is kept, never proposed.
    auto valueOf = [&](const CExposure* e)
    {
        const std::uint16_t* image = preview ? e->m_pPreviewImage : e->m_pImage;
        const std::uint16_t* weights = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        if (!weights) return -1.0;
        return content ? CalcSharpness16(image, weights, w, h) : CalcMeanLuminance16(weights, w, h);
    };
    // The limit itself is excluded: with a limit of 100, a value of 99.9 is insignificant, while
    // 100 and -1 are both kept.
    auto insignificant = [&](double value) { return value >= 0.0 && value < limit; };

    int found = 0;
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(37, 0);
        SetProgressWindowTitle(TitleText("Signifikanz-Prüfung"));
        const int n = static_cast<int>(exposures.size());
        for (int i = 0; i < n; ++i)
        {
            const CExposure* e = exposures[i];
            if (counts(e))
            {
                const double value = valueOf(e);
                // The first column belongs to the weight method and the second to the content
                // method; the one not in use is filled with 65535.0. The measured value is
                // repeated beside the limit.
                std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1, content ? 65535.0 : value,
                            content ? value : 65535.0, value, limit);
                if (insignificant(value))
                {
                    std::printf(" (*) %s", e->GetFileName().toLocal8Bit().constData());
                    ++found;
                }
                if (value < 0.0) std::printf(" (nicht messbar)");
                std::printf(" \r\n");
            }
            SetProgressFraction(37, static_cast<float>(i + 1) / static_cast<float>(n));
        }
    }
    MP_FreeScratchBuffer();

    if (found == 0)
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                          tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return;
    }

    QMessageBox removal;
    QPushButton* remove = removal.addButton(SeriesText("Entfernen"), QMessageBox::ActionRole);
    AddCancel(removal, SeriesText("Abbrechen"));
    removal.setIcon(QMessageBox::Question);
    removal.setText(found == 1 ? SeriesText("Ungenutztes Bild entfernen?")
                               : SeriesText("Ungenutzte Bilder entfernen?"));
    const QString question =
        found == 1 ? SeriesText("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                   : SeriesText("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    removal.setInformativeText(question.arg(found).arg(exposures.size()));
    StyleChoiceBox(removal, 250, 24);
    GUI::ExecModal(removal);
    if (removal.clickedButton() != remove) return;

    QStringList kept;
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(38, 0);
        SetProgressWindowTitle(TitleText("Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Walks from the end because exposures refers to the series' own list: taking out an entry
        // then moves only positions already visited. Going forward, the shot after a removed one
        // would be skipped.
        for (int i = static_cast<int>(exposures.size()) - 1; i >= 0; --i)
        {
            CExposure* e = exposures[i];
            if (!counts(e)) continue;
            // Values are measured again here instead of being kept from the search. The shot is
            // not touched after RemoveExposure(), as its path is read only in the other branch.
            if (insignificant(valueOf(e)))
            {
                series->RemoveExposure(e, true, true);
                ++removed;
                SetProgressFraction(38, static_cast<float>(removed) / static_cast<float>(found));
            }
            else
                kept.append(e->GetFilePath());
        }
    }
    MP_FreeScratchBuffer();
    recalcFusion(true, false);

    QMessageBox reload;
    QPushButton* again = reload.addButton(SeriesText("Neu Laden"), QMessageBox::ActionRole);
    AddCancel(reload, SeriesText("Nicht neu laden"));
    reload.setIcon(QMessageBox::Question);
    reload.setText(SeriesText("Reduzierte Bildasequenz laden?"));
    reload.setInformativeText(SeriesText("Wollen Sie die reduzierte Bildsequenz erneut einladen?"));
    StyleChoiceBox(reload, 250, 24);
    GUI::ExecModal(reload);
    if (reload.clickedButton() != again) return;
    // The flag that marks the result as modified is cleared for the duration of the load, so the
    // load sees an unmodified result, and the earlier value is put back afterwards.
    const int modified = MP_UI_GetResultModified();
    MP_UI_SetResultModified(0);
    loadExposureLatitude(kept, true);
    MP_UI_SetResultModified(modified);
}

// Asks for number, range and method, then derives each shot directly from the displayed image and
// writes it to its own file. A file name passed in skips the save dialog, but not the three
// questions.
void HDRMainWindow::createExposureSeries(QString fileName)
{
    // Shows one question and returns the value paired with the clicked button, or -1 for cancel.
    // Since 0 is a real answer for range and method, callers must test for less than 0, not for 0.
    // The box is placed dx left of the window's centre: for a window at x = 0 with width 1920 and
    // dx = 360 it starts at 600.
    auto ask = [this](const QString& question, const std::vector<std::pair<const char*, int>>& choices,
                      int width, int dx) -> int
    {
        QMessageBox box;
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (const auto& [text, value] : choices)
            buttons.emplace_back(box.addButton(SeriesText(text), QMessageBox::ActionRole), value);
        AddCancel(box, SeriesText("Abbrechen"));
        box.setIcon(QMessageBox::Question);
        box.setText(SeriesText("Belichtungsreihe erzeugen"));
        box.setInformativeText(question);
        StyleChoiceBox(box, width, 20);
        const QRect g = geometry();
        box.move(g.x() + g.width() / 2 - dx, g.y() + g.height() / 2 - 50);
        GUI::ExecModal(box);
        for (const auto& [button, value] : buttons)
            if (box.clickedButton() == button) return value;
        return -1;
    };
    const int shots = ask(SeriesText("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                          {{"Drei", 3}, {"Fünf", 5}, {"Sieben", 7}, {"Neun", 9}, {"Elf", 11}}, 110, 360);
    if (shots < 0) return;
    const int rangeChoice =
        ask(SeriesText("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
            {{"(-1 .. 0 EV .. +1)", 0},
             {"(-2 .. 0 EV .. +2)", 1},
             {"(-4 .. 0 EV .. +4)", 2},
             {"(-6 .. 0 EV .. +6)", 3}},
            160, 425);
    if (rangeChoice < 0) return;
    const int method = ask(SeriesText("Welches Verfahren soll verwendet werden?"),
                           {{"Belichtung (EV)", 1}, {"Gamma Korrektur", 0}}, 160, 255);
    if (method < 0) return;
    const SSyntheticRange& range = SyntheticRange(rangeChoice);

    if (fileName.isEmpty())
    {
        // The last used folder is only the fallback; a results folder set in the options replaces
        // it. Accordingly, the chosen folder is remembered further down only when no such setting
        // exists.
        QString folder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
        const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        if (!results.isEmpty()) folder = results;
        QString name =
            m_pExposureSeries ? GetCombinedFileName(m_pExposureSeries->m_vecExposures, 30, false) : QString();
        if (name.isEmpty()) name = tr("MyImage");
        QString filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
        // The shots are written as "name_01.tif" and so on, not under the typed name.
        fileName =
            AskResultFileName(this, tr("Belichtungsreihe exportieren"), folder + "/" + name,
                              QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"),
                              &filter, PhotoFilesOf(m_pExposureSeries),
                              [shots](const QString& chosen)
                              {
                                  QStringList written;
                                  for (int i = 0; i < shots; ++i)
                                      written << ImageWriting::WrittenFileName(ShotPath(chosen, i + 1));
                                  return written;
                              });
        if (!fileName.isEmpty() && results.isEmpty())
            setLastSaveFormatValue(fileName, QStringLiteral("lastDialogPath"), true);
        if (fileName.isEmpty()) return;
    }

    // The slider is moved along during the run, so its value is read now and written back after
    // the last shot.
    HDRSlider* dynamics = m_pHDROperatorDock ? m_pHDROperatorDock->dynamicsSlider() : nullptr;
    const float dynamicsValue = dynamics ? dynamics->valueRel() : 0.0f;
    // The view is saved before preview mode may be left and restored after it has been entered
    // again, so that zoom changes caused by the two switches do not remain.
    if (m_pImagePreview) m_pImagePreview->saveViewState();
    bool previewLeft = false;
    // A series scaled below 1 has a smaller preview. Preview mode is therefore left before
    // getDisplayedImage() is called, and previewLeft records that it has to be switched on again.
    if (PreviewModeOn() && MP_UI_GetSeriesScaling() < 1.0f && m_pImagePreview &&
        m_pImagePreview->previewModeButton())
    {
        m_pImagePreview->previewModeButton()->click();
        previewLeft = true;
    }

    QStringList written;
    bool outOfMemory = false;
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(18, 1);
        SetProgressWindowTitle(TitleText("Belichtungsreihe erzeugen"));
        SendProgressMessage(18, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        int w = 0, h = 0;
        std::uint16_t* source = getDisplayedImage(w, h);
        // Three samples per pixel, for red, green and blue. No displayed image or an empty one
        // gives 0, so no work buffer is made and the loop below does not start.
        const std::size_t samples = source && w > 0 && h > 0 ? static_cast<std::size_t>(w) * h * 3 : 0;
        std::unique_ptr<std::uint16_t[]> work = samples ? TryAllocate<std::uint16_t>(samples) : nullptr;
        // One entry for each possible 16-bit value, so that a sample can index the table without a
        // range check. Only the gamma method (0) needs it.
        std::unique_ptr<std::uint16_t[]> table = method == 0 ? TryAllocate<std::uint16_t>(65536) : nullptr;
        // Writing the unchanged source as every shot would be a wrong series: stop instead.
        outOfMemory = !work || (method == 0 && !table);
        // The program's end lets the shot under way be written whole and begins no other.
        for (int i = 0; i < shots && !outOfMemory && !MP_UI_GetEnding(); ++i)
        {
            const QString path = ShotPath(fileName, i + 1);
            // Runs evenly from 0 to 1: with 5 shots it is 0, 0.25, 0.5, 0.75 and 1. The smallest
            // choice is 3 shots, so the divisor is at least 2.
            const float t = static_cast<float>(i) / static_cast<float>(shots - 1);
            if (dynamics)
            {
                // With its signals blocked, the slider moves without triggering the slots
                // connected to it, which would otherwise react to every step of the run.
                const QSignalBlocker block(dynamics);
                dynamics->setValueRel(t);
            }
            if (method == 0)
            {
                const float gamma = SyntheticGamma(range, i, shots);
                std::printf("Creating Gamma: %f \r\n", gamma);
                BuildGammaTable(gamma, table.get());
                // Each shot is computed from the untouched source and not from the shot before, so
                // rounding losses do not add up along the series.
                for (std::size_t s = 0; s < samples; ++s)
                    work[s] = table[source[s]];
            }
            else
            {
                const float p = SyntheticEVParameter(range, i, shots);
                // Shows how the parameter maps to stops: 0.5 is 0 EV, 0.6 gives (0.6 - 0.5) * 2 *
                // 10 = 2 EV, and 0 and 1 stand for -10 and +10 EV.
                std::printf("Creating EV: %f -> param: %f \r\n", (p - 0.5f) * 2.0f * 10.0f, p);
                Params params{};
                params.loopstep = MP_UI_GetLoopstep();
                MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
                // Relates the size of the displayed image to that of the full series. Without a
                // series there is nothing to compare with, and 1 is used.
                params.previewscalingfactor =
                    m_pExposureSeries
                        ? MP_UI_GetFitFactor(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, w, h)
                        : 1.0f;
                params.kernel_exponent = MP_UI_GetKernelExponent();
                params.p[0][0] = p;
                params.p[1][0] = 0.5f;
                params.p[2][0] = 0.0f;
                params.p[2][1] = 100.0f;
                GetOpenCLManager()->CalcPixel("MP_calcPixelExposureValue", w, h, source, work.get(), 6, 6,
                                              &params, -1, 0.0f, 0.0f, true, true);
            }
            const bool ok = writeImageFile(path, work.get(), 100, false, nullptr, w, h, QString(), nullptr);
            std::printf("Exportiere %s\n", path.toLocal8Bit().constData());
            SetProgressFraction(18, static_cast<float>(i + 1) / static_cast<float>(shots));
            // A shot that could not be written does not stop the run; it is only missing from the
            // list that the external program receives.
            if (ok) written.append(QDir::toNativeSeparators(path));
        }
        // Completes the bar also when the loop ended early or never began.
        SetProgressFraction(18, 1.0f);
    }
    if (dynamics)
    {
        const QSignalBlocker block(dynamics);
        dynamics->setValueRel(dynamicsValue);
    }
    if (previewLeft) m_pImagePreview->previewModeButton()->click();
    if (m_pImagePreview) m_pImagePreview->restoreViewState();
    if (outOfMemory)
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Nicht genug Speicher für die Belichtungsreihe."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    // Nobody answers the question at the program's end.
    if (written.isEmpty() || MP_UI_GetEnding()) return;

    HDRMessageBox open(this, QMessageBox::Question, tr("Automatisch öffnen"),
                       tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"),
                       tr("Ja"), tr("Nein"));
    open.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    open.exec();
    if (!open.isYes() || !m_pOptionsWindow) return;
    QString program = m_pOptionsWindow->getExternalProgramPath();
    // Without a configured program the user is asked to choose one through the options window, and
    // the path is read again after applying. If it is still empty, nothing is started and nothing
    // is counted.
    if (program.isEmpty())
    {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        program = m_pOptionsWindow->getExternalProgramPath();
    }
    if (program.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iExposureSeriesExported"), 1);
    StartDetachedProcess(QDir::toNativeSeparators(program), written);
}

namespace
{
// One row per kind of frame. The button text is looked up with SeriesText(), caption and suffix
// with tr(), so the keys belong to two different translation contexts.
struct SStackKind
{
    const char* button;
    const char* caption;
    const char* suffix;
};

// The order matters: the row number plus 1 is taken as the eSFK_ value, and the light frames are
// addressed as row 3 for their wider button. A new or moved row has to fit the enumeration.
const SStackKind kStackKinds[] = {
    {"Biasframes", "BIASframes auswählen", "Masterbias"},
    {"Darkframes", "DARKframes auswählen", "Masterdark"},
    {"Flatframes", "FLATframes auswählen", "Masterflat"},
    {"Lightframes", "LIGHTframes auswählen", "Masterlight"},
};

// Radius and precision below the middle are lifted into 0.2 .. 0.5.
float LiftAlignValue(float value)
{
    // 0 becomes 0.2 and 0.25 becomes 0.6 * 0.25 + 0.2 = 0.35. At 0.5 both branches give 0.5, so
    // the curve has no jump, and higher values pass unchanged.
    return value < 0.5f ? 0.6f * value + 0.2f : value;
}

// Only prints estimates for the run and changes nothing for the caller. It reads the first file
// alone and takes its size for all frames; if that file cannot be read, there is no estimate and
// the stacking still goes on.
void LogStackSizes(const QString& first, int batch, int frames, const QString& tempFolder)
{
    const int format = FindReadableFormat(first);
    if (format < 0) return;
    FIBITMAP* header = LoadFiBitmapU(format, first, 0x8000);
    if (!header) return;
    const int w = static_cast<int>(FreeImage_GetWidth(header));
    const int h = static_cast<int>(FreeImage_GetHeight(header));
    // Six bytes per pixel, three channels of 16 bits: 6000 x 4000 pixels come to 144 MB.
    const double mb = static_cast<double>(h) * w * 6 / 1000000.0;
    const std::string line(52, '-');
    std::printf("%s\r\nThreads: %d \r\n", line.c_str(), batch);
    std::printf("ImageSize: %d/%d - %8.2f MB \r\n", w, h, mb);
    std::printf("Needed RAM: %8.2f MB \r\n", 2.0 * std::min(batch, frames) * mb);
    std::printf("Needed HD:  %8.2f MB \r\n", mb * frames);
    float total = 0.0f, available = 0.0f;
    MP_GetMemoryInfo(&total, &available);
    std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", available, total);
    // Two buffers are reckoned per image, as in the RAM line above. With 144 MB per image and 8000
    // MB available, 8000 / 288 gives 27 images. An image size of 0 would divide by zero, hence the
    // fallback.
    const int fit = mb > 0.0 ? static_cast<int>(available / (2.0 * mb)) : batch;
    std::printf("Enough RAM for %d images \r\n", fit);
    if (fit < batch) std::printf("Reduced to %d threads \r\n", std::max(1, std::min(batch, fit)));
    std::printf("%s\r\n", line.c_str());
    double diskTotal = 0.0, diskFree = 0.0;
    MP_GetDiskFreeSpace(tempFolder.toLocal8Bit().constData(), &diskTotal, &diskFree);
    if (diskTotal > 0.0 && diskFree > 0.0)
    {
        std::printf("Total HD:  %8.2f GB \r\n", diskTotal);
        std::printf("Free HD:   %8.2f GB \r\n", diskFree);
    }
    std::printf("%s\r\n", line.c_str());
    FreeImage_Unload(header);
}
} // namespace

// Loads the chosen frames group by group, aligns them if they are light frames, adds them to an
// accumulator and offers the mean for saving. Only one group of frames is in memory at a time,
// besides the accumulator.
void HDRMainWindow::stackImageSequence()
{
    const QString tempFolder = QDir::tempPath() + "/" + "DorvanesStacking/";
    QDir().mkpath(tempFolder);

    QMessageBox kindBox;
    std::vector<QPushButton*> kindButtons;
    for (const SStackKind& kind : kStackKinds)
    {
        QPushButton* button = kindBox.addButton(SeriesText(kind.button), QMessageBox::ActionRole);
        const bool light = &kind == &kStackKinds[3];
        button->setStyleSheet(
            GUI::ReplaceStyleTokens(light ? QStringLiteral("QPushButton { min-width:150px; }")
                                          : QStringLiteral("QPushButton { min-width:120px; }")));
        kindButtons.push_back(button);
    }
    QPushButton* cancel = AddCancel(kindBox, SeriesText("Abbrechen"));
    kindBox.setIcon(QMessageBox::Question);
    kindBox.setText(SeriesText("Bildsequenz stapeln"));
    kindBox.setInformativeText(SeriesText("Welche Art von Bildern wollen Sie stapeln?"));
    StyleChoiceBox(kindBox, 120, 30);
    GUI::ExecModal(kindBox);
    if (kindBox.clickedButton() == cancel) return;
    // Stays eSFK_NONE if no kind button was clicked, which ends the method below, before kind - 1
    // is used as an index.
    int kind = eSFK_NONE;
    for (std::size_t i = 0; i < kindButtons.size(); ++i)
        if (kindBox.clickedButton() == kindButtons[i]) kind = static_cast<int>(i) + 1;
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    const int q1 = raw.alignmentQuality;
    if (kind == eSFK_NONE) return;
    const SStackKind& kindRow = kStackKinds[kind - 1];

    QString folder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->getSinglePath().isEmpty())
        folder = m_pOptionsWindow->getSinglePath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QStringList files = GUI::GetOpenFileNames(this, tr(kindRow.caption), folder, imageOpenFilter());
    if (!files.isEmpty() && (!m_pOptionsWindow || m_pOptionsWindow->getSeriesPath().isEmpty()))
        setLastSaveFormatValue(files.first(), QStringLiteral("lastDialogPath"), true);
    if (files.isEmpty()) return;

    // Sorting decides the result: the first readable frame in name order becomes the reference for
    // size, alignment and proposed name. Files beyond kStackMaxFrames are cut off after sorting,
    // so those last in the order are dropped.
    files.sort();
    const int n = std::min(kStackMaxFrames, static_cast<int>(files.size()));
    // The weights are program-wide, so they are saved here, set to equal thirds for the run and
    // restored at the end. No return lies between the two places; one added there would leave the
    // thirds in force.
    float savedR = 0.0f, savedG = 0.0f, savedB = 0.0f;
    MP_UI_GetLuminanceWeights(&savedR, &savedG, &savedB);
    const float third = 1.0f / 3.0f;
    if (m_pOptionsWindow)
        m_pOptionsWindow->setLuminanceWeights(third, third, third);
    else
        MP_UI_SetLuminanceWeights(third, third, third);
    const float radius = LiftAlignValue(raw.alignSearchRadius);
    const float precision = LiftAlignValue(raw.alignAccuracy);
    const int q2 = RawDevelopmentValues().alignmentQuality;
    const int interpolation = raw.alignInterpolation;
    MP_UI_SetAlignQuality(q1);
    MP_UI_CalcZoomTable(interpolation);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    const double totalStart = MP_GetTimerCount();
    int batch = std::min(std::min(1, std::max(1, MP_UI_GetThreadCount())), 32);
    LogStackSizes(files.first(), batch, n, tempFolder);

    double loadMs = 0.0, exifMs = 0.0, convertMs = 0.0, alignMs = 0.0, drizzleMs = 0.0, memoryMs = 0.0;
    CStackAccumulator accumulator;
    QString referencePath;
    int refW = 0, refH = 0;
    std::unique_ptr<CLightFrameMatcher> matcher;
    const QString title = TitleText("Bildsequenz Stapeln");
    {
        HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
        AddProgressStep(1, 0);
        SetProgressFraction(1, 0.0f);
        for (int i = 0; i < n; i += batch)
        {
            SetProgressWindowTitle(title + QString::asprintf(" - %d/%d", i, n));
            SetProgressFraction(1, static_cast<float>(i) / static_cast<float>(n));
            MP_FreeScratchBuffer();
            std::printf("\n");
            const int end = std::min(i + batch, n);
            // One slot per file of the group. A file that fails to load leaves its slot null and
            // is passed over, while the others keep their places.
            std::vector<FIBITMAP*> bitmaps(static_cast<std::size_t>(end - i), nullptr);
            std::vector<float> previewLuminance(bitmaps.size(), -1.0f);
            {
                double start = MP_GetTimerCount();
                CAlignmentThreadPool loaders(batch);
                for (int f = i; f < end; ++f)
                    loaders.AddJob(29)->m_sFileName3 = files[f];
                loaders.Run();
                // Jobs were added in file order, so job j belongs to files[i + j]. The results may
                // be read only after Run().
                for (int j = 0; j < loaders.Jobs().size(); ++j)
                {
                    bitmaps[static_cast<std::size_t>(j)] = loaders.Jobs()[j]->m_pBitmap;
                    previewLuminance[static_cast<std::size_t>(j)] = loaders.Jobs()[j]->m_fExposureValue;
                }
                loadMs += MP_GetElapsedMs(start);
            }
            SetProgressFraction(1, static_cast<float>(i) / static_cast<float>(n));
            // Collects the alignment work that Prepare() adds for the frames of this group; it is
            // carried out in one go after the group has been converted.
            CAlignmentThreadPool aligners(batch);
            std::vector<std::unique_ptr<std::uint16_t[]>> buffers(bitmaps.size());
            for (std::size_t j = 0; j < bitmaps.size(); ++j)
            {
                FIBITMAP* bitmap = bitmaps[j];
                if (!bitmap) continue;
                double start = MP_GetTimerCount();
                // The rotation comes before width and height are read, because a quarter turn
                // swaps them. The returned bitmap replaces the old pointer and is the one unloaded
                // below.
                bitmap = RotateByExifOrientation(bitmap);
                exifMs += MP_GetElapsedMs(start);
                start = MP_GetTimerCount();
                drizzleMs += MP_GetElapsedMs(start);
                const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
                const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
                // True only until the first frame is loaded; that frame fixes size and reference
                // path. If the accumulator cannot be allocated, the size stays set, so there is no
                // second attempt and later frames are only loaded and released.
                if (refW == 0 && refH == 0)
                {
                    refW = w;
                    refH = h;
                    start = MP_GetTimerCount();
                    if (!accumulator.Allocate(w, h))
                        SetProgressText(1, tr("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
                    memoryMs += MP_GetElapsedMs(start);
                    referencePath = files[i + static_cast<int>(j)];
                    if (kind == eSFK_LIGHT)
                        matcher = std::make_unique<CLightFrameMatcher>(w, h, radius, precision, interpolation,
                                                                       batch);
                }
                // Frames of another size than the reference are left out without a message,
                // because the accumulator adds sample by sample. A portrait frame among landscape
                // ones is such a case.
                if (accumulator.IsAllocated() && w == refW && h == refH)
                {
                    start = MP_GetTimerCount();
                    std::unique_ptr<std::uint16_t[]> frame =
                        TryAllocate<std::uint16_t>(static_cast<std::size_t>(w) * h * 3);
                    memoryMs += MP_GetElapsedMs(start);
                    if (!frame)
                        SetProgressText(1, tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                    else
                    {
                        std::printf("---------------------------- convert to buffer \r\n");
                        start = MP_GetTimerCount();
                        // A frame the conversion refuses would add an unfilled buffer: leave it out.
                        const bool converted = ConvertFiBitmapToRGB48(bitmap, frame.get(), true);
                        convertMs += MP_GetElapsedMs(start);
                        if (converted)
                        {
                            if (matcher)
                            {
                                const bool matchPreview = raw.jpgPreviewLuminance;
                                // Here -1 means that there is no preview luminance to match, the
                                // same value that the list was filled with before loading.
                                matcher->CorrectToPreview(frame.get(),
                                                          matchPreview ? previewLuminance[j] : -1.0f);
                                // Count() is the number of frames already added and is 0 for the
                                // first one. The frame has to be converted and corrected before
                                // this call, since the matcher works from its samples.
                                matcher->Prepare(frame.get(), accumulator.Count(),
                                                 files[i + static_cast<int>(j)], &aligners);
                            }
                            // Moving the pointer passes on ownership but leaves the samples where
                            // they are, so the address given to Prepare() stays valid until the
                            // alignment has run.
                            buffers[j] = std::move(frame);
                        }
                    }
                }
                start = MP_GetTimerCount();
                // The bitmap is released as soon as its samples are converted, and also when the
                // frame was rejected, so bitmaps and buffers do not pile up over the run.
                FreeImage_Unload(bitmap);
                bitmaps[j] = nullptr;
                memoryMs += MP_GetElapsedMs(start);
            }
            const double alignStart = MP_GetTimerCount();
            // Must come before the frames are added: the accumulator should receive aligned
            // samples. For bias, dark and flat frames there is no matcher, so nothing was queued
            // and they are added as converted.
            aligners.Run();
            alignMs += MP_GetElapsedMs(alignStart);
            for (std::size_t j = 0; j < buffers.size(); ++j)
            {
                if (accumulator.IsAllocated() && buffers[j])
                {
                    const double start = MP_GetTimerCount();
                    accumulator.Add(buffers[j].get());
                    std::printf("Add to Stack: %.0f ms\n", MP_GetElapsedMs(start));
                }
                const int k = i + static_cast<int>(j);
                SetProgressWindowTitle(title + QString::asprintf(" - %d/%d", k + 1, n));
                SetProgressFraction(1, static_cast<float>(k + 1) / static_cast<float>(n));
            }
            QDir().mkpath(tempFolder);
            SetProgressFraction(1, static_cast<float>(end) / static_cast<float>(n));
        }
    }
    // The times have to be fetched before the matcher is destroyed. It exists only for light
    // frames; for other kinds the structure's initial values are reported.
    const SLightFrameTimes lightTimes = matcher ? matcher->Times() : SLightFrameTimes{};
    matcher.reset();
    MP_FreeScratchBuffer();
    const auto report = [](const char* label, double ms)
    { std::printf("%10.3f sec - %s\n", ms / 1000.0, label); };
    std::printf("-------------------------------------\n");
    report("Load Images", loadMs);
    report("Exif Rotation", exifMs);
    report("Convert to 16-Bit", convertMs);
    report("PrvLum Correction", lightTimes.previewCorrection);
    report("Luminance Correction", lightTimes.luminanceCorrection);
    report("Biasframe Calibration", 0.0);
    report("Darkframe Calibration", 0.0);
    report("Flatframe Calibration", 0.0);
    report("180° Rotation", lightTimes.turnCheck);
    report("Alignment", alignMs);
    report("Drizzling", drizzleMs);
    report("Sigma-Clipping", 0.0);
    report("Temp-File handling", 0.0);
    report("Memory handling", memoryMs);
    std::printf("-------------------------------------\n");
    report("Full Stacking Time", MP_GetElapsedMs(totalStart));

    // Without a stacked frame there is no mean to save.
    const std::size_t samples = static_cast<std::size_t>(refW) * refH * 3;
    // With nothing stacked, or if one of the two buffers cannot be had, saving is skipped and the
    // method goes straight on to restoring the settings.
    std::unique_ptr<std::uint16_t[]> mean16 =
        accumulator.Count() > 0 ? TryAllocate<std::uint16_t>(samples) : nullptr;
    std::unique_ptr<float[]> meanFloat = mean16 ? TryAllocate<float>(samples) : nullptr;
    // Fills both versions of the mean, in 16 bits and as float, and the writer is given both.
    if (mean16 && meanFloat && accumulator.Mean(mean16.get(), meanFloat.get()))
    {
        const QString stored = GetLastSaveFormatValue(QStringLiteral("lastSavedStackFormat"));
        bool ok = false;
        const unsigned formatIndex = stored.toUInt(&ok);
        // A missing or unreadable stored value makes toUInt() fail, and the default format is
        // preselected.
        QString filter = StackFormatFilter(ok ? formatIndex : kStackDefaultFormat);
        QString saveFolder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
        const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        if (!results.isEmpty()) saveFolder = results;
        std::printf("%s\n", saveFolder.toLocal8Bit().constData());
        const QString proposed =
            StackProposedName(referencePath, accumulator.Count(), tr(kindRow.suffix), tr("MyImage"));
        // The questions about replacing a file are about the file the writer creates (".tif32" is
        // written as ".tif"), asked here and not by the dialog.
        const QString name =
            AskResultFileName(this, tr("gestapeltes Bild speichern"), saveFolder + "/" + proposed,
                              imageSaveFilter(), &filter, PhotoFilesOf(m_pExposureSeries));
        if (!name.isEmpty() && results.isEmpty())
            setLastSaveFormatValue(name, QStringLiteral("lastDialogPath"), true);
        if (!name.isEmpty())
        {
            HDRProgressThread run(1, 0);
            AddProgressStep(4, 0);
            SetProgressWindowTitle(TitleText("Gestapeltes Bild wird gespeichert..."));
            writeImageFile(name, mean16.get(), 100, true, meanFloat.get(), refW, refH, referencePath,
                           nullptr);
        }
        // The format is derived from the name actually chosen, not from the preselected filter. A
        // negative index, meaning a name without a known format, leaves the remembered one alone.
        const int index = StackFormatIndexForName(name);
        if (index >= 0)
            SetLastSaveFormatValue(QString::number(index), QStringLiteral("lastSavedStackFormat"), false);
    }

    MP_UI_SetAlignQuality(q2);
    // Takes the same way as at the start, through the options window if there is one and directly
    // otherwise.
    if (m_pOptionsWindow)
        m_pOptionsWindow->setLuminanceWeights(savedR, savedG, savedB);
    else
        MP_UI_SetLuminanceWeights(savedR, savedG, savedB);
    MP_UI_SetVerbose(verbose);
    // Shown once the run is over, also when the save dialog was cancelled; it reports the end of
    // the process, not a saved file.
    HDRMessageBox done(this, QMessageBox::Information, tr("Stacking abgeschlossen"),
                       tr("Der Stacking Vorgang ist abgeschlossen."), QString(), tr("Ok"));
    done.setStyleSheet(QStringLiteral("QPushButton{min-width:100px; min-height: 20px}"));
    done.exec();
}
