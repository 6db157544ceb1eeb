/*
 * Gives widgets the names, descriptions, roles, values and tables that a screen reader asks for
 * and Qt does not supply by itself. The public functions mark a widget with a dynamic property or
 * a named child object and install a factory; when Qt next needs an interface for the widget,
 * OwnInterfaces reads the mark and builds the matching class. Qt keeps an interface once made, so
 * a mark has to come before the first query, or the kept interface has to be dropped. Tool tips,
 * tab bars and closing windows are followed by event filters instead.
 */
#include "gui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace GUI
{
namespace
{
// Holds the description the tool tip gave, which a later tip may replace; one the code set since stays.
constexpr char kFromToolTip[] = "velorin_description_from_tooltip";

// Whose description it is shows by comparison: if the stored property and the description both
// read "Blur", it came from a tip and may change; if the code has since set "Radius", the two
// differ and it stays.
void DescribeByToolTip(QWidget* widget)
{
    const QString given = widget->property(kFromToolTip).toString();
    const bool ours = !given.isEmpty() && widget->accessibleDescription() == given;
    if (!ours && !widget->accessibleDescription().isEmpty()) return;
    const QString tip = widget->toolTip();
    if (!Qt::mightBeRichText(tip))
    {
        // A plain tip is read as it stands.
        if (ours)
        {
            // With an empty description Qt falls back to the tool tip, so the old text has to go
            // or it would hide the new tip.
            widget->setAccessibleDescription(QString());
            widget->setProperty(kFromToolTip, QVariant());
        }
        return;
    }
    const QString plain = PlainToolTip(tip);
    // Neither call raises ToolTipChange, so the filter is not entered again from here.
    widget->setAccessibleDescription(plain);
    widget->setProperty(kFromToolTip, plain);
}

// Sits on the application object and so sees the events of its widgets; returning false lets each
// event go on to its widget.
class PlainDescriptions : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event comes after the new tip is stored, so toolTip() already gives the new text.
        if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            DescribeByToolTip(static_cast<QWidget*>(watched));
        return false;
    }
};

constexpr char kAsDialog[] = "velorin_accessible_dialog";

// The area whose bar this is: Qt keeps an area's bars in containers of their own.
const QAbstractScrollArea* AreaOf(const QScrollBar& bar)
{
    // The bar's parent is the container and the container's parent the area; a bar placed
    // elsewhere gives nullptr and keeps Qt's own interface.
    const QWidget* container = bar.parentWidget();
    return container ? qobject_cast<const QAbstractScrollArea*>(container->parentWidget()) : nullptr;
}

