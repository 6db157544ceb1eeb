#include "tools/selectivepainter/paintcontrols.h"

#include "gui/buttongroup.h"
#include "gui/pushbuttons.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/painterhost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace
{
struct SModeButton
{
    const char* icon;
    const char* tooltip;
    int mode;
    quint32 flags;
    int spacerAfter;
};

const SModeButton kModeButtons[CSePa_PaintControls::kModeButtonCount] = {
    {"SP_paint_add",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), 1, 4, 0},
    {"SP_paint_add_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), 2, 4,
     10},
    {"SP_paint_sub",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"), 3, 4,
     0},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), 4,
     4, 10},
    {"SP_paint_smooth",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"), 5, 4,
     10},
    {"SP_create_mask",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), 6, 8, 0},
    {"SP_fill_mask",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), 8, 0, 0},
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
} // namespace

CSePa_PaintControls::CSePa_PaintControls(ISelectivePainterDialog* owner, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    CreateModeButtons(m_pLayout);
    QWidget* window = owner ? owner->GetDialogWidget() : nullptr;
    const int spacing = window && window->width() < 1500 ? 10 : 30;
    CreateBrushControls(m_pLayout, spacing);
    m_pLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
    {
        const int count = CSePa_MaskDescription::sMaskCount(type);
        for (int index = 0; index < count; ++index)
            m_Params.push_back(std::make_unique<CSePa_PaintParam>(type + 7, index, DefaultsOf(type, index)));
    }
    m_Params.push_back(std::make_unique<CSePa_PaintParam>(0, -1));
    ResetPaintParams();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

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
    layout->addSpacing(spacing);
}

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
    const std::uint16_t* pixels = SelectivePainterHost().getResultImage(width, height);
    float scale = 0.5f;
    if (pixels && width > 0 && height > 0)
        scale = std::min(1.0f, std::sqrt(float(double(width) * height / 24000000.0)));
    for (int i = 0; i < kMaskParamCount; ++i)
        m_Params[static_cast<size_t>(i)]->SetRanges(scale);
    m_pModeGroup->SelectButton(-1, true);
}

void CSePa_PaintControls::ResetPaintParams()
{
    for (int i = 0; i < kMaskParamCount; ++i)
        m_Params[static_cast<size_t>(i)]->Reset();
}

CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(int type, int index)
{
    int offset = 0;
    for (int t = 0; t < CSePa_MaskDescription::eTypeCount; ++t)
    {
        const int count = CSePa_MaskDescription::sMaskCount(t);
        if (t == type)
            return index >= 0 && index < count ? *m_Params[static_cast<size_t>(offset + index)]
                                               : GetSpareParam();
        offset += count;
    }
    return GetSpareParam();
}

GUI::CPushButton* CSePa_PaintControls::GetModeButton(int id) const
{
    return id >= 0 && id < m_ModeButtons.size() ? m_ModeButtons[id] : nullptr;
}

void CSePa_PaintControls::OnEdit(int id)
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    if (painter) painter->SetActive(ModeOfButton(id), -1);
    m_pEscape->setEnabled(painter && painter->GetMode() != 0);
    emit SigUpdate(FlagsOfButton(id));
}

void CSePa_PaintControls::OnStopPainting()
{
    SePaLog(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_pEscape->setEnabled(false);
    m_pModeGroup->SelectButton(-1, false);
}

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
