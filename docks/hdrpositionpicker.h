#pragma once

#include "services/progress.h"

#include <QWidget>

#include <array>

class QLabel;

// The editor of the point-like parameters of an effect page: positions, lines, curves, colours and
// geometries. This stand-in keeps the live and stored points and shows the caption; editing,
// drawing and picking on the image arrive with the picker itself, behind the same operations.
class HDRPositionPicker : public QWidget
{
    Q_OBJECT

public:
    enum EMode
    {
        ePOSITION = 0,
        eLINE = 1,
        eTHREEPOINTS = 2,
        eSPLINE = 3,
        eCOLOR = 4,
        eGEOMETRY = 5
    };
    static constexpr int kPoints = 128;

    HDRPositionPicker(int mode, const QString& caption, QWidget* parent, int category);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }
    void setStoredPoint(f32 x, f32 y, int index);
    // Makes the stored points live.
    void refreshPoints(bool redraw);
    void setPositionType(int type) { m_iPositionType = type; }
    void setCurveColor(int channel) { m_iCurveColor = channel; }
    void setSplinePreset(int category, int preset);
    // Colour mode: the stored colour (0..1 each), kept as whole steps of 1/255.
    void setStoredColorF(f32 r, f32 g, f32 b);
    void getPoints(f32* out) const;
    void getStoredPoints(f32* out) const;

signals:
    void valueUpdated();

private:
    int m_iMode = -1;
    std::array<f32, 2 * kPoints> m_aPoints{};
    std::array<f32, 2 * kPoints> m_aStoredPoints{};
    int m_iCategory = 0;
    int m_iPreset = 1;
    int m_iCurveColor = 0;
    int m_iPositionType = 0;
    QLabel* m_pCaptionLabel = nullptr;
};
