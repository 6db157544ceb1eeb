#pragma once

// The variant browser: a modal window that shows up to 512 variants of the current picture side by
// side (all presets of a category, all film types, ...), lets the user zoom and pan over them, compare
// each with the current variant, strike variants out and pick one. The look assistants fill and run it.

#include "gui/canvaslabel.h"
#include "gui/hdrdialogs.h"

#include <QRect>
#include <QSize>
#include <QScrollArea>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QImage;
class QPainter;
class QPushButton;
class QShortcut;
class QTimer;

// The view's area: reports presses, drags (the distance moved since the last move), clicks (a release
// less than 5 pixels from its press), double clicks and the wheel, remembers where the mouse was last
// seen, and whether the right button is held (compare with the current variant). With the focus it
// is the list of variants for the keyboard: the arrows step, Return or Enter chooses, Space marks
// the current variant; a key makes it forget the mouse until the mouse moves again.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr);

    int mouseX() const { return m_iMouseX; }
    int mouseY() const { return m_iMouseY; }
    bool mouseOnView() const { return m_iMouseX > kNoMouse; }
    bool rightButtonHeld() const { return m_bRightButton; }
    void clearRightButton() { m_bRightButton = false; }
    void forgetMouse() { m_iMouseX = m_iMouseY = kNoMouse; }

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void keyStep(qint32 dx, qint32 dy);
    void keyChoose();
    void keyMark();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static constexpr int kNoMouse = -1000000;

    int m_iMouseX = kNoMouse;
    int m_iMouseY = kNoMouse;
    int m_iPressX = 0;
    int m_iPressY = 0;
    int m_iLastX = 0;
    int m_iLastY = 0;
    bool m_bLeftButton = false;
    bool m_bRightButton = false;
};

// The canvas of this window.
class algorithmviewQLabel : public GUI::CCanvasLabel
{
    Q_OBJECT
public:
    using GUI::CCanvasLabel::CCanvasLabel;
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;
    // Weights: 100 shown, from 25 up to below 100 struck out, above 0.5 and below 25 leaving, 0.5 or
    // less hidden.
    static constexpr float kShown = 100.0f;
    static constexpr float kStruckOut = 25.0f;
    static constexpr float kHidden = 0.5f;

    // Makes the window-wide shortcut of one key of a shortcut group, null when the key has none. The
    // main window passes its shortcut manager's look-up in this form.
    using ShortcutSource = std::function<QShortcut*(const QString& group, const QString& key)>;

    explicit HDRAlgorithmBrowser(QWidget* parent);
    ~HDRAlgorithmBrowser() override;

    // The twelve shortcuts of the group "HDRAlgorithmBrowser"; nothing without a source.
    void createShortcuts(const ShortcutSource& source);
    // Shows the first min(n, 512) variants and hides the others.
    void setVariantCount(int n);
    // Variant `index`: packed 8-bit RGB, owned by the caller and kept alive while the window is open.
    void setVariant(const std::uint8_t* picture, unsigned index, int width, int height);
    void setNames(const QStringList& names);
    QString caption(int i) const { return i >= 0 && i < m_names.size() ? m_names.at(i) : QString(); }
    // The project reset closes the window: the caller leaves everything unchanged.
    void resetSelection();

    // Columns and rows of the grid for `visible` variants of landscape or portrait pictures.
    static void GridSize(int visible, bool landscape, int* columns, int* rows);

    // One frame moving as far as `intervalMs` milliseconds allow; the frame timer passes its interval.
    void renderFrame(float intervalMs);

    int variantCount() const { return m_iVariantCount; }
    // Variant i as handed over: the picture (null when empty) and its size.
    const std::uint8_t* variantPicture(int i) const { return m_variants[std::size_t(i)].picture; }
    QSize variantSize(int i) const
    {
        return QSize(m_variants[std::size_t(i)].width, m_variants[std::size_t(i)].height);
    }
    float weight(int i) const { return m_weights[std::size_t(i)]; }
    float growth(int i) const { return m_growth[std::size_t(i)]; }
    // Where variant i was drawn in the last frame; empty when it took no cell.
    QRect variantRect(int i) const { return m_rects[std::size_t(i)]; }
    int columns() const { return m_iColumns; }
    int rows() const { return m_iRows; }
    int viewWidth() const { return m_iWidth; }
    int viewHeight() const { return m_iHeight; }
    float zoom() const { return m_fZoom; }
    float targetZoom() const { return m_fTargetZoom; }
    float maxZoom() const { return m_fMaxZoom; }
    float targetCentreX() const { return m_fTargetX; }
    float targetCentreY() const { return m_fTargetY; }
    float frameInterval() const { return m_fFrameInterval; }
    // The variants a user can reach, in the order of the grid: those shown or struck out.
    std::vector<int> listedVariants() const;
    // The variant the keys act on: the one they moved to, else the one under the mouse, else the
    // current one.
    int keyVariant() const;
    // True while the keys, not the mouse, point at a variant.
    bool keyCursorShown() const { return m_iKeyCursor >= 0 && !m_pArea->mouseOnView(); }
    // Points the keys at variant i, and pans a zoomed view to it.
    void moveKeyCursorTo(int i);
    // Chooses variant i and closes, as a double click on it does.
    void chooseVariant(int i);
    algorithmviewQScrollArea* viewArea() const { return m_pArea; }
    algorithmviewQLabel* canvas() const { return m_pCanvas; }
    QPushButton* compressButton() const { return m_pCompressButton; }
    QPushButton* resetButton() const { return m_pResetButton; }
    QPushButton* exitButton() const { return m_pExitButton; }

    int m_iHoverVariant = -1;
    int m_iCurrentVariant = 0;
    int m_iSelection = -1;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void keyStep(qint32 dx, qint32 dy);
    void keyChoose();
    void keyMark();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SVariant
    {
        const std::uint8_t* picture = nullptr;
        int width = 0;
        int height = 0;
    };
    void clampTargets();
    void zoomBy(float step);
    void drawVariant(QPainter& painter, int i, int cell, int previousHover, int& hover);
    void drawCaption(QPainter& painter, const QString& text, const QRectF& box, int pointSize, float opacity,
                     const QColor& colour);

    algorithmviewQScrollArea* m_pArea = nullptr;
    algorithmviewQLabel* m_pCanvas = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    std::array<QShortcut*, 12> m_shortcuts{};

    std::array<SVariant, kMaxVariants> m_variants{};
    std::array<float, kMaxVariants> m_weights{};
    std::array<float, kMaxVariants> m_growth{};
    std::array<QRect, kMaxVariants> m_rects{};
    QStringList m_names;
    int m_iKeyCursor = -1;
    int m_iVariantCount = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fZoom = 1.0f;
    float m_fTargetZoom = 1.0f;
    float m_fCentreX = 0.5f;
    float m_fCentreY = 0.5f;
    float m_fTargetX = 0.5f;
    float m_fTargetY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.5f;
    float m_fMarginY = 0.5f;
    float m_fFrameInterval = 1.0f;
    unsigned int m_uBorderColour = 0;
};
