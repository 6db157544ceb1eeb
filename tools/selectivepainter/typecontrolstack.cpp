/*
 * Shows one page per mask type and fits the stack's height to it. SetCurrentType merely stores the
 * type; ShowTypeControls then turns it into a page index and exchanges the size policies. A page
 * works out its own background from its place in the reference box when it is shown or resized,
 * and the stack emits SigEnter and SigLeave while the stored type is 3.
 */
#include "tools/selectivepainter/typecontrolstack.h"

#include "gui/styletokens.h"
#include "helper/helpers.h"

#include <QVBoxLayout>

namespace
{
constexpr int kMaskType3D = 3;

bool ThemeTokenColor(const char* token, QColor& color)
{
    unsigned int rgb = 0;
    if (!GUI::StyleTokenColor(QString::fromLatin1(token), &rgb)) return false;
    color = QColor::fromRgb(rgb);
    return true;
}
} // namespace

bool TypePageGradient(const QColor& a, const QColor& b, int y0, int y1, int h, QColor& start, QColor& end)
{
    // Guards the divisions below. A page from 50 to 150 in a box of 200 gets the gradient's
    // colours at 0.25 and 0.75.
    if (h < 1) return false;
    start = LerpColor(a, b, float(y0) / float(h)).darker(115);
    end = LerpColor(a, b, float(y1) / float(h)).darker(115);
    return true;
}

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QWidget* reference, QWidget* parent)
    : QWidget(parent), m_pReference(reference)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    setObjectName(QStringLiteral("TypeControl"));
}

void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground()
{
    // The empty page has no reference and gets no style sheet. For other pages the reference must
    // be an ancestor, as mapTo demands; adjustSize comes first so that height and position are
    // current.
    if (!m_pReference) return;
    m_pReference->adjustSize();
    const int h = m_pReference->height();
    const int y0 = mapTo(m_pReference, QPoint(0, 0)).y();
    const int y1 = y0 + height();
    QColor a, b, start, end;
    if (!ThemeTokenColor("STYLE_BOXCOLOR+1", a) || !ThemeTokenColor("STYLE_BOXCOLOR", b)) return;
    if (!TypePageGradient(a, b, y0, y1, h, start, end)) return;
    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                   "stop: 0 #ColorStart, stop: 1 #ColorEnd); }");
    sheet.replace(QStringLiteral("ColorStart"),
                  GUI::ColorToHex(start.red(), start.green(), start.blue(), 1.0f));
    sheet.replace(QStringLiteral("ColorEnd"), GUI::ColorToHex(end.red(), end.green(), end.blue(), 1.0f));
    GUI::SetStyleSheetIfChanged(this, sheet);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    auto* empty = new CNestedTypeControl(nullptr, this);
    auto* layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(empty);
}

CSePa_TypeControlStack::~CSePa_TypeControlStack() = default;

void CSePa_TypeControlStack::ShowTypeControls(bool show)
{
    // Type 3 gives page 4; the initial -1 and a type without a page give the empty page 0.
    int target = show ? m_iCurrentType + 1 : 0;
    if (target < 0 || target >= count()) target = 0;
    if (target == currentIndex()) return;
    setCurrentIndex(target);
    // A page with an ignored height adds none to the stack's size hint, which otherwise is as high
    // as its highest page.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* event)
{
    if (m_iCurrentType == kMaskType3D) emit SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent* event)
{
    if (m_iCurrentType == kMaskType3D) emit SigLeave();
    QStackedWidget::leaveEvent(event);
}