// What the area shows, by its own name or that of the nearest named control or window around it.
QString AreaName(const QAbstractScrollArea& area)
{
    // Walks outwards until a name is found. An unnamed area in a group named "Presets:" gives
    // "Presets"; with no name up to the window, the result is empty.
    for (const QWidget* w = &area; w; w = w->parentWidget())
    {
        QString name = w->accessibleName();
        // For widgets around the area the interface is asked too, since it also knows names that
        // were not set by hand, such as a window's title.
        if (name.isEmpty() && w != &area)
            if (QAccessibleInterface* around = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
                name = around->text(QAccessible::Name);
        name = name.trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        if (!name.isEmpty()) return name.trimmed();
    }
    return QString();
}

// The value of a slider or scroll bar as the bus reads and sets it; Qt's own interfaces of them are
// private.
class SliderValue : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    SliderValue(QAbstractSlider* slider, QAccessible::Role role) : QAccessibleWidget(slider, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Callers reach the value through this cast. The value interface is a second base with an
        // address of its own, so the pointer has to be converted before it becomes void*.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(slider()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    // QAbstractSlider bounds the value: 150 on a slider from 0 to 100 sets 100. What cannot be
    // read as a number counts as 0 before that.
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

protected:
    // The cast holds because the constructor takes only a QAbstractSlider.
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
};

// A scroll bar under a name.
class NamedScrollBar : public SliderValue
{
public:
    explicit NamedScrollBar(QScrollBar* bar) : SliderValue(bar, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set on the bar itself wins, and texts other than the name are left to the base
        // class.
        if (t != QAccessible::Name || !bar()->accessibleName().isEmpty()) return SliderValue::text(t);
        const QAbstractScrollArea* area = AreaOf(*bar());
        const QString what = area ? AreaName(*area) : QString();
        const bool across = bar()->orientation() == Qt::Horizontal;
        if (what.isEmpty())
            return across ? QCoreApplication::translate("Accessibility", "Waagrecht blättern")
                          : QCoreApplication::translate("Accessibility", "Senkrecht blättern");
        // Whole phrases with a placeholder are translated, so a language can put the area's name
        // where its word order needs it.
        return (across ? QCoreApplication::translate("Accessibility", "%1 waagrecht blättern")
                       : QCoreApplication::translate("Accessibility", "%1 senkrecht blättern"))
            .arg(what);
    }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

// The source of a page's table, kept as a child of the page so that it goes with it.
class TableSource : public QObject
{
public:
    TableSource(QWidget* page, std::function<SpokenTable()> table) : QObject(page), m_table(std::move(table))
    {
        // The class has no Q_OBJECT, so findChild cannot tell its type from other QObject
        // children; this name picks it out and has to match the one in OwnInterfaces.
        setObjectName(QStringLiteral("velorin_spoken_table"));
    }
    // An empty function counts as a table without rows and headers.
    SpokenTable table() const { return m_table ? m_table() : SpokenTable(); }

private:
    std::function<SpokenTable()> m_table;
};

// Cells and table need each other: the table makes the cells, and the cells ask it for texts and
// sizes, so their larger methods are defined after it.
class SpokenTableInterface;

// One cell of a spoken table, or (row -1) the header of a column.
class SpokenCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // A cell holds its place, not its text, which it asks of the table at each reading. The plain
    // pointer to the table relies on the table's destructor deleting the cells it registered.
    SpokenCell(SpokenTableInterface* table, int row, int column)
        : m_table(table), m_row(row), m_column(column)
    {
    }
    bool isValid() const override;
    // There is no QObject behind a cell, so Qt cannot find it by object; cellAt registers it by
    // hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    SpokenTableInterface* m_table;
    // Index into the rows of the table, or -1 for the header.
    int m_row;
    int m_column;
};

// The page as a table: its cells are its children, nothing is selectable.
class SpokenTableInterface : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    SpokenTableInterface(QWidget* page, TableSource* source)
        : QAccessibleWidget(page, QAccessible::Table), m_source(source)
    {
    }
    // Qt holds the registered cells and would keep them after the table; they have to go first,
    // because they point back to it.
    ~SpokenTableInterface() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Asks the source anew at each call, so counts and texts follow the page. A method that needs
    // several values from one state takes a single copy. Once the source is gone the table is
    // empty.
    SpokenTable current() const { return m_source ? m_source->table() : SpokenTable(); }

    // Headers are not counted among the children; they are reached through columnHeaderCells or
    // cellAt with row -1.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        // Children run row by row: with 3 columns, child 7 is row 2, column 1. The test for
        // columns above 0 comes first and guards the division.
        const int columns = columnCount();
        return columns > 0 && index >= 0 && index < childCount() ? cellAt(index / columns, index % columns)
                                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The reverse of child(). The const_cast is needed because tableCellInterface() is not a
        // const method; headers and cells of another table give -1.
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this || cell->rowIndex() < 0) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row -1 is let through on purpose: it stands for the headers.
        if (row < -1 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        // The row is shifted up by one so that the header row becomes 0: row 2, column 1 has 3 in
        // the upper half and 1 in the lower.
        const quint64 key = (quint64(quint32(row + 1)) << 32) | quint32(column);
        // The same place gives the same cell again, so an id that a screen reader holds stays good
        // between readings.
        if (const auto it = m_cells.constFind(key); it != m_cells.cend())
            return QAccessible::accessibleInterface(it.value());
        // Registering hands the cell to Qt, which keeps it until the destructor deletes it by its
        // id.
        auto* cell = new SpokenCell(const_cast<SpokenTableInterface*>(this), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        // The page's current cell counts as the one selected cell. A row below 0 means there is
        // none, and a place outside the table gives nullptr from cellAt and so an empty list.
        const SpokenTable table = current();
        QAccessibleInterface* cell =
            table.currentRow >= 0 ? cellAt(table.currentRow, table.currentColumn) : nullptr;
        return cell ? QList<QAccessibleInterface*>{cell} : QList<QAccessibleInterface*>{};
    }
    // value() gives an empty text for a column without a header.
    QString columnDescription(int column) const override { return current().headers.value(column); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
        // The widest line sets the count: 3 headers and rows of 2 and 4 cells make 4 columns.
        // Cells that a shorter row lacks read as empty.
        const SpokenTable table = current();
        qsizetype columns = table.headers.size();
        for (const QStringList& row : table.rows)
            columns = std::max(columns, row.size());
        return int(columns);
    }
    int rowCount() const override { return int(current().rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // A child of the page, which can be destroyed while this interface is still there; the pointer
    // then becomes null.
    QPointer<TableSource> m_source;
    // Ids of the cells made so far, by place. Mutable because cells are made on demand in const
    // methods.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

bool SpokenCell::isValid() const
{
    // Cells stay registered when the table shrinks, and this is how a reader learns that one is
    // gone. A header's row of -1 passes the row test, so only its column decides.
    return m_table->isValid() && m_row < m_table->rowCount() && m_column < m_table->columnCount();
}

QWindow* SpokenCell::window() const
{
    return m_table->window();
}

QAccessibleInterface* SpokenCell::parent() const
{
    return m_table;
}

QString SpokenCell::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name) return QString();
    const SpokenTable table = m_table->current();
    // value() answers a row or column outside the table with an empty text.
    return m_row < 0 ? table.headers.value(m_column) : table.rows.value(m_row).value(m_column);
}

QRect SpokenCell::rect() const
{
    // Where the page tells each cell's place; elsewhere the table's.
    const SpokenTable table = m_table->current();
    // Both indexes are checked because a page may give fewer rectangles than cells. They are
    // handed on as they are, so they have to be in screen coordinates, as Qt expects of rect().
    if (m_row >= 0 && m_row < table.cellRects.size() && m_column < table.cellRects.at(m_row).size())
        return table.cellRects.at(m_row).at(m_column);
    return m_table->rect();
}

QAccessible::State SpokenCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    const SpokenTable table = m_table->current();
    // A page without a current cell is a table to read only, and headers cannot be chosen in any
    // page; neither gets the states below.
    if (table.currentRow < 0 || m_row < 0) return state;
    state.focusable = state.selectable = true;
    state.selected = isSelected();
    // The current cell has the focus only while the page itself has it; object() is null once the
    // page is gone.
    state.focused =
        state.selected && m_table->object() && static_cast<QWidget*>(m_table->object())->hasFocus();
    // An empty rectangle marks a cell that is not in view; a cell with no rectangle at all is not
    // called offscreen.
    state.offscreen = m_row < table.cellRects.size() && m_column < table.cellRects.at(m_row).size() &&
                      table.cellRects.at(m_row).at(m_column).isEmpty();
    return state;
}

