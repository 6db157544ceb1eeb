#pragma once

#include "gui/hdrdialogs.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

// The start page with the choice "always show this window", kept as "ShowAlways" in "welcome.ini"
// of the per-user folder.
class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // folder: the per-user folder, ending with a separator.
    HDRWelcomeWindow(const QString& welcomeText, const QString& folder, QWidget* parent);
    ~HDRWelcomeWindow() override;

    void setPath(const QString& folder);
    void loadShowAlways();
    void saveShowAlways();
    // Ticks the box again and stores that (the main window's layout reset).
    void resetShowAlways();

    bool isShowAlways() const;
    QCheckBox* showAlwaysBox() const { return m_pShowAlwaysBox; }
    QString iniPath() const { return m_sFolder + QStringLiteral("welcome.ini"); }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int result) override;

private:
    QString m_sWelcomeText;
    QString m_sFolder;
    QCheckBox* m_pShowAlwaysBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
};
