#pragma once

#include "engine/painter/stack.h"
#include "helper/imagebuffers.h"
#include "tools/selectivepainter/paintparam.h"

#include <QObject>

// The painter object's state: the mode, the pick-from-mask block, the selected mask, the brush
// stamps and the effect record handed to the engine.
class CSePa_Painter : public QObject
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
        ePickMaskBlock = 3,
        eFillBlock = 4,
    };

    explicit CSePa_Painter(QObject* parent = nullptr);

    // Mode 0 also forgets the selected mask.
    void SetActive(int mode, int dataId);
    bool IsPaintMode() const;
    int GetMode() const { return m_iMode; }
    int GetBlockState() const { return m_iBlockState; }
    int GetSelectedDataId() const { return m_iSelectedDataId; }
    // The paint stamp in the paint modes, the other one otherwise.
    SSePa_BrushStamp& GetCurrentStamp();

    // Only in the pick-from-mask mode.
    void BeginPickMaskBlock();
    // True (and SigStopPainting) only when a begun block ends.
    bool EndPickMaskBlock();

    // The main window's current result image; an empty view without one.
    SImageView16 GetResultImageView() const;

    void ResetEffectParams();
    SPEffectParams& GetEffectParams() { return m_EffectParams; }

signals:
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    int m_iMode = eNone;
    int m_iBlockState = eNoBlock;
    int m_iSelectedDataId = -1;
    SSePa_BrushStamp m_PaintStamp;
    SSePa_BrushStamp m_OtherStamp;
    SPEffectParams m_EffectParams;
};
