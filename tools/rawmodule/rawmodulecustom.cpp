/*
 * Builds three composite widgets for the RAW panel and connects them to slots that carry user
 * input outward. Two of them have their owner create the spin boxes or the slider they hold and
 * find those again later by item number, so their numbers live in the child controls, while the
 * grid keeps its own state in public fields. Input runs from a widget's signal through a slot into
 * a field or child control and leaves as an update signal. UpdateControls runs the other way, from
 * state to widgets, and sets checkable buttons with their signals blocked so that the refresh does
 * not return as input.
 */
#include "tools/rawmodule/rawmodulecustom.h"

#include "gui/accessibility.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "tools/rawmodule/rawmoduledesc.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
GUI::CPushButton* IconButton(QWidget* parent, const char* icon, const QString& toolTip, bool checkable,
                             QSize size = QSize(22, 22))
{
    auto* b = new GUI::CPushButton(parent, false);
    b->setFixedSize(size);
    // A name unknown to the icon theme yields the empty fallback icon, so the button then appears
    // blank but still works.
    b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    b->setFlat(true);
    b->setCheckable(checkable);
    b->setChecked(false);
    // The displayed tip is passed through RawModuleToolTip, while the accessible name below is
    // made from the text as passed in.
    b->setToolTip(RawModuleToolTip(toolTip));
    // The button shows only its icon; a screen reader says what its tip says.
    b->setAccessibleName(GUI::ToolTipAsName(toolTip));
    return b;
}

QWidget* Gap(int width)
{
    // Created without a parent; the widget that carries the layout becomes its parent and deletes
    // it.
    auto* w = new QWidget;
    w->setFixedSize(width, 0);
    return w;
}

QHBoxLayout* Row(QWidget* parent)
{
    // Passing the parent installs this as that widget's layout. Qt accepts one layout per widget,
    // so call this once for each.
    auto* layout = new QHBoxLayout(parent);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Sets a checkable button without its signals when it does not already show the state.
void Mirror(QAbstractButton* button, bool on)
{
    // When a click has already changed the button, this returns at once and the mirroring slot has
    // no effect on it.
    if (button->isChecked() == on) return;
    // The earlier blocking state is kept and restored, so a block set by a caller outlasts this
    // function.
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
}
} // namespace

// Argument order differs from the base class, which takes the group first and the parent last.
CRawModuleCustomControl::CRawModuleCustomControl(QWidget* parent, int group, int item)
    : CRawModuleControl(group, SRawModuleCustomControlDesc(item), parent)
{
}

