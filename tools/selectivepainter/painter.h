#pragma once

#include "document/rawadjust.h"
#include "engine/painter/stack.h"
#include "helper/imagebuffers.h"
#include "tools/selectivepainter/paintparam.h"

#include <QObject>
#include <QPoint>

class ISelectivePainterDialog;

// Turns brush strokes, colour or luminance picks, fills and mask-value picks on the view into changes
// of the selected mask, and computes the painted result. It owns the effect record: filled for the
// window's preview while the window is open, and left filled for the look run after it closed. While
// it exists it also hands its masks and pictures to the RAW lens geometry.
class CSePa_Painter : public QObject, public IPainterMaskBuffers
{
    Q_OBJECT
public:
    enum EMode
    {
        eNone = 0,
        eAdd = 1,
        eAddClip = 2,
        eSubtract = 3,
        eSubtractClip = 4,
        eSmooth = 5,
        ePick = 6,
        ePickFromMask = 7,
        eFill = 8,
    };
    enum EBlock
    {
        eNoBlock = 0,
        eDrawBlock = 1,
        ePickBlock = 2,
        ePickMaskBlock = 3,
        eFillBlock = 4,
    };

    // With a window the painter serves the RAW lens geometry until it is destroyed.
    explicit CSePa_Painter(ISelectivePainterDialog* dialog = nullptr, QObject* parent = nullptr);
    ~CSePa_Painter() override;
    void SetDialog(ISelectivePainterDialog* dialog);

    // Prepares for the current photo: a copy of the result image as the preview's target. Throws
    // CSePa_ExceptionMasksNotAvailable without ready masks and Helper::CExceptionInvalidImageMetric
    // without a series image and result image of one size.
    void Init(int calcFlags);
    // After the window closed: the record for the look run, no engine pick buffers, no copy.
    void Release();

    // Mode 0 also forgets the selected mask.
    void SetActive(int mode, int dataId);
    bool IsPaintMode() const;
    int GetMode() const { return m_iMode; }
    int GetBlockState() const { return m_iBlockState; }
    int GetSelectedDataId() const { return m_iSelectedDataId; }
    int GetCalcFlags() const { return m_iCalcFlags; }
    // The paint stamp in the paint modes, the other one otherwise.
    SSePa_BrushStamp& GetCurrentStamp();

    // Rebuilds the record from the masks; `internal` also binds the series image, the result image
    // and the copy (the window's preview).
    void PrepareData(bool internal);

    void BeginDrawBlock();
    void CommitBrush();
    // Whether anything was committed; recalculates the brush area after one brush, else everything.
    bool EndDrawBlock();
    void BeginPickBlock();
    void CreateMaskAtPos(const QPoint& position, bool preview);
    bool EndPickBlock();
    void BeginFillBlock();
    void Fill(const QPoint& position);
    bool EndFillBlock();
    // Only in the pick-from-mask mode.
    void BeginPickMaskBlock();
    // True (and SigStopPainting) only when a begun block ends.
    bool EndPickMaskBlock();
    void PickMask(const QPoint& position);

    // The brush under the mouse, rendered into the paint stamp (paint modes only).
    void UpdateBrushCursor(const QPoint& viewPosition, const QPoint& imagePosition);
    // Recomputes the preview: only the brush area for a valid stamp, else the whole image.
    void CalcResult(const SSePa_BrushStamp& stamp);
    // The console name of an engine result code.
    static const char* CalcResultName(int code);

    // The main window's current result image; an empty view without one.
    SImageView16 GetResultImageView() const;
    Helper::CRGB48Buffer& GetLookCopy() { return m_LookCopy; }

    void ResetEffectParams();
    SPEffectParams& GetEffectParams() { return m_EffectParams; }

    std::vector<SPainterMaskBuffer> OccupiedBuffers() override;
    void GeometryDone() override;

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int dataId, Helper::CMono16Buffer::SPixel value);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    // The selected mask when it holds pixels of a positive size, else null.
    Helper::CMono16Buffer* SelectedMaskPixels();
    SSePa_BrushSettings SelectedBrush();
    void FreeWorkBuffers();

    ISelectivePainterDialog* m_pDialog = nullptr;
    int m_iMode = eNone;
    int m_iBlockState = eNoBlock;
    bool m_bMaskWasInactive = false;
    int m_iCommitted = 0;
    int m_iCalcFlags = 0;
    int m_iSelectedDataId = -1;
    QPoint m_LastBrush{-1, -1};
    SPEffectParams m_EffectParams;
    SSePa_BrushStamp m_PaintStamp;
    SSePa_BrushStamp m_OtherStamp;
    Helper::CRGB48Buffer m_LookCopy;
    Helper::CARGB32Buffer m_Overlay;
};
