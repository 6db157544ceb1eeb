/*
 * Runs modal windows, turns the way they end into a three-way result, and asks yes/no questions
 * before destructive actions. Show() clears m_bControlledClose, blocks in exec() and reads the
 * flag afterwards, so a CloseControlled() call made meanwhile can mark the close as the program's
 * own.
 */
#include "gui/dialog.h"

#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"

namespace GUI
{
CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::~CDialog() = default;

QString CDialog::ResultName(EResult result)
{
    switch (result)
    {
    case eACCEPTED:
        return QStringLiteral("eACCEPTED");
    case eREJECTED:
        return QStringLiteral("eREJECTED");
    case eCONTROLLED_CLOSED:
        break;
    }
    return QStringLiteral("eCONTROLLED_CLOSED");
}

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int code = exec();
    EResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose)
    {
        if (code == QDialog::Rejected)
            result = eREJECTED;
        else if (code == QDialog::Accepted)
            result = eACCEPTED;
    }
    WriteConsoleLine(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(ResultName(result)));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible()) return;
    // reject() gives the same dialog code as a cancel by the user; without this flag Show() would
    // return eREJECTED.
    m_bControlledClose = true;
    reject();
    WriteConsoleLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

int CDialog::exec()
{
    // The base class is named explicitly, because a plain exec() would call this override again
    // without end.
    return ExecModal(*this, [this] { return QDialog::exec(); });
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible)
{
    if (!ask) return true;
    if (Options().SafetyQueriesEnabled() || !suppressible)
    {
        HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
        box.exec();
        return box.isYes();
    }
    WriteConsoleLine(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
    return true;
}
} // namespace GUI
