/*
 * Lets the user compare the entries of a combo box as pictures and pick one. The button handlers
 * supply a combo, a test for the rows that count and a function that applies a row;
 * runVariantBrowser does the rest. It switches to preview mode, applies the rows in turn, copies
 * the displayed image after each, opens the window and applies the picked row, or the starting row
 * if none was picked. View state and preview mode live in the host and are put back at the end,
 * unless a project reset ends the run first.
 */
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrdialogs.h"
#include "looks/postprocessing.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>
#include <memory>
#include <new>

// The four variant browsers: every entry of a combo box is applied once, the picture of each is
// collected, and the entry the user picks in the browser window is applied.

void HDRPostProcessingDockWidget::runVariantBrowser(GUI::CComboBox* combo, int firstIndex,
                                                    const std::function<bool(int)>& used,
                                                    const std::function<void(int, bool)>& apply, bool logTime,
                                                    const std::function<void()>& afterPreviewSwitch)
{
    // Mode and view state are recorded before anything changes, because the end of the method
    // restores from them. afterPreviewSwitch may be an empty function; if set, it runs once, in
    // preview mode and before the first row is applied.
    IPostProcessingDockHost& host = PostProcessingDockHost();
    const bool wasPreview = host.isPreviewMode();
    host.saveViewState();
    host.stopPreviews();
    std::shared_ptr<void> progress = host.holdOneProgressWindow();
    // The variants are made at preview size.
    if (!wasPreview) host.togglePreviewMode();
    if (afterPreviewSwitch) afterPreviewSwitch();

    const int n = combo->count();
    // The walk moves the combo's current row, so the starting row is kept here to fall back on.
    const int start = combo->currentIndex();
    MP_UI_SetCreatingPreviews(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    QElapsedTimer timer;
    timer.start();

    // variants holds raw pointers into the buffers that pictures owns. Moving a unique_ptr leaves
    // its buffer in place, so the pointers survive growth of the vector, but pictures must not be
    // cleared until the window has closed.
    std::vector<std::unique_ptr<std::uint8_t[]>> pictures;
    std::vector<IPostProcessingDockHost::SVariant> variants;
    std::vector<int> comboIndexOf;
    QStringList names;
    int current = -1;
    // Combos of 30 entries or more keep half-size variants, so the long ones stay small in memory.
    const bool half = n >= 30;
    for (int b = std::max(firstIndex, 0); b < n; ++b)
    {
        // The browser holds no more than this; later entries are left out.
        if (int(variants.size()) >= HDRAlgorithmBrowser::kMaxVariants) break;
        // Skipped rows count as progress too: with 40 rows, row 9 reports 10 / 40 = 0.25 even if
        // used() then rejects it.
        MP_UI_SetPreviewCreationProgress(float(b + 1) / float(n));
        if (!used(b)) continue;
        apply(b, true);
        MP_UI_SetPreviewCreationTime(float(timer.elapsed()));

        int w = 0;
        int h = 0;
        const std::uint16_t* image = host.getDisplayedImage(w, h);
        // Halving takes every second pixel without averaging. A 601 x 400 image gives 300 x 200,
        // the odd last column being dropped, and target pixel (5, 3) comes from source pixel (10,
        // 6).
        const int vw = half ? w / 2 : w;
        const int vh = half ? h / 2 : h;
        const int step = half ? 2 : 1;
        std::unique_ptr<std::uint8_t[]> picture;
        // Without an image, with a zero size or after a failed allocation, picture stays null. The
        // row is still listed, as a 0 x 0 variant, so window positions keep matching comboIndexOf.
        if (image && vw > 0 && vh > 0)
            picture.reset(new (std::nothrow) std::uint8_t[std::size_t(vw) * std::size_t(vh) * 3]);
        if (picture)
            for (int y = 0; y < vh; ++y)
            {
                const std::uint16_t* source = image + std::size_t(y * step) * std::size_t(w) * 3;
                std::uint8_t* target = picture.get() + std::size_t(y) * std::size_t(vw) * 3;
                // The shift keeps the high byte of each 16-bit channel: 65535 becomes 255 and
                // 32768 becomes 128.
                for (int x = 0; x < vw; ++x)
                    for (int c = 0; c < 3; ++c)
                        target[x * 3 + c] = std::uint8_t(source[std::size_t(x * step) * 3 + c] >> 8);
            }
        // If the starting row is skipped or not reached, current stays -1 and the window opens on
        // variant 0.
        if (b == start) current = int(variants.size());
        variants.push_back({picture.get(), picture ? vw : 0, picture ? vh : 0});
        pictures.push_back(std::move(picture));
        names << combo->itemText(b);
        comboIndexOf.push_back(b);
    }
    if (logTime) std::cout << "Create Images: " << timer.elapsed() << " ms" << std::endl;

    MP_UI_SetCreatingPreviews(0);
    progress.reset();
    host.stopPreviews();
    const int selection = host.runVariantBrowser(variants, names, std::max(current, 0));
    pictures.clear();
    // A project reset is closing everything.
    if (selection == -2) return;

    // Window positions are not combo rows. With a separator in row 2, the variants come from rows
    // 0, 1 and 3, so selection 2 means row 3.
    const int chosen =
        selection >= 0 && selection < int(comboIndexOf.size()) ? comboIndexOf[selection] : start;
    if (chosen >= 0) apply(chosen, false);
    // Applying with walk false leaves the recalculation to this point. It is requested directly
    // only if no mode switch is due.
    if (host.isPreviewMode() == wasPreview)
        lookChanged();
    else
        host.togglePreviewMode();
    host.restoreViewState();
    if (host.isPresetsDockVisible()) host.refreshPreviews(true);
}

// The row handler is called by hand so that film type and sliders are set before lookChanged runs
// and the image is copied.
void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    GUI::CComboBox* combo = m_pFilmTypComboBox;
    runVariantBrowser(
        combo, 0, [combo](int b) { return !combo->itemText(b).isEmpty(); },
        [this, combo](int b, bool walk)
        {
            combo->SetCurrentIndex(b, true);
            handleFilmTypIndexChanged();
            if (walk) lookChanged();
        },
        true);
}

