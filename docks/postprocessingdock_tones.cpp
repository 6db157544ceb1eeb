/*
 * Builds a colour tones box that is hidden as soon as it is made, turns clicks on its tone buttons
 * into positions of three sliders, and lets a button on an effect page choose a texture for the
 * slider it belongs to. A tone click and a slider move take the same way out:
 * updateColorTonesControls() first, then refreshLookAndTiles(). The click handlers tell their
 * buttons apart by sender(), so they have to be reached through a signal. InitializeColorTones()
 * must run before the other tone methods, because they use its widgets directly.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The colour tones section (built, never shown) and the texture buttons of the effect pages.

namespace
{
constexpr double kKeyInterval = 400.0;

// The fields are relative slider positions from 0 to 1. A hue of 24/360 is 0.067, which
// hueColors() places 0.4 of the way from its first sector to its second.
struct STone
{
    float opacity, saturation, hue;
};
// Index 0 is the reset.
constexpr STone kTones[HDRPostProcessingDockWidget::kColorTones + 1] = {
    {0.0f, 0.0f, 0.0f},          {0.5f, 0.5f, 24.0f / 360.0f}, {0.75f, 0.75f, 222.0f / 360.0f},
    {0.5f, 0.35f, 0.25f},        {0.5f, 0.6f, 0.5f},           {0.4f, 0.6f, 0.4f},
    {0.6f, 0.25f, 0.75f},        {0.5f, 0.4f, 57.0f / 360.0f}, {0.5f, 0.35f, 10.0f / 360.0f},
};

// Six lower-case hex digits of a colour given in 0..1 per component.
QString Hex(float r, float g, float b)
{
    // The product is truncated, not rounded: 0.5 gives 127, written as 7f. The clamp keeps a
    // component to two digits, so the result stays six digits long.
    auto byte = [](float v) { return std::clamp(int(v * 255.0f), 0, 255); };
    return QString::asprintf("%02x%02x%02x", byte(r), byte(g), byte(b));
}
} // namespace

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    auto* box = new QGroupBox(tr("Farbtonungen"), contentWidget());
    m_pColorTonesGroupBox = box;
    box->setMinimumWidth(254);
    box->setMaximumWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Farbtonungen Groupbox")));
    auto* layout = new QVBoxLayout(box);
    contentLayout()->addWidget(box);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // The tone buttons and the reset button share one slot, and the row shows them in the order of
    // these calls.
    auto button = [box, row, this](const char* icon, const QString& tip, bool checkable)
    {
        auto* b = new QPushButton(box);
        b->setIcon(DockThemeIcon(icon));
        b->setFixedSize(18, 18);
        b->setCheckable(checkable);
        b->setToolTip(DockTooltip(tip));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        return b;
    };
    m_pColorTonesResetButton = button("FarbfilterToDefault", tr("Tooltip ColorTones Reset"), false);
    // No tone is chosen at the start, so there is nothing to reset; updateColorTonesControls()
    // enables the button once a tone is checked.
    m_pColorTonesResetButton->setEnabled(false);
    const QString tips[kColorTones] = {tr("Tooltip Colortones 1"), tr("Tooltip Colortones 2"),
                                       tr("Tooltip Colortones 3"), tr("Tooltip Colortones 4"),
                                       tr("Tooltip Colortones 5"), tr("Tooltip Colortones 6"),
                                       tr("Tooltip Colortones 7"), tr("Tooltip Colortones 8")};
    // Button k stands for tone k + 1, since entry 0 of kTones is the reset; button 0 thus shows
    // the icon "Farbtonung1" and applies kTones[1].
    for (int k = 0; k < kColorTones; ++k)
        m_apColorTonesButtons[std::size_t(k)] =
            button(QStringLiteral("Farbtonung%1").arg(k + 1).toLatin1().constData(), tips[k], true);

    // The signal is connected only after the start value is set, so building one slider cannot run
    // ColorTonesChanged() while the later ones are still missing.
    auto slider = [box, layout, this](const QString& caption, const QString& left, const QString& right,
                                      const QString& unit, int maximum, const QString& gradient, const QString& tip)
    {
        auto* s = new HDRSlider(box, caption, left, right, unit, 0, maximum, 10, 1, false, gradient, false, 1);
        s->innerSlider()->setKeyInterval(kKeyInterval);
        s->setToolTip(DockTooltip(tip));
        s->setValueRel(0.0f);
        s->hide();
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
        return s;
    };
    const QString grey = QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    m_pColorTonesAngleSlider =
        slider(tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 360,
               QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                              "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
               tr("tooltip ColorTones Angle Slider"));
    m_pColorTonesSaturationSlider = slider(tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100, grey,
                                           tr("tooltip ColorTones Saturation Slider"));
    m_pColorTonesOpacitySlider = slider(tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100, grey,
                                        tr("tooltip ColorTones Deckkraft Slider"));
    box->hide();
}

void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    // A click has already toggled the checkable button. Clearing the whole set and checking the
    // chosen one below gives radio behaviour, so a second click on the same tone leaves it
    // checked.
    for (QPushButton* b : m_apColorTonesButtons)
        b->setChecked(false);
    // -1 means that the sender is none of these buttons; the slider values then stay as they are.
    int tone = -1;
    if (sender() == m_pColorTonesResetButton) tone = 0;
    for (int k = 0; k < kColorTones; ++k)
        if (sender() == m_apColorTonesButtons[std::size_t(k)]) tone = k + 1;
    if (tone >= 0)
    {
        // Set without valueUpdated, so the tone arrives as one change.
        const QSignalBlocker o(m_pColorTonesOpacitySlider), s(m_pColorTonesSaturationSlider),
            a(m_pColorTonesAngleSlider);
        m_pColorTonesOpacitySlider->setValueRel(kTones[tone].opacity);
        m_pColorTonesSaturationSlider->setValueRel(kTones[tone].saturation);
        m_pColorTonesAngleSlider->setValueRel(kTones[tone].hue);
        if (tone > 0) m_apColorTonesButtons[std::size_t(tone - 1)]->setChecked(true);
    }
    // The positions just set become the defaults, so a slider's default follows the chosen tone.
    for (HDRSlider* slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesAngleSlider})
        slider->setDefaultValue(slider->value());
    // Must come after the button is checked, because the visibility of the sliders is read from
    // the buttons.
    updateColorTonesControls();
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    // A checked tone is what shows the sliders, not their values. After a reset no button is
    // checked, so the sliders disappear and the reset button is disabled.
    const bool chosen =
        std::any_of(m_apColorTonesButtons.begin(), m_apColorTonesButtons.end(), [](QPushButton* b) { return b->isChecked(); });
    for (HDRSlider* slider : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(chosen);
    m_pColorTonesResetButton->setEnabled(chosen);
    updateColorTonesGradient();
}

// Blends linearly between two neighbouring sector colours. A hue of 0.25 gives x = 1.5, so sectors
// 1 and 2 are mixed half and half to (0.55, 1.0, 0.1).
void HDRPostProcessingDockWidget::hueColors(float hue, float& r, float& g, float& b)
{
    // The low components are 0.1, not 0, because normalizeColor() raises them to small powers: 0.1
    // to the power 0.01 is about 0.98, while 0 would stay 0 and never turn pale.
    static constexpr float kSectors[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                             {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const float x = hue * 6.0f;
    const int i = int(x);
    const float f = x - std::floor(x);
    // Keeps the index within 0 to 5, so a hue of 1.0 (i = 6) comes back to sector 0.
    const int lo = ((i % 6) + 6) % 6;
    const int hi = (lo + 1) % 6;
    r = f * kSectors[hi][0] + (1.0f - f) * kSectors[lo][0];
    g = f * kSectors[hi][1] + (1.0f - f) * kSectors[lo][1];
    b = f * kSectors[hi][2] + (1.0f - f) * kSectors[lo][2];
}

// Raises the components to a power, then scales the colour to length 1. An exponent near 0 evens
// the components out to grey; one near 1 keeps their ratios.
void HDRPostProcessingDockWidget::normalizeColor(float& r, float& g, float& b, float exponent)
{
    r = std::pow(r, exponent + 0.01f);
    g = std::pow(g, exponent + 0.01f);
    b = std::pow(b, exponent + 0.01f);
    // The lower bound avoids a division by zero for black.
    const float length = std::max(std::sqrt(r * r + g * g + b * b), 0.001f);
    r /= length;
    g /= length;
    b /= length;
}

// Runs from the pale to the full form of the current hue. For hue 0 the stops are #959292 and
// #fc1818.
void HDRPostProcessingDockWidget::updateColorTonesGradient()
{
    float r = 0, g = 0, b = 0;
    hueColors(m_pColorTonesAngleSlider->valueRel(), r, g, b);
    float fr = r, fg = g, fb = b;
    normalizeColor(fr, fg, fb, 1.0f);
    float pr = r, pg = g, pb = b;
    normalizeColor(pr, pg, pb, 0.0f);
    m_sColorTonesSaturationGradient =
        QStringLiteral("stop:0.0 #") + Hex(pr, pg, pb) + QStringLiteral(", stop:1.0 #") + Hex(fr, fg, fb);
    m_pColorTonesSaturationSlider->setGradient(m_sColorTonesSaturationGradient);
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    // Without a list or a selected row the index becomes -1 and the method ends below.
    const int row = m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1;
    const int index = row >= 0 ? effectIndexOfStackRow(row) : -1;
    if (index < 0 || index >= m_vEffectPages.size()) return;
    const SEffectPage& page = effectPage(index);
    if (page.sliders.isEmpty()) return;
    // Sliders and buttons are parallel lists, and a slider may have no button. The loop stops at
    // the shorter list.
    HDRSlider* slider = nullptr;
    for (int j = 0; j < page.sliders.size() && j < page.sliderButtons.size(); ++j)
        if (page.sliderButtons[j] && page.sliderButtons[j] == sender()) slider = page.sliders[j];
    if (!slider) return;
    const float value = PostProcessingDockHost().selectTextureForSlider(slider);
    // A cancelled choice answers the slider's own value: nothing to recalculate then.
    if (value < 0.0f || int(value) == slider->value()) return;
    // The value is in place before the signal goes out, so its receivers read the new texture
    // number.
    slider->setValueStepped(int(value));
    emit slider->valueUpdated();
}
