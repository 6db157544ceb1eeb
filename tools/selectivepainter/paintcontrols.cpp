/*
 * Builds the panel of mode buttons, shape buttons and sliders, and keeps one record of brush
 * values per mask, so that the shape buttons and sliders edit the record of the selected mask. A
 * change by the user goes into that record, or for a mode button into the painter, and SigUpdate
 * then reports flags to its listeners. In the other direction UpdateFromParam copies the record
 * into the controls, and UpdateVisibility picks those that the painter's current mode uses. The
 * records sit in one flat list ordered by mask type, with a spare at the end for lookups that
 * match no mask.
 */
#include "tools/selectivepainter/paintcontrols.h"

#include "gui/accessibility.h"
#include "gui/buttongroup.h"
#include "gui/cslider.h"
#include "gui/hidecapsule.h"
#include "gui/pushbuttons.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/settings/shortcutmanager.h"

#include "engine/masks/maskops.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace
{
// The position of an entry in kModeButtons is the button's id in the mode group, so the order of
// the table also fixes the order of the action names in SetUpShortcuts.
struct SModeButton
{
    const char* icon;
    const char* tooltip;
    // What a screen reader calls the button, which shows only its icon.
    const char* name;
    // Passed to CSePa_Painter::SetActive as it stands. UpdateVisibility tests the same numbers: 1
    // to 5 are brush modes, 6 picks and 8 fills.
    int mode;
    quint32 flags;
    int spacerAfter;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves them untranslated; the lookup
// comes when the buttons are made. The context has to stay CSePa_PaintControls in both places, or
// the translation isn't found and the source text shows.
const SModeButton kModeButtons[CSePa_PaintControls::kModeButtonCount] = {
    {"SP_paint_add",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Malen"), 1, 4, 0},
    {"SP_paint_add_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Malen bis zur Grenze"), 2, 4, 10},
    {"SP_paint_sub",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Radieren"), 3, 4, 0},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Radieren bis zur Grenze"), 4, 4, 10},
    {"SP_paint_smooth",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Glätten"), 5, 4, 10},
    {"SP_create_mask",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske aus einer Farbe"), 6, 8, 0},
    {"SP_fill_mask",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Füllen"), 8, 0, 0},
};

// Default brush set of a mask: red eyes and beauty for standard masks 12 and 13, the composite set
// for composite masks, the standard set otherwise.
SSePa_PaintValues DefaultsOf(int type, int index)
{
    if (type == CSePa_MaskDescription::eStandard && index == 12) return SSePa_PaintValues::RedEyesDefaults();
    if (type == CSePa_MaskDescription::eStandard && index == 13) return SSePa_PaintValues::BeautyDefaults();
    if (type == CSePa_MaskDescription::eComposite) return SSePa_PaintValues::CompositeDefaults();
    return SSePa_PaintValues::StandardDefaults();
}

const char* const kGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// The two buttons of each mode capsule: brush mode, then pick mode.
const struct
{
    // The array index serves three ends: which capsule holds the pair, the button's id in both
    // groups, and the stored choice, where 1 means ray casting for the brush and luminance for the
    // pick.
    const char* brushIcon;
    const char* brushTooltip;
    const char* brushName;
    const char* pickIcon;
    const char* pickTooltip;
    const char* pickName;
} kModeCapsules[2] = {
    {"SP_mode_fill",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Pinselform Fläche"), "SP_create_fromcolor",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Auswahl nach Farbe")},
    {"SP_mode_raycast",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Pinselform Strahlen"), "SP_create_fromluminance",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz"),
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "Auswahl nach Helligkeit")},
};
} // namespace

