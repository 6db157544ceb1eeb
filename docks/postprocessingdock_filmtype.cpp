/*
 * Builds the film type controls and turns their state into the values a look run reads. The combo
 * is filled from m_aFilmTypes, with each type's id stored as item data, and the getters read id,
 * intensity and graining straight from the widgets. A new selection first passes through
 * handleFilmTypIndexChanged, which sets the sliders and hands the id to the host and the
 * post-processing object, and then triggers a refresh. The controls must be built before the
 * handlers run, since these use the widgets without a null check.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "looks/postprocessing.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The film type section: built and fed to every look run, never shown.

namespace
{
constexpr double kKeyInterval = 400.0;
}

// Creates the widgets, fills the combo and only then connects the signals, so the first selection
// triggers no handler: the sliders keep the defaults given here and the reset button stays
// disabled. The group box is the Qt parent of the controls and deletes them with itself.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    auto* box = new QGroupBox(tr("Filmtyp"), contentWidget());
    m_pFilmTypGroupBox = box;
    box->setFixedWidth(254);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(11, 5, 11, 11);
    contentLayout()->addWidget(box);

    auto button = [box](const char* icon, const QString& tip, int w, int h)
    {
        auto* b = new QPushButton(box);
        b->setIcon(DockThemeIcon(icon));
        b->setFixedSize(w, h);
        b->setToolTip(DockTooltip(tip));
        return b;
    };
    m_pFilmTypeTypBrowserButton = button("HDRBrowser", tr("Tooltip FilmType Browser Button"), 32, 26);
    m_pFilmTypResetButton = button("FilmTypeToDefault", tr("Tooltip Filmtyp ResetButton"), 17, 20);
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypComboBox = new GUI::CComboBox(box, false);
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setToolTip(DockTooltip(tr("Tooltip Filmtyp")));
    GUI::NameComboBox(m_pFilmTypComboBox, tr("Look"));
    m_pFilmTypPreButton = button("FilmTypPre", tr("Tooltip Filmtyp PreButton"), 17, 20);
    m_pFilmTypPostButton = button("FilmTypPost", tr("Tooltip Filmtyp PostButton"), 17, 20);
    m_pFilmTypPreButton->setCheckable(true);
    m_pFilmTypPostButton->setCheckable(true);
    // 0 stands for pre and 1 for post, the same coding that SetFilmTypPrePost writes back.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypePrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypePrePost() == 1);
    // With the post button hidden, the pre button serves as the on/off switch for both.
    m_pFilmTypPostButton->hide();
    auto* row = new QHBoxLayout();
    for (QWidget* w :
         {static_cast<QWidget*>(m_pFilmTypeTypBrowserButton), static_cast<QWidget*>(m_pFilmTypResetButton),
          static_cast<QWidget*>(m_pFilmTypComboBox), static_cast<QWidget*>(m_pFilmTypPreButton),
          static_cast<QWidget*>(m_pFilmTypPostButton)})
        row->addWidget(w);
    layout->addLayout(row);

    auto slider = [box](const QString& caption, const QString& left, const QString& right,
                        const QString& gradient, const QString& tip, float value)
    {
        auto* s = new HDRSlider(box, caption, left, right, QStringLiteral("%"), 0, 100, 10, 1, false,
                                gradient, false, 1);
        s->innerSlider()->setKeyInterval(kKeyInterval);
        s->setToolTip(DockTooltip(tip));
        // The default has to be set before resetToDefault, which moves the slider to it.
        s->setDefaultValueRel(value);
        s->resetToDefault();
        s->hide();
        return s;
    };
    m_pFilmTypIntensitySlider =
        slider(tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"),
               tr("tooltip Filmtype Intensity Slider"), 1.0f);
    m_pFilmTypGrainingSlider =
        slider(tr("Körnung"), tr("gering"), tr("hoch"),
               QStringLiteral(
                   "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                   "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, "
                   "stop:0.9 #cfcfcf, stop:1 #2f2f2f"),
               tr("tooltip Filmtype Graining Slider"), 0.2f);
    layout->addWidget(m_pFilmTypIntensitySlider);
    layout->addWidget(m_pFilmTypGrainingSlider);

    // Loading comes before the connect calls below, so filling the combo cannot start a look run
    // on a half-built section.
    loadFilmTypes(CFilmTypeTable::DefaultPath());
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    connect(m_pFilmTypeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    box->hide();
}

// Replaces the table and the combo rows together. Separators get rows of their own, so combo row i
// is table entry i, while the id has to be read from the item data. Signals stay blocked to the
// end of the method, including the final selection of row 0, or -1 for an empty table; a caller
// that wants the new selection to take effect must run handleFilmTypIndexChanged itself.
void HDRPostProcessingDockWidget::loadFilmTypes(const QString& path)
{
    const QSignalBlocker blocker(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    m_aFilmTypes.Load(path);
    for (const CFilmTypeTable::Entry& entry : m_aFilmTypes.Entries())
    {
        if (entry.separator)
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        else
            m_pFilmTypComboBox->addItem(entry.name, entry.id);
    }
    m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
}

// Returns the id stored with the current row, not the row number. 0 is also the answer before the
// combo exists, and the rest of the section treats it as no film type.
int HDRPostProcessingDockWidget::currentFilmTypeId() const
{
    if (!m_pFilmTypComboBox) return 0;
    // A separator row or an empty combo carries no id.
    return m_pFilmTypComboBox->currentData().toInt();
}

// The result can be null, as handleFilmTypIndexChanged allows for; test it before use.
const SFilmType* HDRPostProcessingDockWidget::filmType(int id) const
{
    return m_aFilmTypes.FilmType(id);
}

// Usable before the section is built: the fallback equals the slider's initial default, so both
// places should change together. The same holds for filmGraining and its 0.2.
float HDRPostProcessingDockWidget::filmIntensity() const
{
    return m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->valueRel() : 1.0f;
}

float HDRPostProcessingDockWidget::filmGraining() const
{
    return m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->valueRel() : 0.2f;
}

// Brings everything that depends on the film type in line with the combo but starts no refresh, so
// that the variant browser can call it for row after row and decide on the recalculation itself.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int id = currentFilmTypeId();
    m_pFilmTypResetButton->setEnabled(id != 0);
    m_pFilmTypIntensitySlider->setValueRel(1.0f);
    const SFilmType* type = m_aFilmTypes.FilmType(id);
    // The type's own grain strength becomes the new default before the slider is reset to it. A
    // type with strength 0.35 puts the slider at 0.35, and an id without a type puts it at 0.
    // Graining set by hand for the previous type is lost, as is its intensity, which returns to 1.
    m_pFilmTypGrainingSlider->setDefaultValueRel(type ? type->grainstrength : 0.0f);
    m_pFilmTypGrainingSlider->resetToDefault();
    // The host gets the id in any case; the dock's own post-processing object gets it only if
    // there is one.
    PostProcessingDockHost().setFilmTypeAll(id);
    if (m_pPostProcessing) m_pPostProcessing->SetFilmType(id);
}

// The path for a selection made in the combo: update the dependent state first, then refresh, so
// the look run already sees the new id and slider values.
void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    refreshLookAndTiles();
}

// Only moves the combo. Its signal leads to filmTypIndexChanged, which resets the sliders and
// refreshes; if row 0 is already current, Qt sends no signal and nothing happens.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged()
{
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged()
{
    refreshLookAndTiles();
}

// Qt has flipped the button before clicked arrives, so isChecked is the new state. Clicking a
// checked pre button unchecks it, checks post and stores 1.
void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// Reads the pre button alone, so the two buttons must already be opposites. The setting is stored
// in any case, but the look is refreshed only with a film type selected, because otherwise the
// order has nothing to act on.
void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypePrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (currentFilmTypeId() > 0) refreshLookAndTiles();
}
