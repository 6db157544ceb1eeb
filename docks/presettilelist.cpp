/*
 * Turns a scroll area into a keyboard list of tiles and presents that same list to screen readers.
 * The list holds no tiles of its own: shownTiles() asks a callback on each call, and keyTile() is
 * worked out from that answer, so a hidden or deleted tile drops out without any notice. Arrow
 * keys go through step() to moveKeyCursorTo(), which remembers the tile, scrolls to it, places the
 * frame and reports the move. The accessible items hold their tile weakly and call back into the
 * list.
 */
#include "docks/presettilelist.h"

#include "docks/hdrpresetsdock.h"
#include "gui/accessiblelist.h"
#include "gui/hdrexposurelabel.h"
#include "gui/listkeys.h"

#include <QAccessible>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

namespace
{
// One shown tile as a screen reader reads it: an item named by the look; pressing it applies it.
class TileItemAccessible : public GUI::AccessibleListItem
{
public:
    TileItemAccessible(PresetTileList* list, HDRPresetGroupBox* tile)
        : AccessibleListItem(list), m_pTile(tile)
    {
    }

    // A screen reader may keep an item after its tile was filtered out or deleted, so the tile
    // must both exist and still be among the shown ones.
    bool isValid() const override
    {
        return tileList() && m_pTile && tileList()->shownTiles().contains(m_pTile);
    }
    QRect rect() const override
    {
        return m_pTile ? QRect(m_pTile->mapToGlobal(QPoint(0, 0)), m_pTile->size()) : QRect();
    }

protected:
    bool exists() const override { return !m_pTile.isNull(); }
    QString name() const override { return m_pTile ? m_pTile->title().trimmed() : QString(); }
    bool isSelected() const override { return m_pTile->isSelected(); }
    bool isKeyItem() const override { return m_pTile == tileList()->keyTile(); }
    bool isInvisible() const override { return !m_pTile->isVisible(); }
    // Both rectangles are in global coordinates, since tile and viewport have different parents. A
    // tile that is partly in sight counts as on screen.
    bool isOffscreen() const override
    {
        const QWidget* viewport = tileList()->viewport();
        return !rect().intersects(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()));
    }
    void press() override
    {
        if (isValid()) PresetTileList::applyTile(m_pTile);
    }
    void takeFocus() override
    {
        if (!isValid()) return;
        // The focus comes first: moveKeyCursorTo() shows the frame and reports the move only while
        // the list has the focus.
        tileList()->setFocus(Qt::OtherFocusReason);
        tileList()->moveKeyCursorTo(m_pTile);
    }
    // The tile's picture stays on the bus inside its item, where a pointer finds the look by its name.
    QAccessibleInterface* onlyChild() const override
    {
        return m_pTile && m_pTile->pictureLabel()
                   ? QAccessible::queryAccessibleInterface(m_pTile->pictureLabel())
                   : nullptr;
    }

private:
    PresetTileList* tileList() const { return static_cast<PresetTileList*>(list()); }

    QPointer<HDRPresetGroupBox> m_pTile;
};

// The area as a list of its shown tiles; the tiles' pictures and hidden buttons stay off the bus.
class TileListAccessible : public GUI::AccessibleList<HDRPresetGroupBox*>
{
public:
    explicit TileListAccessible(PresetTileList* list) : AccessibleList(list) {}

protected:
    QList<HDRPresetGroupBox*> listedKeys() const override { return tileList()->shownTiles(); }
    HDRPresetGroupBox* keyOfKeyItem() const override { return tileList()->keyTile(); }
    GUI::AccessibleListItem* newItem(HDRPresetGroupBox* const& tile) const override
    {
        return new TileItemAccessible(tileList(), tile);
    }

private:
    PresetTileList* tileList() const { return static_cast<PresetTileList*>(widget()); }
};

// The cast relies on the class name Qt passes as the key. Null leaves the object to other
// factories.
QAccessibleInterface* TileListFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("PresetTileList") && object && object->isWidgetType())
        return new TileListAccessible(static_cast<PresetTileList*>(object));
    return nullptr;
}
} // namespace

PresetTileList::PresetTileList(QWidget* parent) : QScrollArea(parent)
{
    // The static initialiser runs with the first list alone, so further lists don't install the
    // factory again.
    static const bool listed = []
    {
        QAccessible::installFactory(TileListFactory);
        return true;
    }();
    (void)listed;
    setFocusPolicy(Qt::StrongFocus);
    // A child of the viewport, not of the scrolled content: it doesn't move along when scrolling,
    // which is why scrollContentsBy() places it again.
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
    // The remembered tile counts only while it is shown; the weak pointer is null once the tile is
    // deleted.
    if (m_pKeyTile && tiles.contains(m_pKeyTile.data())) return m_pKeyTile;
    for (HDRPresetGroupBox* tile : tiles)
        if (tile->isSelected()) return tile;
    // value(0) gives null on an empty list, where first() would not be allowed.
    return tiles.value(0);
}

void PresetTileList::moveKeyCursorTo(HDRPresetGroupBox* tile)
{
    const qsizetype position = shownTiles().indexOf(tile);
    if (position < 0) return;
    // Set before placeKeyFrame(), which asks keyTile() for the tile to frame.
    m_pKeyTile = tile;
    ensureWidgetVisible(tile, 10, 10);
    placeKeyFrame();
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The child number is the position among the shown tiles, so it must match the order of
    // TileListAccessible::listedKeys().
    event.setChild(int(position));
    QAccessible::updateAccessibility(&event);
}

void PresetTileList::applyTile(HDRPresetGroupBox* tile)
{
    if (tile && tile->pictureLabel()) tile->pictureLabel()->click();
}

bool PresetTileList::event(QEvent* event)
{
    return GUI::TakeListKey(event, false) || QScrollArea::event(event);
}

void PresetTileList::keyPressEvent(QKeyEvent* event)
{
    GUI::ListKeyActions actions;
    actions.step = [this](QPoint to) { step(to.x(), to.y()); };
    actions.choose = [this]
    {
        applyTile(keyTile());
        placeKeyFrame();
    };
    if (!GUI::PressListKey(event, actions)) QScrollArea::keyPressEvent(event);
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

// Needs laid out tiles: with y positions 0, 0, 0, 120, 120 the answer is 3. An empty list gives 1.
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
    // Negative only when no tile is shown. With five tiles in three columns, down from 1 goes to
    // 4, and down from 2 would be 5 and stays at 2.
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
    // The scrolled content is a sibling in the viewport and would otherwise cover the frame.
    m_pKeyFrame->raise();
}
