#pragma once

#include "tools/geometry/geometryshape.h"

class HDRPositionPicker;

// An effect page's geometry picker as the geometry painter sees it: the 32 sets of eight floats,
// and a finished edit reported as the picker's valueUpdated(), on which the dock recalculates the
// look.
class CPositionPickerGeometrySets : public IGeometrySets
{
public:
    explicit CPositionPickerGeometrySets(HDRPositionPicker& picker) : m_picker(picker) {}

    void getGeometryValues(int slot, float values[8]) const override;
    void setGeometryQuad(const float values[8], int slot) override;
    void refreshPoints(bool redraw) override;
    void editFinished() override;

private:
    HDRPositionPicker& m_picker;
};
