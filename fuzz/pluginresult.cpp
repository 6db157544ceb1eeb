// The filter module's reading of the result file the program sends back (PPM or PFM) into the
// host's image. The first byte picks the host's image kind; the rest is the result file. Whatever
// the file holds, the module writes only into the host's own rows and answers with a code.
#include "fuzz/harness.h"

#include "devtools/filterhost/imagehost.h"
#include "plugin/transfer.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace
{
struct SKind
{
    FilterImageMode mode;
    int depth;
    int planes;
};
constexpr SKind kKinds[] = {{filterModeRGB48, 16, 3},    {filterModeRGB, 8, 3},    {filterModeGrey16, 16, 1},
                            {filterModeGreyScale, 8, 1}, {filterModeRGB96, 32, 3}, {filterModeGrey32, 32, 1}};
constexpr int kWidth = 5;
constexpr int kHeight = 3;

// The file the module exports for the kind: what a result of the program looks like.
QByteArray Exported(const SKind& kind)
{
    FilterHostTool::ImageHost host(kind.mode, kind.depth, kind.planes, kWidth, kHeight);
    for (std::size_t i = 0; i < host.Input().size(); ++i)
        host.Input()[i] = std::uint8_t(i * 29);
    FilterPlugin::SPluginData data;
    data.filterRecord = &host.Record();
    const QString path = FuzzFolder() + QStringLiteral("export");
    host.Begin();
    data.exportFile = ::open(QFile::encodeName(path).constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    FilterPlugin::ExportImageToFile(&data);
    ::close(data.exportFile);
    data.exportFile = -1;
    host.End();
    FilterPlugin::DeleteConverter(&data);
    return FuzzRead(path);
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    std::vector<QByteArray> seeds;
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
        seeds.push_back(QByteArray(1, char(k)) + Exported(kKinds[k]));
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    if (input.isEmpty()) return;
    const SKind& kind = kKinds[std::uint8_t(input[0]) % std::size(kKinds)];
    FilterHostTool::ImageHost host(kind.mode, kind.depth, kind.planes, kWidth, kHeight);
    FilterPlugin::SPluginData data;
    data.filterRecord = &host.Record();
    const QString path = FuzzWrite(QStringLiteral("result"), input.mid(1));
    host.Begin();
    data.resultFile = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    FuzzCheck(data.resultFile >= 0, "the result file opens");
    const std::int16_t code = FilterPlugin::ImportResultFromFile(&data);
    ::close(data.resultFile);
    data.resultFile = -1;
    host.End();
    FilterPlugin::DeleteConverter(&data);
    FuzzCheck(code <= 0, "the import answers with success or an error code");
    FuzzCheck(host.Output().size() == std::size_t(kWidth) * kHeight * kind.planes * (kind.depth / 8),
              "the host's image keeps its size");
}
