#pragma once

#include "gui/hdrdialogs.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

// A label that reports where the mouse presses or drags, as fractions of its size kept inside the
// field (0.001..0.999).
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // The fractions of a position within a width × height label, clamped to 0.001..0.999.
    static void PositionToFractions(const QPointF& position, int width, int height, float* x, float* y);

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(const QPointF& position);
};

// Picks the free interface colour (hues across, lightness down) and the round design of the custom
// style. The main window presets it, runs it modally and reads the confirmed values back.
class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);

    void setCurrentStyle(int colour, bool round);

    int m_iConfirmedColor = 0;
    bool m_bConfirmedBorder = false;
    int m_iPickedColor = 0;
    bool m_bPickedBorder = false;
    float m_fPosX = 0.5f;
    float m_fPosY = 0.5f;
    HDRStyleColorLabel* m_pColorField = nullptr;
    QLabel* m_pColorSwatch = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateColorField();
};