CSePa_PaintControls::CSePa_PaintControls(ISelectivePainterDialog* owner, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    CreateModeButtons(m_pLayout);
    QWidget* window = owner ? owner->GetDialogWidget() : nullptr;
    // Narrow windows get tighter gaps: at 1400 pixels wide the spacing is 10, at 1500 or with no
    // window it is 30. CreateBrushControls derives the gaps between the sliders from this value.
    // The width is read once, so a later resize leaves the gaps alone.
    const int spacing = window && window->width() < 1500 ? 10 : 30;
    CreateBrushControls(m_pLayout, spacing);
    m_pLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // A disabled QShortcut doesn't take the key, so Escape keeps its usual meaning in the window
    // until OnEdit finds a painting mode switched on.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    // Records go in type by type and position by position. GetPaintParam finds a record by adding
    // up the same sMaskCount values, so both loops must walk the types in the same order.
    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
    {
        const int count = CSePa_MaskDescription::sMaskCount(type);
        for (int index = 0; index < count; ++index)
            m_Params.push_back(std::make_unique<CSePa_PaintParam>(type + 7, index, DefaultsOf(type, index)));
    }
    // Added last because GetSpareParam takes the back of the list. It lies beyond the
    // kMaskParamCount records that Init and ResetPaintParams go through, which rests on the
    // sMaskCount values adding up to 49: 15 + 4 + 16 + 1 + 8 + 5.
    m_Params.push_back(std::make_unique<CSePa_PaintParam>(0, -1));
    ResetPaintParams();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// Registers each button under its table position, so the id that reaches OnEdit indexes
// kModeButtons directly. m_ModeButtons is filled in the same order, which lets GetModeButton use
// the same id.
void CSePa_PaintControls::CreateModeButtons(QHBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row, 1);
    m_pModeGroup = new GUI::CButtonGroup(true, this);
    connect(m_pModeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < kModeButtonCount; ++id)
    {
        const SModeButton& entry = kModeButtons[id];
        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon)));
        button->setToolTip(SePaToolTip("CSePa_PaintControls", entry.tooltip));
        button->setAccessibleName(QCoreApplication::translate("CSePa_PaintControls", entry.name));
        button->setCheckable(true);
        button->setChecked(false);
        m_pModeGroup->AddButton(button, id);
        m_ModeButtons.append(button);
        row->addWidget(button);
        if (entry.spacerAfter > 0)
            row->addItem(new QSpacerItem(entry.spacerAfter, 1, QSizePolicy::Maximum, QSizePolicy::Minimum));
    }
}

