#pragma once

// The RAW preview's calculation side: a label that develops one image of the series with a copy
// of the RAW values on a worker thread, shows a spinner and a progress ring meanwhile and then the
// developed picture. At most one preview calculation runs in the whole module.

#include "document/rawmoduledata.h"
#include "gui/baselabel.h"
#include "helper/imagebuffers.h"

#include <QThread>
#include <QTimer>

#include <cstdint>

class QPainter;

// A reference to RGB48 samples (rows packed); it owns nothing.
struct SRawModulePreviewBuffer
{
    std::uint16_t* data = nullptr;
    int width = 0;
    int height = 0;
};

struct SRawModuleCalcJob
{
    SRawModulePreviewBuffer source;
    SRawModulePreviewBuffer target;
    SRawModuleData values;
};

// What a label needs of the RAW dialog: the input capture while it calculates, and the options'
// preview mode (develop the preview-size image rather than the full one).
class IRawModuleLabelOwner
{
public:
    virtual ~IRawModuleLabelOwner() = default;
    // False while another capture (a pick) holds the input. The receiver (a pick's view) still
    // gets the mouse; null for a calculation, during which nothing does.
    virtual bool BeginCapture(QObject* receiver) = 0;
    virtual void EndCapture() = 0;
    virtual bool PreviewMode() const = 0;
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job);

protected:
    void run() override;

private:
    SRawModulePreviewBuffer m_source;
    SRawModulePreviewBuffer m_target;
    SRawModuleData m_values;
};

// The module's running preview thread, nullptr when none.
CRawModuleCalcThread* RawModulePreviewThread();
// True while a preview calculation runs; the main window waits for it before it changes the series.
bool IsRawPreviewRunning();
// Blocks until the running preview calculation (if any) has ended.
void WaitForRawPreview();

// The module's display scratch buffers: developed pixels of the large preview and of the
// thumbnails, and the ARGB32 conversion of what is shown.
Helper::CGrowingBuffer<std::uint16_t>& RawPreviewDisplayBuffer();
Helper::CGrowingBuffer<std::uint16_t>& RawThumbnailDisplayBuffer();
Helper::CGrowingBuffer<std::uint32_t>& RawArgbDisplayBuffer();

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, IRawModuleLabelOwner* owner, bool small);
    ~CRawModuleLabel() override;

    virtual Helper::CGrowingBuffer<std::uint16_t>& DisplayBuffer() = 0;
    virtual void OnBufferShown(const SRawModulePreviewBuffer& buffer) = 0;

    // Starts a request: the spinner shows after 500 ms unless the result came first.
    void Request();
    void Calculate(int exposure, const SRawModuleData& values);
    void StartCalcThread(const SRawModuleCalcJob& job);
    void ShowBuffer(const SRawModulePreviewBuffer& buffer);
    void PaintProgressRing(QPainter& painter, int radius);

    bool IsRunning() const { return m_bRunning; }
    bool IsThreadOwner() const { return m_bThreadOwner; }
    bool IsSpinnerVisible() const { return m_bSpinnerVisible; }
    int SpinnerIndex() const { return m_iSpinnerIndex; }
    int ExposureIndex() const { return m_iExposure; }
    int ShownBuffer() const { return m_iShownBuffer; }
    const SRawModulePreviewBuffer& Target() const { return m_target; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The spinner (and, for the large label, the progress ring) while a calculation is pending.
    void PaintSpinner(QPainter& painter);

    IRawModuleLabelOwner* m_pOwner;
    bool m_bSmall;
    bool m_bRunning = false;
    bool m_bThreadOwner = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerIndex = 0;
    int m_iExposure = -1;
    int m_iShownBuffer = 0; // 0 nothing, 1 source, 2 developed
    SRawModulePreviewBuffer m_source;
    SRawModulePreviewBuffer m_target;
    QTimer m_delay;
    QTimer m_tick;
};

// A thumbnail of the exposure list, developed in place at thumbnail size.
class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    CRawModuleExposureLabel(QWidget* parent, IRawModuleLabelOwner* owner, int boxExposure);
    Helper::CGrowingBuffer<std::uint16_t>& DisplayBuffer() override { return RawThumbnailDisplayBuffer(); }
    void OnBufferShown(const SRawModulePreviewBuffer&) override {}
    // Starts a request when asked; a running request is calculated only while the label is visible.
    void Refresh(bool recalculate, const SRawModuleData& values);
    void SetExposure(int index) { m_iBoxExposure = index; }
    // Drops a pending request and what was shown; only while no calculation of it runs.
    void ResetCalculation();
    // The selection frame of its box.
    void SetFramed(bool framed);
    bool IsFramed() const { return m_bFramed; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iBoxExposure;
    bool m_bFramed = false;
};
