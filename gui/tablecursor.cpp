/*
 * Walks the cells of a page's tables as one grid, from the arrow keys. An arrow press enters
 * eventFilter, which calls moveTo; that clamps the target and hands over to showCell, which
 * selects the cell's text and reports the focus to accessibility. Only the row and column numbers
 * are stored. The list of rows is rebuilt from the document on each use, so a page that gets new
 * contents needs no notification, and row numbers mean the same in moveTo, showCell and cellRects.
 */
#include "gui/tablecursor.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <utility>

namespace GUI
{
namespace
{
// The object name that of() searches for; the constructor gives it to the cursor, so both must use
// this constant.
constexpr char kCursorName[] = "velorin_table_cursor";

// Each row of the page's tables as its table and its row there, in the document's order.
QList<std::pair<QTextTable*, int>> TableRows(const QTextDocument& document)
{
    QList<std::pair<QTextTable*, int>> rows;
    // Only frames directly below the root count, so a table nested in a cell adds no rows of its
    // own. Tables of 3 and 2 rows give rows 0 to 4, row 3 being the second table's first.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int r = 0; r < table->rows(); ++r)
                rows.append({table, r});
    return rows;
}

// The cell's contents, from its first character to its last.
QTextCursor CellContents(const QTextTableCell& cell)
{
    // An empty cell has equal first and last positions, which gives a cursor without a selection.
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}
} // namespace

TextTableCursor::TextTableCursor(QTextEdit* page) : QObject(page), m_pPage(page)
{
    setObjectName(QLatin1String(kCursorName));
    page->installEventFilter(this);
    page->setFocusPolicy(Qt::StrongFocus);
    // The selection shows the cell; the page stays read-only.
    page->setTextInteractionFlags(page->textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

TextTableCursor* TextTableCursor::of(const QWidget* page)
{
    return page ? page->findChild<TextTableCursor*>(QLatin1String(kCursorName), Qt::FindDirectChildrenOnly)
                : nullptr;
}

int TextTableCursor::rowCount() const
{
    return int(TableRows(*m_pPage->document()).size());
}

// The widest table decides: tables of 2 and 4 columns give 4. A column kept in m_iColumn can
// therefore lie beyond a narrower table, which showCell checks for.
int TextTableCursor::columnCount() const
{
    int columns = 0;
    for (const auto& [table, r] : TableRows(*m_pPage->document()))
        columns = std::max(columns, table->columns());
    return columns;
}

void TextTableCursor::moveTo(int row, int column)
{
    // The inner max keeps the upper bound at 0 for a page without tables, because std::clamp
    // requires a low bound that is not above the high one.
    m_iRow = std::clamp(row, 0, std::max(0, rowCount() - 1));
    m_iColumn = std::clamp(column, 0, std::max(0, columnCount() - 1));
    showCell();
}

QList<QList<QRect>> TextTableCursor::cellRects() const
{
    QList<QList<QRect>> rects;
    const QAbstractTextDocumentLayout* layout = m_pPage->document()->documentLayout();
    const QPoint scrolled(m_pPage->horizontalScrollBar()->value(), m_pPage->verticalScrollBar()->value());
    const QWidget* viewport = m_pPage->viewport();
    for (const auto& [table, r] : TableRows(*m_pPage->document()))
    {
        QList<QRect> row;
        for (int c = 0; c < table->columns(); ++c)
        {
            const QTextTableCell cell = table->cellAt(r, c);
            QRectF box;
            // A cell may hold several paragraphs, so its box is the union of their blocks. The
            // layout gives document coordinates; a block at y 500 on a page scrolled by 480 lies
            // at y 20 in the viewport.
            for (QTextBlock block = m_pPage->document()->findBlock(cell.firstPosition());
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
                box |= layout->blockBoundingRect(block);
            const QRect inView = box.toAlignedRect().translated(-scrolled);
            // A hidden cell still gets an entry, so that the index in the inner list stays the
            // column number.
            row << (inView.intersects(viewport->rect())
                        ? QRect(viewport->mapToGlobal(inView.topLeft()), inView.size())
                        : QRect());
        }
        rects << row;
    }
    return rects;
}

bool TextTableCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pPage) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        showCell();
    else if (event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can carry the keypad modifier, so it is ignored here. With Shift, Ctrl or Alt
        // held the key goes on to the page.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        switch (key->key())
        {
        // Returning true keeps the page from also handling the arrow itself, even when moveTo
        // stays on the same cell at an edge.
        case Qt::Key_Left:
            moveTo(m_iRow, m_iColumn - 1);
            return true;
        case Qt::Key_Right:
            moveTo(m_iRow, m_iColumn + 1);
            return true;
        case Qt::Key_Up:
            moveTo(m_iRow - 1, m_iColumn);
            return true;
        case Qt::Key_Down:
            moveTo(m_iRow + 1, m_iColumn);
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TextTableCursor::showCell()
{
    const QList<std::pair<QTextTable*, int>> rows = TableRows(*m_pPage->document());
    // The document may have changed since the last move, so the stored position is checked again
    // and the selection left alone if the cell is gone.
    if (m_iRow >= rows.size()) return;
    const auto& [table, r] = rows.at(m_iRow);
    if (m_iColumn >= table->columns()) return;
    m_pPage->setTextCursor(CellContents(table->cellAt(r, m_iColumn)));
    m_pPage->ensureCursorVisible();
    if (!m_pPage->hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent focus(m_pPage, QAccessible::Focus);
    // Cells are numbered row by row with the common column count: with 4 columns, row 2 and column
    // 1 give child 9.
    focus.setChild(m_iRow * columnCount() + m_iColumn);
    QAccessible::updateAccessibility(&focus);
}
} // namespace GUI