bool SpokenCell::isSelected() const
{
    const SpokenTable table = m_table->current();
    // The test of the row is needed: a current row of -1, for no current cell, would otherwise
    // equal the header's row.
    return m_row >= 0 && table.currentRow == m_row && table.currentColumn == m_column;
}

QList<QAccessibleInterface*> SpokenCell::columnHeaderCells() const
{
    // A header has no header of its own, and a column without header text reports none instead of
    // an empty one.
    if (m_row < 0 || m_table->current().headers.value(m_column).isEmpty()) return {};
    return {m_table->cellAt(-1, m_column)};
}

QAccessibleInterface* SpokenCell::table() const
{
    return m_table;
}

// The labels of a slider, kept as a child of the slider so that they go with it.
class SliderLabels : public QObject
{
public:
    explicit SliderLabels(QAbstractSlider* slider) : QObject(slider)
    {
        // LabelSliderBy and OwnInterfaces find the object by this name, so the three have to
        // agree.
        setObjectName(QStringLiteral("velorin_slider_labels"));
    }
    // Guarded pointers, since the labels belong to other parents and may be deleted before the
    // slider.
    QList<QPointer<QLabel>> labels;
};

// Qt's own interface of a slider is private: this one reads and sets the same value, steps it as
// the keys do, and tells the labels it is labelled by.
class LabelledSlider : public SliderValue
{
public:
    LabelledSlider(QAbstractSlider* slider, SliderLabels* labels)
        : SliderValue(slider, QAccessible::Slider), m_labels(labels)
    {
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // Starts from the relations Qt finds by itself, such as a label whose buddy is the slider.
        auto related = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label) || !m_labels) return related;
        for (const QPointer<QLabel>& label : std::as_const(m_labels->labels))
            if (QAccessibleInterface* spoken =
                    label ? QAccessible::queryAccessibleInterface(label.data()) : nullptr)
            {
                // A label that Qt has already found is not added again, or it would be reported
                // twice.
                const bool known = std::any_of(related.cbegin(), related.cend(),
                                               [spoken](const auto& r) { return r.first == spoken; });
                if (!known) related.append({spoken, QAccessible::Label});
            }
        return related;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled slider offers no steps.
        if (slider()->isEnabled()) names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& action) override
    {
        // triggerAction moves by singleStep and sends the slider's signals as a key press does, so
        // the program reacts in the same way.
        if (action == increaseAction())
            slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (action == decreaseAction())
            slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The labels object is the slider's child and goes with it, perhaps before this interface
    // does.
    QPointer<SliderLabels> m_labels;
};

