// The history's "index.ini" and an entry file. The input is both, the index first and the entry
// after a line "%%". Listing the history and writing a new entry end, whatever the index says, and
// the new entry has a number its file name can hold.
#include "fuzz/harness.h"

#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>

void FuzzPrepare()
{
    FuzzMainWindow();
}

std::vector<QByteArray> FuzzSeeds()
{
    HDRMainWindow& window = FuzzMainWindow();
    window.clearHistoryFolder();
    window.setProjectPath(FuzzWrite(QStringLiteral("p.velorinProject"), "x"));
    MP_UI_SetIsProject(1);
    window.addHistoryEntry(true);
    window.addHistoryEntry(true);
    const QString folder = window.historyFolder();
    return {FuzzRead(folder + QStringLiteral("index.ini")) + "\n%%\n" +
            FuzzRead(folder + HDRMainWindow::HistoryEntryFileName(window.readHistoryIndex()))};
}

void FuzzOne(const QByteArray& input)
{
    HDRMainWindow& window = FuzzMainWindow();
    window.setProjectPath(FuzzWrite(QStringLiteral("p.velorinProject"), "x"));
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
