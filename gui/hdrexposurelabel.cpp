/*
 * Turns mouse events on a thumbnail into signals and keeps its selected state, drawn as a border
 * through a style sheet. Presses run through click(), which reports first and changes the
 * selection afterwards, while setSelected() changes it without a signal.
 */
#include "gui/hdrexposurelabel.h"

#include "gui/styletokens.h"

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// Changes the look only and leaves m_bSelected as it is. The STYLE_ words are no Qt style syntax,
// so they have to be replaced before the sheet is set.
void HDRExposureLabel::setHighlighted(bool highlighted)
{
    QString sheet;
    if (highlighted)
        sheet =
            QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: "
                           "%1px; border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                .arg(m_iBorderWidth + 2);
    else
        sheet =
            QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: "
                           "%1px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 "
                           "#STYLE_BORDERCOLOR+2, stop: 1 #STYLE_BORDERCOLOR+3); background: "
                           "#STYLE_BACKGROUND; }")
                .arg(1);
    setStyleSheet(GUI::ReplaceStyleTokens(sheet));
}

void HDRExposureLabel::setSelected(bool selected)
{
    if (!m_bSelectable) return;
    setHighlighted(selected);
    m_bSelected = selected;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    click();
}

void HDRExposureLabel::click()
{
    if (m_bClicksLocked) return;
    // Read before the signal, so a receiver that clears the selection of its labels does not
    // disturb the toggle: an unselected label still ends up selected.
    const bool wasSelected = m_bSelected;
    // Receivers see the selection from before the click.
    emit clicked();
    if (!m_bSelectable) return;
    m_bSelected = wasSelected ? m_bKeepSelectedOnClick : true;
    setHighlighted(m_bSelected);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default handler passes the event to mousePressEvent(), so the second press also goes
    // through click() before doubleClicked is emitted.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}
