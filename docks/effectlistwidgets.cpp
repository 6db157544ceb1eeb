/*
 * Builds the right-click menus of the effect lists and turns the chosen entry into a signal or a
 * check-state change. The constructors make the entries once through MakeAction(), which wires
 * them to the list's contextClick(). On a right click contextMenuEvent() first stores the row
 * under the pointer in m_pContextItem, then runs a menu assembled for that row or for empty space.
 * contextClick() compares sender() with the entries and reads the stored row. A drop is compared
 * row by row and recorded in g_vStackOrder.
 */
#include "docks/effectlistwidgets.h"

#include "gui/menuseam.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

QVarLengthArray<std::int32_t, 256> g_vStackOrder;

namespace
{
QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// An entry of a list's menu: created once with the list as parent and wired to its contextClick().
template <typename List> QAction* MakeAction(List* list, const QString& text, const char* icon = nullptr)
{
    // The list is the parent, so the entries outlive the QMenu built on the stack at each opening;
    // QMenu::addAction() takes no ownership of them.
    auto* action = new QAction(icon ? ThemeIcon(icon) : QIcon(), text, list);
    // A virtual contextClick() is dispatched at the call: the "add" entry made in the
    // HDRTonemappingListWidget constructor still reaches the override in HDRPostProcessListWidget.
    QObject::connect(action, &QAction::triggered, list, &List::contextClick);
    return action;
}

// The menu of the two single-entry lists: only on a row.
void RunSingleEntryMenu(QListWidget* list, QAction* entry, const QListWidgetItem* row,
                        QContextMenuEvent* event)
{
    if (!row) return;
    QMenu menu(list);
    menu.addAction(entry);
    GUI::ExecMenu(menu, event->globalPos());
}
} // namespace

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    m_pResetAct = MakeAction(this, tr("zurücksetzen"), "KontextMenuToDefault");
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Stored before the menu runs, because contextClick() reads it when the entry is triggered; a
    // later opening overwrites it.
    m_pContextItem = itemAt(event->pos());
    RunSingleEntryMenu(this, m_pResetAct, m_pContextItem, event);
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // sender() is set only while a signal is being delivered, so a plain call of this slot emits
    // nothing.
    if (sender() == m_pResetAct) emit itemContextResetClicked(m_pContextItem);
}

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = MakeAction(this, tr("hinzufügen"), "KontextMenuTMadd");
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    RunSingleEntryMenu(this, m_pAddAct, m_pContextItem, event);
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct) emit contextItemAdd(m_pContextItem);
}

