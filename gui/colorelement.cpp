/*
 * Builds a row of component spin boxes and a colour swatch around one stored colour, m_Color.
 * SetColor pushes a new colour outward to the boxes and the swatch, while an edit in a box travels
 * the other way through OnComponentChanged, which rebuilds the colour and signals it. Which
 * widgets exist is settled in Init and does not change later, so the other methods check for
 * missing boxes or a missing field.
 */
#include "gui/colorelement.h"

#include "gui/guiservices.h"
#include "gui/spinbox.h"
#include "gui/styletokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

namespace GUI
{
namespace
{
const char* const kComponentBase = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                   "QSpinBox::down-button { width: 0px; height: 0px; }"
                                   "QSpinBox { border-style: solid; border-width: 2px; }";

// Indexed by mode, then by component, in the order the boxes are created in Init.
const char* const kBorderRules[2][3] = {
    {"QSpinBox:enabled { border-color: #bf2f2f; }", "QSpinBox:enabled { border-color: #1f6f1f; }",
     "QSpinBox:enabled { border-color: #3f3fdf; }"},
    {"QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: "
     "0.5, y2: 1.0, stop: 0.00 #2f2faf, "
     "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
     "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: "
     "0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
     "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
     "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: "
     "0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
     "stop: 1.00 #bfbfbf); }"}};
} // namespace

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event)
{
    // Applied at every show, so a theme change reaches the field.
    setStyleSheet(
        ReplaceStyleTokens(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    QLabel::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withField, QWidget* parent) : QWidget(parent), m_iMode(mode)
{
    // A size of 0 × 0 tells Init to create no field.
    Init(mode, withField ? QSize(20, 20) : QSize(0, 0));
}

CColorElement::CColorElement(int mode, const QSize& fieldSize, QWidget* parent)
    : QWidget(parent), m_iMode(mode)
{
    Init(mode, fieldSize);
}

CColorElement::~CColorElement()
{
    // QPixmap is not a QObject, so the parent-child cleanup that frees the boxes and the field
    // does not reach it.
    delete m_pPixmap;
}

void CColorElement::Init(int mode, const QSize& fieldSize)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    if (mode == 0 || mode == 1)
    {
        // Hue is an angle and ends at 359; the other components fill a byte.
        const int maxima[2][3] = {{255, 255, 255}, {359, 255, 255}};
        for (int i = 0; i < 3; ++i)
        {
            auto* box = new CSpinBoxExt(this, 0, maxima[mode][i]);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            box->setFixedWidth(34);
            box->setAlignment(Qt::AlignRight);
            box->SetBaseStyleSheet(QLatin1String(kComponentBase) + QLatin1String(kBorderRules[mode][i]));
            layout->addWidget(box);
            connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            m_pComponents[i] = box;
        }
    }
    UpdateFields();

    // One non-zero side is enough to create the field.
    if (fieldSize.width() != 0 || fieldSize.height() != 0)
    {
        // The gap parts the field from the boxes, which mode 2 does not have.
        if (mode != 2) layout->addSpacing(5);
        // A single pixel is enough, because the label scales its contents to the fixed size.
        m_pPixmap = new QPixmap(1, 1);
        m_pField = new CNestedColorFieldLabel(this);
        m_pField->setFixedSize(fieldSize);
        m_pField->setScaledContents(true);
        layout->addWidget(m_pField);
        RefreshField();
    }
}

// False in mode 2, where the pointers stay null.
bool CColorElement::HasAllComponents() const
{
    return m_pComponents[0] && m_pComponents[1] && m_pComponents[2];
}

void CColorElement::SetColor(const QColor& color)
{
    if (color == m_Color) return;
    // Store first: both refresh calls read m_Color.
    m_Color = color;
    UpdateFields();
    RefreshField();
}

void CColorElement::UpdateFields()
{
    if (!HasAllComponents()) return;
    int values[3] = {m_Color.red(), m_Color.green(), m_Color.blue()};
    if (m_iMode == 1)
    {
        // A grey colour reports hue −1; the spin box clamps it to 0.
        values[0] = m_Color.hsvHue();
        values[1] = m_Color.hsvSaturation();
        // This is HSL lightness and not the HSV value, so white and pure red differ here although
        // both have an HSV value of 255.
        values[2] = m_Color.lightness();
    }
    for (int i = 0; i < 3; ++i)
        m_pComponents[i]->SetValue(values[i], true);
}

void CColorElement::RefreshField()
{
    if (!m_pField) return;
    // Black is just the disabled look; m_Color is kept, so enabling the element brings the colour
    // back.
    m_pPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pField->setPixmap(*m_pPixmap);
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if ((m_iMode != 0 && m_iMode != 1) || !HasAllComponents()) return;
    for (CSpinBoxExt* box : m_pComponents)
        box->setReadOnly(readOnly);
}

void CColorElement::OnComponentChanged()
{
    WriteConsoleLine(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
    // Edits come from mode 0 only: mode 1 elements are shown read-only.
    if (HasAllComponents())
        m_Color = QColor(m_pComponents[0]->value(), m_pComponents[1]->value(), m_pComponents[2]->value());
    RefreshField();
    // Emitted last, so a slot calling GetColor() gets the edited colour.
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event)
{
    // The swatch depends on isEnabled(), so it must be refilled when that changes.
    if (event->type() == QEvent::EnabledChange) RefreshField();
    QWidget::changeEvent(event);
}
} // namespace GUI
