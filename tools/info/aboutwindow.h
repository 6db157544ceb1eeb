#pragma once

#include "gui/hdrdialogs.h"

#include <QColor>

class QPushButton;

// Name and version with the notice text, the credits and the licence notes, in three read-only
// panels. All texts are set once, at construction.
class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // homepage replaces every "CODE_HOMEPAGEURL" of the notice text, in any letter case.
    HDRAboutWindow(QWidget* parent, const QString& homepage);
    ~HDRAboutWindow() override;

    static QString VersionText(const QString& homepage);

    // The link colour readable on a browser with that text colour: light on the dark styles,
    // dark on the light ones.
    static QColor LinkColourFor(const QColor& text);

public slots:
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pOkButton = nullptr;
};
