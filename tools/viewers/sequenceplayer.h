/*
 * Keeps the playback state, the current frame blend and the timer in one dialog, with child
 * widgets for the picture, the timeline and two control bars. The labels and the top controls hold
 * a pointer back to the player, through which they can reach its playback state and its images.
 * The images come from an installed callback that runs at each call of sequence(), so the dialog
 * has no image list of its own. The children's signals carry the same arguments as slots declared
 * here, which lets them be connected directly.
 */
#pragma once

// The sequence player: plays the images of the series as an animation with cross-fades, an optional
// weight-map view, three playback modes, a speed control and a film-strip timeline to scrub on.

#include "gui/baselabel.h"
#include "gui/dialog.h"
#include "gui/frames.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
namespace GUI
{
class CSlider;
}
class CSequencePlayer;

// The images the player shows, read afresh whenever it draws. The main window installs a source
// over its series; tests feed their own images.
struct SSequenceImage
{
    // These pointers are borrowed: the struct neither frees the buffers nor keeps them alive, so
    // whoever fills it has to keep them valid for as long as the returned sequence is in use.
    const std::uint16_t* image = nullptr;
    const std::uint16_t* weights = nullptr;
    const std::int16_t* corrections = nullptr;
    QString fileName;
};
struct SSequence
{
    // One size serves the whole sequence, since the single images carry no width or height of
    // their own.
    int width = 0;
    int height = 0;
    std::vector<SSequenceImage> images;
};
using SequenceSource = std::function<SSequence()>;

struct SSePlPlayback
{
    int mode = 0; // 0 ping-pong, 1 forward, 2 backward
    bool blend = true;
    // Zero lies below speedMin, so a freshly built struct holds no speed from the 0.2 to 500 range
    // until one is assigned.
    float speed = 0.0f;
    float direction = 1.0f;
    float position = 0.0f;
    float weight = 0.75f;
    float speedMin = 0.2f;
    float speedMax = 500.0f;
    float speedDefault = 0.0f;

    bool IsDefault() const;
    float RelFromSpeed(float s) const;
    float SpeedFromRel(float r) const;
};

struct SSePlFrameBlend
{
    // Both indices are unsigned: plain subtraction from frame 0 wraps to a huge value instead of
    // giving -1, so stepping back needs a test first.
    unsigned frameA = 0;
    unsigned frameB = 0;
    float fraction = 0.0f;
    float timeScale = 0.0f;
    unsigned steps = 0;
};

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePlTopControls(CSequencePlayer* player, QWidget* parent);
    QPushButton* blendButton() const { return m_pBlendButton; }
    GUI::CSlider* weightSlider() const { return m_pWeightSlider; }

signals:
    void SigUpdate(bool updateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool on);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pBlendButton = nullptr;
    GUI::CSlider* m_pWeightSlider = nullptr;
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(QWidget* parent);
    QPushButton* defaultsButton() const { return m_pDefaultsButton; }
    QPushButton* closeButton() const { return m_pCloseButton; }

private:
    QPushButton* m_pDefaultsButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceImageLabel(CSequencePlayer* player, QWidget* parent);
    void UpdateFrame();
    bool showsFileName() const { return m_bShowFileName; }

public slots:
    void OnShowFileName(bool show);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSequencePlayer* m_pPlayer;
    QRectF m_drawRect;
    std::vector<std::uint32_t> m_pixels;
    bool m_bShowFileName = false;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent);
    void UpdateStrip();
    bool isDragging() const { return m_bDragging; }
    // Starts out true, so a new label reports its strip as outdated before any update has been
    // requested.
    bool isStripDirty() const { return m_bStripDirty; }

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float rel);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    float RelativeX(float x) const;

    CSequencePlayer* m_pPlayer;
    QRectF m_drawRect;
    std::vector<std::uint32_t> m_pixels;
    bool m_bStripDirty = true;
    bool m_bDragging = false;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);
    ~CSequencePlayer() override;

    // Only stores the callback. Nothing is redrawn or reset here, so the new images show up when
    // sequence() is next called.
    void setSource(SequenceSource source) { m_source = std::move(source); }
    // Without a source the result is an empty sequence of size 0 x 0, because calling an empty
    // std::function would throw. With one, each call runs it again and two calls may return
    // different image counts, so take one result per operation and check indices against that same
    // result.
    SSequence sequence() const { return m_source ? m_source() : SSequence(); }

    void Reset();
    void UpdateControls();
    // One playback tick after dtMs milliseconds (the timer's work without the clock).
    void Advance(float dtMs);

    // Hands out a mutable reference: a change made through it triggers no redraw and no control
    // update by itself.
    SSePlPlayback& playback() { return m_playback; }
    const SSePlFrameBlend& frameBlend() const { return m_frame; }
    bool isPlaying() const { return m_bPlaying; }
    CSequenceImageLabel* imageLabel() const { return m_pImageLabel; }
    CSequenceTimelineLabel* timelineLabel() const { return m_pTimelineLabel; }
    CSePlTopControls* topControls() const { return m_pTopControls; }
    CSePlBottomControls* bottomControls() const { return m_pBottomControls; }
    QButtonGroup* modeGroup() const { return m_pModeGroup; }
    QPushButton* playButton() const { return m_pPlayButton; }
    HDRSlider* speedSlider() const { return m_pSpeedSlider; }
    QTimer* timer() const { return m_pTimer; }

public slots:
    void OnUpdate(bool updateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int id);
    void OnSpeedUpdated();
    void OnSequencePosRel(float rel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PrepareSequence();
    void FramePairFromPosition();
    void SetMode(int id);
    void Redraw();

    SequenceSource m_source;
    SSePlPlayback m_playback;
    SSePlFrameBlend m_frame;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fAccumulator = 0.0f;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_apModeButtons[3] = {};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;
};
