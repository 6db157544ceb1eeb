/*
 * Builds the post-processing dock by running a fixed table of parameterless member functions in
 * order and logging each under a label. The first step prepares the title bar, the content layout
 * and start values; effect definitions are loaded, built-in before add-on, ahead of the step that
 * fills the lists. After the last step the dock registers itself as the look assistants, and the
 * destructor withdraws that and the global pointer. Changes to the current look go through
 * lookChanged, which marks the look and has the host update it.
 */
#include "docks/hdrpostprocessingdock.h"

#include "docks/docksupport.h"
#include "docks/postprocessingdockhost.h"
#include "gui/hdrslider.h"
#include "looks/postprocessing.h"

#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

// Set by the first construction step, so code that runs in later steps already finds the dock here
// while it is still being built.
HDRPostProcessingDockWidget* g_pPostProcessingDockWidget = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    StepLog log;
    using Step = void (HDRPostProcessingDockWidget::*)();
    // The label is for the log and can differ from the function: LoadBuiltInEffects is logged as
    // AddEffectsToStackedWidget.
    struct SStep
    {
        Step run;
        const char* label;
    };
    // The order is the top-to-bottom order of the sections in the content layout.
    const SStep steps[] = {
        {&HDRPostProcessingDockWidget::clearData, "Clear Data"},
        {&HDRPostProcessingDockWidget::SetupOptimizerTrends, "SetupOptimizerTrends"},
        {&HDRPostProcessingDockWidget::InitializeEditingMode, "InitializeEditingMode"},
        {&HDRPostProcessingDockWidget::InitializeExportArea, "InitializeExportArea"},
        {&HDRPostProcessingDockWidget::InitializeRadarLabel, "InitializeRadarLabel"},
        {&HDRPostProcessingDockWidget::InitializeExpertInfoArea, "InitializeExpertInfoArea"},
        {&HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList,
         "InitializeTonemappingPostprocessList"},
        {&HDRPostProcessingDockWidget::InitializeGreyConversion, "InitializeGreyConversion"},
        {&HDRPostProcessingDockWidget::InitializeFilmtypes, "InitializeFilmtypes"},
        {&HDRPostProcessingDockWidget::InitializeMultipleTonemapping, "InitializeMultipleTonemapping"},
        {&HDRPostProcessingDockWidget::InitializeStructureDetection, "InitializeStructureDetection"},
        {&HDRPostProcessingDockWidget::InitializeVelorinArea, "InitializeVelorinArea"},
        {&HDRPostProcessingDockWidget::InitializeOptimizerArea, "InitializeOptimizerArea"},
        {&HDRPostProcessingDockWidget::InitializeColorTones, "InitializeColorTones"},
        {&HDRPostProcessingDockWidget::InitializeGrainEngine, "InitializeGrainEngine"},
        {&HDRPostProcessingDockWidget::InitializeSelectivePainter, "InitializeSelectivePainter"},
        {&HDRPostProcessingDockWidget::InitializeStencilPainter, "InitializeStencilPainter"},
        {&HDRPostProcessingDockWidget::InitializeWebAnimArea, "InitializeWebAnimArea"},
        {&HDRPostProcessingDockWidget::InitializeFilterStack, "InitializeFilterStack"},
        {&HDRPostProcessingDockWidget::LoadBuiltInEffects, "AddEffectsToStackedWidget"},
        {&HDRPostProcessingDockWidget::LoadAddonEffects, "Addons AddEffectsToStackedWidget"},
        {&HDRPostProcessingDockWidget::AddEffectsToListWidgets, "AddEffectsToListWidgets"},
        {&HDRPostProcessingDockWidget::RecalcExpertInfoArea, "RecalcExpertInfoArea"},
        {&HDRPostProcessingDockWidget::updateListHeader, "updateListHeader"},
        {&HDRPostProcessingDockWidget::SetDynamicStyleSheets, "SetDynamicStyleSheets"},
        {&HDRPostProcessingDockWidget::resetFilterButtons, "ResetAllFilterButtons"},
        {&HDRPostProcessingDockWidget::SetupDockWidgetByMode, "SetupDockWidgetByMode"},
    };
    for (const SStep& step : steps)
    {
        (this->*step.run)();
        // Each aspect starts from its learnt trend.
        if (step.run == &HDRPostProcessingDockWidget::SetupOptimizerTrends)
            for (SOptimizerAspect& aspect : m_aOptimizerAspects)
                aspect.fTrend = aspect.fLearnedTrend;
        log.step(QString::fromLatin1(step.label));
        // The tone-mapping list's height follows its header, outside any timed step.
        if (step.run == &HDRPostProcessingDockWidget::updateListHeader)
        {
            updateFilterTMList();
            // Drops the time spent in updateFilterTMList, which would otherwise count towards
            // SetDynamicStyleSheets, the next step.
            log.restart();
        }
    }
    // Left until last, so callers that reach the dock through LookAssistants() find the work of
    // all steps in place.
    SetLookAssistants(this);
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // The effect tables go first, in this order; the bases leave the project list and the dock last.
    m_mapCategoryItems.clear();
    m_lCategories.clear();
    m_EffectDefinitions = CEffectDefinitionSet();
    m_vEffectPages.clear();
    m_vOperatorChecked.clear();
    m_vEffectDefinitions.clear();
    // Items in a list belong to it; one never listed (an effect added after the lists were filled)
    // and the filter row, which is never placed, belong to no widget.
    for (QListWidgetItem* item : std::as_const(m_vEffectItems))
        if (!item->listWidget()) delete item;
    // Drops the pointers only; items still in a list are deleted later with their list widget.
    m_vEffectItems.clear();
    delete m_pFilterButtonLayout;
    m_pFilterButtonLayout = nullptr;
    m_sUserDataPath.clear();
    m_sHelpText.clear();
    // The comparison with this matters when another dock has registered since: its registration
    // then stays, and the test below does the same for the global pointer.
    if (HasLookAssistants() && &LookAssistants() == this) SetLookAssistants(nullptr);
    if (g_pPostProcessingDockWidget == this) g_pPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::clearData()
{
    // The title bar carries the editing-mode buttons.
    m_pTitleBarWidget = new QWidget();
    // Taken once from the width at construction: a dock 300 wide gets a title bar of 290, and this
    // value does not follow a later resize.
    m_pTitleBarWidget->setFixedWidth(width() - 10);
    m_pTitleBarWidget->setLayout(titleLayout());
    setTitleBarWidget(m_pTitleBarWidget);

    m_afGeometryClipboard.fill(0.0f);
    for (auto& type : m_afStructureValues)
        type.fill(1.0f);

    QVBoxLayout* content = contentLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Holds the content widget at its size hint, so it grows and shrinks as sections are shown or
    // hidden.
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->setSpacing(5);
    content->setContentsMargins(9, 11, 7, 11);

    g_pPostProcessingDockWidget = this;
    for (SOptimizerAspect& aspect : m_aOptimizerAspects)
        aspect.fAutoValue = 0.5f;
}

