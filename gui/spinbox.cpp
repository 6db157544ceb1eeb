/*
 * Holds the shared set-up of the spin boxes and the value reporting of CSpinBoxExt. Its changes
 * arrive by two paths: SetValue goes through SetReportedValue with Qt's signal blocked, while user
 * input comes in through ValueChanged. Both compare with m_iLastValue, so a value is not reported
 * twice in a row.
 */
#include "gui/spinbox.h"

#include "gui/reportedvalue.h"
#include "gui/styletokens.h"

#include <algorithm>

namespace GUI
{
void SetUpSpinBox(QAbstractSpinBox* box)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    box->setKeyboardTracking(false);
    // StrongFocus leaves out the wheel, so scrolling over an unfocused box doesn't give it the
    // focus. CSpinBoxBase switches to WheelFocus while the box has it.
    box->setFocusPolicy(Qt::StrongFocus);
}

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::CSpinBox(QWidget* parent, int minimum, int maximum) : CSpinBoxBase<QSpinBox>(parent)
{
    setStyleSheet(QLatin1String(kSpinBoxNoButtonsStyle));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
}

bool CSpinBox::SetValue(int value, bool block)
{
    if (block) blockSignals(true);
    setValue(value);
    blockSignals(false);
    return true;
}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CSpinBoxBase<QSpinBox>(parent), m_iResetValue((minimum + maximum) / 2), m_iDefaultValue(m_iResetValue),
      m_iLastValue(m_iResetValue), m_sBaseStyleSheet(QLatin1String(kSpinBoxNoButtonsStyle))
{
    // The range must come before the value: QSpinBox starts with 0 to 99, so for a range of 0 to
    // 200 the middle value 100 would be cut to 99. Connecting last keeps this first setValue from
    // reaching ValueChanged.
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

CSpinBoxExt::~CSpinBoxExt() = default;

bool CSpinBoxExt::SetValue(int newValue, bool silent)
{
    return SetReportedValue(*this, newValue, m_iLastValue, silent);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible()) UpdateStyle();
    if (value() != m_iLastValue)
    {
        // Stored before the signal, so a handler that comes back here with the same value causes
        // no second report.
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void CSpinBoxExt::SetResetValue(int value)
{
    // Held to the range in force at this call; a later setRange doesn't adjust it.
    m_iResetValue = std::clamp(value, minimum(), maximum());
}

void CSpinBoxExt::SetDefaultValue(int value)
{
    m_iDefaultValue = std::clamp(value, minimum(), maximum());
}

void CSpinBoxExt::Reset(bool silent)
{
    if (value() != m_iResetValue) SetValue(m_iResetValue, silent);
}

bool CSpinBoxExt::IsDefault() const
{
    return m_bMarkNonDefault && value() == m_iDefaultValue;
}

QString CSpinBoxExt::GetMarkStyle() const
{
    return QStringLiteral("QSpinBox { color: COLOR_TAG; }")
        .replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
}

void CSpinBoxExt::UpdateStyle()
{
    QString sheet = m_sBaseStyleSheet;
    // Appended after the base sheet, so this colour wins over an equally specific rule there.
    if (m_bMarkNonDefault && value() != m_iDefaultValue) sheet += GetMarkStyle();
    SetStyleSheetIfChanged(this, sheet);
}

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    UpdateStyle();
    QSpinBox::showEvent(event);
}
} // namespace GUI
