/*
 * Builds the assistant section of the dock and keeps, for five aspects of the image, an automatic
 * value, the user's correction to it and a trend learnt from earlier corrections. Estimates come
 * in through setOptimizerEstimate and move the sliders; clicks and slider moves change the
 * corrections and end in lookChanged. saveOptimizerTrends appends the corrections of the active
 * aspects to an ini file and rereads it as weighted averages, which become the starting
 * corrections when an aspect is switched on. The methods share m_aOptimizerAspects, and
 * InitializeOptimizerArea must run before the slots, some of which use its widgets without a null
 * check.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "platform/userfolder.h"

#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>

namespace
{
// The aspect names double as the trend file's group names.
const char* const kAspectNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
// Only the most recent records of an aspect are learnt from.
constexpr int kTrendWindow = 30;
// Assistant sliders step slowly when an arrow key is held.
constexpr double kKeyInterval = 400.0;

// Saving, reading and resetting the trends all take the path from here, so they work on the same
// file.
QString TrendFilePath()
{
    return Platform::UserFolder() + QStringLiteral("/optimizer.ini");
}

QString Stop(double position, const char* colour)
{
    // The leading comma lets the result be appended to an earlier stop. With a position between 0
    // and 1 and a colour like #5f5f5f the text has 23 characters, well within the buffer.
    char text[64];
    std::snprintf(text, sizeof text, ", stop:%f %s", position, colour);
    return QString::fromLatin1(text);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    // The widgets get the group box as parent, so Qt deletes them together with it.
    auto* box = new QGroupBox(tr("Optimierungs-Assistent"), contentWidget());
    m_pOptimizerGroupBox = box;
    box->setToolTip(DockTooltip(tr("tooltip Optimierungs-Assistent")));
    box->setMinimumWidth(254);
    box->setMaximumWidth(254);
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);

    // Narrow margins leave the type box room for its longest first entries.
    layout->setContentsMargins(3, layout->contentsMargins().top(), 3, layout->contentsMargins().bottom());
    auto* typeRow = new QHBoxLayout();
    typeRow->setSpacing(3);
    layout->addLayout(typeRow);
    m_pOptimizeTypBrowserButton = new QPushButton(box);
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    m_pOptimizeTypBrowserButton->setCheckable(false);
    m_pOptimizeTypBrowserButton->setFlat(false);
    m_pOptimizeTypBrowserButton->setIcon(DockThemeIcon("HDRBrowser"));
    m_pOptimizeTypBrowserButton->setToolTip(DockTooltip(tr("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setAccessibleName(tr("Varianten der Optimierung"));
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    typeRow->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox(box, false);
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setToolTip(DockTooltip(tr("Tooltip OptimizeType Combobox")));
    m_pOptimizeTypComboBox->setAccessibleName(tr("Optimierungstyp"));
    // The entries are marked for translation here and translated by tr() when they are added.
    // Their order matters, because optimizerTypeIndex() hands out the bare position in this list.
    static const char* const kTypes[12] = {
        QT_TR_NOOP("Optimierungstyp: natürlich"),      QT_TR_NOOP("Optimierungstyp: natürlich kühl"),
        QT_TR_NOOP("Optimierungstyp: natürlich warm"), QT_TR_NOOP("Optimierungstyp: weich"),
        QT_TR_NOOP("Optimierungstyp: fein"),           QT_TR_NOOP("Optimierungstyp: brillant"),
        QT_TR_NOOP("Optimierungstyp: intensiv"),       QT_TR_NOOP("Optimierungstyp: gedeckte Farben"),
        QT_TR_NOOP("Optimierungstyp: Farbenfroh"),     QT_TR_NOOP("Optimierungstyp: High Key"),
        QT_TR_NOOP("Optimierungstyp: Low Key"),        QT_TR_NOOP("Optimierungstyp: Low Key Farbenfroh"),
    };
    for (const char* type : kTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    typeRow->addWidget(m_pOptimizeTypComboBox, 1);
    // Connected after the box is filled, since adding the first entry already changes the current
    // index and would call the slot during construction.
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    layout->addSpacing(10);

    auto* masterRow = new QHBoxLayout();
    layout->addLayout(masterRow);
    m_pOptimizeResetButton = new QPushButton(box);
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setCheckable(false);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setIcon(DockThemeIcon("ResetOptimizer"));
    m_pOptimizeResetButton->setToolTip(DockTooltip(tr("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setAccessibleName(tr("Gelernte Trends löschen"));
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    masterRow->addWidget(m_pOptimizeResetButton);
    // Creates one of the two master buttons, which the caller still has to connect and place. They
    // are checkable because they show the state of the section as well as change it.
    auto master = [box](const QString& text, const QString& tip)
    {
        auto* b = new QPushButton(text, box);
        // At least 20 pixels, and as high as the style's frame around the text needs.
        b->setMinimumHeight(20);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        b->setCheckable(true);
        b->setFlat(true);
        b->setToolTip(DockTooltip(tip));
        return b;
    };
    m_pOptimizeAllActiveButton = master(tr("Alle aktivieren"), tr("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton = master(tr("Alle abschalten"), tr("tooltip Optimize Alles abschalten"));
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    masterRow->addWidget(m_pOptimizeAllActiveButton, 1);
    masterRow->addWidget(m_pOptimizeAllInActiveButton, 1);
    layout->addSpacing(5);

    m_pOptimizeOpacitySlider =
        new HDRSlider(box, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pOptimizeOpacitySlider->innerSlider()->setKeyInterval(kKeyInterval);
    m_pOptimizeOpacitySlider->setToolTip(DockTooltip(tr("tooltip OptimizerOpacity Slider")));
    // Default and start value are full opacity, set before the signal is connected so that
    // construction does not report a change of the look.
    m_pOptimizeOpacitySlider->setDefaultValueRel(1.0f);
    m_pOptimizeOpacitySlider->setValueRel(1.0f);
    m_pOptimizeOpacitySlider->hide();
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    layout->addWidget(m_pOptimizeOpacitySlider);
    layout->addSpacing(5);

    using Slot = void (HDRPostProcessingDockWidget::*)();
    // One row per aspect, in the order of the ILookAssistants values. Row i fills
    // m_aOptimizerAspects[i], but its slots pick their aspect by enum name, so a moved row would
    // make a button act on another aspect.
    const struct
    {
        const char* icon;
        const char* text;
        const char* tip;
        const char* low;
        const char* high;
        const char* sliderTip;
        Slot button;
        Slot slider;
    } aspects[5] = {
        {"OptimizerEntrauschen", QT_TR_NOOP("optimale Entrauschung"),
         QT_TR_NOOP("tooltip Entrauschen Optimal"), QT_TR_NOOP("schwächer"), QT_TR_NOOP("stärker"),
         QT_TR_NOOP("tooltip Entrauschen Slider"), &HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked,
         &HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged},
        {"OptimizerTonwert", QT_TR_NOOP("optimaler Tonwert"), QT_TR_NOOP("tooltip Gamma Optimal"),
         QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), QT_TR_NOOP("tooltip Gamma Slider"),
         &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
         &HDRPostProcessingDockWidget::optimizeGammaSliderChanged},
        {"OptimizerKlarheity", QT_TR_NOOP("optimale Klarheit"), QT_TR_NOOP("tooltip Klarheit Optimal"),
         QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), QT_TR_NOOP("tooltip Klarheit Slider"),
         &HDRPostProcessingDockWidget::optimizeContrastButtonClicked,
         &HDRPostProcessingDockWidget::optimizeContrastSliderChanged},
        {"OptimizerColor", QT_TR_NOOP("optimale Dynamik"), QT_TR_NOOP("tooltip Farbdynamik Optimal"),
         QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TR_NOOP("tooltip Farbdynamik Slider"),
         &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
         &HDRPostProcessingDockWidget::optimizeColorSliderChanged},
        {"OptimizerScharf", QT_TR_NOOP("optimale Schärfe"), QT_TR_NOOP("tooltip Schärfen Optimal"),
         QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TR_NOOP("tooltip Schärfen Slider"),
         &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked,
         &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged},
    };
    for (int i = 0; i < 5; ++i)
    {
        SOptimizerAspect& aspect = m_aOptimizerAspects[i];
        aspect.pButton = new QPushButton(DockThemeIcon(aspects[i].icon), tr(aspects[i].text), box);
        aspect.pButton->setFixedHeight(32);
        aspect.pButton->setCheckable(true);
        aspect.pButton->setToolTip(DockTooltip(tr(aspects[i].tip)));
        connect(aspect.pButton, &QPushButton::clicked, this, aspects[i].button);
        layout->addWidget(aspect.pButton);
        // The slider sits directly below its button and stays hidden until
        // updateOptimizerSliders() finds the button checked. A hidden widget takes no room in the
        // layout.
        aspect.pSlider = new HDRSlider(box, tr(aspects[i].low), tr(aspects[i].high), 0, 100);
        aspect.pSlider->innerSlider()->setKeyInterval(kKeyInterval);
        aspect.pSlider->setGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        aspect.pSlider->setToolTip(DockTooltip(tr(aspects[i].sliderTip)));
        aspect.pSlider->setDefaultValueRel(0.5f);
        aspect.pSlider->setValueRel(0.5f);
        aspect.pSlider->hide();
        // Connected last, so that setting the middle position above does not count as a correction
        // by the user.
        connect(aspect.pSlider, &HDRSlider::valueUpdated, this, aspects[i].slider);
        layout->addWidget(aspect.pSlider);
    }

    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        aspect.pButton->setChecked(false);
    // Brings the dependent widgets in line with the unchecked buttons: the sliders stay hidden and
    // "Alle abschalten" shows as checked.
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
}

// ---------------------------------------------------------------------------------------------
// Automatic values and the sliders

void HDRPostProcessingDockWidget::setOptimizerValue(int index, float value)
{
    // Takes a new automatic value for one aspect and puts the slider at that value plus the user's
    // correction. With 0.4 and a correction of 0.25 the slider goes to 0.65 and its default to
    // 0.4. Without a slider nothing is stored, not even the automatic value.
    SOptimizerAspect& aspect = m_aOptimizerAspects[index];
    if (!aspect.pSlider) return;
    aspect.fAutoValue = value;
    // The clamp limits the slider position and leaves fTrend as it is. An automatic value of 0.9
    // with a correction of 0.3 shows 1.0, and if the automatic value later falls to 0.5 the slider
    // goes to 0.8.
    aspect.pSlider->setValueRel(std::clamp(value + aspect.fTrend, 0.0f, 1.0f));
    aspect.pSlider->setDefaultValueRel(value);
    // Both positions are kept 0.01 away from the ends, so that the extra stops 0.001 beside them
    // stay between the outer stops at 0 and 1.
    aspect.pSlider->setGradient(optimizerSliderGradient(
        std::clamp(aspect.fAutoValue, 0.01f, 0.99f), std::clamp(aspect.pSlider->valueRel(), 0.01f, 0.99f)));
    updateOptimizerResetButton();
}

// This and the next four setters forward to setOptimizerValue() without the batch mode test that
// setOptimizerEstimate() makes.
void HDRPostProcessingDockWidget::setOptimizerDeNoise(float value)
{
    setOptimizerValue(ILookAssistants::DeNoise, value);
}

void HDRPostProcessingDockWidget::setOptimizerGamma(float value)
{
    setOptimizerValue(ILookAssistants::Gamma, value);
}

void HDRPostProcessingDockWidget::setOptimizerContrast(float value)
{
    setOptimizerValue(ILookAssistants::Contrast, value);
}

void HDRPostProcessingDockWidget::setOptimizerColor(float value)
{
    setOptimizerValue(ILookAssistants::Color, value);
}

void HDRPostProcessingDockWidget::setOptimizerSharpen(float value)
{
    setOptimizerValue(ILookAssistants::Sharpen, value);
}

// Paints the distance between the automatic value a and the slider position c as a band on a dark
// track. For a = 0.4 and c = 0.65 the stops are dark at 0.399, bright at 0.4 and 0.65, and dark
// again at 0.651. The neighbouring stops only 0.001 apart give the band hard edges. A correction
// downwards gets a darker grey than one upwards, and equal values leave a thin mark. The stops
// have to be written in rising order, hence the separate branches.
QString HDRPostProcessingDockWidget::optimizerSliderGradient(float a, float c)
{
    // The offset is the float constant, widened like the positions.
    const double d = static_cast<double>(0.001f);
    const double da = a;
    const double dc = c;
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    if (c == a)
        stops += Stop(da - d, "#5f5f5f") + Stop(da, "#bfbfbf") + Stop(dc + d, "#5f5f5f");
    else if (c > a)
        stops +=
            Stop(da - d, "#5f5f5f") + Stop(da, "#bfbfbf") + Stop(dc, "#bfbfbf") + Stop(dc + d, "#5f5f5f");
    else
        stops +=
            Stop(dc - d, "#5f5f5f") + Stop(dc, "#9f9f9f") + Stop(da, "#9f9f9f") + Stop(da + d, "#5f5f5f");
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

// Shows the slider of each checked aspect, and the opacity slider as soon as at least one aspect
// is on. A missing button counts as switched off. Call it after changing the check states or the
// trends, as it also refreshes the reset button.
void HDRPostProcessingDockWidget::updateOptimizerSliders()
{
    bool any = false;
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
    {
        const bool on = aspect.pButton && aspect.pButton->isChecked();
        if (aspect.pSlider) aspect.pSlider->setVisible(on);
        any = any || on;
    }
    if (m_pOptimizeOpacitySlider) m_pOptimizeOpacitySlider->setVisible(any);
    updateOptimizerResetButton();
}

// "Alle aktivieren" is checked as soon as one aspect is on, not just when all five are. The master
// buttons toggle themselves when clicked, so this also puts them back to the real state: a click
// on an already checked "Alle abschalten" would otherwise leave it unchecked. setChecked() does
// not emit clicked, so the slots are not called again.
void HDRPostProcessingDockWidget::updateOptimizerMasterButtons()
{
    bool any = false;
    for (const SOptimizerAspect& aspect : m_aOptimizerAspects)
        any = any || (aspect.pButton && aspect.pButton->isChecked());
    if (m_pOptimizeAllActiveButton) m_pOptimizeAllActiveButton->setChecked(any);
    if (m_pOptimizeAllInActiveButton) m_pOptimizeAllInActiveButton->setChecked(!any);
}

// The button is enabled while there is something to reset: a current or learnt trend of at least
// 0.01, which is one step of the stored percent values, or an opacity more than 0.001 away from
// full. Aspects that are switched off count too.
void HDRPostProcessingDockWidget::updateOptimizerResetButton()
{
    if (!m_pOptimizeResetButton) return;
    bool enabled = false;
    for (const SOptimizerAspect& aspect : m_aOptimizerAspects)
        enabled = enabled || std::fabs(aspect.fTrend) >= 0.01f || std::fabs(aspect.fLearnedTrend) >= 0.01f;
    if (m_pOptimizeOpacitySlider && std::fabs(1.0f - m_pOptimizeOpacitySlider->valueRel()) > 0.001f)
        enabled = true;
    m_pOptimizeResetButton->setEnabled(enabled);
}

bool HDRPostProcessingDockWidget::isDeNoiseOptimizerChecked() const
{
    const QPushButton* button = m_aOptimizerAspects[ILookAssistants::DeNoise].pButton;
    return button && button->isChecked();
}

// The loop needs the enum values from Gamma to Sharpen to be consecutive, with DeNoise outside
// that range.
bool HDRPostProcessingDockWidget::isOtherOptimizerChecked() const
{
    for (int i = ILookAssistants::Gamma; i <= ILookAssistants::Sharpen; ++i)
        if (m_aOptimizerAspects[i].pButton && m_aOptimizerAspects[i].pButton->isChecked()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// The batch window switches the section and restores it afterwards.

void HDRPostProcessingDockWidget::storeOptimizerState()
{
    // There is one stored copy per aspect, so a second call before restoreOptimizerState()
    // overwrites the first. Type, opacity and automatic values are not part of it.
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
    {
        aspect.bStoredChecked = aspect.pButton && aspect.pButton->isChecked();
        aspect.fStoredTrend = aspect.fTrend;
        aspect.fStoredLearnedTrend = aspect.fLearnedTrend;
    }
}

// Puts back switches and trends without calling lookChanged(). Slider positions are not recomputed
// here; they take up the restored trends at the next setOptimizerValue().
void HDRPostProcessingDockWidget::restoreOptimizerState()
{
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
    {
        if (aspect.pButton) aspect.pButton->setChecked(aspect.bStoredChecked);
        aspect.fTrend = aspect.fStoredTrend;
        aspect.fLearnedTrend = aspect.fStoredLearnedTrend;
    }
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
}

// Every aspect starts from its learnt trend, including those that were already on, so their
// current corrections are replaced. The look is not updated here; the button slot does that
// itself.
void HDRPostProcessingDockWidget::activateAllOptimizers()
{
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        if (aspect.pButton) aspect.pButton->setChecked(true);
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        if (aspect.pButton && aspect.pButton->isChecked()) aspect.fTrend = aspect.fLearnedTrend;
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
}

// The trends keep their values while the aspects are off. Switching an aspect on again replaces
// its correction with the learnt trend.
void HDRPostProcessingDockWidget::deactivateAllOptimizers()
{
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        if (aspect.pButton) aspect.pButton->setChecked(false);
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
}

// ---------------------------------------------------------------------------------------------
// Slots

void HDRPostProcessingDockWidget::optimizerButtonClicked(int index)
{
    // Qt emits clicked after the button has toggled, so isChecked() already gives the new state.
    // The trend is set before the updates because the reset button depends on it, and
    // lookChanged() comes last so that it meets a complete state.
    SOptimizerAspect& aspect = m_aOptimizerAspects[index];
    // A correction made before the aspect was switched off is dropped.
    if (aspect.pButton->isChecked()) aspect.fTrend = aspect.fLearnedTrend;
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
    lookChanged();
}

// The correction is kept as a distance from the automatic value, not as a position, so it carries
// over to later estimates. Dragging to 0.3 with an automatic value of 0.4 gives -0.1, and a later
// estimate of 0.5 puts the slider at 0.4. Gradient and reset button follow at the next
// setOptimizerValue().
void HDRPostProcessingDockWidget::optimizerSliderChanged(int index)
{
    SOptimizerAspect& aspect = m_aOptimizerAspects[index];
    aspect.fTrend = aspect.pSlider->valueRel() - aspect.fAutoValue;
    lookChanged();
}

void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked()
{
    optimizerButtonClicked(ILookAssistants::DeNoise);
}
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked()
{
    optimizerButtonClicked(ILookAssistants::Gamma);
}
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked()
{
    optimizerButtonClicked(ILookAssistants::Contrast);
}
void HDRPostProcessingDockWidget::optimizeColorButtonClicked()
{
    optimizerButtonClicked(ILookAssistants::Color);
}
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked()
{
    optimizerButtonClicked(ILookAssistants::Sharpen);
}
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged()
{
    optimizerSliderChanged(ILookAssistants::DeNoise);
}
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged()
{
    optimizerSliderChanged(ILookAssistants::Gamma);
}
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged()
{
    optimizerSliderChanged(ILookAssistants::Contrast);
}
void HDRPostProcessingDockWidget::optimizeColorSliderChanged()
{
    optimizerSliderChanged(ILookAssistants::Color);
}
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged()
{
    optimizerSliderChanged(ILookAssistants::Sharpen);
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    activateAllOptimizers();
    updateOptimizerMasterButtons();
    // Showing or hiding sliders changes the height the box needs, so it is resized once the
    // sliders are updated.
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    lookChanged();
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        aspect.pButton->setChecked(false);
    updateOptimizerSliders();
    updateOptimizerMasterButtons();
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    lookChanged();
}

// The question is asked only if safety queries are enabled. Declining it leaves file, trends and
// opacity untouched.
void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    if (GUI::Options().SafetyQueriesEnabled() &&
        !askQuestion(tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?")))
        return;
    resetOptimizerTrends();
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    lookChanged();
}

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    lookChanged();
}

// ---------------------------------------------------------------------------------------------
// Learnt trends

void HDRPostProcessingDockWidget::saveOptimizerTrends()
{
    // Appends one record for each active aspect, all with the same time in UTC seconds. A
    // correction of zero is recorded as well and pulls the learnt trend towards the automatic
    // value.
    const auto now = static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    Platform::EnsureUserFolder();
    QSettings file(TrendFilePath(), QSettings::IniFormat);
    for (int i = 0; i < 5; ++i)
    {
        const SOptimizerAspect& aspect = m_aOptimizerAspects[i];
        if (!aspect.pButton || !aspect.pButton->isChecked()) continue;
        const QString group = QString::fromLatin1(kAspectNames[i]);
        // The amount is both the number of records and the index of the next one: with 3 stored,
        // the new record becomes number 3 and the amount 4. Older records stay in the file even
        // when they fall out of the learning window.
        const int n = file.value(group + QStringLiteral("/amount"), 0).toInt();
        const QString record = group + QStringLiteral("/%1/").arg(n);
        file.setValue(group + QStringLiteral("/amount"), n + 1);
        // Stored as whole percent, cut off towards zero: 0.257 becomes 25 and -0.257 becomes -25.
        file.setValue(record + QStringLiteral("trend"), static_cast<int>(aspect.fTrend * 100.0f));
        file.setValue(record + QStringLiteral("timestamp"), now);
    }
    // The learnt trends must include the records just written.
    file.sync();
    SetupOptimizerTrends();
}

// Averages the recent records of one aspect, weighted by age, and returns 0 if there are none. The
// newest record weighs 1 and the oldest in the window about 0.37, provided they are at least a
// second apart. With 0.20 as the newest and 0.10 as the oldest of two records the result is about
// 0.173.
float HDRPostProcessingDockWidget::readOptimizerTrend(const QString& group) const
{
    const QSettings file(TrendFilePath(), QSettings::IniFormat);
    const int m = file.value(group + QStringLiteral("/amount"), 0).toInt();
    if (m < 1) return 0.0f;
    struct SRecord
    {
        float trend;
        std::uint32_t time;
    };
    SRecord records[kTrendWindow];
    int count = 0;
    // Runs from the newest record backwards and stops after kTrendWindow of them, which also keeps
    // the array within bounds. With 45 records it reads numbers 44 down to 15.
    for (int i = m - 1; i >= 0 && i >= m - kTrendWindow; --i)
    {
        const QString record = group + QStringLiteral("/%1/").arg(i);
        const int trend = file.value(record + QStringLiteral("trend"), 0).toInt();
        // Read wide so that a time beyond the signed range keeps its value.
        const auto time =
            static_cast<std::uint32_t>(file.value(record + QStringLiteral("timestamp"), 0).toLongLong());
        records[count++] = {static_cast<float>(trend * 0.01), time};
    }
    // With at least one record counted, the loop has run at least once, so the first and last
    // entries exist.
    const double newest = records[0].time;
    double span = newest - double(records[count - 1].time);
    // Records from the same second would give a span of zero and a division by it below. With a
    // span of 1 they all weigh the same and the result is their plain mean.
    if (span < 1.0) span = 1.0;
    double sum = 0.0;
    double weights = 0.0;
    for (int k = 0; k < count; ++k)
    {
        // A missing record has no time and tells nothing.
        if (records[k].time == 0) continue;
        const double w = std::exp(-(newest - double(records[k].time)) / span);
        sum += w * records[k].trend;
        weights += w;
    }
    // If every record was skipped, both sums are zero and the result is 0 instead of a division by
    // zero.
    return static_cast<float>(weights > 0.0 ? sum / weights : sum);
}

// Refreshes the learnt trends and leaves the current corrections alone. An aspect takes over its
// new trend when it is next switched on.
void HDRPostProcessingDockWidget::SetupOptimizerTrends()
{
    for (int i = 0; i < 5; ++i)
        m_aOptimizerAspects[i].fLearnedTrend = readOptimizerTrend(QString::fromLatin1(kAspectNames[i]));
}

void HDRPostProcessingDockWidget::resetOptimizerTrends()
{
    // Without the file, the next reading finds an amount of 0 and learns nothing from earlier
    // sessions.
    if (QFile::exists(TrendFilePath())) QFile::remove(TrendFilePath());
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
    {
        aspect.fTrend = 0.0f;
        aspect.fLearnedTrend = 0.0f;
    }
    // Feeds each automatic value in again now that the trends are zero, which moves the sliders
    // back onto those values and redraws their gradients.
    for (int i = 0; i < 5; ++i)
        setOptimizerValue(i, m_aOptimizerAspects[i].fAutoValue);
    if (m_pOptimizeOpacitySlider) m_pOptimizeOpacitySlider->resetToDefault();
    // Needed once more, because the calls from setOptimizerValue() came before the opacity was
    // reset and may have left the button enabled.
    updateOptimizerResetButton();
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Outside the post-processing stage the reset still takes effect on trends and sliders, but
    // the look and the tiles are not refreshed.
    if (!host.isPostProcessingStage()) return;
    refreshLookAndTiles();
}

// ---------------------------------------------------------------------------------------------
// What the look pipeline reads and reports

int HDRPostProcessingDockWidget::optimizerTypeIndex() const
{
    // Without a combo box the answer is 0, the same as for the first entry of the list.
    return m_pOptimizeTypComboBox ? m_pOptimizeTypComboBox->currentIndex() : 0;
}

// Relative opacity, where 1 is the slider's upper end; that is also the answer if there is no
// slider.
float HDRPostProcessingDockWidget::optimizerOpacity() const
{
    return m_pOptimizeOpacitySlider ? m_pOptimizeOpacitySlider->valueRel() : 1.0f;
}

bool HDRPostProcessingDockWidget::optimizerEnabled(Aspect aspect) const
{
    const QPushButton* button = m_aOptimizerAspects[aspect].pButton;
    return button && button->isChecked();
}

// Returns the correction as stored, even for an aspect that is switched off. The sum of estimate
// and offset can leave the range from 0 to 1, as the clamp in setOptimizerValue() applies to the
// slider alone.
float HDRPostProcessingDockWidget::optimizerOffset(Aspect aspect) const
{
    return m_aOptimizerAspects[aspect].fTrend;
}

// The estimate becomes the new automatic value and the user's correction stays, so the slider
// moves along with the estimate until it reaches an end. In batch mode the stored automatic value
// does not change either.
void HDRPostProcessingDockWidget::setOptimizerEstimate(Aspect aspect, float estimate)
{
    // The batch run leaves the section's sliders alone.
    if (MP_UI_GetBatchMode()) return;
    setOptimizerValue(aspect, estimate);
}
