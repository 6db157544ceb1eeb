// The texture panel of the mask column: a texture of the texture database laid over the photo through
// the selected texture mask, with its scale, perspective, placement and tone.
#include "gui/cslider.h"
#include "gui/pushbuttons.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/thumbnail.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <span>
#include <utility>

namespace
{
using D = CSePa_MaskDescription;
using Param = SSePa_ImageTextureParam;

// These strings hold only the stop list of a Qt style sheet gradient, with positions from 0 to 1;
// the code that uses them must supply the gradient function around it.
const char* const kG1 = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// The gaps between stops shrink steadily, 0.18, 0.14, 0.12 and so on down to 0.05, so the stripes
// get narrower towards the right end.
const char* const kG5 =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 "
    "#3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, "
    "stop:0.95 #bfbfbf, stop:1 #3f3f3f";
// Mirrored around 0.5. The stop pairs 0.24/0.25 and 0.75/0.76 lie so close together that the tint
// changes there almost as an edge.
const char* const kG6 = "stop:0 #3f2f2f, stop:0.24 #bfafaf, stop:0.25 #afbfaf, stop:0.5 #3f4f3f, stop:0.75 "
                        "#afbfaf, stop:0.76 #bfafaf, stop:1 #3f2f2f";
const char* const kG7 = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";
const char* const kG8 = "stop:0 #2f2f2f, stop:1 #dfdfdf";
const char* const kG9 = "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef";
// This and the next two serve the GammaR, GammaG and GammaB rows: each ends on the right in a tint
// of its own channel and starts on the left in the opposite tint.
const char* const kG10 = "stop:0 #5fafaf, stop:1 #af5f5f";
const char* const kG11 = "stop:0 #af5faf, stop:1 #5faf5f";
const char* const kG12 = "stop:0 #afaf5f, stop:1 #5f5faf";
// Four sections of a quarter each run from reddish through greenish to bluish, and each section is
// more saturated than the one before. Stops 0.001 apart, such as 0.249 and 0.25, make the section
// borders hard.
const char* const kG13 =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 "
    "#7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, "
    "stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kG14 = "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef";
// Nine flat bands: each colour is given twice, at the start and the end of its band, and the next
// band begins 0.001 later, so nothing blends visibly. The greys step alternately darker and
// lighter, further from the middle grey each time.
const char* const kG15 =
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 "
    "#8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, "
    "stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 "
    "#afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf";

using SSliderRow = CSePa_MaskControls::SPanelSliderRow;

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal
// unchanged. The tables are static data, so they must hold the source text and be translated when
// it is displayed. The context has to stay "CSePa_MaskControls" for the lookup to match.
#define SEPA_TR(text) QT_TRANSLATE_NOOP("CSePa_MaskControls", text)

// Each row pairs a pointer to a parameter member with the handler that writes this same member, as
// fTXT_ScaleRel goes with TXT_OnScale. CreateTexturePanel builds the sliders from the tables and
// RefreshTexturePanel goes through them again, so a new slider needs a row here and a handler
// below. If the pair does not match, moving the slider changes a different parameter from the one
// it shows.
const SSliderRow kScale[] = {
    {SEPA_TR("Scale"), "-", "+", kG1, SEPA_TR("tooltip Selective Painter Window Texture Scale"),
     &Param::fTXT_ScaleRel, &CSePa_MaskControls::TXT_OnScale, 0},
    {SEPA_TR("ScaleH"), "-", "+", kG5, SEPA_TR("tooltip Selective Painter Window Texture ScaleH"),
     &Param::fTXT_ScaleHRel, &CSePa_MaskControls::TXT_OnScaleH, 0},
    {SEPA_TR("ScaleV"), "-", "+", kG5, SEPA_TR("tooltip Selective Painter Window Texture ScaleV"),
     &Param::fTXT_ScaleVRel, &CSePa_MaskControls::TXT_OnScaleV, 0},
};

// The order matters: CreateTexturePanel takes row i of this table together with row i of its own
// button table, so horizontal must stay first and vertical second.
const SSliderRow kPerspective[] = {
    {SEPA_TR("PerspectiveH"), SEPA_TR("Links"), SEPA_TR("Rechts"), kG6,
     SEPA_TR("tooltip Selective Painter Window Texture PerspectiveH"), &Param::fTXT_PerspectiveHRel,
     &CSePa_MaskControls::TXT_OnPerspectiveH, 0},
    {SEPA_TR("PerspectiveV"), SEPA_TR("Oben"), SEPA_TR("Unten"), kG6,
     SEPA_TR("tooltip Selective Painter Window Texture PerspectiveV"), &Param::fTXT_PerspectiveVRel,
     &CSePa_MaskControls::TXT_OnPerspectiveV, 0},
};

const SSliderRow kOffset[] = {
    {SEPA_TR("OffsetH"), "-", "+", kG7, SEPA_TR("tooltip Selective Painter Window Texture OffsetH"),
     &Param::fTXT_OffsetHRel, &CSePa_MaskControls::TXT_OnOffsetH, 0},
    {SEPA_TR("OffsetV"), "-", "+", kG7, SEPA_TR("tooltip Selective Painter Window Texture OffsetV"),
     &Param::fTXT_OffsetVRel, &CSePa_MaskControls::TXT_OnOffsetV, 0},
};

// Tone and surface: enabled together, after the offsets.
const SSliderRow kSurface[] = {
    {SEPA_TR("Luminance"), "-", "+", kG8, SEPA_TR("tooltip Selective Painter Window Texture Luminance"),
     &Param::fTXT_LuminanceRel, &CSePa_MaskControls::TXT_OnLuminance, 20},
    {SEPA_TR("Contrast"), "-", "+", kG9, SEPA_TR("tooltip Selective Painter Window Texture Contrast"),
     &Param::fTXT_ContrastRel, &CSePa_MaskControls::TXT_OnContrast, 0},
    {SEPA_TR("GammaR"), "-", "+", kG10, SEPA_TR("tooltip Selective Painter Window Texture GammaR"),
     &Param::fTXT_GammaRRel, &CSePa_MaskControls::TXT_OnGammaR, 0},
    {SEPA_TR("GammaG"), "-", "+", kG11, SEPA_TR("tooltip Selective Painter Window Texture GammaG"),
     &Param::fTXT_GammaGRel, &CSePa_MaskControls::TXT_OnGammaG, 0},
    {SEPA_TR("GammaB"), "-", "+", kG12, SEPA_TR("tooltip Selective Painter Window Texture GammaB"),
     &Param::fTXT_GammaBRel, &CSePa_MaskControls::TXT_OnGammaB, 0},
    {SEPA_TR("Color source"), "-", "+", kG13,
     SEPA_TR("tooltip Selective Painter Window Texture Color source"), &Param::fTXT_ColorSourceRel,
     &CSePa_MaskControls::TXT_OnColorSource, 0},
    {SEPA_TR("Specularity"), "-", "+", kG14, SEPA_TR("tooltip Selective Painter Window Texture Specularity"),
     &Param::fTXT_SpecularityRel, &CSePa_MaskControls::TXT_OnSpecularity, 20},
    {SEPA_TR("Image structure"), "-", "+", kG15,
     SEPA_TR("tooltip Selective Painter Window Texture Image Structure"), &Param::fTXT_ImageStructureRel,
     &CSePa_MaskControls::TXT_OnImageStructure, 0},
    {SEPA_TR("Distortion horizontal"), "-", "+", kG1,
     SEPA_TR("tooltip Selective Painter Window Texture Distortion Horizontal"), &Param::fTXT_DistortHRel,
     &CSePa_MaskControls::TXT_OnDistortH, 0},
    {SEPA_TR("Distortion vertical"), "-", "+", kG1,
     SEPA_TR("tooltip Selective Painter Window Texture Distortion Vertical"), &Param::fTXT_DistortVRel,
     &CSePa_MaskControls::TXT_OnDistortV, 0},
};

#undef SEPA_TR
} // namespace

