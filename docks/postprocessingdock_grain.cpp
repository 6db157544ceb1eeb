/*
 * Builds the film grain section of the dock, with one block for natural and one for fractal grain,
 * and keeps its state in the widgets plus one random value per generator. InitializeGrainEngine
 * creates the controls, so it has to run before the resets, updateGrainControls and the slots. A
 * click or slider move reaches a slot, which calls updateGrainControls to show, hide and enable
 * controls and then lookChanged, in some slots only under a condition. The look pipeline reads the
 * outcome through the const getters at the end.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

namespace
{
// A held key moves a slider in repeated steps, and each reported step ends in lookChanged, so this
// interval limits how often the look is recalculated. MakeAssistantSlider uses the same 400.0 for
// the other sections.
constexpr double kKeyInterval = 400.0;

// Compares with a tolerance, because relative values are floats and a restored default need not
// match bit for bit. On a percent slider one unit is 0.01, ten times the tolerance, so 11% against
// a default of 10% counts as changed.
bool Differs(const HDRSlider* slider)
{
    return std::fabs(slider->valueRel() - slider->defaultValueRel()) > 0.001f;
}
} // namespace

// Returns 40 gradient stops, two of equal grey for each of 20 bands. The greys swing darker and
// lighter around the first one by a growing amount, so the contrast rises towards the high ISO
// end.
QString HDRPostProcessingDockWidget::grainIsoGradient()
{
    static const int kGreys[20] = {0x7f, 0x7b, 0x84, 0x77, 0x88, 0x73, 0x8c, 0x6f, 0x90, 0x6b,
                                   0x94, 0x67, 0x98, 0x63, 0x9c, 0x5f, 0xa0, 0x5b, 0xa4, 0x57};
    QStringList stops;
    for (int k = 0; k < 20; ++k)
    {
        // Both ends are pulled in by 0.001 so that neighbouring bands never share a position and
        // the edge between them stays sharp. Band 0 runs from 0.000 to 0.049, band 1 from 0.051 to
        // 0.099 and the last from 0.951 to 0.999; only the first start is exempt, so that the
        // strip begins at 0.
        const double from = k == 0 ? 0.0 : k / 20.0 + 0.001;
        const double to = (k + 1) / 20.0 - 0.001;
        // One arg call replaces all three %1 markers, so 0x7b becomes #7b7b7b.
        const QString grey = QStringLiteral("#%1%1%1").arg(kGreys[k], 2, 16, QLatin1Char('0'));
        stops << QStringLiteral("stop:%1 %2").arg(from, 0, 'f', 3).arg(grey)
              << QStringLiteral("stop:%1 %2").arg(to, 0, 'f', 3).arg(grey);
    }
    return stops.join(QStringLiteral(", "));
}

// Creates the widgets from top to bottom in layout order, using local helpers that give equal
// kinds of control equal settings. The initial state is set only at the end, once both generators
// are complete.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    auto* box = new QGroupBox(tr("Filmkorn"), contentWidget());
    m_pGrainGroupBox = box;
    box->setFixedWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Natural Grain Engine")));
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);

    auto plain = [box](const char* icon, const QString& tip, int w, int h)
    {
        auto* b = new QPushButton(box);
        b->setIcon(DockThemeIcon(icon));
        b->setFixedSize(w, h);
        b->setCheckable(false);
        b->setToolTip(DockTooltip(tip));
        return b;
    };
    auto onOff = [box](const QString& text, const char* icon, const QString& tip)
    {
        auto* b = new QPushButton(DockThemeIcon(icon), QStringLiteral("  ") + text, box);
        // The spaces keep the text off the icon; a screen reader reads the words alone.
        b->setAccessibleName(text);
        b->setCheckable(true);
        b->setFixedHeight(24);
        b->setToolTip(DockTooltip(tip));
        return b;
    };
    auto slider = [box](const QString& caption, const QString& unit, int maximum, const QString& gradient,
                        const QString& tip, float defaultRel)
    {
        auto* s = new HDRSlider(box, caption, QStringLiteral("-"), QStringLiteral("+"), unit, 0, maximum, 10,
                                1, false, gradient, false, 1);
        s->innerSlider()->setKeyInterval(kKeyInterval);
        s->setToolTip(DockTooltip(tip));
        // The default has to be stored before resetToDefault, which moves the slider to it. The
        // callers connect valueUpdated afterwards, so this first reset reaches no slot.
        s->setDefaultValueRel(defaultRel);
        s->resetToDefault();
        return s;
    };
    // Checkable buttons without a Qt button group: a second click would simply uncheck one. The
    // slots restore the one-of-many rule through checkExclusively.
    auto exclusive = [box](const char* icon, const QString& tip, int height)
    {
        auto* b = new QPushButton(box);
        b->setIcon(DockThemeIcon(icon));
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(height);
        b->setToolTip(DockTooltip(tip));
        return b;
    };

    using Slot = void (HDRPostProcessingDockWidget::*)();
    // A generator's head row: reset, on/off and random buttons.
    auto headRow = [&](QPushButton*& reset, QPushButton*& on, QPushButton*& random, const QString& resetTip,
                       const QString& text, const char* icon, const QString& tip, Slot resetSlot, Slot onSlot,
                       Slot randomSlot)
    {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // The three pointers are references to members of the dock, so these assignments are what
        // fills them for the slots, the resets and updateGrainControls.
        reset = plain("FarbfilterToDefault", resetTip, 18, 18);
        reset->setEnabled(false);
        on = onOff(text, icon, tip);
        random = plain("GrainRandom", tr("Tooltip AnalogGrain Random"), 24, 24);
        // Both generators have these buttons; a screen reader tells them apart by the generator.
        reset->setAccessibleName(tr("%1 zurücksetzen").arg(text));
        random->setAccessibleName(tr("%1: andere Variante").arg(text));
        row->addWidget(reset);
        row->addWidget(on, 1);
        row->addWidget(random);
        // Qt emits clicked for a user's click or a click() call but not for setChecked, which lets
        // the reset methods set buttons without entering these slots again.
        connect(reset, &QPushButton::clicked, this, resetSlot);
        connect(on, &QPushButton::clicked, this, onSlot);
        connect(random, &QPushButton::clicked, this, randomSlot);
    };
    headRow(m_pGrainAnalogResetButton, m_pGrainAnalogButton, m_pGrainAnalogRandomButton,
            tr("Tooltip AnalogGrain Reset"), tr("Natürliches Filmkorn"), "InfoArea_Grain",
            tr("Tooltip AnalogGrain"), &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked,
            &HDRPostProcessingDockWidget::GrainAnalogButtonClicked,
            &HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked);

    m_pGrainFormLabel = new QLabel(tr("Form"), box);
    layout->addWidget(m_pGrainFormLabel);
    auto* formRow = new QHBoxLayout();
    layout->addLayout(formRow);
    static const char* const kFormIcons[6] = {"GrainForm1", "GrainForm2", "GrainForm3",
                                              "GrainForm4", "GrainForm5", "GrainForm6"};
    // The array position is the form number that analogGrainFormButton takes, and position 0 is
    // the form the reset selects. Reordering the icons therefore changes what an index means to
    // the look.
    for (int i = 0; i < 6; ++i)
    {
        m_apGrainAnalogFormButtons[i] =
            exclusive(kFormIcons[i], tr("Tooltip AnalogGrain Formbutton"), i == 0 ? 25 : 24);
        m_apGrainAnalogFormButtons[i]->setAccessibleName(tr("Kornform %1").arg(i + 1));
        formRow->addWidget(m_apGrainAnalogFormButtons[i]);
        connect(m_apGrainAnalogFormButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
    }

    // The default is a fraction of the maximum: 0.015625 * 6400 gives ISO 100.
    m_pGrainAnalogISOSlider = slider(tr("ISO"), QStringLiteral(" "), 6400, grainIsoGradient(),
                                     tr("tooltip AnalogGrain Iso Slider"), 0.015625f);
    // The light and dark stops move further apart from left to right, from a distance of 0.05 at
    // the start to 0.18 at the end, so the strip grows coarser as the size goes up. The default of
    // 0.1 is 10%.
    m_pGrainAnalogSizeSlider =
        slider(tr("Größe"), QStringLiteral("%"), 100,
               QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                              "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                              "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b"),
               tr("tooltip AnalogGrain Size Slider"), 0.1f);
    layout->addWidget(m_pGrainAnalogISOSlider);
    // Both generators have a slider captioned ISO, so the spoken name puts the generator in front
    // of the caption.
    m_pGrainAnalogISOSlider->setSpokenName(tr("%1: %2").arg(tr("Natürliches Filmkorn"), tr("ISO")));
    m_pGrainAnalogSizeSlider->setSpokenName(tr("%1: %2").arg(tr("Natürliches Filmkorn"), tr("Größe")));
    layout->addWidget(m_pGrainAnalogSizeSlider);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged);

    m_pGrainMaskLabel = new QLabel(tr("Wirkungsbereich"), box);
    layout->addWidget(m_pGrainMaskLabel);
    auto* maskRow = new QHBoxLayout();
    layout->addLayout(maskRow);
    static const char* const kMaskIcons[4] = {"GrainMask1", "GrainMask2", "GrainMask3", "GrainMask4"};
    // QT_TR_NOOP only marks the keys for translation; the text is looked up by tr() in the loop.
    // The order is the index that analogGrainMaskButton takes, with the full range first as the
    // reset choice.
    static const char* const kMaskTips[4] = {QT_TR_NOOP("Tooltip AnalogGrain maskbutton vollständig"),
                                             QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter"),
                                             QT_TR_NOOP("Tooltip AnalogGrain maskbutton schatten"),
                                             QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter+schatten")};
    for (int i = 0; i < 4; ++i)
    {
        m_apGrainAnalogMaskButtons[i] = exclusive(kMaskIcons[i], tr(kMaskTips[i]), 25);
        m_apGrainAnalogMaskButtons[i]->setAccessibleName(GUI::ToolTipAsName(tr(kMaskTips[i])));
        maskRow->addWidget(m_apGrainAnalogMaskButtons[i]);
        connect(m_apGrainAnalogMaskButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
    }
    layout->addSpacing(8);

    // The fractal random button shares the analog tooltip.
    headRow(m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton,
            tr("Tooltip FraktalGrain Reset"), tr("Fraktales Filmkorn"), "InfoArea_GrainFraktal",
            tr("Tooltip FraktalGrain"), &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked,
            &HDRPostProcessingDockWidget::GrainFraktalButtonClicked,
            &HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked);

    // 0.03125 * 6400 gives a default of ISO 200, twice that of the natural grain.
    m_pGrainFraktalISOSlider = slider(tr("ISO"), QStringLiteral(" "), 6400, grainIsoGradient(),
                                      tr("tooltip FraktalGrain Iso Slider"), 0.03125f);
    m_pGrainFraktalIterationSlider =
        slider(tr("Qualität"), QStringLiteral("%"), 100, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
               tr("tooltip FraktalGrain Iteration Slider"), 0.5f);
    layout->addWidget(m_pGrainFraktalISOSlider);
    m_pGrainFraktalISOSlider->setSpokenName(tr("%1: %2").arg(tr("Fraktales Filmkorn"), tr("ISO")));
    m_pGrainFraktalIterationSlider->setSpokenName(tr("%1: %2").arg(tr("Fraktales Filmkorn"), tr("Qualität")));
    layout->addWidget(m_pGrainFraktalIterationSlider);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged);

    // Has to stay behind both blocks: the resets use their sliders and buttons, and
    // updateGrainControls reads the natural and the fractal controls without null checks.
    resetGrainEngine();
    // The same start values as in resetFractalGrain; a changed fractal default belongs in both
    // places.
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->resetToDefault();
    updateGrainControls();
}

// Restores the natural grain alone and leaves the fractal block as it is. The on state is not
// fixed: it follows the dock mode at the time of the call, on for mode 1 and off otherwise. The
// callers run updateGrainControls afterwards, since visibility and the reset button are not
// touched here.
void HDRPostProcessingDockWidget::resetGrainEngine()
{
    m_pGrainAnalogButton->setChecked(MP_UI_GetPPDockMode() == 1);
    for (int i = 0; i < 6; ++i)
        m_apGrainAnalogFormButtons[i]->setChecked(i == 0);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->resetToDefault();
    m_pGrainAnalogSizeSlider->resetToDefault();
    for (int i = 0; i < 4; ++i)
        m_apGrainAnalogMaskButtons[i]->setChecked(i == 0);
}

// Unlike the natural grain, the fractal one resets to off in every dock mode. The caller has to
// run updateGrainControls to hide the sliders again.
void HDRPostProcessingDockWidget::resetFractalGrain()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->resetToDefault();
}

// Derives visibility and enabled states from the two on/off buttons and the current values, so it
// can be called at any time after the controls exist and as often as needed. It changes no value
// and does not touch the look.
void HDRPostProcessingDockWidget::updateGrainControls()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    // The captions are hidden in both states; only the rows below them follow the on/off button.
    m_pGrainFormLabel->hide();
    m_pGrainMaskLabel->hide();
    for (QPushButton* b : m_apGrainAnalogFormButtons)
        b->setVisible(analog);
    for (QPushButton* b : m_apGrainAnalogMaskButtons)
        b->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    // The tonal range and the random variant are no departure from the reset state.
    const bool onByDefault = MP_UI_GetPPDockMode() == 1;
    // Compared with the dock mode because off can be the changed state: in mode 1 an untouched
    // generator leaves the button disabled, and switching it off enables it. In other modes it is
    // the other way round. Form 1 counts as the default form.
    m_pGrainAnalogResetButton->setEnabled(
        Differs(m_pGrainAnalogISOSlider) || Differs(m_pGrainAnalogSizeSlider) ||
        !m_apGrainAnalogFormButtons[0]->isChecked() || analog != onByDefault);

    const bool fractal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    // Off is the default here, so switching the generator on is enough to enable the reset, even
    // with both sliders untouched.
    m_pGrainFraktalResetButton->setEnabled(Differs(m_pGrainFraktalISOSlider) ||
                                           Differs(m_pGrainFraktalIterationSlider) || fractal);
}

// Turns the current value into a seed and draws once. From the reset value 0.5 the seed is (8192 +
// 11111) * 65537 = 1265060711; for 1.0 it is 1801939815, so values from 0 to 1 fit into 32 bits.
// Both generators start at 0.5 and therefore step through the same series of variants after a
// reset.
float HDRPostProcessingDockWidget::nextGrainRandom(float current)
{
    // The variant depends only on the current value, whatever the generator did before.
    const auto seed = static_cast<std::int32_t>((double(current) * 16384.0 + 11111.0) * 65537.0);
    MP_SetRandomSeed(seed);
    // Maps a draw between 0 and 32767 onto 0 to 1, the range the next seed calculation counts on.
    return static_cast<float>(MP_Random()) / 32767.0f;
}

// Leaves just the clicked button checked and returns whether the choice moved. It relies on
// sender(), so it must be called from a slot that a button's signal started; with no sender the
// second loop would uncheck the whole row. count must not exceed the array.
bool HDRPostProcessingDockWidget::checkExclusively(QPushButton* const* buttons, int count)
{
    const QObject* from = sender();
    bool changed = false;
    // Qt has toggled the sender already: checked now means it was not before.
    for (int i = 0; i < count; ++i)
        if (buttons[i] == from && buttons[i]->isChecked()) changed = true;
    // Runs after the test above because it overwrites the state tested there. Form 1 to form 3
    // returns true; a second click on form 3 was unchecked by Qt, is checked again here and
    // returns false.
    for (int i = 0; i < count; ++i)
        buttons[i]->setChecked(buttons[i] == from);
    return changed;
}

// ---------------------------------------------------------------------------------------------
// Slots

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    const bool was = m_pGrainAnalogButton->isChecked();
    resetGrainEngine();
    updateGrainControls();
    if (was) lookChanged();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Read before the reset switches the generator off. If it was off already, the reset moves
    // only controls of an inactive generator and the look need not be recalculated.
    const bool was = m_pGrainFraktalButton->isChecked();
    resetFractalGrain();
    updateGrainControls();
    if (was) lookChanged();
}

// Needs no test whether the generator is on, as updateGrainControls enables this button only while
// it is. The reset button is not affected by the new value.
void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    m_pGrainAnalogRandomValue = nextGrainRandom(m_pGrainAnalogRandomValue);
    updateGrainControls();
    lookChanged();
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = nextGrainRandom(m_pGrainFraktalRandomValue);
    updateGrainControls();
    lookChanged();
}

// A click on the form already chosen restores the button but skips the recalculation.
void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    const bool changed = checkExclusively(m_apGrainAnalogFormButtons.data(), 6);
    updateGrainControls();
    if (changed) lookChanged();
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    const bool changed = checkExclusively(m_apGrainAnalogMaskButtons.data(), 4);
    updateGrainControls();
    if (changed) lookChanged();
}

// Qt has toggled the button by now, so updateGrainControls already reads the new state.
void HDRPostProcessingDockWidget::GrainAnalogButtonClicked()
{
    updateGrainControls();
    lookChanged();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked()
{
    updateGrainControls();
    lookChanged();
}

// updateGrainControls comes along because a slider that leaves or regains its default switches the
// reset button.
void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged()
{
    updateGrainControls();
    lookChanged();
}

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged()
{
    updateGrainControls();
    lookChanged();
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged()
{
    updateGrainControls();
    lookChanged();
}

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged()
{
    updateGrainControls();
    lookChanged();
}

// ---------------------------------------------------------------------------------------------
// What the look pipeline reads

bool HDRPostProcessingDockWidget::analogGrainEnabled() const
{
    // A null pointer counts as off, so the question can be asked before the controls are built.
    return m_pGrainAnalogButton && m_pGrainAnalogButton->isChecked();
}

// Returns the relative position, not the ISO number: ISO 100 comes back as 0.015625. The value is
// returned even while the generator is off, so analogGrainEnabled has to be asked as well.
float HDRPostProcessingDockWidget::analogGrainIso() const
{
    return m_pGrainAnalogISOSlider ? m_pGrainAnalogISOSlider->valueRel() : 0.0f;
}

float HDRPostProcessingDockWidget::analogGrainSize() const
{
    return m_pGrainAnalogSizeSlider ? m_pGrainAnalogSizeSlider->valueRel() : 0.0f;
}

// Valid indices are 0 to 5 in button order; anything else, or a button not yet created, reads as
// not chosen.
bool HDRPostProcessingDockWidget::analogGrainFormButton(int index) const
{
    if (index < 0 || index >= 6 || !m_apGrainAnalogFormButtons[index]) return false;
    return m_apGrainAnalogFormButtons[index]->isChecked();
}

// Indices 0 to 3 stand for full range, highlights, shadows, and highlights with shadows, in the
// order of the tips above.
bool HDRPostProcessingDockWidget::analogGrainMaskButton(int index) const
{
    if (index < 0 || index >= 4 || !m_apGrainAnalogMaskButtons[index]) return false;
    return m_apGrainAnalogMaskButtons[index]->isChecked();
}

bool HDRPostProcessingDockWidget::fractalGrainEnabled() const
{
    return m_pGrainFraktalButton && m_pGrainFraktalButton->isChecked();
}

float HDRPostProcessingDockWidget::fractalGrainIso() const
{
    return m_pGrainFraktalISOSlider ? m_pGrainFraktalISOSlider->valueRel() : 0.0f;
}

// The quality setting as a fraction, 0.5 for the default of 50%; turning it into a number of
// iterations is left to the caller.
float HDRPostProcessingDockWidget::fractalGrainIterations() const
{
    return m_pGrainFraktalIterationSlider ? m_pGrainFraktalIterationSlider->valueRel() : 0.0f;
}