void HDRPostProcessingDockWidget::LoadBuiltInEffects()
{
    AddEffectsToStackedWidget(LoadBuiltInEffectDefinitions());
}

void HDRPostProcessingDockWidget::LoadAddonEffects()
{
    // With no document or just one the loop does nothing; with three, documents 1 and 2 are added.
    // Starting at 0 would add the built-in effects twice.
    const QList<QDomDocument> documents = LoadEffectDefinitionDocuments();
    // The first document is the built-in one, already taken.
    for (int i = 1; i < documents.size(); ++i)
        AddEffectsToStackedWidget(documents[i]);
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    updateButtonStyles();
}

// Replaces the caller's text instead of adding to it. The text is translated again on each call,
// so it follows a language change.
void HDRPostProcessingDockWidget::helpText(QString& text)
{
    m_sHelpText = tr("HDRPostProcessingDockWidget velorin VERSION_PRO") +
                  tr("HDRPostProcessingDockWidget RealtimeAnimMode") + QStringLiteral("</br>");
    text = m_sHelpText;
}

bool HDRPostProcessingDockWidget::hasKernel(const QString& kernel) const
{
    return m_EffectDefinitions.hasKernel(kernel);
}

float HDRPostProcessingDockWidget::intensity() const
{
    return m_pIntensitySlider ? m_pIntensitySlider->valueRel() : 0.5f;
}

void HDRPostProcessingDockWidget::lookChanged()
{
    if (!m_pPostProcessing) return;
    // Both flags go up before the host is called, so whatever its update runs already sees them
    // set.
    m_pPostProcessing->m_bRecalcNeeded = true;
    m_pPostProcessing->m_bAssistantChanged = true;
    PostProcessingDockHost().updateCurrentPostProcessing();
}

// Previews are stopped before the look changes and refreshed after it. Without a current look
// lookChanged does nothing, but the previews are still stopped and refreshed.
void HDRPostProcessingDockWidget::refreshLookAndTiles()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    host.stopPreviews();
    lookChanged();
    host.refreshPreviews(true);
}