// Builds the panel from top to bottom in the order of the calls. It also fills the button and
// thumbnail members that RefreshTexturePanel uses without a null check, so it must run before the
// first refresh.
void CSePa_MaskControls::CreateTexturePanel(QVBoxLayout* layout)
{
    m_pTXTThumbnail = new CSePa_Thumbnail(1, this);
    m_pTXTThumbnail->SetThumbnailSize(QSize(151, 151));
    m_pTXTThumbnail->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Texture Selector"));
    layout->addWidget(m_pTXTThumbnail, 0, Qt::AlignHCenter);
    connect(m_pTXTThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);

    AddPanelSliders(layout, kScale);
    layout->addSpacing(20);

    // Describes the two buttons beside one perspective slider. The last two fields are addresses
    // of members of this object, so the loop can store the new buttons where RefreshTexturePanel
    // looks for them.
    struct SPerspectiveRow
    {
        const char* pickIcon;
        const char* pickTooltip;
        void (CSePa_MaskControls::*pick)(bool);
        const char* helperIcon;
        const char* helperTooltip;
        void (CSePa_MaskControls::*helper)(bool);
        GUI::CPushButton** pickButton;
        GUI::CPushButton** helperButton;
    };
    const SPerspectiveRow rows[] = {
        {"SP_PickVerHorizon",
         QT_TRANSLATE_NOOP("CSePa_MaskControls",
                           "tooltip Selective Painter Window Texture Pick PerspectiveH"),
         &CSePa_MaskControls::TXT_OnPickPerspectiveH, "SP_ShowVerHorizon",
         QT_TRANSLATE_NOOP("CSePa_MaskControls",
                           "tooltip Selective Painter Window Texture Pick PerspectiveH Helper"),
         &CSePa_MaskControls::TXT_OnPickPerspectiveHelperH, &m_pTXTPickH, &m_pTXTHelperH},
        {"SP_PickHorHorizon",
         QT_TRANSLATE_NOOP("CSePa_MaskControls",
                           "tooltip Selective Painter Window Texture Pick PerspectiveV"),
         &CSePa_MaskControls::TXT_OnPickPerspectiveV, "SP_ShowHorHorizon",
         QT_TRANSLATE_NOOP("CSePa_MaskControls",
                           "tooltip Selective Painter Window Texture Pick PerspectiveV Helper"),
         &CSePa_MaskControls::TXT_OnPickPerspectiveHelperV, &m_pTXTPickV, &m_pTXTHelperV},
    };
    // The bound 2 must match the row count of both rows and kPerspective.
    for (int i = 0; i < 2; ++i)
    {
        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        layout->addLayout(row);
        GUI::CPushButton* pick = MakePanelButton(rows[i].pickIcon, rows[i].pickTooltip, true);
        GUI::CPushButton* helper = MakePanelButton(rows[i].helperIcon, rows[i].helperTooltip, true);
        row->addWidget(pick, 0, Qt::AlignLeft);
        row->addSpacing(15);
        // The slider gets a column of its own between the buttons, because AddPanelSliders is
        // handed a vertical layout here as in the other calls.
        auto* column = new QVBoxLayout();
        row->addLayout(column);
        // A span of length one, so only the slider of this direction lands between its two
        // buttons, not the whole table.
        AddPanelSliders(column, std::span<const SSliderRow>(&kPerspective[i], 1));
        row->addSpacing(15);
        row->addWidget(helper, 0, Qt::AlignRight);
        // toggled also fires when code changes the checked state, not just on a user's click; this
        // is why RefreshTexturePanel blocks the signals while it sets these buttons.
        connect(pick, &QPushButton::toggled, this, rows[i].pick);
        connect(helper, &QPushButton::toggled, this, rows[i].helper);
        *rows[i].pickButton = pick;
        *rows[i].helperButton = helper;
    }
    AddPanelSliders(layout, kOffset);
    AddPanelSliders(layout, kSurface);
    AddDefaultsButton(layout, &m_pTXTDefaults);
}