// The caller's pixmap is overwritten here and must be kept by the caller, who refills it to change
// the colour.
QLabel* MakeRawColorSwatch(QWidget* parent, QPixmap* swatch)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(20, 20);
    label->setScaledContents(true);
    label->setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    *swatch = QPixmap(4, 4);
    swatch->fill(Qt::black);
    // The label holds its own QPixmap, so a later fill of the caller's pixmap becomes visible only
    // after another setPixmap.
    label->setPixmap(*swatch);
    return label;
}

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* owner, int group)
    : CRawModuleCustomControl(owner, group, 4), m_pOwner(owner)
{
    QHBoxLayout* layout = Row(this);
    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPipette =
        IconButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    layout->addWidget(m_pPipette, 0, Qt::AlignRight);
    // toggled reports clicks and programmatic changes alike, which is why OnPickColor mirrors the
    // state with signals blocked.
    connect(m_pPipette, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(Gap(22), 0, Qt::AlignRight);
    m_pReset =
        IconButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    layout->addWidget(m_pReset, 0, Qt::AlignRight);
    connect(m_pReset, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(Gap(10));
    // Items 1, 2 and 3 are red, green and blue. A spin box the owner does not create is left out,
    // and the later lookups skip it too.
    for (int item : {1, 2, 3})
        if (CRawModuleSpinBox* spin = owner->CreateSpinBox(item, group))
        {
            layout->addWidget(spin, 0, Qt::AlignRight);
            connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    layout->addWidget(Gap(5));
    m_pSwatch = MakeRawColorSwatch(this, &m_swatch);
    // Must match the black that MakeRawColorSwatch filled in, because UpdateControls repaints only
    // when the colour differs from this one.
    m_shown = Qt::black;
    layout->addWidget(m_pSwatch);
    // Keyboard focus moves from reset to pipette, the reverse of their left-to-right placement.
    setTabOrder(m_pReset, m_pPipette);
}

// Reads the three spin boxes and derives the swatch and the reset button from them. Values 255,
// 128 and 0 give an orange swatch, and reset is enabled as soon as one box is off its reset value.
void CRawModuleColorPicker::UpdateControls()
{
    int rgb[3] = {0, 0, 0};
    bool atReset = true;
    // Index k maps to item k + 1. A missing spin box counts as 0 in the colour and has no say in
    // atReset, so with none present the reset button is disabled.
    for (int k = 0; k < 3; ++k)
        if (auto* spin = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControl(k + 1)))
        {
            rgb[k] = spin->value();
            atReset = atReset && spin->IsAtResetValue();
        }
    const QColor colour(rgb[0], rgb[1], rgb[2], 255);
    if (colour != m_shown)
    {
        m_swatch.fill(colour);
        m_pSwatch->setPixmap(m_swatch);
        m_shown = colour;
    }
    m_pReset->setEnabled(!atReset);
}

// Serves both the button and outside callers that switch picking on or off.
void CRawModuleColorPicker::OnPickColor(bool on)
{
    Mirror(m_pPipette, on);
    // sender() is the pipette only when its own toggled signal led here. A plain call from outside
    // just updates the button, which keeps the two sides from signalling each other in a circle.
    if (sender() == m_pPipette) emit SigPickColor(on);
}

// Takes over a picked colour; its alpha is ignored. The swatch is not repainted here but at the
// next UpdateControls.
void CRawModuleColorPicker::OnSetColor(QColor colour)
{
    const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
    for (int k = 0; k < 3; ++k)
        if (auto* spin = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControl(k + 1)))
            spin->SetValue(std::clamp(rgb[k], 0, 255), true);
    // Emitted after the loop, so a listener reads three channels that belong together.
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int k = 0; k < 3; ++k)
        if (auto* spin = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControl(k + 1))) spin->Reset(true);
    // Comes after all resets for the same reason as in OnSetColor.
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* owner, int group)
    : CRawModuleCustomControl(owner, group, 72), m_pOwner(owner)
{
    QHBoxLayout* layout = Row(this);
    m_pPipette =
        IconButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    layout->addWidget(m_pPipette, 0, Qt::AlignLeft);
    connect(m_pPipette, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(Gap(15), 0, Qt::AlignLeft);
    // Without a slider from the owner the row holds just its two buttons, and OnSetRotate then
    // only emits its signal.
    if (CRawModuleSlider* slider = owner->CreateSlider(71, group))
    {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(Gap(15), 0, Qt::AlignRight);
    m_pCircle = IconButton(this, "RAWShowAngle",
                           tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    layout->addWidget(m_pCircle, 0, Qt::AlignRight);
    connect(m_pCircle, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

int CRawModuleRotatePicker::LineWidthFor(const QSize& screen)
{
    // Both comparisons are strict and both must hold: 2560 × 1440 gives 3, but 2560 × 1080 and
    // 1920 × 1080 give 1.
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

// Changes the fields only; the circle button follows when UpdateControls runs.
void CRawModuleRotatePicker::SetDefaults()
{
    bRotateCircle = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null when no screen is present. With Qt's high-DPI scaling the geometry
    // is in scaled pixels, so 3840 × 2160 at 200 % counts as 1920 × 1080 and gives 1.
    iLineWidth = screen ? LineWidthFor(screen->geometry().size()) : 1;
}

void CRawModuleRotatePicker::UpdateControls()
{
    Mirror(m_pCircle, bRotateCircle);
}

void CRawModuleRotatePicker::OnPickRotate(bool on)
{
    Mirror(m_pPipette, on);
    // Same sender test as in OnPickColor: only a toggle of the button itself is reported.
    if (sender() == m_pPipette) emit SigPickRotate(on);
}

// The value is handed on without a range check here; the slider with item 71 is described with
// −1200 to 1200.
void CRawModuleRotatePicker::OnSetRotate(int value)
{
    if (auto* slider = dynamic_cast<CRawModuleSlider*>(m_pOwner->FindControl(71)))
        slider->SetValue(value, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool on)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", on ? 1 : 0);
    // Flushing makes the line appear at once even when stdout is redirected and therefore
    // buffered.
    std::fflush(stdout);
    bRotateCircle = on;
    // The field is stored first, so a listener that calls UpdateControls in response mirrors the
    // new state and not the old one.
    emit SigUpdate(CRawModuleControls::kUpdateControls);
}

void CRawModuleRotatePicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* owner, int group)
    : CRawModuleCustomControl(owner, group, 68), m_pOwner(owner)
{
    QHBoxLayout* outer = Row(this);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    m_pButton = IconButton(this, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true, QSize(26, 52));
    left->addWidget(m_pButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    outer->addLayout(left);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    // Builds one captioned slider row and appends it to the right column. These sliders are made
    // directly and not by the owner, so they have no item number to be found by.
    const auto makeSlider = [this, right](const QString& caption, const QString& toolTip)
    {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(Gap(12), 0, Qt::AlignLeft);
        auto* slider = new GUI::CSlider(this, caption, tr("-"), tr("+"));
        slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetValueRel(0.5f);
        // Runs before the caller connects SigValueChanged, so this starting position cannot reach
        // the slots.
        slider->SetValueRel(0.5f, true);
        slider->SetTracking(true);
        slider->setToolTip(RawModuleToolTip(toolTip));
        row->addWidget(slider);
        right->addLayout(row);
        return slider;
    };
    m_pSize = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    m_pVisibility = makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    connect(m_pVisibility, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
    // Linking the column to the outer layout also gives the gap widgets in its rows their parent.
    outer->addLayout(right);
}

void CRawModuleGridControl::SetDefaults()
{
    bEnabled = false;
    fSize = 0.5f;
    fVisibility = 0.5f;
}

void CRawModuleGridControl::UpdateControls()
{
    Mirror(m_pButton, bEnabled);
    // Switching the grid off disables the sliders, yet fSize and fVisibility are kept and still
    // shown, so switching it on again restores them.
    m_pSize->SetEnabled(bEnabled);
    m_pVisibility->SetEnabled(bEnabled);
    m_pSize->SetValueRel(fSize, true);
    m_pVisibility->SetValueRel(fVisibility, true);
}

void CRawModuleGridControl::OnGridEnable(bool on)
{
    bEnabled = on;
    emit SigUpdate(CRawModuleControls::kUpdateControls);
}

void CRawModuleGridControl::OnGridSize()
{
    // The relative slider position is stored as it is, on the same scale in which UpdateControls
    // writes it back.
    fSize = m_pSize->GetValueRel();
    emit SigUpdate(CRawModuleControls::kUpdateControls);
}

void CRawModuleGridControl::OnGridOpacity()
{
    fVisibility = m_pVisibility->GetValueRel();
    emit SigUpdate(CRawModuleControls::kUpdateControls);
}
