#pragma once

// A titled section whose registered content is shown or hidden by a click on
// its header. Closing also takes the registered layouts down to zero margins,
// so a closed section shrinks to its header.

#include <QGroupBox>
#include <QList>
#include <QMargins>
#include <QString>
#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent) : QWidget(parent) {}
    ~HDRCollapsibleHeader() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent);
    ~HDRCollapsible() override;

    void SetTitle(const QString& title);
    void MoveToolTipToHeader();
    bool IsOpened() const { return m_bOpened; }
    void AddWidget(QWidget* widget, bool addToLayout, bool registerWidget);
    void RegisterWidget(QWidget* widget);
    QWidget* AddTransparentWidget(int height, bool addToLayout, bool registerWidget);
    void AddLayout(QLayout* layout, bool registerLayout);
    void SetOpened(bool open);
    void SetChanged(bool changed);
    void SetCollapsible(bool enable);
    bool IsCollapsible() const { return m_bCollapsible; }

    // Theme icon name the arrow shows.
    QString ArrowIconName() const;
    HDRCollapsibleHeader* Header() const { return m_pHeader; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QLabel* ArrowLabel() const { return m_pArrowLabel; }
    QVBoxLayout* BodyLayout() const { return m_pBodyLayout; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void UpdateArrow();
    void UpdateTitleStyle();

    QVBoxLayout* m_pBodyLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bRememberedOpen = true;
    QList<QWidget*> m_Widgets;
    QList<QLayout*> m_Layouts;
    QList<QMargins> m_Margins;
};
