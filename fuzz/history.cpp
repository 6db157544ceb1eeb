// The history's "index.ini" and an entry file. The input is both, the index first and the entry
// after a line "%%". Listing the history and writing a new entry end, whatever the index says, and
// the new entry has a number its file name can hold.
#include "fuzz/harness.h"

#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "tools/options_window.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace
{
HDRMainWindow& Window()
{
    // Kept to the end of the process, like the application it belongs to.
    static HDRMainWindow* const window = []
    {
        auto* made = new HDRMainWindow(-1, QString(), QStringLiteral("Fuzz system"));
        made->optionsWindow()->options().update(
            [](OptionValues& v)
            {
                v.progressBar = 0;
                v.autoSafeBox = false;
            });
        made->setProjectPath(FuzzWrite(QStringLiteral("p.velorinProject"), "x"));
        return made;
    }();
    return *window;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    HDRMainWindow& window = Window();
    window.clearHistoryFolder();
    MP_UI_SetIsProject(1);
    window.addHistoryEntry(true);
    window.addHistoryEntry(true);
    const QString folder = window.historyFolder();
    return {FuzzRead(folder + QStringLiteral("index.ini")) + "\n%%\n" +
            FuzzRead(folder + HDRMainWindow::HistoryEntryFileName(window.readHistoryIndex()))};
}

void FuzzOne(const QByteArray& input)
{
    HDRMainWindow& window = Window();
    const qsizetype split = input.indexOf("\n%%\n");
    const QString folder = window.historyFolder();
    window.clearHistoryFolder();
    QDir().mkpath(folder);
    QFile index(folder + QStringLiteral("index.ini"));
    if (index.open(QIODevice::WriteOnly)) index.write(split < 0 ? input : input.left(split));
    index.close();
    QFile entry(folder + HDRMainWindow::HistoryEntryFileName(7));
    if (entry.open(QIODevice::WriteOnly)) entry.write(split < 0 ? QByteArray() : input.mid(split + 4));
    entry.close();

    QStringList projects, images;
    window.CreateHistoryLists(&projects, &images, true, true, false);
    for (const QString& path : projects + images)
        HDRMainWindow::readHistoryImagePaths(path);
    MP_UI_SetIsProject(1);
    window.addHistoryEntry(true);
    const int n = window.readHistoryIndex();
    FuzzCheck(n >= 1 && n <= HDRMainWindow::kHistoryHighestNumber, "the new entry has a nine-digit number");
    FuzzCheck(QFile::exists(folder + HDRMainWindow::HistoryEntryFileName(n)), "the new entry is written");
}
