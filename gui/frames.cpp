/*
 * Provides a scroll area and two section frames with themed borders. CScrollArea and
 * CLocalSectionFrame fill the colour token in showEvent() before the base class handles the show,
 * while CGlobalSectionFrame only sets an object name for a style sheet to select.
 */
#include "gui/frames.h"

#include "gui/styletokens.h"

#include <QStyle>

namespace GUI
{
CScrollArea::CScrollArea(QWidget* parent, bool withBorder) : QScrollArea(parent), m_bBorder(withBorder) {}

CScrollArea::~CScrollArea() = default;

void CScrollArea::showEvent(QShowEvent* event)
{
    // Applied at every show, so a theme change reaches it.
    if (m_bBorder)
        setStyleSheet(ReplaceStyleTokens(QStringLiteral("QScrollArea { border: 1px solid; border-color: "
                                                        "#STYLE_BORDERCOLOR; }")));
    QScrollArea::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    // The #LocalFrame selector in showEvent() depends on this name; it also keeps the border off
    // child widgets, which a bare rule would reach.
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* event)
{
    SetStyleSheetIfChanged(this, ReplaceStyleTokens(QStringLiteral("#LocalFrame { border: 1px solid; "
                                                                   "border-color: #STYLE_BORDERCOLOR; }")));
    QFrame::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

CGlobalSectionFrame::~CGlobalSectionFrame() = default;
} // namespace GUI
