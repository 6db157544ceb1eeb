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
                          QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (ExecModal(dialog) != QDialog::Accepted) return {};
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

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return First(
        RunFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen));
}

QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                             const QString& filter)
{
    return RunFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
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
