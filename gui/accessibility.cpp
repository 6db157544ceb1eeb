#include "gui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QWidget>

namespace GUI
{
namespace
{
// Holds the description the tool tip gave, which a later tip may replace; one the code set since stays.
constexpr char kFromToolTip[] = "velorin_description_from_tooltip";

void DescribeByToolTip(QWidget* widget)
{
    const QString given = widget->property(kFromToolTip).toString();
    const bool ours = !given.isEmpty() && widget->accessibleDescription() == given;
    if (!ours && !widget->accessibleDescription().isEmpty()) return;
    const QString tip = widget->toolTip();
    if (!Qt::mightBeRichText(tip))
    {
        // A plain tip is read as it stands.
        if (ours)
        {
            widget->setAccessibleDescription(QString());
            widget->setProperty(kFromToolTip, QVariant());
        }
        return;
    }
    const QString plain = PlainToolTip(tip);
    widget->setAccessibleDescription(plain);
    widget->setProperty(kFromToolTip, plain);
}

class PlainDescriptions : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            DescribeByToolTip(static_cast<QWidget*>(watched));
        return false;
    }
};

QAccessibleInterface* SliderAsGroup(const QString& key, QObject* object)
{
    if (key == QLatin1String("HDRSlider") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}
} // namespace

QString PlainToolTip(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip)) return toolTip.simplified();
    // Most tips are a few tags around text; Qt's HTML reader is needed only for entities.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = toolTip;
    text.replace(tags, QStringLiteral(" "));
    if (text.contains(QLatin1Char('&'))) text = QTextDocumentFragment::fromHtml(toolTip).toPlainText();
    return text.simplified();
}

QString ToolTipAsName(const QString& toolTip)
{
    QString name = PlainToolTip(toolTip);
    if (name.endsWith(QLatin1Char('.')) && !name.endsWith(QStringLiteral("..."))) name.chop(1);
    return name;
}

void KeepAccessibleDescriptionsPlain()
{
    static PlainDescriptions* filter = nullptr;
    if (filter || !qApp) return;
    filter = new PlainDescriptions(qApp);
    qApp->installEventFilter(filter);
    for (QWidget* widget : QApplication::allWidgets())
        DescribeByToolTip(widget);
}

void ShowSlidersAsGroups()
{
    static const bool installed = []
    {
        QAccessible::installFactory(SliderAsGroup);
        return true;
    }();
    (void)installed;
}
} // namespace GUI
