#pragma once

#include <QComboBox>
#include <QPoint>
#include <QVariant>

#include <climits>

namespace GUI
{
// Drop-down list: the wheel needs the focus, the arrow keys can be locked, the
// current item shows in the theme's selection colour, unselectable items in
// italics; right clicks on entries are reported.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(QWidget* parent, bool highlight);
    ~CComboBox() override;

    void SetId(int id) { m_iId = id; }
    int GetId() const { return m_iId; }
    void SetArrowKeysEnabled(bool enabled) { m_bArrowKeysEnabled = enabled; }
    void SetCurrentIndex(int index, bool blockSignals);
    void SelectByData(const QVariant& value, bool blockSignals);
    int CountSelectableItems() const;
    void SetItemEnabled(int index, bool selectable);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int index, QPoint globalPosition);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool SwallowArrowKey(QKeyEvent* event);
    void UpdateItemFonts();

    bool m_bHighlightCurrent;
    bool m_bArrowKeysEnabled = true;
    bool m_bListOpen = false;
    int m_iId = INT_MIN;
};
} // namespace GUI
