#include "gui/modalseam.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>

namespace GUI
{
namespace
{
ModalHook g_hook;

QStringList RunFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode,
                          QString* selectedFilter = nullptr)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    const bool accepted = ExecModal(dialog) == QDialog::Accepted;
    // The filter the user left selected counts also when the dialog was cancelled.
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    if (!accepted) return {};
    return dialog.selectedFiles();
}

QString First(const QStringList& list)
{
    return list.isEmpty() ? QString() : list.first();
}
} // namespace

ModalHook SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}

int ExecModal(QDialog& dialog, const std::function<int()>& runExec)
{
    if (g_hook)
    {
        // Copy: a hook may install another hook while it answers.
        const ModalHook hook = g_hook;
        return hook(dialog);
    }
    return runExec ? runExec() : dialog.QDialog::exec();
}

int ClickMessageBoxButton(QDialog& messageBox, QMessageBox::ButtonRole role)
{
    if (auto* box = qobject_cast<QMessageBox*>(&messageBox))
    {
        for (QAbstractButton* button : box->buttons())
        {
            if (box->buttonRole(button) == role)
            {
                button->click();
                return box->result();
            }
        }
    }
    messageBox.reject();
    return messageBox.result();
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter)
{
    return First(RunFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFile,
                               QFileDialog::AcceptOpen, selectedFilter));
}

QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                             const QString& filter, QString* selectedFilter)
{
    return RunFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen,
                         selectedFilter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return First(RunFileDialog(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave));
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return First(
        RunFileDialog(parent, caption, dir, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen));
}
} // namespace GUI
