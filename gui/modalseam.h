#pragma once

// The one seam through which tests answer modal boxes without showing them.
//
// Every modal run of the library's boxes goes through GUI::ExecModal(): HDRMessageBox::exec(),
// HDRInputDialog::exec(), HDRInfoDialog::exec(), GUI::CDialog::exec() (and so CDialog::Show(),
// SecurityQuery() and ShowInformationBox()), and the file dialogs of GUI::GetOpenFileName(),
// GUI::GetOpenFileNames(), GUI::GetSaveFileName() and GUI::GetExistingDirectory().
//
// Without a hook, ExecModal runs the dialog's own exec(). With a hook installed, it hands the dialog
// to the hook instead; the hook answers it as a user would and returns the dialog code that exec()
// would have returned. The dialog is not shown unless the hook shows it. Examples:
//
//   GUI::ScopedModalHook answer([](QDialog& box) { return GUI::ClickMessageBoxButton(box,
//   QMessageBox::YesRole); }); GUI::ScopedModalHook answer([](QDialog& d) {
//       auto& input = static_cast<QInputDialog&>(d);   // answer an input box
//       input.setTextValue("Name");
//       input.accept();
//       return input.result();
//   });
//   GUI::ScopedModalHook answer([](QDialog& d) {       // answer a file dialog
//       static_cast<QFileDialog&>(d).selectFile("/tmp/a.png");
//       return int(QDialog::Accepted);
//   });
//
// Windows of their own that run modally should use GUI::ExecModal(dialog) (or derive from one of the
// bases above) so that tests can answer them too. The hook is process-wide and used on the GUI thread.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace GUI
{
using ModalHook = std::function<int(QDialog&)>;

// Installs (or, with an empty function, removes) the hook; returns the previous one.
ModalHook SetModalHook(ModalHook hook);

// Installs a hook for its lifetime and restores the previous one afterwards.
class ScopedModalHook
{
public:
    explicit ScopedModalHook(ModalHook hook) : m_previous(SetModalHook(std::move(hook))) {}
    ~ScopedModalHook() { SetModalHook(std::move(m_previous)); }
    ScopedModalHook(const ScopedModalHook&) = delete;
    ScopedModalHook& operator=(const ScopedModalHook&) = delete;

private:
    ModalHook m_previous;
};

// Runs the dialog modally, or hands it to the hook. runExec is the dialog's own modal run (classes
// that override exec() pass their base's exec); without it QDialog::exec() runs.
int ExecModal(QDialog& dialog, const std::function<int()>& runExec = {});

// For hooks: clicks the first button of the message box with the given role; without one the box
// is rejected (like Escape). Returns the box's result afterwards.
int ClickMessageBoxButton(QDialog& messageBox, QMessageBox::ButtonRole role);

// File dialogs through the seam (Qt's own dialog, so a hook can answer it). Empty when cancelled.
// selectedFilter, when given, preselects that filter and receives the one left selected, also when
// the dialog was cancelled.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                        const QString& filter = QString(), QString* selectedFilter = nullptr);
QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir = QString(),
                             const QString& filter = QString(), QString* selectedFilter = nullptr);
// The extensions of a name filter such as "Jpeg 8-Bit (*.jpg *.jpeg)", without the dots.
QStringList FilterExtensions(const QString& nameFilter);
// fileName with the first extension of the name filter (such as "Jpeg 8-Bit (*.jpg)") appended;
// unchanged when the filter names none. Save dialogs append it themselves to a name without any
// extension and follow a change of the filter; callers whose writers refuse other extensions
// append it to those too.
QString WithFilterExtension(const QString& fileName, const QString& selectedFilter);
// askedByCaller: true for a chosen name whose replacement the caller asks about itself once the
// dialog has closed; the dialog does not ask about it first. Without it the dialog asks about every
// name that exists.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                        const QString& filter = QString(), QString* selectedFilter = nullptr,
                        const std::function<bool(const QString& chosen)>& askedByCaller = {});
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir = QString());
} // namespace GUI
