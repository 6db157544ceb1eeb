#pragma once

// What a screen reader reads of the program's widgets, beyond the names each window gives them.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractSlider;
class QButtonGroup;
class QComboBox;
class QLabel;
class QTextDocument;
class QWidget;

namespace GUI
{
// The text of a tool tip without its markup: tags dropped, entities resolved, white space simplified.
// Plain text comes back simplified.
QString PlainToolTip(const QString& toolTip);
// A short tool tip as the name of a control that shows only an icon: its plain text without the
// closing full stop.
QString ToolTipAsName(const QString& toolTip);

// Screen readers read a widget's tool tip as its description, and the program's tool tips are rich
// text (a heading and paragraphs) that a reader would spell out tag by tag. Once called, every widget
// whose tool tip is rich text describes itself with the tip's plain text, from then on and whenever
// a tip changes; a description the code sets stays. Further calls do nothing.
void KeepAccessibleDescriptionsPlain();

// The accessibility bus shows an HDRSlider as a group of its caption, value box and slider, so that
// the slider inside is on the bus once. Further calls do nothing.
void ShowSlidersAsGroups();

// A slider is named by its caption, and a screen reader learns from the bus that the caption labels
// it ("labelled by"), also where the caption is a buddy of the value box beside it. Called again, the
// new labels take the place of the old ones.
void LabelSliderBy(QAbstractSlider* slider, const QList<QLabel*>& labels);

// Qt keeps the tab bars of docks that once lay on top of each other, and an empty one still takes
// the focus, with nothing to name it by. Once called, a tab bar of the window is in the Tab chain
// only while it holds tabs. Further calls do nothing.
void KeepEmptyTabBarsOutOfTheTabChain(QWidget* window);

// A combo box beside which no label shows. Qt on Linux names a combo box by its value, and a screen
// reader learns what it is for from the label tied to it: this one is tied to a label that speaks
// and does not show, and goes with the combo box wherever a layout puts it. Called again, the label
// takes the new name.
void NameComboBox(QComboBox* combo, const QString& name);

// Buttons of which one is chosen at a time act as radio buttons: a screen reader hears them as such,
// not as check boxes. Call once the group holds its buttons.
void HearAsRadioButtons(QButtonGroup* group);

// A field named by the label before it: the label becomes its buddy (the bus reads that as "labelled
// by", which is how a combo box, read by its value, learns what it is for), and the field takes the
// label's text without the colon as its name.
void TieToLabel(QLabel* label, QWidget* field);

// Qt's scroll bars have no name. Once called, the scroll bars of every scroll area are named after
// what they scroll: the area's name, or that of the nearest named control or window around it
// ("Bild waagrecht blättern"). Further calls do nothing.
void NameScrollBarsByTheirArea();

// A window that closes with the keyboard leaves the focus on a control that no longer shows, and
// where no window manager hands the keyboard on, a screen reader's last word is of what has gone.
// Once called, such a window hands the keyboard to the window below it: a modal window still open,
// else the window it belongs to, else the main window. Further calls do nothing.
void HandTheKeyboardBackOnClose();

// A window that opens on its own (a progress window, an error pause): a screen reader announces it
// as a dialog under its title, where a plain window reads as a filler. Call before the window shows.
void AnnounceAsDialog(QWidget* window);

// What a page of text shows as a table, cell by cell: the column headers and the rows.
struct SpokenTable
{
    QStringList headers;
    QList<QStringList> rows;
    // Where the keys walk the page's cells (TextTableCursor): each cell's rectangle on the screen, row
    // by row, and the cell they are on. Cells are then focusable and selectable, that one selected.
    QList<QList<QRect>> cellRects;
    int currentRow = -1;
    int currentColumn = -1;
};
// A page that draws a table (a text browser, a label) is read by a screen reader as that table, row
// by row with the column headers, instead of as one flat text; the page's accessible name names the
// table. table() gives the cells as the page shows them now. Call before anything else of the page is
// set (its name included): a screen reader keeps the first reading of a widget it was told of.
void ReadAsTable(QWidget* page, std::function<SpokenTable()> table);
// The cells of the tables of a text document, row by row, as plain text.
QList<QStringList> TextTableRows(const QTextDocument& document);
} // namespace GUI
