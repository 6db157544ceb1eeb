#pragma once

#include <QStackedWidget>

// The per-type pages under the mask panel: page 0 is empty, page t + 1 holds the controls of mask
// type t. Only the current page claims height.
class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT
public:
    // A page that continues, slightly darker, the vertical gradient of its reference box over exactly
    // its own stretch.
    class CNestedTypeControl : public QWidget
    {
    public:
        CNestedTypeControl(QWidget* reference, QWidget* parent);
        void UpdateBackground();
        QWidget* GetReference() const { return m_pReference; }

    protected:
        void showEvent(QShowEvent* event) override;
        void resizeEvent(QResizeEvent* event) override;

    private:
        QWidget* m_pReference;
    };

    explicit CSePa_TypeControlStack(QWidget* parent = nullptr);
    ~CSePa_TypeControlStack() override;

    void ShowTypeControls(bool show);
    int GetCurrentType() const { return m_iCurrentType; }
    void SetCurrentType(int type) { m_iCurrentType = type; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iCurrentType = -1;
};

// The page background's two colours for a page from y0 to y1 in a box of height h: the box's gradient
// from a to b, each darkened by 115; false when h < 1.
bool TypePageGradient(const QColor& a, const QColor& b, int y0, int y1, int h, QColor& start, QColor& end);
