// The composite-picture panel of the mask column: a picture file blended into the photo through the
// selected composite mask, with its placement and tone.
#include "engine/core/defs.h"
#include "gui/cslider.h"
#include "gui/pushbuttons.h"
#include "helper/exceptions.h"
#include "helper/imagebuffers.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/thumbnail.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstring>
#include <exception>
#include <new>
#include <span>
#include <utility>

namespace
{
using D = CSePa_MaskDescription;
using Param = SSePa_ImageTextureParam;

// Stop lists in Qt style sheet gradient syntax. The placement rows share kG1; the tone rows use
// kG2, kG3 and kG4 in that order.
const char* const kG1 = "stop:0 #3f3f3f, stop:1 #bfbfbf";
const char* const kG2 = "stop:0 #2f2f2f, stop:1 #cfcfcf";
// Each pair of stops 0.001 apart makes a hard edge, giving five flat grey bands instead of a
// smooth run.
const char* const kG3 =
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 "
    "#8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, "
    "stop:1.0 #afafaf";
const char* const kG4 = "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f";

using SSliderRow = CSePa_MaskControls::SPanelSliderRow;

// Each row ties a caption, end labels, gradient and tooltip to one parameter field and its slot.
// The same table builds the sliders and refreshes them later, so a row added here takes part in
// both. QT_TRANSLATE_NOOP only marks a text for translation; the lookup has to happen at run time
// in the same context.
const SSliderRow kPlacement[] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"), "-", "+", kG1,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"),
     &Param::fCOM_AspectRel, &CSePa_MaskControls::COM_OnAspect, 0},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"), "-", "+", kG1,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"),
     &Param::fCOM_ZoomRel, &CSePa_MaskControls::COM_OnZoom, 0},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"), "-", "+", kG1,
     QT_TRANSLATE_NOOP("CSePa_MaskControls",
                       "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     &Param::fCOM_ScrollHRel, &CSePa_MaskControls::COM_OnScrollH, 0},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"), "-", "+", kG1,
     QT_TRANSLATE_NOOP("CSePa_MaskControls",
                       "tooltip Selective Painter Window Composite Image Scroll Vertical"),
     &Param::fCOM_ScrollVRel, &CSePa_MaskControls::COM_OnScrollV, 0},
};

const SSliderRow kTone[] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"), kG2,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
     &Param::fCOM_LuminanceRel, &CSePa_MaskControls::COM_OnLuminance, 20},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"), kG3,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Contrast"),
     &Param::fCOM_ContrastRel, &CSePa_MaskControls::COM_OnContrast, 0},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Saturation"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "grau"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "bunt"), kG4,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Saturation"),
     &Param::fCOM_SaturationRel, &CSePa_MaskControls::COM_OnSaturation, 0},
};

// Covers both a missing buffer and one that is not ready, so callers need one test before touching
// its pixels.
bool HasPicture(const CSePa_ImageBuffer* picture)
{
    return picture && picture->IsValidForTask();
}
} // namespace

// Builds the thumbnail, the button row, both slider groups and the defaults button.
// RefreshCompositePanel uses these widgets without null checks, so this must have run before the
// first refresh.
void CSePa_MaskControls::CreateCompositePanel(QVBoxLayout* layout)
{
    m_pCOMThumbnail = new CSePa_Thumbnail(1, this);
    m_pCOMThumbnail->SetThumbnailSize(QSize(202, 151));
    m_pCOMThumbnail->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Selector"));
    layout->addWidget(m_pCOMThumbnail, 0, Qt::AlignHCenter);
    connect(m_pCOMThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // The last argument is true for the two buttons whose slots read isChecked, and false for the
    // flips, which act once per click.
    m_pCOMTiling = MakePanelButton(
        "SP_Tiling",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Tiling"),
        true);
    m_pCOMAutoAspect =
        MakePanelButton("SP_AspectLock",
                        QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                          "tooltip Selective Painter Window Composite Image Auto Aspect"),
                        true);
    m_pCOMFlipX = MakePanelButton(
        "SP_ComposingMirror",
        QT_TRANSLATE_NOOP("CSePa_MaskControls",
                          "tooltip Selective Painter Window Composite Image Flip Horizontally"),
        false);
    m_pCOMFlipY =
        MakePanelButton("SP_ComposingFlip",
                        QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                          "tooltip Selective Painter Window Composite Image Flip Vertically"),
                        false);
    row->addWidget(m_pCOMTiling);
    row->addWidget(m_pCOMAutoAspect);
    row->addSpacing(13);
    row->addWidget(m_pCOMFlipX);
    row->addWidget(m_pCOMFlipY);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(m_pCOMTiling, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pCOMAutoAspect, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pCOMFlipX, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pCOMFlipY, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);

    AddPanelSliders(layout, kPlacement);
    AddPanelSliders(layout, kTone);
    AddDefaultsButton(layout, &m_pCOMDefaults);
}

