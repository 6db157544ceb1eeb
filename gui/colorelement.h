#pragma once

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QWidget>

class QPixmap;

namespace GUI
{
class CSpinBoxExt;

// A small colour editor or display: spin boxes for red, green and blue (mode 0)
// or hue, saturation and lightness (mode 1), or none (mode 2), and optionally a
// colour field.
class CColorElement : public QWidget
{
    Q_OBJECT
public:
    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent) : QLabel(parent) {}

    protected:
        void showEvent(QShowEvent* event) override;
    };

    CColorElement(int mode, bool withField, QWidget* parent);
    CColorElement(int mode, const QSize& fieldSize, QWidget* parent);
    ~CColorElement() override;

    void SetColor(const QColor& color);
    QColor GetColor() const { return m_Color; }
    void UpdateFields();
    void RefreshField();
    void SetReadOnly(bool readOnly);

    CSpinBoxExt* Component(int index) const { return m_pComponents[index]; }
    QLabel* Field() const { return m_pField; }

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Init(int mode, const QSize& fieldSize);
    bool HasAllComponents() const;

    int m_iMode;
    QColor m_Color = QColor(Qt::black);
    CSpinBoxExt* m_pComponents[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pField = nullptr;
    QPixmap* m_pPixmap = nullptr;
};
} // namespace GUI
