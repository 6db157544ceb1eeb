/*
 * Generates the RAW controls from the group and value descriptions and keeps them in step with the
 * owner's current values. The constructor builds the group boxes, their preset rows and then the
 * controls; Initialize() works out which of them the current series offers. A moved control is
 * written to the record by OnControlUpdated(), which emits SigUpdate; the owner answers with
 * UpdateFromData(), which sets controls, group marks and preset boxes from the record. Group
 * resets and presets take the same way round. Pick requests are relayed between the custom
 * controls and the image.
 */
#include "tools/rawmodule/rawmodulecontrols.h"

#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/dialog.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "tools/rawmodule/rawmodulecustom.h"
#include "tools/rawmodule/rawmoduledesc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
int g_serial = 0; // one counter for every generated control; never reset

// The alpha part of the packed colour is ignored by fromRgb(), so the result is opaque.
QColor AccentBlend()
{
    return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetAccentBlendColor()));
}

// Reads a value as the controls can show it: a stored 1.3 counts as 1.0, and an id without a float
// in the record as 0.0. Comparisons made through it therefore do not see differences outside 0..1.
float Clamped(const SRawModuleData& data, int id)
{
    const float* v = data.FloatValue(id);
    return v ? std::clamp(*v, 0.0f, 1.0f) : 0.0f;
}

// Any number other than zero is on; an id without a switch in the record is off.
bool Switch(const SRawModuleData& data, int id)
{
    const std::int32_t* v = data.BoolValue(id);
    return v && *v != 0;
}
} // namespace

int RawRelToInt(int minimum, int maximum, float rel)
{
    return LerpIntClamped(minimum, maximum, rel);
}

