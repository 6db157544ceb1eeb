// The program options ("options.ini"): whatever it holds, reading and saving twice writes the same
// text the second time as the first.
#include "fuzz/harness.h"

#include "services/options_model.h"

#include <QFile>

std::vector<QByteArray> FuzzSeeds()
{
    OptionsModel model;
    model.setOpenCLAvailable(true);
    model.setTabDefaults(OptionsModel::AllTabs);
    FuzzCheck(model.apply(), "a seed is written");
    std::vector<QByteArray> seeds{FuzzRead(OptionsModel::filePath())};
    model.update(
        [](OptionValues& v)
        {
            v.luminancePreset = 0;
            v.luminanceR.setValueRel(0.2f);
            v.exportPrefix = QStringLiteral("Out");
            v.gamma = 1.8;
        });
    // This save replaces the file of the first, whose text is already in seeds.
    FuzzCheck(model.apply(), "a seed is written");
    seeds.push_back(FuzzRead(OptionsModel::filePath()));
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    QFile::remove(OptionsModel::filePath());
    QFile file(OptionsModel::filePath());
    FuzzCheck(file.open(QIODevice::WriteOnly) && file.write(input) == input.size(), "options.ini is written");
    // Closing flushes QFile's buffer, so the model reads the whole input.
    file.close();
    OptionsModel model;
    model.setOpenCLAvailable(true);
    model.readOptions();
    // An input whose options cannot be saved ends here; after one good save the second must
    // succeed too.
    if (!model.apply()) return;
    const QByteArray first = FuzzRead(OptionsModel::filePath());
    // A fresh model takes its values from the saved file, not from the first model's memory.
    OptionsModel again;
    again.setOpenCLAvailable(true);
    again.readOptions();
    FuzzCheck(again.apply(), "read options save");
    // The comparison is with the first save, not the input, which that save may rewrite.
    FuzzCheck(FuzzRead(OptionsModel::filePath()) == first, "a second save writes the text of the first");
}