void CSePa_PaintControls::CreateBrushControls(QHBoxLayout* layout, int spacing)
{
    layout->addSpacing(spacing);
    m_pBrushGroup = new QButtonGroup(this);
    m_pPickGroup = new QButtonGroup(this);
    m_pBrushGroup->setExclusive(true);
    m_pPickGroup->setExclusive(true);
    // idPressed follows a press or a click() call, but not setChecked. UpdateFromParam can
    // therefore check a button without writing back to the record through these slots.
    connect(m_pBrushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    auto makeButton = [this](const char* icon, const char* tooltip, const char* name)
    {
        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        button->setToolTip(SePaToolTip("CSePa_PaintControls", tooltip));
        button->setAccessibleName(QCoreApplication::translate("CSePa_PaintControls", name));
        button->setCheckable(true);
        button->setChecked(false);
        return button;
    };
    for (int i = 0; i < 2; ++i)
    {
        m_pModeCapsule[i] = new GUI::CPushButtonHideCapsule(this);
        GUI::CPushButton* brush =
            makeButton(kModeCapsules[i].brushIcon, kModeCapsules[i].brushTooltip, kModeCapsules[i].brushName);
        m_pBrushGroup->addButton(brush, i);
        // Overwritten on the second pass, so one index has to fit both capsules. It does as long
        // as each receives its brush button first and its pick button second.
        m_iBrushModeIndex = m_pModeCapsule[i]->AddWidget(brush);
        GUI::CPushButton* pick =
            makeButton(kModeCapsules[i].pickIcon, kModeCapsules[i].pickTooltip, kModeCapsules[i].pickName);
        m_pPickGroup->addButton(pick, i);
        m_iPickModeIndex = m_pModeCapsule[i]->AddWidget(pick);
        layout->addWidget(m_pModeCapsule[i]);
    }
    GUI::HearAsRadioButtons(m_pBrushGroup);
    GUI::HearAsRadioButtons(m_pPickGroup);
    layout->addSpacing(spacing);

    const int capsuleSpacing = spacing < 30 ? 10 : 20;
    m_pSizeCapsule = new GUI::CSliderHideCapsule(this);
    m_pSize = MakeSlider(tr("Size"), 1, 100, "tooltip Selective Painter Window Brush Size",
                         &CSePa_PaintControls::OnBrushSize);
    m_pSize->SetQuantiseFirstStep(true);
    m_iSizeIndex = m_pSizeCapsule->AddWidget(m_pSize);
    // Tolerance shares the size slider's capsule, since a mode uses one or the other: brushes need
    // a size and picking needs a tolerance.
    m_pTolerance = MakeSlider(tr("Toleranz"), 0, 100, "tooltip Selective Painter Window Pick Tolerance",
                              &CSePa_PaintControls::OnTolerance);
    m_iToleranceIndex = m_pSizeCapsule->AddWidget(m_pTolerance);
    layout->addWidget(m_pSizeCapsule);
    layout->addSpacing(capsuleSpacing);

    m_pOpacityCapsule = new GUI::CSliderHideCapsule(this);
    m_pOpacity = MakeSlider(tr("Opacity"), 0, 100, "tooltip Selective Painter Window Brush Opacity",
                            &CSePa_PaintControls::OnOpacity);
    m_iOpacityIndex = m_pOpacityCapsule->AddWidget(m_pOpacity);
    layout->addWidget(m_pOpacityCapsule);
    layout->addSpacing(capsuleSpacing);

    m_pEdgeDetectCapsule = new GUI::CSliderHideCapsule(this);
    m_pEdgeDetect = MakeSlider(tr("Edgedetect"), 0, 100, "tooltip Selective Painter Window Brush Edgedetect",
                               &CSePa_PaintControls::OnEdgeDetect);
    m_iEdgeDetectIndex = m_pEdgeDetectCapsule->AddWidget(m_pEdgeDetect);
    layout->addWidget(m_pEdgeDetectCapsule);
    layout->addSpacing(capsuleSpacing);

    m_pSoftnessCapsule = new GUI::CSliderHideCapsule(this);
    m_pSoftness = MakeSlider(tr("Softness"), 0, 100, "tooltip Selective Painter Window Brush Softness",
                             &CSePa_PaintControls::OnSoftness);
    m_iSoftnessIndex = m_pSoftnessCapsule->AddWidget(m_pSoftness);
    layout->addWidget(m_pSoftnessCapsule);
}

// The sliders share this look and differ in caption, range, tooltip and slot. The slot is a
// pointer to a member without arguments, so it reads the new value from its slider rather than
// from the signal.
GUI::CSlider* CSePa_PaintControls::MakeSlider(const QString& caption, int minimum, int maximum,
                                              const char* tooltip, void (CSePa_PaintControls::*slot)())
{
    auto* slider = new GUI::CSlider(this, caption, tr("-"), tr("+"), tr("%"), minimum, maximum, 0);
    slider->SetGrooveGradient(QString::fromLatin1(kGroove));
    slider->setMinimumWidth(110);
    slider->setMaximumWidth(220);
    slider->setToolTip(SePaToolTip("CSePa_PaintControls", tooltip));
    slider->SetResetValueRel(0.0f);
    connect(slider, &GUI::CSlider::SigValueChanged, this, slot);
    return slider;
}

// The mode isn't simply the id plus one: id 5 gives 6, but id 6 gives 8.
int CSePa_PaintControls::ModeOfButton(int id)
{
    return id >= 0 && id < kModeButtonCount ? kModeButtons[id].mode : 0;
}

quint32 CSePa_PaintControls::FlagsOfButton(int id)
{
    return id >= 0 && id < kModeButtonCount ? kModeButtons[id].flags : 0;
}

void CSePa_PaintControls::Init()
{
    int width = 0, height = 0;
    // The host's image is asked for only to learn its size; the pixels themselves aren't read
    // here. Without a usable image the ranges are set for a fixed scale of 0.5.
    const std::uint16_t* pixels = SelectivePainterHost().getResultImage(width, height);
    const float scale =
        pixels && width > 0 && height > 0 ? MP_UI_ScaleToImageArea(1.0f, width, height) : 0.5f;
    for (int i = 0; i < kMaskParamCount; ++i)
        m_Params[static_cast<size_t>(i)]->SetRanges(scale);
    m_pModeGroup->SelectButton(-1, true);
    m_pSize->SetValueRel(GetSelectedParam().m_Values.m_fBrushSizeRel, true);
}

void CSePa_PaintControls::ResetPaintParams()
{
    for (int i = 0; i < kMaskParamCount; ++i)
        m_Params[static_cast<size_t>(i)]->Reset();
}

// Walks the types and adds up their counts until the wanted one is reached. With 15 and 4 masks in
// the first two types, index 2 of the second type is record 15 + 2 = 17. A negative index, one
// past the type's count or an unknown type matches nowhere and falls through to the spare.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(int type, int index)
{
    int offset = 0;
    for (int t = 0; t < CSePa_MaskDescription::eTypeCount; ++t)
    {
        const int count = CSePa_MaskDescription::sMaskCount(t);
        if (t == type && index >= 0 && index < count) return *m_Params[static_cast<size_t>(offset + index)];
        offset += count;
    }
    // Values a caller wrote to the spare after an earlier miss are dropped here. All misses share
    // this one object, so a reference to it shouldn't be kept across lookups.
    GetSpareParam().Reset();
    return GetSpareParam();
}

CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& d)
{
    // An unset type or id skips ToIndex and yields -1, which no type accepts, so the result is the
    // spare record.
    const int index = d.Type() == -1 || d.Id() == -1 ? -1 : CSePa_MaskDescription::ToIndex(d.Type(), d.Id());
    return GetPaintParam(d.Type(), index);
}

