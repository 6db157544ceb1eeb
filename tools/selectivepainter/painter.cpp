/*
 * Turns brush strokes, picks and fills on the image into changes of the selected mask, then has
 * the engine recalculate the effects. SetActive picks the mode, and an edit runs as a block of
 * Begin, changes and End; calls that don't fit the current mode or block return early. In a stroke
 * UpdateBrushCursor has to run before CommitBrush, as it makes the stamp that is committed. After
 * an edit the End call leads to CalcResult, where PrepareData fills m_EffectParams from the masks
 * before the engine is called. Init must come first, since it makes the copy that PrepareData
 * checks.
 */
#include "tools/selectivepainter/painter.h"

#include "engine/core/defs.h"
#include "engine/masks/createmask.h"
#include "engine/masks/maskops.h"
#include "engine/painter/brush.h"
#include "engine/painter/maskpaint.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/maskdisplaycontrols.h"
#include "tools/selectivepainter/paintcontrols.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/painterhost.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using D = CSePa_MaskDescription;

float Map(float lower, float upper, float rel)
{
    return std::clamp(lower + (upper - lower) * rel, lower, upper);
}

} // namespace

const char* CSePa_Painter::CalcResultName(int code)
{
    switch (code)
    {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    default:
        return "___UNKNOWN___";
    }
}

namespace
{
// The right and bottom limits are exclusive: in an image 100 wide, x = 99 is inside and 100 isn't.
// The unset position (-1, -1) is outside any size.
bool Inside(const QPoint& p, int width, int height)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height;
}

// What a position of the record reads: the enabled mask of the position, else the never active
// stand-ins.
struct SPosition
{
    CSePa_MaskBuffer* mask = nullptr;
    const SSePa_MaskBufferParam* param = nullptr;
    const SSePa_ImageTextureParam* typeParam = nullptr;
};
} // namespace

CSePa_Painter::CSePa_Painter(ISelectivePainterDialog* dialog, QObject* parent) : QObject(parent)
{
    ResetEffectParams();
    SetDialog(dialog);
}

CSePa_Painter::~CSePa_Painter()
{
    // Another painter may have registered itself in the meantime; its registration must be left in
    // place.
    if (PainterMaskBuffers() == this) SetPainterMaskBuffers(nullptr);
    FreeWorkBuffers();
}

// A painter is registered as the supplier of mask buffers only while it has a dialog. The latest
// painter given one takes the place over.
void CSePa_Painter::SetDialog(ISelectivePainterDialog* dialog)
{
    m_pDialog = dialog;
    if (dialog)
        SetPainterMaskBuffers(this);
    else if (PainterMaskBuffers() == this)
        SetPainterMaskBuffers(nullptr);
}

void CSePa_Painter::FreeWorkBuffers()
{
    m_LookCopy.Destroy();
    m_Overlay.Destroy();
}

// All state is set back before the checks that may throw, so a failed Init leaves the painter
// idle, in no mode and without a work copy.
void CSePa_Painter::Init(int calcFlags)
{
    // Refills the record without image pointers before the buffers go, since an earlier internal
    // run may have left it pointing into m_LookCopy.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    FreeWorkBuffers();
    m_LastBrush = QPoint(-1, -1);
    m_iSelectedDataId = -1;
    m_iMode = eNone;
    m_iBlockState = eNoBlock;
    m_bMaskWasInactive = false;
    m_iCommitted = 0;
    m_PaintStamp.Clear();
    m_OtherStamp.Clear();
    ResetEffectParams();
    m_iCalcFlags = calcFlags;

    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks || !masks->IsReady()) throw CSePa_ExceptionMasksNotAvailable();
    int seriesWidth = 0, seriesHeight = 0, width = 0, height = 0;
    const std::uint16_t* series = SelectivePainterHost().getSeriesResult(seriesWidth, seriesHeight);
    const std::uint16_t* look = SelectivePainterHost().getResultImage(width, height);
    // The two host images are handed to the engine with one common size, so a difference between
    // them is refused here.
    if (!series || !look || width < 1 || height < 1 || seriesWidth != width || seriesHeight != height)
        throw Helper::CExceptionInvalidImageMetric();
    m_LookCopy.Create(QSize(width, height), Helper::eCP_ON_CREATE);
    std::memcpy(m_LookCopy.GetData(), look, static_cast<std::size_t>(m_LookCopy.ElementCount()) * 2);
}