// Starting at row 1 means that a combo standing on row 0 has no current variant; closing the
// window without a choice still returns to row 0. Qt signals only a real index change, so the walk
// sets the recalculation flags itself.
void HDRPostProcessingDockWidget::velorinBrowserButtonClicked()
{
    GUI::CComboBox* combo = m_pVelorinComboBox;
    // Entry 0 is no mood and the separators have no text.
    runVariantBrowser(
        combo, 1, [combo](int b) { return !combo->itemText(b).isEmpty(); },
        [this, combo](int b, bool walk)
        {
            combo->setCurrentIndex(b);
            if (walk && m_pPostProcessing)
            {
                m_pPostProcessing->m_bRecalcNeeded = true;
                m_pPostProcessing->m_bAssistantChanged = true;
            }
        },
        false);
}

// Works on the effect selected in the operator list and browses the first combo on its page that
// is not hidden. Without a selected row, a valid page or such a combo, nothing happens.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int row = m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1;
    if (row < 0) return;
    const int index = effectIndexOfStackRow(row);
    if (index < 0 || index >= m_vEffectPages.size()) return;
    GUI::CComboBox* combo = nullptr;
    for (GUI::CComboBox* candidate : effectPage(index).comboBoxes)
        if (!candidate->isHidden())
        {
            combo = candidate;
            break;
        }
    if (!combo) return;
    // The page's own reaction to its combo recalculates.
    runVariantBrowser(
        combo, 0, [combo](int b) { return !combo->itemText(b).isEmpty(); },
        [combo](int b, bool) { combo->setCurrentIndex(b); }, true);
}

// Asks first if the gamma or contrast optimisation is off. Any answer but yes ends here, before a
// setting or the preview mode has been touched.
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    const bool gamma = m_aOptimizerAspects[Gamma].pButton && m_aOptimizerAspects[Gamma].pButton->isChecked();
    const bool contrast =
        m_aOptimizerAspects[Contrast].pButton && m_aOptimizerAspects[Contrast].pButton->isChecked();
    std::function<void()> switchOn;
    if (!gamma || !contrast)
    {
        HDRMessageBox box(
            this, QMessageBox::Question, tr("Optimierungen einschalten?"),
            tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
               "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
               "Optimierungen aktivieren?"),
            tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        if (!box.isYes()) return;
        // Runs later, inside runVariantBrowser, and so uses copies of the two states as they were
        // at the question. setChecked does not emit clicked, which is why the click handlers are
        // called explicitly. Previews are stopped again because the runner's own stop came before
        // these switches.
        switchOn = [this, gamma, contrast]()
        {
            if (!gamma)
            {
                m_aOptimizerAspects[Gamma].pButton->setChecked(true);
                optimizeGammaButtonClicked();
            }
            if (!contrast)
            {
                m_aOptimizerAspects[Contrast].pButton->setChecked(true);
                optimizeContrastButtonClicked();
            }
            PostProcessingDockHost().stopPreviews();
        };
    }
    GUI::CComboBox* combo = m_pOptimizeTypComboBox;
    runVariantBrowser(
        combo, 0, [](int) { return true; },
        [this, combo](int b, bool walk)
        {
            combo->SetCurrentIndex(b, true);
            if (walk) lookChanged();
        },
        false, switchOn);
}
