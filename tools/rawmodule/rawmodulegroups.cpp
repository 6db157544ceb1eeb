/*
 * Fills the lists of controls, headlines and separators behind the eleven groups, and builds the
 * bar of buttons that chooses among them. The group data does its work in the constructor and then
 * enters the filled groups into availableGroups of RawModuleContent(). The bar reads that list
 * once, while it creates its buttons, so the group data has to exist before the bar does. Later
 * activeGroups decides which of those buttons are visible. Both a press and SelectAll end in
 * SigGroupSelected, with -1 standing for all groups.
 */
#include "tools/rawmodule/rawmodulegroups.h"

#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "tools/rawmodule/rawmoduledesc.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>

#include <cstdio>

namespace
{
// Must equal the context given to QT_TRANSLATE_NOOP below; with another name the lookup finds no
// entry and the German source text is shown.
const char* const kContext = "CRawModuleGroupData";

SRawModuleGroupItem Item(int item)
{
    return {item, -1, false, QString()};
}

SRawModuleGroupItem Separator(int height, bool line = false)
{
    return {kRawItemSeparator, height, line, QString()};
}

// Translates once, when the group is filled, and stores the result, so a language change
// afterwards does not reach the headline. The text arrives as a variable, so callers have to mark
// the literal with QT_TRANSLATE_NOOP.
SRawModuleGroupItem Headline(const char* text)
{
    return {kRawItemHeadline, -1, false, QCoreApplication::translate(kContext, text)};
}

// The bar's entries: entry i shows group i - 1.
constexpr const char* kSelectorIcons[12] = {
    "Raw_Cat00_All",       "Raw_Cat01_WhiteBalance", "Raw_Cat02_DeNoise",     "Raw_Cat03_ColorBalance",
    "Raw_Cat04_Luminance", "Raw_Cat05_Detail",       "Raw_Cat11_Colorfilter", "Raw_Cat06_Color",
    "Raw_Cat07_Palette",   "Raw_Cat08_Verzeichnung", "Raw_Cat10_FX",          "Raw_Cat09_General"};

} // namespace

// Unlike the stored headlines, the caption is looked up at each call and follows the translators
// installed at that moment.
QString RawModuleCategoryCaption(int group)
{
    // The position in the table is the group number, so captions[5] is "Farbfilter"; a new entry
    // has to go in at its group's place.
    static const char* const captions[CRawModuleGroupData::kGroupCount] = {
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
    };
    if (group < 0 || group >= CRawModuleGroupData::kGroupCount) return QStringLiteral("___UNKNOWN___");
    return QCoreApplication::translate(kContext, captions[group]);
}

CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent), m_owner(parent)
{
    qRegisterMetaType<CRawModuleGroupData::EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    // Ids 0..15 are the section presets; they end just below eDefaults = 16.
    for (int i = 0; i < 16; ++i)
        m_presetIds.append(i);
    // Has to come before the loop, which takes a group as available when its list is not empty.
    SetUpGroups();
    // Separators and items without a descriptor count too, so group 5 is entered although it shows
    // no control.
    for (int g = 0; g < kGroupCount; ++g)
        if (!m_groups[g].isEmpty()) RawContentAdd(RawModuleContent().availableGroups, g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
    std::fflush(stdout);
}

// Within a group the order of the entries is the order of the list, not of the ids. The order of
// the add calls has no effect, because each names its group.
void CRawModuleGroupData::SetUpGroups()
{
    const auto add = [this](int group, std::initializer_list<SRawModuleGroupItem> items)
    {
        for (const SRawModuleGroupItem& item : items)
            AddItem(group, item);
    };
    // Items 1..3 and 71 stand in no group: the colour picker and the rotate picker place them.
    add(0, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")),
            Item(0), Separator(10), Item(4)});
    add(1, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")), Item(5),
            Separator(30, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")), Item(6),
            Separator(10), Item(7), Item(8), Item(9), Item(10), Item(11), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")), Item(12)});
    add(2, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")), Item(13),
            Item(14), Item(15), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")), Item(16), Item(17), Item(18),
            Item(19), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")), Item(20), Item(21),
            Item(22), Item(23)});
    // Item 32 stands with brightness and contrast, ahead of 30 and 31, so the ids do not run on
    // across the headline.
    add(3, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")), Item(24),
            Item(25), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")), Item(26), Item(27),
            Item(28), Item(29), Item(32), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")), Item(30), Item(31),
            Item(33), Item(34), Item(35), Item(36)});
    add(4, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")), Item(37),
            Separator(10), Item(38), Item(39), Item(40), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")), Item(41), Separator(10),
            Item(42), Item(43), Item(44), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")), Item(45)});
    // Item 59 belongs under "Farb FX" and therefore precedes 56..58.
    add(6, {Separator(0, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")),
            Item(46),
            Item(47),
            Item(48),
            Item(49),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")),
            Item(50),
            Item(51),
            Item(52),
            Item(53),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")),
            Item(54),
            Item(55),
            Item(59),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")),
            Item(56),
            Item(57),
            Item(58)});
    add(7, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")), Item(60),
            Item(61), Item(62), Item(63), Item(64), Item(65), Item(66), Item(67)});
    // Item 70 precedes 69 on purpose of the list order; 68 and 72 are the custom controls whose
    // settings the preview reads when it paints the grid and the rotate line.
    add(8, {Separator(0, true),
            Item(68),
            Separator(15, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")),
            Item(70),
            Item(69),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")),
            Item(72),
            Item(73),
            Item(74),
            Item(75),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")),
            Item(76),
            Item(77),
            Item(78),
            Item(79),
            Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")),
            Item(80),
            Item(81),
            Item(82),
            Separator(30),
            Item(83)});
    add(9, {Separator(0, true), Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")), Item(84),
            Item(85), Item(86), Item(87), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")), Item(88), Item(89),
            Item(90), Item(91), Item(92), Separator(30, true),
            Headline(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")), Item(93), Item(94), Item(95),
            Item(96)});
    // A single item with neither separator nor headline above it.
    add(10, {Item(97)});
    // The colour filters last: no descriptor exists for their items, so the group shows no control.
    add(5, {Separator(0, true), Item(98), Item(99), Item(100), Item(101), Item(102), Item(103), Item(104),
            Item(105)});
}

// An unknown group gives the shared empty list, so callers can loop over the result without a
// check of their own.
const QVector<SRawModuleGroupItem>& CRawModuleGroupData::Items(int group) const
{
    return group >= 0 && group < kGroupCount ? m_groups[group] : m_noItems;
}

// A bad group needs no separate test: Items gives an empty list, and then no index passes.
SRawModuleGroupItem CRawModuleGroupData::ItemAt(int group, int index) const
{
    const QVector<SRawModuleGroupItem>& items = Items(group);
    return index >= 0 && index < items.size() ? items[index] : SRawModuleGroupItem{};
}

void CRawModuleGroupData::AddItem(int group, const SRawModuleGroupItem& item)
{
    if (group >= 0 && group < kGroupCount) m_groups[group].append(item);
}

// The caller may change the returned list in place. Outside the range the spare list is emptied at
// each call, so entries added through an earlier bad call do not come back; references from two
// such calls name the same list.
QVector<SRawModuleGroupPreset>& CRawModuleGroupData::Presets(int group)
{
    if (group >= 0 && group < kGroupCount) return m_presets[group];
    m_sparePresets.clear();
    return m_sparePresets;
}

// Every value other than eDefaults gets the second caption, section presets 0..15 included.
QString CRawModuleGroupData::PresetCaption(EGroupPreset preset)
{
    return preset == eDefaults ? tr("Standardwerte") : tr("Eigene Einstellungen");
}

CRawModuleGroupButton::CRawModuleGroupButton() : GUI::CPushButton(nullptr, false) {}

// Creates buttons only for the groups available now; a group entered later gets none from
// EnableSelectors.
CRawModuleSelector::CRawModuleSelector(QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_group(new QButtonGroup(this))
{
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);
    m_group->setExclusive(true);
    // The all-groups button cannot carry -1 as its id (the group would number it itself): the
    // button's own group number is what the bar reports.
    connect(m_group, &QButtonGroup::buttonPressed, this,
            [this](QAbstractButton* b) { OnSelection(static_cast<CRawModuleGroupButton*>(b)->iGroup); });
    const int accent = MP_UI_GetAccentBlendColor();
    const QVector<int>& available = RawModuleContent().availableGroups;
    for (int entry = 0; entry < 12; ++entry)
    {
        // Entry 6, for example, is group 5 and takes the icon Raw_Cat11_Colorfilter; the number in
        // an icon's name is not the group number.
        const int group = entry - 1;
        // The all-groups entry is created even when no group is available.
        if (group != -1 && !available.contains(group)) continue;
        const QString toolTip =
            entry == 0
                ? tr("tooltip Raw Adjust Window Category Selector All")
                : tr("tooltip Raw Adjust Window Category Selector %1").arg(RawModuleCategoryCaption(group));
        // Created without a parent; addWidget below hands it to the bar, which then deletes it.
        // m_buttons and m_group only refer to it.
        auto* button = new CRawModuleGroupButton;
        button->setFixedSize(22, 22);
        // With no such icon in the theme the button stays without a picture.
        button->setIcon(QIcon::fromTheme(QLatin1String(kSelectorIcons[entry]), QIcon()));
        button->setCheckable(true);
        // fromRgb ignores the alpha bits of the colour value.
        button->SetColor(QColor::fromRgb(static_cast<QRgb>(accent)));
        button->setToolTip(RawModuleToolTip(toolTip));
        // Built from the text before the heading markup is put around it.
        button->setAccessibleName(GUI::ToolTipAsName(toolTip));
        button->iGroup = group;
        m_buttons.append(button);
        // 100 lies clear of the group numbers 0..10, so the id cannot clash with one of them.
        m_group->addButton(button, group == -1 ? 100 : group);
        // Entry 1 alone gets stretch and is aligned right within its wide cell. This leaves the
        // all-groups button at the left edge and gathers the others at the right.
        layout->addWidget(button, entry == 1 ? 1 : 0, entry == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    GUI::HearAsRadioButtons(m_group);
    layout->addSpacing(2);
}

// Reached on the press, not the release, and also for a button that is already checked, so
// receivers can get the same group twice in a row.
void CRawModuleSelector::OnSelection(int group)
{
    emit SigGroupSelected(group);
}

// Works on visibility alone: a checked button that gets hidden stays checked. activeGroups has to
// be up to date before the call.
void CRawModuleSelector::EnableSelectors()
{
    const QVector<int>& active = RawModuleContent().activeGroups;
    for (CRawModuleGroupButton* button : std::as_const(m_buttons))
    {
        if (button->iGroup == -1 || active.contains(button->iGroup))
        {
            button->show();
            continue;
        }
        button->hide();
        std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", button->iGroup);
    }
    std::fflush(stdout);
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton* button : std::as_const(m_buttons))
        if (button->iGroup == -1)
        {
            // The exclusive button group unchecks the previous button. A checked state set in code
            // does not raise buttonPressed, so the signal is emitted by hand.
            button->setChecked(true);
            emit SigGroupSelected(-1);
            break;
        }
    // Runs after the signal, so directly connected receivers have finished before activeGroups is
    // read.
    EnableSelectors();
}
