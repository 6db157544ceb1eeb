#include "tools/selectivepainter/painter.h"

#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painterhost.h"

CSePa_Painter::CSePa_Painter(QObject* parent) : QObject(parent)
{
    ResetEffectParams();
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    SePaLog(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
    m_iMode = mode;
    m_iSelectedDataId = mode == eNone ? -1 : dataId;
}

bool CSePa_Painter::IsPaintMode() const
{
    return m_iMode >= eAdd && m_iMode <= eSmooth;
}

SSePa_BrushStamp& CSePa_Painter::GetCurrentStamp()
{
    return IsPaintMode() ? m_PaintStamp : m_OtherStamp;
}

void CSePa_Painter::BeginPickMaskBlock()
{
    if (m_iMode != ePickFromMask) return;
    SePaLog(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlockState = ePickMaskBlock;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (m_iMode != ePickFromMask || m_iBlockState != ePickMaskBlock) return false;
    SePaLog(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    m_iBlockState = eNoBlock;
    emit SigStopPainting();
    return true;
}

SImageView16 CSePa_Painter::GetResultImageView() const
{
    int width = 0, height = 0;
    std::uint16_t* pixels = SelectivePainterHost().getResultImage(width, height);
    SImageView16 view;
    if (pixels && width > 0 && height > 0) view.Init(pixels, QSize(width, height));
    return view;
}

void CSePa_Painter::ResetEffectParams()
{
    SSePa_BrushStamp cleared;
    cleared.Clear();
    m_EffectParams = SPEffectParams();
    m_EffectParams.workCentreX = cleared.imagePos.x();
    m_EffectParams.workCentreY = cleared.imagePos.y();
    m_EffectParams.brushSize = cleared.fSizeRel;
    for (int& index : m_EffectParams.textureSlot)
        index = -1;
}