// The slider handlers from here to TXT_OnColorSource take no value; they only tell SetTypeValue
// which member is meant. That member must be the one named in the handler's table row.
void CSePa_MaskControls::TXT_OnScale()
{
    SetTypeValue(&Param::fTXT_ScaleRel);
}

void CSePa_MaskControls::TXT_OnScaleH()
{
    SetTypeValue(&Param::fTXT_ScaleHRel);
}

void CSePa_MaskControls::TXT_OnScaleV()
{
    SetTypeValue(&Param::fTXT_ScaleVRel);
}

void CSePa_MaskControls::TXT_OnOffsetH()
{
    SetTypeValue(&Param::fTXT_OffsetHRel);
}

void CSePa_MaskControls::TXT_OnOffsetV()
{
    SetTypeValue(&Param::fTXT_OffsetVRel);
}

// The two perspective handlers write a log line first; the other slider handlers here do not.
void CSePa_MaskControls::TXT_OnPerspectiveH()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveH()"));
    SetTypeValue(&Param::fTXT_PerspectiveHRel);
}

void CSePa_MaskControls::TXT_OnPerspectiveV()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveV()"));
    SetTypeValue(&Param::fTXT_PerspectiveVRel);
}

void CSePa_MaskControls::TXT_OnSpecularity()
{
    SetTypeValue(&Param::fTXT_SpecularityRel);
}

