/*
 * Tracks the last known state in m_bLastValue, so user toggles and SetChecked both signal just
 * when the value differs from it. Each path also rebuilds the style sheet, which carries the mark
 * for non-default states.
 */
#include "gui/checkbox.h"

#include "gui/styletokens.h"

namespace GUI
{
CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyle();
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::SetChecked(bool checked, bool silent)
{
    // Blocking also keeps Toggled from running, so the steps below do its work.
    blockSignals(true);
    setChecked(checked);
    blockSignals(false);
    if (isChecked() != m_bLastValue)
    {
        m_bLastValue = isChecked();
        if (!silent) emit SigValueChanged();
    }
    UpdateStyle();
}

void CCheckBox::Toggled(bool checked)
{
    UpdateStyle();
    if (checked != m_bLastValue)
    {
        m_bLastValue = checked;
        emit SigValueChanged();
    }
}

bool CCheckBox::IsDefault() const
{
    return m_bMarkNonDefault && isChecked() == m_bDefaultValue;
}

QString CCheckBox::GetMarkStyle() const
{
    QString style = QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                   "QCheckBox::indicator:unchecked { background: COLOR_TAG; }");
    return style.replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
}

void CCheckBox::UpdateStyle()
{
    // Starting from the base sheet drops an earlier mark. The setters for mark, default and colour
    // just store, so call this after them.
    QString sheet = m_sBaseStyleSheet;
    if (m_bMarkNonDefault && isChecked() != m_bDefaultValue) sheet += GetMarkStyle();
    SetStyleSheetIfChanged(this, sheet);
}
} // namespace GUI
