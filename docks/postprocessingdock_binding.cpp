/*
 * Carries values from the controls of an effect page into the record of the selected stack row,
 * and runs the slider animation and the geometry buttons. The slots find their control through
 * sender(), so they work only when called by a signal. A change is stored in the record first; a
 * recalculation is requested only for a checked row. The animation blocks in its own loop and
 * pumps events, with sampling settings that are put back at the end. Geometry copy and paste share
 * one clipboard across all pages, with eight floats per geometry.
 */
#include "docks/hdrimagepreview.h"
#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"
#include "services/programsettings.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <cmath>

namespace
{
// Animation constants.
constexpr int kFrames = 1500;
// 1500 steps of 1/750 add up to 2.0, which is one way up and one way down, ending at the start
// value.
constexpr double kStep = 1.0 / 750.0;
constexpr float kSampleRate = 0.45f;
// Lower limit for the kernel exponent while the animation runs; higher settings are kept.
constexpr float kLowestKernelExponent = 3.5f;
// Milliseconds that each skipped frame takes off the time debt.
constexpr double kFrameMs = 3.5;

// A difference, rounded to float, that reaches the threshold; NaN counts as a change.
bool Reaches(double difference, float threshold)
{
    const float d = static_cast<float>(difference);
    // Comparing NaN with the threshold would give false, hence the separate test.
    return std::isnan(d) || std::fabs(d) >= threshold;
}

// Values a picker kind is compared by.
int ComparedValues(int kind)
{
    // Only this many leading values decide whether something changed; the caller still copies the
    // full set.
    switch (kind)
    {
    case ePOS:
        return 2;
    case eLINE:
        return 4;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    default:
        return PP_PARAMETER_VALUES;
    }
}

// The 56 gradient presets as geometry sets (direction, x radius, y radius, hardness, exponent,
// opacity, centre x, centre y): fourteen groups of four rows.
std::array<float, 8> GradientPreset(int n)
{
    // Four presets that share a direction and a centre and differ in radii, hardness and exponent.
    struct SGroup
    {
        float direction;
        float xRadius[4];
        float yRadius[4]; // negative: same as the x radius
        float hardness[4];
        float exponent[4];
        float x, y;
    };
    static const SGroup kGroups[14] = {
        {1,
         {1, 1, 1, 1},
         {1, 0.75f, 0.5f, 0.25f},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.9f, 0.8f, 0.7f, 0.6f},
         0.5f,
         0},
        {1,
         {1, 1, 1, 1},
         {0.25f, 0.5f, 0.75f, 1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.6f, 0.7f, 0.8f, 0.9f},
         0.5f,
         1},
        {1,
         {1, 0.75f, 0.5f, 0.25f},
         {1, 1, 1, 1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.9f, 0.8f, 0.7f, 0.6f},
         0,
         0.5f},
        {1,
         {0.25f, 0.5f, 0.75f, 1},
         {1, 1, 1, 1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.6f, 0.7f, 0.8f, 0.9f},
         1,
         0.5f},
        {1,
         {1, 0.85f, 0.7f, 0.6f},
         {-1, -1, -1, -1},
         {0.3f, 0.2f, 0.1f, 0.1f},
         {0.5f, 0.4f, 0.3f, 0.2f},
         0,
         0},
        {1,
         {0.6f, 0.7f, 0.85f, 1},
         {-1, -1, -1, -1},
         {0.1f, 0.1f, 0.2f, 0.3f},
         {0.2f, 0.3f, 0.4f, 0.5f},
         1,
         0},
        {1,
         {1, 0.85f, 0.7f, 0.6f},
         {-1, -1, -1, -1},
         {0.3f, 0.2f, 0.1f, 0.1f},
         {0.5f, 0.4f, 0.3f, 0.2f},
         0,
         1},
        {1,
         {0.6f, 0.7f, 0.85f, 1},
         {-1, -1, -1, -1},
         {0.1f, 0.1f, 0.2f, 0.3f},
         {0.2f, 0.3f, 0.4f, 0.5f},
         1,
         1},
        {1,
         {1, 1, 1, 1},
         {0.5f, 0.4f, 0.3f, 0.2f},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.8f, 0.8f, 0.8f, 0.8f},
         0.5f,
         0.5f},
        {2,
         {1, 1, 1, 1},
         {0.2f, 0.3f, 0.4f, 0.5f},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.8f, 0.8f, 0.8f, 0.8f},
         0.5f,
         0.5f},
        {1,
         {0.5f, 0.4f, 0.3f, 0.2f},
         {1, 1, 1, 1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.8f, 0.8f, 0.8f, 0.8f},
         0.5f,
         0.5f},
        {2,
         {0.2f, 0.3f, 0.4f, 0.5f},
         {1, 1, 1, 1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.8f, 0.8f, 0.8f, 0.8f},
         0.5f,
         0.5f},
        {1,
         {0.8f, 0.65f, 0.5f, 0.35f},
         {-1, -1, -1, -1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.5f, 0.5f, 0.5f, 0.5f},
         0.5f,
         0.5f},
        {2,
         {0.35f, 0.5f, 0.65f, 0.8f},
         {-1, -1, -1, -1},
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.5f, 0.5f, 0.5f, 0.5f},
         0.5f,
         0.5f},
    };
    // The number must be from 0 to 55; the caller checks it. Number 18 is group 4, row 2: both
    // radii are 0.7 because the y radius is negative, the hardness is 0.1, the exponent 0.3 and
    // the centre (0, 0).
    const SGroup& g = kGroups[n / 4];
    const int i = n % 4;
    const float y = g.yRadius[i] < 0.0f ? g.xRadius[i] : g.yRadius[i];
    // Opacity is 1 in every preset and therefore not in the table.
    return {g.direction, g.xRadius[i], y, g.hardness[i], g.exponent[i], 1.0f, g.x, g.y};
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Page controls into the selected record

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    // Finds which control sent the signal, compares its value with the record and stores it.
    // Signals from controls that are not on the selected row's page are dropped.
    const int row = m_pOperatorListWidget->currentRow();
    if (m_pOperatorListWidget->count() == 0 || row < 0 || m_vEffectPages.isEmpty()) return;
    const SEffectPage& page = effectPage(effectIndexOfStackRow(row));
    const int k = page.entryIndexOf(sender());
    if (k < 0) return;
    SPostProcessingOperator* record = pageRecord(row, page);
    if (!record) return;
    const int kind = page.entryKind(k);
    // k counts all entries of the page, j only those of the same kind. If a page had three sliders
    // followed by two combo boxes, entry 4 would be combo box 1.
    const int j = k - page.entryIndex(static_cast<EParameterType>(kind), 0);
    float* values = record->Parameters[k].pfValues;
    const bool checked = isRowChecked(row);
    bool changed = false;
    if (kind == eSLIDER)
    {
        const float now = page.sliders[j]->valueRel();
        // The threshold only decides on the recalculation; the new value is stored either way.
        changed = Reaches(values[0] - now, 0.0002f);
        values[0] = now;
    }
    else if (kind == eCOMBO)
    {
        const int mode = page.comboBoxes[j]->currentData(Qt::UserRole).toInt();
        const double opacity = page.opacitySpinBoxes[j]->value();
        // Blend mode and opacity share one entry, in values 0 and 1, so a change of either control
        // reads both.
        changed = Reaches(double(values[0]) - mode, 0.002f) || Reaches(double(values[1]) - opacity, 0.001f);
        values[0] = float(mode);
        values[1] = float(opacity);
    }
    else
    {
        // Indexed by the parameter kind, so the order must match EParameterType. The null places
        // must not be reached; sliders and combo boxes were handled above.
        const SEffectPage::List<HDRPositionPicker>* lists[] = {
            nullptr, &page.positionPickers, &page.splinePickers, &page.colorPickers, &page.linePickers,
            nullptr, &page.geometryPickers};
        f32 now[PP_PARAMETER_VALUES];
        (*lists[kind])[j]->getPoints(now);
        // Written as a negated equality so that NaN counts as a change.
        for (int i = 0; i < ComparedValues(kind); ++i)
            changed = changed || !(values[i] == now[i]);
        std::copy(now, now + PP_PARAMETER_VALUES, values);
    }
    // In an unchecked row the record still takes the value, but the picture is neither marked nor
    // updated.
    if (changed && checked) m_pPostProcessing->m_bRecalcNeeded = true;
    // The row's layer icon follows its blend mode.
    if (kind == eCOMBO) updateStackItemIcons();
    // Called for a checked row even when the change was too small to set the flag.
    if (checked) PostProcessingDockHost().updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // While a calculation runs, the spin box change is not taken into the record.
    if (MP_UI_GetCalculationRunning() == 1) return;
    // sender() still names the spin box here, because this is a plain call within the same slot.
    parameterValueChanged();
}

