#pragma once

#include "helper/helpers.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QMouseEvent;
class CGeometry;

// The geometry sets of one effect page as the geometry painter edits them: 32 slots of eight floats
// (direction, x and y radius, hardness, shape exponent, opacity, centre x and y).
class IGeometrySets
{
public:
    static constexpr int kSlots = 32;
    virtual ~IGeometrySets() = default;
    virtual void getGeometryValues(int slot, float values[8]) const = 0;
    virtual void setGeometryQuad(const float values[8], int slot) = 0;
    // Makes the sets the effect page was built with live again; redraw also updates the page.
    virtual void refreshPoints(bool redraw) = 0;
    // One edit has been written back in full.
    virtual void editFinished() = 0;
};

// What a shape needs of the canvas that holds it.
class IGeometryCanvas
{
public:
    virtual ~IGeometryCanvas() = default;
    // Where the image is shown, and that area grown by 6 pixels, in canvas pixels.
    virtual QRect ImageArea() const = 0;
    virtual QRect OuterArea() const = 0;
    // Returns every shape of the canvas to idle before one is selected.
    virtual void DeselectAll() = 0;
    // The view shows all sets, not only the one being edited.
    virtual bool ShowsAllSets() const = 0;
};

enum EGeometryDirection
{
    eGD_NONE = 0,
    eGD_POSITIVE = 1,
    eGD_NEGATIVE = 2
};

enum EGeometryState
{
    eGS_IDLE = 0,
    eGS_HOVERED = 1,
    eGS_SELECTED = 2,
    eGS_MOVING = 3,
    eGS_RESIZING = 4
};

enum EHandleEdge
{
    eHE_LEFT = 1,
    eHE_TOP = 2,
    eHE_RIGHT = 4,
    eHE_BOTTOM = 8
};

struct SGeometryValues
{
    int m_iDirection = eGD_NONE;
    SBoundedValue m_sRadiusX;
    SBoundedValue m_sRadiusY;
    SBoundedValue m_sSharpness;
    SBoundedValue m_sExponent;
    SBoundedValue m_sIntensity;
    SBoundedValue m_sCenterX;
    SBoundedValue m_sCenterY;

    // Direction 0 and every value 0 in [0, 1].
    void Clear();
    std::array<SBoundedValue*, 7> Values();
};

// One of the eight resize handles of a shape.
struct SGeometryHandle
{
    CGeometry* m_pOwner = nullptr;
    int m_iEdges = 0;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iX = 0;
    int m_iY = 0;
    int m_iGrabX = 0;
    int m_iGrabY = 0;

    void Reset();
    // Position on the shape's bounding rectangle; visible only where the shape leaves it room.
    void Place();
    // Distance to the nearest visible neighbour in its row or column (or to the centre).
    int Spacing() const;
    bool IsHit(const QPoint& point) const;
    void OnMouseMove(const QPoint& cursor, bool buttonHeld);
};

// One local-adjustment region of an effect: values, canvas-pixel geometry, eight resize handles and
// the mouse state machine of one shape.
class CGeometry : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHandles = 8;

    CGeometry(IGeometryCanvas* canvas, int index);
    ~CGeometry() override;

    int Index() const { return m_iIndex; }
    EGeometryState State() const { return m_eState; }
    void SetState(EGeometryState state) { m_eState = state; }
    SGeometryValues& Values() { return m_sValues; }
    const SGeometryValues& Values() const { return m_sValues; }
    SGeometryHandle& Handle(int i) { return m_Handles[std::size_t(i)]; }
    const SGeometryHandle& Handle(int i) const { return m_Handles[std::size_t(i)]; }
    bool IsUsed() const { return m_sValues.m_iDirection != eGD_NONE; }

    void InitNew(bool positive);
    void LoadFromPicker(const IGeometrySets* picker);
    void StoreToPicker(IGeometrySets* picker) const;
    void WriteGeometrySet(float* view) const;
    // The eight floats of the shape's set.
    std::array<float, 8> GeometrySet() const;

    QPoint CenterPx() const;
    QSize RadiiPx() const;
    QRect BoundingRect() const;
    void SetCenterPx(const QPoint& point);
    void SetRadiiPx(const QSize& halfExtents);
    bool ContainsPx(const QPoint& point) const;
    bool IsNearCenter(const QPoint& point) const;
    bool HitTest(const QPoint& point) const;

    void ResetHandles();
    void PlaceHandles();
    bool AnyHandleDragging() const;

    void OnMousePress(QMouseEvent* event, bool forced = false);
    void OnMouseMove(QMouseEvent* event);
    void OnMouseRelease(QMouseEvent* event);

    QColor DirectionColor() const;
    IGeometryCanvas* Canvas() const { return m_pCanvas; }

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void Press(const QPoint& at, Qt::MouseButton button, bool forced);
    void Move(const QPoint& at, Qt::MouseButtons buttons);
    bool AreaValid() const;

    int m_iIndex;
    IGeometryCanvas* m_pCanvas;
    EGeometryState m_eState = eGS_IDLE;
    int m_iMoveOffsetX = 0;
    int m_iMoveOffsetY = 0;
    std::array<SGeometryHandle, kHandles> m_Handles;
    SGeometryValues m_sValues;
};
