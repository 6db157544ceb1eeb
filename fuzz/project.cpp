// A project: its file of keys and the data files beside it. The input is the project file, then,
// after a line "%%", the bytes of one data file, which replace the first file of the data folder
// the program wrote for a small photo; after a line "%%<name>" they replace the file of that name
// below the data folder instead, one the program wrote ("SelectivePainter/SelectivePainter.ini").
// Whatever they hold, opening ends; a project that opens has a series of sizes the loader accepts,
// and a refused one leaves no series behind.
#include "fuzz/harness.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <random>

namespace
{
// The data folder of a project the program saved, made once and copied for every input.
const QString& TemplateFolder()
{
    static const QString folder = FuzzSaveSmallProject(QStringLiteral("template"), 3);
    return folder;
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

void FuzzPrepare()
{
    // The template and the first opening of a project (tables and caches made on first use) are
    // work of the harness, not of an input: the fuzzer's time limit counts neither.
    FuzzMainWindow();
    TemplateFolder();
    FuzzOne(FuzzRead(FuzzFolder() + QStringLiteral("template.velorinProject")));
}

std::vector<QByteArray> FuzzSeeds()
{
    const QString folder = TemplateFolder();
    const QByteArray keys = FuzzRead(FuzzFolder() + QStringLiteral("template.velorinProject"));
    const QStringList files = FilesBelow(folder);
    return {keys, keys + "\n%%\n" + (files.isEmpty() ? QByteArray() : FuzzRead(files.first()))};
}

std::vector<QByteArray> FuzzLargeInputs()
{
    // 64 KiB of noise, the same in every run, and the project with a line of 10 MiB.
    std::mt19937 noise(1);
    QByteArray random(64 * 1024, '\0');
    for (char& byte : random)
        byte = char(noise() & 0xFF);
    TemplateFolder();
    QByteArray longLine = FuzzRead(FuzzFolder() + QStringLiteral("template.velorinProject"));
    longLine.replace("[General]\n", "[General]\nNote=" + QByteArray(10 * 1024 * 1024, 'x') + "\n");
    return {random, longLine};
}

void FuzzOne(const QByteArray& input)
{
    const QString folder = TemplateFolder();
    HDRMainWindow& window = FuzzMainWindow();
    qsizetype split = input.indexOf("\n%%");
    const qsizetype nameEnd = split < 0 ? -1 : input.indexOf('\n', split + 3);
    if (nameEnd < 0) split = -1;
    const QString project = FuzzFolder() + QStringLiteral("input.velorinProject");
    const QString data = FuzzFolder() + QStringLiteral("input.velorindata");
    FuzzCopyFolder(folder, data);
    FuzzWrite(QStringLiteral("input.velorinProject"), split < 0 ? input : input.left(split));
    const QStringList files = FilesBelow(data);
    if (split >= 0 && !files.isEmpty())
    {
        // Only a file the program wrote is replaced: a name never leads out of the data folder.
        const QString named =
            data + QLatin1Char('/') + QString::fromUtf8(input.mid(split + 3, nameEnd - split - 3));
        QFile replaced(files.contains(named) ? named : files.first());
        if (replaced.open(QIODevice::WriteOnly | QIODevice::Truncate)) replaced.write(input.mid(nameEnd + 1));
    }

    window.setProjectPath(project);
    if (window.readProject())
    {
        const CExposureSeries* series = window.exposureSeries();
        FuzzCheck(series != nullptr, "an opened project has a series");
        for (int i = 0; i < series->GetCount(); ++i)
        {
            const CExposure* e = series->GetExposure(i);
            FuzzCheck(e->m_iWidth >= 0 && e->m_iHeight >= 0 && e->m_iWidth <= 65535 && e->m_iHeight <= 65535,
                      "an opened exposure has a size the loader accepts");
        }
    }
    window.resetProject();
    FuzzCheck(window.exposureSeries() == nullptr, "a reset leaves no series");
}
