// Job files of the filter plug-in and the hosts' exports ("Data.lif").
#include "fuzz/harness.h"

#include "mainwindow/pluginjob.h"

#include <QFileInfo>

std::vector<QByteArray> FuzzSeeds()
{
    return {
        "<General><SourceApplication>Host</SourceApplication><ImageCount>2</ImageCount>"
        "<ImportPath>C:\\in</ImportPath><ExportPath>C:\\out</ExportPath><PluginType>Filter</PluginType>"
        "<ExportImage>result.ppm</ExportImage><SourcePath>C:\\doc</SourcePath>"
        "<Image0000>a.ppm</Image0000><Image0001>b.ppm</Image0001></General>",
        "<General><ImageCount>1</ImageCount><ImportPath>/tmp/in</ImportPath><SourcePath>NA</SourcePath>"
        "<Image0000>a.tif</Image0000></General>",
    };
}

void FuzzOne(const QByteArray& input)
{
    const QString path = FuzzWrite(QStringLiteral("Data.lif"), input);
    const SPluginJob job = ReadPluginJob(path);
    FuzzCheck(job.imageCount >= 0 && job.imageCount <= kPluginJobMaxImages, "the count is bounded");
    FuzzCheck(job.imagePaths.size() <= job.imageCount, "no more images than the count");
    for (const QString& image : job.imagePaths)
    {
        FuzzCheck(!job.importPath.trimmed().isEmpty() && image.startsWith(job.importPath + QLatin1Char('/')),
                  "every image lies in the import folder");
        FuzzCheck(!image.mid(job.importPath.size()).split(QLatin1Char('/')).contains(QStringLiteral("..")),
                  "no image climbs out of it");
    }
    const QString result = PluginJobResultPath(job, path);
    FuzzCheck(result.isEmpty() || result.startsWith(QFileInfo(path).canonicalPath() + QLatin1Char('/')),
              "the result file lies beside the job");
}
