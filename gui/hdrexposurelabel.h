#pragma once

#include <QLabel>

// The 104 × 60 thumbnail of an exposure, a preset tile or a history entry, with a selection
// border. A click reports the old selection first and then toggles it.
class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setHighlighted(bool highlighted);
    // Only a selectable label takes the selection (and its highlight).
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    // What a press of the mouse does: reports the click, then takes or toggles the selection.
    void click();

    bool m_bSelected = false;
    bool m_bSelectable = true;
    bool m_bKeepSelectedOnClick = false;
    bool m_bClicksLocked = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
