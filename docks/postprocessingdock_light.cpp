/*
 * Lets the user pick one of three lighting modes and an edge protection strength, both of which
 * live in the engine and are reached through the MP_UI functions. The checked button mirrors the
 * engine's mode: applyToneMappingMultipleMode writes it to the engine and
 * showToneMappingMultipleMode reads it back. The section is built hidden.
 */
#include "docks/assistantslider.h"
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "engine/core/settings.h"
#include "gui/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    auto* box = new QGroupBox(tr("Lichtwirkung"), contentWidget());
    m_pLightEffectGroupBox = box;
    box->setFixedWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Lichtwirkung im Tonemapping")));
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // The row number is the mode number given to the engine, so the order must not change.
    const char* const texts[3][2] = {
        {QT_TR_NOOP("Tageslicht"), QT_TR_NOOP("tooltip Lichtwirkung Tageslicht")},
        {QT_TR_NOOP("Dämmerung"), QT_TR_NOOP("tooltip Lichtwirkung Dämmerung")},
        {QT_TR_NOOP("Nacht"), QT_TR_NOOP("tooltip Lichtwirkung Nacht")},
    };
    for (int mode = 0; mode < 3; ++mode)
    {
        auto* button = new QPushButton(tr(texts[mode][0]), box);
        button->setCheckable(true);
        button->setFixedHeight(20);
        button->setToolTip(DockTooltip(tr(texts[mode][1])));
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(button);
        m_apTonemappingModeButtons[mode] = button;
    }
    m_apTonemappingModeButtons[0]->setChecked(true);
    m_pTonemappingEdgeProtectSlider = MakeAssistantSlider(
        box, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 100,
        QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), tr("tooltip TM Detailschutz Slider"));
    m_pTonemappingEdgeProtectSlider->setDefaultValueRel(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    layout->addWidget(m_pTonemappingEdgeProtectSlider);

    // setChecked and resetToDefault above only prepare the controls; these two calls bring the
    // engine to the same start state.
    applyToneMappingMultipleMode();
    MP_UI_SetEdgeProtection(m_pTonemappingEdgeProtectSlider->valueRel());
    // Hidden on its own as well, so showing the group box does not bring the slider back.
    m_pTonemappingEdgeProtectSlider->hide();
    box->hide();
}

void HDRPostProcessingDockWidget::applyToneMappingMultipleMode()
{
    // With no button checked the engine keeps its mode.
    for (int mode = 0; mode < 3; ++mode)
        if (m_apTonemappingModeButtons[mode]->isChecked()) MP_UI_SetToneMappingMultipleMode(mode);
}

void HDRPostProcessingDockWidget::showToneMappingMultipleMode()
{
    for (QPushButton* button : m_apTonemappingModeButtons)
        button->setChecked(false);
    const int mode = MP_UI_GetToneMappingMultipleMode();
    // A mode other than 1 or 2 is shown as daylight, so one button is always checked. Nothing is
    // written back.
    m_apTonemappingModeButtons[mode == 1 || mode == 2 ? mode : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Taken before the buttons are applied. A click on the active mode is unchecked by Qt, checked
    // again below and yields the same mode, so nothing is redrawn.
    const int before = MP_UI_GetToneMappingMultipleMode();
    for (QPushButton* button : m_apTonemappingModeButtons)
        button->setChecked(button == sender());
    applyToneMappingMultipleMode();
    if (MP_UI_GetToneMappingMultipleMode() == before) return;
    // The tiles render with the engine's mode too.
    refreshLookAndTiles();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetEdgeProtection(m_pTonemappingEdgeProtectSlider->valueRel());
    lookChanged();
}
