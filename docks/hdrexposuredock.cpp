/*
 * Builds the exposure dock of the HDR stage, which shows the first exposure of a series in a
 * single box and holds the HDR weight preset. setExposureSeries hands the series to the box before
 * filling it, because the box compares its exposure with the series' master. User input travels
 * the other way: the box turns clicks and slider moves into signals carrying its exposure, and the
 * dock connects them to the parent window's slots of the same name. Series and exposures are
 * borrowed pointers that nothing here deletes. Work on the whole stage, such as a new fusion, goes
 * to HDRStageHost.
 */
#include "docks/hdrexposuredock.h"

#include "docks/hdrstagehost.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/combobox.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrexposurelabel.h"
#include "gui/hdrslider.h"
#include "gui/styletokens.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
// Shared by SaveProject and LoadProject. Renaming it would make presets in already saved projects
// fall back to LoadProject's default of 0.
const QString kPresetKey = QStringLiteral("ExposureDock/Preset");
const QString kTransparent = QStringLiteral("QWidget { background: transparent; }");

// The text goes into the HTML as it stands, so markup characters in a translation take effect.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The weight presets in the order of CExposureSeries::CalcGlobalHDRWeights.
const char* const kWeightPresets[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

// Prints the time since the previous stage and moves since forward, so successive calls give
// separate durations, not running totals: stages ending after 40 and 55 ms print 40 and 15. It
// reads the wall clock, so a clock change in between distorts the figure.
void LogStage(qint64& since, const char* label)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    std::cout << " " << (now - since) << " ms - " << label << std::endl;
    since = now;
}

// Connects a signal to the receiver's slot of the same signature when the receiver has one, so
// that a dock built without the main window (tests, tools) stays quiet.
void ConnectIfSlot(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    if (!receiver) return;
    // SLOT() puts a one-character code before the signature, which slot + 1 skips. indexOfSlot
    // compares normalized text, so "activateExposure(CExposure*, bool)" has to lose its space
    // first.
    const QByteArray normalized = QMetaObject::normalizedSignature(slot + 1);
    if (receiver->metaObject()->indexOfSlot(normalized.constData()) < 0) return;
    QObject::connect(sender, signal, receiver, slot);
}
} // namespace

// All widgets are created inside the box, so Qt deletes them with it. The box starts uncheckable
// and disabled and becomes usable when setExposure receives an exposure.
HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setMaximumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* markRow = new QHBoxLayout();
    markRow->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete"), QIcon()));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(Tooltip(tr("Bild entfernen")));
    markRow->addWidget(m_pMasterLabel);
    markRow->addWidget(m_pSyntheticCheckBox);
    markRow->addStretch();
    markRow->addWidget(m_pDeleteButton);
    layout->addLayout(markRow);

    auto* thumbRow = new QHBoxLayout();
    thumbRow->setContentsMargins(0, 1, 0, 1);
    thumbRow->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(Tooltip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightLabel = new HDRExposureLabel(this);
    m_pWeightLabel->setToolTip(Tooltip(tr("tooltip Gewichtungsbild")));
    thumbRow->addWidget(m_pColourLabel);
    thumbRow->addWidget(m_pWeightLabel);
    layout->addLayout(thumbRow);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                                    0, 100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->resetToDefault();
    m_pWeightSlider->setToolTip(Tooltip(tr("tooltip Global weight slider")));
    m_pWeightSlider->setMinimumWidth(246);
    layout->addWidget(m_pWeightSlider);
    m_pExposureValueSlider =
        new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 10, 1,
                      false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
    m_pExposureValueSlider->setDefaultValue(0);
    m_pExposureValueSlider->resetToDefault();
    m_pExposureValueSlider->setToolTip(Tooltip(tr("tooltip EV slider")));
    layout->addWidget(m_pExposureValueSlider);
    // Reserves 80 pixels until the first full setExposure, which hides it with or without an
    // exposure.
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    m_pSyntheticCheckBox->hide();

    // clicked fires for user actions, whereas toggled would also fire for setChecked and could
    // report a mere fill in setExposure as an activation.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    connect(m_pColourLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
}

HDRExposureGroupBox::~HDRExposureGroupBox() = default;

