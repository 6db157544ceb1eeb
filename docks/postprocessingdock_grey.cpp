/*
 * Builds the grey conversion section and passes its hue and intensity on to the preset tiles and
 * the post-processing. The two sliders hold the state: a filter button only moves them to a pair
 * of values from the table, and both ways of changing them end in GreyScaleChanged.
 * MakeAssistantSlider, defined here, also serves other sections of the dock.
 */
#include "docks/assistantslider.h"
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/presettiles.h"
#include "gui/hdrslider.h"
#include "looks/postprocessing.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The colour filters in button order: icon, tooltip key, hue and strength as relative values.
struct SFarbfilter
{
    const char* icon;
    const char* tooltip;
    // A fraction of the 360 degree slider: 1/12 is 30, an orange, and 2/3 is 240, a blue.
    float hue;
    // A fraction of the 300% intensity slider, so 0.333 sets about 100%.
    float strength;
};

// The row number is also the button number, and row 0 has to remain the reset, since
// updateIntensityResetButton switches button 0. The neutral pair is hue 0.5 with strength 0. The
// macro names the class as translation context because the table stands outside it, and tr() in
// the dock looks there.
const SFarbfilter kFarbfilters[HDRPostProcessingDockWidget::kFarbfilterButtons] = {
    {"FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset"),
     0.5f, 0.0f},
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f,
     0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f,
     0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
     1.0f / 12.0f, 0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"),
     1.0f / 6.0f, 0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"),
     1.0f / 3.0f, 0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f,
     0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"),
     2.0f / 3.0f, 0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     5.0f / 6.0f, 0.333f},
};
} // namespace

// Shared by the hidden sections: an integer slider of the assistant style.
HDRSlider* MakeAssistantSlider(QWidget* parent, const QString& caption, const QString& left,
                               const QString& right, const QString& unit, int maximum,
                               const QString& gradient, const QString& tooltip)
{
    // The range starts at 0. Default value, connection and place in a layout are left to the
    // caller.
    auto* slider =
        new HDRSlider(parent, caption, left, right, unit, 0, maximum, 10, 1, false, gradient, false, 1);
    // Held keys in the assistants step slowly: every step recalculates the look.
    slider->innerSlider()->setKeyInterval(400.0);
    slider->setToolTip(DockTooltip(tooltip));
    return slider;
}

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    auto* box = new QGroupBox(tr("Grauwandlung"), contentWidget());
    m_pGreyScaleGroupBox = box;
    box->setFixedWidth(254);
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    for (int i = 0; i < kFarbfilterButtons; ++i)
    {
        auto* button = new QPushButton(box);
        button->setIcon(DockThemeIcon(kFarbfilters[i].icon));
        button->setFixedSize(18, 18);
        button->setToolTip(DockTooltip(tr(kFarbfilters[i].tooltip)));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(button);
        m_apFarbfilterButtons[i] = button;
    }
    // The sliders start neutral, so there is nothing to reset yet.
    m_apFarbfilterButtons[0]->setEnabled(false);

    m_pGreyScaleColorSlider = MakeAssistantSlider(
        box, tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 360,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 "
                       "#0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        tr("tooltip Greyscale Farbton Slider"));
    // Default and value are set before the connection: GreyScaleChanged reads the intensity slider
    // too, and that one does not exist at this point.
    m_pGreyScaleColorSlider->setDefaultValueRel(0.5f);
    m_pGreyScaleColorSlider->setValueRel(0.5f);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    layout->addWidget(m_pGreyScaleColorSlider);

    m_pGreyScaleIntensitySlider = MakeAssistantSlider(
        box, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 300,
        QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), tr("tooltip Greyscale Intensity Slider"));
    m_pGreyScaleIntensitySlider->setDefaultValueRel(0.0f);
    m_pGreyScaleIntensitySlider->resetToDefault();
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    layout->addWidget(m_pGreyScaleIntensitySlider);
    box->hide();
}

void HDRPostProcessingDockWidget::updateIntensityResetButton()
{
    // Both sliders must be at rest. Cyan has the neutral hue 0.5 but strength 0.333, so it enables
    // the reset; so does a moved hue at zero intensity.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->valueRel() - 0.5f) <= 0.001f &&
                         std::fabs(m_pGreyScaleIntensitySlider->valueRel()) <= 0.001f;
    m_apFarbfilterButtons[0]->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    const float c = m_pGreyScaleColorSlider->valueRel();
    const float s = m_pGreyScaleIntensitySlider->valueRel();
    updateIntensityResetButton();
    // The tiles get the values even when there is no post-processing object. Both receivers must
    // be up to date before refreshLookAndTiles draws with them.
    PresetTiles().setGreyScaleAll(c, s);
    if (m_pPostProcessing)
    {
        m_pPostProcessing->SetGreyScaleColor(c);
        m_pPostProcessing->SetGreyScaleSaturation(s);
    }
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    for (int i = 0; i < kFarbfilterButtons; ++i)
        if (sender() == m_apFarbfilterButtons[i])
        {
            // Both sliders are moved first and then applied by one explicit call, so the result
            // does not depend on setValueRel reporting the change. A sender that is not in the row
            // changes nothing.
            m_pGreyScaleColorSlider->setValueRel(kFarbfilters[i].hue);
            m_pGreyScaleIntensitySlider->setValueRel(kFarbfilters[i].strength);
            GreyScaleChanged();
            return;
        }
}
