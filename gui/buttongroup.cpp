/*
 * Keeps a set of buttons exclusive by rewriting their check states after each click or
 * programmatic selection. A click reaches OnButtonClicked, which finds the sender's entry, applies
 * the new selection with the buttons' signals blocked and reports the id, with -1 for an empty
 * selection. SelectButton takes the same path without a click.
 */
#include "gui/buttongroup.h"

#include "gui/guiservices.h"

#include <QAbstractButton>

namespace GUI
{
void SetButtonChecked(QAbstractButton* button, bool checked, bool blockSignals)
{
    if (blockSignals) button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(false);
}

CButtonGroup::CButtonGroup(bool allowEmpty, QObject* parent) : QObject(parent), m_bAllowEmpty(allowEmpty) {}

CButtonGroup::~CButtonGroup() = default;

void CButtonGroup::AddButton(QAbstractButton* button, int id)
{
    // Ids and buttons must each be unique, as both lookups return the first match; -1 is reserved
    // for "none".
    if (!button || id < 0 || IndexOfButton(button) >= 0 || IndexOfId(id) >= 0) return;
    m_Entries.append({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

int CButtonGroup::IndexOfButton(QObject* button) const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].first == button) return i;
    return -1;
}

int CButtonGroup::IndexOfId(int id) const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].second == id) return i;
    return -1;
}

void CButtonGroup::CheckIndex(int index)
{
    // Clearing all first means an index of -1 leaves the group empty.
    for (const auto& entry : m_Entries)
        SetButtonChecked(entry.first, false, true);
    if (index >= 0 && index < m_Entries.size()) SetButtonChecked(m_Entries[index].first, true, true);
}

void CButtonGroup::SelectButton(int id, bool silent)
{
    CheckIndex(IndexOfId(id));
    if (!silent) emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const auto& entry : m_Entries)
        entry.first->setEnabled(enabled);
}

void CButtonGroup::OnButtonClicked()
{
    // sender() is null outside a signal call, which matches no entry.
    const int index = IndexOfButton(sender());
    if (index < 0) return;
    QAbstractButton* button = m_Entries[index].first;
    // clicked arrives after the button has toggled, so an unchecked button here was the selected
    // one.
    const int id = button->isChecked() ? m_Entries[index].second : -1;
    WriteConsoleLine(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
    if (m_bAllowEmpty || id != -1)
    {
        CheckIndex(IndexOfId(id));
        emit SigButtonPressed(id);
        return;
    }
    WriteConsoleLine(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
    SetButtonChecked(button, true, true);
}
} // namespace GUI
