/*
 * Lets the user pick the size at which a crop is saved and writes the choice straight into the
 * shared SCropData record. SetSourceSize must come first: it stores the crop's size and fills the
 * preset list with those entries that would shrink the crop without going below the minimum sides.
 * A preset, a percentage or a typed side is then turned into one factor, raised by ClampScale
 * where a side would get too small, and into a target width and height. The handlers finish by
 * copying the record back into the fields, so the record and not the widgets holds the state.
 */
#include "tools/crop/scaleandsavewindow.h"

#include "document/cropdata.h"
#include "gui/combobox.h"
#include "gui/spinbox.h"
#include "helper/helpers.h"
#include "tools/crop/croptoolshost.h"
#include "tools/crop/separatorline.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
using P = CScaleAndSaveWindow;

// The presets in list order with their label keys (some keys keep their old spelling).
struct SListEntry
{
    // An EScalePreset number, stored in the list row as its data, because rows and preset numbers
    // differ once entries are filtered out and separators are added.
    int preset;
    // The untranslated key; QT_TRANSLATE_NOOP only marks it for extraction, and SetUpPresets
    // translates it each time the list is filled.
    const char* label;
};
// eNONE and eUSER must stay first and in this order: the code uses 0 as the row of the first and
// the value eUSER (1) as the row of the second. The other entries may move, as their preset is
// read from the row's data.
const SListEntry kListOrder[] = {
    {P::eNONE, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetNone")},
    {P::eUSER, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetUser")},
    {P::eAREA_HALF, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_2")},
    {P::eAREA_QUARTER, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_4")},
    {P::eAREA_NINTH, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_9")},
    {P::eAREA_SIXTEENTH, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_16")},
    {P::eAREA_TWENTYFIFTH, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_25")},
    {P::eAREA_HUNDREDTH, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_100")},
    {P::eWIDTH_FACEBOOK_1200, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Facebook_1200")},
    {P::eWIDTH_FACEBOOK_820, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Facebook_820")},
    {P::eWIDTH_FLICKR_2048, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_2048")},
    {P::eWIDTH_FLICKR_1600, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_1600")},
    {P::eWIDTH_INSTAGRAM_1080, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Instagram_1080")},
    {P::eWIDTH_INSTAGRAM_600, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Instagram_600")},
    {P::eWIDTH_LINKEDIN_1536, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn1_1536")},
    {P::eWIDTH_LINKEDIN_974, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_974")},
    {P::eWIDTH_LINKEDIN_646, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_646")},
    {P::eWIDTH_LINKEDIN_550, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_LinkedIn_550")},
    {P::eWIDTH_PINTEREST_1000, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_1000")},
    {P::eWIDTH_PINTEREST_600, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_600")},
    {P::eWIDTH_TWITTER_1500, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_600")},
    {P::eWIDTH_TWITTER_1024, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Twitter_1024")},
    {P::eWIDTH_TWITTER_400, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_400")},
    {P::eWIDTH_XING_1280, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_1280")},
    {P::eWIDTH_XING_984, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_984")},
    {P::eWIDTH_YOUTUBE_2560, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Youtube_2560")},
    {P::eWIDTH_YOUTUBE_800, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Youtube_800")},
    {P::eWIDTH_MONITOR_3840, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_3840")},
    {P::eWIDTH_MONITOR_2560, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_2560")},
    {P::eWIDTH_MONITOR_1920, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_1920")},
    {P::eWIDTH_MONITOR_1600, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1600")},
    {P::eWIDTH_MONITOR_1280, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1280")},
    {P::eWIDTH_MONITOR_1024, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1024")},
    {P::eWIDTH_MONITOR_800, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_800")},
    {P::eWIDTH_MONITOR_640, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_640")},
    {P::eHEIGHT_MONITOR_2160, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_2160")},
    {P::eHEIGHT_MONITOR_1440, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1440")},
    {P::eHEIGHT_MONITOR_1200, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1200")},
    {P::eHEIGHT_MONITOR_1080, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1080")},
    {P::eHEIGHT_MONITOR_1024, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1024")},
    {P::eHEIGHT_MONITOR_768, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_768")},
    {P::eHEIGHT_MONITOR_600, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_600")},
    {P::eHEIGHT_MONITOR_480, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_480")},
    {P::ePIXELS_50M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_50")},
    {P::ePIXELS_20M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_20")},
    {P::ePIXELS_10M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_10")},
    {P::ePIXELS_5M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_5")},
    {P::ePIXELS_2M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_2")},
    {P::ePIXELS_1M, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_1")},
};
// Stops the build when a preset is added to the enum without a list entry. It compares only the
// counts, so an entry listed twice in place of another would pass.
static_assert(std::size(kListOrder) == P::eSCALE_PRESET_COUNT);

// The values of consecutive presets, starting at eWIDTH_FACEBOOK_1200, so the order must match the
// enum. Index 19 holds 3840 and belongs to preset 2 + 19 = 21, eWIDTH_MONITOR_3840.
const int kWidths[] = {1200, 820,  2048, 1600, 1080, 600,  1536, 974,  646,  550,  1000, 600, 1500, 1024,
                       400,  1280, 984,  2560, 800,  3840, 2560, 1920, 1600, 1280, 1024, 800, 640};
// Matched to the enum by position in the same way, from eHEIGHT_MONITOR_2160 on.
const int kHeights[] = {2160, 1440, 1200, 1080, 1024, 768, 600, 480};
// Divisors of the area, not of a side, matched by position from eAREA_HALF on; SetUpPresetTables
// turns them into side factors.
const int kAreaDivisors[] = {2, 4, 9, 16, 25, 100};
// Target pixel totals, by position from ePIXELS_50M on. The factor depends on the crop and is
// worked out by PixelCountFactor when needed.
const int kPixelCounts[] = {50000000, 20000000, 10000000, 5000000, 2000000, 1000000};
// Preset numbers that open a new group in the list, for example 21 for the monitor widths, 29 for
// the heights, 37 for the area fractions and 43 for the pixel counts. They are plain enum values,
// so inserting a preset in the middle of the enum shifts them.
const int kSeparators[] = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};

// Returns a pointer into the table, or nullptr when the preset is of another kind. Callers chain
// these lookups to learn which kind a preset is, which works because no preset number stands in
// two tables. The pointer holds only as long as the table isn't changed.
template <typename T> const T* Find(const std::vector<std::pair<int, T>>& table, int preset)
{
    for (const auto& entry : table)
        if (entry.first == preset) return &entry.second;
    return nullptr;
}

// The markup makes Qt show the tip as rich text. The key is looked up in the context of
// CScaleAndSaveWindow, so callers mark their keys for that context.
QString ToolTip(const char* key)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("CScaleAndSaveWindow", key) +
           QStringLiteral("</p></H4><p></p>");
}

QLabel* Headline(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: bold"));
    return label;
}

GUI::CSpinBox* Field(QWidget* parent, int minimum, int maximum, const char* toolTip)
{
    auto* field = new GUI::CSpinBox(parent, minimum, maximum);
    // An entry below the range is moved to the nearest bound instead of back to the previous
    // value: 20 in a field that starts at 32 becomes 32.
    field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    field->setToolTip(ToolTip(toolTip));
    return field;
}
} // namespace

// The clicks go directly to the slots of the window, which is also the parent, so the frame itself
// makes no decision.
CScaleAndSaveWindow::CNestedBottomControls::CNestedBottomControls(CScaleAndSaveWindow* window)
    : GUI::CGlobalSectionFrame(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto button = [this](const char* text, const char* toolTip)
    {
        // Translated by naming the outer class's context: this nested class has no Q_OBJECT, so
        // its own tr() would search under a base class instead.
        auto* b = new QPushButton(QCoreApplication::translate("CScaleAndSaveWindow", text), this);
        b->setFixedSize(152, 34);
        b->setToolTip(ToolTip(toolTip));
        return b;
    };
    m_pSaveButton = button(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Speichern"),
                           QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Speichern"));
    m_pBackButton = button(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Zurück"),
                           QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Abbrechen"));
    CropToolsHost().styleAcceptButton(m_pSaveButton);
    CropToolsHost().styleCancelButton(m_pBackButton);
    layout->addWidget(m_pSaveButton, 1, Qt::AlignLeft);
    layout->addWidget(m_pBackButton, 1, Qt::AlignRight);
    connect(m_pSaveButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnSave);
    connect(m_pBackButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnBack);
}

void CScaleAndSaveWindow::CNestedBottomControls::showEvent(QShowEvent* event)
{
    std::cout << "CScaleAndSaveWindow::CNestedBottomControls::showEvent()" << std::endl;
    // A button hovered when the window last closed would otherwise still look hovered.
    m_pSaveButton->setAttribute(Qt::WA_UnderMouse, false);
    m_pBackButton->setAttribute(Qt::WA_UnderMouse, false);
    GUI::CGlobalSectionFrame::showEvent(event);
}

// Only stores the record's pointer and doesn't read the record. The preset list stays empty until
// SetSourceSize supplies a crop, since which presets fit depends on its size.
CScaleAndSaveWindow::CScaleAndSaveWindow(QWidget* parent, SCropData* cropData)
    : GUI::CDialog(parent), m_pCropData(cropData)
{
    setObjectName(QStringLiteral("scale_save_window"));
    setWindowTitle(tr("Skalieren und Speichern"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::NonModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(5);
    layout->addWidget(Headline(tr("Crop Window Scale Parameter Headline"), this), 1, Qt::AlignLeft);

    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setToolTip(ToolTip(QT_TR_NOOP("tooltip Crop Window Scale Presets")));
    m_pPresetComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pPresetComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPresetComboBox->setMaxVisibleItems(30);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &CScaleAndSaveWindow::OnPresetSelected);
    layout->addWidget(m_pPresetComboBox);
    layout->addSpacing(15);
    layout->addWidget(Headline(tr("Crop Window Scale User Parameter Headline"), this), 1, Qt::AlignLeft);

    auto* row = new QHBoxLayout();
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(2);
    row->addWidget(new QLabel(tr("Skalierung:"), this), 1, Qt::AlignLeft);
    row->addSpacing(15);
    m_pScaleSpinBox = Field(this, 1, 100, QT_TR_NOOP("tooltip Crop Window Scale Percent Value"));
    row->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    row->addWidget(new QLabel(QStringLiteral("%"), this), 0, Qt::AlignLeft);
    row->addSpacing(50);
    row->addWidget(new QLabel(tr("Auflösung:"), this), 0, Qt::AlignRight);
    row->addSpacing(10);
    // No source size is known yet, so the lower bound is the absolute minimum.
    m_pWidthSpinBox = Field(this, 32, 999999, QT_TR_NOOP("tooltip Crop Window Scale Width Value"));
    row->addWidget(m_pWidthSpinBox, 0, Qt::AlignRight);
    row->addWidget(new QLabel(QStringLiteral("x"), this), 0, Qt::AlignRight);
    m_pHeightSpinBox = Field(this, 32, 999999, QT_TR_NOOP("tooltip Crop Window Scale Height Value"));
    row->addWidget(m_pHeightSpinBox, 0, Qt::AlignRight);
    layout->addLayout(row);
    // editingFinished rather than valueChanged: the handlers clamp the value and rewrite the
    // fields, which would disturb typing if it happened at each keystroke, such as at the 12 on
    // the way to 1200.
    connect(m_pScaleSpinBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnScaleFinished);
    connect(m_pWidthSpinBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnWidthFinished);
    connect(m_pHeightSpinBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnHeightFinished);

    layout->addSpacing(15);
    m_pLine = CreateSeparatorLine(this);
    layout->addWidget(m_pLine);
    layout->addSpacing(5);
    m_pBottomControls = new CNestedBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // Must run before the first SetUpPresets: with empty tables no lookup would succeed and the
    // list would hold only its first two entries.
    SetUpPresetTables();
}

CScaleAndSaveWindow::~CScaleAndSaveWindow() = default;

// Pairs each value array with its run of enum numbers. Meant to run once, from the constructor,
// because emplace_back would add a second set of entries on another call.
void CScaleAndSaveWindow::SetUpPresetTables()
{
    for (int i = 0; i < int(std::size(kWidths)); ++i)
        m_vWidthPresets.emplace_back(eWIDTH_FACEBOOK_1200 + i, kWidths[i]);
    for (int i = 0; i < int(std::size(kHeights)); ++i)
        m_vHeightPresets.emplace_back(eHEIGHT_MONITOR_2160 + i, kHeights[i]);
    for (int i = 0; i < int(std::size(kAreaDivisors)); ++i)
    {
        // The area shrinks with the square of the side factor, so the factor is one over the root:
        // divisor 4 gives 0.5 per side, and divisor 2 gives about 0.707.
        const float root = static_cast<float>(std::sqrt(static_cast<double>(kAreaDivisors[i])));
        m_vAreaPresets.emplace_back(eAREA_HALF + i, 1.0f / root);
    }
    for (int i = 0; i < int(std::size(kPixelCounts)); ++i)
        m_vPixelCountPresets.emplace_back(ePIXELS_50M + i, kPixelCounts[i]);
    m_vSeparatorPresets.assign(std::begin(kSeparators), std::end(kSeparators));
}

// One percent of the source but at least 32 pixels: a width of 6000 gives 60, while 2000 would
// give 20 and is raised to 32. With the source still unknown (-1) the result is 32.
int CScaleAndSaveWindow::MinimumWidth() const
{
    return std::max(RoundToInt(static_cast<float>(m_pCropData->iSourceWidth) * 0.01f), 32);
}

int CScaleAndSaveWindow::MinimumHeight() const
{
    return std::max(RoundToInt(static_cast<float>(m_pCropData->iSourceHeight) * 0.01f), 32);
}

// The upper bound is exclusive, so a preset equal to the crop's own width isn't offered; it would
// change nothing.
bool CScaleAndSaveWindow::WidthAllowed(int width) const
{
    return MinimumWidth() <= width && width < m_pCropData->iSourceWidth;
}

bool CScaleAndSaveWindow::HeightAllowed(int height) const
{
    return MinimumHeight() <= height && height < m_pCropData->iSourceHeight;
}

// Both sides have to pass, unlike for a width or height preset, which is tested on its own side
// only. A factor of 0, as PixelCountFactor returns for an unknown source, fails the first test.
bool CScaleAndSaveWindow::FactorAllowed(float factor) const
{
    return factor >= 0.01f && factor < 1.0f &&
           WidthAllowed(RoundToInt(static_cast<float>(m_pCropData->iSourceWidth) * factor)) &&
           HeightAllowed(RoundToInt(static_cast<float>(m_pCropData->iSourceHeight) * factor));
}

// The side factor that brings the crop to about the given total. For 6000 x 4000 and 10000000
// pixels it is sqrt(10 / 24), about 0.645, hence roughly 3873 x 2582. A crop smaller than the
// total gives a factor above 1, which FactorAllowed turns down.
float CScaleAndSaveWindow::PixelCountFactor(int pixels) const
{
    // Multiplied as floats, since the product of two large sides could overflow an int.
    const float area =
        static_cast<float>(m_pCropData->iSourceWidth) * static_cast<float>(m_pCropData->iSourceHeight);
    if (m_pCropData->iSourceWidth <= 0 || m_pCropData->iSourceHeight <= 0) return 0.0f;
    return std::sqrt(static_cast<float>(pixels) / area);
}

// For a 1000 x 200 crop the floors are 32 / 1000 = 0.032 and 32 / 200 = 0.16, so 0.05 is raised to
// 0.16 and 0.5 passes unchanged. The result is exactly the given factor unless it was raised, and
// callers rely on that when they compare the two.
float CScaleAndSaveWindow::ClampScale(float scale) const
{
    const int sw = m_pCropData->iSourceWidth, sh = m_pCropData->iSourceHeight;
    // Without a source size there is no floor to compute. A factor below 1 becomes 1, so SetScale
    // leaves the -1 that stands for an unknown side as it is.
    if (sw <= 0 || sh <= 0) return std::max(scale, 1.0f);
    return std::max({scale, static_cast<float>(MinimumWidth()) / static_cast<float>(sw),
                     static_cast<float>(MinimumHeight()) / static_cast<float>(sh)});
}

// Compares sizes rather than testing the factor, so a factor just below 1 that rounds back to the
// source size doesn't count as scaling. Call it after both target sides are set.
void CScaleAndSaveWindow::UpdateScaled()
{
    SCropData& d = *m_pCropData;
    d.bScaled = d.iTargetWidth != d.iSourceWidth || d.iTargetHeight != d.iSourceHeight;
}

// The same size again returns early and so keeps the chosen scale and the remembered user size.
void CScaleAndSaveWindow::SetSourceSize(int width, int height)
{
    if (width == m_pCropData->iSourceWidth && height == m_pCropData->iSourceHeight) return;
    // Has to come before the assignments, because Reset sets the source and target sides to -1.
    Reset();
    m_pCropData->iSourceWidth = m_pCropData->iTargetWidth = width;
    m_pCropData->iSourceHeight = m_pCropData->iTargetHeight = height;
    // Comes last, since the list is filtered by the source size just stored.
    SetUpPresets();
}

// Changes only the record; the fields and the list keep their contents until UpdateControls or
// SetUpPresets runs. As the source becomes -1, the next SetSourceSize with a real size always
// refills the list.
void CScaleAndSaveWindow::Reset()
{
    std::cout << "CScaleAndSaveWindow::Reset()" << std::endl;
    SCropData& d = *m_pCropData;
    d.fScale = 1.0f;
    d.bScaled = false;
    d.iScalePresetRow = -1;
    d.iSourceWidth = d.iSourceHeight = -1;
    d.iTargetWidth = d.iTargetHeight = -1;
    d.iUserWidth = d.iUserHeight = -1;
}

// Rebuilds the list for the current source size. The no-scaling and user entries are always added;
// the others only if their size is allowed.
void CScaleAndSaveWindow::SetUpPresets()
{
    // Clearing the list and adding its first item both change the current index. Unblocked, that
    // would call OnPresetSelected and overwrite the record while the list is half built.
    const QSignalBlocker blocker(m_pPresetComboBox);
    m_pPresetComboBox->clear();
    bool separatorPending = false;
    for (const SListEntry& entry : kListOrder)
    {
        const int p = entry.preset;
        // Once set, the flag stays set until an entry is listed, so a group whose first preset is
        // filtered out still gets its separator before the first one that remains.
        if (!separatorPending)
            separatorPending = std::find(m_vSeparatorPresets.begin(), m_vSeparatorPresets.end(), p) !=
                               m_vSeparatorPresets.end();
        const QString text = TranslateOrEmpty("CScaleAndSaveWindow", entry.label);
        const QVariant data = QVariant::fromValue(static_cast<EScalePreset>(p));
        if (p == eNONE || p == eUSER)
        {
            m_pPresetComboBox->addItem(QIcon(), text, data);
            // Row 0 is recorded here, because the blocked signals can't report it; the next
            // UpdateControls then shows this entry.
            if (p == eNONE) m_pCropData->iScalePresetRow = 0;
            continue;
        }
        bool listed = false;
        if (const float* factor = Find(m_vAreaPresets, p))
            listed = FactorAllowed(*factor);
        else if (const int* width = Find(m_vWidthPresets, p))
            listed = WidthAllowed(*width);
        else if (const int* height = Find(m_vHeightPresets, p))
            listed = HeightAllowed(*height);
        else if (const int* pixels = Find(m_vPixelCountPresets, p))
            listed = FactorAllowed(PixelCountFactor(*pixels));
        if (!listed) continue;
        // A group with no listed entry leaves its separator to the next listed one, so two never meet.
        if (separatorPending) m_pPresetComboBox->insertSeparator(m_pPresetComboBox->count());
        separatorPending = false;
        m_pPresetComboBox->addItem(QIcon(), text, data);
    }
}

// The given width is kept exactly and the height follows: 1200 from a 6000 x 4000 crop gives the
// factor 0.2 and a height of 800. Does nothing while the source size is unknown.
void CScaleAndSaveWindow::SetTargetWidth(int width)
{
    SCropData& d = *m_pCropData;
    if (d.iSourceWidth < 1 || d.iSourceHeight < 1) return;
    const float f = static_cast<float>(width) / static_cast<float>(d.iSourceWidth);
    d.fScale = ClampScale(f);
    // An exact float comparison is right here, as ClampScale returns its argument untouched unless
    // a minimum is larger. For a 10000 x 500 crop and a width of 400, 0.04 is raised to 32 / 500 =
    // 0.064, and the result is 640 x 32.
    if (d.fScale != f)
    {
        // A very wide crop: the height would fall below its minimum, so both sides follow the raised
        // factor instead of the preset's width.
        SetScale(d.fScale);
        return;
    }
    d.iTargetWidth = width;
    d.iTargetHeight = RoundToInt(static_cast<float>(d.iSourceHeight) * f);
    UpdateScaled();
}

// The counterpart of SetTargetWidth: the height is kept exactly and the width is rounded from the
// factor, unless the clamp raises it and both sides follow.
void CScaleAndSaveWindow::SetTargetHeight(int height)
{
    SCropData& d = *m_pCropData;
    if (d.iSourceWidth < 1 || d.iSourceHeight < 1) return;
    const float f = static_cast<float>(height) / static_cast<float>(d.iSourceHeight);
    d.fScale = ClampScale(f);
    if (d.fScale != f)
    {
        SetScale(d.fScale);
        return;
    }
    d.iTargetWidth = RoundToInt(static_cast<float>(d.iSourceWidth) * f);
    d.iTargetHeight = height;
    UpdateScaled();
}

// Computes both sides from the one clamped factor. Clamping again a factor that was already raised
// changes nothing, so the side setters can pass theirs on.
void CScaleAndSaveWindow::SetScale(float scale)
{
    SCropData& d = *m_pCropData;
    d.fScale = ClampScale(scale);
    d.iTargetWidth = RoundToInt(static_cast<float>(d.iSourceWidth) * d.fScale);
    d.iTargetHeight = RoundToInt(static_cast<float>(d.iSourceHeight) * d.fScale);
    UpdateScaled();
}

// Copies the record into the widgets. The percentage is rounded for display only: a width of 1000
// out of 6000 shows 17, while the record keeps about 0.1667. A row of -1 leaves the list's
// selection alone.
void CScaleAndSaveWindow::UpdateControls()
{
    const SCropData& d = *m_pCropData;
    m_pScaleSpinBox->SetValue(RoundToInt(d.fScale * 100.0f), true);
    m_pWidthSpinBox->SetValue(d.iTargetWidth, true);
    m_pHeightSpinBox->SetValue(d.iTargetHeight, true);
    if (d.iScalePresetRow >= 0) m_pPresetComboBox->SetCurrentIndex(d.iScalePresetRow, true);
}

// The blocking matters because the fields show rounded values: if the percentage field reported
// its 17 again, a width of 1000 out of 6000 would turn into 1020.
void CScaleAndSaveWindow::FocusSave()
{
    // Leaving a field would otherwise report its editingFinished() a second time.
    const QSignalBlocker a(m_pScaleSpinBox), b(m_pWidthSpinBox), c(m_pHeightSpinBox), d(m_pPresetComboBox);
    m_pBottomControls->SaveButton()->setFocus(Qt::OtherFocusReason);
}

// Only closes the dialog with the accepted result; the chosen size already stands in the record.
void CScaleAndSaveWindow::OnSave()
{
    std::cout << "CScaleAndSaveWindow::OnSave()" << std::endl;
    accept();
}

void CScaleAndSaveWindow::OnBack()
{
    std::cout << "CScaleAndSaveWindow::OnBack()" << std::endl;
    reject();
}

void CScaleAndSaveWindow::OnPresetSelected(int row)
{
    std::cout << "CScaleAndSaveWindow::OnPresetSelected(): " << row << std::endl;
    // Qt reports -1 when a list has no current entry.
    if (row < 0 || row >= m_pPresetComboBox->count()) return;
    const QVariant data = m_pPresetComboBox->itemData(row);
    // A separator row carries no preset.
    if (!data.canConvert<EScalePreset>()) return;
    SCropData& d = *m_pCropData;
    d.iScalePresetRow = row;
    const int p = data.value<EScalePreset>();
    // Full size is restored by copying the source sides, with no rounding involved. The row
    // becomes -1, so UpdateControls doesn't select anything; the list already stands on this
    // entry.
    if (p == eNONE)
    {
        d.fScale = 1.0f;
        d.bScaled = false;
        d.iScalePresetRow = -1;
        d.iTargetWidth = d.iSourceWidth;
        d.iTargetHeight = d.iSourceHeight;
    }
    else if (p == eUSER)
    {
        // Brings back the size last entered by hand. Before any such entry both sides are -1, and
        // the current target stays as it is.
        if (d.iUserWidth > 0 && d.iUserHeight > 0)
        {
            // Rebuilding from the longer side loses less to rounding. For 1501 x 1001 out of 6000
            // x 4000, the width leads back to a height of 1000.67, thus 1001, whereas the height
            // would lead to a width of 1501.5.
            if (d.iUserWidth >= d.iUserHeight)
                SetTargetWidth(d.iUserWidth);
            else
                SetTargetHeight(d.iUserHeight);
        }
    }
    else if (const int* width = Find(m_vWidthPresets, p))
        SetTargetWidth(*width);
    else if (const int* height = Find(m_vHeightPresets, p))
        SetTargetHeight(*height);
    else if (const float* factor = Find(m_vAreaPresets, p))
        SetScale(*factor);
    else if (const int* pixels = Find(m_vPixelCountPresets, p))
        SetScale(PixelCountFactor(*pixels));
    UpdateControls();
}

// A typed percentage switches the list to the user entry, and the resulting size is remembered for
// it. When the minimum wins, the field shows the raised value: 5 % of a 1000 x 200 crop becomes
// 160 x 32, and the field then reads 16.
void CScaleAndSaveWindow::OnScaleFinished()
{
    const int v = std::max(1, m_pScaleSpinBox->value());
    std::cout << "CScaleAndSaveWindow::OnScaleFinished(): " << v << std::endl;
    SCropData& d = *m_pCropData;
    // The enum value serves as a row number here, which holds because the user entry is always the
    // second row.
    d.iScalePresetRow = eUSER;
    if (v >= 100)
    {
        d.fScale = ClampScale(1.0f);
        d.iTargetWidth = d.iSourceWidth;
        d.iTargetHeight = d.iSourceHeight;
        UpdateScaled();
    }
    else
        SetScale(static_cast<float>(v) / 100.0f);
    // Stored before UpdateControls selects the user row, since OnPresetSelected reads these two
    // for that row.
    d.iUserWidth = d.iTargetWidth;
    d.iUserHeight = d.iTargetHeight;
    UpdateControls();
    FocusSave();
}

void CScaleAndSaveWindow::OnWidthFinished()
{
    OnSideFinished(true);
}

void CScaleAndSaveWindow::OnHeightFinished()
{
    OnSideFinished(false);
}

// Shared by the width and height fields; the flag says which side was typed, and source, minimum
// and field are chosen to match.
void CScaleAndSaveWindow::OnSideFinished(bool width)
{
    SCropData& d = *m_pCropData;
    const int source = width ? d.iSourceWidth : d.iSourceHeight;
    const int minimum = width ? MinimumWidth() : MinimumHeight();
    // A value above the source is limited to it and so ends in the full-size branch below.
    const int value = ClampIntToRange((width ? m_pWidthSpinBox : m_pHeightSpinBox)->value(), minimum, source);
    std::cout << (width ? "CScaleAndSaveWindow::OnWidthFinished(): "
                        : "CScaleAndSaveWindow::OnHeightFinished(): ")
              << value << std::endl;
    // With no crop set the source is -1, and the handler leaves before it touches the record.
    if (value < 1 || source < 1) return;
    d.iScalePresetRow = eUSER;
    if (value < source)
    {
        const float f = static_cast<float>(value) / static_cast<float>(source);
        d.fScale = ClampScale(f);
        const int other = RoundToInt(static_cast<float>(width ? d.iSourceHeight : d.iSourceWidth) * d.fScale);
        // The typed number is kept exactly unless the factor was raised. Typing a width of 50 for
        // a 1000 x 200 crop gives 0.05, raised to 0.16, so this side becomes 160 and the other 32.
        const int side = d.fScale != f ? RoundToInt(static_cast<float>(source) * d.fScale) : value;
        d.iTargetWidth = width ? side : other;
        d.iTargetHeight = width ? other : side;
    }
    else
    {
        d.fScale = ClampScale(1.0f);
        d.iTargetWidth = d.iSourceWidth;
        d.iTargetHeight = d.iSourceHeight;
    }
    UpdateScaled();
    d.iUserWidth = d.iTargetWidth;
    d.iUserHeight = d.iTargetHeight;
    UpdateControls();
    FocusSave();
}

// SetSourceSize and Reset don't refresh the fields, so they are brought in line with the record
// each time the window is shown.
void CScaleAndSaveWindow::showEvent(QShowEvent* event)
{
    std::cout << "CScaleAndSaveWindow::QShowEvent()" << std::endl;
    StyleSeparatorLine(m_pLine);
    UpdateControls();
    FocusSave();
    GUI::CDialog::showEvent(event);
}
