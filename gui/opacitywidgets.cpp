/*
 * Paints a label, a group box, a push button and a slider at the opacity m_fOpacity by replacing
 * their paint events. The slider adds its own input handling: clicks jump, double clicks on the
 * handle reset, and keys and wheel are restrained. Its value changes meet in ValueChanged(), which
 * restyles the handle and announces a value only when it differs from m_iLastValue. The mouse
 * handlers depend on Qt's order of press, release, double click, release and pass m_bJumped and
 * m_bDoubleClickReset along it.
 */
#include "gui/opacitywidgets.h"

#include "gui/guiservices.h"
#include "gui/reportedvalue.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextOption>

#include <algorithm>

namespace GUI
{
COpacityLabel::COpacityLabel(const QString& text, QWidget* parent)
    : COpacityBase<QLabel>(text, parent, Qt::WindowFlags())
{
}

COpacityLabel::~COpacityLabel() = default;

void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    // The default QTextOption wraps plain text from the top left; the label's alignment, pixmap
    // and rich text play no part.
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    if (!m_sStyleSheet.isEmpty()) SetStyleSheetIfChanged(this, m_sStyleSheet);
    QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(parent), m_iResetValue((minimum + maximum) / 2), m_iDefaultValue(m_iResetValue),
      m_iLastValue(m_iResetValue), m_KeyTimer(this)
{
    // The range comes first, as setValue() clamps to it, and the connections come last, so that
    // construction announces nothing. A range of 0..100 starts at 50.
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // With a page step of 0 a press on the groove does not page, which leaves the move to
    // mouseReleaseEvent().
    setPageStep(0);
    setAttribute(Qt::WA_Hover);
    m_KeyTimer.setSingleShot(true);
    m_KeyTimer.setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

COpacitySlider::~COpacitySlider() = default;

bool COpacitySlider::SetValue(int newValue, bool silent)
{
    return SetReportedValue(*this, newValue, m_iLastValue, silent);
}

bool COpacitySlider::SingleStepMinus()
{
    if (!isEnabled()) return false;
    return SetValue(value() - singleStep(), false);
}

bool COpacitySlider::SingleStepPlus()
{
    if (!isEnabled()) return false;
    int newValue = value() + singleStep();
    const int step = singleStep();
    // From the minimum, the first step lands on a multiple of the step.
    if (m_bQuantiseFirstStep && step != 0 && value() == minimum() && newValue % step != 0)
    {
        WriteConsoleLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> "
                                        "New value has been quantised."));
        // With a minimum of 50 and a step of 100, 50 goes to 150 and is cut to 100; later steps
        // give 200 and 300. Division truncates towards zero, so a minimum of -250 steps to -100.
        newValue = step * (newValue / step);
    }
    return SetValue(newValue, false);
}

void COpacitySlider::ValueChanged()
{
    // Runs even when nothing is announced, since the mark depends on the value.
    UpdateStyle();
    if (value() != m_iLastValue)
    {
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyle();
    emit SigSliderReleased();
}

QString COpacitySlider::GetMarkStyle() const
{
    QString style = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    style.replace(QLatin1String("COLOR_TAG0"), m_MarkColor.name());
    style.replace(QLatin1String("COLOR_TAG1"), m_MarkColor.lighter(130).name());
    return style;
}

void COpacitySlider::UpdateStyle()
{
    // Built anew from the base sheet, so the mark disappears once the value is back at the
    // default.
    QString sheet = m_sBaseStyleSheet;
    if (m_bMarkNonDefault && value() != m_iDefaultValue) sheet += GetMarkStyle();
    SetStyleSheetIfChanged(this, sheet);
}

void COpacitySlider::SetGrooveGradient(const QString& stops)
{
    m_sBaseStyleSheet = stops.isEmpty() ? QString()
                                        : QStringLiteral("QSlider::groove:horizontal { background: "
                                                         "qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
                                              stops + QStringLiteral("); }");
    // A hidden slider gets its sheet from showEvent().
    if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetResetValue(int value)
{
    // The double-click target, kept apart from the default that decides the mark. It is clamped to
    // the range of this moment, so the range has to be set first.
    m_iResetValue = std::clamp(value, minimum(), maximum());
}

void COpacitySlider::SetDefaultValue(int value)
{
    m_iDefaultValue = std::clamp(value, minimum(), maximum());
}

bool COpacitySlider::IsOnHandle(const QPoint& point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(point);
}

void COpacitySlider::UpdateHover(const QPoint& point)
{
    // paintEvent() hands m_iHover to the style as the active part; comparing first avoids a
    // repaint for each mouse move.
    const int hover = IsOnHandle(point) ? int(QStyle::SC_SliderHandle) : 0;
    if (hover != m_iHover)
    {
        m_iHover = hover;
        repaint();
    }
}

bool COpacitySlider::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::KeyPress:
    {
        // Left and right step at once and are not throttled.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
        {
            if (key == Qt::Key_Left)
                SingleStepMinus();
            else
                SingleStepPlus();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateHover(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    // At most one key step per 100 ms; keys arriving meanwhile are dropped.
    if (m_KeyTimer.isActive())
    {
        // Accepted so that a dropped key does not travel on to the parent.
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
    m_KeyTimer.start();
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    // Wheel focus is allowed only while the slider already has the focus; otherwise turning the
    // wheel over it would focus it and could change the value.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    m_bJumped = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The release that ends a double click may find the handle reset away from the pointer; the
    // flag stops a jump back.
    if (!IsOnHandle(point) && !m_bDoubleClickReset)
    {
        // Centre the handle on the clicked x.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // last is the furthest left edge the handle can take. A groove from 0 to 110 and a handle
        // from 30 to 39 give last 100; a click at 54 less the half width 4 gives target 50, which
        // in a range of 0..200 is 100. A click at 2 gives -2, clamped to 0, the minimum.
        const int gl = groove.left();
        const int last = std::max(gl, groove.right() - (handle.right() - handle.left() + 1));
        const int target =
            std::clamp(point.x() - ((handle.left() + handle.right()) / 2 - handle.left()), gl, last);
        // A groove no longer than the handle has no positions: take the minimum.
        const int newValue =
            last > gl
                ? RoundToInt(float(maximum() - minimum()) * float(target - gl) / float(last - gl)) + minimum()
                : minimum();
        SetValue(newValue, false);
        UpdateHover(point);
        m_bJumped = true;
    }
    m_bDoubleClickReset = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A click on the groove brings the handle under the pointer, so the second click of a fast
    // pair lands on it; m_bJumped keeps that from resetting the value.
    if (IsOnHandle(point) && !m_bJumped)
    {
        setValue(m_iResetValue);
        UpdateHover(point);
        m_bDoubleClickReset = true;
    }
    // The base forwards to mousePressEvent(), which clears m_bJumped, so the test has to stand
    // before it.
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iHover);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    UpdateStyle();
    QSlider::showEvent(event);
}
} // namespace GUI
