#pragma once

// The history browser: a modal carousel of the history's image or project entries, narrowed by a
// search text and a days-back choice, from which a double click on a thumbnail picks an entry for
// the main window to reopen.

#include "gui/canvaslabel.h"
#include "gui/hdrdialogs.h"

#include <QImage>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <array>

class QPushButton;
class QShortcut;
class QTimer;
class ShortcutManager;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// The view's area: reports presses, drags (as the distance moved since the last move), double clicks
// and the wheel, and remembers where the mouse was last seen.
class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent = nullptr);

    int mouseX() const { return m_iMouseX; }
    int mouseY() const { return m_iMouseY; }

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_iMouseX = 0;
    int m_iMouseY = 0;
    int m_iPreviousX = 0;
    int m_iPreviousY = 0;
    bool m_bDragging = false;
};

// The canvas of this window.
class historyviewQLabel : public GUI::CCanvasLabel
{
    Q_OBJECT
public:
    using GUI::CCanvasLabel::CCanvasLabel;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kThumbnailSlots = 500;
    // Kinds of entries; the "Bilder" button shows the images, "Projekte" the projects.
    enum EKind
    {
        eIMAGES = 0,
        ePROJECTS = 1
    };

    explicit HDRHistoryView(QWidget* parent);
    ~HDRHistoryView() override;

    // The six navigation shortcuts of the group "HistoryViewer"; nothing without a manager.
    void createShortcuts(ShortcutManager* manager);
    // A new entry of that kind arrived: the next filtering starts at the newest entry.
    void markNewEntry(bool isProject);
    // The entry chosen by a double click, empty when the dialog closed without a choice.
    QString selectedEntry() const { return m_sSelectedEntry; }

    // One frame of the carousel, moving as far as `intervalMs` milliseconds allow; the frame timer
    // passes the measured interval.
    void renderFrame(float intervalMs);

    // Thumbnail cache of 500 slots: the slot holding the path (the highest, -1 for none), the slot
    // that holds it after loading it when needed, and emptying it.
    int findThumbnail(const QString& path) const;
    int loadThumbnail(const QString& path);
    void clearThumbnailCache();
    const QImage& cachedThumbnail(int slot) const { return m_thumbnails[std::size_t(slot)]; }

    int viewWidth() const { return m_iWidth; }
    int viewHeight() const { return m_iHeight; }
    float frameInterval() const { return m_fFrameInterval; }
    EKind currentKind() const;
    const QStringList& filteredEntries(EKind kind) const { return m_filtered[kind]; }
    float displayedPosition(EKind kind) const { return m_fPosition[kind]; }
    float targetPosition(EKind kind) const { return m_fTarget[kind]; }
    void setDisplayedPosition(EKind kind, float position) { m_fPosition[kind] = position; }
    void setTargetPosition(EKind kind, float position) { m_fTarget[kind] = position; }
    QString hoveredEntry() const { return m_sHoveredEntry; }

    GUI::CLineEdit* searchField() const { return m_pSearch; }
    QPushButton* imageButton() const { return m_pImageButton; }
    QPushButton* projectButton() const { return m_pProjectButton; }
    GUI::CComboBox* daysBackBox() const { return m_pDaysBack; }
    QPushButton* automaticButton() const { return m_pAutomaticButton; }
    QPushButton* clearButton() const { return m_pClearButton; }
    QPushButton* exitButton() const { return m_pExitButton; }
    historyviewQScrollArea* viewArea() const { return m_pArea; }
    historyviewQLabel* canvas() const { return m_pCanvas; }

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The caption of an entry, read once while the mouse stays on it.
    struct SCaption
    {
        QString entry;
        QString name;
        int width = -1;
        int height = -1;
        QString camera;
        QString added;
    };
    void clampTargets();
    // Target position of the current kind, and the current kind's last index.
    float& target() { return m_fTarget[currentKind()]; }
    void drawThumbnails(QImage& frame, double position, const QStringList& entries, int& hoveredIndex,
                        QString& hovered);
    void drawCaption(QImage& frame, int hoveredIndex, int count, const QString& hovered);
    void drawPositionBar(QImage& frame, double position, int count);

    GUI::CLineEdit* m_pSearch = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBack = nullptr;
    historyviewQScrollArea* m_pArea = nullptr;
    historyviewQLabel* m_pCanvas = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    std::array<QShortcut*, 6> m_shortcuts{};

    std::array<QStringList, 2> m_all;
    std::array<QStringList, 2> m_filtered;
    std::array<QImage, kThumbnailSlots> m_thumbnails;
    std::array<QString, kThumbnailSlots> m_thumbnailPaths;
    int m_iReplaceSlot = 0;
    QString m_sHoveredEntry;
    QString m_sSelectedEntry;
    QString m_sLastCaption;
    float m_fCaptionOpacity = 0.0f;
    SCaption m_caption;
    float m_fSweepPhase = 0.01f;
    QTimer* m_pFrameTimer = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::array<float, 2> m_fPosition{-1.0f, -1.0f};
    std::array<float, 2> m_fLastIndex{-1.0f, -1.0f};
    std::array<float, 2> m_fTarget{0.0f, 0.0f};
    // Where a press moves the target along the position bar; nothing before the first frame.
    int m_iBandLeft = 2147483647;
    int m_iBandTop = 2147483647;
    int m_iBandRight = 0;
    int m_iBandBottom = 0;
    float m_fFrameInterval = 1.0f;
};
