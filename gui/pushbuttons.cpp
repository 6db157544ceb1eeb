/*
 * Implements the push buttons on top of Qt's event dispatch. CPushButton does its work in event():
 * showing or enabling picks the icon, hover events become signals, and wheel and tooltip events
 * can be taken before QPushButton sees them. The context menu button turns a right click into a
 * signal with its id.
 */
#include "gui/pushbuttons.h"

#include "gui/styletokens.h"

#include <QContextMenuEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace GUI
{
CPushButton::CPushButton(QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(parent), m_bWheelWhenDisabled(wheelWhenDisabled)
{
    Init();
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(text, parent), m_bWheelWhenDisabled(wheelWhenDisabled)
{
    Init();
}

CPushButton::~CPushButton() = default;

void CPushButton::Init()
{
    // QDialog makes its push buttons auto-default, so without these two calls Enter could click
    // this one. WA_Hover is what makes Qt send the HoverEnter and HoverLeave events that event()
    // handles.
    setDefault(false);
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
}

void CPushButton::SetIcons(const QIcon& normal, const QIcon& disabled)
{
    m_NormalIcon = normal;
    m_DisabledIcon = disabled;
    // Forgets the id, so SetId has to come after SetIcons. The new icon appears at the next show
    // or enabled change.
    m_iId = INT_MIN;
}

void CPushButton::SetTagFrame(bool tagged)
{
    // Stays empty for an untagged button, which removes the frame. The colour is read now, so call
    // SetColor first.
    QString sheet;
    if (tagged)
        sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }")
                    .replace(QLatin1String("COLOR_TAG"), m_TagColor.name());
    SetStyleSheetIfChanged(this, sheet);
}

void CPushButton::UpdateIcon()
{
    if (m_NormalIcon.isNull()) return;
    if (m_DisabledIcon.isNull() || isEnabled())
        setIcon(m_NormalIcon);
    else
        setIcon(m_DisabledIcon);
}

bool CPushButton::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UpdateIcon();
        break;
    case QEvent::Wheel:
        // QWidget::event drops wheel events of a disabled widget, so the handler is called
        // directly.
        if (m_bWheelWhenDisabled && !isEnabled())
        {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bToolTip)
        {
            QToolTip::hideText();
            event->accept();
            // Returning true also keeps the event from reaching the parent, whose tooltip could
            // appear instead.
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled()) emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled()) emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

CContextMenuPushButton::~CContextMenuPushButton() = default;

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (isEnabled() && m_iId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iId, event->globalPos());
    // The base handler ignores the event, so it travels on to the parent even after the signal.
    QPushButton::contextMenuEvent(event);
}
void SetTextButtonSize(QAbstractButton* button, int minimumWidth, int height)
{
    if (!button) return;
    button->setMinimumWidth(minimumWidth);
    button->setFixedHeight(height);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}
} // namespace GUI
