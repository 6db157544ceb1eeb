#pragma once

// The settings of one colour layer and the rules that keep its ranges consistent. Hue, saturation
// and value are fractions 0..1; a hue range whose start lies above its end wraps through red.

#include <QColor>
#include <QPointF>

struct SColorLayerData
{
    bool active = false;
    bool srcNeverPicked = true;
    bool dstNeverSet = true;
    bool showMask = false;
    bool srcValuesShown = false;
    QPointF srcPos = QPointF(-1.0, -1.0);
    QPointF dstPos = QPointF(-1.0, -1.0);
    bool invert = false;
    float srcHue = 0.0f;
    float hueFrom = 0.95f;
    float hueTo = 0.05f;
    float srcHueReset = 0.0f;
    float srcSat = 0.9f;
    float satFrom = 0.8f;
    float satTo = 1.0f;
    float srcSatReset = 0.9f;
    float srcVal = 1.0f;
    float srcValReset = 1.0f;
    float softness = 0.5f;
    float dstHue = 0.0f;
    float dstHueReset = 0.0f;
    float dstSat = 0.9f;
    float dstSatReset = 0.9f;
    float dstVal = 1.0f;
    float dstValReset = 1.0f;
    float dstSatContrast = 0.5f;
    float dstValContrast = 0.5f;

    // The half widths of the current ranges around their centres.
    struct SHalfWidths
    {
        float hueDown, hueUp, satDown, satUp;
    };

    void SetSource(float hue, float saturation, float value, float hueDown, float hueUp, float satDown,
                   float satUp);
    void SetSourceFromColour(const QColor& colour, const QPointF& position);
    void SetDestinationFromColour(const QColor& colour, const QPointF& position);
    void UpdateCentres();
    void SetSrcResetValues();
    void SetDstResetValues();
    void CopySourceToDestination();
    SHalfWidths HalfWidths() const;
    // Every field from invert to the destination value contrast back to its default.
    void ResetSettings();

    static bool SettingsEqual(const SColorLayerData& a, const SColorLayerData& b);
};

// Hue, saturation and value of a colour, 0..1 each.
void ColourToHSV(const QColor& colour, float* h, float* s, float* v);
// The colour of hue, saturation and value 0..1.
QColor HSVToColour(float h, float s, float v);