// The base constructor makes the "add" entry. The dock interface is found by a cast across from
// QWidget; if the parent lacks it, m_pParentDock is null and contextMenuEvent() tests for that.
HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent)
    : HDRTonemappingListWidget(parent), m_pParentDock(dynamic_cast<IPostProcessFilterButtons*>(parent))
{
    // The filter texts are keys; the catalogues supply the wording.
    m_pFilterAllAct = MakeAction(this, tr("m_pFilterAllAct"), "FilterListAllActive");
    m_pFilterEnhanceAct = MakeAction(this, tr("m_pFilterEnhanceAct"));
    m_pFilterGeometryAct = MakeAction(this, tr("m_pFilterGeometryAct"));
    m_pFilterExposureAct = MakeAction(this, tr("m_pFilterExposureAct"));
    m_pFilterColorizeAct = MakeAction(this, tr("m_pFilterColorizeAct"));
    m_pFilterSmoothAct = MakeAction(this, tr("m_pFilterSmoothAct"));
    m_pFilterArtisticAct = MakeAction(this, tr("m_pFilterArtisticAct"));
    m_pFilterMaskAct = MakeAction(this, tr("m_pFilterMaskAct"));
    m_pFilterPanoramaAct = MakeAction(this, tr("m_pFilterPanoramaAct"));
    m_pFilterNoneAct = MakeAction(this, tr("m_pFilterNoneAct"), "FilterListAllInActive");
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    struct SCategoryEntry
    {
        QAction* action;
        IPostProcessFilterButtons::ECategory button;
        const char* on;
        const char* off;
    };
    // Built at each opening from the entries made in the constructor. The rows stand in menu
    // order, and each pairs an entry with the button whose state it shows and the icon names for
    // checked and unchecked.
    const SCategoryEntry categories[] = {
        {m_pFilterMaskAct, IPostProcessFilterButtons::eMask, "FilterListMaskActive",
         "FilterListMaskInActive"},
        {m_pFilterEnhanceAct, IPostProcessFilterButtons::eEnhance, "FilterListEnhanceActive",
         "FilterListEnhanceInActive"},
        {m_pFilterGeometryAct, IPostProcessFilterButtons::eGeometry, "FilterListGeometryActive",
         "FilterListGeometryInActive"},
        {m_pFilterExposureAct, IPostProcessFilterButtons::eExposure, "FilterListLuminanceActive",
         "FilterListLuminanceInActive"},
        {m_pFilterColorizeAct, IPostProcessFilterButtons::eColorize, "FilterListColorActive",
         "FilterListColorInActive"},
        {m_pFilterSmoothAct, IPostProcessFilterButtons::eSmooth, "FilterListSmoothActive",
         "FilterListSmoothInActive"},
        {m_pFilterArtisticAct, IPostProcessFilterButtons::eArtistic, "FilterListArtisticActive",
         "FilterListArtisticInActive"},
    };

    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    // "Add" needs a row; the filter entries below also appear over empty space.
    if (m_pContextItem)
    {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    // The icons show the buttons' state at this opening; the buttons may have changed since.
    for (const SCategoryEntry& entry : categories)
    {
        const bool checked = m_pParentDock && m_pParentDock->isFilterButtonChecked(entry.button);
        entry.action->setIcon(ThemeIcon(checked ? entry.on : entry.off));
        menu.addAction(entry.action);
    }
    GUI::ExecMenu(menu, event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    const QObject* from = sender();
    if (from == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    else if (from == m_pFilterAllAct)
        emit contextFilterAll();
    else if (from == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (from == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (from == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (from == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (from == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (from == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (from == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (from == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (from == m_pFilterNoneAct)
        emit contextFilterNone();
}

bool RecordStackOrder(const QList<QListWidgetItem*>& before, const QList<QListWidgetItem*>& after)
{
    // Emptied first, so that the record describes this call alone. Rows A, B, C that become C, A,
    // B give 2, 0, 1 and true; an unchanged order gives 0, 1, 2 and false.
    g_vStackOrder.clear();
    // Covers rows that vanished from the end, which the loop over the new rows would not notice:
    // A, B, C against A, B is a change.
    bool changed = before.size() != after.size();
    for (qsizetype row = 0; row < after.size(); ++row)
    {
        // Items are matched by pointer and not dereferenced, so the old list may hold items that
        // are gone by now.
        const qsizetype old = before.indexOf(after[row]);
        if (old >= 0) g_vStackOrder.append(std::int32_t(old));
        // The size test comes first and keeps before[row] within the old list when rows were
        // added.
        if (row >= before.size() || before[row] != after[row]) changed = true;
    }
    return changed;
}

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pActivateAct = MakeAction(this, tr("aktivieren"), "KontextMenuInactive");
    m_pDeactivateAct = MakeAction(this, tr("deaktivieren"), "KontextMenuActive");
    m_pFilterAllActivateAct = MakeAction(this, tr("m_pFilterAllActivateAct"), "StacklistAllActive");
    m_pFilterAllToggleAct = MakeAction(this, tr("m_pFilterAllToggleAct"), "StacklistUptothis");
    m_pFilterAllSingleAct = MakeAction(this, tr("m_pFilterAllSingleAct"), "StacklistOnlythis");
    m_pFilterAllDeactivateAct = MakeAction(this, tr("m_pFilterAllDeactivateAct"), "StacklistAllInActive");
    m_pResetAct = MakeAction(this, tr("zurücksetzen"), "KontextMenuToDefault");
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem)
    {
        // A partly checked row counts as off.
        menu.addAction(m_pContextItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllActivateAct);
    if (m_pContextItem)
    {
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
    }
    menu.addAction(m_pFilterAllDeactivateAct);
    if (m_pContextItem)
    {
        menu.addSeparator();
        menu.addAction(m_pResetAct);
    }
    GUI::ExecMenu(menu, event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    const QObject* from = sender();
    // The offered entry differs from the row's state, so the item changes and QListWidget reports
    // it through itemChanged(); no signal of this class is emitted for it.
    if (from == m_pActivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Checked);
    else if (from == m_pDeactivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Unchecked);
    else if (from == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (from == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (from == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (from == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (from == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // The pointers must be collected before the base class handles the drop, as it may rearrange
    // the rows; they then identify the items in the second list.
    QList<QListWidgetItem*> before;
    for (int row = 0; row < count(); ++row)
        before.append(item(row));
    QListWidget::dropEvent(event);
    QList<QListWidgetItem*> after;
    for (int row = 0; row < count(); ++row)
        after.append(item(row));
    // g_vStackOrder is complete before the signal goes out, so a slot on orderChanged() can read
    // it. A drop that leaves the rows in place rewrites the record but emits nothing.
    if (RecordStackOrder(before, after)) emit orderChanged();
}
