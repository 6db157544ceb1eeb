#include "tools/selectivepainter/maskdisplaycontrols.h"

#include "gui/accessibility.h"
#include "gui/cslider.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/settings/shortcutmanager.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
struct SMaskColor
{
    const char* icon;
    int r, g, b;
    // What a screen reader calls the button, which shows only its colour.
    const char* name;
};

const SMaskColor kMaskColors[CSePa_MaskDisplayControls::kColorCount] = {
    {"Farbfilter_weiss", 255, 255, 255, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Weiß")},
    {"Farbfilter_rot", 255, 32, 32, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Rot")},
    {"Farbfilter_orange", 255, 165, 32, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Orange")},
    {"Farbfilter_gelb", 224, 224, 32, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Gelb")},
    {"Farbfilter_grun", 32, 192, 32, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Grün")},
    {"Farbfilter_cyan", 48, 224, 224, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Cyan")},
    {"Farbfilter_blau", 64, 64, 255, QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Blau")},
    {"Farbfilter_violett", 192, 32, 192,
     QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Maskenfarbe Violett")},
};
constexpr int kStartColor = 3;
} // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(ISelectivePainterDialog* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(owner, parent)
{
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);

    m_pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacitySlider->setFixedWidth(276);
    m_pOpacitySlider->setToolTip(
        SePaToolTip("CSePa_MaskDisplayControls", "tooltip Selective Painter Window Mask Opacity"));
    m_pOpacitySlider->SetDefaultValueRel(0.5f);
    m_pOpacitySlider->SetTracking(true);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignCenter);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this,
            &CSePa_MaskDisplayControls::OnMaskOpacity);

    CreateColorButtons(layout);
    Reset();
    UpdateOpacityGroove();
}

CSePa_MaskDisplayControls::~CSePa_MaskDisplayControls() = default;

void CSePa_MaskDisplayControls::CreateColorButtons(QVBoxLayout* layout)
{
    layout->addSpacing(4);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int i = 0; i < kColorCount; ++i)
    {
        auto* button = new QPushButton(this);
        button->setFixedSize(16, 16);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kMaskColors[i].icon)));
        button->setCheckable(true);
        button->setToolTip(
            SePaToolTip("CSePa_MaskDisplayControls", "tooltip Selective Painter Window Mask Color"));
        button->setAccessibleName(
            QCoreApplication::translate("CSePa_MaskDisplayControls", kMaskColors[i].name));
        m_pColorGroup->addButton(button, i);
        m_ColorButtons.append(button);
        row->addWidget(button, 0, Qt::AlignCenter);
    }
    GUI::HearAsRadioButtons(m_pColorGroup);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void CSePa_MaskDisplayControls::Reset()
{
    m_fMaskOpacity = 0.5f;
    m_fOverwriteValue = 0.0f;
    m_bOverwriteActive = false;
    m_iMaskColorIndex = kStartColor;
    const QSignalBlocker blocker(m_pColorGroup);
    m_ColorButtons[kStartColor]->setChecked(true);
}

QColor CSePa_MaskDisplayControls::GetMaskColor(int index)
{
    if (index < 0 || index >= kColorCount) return QColor(255, 255, 255);
    return QColor(kMaskColors[index].r, kMaskColors[index].g, kMaskColors[index].b);
}

QPushButton* CSePa_MaskDisplayControls::GetColorButton(int index) const
{
    return index >= 0 && index < m_ColorButtons.size() ? m_ColorButtons[index] : nullptr;
}

float CSePa_MaskDisplayControls::GetDisplayOpacity() const
{
    return m_bOverwriteActive ? m_fOverwriteValue : m_fMaskOpacity;
}

void CSePa_MaskDisplayControls::UpdateOpacityGroove()
{
    const QColor c = GetMaskColor();
    m_sGrooveStops =
        QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd")
            .replace(QStringLiteral("ColorEnd"), GUI::ColorToHex(c.red(), c.green(), c.blue(), 0.75f));
    m_pOpacitySlider->SetGrooveGradient(m_sGrooveStops);
}

void CSePa_MaskDisplayControls::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 0))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 1))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

void CSePa_MaskDisplayControls::Refresh()
{
    m_pOpacitySlider->SetValueRel(m_fMaskOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOverwriteActive);
    UpdateOpacityGroove();
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacitySlider->GetValueRel();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::ToggleOverwrite(float value)
{
    if (m_bOverwriteActive && IsNearlyEqual(m_fOverwriteValue, value))
        m_bOverwriteActive = false;
    else
    {
        m_fOverwriteValue = value;
        m_bOverwriteActive = true;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    SePaLog(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleOverwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    SePaLog(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleOverwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int index)
{
    if (index == m_iMaskColorIndex) return;
    m_iMaskColorIndex = index;
    if (CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr)
    {
        masks->SetDisplayColor(GetMaskColor());
        masks->RefreshMaskDisplay();
    }
    emit SigUpdate(0);
}
