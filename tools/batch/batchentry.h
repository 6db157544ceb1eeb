#pragma once

// One entry of the batch list: an image file held as a series of one exposure, shown as a checkable
// group box with thumbnails, a preview of the batch look and a context menu. It carries the two
// computations of a processing run: the look result (16-bit RGB) and the merged image (32-bit float).

#include "document/exposureseries.h"
#include "gui/hdrexposurelabel.h"

#include <QGroupBox>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>
#include <vector>

class CPostProcessing;
class QAction;
class QLabel;
struct FIBITMAP;

// State the entries of one batch list share; created and owned by the batch window.
struct SBatchListState
{
    QLabel* hoverPopup = nullptr;
    QLabel* hoveredThumbnail = nullptr;
    bool menuOpen = false;
    // The presets-dock tile whose look the batch applies.
    int presetIndex = 0;
};

// What a calculation uses of the operator dock and the batch look, copied on the GUI thread before
// a run starts, so the run's thread reads no control and the user's later changes alter no result.
struct SBatchLookSnapshot
{
    QString kernel;
    std::vector<float> parameters; // the operator's parameter blocks, as CExposureSeries holds them
    std::shared_ptr<CPostProcessing> look;
};

// Why a calculation gave no result.
enum class EBatchFailure
{
    None,
    NotLoaded,
    OutOfMemory,
    MergeFailed,
    Stopped, // the session's end stopped the calculation on its way
};

// A thumbnail: its pixmap scaled into the label with the aspect kept, nothing else drawn.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT

public:
    explicit _HDRExposureLabel(QWidget* parent = nullptr);
    ~_HDRExposureLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT

public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kThumbnails = 15;

    HDRBatchExposureWidget(int browserMode, SBatchListState* shared, QWidget* parent = nullptr);
    ~HDRBatchExposureWidget() override;

    // Takes the exposure into the series; false (the exposure not taken) when the series did not grow.
    bool addExposure(CExposure* exposure);
    void refreshThumbnails();
    void updateTitle();
    // Shows the batch look of the series in the preview label (GUI thread).
    void updatePreview(bool applyOperator);
    void releaseSeries();
    void rebuildSourceList();
    VecSExp sourceList() const { return m_vecSourceList; }
    // The look result at full size: the process-wide main processing buffer, or null. The series'
    // full size afterwards is the result's size.
    const std::uint16_t* calcResultImage(const SBatchLookSnapshot& snapshot,
                                         EBatchFailure* failure = nullptr);
    // The merged image, three 32-bit floats per pixel, or null; the caller unloads it.
    FIBITMAP* calcHdrImage(const SBatchLookSnapshot& snapshot, EBatchFailure* failure = nullptr);

    CExposureSeries* series() const { return m_pSeries; }
    bool isWired() const { return m_bWired; }
    void setWired(bool wired) { m_bWired = wired; }
    _HDRExposureLabel* thumbnail(int i) const { return m_vecThumbnails.value(i); }
    HDRPreviewLabel* previewLabel() const { return m_pPreviewLabel; }
    QAction* menuAction(int i) const { return m_pActions[i]; }

signals:
    void openSeriesAsProject();
    void removeSeries();

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLabel* labelOfSender() const;
    void hidePopup();
    void applyOperatorSettings(const QString& kernel, const float* parameters);
    // Loads the source list into a fresh series; false (with the warning) when nothing loaded.
    bool loadForRun(const SBatchLookSnapshot& snapshot);
    // The look over the series at the current mode's size; false when there was nothing to run or
    // the run was stopped.
    bool runLook(CPostProcessing* look);

    QVarLengthArray<_HDRExposureLabel*, 256> m_vecThumbnails;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    VecSExp m_vecSourceList;
    QAction* m_pActions[3] = {};
    bool m_bWired = false;
    int m_iBrowserMode = 0;
    SBatchListState* m_pShared = nullptr;
};

// What the entries need of the operator dock, the presets dock and the options; the batch window's
// host answers it. Neutral until installed: no operator change, no look, automatic extension on.
class IBatchEntryHost
{
public:
    virtual ~IBatchEntryHost() = default;
    virtual QString operatorKernel() const { return QString(); }
    // Fills the operator's parameter blocks (as many floats as CExposureSeries::m_afHDRParams).
    virtual void operatorParameters(float* /*blocks*/) const {}
    // The look of the presets-dock tile, or null when there is none.
    virtual CPostProcessing* presetLook(int /*index*/) const { return nullptr; }
    virtual bool batchAutoAddExtension() const { return true; }
};
void SetBatchEntryHost(IBatchEntryHost* host);
IBatchEntryHost& BatchEntryHost();

// The snapshot of the current operator settings and of the look of the tile.
SBatchLookSnapshot TakeBatchLookSnapshot(int presetIndex);
