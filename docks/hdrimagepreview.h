#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

class HDRSlider;
class QAction;
class QPushButton;
class QToolBar;
class _QPreviewLabel;

// What the image preview asks of the main window. The window installs itself; until then the
// answers are neutral (no before/after pictures, nothing to transform or save).
class IImagePreviewHost
{
public:
    virtual ~IImagePreviewHost() = default;
    virtual QPixmap getBeforePixmap() { return QPixmap(); }
    virtual QPixmap getAfterPixmap() { return QPixmap(); }
    virtual void previewModeToggled(bool) {}
    virtual void OnImageCrop() {}
    virtual void Mirror() {}
    virtual void Flip() {}
    virtual void RotateLeft() {}
    virtual void RotateRight() {}
    virtual void saveResultImage(const QString&, bool) {}
    // A new result: the save-project action, the change counter (returned) and the title.
    virtual void enableSaveProject() {}
    virtual int incrementChangeCounter() { return 0; }
    virtual void updateWindowTitle() {}
    virtual void recordStatistic(const QString&, int) {}
    // The post-processing dock's radar follows the pointed position (relative 0..1).
    virtual void updateRadar(float, float) {}
};
IImagePreviewHost& ImagePreviewHost();
void SetImagePreviewHost(IImagePreviewHost* host);

// The scroll area of the image preview: panning by dragging, the before image while the right
// button is held, fit/100 % on double click.
class _QScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit _QScrollArea(QWidget* parent);

    bool m_bPressed = false;
    int m_iDragDistanceSquared = 0;
    bool m_bLeftPress = false;

signals:
    void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool showBefore);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_iPressX = 0;
    int m_iPressY = 0;
    unsigned int m_uiHStart = 0;
    unsigned int m_uiVStart = 0;
};