// The selection is looked up afresh on each call, so the slots write to whichever mask is selected
// when the control changes. Without an owner or container a default description is looked up
// instead.
CSePa_PaintParam& CSePa_PaintControls::GetSelectedParam()
{
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    return GetPaintParam(masks ? masks->GetSelected() : CSePa_MaskDescription());
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    GetSelectedParam().m_Values.m_bRayCastEnabled = id == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    GetSelectedParam().m_Values.m_bPickLuminanceEnabled = id == 1;
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
    // The size goes in through the record's own setter, whereas the other four sliders write their
    // field directly in TakeSlider.
    GetSelectedParam().SetBrushSizeRel(m_pSize->GetValueRel());
    emit SigUpdate(36);
}

// The member pointer picks which field of the record to write, so one function serves four
// sliders. The value is held to 0 to 1 even if the slider should report slightly more or less.
void CSePa_PaintControls::TakeSlider(GUI::CSlider* slider, float SSePa_PaintValues::*member)
{
    GetSelectedParam().m_Values.*member = std::clamp(slider->GetValueRel(), 0.0f, 1.0f);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnTolerance()"));
    TakeSlider(m_pTolerance, &SSePa_PaintValues::m_fToleranceRel);
}

void CSePa_PaintControls::OnOpacity()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnOpacity()"));
    TakeSlider(m_pOpacity, &SSePa_PaintValues::m_fOpacityRel);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnEdgeDetect()"));
    TakeSlider(m_pEdgeDetect, &SSePa_PaintValues::m_fEdgeDetectRel);
}

void CSePa_PaintControls::OnSoftness()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnSoftness()"));
    TakeSlider(m_pSoftness, &SSePa_PaintValues::m_fSoftnessRel);
}

