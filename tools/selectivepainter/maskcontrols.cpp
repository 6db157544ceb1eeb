/*
 * Builds the mask panel and turns its input into changes to the mask container reached through
 * m_pOwner, which keeps the masks and the selection. A type button switches the control stack and
 * refills the mask list, and picking a list row sends out the mask as the new selection. Most
 * other handlers change the selected mask or its parameters, recompute the result and emit
 * SigUpdate. UpdateControls takes the opposite direction and sets the widgets from the container's
 * records. The constructor creates the widgets, Init then decides which types are shown, and each
 * show event picks the type and mask to start with.
 */
#include "tools/selectivepainter/maskcontrols.h"

#include "gui/accessibility.h"
#include "gui/blendmodecombo.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/dialog.h"
#include "gui/pushbuttons.h"
#include "helper/exceptions.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/thumbnail.h"
#include "tools/selectivepainter/typecontrolstack.h"
#include "tools/settings/shortcutmanager.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// One erode, dilate or smooth button. Its position in kOperations is the id that OnOperation
// splits into an operation and a strength.
struct SOperationButton
{
    const char* icon;
    const char* tooltip;
    // The light button of a pair is aligned right and the strong one left, so the two stand next
    // to each other in their cells.
    Qt::Alignment alignment;
    // Puts stretching space after a pair. The last pair has none, as nothing follows it in the
    // row.
    bool spacerAfter;
};

// The order is fixed by OnOperation, which takes id / 2 as the operation and an odd id as strong.
// Entry 3, dilate strong, gives operation 1 and strong. Entries must stay in light and strong
// pairs.
const SOperationButton kOperations[CSePa_MaskControls::kOperationCount] = {
    {"SP_ErodeSmall",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light"),
     Qt::AlignRight, false},
    {"SP_ErodeLarge",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong"),
     Qt::AlignLeft, true},
    {"SP_DilateSmall",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light"),
     Qt::AlignRight, false},
    {"SP_DilateLarge",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong"),
     Qt::AlignLeft, true},
    {"SP_SmoothLight",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light"),
     Qt::AlignRight, false},
    {"SP_SmoothStrong",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong"),
     Qt::AlignLeft, false},
};

// One paste button. Its position in kPastes is the mode handed to PasteToSelectedMask.
struct SPasteButton
{
    const char* icon;
    const char* tooltip;
};