// ---------------------------------------------------------------------------------------------
// Play animation

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    HDRImagePreview* preview = host.imagePreview();
    if (!ProgramSettings::instance()->m_bPreviewMode)
    {
        if (!askQuestion(tr("Titel Echtzeit-Wiedergabe"),
                         tr("Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        if (preview) preview->previewModeButton()->toggle();
    }
    host.recordStatistic(QStringLiteral("m_iAnimModeUsed"), 1);

    // Remembered before the change; animateSlider also gets both values, because it must restore
    // them before its last frame.
    const float sampleRate = MP_UI_GetSampleRate();
    const float kernelExponent = MP_UI_GetKernelExponent();
    MP_UI_SetSampleRate(kSampleRate);
    // Raises only: 2.0 becomes 3.5, while 5.0 stays.
    if (kernelExponent < kLowestKernelExponent) MP_UI_SetKernelExponent(kLowestKernelExponent);
    if (preview) preview->resultChanged(true);
    // Lets pending events, such as repaints, run before the first frame.
    QCoreApplication::processEvents();

    const int row = m_pOperatorListWidget->currentRow();
    if (row >= 0 && !m_vEffectPages.isEmpty())
    {
        const SEffectPage& page = effectPage(effectIndexOfStackRow(row));
        for (int j = 0; j < page.sliderButtons.size(); ++j)
            if (page.sliderButtons[j] == sender() && j < page.sliders.size())
            {
                // Set only once the sender is known: a set flag swallows all mouse input.
                MP_UI_SetSliderPressed(1);
                // Cleared so that a release left over from earlier does not end the run at its
                // first frame.
                MP_UI_SetSliderReleased(0);
                animateSlider(row, page, j, sampleRate, kernelExponent);
                break;
            }
    }
    // Needed when no button matched the sender; after an animation it sets the same values again.
    MP_UI_SetSampleRate(sampleRate);
    MP_UI_SetKernelExponent(kernelExponent);
    MP_UI_SetSliderPressed(0);
}

// Moves slider j through its range and renders as many frames as time allows. A run of full length
// ends at the start value; a release keeps the value reached.
void HDRPostProcessingDockWidget::animateSlider(int row, const SEffectPage& page, int j, float sampleRate,
                                                float kernelExponent)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    HDRSlider* slider = page.sliders[j];
    SPostProcessingOperator* record = pageRecord(row, page);
    const int entry = page.entryIndex(eSLIDER, j);
    const float start = slider->valueRel();
    float v = start;
    double debt = 0.0;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        QCoreApplication::processEvents();
        // Jumping to the last index makes the current pass the final one, so the clean-up below
        // also runs after an early stop.
        if (MP_UI_GetSliderReleased() || MP_UI_GetSliderPressed() == 0) frame = kFrames - 1;
        const bool last = frame == kFrames - 1;
        v = static_cast<float>(v + kStep);
        // v keeps growing and is folded back into 0 to 1: 1.3 becomes 0.7 on the way down and 2.2
        // becomes 0.2 on the way up again. From a start of 0.5 it peaks after 375 frames, reaches
        // zero after 1125 and is back after 1500.
        slider->setValueRel(v <= 1.0f ? v : v <= 2.0f ? 2.0f - v : v - 2.0f);
        if (last)
        {
            // Restored before the final rendering, so the picture that remains is computed with
            // the user's own settings.
            MP_UI_SetSampleRate(sampleRate);
            MP_UI_SetKernelExponent(kernelExponent);
            MP_UI_SetSliderPressed(0);
            // Sets the exact start value, free of the rounding that many small additions gather.
            if (!MP_UI_GetSliderReleased()) slider->setValueRel(start);
            QCoreApplication::processEvents();
        }
        // Skips rendering while earlier work is being caught up, though the slider moves on. After
        // a frame of 12 ms the debt goes to 8.5, 5.0 and 1.5, so three frames are skipped and the
        // fourth is rendered. The last frame is never skipped.
        if (debt >= kFrameMs && !last)
        {
            debt -= kFrameMs;
            continue;
        }
        const double started = MP_GetTimerCount();
        // The record is written even for an unchecked row; only the rendering depends on the check
        // mark.
        if (record) record->Parameters[entry].pfValues[0] = slider->valueRel();
        if (record && isRowChecked(row))
        {
            m_pPostProcessing->m_bRecalcNeeded = true;
            m_pPostProcessing->m_bAssistantChanged = true;
            host.updateCurrentPostProcessing();
        }
        // Replaces the old debt instead of adding to it, so a remainder below one frame is
        // dropped.
        debt = MP_GetElapsedMs(started);
        // Converts the relative position to the slider's scale: 0.75 on a range from -100 to 100
        // is shown as 50.
        const int shown = static_cast<int>(float(slider->minimum()) +
                                           slider->valueRel() * float(slider->maximum() - slider->minimum()));
        // The preview label paints this text over the picture for as long as the pressed flag is
        // set.
        if (HDRImagePreview* preview = host.imagePreview())
            preview->setSliderInfoText(slider->caption() + QStringLiteral(" %1").arg(shown) + slider->unit());
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry buttons

void HDRPostProcessingDockWidget::copyGeometries(const HDRPositionPicker* picker)
{
    m_bGeometryClipboardFilled = true;
    // The clipboard is shared, so one copy enables the paste buttons on all pages, not only on the
    // current one.
    for (const SEffectPage& page : m_vEffectPages)
        for (QPushButton* paste : page.geometryPasteButtons)
            if (paste) paste->setEnabled(true);
    float* c = m_afGeometryClipboard.data();
    // Geometry n occupies the eight floats from 8 * n, so number 2 starts at 16. Pasting reads
    // them in the same order, and empty geometries are copied too.
    for (int n = 0; n < HDRPositionPicker::kGeometries; ++n)
        picker->getGeometryValues(&c[8 * n], &c[8 * n + 1], &c[8 * n + 2], &c[8 * n + 3], &c[8 * n + 4],
                                  &c[8 * n + 5], &c[8 * n + 6], &c[8 * n + 7], n);
}

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    enum EAction
    {
        eNone,
        eEdit,
        ePreset,
        eCopy,
        ePaste,
        eClear
    };
    const int row = m_pOperatorListWidget->currentRow();
    if (row < 0 || m_vEffectPages.isEmpty()) return;
    const SEffectPage& page = effectPage(effectIndexOfStackRow(row));
    const QObject* from = sender();
    EAction action = eNone;
    HDRPositionPicker* picker = nullptr;
    // The button lists and the pickers run in parallel: index j in each of them belongs to the
    // same geometry control.
    for (int j = 0; j < page.geometryEditButtons.size() && action == eNone; ++j)
    {
        // A null sender would equal a missing button and trigger the wrong action.
        if (!from) break;
        if (from == page.geometryEditButtons[j])
            action = eEdit;
        else if (from == page.geometryPresetButtons[j])
            action = ePreset;
        else if (from == page.geometryCopyButtons[j])
            action = eCopy;
        else if (from == page.geometryPasteButtons[j])
            action = ePaste;
        else if (from == page.geometryClearButtons[j])
            action = eClear;
        if (action != eNone) picker = page.geometryPickers[j];
    }
    if (!picker) return;
    GUI::WriteConsoleLine(QStringLiteral("corresponding GeometryPicker found"));
    IPostProcessingDockHost& host = PostProcessingDockHost();
    const bool safety = GUI::Options().SafetyQueriesEnabled();
    switch (action)
    {
    case eEdit:
    {
        HDRImagePreview* preview = host.imagePreview();
        const bool previewMode = ProgramSettings::instance()->m_bPreviewMode;
        // The painter is opened in preview mode; the earlier mode is put back below if the painter
        // reports true.
        if (!previewMode && preview) preview->previewModeButton()->toggle();
        const SPostProcessingOperator* record = pageRecord(row, page);
        if (host.showGeometryPainter(picker, record ? record->sName : QString()))
        {
            if (ProgramSettings::instance()->m_bPreviewMode != previewMode && preview)
                preview->previewModeButton()->toggle();
            updateStackItemIcons();
        }
        // Editing and copying return here and skip the value signal at the end.
        return;
    }
    case eCopy:
        copyGeometries(picker);
        return;
    case ePaste:
    {
        if (safety && !askQuestion(tr("Geometrien einfügen"),
                                   tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        const float* c = m_afGeometryClipboard.data();
        // Overwrites all geometries of the picker, including those that are empty in the
        // clipboard.
        for (int n = 0; n < HDRPositionPicker::kGeometries; ++n)
            picker->setGeometryQuad(c[8 * n], c[8 * n + 1], c[8 * n + 2], c[8 * n + 3], c[8 * n + 4],
                                    c[8 * n + 5], c[8 * n + 6], c[8 * n + 7], n);
        break;
    }
    case eClear:
        if (safety && !askQuestion(tr("Alle Geometrien löschen"),
                                   tr("Sollen alle Geometrien für diesen Effekt entfernt werden?")))
            return;
        picker->refreshPoints(true);
        break;
    case ePreset:
    {
        // Counts the occupied geometries; a direction of 0 marks an empty one.
        int used = 0;
        for (int n = 0; n < HDRPositionPicker::kGeometries; ++n)
        {
            float direction = 0.0f;
            picker->getGeometryValues(&direction, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, n);
            if (direction != 0.0f) ++used;
        }
        // The preset will replace what is there, so existing geometries go to the clipboard first
        // and can be pasted back. This happens before the choice, so the clipboard is overwritten
        // even if no preset is chosen.
        if (used > 0) copyGeometries(picker);
        const int choice = host.chooseGradientPreset();
        // Any number outside 0 to 55 counts as no choice and leaves the picker unchanged.
        if (choice >= 0 && choice < 56)
        {
            picker->refreshPoints(true);
            const std::array<float, 8> g = GradientPreset(choice);
            // The preset becomes geometry 0, after the picker has been cleared of all others.
            picker->setGeometryQuad(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], 0);
        }
        break;
    }
    case eNone:
        return;
    }
    // Reached after paste, clear and preset, so one signal follows once the whole change is
    // complete.
    picker->emitValueUpdated();
    updateStackItemIcons();
}