constexpr char kRadio[] = "velorin_radio_button";

// A button of a group of which one is chosen: pressed, it is chosen.
class RadioButtonInterface : public QAccessibleWidget
{
public:
    explicit RadioButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // QAccessibleWidget does not know a button's own text, so without an accessible name that
        // text is used, less the mark of its shortcut: "&Fine" is read as "Fine".
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&')).trimmed();
        return text;
    }
    QAccessible::State state() const override
    {
        // The base class knows nothing of buttons; checkable and checked have to be added here, or
        // the choice would not be heard.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        // click() is used and not setChecked(), so that the clicked signal is sent and the group
        // releases the button chosen before.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt calls a factory for each class name of the object, from its own class up through its bases.
// Comparing the key with the object's own class name answers at the first call, before Qt's
// interface for a base class is reached; nullptr lets Qt look further.
QAccessibleInterface* OwnInterfaces(const QString& key, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(kRadio).toBool() && key == QLatin1String(widget->metaObject()->className()))
        return new RadioButtonInterface(static_cast<QAbstractButton*>(widget));
    if (auto* labels = widget->findChild<SliderLabels*>(QStringLiteral("velorin_slider_labels"),
                                                        Qt::FindDirectChildrenOnly);
        labels && key == QLatin1String(widget->metaObject()->className()))
        return new LabelledSlider(static_cast<QAbstractSlider*>(widget), labels);
    // Here the key is a fixed class, so a class derived from QScrollBar is answered too, when Qt
    // comes to that base.
    if (key == QLatin1String("QScrollBar"))
    {
        auto* bar = static_cast<QScrollBar*>(widget);
        return AreaOf(*bar) ? new NamedScrollBar(bar) : nullptr;
    }
    if (widget->property(kAsDialog).toBool() && key == QLatin1String(widget->metaObject()->className()))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (auto* source = widget->findChild<TableSource*>(QStringLiteral("velorin_spoken_table"),
                                                       Qt::FindDirectChildrenOnly);
        source && key == QLatin1String(widget->metaObject()->className()))
        return new SpokenTableInterface(widget, source);
    return nullptr;
}

void InstallOwnInterfaces()
{
    // A static is initialized once, so whichever public function comes first installs the factory
    // and later calls do nothing.
    static const bool installed = []
    {
        QAccessible::installFactory(OwnInterfaces);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* SliderAsGroup(const QString& key, QObject* object)
{
    // The class is compared by name, and since Qt also asks for base classes, a class derived from
    // it is a group as well.
    if (key == QLatin1String("HDRSlider") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}
} // namespace

QString PlainToolTip(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip)) return toolTip.simplified();
    // Most tips are a few tags around text; Qt's HTML reader is needed only for entities.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = toolTip;
    // Each tag becomes a space and not nothing, or words would run together: "Light<br>Dark"
    // becomes "Light Dark". simplified() takes out the surplus spaces.
    text.replace(tags, QStringLiteral(" "));
    // The HTML reader gets the whole tip again, not the stripped text: "<p>a</p><p>b &amp; c</p>"
    // becomes "a b & c".
    if (text.contains(QLatin1Char('&'))) text = QTextDocumentFragment::fromHtml(toolTip).toPlainText();
    return text.simplified();
}

QString ToolTipAsName(const QString& toolTip)
{
    QString name = PlainToolTip(toolTip);
    // "Open." becomes "Open", while the three dots of "Open..." belong to the name and stay.
    if (name.endsWith(QLatin1Char('.')) && !name.endsWith(QStringLiteral("..."))) name.chop(1);
    return name;
}

void KeepAccessibleDescriptionsPlain()
{
    static PlainDescriptions* filter = nullptr;
    // Without an application object nothing is installed and the pointer stays null, so a later
    // call can still do it.
    if (filter || !qApp) return;
    filter = new PlainDescriptions(qApp);
    qApp->installEventFilter(filter);
    // Widgets that got their tips before the filter was there are caught up with here.
    for (QWidget* widget : QApplication::allWidgets())
        DescribeByToolTip(widget);
}

