#pragma once

#include "gui/hdrdialogs.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QKeySequence;
class QPushButton;
class QTextBrowser;
class ShortcutManager;

// Lists the keyboard shortcuts in force, section by section, and can save the listing as
// "shortcuts.html" in the per-user folder to show it in the web browser. Filled once at start-up
// from the shortcut manager's record.
class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
    ~HDRShortcutWindow() override;

    void buildHtml(ShortcutManager* manager);
    void keyCaption(const QString& category, const QString& action, const QString& description,
                    ShortcutManager* manager);

    QString html() const { return m_sHtml; }
    QSize browserSize() const { return {m_iBrowserWidth, m_iBrowserHeight}; }

    // The browser size for a screen of that size: 70 % of the width (half of it high), shrunk in
    // steps of 5 % until the height fits the screen.
    static QSize BrowserSizeForScreen(int screenWidth, int screenHeight);
    // One sequence as the listing shows it: portable text with the key names translated.
    static QString SequenceCaption(const QKeySequence& sequence);

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

private:
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sHtml;
    // What a screen reader reads of the page: one row per key, with its section and action.
    QList<QStringList> m_lSpokenRows;
    QString m_sSpokenSection;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};

// "Name Edition - V1.22.03534": the program line of the shortcut listing and the about window.
QString ProgramVersionLine();