// The serial tells apart controls that share an item. Separators and headlines remember their
// members by it, and each group lists it.
CRawModuleControlBase::CRawModuleControlBase(int group) : iSerial(g_serial++), iGroup(group) {}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.strCaption, desc.strLowLabel, desc.strHighLabel,
                        desc.strUnit, desc.iMinimum, desc.iMaximum, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.iMinimum, desc.iMaximum)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(group, desc, parent)
{
    setText(desc.strCaption);
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls* owner, int group,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(owner, group, desc)
{
    strName = QStringLiteral("Seperator");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int height = desc.iHeight;
    if (desc.bLine)
    {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setObjectName(QStringLiteral("DividingLine"));
        layout->addWidget(line, 1, Qt::AlignBottom);
        layout->addSpacing(4);
        // The line needs 7 pixels more, 4 of them the spacing below it: a description height of 10
        // gives 17 with a line and 10 without.
        height += 7;
    }
    setFixedHeight(height);
}

// The colour tokens are replaced at each show, so the line takes the colours valid at that moment.
// The selector matches the object name given in the constructor; if one changes, the other must
// follow.
void CRawModuleLayoutControlSeperator::showEvent(QShowEvent* event)
{
    setStyleSheet(GUI::ReplaceStyleTokens(
        QStringLiteral("#DividingLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }")));
    QWidget::showEvent(event);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls* owner, int group,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(owner, group, desc)
{
    strName = QStringLiteral("Headline");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(desc.strText, this);
    QFont font = label->font();
    font.setPixelSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}

CRawModuleGroup::CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}

// Separators and headlines are entered here as well, so the number of items that EnableControls()
// prints for a group counts them too.
void CRawModuleGroup::AddControl(QWidget* widget, int serial)
{
    m_serials.append(serial);
    AddWidget(widget, true, true);
}

// Spacers get no serial: they belong to no separator or headline and are never switched off.
void CRawModuleGroup::AddSpacer(int height)
{
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    AddWidget(spacer, true, true);
}

void CRawModuleGroup::MarkChanged(bool changed)
{
    m_bChanged = changed;
    SetChanged(changed);
}

CRawModuleControls::CRawModuleControls(QWidget* parent, IRawModuleControlsOwner* owner)
    : GUI::CScrollArea(parent, false), m_pOwner(owner)
{
    setFixedWidth(370);
    // Only a frame around the controls: Tab goes to them, and the panel scrolls to each.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    // Keeps the inner widget at the size its layout asks for, so the scroll range shrinks and
    // grows as groups are hidden, shown or collapsed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    // Enabled only while a pick runs. Left on, it would take the Escape key from the dialog for
    // the whole window.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
    // The groups must exist before anything is put into them, and the preset rows go in before the
    // controls so that they stand at the top. Initialize() comes last, as it works through all
    // generated controls.
    CreateGroups();
    // Stops one short: the last group gets neither a defaults button nor a preset box.
    for (int g = 0; g < kGroups - 1; ++g)
        AddGroupPresetRow(g);
    BuildGroupControls();
    Initialize();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::CreateGroups()
{
    // The cast is unchecked and relies on the constructor having given the inner widget a
    // QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(widget()->layout());
    for (int g = 0; g < kGroups; ++g)
    {
        auto* group = new CRawModuleGroup(this);
        group->setFixedWidth(340);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetTitle(RawModuleCategoryCaption(g));
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* spacer = new QWidget;
        // Gap above the group: none for the first, 16 for the last, 6 for those between. The
        // spacer is kept beside its group, so that both can be hidden together.
        spacer->setFixedSize(0, g == 0 ? 0 : g == kGroups - 1 ? 16 : 6);
        layout->addWidget(spacer);
        layout->addWidget(group);
        m_groups[g] = group;
        m_spacers[g] = spacer;
    }
}

void CRawModuleControls::AddGroupPresetRow(int group)
{
    CRawModuleGroup* box = m_groups[group];
    box->AddTransparentWidget(10, true, true);
    auto* row = new QHBoxLayout;
    box->AddLayout(row, true);

    auto* defaults = new GUI::CPushButton(this, false);
    defaults->setFixedSize(26, 26);
    defaults->setFlat(true);
    defaults->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
    defaults->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    // Every group has one; a screen reader tells them apart by the group.
    defaults->setAccessibleName(tr("%1 zurücksetzen").arg(RawModuleCategoryCaption(group)));
    // The id carries the group number; UpdateDefaultsButtons() finds the group by it.
    defaults->SetId(group);
    row->addWidget(defaults, 0, Qt::AlignLeft);
    m_defaultsButtons.append(defaults);
    box->RegisterWidget(defaults);
    connect(defaults, &QPushButton::clicked, this, [this, group] { OnGroupDefaults(group); });

    auto* presets = new GUI::CComboBox(this, true);
    presets->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    presets->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    presets->setMaxVisibleItems(18);
    presets->SetId(group);
    presets->SetArrowKeysEnabled(false);
    // Filled before the signal is connected below: adding the first entry to an empty box already
    // changes its current index, and that would run OnGroupPreset() during construction.
    FillGroupPresetBox(group, presets);
    row->addSpacing(8);
    row->addWidget(presets);
    m_presetBoxes.append(presets);
    box->RegisterWidget(presets);
    connect(presets, &QComboBox::currentIndexChanged, this, [this, group](int) { OnGroupPreset(group); });
}

// Fills the box with the two state entries, defaults and own settings, and then the group's
// presets. Each entry carries its id as item data, by which UpdateGroupPresetBoxes() finds the
// entry to show and OnGroupPreset() the preset to apply.
void CRawModuleControls::FillGroupPresetBox(int group, GUI::CComboBox* box)
{
    box->addItem(CRawModuleGroupData::PresetCaption(CRawModuleGroupData::eDefaults),
                 int(CRawModuleGroupData::eDefaults));
    box->addItem(CRawModuleGroupData::PresetCaption(CRawModuleGroupData::eUser),
                 int(CRawModuleGroupData::eUser));
    QString toolTip = tr("tooltip Raw Adjust Window No Presets Available");
    const QVector<SRawModuleGroupPreset>& presets = m_pOwner->GroupData().Presets(group);
    if (!presets.isEmpty())
    {
        toolTip = tr("tooltip Raw Adjust Window List Of Section Presets");
        box->insertSeparator(box->count());
        // The shorter list sets the limit, so a preset without an id is left out.
        const int n = std::min<int>(presets.size(), m_pOwner->GroupData().PresetIds().size());
        for (int k = 0; k < n; ++k)
        {
            // A separator uses up its place in the list: with one at k = 2, the next preset still
            // takes the id at k = 3. ApplyGroupPreset() uses the id as an index into this same
            // list, so ids and places must agree.
            if (presets[k].bSeparator)
                box->insertSeparator(box->count());
            else
                box->addItem(presets[k].strCaption, m_pOwner->GroupData().PresetIds()[k]);
        }
    }
    box->setToolTip(RawModuleToolTip(toolTip));
    for (int i = 0; i < box->count(); ++i)
    {
        const int data = box->itemData(i).toInt();
        // A separator has no item data, and an invalid value converts to 0. The isValid() test
        // keeps it from being taken for an entry with the id 0. The two state entries are disabled
        // because they describe the group and are set by the program, not chosen.
        if (box->itemData(i).isValid() &&
            (data == CRawModuleGroupData::eDefaults || data == CRawModuleGroupData::eUser))
            box->SetItemEnabled(i, false);
    }
}

// Turns the item list of each group into widgets, in list order. An item that no description and
// no custom control knows is passed over without a message.
void CRawModuleControls::BuildGroupControls()
{
    const CRawModuleGroupData& data = m_pOwner->GroupData();
    for (int g = 0; g < kGroups; ++g)
    {
        const QVector<SRawModuleGroupItem>& items = data.Items(g);
        if (items.isEmpty()) continue;
        m_groups[g]->AddSpacer(15);
        // Start empty for each group, so a separator or headline never collects controls of the
        // next one.
        CRawModuleLayoutControlSeperator* seperator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (const SRawModuleGroupItem& item : items)
        {
            if (item.iItem == kRawItemSeparator)
            {
                // A separator collects the controls after it up to the next separator, a headline
                // those up to the next headline, independently of each other. For separator A,
                // slider 1, headline H, slider 2, separator B, check box, the members are A:
                // sliders 1 and 2, H: slider 2 and the check box, B: the check box.
                seperator = AddSeperator(g, SRawModuleSeperatorDesc(item.iHeight, item.bLine));
                continue;
            }
            if (item.iItem == kRawItemHeadline)
            {
                headline = AddHeadline(g, SRawModuleHeadlineDesc(item.strText));
                continue;
            }
            // The kinds are tried in turn and the first one that knows the item wins, so an item
            // described as slider and as spin box becomes a slider.
            CRawModuleControlBase* control = AddSlider(item, g);
            if (!control) control = AddSpinBox(item, g);
            if (!control) control = AddCheckBox(item, g);
            if (!control) control = CreateCustomControl(item, g);
            if (!control) continue;
            if (seperator) seperator->Members.append(control->iSerial);
            if (headline) headline->Members.append(control->iSerial);
        }
    }
}

CRawModuleSlider* CRawModuleControls::CreateSlider(int item, int group)
{
    const SRawModuleSliderDesc* desc = m_pOwner->ValueContainer().Sliders().Find(item);
    if (!desc) return nullptr;
    auto* slider = new CRawModuleSlider(this, group, *desc);
    slider->SetGrooveGradient(desc->strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // A placeholder until UpdateFromData() brings the real value; the same holds for the reset
    // position, which SetResetValues() sets.
    slider->SetValueRel(0.0f, true);
    slider->SetResetValueRel(0.0f);
    slider->SetMarkNonDefault(true);
    // The default comes from the description and stays, while the reset position follows the
    // profile. MarkChangedGroups() relies on the default.
    slider->SetDefaultValueRel(GUI::IntToRel(desc->iMinimum, desc->iMaximum, desc->iDefault));
    slider->SetMarkColor(AccentBlend());
    slider->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_sliders.append(slider);
    // Registers value and item as having a control. UpdateContent() later picks the active items
    // from the available ones, so an unregistered item is never offered.
    RawContentAdd(RawModuleContent().availableFloatValues, desc->eValue);
    RawContentAdd(RawModuleContent().availableItems, item);
    return slider;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int item, int group)
{
    const SRawModuleSpinBoxDesc* desc = m_pOwner->ValueContainer().SpinBoxes().Find(item);
    if (!desc) return nullptr;
    auto* spin = new CRawModuleSpinBox(this, group, *desc);
    spin->setFixedWidth(34);
    spin->SetMarkNonDefault(true);
    spin->SetDefaultValue(desc->iDefault);
    spin->SetMarkColor(AccentBlend());
    spin->SetValue(desc->iMinimum, true);
    // The zero-sized arrow buttons are appended after the description's own style, so with equal
    // selectors these rules win.
    spin->SetBaseStyleSheet(desc->strStyleSheet +
                            QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                           "QSpinBox::down-button { width: 0px; height: 0px; }"));
    spin->UpdateStyle();
    spin->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_spinBoxes.append(spin);
    RawContentAdd(RawModuleContent().availableFloatValues, desc->eValue);
    RawContentAdd(RawModuleContent().availableItems, item);
    return spin;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int item, int group)
{
    const SRawModuleCheckBoxDesc* desc = m_pOwner->ValueContainer().CheckBoxes().Find(item);
    if (!desc) return nullptr;
    auto* box = new CRawModuleCheckBox(this, group, *desc);
    box->SetMarkNonDefault(true);
    box->SetDefaultValue(desc->bDefault);
    box->SetMarkColor(AccentBlend());
    box->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_checkBoxes.append(box);
    // Switches are registered in a list of their own, separate from the float values of sliders
    // and spin boxes.
    RawContentAdd(RawModuleContent().availableBoolValues, desc->eValue);
    RawContentAdd(RawModuleContent().availableItems, item);
    return box;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(const SRawModuleGroupItem& item, int group)
{
    // Tested before the control is created, so that a bad group number leaves no widget without a
    // group behind. The other Add methods do the same.
    if (group < 0 || group >= kGroups) return nullptr;
    CRawModuleSlider* slider = CreateSlider(item.iItem, group);
    if (!slider) return nullptr;
    m_groups[group]->AddControl(slider, slider->iSerial);
    // The signal names no value: OnControlUpdated() finds out by itself which control has moved.
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return slider;
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(const SRawModuleGroupItem& item, int group)
{
    if (group < 0 || group >= kGroups) return nullptr;
    CRawModuleSpinBox* spin = CreateSpinBox(item.iItem, group);
    if (!spin) return nullptr;
    m_groups[group]->AddControl(spin, spin->iSerial);
    connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return spin;
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(const SRawModuleGroupItem& item, int group)
{
    if (group < 0 || group >= kGroups) return nullptr;
    CRawModuleCheckBox* box = CreateCheckBox(item.iItem, group);
    if (!box) return nullptr;
    m_groups[group]->AddControl(box, box->iSerial);
    connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return box;
}

CRawModuleLayoutControlSeperator* CRawModuleControls::AddSeperator(int group,
                                                                   const SRawModuleSeperatorDesc& desc)
{
    if (group < 0 || group >= kGroups) return nullptr;
    auto* seperator = new CRawModuleLayoutControlSeperator(this, group, desc);
    m_groups[group]->AddControl(seperator, seperator->iSerial);
    // Not registered as available: whether a separator is active follows from its members alone,
    // in EnableControls().
    m_seperators.append(seperator);
    return seperator;
}

CRawModuleLayoutControlHeadline* CRawModuleControls::AddHeadline(int group,
                                                                 const SRawModuleHeadlineDesc& desc)
{
    if (group < 0 || group >= kGroups) return nullptr;
    auto* headline = new CRawModuleLayoutControlHeadline(this, group, desc);
    m_groups[group]->AddControl(headline, headline->iSerial);
    m_headlines.append(headline);
    return headline;
}

// Builds the controls that have no plain description, chosen by item number, and wires them to the
// panel. Null for any other number makes BuildGroupControls() skip the item.
CRawModuleControlBase* CRawModuleControls::CreateCustomControl(const SRawModuleGroupItem& item, int group)
{
    if (group < 0 || group >= kGroups) return nullptr;
    CRawModuleCustomControl* control = nullptr;
    switch (item.iItem)
    {
    case 4:
    {
        auto* picker = new CRawModuleColorPicker(this, group);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this,
                &CRawModuleControls::OnControlUpdated);
        // The request goes through the panel, whose SigPickColor also leads back to the picker.
        // The picker thus hears its own request as well as a change that comes from the image. The
        // rotate control below is wired in the same way.
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
        break;
    }
    // IsGridVisible() looks the grid up by this number; the two must stay the same.
    case 68:
    {
        auto* grid = new CRawModuleGridControl(this, group);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
        break;
    }
    case 72:
    {
        auto* rotate = new CRawModuleRotatePicker(this, group);
        connect(rotate, &CRawModuleRotatePicker::SigControlUpdate, this,
                &CRawModuleControls::OnControlUpdated);
        connect(rotate, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(rotate, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, rotate, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);
        control = rotate;
        break;
    }
    default:
        return nullptr;
    }
    m_custom.append(control);
    RawContentAdd(RawModuleContent().availableItems, item.iItem);
    m_groups[group]->AddControl(control, control->iSerial);
    return control;
}

// Compares either the serial or the item number with the key. The first match wins, which matters
// for item numbers, since several controls may share one, but not for serials.
template <typename List>
CRawModuleControlBase* CRawModuleControls::Find(const List& list, int key, bool bySerial) const
{
    for (auto* control : list)
        if ((bySerial ? control->iSerial : control->Item()) == key) return control;
    return nullptr;
}

CRawModuleControlBase* CRawModuleControls::FindControl(int item) const
{
    CRawModuleControlBase* c = Find(m_sliders, item, false);
    if (!c) c = Find(m_spinBoxes, item, false);
    if (!c) c = Find(m_checkBoxes, item, false);
    if (!c) c = Find(m_custom, item, false);
    if (!c) c = Find(m_seperators, item, false);
    if (!c) c = Find(m_headlines, item, false);
    return c;
}

CRawModuleControlBase* CRawModuleControls::FindControlBySerial(int serial) const
{
    CRawModuleControlBase* c = Find(m_sliders, serial, true);
    if (!c) c = Find(m_spinBoxes, serial, true);
    if (!c) c = Find(m_checkBoxes, serial, true);
    if (!c) c = Find(m_custom, serial, true);
    if (!c) c = Find(m_seperators, serial, true);
    if (!c) c = Find(m_headlines, serial, true);
    return c;
}

// Null for a number outside the range, such as -1, so callers have to test the result.
CRawModuleGroup* CRawModuleControls::Group(int group) const
{
    return group >= 0 && group < kGroups ? m_groups[group] : nullptr;
}

// Brings the panel to its starting state, in the constructor and again before each showing, as
// another series may offer other controls. UpdateContent() must run before EnableControls(), which
// reads the active items it collects.
void CRawModuleControls::Initialize()
{
    m_bReopen = false;
    // Makes the next UpdateFromData() set the visibility of all groups afresh.
    m_bSelectionChanged = true;
    m_bValuesChanged = false;
    m_iSelectedGroup = -1;
    UpdateContent();
    for (CRawModuleCustomControl* c : m_custom)
        c->SetDefaults();
    EnableControls();
    for (CRawModuleGroup* g : m_groups)
        g->SetOpened(false);
    // No group has a remembered preset yet.
    m_presetMarkers.fill(-1);
}

// Rebuilds the lists of active items, values and groups for the size of the current series. A
// group becomes active as soon as one of its controls is offered.
void CRawModuleControls::UpdateContent()
{
    SRawModuleContent& content = RawModuleContent();
    content.activeItems.clear();
    content.activeFloatValues.clear();
    content.activeBoolValues.clear();
    content.activeGroups.clear();
    const QSize size = m_pOwner->SeriesSize();
    const auto offer = [&](const CRawModuleControlBase* control, const SRawModuleValueDescBase& desc)
    {
        // Two conditions: the item has a control, and its description accepts the image size.
        // Without a series that size comes from an empty QSize, -1 x -1.
        if (!content.availableItems.contains(desc.iItem) || !desc.IsOffered(size.width(), size.height()))
            return;
        RawContentAdd(content.activeItems, desc.iItem);
        RawContentAdd(content.activeGroups, control->iGroup);
        desc.ActivateValue();
    };
    for (CRawModuleSlider* c : m_sliders)
        offer(c, c->Desc);
    for (CRawModuleSpinBox* c : m_spinBoxes)
        offer(c, c->Desc);
    for (CRawModuleCheckBox* c : m_checkBoxes)
        offer(c, c->Desc);
    for (CRawModuleCustomControl* c : m_custom)
        offer(c, c->Desc);
    CRawModuleContentManagement();
}

void CRawModuleControls::EnableControls()
{
    const QVector<int>& active = RawModuleContent().activeItems;
    // Needs the lists of UpdateContent(); with an old list the controls would keep the state of
    // the previous series.
    const auto enable = [&](CRawModuleControlBase* c) { c->bActive = active.contains(c->Item()); };
    for (CRawModuleSlider* c : m_sliders)
        enable(c);
    for (CRawModuleSpinBox* c : m_spinBoxes)
        enable(c);
    for (CRawModuleCheckBox* c : m_checkBoxes)
        enable(c);
    for (CRawModuleCustomControl* c : m_custom)
        enable(c);
    // A separator or headline stays only while one of its members is active. Without members it is
    // inactive. The controls above must have their state by now, since it is read from them.
    const auto anyActive = [this](const QVarLengthArray<int, 256>& members)
    {
        for (int serial : members)
            if (const CRawModuleControlBase* c = FindControlBySerial(serial); c && c->bActive) return true;
        return false;
    };
    std::printf("CRawModuleControls::EnableControls() -> Number of control seperators: %d\n",
                static_cast<int>(m_seperators.size()));
    for (CRawModuleLayoutControlSeperator* s : m_seperators)
        s->bActive = anyActive(s->Members);
    std::printf("CRawModuleControls::EnableControls() -> Number of control headlines: %d\n",
                static_cast<int>(m_headlines.size()));
    for (CRawModuleLayoutControlHeadline* h : m_headlines)
        h->bActive = anyActive(h->Members);
    for (int g = 0; g < kGroups; ++g)
        std::printf("CRawModuleControls::ActivateControls-> Group: %d - Number of items: %d\n", g,
                    static_cast<int>(m_groups[g]->Serials().size()));
    std::fflush(stdout);
}

bool CRawModuleControls::StoreChangedValue(int id, float position)
{
    SRawModuleData& values = m_pOwner->CurrentValues();
    // Differences below about 0.0000012 count as rounding: 0.5 against 0.5000005 is no change, 0.5
    // against 0.51 is stored.
    if (std::fabs(Clamped(values, id) - position) < 1.1920929e-6f) return false;
    if (float* v = values.FloatValue(id)) *v = std::clamp(position, 0.0f, 1.0f);
    return true;
}

// Compares in the control's whole steps first. With a range of 0 to 10 and a stored 0.34, a slider
// showing 3 leaves 0.34 alone; moved to 4 it stores 0.4.
bool CRawModuleControls::StoreMovedControl(int id, int minimum, int maximum, int shown)
{
    // A control that shows the record's value unmoved leaves it as it is, also a value between the
    // control's steps (as a profile's file may hold): controls report when shown or laid out too.
    if (shown == RawRelToInt(minimum, maximum, Clamped(m_pOwner->CurrentValues(), id))) return false;
    return StoreChangedValue(id, GUI::IntToRel(minimum, maximum, shown));
}

void CRawModuleControls::OnControlUpdated()
{
    std::printf("CRawModuleControls::OnControlUpdated\n");
    std::fflush(stdout);
    // Several controls may stand for the same item. Once one of them has been stored, the others
    // still show the old value and would write it back, so their item is skipped for the rest of
    // the pass.
    QVector<int> handled;
    bool changed = false;
    for (CRawModuleSlider* c : m_sliders)
        if (!handled.contains(c->Desc.iItem) &&
            StoreMovedControl(c->Desc.eValue, c->Desc.iMinimum, c->Desc.iMaximum, c->GetValue()))
        {
            changed = true;
            handled.append(c->Desc.iItem);
        }
    for (CRawModuleSpinBox* c : m_spinBoxes)
        if (!handled.contains(c->Desc.iItem) &&
            StoreMovedControl(c->Desc.eValue, c->Desc.iMinimum, c->Desc.iMaximum, c->value()))
        {
            changed = true;
            handled.append(c->Desc.iItem);
        }
    SRawModuleData& values = m_pOwner->CurrentValues();
    for (CRawModuleCheckBox* c : m_checkBoxes)
    {
        std::int32_t* v = values.BoolValue(c->Desc.eValue);
        // The record may hold any non-zero number for on, so the states are compared as on and
        // off, not as numbers.
        if (handled.contains(c->Desc.iItem) || !v || (*v != 0) == c->isChecked()) continue;
        *v = c->isChecked() ? 1 : 0;
        changed = true;
        handled.append(c->Desc.iItem);
    }
    if (!changed) return;
    // Set before the signal, because the owner's answer runs during the emit. It keeps
    // ApplyGroupPreset() from asking for confirmation meanwhile; UpdateFromData() clears it.
    m_bValuesChanged = true;
    emit SigUpdate(kUpdatePreview | kUpdateList | kUpdateControls);
}

// Carries the record into the controls. The steps build on each other: the controls take their
// values first, the group marks are read from the controls, and opening, defaults buttons and
// preset boxes depend on the marks. A hidden panel is left as it is and catches up with a later
// update.
void CRawModuleControls::UpdateFromData(bool controlsFlag)
{
    if (isVisible() && controlsFlag)
    {
        const SRawModuleData& values = m_pOwner->CurrentValues();
        for (CRawModuleSlider* c : m_sliders)
            c->SetValueRel(Clamped(values, c->Desc.eValue), true);
        for (CRawModuleSpinBox* c : m_spinBoxes)
            c->SetValue(RawRelToInt(c->Desc.iMinimum, c->Desc.iMaximum, Clamped(values, c->Desc.eValue)),
                        true);
        for (CRawModuleCheckBox* c : m_checkBoxes)
            c->SetChecked(Switch(values, c->Desc.eValue), true);
        for (CRawModuleCustomControl* c : m_custom)
            c->UpdateControls();
        ApplyGroupSelection();
        MarkChangedGroups();
        OpenChangedGroups();
        UpdateDefaultsButtons();
        UpdateGroupPresetBoxes();
    }
    // Outside the condition, so the note is dropped even when the controls were not refreshed.
    m_bValuesChanged = false;
}

void CRawModuleControls::ApplyGroupSelection()
{
    // The visibility is set only after a new selection, not with each changed value.
    if (!m_bSelectionChanged) return;
    m_bSelectionChanged = false;
    const QVector<int>& active = RawModuleContent().activeGroups;
    const bool single = m_iSelectedGroup >= 0 && m_iSelectedGroup < kGroups;
    for (int g = 0; g < kGroups; ++g)
    {
        const bool offered = active.contains(g);
        // A single group is shown without its spacer and cannot be collapsed. Any number outside
        // the range means all groups, each with its spacer. In both cases a group without offered
        // controls stays hidden.
        if (single)
        {
            m_spacers[g]->hide();
            m_groups[g]->setVisible(g == m_iSelectedGroup && offered);
            m_groups[g]->SetCollapsible(false);
        }
        else
        {
            m_spacers[g]->setVisible(offered);
            m_groups[g]->setVisible(offered);
            m_groups[g]->SetCollapsible(offered);
        }
    }
}

// Marks each group anew, so a mark also disappears once the last control is back at its default.
// Custom controls are not asked.
void CRawModuleControls::MarkChangedGroups()
{
    std::array<bool, kGroups> changed{};
    for (CRawModuleSlider* c : m_sliders)
        if (!c->IsDefault() && c->iGroup >= 0 && c->iGroup < kGroups) changed[c->iGroup] = true;
    for (CRawModuleSpinBox* c : m_spinBoxes)
        if (!c->IsDefault() && c->iGroup >= 0 && c->iGroup < kGroups) changed[c->iGroup] = true;
    for (CRawModuleCheckBox* c : m_checkBoxes)
        if (!c->IsDefault() && c->iGroup >= 0 && c->iGroup < kGroups) changed[c->iGroup] = true;
    for (int g = 0; g < kGroups; ++g)
        m_groups[g]->MarkChanged(changed[g]);
}

void CRawModuleControls::OpenChangedGroups()
{
    if (!m_bReopen) return;
    // The request holds for one update. Later updates leave open what the user has opened; this
    // one also closes the unchanged groups.
    m_bReopen = false;
    for (CRawModuleGroup* g : m_groups)
        g->SetOpened(g->IsChanged());
}

void CRawModuleControls::UpdateDefaultsButtons()
{
    for (GUI::CPushButton* b : m_defaultsButtons)
    {
        // Qt passes the focus of a widget that gets disabled on to the next one. Dropping it first
        // prevents that jump.
        b->clearFocus();
        const CRawModuleGroup* g = Group(b->GetId());
        b->setEnabled(g && g->IsChanged());
    }
}

// Compares just the values that have a slider, spin box or check box in this group. The floats
// must match exactly after clamping. A number outside the range gives true, as does a group
// without such controls.
bool CRawModuleControls::IsGroupEqual(int group, const SRawModuleData& values) const
{
    if (group < 0 || group >= kGroups) return true;
    const SRawModuleData& current = m_pOwner->CurrentValues();
    for (CRawModuleSlider* c : m_sliders)
        if (c->iGroup == group && Clamped(current, c->Desc.eValue) != Clamped(values, c->Desc.eValue))
            return false;
    for (CRawModuleSpinBox* c : m_spinBoxes)
        if (c->iGroup == group && Clamped(current, c->Desc.eValue) != Clamped(values, c->Desc.eValue))
            return false;
    for (CRawModuleCheckBox* c : m_checkBoxes)
        if (c->iGroup == group && Switch(current, c->Desc.eValue) != Switch(values, c->Desc.eValue))
            return false;
    return true;
}

void CRawModuleControls::UpdateGroupPresetBoxes()
{
    CRawModuleGroupData& data = m_pOwner->GroupData();
    for (GUI::CComboBox* box : m_presetBoxes)
    {
        const int group = box->GetId();
        const CRawModuleGroup* g = Group(group);
        if (!g) continue;
        // An unchanged group shows the defaults entry, even if a preset holds the same values. A
        // changed one shows the first preset that matches, or else the own settings.
        int state = g->IsChanged() ? int(CRawModuleGroupData::eUser) : int(CRawModuleGroupData::eDefaults);
        const QVector<SRawModuleGroupPreset>& presets = data.Presets(group);
        // Each preset needs its id at the same place; with fewer ids than presets no match is
        // looked for.
        if (state == CRawModuleGroupData::eUser && presets.size() <= data.PresetIds().size())
            for (int k = 0; k < presets.size() && state == CRawModuleGroupData::eUser; ++k)
                if (!presets[k].bSeparator && IsGroupEqual(group, presets[k].data))
                    state = data.PresetIds()[k];
        const int index = box->findData(state);
        if (index >= 0 && index != box->currentIndex())
        {
            // The marker must be set before the index: setCurrentIndex() runs OnGroupPreset() and
            // ApplyGroupPreset() at once, and a marker still saying own settings could make that
            // call ask the user about a change the program made.
            m_presetMarkers[group] = state;
            box->setCurrentIndex(index);
        }
    }
}

// Copies the values of one group from source to target, finding them through the group's controls,
// so values without a control keep their old state. Values are clamped and switches become 0 or 1
// on the way.
bool CRawModuleControls::SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                                      bool updateResetValues)
{
    std::printf("CRawModuleControls::SetGroupData -> Group: %d\n", group);
    if (group < 0 || group >= kGroups) return false;
    bool copied = false;
    // Tests the whole records: true is returned even when this group already agreed and the
    // difference lies in another one.
    if (!target.IsEqual(source))
    {
        for (CRawModuleSlider* c : m_sliders)
            if (c->iGroup == group)
                if (float* v = target.FloatValue(c->Desc.eValue)) *v = Clamped(source, c->Desc.eValue);
        for (CRawModuleSpinBox* c : m_spinBoxes)
            if (c->iGroup == group)
                if (float* v = target.FloatValue(c->Desc.eValue)) *v = Clamped(source, c->Desc.eValue);
        for (CRawModuleCheckBox* c : m_checkBoxes)
            if (c->iGroup == group)
                if (std::int32_t* v = target.BoolValue(c->Desc.eValue))
                    *v = Switch(source, c->Desc.eValue) ? 1 : 0;
        std::printf("CRawModuleControls::SetGroupData -> Group: %d -> data have been changed\n", group);
        copied = true;
    }
    std::fflush(stdout);
    // Takes the reset positions from the owner's current values, not from target, and for the
    // controls of all groups.
    if (updateResetValues) SetResetValues();
    return copied;
}

bool CRawModuleControls::SetGroupDefaults(int group)
{
    std::printf("CRawModuleControls::SetGroupDefaults -> Group: %d\n", group);
    return SetGroupData(group, m_pOwner->CurrentValues(), m_pOwner->DefaultValues(), true);
}

// Makes the current values the ones a control's own reset leads back to. It has to run after the
// record has been filled. Check boxes are not included.
void CRawModuleControls::SetResetValues()
{
    const SRawModuleData& values = m_pOwner->CurrentValues();
    for (CRawModuleSlider* c : m_sliders)
        c->SetResetValueRel(Clamped(values, c->Desc.eValue));
    for (CRawModuleSpinBox* c : m_spinBoxes)
        c->SetResetValue(RawRelToInt(c->Desc.iMinimum, c->Desc.iMaximum, Clamped(values, c->Desc.eValue)));
}

bool CRawModuleControls::IsGridVisible() const
{
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(FindControl(68));
    if (!grid || !grid->bEnabled) return false;
    // With a single group selected, the grid counts as visible exactly when it belongs to that
    // group, open or not. In the view of all groups its group must be open.
    if (m_iSelectedGroup >= 0 && m_iSelectedGroup < kGroups) return m_iSelectedGroup == grid->iGroup;
    const CRawModuleGroup* g = Group(grid->iGroup);
    return g && g->IsOpened();
}

void CRawModuleControls::OnUpdate(quint32 flags)
{
    emit SigUpdate(flags);
}

void CRawModuleControls::OnPickColor(bool on)
{
    // Requests of the picker and reports of the image both pass here, so Escape is armed when a
    // pick starts and released when it ends, whichever side says so.
    m_pEscape->setEnabled(on);
    emit SigPickColor(on);
}

void CRawModuleControls::OnSetColor(QColor colour)
{
    emit SigSetColor(colour);
}

void CRawModuleControls::OnPickRotate(bool on)
{
    m_pEscape->setEnabled(on);
    emit SigPickRotate(on);
}

void CRawModuleControls::OnSetRotate(int value)
{
    emit SigSetRotate(value);
}

void CRawModuleControls::OnGroupSelected(int group)
{
    // Going back to all groups opens the changed ones and closes the rest. Choosing one group
    // leaves this request unset.
    if (group < 0 || group >= kGroups) m_bReopen = true;
    m_bSelectionChanged = true;
    m_iSelectedGroup = group;
    emit SigUpdate(kUpdateControls);
}

void CRawModuleControls::OnCollapseGroup()
{
    // Opening or closing a group matters to the preview only through the grid. As long as what is
    // drawn agrees with what should be visible, nothing has to be refreshed.
    if (m_pOwner->PreviewGridVisible() == IsGridVisible()) return;
    std::printf("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n");
    std::fflush(stdout);
    // No flag is set, so no new preview is asked for, but the owner still calls the image's
    // Refresh().
    emit SigUpdate(0);
}

void CRawModuleControls::OnGroupDefaults(int group)
{
    std::printf("CRawModuleControls::OnGroupDefaults -> Group: %d\n", group);
    std::fflush(stdout);
    if (group < 0 || group >= kGroups) return;
    if (!GUI::SecurityQuery(
            this, tr("Bereich zurücksetzen"),
            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
            tr("Ja"), tr("Nein")))
        return;
    // The values are in the record before the signal; the owner's update then brings them to the
    // controls, the list and the preview.
    SetGroupDefaults(group);
    emit SigUpdate(kUpdatePreview | kUpdateList | kUpdateControls);
}

// Runs for a choice by the user and also when UpdateGroupPresetBoxes() changes the index. The id
// comes from the entry's item data, because separators and state entries shift the index against
// the preset list.
void CRawModuleControls::OnGroupPreset(int group)
{
    if (group < 0 || group >= kGroups) return;
    for (GUI::CComboBox* box : m_presetBoxes)
    {
        if (box->GetId() != group) continue;
        const int index = box->currentIndex();
        const int preset = box->itemData(index).toInt();
        std::printf("CRawModuleControls::OnGroupPreset -> Group: %d Index: %d Preset: %d\n", group, index,
                    preset);
        std::fflush(stdout);
        ApplyGroupPreset(group, preset);
        return;
    }
}

void CRawModuleControls::ApplyGroupPreset(int group, int preset)
{
    if (group < 0 || group >= kGroups) return;
    const QVector<SRawModuleGroupPreset>& presets = m_pOwner->GroupData().Presets(group);
    // An id that is no place in the preset list changes nothing.
    if (preset < 0 || preset >= presets.size()) return;
    // Asks only if the group showed own settings before, which would be lost. Going from one
    // preset to another needs no question.
    if (m_presetMarkers[group] == CRawModuleGroupData::eUser && !m_bValuesChanged &&
        !GUI::SecurityQuery(
            this, tr("Bereich Eigene Einstellungen überschreiben"),
            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
            tr("Ja"), tr("Nein")))
    {
        // The box already shows the refused preset. This update sends it back to the entry that
        // fits the unchanged values.
        emit SigUpdate(kUpdateControls);
        return;
    }
    m_presetMarkers[group] = preset;
    // The reset positions stay as they were, so a control's own reset still leads to the value
    // from before the preset, unlike after SetGroupDefaults().
    SetGroupData(group, m_pOwner->CurrentValues(), presets[preset].data, false);
    emit SigUpdate(kUpdatePreview | kUpdateList | kUpdateControls);
}

void CRawModuleControls::OnAbort()
{
    // Escape ends whichever pick the image reports; in any other mode it does nothing. The
    // shortcut is not switched off here but in OnPickColor() and OnPickRotate().
    const int mode = m_pOwner->PickMode();
    if (mode == 2)
        emit SigPickColor(false);
    else if (mode == 3)
        emit SigPickRotate(false);
}
