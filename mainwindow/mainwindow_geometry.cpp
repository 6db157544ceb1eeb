/*
 * Passes a geometry tool's calls on to the position picker, unpacking an array of eight floats
 * into the picker's eight separate arguments, and creates the geometry painter for the main
 * window.
 */
#include "mainwindow/geometrypickersets.h"
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpositionpicker.h"
#include "tools/geometry/geometrypainter.h"

void CPositionPickerGeometrySets::getGeometryValues(int slot, float values[8]) const
{
    m_picker.getGeometryValues(&values[0], &values[1], &values[2], &values[3], &values[4], &values[5],
                               &values[6], &values[7], slot);
}

// Takes the eight values in the same index order in which getGeometryValues fills them, so an
// array read from one slot can be written back unchanged.
void CPositionPickerGeometrySets::setGeometryQuad(const float values[8], int slot)
{
    m_picker.setGeometryQuad(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                             values[7], slot);
}

void CPositionPickerGeometrySets::refreshPoints(bool redraw)
{
    m_picker.refreshPoints(redraw);
}

void CPositionPickerGeometrySets::editFinished()
{
    m_picker.emitValueUpdated();
}

// One painter for the program's life; each opening reloads the shapes from the page's picker.
void HDRMainWindow::createGeometryPainter()
{
    m_pGeometryPainter = new CGeometryPainter(this);
    m_pGeometryPainter->setObjectName(QStringLiteral("geometry_painter"));
}
