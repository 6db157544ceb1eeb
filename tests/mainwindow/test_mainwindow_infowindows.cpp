#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/onlineservices.h"

#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/info/shortcutwindow.h"
#include "tools/info/welcomewindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

TEST(MainWindowInfoWindows, WindowsExistAndMenuCommandsReachThem)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    for (const char* name : {"shortcut_window", "about_window", "statistic_window", "m_pWelcomeWindow"})
        EXPECT_TRUE(window->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly)) << name;

    // The listing is printed once during construction: eight headings even without key file.
    auto* shortcuts = window->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_TRUE(shortcuts);
    EXPECT_EQ(shortcuts->html().count("<u>Category ["), 8);

    QStringList shown;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            shown << dialog.objectName();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown << box->text();
            return int(QDialog::Rejected);
        });
    window->about();
    window->statistic();
    window->shortcut();
    window->updateCheckOnMenu();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"about_window", "statistic_window", "shortcut_window"}));
    EXPECT_TRUE(shown[4].contains("Sie benutze die aktuelle Version")) << "no version reply: current";
    EXPECT_EQ(window->hdrStatistic()->counter("m_iAboutOpened"), 1);

    // The layout reset ticks "always show" again; the welcome window shows once per run.
    HDRWelcomeWindow* welcome = window->welcomeWindow();
    ASSERT_TRUE(welcome);
    welcome->showAlwaysBox()->click();
    EXPECT_FALSE(welcome->isShowAlways());
    window->resetWindowState();
    EXPECT_TRUE(welcome->isShowAlways());
    EXPECT_EQ(QSettings(welcome->iniPath(), QSettings::IniFormat).value("ShowAlways").toString(), "true");
    EXPECT_FALSE(welcome->isVisible());
    window->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    welcome->close();
    window->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}

// The shortcut listing's page, handed to a browser that starts or not: through the test hook, and
// through a stand-in for the desktop's opener that exits with the given status.
TEST(MainWindowInfoWindows, APageNoBrowserOpensIsSaidInAMessage)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    auto* shortcuts = window->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_TRUE(shortcuts);
    QStringList messages;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
            return int(QDialog::Rejected);
        });
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    for (const bool starts : {true, false})
    {
        SCOPED_TRACE(starts);
        messages.clear();
        QList<QUrl> opened;
        const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
            [&](const QUrl& url)
            {
                opened << url;
                return starts;
            });
        shortcuts->browserClicked();
        GUI::SetOpenUrlHook(previous);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].toLocalFile().endsWith("shortcuts.html"));
        EXPECT_EQ(messages.size(), starts ? 0 : 1);

        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(starts ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 3\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        shortcuts->browserClicked();
        QDeadlineTimer deadline(10000);
        while (QProcess* running = qApp->findChild<QProcess*>())
        {
            if (deadline.hasExpired()) break;
            running->waitForFinished(100);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(messages.size(), starts ? 0 : 2) << messages.join('|').toStdString();
        for (const QString& message : messages)
            EXPECT_TRUE(message.contains("kein Webbrowser") && message.contains("shortcuts.html"))
                << message.toStdString();
    }
    qputenv("PATH", path);
}

namespace
{
double Luminance(const QColor& c)
{
    auto channel = [](double v)
    { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

TEST(MainWindowInfoWindows, TheAboutLinkCanBeReadOnDarkAndLightStyles)
{
    TestSupport::FreshHome home;
    QTranslator english; // the notice with the link comes from the catalogue
    ASSERT_TRUE(english.load(TestSupport::ProgramDir() + "/translations/quellmar_en.qm"));
    QCoreApplication::installTranslator(&english);
    const QString previousSheet = qApp->styleSheet();
    for (const auto& [background, text] : {std::pair{"#676767", "#e8e8e8"}, {"#bfbfbf", "#101010"}})
    {
        SCOPED_TRACE(background);
        qApp->setStyleSheet(QStringLiteral("QTextBrowser { background: %1; color: %2; }").arg(background, text));
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        auto* about = window->findChild<QDialog*>("about_window");
        ASSERT_TRUE(about);
        about->show();
        QCoreApplication::processEvents();
        int links = 0;
        for (QTextBrowser* browser : about->findChildren<QTextBrowser*>())
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (!format.isAnchor()) continue;
                    ++links;
                    const QColor colour = format.foreground().style() == Qt::NoBrush
                                              ? browser->palette().color(QPalette::Link)
                                              : format.foreground().color();
                    // The background as drawn: the program's own style sheet may override the test's.
                    const QColor drawn = browser->viewport()->grab().toImage().pixelColor(1, 1);
                    EXPECT_GE(Contrast(colour, drawn), 4.0)
                        << colour.name().toStdString() << " on " << drawn.name().toStdString();
                }
        EXPECT_GE(links, 1);
        about->hide();
    }
    qApp->setStyleSheet(previousSheet);
    QCoreApplication::removeTranslator(&english);
}
