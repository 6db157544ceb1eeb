// The history's "index.ini" and an entry file. The input is both, the index first and the entry
// after a line "%%", which is entry number 7; "%SCRATCH%" stands for the scratch folder. Listing the
// history and writing a new entry end, whatever the index says, and the new entry has a number its
// file name can hold.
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
    FuzzWrite(QStringLiteral("a.jpg"), "a");
    FuzzWrite(QStringLiteral("b.jpg"), "b");
    // The input's entry is number 7: with the index at 7 or above it is listed. A project entry
    // (the new entry repeats it, so it goes as a duplicate), an entry of two images, one whose
    // count runs far past its keys, one naming a file that is not there, and one of another
    // program of the family.
    const QByteArray index = "[General]\nIndex=7\n\n%%\n[General]\nProductFamily=7\n";
    return {
        FuzzRead(folder + QStringLiteral("index.ini")) + "\n%%\n" +
            FuzzRead(folder + HDRMainWindow::HistoryEntryFileName(window.readHistoryIndex())),
        index + "IsProject=true\nProjectPath=%SCRATCH%p.velorinProject\nDate=Monday\nTime=12:00\n",
        index + "IsProject=false\nImages=2\nImagePath_00000=%SCRATCH%a.jpg\nImagePath_00001=%SCRATCH%b.jpg\n"
                "Width=24\nHeight=16\nCameraData=Maker\nNumberOfDay=2461405\n",
        index + "IsProject=false\nImages=2147483647\nImagePath_00000=%SCRATCH%a.jpg\n",
        index + "IsProject=false\nImages=1\nImagePath_00000=%SCRATCH%missing.jpg\n",
        "[General]\nIndex=999999999\n\n%%\n[General]\nProductFamily=6\nIsProject=true\n"
        "ProjectPath=%SCRATCH%p.velorinProject\n",
    };
}

void FuzzOne(const QByteArray& input)
{
    HDRMainWindow& window = FuzzMainWindow();
    window.setProjectPath(FuzzWrite(QStringLiteral("p.velorinProject"), "x"));
    QByteArray text = input;
    text.replace("%SCRATCH%", QFile::encodeName(FuzzFolder()));
    const qsizetype split = text.indexOf("\n%%\n");
    const QString folder = window.historyFolder();
    window.clearHistoryFolder();
    QDir().mkpath(folder);
    QFile index(folder + QStringLiteral("index.ini"));
    if (index.open(QIODevice::WriteOnly)) index.write(split < 0 ? text : text.left(split));
    index.close();
    QFile entry(folder + HDRMainWindow::HistoryEntryFileName(7));
    if (entry.open(QIODevice::WriteOnly)) entry.write(split < 0 ? QByteArray() : text.mid(split + 4));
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
