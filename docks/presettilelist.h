#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QVector>

#include <functional>

class HDRPresetGroupBox;
class QFrame;

// The preset dock's area of look tiles. With the focus it is the list of the shown tiles for the
// keyboard: the arrows step through them as the grid lays them out, Return or Enter applies the
// look of the tile they point at as a click on it does, and a frame marks that tile.
class PresetTileList : public QScrollArea
{
    Q_OBJECT
public:
    // The shown tiles, in the order of the grid.
    using ShownTiles = std::function<QVector<HDRPresetGroupBox*>()>;

    explicit PresetTileList(QWidget* parent);

    void setShownTiles(ShownTiles tiles) { m_shownTiles = std::move(tiles); }
    QVector<HDRPresetGroupBox*> shownTiles() const;
    // The tile the keys act on: the one they moved to, else the selected one, else the first.
    HDRPresetGroupBox* keyTile() const;
    // Points the keys at a shown tile and scrolls it into sight.
    void moveKeyCursorTo(HDRPresetGroupBox* tile);
    // As a click on the tile's picture.
    static void applyTile(HDRPresetGroupBox* tile);
    // The frame around the key tile; shown while the list has the focus.
    QFrame* keyFrame() const { return m_pKeyFrame; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void step(int dx, int dy);
    void placeKeyFrame();
    int columns(const QVector<HDRPresetGroupBox*>& tiles) const;

    ShownTiles m_shownTiles;
    QPointer<HDRPresetGroupBox> m_pKeyTile;
    QFrame* m_pKeyFrame = nullptr;
};
