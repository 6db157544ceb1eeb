/*
 * Runs modal dialogs through one replaceable hook and builds the file dialogs on top of it. The
 * Get functions choose the file and accept modes; RunFileDialog() sets up the dialog, runs it by
 * ExecModal() and hands back the selected files and filter. g_hook is shared by all callers, and
 * SetModalHook() returns the old one so that nested installations can be undone in reverse order.
 */
#include "gui/modalseam.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace GUI
{
namespace
{
ModalHook g_hook;

// Where an open dialog starts: the path itself when it exists, else the nearest folder above it
// that does. Qt would put the missing folder's name into the name field, as a file to open.
QString ExistingStart(const QString& dir)
{
    if (dir.isEmpty() || QFileInfo::exists(dir)) return dir;
    // With only /data present, "/data/gone/a.png" climbs to "/data/gone" and then to "/data"; the
    // path is made absolute first so that the climb ends at the root.
    QString folder = QFileInfo(dir).absoluteFilePath();
    while (!QFileInfo(folder).isDir())
    {
        const QString above = QFileInfo(folder).absolutePath();
        // The root is its own parent; if even that is no folder, such as a missing drive, no start
        // is given.
        if (above == folder) return QString();
        folder = above;
    }
    return folder;
}

// Qt's file dialog, which leaves the question about replacing some files to its caller: asked there
// too, the user would answer twice.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
               std::function<bool(const QString&)> askedByCaller)
        : QFileDialog(parent, caption, dir, filter), m_askedByCaller(std::move(askedByCaller))
    {
    }

protected:
    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        const bool callerAsks = m_askedByCaller && m_askedByCaller(chosen);
        const bool confirms = !testOption(DontConfirmOverwrite);
        // Only this one accept() goes without Qt's question. The option is put back afterwards
        // because accept() can return with the dialog still open, and the next name chosen may be
        // one the caller does not ask about.
        if (callerAsks) setOption(DontConfirmOverwrite, true);
        QFileDialog::accept();
        if (callerAsks) setOption(DontConfirmOverwrite, !confirms);
    }

private:
    const std::function<bool(const QString&)> m_askedByCaller;
};

QStringList RunFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode,
                          QString* selectedFilter = nullptr,
                          const std::function<bool(const QString&)>& askedByCaller = {})
{
    // A save path is kept as given, since it may name a file yet to be created.
    FileDialog dialog(parent, caption, acceptMode == QFileDialog::AcceptOpen ? ExistingStart(dir) : dir,
                      filter, askedByCaller);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    if (acceptMode == QFileDialog::AcceptSave)
    {
        // The dialog shows the type the name will get and follows a change of the type.
        const auto follow = [&dialog](const QString& nameFilter)
        { dialog.setDefaultSuffix(FilterExtensions(nameFilter).value(0)); };
        // filterSelected reports later changes only, so the filter preselected above sets the
        // first suffix here: "Jpeg (*.jpg *.jpeg)" gives "jpg", "All (*)" gives none.
        follow(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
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
    // The qualified call bypasses virtual dispatch: an exec() override that itself calls
    // ExecModal() would otherwise recurse without end.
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
                // click() is synchronous, so the box has already stored its result here.
                return box->result();
            }
        }
    }
    // Reached by dialogs other than message boxes as well.
    messageBox.reject();
    return messageBox.result();
}

QStringList FilterExtensions(const QString& nameFilter)
{
    QStringList extensions;
    // Captures what follows each "*.": "(*.jpg *.jpeg)" gives jpg and jpeg, while "*" and "*.*"
    // give nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    for (auto match = pattern.globalMatch(nameFilter); match.hasNext();)
        extensions << match.next().captured(1);
    return extensions;
}

QString WithFilterExtension(const QString& fileName, const QString& selectedFilter)
{
    const QString extension = FilterExtensions(selectedFilter).value(0);
    if (extension.isEmpty() || fileName.isEmpty()) return fileName;
    // An extension the name already has is not looked at: "a.png" with "(*.jpg)" becomes
    // "a.png.jpg".
    return fileName + QLatin1Char('.') + extension;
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

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter, const std::function<bool(const QString&)>& askedByCaller)
{
    return First(RunFileDialog(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave,
                               selectedFilter, askedByCaller));
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return First(
        RunFileDialog(parent, caption, dir, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen));
}
} // namespace GUI