// Like the other slider slots, this one names just its field. The slot and the field must match
// the pair in the slider table, or moving one slider would change another value.
void CSePa_MaskControls::COM_OnZoom()
{
    SetTypeValue(&Param::fCOM_ZoomRel);
}

void CSePa_MaskControls::COM_OnScrollH()
{
    SetTypeValue(&Param::fCOM_ScrollHRel);
}

void CSePa_MaskControls::COM_OnScrollV()
{
    SetTypeValue(&Param::fCOM_ScrollVRel);
}

void CSePa_MaskControls::COM_OnLuminance()
{
    SetTypeValue(&Param::fCOM_LuminanceRel);
}

void CSePa_MaskControls::COM_OnContrast()
{
    SetTypeValue(&Param::fCOM_ContrastRel);
}

void CSePa_MaskControls::COM_OnSaturation()
{
    SetTypeValue(&Param::fCOM_SaturationRel);
}

void CSePa_MaskControls::COM_OnAspect()
{
    SetTypeValue(&Param::fCOM_AspectRel);
}

void CSePa_MaskControls::COM_OnTiling()
{
    // The parameter is stored first, then the result is calculated, then listeners are told; in
    // another order they would see the old result.
    SelectedTypeParam().bCOM_Tiling = m_pCOMTiling->isChecked();
    CalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    SelectedTypeParam().bCOM_AutoAspect = m_pCOMAutoAspect->isChecked();
    CalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // A cancelled dialog, no selected composite mask and a failed load all end here, without
    // recalculation or signal.
    if (!LoadImage()) return;
    CalcResult();
    emit SigUpdate(17);
}

// Returns true only after pixels, path and original size were all replaced. The picture is
// requested at the size of the mask's existing buffer, so that buffer is filled in place and keeps
// its dimensions.
bool CSePa_MaskControls::LoadImage()
{
    const int index = SelectedIndexOfType(D::eComposite);
    if (index < 0) return false;
    const QString path = SelectivePainterHost().getOpenImageFileName();
    if (path.isEmpty()) return false;
    CSePa_ImageBuffer* picture = GetImage(index);
    if (!HasPicture(picture)) return false;

    // Loaded aside first: a failed load leaves the previous picture, path and size as they were, so
    // the panel and the project never point at a picture that is not there.
    Helper::CRGB48Buffer loaded;
    int result = MP_OUTOFMEMORY;
    int width = 0, height = 0;
    try
    {
        // The buffer may start uncleared because its content is copied only after a successful
        // load.
        loaded.Create(picture->Size(), Helper::eCP_NO_CLEAR);
        result = SelectivePainterHost().loadImageToRGB48Buffer(path, picture->Width(), picture->Height(),
                                                               loaded.GetData(), &width, &height, true);
    }
    catch (const std::bad_alloc&)
    {
        // Running out of memory becomes an ordinary result code, so it takes the same logged
        // failure path as a load error instead of leaving the slot as an exception.
        result = MP_OUTOFMEMORY;
    }
    SSePa_ImageTextureParam& t = SelectedTypeParam();
    if (result == MP_SUCCESS)
    {
        // Three 16-bit samples per pixel, with no row padding. The cast comes first so the product
        // is computed in size_t: 4000 x 3000 gives 36,000,000 samples, or 72,000,000 bytes.
        const std::size_t samples = static_cast<std::size_t>(picture->Width()) * picture->Height() * 3;
        std::memcpy(picture->GetData(), loaded.GetData(), samples * sizeof(std::uint16_t));
        picture->GetParam()->bOccupied = true;
        // A non-empty path is what UpdateImageParam and RefreshCompositePanel take as the sign
        // that a picture is loaded.
        t.strCOM_ImagePath = path;
        t.iCOM_OriginalWidth = width;
        t.iCOM_OriginalHeight = height;
        SePaLog(QStringLiteral("CSePa_MaskControls::LoadImage() -> Size: %1 / %2   File: %3")
                    .arg(width)
                    .arg(height)
                    .arg(path));
        return true;
    }
    SePaLog(QStringLiteral("CSePa_MaskControls::LoadImage() -> %1")
                .arg(QString::fromLatin1(SePaResultName(result))));
    return false;
}

// Replaces just the buffer's content with the checkerboard. The stored path and original size are
// not changed here, and neither a recalculation nor a signal follows.
void CSePa_MaskControls::RemoveImage()
{
    const int index = SelectedIndexOfType(D::eComposite);
    if (index < 0) return;
    CSePa_ImageBuffer* picture = GetImage(index);
    if (!HasPicture(picture)) return;
    SePaLog(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    picture->SetCheckerboard();
}

void CSePa_MaskControls::COM_OnImageFlipX()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()"));
    FlipSelectedImage(true);
}

// Recalculates with a default brush stamp, as the change comes from a parameter or picture and not
// from a stroke. Without an owner or painter it does nothing.
void CSePa_MaskControls::CalcResult()
{
    if (CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr)
        painter->CalcResult(SSePa_BrushStamp());
}