void ShowSlidersAsGroups()
{
    static const bool installed = []
    {
        QAccessible::installFactory(SliderAsGroup);
        return true;
    }();
    (void)installed;
}

// May be called again with other labels: the new list replaces the old one, and null entries are
// left out.
void LabelSliderBy(QAbstractSlider* slider, const QList<QLabel*>& labels)
{
    InstallOwnInterfaces();
    auto* kept =
        slider->findChild<SliderLabels*>(QStringLiteral("velorin_slider_labels"), Qt::FindDirectChildrenOnly);
    if (!kept)
    {
        // The object has to exist before the interface is asked for: if none was made yet, the
        // query already builds a LabelledSlider, which the dynamic_cast then spares.
        kept = new SliderLabels(slider);
        // A reading made before is forgotten, so that the next one tells the labels.
        if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(slider);
            before && !dynamic_cast<LabelledSlider*>(before))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    }
    // The list is changed in place, so a LabelledSlider made earlier tells the new labels without
    // being rebuilt.
    kept->labels.clear();
    for (QLabel* label : labels)
        if (label) kept->labels << label;
}

namespace
{
// The unseen label of a combo box: a sibling of it, as a screen reader finds a label.
class SpokenLabel : public QObject
{
public:
    explicit SpokenLabel(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        setObjectName(QStringLiteral("velorin_spoken_label"));
        m_label = new QLabel(combo->parentWidget());
        // Hidden explicitly, because a child that is not would appear as soon as its parent is
        // shown.
        m_label->hide();
        m_label->setBuddy(combo);
        combo->installEventFilter(this);
    }
    // The label is a child of the combo's parent, not of the combo, so it has to be deleted here.
    // If that parent has already deleted it, the guarded pointer is null and nothing happens.
    ~SpokenLabel() override { delete m_label.data(); }
    void setText(const QString& text)
    {
        if (m_label) m_label->setText(text);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event comes after the move, so parentWidget() is the new parent; the label follows
        // to stay a sibling.
        if (event->type() == QEvent::ParentChange && m_label)
        {
            m_label->setParent(m_combo->parentWidget());
            m_label->hide();
        }
        return false;
    }

private:
    QComboBox* m_combo;
    QPointer<QLabel> m_label;
};
} // namespace

void NameComboBox(QComboBox* combo, const QString& name)
{
    auto* label =
        combo->findChild<SpokenLabel*>(QStringLiteral("velorin_spoken_label"), Qt::FindDirectChildrenOnly);
    // A second call finds the object of the first and changes only the text, so there is one
    // hidden label for a combo box.
    if (!label) label = new SpokenLabel(combo);
    label->setText(name);
    combo->setAccessibleName(name);
}

// Marks the buttons that are in the group now; one added later needs another call.
void HearAsRadioButtons(QButtonGroup* group)
{
    InstallOwnInterfaces();
    for (QAbstractButton* button : group->buttons())
    {
        // A button that cannot be checked is no choice, and one already marked keeps its
        // interface.
        if (!button->isCheckable() || button->property(kRadio).toBool()) continue;
        // A reading made before is forgotten, so that the next one is a radio button's.
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(button);
        // Set before the old interface is deleted, so that the next query already finds the mark.
        button->setProperty(kRadio, true);
        if (before) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    }
}

namespace
{
// On a window this says that the watch is installed, on a tab bar that its tabs are followed; both
// keep a second call from connecting twice.
constexpr char kTabBars[] = "velorin_tab_bars_watched";

void FollowTabs(QTabBar* bar)
{
    // An index of -1 means a bar without tabs, which would be an empty stop in the tab order.
    const auto place = [bar](int current) { bar->setFocusPolicy(current < 0 ? Qt::NoFocus : Qt::TabFocus); };
    // The signal reports changes only, so the present state has to be applied once by hand.
    place(bar->currentIndex());
    // The current tab goes to -1 with the last tab and from it with the first.
    QObject::connect(bar, &QTabBar::currentChanged, bar, place);
}

// A tab bar is polished before it first shows.
class TabBarWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // ChildPolished goes to the parent, so the filter sits on the window and sees its direct
        // children; bars deeper down are not reached.
        if (event->type() == QEvent::ChildPolished)
            if (auto* bar = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child());
                bar && !bar->property(kTabBars).toBool())
            {
                bar->setProperty(kTabBars, true);
                FollowTabs(bar);
            }
        return false;
    }
};
} // namespace

