#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QPushButton>

#include <climits>

namespace GUI
{
// Sizes a text button: the height as given, the width at least as given and as wide as its text
// needs in the style sheet's font (the sizes were chosen for the German texts; translations and
// larger font sizes need more).
void SetTextButtonSize(QAbstractButton* button, int minimumWidth, int height);

// A push button that is never a default button, can show another icon while
// disabled, can draw a coloured tag frame, reports the mouse entering and
// leaving, can suppress its tooltip and can take wheel turns while disabled.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    CPushButton(QWidget* parent, bool wheelWhenDisabled);
    CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled);
    ~CPushButton() override;

    void SetIcons(const QIcon& normal, const QIcon& disabled);
    void SetColor(const QColor& color) { m_TagColor = color; }
    void SetTagFrame(bool tagged);
    void SetId(int id) { m_iId = id; }
    int GetId() const { return m_iId; }
    void SetToolTipEnabled(bool enabled) { m_bToolTip = enabled; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    void Init();
    void UpdateIcon();

    bool m_bWheelWhenDisabled;
    bool m_bToolTip = true;
    QColor m_TagColor = Qt::red;
    QIcon m_NormalIcon;
    QIcon m_DisabledIcon;
    int m_iId = INT_MIN; // no id given
};

// A push button that reports a right click with its id and the screen position,
// optionally only while it is checked. Id −1 means no context menu.
class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent);
    ~CContextMenuPushButton() override;

    void SetId(int id) { m_iId = id; }
    void SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

signals:
    void SigContextMenu(int id, QPoint globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iId = -1;
    bool m_bCheckedOnly = false;
};
} // namespace GUI
