#pragma once

// The standard control for one numeric value: caption, spin box and unit above a horizontal slider.
// Owners work in internal units (shown units × scale) and in relative values 0..1. Programmatic
// setters announce nothing; user changes are announced through valueUpdated() (value changed),
// controlUpdated() (during a live drag) and controlFinished() (end of the interaction).

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

#include <climits>

class QLabel;
class QSpacerItem;

namespace GUI
{
class CSpinBox;
}

// The visible inner slider: jumps to a clicked groove position, throttles held keys and takes the
// wheel only while focused.
class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~_QSlider() override;
    // The least time between two accepted key presses (100 ms unless set).
    void setKeyInterval(double milliseconds) { m_dKeyInterval = milliseconds; }
    double keyInterval() const { return m_dKeyInterval; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
    bool m_bKeyHandled = false;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    // Full form: minimum and maximum in shown units; step mode 5 picks the single step from the range,
    // any other mode m gives m shown units.
    HDRSlider(QWidget* parent, const QString& caption, const QString& leftText, const QString& rightText,
              const QString& unitText, int minimum, int maximum, int stepMode, unsigned int roundingStep,
              bool liveUpdate, const QString& gradient, bool compact, int scale);
    // Percent form: 0..100 with the unit "%".
    HDRSlider(QWidget* parent, const QString& caption, const QString& leftText, const QString& rightText,
              bool compact);
    // Bare forms without caption and value display.
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText);
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText, int minimum, int maximum);
    ~HDRSlider() override;

    // The single step in shown units that step mode 5 gives a range of maximum − minimum shown units.
    static int AutoSingleStep(int range);

    void setValueStepped(int value);
    float valueRel() const;
    float valueRelClamped() const;
    void setValueRel(float fraction);
    void setValueRelAndRemember(float fraction);
    void setValueRelRounded(float fraction);
    void setDefaultValue(int value);
    void setDefaultValueRel(float fraction);
    void setDefaultValueRelRounded(float fraction);
    int defaultValue() const { return m_iDefaultValue; }
    float defaultValueRel() const;
    void resetToDefault();
    void setCaption(const QString& text);
    // The name a screen reader gives the slider where its caption alone is not enough to tell it from
    // another of the window (two "ISO" sliders); empty: the caption again.
    void setSpokenName(const QString& name);
    QString caption() const { return m_sCaption; }
    QString unit() const { return m_sUnit; }
    void setGradient(const QString& gradient);
    void setSpinBoxWidth(int pixels);
    void setValueDisplayVisible(bool visible);
    void setEndLabelsVisible(bool visible);
    void setLabelWidth(int pixels);
    void setFontSizes(int caption, int unit, int left, int right);
    void setEnabledSilently(bool enabled);
    void updateEnabledStyle();

    unsigned int roundingStep() const { return m_uiRoundingStep; }
    int scale() const { return m_iScale; }
    GUI::CSpinBox* spinBox() const { return m_pSpinBox; }
    _QSlider* innerSlider() const { return m_pSlider; }

    // Owners set these right after construction.
    bool m_bLiveUpdate = false;      // announce values while the handle is dragged
    bool m_bDoubleClickReset = true; // two presses within 200 ms restore the default
    bool m_bIsRadius = false;        // the range follows the engine's kernel-size multiplier

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kNothingAnnounced = INT_MAX;

    void init(const QString& caption, const QString& leftText, const QString& rightText,
              const QString& unitText, int minimum, int maximum, int stepMode, unsigned int roundingStep,
              bool liveUpdate, const QString& gradient, bool compact, int scale, bool valueShown);
    int shownValue(int value) const;
    // The names the slider, its value box and the group of both have on the accessibility bus.
    void nameForScreenReaders();
    void announceIfChanged();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStylesApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iDefaultValue = 0;
    unsigned int m_uiRoundingStep = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sCaption;
    QString m_sUnit;
    QString m_sSpokenName;
    QSpacerItem* m_pSpacerLeft = nullptr;
    QSpacerItem* m_pSpacerRight = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 0;
    int m_iLastValue = kNothingAnnounced;
    int m_iScale = 1;
    int m_iCaptionFontSize = 12;
    int m_iUnitFontSize = 10;
    int m_iLeftFontSize = 9;
    int m_iRightFontSize = 9;
};