void KeepEmptyTabBarsOutOfTheTabChain(QWidget* window)
{
    if (!window || window->property(kTabBars).toBool()) return;
    window->setProperty(kTabBars, true);
    window->installEventFilter(new TabBarWatch(window));
    // Bars polished before the filter was installed send no such event any more and are taken
    // here, again direct children only.
    for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->property(kTabBars).toBool())
        {
            bar->setProperty(kTabBars, true);
            FollowTabs(bar);
        }
}

void TieToLabel(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    // The name is a copy of the label's present text, "Width:" giving "Width"; a later change of
    // the label needs another call.
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    field->setAccessibleName(name.trimmed());
}

namespace
{
bool IsPlainWindow(const QWidget* widget)
{
    // Leaves out popups, tool windows, tool tips and splash screens, whose closing should not move
    // the keyboard.
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

QWidget* WindowBelow(QWidget* closed)
{
    // Rejects null, the closing window itself, which Qt may still report, and windows that are not
    // visible.
    const auto shows = [closed](QWidget* w) { return w && w != closed && w->isVisible(); };
    // A modal window comes first because it blocks input to the others; then the window that owns
    // the closed one, and last a visible main window.
    if (QWidget* modal = QApplication::activeModalWidget(); shows(modal)) return modal;
    if (QWidget* owner = closed->parentWidget() ? closed->parentWidget()->window() : nullptr; shows(owner))
        return owner;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (shows(top) && top->inherits("QMainWindow")) return top;
    return nullptr;
}

class KeyboardBack : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* closed = static_cast<QWidget*>(watched);
        // Child widgets get a Hide event as well when their window closes; only the window itself
        // counts.
        if (!closed->isWindow() || !IsPlainWindow(closed)) return false;
        // Where another window has the keyboard, it keeps it.
        const QWidget* active = QApplication::activeWindow();
        // No active window, or the closing one still named as active, means that the keyboard has
        // nowhere to go yet.
        if (active && active != closed) return false;
        if (QWidget* below = WindowBelow(closed))
        {
            below->activateWindow();
            // Where the screen's focus is on the window already, asking for it changes nothing.
            if (QApplication::activeWindow() != below) QApplication::setActiveWindow(below);
        }
        return false;
    }
};
} // namespace

void HandTheKeyboardBackOnClose()
{
    static KeyboardBack* filter = nullptr;
    if (filter || !qApp) return;
    filter = new KeyboardBack(qApp);
    qApp->installEventFilter(filter);
}

void NameScrollBarsByTheirArea()
{
    // No mark is needed: OwnInterfaces knows scroll bars by their class. A bar whose interface Qt
    // made earlier keeps it.
    InstallOwnInterfaces();
}

void AnnounceAsDialog(QWidget* window)
{
    InstallOwnInterfaces();
    // An interface made before is not dropped here, so the call belongs before anything asks for
    // the window's.
    window->setProperty(kAsDialog, true);
}

void ReadAsTable(QWidget* page, std::function<SpokenTable()> table)
{
    InstallOwnInterfaces();
    // The page owns the object, so no pointer is kept. As with AnnounceAsDialog, it has to be
    // there before the page's interface is first made.
    new TableSource(page, std::move(table));
    // A screen reader reads the table anew when the page changes.
    if (auto* text = qobject_cast<QTextEdit*>(page))
        QObject::connect(text, &QTextEdit::textChanged, page,
                         [page]
                         {
                             // With no assistive tool listening, the event would be work for
                             // nothing at each change of text.
                             if (!QAccessible::isActive()) return;
                             QAccessibleTableModelChangeEvent event(
                                 page, QAccessibleTableModelChangeEvent::ModelReset);
                             QAccessible::updateAccessibility(&event);
                         });
}

// Puts the rows of the document's tables one after another in a single list, in order, with no
// mark where one table ends.
QList<QStringList> TextTableRows(const QTextDocument& document)
{
    QList<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
    {
        const auto* table = qobject_cast<QTextTable*>(frame);
        // Child frames of other kinds are passed over, and a table nested in another frame gets no
        // rows of its own.
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r)
        {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c)
            {
                // For a cell spanning several columns, cellAt gives that same cell in each of
                // them, so a heading across 3 columns appears 3 times and the row keeps its full
                // width.
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor first = cell.firstCursorPosition();
                // Keeping the anchor at the cell's start selects its whole content; selectedText()
                // parts paragraphs with a separator character, which becomes a space below.
                first.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells
                    << first.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).simplified();
            }
            rows << cells;
        }
    }
    return rows;
}
} // namespace GUI