void CSePa_Painter::Release()
{
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    FreeWorkBuffers();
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

// Rebuilds the whole record from the masks. With internal false it stops at masks and parameters;
// with true it also adds the images the calculation needs. m_EffectParams holds bare pointers into
// the mask buffers, so it has to be filled again after they change or are freed.
void CSePa_Painter::PrepareData(bool internal)
{
    ResetEffectParams();
    SPEffectParams& r = m_EffectParams;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    CSePa_ImageContainer* images = m_pDialog ? m_pDialog->GetImageContainer() : nullptr;
    if (masks && masks->IsCreated())
    {
        r.maskWidth = masks->GetSize().width();
        r.maskHeight = masks->GetSize().height();
    }
    static const SSePa_MaskBufferParam inactive;
    static const SSePa_ImageTextureParam cleared;
    auto position = [&](int type, int i)
    {
        SPosition p{nullptr, &inactive, &cleared};
        // Standard masks keep their id as position, so a disabled one leaves a gap. The other
        // types are packed: with ids 0 and 2 enabled, position 1 reads id 2, and position 2 gets
        // -1 and stays inactive.
        const int id = type == D::eStandard ? i : D::EnabledIds(type).value(i, -1);
        if (!masks || id < 0 || !D::sIsEnabled(type, id)) return p;
        const int index = D::ToIndex(type, id);
        p.mask = masks->MaskAt(type, index);
        if (p.mask) p.param = p.mask->GetParam();
        if (const SSePa_ImageTextureParam* t = masks->ParamAt(type, index)) p.typeParam = t;
        return p;
    };
    // The mask's samples only while it is switched on; the first use zero-fills them.
    auto samples = [](const SPosition& p) -> const std::uint16_t*
    { return p.param->bActive && p.mask ? p.mask->Pixels() : nullptr; };
    auto strength = [](const SPosition& p) { return std::clamp(p.param->fIntensityRel, 0.0f, 1.0f); };

    for (int i = 0; i < SP_STANDARD_LAYERS; ++i)
    {
        const SPosition p = position(D::eStandard, i);
        r.standardMask[i] = samples(p);
        r.standardActive[i] = p.param->bActive ? 1 : 0;
        r.standardIntensity[i] = strength(p);
    }
    for (int i = 0; i < SP_COLOR_FILTERS; ++i)
    {
        const SPosition p = position(D::eColorfilter, i);
        r.colorFilterMask[i] = samples(p);
        r.colorFilterActive[i] = p.param->bActive ? 1 : 0;
        r.colorFilterIntensity[i] = strength(p);
    }
    for (int i = 0; i < SP_COMPOSITES; ++i)
    {
        const SPosition p = position(D::eComposite, i);
        const SSePa_ImageTextureParam& t = *p.typeParam;
        r.compositeMask[i] = samples(p);
        if (p.param->bActive && images) r.compositeImage[i] = images->GetEngineImage(i).Pixels();
        r.compositeActive[i] = p.param->bActive ? 1 : 0;
        r.compositeIntensity[i] = strength(p);
        // At a slider position of 0.5 the zoom is 1.0, both scrolls are 0, and luminance and
        // aspect are 1.0.
        r.compositeZoom[i] = Map(0.5f, 1.5f, t.fCOM_ZoomRel);
        r.compositeScrollH[i] = Map(-1.0f, 1.0f, t.fCOM_ScrollHRel);
        r.compositeScrollV[i] = Map(-1.0f, 1.0f, t.fCOM_ScrollVRel);
        r.compositeTiling[i] = t.bCOM_Tiling ? 1 : 0;
        r.compositeLuminance[i] = Map(0.1f, 1.9f, t.fCOM_LuminanceRel);
        r.compositeContrast[i] = Map(0.0f, 1.0f, t.fCOM_ContrastRel);
        r.compositeSaturation[i] = Map(0.0f, 1.0f, t.fCOM_SaturationRel);
        r.compositeAutoAspect[i] = t.bCOM_AutoAspect ? 1 : 0;
        r.compositeAspect[i] = Map(0.1f, 1.9f, t.fCOM_AspectRel);
        r.compositeOriginalWidth[i] = t.iCOM_OriginalWidth;
        r.compositeOriginalHeight[i] = t.iCOM_OriginalHeight;
        r.compositeLayerMethod[i] = p.param->iLayerFX;
    }
    for (int i = 0; i < SP_TEXTURE_MASKS; ++i)
    {
        const SPosition p = position(D::eTexture, i);
        const SSePa_ImageTextureParam& t = *p.typeParam;
        r.textureMask[i] = samples(p);
        r.textureActive[i] = p.param->bActive ? 1 : 0;
        r.textureIntensity[i] = strength(p);
        r.textureSlot[i] = t.iTXT_TextureIdx;
        r.textureQuality[i] = t.iTXT_TextureQuality;
        // Some texture ranges are much wider: position 0.5 gives a scale of 10.5 and, further
        // down, a specularity of 128.5.
        r.textureScale[i] = Map(1.0f, 20.0f, t.fTXT_ScaleRel);
        r.textureScaleH[i] = Map(-1.0f, 1.0f, t.fTXT_ScaleHRel);
        r.textureScaleV[i] = Map(-1.0f, 1.0f, t.fTXT_ScaleVRel);
        r.texturePerspectiveH[i] = Map(-1.0f, 1.0f, t.fTXT_PerspectiveHRel);
        r.texturePerspectiveV[i] = Map(-1.0f, 1.0f, t.fTXT_PerspectiveVRel);
        r.textureOffsetH[i] = Map(-1.0f, 1.0f, t.fTXT_OffsetHRel);
        r.textureOffsetV[i] = Map(-1.0f, 1.0f, t.fTXT_OffsetVRel);
        r.textureLuminance[i] = Map(0.0f, 2.0f, t.fTXT_LuminanceRel);
        r.textureContrast[i] = Map(-1.0f, 1.0f, t.fTXT_ContrastRel);
        r.textureGammaR[i] = Map(0.0f, 1.0f, t.fTXT_GammaRRel);
        r.textureGammaG[i] = Map(0.0f, 1.0f, t.fTXT_GammaGRel);
        r.textureGammaB[i] = Map(0.0f, 1.0f, t.fTXT_GammaBRel);
        r.textureColorSource[i] = Map(0.0f, 1.0f, t.fTXT_ColorSourceRel);
        r.textureSpecularity[i] = Map(1.0f, 256.0f, t.fTXT_SpecularityRel);
        r.textureStructure[i] = Map(0.0f, 2.0f, t.fTXT_ImageStructureRel);
        r.textureDistortH[i] = Map(-1.0f, 1.0f, t.fTXT_DistortHRel);
        r.textureDistortV[i] = Map(-1.0f, 1.0f, t.fTXT_DistortVRel);
        r.textureLayerMethod[i] = p.param->iLayerFX;
    }

    if (!internal)
    {
        SePaLog(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
        return;
    }
    int seriesWidth = 0, seriesHeight = 0, width = 0, height = 0;
    const std::uint16_t* series = SelectivePainterHost().getSeriesResult(seriesWidth, seriesHeight);
    const std::uint16_t* look = SelectivePainterHost().getResultImage(width, height);
    // Checked again although Init did so, as the host may by now return images of another size. If
    // anything differs, the image fields stay as reset.
    if (series && look && width > 0 && height > 0 && seriesWidth == width && seriesHeight == height &&
        m_LookCopy.IsValidImageBuffer() && m_LookCopy.Size() == QSize(width, height))
    {
        r.reference = series;
        r.source = look;
        r.destination = m_LookCopy.GetData();
        r.imageWidth = m_LookCopy.Width();
        r.imageHeight = m_LookCopy.Height();
    }
    SePaLog(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
}

// Null covers the cases in which there is nothing to paint on: no dialog or container, no valid
// selection, or a buffer that isn't ready. A non-null result also proves that the dialog and
// container exist, so callers use them afterwards without another test.
Helper::CMono16Buffer* CSePa_Painter::SelectedMaskPixels()
{
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks || !masks->IsSelectionValid()) return nullptr;
    CSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelected());
    return mask.IsValidForTask() ? &mask : nullptr;
}

// Read from the panel at each use, so a slider moved during a stroke counts from the next call on.
// Without a panel a default record supplies the values.
SSePa_BrushSettings CSePa_Painter::SelectedBrush()
{
    CSePa_PaintControls* controls = m_pDialog ? m_pDialog->GetPaintControls() : nullptr;
    return controls ? controls->GetSelectedParam().GetBrushSettings() : CSePa_PaintParam().GetBrushSettings();
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsPaintMode()) return;
    SePaLog(QStringLiteral("CSePa_Painter::BeginDrawBlock()"));
    emit SigRestoreEditFocus();
    // An unset last position lets the first mark of the stroke through the distance test in
    // CommitBrush.
    m_LastBrush = QPoint(-1, -1);
    m_iCommitted = 0;
    m_iBlockState = eDrawBlock;
    m_bMaskWasInactive = false;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks) return;
    // Noted before anything is painted, as EndDrawBlock has to recalculate the whole image for a
    // mask that was off at the start.
    if (!masks->IsSelectedMaskActive())
    {
        SePaLog(QStringLiteral("CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled."));
        m_bMaskWasInactive = true;
    }
    // Called once per block and ahead of the first change to the mask, not once per brush mark.
    masks->PrepareUndo(true);
}

