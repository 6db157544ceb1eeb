/*
 * Keeps one integer value in step between a slider, its captions and an optional spin box. Both
 * constructors build the child widgets through Init(), so later methods use m_pSlider without a
 * check, while m_pSpinBox stays null in the plain variant. User input arrives in SliderUpdated()
 * or SpinBoxUpdated(), which read their widget and pass the number to UpdateValue() for clamping
 * and mirroring, then let Report() decide which signals go out. SetValue() takes the same route
 * for changes made by the program.
 */
#include "gui/cslider.h"

#include "gui/accessibility.h"
#include "gui/guiservices.h"
#include "gui/opacitywidgets.h"
#include "gui/spinbox.h"
#include "helper/helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace GUI
{
float IntToRel(int minimum, int maximum, int value)
{
    return NormalizeToRange(float(minimum), float(maximum), float(value));
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100), m_iValue(50), m_iLastValue(50), m_bWithSpinBox(false)
{
    Init(title, minText, maxText, QString(), false, 0);
}

// Starts in the middle of the range: 2000 to 9000 gives 5500, and 0 to 5 gives 2 because the
// division drops the fraction. m_iLastValue can copy m_iValue because the class declares m_iValue
// before it.
CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
                 const QString& unitText, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent), m_iMinimum(minimum), m_iMaximum(maximum), m_iValue((minimum + maximum) / 2),
      m_iLastValue(m_iValue), m_bWithSpinBox(true)
{
    Init(title, minText, maxText, unitText, true, spinBoxWidth);
}

CSlider::~CSlider() = default;

int CSlider::SingleStepForRange(int range)
{
    struct Row
    {
        int from;
        int step;
    };
    // Rows must stay in descending order, because the first one whose limit is reached wins. A
    // range of 100 passes over the rows down to 150 and stops at 60, giving step 5; a range of 29
    // matches no row and gives 1.
    static constexpr Row kSteps[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                     {300, 25},     {150, 10},   {60, 5},     {30, 2}};
    for (const Row& row : kSteps)
        if (range >= row.from) return row.step;
    return 1;
}

void CSlider::Init(const QString& title, const QString& minText, const QString& maxText,
                   const QString& unitText, bool withSpinBox, int spinBoxWidth)
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addSpacing(4);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QHBoxLayout* columns[3];
    for (int i = 0; i < 3; ++i)
    {
        columns[i] = new QHBoxLayout();
        columns[i]->setContentsMargins(0, 0, 0, 0);
        columns[i]->setSpacing(0);
        grid->addLayout(columns[i], 0, i);
    }
    mainLayout->addLayout(grid);

    // An empty text falls back to the limit itself, so the plain variant shows 0 and 100 when it
    // gets no texts.
    m_pMinLabel = new COpacityLabel(minText.isEmpty() ? QString::number(m_iMinimum) : minText, this);
    m_pMaxLabel = new COpacityLabel(maxText.isEmpty() ? QString::number(m_iMaximum) : maxText, this);
    m_pTitleLabel = new COpacityLabel(title, this);
    m_pMinLabel->SetStyleSheetText(QStringLiteral("font: 9px;"));
    m_pMaxLabel->SetStyleSheetText(QStringLiteral("font: 9px;"));
    m_pTitleLabel->SetStyleSheetText(QStringLiteral("font: 12px;"));

    columns[0]->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    columns[0]->addStretch();
    if (withSpinBox)
    {
        // The caption keeps two spaces' room from the value, the unit one space: "Temperatur  9000 K",
        // never "Temperatur9000".
        columns[1]->addSpacing(2);
        columns[1]->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        columns[1]->addSpacing(8);
        m_pUnitLabel = new COpacityLabel(unitText, this);
        m_pUnitLabel->SetStyleSheetText(QStringLiteral("font: 10px;"));
        m_pSpinBox = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
        if (spinBoxWidth > 0) m_pSpinBox->setFixedWidth(spinBoxWidth);
        m_pSpinBox->SetValue(m_iValue, true);
        // Connected after the start value is set and before m_pSlider exists; SpinBoxUpdated()
        // must not run until Init() has created the slider, since UpdateValue() dereferences it.
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        columns[2]->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        columns[2]->addSpacing(3);
        columns[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        columns[2]->addSpacing(8);
    }
    else
    {
        columns[1]->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    columns[2]->addStretch();
    columns[2]->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    // Before anything names it: a screen reader keeps the first reading of a widget.
    LabelSliderBy(m_pSlider, {m_pTitleLabel});
    m_pSlider->SetValue(m_iValue, true);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // The release uses the same slot as a change, so a value held back during the drag is reported
    // once isSliderDown() is false.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    auto* sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(0);
    sliderRow->addWidget(m_pSlider);
    mainLayout->addLayout(sliderRow);

    m_pSlider->setSingleStep(std::clamp(SingleStepForRange(m_iMaximum - m_iMinimum), 1, 1000));
    // Has to come after the labels and the slider are created, since it uses m_pSlider unchecked.
    SetOpacity(1.0f);

    // A screen reader meets the slider and the value box, not the caption above them.
    const QString name = title.trimmed();
    setAccessibleName(name);
    m_pSlider->setAccessibleName(name);
    if (m_pSpinBox && !name.isEmpty()) m_pSpinBox->setAccessibleName(tr("%1: Wert").arg(name));
}

// Clamps the value, writes it to both widgets and returns true if m_iValue or either widget
// changed. With limits 0 and 100, a call with 150 stores 100. It emits none of this class's
// signals itself; callers follow it with Report().
bool CSlider::UpdateValue(int v)
{
    v = std::clamp(v, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(v, true);
    // The call stands left of the || on purpose: the other way round, a changed slider would
    // short-circuit it and leave the spin box on the old number.
    if (m_pSpinBox) changed = m_pSpinBox->SetValue(v, true) || changed;
    if (v != m_iValue)
    {
        m_iValue = v;
        return true;
    }
    return changed;
}

// m_iLastValue is the value last reported, and m_bChangePending says that a reported change still
// lacks its finish. Without tracking, a drag from 50 to 70 reports nothing while held; the release
// then emits SigValueChanged() and SigControlFinished() once each. With tracking, each new value
// is reported during the drag and the release adds the finish. A drag without tracking that
// returns to 50 reports nothing.
void CSlider::Report(bool held, bool silent)
{
    if (m_iValue != m_iLastValue && (!held || m_bTracking))
    {
        // Updated even when silent, so that a silent change is not reported later as if the user
        // had made it.
        m_iLastValue = m_iValue;
        m_bChangePending = true;
        if (!silent) emit SigValueChanged();
    }
    if (!held && m_bChangePending)
    {
        // Cleared before the signal goes out, so a slot that leads back here does not emit a
        // second finish for the same change.
        m_bChangePending = false;
        if (!silent) emit SigControlFinished();
    }
}

// Counts as a finished change even during a drag, because held is passed as false; unless silent,
// a new value therefore emits both signals.
void CSlider::SetValue(int value, bool silent)
{
    if (UpdateValue(value)) Report(false, silent);
}

void CSlider::SetValueRel(float rel, bool silent)
{
    SetValue(LerpIntClamped(m_iMinimum, m_iMaximum, rel), silent);
}

void CSlider::SliderUpdated()
{
    UpdateValue(m_pSlider->value());
    Report(m_pSlider->isSliderDown(), false);
}

void CSlider::SpinBoxUpdated()
{
    if (!m_pSpinBox) return;
    UpdateValue(m_pSpinBox->value());
    Report(false, false);
}

void CSlider::SetEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pSpinBox) m_pSpinBox->setEnabled(enabled);
}

