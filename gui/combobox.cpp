/*
 * Extends a combo box with rows that can be made unselectable, a coloured current row, a context
 * menu on list entries and tighter control of wheel and arrow keys. Row state lives in the item
 * model: SetItemEnabled changes the selectable flag and UpdateItemFonts derives the italic font
 * from it. Events of the open list come in through the filter on the view's viewport, while the
 * box's own wheel and key events are screened in the overrides before QComboBox gets them.
 */
#include "gui/combobox.h"

#include "gui/guiservices.h"
#include "gui/styletokens.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace GUI
{
CComboBox::CComboBox(QWidget* parent, bool highlight) : QComboBox(parent), m_bHighlightCurrent(highlight)
{
    // StrongFocus takes focus by Tab and click but not by wheel, which wheelEvent relies on to
    // tell whether the box is in use.
    setFocusPolicy(Qt::StrongFocus);
    // Mouse events of the list go to the viewport, not to the view, so the filter must sit there.
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    if (highlight) connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

CComboBox::~CComboBox() = default;

void CComboBox::SetCurrentIndex(int index, bool block)
{
    // A null blocker does nothing; otherwise the earlier blocking state returns at the end of the
    // scope.
    const QSignalBlocker blocker(block ? this : nullptr);
    setCurrentIndex(index);
}

void CComboBox::SelectByData(const QVariant& value, bool block)
{
    const int index = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown value leaves the current selection as it is.
    if (index >= 0) SetCurrentIndex(index, block);
}

int CComboBox::CountSelectableItems() const
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    // Rows are reached through QStandardItem, so another kind of model counts as 0. Separators are
    // left out too, since QComboBox makes them unselectable.
    if (!standard) return 0;
    int count = 0;
    for (int row = 0; row < standard->rowCount(); ++row)
        if (standard->item(row, 0) && standard->item(row, 0)->isSelectable()) ++count;
    return count;
}

void CComboBox::SetItemEnabled(int index, bool selectable)
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard || index < 0 || index >= standard->rowCount()) return;
    QStandardItem* item = standard->item(index, 0);
    // Skips the font pass and repaint when nothing changes.
    if (!item || item->isSelectable() == selectable) return;
    item->setSelectable(selectable);
    UpdateItemFonts();
    repaint();
}

void CComboBox::UpdateItemFonts()
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard) return;
    QFont italic = font();
    italic.setItalic(true);
    // An invalid QVariant removes the font override, so a row made selectable again returns to the
    // normal font.
    for (int row = 0; row < standard->rowCount(); ++row)
        if (QStandardItem* item = standard->item(row, 0))
            item->setData(item->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
}

void CComboBox::OnCurrentIndexChanged(int index)
{
    unsigned int rgb = 0;
    const bool parsed = StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &rgb);
    // All rows are rewritten so the previous one loses its colour; if the token gives no colour,
    // no row keeps one.
    for (int row = 0; row < count(); ++row)
    {
        const bool current = row == index && parsed;
        setItemData(row, current ? QVariant(QColor::fromRgb(QRgb(0xFF000000u | rgb))) : QVariant(),
                    Qt::ForegroundRole);
    }
}

void CComboBox::OnContextMenu(const QPoint& position)
{
    // A click below the last entry gives an invalid index, whose row is -1.
    const int index = view()->indexAt(position).row();
    if (index < 0 || index >= count()) return;
    WriteConsoleLine(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(index));
    emit SigContextMenu(index, view()->mapToGlobal(position));
}

void CComboBox::showPopup()
{
    m_bListOpen = true;
    if (currentIndex() >= 0) emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup() can be called with no list open; the flag ties the signal to an earlier
    // showPopup().
    if (m_bListOpen) emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        WriteConsoleLine(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::RightButton)
        {
            // The list stays open and nothing is chosen.
            WriteConsoleLine(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
            return true;
        }
        if (button == Qt::LeftButton)
            WriteConsoleLine(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
    }
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
    {
        WriteConsoleLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(event);
        return;
    }
    WriteConsoleLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
    // An ignored wheel event passes to the parent, so a surrounding scroll area keeps scrolling
    // when the pointer crosses the box.
    event->ignore();
}

bool CComboBox::SwallowArrowKey(QKeyEvent* event)
{
    if (m_bArrowKeysEnabled || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up)) return false;
    WriteConsoleLine(QStringLiteral("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or "
                                    "Qt::Key_Up not passed to parent."));
    // Accepting stops the key from moving on to the parent widget, and returning true makes the
    // caller skip QComboBox, so the selection stays put.
    event->accept();
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowArrowKey(event)) QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent* event)
{
    // Releases are screened like presses, so QComboBox does not see half of a swallowed keystroke.
    if (!SwallowArrowKey(event)) QComboBox::keyReleaseEvent(event);
}
} // namespace GUI
