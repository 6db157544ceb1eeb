/*
 * Adds an opacity to stock Qt controls through one template base, and builds a slider with reset,
 * default and jump state on top of it. SetOpacity stores the value in the base and repaints, which
 * leads into the paintEvent override of the derived control. The slider keeps its reset value and
 * its default value apart, and remembers a last value so that a real change can be told from a
 * repeat.
 */
#pragma once

// Widgets that draw with an opacity, so a whole control can be faded.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTimer>

#include <utility>

namespace GUI
{
template <typename T> class COpacityBase : public T
{
public:
    // One forwarding constructor serves bases with different arguments, such as a text and a
    // parent for QLabel or an orientation and a parent for QSlider.
    template <typename... Args> explicit COpacityBase(Args&&... args) : T(std::forward<Args>(args)...) {}
    ~COpacityBase() override = default;

    // Repaints at once, so a fade animation shows every step.
    void SetOpacity(float opacity)
    {
        // The comparison is exact. A new widget holds 1.0, so SetOpacity(1.0f) on it returns
        // without a repaint.
        if (opacity == m_fOpacity) return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
public:
    COpacityLabel(const QString& text, QWidget* parent);
    ~COpacityLabel() override;

    // Applied when the label is shown.
    void SetStyleSheetText(const QString& sheet) { m_sStyleSheet = sheet; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // SetStyleSheetText only stores the text here; the call itself restyles nothing.
    QString m_sStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The parameter slider's slider: one report per real change, a reset value
// restored by a double click on the handle, a jump to a clicked groove point
// and the marking of a non-default value.
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);
    ~COpacitySlider() override;

    bool SetValue(int value, bool silent);
    QString GetMarkStyle() const;
    void UpdateStyle();
    void SetGrooveGradient(const QString& stops);
    bool IsOnHandle(const QPoint& point) const;
    void UpdateHover(const QPoint& point);

    // This setter and the two below only store their argument and start no restyle or repaint
    // themselves.
    void SetQuantiseFirstStep(bool quantise) { m_bQuantiseFirstStep = quantise; }
    void SetMarkNonDefault(bool mark) { m_bMarkNonDefault = mark; }
    void SetMarkColor(const QColor& color) { m_MarkColor = color; }
    void SetResetValue(int value);
    void SetDefaultValue(int value);
    int GetResetValue() const { return m_iResetValue; }
    int GetDefaultValue() const { return m_iDefaultValue; }
    bool IsMarkNonDefault() const { return m_bMarkNonDefault; }

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    bool SingleStepMinus();
    bool SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_bQuantiseFirstStep = false;
    bool m_bDoubleClickReset = false;
    bool m_bJumped = false;
    bool m_bMarkNonDefault = false;
    // These three have no initialiser, unlike the other plain members, so the constructor has to
    // set them before anything reads them.
    int m_iResetValue;
    int m_iDefaultValue;
    int m_iLastValue;
    QTimer m_KeyTimer;
    int m_iHover = 0;
    // Marks are red until SetMarkColor gives another colour.
    QColor m_MarkColor = Qt::red;
    QString m_sBaseStyleSheet;
};
} // namespace GUI