// Position 0 is the plain paste. Positions 1 to 3 combine the copy with what the mask already
// holds, and CreateOperationControls keeps them in a separate list because they are enabled under
// stricter conditions.
const SPasteButton kPastes[4] = {
    {"SP_MaskPaste", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
    {"SP_MaskPaste_Max",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
    {"SP_MaskPaste_Min",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
    {"SP_MaskPaste_MaxSubMin",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
};

using D = CSePa_MaskDescription;

// Per type index: its flag in Init's flags, the button's icon and tooltip, and its place in the row.
struct STypeButton
{
    // One separate bit per type, not in type order: the colour filter is type 4 but has bit 2.
    // Flags of 3 therefore ask for standard and colour filter.
    quint32 flag;
    const char* icon;
    const char* tooltip;
};

// Indexed by type, so the entries must follow the type numbers. The order seen on screen comes
// from kTypeButtonOrder instead.
const STypeButton kTypes[D::eTypeCount] = {
    {1, "SP_ModeEffects",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {4, "SP_ModeComposite",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {8, "SP_ModeTexture",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {32, "SP_Mode3D",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
    {2, "SP_ModeColorFilter",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter")},
    {16, "SP_ModeColorize",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize")},
};

// Left to right: standard, colour filter, colorize, composite, texture, 3D.
const int kTypeButtonOrder[D::eTypeCount] = {0, 4, 5, 1, 2, 3};

// By mask index, which is the engine's slot: slot 1 darkens and slot 2 brightens, so mask 1 is the
// "−" entry. Projects store the index, so the pictures they had stay as they were.
const char* const kStandardNames[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend"),
};

// Indexed by mask id minus 400.
const char* const kColorFilterNames[8] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
};

// The numbered names of the types whose masks are counted.
const char* const kNumberedComposite = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_composite_%1");
// The %1 is filled in after translation, so a translated text has to keep it or the number is
// lost.
const char* const kNumberedTexture = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_texture_%1");
const char* const kNumberedColorize = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorize_%1");
const char* const kDepthMapName = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_3d_depth_map");

// The context string must equal the one in the QT_TRANSLATE_NOOP entries. When no translation is
// found, Qt returns the key itself.
QString Translate(const char* key)
{
    return QCoreApplication::translate("CSePa_MaskControls", key);
}

// A small square of one colour, used as the active mark in the mask list. A transparent square
// takes up the same room as a green one, so the names stay aligned.
QIcon FilledIcon(const QColor& colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Takes up spare width and pushes its neighbours apart. The layout that receives it through
// addItem owns it.
QSpacerItem* ExpandingSpacer()
{
    return new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The cast is unchecked: the box must already have a QVBoxLayout, which the constructor installs
// before it calls the Create methods.
QVBoxLayout* BoxLayout(QGroupBox* box)
{
    return static_cast<QVBoxLayout*>(box->layout());
}
} // namespace

// The group box and its layout come first because every Create method appends to them, and the
// order of those calls is the order on screen from top to bottom.
CSePa_MaskControls::CSePa_MaskControls(ISelectivePainterDialog* owner, QWidget* parent)
    : CSePa_ControlBase<CSePa_ScrollArea>(owner, parent)
{
    // Only a frame around the controls: Tab goes to them, and the panel scrolls to each.
    setFocusPolicy(Qt::NoFocus);
    m_InactiveIcon = FilledIcon(QColor(0, 0, 0, 0));
    m_ActiveIcon = FilledIcon(Qt::green);
    // Of each pair the list shows "+" first.
    m_StandardMaskOrder = {14, 0, 12, 13, 2, 1, 5, 3, 4, 7, 8, 9, 10, 11, 6};
    // The panels do not exist yet at this point, so the thumbnail pointers must already be null
    // here. The call then sets only the flags and states.
    ResetThumbnails();

    // The group box is 270 wide inside these 300, which leaves room for margins and the vertical
    // scroll bar.
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown permanently, so the visible width does not jump when a change of type makes the
    // content longer or shorter.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    // Keeps the content at its layout's size hint. When controls are shown or hidden for another
    // type, the content grows or shrinks with them and the scroll range follows.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGroupBox = new QGroupBox(tr("Mask control"), content);
    m_pGroupBox->setFixedWidth(270);
    m_pGroupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_pBoxLayout = new QVBoxLayout(m_pGroupBox);
    contentLayout->addWidget(m_pGroupBox);

    CreateTypeButtons(m_pGroupBox);
    m_pBoxLayout->addSpacing(10);
    CreateHeaderControls(m_pGroupBox);
    CreateIntensityControls(m_pGroupBox);
    CreateOperationControls(m_pGroupBox);
    m_pBoxLayout->addSpacing(10);
    CreateTypeControlStack(m_pGroupBox);
    // Set after the content has its layout and controls, as QScrollArea expects. The scroll area
    // then owns the content.
    setWidget(content);
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

// Makes a button with a normal and a disabled picture; "SP_Undo" also loads "SP_Undo_disabled".
// The tooltip is passed as its untranslated key, because the tooltip and the accessible name each
// look it up themselves.
GUI::CPushButton* CSePa_MaskControls::MakeIconButton(const char* icon, const char* tooltip)
{
    auto* button = new GUI::CPushButton(this, true);
    button->setFixedSize(26, 26);
    const QString name = QString::fromLatin1(icon);
    button->SetIcons(QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setToolTip(SePaToolTip("CSePa_MaskControls", tooltip));
    // The button shows only its icon; a screen reader reads what it does.
    button->setAccessibleName(Translate(tooltip));
    return button;
}

// Builds the row with the activate button, the list of masks and the remove button. The list stays
// empty until FillSubTypeList runs for a chosen type.
void CSePa_MaskControls::CreateHeaderControls(QGroupBox* box)
{
    auto* row = new QHBoxLayout();
    BoxLayout(box)->addLayout(row);
    m_pActivate = new GUI::CPushButton(this, true);
    m_pActivate->setFixedSize(26, 26);
    m_pActivate->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Activate Mask"));
    m_pActivate->setAccessibleName(Translate("tooltip Selective Painter Window Activate Mask"));
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    // The clicked signal comes from a press or a click() call but not from setChecked, so showing
    // a record's state does not run OnActivate.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypeSelector = new GUI::CComboBox(this, true);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Subtype Selector"));
    GUI::NameComboBox(m_pSubTypeSelector, Translate("tooltip Selective Painter Window Subtype Selector"));
    row->addWidget(m_pSubTypeSelector);
    // This signal also fires when code changes the row. FillSubTypeList therefore blocks it while
    // it rebuilds the list, whereas InitTypeSelector relies on it to select a painted mask.
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this,
            &CSePa_MaskControls::OnSubTypeSelected);

    m_pRemove = new GUI::CPushButton(this, true);
    m_pRemove->setFixedSize(26, 26);
    m_pRemove->setIcon(QIcon::fromTheme(QStringLiteral("SP_RemoveMask")));
    m_pRemove->setToolTip(SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Remove Mask"));
    m_pRemove->setAccessibleName(Translate("tooltip Selective Painter Window Remove Mask"));
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

// Builds the intensity slider and the layer FX list. Both are created once for all types, and
// UpdateMaskControls shows or hides them by type.
void CSePa_MaskControls::CreateIntensityControls(QGroupBox* box)
{
    auto* column = new QVBoxLayout();
    BoxLayout(box)->addLayout(column);
    m_pIntensity = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Mask Intensity"));
    // Taken from a fresh record, so the slider's default and the default of a new mask record
    // cannot drift apart.
    m_pIntensity->SetDefaultValueRel(SSePa_MaskBufferParam().fIntensityRel);
    column->addWidget(m_pIntensity);
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFX = new GUI::CComboBox(this, true);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Layer FX Selector"));
    GUI::NameComboBox(m_pLayerFX, Translate("tooltip Selective Painter Window Layer FX Selector"));
    // The blend-mode list is the program's own table, so it is filled whether or not the main window
    // has built its post-processing dock.
    GUI::FillBlendModeCombo(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    column->addWidget(m_pLayerFX);
    // Connected after the list is filled. Adding the first entry changes the current row, and
    // OnLayerFXSelected would then use m_pTypeStack, which the constructor creates later.
    connect(m_pLayerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

// Builds three rows: undo, redo, invert and clear; the erode, dilate and smooth pairs; then copy,
// the pastes, save and load. The buttons of the two tables are connected through signal mappers,
// so one handler serves each group and receives the table position.
void CSePa_MaskControls::CreateOperationControls(QGroupBox* box)
{
    QVBoxLayout* boxLayout = BoxLayout(box);
    boxLayout->addSpacing(10);
    auto* column = new QVBoxLayout();
    boxLayout->addLayout(column);

    auto* row1 = new QHBoxLayout();
    column->addLayout(row1);
    m_pUndo = MakeIconButton(
        "SP_Undo", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Undo"));
    m_pRedo = MakeIconButton(
        "SP_Redo", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Redo"));
    m_pInvert =
        MakeIconButton("SP_MaskInvert", QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                          "tooltip Selective Painter Window Invert Mask"));
    m_pClear =
        MakeIconButton("SP_MaskClear", QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                         "tooltip Selective Painter Window Clear Mask"));
    row1->addWidget(m_pUndo, 0, Qt::AlignLeft);
    row1->addWidget(m_pRedo, 0, Qt::AlignLeft);
    row1->addItem(ExpandingSpacer());
    row1->addWidget(m_pInvert, 0, Qt::AlignRight);
    row1->addWidget(m_pClear, 0, Qt::AlignRight);
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedo, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_pInvert, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClear, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);

    auto* row2 = new QHBoxLayout();
    column->addLayout(row2);
    // Turns the click of any of these buttons into one signal that carries the button's id.
    auto* operations = new QSignalMapper(this);
    for (int id = 0; id < kOperationCount; ++id)
    {
        GUI::CPushButton* button = MakeIconButton(kOperations[id].icon, kOperations[id].tooltip);
        row2->addWidget(button, 0, kOperations[id].alignment);
        if (kOperations[id].spacerAfter) row2->addItem(ExpandingSpacer());
        connect(button, &QPushButton::clicked, operations, qOverload<>(&QSignalMapper::map));
        operations->setMapping(button, id);
        // Kept so that UpdateMaskControls can enable or disable the whole group together.
        m_OperationButtons.append(button);
    }
    connect(operations, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnOperation);

    auto* row3 = new QHBoxLayout();
    column->addLayout(row3);
    m_pCopy = MakeIconButton(
        "SP_MaskCopy", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Copy Mask"));
    row3->addWidget(m_pCopy, 0, Qt::AlignLeft);
    connect(m_pCopy, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    auto* pastes = new QSignalMapper(this);
    // The loop counter is both the table position and the paste mode. Mode 0 goes into
    // m_PasteButtons, which need only a valid copy; modes 1 to 3 go into m_PasteModeButtons, which
    // also need an active, painted target other than the copied mask.
    for (int mode = 0; mode < 4; ++mode)
    {
        GUI::CPushButton* button = MakeIconButton(kPastes[mode].icon, kPastes[mode].tooltip);
        row3->addWidget(button, 0, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, pastes, qOverload<>(&QSignalMapper::map));
        pastes->setMapping(button, mode);
        (mode == 0 ? m_PasteButtons : m_PasteModeButtons).append(button);
    }
    connect(pastes, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnPaste);
    row3->addItem(ExpandingSpacer());
    m_pSave = MakeIconButton("SP_save_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                               "tooltip Selective Painter Window Save Mask"));
    m_pLoad = MakeIconButton("SP_load_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                               "tooltip Selective Painter Window Load Mask"));
    row3->addWidget(m_pSave, 0, Qt::AlignRight);
    row3->addWidget(m_pLoad, 0, Qt::AlignRight);
    connect(m_pSave, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoad, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

// Gives the standard type's page a nested panel that fills it without margins.
void CSePa_MaskControls::CreateStandardTypeControls(QVBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStandardPanel = new CNestedControlWidget(this);
    layout->addWidget(m_pStandardPanel);
}

// Adds a row with the button that resets the type settings and hands the button back through the
// pointer. With a null pointer nothing is built. The button belongs to this panel, so the caller
// must not delete it.
void CSePa_MaskControls::AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** button)
{
    if (!button) return;
    // Sets the button apart from controls above it; an empty layout gets no gap at its top.
    if (layout->count() > 0) layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* defaults = new GUI::CPushButton(this, true);
    defaults->setFixedSize(26, 26);
    defaults->setIcon(QIcon::fromTheme(QStringLiteral("SP_ToDefault")));
    defaults->setToolTip(SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Defaults"));
    defaults->setAccessibleName(Translate("tooltip Selective Painter Window Defaults"));
    row->addWidget(defaults, 0, Qt::AlignLeft);
    *button = defaults;
    connect(defaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

// Creates one page per type in type order, also for types without controls of their own, so that a
// page's position equals its type number.
void CSePa_MaskControls::CreateTypeControlStack(QGroupBox* box)
{
    m_pTypeStack = new CSePa_TypeControlStack(this);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    BoxLayout(box)->addWidget(m_pTypeStack);
    // Without an owner or an image view the pages are still built; only the enter and leave
    // notices to the view are left out.
    if (CSePa_Image* view = m_pOwner ? m_pOwner->GetImage() : nullptr)
    {
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigEnter, view, &CSePa_Image::OnShowOnMaskControls);
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigLeave, view, &CSePa_Image::OnHideOnMaskControls);
    }
    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
    {
        auto* page = new CSePa_TypeControlStack::CNestedTypeControl(box, box);
        auto* layout = new QVBoxLayout(page);
        m_pTypeStack->addWidget(page);
        if (type == D::eStandard) CreateStandardTypeControls(layout);
        if (type == D::eComposite) CreateCompositePanel(layout);
        if (type == D::eTexture) CreateTexturePanel(layout);
        // A type that received no controls gets a page without margins, so it takes up no empty
        // border.
        if (layout->count() == 0) layout->setContentsMargins(0, 0, 0, 0);
    }
}

// The shortcuts click the buttons instead of calling the handlers. Qt ignores click() on a
// disabled button, so a shortcut does nothing whenever its button is greyed out. A shortcut the
// manager does not create is left out.
void CSePa_MaskControls::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("undo"), 0))
        connect(s, &QShortcut::activated, m_pUndo, &QPushButton::click);
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("redo"), 0))
        connect(s, &QShortcut::activated, m_pRedo, &QPushButton::click);
}

// Switches the horizontal guides on or off. The update flag is 0 and nothing is recomputed,
// because guides change what is shown and not the result.
void CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(): %1").arg(state ? 1 : 0));
    m_bShowGuidesH = state;
    emit SigUpdate(0);
}

// The same for the vertical guides, which are kept in a flag of their own so that both kinds can
// be shown at once.
void CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(): %1").arg(state ? 1 : 0));
    m_bShowGuidesV = state;
    emit SigUpdate(0);
}

// Starts or ends a horizontal pick: the signal carries 1 for on and 0 for off.
void CSePa_MaskControls::TXT_OnPickPerspectiveH(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPiclPerspectiveH(): %1").arg(state ? 1 : 0));
    emit SigPickPerspective(state ? 1 : 0);
    emit SigUpdate(0);
}

// Starts or ends a vertical pick. It sends 2 where the horizontal one sends 1, and both send 0 to
// end, so the receiver tells the direction by the value.
void CSePa_MaskControls::TXT_OnPickPerspectiveV(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveV(): %1").arg(state ? 1 : 0));
    emit SigPickPerspective(state ? 2 : 0);
    emit SigUpdate(0);
}

// Counts the types that have at least one enabled mask, then creates a button for every type
// whether or not it is available. These counts do not depend on Init's flags; the shown types are
// counted separately there.
void CSePa_MaskControls::CreateTypeButtons(QGroupBox* box)
{
    m_iAvailableTypes = 0;
    m_iFirstAvailableType = -1;
    for (int type = 0; type < D::eTypeCount; ++type)
        if (CountEnabledMasks(type) > 0)
        {
            ++m_iAvailableTypes;
            if (m_iFirstAvailableType == -1) m_iFirstAvailableType = type;
        }

    auto* row = new QHBoxLayout();
    BoxLayout(box)->addLayout(row);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    // Emitted when the user presses a button, not when code checks one. InitTypeSelector therefore
    // has to call OnTypeSelected itself after setChecked.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this,
            qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    // The buttons are made in type order, so that the group id and the position in m_TypeButtons
    // are both the type number. The loop after it places them in the order of kTypeButtonOrder.
    for (int type = 0; type < D::eTypeCount; ++type)
    {
        auto* button = new QPushButton(this);
        button->setFixedSize(40, 26);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kTypes[type].icon)));
        button->setToolTip(SePaToolTip("CSePa_MaskControls", kTypes[type].tooltip));
        button->setAccessibleName(Translate(kTypes[type].tooltip));
        // Stays hidden until Init finds at least two types to choose from.
        button->hide();
        m_pTypeGroup->addButton(button, type);
        m_TypeButtons[std::size_t(type)] = button;
    }
    GUI::HearAsRadioButtons(m_pTypeGroup);
    for (int type : kTypeButtonOrder)
        row->addWidget(m_TypeButtons[std::size_t(type)]);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Null for a number outside the types.
QPushButton* CSePa_MaskControls::GetTypeButton(int type) const
{
    return type >= 0 && type < D::eTypeCount ? m_TypeButtons[std::size_t(type)] : nullptr;
}

// 0 for a number outside the types, so or-ing the result into a set of flags adds nothing. Type 3
// gives 32.
quint32 CSePa_MaskControls::TypeFlag(int type)
{
    return type >= 0 && type < D::eTypeCount ? kTypes[type].flag : 0;
}

// Counts the masks of a type that have an id and are enabled. A count of 0 keeps the type from
// being offered at all.
int CSePa_MaskControls::CountEnabledMasks(int type)
{
    int count = 0;
    for (int i = 0; i < D::MaskCount(type); ++i)
    {
        const int id = D::ToId(type, i);
        if (id >= 0 && D::sIsEnabled(type, id)) ++count;
    }
    return count;
}

// The display name for a mask index, not for an id. Named types use a table and numbered types put
// their count into a pattern, so texture index 0 is shown with number 1.
QString CSePa_MaskControls::MaskName(int type, int index)
{
    static const QString unknown = QStringLiteral("___UNKNOWN___");
    const int id = D::ToId(type, index);
    // The numbered types count from 1; a missing mask is number 0.
    const QString number = QString::number(D::ToIndex(type, id) + 1);
    switch (type)
    {
    case D::eStandard:
        // The index is checked against the table length before it is used, so a position outside
        // 0..14 yields the unknown marker.
        return index >= 0 && index < 15 ? Translate(kStandardNames[index]) : unknown;
    case D::eComposite:
        return Translate(kNumberedComposite).arg(number);
    case D::eTexture:
        return Translate(kNumberedTexture).arg(number);
    case D::e3D:
        return id == 300 ? Translate(kDepthMapName) : unknown;
    case D::eColorfilter:
        // Ids 400 to 407 map to the eight names; id 403 takes entry 3, yellow-green.
        return id >= 400 && id < 408 ? Translate(kColorFilterNames[id - 400]) : unknown;
    case D::eColorize:
        return Translate(kNumberedColorize).arg(number);
    default:
        return unknown;
    }
}

// Chooses the types on offer: those with an enabled mask whose flag is set. Flags of 9 ask for
// standard (1) and texture (8) and show both buttons if both have masks, while 8 alone leaves at
// most one type and no button row. It has to run before the panel is shown, as showEvent depends
// on its outcome.
void CSePa_MaskControls::Init(quint32 flags)
{
    m_iShownTypes = 0;
    m_iFirstShownType = -1;
    // An alias for the member, so the result outlives this call: FindPaintedMask later uses it to
    // skip types that are not on offer.
    std::array<bool, D::eTypeCount>& shown = m_TypeShown;
    shown.fill(false);
    for (int type = 0; type < D::eTypeCount; ++type)
    {
        m_TypeButtons[std::size_t(type)]->hide();
        if (CountEnabledMasks(type) > 0 && (flags & kTypes[type].flag) == kTypes[type].flag)
        {
            shown[std::size_t(type)] = true;
            ++m_iShownTypes;
            if (m_iFirstShownType == -1) m_iFirstShownType = type;
        }
    }
    // A single type needs no choice, so no row of one button.
    if (m_iShownTypes >= 2)
        for (int type = 0; type < D::eTypeCount; ++type)
            if (shown[std::size_t(type)]) m_TypeButtons[std::size_t(type)]->show();
    // Reached when no type is left to offer. The buttons are hidden and the counts replaced by
    // then, so a caller that catches this must not go on to use the panel's earlier choice.
    if (m_iFirstShownType < 0 || m_iFirstShownType >= D::eTypeCount)
        throw Helper::CExceptionInvalidParameter();
}

// Opens the panel on a mask that holds a painting, or else on the first mask of the first shown
// type. It returns early when there is no shown type.
void CSePa_MaskControls::InitTypeSelector()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::InitTypeSelector() -> Num available type(s): %1 - First "
                           "available index: %2 - First enabled index: %3")
                .arg(m_iAvailableTypes)
                .arg(m_iFirstAvailableType)
                .arg(m_iFirstShownType));
    if (m_iFirstShownType < 0 || m_iFirstShownType >= D::eTypeCount) return;
    // These are the values used when nothing is painted, since FindPaintedMask leaves both alone
    // unless it succeeds. Index -1 then means that the first row stays selected.
    int type = m_iFirstShownType, index = -1;
    // Must come before OnTypeSelected. That call sends out the first mask of the list as the
    // selection, and the search here starts from the selection the container still has.
    FindPaintedMask(type, index);
    m_TypeButtons[std::size_t(type)]->setChecked(true);
    // Forced, because the stack may already be on this type, for example when the panel is shown
    // again, and the list still has to be filled.
    OnTypeSelected(type, true);
    // Searches by mask index, as the row depends on the display order and on which masks are
    // enabled. The value is a uint, like the item data stored in FillSubTypeList.
    const int row = index < 0 ? -1 : m_pSubTypeSelector->findData(QVariant::fromValue(uint(index)));
    // Row 0 was already selected by FillSubTypeList and -1 means not found, so only a later row
    // needs a change. The list's signals are no longer blocked here, so this runs
    // OnSubTypeSelected.
    if (row > 0) m_pSubTypeSelector->setCurrentIndex(row);
}

// The mask indices of a type in the order the list shows them, without disabled ones. Other types
// keep their index order; standard masks follow m_StandardMaskOrder, where position 4 holds index
// 2 and position 5 index 1.
QList<int> CSePa_MaskControls::ListedMasks(int type) const
{
    QList<int> listed;
    for (int b = 0; b < D::MaskCount(type); ++b)
    {
        int index = b;
        // A position past the end of the order table becomes -1 instead of being read beyond the
        // table.
        if (type == D::eStandard) index = b < m_StandardMaskOrder.size() ? m_StandardMaskOrder[b] : -1;
        const int id = D::ToId(type, index);
        if (id >= 0 && D::sIsEnabled(type, id)) listed.append(index);
    }
    return listed;
}

// Looks for an occupied mask that the panel can show. The selected mask is preferred; otherwise
// the first hit counts, going through the types as their buttons stand and through the masks as
// they are listed. On false, type and index are unchanged.
bool CSePa_MaskControls::FindPaintedMask(int& type, int& index) const
{
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    if (!masks) return false;
    auto shown = [&](int t) { return t >= 0 && t < D::eTypeCount && m_TypeShown[std::size_t(t)]; };
    auto painted = [&](int t, int i)
    {
        const CSePa_MaskBuffer* mask = masks->MaskAt(t, i);
        // Being occupied is not enough: a mask that is disabled has no row in the list and could
        // not be selected there.
        return mask && mask->GetParam()->bOccupied && ListedMasks(t).contains(i);
    };
    // The mask the user worked on last, as long as it still holds a painting.
    const CSePa_MaskDescription& selected = masks->GetSelected();
    if (selected.Type() >= 0 && selected.Id() >= 0 && shown(selected.Type()))
    {
        const int i = D::ToIndex(selected.Type(), selected.Id());
        if (painted(selected.Type(), i))
        {
            type = selected.Type();
            index = i;
            return true;
        }
    }
    for (int t : kTypeButtonOrder)
    {
        if (!shown(t)) continue;
        for (int i : ListedMasks(t))
            if (painted(t, i))
            {
                type = t;
                index = i;
                return true;
            }
    }
    return false;
}

// Every show picks the type and mask anew, before the base class handles the event, so the masks
// and Init's choice must be in place by then.
void CSePa_MaskControls::showEvent(QShowEvent* event)
{
    InitTypeSelector();
    CSePa_ControlBase<CSePa_ScrollArea>::showEvent(event);
}

// The slot for the type buttons. Pressing the button of the type already shown changes nothing, so
// the selected mask is kept.
void CSePa_MaskControls::OnTypeSelected(int type)
{
    OnTypeSelected(type, false);
}

// Switches the panel to a type: stack page, mask list, thumbnail, then the update signal. Forced
// skips the test for an unchanged type.
void CSePa_MaskControls::OnTypeSelected(int type, bool forced)
{
    if (type < 0 || type >= D::eTypeCount) return;
    if (!forced && type == m_pTypeStack->GetCurrentType()) return;
    SePaLog(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                .arg(type)
                .arg(forced ? QStringLiteral("Yes") : QStringLiteral("No")));
    // Must come first, because FillSubTypeList, InitTypeControls and OnSubTypeSelected each ask
    // the stack for the current type.
    m_pTypeStack->SetCurrentType(type);
    FillSubTypeList();
    InitTypeControls();
    // 16 is the 0x10 bit, which UpdateControls tests before it refreshes the image and texture
    // parameters.
    emit SigUpdate(16);
}

// Rebuilds the mask list for the current type and selects its first entry. A type without listed
// masks leaves the list empty and selects nothing.
void CSePa_MaskControls::FillSubTypeList()
{
    // Clearing and filling would fire row changes for half-built lists. The block silences only
    // the list, so the direct call to OnSubTypeSelected below still emits the panel's own signals,
    // and does so once.
    const bool blocked = m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int type = m_pTypeStack->GetCurrentType();
    if (type >= 0 && type < D::eTypeCount)
    {
        m_pSubTypeSelector->setMaxVisibleItems(D::MaskCount(type));
        for (int index : ListedMasks(type))
            m_pSubTypeSelector->addItem(QIcon(), MaskName(type, index), QVariant::fromValue(uint(index)));
        if (m_pSubTypeSelector->count() > 0)
        {
            m_pSubTypeSelector->setCurrentIndex(0);
            OnSubTypeSelected(0);
        }
    }
    // Puts back the earlier state instead of simply unblocking, so a caller that had blocked the
    // list keeps its block.
    m_pSubTypeSelector->blockSignals(blocked);
}

// Empties the thumbnail of the composite or texture page when the type changes. The other types
// have none, and a panel that was not built leaves a null pointer that is skipped.
void CSePa_MaskControls::InitTypeControls()
{
    const int type = m_pTypeStack->GetCurrentType();
    CSePa_Thumbnail* thumbnail = type == D::eComposite ? m_pCOMThumbnail
                                 : type == D::eTexture ? m_pTXTThumbnail
                                                       : nullptr;
    if (thumbnail)
    {
        thumbnail->SetEmpty();
        thumbnail->UpdateIcon();
    }
    SePaLog(QStringLiteral("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %1")
                .arg(m_pLayerFX->CountSelectableItems()));
}

// Turns a list row into a mask and announces it. Row -1, which Qt reports for an empty list, is
// ignored.
void CSePa_MaskControls::OnSubTypeSelected(int row)
{
    const int type = m_pTypeStack->GetCurrentType();
    if (type < 0 || type >= D::eTypeCount || row < 0 || row >= m_pSubTypeSelector->count()) return;
    // The row is not the mask index: with all standard masks enabled, row 0 is index 14. The index
    // stored with the item has to be used.
    const int index = int(m_pSubTypeSelector->itemData(row).toUInt());
    const CSePa_MaskDescription description(type, index);
    SePaLog(QStringLiteral("CSePa_MaskControls::OnSubTypeSelected() -> Type: %1 - Index: %2")
                .arg(description.Type())
                .arg(D::ToIndex(description.Type(), description.Id())));
    emit SigSelected(description);
    emit SigStopPainting();
}

// Gives the live record of the selected mask, so assigning to it changes the container directly.
// It needs an owner with a container and checks neither, so methods that may run without them test
// first.
SSePa_MaskBufferParam& CSePa_MaskControls::SelectedMaskParam()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    return *masks->GetMask(masks->GetSelected()).GetParam();
}

// The type settings that belong to the selected mask, also by reference. They are separate from
// the mask record, which holds activity, intensity and layer FX.
SSePa_ImageTextureParam& CSePa_MaskControls::SelectedTypeParam()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    return masks->GetParam(masks->GetSelected());
}

// The index of the selected mask when it is of the given type. It is -1 without an owner, a
// container or a valid selection, and also when another type is selected.
int CSePa_MaskControls::SelectedIndexOfType(int type) const
{
    const CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    if (!masks || !masks->IsSelectionValid()) return -1;
    const CSePa_MaskDescription& selected = masks->GetSelected();
    return selected.Type() == type ? D::ToIndex(selected.Type(), selected.Id()) : -1;
}

// Brings the whole panel in line with the container: the active marks in the list, the image and
// texture parameters if asked for, the controls of the selected mask, and finally whether the
// panel can be used at all.
void CSePa_MaskControls::UpdateControls(quint32 flags)
{
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    if (!masks) return;
    const int type = m_pTypeStack->GetCurrentType();
    for (int row = 0; row < m_pSubTypeSelector->count(); ++row)
    {
        const int index = int(m_pSubTypeSelector->itemData(row).toUInt());
        const int id = D::ToId(type, index);
        // A row without a usable mask keeps its present icon.
        if (id < 0 || !D::sIsEnabled(type, id) || index >= D::MaskCount(type)) continue;
        const bool active =
            masks->GetMask(CSePa_MaskDescription::FromTypeAndId(type, id)).GetParam()->bActive;
        m_pSubTypeSelector->setItemIcon(row, active ? m_ActiveIcon : m_InactiveIcon);
    }
    // The image and texture parameters are refreshed only with this bit, which OnTypeSelected
    // sends. An ordinary value change sends 1 and skips them.
    if (flags & 0x10)
    {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateMaskControls();

    // Picking a mask value, the selector or colour-wheel page and a perspective pick all want the
    // user's attention elsewhere.
    const CSePa_Painter* painter = m_pOwner->GetPainter();
    const CSePa_CentralControls* central = m_pOwner->GetCentralControls();
    // A missing painter or missing central controls do not lock the panel. If they exist, the
    // painter must not be picking from the mask, and the central controls must be on page 0 with
    // no pick running.
    const bool available = (!painter || painter->GetMode() != CSePa_Painter::ePickFromMask) &&
                           (!central || (central->GetCurrentPage() == 0 && central->GetPickMode() == 0));
    setEnabled(available);
}

// Shows the selected mask's record and enables each control by what the mask allows. An active but
// unpainted mask with a valid copy can be pasted into, inverted and loaded, while copy, clear,
// save and the erode, dilate and smooth buttons stay off.
void CSePa_MaskControls::UpdateMaskControls()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    const SSePa_MaskBufferParam& m = SelectedMaskParam();

    const bool blocked = m_pActivate->blockSignals(true);
    m_pActivate->setChecked(m.bActive);
    m_pActivate->blockSignals(blocked);
    m_pActivate->setIcon(
        QIcon::fromTheme(m.bActive ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive")));
    m_pIntensity->SetValueRel(m.fIntensityRel, true);
    m_pRemove->setEnabled(m.bActive);
    UpdateSubTypeEnabled();

    // The type controls, intensity and layer FX follow the lead mask and not the selected one, so
    // a subordinate mask can be adjusted only while the mask it depends on is active.
    const bool leadActive = masks->GetLeadMaskParam(masks->GetSelected()).bActive;
    m_pTypeStack->ShowTypeControls(leadActive);
    // Stays enabled for an inactive mask too, as this button is the way to switch it on.
    m_pActivate->setEnabled(true);
    m_pIntensity->setEnabled(leadActive);
    m_pLayerFX->setEnabled(leadActive);
    // A blend mode that is not in the list gives -1, and the list then keeps the row it shows.
    const int fxRow = m_pLayerFX->findData(m.iLayerFX);
    if (fxRow >= 0)
    {
        // Without the block, showing the record would run OnLayerFXSelected, which writes the
        // value back, recomputes the result and emits another update.
        const bool fxBlocked = m_pLayerFX->blockSignals(true);
        m_pLayerFX->setCurrentIndex(fxRow);
        m_pLayerFX->blockSignals(fxBlocked);
    }

    const bool a = m.bActive;
    // Active and painted: the condition for whatever reads or reshapes existing mask data.
    const bool ao = m.bActive && m.bOccupied;
    const bool copy = masks->IsCopyValid();
    m_pCopy->setEnabled(ao);
    for (GUI::CPushButton* b : m_PasteButtons)
        b->setEnabled(copy);
    // Combining needs data on both sides, and from two different masks. The plain paste above
    // replaces the content, so a valid copy is enough for it.
    for (GUI::CPushButton* b : m_PasteModeButtons)
        b->setEnabled(ao && copy && !masks->IsCopyOfSelected());
    // The container may hold steps to go back to while the mask is switched off; they can be used
    // again once it is active.
    m_pUndo->setEnabled(a && masks->IsUndoRedoAvailable(0));
    m_pRedo->setEnabled(a && masks->IsUndoRedoAvailable(1));
    for (GUI::CPushButton* b : m_OperationButtons)
        b->setEnabled(ao);
    // Does not ask for a painting, since an empty mask can be inverted as well.
    m_pInvert->setEnabled(a);
    m_pClear->setEnabled(ao);
    m_pLoad->setEnabled(true);
    m_pSave->setEnabled(ao);

    // Decides by type which of the two shared controls appear: standard and colour filter have no
    // layer FX, 3D has neither, the others have both. Composite and texture also refresh their own
    // panels.
    switch (m_pTypeStack->GetCurrentType())
    {
    case D::eStandard:
    case D::eColorfilter:
        m_pIntensity->show();
        m_pLayerFX->hide();
        break;
    case D::eComposite:
        m_pIntensity->show();
        m_pLayerFX->show();
        RefreshCompositePanel(m, SelectedTypeParam());
        break;
    case D::eTexture:
        m_pIntensity->show();
        m_pLayerFX->show();
        RefreshTexturePanel(m, SelectedTypeParam());
        break;
    case D::e3D:
        m_pIntensity->hide();
        m_pLayerFX->hide();
        break;
    case D::eColorize:
        m_pIntensity->show();
        m_pLayerFX->show();
        break;
    default:
        break;
    }
}

// Greys out list rows. A mask stays selectable if it has a record of its own (iReserved is not 0)
// or if its lead mask is active; a subordinate mask of an inactive lead cannot be chosen.
void CSePa_MaskControls::UpdateSubTypeEnabled()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    const int type = m_pTypeStack->GetCurrentType();
    for (int row = 0; row < m_pSubTypeSelector->count(); ++row)
    {
        const int index = int(m_pSubTypeSelector->itemData(row).toUInt());
        const int id = D::ToId(type, index);
        // A row without a usable mask is looked up with an empty description.
        const CSePa_MaskDescription mask = id >= 0 && D::sIsEnabled(type, id)
                                               ? CSePa_MaskDescription::FromTypeAndId(type, id)
                                               : CSePa_MaskDescription();
        const bool own = masks->GetMask(mask).GetParam()->iReserved != 0;
        m_pSubTypeSelector->SetItemEnabled(row, own || masks->GetLeadMaskParam(mask).bActive);
    }
}

// Takes over the button's state, which Qt has already flipped when the click arrives. The mask
// display is redrawn before the result is computed.
void CSePa_MaskControls::OnActivate()
{
    SelectedMaskParam().bActive = m_pActivate->isChecked();
    m_pOwner->GetMaskContainer()->RefreshMaskDisplay();
    CalcResult();
    emit SigUpdate(1);
}

// Changes only the record and not the painted data, so no undo step is taken.
void CSePa_MaskControls::OnIntensity()
{
    SelectedMaskParam().fIntensityRel = m_pIntensity->GetValueRel();
    CalcResult();
    emit SigUpdate(1);
}

// Stores the blend mode attached to the chosen row. The row number itself is not the mode, because
// separators take up rows too.
void CSePa_MaskControls::OnLayerFXSelected(int row)
{
    const int type = m_pTypeStack->GetCurrentType();
    if (type < 0 || type >= D::eTypeCount || row < 0 || row >= m_pLayerFX->count()) return;
    const QVariant data = m_pLayerFX->itemData(row);
    // Separators carry no blend mode.
    if (!data.isValid()) return;
    const int mode = int(data.toUInt());
    SelectedMaskParam().iLayerFX = mode;
    SePaLog(QStringLiteral("CSePa_MaskControls::OnLayerFXSelected() -> Row: %1 - Layer FX: %2")
                .arg(row)
                .arg(mode));
    CalcResult();
    emit SigUpdate(1);
}

// Runs an erode, dilate or smooth button. Id 5 gives operation 2 and strong, the last table entry.
// When the container reports that nothing was done, the result is not recomputed and no update is
// sent.
void CSePa_MaskControls::OnOperation(int id)
{
    if (id < 0 || id >= kOperationCount) return;
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    // Must come before the operation, since the snapshot has to hold the mask as it was. The
    // argument also drops the redo steps, which no longer fit after a new change.
    masks->PrepareUndo(true);
    if (!masks->PerformOnSelectedMask(id / 2, id % 2 == 1)) return;
    CalcResult();
    emit SigUpdate(1);
}

// Takes the undo snapshot first, then inverts, and recomputes whatever the container returns.
void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    masks->PrepareUndo(true);
    masks->InvertSelectedMask();
    CalcResult();
    emit SigUpdate(1);
}

// Empties the painted data but leaves the record's settings and the undo steps, unlike OnRemove,
// so a cleared mask can be brought back.
void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    masks->PrepareUndo(true);
    masks->ClearSelectedMask();
    CalcResult();
    emit SigUpdate(1);
}

// The picture does not change, so nothing is recomputed. The update with 0 is still needed because
// a valid copy enables the paste buttons.
void CSePa_MaskControls::OnCopy()
{
    m_pOwner->GetMaskContainer()->CopySelectedMask();
    emit SigUpdate(0);
}

// Modes outside 0..3 never reach the container. The update is sent either way, with 1 if the mask
// changed and 0 if only the buttons need a refresh.
void CSePa_MaskControls::OnPaste(int mode)
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    masks->PrepareUndo(true);
    const bool changed = mode >= 0 && mode <= 3 && masks->PasteToSelectedMask(mode);
    if (changed) CalcResult();
    emit SigUpdate(changed ? 1 : 0);
}

void CSePa_MaskControls::OnSave()
{
    m_pOwner->GetMaskContainer()->SaveSelectedMask();
    emit SigUpdate(0);
}

// Loading can be undone like a paste, so the snapshot comes first. The result is recomputed only
// if the container reports a change.
void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    masks->PrepareUndo(true);
    const bool changed = masks->LoadToSelectedMask();
    if (changed) CalcResult();
    emit SigUpdate(changed ? 1 : 0);
}

// Mode 0 is undo. No snapshot is requested here, as PrepareUndo(true) would discard the redo
// steps.
void CSePa_MaskControls::OnUndo()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::OnUndo()"));
    const bool changed = m_pOwner->GetMaskContainer()->PerformUndoRedo(0);
    if (changed) CalcResult();
    emit SigUpdate(changed ? 1 : 0);
}

void CSePa_MaskControls::OnRedo()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::OnRedo()"));
    // The container's redo keeps the redo stack and snapshots for undo, as the redo button needs.
    const bool changed = m_pOwner->GetMaskContainer()->PerformUndoRedo(1);
    if (changed) CalcResult();
    emit SigUpdate(changed ? 1 : 0);
}

// Deletes the selected mask after a question. A mask of its own also loses its type settings; a
// subordinate one loses its data and record, and the type settings stay.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    if (!masks->IsReady() || !masks->IsSelectionValid()) return;
    SSePa_MaskBufferParam& m = SelectedMaskParam();
    // Read before m.Reset(), because the last step still has to know which kind of mask it was.
    const bool own = m.iReserved != 0;
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"),
                            own ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                : tr("Soll die untergeordnete Maske wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveImage();
    ResetThumbnails();
    // Mode 2 forgets the undo mask and empties both stacks, so the removal cannot be undone. That
    // is why the question comes first.
    masks->ClearUndoRedo(2);
    masks->ClearSelectedMask();
    m.Reset();
    if (own) SelectedTypeParam().Clear();
    CalcResult();
    emit SigUpdate(1);
}

// Resets the type settings after a question. The painted data and the mask's own record, with its
// intensity and layer FX, are not touched.
void CSePa_MaskControls::Common_OnDefaults()
{
    SePaLog(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    CSePa_MaskContainer* masks = m_pOwner->GetMaskContainer();
    if (!masks->IsReady() || !masks->IsSelectionValid()) return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SelectedTypeParam().SetDefaults();
    CalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnImageEntered() {}

// Makes a button for the type panels. It has a single icon, without the separate disabled one of
// MakeIconButton, and can stay pressed when checkable is set.
GUI::CPushButton* CSePa_MaskControls::MakePanelButton(const char* icon, const char* tooltip, bool checkable)
{
    auto* button = new GUI::CPushButton(this, true);
    button->setFixedSize(26, 26);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(SePaToolTip("CSePa_MaskControls", tooltip));
    button->setAccessibleName(Translate(tooltip));
    button->setCheckable(checkable);
    button->setChecked(false);
    return button;
}

// Builds sliders from a table. Each row names a field of the type record through a member pointer,
// and that pointer later links the slider to the value it shows and sets.
void CSePa_MaskControls::AddPanelSliders(QVBoxLayout* layout, std::span<const SPanelSliderRow> rows)
{
    // A fresh record holds every field at its default position.
    const SSePa_ImageTextureParam defaults;
    for (const SPanelSliderRow& row : rows)
    {
        // The gap goes above the slider, so a row can start a new group.
        if (row.spacing > 0) layout->addSpacing(row.spacing);
        auto* slider =
            new GUI::CSlider(this, Translate(row.caption), Translate(row.low), Translate(row.high));
        slider->SetGrooveGradient(QString::fromLatin1(row.groove));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setToolTip(SePaToolTip("CSePa_MaskControls", row.tooltip));
        slider->SetDefaultValueRel(defaults.*row.field);
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, row.slot);
        // Remembered with its field, so refreshing and storing find the slider without a named
        // member for each one.
        m_PanelSliders.append({slider, row.field});
    }
}

// Shows the values of t on the sliders of these rows. A row whose slider was not built is skipped.
void CSePa_MaskControls::RefreshPanelSliders(std::span<const SPanelSliderRow> rows,
                                             const SSePa_ImageTextureParam& t, bool enabled)
{
    for (const SPanelSliderRow& row : rows)
        if (GUI::CSlider* slider = GetPanelSlider(row.field))
        {
            slider->SetValueRel(t.*row.field, true);
            slider->setEnabled(enabled);
        }
}

// Returns the first slider registered for the field, so a field should appear in the tables once;
// a second slider for it would never be found. Null when there is none.
GUI::CSlider* CSePa_MaskControls::GetPanelSlider(TypeField field) const
{
    for (const SPanelSlider& entry : m_PanelSliders)
        if (entry.field == field) return entry.slider;
    return nullptr;
}

// Writes one slider's value into the same field of the selected mask's type settings and
// recomputes. A field without a slider changes nothing.
void CSePa_MaskControls::SetTypeValue(TypeField field)
{
    GUI::CSlider* slider = GetPanelSlider(field);
    if (!slider) return;
    SelectedTypeParam().*field = slider->GetValueRel();
    CalcResult();
    emit SigUpdate(1);
}

// Puts the thumbnails and their stored states back to empty and switches both guides on. It runs
// in the constructor and again when a mask is removed.
void CSePa_MaskControls::ResetThumbnails()
{
    m_bCOMThumbnailApplied = false;
    m_bTXTThumbnailApplied = false;
    m_COMThumbnailState = SSePa_ThumbnailContent();
    m_TXTThumbnailState = SSePa_ThumbnailContent();
    m_bShowGuidesH = true;
    m_bShowGuidesV = true;
    // Either thumbnail may be missing, as it is while the constructor runs.
    for (CSePa_Thumbnail* thumbnail : {m_pCOMThumbnail, m_pTXTThumbnail})
        if (thumbnail)
        {
            thumbnail->SetEmpty();
            thumbnail->UpdateIcon();
        }
}