// Paints one mark at the stamp left by UpdateBrushCursor. The engine calls take no brush shape,
// only a position and the mask, so they depend on the shape last made there by
// MP_UI_CreateBrushShape.
void CSePa_Painter::CommitBrush()
{
    if (!IsPaintMode() || m_iBlockState != eDrawBlock) return;
    Helper::CMono16Buffer* mask = SelectedMaskPixels();
    if (!mask || !m_PaintStamp.IsValid()) return;
    const QPoint pos = m_PaintStamp.imagePos;
    if (m_LastBrush.x() >= 0 && m_LastBrush.y() >= 0)
    {
        // Marks closer than a quarter of the brush size are skipped, with that distance held to 1
        // to 5 pixels: size 12 gives 3, size 2 gives 1, size 100 gives 5. At 3, a move by (2, 2)
        // is 8 against 9 and is skipped, while (3, 0) paints. The minimum of 1 keeps a resting
        // cursor from painting the same spot twice.
        const int d = std::clamp(m_PaintStamp.iSize / 4, 1, 5);
        const int dx = pos.x() - m_LastBrush.x(), dy = pos.y() - m_LastBrush.y();
        if (dx * dx + dy * dy < d * d) return;
    }
    const SSePa_BrushSettings brush = SelectedBrush();
    // Opacity as a 16-bit mask value: 0.5 gives 32768. Only the two clip modes take it; for the
    // others opacity enters just through the brush shape.
    const int limit = std::clamp(static_cast<int>(std::lround(65535.0f * brush.fOpacity)), 0, 65535);
    const int w = mask->Width(), h = mask->Height();
    std::uint16_t* data = mask->GetData();
    switch (m_iMode)
    {
    case eAdd:
        MP_UI_PaintMaskAdd(pos.x(), pos.y(), w, h, data);
        break;
    case eAddClip:
        MP_UI_PaintMaskAddClip(pos.x(), pos.y(), w, h, data, limit);
        break;
    case eSubtract:
        MP_UI_PaintMaskSubtract(pos.x(), pos.y(), w, h, data);
        break;
    case eSubtractClip:
        MP_UI_PaintMaskSubtractClip(pos.x(), pos.y(), w, h, data, limit);
        break;
    default:
        MP_UI_PaintMaskSmooth(pos.x(), pos.y(), w, h, data);
        break;
    }
    m_pDialog->GetMaskContainer()->CommitSelectedMask(m_PaintStamp);
    ++m_iCommitted;
    // Set only after a mark is painted, so short moves add up until they reach the distance.
    m_LastBrush = pos;
}

