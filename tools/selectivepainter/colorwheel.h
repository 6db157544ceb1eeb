#pragma once

#include "gui/baselabel.h"
#include "helper/imagebuffers.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class QPushButton;
class QVBoxLayout;

// One wheel pixel's colour: the hue between the sector's two pure colours c1 and c2 at t1, raised to
// full brightness, then mixed towards c3 (white) by t2.
QColor SePaWheelColor(const QColor& c1, const QColor& c2, const QColor& c3, float t1, float t2);
// The colour of wheel pixel (x, y) around (cx, cy) with radius r; invalid outside the disk. The
// grated wheel has 6 rings and 30 hue sectors.
QColor SePaWheelPixelColor(int x, int y, int cx, int cy, int r, bool grated);

// The colour wheel picture: a smooth (image 0) and a grated (image 1) wheel, a cross on the colour
// nearest to the page's current one, and a click that picks the colour under the pointer.
class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* owner, QWidget* parent = nullptr);
    ~CSePa_ColorWheelLabel() override;

    // Both wheels for the label's current size; with no area both are cleared.
    void CreateImage();
    void SetCurrentColorPos();
    QColor GetColorAt(const QPoint& point) const;
    void UpdateCursor(const QCursor& cursor);
    void DrawWheelPoint(QPainter& painter, const QPoint& point, const QColor& c1, const QColor& c2,
                        const QColor& c3, float t1, float t2);

    int GetImageIndex() const { return m_iImageIndex; }
    void SetImageIndex(int index) { m_iImageIndex = index; }
    const QImage& GetImage(int index) const { return m_Images[static_cast<std::size_t>(index & 1)]; }
    QPoint GetCursorPos() const { return QPoint(m_iCursorX, m_iCursorY); }
    int GetRadius() const { return m_iRadius; }
    QPoint GetCentre() const { return QPoint(m_iCentreX, m_iCentreY); }
    bool IsOverColor() const { return m_bOverColor; }

signals:
    void SigColorSelect(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ClearImages();
    void RestoreCursor();

    CSePa_ColorWheel* m_pOwner;
    int m_iCursorX = 0;
    int m_iCursorY = 0;
    int m_iRadius = 0;
    int m_iCentreX = 0;
    int m_iCentreY = 0;
    int m_iImageIndex = 0;
    bool m_bOverColor = false;
    std::array<Helper::CARGB32Buffer, 2> m_Buffers;
    std::array<QImage, 2> m_Images;
};

// The colour wheel page of the painter's central panel, opened for one mask's colour.
class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget* parent = nullptr);
    ~CSePa_ColorWheel() override;

    void SetColor(int id, const QColor& colour);
    int GetId() const { return m_iId; }
    QColor GetColor() const { return m_Color; }
    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    QPushButton* GratingButton() const { return m_pGrating; }
    QPushButton* CloseButton() const { return m_pClose; }
    void FitLabel();

signals:
    void SigColorSelect(int id, QColor colour);
    void SigClose();

public slots:
    void OnColorSelect(QColor colour);
    void OnClose();
    void OnGrating();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateButtons(QVBoxLayout* layout);

    int m_iId = 0;
    QColor m_Color;
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QPushButton* m_pGrating = nullptr;
    QPushButton* m_pClose = nullptr;
};
