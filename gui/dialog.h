#pragma once

// Base of the modal tool windows and the safety question asked before destructive actions.

#include <QDialog>
#include <QString>

namespace GUI
{
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult
    {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2
    };

    explicit CDialog(QWidget* parent);
    ~CDialog() override;

    // Runs the window modally and tells whether the user accepted or rejected it, or whether the
    // program closed it (CloseControlled, or any other dialog code).
    EResult Show();
    // Closes a visible window on behalf of the program; a running Show returns eCONTROLLED_CLOSED.
    void CloseControlled();

    int exec() override;

    static QString ResultName(EResult result);

private:
    bool m_bControlledClose = false;
};

// Asks a yes/no question before a destructive action; true means the action may go ahead. With ask
// false it returns true at once. A suppressible question is answered yes without being shown while
// the options window's safety-query switch is off.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask = true, bool suppressible = true);
} // namespace GUI