void CSePa_MaskControls::TXT_OnLuminance()
{
    SetTypeValue(&Param::fTXT_LuminanceRel);
}

void CSePa_MaskControls::TXT_OnContrast()
{
    SetTypeValue(&Param::fTXT_ContrastRel);
}

void CSePa_MaskControls::TXT_OnGammaR()
{
    SetTypeValue(&Param::fTXT_GammaRRel);
}

void CSePa_MaskControls::TXT_OnGammaG()
{
    SetTypeValue(&Param::fTXT_GammaGRel);
}

void CSePa_MaskControls::TXT_OnGammaB()
{
    SetTypeValue(&Param::fTXT_GammaBRel);
}

void CSePa_MaskControls::TXT_OnImageStructure()
{
    SetTypeValue(&Param::fTXT_ImageStructureRel);
}

void CSePa_MaskControls::TXT_OnDistortH()
{
    SetTypeValue(&Param::fTXT_DistortHRel);
}

void CSePa_MaskControls::TXT_OnDistortV()
{
    SetTypeValue(&Param::fTXT_DistortVRel);
}

void CSePa_MaskControls::TXT_OnColorSource()
{
    SetTypeValue(&Param::fTXT_ColorSourceRel);
}

// Takes over a newly chosen texture. The index is stored before CalcResult and the signal, so both
// already work with the new texture. There is no range check: a negative index is stored too, and
// the panel then treats the mask as having no texture.
void CSePa_MaskControls::TXT_OnSelect(int index)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(index));
    SelectedTypeParam().iTXT_TextureIdx = index;
    CalcResult();
    emit SigUpdate(17);
}

// Changes nothing itself; it sends out the current index, which is negative while no texture is
// chosen.
void CSePa_MaskControls::TXT_OnTextureClicked()
{
    emit SigSelectTexture(SelectedTypeParam().iTXT_TextureIdx);
}