// Run this after the selection changes, as the controls otherwise go on showing the previous
// mask's values while their slots already write to the new one.
void CSePa_PaintControls::UpdateFromParam()
{
    const CSePa_PaintParam& param = GetSelectedParam();
    const struct
    {
        GUI::CSlider* slider;
        float value;
        float reset;
    } sliders[] = {
        {m_pSize, param.m_Values.m_fBrushSizeRel, param.m_Defaults.m_fBrushSizeRel},
        {m_pTolerance, param.m_Values.m_fToleranceRel, param.m_Defaults.m_fToleranceRel},
        {m_pOpacity, param.m_Values.m_fOpacityRel, param.m_Defaults.m_fOpacityRel},
        {m_pEdgeDetect, param.m_Values.m_fEdgeDetectRel, param.m_Defaults.m_fEdgeDetectRel},
        {m_pSoftness, param.m_Values.m_fSoftnessRel, param.m_Defaults.m_fSoftnessRel},
    };
    for (const auto& s : sliders)
    {
        s.slider->SetValueRel(s.value, true);
        // The reset position comes from m_Defaults, so resetting a slider returns to the selected
        // mask's own default rather than to a common one.
        s.slider->SetResetValueRel(s.reset);
    }
    m_pBrushGroup->button(param.m_Values.m_bRayCastEnabled ? 1 : 0)->setChecked(true);
    m_pPickGroup->button(param.m_Values.m_bPickLuminanceEnabled ? 1 : 0)->setChecked(true);
    UpdateVisibility();
}

void CSePa_PaintControls::UpdateVisibility()
{
    // A missing central panel counts as being on the image page, while a missing painter counts as
    // mode 0, in which every capsule is given the index -1.
    CSePa_CentralControls* central = m_pOwner ? m_pOwner->GetCentralControls() : nullptr;
    const bool imagePage = !central || (central->GetCurrentPage() == CSePa_CentralControls::ePageImage &&
                                        central->GetPickMode() == 0);
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    const int mode = painter ? painter->GetMode() : 0;
    const bool brush = imagePage && mode >= 1 && mode <= 5;
    const bool pick = imagePage && mode == 6;
    const bool fill = imagePage && mode == 8;
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    m_pModeGroup->SetEnabled(imagePage && masks && masks->IsSelectionValid());
    const int modeButton = brush ? m_iBrushModeIndex : pick ? m_iPickModeIndex : -1;
    for (GUI::CPushButtonHideCapsule* capsule : m_pModeCapsule)
        capsule->ShowWidget(modeButton);
    m_pSizeCapsule->ShowWidget(brush ? m_iSizeIndex : pick ? m_iToleranceIndex : -1);
    // Opacity also applies to filling, where CSePa_Painter::Fill turns it into the limit it passes
    // on. The remaining brush sliders have no effect there.
    m_pOpacityCapsule->ShowWidget(brush || fill ? m_iOpacityIndex : -1);
    m_pEdgeDetectCapsule->ShowWidget(brush ? m_iEdgeDetectIndex : -1);
    m_pSoftnessCapsule->ShowWidget(brush ? m_iSoftnessIndex : -1);
}

void CSePa_PaintControls::tSave(QSettings& settings)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::tSave()"));
    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
        for (int id : CSePa_MaskDescription::EnabledIds(type))
        {
            CSePa_PaintParam& param = GetPaintParam(CSePa_MaskDescription::FromTypeAndId(type, id));
            // The order of these tests matters. BeginSettingsGroup comes last, so that a record
            // skipped for an earlier reason never leaves a group open, and endGroup runs only
            // after a group was begun.
            if (&param == &GetSpareParam() || !param.IsToBeSaved() ||
                !param.m_Key.BeginSettingsGroup(settings))
                continue;
            param.Save(settings);
            settings.endGroup();
        }
}

void CSePa_PaintControls::tLoad(QSettings& settings, const int* /*version*/)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::tLoad()"));
    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
        for (int id : CSePa_MaskDescription::EnabledIds(type))
        {
            CSePa_PaintParam& param = GetPaintParam(CSePa_MaskDescription::FromTypeAndId(type, id));
            // A mask without a stored group keeps the values it has; the version isn't consulted.
            if (&param == &GetSpareParam() || !param.m_Key.BeginSettingsGroup(settings)) continue;
            param.Load(settings);
            settings.endGroup();
        }
}

