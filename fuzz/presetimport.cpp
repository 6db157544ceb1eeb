// A preset file imported through the presets dock, as the import button does with a chosen file.
// Whatever the file holds, the import adds at most one tile, copies only into the user's preset
// folder, and a tile it adds has loaded.
#include "fuzz/harness.h"

#include "docks/hdrpresetsdock.h"
#include "looks/postprocessing.h"
#include "mainwindow/hdrmainwindow.h"

#include <QDir>
#include <QFile>

namespace
{
QStringList UserPresets()
{
    return QDir(HDRPresetsDockWidget::userPresetFolder()).entryList(QDir::Files);
}
} // namespace

void FuzzPrepare()
{
    FuzzMainWindow();
}

std::vector<QByteArray> FuzzSeeds()
{
    FuzzMainWindow();
    std::vector<QByteArray> seeds;
    for (int n = 0; n < 2; ++n)
    {
        CPostProcessing look;
        SPostProcessingOperator op;
        op.Kernel =
            n == 0 ? QStringLiteral("MP_calcPixelSharpen") : QStringLiteral("MP_calcPixelLocalContrast");
        op.bActive = true;
        SPostProcessingParameter slider;
        slider.pfValues[0] = 0.3f + 0.2f * float(n);
        op.Parameters.append(slider);
        look.m_vOperators.append(op);
        look.SetDisplayName(n == 0 ? QStringLiteral("Eingeführt") : QStringLiteral("Zweiter"));
        look.SetCategory(QStringLiteral("user"));
        const QString path = FuzzFolder() + QStringLiteral("seed.ini");
        FuzzCheck(look.SavePresetTo(path, true), "a seed is written");
        seeds.push_back(FuzzRead(path));
    }
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    HDRPresetsDockWidget* dock = FuzzMainWindow().presetsDock();
    FuzzCheck(dock != nullptr, "the window has a presets dock");
    const QStringList before = UserPresets();
    const int tiles = int(dock->presetGroupBoxes().size());
    dock->importPresetFiles({FuzzWrite(QStringLiteral("import.ini"), input)});
    const int added = int(dock->presetGroupBoxes().size()) - tiles;
    FuzzCheck(added == 0 || added == 1, "an import adds at most one tile");
    const QStringList after = UserPresets();
    FuzzCheck(after.size() - before.size() == added, "a tile is added exactly when a file is copied");
    if (added == 1)
    {
        const HDRPresetGroupBox* tile = dock->presetGroupBoxes().last();
        FuzzCheck(tile->postProcessing()->GetFilePath().startsWith(HDRPresetsDockWidget::userPresetFolder()),
                  "the copy lies in the user's preset folder");
        // The next input starts from the same presets.
        for (const QString& name : after)
            if (!before.contains(name)) QFile::remove(HDRPresetsDockWidget::userPresetFolder() + name);
        dock->reloadAllPresets();
    }
}
