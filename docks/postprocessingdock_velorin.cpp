// The mood area of the post-processing dock: twelve mood and smart sliders, the mood presets, the
// random mood with its index, scaling towards or away from neutral, the mood undo and look files.

#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "helper/inifile.h"
#include "looks/postprocessing.h"
#include "services/dialogmemory.h"
#include "services/options_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iostream>

namespace
{
using Values = std::array<float, HDRPostProcessingDockWidget::kVelorinValues>;

// These numbers index kRows, kValueKeys, the members table of InitializeVelorinArea() and the
// array from velorinSliders(), so the four must keep this order. 0 to 7 are the moods and 8 to 11
// the smart values; the undo steps and randomVelorin() rely on that split.
enum EVelorin
{
    eSeason = 0,
    eDream,
    eCool,
    eHappyness,
    eSecret,
    eFocus,
    eSadness,
    eAge,
    eSmartSky,
    eSmartOrganics,
    eSmartSkin,
    eSmartContrast
};

// One slider that a preset moves away from neutral. The value is an absolute position from 0 to 1,
// not an offset, so 0.7 lies 0.2 above the centre.
struct SPresetValue
{
    EVelorin slider;
    float value;
};

// The combo box's items; a null text is a separator, an empty value list keeps all at 0.5.
struct SVelorinPreset
{
    const char* text;
    // An initializer_list does not own its elements. They live as long as the table here because
    // the table has static storage; a preset built inside a function and handed out would point at
    // dead elements.
    std::initializer_list<SPresetValue> values;
};

// The position in this table is also the index in the combo box, separators included. Entries 0
// and 1 have fixed roles: the handlers select 0 when the values no longer come from a preset, and
// the reset selects 1. Undo steps store such an index too.
const SVelorinPreset kPresets[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Benutzer"), {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VL Preset: neutral"), {}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: entspannt/verträumt"),
     {{eDream, 0.7f}, {eCool, 0.75f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: fröhlich/glamour"),
     {{eHappyness, 0.8f}, {eSadness, 0.7f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: sanft/warm"), {{eSeason, 0.7f}, {eSecret, 0.8f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: konzentriert/modern"),
     {{eFocus, 0.7f}, {eAge, 0.85f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: aufgebracht/abschweifend"),
     {{eCool, 0.15f}, {eFocus, 0.3f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: geheimnisvoll/kühl"),
     {{eSeason, 0.38f}, {eSecret, 0.3f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: trist/vintage"),
     {{eHappyness, 0.3f}, {eAge, 0.25f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: dramatisch/betrübt"),
     {{eDream, 0.32f}, {eSadness, 0.28f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: sanft/abschweifend"),
     {{eSecret, 0.95f}, {eFocus, 0.2f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: verträumt/kühl"),
     {{eSeason, 0.3f}, {eDream, 0.8f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: aufgebracht/glamour"),
     {{eCool, 0.35f}, {eHappyness, 0.88f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: geheimnisvoll/fröhlich"),
     {{eSecret, 0.15f}, {eSadness, 0.88f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: dramatisch/konzentriert/vintage"),
     {{eDream, 0.22f}, {eFocus, 0.95f}, {eAge, 0.3f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: sanft/warm/modern"),
     {{eSeason, 0.71f}, {eSecret, 0.9f}, {eAge, 0.83f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: entspannt/geheimnisvoll/modern"),
     {{eCool, 0.85f}, {eSecret, 0.22f}, {eAge, 0.77f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: verträumt/sanft/fröhlich"),
     {{eDream, 0.76f}, {eSecret, 0.82f}, {eSadness, 0.72f}, {eSmartContrast, 0.4f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: aufgebracht/sanft/abschweifend"),
     {{eCool, 0.3f}, {eSecret, 0.95f}, {eFocus, 0.28f}, {eSmartContrast, 0.35f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: betrübt/trist/modern"),
     {{eHappyness, 0.15f}, {eSadness, 0.15f}, {eAge, 0.95f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Landschaft intensiver Himmel"),
     {{eSmartSky, 0.78f}, {eSmartOrganics, 0.68f}, {eSmartContrast, 0.28f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Landschaft sanfter Herbst"),
     {{eHappyness, 0.7f}, {eSecret, 0.8f}, {eSmartOrganics, 0.05f}, {eSmartContrast, 0.4f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Landschaft leuchtend"),
     {{eHappyness, 0.9f}, {eSmartSky, 0.05f}, {eSmartOrganics, 0.6f}, {eSmartContrast, 0.33f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Landschaft Wärme"),
     {{eSeason, 0.7f},
      {eSecret, 0.83f},
      {eSmartSky, 0.63f},
      {eSmartOrganics, 0.6f},
      {eSmartContrast, 0.37f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Landschaft Vintage"),
     {{eDream, 0.8f}, {eHappyness, 0.38f}, {eSadness, 0.34f}, {eAge, 0.2f}, {eSmartContrast, 0.21f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Portrait sanfter Look"),
     {{eSecret, 0.8f}, {eSmartSkin, 0.03f}, {eSmartContrast, 0.58f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Portrait goldener Schein"),
     {{eSeason, 0.61f}, {eDream, 0.72f}, {eHappyness, 0.85f}, {eSecret, 0.84f}, {eSmartSkin, 0.65f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Portrait cool Beauty"),
     {{eSeason, 0.34f}, {eSecret, 0.78f}, {eAge, 0.6f}, {eSmartSkin, 0.2f}, {eSmartContrast, 0.65f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Portrait aufgebracht"),
     {{eCool, 0.25f},
      {eHappyness, 0.7f},
      {eSecret, 0.35f},
      {eAge, 0.6f},
      {eSmartSkin, 0.35f},
      {eSmartContrast, 0.23f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Portrait entspannt trist"),
     {{eCool, 0.7f}, {eHappyness, 0.25f}, {eSecret, 0.83f}, {eFocus, 0.32f}, {eSmartSkin, 0.65f}}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Artwork bright"),
     {{eSeason, 0.55f},
      {eDream, 0.99f},
      {eCool, 0.7f},
      {eHappyness, 0.75f},
      {eSecret, 0.99f},
      {eSmartContrast, 0.2f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Artwork dark grain"),
     {{eDream, 0.99f}, {eCool, 0.8f}, {eHappyness, 0.15f}, {eSecret, 0.1f}, {eFocus, 0.78f}, {eAge, 0.35f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Artwork fairytale"),
     {{eDream, 0.65f}, {eCool, 0.83f}, {eHappyness, 0.75f}, {eSadness, 0.88f}, {eSmartContrast, 0.18f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Artwork hot"),
     {{eSeason, 0.79f},
      {eCool, 0.13f},
      {eFocus, 0.23f},
      {eAge, 0.65f},
      {eSmartOrganics, 0.15f},
      {eSmartContrast, 0.38f}}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VP: Artwork mono shiny"),
     {{eSeason, 0.3f}, {eCool, 0.07f}, {eHappyness, 0.02f}, {eSecret, 0.95f}, {eSmartContrast, 0.8f}}},
};
constexpr int kPresetCount = int(sizeof(kPresets) / sizeof(kPresets[0]));
// Fails the build when a row is added or dropped, a change that also shifts the combo box index of
// the rows after it.
static_assert(kPresetCount == 42);

// One slider row: member order is the canonical order; the table gives what the row shows.
struct SVelorinRow
{
    const char* left;
    const char* right;
    const char* tooltip;
    // Six hex digits without the #, which setVelorinSliderGradient() puts in front.
    const char* leftColour;
    const char* rightColour;
    const char* leftIcon;
    const char* rightIcon;
    const char* buttonTooltip;
};

// Indexed by EVelorin. The macros only mark a text for translation; tr() looks it up when the row
// is built, in the context named here. A text that is left plain, such as the second "intensiv",
// repeats one that is marked in an earlier row.
const SVelorinRow kRows[HDRPostProcessingDockWidget::kVelorinValues] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "winterlich"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "sommerlich"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Season Slider"), "778399", "be8577",
     "Velorin_1_l_winter", "Velorin_1_r_sommer",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VelorinButton")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dramatisch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "verträumt"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Dream Slider"), "2f3f4f", "9f8f7f",
     "Velorin_2_l_vertraeumt", "Velorin_2_r_dramatisch", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aufgebracht"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "cool"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Cool Slider"), "9f5f4f", "6f8f7f",
     "Velorin_3_l_cool", "Velorin_3_r_aufgebracht", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "trist"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "glamour"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Happyness Slider"), "a6a28f", "c3a966",
     "Velorin_4_l_trist", "Velorin_4_r_glamour", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geheimnisvoll"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "sanft"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Secret Slider"), "3f576f", "878787",
     "Velorin_5_l_geheimnisvoll", "Velorin_5_r_sanft", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "abschweifend"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "konzentriert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Focus Slider"), "7f7767", "6f7f8f",
     "Velorin_6_l_abschweifend", "Velorin_6_r_konzentriert", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "traurig"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "glücklich"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Sadness Slider"), "4f4f4f", "cf9f3f",
     "Velorin_6_l_abschweifend", "Velorin_6_r_konzentriert", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alt"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "modern"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Age Slider"), "9a8060", "7a8180",
     "Velorin_7_l_alt", "Velorin_7_r_modern", "tooltip VelorinButton"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "weich"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "intensiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartSky Slider"), "6fafdf", "2f67bf",
     "Velorin_2_l_vertraeumt", "Velorin_2_r_dramatisch",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartSky Button")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "herbst"), "intensiv",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartOrganics Slider"), "985821",
     "779f2f", "Velorin_2_l_vertraeumt", "Velorin_2_r_dramatisch",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartOrganics Button")},
    {"weich", "intensiv",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartSkin Slider"), "e7c4bc", "af6f4f",
     "Velorin_2_l_vertraeumt", "Velorin_2_r_dramatisch",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartSkin Button")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "komprimiert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "brillant"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartContrast Slider"), "6f6f6f",
     "bfbfbf", "Velorin_2_l_vertraeumt", "Velorin_2_r_dramatisch",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Velorin SmartContrast Button")},
};

// The step of the side buttons and the scaling factors as the single-precision constants.
constexpr float kSideStep = 0.16666667f;
// The two factors are reciprocals, so one undoes the other as long as no value is stopped at an
// end: 0.9 decreases to 0.8 and increases back to 0.9.
constexpr float kDecreaseFactor = 0.75f;
constexpr float kIncreaseFactor = 1.3333334f;

// Added to the spin box number to form the seed. With the largest number, 1000000000, the sum is
// 2000000000, which still fits a 32-bit int; a larger offset or range could overflow.
constexpr int kRandomIndexOffset = 1000000000;

// The look file.
const char* const kValueKeys[HDRPostProcessingDockWidget::kVelorinValues] = {
    "m_pVelorinSeasonSlider",        "m_pVelorinDreamSlider",     "m_pVelorinCoolSlider",
    "m_pVelorinHappynessSlider",     "m_pVelorinSecretSlider",    "m_pVelorinFocusSlider",
    "m_pVelorinSadnessSlider",       "m_pVelorinAgeSlider",       "m_pVelorinSmartSkySlider",
    "m_pVelorinSmartOrganicsSlider", "m_pVelorinSmartSkinSlider", "m_pVelorinSmartContrastSlider"};
constexpr int kFileFamily = 7;
constexpr int kFileMajor = 1;
constexpr int kFileMinor = 14;
constexpr int kFileBuild = 3534;
// One number that orders versions by major, minor and build, here 11403534. The order holds while
// the minor number stays below 100 and the build below 100000. The import weighs the parts in the
// same way, so both places must change together.
constexpr int kFileVersion = kFileMajor * 10000000 + kFileMinor * 100000 + kFileBuild;
const char* const kFileFilter = ".vlrn (*.vlrn)";

// Keeps the low 15 bits, 0 to 32767, so the result runs from 0 to 1 with both ends included.
float RandomUnit()
{
    return float(double(MP_Random() & 0x7FFF) / 32767.0);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* icon, const QString& tooltip, int w,
                        int h)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(DockThemeIcon(icon));
    button->setToolTip(DockTooltip(tooltip));
    button->setCheckable(false);
    // A width of 0 leaves the size open; the reset button uses this and fixes only its height.
    if (w > 0) button->setFixedSize(w, h);
    return button;
}

QLabel* MakeTitle(QWidget* parent, const QString& text, int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font: %1px;").arg(pixels));
    return label;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Building the area

void HDRPostProcessingDockWidget::InitializeVelorinArea()
{
    // The rows are added in the order in which they are displayed, which differs from the order of
    // EVelorin. That is harmless to the indexes because addRow() files each widget under its own
    // k. The values are shown for the first time at the very end, when the widgets that this
    // touches exist.
    auto* box = new QGroupBox(tr("Bildstimmungs-Assistent"), contentWidget());
    m_pVelorinGroupBox = box;
    box->setObjectName(QStringLiteral("m_pVelorinGroupBox"));
    box->setFixedWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Velorins-Assistent")));
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);

    // Addresses of the slider members, so that addRow() can fill the right one by index. The order
    // must match velorinSliders(), or a row would show one slider's texts and move another's
    // value.
    HDRSlider** members[kVelorinValues] = {
        &m_pVelorinSeasonSlider,        &m_pVelorinDreamSlider,     &m_pVelorinCoolSlider,
        &m_pVelorinHappynessSlider,     &m_pVelorinSecretSlider,    &m_pVelorinFocusSlider,
        &m_pVelorinSadnessSlider,       &m_pVelorinAgeSlider,       &m_pVelorinSmartSkySlider,
        &m_pVelorinSmartOrganicsSlider, &m_pVelorinSmartSkinSlider, &m_pVelorinSmartContrastSlider};
    // A screen reader would otherwise name every slider and button by the group's title. The pair of
    // moods tells the rows apart; the smart rows share pairs, so their title goes first.
    auto addRow = [&](int k, const QString& title)
    {
        const SVelorinRow& row = kRows[k];
        // 100000 steps make the relative values fine-grained: one step is 0.00001, and neutral
        // lies at 50000.
        auto* slider = new HDRSlider(this, tr(row.left), tr(row.right), 0, 100000);
        slider->setObjectName(QString::fromLatin1(kValueKeys[k]));
        const QString pair = QStringLiteral("%1 / %2").arg(tr(row.left), tr(row.right));
        // A mood row is named by its pair alone, a smart row by "title: left / right"; the same
        // name then begins the spoken names of both side buttons.
        const QString name = title.isEmpty() ? pair : tr("%1: %2").arg(title, pair);
        slider->setSpokenName(name);
        slider->setToolTip(DockTooltip(tr(row.tooltip)));
        slider->setGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setDefaultValueRel(0.5f);
        slider->setValueRel(0.5f);
        slider->innerSlider()->setKeyInterval(400.0);
        slider->setFontSizes(12, 10, 12, 12);
        *members[k] = slider;
        // Connected after the start value is set, so building a row cannot run
        // velorinSliderChanged() while other rows are still missing.
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::velorinSliderChanged);

        auto* line = new QHBoxLayout();
        line->setSpacing(2);
        // The object name is left empty here and derived from the slider's name below, for example
        // "m_pVelorinDreamSliderLeft".
        m_apVelorinLeftButtons[k] = MakeButton(box, "", row.leftIcon, tr(row.buttonTooltip), 28, 32);
        m_apVelorinRightButtons[k] = MakeButton(box, "", row.rightIcon, tr(row.buttonTooltip), 28, 32);
        m_apVelorinLeftButtons[k]->setObjectName(slider->objectName() + QStringLiteral("Left"));
        m_apVelorinRightButtons[k]->setObjectName(slider->objectName() + QStringLiteral("Right"));
        m_apVelorinLeftButtons[k]->setAccessibleName(tr("%1: Richtung %2").arg(name, tr(row.left)));
        m_apVelorinRightButtons[k]->setAccessibleName(tr("%1: Richtung %2").arg(name, tr(row.right)));
        // The side buttons of the whole area share one slot, which searches both button arrays for
        // the sender.
        for (QPushButton* b : {m_apVelorinLeftButtons[k], m_apVelorinRightButtons[k]})
            connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::velorinLRButtonClicked);
        line->addWidget(m_apVelorinLeftButtons[k]);
        line->addWidget(slider, 1);
        line->addWidget(m_apVelorinRightButtons[k]);
        layout->addLayout(line);
    };

    // Browser and presets.
    auto* top = new QHBoxLayout();
    m_pVelorinBrowserButton = MakeButton(box, "m_pVelorinBrowserButton", "HDRBrowser",
                                         tr("Tooltip VelorinVarianten Browser Button"), 32, 26);
    m_pVelorinBrowserButton->setFlat(false);
    m_pVelorinBrowserButton->setAccessibleName(tr("Varianten der Bildstimmung"));
    connect(m_pVelorinBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinBrowserButtonClicked);
    m_pVelorinComboBox = new GUI::CComboBox(box, false);
    m_pVelorinComboBox->setObjectName(QStringLiteral("m_pVelorinComboBox"));
    m_pVelorinComboBox->setFixedHeight(26);
    m_pVelorinComboBox->setAccessibleName(tr("Vorlage der Bildstimmung"));
    m_pVelorinComboBox->setToolTip(DockTooltip(tr("Tooltip Velorin Combobox")));
    // A separator takes up an index of its own, which keeps the combo box index equal to the index
    // in kPresets.
    for (const SVelorinPreset& preset : kPresets)
    {
        if (preset.text)
            m_pVelorinComboBox->addItem(tr(preset.text));
        else
            m_pVelorinComboBox->insertSeparator(m_pVelorinComboBox->count());
    }
    // Lets the list open with its full length, without scrolling.
    m_pVelorinComboBox->setMaxVisibleItems(m_pVelorinComboBox->count() + 1);
    // Selects the neutral preset, which matches the sliders' start at 0.5. Since the signal is
    // connected only afterwards, no recalculation starts here.
    m_pVelorinComboBox->setCurrentIndex(1);
    connect(m_pVelorinComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::velorinComboBoxIndexChanged);
    top->addWidget(m_pVelorinBrowserButton);
    top->addWidget(m_pVelorinComboBox, 1);
    layout->addLayout(top);

    m_pVelorinResetButton =
        MakeButton(box, "m_pVelorinResetButton", "VelorinReset", tr("tooltip Velorin ResetButton"), 0, 0);
    m_pVelorinResetButton->setText(QStringLiteral("  ") + tr("Zurücksetzen"));
    // The spaces keep the text off the icon; a screen reader reads the words alone.
    m_pVelorinResetButton->setAccessibleName(tr("Zurücksetzen"));
    m_pVelorinResetButton->setFixedHeight(20);
    m_pVelorinResetButton->setFlat(true);
    connect(m_pVelorinResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinResetButtonClicked);
    layout->addWidget(m_pVelorinResetButton);
    layout->addSpacing(12);

    layout->addWidget(MakeTitle(box, tr("Velorin Title Stimmung"), 14));
    // The loops of the mood and style groups decide only where a row appears; k still names its
    // place in the value arrays.
    for (int k : {eCool, eDream, eSecret, eFocus, eSadness})
        addRow(k, QString());
    layout->addSpacing(8);
    layout->addWidget(MakeTitle(box, tr("Velorin Title Stil"), 14));
    for (int k : {eSeason, eHappyness, eAge})
        addRow(k, QString());
    layout->addSpacing(12);

    // Undo, random, redo.
    auto* randomRow = new QHBoxLayout();
    m_pVelorinUndoButton =
        MakeButton(box, "m_pVelorinUndoButton", "VelorinUndo", tr("tooltip VelorinUndoButton"), 28, 32);
    m_pVelorinRandomButton =
        MakeButton(box, "m_pVelorinRandomButton", "Velorin_Random", tr("tooltip Velorin Random"), 150, 32);
    m_pVelorinRandomButton->setText(QStringLiteral(" ") + tr("Zufällig"));
    m_pVelorinRandomButton->setAccessibleName(tr("Zufällig"));
    PostProcessingDockHost().styleAcceptButton(m_pVelorinRandomButton);
    m_pVelorinRedoButton =
        MakeButton(box, "m_pVelorinRedoButton", "VelorinRedo", tr("tooltip VelorinRedoButton"), 28, 32);
    m_pVelorinUndoButton->setAccessibleName(tr("Vorherige Bildstimmung"));
    m_pVelorinRedoButton->setAccessibleName(tr("Nächste Bildstimmung"));
    connect(m_pVelorinUndoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinUndoButtonClicked);
    connect(m_pVelorinRandomButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::randomVelorinButtonClicked);
    connect(m_pVelorinRedoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinRedoButtonClicked);
    randomRow->addWidget(m_pVelorinUndoButton);
    randomRow->addWidget(m_pVelorinRandomButton);
    randomRow->addWidget(m_pVelorinRedoButton);
    layout->addLayout(randomRow);

    // The random index.
    layout->addWidget(MakeTitle(box, tr("Velorin Title Random Index"), 12));
    auto* indexRow = new QHBoxLayout();
    m_pVelorinRandomDecreaseButton =
        MakeButton(box, "m_pVelorinRandomDecreaseButton", "VelorinRandomDecrease",
                   tr("tooltip RandomVelorinNumberButton Minus"), 28, 32);
    m_pVelorinRandomSpinBox = new GUI::CSpinBox(box);
    m_pVelorinRandomSpinBox->setObjectName(QStringLiteral("m_pVelorinRandomSpinBox"));
    m_pVelorinRandomSpinBox->setAccessibleName(tr("Velorin Title Random Index"));
    m_pVelorinRandomSpinBox->setFixedSize(130, 24);
    // The random index starts at 1, and the upper end is chosen together with kRandomIndexOffset
    // so that the seed fits an int.
    m_pVelorinRandomSpinBox->setRange(1, 1000000000);
    // Set before valueChanged is connected, so opening the dock does not draw a random mood.
    m_pVelorinRandomSpinBox->SetValue(1, true);
    // The box has no arrows of its own because the decrease and increase buttons beside it take
    // their place.
    m_pVelorinRandomSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pVelorinRandomSpinBox->setStyleSheet(
        QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
                       "height: 0px; }"));
    m_pVelorinRandomSpinBox->setAlignment(Qt::AlignCenter);
    m_pVelorinRandomSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Without this, valueChanged would fire while a number is being typed: entering 123 would draw
    // moods for 1, 12 and 123. Now it waits until the entry is finished.
    m_pVelorinRandomSpinBox->setKeyboardTracking(false);
    m_pVelorinRandomSpinBox->setToolTip(DockTooltip(tr("tooltip RandomVelorinNumber SpinBox")));
    m_pVelorinRandomIncreaseButton =
        MakeButton(box, "m_pVelorinRandomIncreaseButton", "VelorinRandomIncrease",
                   tr("tooltip RandomVelorinNumberButton Plus"), 28, 32);
    m_pVelorinRandomDecreaseButton->setAccessibleName(tr("Vorherige Zufallsnummer"));
    m_pVelorinRandomIncreaseButton->setAccessibleName(tr("Nächste Zufallsnummer"));
    connect(m_pVelorinRandomDecreaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinRandomDecreaseButtonClicked);
    connect(m_pVelorinRandomSpinBox, &QSpinBox::valueChanged, this,
            &HDRPostProcessingDockWidget::velorinRandomSpinboxChanged);
    connect(m_pVelorinRandomIncreaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::velorinRandomIncreaseButtonClicked);
    indexRow->addWidget(m_pVelorinRandomDecreaseButton);
    indexRow->addWidget(m_pVelorinRandomSpinBox);
    indexRow->addWidget(m_pVelorinRandomIncreaseButton);
    layout->addLayout(indexRow);
    layout->addSpacing(12);

    // The smart sliders.
    const char* smartTitles[] = {
        QT_TR_NOOP("Velorin Title Smart Sky"), QT_TR_NOOP("Velorin Title Smart Organics"),
        QT_TR_NOOP("Velorin Title Smart Skin"), QT_TR_NOOP("Velorin Title Smart Contrast")};
    // The titles must stand in the order of the smart entries of EVelorin, because i counts
    // through both: i = 2 takes the skin title and row eSmartSkin.
    for (int i = 0; i < 4; ++i)
    {
        layout->addWidget(MakeTitle(box, tr(smartTitles[i]), 14));
        addRow(eSmartSky + i, tr(smartTitles[i]));
    }
    layout->addSpacing(12);

    // Decrease, export, import, increase.
    auto* bottom = new QHBoxLayout();
    m_pVelorinDecreaseButton = MakeButton(box, "m_pVelorinDecreaseButton", "Velorin_Decrease",
                                          tr("tooltip Velorin Decrease"), 32, 32);
    m_pVelorinExportButton =
        MakeButton(box, "m_pVelorinExportButton", "VelorinExport", tr("tooltip Velorin Export"), 32, 32);
    m_pVelorinImportButton =
        MakeButton(box, "m_pVelorinImportButton", "VelorinImport", tr("tooltip Velorin Import"), 32, 32);
    m_pVelorinIncreaseButton = MakeButton(box, "m_pVelorinIncreaseButton", "Velorin_Increase",
                                          tr("tooltip Velorin Increase"), 32, 32);
    m_pVelorinDecreaseButton->setAccessibleName(tr("Bildstimmung abschwächen"));
    m_pVelorinExportButton->setAccessibleName(tr("Bildstimmung speichern"));
    m_pVelorinImportButton->setAccessibleName(tr("Bildstimmung laden"));
    m_pVelorinIncreaseButton->setAccessibleName(tr("Bildstimmung verstärken"));
    connect(m_pVelorinDecreaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::decreaseVelorinButtonClicked);
    connect(m_pVelorinExportButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportVelorinButtonClicked);
    connect(m_pVelorinImportButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::importVelorinButtonClicked);
    connect(m_pVelorinIncreaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::increaseVelorinButtonClicked);
    for (QPushButton* b :
         {m_pVelorinDecreaseButton, m_pVelorinExportButton, m_pVelorinImportButton, m_pVelorinIncreaseButton})
        bottom->addWidget(b);
    layout->addLayout(bottom);

    // Empties the history before the first display, so that undo and redo both start disabled.
    clearVelorinUndo();
    velorinValuesShown();
}

// ---------------------------------------------------------------------------------------------
// Values

std::array<HDRSlider*, HDRPostProcessingDockWidget::kVelorinValues>
HDRPostProcessingDockWidget::velorinSliders() const
{
    // The canonical order behind every value array here. Entries can be null until the area is
    // built; velorinValues() allows for that, while setVelorinValues() expects the sliders to
    // exist.
    return {m_pVelorinSeasonSlider,        m_pVelorinDreamSlider,     m_pVelorinCoolSlider,
            m_pVelorinHappynessSlider,     m_pVelorinSecretSlider,    m_pVelorinFocusSlider,
            m_pVelorinSadnessSlider,       m_pVelorinAgeSlider,       m_pVelorinSmartSkySlider,
            m_pVelorinSmartOrganicsSlider, m_pVelorinSmartSkinSlider, m_pVelorinSmartContrastSlider};
}

// A slider that does not exist yet reads as neutral, so the values can be asked for before the
// area is built.
std::array<float, HDRPostProcessingDockWidget::kVelorinValues>
HDRPostProcessingDockWidget::velorinValues() const
{
    Values values;
    const auto sliders = velorinSliders();
    for (int k = 0; k < kVelorinValues; ++k)
        values[k] = sliders[k] ? sliders[k]->valueRel() : 0.5f;
    return values;
}

// Moves the sliders only. The callers then run velorinValuesShown() for the colours and buttons,
// and refreshLookAndTiles() for the look.
void HDRPostProcessingDockWidget::setVelorinValues(const Values& values)
{
    const auto sliders = velorinSliders();
    for (int k = 0; k < kVelorinValues; ++k)
        sliders[k]->setValueRel(values[k]);
}

// Uses the mood directly as the index, so Mood must follow the first entries of EVelorin. An index
// out of range, or an area that is not built, gives neutral; one slider is tested for the whole
// set because InitializeVelorinArea() creates them together.
float HDRPostProcessingDockWidget::moodSlider(Mood mood) const
{
    if (mood < 0 || mood >= MoodCount || !m_pVelorinSeasonSlider) return 0.5f;
    return velorinSliders()[mood]->valueRel();
}

// The smart values follow the moods, so Smart value 0 is found at index MoodCount. Out of range or
// not built gives neutral, as for the moods.
float HDRPostProcessingDockWidget::smartSlider(Smart smart) const
{
    if (smart < 0 || smart >= SmartCount || !m_pVelorinSmartSkySlider) return 0.5f;
    return velorinSliders()[int(MoodCount) + int(smart)]->valueRel();
}

// To be called after slider values change, as the gradients and the enabled states of the buttons
// are derived from them. It does not recalculate the look.
void HDRPostProcessingDockWidget::velorinValuesShown()
{
    updateVelorinSliderColors();
    updateVelorinButtons();
    updateVelorinUndoButtons();
}

void HDRPostProcessingDockWidget::updateVelorinSliderColors()
{
    const auto sliders = velorinSliders();
    // The list names all twelve rows, so its order makes no difference to the result.
    for (int k : {eCool, eDream, eSecret, eFocus, eSadness, eSeason, eHappyness, eAge, eSmartSky,
                  eSmartOrganics, eSmartSkin, eSmartContrast})
        setVelorinSliderGradient(sliders[k], QString::fromLatin1(kRows[k].leftColour),
                                 QString::fromLatin1(kRows[k].rightColour));
}

void HDRPostProcessingDockWidget::setVelorinSliderGradient(HDRSlider* slider, const QString& left,
                                                           const QString& right)
{
    if (!slider) return;
    // The white band between the centre and the value is pulled towards the centre a little, so a
    // slider at an end still shows its end colour.
    const float v = slider->valueRel();
    // The 0.95 keeps p between 0.025 and 0.975. For v = 1 the white band runs from 0.5 to 0.975
    // and the right colour fills the rest; for v = 0.2 it runs from 0.215 to 0.5.
    const float p = 0.5f + (v - 0.5f) * 0.95f;
    const float a = std::min(p, 0.5f);
    const float b = std::max(p, 0.5f);
    QString stops = QStringLiteral("stop:0 #") + left;
    // Two stops only 0.001 apart make a hard edge instead of a fade. As p keeps its distance from
    // the ends, these extra stops stay inside 0 to 1 and in rising order.
    stops += QString::asprintf(", stop:%f #", double(a - 0.001f)) + left;
    stops += QString::asprintf(", stop:%f #ffffff", double(a));
    // At v = 0.5 both edges of the band coincide, and a second white stop at the same place would
    // be redundant.
    if (a != b) stops += QString::asprintf(", stop:%f #ffffff", double(b));
    stops += QString::asprintf(", stop:%f #", double(b + 0.001f)) + right;
    stops += QStringLiteral(", stop:1 #") + right;
    slider->setGradient(stops);
}

void HDRPostProcessingDockWidget::updateVelorinButtons()
{
    // Stands for the whole button set: until the reset button exists, there is nothing to update.
    if (!m_pVelorinResetButton) return;
    const Values values = velorinValues();
    // Two tolerances are in use: 0.03 around neutral for the decrease button, and the tighter 0.01
    // for increase and reset. At 0.52 alone a mood can be increased and reset, but not decreased.
    bool allNearNeutral3 = true;
    bool allNearNeutral1 = true;
    bool nearEnd = false;
    float lowest = values[0];
    float highest = values[0];
    for (float v : values)
    {
        allNearNeutral3 = allNearNeutral3 && std::fabs(v - 0.5f) < 0.03f;
        allNearNeutral1 = allNearNeutral1 && std::fabs(v - 0.5f) < 0.01f;
        // One value at an end is enough to block the increase, since scaleVelorin() would stretch
        // the values and then shrink them back until that one sits at its end again.
        nearEnd = nearEnd || std::fabs(v) < 0.01f || std::fabs(v - 1.0f) < 0.01f;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    m_pVelorinDecreaseButton->setEnabled(!allNearNeutral3);
    // Near neutral, the increase also depends on the spread: with all values at 0.505 it is off,
    // while 0.495 next to 0.508 differ by 0.013 and leave it on.
    m_pVelorinIncreaseButton->setEnabled(!(nearEnd || (allNearNeutral1 && highest - lowest < 0.01f)));
    // The enabled state is used elsewhere too: the export reads it to tell whether there is a mood
    // worth saving.
    m_pVelorinResetButton->setEnabled(!allNearNeutral1);
}

// ---------------------------------------------------------------------------------------------
// Presets, reset, side buttons and sliders

void HDRPostProcessingDockWidget::stepVelorin(int presetIndex, bool recalculate)
{
    // The target starts as a copy of the current values, so index 0, a separator or an index
    // outside the table changes nothing and ends at the comparison below.
    const Values current = velorinValues();
    Values target = current;
    if (presetIndex >= 1 && presetIndex < kPresetCount && kPresets[presetIndex].text)
    {
        // A preset lists only what differs from neutral. Filling first clears what an earlier
        // preset left behind: index 3 ends with dream at 0.7, cool at 0.75 and the other ten at
        // 0.5.
        target.fill(0.5f);
        for (const SPresetValue& value : kPresets[presetIndex].values)
            target[value.slider] = value.value;
    }
    // An exact comparison. Choosing a preset whose values are already in place costs no
    // recalculation.
    if (target == current) return;
    setVelorinValues(target);
    velorinValuesShown();
    if (recalculate) refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::velorinComboBoxIndexChanged(int index)
{
    // Index 0 is selected by the handlers to say that the values are no longer a preset's, so
    // nothing may be applied for it. A combo box without a selection reports -1 and is ignored as
    // well.
    if (index <= 0) return;
    stepVelorin(index, true);
}

void HDRPostProcessingDockWidget::velorinResetButtonClicked()
{
    // Index 1 means that neutral is still in place, because moving a slider, a side button, a
    // random mood or an import switches to index 0.
    if (m_pVelorinComboBox->currentIndex() == 1) return;
    m_pVelorinComboBox->setCurrentIndex(1);
    // Changing the index has already run stepVelorin() through the combo box signal. This call
    // returns early if the sliders then read exactly 0.5.
    stepVelorin(1, true);
}

// Finds the row by its button and moves that slider a sixth of the range. From neutral, three
// clicks reach the end: 0.5, 0.667, 0.833, 1.0.
void HDRPostProcessingDockWidget::velorinLRButtonClicked()
{
    const QObject* from = sender();
    const Values before = velorinValues();
    const auto sliders = velorinSliders();
    for (int k = 0; k < kVelorinValues; ++k)
    {
        float step = 0.0f;
        if (from == m_apVelorinLeftButtons[k]) step = -kSideStep;
        if (from == m_apVelorinRightButtons[k]) step = kSideStep;
        // The step starts from the values read before the loop, and the clamp stops it at the
        // ends.
        if (step != 0.0f) sliders[k]->setValueRel(std::clamp(before[k] + step, 0.0f, 1.0f));
    }
    // A click against an end changes nothing, so the selected preset stays and no recalculation
    // starts.
    if (velorinValues() == before) return;
    // This emits the combo box signal if a preset was selected, but velorinComboBoxIndexChanged()
    // ignores index 0, so the new value is not overwritten.
    m_pVelorinComboBox->setCurrentIndex(0);
    velorinValuesShown();
    refreshLookAndTiles();
}

// Shared by the twelve sliders. It need not know which one moved, because the colours and buttons
// are worked out from the full set of values.
void HDRPostProcessingDockWidget::velorinSliderChanged()
{
    velorinValuesShown();
    m_pVelorinComboBox->setCurrentIndex(0);
    refreshLookAndTiles();
}

// ---------------------------------------------------------------------------------------------
// Random mood

void HDRPostProcessingDockWidget::randomVelorin()
{
    // Nine numbers are drawn in a fixed order: eight moods, then one for the strength. Adding,
    // dropping or reordering a draw would give the random indexes different moods from those that
    // users have noted down.
    std::array<float, 9> r{};
    for (float& x : r)
        x = RandomUnit();
    std::array<float, 8> mood{};
    std::copy(r.begin(), r.begin() + 8, mood.begin());
    // Lies between 1.0 and 1.9, and the power of 1.5 favours the lower part: a draw of 0.25 gives
    // 1.1125.
    const float strength = 1.0f + 0.9f * std::pow(r[8], 1.5f);

    // Too strong a mood is pulled in until its deviations add up to the strength.
    float sum = 0.0f;
    // The distance from neutral summed over the eight moods; it can reach 4.0 if each one lies at
    // an end.
    for (float v : mood)
        sum += std::fabs(v - 0.5f);
    // Dividing is possible because sum is above strength here, and strength is at least 1. With
    // sum 2.0 and strength 1.2, a value of 0.9 moves to 0.5 + 0.4 * 0.6 = 0.74.
    if (strength < sum)
        for (float& v : mood)
            v = std::clamp(0.5f + (v - 0.5f) * strength / sum, 0.0f, 1.0f);

    // Thinning: only a few strong values stay away from neutral.
    float largest = 0.0f;
    // Measured after the scaling, because the thresholds below are fractions of the strongest
    // deviation that is left.
    for (float v : mood)
        largest = std::max(largest, std::fabs(0.5f - v));
    for (int pass = 0; pass < 8; ++pass)
    {
        // Starts at half the largest deviation and grows by 8 percent per pass: for 0.4 it is 0.2,
        // then 0.216. Even in the last pass it is about 0.86 of the largest, so the strongest
        // value survives the thinning.
        const float threshold = largest * 0.5f * std::pow(1.08f, float(pass));
        int kept = 0;
        for (float& v : mood)
        {
            if (std::fabs(0.5f - v) < threshold)
                v = 0.5f;
            else
                ++kept;
        }
        // Three or fewer values away from neutral are few enough. If more are close to the
        // largest, they can outlast all eight passes and remain.
        if (kept <= 3) break;
    }

    m_pVelorinComboBox->setCurrentIndex(0);
    const auto sliders = velorinSliders();
    // Only the moods are random; the smart sliders keep what the user has set.
    for (int k = 0; k < MoodCount; ++k)
        sliders[k]->setValueRel(mood[k]);
    velorinValuesShown();
    refreshLookAndTiles();
}

// Seeds right before drawing, which ties the mood to the number in the spin box: going back to a
// number brings back its mood.
void HDRPostProcessingDockWidget::seedAndRandomVelorin()
{
    MP_SetRandomSeed(m_pVelorinRandomSpinBox->value() + kRandomIndexOffset);
    randomVelorin();
}

// Reached when a number is typed into the spin box; the buttons beside it draw through their own
// slots.
void HDRPostProcessingDockWidget::velorinRandomSpinboxChanged()
{
    seedAndRandomVelorin();
}

// The seed is read back from the spin box rather than passed on, so the number shown and the mood
// belong together.
void HDRPostProcessingDockWidget::velorinRandomDecreaseButtonClicked()
{
    m_pVelorinRandomSpinBox->SetValue(m_pVelorinRandomSpinBox->value() - 1, true);
    seedAndRandomVelorin();
}

void HDRPostProcessingDockWidget::velorinRandomIncreaseButtonClicked()
{
    m_pVelorinRandomSpinBox->SetValue(m_pVelorinRandomSpinBox->value() + 1, true);
    seedAndRandomVelorin();
}

// Picks a new index and shows it in the spin box, then draws the mood from it, so even a chance
// find has a number to return to.
void HDRPostProcessingDockWidget::randomVelorinButtonClicked()
{
    // Both draws must come before seedAndRandomVelorin() restarts the generator.
    const int a = MP_Random() & 0x7FFF;
    const int b = MP_Random() & 0x7FFF;
    // Joins two 15-bit draws into one 30-bit number, 0 to 1073741823.
    const int t = a * 32768 + b;
    // The generator was last seeded with the previous index, so its draws alone would lead from
    // one index to the same next one each time. The clock's milliseconds break that chain.
    const int ms = QTime::currentTime().msec();
    // Halving both parts before adding keeps the sum within an int, and the 1 keeps it from being
    // 0. With ms = 500, a = 1 and b = 0 it is 250000000 + 16384 + 1 = 250016385.
    m_pVelorinRandomSpinBox->SetValue((ms * 1000000) / 2 + t / 2 + 1, true);
    seedAndRandomVelorin();
}

// ---------------------------------------------------------------------------------------------
// Scaling

void HDRPostProcessingDockWidget::scaleVelorin(float factor)
{
    // Works on distances from neutral for all twelve values, the smart ones included.
    const Values current = velorinValues();
    Values d{};
    float largest = 0.0f;
    for (int k = 0; k < kVelorinValues; ++k)
    {
        // For an increase, 0.9 and 0.7 give distances of about 0.533 and 0.267. As the first is
        // past 0.5, both are divided by 1.067, which ends at 1.0 and 0.75 and keeps the ratio of 2
        // to 1.
        d[k] = (current[k] - 0.5f) * factor;
        largest = std::max(largest, std::fabs(d[k]));
    }
    // The strongest value stops at its end; the others keep their ratio to it.
    if (largest >= 0.5f)
        for (float& x : d)
            x /= 2.0f * largest;
    Values target{};
    for (int k = 0; k < kVelorinValues; ++k)
        target[k] = 0.5f + d[k];
    // Neutral values stay neutral under any factor, so there is nothing to show or recalculate.
    if (target == current) return;
    setVelorinValues(target);
    velorinValuesShown();
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::decreaseVelorinButtonClicked()
{
    scaleVelorin(kDecreaseFactor);
}

void HDRPostProcessingDockWidget::increaseVelorinButtonClicked()
{
    scaleVelorin(kIncreaseFactor);
}

// ---------------------------------------------------------------------------------------------
// Mood undo

HDRPostProcessingDockWidget::SVelorinUndoStep HDRPostProcessingDockWidget::currentVelorinStep() const
{
    // Takes in the preset index and the random index along with the values, so that going back
    // also restores what the combo box and the spin box showed.
    SVelorinUndoStep step;
    const Values values = velorinValues();
    step.comboIndex = m_pVelorinComboBox->currentIndex();
    // Splits the array at index 8, moods before it and smart values after it;
    // restoreVelorinUndoStep() joins them again in the same order.
    std::copy(values.begin(), values.begin() + 8, step.mood.begin());
    step.randomIndex = m_pVelorinRandomSpinBox->value();
    std::copy(values.begin() + 8, values.end(), step.smart.begin());
    return step;
}

// Records the present state as the newest step, unless it was itself reached by undo or redo, or
// equals the step at the current position.
void HDRPostProcessingDockWidget::AddVelorinUndoStep()
{
    if (!m_pVelorinComboBox) return;
    // The undo and redo buttons raise this counter. One recording is dropped for each count, so a
    // restored state is not stored as a new step.
    if (m_iVelorinUndoSkip > 0)
    {
        --m_iVelorinUndoSkip;
        updateVelorinUndoButtons();
        return;
    }
    const SVelorinUndoStep step = currentVelorinStep();
    // Guards against a repeated state, which would make an undo click appear to do nothing. The
    // position is tested first because an empty history has -1.
    if (m_iVelorinUndoPosition >= 0 && step == m_aVelorinUndo[m_iVelorinUndoPosition])
    {
        updateVelorinUndoButtons();
        return;
    }
    // In a full history the steps move down one place: the oldest is lost, the position stays at
    // the last slot and the new step goes there. Otherwise the position moves on, from -1 to 0 for
    // the first step.
    if (m_iVelorinUndoPosition == kVelorinUndoSteps - 1)
        std::move(m_aVelorinUndo.begin() + 1, m_aVelorinUndo.end(), m_aVelorinUndo.begin());
    else
        ++m_iVelorinUndoPosition;
    m_iVelorinUndoLast = std::max(m_iVelorinUndoLast, m_iVelorinUndoPosition);
    m_aVelorinUndo[m_iVelorinUndoPosition] = step;
    if (MP_UI_GetVerbose())
        std::cout << "AddVelorinUndoStep(): " << m_iVelorinUndoPosition << "/" << m_iVelorinUndoLast
                  << std::endl;
    updateVelorinUndoButtons();
}

// A position and a last index of -1 mean an empty history, so the next recorded step lands at
// index 0.
void HDRPostProcessingDockWidget::clearVelorinUndo()
{
    m_iVelorinUndoPosition = -1;
    m_iVelorinUndoLast = -1;
    m_iVelorinUndoSkip = 0;
    m_aVelorinUndo.fill(SVelorinUndoStep{});
}

void HDRPostProcessingDockWidget::updateVelorinUndoButtons()
{
    if (!m_pVelorinUndoButton) return;
    // Step 0 is the earliest state, with nothing before it. After three recordings the position is
    // 2, so undo is on and redo off; one undo later it is 1 and both are on.
    m_pVelorinUndoButton->setEnabled(m_iVelorinUndoPosition > 0);
    m_pVelorinRedoButton->setEnabled(m_iVelorinUndoPosition < m_iVelorinUndoLast);
}

// Expects the position to be a recorded step already. It only puts the widgets back; undoVelorin()
// and redoVelorin() update the display and the look afterwards.
void HDRPostProcessingDockWidget::restoreVelorinUndoStep()
{
    const SVelorinUndoStep& step = m_aVelorinUndo[m_iVelorinUndoPosition];
    m_pVelorinComboBox->SetCurrentIndex(step.comboIndex, true);
    const auto sliders = velorinSliders();
    for (int k = 0; k < MoodCount; ++k)
        sliders[k]->setValueRel(step.mood[k]);
    m_pVelorinRandomSpinBox->SetValue(step.randomIndex, true);
    // repaint() draws at once instead of waiting for the event loop, so the number is visible
    // before the recalculation that follows.
    m_pVelorinRandomSpinBox->repaint();
    for (int k = 0; k < SmartCount; ++k)
        sliders[MoodCount + k]->setValueRel(step.smart[k]);
}

// The position moves before the restore, because the restore reads the step at the current
// position.
void HDRPostProcessingDockWidget::undoVelorin()
{
    if (m_iVelorinUndoPosition <= 0) return;
    --m_iVelorinUndoPosition;
    restoreVelorinUndoStep();
    velorinValuesShown();
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::redoVelorin()
{
    // Redo ends at the newest step stored, which m_iVelorinUndoLast marks.
    if (m_iVelorinUndoPosition >= m_iVelorinUndoLast) return;
    ++m_iVelorinUndoPosition;
    restoreVelorinUndoStep();
    velorinValuesShown();
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::velorinUndoButtonClicked()
{
    // Must be raised before the undo, whose refresh could otherwise have the restored state
    // recorded.
    ++m_iVelorinUndoSkip;
    undoVelorin();
}

void HDRPostProcessingDockWidget::velorinRedoButtonClicked()
{
    // Counted in advance for the same reason as for undo.
    ++m_iVelorinUndoSkip;
    redoVelorin();
}

// ---------------------------------------------------------------------------------------------
// Look files

void HDRPostProcessingDockWidget::showVelorinBox(const QString& title, const QString& text, bool warning)
{
    HDRMessageBox box(this, warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // exec() waits until the box is closed, so the callers show it after their work is done.
    box.exec();
}

QString HDRPostProcessingDockWidget::velorinFileProposal() const
{
    QString folder = GetLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    // A folder set in the options takes precedence over the last one used in a dialog. Without
    // options, or with an empty entry, the last one stays.
    if (const OptionsModel* options = CurrentOptions())
        if (!options->values().paths[3].isEmpty()) folder = options->getPath(4);
    return folder + QStringLiteral("/") + tr("My Velorin File");
}

void HDRPostProcessingDockWidget::exportVelorinButtonClicked()
{
    // The reset button is disabled when the twelve values are within 0.01 of neutral, and that
    // same test decides here whether an export makes sense.
    if (!m_pVelorinResetButton->isEnabled())
    {
        showVelorinBox(tr("Bildstimmung unverändert"),
                       tr("Die aktuelle Bildstimmung ist unverändert, somit ergibt ein Export keinen Sinn."));
        return;
    }
    QString filter = QString::fromLatin1(kFileFilter);
    const QString path =
        GUI::GetSaveFileName(this, tr("Velorin speichern"), velorinFileProposal(), filter, &filter);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty()) return;

    // Declared outside the block so that it outlives the QSettings object, which is gone before a
    // message box opens.
    QSettings::Status status = QSettings::NoError;
    {
        QSettings file(path, QSettings::IniFormat);
        // An overwritten file keeps nothing of its old content.
        file.clear();
        // The import insists on all four version keys, so none of them may be left out.
        file.setValue(QStringLiteral("VersionFamily"), kFileFamily);
        file.setValue(QStringLiteral("VersionMajor"), kFileMajor);
        file.setValue(QStringLiteral("VersionMinor"), kFileMinor);
        file.setValue(QStringLiteral("VersionBuild"), kFileBuild);
        const Values values = velorinValues();
        // Writes relative positions from 0 to 1 under the keys that the import looks for. Renaming
        // an entry of kValueKeys would make it skip that value in files already saved.
        for (int k = 0; k < kVelorinValues; ++k)
            file.setValue(QString::fromLatin1(kValueKeys[k]), values[k]);
        // Written before anything is reported, so that success is only claimed for a file on disk.
        file.sync();
        // The status has to be read after sync(), because setValue() alone need not have touched
        // the disk yet.
        status = file.status();
    }
    if (status != QSettings::NoError)
    {
        showVelorinBox(
            tr("Export fehlgeschlagen"),
            tr("Die Bildstimmungsdatei konnte nicht geschrieben werden:") + QLatin1Char(' ') + path, true);
        return;
    }
    const OptionsModel* options = CurrentOptions();
    // The success message can be turned off in the options and appears if there are none; the
    // failure message above does not depend on this setting.
    if (!options || options->values().autoInfoBox)
        showVelorinBox(tr("Export erfolgreich"), tr("Die Bildstimmung wurde erfolgreich exportiert."));
}

void HDRPostProcessingDockWidget::importVelorinButtonClicked()
{
    QString filter = QString::fromLatin1(kFileFilter);
    const QString path =
        GUI::GetOpenFileName(this, tr("Velorin importieren"), velorinFileProposal(), filter, &filter);
    if (path.isEmpty()) return;

    // The pointer owns the settings until the method ends, and file is only a reference into it.
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(path);
    const QSettings& file = *read;
    const char* versionKeys[] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
    // If one of the version keys is missing, the import ends here, before a slider has moved.
    for (const char* key : versionKeys)
        if (!file.contains(QString::fromLatin1(key))) return;
    const int family = file.value(QStringLiteral("VersionFamily")).toInt();
    // Calculated in 64 bits because the numbers come from a file: a major version of 215 would
    // already exceed a 32-bit int.
    const qint64 version = qint64(file.value(QStringLiteral("VersionMajor")).toInt()) * 10000000 +
                           qint64(file.value(QStringLiteral("VersionMinor")).toInt()) * 100000 +
                           qint64(file.value(QStringLiteral("VersionBuild")).toInt());
    std::cout << "settingsVersion:" << version << " - Actual:" << kFileVersion << std::endl;
    // The family must match exactly, while the version may be older but not newer. 1.13 with build
    // 9999 is 11309999 and is accepted; 1.15 with build 0 is 11500000 and is refused.
    if (family != kFileFamily || version > kFileVersion)
    {
        showVelorinBox(
            tr("Bildstimmung inkompatibel"),
            tr("Die Bildstimmungsdatei konnte aufgrund von Inkompatibilität nicht importiert werden."));
        return;
    }
    const auto sliders = velorinSliders();
    for (int k = 0; k < kVelorinValues; ++k)
    {
        const QString key = QString::fromLatin1(kValueKeys[k]);
        // A value missing from the file leaves its slider where it stands, so the result can mix
        // imported and present values.
        if (!file.contains(key)) continue;
        // A value that is not a number reads as 0, like any text that does not convert.
        const float value = file.value(key).toFloat();
        sliders[k]->setValueRel(std::isnan(value) ? 0.0f : value);
    }
    // Imported values belong to no preset, and index 0 applies none of its own.
    m_pVelorinComboBox->setCurrentIndex(0);
    velorinValuesShown();
    // The look is refreshed before the message, which holds up this method until it is closed.
    refreshLookAndTiles();
    showVelorinBox(tr("Import erfolgreich"), tr("Die Bildstimmung wurde erfolgreich importiert."));
}