void CSePa_PaintControls::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    // Runs parallel to kModeButtons: the name at position 5 drives the button with id 5. An entry
    // moved in one table must move in the other.
    static const char* const kModeActions[kModeButtonCount] = {
        "paintModeAdd",    "paintModeAddClip", "paintModeSubtract", "paintModeSubtractClip",
        "paintModeSmooth", "paintModePick",    "paintModeFill"};
    // click() goes through the button's normal press, so a shortcut takes the same path as the
    // mouse and ends up in OnEdit. A disabled button ignores it.
    for (int id = 0; id < kModeButtonCount; ++id)
        if (QShortcut* s = manager->CreateShortcut(this, QString::fromLatin1(kModeActions[id]), 0))
            if (GUI::CPushButton* button = GetModeButton(id))
                connect(s, &QShortcut::activated, button, &QPushButton::click);
    // The capsules' elements, whichever of them the capsule shows at the moment.
    const struct
    {
        const char* action;
        QPushButton* button;
    } buttons[] = {{"brushModeFill", m_pModeCapsule[0]->Control(m_iBrushModeIndex)},
                   {"brushModeRaycast", m_pModeCapsule[1]->Control(m_iBrushModeIndex)}};
    for (const auto& b : buttons)
        if (QShortcut* s = manager->CreateShortcut(this, QString::fromLatin1(b.action), 0))
            if (b.button) connect(s, &QShortcut::activated, b.button, &QPushButton::click);
    const struct
    {
        const char* action;
        GUI::CSlider* slider;
        bool plus;
    } steps[] = {
        {"brushSizePlusA", m_pSizeCapsule->Control(m_iSizeIndex), true},
        {"brushSizePlusB", m_pSizeCapsule->Control(m_iSizeIndex), true},
        {"brushSizeMinusA", m_pSizeCapsule->Control(m_iSizeIndex), false},
        {"brushSizeMinusB", m_pSizeCapsule->Control(m_iSizeIndex), false},
        {"brushOpacityPlus", m_pOpacityCapsule->Control(m_iOpacityIndex), true},
        {"brushOpacityMinus", m_pOpacityCapsule->Control(m_iOpacityIndex), false},
        {"brushEdgeDetectPlus", m_pEdgeDetectCapsule->Control(m_iEdgeDetectIndex), true},
        {"brushEdgeDetectMinus", m_pEdgeDetectCapsule->Control(m_iEdgeDetectIndex), false},
        {"brushSoftnessPlus", m_pSoftnessCapsule->Control(m_iSoftnessIndex), true},
        {"brushSoftnessMinus", m_pSoftnessCapsule->Control(m_iSoftnessIndex), false},
    };
    for (const auto& step : steps)
        if (QShortcut* s = manager->CreateShortcut(this, QString::fromLatin1(step.action), 0))
            if (step.slider)
                connect(s, &QShortcut::activated, step.slider,
                        step.plus ? &GUI::CSlider::SingleStepPlus : &GUI::CSlider::SingleStepMinus);
}

GUI::CPushButton* CSePa_PaintControls::GetModeButton(int id) const
{
    return id >= 0 && id < m_ModeButtons.size() ? m_ModeButtons[id] : nullptr;
}

// Gives the painter the mode of the pressed button. Id 0 sets mode 1 and reports flags 4; id -1,
// for no button, sets mode 0 and reports 0.
void CSePa_PaintControls::OnEdit(int id)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    if (painter) painter->SetActive(ModeOfButton(id), -1);
    // Read back from the painter after SetActive, so Escape is armed only while a mode is really
    // on.
    m_pEscape->setEnabled(painter && painter->GetMode() != 0);
    emit SigUpdate(FlagsOfButton(id));
}

void CSePa_PaintControls::OnStopPainting()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_pEscape->setEnabled(false);
    m_pModeGroup->SelectButton(-1, false);
}

// At most one button is checked, so the first hit is the one. With none checked, the focus stays
// where it is.
void CSePa_PaintControls::OnRestoreEditFocus()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
    for (GUI::CPushButton* button : m_ModeButtons)
        if (button->isChecked())
        {
            button->setFocus();
            return;
        }
}