// The main window's central view: one pixmap at a zoom factor, its tool buttons in the view tool
// bar and a status bar with the file, its size, the camera and the pixel under the cursor.
class HDRImagePreview : public QWidget
{
    Q_OBJECT

public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar, QWidget* unused);
    ~HDRImagePreview() override;

    void showPixmap(const QPixmap& pixmap);
    void clearImage();
    void resultChanged(bool changed);
    void setPending(bool pending) { m_bPending = pending; }
    bool isPending() const { return m_bPending; }
    void saveViewState();
    void restoreViewState();
    void setFitToScreen();
    void setFitToScreenState(bool state);
    bool fitToScreenState() const { return m_bFitToScreen; }
    void setPreviewModeButtonVisible(bool visible);
    void showShowLimits();
    void hideShowLimits();
    void resetButtons();
    void setSliderInfoText(const QString& text) { m_sSliderInfoText = text; }
    QString sliderInfoText() const { return m_sSliderInfoText; }
    void setSliderValueText(const QString& text) { m_sSliderValueText = text; }
    QString sliderValueText() const { return m_sSliderValueText; }
    // The ambient colour the pixmap rendering left behind; shown around a small picture.
    void setAmbientColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool ambientFrame() const { return m_bAmbientFrame; }

    // The new zoom values of the zoom rules, before the slider clamps them to 5..1000.
    static int ZoomInValue(int value);
    static int ZoomOutValue(int value);
    static int WheelZoomValue(int value, int delta);
    static int FitValue(float areaWidth, float areaHeight, float pixmapWidth, float pixmapHeight);
    // The status bar's position in file pixels for a pointed pixmap pixel.
    static QPoint FilePosition(QPoint point, int fullWidth, int fullHeight, int shownWidth, int shownHeight,
                               int divisor);
    // The camera text: ISO when known (0 or more), then the model when not empty.
    static QString CameraText(int iso, const QString& model);

    HDRSlider* zoomSlider() const { return m_pZoomSlider; }
    QPushButton* previewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* fitButton() const { return m_pFitButton; }
    QPushButton* actualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* additionalButton() const { return m_pAdditionalButton; }
    QPushButton* displayQualityButton() const { return m_pDisplayQualityButton; }
    QPushButton* showLimitsButton() const { return m_pShowLimitsButton; }
    QPushButton* saveButton() const { return m_pSaveButton; }
    _QScrollArea* scrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* label() const { return m_pLabel; }
    QLabel* imageLabel() const { return m_pImageLabel; }
    QLabel* cameraLabel() const { return m_pCameraLabel; }
    QLabel* positionLabel() const { return m_pPositionLabel; }
    QAction* placeholderAction() const { return m_pPlaceholderAction; }
    QAction* cropAction() const { return m_pToolActions[0]; }

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 delta, QPoint point);
    void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
    void doubleClick();
    void previewModeToggled(bool checked);
    void realTimeModeClicked() {}
    void realTimeModeToggled(bool) {}
    void sliderValueUpdated();
    void resizeLabel(bool keepPosition);
    void resizeLabel() { resizeLabel(true); }
    void updateFrameColor(bool ambient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap() {}
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll() {}
    void updateAlignRotate() {}
    void updateAlignZoom() {}
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked() {}
    void weightFullClicked() {}
    void brushTypeIndexChanged() {}
    void weightSliderValueUpdated() {}
    void brushOpacitySliderValueUpdated() {}
    void brushSliderValueUpdated() {}
    void updateStatusBar(QPoint point, QRgb rgb);
    void clearStatusBar();
    void saveResultImage();
    void additionalButtonToggled(bool checked);
    void OnSwapImage(bool showBefore);

private:
    QPushButton* toolButton(QToolBar* toolBar, const char* icon, const QString& tip, QAction** action);
    void setZoomValue(int value);
    // The series' size as shown: its preview size in preview mode, else its full size.
    static QSize ShownSeriesSize();

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    bool m_bPending = false;
    std::uint8_t m_AmbientRed = 46;
    std::uint8_t m_AmbientGreen = 46;
    std::uint8_t m_AmbientBlue = 46;
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pPlaceholder = nullptr;
    QAction* m_pPlaceholderAction = nullptr;
    QAction* m_pToolActions[5] = {};
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pLabel = nullptr;
    int m_iPixmapWidth = -1;
    int m_iPixmapHeight = -1;
    bool m_bFitToScreen = false;
    bool m_bAmbientFrame = false;
    QLabel* m_pImageLabel = nullptr;
    QLabel* m_pCameraLabel = nullptr;
    QLabel* m_pPositionCaption = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColorSwatch = nullptr;
    float m_fSavedZoomRel = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    QPushButton* m_pSaveButton = nullptr;
    QString m_sSliderInfoText;
    QString m_sSliderValueText;
};

// The label inside the preview's scroll area: paints the pixmap at the zoomed size, the navigator
// while a zoomed picture is dragged, the playback and preview-generation overlays; reports the
// pixel under the mouse and the wheel.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea);
    ~_QPreviewLabel() override;

    bool isMouseInside() const { return m_bMouseInside; }
    bool navigatorShown() const { return m_bNavigatorShown; }
    QLabel* pipettePopup() const { return m_pPopup; }
    // The pixmap pixel under a label position; false without a pixmap.
    bool pixmapPoint(QPoint labelPosition, QPoint* point) const;

    // Navigator thumbnail size for a view and a pixmap.
    static QSize NavigatorSize(int viewWidth, int viewHeight, int pixmapWidth, int pixmapHeight);
    // The remaining-time text of the preview-generation overlay.
    static QString RemainingTimeText(float progress, float elapsedMs);
    // The second overlay line wrapped in one dot pair per tenth of progress.
    static QString WrappedWithDots(const QString& text, float progress);

signals:
    void moveSignal(QPoint point, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 delta, QPoint point);
    void drawEnded(QVarLengthArray<QPoint> points, float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pipetteActive() const;
    void drawNavigator(class QPainter& painter);
    void drawOverlays(class QPainter& painter);

    _QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pPopup = nullptr;
    bool m_bMouseInside = false;
    bool m_bNavigatorShown = false;
    QImage m_FilmStrip;
    int m_iFilmStripOffset = 0;
};

// The program-wide image preview and its label; null until the preview exists.
HDRImagePreview* GetImagePreview();
_QPreviewLabel* GetPreviewLabel();
