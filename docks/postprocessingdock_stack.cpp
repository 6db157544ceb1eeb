/*
 * Keeps three things in step: the list of effect rows, the operator records of the current look
 * and the controls on the effect pages. Row i of the list stands for record i in m_vOperators.
 * Setting a look rebuilds the rows, and selecting a row opens its page and writes the record's
 * parameters into the controls. Changes to ticks, order or values go into the records first, and
 * requestRecalculation then tells the host. m_vOperatorChecked holds the last known ticks, so code
 * that sets ticks with signals blocked has to rebuild it.
 */
#include "docks/docksupport.h"
#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>

namespace
{
const QString kQuestionStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");

// Number of the picker values a kind shows; the rest of the 256 follow along.
template <typename List> auto* At(const List& list, int j)
{
    // An index outside the list gives null instead of a failed access, so callers test the pointer
    // before using it.
    return j >= 0 && j < list.size() ? list[j] : nullptr;
}

// The page's default values for entry k: the slider's default, a picker's stored points, the
// combo's first blend mode at full opacity.
SPostProcessingParameter DefaultEntry(const SEffectPage& page, int k)
{
    SPostProcessingParameter entry;
    const int kind = page.entryKind(k);
    entry.eType = kind;
    // Turns the page-wide entry number into a position within its own kind. If the combos start at
    // entry 5, entry 6 is combo 1.
    const int j = k - page.entryIndex(static_cast<EParameterType>(kind), 0);
    switch (kind)
    {
    case eSLIDER:
        if (HDRSlider* slider = At(page.sliders, j)) entry.pfValues[0] = slider->defaultValueRel();
        break;
    case eCOMBO:
        // Without any items the mode falls back to 0.
        if (GUI::CComboBox* combo = At(page.comboBoxes, j))
            entry.pfValues[0] = combo->count() > 0 ? float(combo->itemData(0, Qt::UserRole).toInt()) : 0.0f;
        entry.pfValues[1] = 100.0f;
        break;
    default:
    {
        // Indexed by the numeric value of the kind, so the order here must follow the enum. The
        // null places have no picker list and leave the entry's values as constructed.
        const SEffectPage::List<HDRPositionPicker>* lists[] = {
            nullptr, &page.positionPickers, &page.splinePickers, &page.colorPickers, &page.linePickers,
            nullptr, &page.geometryPickers};
        if (kind >= 0 && kind <= eGEO && lists[kind])
            if (HDRPositionPicker* picker = At(*lists[kind], j)) picker->getStoredPoints(entry.pfValues);
        break;
    }
    }
    return entry;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Shared steps

void HDRPostProcessingDockWidget::requestRecalculation()
{
    // Without a look there is nothing to compute. The flag is set before the host is called, so
    // the host finds it already raised.
    if (!m_pPostProcessing) return;
    m_pPostProcessing->m_bRecalcNeeded = true;
    PostProcessingDockHost().updateCurrentPostProcessing();
}

bool HDRPostProcessingDockWidget::askQuestion(const QString& title, const QString& text)
{
    // exec() blocks until the box is closed; the result is true only if the box reports yes.
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(kQuestionStyle);
    box.exec();
    return box.isYes();
}

bool HDRPostProcessingDockWidget::isRowChecked(int row) const
{
    // item() gives null for a row outside the list, including the current row -1 when nothing is
    // current; such a row counts as unchecked.
    const QListWidgetItem* item = m_pOperatorListWidget->item(row);
    return item && item->checkState() == Qt::Checked;
}

void HDRPostProcessingDockWidget::rebuildOperatorChecked()
{
    // Takes a fresh snapshot of the ticks, one per row. operatorItemChanged compares against it to
    // tell a real change of a tick from any other change of an item.
    m_vOperatorChecked.clear();
    for (int i = 0; i < m_pOperatorListWidget->count(); ++i)
        m_vOperatorChecked.append(isRowChecked(i));
}

void HDRPostProcessingDockWidget::showPagesForRows()
{
    // Outside expert mode the visibility of the pages is left alone.
    if (m_pExpertModeButton->isChecked())
        m_pEffectPagesWidget->setVisible(m_pOperatorListWidget->count() > 0);
}

// Finds the record behind a row and makes sure it has an entry for each control of the page. With
// 3 stored parameters and 5 controls, entries 3 and 4 are appended; surplus parameters stay. The
// pointer leads into the look's vector and must not be kept across a change of that vector.
SPostProcessingOperator* HDRPostProcessingDockWidget::pageRecord(int row, const SEffectPage& page)
{
    if (!m_pPostProcessing || row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return nullptr;
    SPostProcessingOperator& record = m_pPostProcessing->m_vOperators[row];
    // A preset written with fewer controls gets the page defaults for the controls it lacks.
    for (int k = int(record.Parameters.size()); k < page.entryCount(); ++k)
        record.Parameters.append(DefaultEntry(page, k));
    return &record;
}

// Copies one stored entry into its control, the reverse direction of DefaultEntry. A kind not
// handled here, or an entry without a matching control, is ignored.
void HDRPostProcessingDockWidget::showEntry(const SEffectPage& page, int k,
                                            const SPostProcessingParameter& entry)
{
    const int kind = page.entryKind(k);
    const int j = k - page.entryIndex(static_cast<EParameterType>(kind), 0);
    const float* v = entry.pfValues;
    // Points are stored as x, y pairs: point 0 reads v[0] and v[1], point 1 reads v[2] and v[3].
    // The picker is redrawn once, after all of them are set.
    auto points = [v](HDRPositionPicker* picker, int count)
    {
        if (!picker) return;
        for (int i = 0; i < count; ++i)
            picker->setPoint(v[2 * i], v[2 * i + 1], i);
        picker->redraw();
    };
    switch (kind)
    {
    case eSLIDER:
        if (HDRSlider* slider = At(page.sliders, j)) slider->setValueRelAndRemember(v[0]);
        break;
    case ePOS:
        points(At(page.positionPickers, j), 1);
        break;
    case eLINE:
        points(At(page.linePickers, j), 2);
        break;
    case eSPLINE:
        if (HDRPositionPicker* picker = At(page.splinePickers, j))
        {
            points(picker, HDRPositionPicker::kCurvePoints);
            // Runs after the points are set, since the preset choice is matched to the finished
            // curve.
            picker->syncPresetCombo();
        }
        break;
    case eCOLOR:
        if (HDRPositionPicker* picker = At(page.colorPickers, j))
        {
            // The colour sits in values 2 to 4 of the entry; values 0 and 1 are not used here.
            picker->setColorF(v[2], v[3], v[4]);
            picker->redraw();
        }
        break;
    case eCOMBO:
    {
        GUI::CComboBox* combo = At(page.comboBoxes, j);
        GUI::CDoubleSpinBox* opacity = At(page.opacitySpinBoxes, j);
        if (!combo || !opacity) break;
        // A mode id from a file: only what fits an int is compared.
        const int mode = v[0] > -2.0e9f && v[0] < 2.0e9f ? static_cast<int>(v[0]) : -1;
        {
            // The search moves the current index item by item, and without the block each step
            // would be signalled as a choice by the user. If no item has the mode, the last one
            // stays selected.
            const QSignalBlocker block(combo);
            for (int i = 0; i < combo->count(); ++i)
            {
                combo->setCurrentIndex(i);
                if (combo->itemData(i, Qt::UserRole).toInt() == mode) break;
            }
        }
        {
            // Showing a stored opacity must not come back as an edit.
            const QSignalBlocker block(opacity);
            opacity->setValue(v[1]);
        }
        combo->update();
        opacity->update();
        break;
    }
    case eGEO:
        points(At(page.geometryPickers, j), HDRPositionPicker::kPoints);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The look and its rows

void HDRPostProcessingDockWidget::setPostProcessing(CPostProcessing* look)
{
    setPlainTitle(look ? look->GetCategoryAndName() : QString());
    setHighlighted(false);
    // Has to be set before the rows are built, because addOperator and selectOperator look up
    // records and icons through it.
    m_pPostProcessing = look;
    if (look)
    {
        // Film type and grey-scale settings belong to the dock, not to the look: the current
        // choices are carried over into each look that is set.
        look->SetFilmType(currentFilmTypeId());
        look->SetGreyScaleColor(m_pGreyScaleColorSlider->valueRel());
        look->SetGreyScaleSaturation(m_pGreyScaleIntensitySlider->valueRel());
    }

    m_pOperatorListWidget->clear();
    // No rows are built without a look or without effect templates to copy them from.
    const int records = look && !m_vEffectItems.isEmpty() ? int(look->m_vOperators.size()) : 0;
    // Only the last row is selected while building, which saves filling the page controls for each
    // row on the way.
    for (int i = 0; i < records; ++i)
        addOperator(m_vEffectItems[effectIndexFromId(look->m_vOperators[i].uiId)], i == records - 1);
    for (int i = 0; i < records; ++i)
    {
        // Second pass: addOperator ticks each new row, so inactive records are unticked here.
        // Signals are blocked because this only shows the stored state and must not start a
        // recalculation.
        SPostProcessingOperator& record = look->m_vOperators[i];
        QListWidgetItem* row = m_pOperatorListWidget->item(i);
        record.sName = row->text();
        if (!record.bActive)
        {
            const QSignalBlocker block(m_pOperatorListWidget);
            row->setCheckState(Qt::Unchecked);
        }
    }
    // The pickers get the look even when it is null, so that none of them keeps the previous one.
    // Colour pickers are not part of this.
    for (const SEffectPage& page : m_vEffectPages)
        for (const auto* list :
             {&page.positionPickers, &page.linePickers, &page.splinePickers, &page.geometryPickers})
            for (HDRPositionPicker* picker : *list)
            {
                picker->applyImageSize();
                picker->setLook(look);
            }
    // Also needed with an empty list: it hides the pages in expert mode and rebuilds the tick
    // snapshot, which by now has to include the rows unticked above.
    selectOperator(0);
    updateListHeader();
}

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select)
{
    // The template item stays where it is and the list owns the copy. Only a row is added here;
    // the matching record must already exist in the look.
    auto* row = new QListWidgetItem(*item);
    row->setCheckState(Qt::Checked);
    {
        // Adding a row can make it current by itself; blocked, the selection changes only if the
        // caller asked for it.
        const QSignalBlocker block(m_pOperatorListWidget);
        m_pOperatorListWidget->addItem(row);
    }
    if (select)
    {
        selectOperator(m_pOperatorListWidget->count() - 1);
        showPagesForRows();
    }
    updateStackItemIcons();
    return row;
}

QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*)
{
    return nullptr;
}

QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*)
{
    return nullptr;
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    // The question appears only if safety queries are enabled in the options. Answering no leaves
    // rows and records untouched.
    if (GUI::Options().SafetyQueriesEnabled())
    {
        if (!askQuestion(tr("Alle Operatoren entfernen"),
                         tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
            return;
    }
    removeAllOperatorsNow();
}

void HDRPostProcessingDockWidget::removeAllOperatorsNow()
{
    // Goes from the last row to the first, so the rows still to be removed keep their numbers and
    // go on matching their records.
    for (int i = m_pOperatorListWidget->count() - 1; i >= 0; --i)
    {
        // takeItem hands ownership to the caller, so the row has to be deleted here.
        delete m_pOperatorListWidget->takeItem(i);
        if (m_pPostProcessing && i < m_pPostProcessing->m_vOperators.size())
            m_pPostProcessing->m_vOperators.remove(i);
        showPagesForRows();
    }
    // Asked for once, after the whole stack is empty, not per removed row.
    requestRecalculation();
    rebuildOperatorChecked();
    updateListHeader();
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    // Gives -1 for an item that is not in this list.
    const int row = m_pOperatorListWidget->row(item);
    if (row < 0 || m_vEffectPages.isEmpty()) return;
    const SEffectPage& page = effectPage(effectIndexOfStackRow(row));
    // Without a record nothing is reset, neither in the look nor in the controls.
    if (SPostProcessingOperator* record = pageRecord(row, page))
        for (int k = 0; k < page.entryCount(); ++k)
        {
            SPostProcessingParameter& entry = record->Parameters[k];
            entry = DefaultEntry(page, k);
            showEntry(page, k, entry);
            // The opacity box keeps what its range allows.
            const int j = k - page.entryIndex(eCOMBO, 0);
            if (entry.eType == eCOMBO) entry.pfValues[1] = float(page.opacitySpinBoxes[j]->value());
        }
    // An unticked row does not contribute to the result, so its reset needs no recalculation.
    if (isRowChecked(row)) requestRecalculation();
    updateStackItemIcons();
    updateListHeader();
}

// Carries a changed tick into the record. A change that leaves the tick alone, such as a new text,
// compares equal to the snapshot and requests nothing.
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    const int row = m_pOperatorListWidget->row(item);
    if (row < 0) return;
    const bool checked = isRowChecked(row);
    if (m_pPostProcessing && row < m_pPostProcessing->m_vOperators.size())
        m_pPostProcessing->m_vOperators[row].bActive = checked;
    // Places added here start as false, so a ticked row that was not yet in the snapshot counts as
    // changed.
    if (m_vOperatorChecked.size() <= row) m_vOperatorChecked.resize(row + 1);
    // The comparison has to come before the snapshot is overwritten in the next step.
    if (checked != m_vOperatorChecked[row]) requestRecalculation();
    m_vOperatorChecked[row] = checked;
    updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // The list reports -1 when it loses its current row, for instance while being cleared. That is
    // ignored; a direct call with -1 still updates the snapshot and the size below.
    if (sender() == m_pOperatorListWidget && row < 0) return;
    const int rows = m_pOperatorListWidget->count();
    if (rows > 0 && row >= 0 && row < rows && !m_vEffectPages.isEmpty())
    {
        const int p = effectIndexOfStackRow(row);
        // Built before it is shown, so it appears laid out.
        effectPage(p);
        m_pEffectPagesWidget->setCurrentIndex(p);
        if (m_pExpertModeButton->isChecked()) m_pEffectPagesWidget->show();
        {
            // Setting the current row would otherwise make the list signal and call this method
            // again.
            const QSignalBlocker block(m_pOperatorListWidget);
            m_pOperatorListWidget->setCurrentRow(row);
        }
        const SEffectPage& page = effectPage(p);
        // Fetching the record may lengthen it by missing parameters, so the loop can read an entry
        // for each control of the page.
        if (SPostProcessingOperator* record = pageRecord(row, page))
            for (int k = 0; k < page.entryCount(); ++k)
                showEntry(page, k, record->Parameters[k]);
    }
    if (rows == 0 && m_pExpertModeButton->isChecked()) m_pEffectPagesWidget->hide();
    rebuildOperatorChecked();
    contentWidget()->adjustSize();
}

// Puts the records into the order the rows have after a drop. g_vStackOrder holds the old row
// number for each new place: with {2, 0, 1}, old record 2 becomes record 0.
void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (m_pPostProcessing)
    {
        // The copy is needed because the vector is cleared and refilled from it.
        const QVector<SPostProcessingOperator> before = m_pPostProcessing->m_vOperators;
        QVector<SPostProcessingOperator>& records = m_pPostProcessing->m_vOperators;
        records.clear();
        // The order record comes from the list's drop: only rows that name a record are taken.
        for (int i = 0; i < m_pOperatorListWidget->count() && i < g_vStackOrder.size(); ++i)
            if (g_vStackOrder[i] >= 0 && g_vStackOrder[i] < before.size())
                records.append(before[g_vStackOrder[i]]);
    }
    rebuildOperatorChecked();
    // Moving an unticked row does not change the result. The check needs the current row to be the
    // moved one; with no current row nothing is requested.
    if (isRowChecked(m_pOperatorListWidget->currentRow())) requestRecalculation();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    // One slot serves several buttons, told apart by the sender. With any other sender the ticks
    // stay as they are.
    const QObject* from = sender();
    const int rows = m_pOperatorListWidget->count();
    int highest = 0;
    for (int i = 0; i < rows; ++i)
        if (m_pOperatorListWidget->item(i)->isSelected()) highest = i;
    {
        // Blocked so that operatorItemChanged does not run for each row; the snapshot, the records
        // and a single recalculation follow after the loop.
        const QSignalBlocker block(m_pOperatorListWidget);
        for (int i = 0; i < rows; ++i)
        {
            QListWidgetItem* row = m_pOperatorListWidget->item(i);
            bool on = row->checkState() == Qt::Checked;
            if (from == m_pFilterAllActivateButton) on = true;
            // Ticks everything up to the lowest selected row on screen and unticks the rest. With
            // five rows and rows 1 and 3 selected, rows 0 to 3 go on and row 4 goes off. With no
            // selection only row 0 stays on.
            if (from == m_pFilterAllToggleButton) on = i <= highest;
            if (from == m_pFilterAllSingleButton) on = row->isSelected();
            if (from == m_pFilterAllDeactivateButton) on = false;
            row->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Must precede the next loop, which reads the ticks from the snapshot.
    rebuildOperatorChecked();
    if (m_pPostProcessing)
        for (int i = 0; i < rows && i < m_pPostProcessing->m_vOperators.size(); ++i)
            m_pPostProcessing->m_vOperators[i].bActive = m_vOperatorChecked[i];
    requestRecalculation();
    updateListHeader();
}

// ---------------------------------------------------------------------------------------------
// Row icons

void HDRPostProcessingDockWidget::updateStackItemIcon(QListWidgetItem* row, int mode)
{
    if (!row) return;
    // Bit 0x80 picks the selective variant of an icon, the low bits the layer mode. A mode that is
    // not in the table leaves the row's icon unchanged.
    static const struct
    {
        int mode;
        const char* icon;
    } kIcons[] = {{0, "Layer_00_normal"},
                  {1, "Layer_01_lighten"},
                  {2, "Layer_02_lighten"},
                  {3, "Layer_03_lighten"},
                  {4, "Layer_04_lighten"},
                  {0x80, "Layer_00_normal+selective"},
                  {0x81, "Layer_01_lighten+selective"},
                  {0x82, "Layer_02_lighten+selective"},
                  {0x83, "Layer_03_lighten+selective"},
                  {0x84, "Layer_04_lighten+selective"},
                  {0xFFFF, "Layer_xx_impossible"}};
    for (const auto& entry : kIcons)
        if (entry.mode == mode) row->setIcon(DockThemeIcon(entry.icon));
    // 0xFFFF has to be tested first, since its low seven bits are set too and it would read as
    // active. 0x82 leaves 2 and is active; 0x80 leaves 0 and is normal.
    const QString state = mode == 0xFFFF       ? tr("nicht verfügbar")
                          : (mode & 0x7F) != 0 ? tr("aktiv")
                                               : tr("normal");
    const SPostProcessingOperator& d =
        m_vEffectDefinitions[effectIndexFromId(row->data(Qt::UserRole).toUInt())];
    // The key is put together at run time and looked up in a context of its own. The byte array is
    // a named variable so that constData() stays valid during the call.
    const QByteArray key = (QStringLiteral("tooltip ") + d.Kernel).toUtf8();
    row->setToolTip(DockTooltip(tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") +
                                QCoreApplication::translate("PPOperators.xml", key.constData())));
}

void HDRPostProcessingDockWidget::updateStackItemIcons()
{
    // Setting an icon or a tooltip counts as a change of the item and would otherwise reach
    // operatorItemChanged for each row.
    const QSignalBlocker block(m_pOperatorListWidget);
    if (!m_pPostProcessing) return;
    for (int i = 0; i < m_pOperatorListWidget->count(); ++i)
        updateStackItemIcon(m_pOperatorListWidget->item(i), m_pPostProcessing->GetOperatorMaskFlags(i));
}
