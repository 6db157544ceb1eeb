#include "mainwindow/hdrmainwindow.h"

#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

namespace
{
// Labels in the text colour on the window's background, buttons in the theme's colours.
const char* const kQuestionSheet =
    "QMessageBox { background-color: #STYLE_BACKGROUND; } "
    "QLabel { color: #STYLE_TEXTCOLOR; } "
    "QPushButton { min-width: 85px; min-height: 20px; color: #STYLE_TEXTCOLOR+1; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-1; } "
    "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border-color: #STYLE_MAINCOLOR+3; }";
} // namespace

bool HDRMainWindow::hasUnsavedWork() const
{
    return MP_UI_GetResultModified() != 0 && m_pExposureSeries && m_pExposureSeries->GetCount() > 0;
}

void HDRMainWindow::markWorkChanged()
{
    // Without a photo there is no work to keep.
    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0) return;
    MP_UI_SetResultModified(1);
    if (saveProjectAct) saveProjectAct->setEnabled(true);
    updateWindowTitle();
}

void HDRMainWindow::markWorkUnchanged()
{
    MP_UI_SetResultModified(0);
    updateWindowTitle();
}

int HDRMainWindow::askSaveProject(bool withCancel, const QString& notice)
{
    const bool ask = m_pOptionsWindow == nullptr || m_pOptionsWindow->options().values().autoSafeBox;
    if (m_bExampleProject || !ask) return 0;

    const QString question = tr("Projekt nicht gespeichert. Speichern?");
    const QString text = notice.isEmpty() ? question : notice + QLatin1Char('\n') + question;
    int answer = 0;
    if (withCancel)
    {
        QMessageBox box(this);
        QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
        box.addButton(tr("Nein"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        // Escape or closing the box keeps the project and the window, as the cancel button does.
        box.setEscapeButton(cancel);
        styleCancelButton(cancel);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(tr("Warnung"));
        box.setText(tr("Warnung"));
        box.setInformativeText(text);
        box.setStyleSheet(GUI::ReplaceStyleTokens(QLatin1String(kQuestionSheet)));
        GUI::ExecModal(box);
        const QAbstractButton* clicked = box.clickedButton();
        if (clicked == yes)
            answer = 1;
        else if (clicked == nullptr || clicked == cancel)
            answer = -1;
    }
    else
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), text, tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        answer = box.isYes() ? 1 : 0;
    }
    // "Nein" gives the work up: nothing is left to ask about until the next change.
    if (answer == 0) markWorkUnchanged();
    if (answer != 1) return answer;
    // "Ja" counts only when the project was saved: after a cancelled dialog or a failed save the
    // caller must keep the document, or the unsaved work would be lost.
    return saveProjectChecked() ? 1 : -1;
}
