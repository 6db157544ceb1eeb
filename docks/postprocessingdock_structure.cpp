/*
 * Builds the structure assistant: a row of type buttons, four category sliders whose captions and
 * colours depend on the type, and a smoothing slider. The table kTypes describes each type, and
 * setStructureType applies one of its rows to the controls. Clicks and slider moves store the
 * category values per type, then handStructureToLooks passes the whole state to the preset tiles,
 * and the look is refreshed last. The checked type button is the only record of the current type,
 * so the buttons must be kept exclusive by setStructureType.
 */
#include "docks/assistantslider.h"
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/presettiles.h"
#include "gui/hdrslider.h"
#include "gui/styletokens.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Describes one slider for one type. The caption is kept untranslated and goes through tr() when
// it is shown.
struct SCategory
{
    const char* caption;
    const char* groove; // end colour of the groove; null keeps the groove as it is
    std::uint32_t colour;
};

// The icon is null only for type 0, which shows a dash as text instead.
struct SStructureType
{
    const char* icon;
    const char* tooltip;
    SCategory categories[4];
};

// Only marks the texts for translation. The table is set up statically, so the translation itself
// has to wait for tr() at the point of use.
#define TR(text) QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", text)
const SCategory kLeer = {TR("leer"), nullptr, 0xFFFFFF};
const SCategory kAndere = {TR("andere"), "df7fdf", 0xDF1FDF};
// Fills the fourth place of types with three categories. Its slider is hidden, but its colour is
// still passed to the tiles with the others.
const SCategory kLeerHidden = {TR("leer"), "dfdfdf", 0x0F0F0F};

