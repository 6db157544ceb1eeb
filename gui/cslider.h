#pragma once

// The parameter slider: minimum text, caption and maximum text above a slider,
// optionally with a spin box and unit. SigValueChanged() reports a new value,
// SigControlFinished() the end of the user's change; the whole control can be
// faded.

#include <QString>
#include <QWidget>

namespace GUI
{
class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

// 0 for an empty range, else the position of the value in the range clamped to
// 0..1.
float IntToRel(int minimum, int maximum, int value);

class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText);
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
            const QString& unitText, int minimum, int maximum, int spinBoxWidth);
    ~CSlider() override;

    // Single step of the slider for a range of maximum − minimum.
    static int SingleStepForRange(int range);

    int GetValue() const { return m_iValue; }
    float GetValueRel() const { return IntToRel(m_iMinimum, m_iMaximum, m_iValue); }
    void SetValue(int value, bool silent);
    void SetValueRel(float rel, bool silent);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);
    void SetTracking(bool tracking) { m_bTracking = tracking; }
    void SetQuantiseFirstStep(bool quantise);
    void SetMarkNonDefault(bool mark);
    void SetMarkColor(const QColor& color);
    bool IsDefault() const;
    void SetResetValue(int value);
    int SetResetValueRel(float rel);
    void SetDefaultValueRel(float rel);
    void SetGrooveGradient(const QString& stops);
    void TriggerAction(int action);

    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Init(const QString& title, const QString& minText, const QString& maxText, const QString& unitText,
              bool withSpinBox, int spinBoxWidth);
    bool UpdateValue(int value);
    void Report(bool held, bool silent);

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    int m_iLastValue;
    bool m_bWithSpinBox;
    bool m_bTracking = false;
    bool m_bChangePending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaxLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};
} // namespace GUI
