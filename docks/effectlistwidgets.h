#pragma once

#include <QListWidget>
#include <QVarLengthArray>

#include <cstdint>

class QAction;
class QContextMenuEvent;
class QDropEvent;

// The lists hold no items of their own: the docks create, fill and own the rows. A list builds its
// menu entries once, shows a menu on a right click, remembers the row under the pointer and turns
// the chosen entry into one of its signals or into a check-state change of that row.

// The operator list of the HDR operator dock: one "reset" entry on a row.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    QAction* m_pResetAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr; // row under the pointer at the last opening; not owned
};

// The tone-mapping effect list of the post-processing dock: one "add" entry on a row.
class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent = nullptr);

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

// The category filter buttons of the post-processing dock, which the post-processing list's menu
// mirrors. The dock implements this; a parent without it counts as all buttons unchecked.
class IPostProcessFilterButtons
{
public:
    enum ECategory
    {
        eMask,
        eEnhance,
        eGeometry,
        eExposure,
        eColorize,
        eSmooth,
        eArtistic,
    };
    virtual ~IPostProcessFilterButtons() = default;
    virtual bool isFilterButtonChecked(ECategory category) const = 0;
};

// The post-processing effect list: "add" on a row plus the category filter entries.
class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    // The parent must be the post-processing dock: the menu reads its category buttons.
    explicit HDRPostProcessListWidget(QWidget* parent = nullptr);

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    // Declared for the dock's connections; the menu has no panorama entry.
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    IPostProcessFilterButtons* m_pParentDock = nullptr; // not owned
    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;
};

// The order record of the operator stack after a drop: for each row, the row its item stood in
// before. Room for 256 rows in place; emptying it keeps its capacity.
extern QVarLengthArray<std::int32_t, 256> g_vStackOrder;

// Fills g_vStackOrder from the rows before and after a reorder (an item missing from the first
// list adds nothing); true when at least one row now holds another item.
bool RecordStackOrder(const QList<QListWidgetItem*>& before, const QList<QListWidgetItem*>& after);

// The operator stack of the post-processing dock: switching rows on and off and resetting a row.
// Checked rows run. Dragging stays off (nothing switches it on); a drop, were it allowed, reports
// the new order through g_vStackOrder and orderChanged().
class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    // Part of the dock's interface; the menu offers no copy or remove entries.
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};