// The position in this table is the type number and also the index of the button, so reordering
// rows changes what a stored type number means.
const SStructureType kTypes[HDRPostProcessingDockWidget::kStructureTypes] = {
    {nullptr, TR("tooltip Struktur Typ keiner"), {kLeer, kLeer, kLeer, kLeer}},
    {"StrukturTyp_01_Wiese",
     TR("tooltip Struktur Typ Landschaft"),
     {{TR("organisch"), "7fdf7f", 0x1FDF1F},
      {TR("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {TR("Wolken/Nebel"), "dfdfdf", 0xDFDFDF},
      kAndere}},
    {"StrukturTyp_02_Altstadt",
     TR("tooltip Struktur Typ Altstadt"),
     {{TR("Himmel"), "7f7fdf", 0x1F1FDF},
      {TR("Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {TR("Beton/Wolken"), "dfdfdf", 0xDFDFDF},
      kAndere}},
    {"StrukturTyp_03_Strand",
     TR("tooltip Struktur Typ Strand"),
     {{TR("Sand"), "dfbf7f", 0xDFBF1F},
      {TR("Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {TR("Wolken/Gischt"), "dfdfdf", 0xDFDFDF},
      kAndere}},
    {"StrukturTyp_04_Blume",
     TR("tooltip Struktur Typ Blumen"),
     {{TR("Himmel"), "7f7fdf", 0x1F1FDF},
      {TR("Blüten"), "df7f7f", 0xDF1F1F},
      {TR("organisch"), "7fdf7f", 0x1FDF1F},
      kAndere}},
    {"StrukturTyp_05_Wald",
     TR("tooltip Struktur Typ Wald"),
     {{TR("grünes Laub"), "7fdf7f", 0x1FDF1F},
      {TR("Herbstlaub"), "df9f7f", 0xDF5F1F},
      {TR("Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
      kAndere}},
    {"StrukturTyp_06_Wuste",
     TR("tooltip Struktur Typ Wüste"),
     {{TR("Sand/Steine"), "dfaf7f", 0xDF8F1F},
      {TR("organisch"), "7fdf7f", 0x1FDF1F},
      {TR("Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
      kAndere}},
    {"StrukturTyp_07_Schneeberg",
     TR("tooltip Struktur Typ Schneeberge"),
     {{TR("Schnee/Wolken"), "dfdfdf", 0xDFDFDF},
      {TR("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {TR("organisch"), "7fdf7f", 0x1FDF1F},
      kAndere}},
    {"StrukturTyp_08_Sharpness",
     TR("tooltip Struktur Typ Schärfe"),
     {{TR("hohe Schärfe"), "df7f7f", 0xDF1F1F},
      {TR("mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {TR("geringe Schärfe"), "7f7fdf", 0x1F1FDF},
      kLeerHidden}},
    {"StrukturTyp_09_Luminanz",
     TR("tooltip Struktur Typ Helligkeit"),
     {{TR("Lichter"), "dfdf7f", 0xDFDF7F},
      {TR("Mitteltöne"), "bfbfbf", 0xBFBFBF},
      {TR("Schatten"), "7f7fdf", 0x1F1F7F},
      kLeerHidden}},
    {"StrukturTyp_10_Saturation",
     TR("tooltip Struktur Typ Farbe"),
     {{TR("kräftige Farbe"), "df7f7f", 0xDF1F1F},
      {TR("normale Farbe"), "afaf5f", 0xDFDF7F},
      {TR("gringe Farbe"), "afafaf", 0xAFAFAF},
      kLeerHidden}},
};
#undef TR

// Types 8 to 10 have three categories; the fourth slider stays hidden.
constexpr int kFirstThreeCategoryType = 8;
} // namespace

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    auto* box = new QGroupBox(tr("Struktur-Assistent"), contentWidget());
    m_pStructureGroupBox = box;
    box->setFixedWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Struktur-Assistent")));
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);

    // The buttons are children of the box, which owns them; the layout only places them later.
    auto button = [&](const char* icon, int w, int h, const QString& tooltip, bool checkable)
    {
        auto* b = new QPushButton(box);
        if (icon) b->setIcon(DockThemeIcon(icon));
        b->setFixedSize(w, h);
        b->setCheckable(checkable);
        b->setToolTip(DockTooltip(tooltip));
        return b;
    };
    auto newRow = [&]()
    {
        auto* row = new QHBoxLayout();
        row->setSpacing(5);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addLayout(row);
        return row;
    };
    // The type buttons are checkable but in no button group, so a click can leave two checked
    // until setStructureType clears the others.
    for (int t = 0; t < kStructureTypes; ++t)
    {
        QPushButton* b = t == 0 ? button(nullptr, 20, 22, tr(kTypes[t].tooltip), true)
                                : button(kTypes[t].icon, 32, 22, tr(kTypes[t].tooltip), true);
        if (t == 0) b->setText(QStringLiteral("-"));
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypeButtons[t] = b;
    }
    m_pStructureTypeButtons[0]->setChecked(true);
    m_pStructureShowButton = button("StructureShowDetection", 20, 22, tr("tooltip Struktur anzeigen"), true);
    // This button and the two value buttons are disabled at the start because type 0 is checked;
    // setStructureType enables them for any other type.
    m_pStructureShowButton->setEnabled(false);
    connect(m_pStructureShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureZeroButton = button("StrukturSetValue", 20, 18, tr("tooltip Struktur Typ Zero"), false);
    m_pStructureZeroButton->setEnabled(false);
    connect(m_pStructureZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    m_pStructureFullButton = button("StrukturSetValue", 20, 18, tr("tooltip Struktur Typ Full"), false);
    m_pStructureFullButton->setEnabled(false);
    connect(m_pStructureFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    // The buttons are split by hand over two rows, types 0 to 5 and 6 to 10. A new type also needs
    // a place here.
    QHBoxLayout* first = newRow();
    for (int t = 0; t <= 5; ++t)
        first->addWidget(m_pStructureTypeButtons[t]);
    first->addWidget(m_pStructureShowButton);
    QHBoxLayout* second = newRow();
    second->addWidget(m_pStructureZeroButton);
    for (int t = 6; t <= 10; ++t)
        second->addWidget(m_pStructureTypeButtons[t]);
    second->addWidget(m_pStructureFullButton);

    auto line = [&]()
    {
        auto* w = new QWidget(box);
        w->setFixedHeight(2);
        w->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
        w->hide();
        return w;
    };
    m_pStructureLineTop = line();
    layout->addWidget(m_pStructureLineTop);
    // Loops by reference to the pointers, so the assignment fills the member array itself.
    for (HDRSlider*& slider : m_pStructureSliders)
    {
        slider = MakeAssistantSlider(
            box, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 100,
            QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), tr("tooltip Struktur Slider"));
        // The default and the start value differ on purpose of use: a reset goes to 0.5, while the
        // slider begins at full.
        slider->setDefaultValueRel(0.5f);
        slider->setValueRel(1.0f);
        slider->hide();
        // Connected only after the start value is set, so building the dock does not send a
        // structure to the tiles. The smoothing slider below follows the same order.
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
        layout->addWidget(slider);
    }
    m_pStructureLineBottom = line();
    layout->addWidget(m_pStructureLineBottom);
    m_pStructureSmoothSlider = MakeAssistantSlider(
        box, tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 100,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
                       "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                       "stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Struktur Glättung Slider"));
    m_pStructureSmoothSlider->setDefaultValueRel(0.25f);
    m_pStructureSmoothSlider->setValueRel(0.25f);
    m_pStructureSmoothSlider->hide();
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    layout->addWidget(m_pStructureSmoothSlider);
    // The whole assistant starts hidden and has to be shown from elsewhere.
    box->hide();
}

// With no button checked this gives 0, the type without a structure. If two are checked, the
// higher number wins.
int HDRPostProcessingDockWidget::currentStructureType() const
{
    int type = 0;
    for (int t = 0; t < kStructureTypes; ++t)
        if (m_pStructureTypeButtons[t]->isChecked()) type = t;
    return type;
}

void HDRPostProcessingDockWidget::setStructureType(int type)
{
    // setChecked does not emit clicked, so changing the buttons here cannot call
    // structureTypButtonClicked again.
    for (QPushButton* b : m_pStructureTypeButtons)
        b->setChecked(false);
    // An invalid type leaves all buttons unchecked, while sliders and colours keep the state of
    // the type before.
    if (type < 0 || type >= kStructureTypes) return;
    m_pStructureTypeButtons[type]->setChecked(true);
    const bool any = type != 0;
    // The detection view makes no sense for type 0, and its button is disabled there, so it must
    // not stay checked.
    if (!any) m_pStructureShowButton->setChecked(false);
    for (QPushButton* b : {m_pStructureShowButton, m_pStructureZeroButton, m_pStructureFullButton})
        b->setEnabled(any);
    for (QWidget* w :
         {m_pStructureLineTop, m_pStructureLineBottom, static_cast<QWidget*>(m_pStructureSmoothSlider)})
        w->setVisible(any);
    for (int i = 0; i < 4; ++i)
    {
        const SCategory& category = kTypes[type].categories[i];
        HDRSlider* slider = m_pStructureSliders[i];
        // Type 7 shows all four sliders, type 8 only the first three, and type 0 none.
        slider->setVisible(any && (i < 3 || type < kFirstThreeCategoryType));
        slider->setCaption(tr(category.caption));
        // An empty groove leaves the slider's groove as it is.
        slider->setGradient(category.groove ? QStringLiteral("stop:0 #3f3f3f, stop:1 #") +
                                                  QString::fromLatin1(category.groove)
                                            : QString());
        // Stored for hidden sliders as well, because handStructureToLooks passes on all four
        // colours.
        m_iStructureColors[i] = category.colour;
    }
}

// Only moves the sliders. With their signals blocked, neither the values stored per type nor the
// tiles are updated, so a caller that wants them to follow has to see to it.
void HDRPostProcessingDockWidget::setStructureValues(float smooth, float v1, float v2, float v3, float v4)
{
    const float values[4] = {v1, v2, v3, v4};
    {
        const QSignalBlocker block(m_pStructureSmoothSlider);
        m_pStructureSmoothSlider->setValueRel(smooth);
    }
    for (int i = 0; i < 4; ++i)
    {
        const QSignalBlocker block(m_pStructureSliders[i]);
        m_pStructureSliders[i]->setValueRel(values[i]);
    }
}

// The type is passed in, but sliders, colours and the show button are read as they stand. They
// must therefore be up to date for that type before the call.
void HDRPostProcessingDockWidget::handStructureToLooks(int type)
{
    PresetTiles().setStructureDetectionAll(
        type, m_pStructureSmoothSlider->valueRel(), m_pStructureSliders[0]->valueRel(),
        m_pStructureSliders[1]->valueRel(), m_pStructureSliders[2]->valueRel(),
        m_pStructureSliders[3]->valueRel(), m_pStructureShowButton->isChecked(), m_iStructureColors[0],
        m_iStructureColors[1], m_iStructureColors[2], m_iStructureColors[3]);
}

// Serves the type buttons and the show button. Qt toggles a button before it emits clicked, so
// after a change of type both the old and the new button are checked, and the loop tells them
// apart by the sender.
void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    const QObject* from = sender();
    int current = 0;
    int previous = -1;
    int sent = -1;
    for (int t = 0; t < kStructureTypes; ++t)
    {
        // Going from type 5 to type 2, t = 2 sets sent to 2, then t = 5 sets previous to 5;
        // current also ends at 5 and is corrected to 2 below. For the show button sent stays -1.
        if (m_pStructureTypeButtons[t] == from) sent = t;
        if (!m_pStructureTypeButtons[t]->isChecked()) continue;
        current = t;
        if (t != sent) previous = t;
    }
    if (previous < 0) previous = current;
    if (sent >= 0)
    {
        // The sliders still show the old type here, so their values are put away before those of
        // the new type are loaded.
        for (int i = 0; i < 4; ++i)
            m_afStructureValues[previous][i] = m_pStructureSliders[i]->valueRel();
        current = sent;
        for (int i = 0; i < 4; ++i)
            m_pStructureSliders[i]->setValueRel(m_afStructureValues[current][i]);
        // Has to come before handStructureToLooks, since it sets the new colours. It also checks
        // the clicked button again if the click had unchecked it.
        setStructureType(current);
    }
    handStructureToLooks(current);
    // While the detection is shown the tiles keep their previews.
    const bool shown = m_pStructureShowButton->isChecked();
    if (shown)
        lookChanged();
    else
        refreshLookAndTiles();
}

// Also runs for the smoothing slider. The category values are stored per type, while the smoothing
// has no such store and carries over from one type to the next.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = currentStructureType();
    for (int i = 0; i < 4; ++i)
        m_afStructureValues[type][i] = m_pStructureSliders[i]->valueRel();
    handStructureToLooks(type);
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::setStructureCategories(float value)
{
    // Sets all four sliders, the hidden one included; the smoothing stays as it is.
    for (HDRSlider* slider : m_pStructureSliders)
        slider->setValueRel(value);
    handStructureToLooks(currentStructureType());
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    // If all categories are at zero already, the click is dropped and the tiles are not computed
    // again.
    bool allZero = true;
    for (const HDRSlider* slider : m_pStructureSliders)
        allZero = allZero && slider->valueRel() == 0.0f;
    if (!allZero) setStructureCategories(0.0f);
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    // The hidden fourth slider counts too: for type 8 with three visible sliders at 1 and the
    // hidden one at 0.5, the click still takes effect.
    bool allFull = true;
    for (const HDRSlider* slider : m_pStructureSliders)
        allFull = allFull && slider->valueRel() >= 1.0f;
    if (!allFull) setStructureCategories(1.0f);
}
