#include "docks/presettilelist.h"

#include "docks/hdrpresetsdock.h"
#include "gui/hdrexposurelabel.h"
#include "gui/listkeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

#include <map>

namespace
{
// One shown tile as a screen reader reads it: an item named by the look; pressing it applies it.
class TileItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TileItemAccessible(PresetTileList* list, HDRPresetGroupBox* tile) : m_pList(list), m_pTile(tile) {}

    HDRPresetGroupBox* tile() const { return m_pTile; }
    bool isValid() const override { return m_pList && m_pTile && m_pList->shownTiles().contains(m_pTile); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pList ? m_pList->window()->windowHandle() : nullptr; }
    // The tile's picture stays on the bus inside its item, where a pointer finds the look by its name.
    QAccessibleInterface* picture() const
    {
        return m_pTile && m_pTile->pictureLabel()
                   ? QAccessible::queryAccessibleInterface(m_pTile->pictureLabel())
                   : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* shown = picture();
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pList); }
    QAccessibleInterface* child(int index) const override { return index == 0 ? picture() : nullptr; }
    int childCount() const override { return picture() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == picture() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_pTile ? m_pTile->title().trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return m_pTile ? QRect(m_pTile->mapToGlobal(QPoint(0, 0)), m_pTile->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_pList || !m_pTile) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_pTile->isSelected();
        s.focused = m_pList->hasFocus() && m_pTile == m_pList->keyTile();
        s.invisible = !m_pTile->isVisible();
        const QRect shown(m_pList->viewport()->mapToGlobal(QPoint(0, 0)), m_pList->viewport()->size());
        s.offscreen = !rect().intersects(shown);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (!isValid()) return;
        if (action == pressAction())
            PresetTileList::applyTile(m_pTile);
        else if (action == setFocusAction())
        {
            m_pList->setFocus(Qt::OtherFocusReason);
            m_pList->moveKeyCursorTo(m_pTile);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList();
    }

private:
    QPointer<PresetTileList> m_pList;
    QPointer<HDRPresetGroupBox> m_pTile;
};

// The area as a list of its shown tiles; the tiles' pictures and hidden buttons stay off the bus.
class TileListAccessible : public QAccessibleWidget
{
public:
    explicit TileListAccessible(PresetTileList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~TileListAccessible() override
    {
        for (const auto& [tile, id] : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return int(list()->shownTiles().size()); }
    QAccessibleInterface* child(int index) const override
    {
        HDRPresetGroupBox* tile = list()->shownTiles().value(index);
        if (!tile) return nullptr;
        if (const auto known = m_items.find(tile); known != m_items.end())
            return QAccessible::accessibleInterface(known->second);
        auto* item = new TileItemAccessible(list(), tile);
        m_items[tile] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* item = dynamic_cast<const TileItemAccessible*>(child);
        return item ? int(list()->shownTiles().indexOf(item->tile())) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!list()->hasFocus()) return nullptr;
        return child(int(list()->shownTiles().indexOf(list()->keyTile())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y)) return item;
        return nullptr;
    }

private:
    PresetTileList* list() const { return static_cast<PresetTileList*>(widget()); }
    // Deleting a tile deletes its item with it: the key stays unique while the tile lives.
    mutable std::map<const HDRPresetGroupBox*, QAccessible::Id> m_items;
};

QAccessibleInterface* TileListFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("PresetTileList") && object && object->isWidgetType())
        return new TileListAccessible(static_cast<PresetTileList*>(object));
    return nullptr;
}
} // namespace

PresetTileList::PresetTileList(QWidget* parent) : QScrollArea(parent)
{
    static const bool listed = []
    {
        QAccessible::installFactory(TileListFactory);
        return true;
    }();
    (void)listed;
    setFocusPolicy(Qt::StrongFocus);
    m_pKeyFrame = new QFrame(viewport());
    m_pKeyFrame->setObjectName(QStringLiteral("key_tile_frame"));
    m_pKeyFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pKeyFrame->setFocusPolicy(Qt::NoFocus);
    m_pKeyFrame->setStyleSheet(QStringLiteral(
        "QFrame#key_tile_frame { border: 2px solid palette(highlight); background: transparent; }"));
    m_pKeyFrame->hide();
}

QVector<HDRPresetGroupBox*> PresetTileList::shownTiles() const
{
    return m_shownTiles ? m_shownTiles() : QVector<HDRPresetGroupBox*>();
}

HDRPresetGroupBox* PresetTileList::keyTile() const
{
    const QVector<HDRPresetGroupBox*> tiles = shownTiles();
    if (m_pKeyTile && tiles.contains(m_pKeyTile.data())) return m_pKeyTile;
    for (HDRPresetGroupBox* tile : tiles)
        if (tile->isSelected()) return tile;
    return tiles.value(0);
}

void PresetTileList::moveKeyCursorTo(HDRPresetGroupBox* tile)
{
    const qsizetype position = shownTiles().indexOf(tile);
    if (position < 0) return;
    m_pKeyTile = tile;
    ensureWidgetVisible(tile, 10, 10);
    placeKeyFrame();
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(int(position));
    QAccessible::updateAccessibility(&event);
}

void PresetTileList::applyTile(HDRPresetGroupBox* tile)
{
    if (tile && tile->pictureLabel()) tile->pictureLabel()->click();
}

bool PresetTileList::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && GUI::IsListKey(*static_cast<QKeyEvent*>(event), false))
    {
        event->accept();
        return true;
    }
    return QScrollArea::event(event);
}

void PresetTileList::keyPressEvent(QKeyEvent* event)
{
    if (!GUI::IsListKey(*event, false))
    {
        QScrollArea::keyPressEvent(event);
        return;
    }
    if (const QPoint to = GUI::ListStep(event->key()); !to.isNull())
        step(to.x(), to.y());
    else
    {
        applyTile(keyTile());
        placeKeyFrame();
    }
    event->accept();
}

void PresetTileList::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    if (HDRPresetGroupBox* tile = keyTile()) moveKeyCursorTo(tile);
}

void PresetTileList::focusOutEvent(QFocusEvent* event)
{
    QScrollArea::focusOutEvent(event);
    placeKeyFrame();
}

void PresetTileList::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    placeKeyFrame();
}

int PresetTileList::columns(const QVector<HDRPresetGroupBox*>& tiles) const
{
    // As the grid lays them out: the tiles in the first row.
    int n = 0;
    for (HDRPresetGroupBox* tile : tiles)
        if (tile->y() == tiles.first()->y()) ++n;
    return std::max(1, n);
}

void PresetTileList::step(int dx, int dy)
{
    const QVector<HDRPresetGroupBox*> tiles = shownTiles();
    const int from = int(tiles.indexOf(keyTile()));
    if (from < 0) return;
    // A step off the list stays.
    const int to = from + dx + dy * columns(tiles);
    moveKeyCursorTo(tiles[to >= 0 && to < tiles.size() ? to : from]);
}

void PresetTileList::placeKeyFrame()
{
    HDRPresetGroupBox* tile = hasFocus() ? keyTile() : nullptr;
    if (!tile)
    {
        m_pKeyFrame->hide();
        return;
    }
    m_pKeyFrame->setGeometry(QRect(tile->mapTo(viewport(), QPoint(0, 0)), tile->size()));
    m_pKeyFrame->show();
    m_pKeyFrame->raise();
}
