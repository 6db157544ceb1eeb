/*
 * Builds the web animation section and passes its title, author and quality to the host, which
 * does the writing. InitializeWebAnimArea has to run first, since the other methods dereference
 * the edits and the slider it creates. Nothing is cached between calls: both exports read the
 * widgets when they are triggered, so they share the same three inputs. With the neutral host an
 * export does nothing.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"
#include "gui/styletokens.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The web animation section: title, author and JPEG quality of the before-and-after exports. It is
// built hidden and stays so in both modes; its operations work all the same.

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    auto* box = new QGroupBox(tr("Web-Animationen"), contentWidget());
    m_pWebAnimGroupBox = box;
    box->setFixedWidth(254);
    box->setToolTip(DockTooltip(tr("tooltip Web-Animationen")));
    contentLayout()->addWidget(box);
    auto* layout = new QVBoxLayout(box);

    // Adds one caption and edit pair and returns the edit, so the caller can keep it for reading
    // the text later. The box is the parent of both widgets and deletes them with itself.
    auto row = [box, layout](const QString& caption, const QString& tip)
    {
        auto* line = new QHBoxLayout();
        layout->addLayout(line);
        auto* label = new QLabel(caption, box);
        label->setFixedWidth(50);
        line->addWidget(label);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), box);
        edit->setFixedHeight(22);
        edit->setToolTip(DockTooltip(tip));
        line->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleEdit = row(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorEdit = row(tr("Autor:"), tr("Tooltip WebAnim Autor"));

    auto* separator = new QWidget(box);
    separator->setFixedHeight(1);
    separator->setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    layout->addWidget(separator);

    m_pWebAnimQualitySlider = new HDRSlider(
        box, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 "
                       "#3faf3f, stop:1 #3faf3f"),
        false, 1);
    m_pWebAnimQualitySlider->setToolTip(DockTooltip(tr("tooltip Jpg-Qualität")));
    // Relative, not percent: 0.778 gives 10 + 90 * 0.778 = 80.02, which webAnimQuality cuts to 80.
    // Another slider range would change the percentage this stands for.
    m_pWebAnimQualitySlider->setDefaultValueRel(0.778f);
    m_pWebAnimQualitySlider->setValueRel(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);

    m_pWebAnimSaveButton = new QPushButton(tr("Web-Animation speichern"), box);
    m_pWebAnimSaveButton->setIcon(DockThemeIcon("AnimWeb"));
    m_pWebAnimSaveButton->setCheckable(false);
    m_pWebAnimSaveButton->setFixedHeight(40);
    m_pWebAnimSaveButton->setToolTip(DockTooltip(tr("tooltip Web-Animation speichern")));
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    layout->addWidget(m_pWebAnimSaveButton);
    // Hiding the box hides its children too, and an explicit hide persists when the dock itself is
    // shown. The children stay alive, so their values can still be read.
    box->hide();
}

int HDRPostProcessingDockWidget::webAnimQuality() const
{
    // The slider's relative value of a whole percent may fall a hair short of it in float: round to
    // the slider's own resolution before truncating, so 80 % stays 80.
    const double r = std::round(double(m_pWebAnimQualitySlider->valueRel()) * 1e4) / 1e4;
    // The 10 and 90 mirror the slider's range of 10 to 100 and must change with it: 0 gives 10, 1
    // gives 100. The clamp only matters for relative values outside 0..1.
    return int(std::clamp(10.0 + 90.0 * r, 1.0, 100.0));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    // The host is fetched on each call and not stored, so a window installed after the dock was
    // built still receives the export.
    PostProcessingDockHost().writeWebAnimation(webAnimQuality(), m_pWebAnimTitleEdit->text(),
                                               m_pWebAnimAuthorEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    PostProcessingDockHost().writeVideo(webAnimQuality(), m_pWebAnimTitleEdit->text(),
                                        m_pWebAnimAuthorEdit->text());
}
