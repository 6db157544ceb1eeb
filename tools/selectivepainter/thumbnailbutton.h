#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QMouseEvent;
class QPainter;
class QWidget;

// A small button that is no widget of its own: it paints on its parent and takes the parent's mouse
// events, so a thumbnail can carry several of them inside its own area. A delayed button appears
// only after its show timer has run out.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT
public:
    enum EState
    {
        eNormal = 0,
        eHovered = 1,
        ePressed = 2,
    };

    CSePa_ThumbnailButton(QWidget* parent, bool delayed);

    // Square of the given side at (0, 0); the icon keeps a margin when the side exceeds 20.
    void SetSize(int side);
    // Moves the button and its icon together.
    void MoveTo(const QPoint& topLeft);
    void UpdateHover(const QPoint& point);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void Paint(QPainter& painter);

    // Shows the button (a delayed one through its timer) or hides it at once.
    void Show();
    void Hide();
    void HideToolTip();
    void Repaint();

    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsShown() const { return m_bShown; }
    bool IsDelayed() const { return m_bDelayed; }
    bool IsToolTipShown() const { return m_bToolTipShown; }
    bool IsTimerActive() const { return m_ShowTimer.isActive(); }
    QTimer& ShowTimer() { return m_ShowTimer; }
    int GetState() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    int GetIconMargin() const { return m_iIconMargin; }
    QRect GetRect() const { return m_Rect; }
    QRect GetIconRect() const { return m_IconRect; }
    void SetIcon(const QIcon& icon) { m_Icon = icon; }
    void SetText(const QString& text) { m_sText = text; }
    QString GetText() const { return m_sText; }
    // Strictly inside the rectangle: the outermost pixels do not count.
    bool IsInside(const QPoint& point) const;

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    QWidget* m_pParent;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bShown = false;
    bool m_bToolTipShown = false;
    int m_iIconMargin = 0;
    QIcon m_Icon;
    QString m_sText;
    QRect m_Rect;
    QRect m_IconRect;
    int m_iState = eNormal;
    QTimer m_ShowTimer;
};
