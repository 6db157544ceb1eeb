#pragma once

// The library's spin boxes: the wheel changes the value only while the box has the focus (otherwise
// the surrounding panel scrolls), typed text is committed when editing ends, and an invalid entry
// falls back to the previous value.

#include <QColor>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSpinBox>
#include <QString>
#include <QWheelEvent>

namespace GUI
{
// Style sheet that hides the arrow buttons.
inline constexpr const char* kSpinBoxNoButtonsStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Set-up shared by every spin box of the library.
void SetUpSpinBox(QAbstractSpinBox* box);

template <typename T> class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent) { SetUpSpinBox(this); }
    ~CSpinBoxBase() override = default;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
public:
    explicit CSpinBox(QWidget* parent);
    // With a range: also without arrow buttons.
    CSpinBox(QWidget* parent, int minimum, int maximum);

    // Sets the value, optionally without signals; the signals are unblocked afterwards in any case.
    bool SetValue(int value, bool blockSignals);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
public:
    explicit CDoubleSpinBox(QWidget* parent);
};

// Spin box that reports each real change once, can be set silently, has a reset value and marks a
// value that differs from its default by colouring the text. It shares the wheel and focus handling
// of the other spin boxes.
class CSpinBoxExt : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);
    ~CSpinBoxExt() override;

    bool SetValue(int value, bool silent);
    void SetResetValue(int value);
    void SetDefaultValue(int value);
    void Reset(bool silent);
    bool IsAtResetValue() const { return value() == m_iResetValue; }
    void SetMarkNonDefault(bool mark) { m_bMarkNonDefault = mark; }
    void SetMarkColor(const QColor& color) { m_MarkColor = color; }
    // Callers that replace the base sheet keep the button-hiding rules in it if they want them.
    void SetBaseStyleSheet(const QString& sheet) { m_sBaseStyleSheet = sheet; }
    bool IsDefault() const;
    QString GetMarkStyle() const;
    void UpdateStyle();

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iResetValue;
    int m_iDefaultValue;
    int m_iLastValue;
    bool m_bMarkNonDefault = false;
    QColor m_MarkColor = Qt::red;
    QString m_sBaseStyleSheet;
};
} // namespace GUI
