/*
 * Decides which sections of the dock are visible and keeps the info area in step with the active
 * effects. Two buttons select the expert or the finish mode, and SetupDockWidgetByMode turns their
 * checked states into the visibility of the sections. The info area appears in expert mode and
 * lists effects whose controls sit in sections hidden there; its icons lead to finish mode and its
 * clear buttons press the matching button of the section. Open states of two collapsibles go
 * through the host, and a few look-wide controls pass their value to the engine before asking for
 * a new look.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "document/exposureseries.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrcollapsible.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// These keys identify the stored open states. After a renaming, a state saved under the old key is
// no longer found and the section keeps the state it was built with.
const QString kPostProcessKey = QStringLiteral("PostProcessingDock/PostProcess");
const QString kRadarKey = QStringLiteral("PostProcessingDock/Radar");

// Accepts null, so the mode lists below can name sections that have not been built.
void SetShown(QWidget* widget, bool shown)
{
    if (widget) widget->setVisible(shown);
}

// The sections' collapsibles that keep their open state in the window's state file.
HDRCollapsible* AsCollapsible(QWidget* widget)
{
    // Gives null for a null widget and for one that is not an HDRCollapsible, so callers test the
    // result instead of the member.
    return qobject_cast<HDRCollapsible*>(widget);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Info area

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    // Builds one row per table entry plus the label for the case that nothing is active. It sets
    // no visibility for the rows; RecalcExpertInfoArea does that and needs the widgets created
    // here.
    m_pInfoAreaGroupBox = new QGroupBox(tr("Informations-Assistent"), contentWidget());
    m_pInfoAreaGroupBox->setFixedWidth(254);
    m_pInfoAreaGroupBox->setToolTip(DockTooltip(tr("tooltip Informations-Assistent")));
    contentLayout()->addWidget(m_pInfoAreaGroupBox);
    auto* layout = new QVBoxLayout(m_pInfoAreaGroupBox);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    // The position in this table is the row's identity: RecalcExpertInfoArea and
    // infoAreaClearButtonClicked address the rows by number, for example 2 for the optimizer and 5
    // and 6 for the two grains. Inserting or moving a row means changing both methods as well.
    const struct
    {
        const char* icon;
        const char* iconTip;
        const char* text;
        const char* clearIcon;
        const char* clearTip;
    } rows[kInfoRows] = {
        {"InfoArea_Farbfilter", "tooltip InfoArea ColorFilter Button", "Farbfilter aktiv", "InfoArea_Default",
         "tooltip InfoArea ColorFilter Clear Button"},
        {"InfoArea_Fotofilm", "tooltip InfoArea FilmType Button", "Fotofilm aktiv", "InfoArea_Default",
         "tooltip InfoArea FilmType Clear Button"},
        {"InfoArea_Optimizer", "tooltip InfoArea Optimizer Button", "Optimierungs-Assistent aktiv",
         "InfoArea_Clear", "tooltip InfoArea Optimizer Clear Button"},
        {"InfoArea_HSLBlend", "tooltip InfoArea HSLBlend Button", "X Color aktiv", "InfoArea_Default",
         "tooltip InfoArea HSLBlend Clear Button"},
        {"InfoArea_Farbtonung", "tooltip InfoArea ColorTone Button", "Farbtonung aktiv", "InfoArea_Default",
         "tooltip InfoArea ColorTone Clear Button"},
        {"InfoArea_Grain", "tooltip InfoArea GrainAnalog Button", "Natürliches Korn aktiv",
         "InfoArea_Default", "tooltip InfoArea GrainAnalog Clear Button"},
        {"InfoArea_GrainFraktal", "tooltip InfoArea GrainFraktal Button", "Fraktales Korn aktiv",
         "InfoArea_Default", "tooltip InfoArea GrainFraktal Clear Button"},
    };
    auto button = [this](const char* icon, const char* tip)
    {
        auto* b = new QPushButton(m_pInfoAreaGroupBox);
        b->setIcon(DockThemeIcon(icon));
        b->setToolTip(DockTooltip(tr(tip)));
        b->setFlat(true);
        b->setCheckable(false);
        b->setFixedSize(20, 20);
        return b;
    };
    for (int i = 0; i < kInfoRows; ++i)
    {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        SInfoRow& r = m_aInfoRows[i];
        r.icon = button(rows[i].icon, rows[i].iconTip);
        r.label = new QLabel(tr(rows[i].text), m_pInfoAreaGroupBox);
        r.clear = button(rows[i].clearIcon, rows[i].clearTip);
        row->addWidget(r.icon);
        row->addWidget(r.label, 1);
        row->addWidget(r.clear);
        // All icons share one slot, since each leads to finish mode. The clear buttons share one
        // too, which tells them apart by sender.
        connect(r.icon, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::finishModeButtonClicked);
        connect(r.clear, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
    }
    auto* noneRow = new QHBoxLayout();
    layout->addLayout(noneRow);
    m_pInfoAreaNoneLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), m_pInfoAreaGroupBox);
    noneRow->addWidget(m_pInfoAreaNoneLabel);
}

// Derives the rows from the state of the section controls instead of keeping flags of its own, so
// it has to be called again after a change. Controls that do not exist count as inactive.
void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    const bool film = m_pFilmTypComboBox && m_pFilmTypComboBox->currentIndex() != 0;
    const bool optimizer = m_pOptimizeAllActiveButton && m_pOptimizeAllActiveButton->isChecked();
    // The grain sections are judged by their reset buttons: an enabled one is taken as the sign
    // that there is something to reset.
    const bool analog = m_pGrainAnalogResetButton && m_pGrainAnalogResetButton->isEnabled();
    const bool fractal = m_pGrainFraktalResetButton && m_pGrainFraktalResetButton->isEnabled();
    // Colour filter, colour blend and colour tones have no row of their own in this program.
    const bool shown[kInfoRows] = {false, film, optimizer, false, false, analog, fractal};
    for (int i = 0; i < kInfoRows; ++i)
    {
        m_aInfoRows[i].icon->setVisible(shown[i]);
        m_aInfoRows[i].label->setVisible(shown[i]);
        m_aInfoRows[i].clear->setVisible(shown[i]);
    }
    // Must test the same flags as the rows above, or the label could appear next to a visible row.
    m_pInfoAreaNoneLabel->setVisible(!film && !optimizer && !analog && !fractal);
}

// Relies on sender() and therefore works only as a slot; called directly, it finds no target and
// merely recalculates.
void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    const QObject* from = sender();
    QPushButton* target = nullptr;
    if (from == m_aInfoRows[2].clear) target = m_pOptimizeAllInActiveButton;
    if (from == m_aInfoRows[5].clear) target = m_pGrainAnalogResetButton;
    if (from == m_aInfoRows[6].clear) target = m_pGrainFraktalResetButton;
    // click() runs the section's own slots before it returns, so the recalculation below sees the
    // result. Qt ignores click() on a disabled button, but a hidden one still reacts.
    if (target) target->click();
    RecalcExpertInfoArea();
}

// ---------------------------------------------------------------------------------------------
// Editing modes

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    // Used by the info area's icons. setChecked does not emit clicked, so modeButtonClicked is not
    // reached and the sections have to be set up here.
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

// The clicked button is set to checked again because a click on one that was already on may have
// switched it off. This keeps exactly one mode active.
void HDRPostProcessingDockWidget::modeButtonClicked()
{
    const QObject* from = sender();
    if (from == m_pExpertModeButton)
    {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
        // Effects may have changed while finish mode was on, so the rows are updated before the
        // info area is shown.
        RecalcExpertInfoArea();
    }
    else if (from == m_pFinishModeButton)
    {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Each branch names the sections it shows as well as those it hides, because a section missing
// from a branch would stay as the other mode left it. A new section therefore belongs in both.
// Tone mapping, grey scale, film type, light effect, structure and web animation are hidden in
// either mode. If neither button is checked, nothing changes.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (m_pExpertModeButton->isChecked())
    {
        SetShown(m_pTonemappingCollapsible, false);
        SetShown(m_pPostProcessCollapsible, true);
        for (QWidget* section : {m_pGreyScaleGroupBox, m_pFilmTypGroupBox, m_pLightEffectGroupBox,
                                 m_pStructureGroupBox, m_pOptimizerGroupBox})
            SetShown(section, false);
        SetShown(m_pInfoAreaGroupBox, true);
        for (QWidget* section : {m_pVelorinGroupBox, m_pGrainGroupBox, m_pSelectivePainterGroupBox,
                                 m_pStencilGroupBox, m_pWebAnimGroupBox})
            SetShown(section, false);
        SetShown(m_pOperatorGroupBox, true);
        // With no effects in the operator list there is no page to show, so the page area stays
        // hidden until the list has an entry.
        SetShown(m_pEffectPagesWidget, m_pOperatorListWidget->count() > 0);
    }
    if (m_pFinishModeButton->isChecked())
    {
        // The casts give the list elements one common type, which a range-for over a braced list
        // needs.
        for (QWidget* section : {static_cast<QWidget*>(m_pTonemappingCollapsible),
                                 static_cast<QWidget*>(m_pPostProcessCollapsible), m_pGreyScaleGroupBox,
                                 m_pFilmTypGroupBox, m_pLightEffectGroupBox, m_pStructureGroupBox})
            SetShown(section, false);
        for (QWidget* section : {m_pOptimizerGroupBox, m_pVelorinGroupBox, m_pGrainGroupBox,
                                 m_pSelectivePainterGroupBox, m_pStencilGroupBox})
            SetShown(section, true);
        for (QWidget* section :
             {static_cast<QWidget*>(m_pInfoAreaGroupBox), m_pWebAnimGroupBox,
              static_cast<QWidget*>(m_pOperatorGroupBox), static_cast<QWidget*>(m_pEffectPagesWidget)})
            SetShown(section, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Section states

void HDRPostProcessingDockWidget::saveSectionStates()
{
    // Without a main window nothing is saved. The radar section is optional and is skipped if it
    // is not an HDRCollapsible.
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.hasMainWindow()) return;
    host.saveCollapsibleState(kPostProcessKey, m_pPostProcessCollapsible->IsOpened());
    if (HDRCollapsible* radar = AsCollapsible(m_pRadarCollapsible))
        host.saveCollapsibleState(kRadarKey, radar->IsOpened());
}

// Counterpart of saveSectionStates with the same keys. A section without a stored state, as on a
// first start, keeps its current one, because loadCollapsibleState is called only after
// hasCollapsibleState has confirmed the key.
void HDRPostProcessingDockWidget::restoreSectionStates()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.hasMainWindow()) return;
    const struct
    {
        const QString& key;
        HDRCollapsible* section;
    } sections[] = {{kPostProcessKey, m_pPostProcessCollapsible},
                    {kRadarKey, AsCollapsible(m_pRadarCollapsible)}};
    for (const auto& s : sections)
        if (s.section && host.hasCollapsibleState(s.key))
            s.section->SetOpened(host.loadCollapsibleState(s.key));
}

// ---------------------------------------------------------------------------------------------
// Look-wide controls

void HDRPostProcessingDockWidget::PPIntensityChanged()
{
    lookChanged();
}

// The mode is stored first so that CalcHDR already works with it, and the look comes last because
// it builds on the HDR result. With no exposure series loaded, only the setting and the look are
// updated.
void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (g_pCurrentExposureSeries) g_pCurrentExposureSeries->CalcHDR(false, true);
    lookChanged();
}

// Unlike the panorama mode, this needs no new HDR calculation; running the look again is enough.
void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    lookChanged();
}