// One enabled widget is enough for true, which matters if the slider and the spin box are switched
// separately through Slider() or SpinBox().
bool CSlider::IsEnabled() const
{
    return m_pSlider->isEnabled() || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A typed value must stay readable: with a spin box nothing fades.
    if (m_pSpinBox) opacity = 1.0f;
    // m_pUnitLabel is null without a spin box, hence the check in the loop.
    for (COpacityLabel* label : {m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel})
        if (label) label->SetOpacity(opacity);
    m_pSlider->SetOpacity(opacity);
}

void CSlider::SetQuantiseFirstStep(bool quantise)
{
    m_pSlider->SetQuantiseFirstStep(quantise);
}

void CSlider::SetMarkNonDefault(bool mark)
{
    m_pSlider->SetMarkNonDefault(mark);
}

void CSlider::SetMarkColor(const QColor& color)
{
    m_pSlider->SetMarkColor(color);
}

// False whenever marking is switched off, even if the value equals the default.
bool CSlider::IsDefault() const
{
    return m_pSlider->IsMarkNonDefault() && m_pSlider->value() == m_pSlider->GetDefaultValue();
}

void CSlider::SetResetValue(int value)
{
    m_pSlider->SetResetValue(value);
}

// Returns the reset value as the slider holds it, so the caller learns which integer the relative
// position became.
int CSlider::SetResetValueRel(float rel)
{
    m_pSlider->SetResetValue(LerpIntClamped(m_iMinimum, m_iMaximum, rel));
    return m_pSlider->GetResetValue();
}

void CSlider::SetDefaultValueRel(float rel)
{
    m_pSlider->SetDefaultValue(LerpIntClamped(m_iMinimum, m_iMaximum, rel));
}

void CSlider::SetGrooveGradient(const QString& stops)
{
    m_pSlider->SetGrooveGradient(stops);
}

void CSlider::TriggerAction(int action)
{
    m_pSlider->triggerAction(QAbstractSlider::SliderAction(action));
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider->isEnabled()) m_pSlider->SetValue(m_pSlider->value() - m_pSlider->singleStep(), false);
}

void CSlider::SingleStepPlus()
{
    m_pSlider->SingleStepPlus();
}

// Key presses that the child widgets leave unhandled arrive here. Return and Enter stop at this
// widget; other keys return false, so Qt offers them to the parent, and QWidget::event() does not
// see them.
bool CSlider::event(QEvent* event)
{
    // The slider inside tells the tip of the whole control.
    if (event->type() == QEvent::ToolTipChange && m_pSlider)
        m_pSlider->setAccessibleDescription(PlainToolTip(toolTip()));
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            // Return commits a typed value; it must not reach a dialog's default
            // button.
            event->accept();
            if (m_pSpinBox && m_pSpinBox->hasFocus())
            {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                WriteConsoleLine(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
            }
            return true;
        }
        return false;
    }
    return QWidget::event(event);
}
} // namespace GUI
