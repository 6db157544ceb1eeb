// Shared helpers that need the GUI application: the override cursor and font metrics.
#include "helper/helpers.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

// Three calls in a row must leave a single entry on the application's cursor stack. If each call
// pushed its own, one restore would uncover an earlier wait cursor and the last check would fail.
TEST(HelpersWithApplication, OverrideCursorNeverStacks)
{
    // The stack is application-wide, so a cursor left behind elsewhere would spoil the count
    // below.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetOverrideCursor(QCursor(Qt::WaitCursor));
    SetOverrideCursor(QCursor(Qt::WaitCursor));
    SetOverrideCursor(QCursor(Qt::CrossCursor));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor(); // one level only
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HelpersWithApplication, FitTextToWidthElidesInTheMiddle)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString text = "/home/user/Bilder/Urlaub/Strand.tif";
    // The helper keeps this much of the given width free: with the margin alone, nothing is left
    // for text and the result is empty.
    const int margin = 2 * metrics.averageCharWidth();

    EXPECT_EQ(FitTextToWidth(text, "...", font, metrics.horizontalAdvance(text) + margin), text);
    const QString fitted = FitTextToWidth(text, "...", font, metrics.horizontalAdvance(text) / 2 + margin);
    EXPECT_TRUE(fitted.contains("...")) << fitted.toStdString();
    EXPECT_TRUE(text.startsWith(fitted.section("...", 0, 0)));
    EXPECT_TRUE(text.endsWith(fitted.section("...", 1)));
    EXPECT_LE(metrics.horizontalAdvance(fitted), metrics.horizontalAdvance(text) / 2);
    EXPECT_EQ(FitTextToWidth(text, "...", font, margin), "");
}
