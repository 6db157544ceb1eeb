/*
 * Places an icon and a clear button inside a QLineEdit and narrows what counts as a finished edit.
 * The constructor builds just the parts asked for; UpdatePadding() fits them to the field's height
 * on show and resize and keeps the text clear of them. The focus handlers keep m_bFocusLost, by
 * which OnEditingFinished() tells a confirmed edit from a focus loss, while event() adds Tab as a
 * confirmation.
 */
#include "gui/lineedit.h"

#include "gui/guiservices.h"
#include "gui/styletokens.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace GUI
{
CLineEdit::CLineEdit(int options, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_iOptions(options), m_sIconName(iconName)
{
    const bool clearButton = options & eCLEAR_BUTTON;
    if (!iconName.isEmpty() || clearButton)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!iconName.isEmpty())
        {
            layout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(QIcon::fromTheme(iconName, QIcon()).pixmap(20, 20));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (clearButton)
        {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
            m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear"), QIcon()));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip LineEdit Clear Button") +
                                       QStringLiteral("</p></H4><p></p>"));
            // A new field is empty, so the button starts hidden; textChanged, which setText()
            // raises too, shows it through OnUpdateClearBtn().
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
            layout->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::UpdatePadding()
{
    // With a height of 24 the icon and the button become 22 by 22, padding-left is 30 (4 before
    // the icon, 22 for it, 4 of gap) and padding-right is 26 (22 for the button, 2 behind it, 2 of
    // gap).
    const int h = height();
    QString left;
    QString right;
    if (m_pIconLabel && !m_sIconName.isEmpty())
    {
        m_pIconLabel->setFixedSize(h - 2, h - 2);
        left = QStringLiteral("padding-left: %1px;").arg(h + 6);
    }
    if (m_pClearButton && (m_iOptions & eCLEAR_BUTTON))
    {
        m_pClearButton->setFixedSize(h - 2, h - 2);
        right = QStringLiteral("padding-right: %1px;").arg(h + 2);
    }
    if (!left.isEmpty() || !right.isEmpty())
        SetStyleSheetIfChanged(this, QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}"));
}

void CLineEdit::showEvent(QShowEvent* event)
{
    WriteConsoleLine(QStringLiteral("GUI::CLineEdit::showEvent()"));
    UpdatePadding();
    QLineEdit::showEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    WriteConsoleLine(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
    UpdatePadding();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::OnUpdateClearBtn(const QString& text)
{
    if (!m_pClearButton) return;
    m_pClearButton->setEnabled(!text.isEmpty());
    m_pClearButton->setVisible(!text.isEmpty());
}

void CLineEdit::OnClearBtn()
{
    WriteConsoleLine(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
    // The textChanged that clear() raises then hides the button.
    clear();
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Set before the base call, because QLineEdit emits editingFinished from inside its
    // focusOutEvent().
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void CLineEdit::OnEditingFinished()
{
    // The base signal that a focus loss causes is dropped.
    if (!m_bFocusLost) emit SigEditingFinished();
}

bool CLineEdit::event(QEvent* event)
{
    // The base runs first: on Tab it normally moves the focus on, and the editingFinished this
    // causes is dropped, so the emit below reports the edit once. For Return the base emits
    // editingFinished while the focus is still here, and it passes through OnEditingFinished().
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept(); // no default-button activation in the window
    }
    return result;
}
} // namespace GUI
