#include "gui/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>

#include <memory>
#include <utility>

namespace GUI
{
namespace
{
// Holds the description the tool tip gave, which a later tip may replace; one the code set since stays.
constexpr char kFromToolTip[] = "velorin_description_from_tooltip";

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
            widget->setAccessibleDescription(QString());
            widget->setProperty(kFromToolTip, QVariant());
        }
        return;
    }
    const QString plain = PlainToolTip(tip);
    widget->setAccessibleDescription(plain);
    widget->setProperty(kFromToolTip, plain);
}

class PlainDescriptions : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            DescribeByToolTip(static_cast<QWidget*>(watched));
        return false;
    }
};

constexpr char kAsDialog[] = "velorin_accessible_dialog";

// The area whose bar this is: Qt keeps an area's bars in containers of their own.
const QAbstractScrollArea* AreaOf(const QScrollBar& bar)
{
    const QWidget* container = bar.parentWidget();
    return container ? qobject_cast<const QAbstractScrollArea*>(container->parentWidget()) : nullptr;
}

// What the area shows, by its own name or that of the nearest named control or window around it.
QString AreaName(const QAbstractScrollArea& area)
{
    for (const QWidget* w = &area; w; w = w->parentWidget())
    {
        QString name = w->accessibleName();
        if (name.isEmpty() && w != &area)
            if (QAccessibleInterface* around = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
                name = around->text(QAccessible::Name);
        name = name.trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        if (!name.isEmpty()) return name.trimmed();
    }
    return QString();
}

// Qt's own interface of a scroll bar is private: this one reads the same value, under a name.
class NamedScrollBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit NamedScrollBar(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        if (t != QAccessible::Name || !bar()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
        const QAbstractScrollArea* area = AreaOf(*bar());
        const QString what = area ? AreaName(*area) : QString();
        const bool across = bar()->orientation() == Qt::Horizontal;
        if (what.isEmpty())
            return across ? QCoreApplication::translate("Accessibility", "Waagrecht blättern")
                          : QCoreApplication::translate("Accessibility", "Senkrecht blättern");
        return (across ? QCoreApplication::translate("Accessibility", "%1 waagrecht blättern")
                       : QCoreApplication::translate("Accessibility", "%1 senkrecht blättern"))
            .arg(what);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

// The source of a page's table, kept as a child of the page so that it goes with it.
class TableSource : public QObject
{
public:
    TableSource(QWidget* page, std::function<SpokenTable()> table) : QObject(page), m_table(std::move(table))
    {
        setObjectName(QStringLiteral("velorin_spoken_table"));
    }
    SpokenTable table() const { return m_table ? m_table() : SpokenTable(); }

private:
    std::function<SpokenTable()> m_table;
};

class SpokenTableInterface;

// One cell of a spoken table, or (row -1) the header of a column.
class SpokenCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    SpokenCell(SpokenTableInterface* table, int row, int column)
        : m_table(table), m_row(row), m_column(column)
    {
    }
    bool isValid() const override;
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
    SpokenTable current() const { return m_source ? m_source->table() : SpokenTable(); }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        return columns > 0 && index >= 0 && index < childCount() ? cellAt(index / columns, index % columns)
                                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this || cell->rowIndex() < 0) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < -1 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const quint64 key = (quint64(quint32(row + 1)) << 32) | quint32(column);
        if (const auto it = m_cells.constFind(key); it != m_cells.cend())
            return QAccessible::accessibleInterface(it.value());
        auto* cell = new SpokenCell(const_cast<SpokenTableInterface*>(this), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const SpokenTable table = current();
        QAccessibleInterface* cell =
            table.currentRow >= 0 ? cellAt(table.currentRow, table.currentColumn) : nullptr;
        return cell ? QList<QAccessibleInterface*>{cell} : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int column) const override { return current().headers.value(column); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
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
    QPointer<TableSource> m_source;
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

bool SpokenCell::isValid() const
{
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
    return m_row < 0 ? table.headers.value(m_column) : table.rows.value(m_row).value(m_column);
}

QRect SpokenCell::rect() const
{
    // Where the page tells each cell's place; elsewhere the table's.
    const SpokenTable table = m_table->current();
    if (m_row >= 0 && m_row < table.cellRects.size() && m_column < table.cellRects.at(m_row).size())
        return table.cellRects.at(m_row).at(m_column);
    return m_table->rect();
}

QAccessible::State SpokenCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    const SpokenTable table = m_table->current();
    if (table.currentRow < 0 || m_row < 0) return state;
    state.focusable = state.selectable = true;
    state.selected = isSelected();
    state.focused =
        state.selected && m_table->object() && static_cast<QWidget*>(m_table->object())->hasFocus();
    state.offscreen = m_row < table.cellRects.size() && m_column < table.cellRects.at(m_row).size() &&
                      table.cellRects.at(m_row).at(m_column).isEmpty();
    return state;
}

bool SpokenCell::isSelected() const
{
    const SpokenTable table = m_table->current();
    return m_row >= 0 && table.currentRow == m_row && table.currentColumn == m_column;
}

QList<QAccessibleInterface*> SpokenCell::columnHeaderCells() const
{
    if (m_row < 0 || m_table->current().headers.value(m_column).isEmpty()) return {};
    return {m_table->cellAt(-1, m_column)};
}

QAccessibleInterface* SpokenCell::table() const
{
    return m_table;
}

QAccessibleInterface* OwnInterfaces(const QString& key, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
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
    static const bool installed = []
    {
        QAccessible::installFactory(OwnInterfaces);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* SliderAsGroup(const QString& key, QObject* object)
{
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
    text.replace(tags, QStringLiteral(" "));
    if (text.contains(QLatin1Char('&'))) text = QTextDocumentFragment::fromHtml(toolTip).toPlainText();
    return text.simplified();
}

QString ToolTipAsName(const QString& toolTip)
{
    QString name = PlainToolTip(toolTip);
    if (name.endsWith(QLatin1Char('.')) && !name.endsWith(QStringLiteral("..."))) name.chop(1);
    return name;
}

void KeepAccessibleDescriptionsPlain()
{
    static PlainDescriptions* filter = nullptr;
    if (filter || !qApp) return;
    filter = new PlainDescriptions(qApp);
    qApp->installEventFilter(filter);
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

void TieToLabel(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    field->setAccessibleName(name.trimmed());
}

void NameScrollBarsByTheirArea()
{
    InstallOwnInterfaces();
}

void AnnounceAsDialog(QWidget* window)
{
    InstallOwnInterfaces();
    window->setProperty(kAsDialog, true);
}

void ReadAsTable(QWidget* page, std::function<SpokenTable()> table)
{
    InstallOwnInterfaces();
    new TableSource(page, std::move(table));
    // A screen reader reads the table anew when the page changes.
    if (auto* text = qobject_cast<QTextEdit*>(page))
        QObject::connect(text, &QTextEdit::textChanged, page,
                         [page]
                         {
                             if (!QAccessible::isActive()) return;
                             QAccessibleTableModelChangeEvent event(
                                 page, QAccessibleTableModelChangeEvent::ModelReset);
                             QAccessible::updateAccessibility(&event);
                         });
}

QList<QStringList> TextTableRows(const QTextDocument& document)
{
    QList<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
    {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r)
        {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c)
            {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor first = cell.firstCursorPosition();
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
