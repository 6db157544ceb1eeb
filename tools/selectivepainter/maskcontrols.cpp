#include "tools/selectivepainter/maskcontrols.h"

#include "gui/blendmodecombo.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/pushbuttons.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/typecontrolstack.h"
#include "tools/shortcutmanager.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
struct SOperationButton
{
    const char* icon;
    const char* tooltip;
    Qt::Alignment alignment;
    bool spacerAfter;
};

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

struct SPasteButton
{
    const char* icon;
    const char* tooltip;
};

const SPasteButton kPastes[4] = {
    {"SP_MaskPaste", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
    {"SP_MaskPaste_Max",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
    {"SP_MaskPaste_Min",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
    {"SP_MaskPaste_MaxSubMin",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
};

QSpacerItem* ExpandingSpacer()
{
    return new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QVBoxLayout* BoxLayout(QGroupBox* box)
{
    return static_cast<QVBoxLayout*>(box->layout());
}
} // namespace

CSePa_MaskControls::CSePa_MaskControls(ISelectivePainterDialog* owner, QWidget* parent)
    : CSePa_ControlBase<CSePa_ScrollArea>(owner, parent)
{
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGroupBox = new QGroupBox(tr("Mask control"), content);
    m_pGroupBox->setFixedWidth(270);
    m_pGroupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_pBoxLayout = new QVBoxLayout(m_pGroupBox);
    contentLayout->addWidget(m_pGroupBox);

    m_pBoxLayout->addSpacing(10);
    CreateHeaderControls(m_pGroupBox);
    CreateIntensityControls(m_pGroupBox);
    CreateOperationControls(m_pGroupBox);
    m_pBoxLayout->addSpacing(10);
    CreateTypeControlStack(m_pGroupBox);
    setWidget(content);
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

GUI::CPushButton* CSePa_MaskControls::MakeIconButton(const char* icon, const char* tooltip)
{
    auto* button = new GUI::CPushButton(this, true);
    button->setFixedSize(26, 26);
    const QString name = QString::fromLatin1(icon);
    button->SetIcons(QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setToolTip(SePaToolTip("CSePa_MaskControls", tooltip));
    return button;
}

void CSePa_MaskControls::CreateHeaderControls(QGroupBox* box)
{
    auto* row = new QHBoxLayout();
    BoxLayout(box)->addLayout(row);
    m_pActivate = new GUI::CPushButton(this, true);
    m_pActivate->setFixedSize(26, 26);
    m_pActivate->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Activate Mask"));
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypeSelector = new GUI::CComboBox(this, true);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Subtype Selector"));
    row->addWidget(m_pSubTypeSelector);
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this,
            &CSePa_MaskControls::OnSubTypeSelected);

    m_pRemove = new GUI::CPushButton(this, true);
    m_pRemove->setFixedSize(26, 26);
    m_pRemove->setIcon(QIcon::fromTheme(QStringLiteral("SP_RemoveMask")));
    m_pRemove->setToolTip(SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Remove Mask"));
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateIntensityControls(QGroupBox* box)
{
    auto* column = new QVBoxLayout();
    BoxLayout(box)->addLayout(column);
    m_pIntensity = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Mask Intensity"));
    m_pIntensity->SetDefaultValueRel(SSePa_MaskBufferParam().fIntensityRel);
    column->addWidget(m_pIntensity);
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFX = new GUI::CComboBox(this, true);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(
        SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Layer FX Selector"));
    // The blend-mode list is the program's own table, so it is filled whether or not the main window
    // has built its post-processing dock.
    GUI::FillBlendModeCombo(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    column->addWidget(m_pLayerFX);
    connect(m_pLayerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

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
    auto* operations = new QSignalMapper(this);
    for (int id = 0; id < kOperationCount; ++id)
    {
        GUI::CPushButton* button = MakeIconButton(kOperations[id].icon, kOperations[id].tooltip);
        row2->addWidget(button, 0, kOperations[id].alignment);
        if (kOperations[id].spacerAfter) row2->addItem(ExpandingSpacer());
        connect(button, &QPushButton::clicked, operations, qOverload<>(&QSignalMapper::map));
        operations->setMapping(button, id);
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

void CSePa_MaskControls::CreateStandardTypeControls(QVBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStandardPanel = new CNestedControlWidget(this);
    layout->addWidget(m_pStandardPanel);
}

void CSePa_MaskControls::AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** button)
{
    if (!button) return;
    if (layout->count() > 0) layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* defaults = new GUI::CPushButton(this, true);
    defaults->setFixedSize(26, 26);
    defaults->setIcon(QIcon::fromTheme(QStringLiteral("SP_ToDefault")));
    defaults->setToolTip(SePaToolTip("CSePa_MaskControls", "tooltip Selective Painter Window Defaults"));
    row->addWidget(defaults, 0, Qt::AlignLeft);
    *button = defaults;
    connect(defaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::CreateTypeControlStack(QGroupBox* box)
{
    m_pTypeStack = new CSePa_TypeControlStack(this);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    BoxLayout(box)->addWidget(m_pTypeStack);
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
        if (type == CSePa_MaskDescription::eStandard) CreateStandardTypeControls(layout);
        if (layout->count() == 0) layout->setContentsMargins(0, 0, 0, 0);
    }
}

void CSePa_MaskControls::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("undo"), 0))
        connect(s, &QShortcut::activated, m_pUndo, &QPushButton::click);
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("redo"), 0))
        connect(s, &QShortcut::activated, m_pRedo, &QPushButton::click);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(): %1").arg(state ? 1 : 0));
    m_bShowGuidesH = state;
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(): %1").arg(state ? 1 : 0));
    m_bShowGuidesV = state;
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveH(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPiclPerspectiveH(): %1").arg(state ? 1 : 0));
    emit SigPickPerspective(state ? 1 : 0);
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveV(bool state)
{
    SePaLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveV(): %1").arg(state ? 1 : 0));
    emit SigPickPerspective(state ? 2 : 0);
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnActivate() {}
void CSePa_MaskControls::OnSubTypeSelected(int /*row*/) {}
void CSePa_MaskControls::OnRemove() {}
void CSePa_MaskControls::OnIntensity() {}
void CSePa_MaskControls::OnLayerFXSelected(int /*row*/) {}
void CSePa_MaskControls::OnUndo() {}
void CSePa_MaskControls::OnRedo() {}
void CSePa_MaskControls::OnInvert() {}
void CSePa_MaskControls::OnClear() {}
void CSePa_MaskControls::OnOperation(int /*id*/) {}
void CSePa_MaskControls::OnCopy() {}
void CSePa_MaskControls::OnPaste(int /*mode*/) {}
void CSePa_MaskControls::OnSave() {}
void CSePa_MaskControls::OnLoad() {}
void CSePa_MaskControls::Common_OnDefaults() {}
void CSePa_MaskControls::OnImageEntered() {}