// Prepares the thumbnail content that RefreshTexturePanel later puts on the button. The content is
// reset first, so every early return below leaves the default content instead of the texture of
// the mask selected before.
void CSePa_MaskControls::UpdateTextureParam()
{
    m_TXTThumbnailState = SSePa_ThumbnailContent();
    const CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    // The container must exist and be ready before the selection is asked for; otherwise the index
    // becomes -1 and the method ends with the reset content.
    const int index = masks && masks->IsReady() ? SelectedIndexOfType(D::eTexture) : -1;
    if (index < 0) return;
    const SSePa_ImageTextureParam& t = SelectedTypeParam();
    // A texture parameter carries the key id eTexture + 1. Any other id means that the texture
    // fields do not belong to a texture mask, so they are not read.
    if (t.key.iId != D::eTexture + 1) return;
    SePaLog(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (t.iTXT_TextureIdx < 0) return;
    m_TXTThumbnailState = SSePa_ThumbnailContent(t.iTXT_TextureIdx, false, false);
    // Tells the next RefreshTexturePanel that the button does not show this content yet.
    m_bTXTThumbnailApplied = false;
}

// Brings the whole panel in line with the selected mask m and its texture parameters t: thumbnail,
// sliders, perspective buttons and the defaults button. It reads the state prepared by
// UpdateTextureParam, so that method has to run first when the selection or the texture changes.
void CSePa_MaskControls::RefreshTexturePanel(const SSePa_MaskBufferParam& m, const SSePa_ImageTextureParam& t)
{
    // The empty thumbnail is set on every refresh, but a texture only once after each
    // UpdateTextureParam; the flag keeps repeated refreshes from setting the same texture again.
    if (m_TXTThumbnailState.iTextureIdx < 0)
    {
        m_pTXTThumbnail->SetEmpty();
        m_pTXTThumbnail->UpdateIcon();
    }
    else if (!m_bTXTThumbnailApplied)
    {
        m_pTXTThumbnail->SetTexture(m_TXTThumbnailState);
        m_bTXTThumbnailApplied = true;
    }

    // Index 0 is a valid texture, hence >= 0. The thumbnail depends on the mask alone, because it
    // is the way to choose a first texture: with an active mask and index -1 it can be clicked
    // while the sliders stay disabled.
    const bool e = m.bActive && t.iTXT_TextureIdx >= 0;
    m_pTXTThumbnail->setEnabled(m.bActive);
    // The tables have different lengths and so different array types; as spans they fit into one
    // loop.
    for (std::span<const SSliderRow> rows :
         {std::span<const SSliderRow>(kScale), std::span<const SSliderRow>(kPerspective),
          std::span<const SSliderRow>(kOffset), std::span<const SSliderRow>(kSurface)})
        RefreshPanelSliders(rows, t, e);

    // Without an owner or an image there is no room, so the helper buttons end up disabled.
    const CSePa_Image* view = m_pOwner ? m_pOwner->GetImage() : nullptr;
    // The guides need room: an image shown at 300 pixels or less on its shorter side has none.
    const bool room = view && view->IsLargeEnoughForGuides();
    const CSePa_CentralControls* central = m_pOwner ? m_pOwner->GetCentralControls() : nullptr;
    // Without central controls the mode counts as 0 and both pick buttons are unchecked. As one
    // number cannot be 1 and 2 at once, at most one of them is ever checked here.
    const int pickMode = central ? central->GetPickMode() : 0;
    const std::pair<GUI::CPushButton*, bool> states[] = {
        {m_pTXTPickH, pickMode == 1},
        {m_pTXTPickV, pickMode == 2},
        {m_pTXTHelperH, m_bShowGuidesH},
        {m_pTXTHelperV, m_bShowGuidesV},
    };
    for (const auto& [button, checked] : states)
    {
        // setChecked would emit toggled and run the pick or helper handlers as if the user had
        // pressed the button. The earlier blocking state is put back afterwards rather than plain
        // false, so a block set by a caller survives.
        const bool blocked = button->blockSignals(true);
        button->setChecked(checked);
        button->blockSignals(blocked);
    }
    m_pTXTPickH->setEnabled(e);
    m_pTXTPickV->setEnabled(e);
    // Only the helper buttons depend on the room for guides; picking stays possible in a small
    // image.
    m_pTXTHelperH->setEnabled(e && room);
    m_pTXTHelperV->setEnabled(e && room);
    // Compared with a newly built parameter set, so the button is enabled only while there is
    // something to reset.
    m_pTXTDefaults->setEnabled(e && t.DiffersFrom(SSePa_ImageTextureParam(0, -1)));
}
