// Every text of the windows a user meets first fits its widget in German, English and French.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrpresetsdock.h"
#include "mainwindow/styleselectwindow.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/info/shortcutwindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace
{
// Content that scrolls sideways may lie partly outside its view on purpose; content of a view
// without a horizontal scroll bar cannot be reached there.
bool ScrollsSideways(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w))
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return true;
    return false;
}

// The texts of window's visible widgets that their widget is too small for, each as
// "object: text (needed > width)".
QStringList ClippedTexts(QWidget* window)
{
    QStringList clipped;
    auto report = [&clipped](const QWidget* widget, const QString& text, int needed, int width)
    {
        if (needed > width)
            clipped << QStringLiteral("%1 \"%2\" (%3 > %4)")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                           .arg(needed)
                           .arg(width);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int textWidth = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            report(button, text, button->sizeHint().width(), button->width());
        else
            report(button, text, textWidth + (button->icon().isNull() ? 4 : button->iconSize().width() + 8),
                   button->contentsRect().width());
        report(button, text, button->fontMetrics().height(), button->contentsRect().height());
        // A push button's frame takes its share of the height too: below the height the style asks
        // for, the text is cut at the bottom.
        if (qobject_cast<QPushButton*>(button) && button->icon().isNull())
            report(button, text, button->sizeHint().height(), button->height());
    }
    // A widget its parents cut off shows only part of its text, however well the text fits it.
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        const QString text = button ? button->text() : label ? label->text() : QString();
        if (text.isEmpty() || !widget->isVisibleTo(window) || ScrollsSideways(widget, window)) continue;
        // Wholly covered widgets (stacked pages, docked panels) are not judged here.
        const int visible = widget->visibleRegion().boundingRect().width();
        if (visible > 0) report(widget, text, widget->width(), visible);
    }
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()))
            continue;
        report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
               label->contentsRect().width());
    }
    for (QComboBox* box : window->findChildren<QComboBox*>())
    {
        if (!box->isVisibleTo(window) || box->currentText().isEmpty() || box->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        report(box, box->currentText(), box->fontMetrics().horizontalAdvance(box->currentText()),
               field.width());
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        if (!edit->isVisibleTo(window) || edit->placeholderText().isEmpty()) continue;
        report(edit, edit->placeholderText(),
               edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 6,
               edit->contentsRect().width());
    }
    return clipped;
}

QStringList ClippedInEveryTab(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    QStringList clipped = ClippedTexts(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
        {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& text : ClippedTexts(window))
                if (!clipped.contains(text)) clipped << text;
        }
    window->hide();
    return clipped;
}
} // namespace

TEST(TextsFit, TheWindowsTextsFitInEveryLanguage)
{
    for (const char* language : {"de", "en", "fr"})
    {
        SCOPED_TRACE(language);
        TestSupport::FreshHome home;
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm"));
        QCoreApplication::installTranslator(&catalogue);
        {
            auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
            const std::pair<const char*, QWidget*> windows[] = {
                {"shortcuts", window->findChild<HDRShortcutWindow*>()},
                {"options", window->findChild<HDROptionsWindow*>()},
                {"style", window->findChild<HDRStyleSelectWindow*>()},
                {"variants", window->findChild<HDRAlgorithmBrowser*>()},
                {"histogram", window->findChild<HDRHistogramDockWidget*>()},
                {"presets", window->findChild<HDRPresetsDockWidget*>()},
            };
            for (const auto& [name, shown] : windows)
            {
                ASSERT_TRUE(shown) << name;
                const QStringList clipped = ClippedInEveryTab(shown);
                EXPECT_TRUE(clipped.isEmpty()) << name << ":\n" << clipped.join('\n').toStdString();
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}