// The result points into the owner's container, which keeps ownership, and is null without a
// container. The index is not checked here; callers in this panel reject negative ones first.
CSePa_ImageBuffer* CSePa_MaskControls::GetImage(int index)
{
    CSePa_ImageContainer* pictures = m_pOwner ? m_pOwner->GetImageContainer() : nullptr;
    return pictures ? &pictures->GetImage(index) : nullptr;
}

void CSePa_MaskControls::MirrorImage(int index)
{
    if (CSePa_ImageContainer* pictures = m_pOwner ? m_pOwner->GetImageContainer() : nullptr)
        pictures->Mirror(index);
}

void CSePa_MaskControls::FlipImage(int index)
{
    if (CSePa_ImageContainer* pictures = m_pOwner ? m_pOwner->GetImageContainer() : nullptr)
        pictures->Flip(index);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    FlipSelectedImage(false);
}

// Both flip buttons end here: true mirrors, false flips. Without a selected composite mask nothing
// happens.
void CSePa_MaskControls::FlipSelectedImage(bool mirror)
{
    const int index = SelectedIndexOfType(D::eComposite);
    if (index < 0) return;
    try
    {
        if (mirror)
            MirrorImage(index);
        else
            FlipImage(index);
        // Inside the try block because an exception must not leave a slot through Qt's event loop.
        // After an error the message is shown and no update signal is sent.
        CalcResult();
    }
    catch (const std::exception& error)
    {
        ShowCriticalError(error);
        return;
    }
    emit SigUpdate(17);
}

void CSePa_MaskControls::UpdateImageParam()
{
    // Reset first, so that every early return below leaves an empty state and the panel shows no
    // outdated picture.
    m_COMThumbnailState = SSePa_ThumbnailContent();
    const CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    const int index = masks && masks->IsReady() ? SelectedIndexOfType(D::eComposite) : -1;
    if (index < 0) return;
    const SSePa_ImageTextureParam& t = SelectedTypeParam();
    // Parameter ids lie one above the mask type; a parameter belonging to another type has no
    // composite picture to show.
    if (t.key.iId != D::eComposite + 1) return;
    SePaLog(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    // The buffer can be valid without a loaded file, so the path decides and not the pixels.
    if (t.strCOM_ImagePath.isEmpty()) return;
    CSePa_ImageBuffer* picture = GetImage(index);
    SImageView16 view;
    if (HasPicture(picture)) view.Init(picture->GetData(), picture->Size());
    m_COMThumbnailState = SSePa_ThumbnailContent(view);
    // Makes the next RefreshCompositePanel pass the picture on. The early returns can leave the
    // flag alone, since an empty state is handled there before the flag is looked at.
    m_bCOMThumbnailApplied = false;
}

// Brings the widgets in line with the selected mask and its parameters. The thumbnail picture is
// set once per UpdateImageParam, so frequent refreshes, such as those during slider moves, do not
// set it again.
void CSePa_MaskControls::RefreshCompositePanel(const SSePa_MaskBufferParam& m,
                                               const SSePa_ImageTextureParam& t)
{
    if (!m_COMThumbnailState.view.IsValid())
    {
        m_pCOMThumbnail->SetEmpty();
        m_pCOMThumbnail->UpdateIcon();
    }
    else if (!m_bCOMThumbnailApplied)
    {
        m_pCOMThumbnail->SetPicture(m_COMThumbnailState);
        m_bCOMThumbnailApplied = true;
    }

    // An active mask alone is not enough: placement and tone have nothing to act on until a
    // picture is loaded.
    const bool e = m.bActive && !t.strCOM_ImagePath.isEmpty();
    RefreshPanelSliders(kPlacement, t, e);
    RefreshPanelSliders(kTone, t, e);
    // Auto aspect takes the picture's own proportions; the slider keeps its value for later.
    GetPanelSlider(&Param::fCOM_AspectRel)->setEnabled(e && !t.bCOM_AutoAspect);
    for (const auto& [button, on] :
         {std::pair{m_pCOMTiling, t.bCOM_Tiling}, std::pair{m_pCOMAutoAspect, t.bCOM_AutoAspect}})
    {
        // Setting the stored state must not look like a user's change to listeners. The previous
        // blocking state is put back, so a block set outside this loop survives.
        const bool blocked = button->blockSignals(true);
        button->setChecked(on);
        button->blockSignals(blocked);
    }
    // Depends on the mask alone, because clicking the thumbnail is how the first picture gets
    // loaded.
    m_pCOMThumbnail->setEnabled(m.bActive);
    for (GUI::CPushButton* button : {m_pCOMTiling, m_pCOMAutoAspect, m_pCOMFlipX, m_pCOMFlipY})
        button->setEnabled(e);
    // Compared against a freshly built parameter set, so the button is enabled only when there is
    // something to reset.
    m_pCOMDefaults->setEnabled(e && t.DiffersFrom(SSePa_ImageTextureParam(0, -1)));
}