// Returns whether the stroke painted anything; a click that left no mark costs no calculation.
bool CSePa_Painter::EndDrawBlock()
{
    if (!IsPaintMode() || m_iBlockState != eDrawBlock) return false;
    SePaLog(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.")
                .arg(m_iCommitted));
    const bool committed = m_iCommitted != 0;
    if (committed)
    {
        if (CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr)
            masks->RefreshMaskDisplay();
        // A single mark on a mask that was already on changes no more than the brush area, so the
        // stamp limits the work. Several marks lie in different places, and a mask that was off
        // can bring in its earlier content anywhere, so both need the whole image.
        if (m_bMaskWasInactive || m_iCommitted > 1)
            CalcResult(SSePa_BrushStamp());
        else
            CalcResult(m_PaintStamp);
    }
    m_iBlockState = eNoBlock;
    return committed;
}

void CSePa_Painter::BeginPickBlock()
{
    if (m_iMode != ePick) return;
    SePaLog(QStringLiteral("CSePa_Painter::BeginPickBlock()"));
    emit SigRestoreEditFocus();
    m_iBlockState = ePickBlock;
    m_bMaskWasInactive = false;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks) return;
    if (!masks->IsSelectedMaskActive())
    {
        SePaLog(QStringLiteral("CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled."));
        m_bMaskWasInactive = true;
    }
    masks->PrepareUndo(true);
}

