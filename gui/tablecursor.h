#pragma once

// A page of text that shows tables (a text browser) walked cell by cell from the keyboard.

#include <QList>
#include <QObject>
#include <QRect>

class QTextEdit;

namespace GUI
{
// The cell the keys are on in the page's tables, taken row by row over all of them as TextTableRows
// lists them. While the page has the focus the arrows step from cell to cell (a step off the table
// stays), the cell's text is selected so that it shows, and a screen reader is told of each move as the
// focus on that cell of the page's table. Owned by the page.
class TextTableCursor : public QObject
{
public:
    explicit TextTableCursor(QTextEdit* page);

    // The cursor of a page, null when it has none.
    static TextTableCursor* of(const QWidget* page);

    int row() const { return m_iRow; }
    int column() const { return m_iColumn; }
    int rowCount() const;
    int columnCount() const;
    // Moves to the cell, kept inside the tables; the page's selection and a screen reader follow.
    void moveTo(int row, int column);
    // Each cell's rectangle on the screen, row by row; empty for a cell out of sight.
    QList<QList<QRect>> cellRects() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCell();

    QTextEdit* m_pPage;
    int m_iRow = 0;
    int m_iColumn = 0;
};
} // namespace GUI
