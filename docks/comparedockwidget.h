#pragma once

#include "gui/baselabel.h"
#include "helper/helpers.h"
#include "helper/imagebuffers.h"

#include <QDockWidget>
#include <QLine>
#include <QLineF>
#include <QPoint>

#include <array>
#include <cstdint>

class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

// Where the compare dock takes its two pictures from. The main window installs itself; until then
// there are no pictures and the dock keeps what it shows.
class ICompareDockHost
{
public:
    virtual ~ICompareDockHost() = default;
    // True while the program is in the post-processing stage.
    virtual bool isPostProcessingStage() const { return false; }
    // RGB48 pictures with their sizes, or null.
    virtual const std::uint16_t* getSeriesResult(int* width, int* height) { return None(width, height); }
    virtual const std::uint16_t* getMasterImage(int* width, int* height) { return None(width, height); }
    virtual const std::uint16_t* getResultImage(int* width, int* height) { return None(width, height); }

protected:
    static const std::uint16_t* None(int* width, int* height)
    {
        *width = 0;
        *height = 0;
        return nullptr;
    }
};
ICompareDockHost& CompareDockHost();
void SetCompareDockHost(ICompareDockHost* host);

// The line that splits the before and after picture, in label pixels. It stands across its
// orientation's axis at `position` (0..1) of its travel through the picture rectangle.
struct SCompareSplitLine
{
    enum EOrientation
    {
        eNONE = 0,
        eVERTICAL = 1,
        eHORIZONTAL = 2,
        eDIAGONAL1 = 3,
        eDIAGONAL2 = 4
    };

    bool hover = false;
    bool dragging = false;
    int orientation = eNONE;
    QPoint dragOffset;
    SBoundedValue position;
    CBoundedRect imageRect;

    bool HasImage() const { return imageRect.Width() > 0 && imageRect.Height() > 0; }
    // The direction the line runs in, through the picture's centre.
    QLineF Axis() const;
    // How far the line can travel across the picture.
    float Travel() const;
    // Pixels the line keeps from the picture's edges (corners for the diagonals).
    int Margin() const { return orientation == eDIAGONAL1 || orientation == eDIAGONAL2 ? 20 : 10; }
    // The line at its position, rounded and clipped to the picture rectangle.
    QLine Line() const;
    // Signed distance of a point from the line; positive on the side the position decreases to.
    float Distance(const QPointF& point) const;
    QPoint Midpoint() const;
    // The end points as fractions of the picture rectangle; all zero without a picture.
    void RelativeEndPoints(float& x1, float& y1, float& x2, float& y2) const;
    // Moves the line so that it passes through the point.
    void MoveTo(const QPointF& point);
    void ClearMouse();
};

// The compare picture with its split line, which the user drags or puts down with a click.
class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCompareLabel(QWidget* parent);

    // luminance: 0 none, 1 to 3 the luminance band kinds.
    void UpdateCompareView(int luminance, bool flip, bool grey, const CLuminanceLabel* bar);

    SCompareSplitLine& SplitLine() { return m_SplitLine; }
    const SCompareSplitLine& SplitLine() const { return m_SplitLine; }

signals:
    void SigUpdate();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPicture() const { return !pixmap().isNull(); }
    void UpdateHover(const QPoint& mouse);
    void StartDrag(const QPoint& mouse);

    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    SCompareSplitLine m_SplitLine;
};

// One threshold handle of the luminance bar.
struct SLuminanceHandle
{
    SBoundedValue position;
    bool hover = false;
    bool dragging = false;
    int dragOffset = 0;

    void ClearMouse()
    {
        hover = false;
        dragging = false;
        dragOffset = 0;
    }
};

// The luminance bar: a grey ramp with the marked band and the lower and upper threshold handles,
// which stay at least 0.05 apart.
class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr float kDefaultLower = 1.0f / 22.0f;
    static constexpr float kDefaultUpper = 21.0f / 22.0f;
    static constexpr float kMinimumGap = 0.05f;

    explicit CLuminanceLabel(QWidget* parent);

    void UpdateBar(int luminance);
    // Handle 0 or 1; any other index gives value 0 with range [0, 1].
    SBoundedValue GetThreshold(int index) const;
    void ResetHandles();
    // Each setter pushes the other handle away to keep the gap.
    void SetLower(float value);
    void SetUpper(float value);
    const SLuminanceHandle& Handle(int index) const { return m_Handles[index == 0 ? 0 : 1]; }

    // Bar geometry for a label W pixels wide.
    static int XOfPosition(float value, int width);
    static float PositionOfX(int x, int width);

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Near(int index, int mouseX) const;
    void SetHandle(int index, float value);

    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    std::array<SLuminanceHandle, 2> m_Handles;
};

// The small before/after view: four split orientations, swapped sides and luminance marking.
class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultSize = 282;

    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);

    void Reset();
    void UpdateView();
    // Updates a visible dock and says whether it did.
    bool UpdateIfVisible();
    void SetUpdateLocked(bool lock, bool updateNow);
    bool IsUpdateLocked() const { return m_bUpdateLocked; }
    void SetDefaultSize(bool adjust);

    bool IsFlipped() const { return m_bFlip; }
    bool IsLuminanceEnabled() const { return m_bLuminanceEnabled; }
    int LuminanceMode() const { return m_iLuminanceMode; }
    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceBar() const { return m_pLuminanceBar; }
    QPushButton* OrientationButton(int id) const { return m_apOrientation[id]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceButton() const { return m_pLuminanceButton; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flip);
    void OnGreyEnable(bool grey);
    void OnLuminanceEnable(bool enable);
    void OnLuminanceMode();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplySize(bool adjust);
    void UpdateOrientationIcons();
    void UpdateLuminanceModeIcon();

    QString m_sTitle;
    bool m_bFlip = false;
    bool m_bLuminanceEnabled = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    CCompareLabel* m_pCompareLabel = nullptr;
    std::array<QPushButton*, 4> m_apOrientation{};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceBar = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
