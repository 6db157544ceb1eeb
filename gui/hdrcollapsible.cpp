/*
 * Builds a group box whose body folds away when its header is clicked. The header's clicked()
 * signal reaches collapseClicked(), which toggles through SetOpened(); that shows or hides the
 * registered widgets, adjusts margins and arrow, and emits collapse(). Content has to be
 * registered to take part, since being in the layout alone does not hide it.
 */
#include "gui/hdrcollapsible.h"

#include "gui/styletokens.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
const QMargins kOpenMargins(11, 2, 11, 11);
const QMargins kClosedMargins(11, 2, 11, 2);
} // namespace

HDRCollapsibleHeader::~HDRCollapsibleHeader() = default;

// Reacts to the press of any mouse button, not to a completed click.
void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent) : QGroupBox(parent)
{
    m_pBodyLayout = new QVBoxLayout(this);
    m_pBodyLayout->setAlignment(Qt::AlignTop);
    m_pBodyLayout->setSpacing(0);
    m_pBodyLayout->setContentsMargins(kOpenMargins);

    m_pHeader = new HDRCollapsibleHeader(this);
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pBodyLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);
    UpdateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    m_pTitleLabel->setFixedWidth(200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headerLayout->addWidget(m_pTitleLabel);
    UpdateTitleStyle();
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::SetTitle(const QString& title)
{
    m_pTitleLabel->setText(title);
}

// Takes the tip off the box, so it appears over the caption and no longer over the whole body.
// Call it after setToolTip(), since it moves the text present at that moment.
void HDRCollapsible::MoveToolTipToHeader()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool registerWidget)
{
    if (addToLayout) m_pBodyLayout->addWidget(widget);
    if (registerWidget) m_Widgets.append(widget);
}

void HDRCollapsible::RegisterWidget(QWidget* widget)
{
    m_Widgets.append(widget);
}

QWidget* HDRCollapsible::AddTransparentWidget(int height, bool addToLayout, bool registerWidget)
{
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral("background: transparent;")));
    AddWidget(spacer, addToLayout, registerWidget);
    return spacer;
}

void HDRCollapsible::AddLayout(QLayout* layout, bool registerLayout)
{
    m_pBodyLayout->addLayout(layout);
    if (registerLayout)
    {
        m_Layouts.append(layout);
        // m_Margins runs parallel to m_Layouts, index by index. The margins are captured here, so
        // later changes to them are overwritten by the next SetOpened().
        m_Margins.append(layout->contentsMargins());
    }
}

// Ignored while collapsing is off. Otherwise collapse() is emitted for opening as well as closing,
// even if the state stays the same.
void HDRCollapsible::SetOpened(bool open)
{
    if (!m_bCollapsible) return;
    for (QWidget* widget : m_Widgets)
        widget->setVisible(open);
    // A layout cannot be hidden, so its margins drop to zero; otherwise they would leave a gap in
    // the closed box. Widgets inside it still need their own registration.
    for (int i = 0; i < m_Layouts.size(); ++i)
        m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins());
    m_bOpened = open;
    UpdateArrow();
    m_pBodyLayout->setContentsMargins(open ? kOpenMargins : kClosedMargins);
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible) SetOpened(!m_bOpened);
}

void HDRCollapsible::SetChanged(bool changed)
{
    if (changed == m_bChanged) return;
    m_bChanged = changed;
    UpdateArrow();
}

// Switching off forces the section open and remembers its state; switching on restores it. A
// closed section thus opens, and closes again when collapsing returns.
void HDRCollapsible::SetCollapsible(bool enable)
{
    if (enable == m_bCollapsible) return;
    if (!enable)
    {
        m_bRememberedOpen = m_bOpened;
        // Must run before the flag is cleared, because SetOpened() returns at once when
        // m_bCollapsible is false. The other branch sets the flag first for the same reason.
        SetOpened(true);
        m_bCollapsible = false;
    }
    else
    {
        m_bCollapsible = true;
        SetOpened(m_bRememberedOpen);
    }
    m_pArrowLabel->setVisible(m_bCollapsible);
    UpdateTitleStyle();
}

// A closed section with changes gives "CollapsableArrowDown_Changed", so the icon theme needs four
// names.
QString HDRCollapsible::ArrowIconName() const
{
    QString name = m_bOpened ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bChanged) name += QStringLiteral("_Changed");
    return name;
}

void HDRCollapsible::UpdateArrow()
{
    m_pArrowLabel->setPixmap(QIcon::fromTheme(ArrowIconName(), QIcon()).pixmap(16));
}

void HDRCollapsible::UpdateTitleStyle()
{
    // While collapsing is off the caption hovers in the lighter text colour.
    const QString hover =
        m_bCollapsible ? QStringLiteral("STYLE_TEXTCOLOR-4") : QStringLiteral("STYLE_TEXTCOLOR-1");
    // The hover token is joined to its # before the replacement runs, so ReplaceStyleTokens() sees
    // it whole.
    m_pTitleLabel->setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: "
                                               "bold; } QLabel:hover { color: #") +
                                hover + QStringLiteral("; }")));
}