void HDRExposureGroupBox::enableControls(bool enabled)
{
    m_pDeleteButton->setEnabled(enabled);
    m_pWeightSlider->setEnabledSilently(enabled);
    m_pExposureValueSlider->setEnabledSilently(enabled);
}

// With keepBoxes, just the two thumbnails are redrawn; check, title, sliders and m_pExposure stay.
// Pass the exposure already shown in that case, since the signals go on carrying the stored one.
// Without keepBoxes the whole box is refilled, and null resets and hides it.
void HDRExposureGroupBox::setExposure(CExposure* exposure, bool keepBoxes)
{
    if (keepBoxes)
    {
        if (exposure)
        {
            m_pColourLabel->setPixmap(exposure->GetPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
            m_pWeightLabel->setPixmap(
                exposure->GetWeightmapPixmap(m_pWeightLabel->width(), m_pWeightLabel->height()));
        }
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColourLabel->show();
    m_pWeightLabel->show();
    if (exposure)
    {
        show();
        // QGroupBox ignores setChecked while it is not checkable, so this has to come first. The
        // thumbnails and controls below then follow the resulting check.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->GetFileName());
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        m_pColourLabel->setEnabled(isChecked());
        m_pWeightLabel->setEnabled(isChecked());
        enableControls(isChecked());
        m_pColourLabel->setPixmap(exposure->GetPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightLabel->setPixmap(exposure->GetWeightmapPixmap(m_pWeightLabel->width(), m_pWeightLabel->height()));
        m_pWeightSlider->setValueRel(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->setValueRel(exposure->m_fExposureValue);
    }
    else
    {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightLabel->clear();
    }
    // Needs setSeries to have run before; without a series no exposure counts as the master. The
    // master gets the mark and loses its delete button, so it cannot be removed from here.
    const bool master = exposure && m_pSeries && m_pSeries->GetMaster() == exposure;
    m_pMasterLabel->setVisible(master);
    m_pSyntheticCheckBox->setVisible(!exposure);
    m_pDeleteButton->setVisible(exposure && !master);
    m_pWeightSlider->show();
    m_pExposureValueSlider->show();
    m_pSpacer->hide();
    // A null pointer stored here makes the thumbnail and slider slots return without emitting.
    m_pExposure = exposure;
}

// Runs after Qt has changed the check but before the series hears of it, so an active count of 1
// still includes the exposure being switched off. Switching on is not restricted.
void HDRExposureGroupBox::activateClicked(bool checked)
{
    if (!checked && m_pSeries && m_pSeries->GetActiveCount() == 1)
    {
        // The last active exposure stays active.
        const QSignalBlocker blocker(this);
        // The click has already cleared the check, so it is set again, with the blocker holding
        // back the toggled signal of this correction.
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    enableControls(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // The delete button is disabled while its exposure is inactive, so a count of 1 means that
    // this exposure is the active one. With two active the signal goes out; with one, or without a
    // series, the user gets the message instead.
    if (m_pSeries && m_pSeries->GetActiveCount() > 1)
    {
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure) return;
    // Both thumbnails share this slot and are told apart by the sender. A direct call has no
    // sender and emits nothing.
    if (sender() == m_pColourLabel)
        emit displayExposureColour(m_pExposure);
    else if (sender() == m_pWeightLabel)
        emit displayExposureWeightmap(m_pExposure);
}

// Moves the exposure by offset places and recalculates the fusion if a swap took place. The dock
// has one box, at index 0: offset -1 gives j = -1 and returns, while offset 1 swaps exposures 0
// and 1 if the series holds at least two.
void HDRExposureGroupBox::swapWith(int offset)
{
    if (!m_pSeries || !m_pDock) return;
    const int i = m_pDock->boxIndex(this);
    const int j = i + offset;
    if (i < 0 || j < 0 || j >= m_pSeries->GetCount()) return;
    m_pSeries->SwapExposures(i, j);
    HDRStageHost().recalcFusion();
}

void HDRExposureGroupBox::upButtonClicked()
{
    swapWith(-1);
}

void HDRExposureGroupBox::downButtonClicked()
{
    swapWith(1);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // There is no sender check here because comboBoxIndexChanged calls this slot directly to send
    // out a preset's weight.
    if (m_pExposure) emit globalWeightChanged(m_pExposure, m_pWeightSlider->valueRel());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Unlike the weight slot, this one reacts to its slider's signal alone; a direct call sends
    // nothing.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->valueRel());
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // The styling is done once, on the first show. adjustSize comes after it because the bold
    // label can change the space the box needs.
    if (m_bFirstShow)
    {
        m_bFirstShow = false;
        m_pMasterLabel->setStyleSheet(
            GUI::ReplaceStyleTokens(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(GUI::ReplaceStyleTokens(kTransparent));
        adjustSize();
    }
    QGroupBox::showEvent(event);
}

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_iCreated(QDateTime::currentMSecsSinceEpoch())
{
    // The first stage is measured from construction. The copy moves on with each stage, while
    // m_iCreated keeps its value for the lifetime printed by the destructor.
    qint64 since = m_iCreated;
    QVBoxLayout* layout = contentLayout();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    m_pPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), contentWidget());
    m_pPresetGroupBox->setToolTip(Tooltip(tr("tooltip HDRWeightPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, true);
    // tr() looks the text up in this class's context, the one named in the QT_TRANSLATE_NOOP
    // entries. An entry's position becomes the index passed to CalcGlobalHDRWeights, so reordering
    // the array changes which preset is calculated.
    for (const char* text : kWeightPresets) m_pPresetComboBox->addItem(tr(text));
    m_pPresetComboBox->setMaxVisibleItems(10);
    // Selects "equal", entry 1. The signal is connected on the next line, so this first choice
    // does not reach comboBoxIndexChanged.
    m_pPresetComboBox->SetCurrentIndex(1, true);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    presetLayout->addWidget(m_pPresetComboBox);
    layout->addWidget(m_pPresetGroupBox);
    // Although hidden, the combo box remains the place where the preset lives: weightPresetIndex,
    // SaveProject and LoadProject all work on it.
    m_pPresetGroupBox->hide();
    LogStage(since, "HDRWeightPresets");

    m_pExposureBox = new HDRExposureGroupBox(contentWidget());
    // Without the dock pointer, swapWith returns before it moves anything.
    m_pExposureBox->setIndexProvider(this);
    m_pExposureBox->setToolTip(Tooltip(tr("tooltip Belichtungsreihenbild an/aus")));
    m_pExposureBox->hide(); // until a series with an exposure is shown
    layout->addWidget(m_pExposureBox);
    // The box's signals go to the dock's parent, matched by slot name at run time. A slot renamed
    // there causes no compile error; ConnectIfSlot then leaves the signal unconnected without a
    // warning.
    QWidget* window = parent;
    ConnectIfSlot(m_pExposureBox, SIGNAL(activateExposure(CExposure*, bool)), window,
                  SLOT(activateExposure(CExposure*, bool)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(syntheticExposure(CExposure*)), window, SLOT(syntheticExposure(CExposure*)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(deleteExposure(CExposure*)), window, SLOT(deleteExposure(CExposure*)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(displayExposureColour(CExposure*)), window,
                  SLOT(displayExposureColour(CExposure*)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(displayExposureWeightmap(CExposure*)), window,
                  SLOT(displayExposureWeightmap(CExposure*)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(globalWeightChanged(CExposure*, float)), window,
                  SLOT(globalWeightChanged(CExposure*, float)));
    ConnectIfSlot(m_pExposureBox, SIGNAL(synExposureValueChanged(CExposure*, float)), window,
                  SLOT(synExposureValueChanged(CExposure*, float)));
    // Showing either picture clears the highlight of both thumbnails.
    connect(m_pExposureBox, &HDRExposureGroupBox::displayExposureColour, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pExposureBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pExposureBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    LogStage(since, "HDRGroupBoxes");

    auto* spacer = new QWidget(contentWidget());
    spacer->setStyleSheet(kTransparent);
    spacer->setFixedHeight(200);
    layout->addWidget(spacer);
    LogStage(since, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    // Deleting a child widget also removes it from its parent, so Qt does not delete the box a
    // second time when the content widget goes. The time printed below includes this step.
    delete m_pExposureBox;
    std::cout << "~HDRExposureDockWidget: " << (QDateTime::currentMSecsSinceEpoch() - m_iCreated) << " ms"
              << std::endl;
}

// The series may be null or empty. With keepBoxes, title, height and filled count stay as they are
// and at most the thumbnails are refreshed; otherwise the dock is filled or emptied completely.
void HDRExposureDockWidget::setExposureSeries(CExposureSeries* series, bool keepBoxes)
{
    m_pSeries = series;
    m_pExposureBox->setSeries(series);
    const bool hasExposure = series && series->GetCount() > 0;
    if (keepBoxes)
    {
        if (hasExposure) m_pExposureBox->setExposure(series->GetExposure(0), true);
        return;
    }
    QString text;
    if (hasExposure)
    {
        // However many exposures the series has, the box shows number 0; the title gives the full
        // count.
        m_pExposureBox->setExposure(series->GetExposure(0), false);
        // A box that was never laid out reports Qt's default height: take what it needs instead.
        const int height = std::max(m_pExposureBox->height(), m_pExposureBox->sizeHint().height());
        m_iFilledBoxes = 1;
        text = tr("Belichtungsreihe mit %n Bild(ern)", "", series->GetCount());
        // Adds 20 pixels to the box's height: a box of 300 gives a content height of 320.
        contentWidget()->setFixedHeight((height + 20) * m_iFilledBoxes);
    }
    else
    {
        m_pExposureBox->setExposure(nullptr, false);
        m_iFilledBoxes = 0;
        text = tr("Belichtungsreihe");
    }
    setPlainTitle(text);
}

void HDRExposureDockWidget::scrollToTop()
{
    scrollArea()->verticalScrollBar()->setValue(0);
}

int HDRExposureDockWidget::weightPresetIndex() const
{
    return m_pPresetComboBox->currentIndex();
}

void HDRExposureDockWidget::helpText(QString& text)
{
    text = tr("HDRExposureDockWidget velorin");
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    m_pExposureBox->colourLabel()->setSelected(false);
    m_pExposureBox->weightLabel()->setSelected(false);
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    if (!m_pSeries || m_pSeries->GetCount() == 0) return;
    // The order matters. The new weight is copied to the slider before the field becomes -1, so
    // the signal sent by sliderWeightValueChanged carries the slider's value and not the marker.
    // The refill comes last because it reads the exposure's fields again, after directly connected
    // slots have run.
    m_pSeries->CalcGlobalHDRWeights(index);
    CExposure* first = m_pSeries->GetExposure(0);
    m_pExposureBox->weightSlider()->setValueRel(first->m_fGlobalWeight);
    // -1 marks a weight that comes from a preset: the window keeps the preset.
    first->m_fGlobalWeight = -1.0f;
    m_pExposureBox->sliderWeightValueChanged();
    setExposureSeries(m_pSeries, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    m_pPresetComboBox->SetCurrentIndex(index, true);
}

void HDRExposureDockWidget::invertOrder()
{
    const int count = m_pSeries ? m_pSeries->GetCount() : 0;
    // Swaps pairs from the outside in. With 5 exposures, i runs over 0 and 1, swapping 0 with 4
    // and 1 with 3, and the middle one stays. No series or an empty one gives no swaps, but the
    // fusion is still recalculated.
    for (int i = 0; i < count / 2; ++i)
        if (count - i != i + 1) m_pSeries->SwapExposures(i, count - 1 - i);
    HDRStageHost().recalcFusion();
}

void HDRExposureDockWidget::removeUnused()
{
    HDRStageHost().removeUnusedImages();
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    HDRStageHost().recordStatistic(QStringLiteral("m_iAnalyseExposureSeries"), 1);
    HDRStageHost().analyseExposureSeries();
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    HDRStageHost().resetAnalyseExposureSeries();
}

// Hands out fixed values; a caller passes null for each one it does not want.
void HDRExposureDockWidget::GetAnalyseExposureValues(float* sharpness, float* dark, float* bright)
{
    if (sharpness) *sharpness = 0.25f;
    if (dark) *dark = 0.02f;
    if (bright) *bright = 0.9f;
}

void HDRExposureDockWidget::SaveProject(QSettings* settings, const QString&)
{
    settings->setValue(kPresetKey, m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings* settings, const QString&)
{
    // The series' next calculation reads the index; nothing is recalculated here.
    m_pPresetComboBox->SetCurrentIndex(settings->value(kPresetKey, 0).toInt(), true);
}