// The preview writes into the overlay mask and needs no open block; the real pick writes into the
// selected mask and counts only between BeginPickBlock and EndPickBlock.
void CSePa_Painter::CreateMaskAtPos(const QPoint& position, bool preview)
{
    if (m_iMode != ePick) return;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks) return;
    Helper::CMono16Buffer* mask = nullptr;
    if (preview)
        mask = masks->GetOverlayMask().IsValidForTask() ? &masks->GetOverlayMask() : nullptr;
    else if (m_iBlockState == ePickBlock)
        mask = SelectedMaskPixels();
    int width = 0, height = 0;
    const std::uint16_t* look = SelectivePainterHost().getResultImage(width, height);
    if (!mask || !look || width < 1 || height < 1) return;
    if (!Inside(position, width, height))
    {
        // Takes away the preview of the last position once the cursor has left the image.
        if (preview) masks->ClearOverlayMask();
        return;
    }
    const SSePa_BrushSettings brush = SelectedBrush();
    MP_UI_CreateMaskAtPos(brush.iPickSource == 1 ? 1 : 0, preview ? 0 : 1, position.x(), position.y(),
                          mask->Width(), mask->Height(), mask->GetData(), look, brush.fTolerance);
    if (preview)
        masks->ShowOverlayMask();
    else
        masks->CommitSelectedMask(SSePa_BrushStamp());
}

bool CSePa_Painter::EndPickBlock()
{
    if (m_iMode != ePick || m_iBlockState != ePickBlock) return false;
    SePaLog(QStringLiteral("CSePa_Painter::EndPickBlock()"));
    // A pick can change the mask anywhere, so no brush area is given.
    CalcResult(SSePa_BrushStamp());
    m_iBlockState = eNoBlock;
    return true;
}

void CSePa_Painter::BeginFillBlock()
{
    if (m_iMode != eFill) return;
    SePaLog(QStringLiteral("CSePa_Painter::BeginFillBlock()"));
    emit SigRestoreEditFocus();
    m_iBlockState = eFillBlock;
    m_bMaskWasInactive = false;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    if (!masks) return;
    if (!masks->IsSelectedMaskActive())
    {
        SePaLog(QStringLiteral("CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled."));
        m_bMaskWasInactive = true;
    }
    masks->PrepareUndo(true);
}

