/*
 * Combines a slider, a number box and text labels into one control and keeps their values in step.
 * Positions are held as the shown number times m_iScale; the box works in shown numbers. Slider
 * and box signals lead to sliderUpdated() and spinboxUpdated(), which pass the value through
 * setValueStepped() to round and spread it silently, then through announceIfChanged() to report it
 * once. Setters called from the program take the same silent path and emit no value signal. The
 * constructors share init(), which connects the signals last.
 */
#include "gui/hdrslider.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/guiservices.h"
#include "gui/spinbox.h"
#include "helper/helpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The caller's text supplies the colour stops and is set inside the parentheses of a gradient that
// runs from left to right.
QString GrooveStyle(const QString& gradient)
{
    return QStringLiteral(
               "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
           gradient + QStringLiteral("); }");
}
} // namespace

_QSlider::_QSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

_QSlider::~_QSlider() = default;

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the groove (not a drag of the handle) jumps to the clicked place; the outermost
    // parts of the groove give the range ends.
    if (!isSliderDown() && width() > 0)
    {
        // The groove is divided as if there were one more value at either end, and the clamp folds
        // those into the range ends. Range 0 to 100 on 204 pixels: span 102, so x = 102 gives -1 +
        // 51 = 50, x = 0 gives -1 and becomes 0, and x = 203 gives 100.5, cut to 100. This has to
        // come before the base handler, which ends a drag and would make its release look like a
        // groove click.
        const double x = event->position().x();
        const double span = double(maximum()) - minimum() + 2.0;
        setValue(
            int(std::clamp((minimum() - 1.0) + x / width() * span, double(minimum()), double(maximum()))));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so scrolling a page with the pointer over an
    // unfocused slider leaves the value alone.
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    // A held key steps at most ten times a second; presses in between are dropped.
    if (m_bKeyHandled && MP_GetElapsedMs(m_dLastKeyTime) < m_dKeyInterval)
    {
        // Accepting the dropped press keeps it from travelling on to the parent widget.
        event->accept();
        return;
    }
    m_bKeyHandled = true;
    m_dLastKeyTime = MP_GetTimerCount();
    QSlider::keyPressEvent(event);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& caption, const QString& leftText,
                     const QString& rightText, const QString& unitText, int minimum, int maximum,
                     int stepMode, unsigned int roundingStep, bool liveUpdate, const QString& gradient,
                     bool compact, int scale)
    : QAbstractSlider(parent)
{
    init(caption, leftText, rightText, unitText, minimum, maximum, stepMode, roundingStep, liveUpdate,
         gradient, compact, scale, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& caption, const QString& leftText,
                     const QString& rightText, bool compact)
    : QAbstractSlider(parent)
{
    // Step mode 5 asks for the automatic step, which is 5 for a range of 100. The one-character
    // gradient text is too short for setGradient() and leaves the groove unstyled.
    init(caption, leftText, rightText, tr("%"), 0, 100, 5, 1, false, QStringLiteral(" "), compact, 1, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText)
    : HDRSlider(parent, leftText, rightText, 0, 100)
{
}

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText, int minimum,
                     int maximum)
    : QAbstractSlider(parent)
{
    init(QStringLiteral("UNDEFINED"), leftText, rightText, QStringLiteral("UNDEFINED"), minimum, maximum, 5,
         1, false, QString(), false, 1, false);
}

HDRSlider::~HDRSlider() = default;

namespace
{
// Positions are worked out in 64 bits, so a range reaching the largest int does not overflow.
int ClampToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// minimum + fraction of span, truncated or rounded; fractions outside 0..1 (NaN too, from a damaged
// setting) land on an end, so the conversion back to an integer always fits.
qint64 AtFraction(qint64 minimum, qint64 span, float fraction, bool rounded)
{
    // The NaN test comes first because std::clamp would hand a NaN through. Span 100 and fraction
    // 0.557 give an offset of 55 truncated and 56 rounded.
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(double(fraction), 0.0, 1.0);
    const double offset = double(float(span) * float(f));
    return minimum + (rounded ? qint64(std::llround(offset)) : qint64(offset));
}
} // namespace

// Takes about a twentieth of the range and picks a round step near it. Range 1000 gives 50 and
// step 50; range 255 gives 12 and step 10; range 30 gives 1, matches no row and steps by 1. The
// added 0.1 lifts near misses: 59 gives 3.05 and so step 5.
int HDRSlider::AutoSingleStep(int range)
{
    const int e = int(range / 20.0 + 0.1);
    struct Row
    {
        int from;
        int step;
    };
    static constexpr Row kSteps[] = {{6000, 8000}, {3000, 4000}, {1500, 2000}, {750, 1000},
                                     {375, 500},   {175, 250},   {75, 100},    {37, 50},
                                     {16, 25},     {8, 10},      {3, 5},       {2, 2}};
    // The first match wins, so the rows have to stay in falling order of their lower bound.
    for (const Row& row : kSteps)
        if (e >= row.from) return row.step;
    return 1;
}

void HDRSlider::init(const QString& caption, const QString& leftText, const QString& rightText,
                     const QString& unitText, int minimum, int maximum, int stepMode,
                     unsigned int roundingStep, bool liveUpdate, const QString& gradient, bool compact,
                     int scale, bool valueShown)
{
    // A scale below 1 has no meaning (it divides); treat it as 1.
    m_iScale = std::max(1, scale);
    m_bLiveUpdate = liveUpdate;
    m_sCaption = caption;
    m_sUnit = unitText;

    setRange(minimum * m_iScale, maximum * m_iScale);
    // Kept apart from the live range because paintEvent() derives a radius slider's maximum from
    // this base; working from the current maximum would compound the factor with each change.
    m_iBaseMinimum = this->minimum();
    m_iBaseMaximum = this->maximum();

    // The span in 64 bits: a range up to the largest int from below zero does not fit an int.
    const qint64 span = qint64(maximum) - minimum;
    // Step mode 5 stands for the automatic step; other values are the step itself in shown units.
    // Either way the result is scaled to positions afterwards.
    const int stepShown = stepMode == 5
                              ? AutoSingleStep(int(std::min<qint64>(span, std::numeric_limits<int>::max())))
                              : stepMode;
    setSingleStep(stepShown * m_iScale);
    // With a page step of 0 a press on the groove does not page the handle; the release in
    // _QSlider sets the position instead.
    setPageStep(0);
    // Needs the range set above, since the fraction is turned into a position between minimum and
    // maximum.
    setDefaultValueRel(0.5f);
    m_uiRoundingStep = roundingStep == 0 ? 1 : roundingStep;

    m_pLeftLabel = new QLabel(leftText, this);
    m_pRightLabel = new QLabel(rightText, this);
    m_pCaptionLabel = new QLabel(caption, this);
    m_pUnitLabel = new QLabel(unitText, this);

    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setFixedWidth(40);
    m_pSpinBox->setRange(this->minimum() / m_iScale, this->maximum() / m_iScale);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignTop);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* rowOne = new QHBoxLayout();
    rowOne->setSpacing(0);
    rowOne->setContentsMargins(0, 0, 0, 0);
    rowOne->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (compact)
    {
        auto* group = new QHBoxLayout();
        group->setSpacing(0);
        group->setContentsMargins(0, 0, 0, 0);
        // Kept as members so that setValueDisplayVisible() can shrink them. The other layout
        // leaves them unset and uses fixed gaps.
        m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pSpinBox->setAlignment(Qt::AlignVCenter);
        group->addStretch(8);
        group->addWidget(m_pCaptionLabel, 0, Qt::AlignVCenter);
        group->addSpacerItem(m_pSpacerLeft);
        group->addWidget(m_pSpinBox);
        group->addSpacerItem(m_pSpacerRight);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        rowOne->addLayout(group);
    }
    else
    {
        // The end texts keep two spaces' room from the caption and the unit, and so does the caption
        // from the value, so that no two texts read as one ("kleine DateiQualität", "Niveau100").
        constexpr int kTextGap = 8;
        rowOne->addSpacing(kTextGap);
        m_pCaptionLabel->setMinimumWidth(90);
        rowOne->addWidget(m_pCaptionLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        rowOne->addSpacing(4);
        rowOne->addWidget(m_pSpinBox);
        rowOne->addSpacing(2);
        rowOne->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rowOne->addSpacing(kTextGap);
    }
    rowOne->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    mainLayout->addLayout(rowOne);

    m_pSlider = new _QSlider(Qt::Horizontal, this);
    // Before anything names it: a screen reader keeps the first reading of a widget.
    GUI::LabelSliderBy(m_pSlider, {m_pCaptionLabel});
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    // With tracking on, valueChanged also arrives during a drag, so the number box follows the
    // handle even when live updates are off.
    m_pSlider->setTracking(true);
    mainLayout->addWidget(m_pSlider);

    // The start value is the Qt slider's own, brought into the range.
    m_pSlider->setValue(value());
    updateSpinBoxValue(value());

    // Has to happen before nameForScreenReaders(), which asks whether the caption is hidden to
    // choose the name.
    if (!valueShown)
    {
        m_pCaptionLabel->hide();
        setValueDisplayVisible(false);
    }
    setGradient(gradient);

    GUI::ShowSlidersAsGroups();
    // The caption stands before the value box: a screen reader hears the box as labelled by it.
    m_pCaptionLabel->setBuddy(m_pSpinBox);
    nameForScreenReaders();

    // Connected last, so that the start values set above do not run the slots or announce
    // anything. sliderReleased is needed besides valueChanged because a drag without live updates
    // is reported only at its end.
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

// Rounds a position from 0 upward to the nearest shown number. With scale 100, position 149 shows
// as 1 and 150 as 2; with scale 1 the position is shown unchanged.
int HDRSlider::shownValue(int value) const
{
    return (value + m_iScale / 2) / m_iScale;
}

// Brings the control, the number box and the inner slider to one value without a value signal;
// reporting is left to the caller. With step 10, 24 becomes 29 - 9 = 20 and 25 becomes 30.
void HDRSlider::setValueStepped(int v)
{
    const int step = int(m_uiRoundingStep);
    if (step > 1)
    {
        // The nearest multiple of the step, halves upward.
        const int shifted = v + step / 2;
        v = shifted - shifted % step;
    }
    {
        const QSignalBlocker blocker(this);
        setValue(v);
    }
    m_pSpinBox->SetValue(shownValue(v), true);
    // Unblocked, the slider's valueChanged would run sliderUpdated(), which calls this method
    // again.
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue(v);
}

float HDRSlider::valueRel() const
{
    return float(qint64(value()) - minimum()) / float(qint64(maximum()) - minimum());
}

float HDRSlider::valueRelClamped() const
{
    // Tested before valueRel() is called, whose divisor is 0 for an empty range.
    if (qint64(maximum()) - minimum() <= 0) return 0.0f;
    return std::clamp(valueRel(), 0.0f, 1.0f);
}

void HDRSlider::setValueRel(float fraction)
{
    // The widened span makes up for the truncation. Range 0 to 100 at scale 1: 0.995 of 101 gives
    // 100, where 0.995 of 100 would stop at 99. Fraction 1 gives 101, which setValue() limits to
    // 100.
    const int extra = std::max(1, m_iScale / 100);
    setValueStepped(
        ClampToInt(AtFraction(minimum(), qint64(maximum()) - minimum() + extra, fraction, false)));
}

void HDRSlider::setValueRelAndRemember(float fraction)
{
    setValueRel(fraction);
    // Marks the value as already announced, so a later release at the same position emits no
    // valueUpdated. Plain setValueRel() leaves the mark alone, and the next slider or box event
    // reports the change.
    m_iLastValue = m_pSlider->value();
}

void HDRSlider::setValueRelRounded(float fraction)
{
    const int v = ClampToInt(AtFraction(minimum(), qint64(maximum()) - minimum(), fraction, true));
    // For large spans the float product can round to slightly more than the span, so the result is
    // limited to the range before it is stepped.
    setValueStepped(std::clamp(v, minimum(), maximum()));
}

void HDRSlider::setDefaultValue(int value)
{
    m_iDefaultValue = std::clamp(value, minimum(), maximum());
}

void HDRSlider::setDefaultValueRel(float fraction)
{
    setDefaultValue(ClampToInt(AtFraction(minimum(), qint64(maximum()) - minimum(), fraction, false)));
}

void HDRSlider::setDefaultValueRelRounded(float fraction)
{
    setDefaultValue(ClampToInt(AtFraction(minimum(), qint64(maximum()) - minimum(), fraction, true)));
}

float HDRSlider::defaultValueRel() const
{
    return float(qint64(m_iDefaultValue) - minimum()) / float(qint64(maximum()) - minimum());
}

void HDRSlider::resetToDefault()
{
    setValueStepped(m_iDefaultValue);
    // Nothing is emitted here; clearing the mark makes the next slider or box event report the
    // value even if it did not move.
    m_iLastValue = kNothingAnnounced;
}

void HDRSlider::setCaption(const QString& text)
{
    m_sCaption = text;
    m_pCaptionLabel->setText(text);
    nameForScreenReaders();
}

void HDRSlider::setSpokenName(const QString& name)
{
    m_sSpokenName = name.trimmed();
    nameForScreenReaders();
}

void HDRSlider::nameForScreenReaders()
{
    // The name the owner gave, else the caption where one shows, else the ends' texts: the bare
    // forms show only those.
    QString name = m_sSpokenName;
    // The slider is labelled by what shows of it: its caption, else the ends' texts.
    QList<QLabel*> labels;
    // isHidden() tells whether the label itself was hidden, so the test also works before the
    // window is shown, when isVisible() would be false throughout.
    if (!m_pCaptionLabel->isHidden() && !m_sCaption.trimmed().isEmpty()) labels << m_pCaptionLabel;
    if (name.isEmpty() && !labels.isEmpty()) name = m_sCaption.trimmed();
    QStringList ends;
    for (QLabel* end : {m_pLeftLabel, m_pRightLabel})
        if (!end->text().trimmed().isEmpty())
        {
            ends << end->text().trimmed();
            // The end texts are collected for the name in either case, but they label the slider
            // only when no caption shows.
            if (m_pCaptionLabel->isHidden() || m_sCaption.trimmed().isEmpty()) labels << end;
        }
    if (name.isEmpty()) name = ends.join(QStringLiteral(" / "));
    GUI::LabelSliderBy(m_pSlider, labels);
    setAccessibleName(name);
    m_pSlider->setAccessibleName(name);
    m_pSpinBox->setAccessibleName(name.isEmpty() ? QString() : tr("%1: Wert").arg(name));
}

bool HDRSlider::event(QEvent* event)
{
    // The slider inside is what a screen reader meets; it tells the tip of the whole control.
    if (event->type() == QEvent::ToolTipChange && m_pSlider)
        m_pSlider->setAccessibleDescription(GUI::PlainToolTip(toolTip()));
    return QAbstractSlider::event(event);
}

void HDRSlider::setGradient(const QString& gradient)
{
    // Text of at most one character changes nothing, so it does not remove a gradient set earlier
    // either.
    if (gradient.size() > 1) m_pSlider->setStyleSheet(GrooveStyle(gradient));
}

void HDRSlider::setSpinBoxWidth(int pixels)
{
    m_pSpinBox->setFixedWidth(pixels);
}

void HDRSlider::setValueDisplayVisible(bool visible)
{
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    const int width = visible ? 4 : 0;
    for (QSpacerItem* spacer : {m_pSpacerLeft, m_pSpacerRight})
        if (spacer) spacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer's new size takes effect only once the layout is invalidated and computed again.
    if (layout()) layout()->invalidate();
}

void HDRSlider::setEndLabelsVisible(bool visible)
{
    m_pLeftLabel->setVisible(visible);
    m_pRightLabel->setVisible(visible);
}

void HDRSlider::setLabelWidth(int pixels)
{
    m_pLeftLabel->setFixedWidth(pixels);
    m_pRightLabel->setFixedWidth(pixels);
}

// Sizes are only stored here and reach the labels at the first show, so a call after that has no
// visible effect. A size of 0 or less keeps the stored one.
void HDRSlider::setFontSizes(int caption, int unit, int left, int right)
{
    if (caption > 0) m_iCaptionFontSize = caption;
    if (unit > 0) m_iUnitFontSize = unit;
    if (left > 0) m_iLeftFontSize = left;
    if (right > 0) m_iRightFontSize = right;
}

void HDRSlider::setEnabledSilently(bool enabled)
{
    {
        const QSignalBlocker blocker(this);
        setEnabled(enabled);
    }
    updateEnabledStyle();
}

void HDRSlider::updateEnabledStyle()
{
    // setStyleSheet() replaces the whole sheet, so the base style has to be included again in both
    // states.
    QString sheet = QLatin1String(GUI::kSpinBoxNoButtonsStyle);
    if (!isEnabled())
    {
        // The number disappears while the control is disabled.
        const QColor background = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        sheet += QLatin1Char(' ') + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }",
                                                      background.red(), background.green(), background.blue(),
                                                      background.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}

void HDRSlider::updateSpinBoxValue(int value)
{
    m_pSpinBox->SetValue(shownValue(value), true);
}

void HDRSlider::announceIfChanged()
{
    if (m_pSlider->value() != m_iLastValue)
    {
        // Stored before the signal, so a receiver that causes another update at the same position
        // does not trigger a second announcement.
        m_iLastValue = m_pSlider->value();
        emit valueUpdated();
    }
}

// A drag from 20 to 60 without live updates does nothing here until the release, which emits
// valueUpdated once and then controlFinished. With live updates, moves during the drag emit
// valueUpdated for a new value and controlUpdated. controlFinished follows an update with the
// handle up even if the value stayed the same.
void HDRSlider::sliderUpdated()
{
    const bool held = m_pSlider->isSliderDown();
    if (!held || m_bLiveUpdate)
    {
        setValueStepped(m_pSlider->value());
        announceIfChanged();
    }
    if (!held)
        emit controlFinished();
    else if (m_bLiveUpdate)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    setValueStepped(m_pSpinBox->value() * m_iScale);
    // Keeps the number box silent while the receivers run, so one that sets the box does not enter
    // this slot again.
    const QSignalBlocker blocker(m_pSpinBox);
    announceIfChanged();
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    if (!m_bDoubleClickReset) return;
    // A press time of 0 means there was none yet, so the first press cannot count as the second of
    // a pair.
    if (m_dLastPressTime != 0.0 && MP_GetElapsedMs(m_dLastPressTime) <= 200.0)
    {
        setValueStepped(m_iDefaultValue);
        // The release then reports the reset even when the value did not change.
        m_iLastValue = kNothingAnnounced;
    }
    m_dLastPressTime = MP_GetTimerCount();
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    if (m_bIsRadius)
    {
        const int oldMaximum = maximum();
        // The maximum follows the current quality: with a base maximum of 200, quality 0.5 gives
        // 200 and quality 1 gives 400.
        const int newMaximum = int(MP_UI_GetQuality() * float(m_iBaseMaximum) * 2.0f + 0.5f);
        if (newMaximum != oldMaximum)
        {
            // A range change made while painting must not reach the slots or the owner as if the
            // user had moved the slider.
            const QSignalBlocker outer(this);
            const QSignalBlocker inner(m_pSlider);
            const QSignalBlocker spin(m_pSpinBox);
            // Read before setRange(), which changes the divisor and may cut the value. Setting the
            // fraction again afterwards keeps the handle at the same relative place.
            const float rel = valueRel();
            setRange(m_iBaseMinimum, newMaximum);
            // Scales the default by the same ratio, so 100 of 200 becomes 200 of 400. It has to
            // follow setRange(), because setDefaultValue() limits to the current range; the test
            // avoids dividing by 0.
            if (oldMaximum > 0)
                setDefaultValue(
                    int(float(m_iDefaultValue - m_iBaseMinimum) * float(newMaximum) / float(oldMaximum) +
                        float(m_iBaseMinimum) + 0.5f));
            m_pSlider->setRange(m_iBaseMinimum, newMaximum);
            m_pSpinBox->setRange(m_iBaseMinimum / m_iScale, newMaximum / m_iScale);
            setValueRel(rel);
        }
        GUI::MainWindowServices().SetSliderValueText(m_sCaption);
    }
    QWidget::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent* event)
{
    // Runs at the first show only; later shows leave the style sheets as they are.
    if (!m_bStylesApplied)
    {
        m_bStylesApplied = true;
        const std::pair<QLabel*, int> labels[] = {{m_pCaptionLabel, m_iCaptionFontSize},
                                                  {m_pUnitLabel, m_iUnitFontSize},
                                                  {m_pLeftLabel, m_iLeftFontSize},
                                                  {m_pRightLabel, m_iRightFontSize}};
        for (const auto& [label, size] : labels)
            if (size > 0) label->setStyleSheet(QString::asprintf("font: %dpx;", size));
        m_pSpinBox->setStyleSheet(QLatin1String(GUI::kSpinBoxNoButtonsStyle));
    }
    QAbstractSlider::showEvent(event);
}
