#pragma once

// The panorama view: a modal window that shows the picture on screen as a 360-degree panorama through
// a virtual camera the user turns by dragging and zooms with the wheel, or lets wander by itself.

#include "gui/canvaslabel.h"
#include "gui/hdrdialogs.h"

#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <functional>

class QPushButton;
class QTimer;

// The view's area: reports the distance of the pointer from the press point while a button is held
// (the camera keeps turning while the pointer stays away from it) and the wheel, which never scrolls.
class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent = nullptr);

    int m_iPressX = 0;
    int m_iPressY = 0;
    int m_iPressScrollX = 0;
    int m_iPressScrollY = 0;
    bool m_bPressed = false;

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The canvas of this window.
class panoviewQLabel : public GUI::CCanvasLabel
{
    Q_OBJECT
public:
    using GUI::CCanvasLabel::CCanvasLabel;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr float kPitchLimit = 1.5707963f;
    // The picture on screen (RGB48, width × height), null when there is none. The main window installs
    // it; without one the view keeps its picture.
    using ImageSource = std::function<const std::uint16_t*(int& width, int& height)>;

    explicit HDRPanoramaView(QWidget* parent);
    ~HDRPanoramaView() override;

    void setImageSource(ImageSource source) { m_imageSource = std::move(source); }

    // "panorama.ini" in the per-user folder.
    static QString settingsPath();
    void saveMouseSettings();
    void loadMouseSettings();

    // One frame moving as far as `intervalMs` milliseconds allow; the frame timer passes its interval.
    void renderFrame(float intervalMs);

    int viewWidth() const { return m_iWidth; }
    int viewHeight() const { return m_iHeight; }
    float yaw() const { return m_fYaw; }
    float pitch() const { return m_fPitch; }
    float yawSpeed() const { return m_fYawSpeed; }
    float pitchSpeed() const { return m_fPitchSpeed; }
    float zoom() const { return m_fZoom; }
    float targetZoom() const { return m_fTargetZoom; }
    bool isAutomatic() const { return m_bAutomatic; }
    int automaticCounter() const { return m_iAutoCounter; }
    bool invertVertical() const { return m_bInvertVertical; }
    bool invertHorizontal() const { return m_bInvertHorizontal; }
    float frameInterval() const { return m_fFrameInterval; }
    void setCamera(float yaw, float pitch, float zoom);
    void setSpeeds(float yawSpeed, float pitchSpeed);

    panoviewQScrollArea* viewArea() const { return m_pArea; }
    panoviewQLabel* canvas() const { return m_pCanvas; }
    QPushButton* resetButton() const { return m_pResetButton; }
    QPushButton* invertVerticalButton() const { return m_pInvertVerticalButton; }
    QPushButton* invertHorizontalButton() const { return m_pInvertHorizontalButton; }
    QPushButton* automaticButton() const { return m_pAutomaticButton; }
    QPushButton* exitButton() const { return m_pExitButton; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stopAutomatic();

    ImageSource m_imageSource;
    panoviewQScrollArea* m_pArea = nullptr;
    panoviewQLabel* m_pCanvas = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pInvertVerticalButton = nullptr;
    QPushButton* m_pInvertHorizontalButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;

    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.003f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.3f;
    float m_fTargetZoom = 1.0f;
    bool m_bForceRedraw = true;
    bool m_bAutomatic = false;
    int m_iAutoCounter = 0;
    bool m_bInvertVertical = false;
    bool m_bInvertHorizontal = false;
    float m_fFrameInterval = 1.0f;
};