void CSePa_Painter::Fill(const QPoint& position)
{
    if (m_iMode != eFill || m_iBlockState != eFillBlock) return;
    Helper::CMono16Buffer* mask = SelectedMaskPixels();
    int width = 0, height = 0;
    const std::uint16_t* look = SelectivePainterHost().getResultImage(width, height);
    if (!mask || !look) return;
    const SSePa_BrushSettings brush = SelectedBrush();
    // Here opacity is the only brush setting that counts; it goes to the engine on the 16-bit
    // scale used in CommitBrush.
    const int limit = std::clamp(static_cast<int>(std::lround(65535.0f * brush.fOpacity)), 0, 65535);
    if (!Inside(position, width, height))
    {
        SePaLog(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    MP_UI_FillMaskAtPos(position.x(), position.y(), mask->Width(), mask->Height(), mask->GetData(), limit);
    m_pDialog->GetMaskContainer()->CommitSelectedMask(SSePa_BrushStamp());
}

bool CSePa_Painter::EndFillBlock()
{
    if (m_iMode != eFill || m_iBlockState != eFillBlock) return false;
    SePaLog(QStringLiteral("CSePa_Painter::EndFillBlock()"));
    CalcResult(SSePa_BrushStamp());
    m_iBlockState = eNoBlock;
    return true;
}

// This block only reads the mask, so it takes no undo step.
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
    // The block is closed before the signal, so a slot that changes the mode finds no block open.
    m_iBlockState = eNoBlock;
    emit SigStopPainting();
    return true;
}

void CSePa_Painter::PickMask(const QPoint& position)
{
    if (m_iMode != ePickFromMask || m_iBlockState != ePickMaskBlock) return;
    Helper::CMono16Buffer* mask = SelectedMaskPixels();
    if (!mask || !Inside(position, mask->Width(), mask->Height())) return;
    const Helper::CMono16Buffer::SPixel value = mask->GetPixel(position);
    SePaLog(QStringLiteral("CSePa_Painter::PickMask() -> Pos: %1 / %2 -> Data: %3")
                .arg(position.x())
                .arg(position.y())
                .arg(value.value));
    emit SigPixelPicked(m_iSelectedDataId, value);
}

// Builds the stamp that holds the brush picture and also feeds CommitBrush. The stamp is cleared
// first, so every early return leaves it empty and CommitBrush then paints nothing.
void CSePa_Painter::UpdateBrushCursor(const QPoint& viewPosition, const QPoint& imagePosition)
{
    m_PaintStamp.Clear();
    if (!IsPaintMode()) return;
    int width = 0, height = 0;
    const std::uint16_t* look = SelectivePainterHost().getResultImage(width, height);
    if (!look || !Inside(imagePosition, width, height)) return;
    const SSePa_BrushSettings brush = SelectedBrush();
    MP_UI_CreateBrushShape(brush.iBrushShapeMode, imagePosition.x(), imagePosition.y(), width, height, look,
                           brush.fBrushSizeRel, brush.fOpacity, brush.fEdgeDetect, brush.fSoftness);
    const std::uint16_t* shape = MP_UI_GetBrushShapeBuffer();
    if (!shape) return;
    // Made on first use and kept, as its size doesn't depend on the brush; FreeWorkBuffers drops
    // it.
    if (!m_Overlay.IsValidImageBuffer())
        m_Overlay.Create(QSize(kSePaBrushSide, kSePaBrushSide), Helper::eCP_ON_CREATE);
    CSePa_MaskDisplayControls* display = m_pDialog ? m_pDialog->GetMaskDisplayControls() : nullptr;
    const QColor colour = display ? display->GetMaskColor() : CSePa_MaskDisplayControls::GetMaskColor(3);
    MP_MT_RenderMaskOverlay(kSePaBrushSide, kSePaBrushSide, 0, 0, kSePaBrushSide, kSePaBrushSide,
                            kSePaBrushSide, kSePaBrushSide, shape, m_Overlay.GetData(), 1, 0.25f,
                            colour.red(), colour.green(), colour.blue());
    // The QImage borrows the overlay's memory and copies nothing, with four bytes per pixel in
    // each row. Its pixels hold only while m_Overlay is neither freed nor rendered into again.
    const QImage picture(reinterpret_cast<const uchar*>(m_Overlay.GetData()), kSePaBrushSide, kSePaBrushSide,
                         kSePaBrushSide * 4, QImage::Format_ARGB32);
    m_PaintStamp.Set(viewPosition, imagePosition, brush.iBrushSize, brush.fBrushSizeRel, picture);
}

void CSePa_Painter::CalcResult(const SSePa_BrushStamp& stamp)
{
    const bool area = stamp.IsValid();
    if (IsPaintMode())
        SePaLog(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                    .arg(area ? QStringLiteral("Yes") : QStringLiteral("No")));
    PrepareData(true);
    // Set after PrepareData, which resets these fields. Without an area the centre is -1 and the
    // size 0.
    m_EffectParams.workCentreX = area ? stamp.imagePos.x() : -1;
    m_EffectParams.workCentreY = area ? stamp.imagePos.y() : -1;
    m_EffectParams.brushSize = area ? stamp.fSizeRel : 0.0f;
    const int code = MP_UI_CalcSPEffects(&m_EffectParams, m_iCalcFlags);
    SePaLog(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1")
                .arg(QLatin1String(CalcResultName(code))));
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
    // Centre and size are taken from a cleared stamp, so that a fresh record names no brush area.
    SSePa_BrushStamp cleared;
    cleared.Clear();
    m_EffectParams = SPEffectParams();
    m_EffectParams.workCentreX = cleared.imagePos.x();
    m_EffectParams.workCentreY = cleared.imagePos.y();
    m_EffectParams.brushSize = cleared.fSizeRel;
    for (int& index : m_EffectParams.textureSlot)
        index = -1;
}

// The entries point straight into the masks and images without owning them. Of the masks, only
// standard, composite and colour filter ones are listed.
std::vector<SPainterMaskBuffer> CSePa_Painter::OccupiedBuffers()
{
    std::vector<SPainterMaskBuffer> buffers;
    CSePa_MaskContainer* masks = m_pDialog ? m_pDialog->GetMaskContainer() : nullptr;
    CSePa_ImageContainer* images = m_pDialog ? m_pDialog->GetImageContainer() : nullptr;
    auto add = [&](SPainterMaskBuffer::EKind kind, int index, auto* buffer)
    {
        if (!buffer || !buffer->GetParam()->bOccupied || !buffer->IsValidForTask()) return;
        buffers.push_back({kind, index, buffer->GetData(), buffer->Width(), buffer->Height()});
    };
    if (masks && masks->IsCreated())
    {
        for (int i = 0; i < SP_STANDARD_LAYERS; ++i)
            add(SPainterMaskBuffer::eEffectMask, i, masks->MaskAt(D::eStandard, i));
        for (int i = 0; i < SP_COMPOSITES; ++i)
            add(SPainterMaskBuffer::eCompositeMask, i, masks->MaskAt(D::eComposite, i));
        for (int i = 0; i < SP_COLOR_FILTERS; ++i)
            add(SPainterMaskBuffer::eColorFilterMask, i, masks->MaskAt(D::eColorfilter, i));
    }
    if (images && images->IsCreated())
        for (int i = 0; i < CSePa_ImageContainer::kImageCount; ++i)
            add(SPainterMaskBuffer::eComposite, i, &images->ImageAt(i));
    return buffers;
}

// Fills the record anew at the end, because sizes and sample pointers taken before a change of
// geometry may no longer fit the buffers.
void CSePa_Painter::GeometryDone()
{
    CSePa_ImageContainer* images = m_pDialog ? m_pDialog->GetImageContainer() : nullptr;
    if (images && images->IsCreated()) images->GetCheckerboard().SetCheckerboard();
    PrepareData(false);
}
