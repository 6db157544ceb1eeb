// Job files of the filter plug-in and the hosts' exports ("Data.lif"). "%EXCHANGE%" in an input
// stands for the job's own folder, which a job must name to open anything.
#include "fuzz/harness.h"

#include "helper/ownfiles.h"
#include "mainwindow/pluginjob.h"

#include <QDir>
#include <QFileInfo>

std::vector<QByteArray> FuzzSeeds()
{
    // The first two seeds name fixed folders; the third names the job's own through %EXCHANGE%, so
    // its image can reach the folder and link checks in FuzzOne.
    return {
        "<General><SourceApplication>Host</SourceApplication><ImageCount>2</ImageCount>"
        "<ImportPath>C:\\in</ImportPath><ExportPath>C:\\out</ExportPath><PluginType>Filter</PluginType>"
        "<ExportImage>result.ppm</ExportImage><SourcePath>C:\\doc</SourcePath>"
        "<Image0000>a.ppm</Image0000><Image0001>b.ppm</Image0001></General>",
        "<General><ImageCount>1</ImageCount><ImportPath>/tmp/in</ImportPath><SourcePath>NA</SourcePath>"
        "<Image0000>a.tif</Image0000></General>",
        "<?xml version=\"1.0\"?>\r\n<General>\r\n<SourceApplication>Photoshop</SourceApplication>\r\n"
        "<PluginType>FILTER</PluginType>\r\n<ImageCount>1</ImageCount>\r\n<ImportPath>%EXCHANGE%</"
        "ImportPath>\r\n"
        "<SourcePath>NA</SourcePath>\r\n<ImageList>\r\n<Image0000>in.ppm</Image0000>\r\n</ImageList>\r\n"
        "<ExportPath>%EXCHANGE%</ExportPath>\r\n<ExportImage>out.ppm</ExportImage>\r\n</General>\r\n",
    };
}

void FuzzOne(const QByteArray& input)
{
    const QString folder = QDir::cleanPath(FuzzFolder());
    QByteArray text = input;
    // The placeholder is filled in before the write, so the reader meets a real path in the
    // file-name encoding.
    text.replace("%EXCHANGE%", QFile::encodeName(folder));
    const QString path = FuzzWrite(QStringLiteral("Data.lif"), text);
    const SPluginJob job = ReadPluginJob(path);
    FuzzCheck(job.imageCount >= 0 && job.imageCount <= kPluginJobMaxImages, "the count is bounded");
    // The count is an upper limit: a job stating 2 images may yield 0, 1 or 2 paths.
    FuzzCheck(job.imagePaths.size() <= job.imageCount, "no more images than the count");
    FuzzCheck(job.refusal == EPluginJobRefusal::None || job.imagePaths.isEmpty(),
              "a refused job opens nothing");
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    for (const QString& image : job.imagePaths)
    {
        // The parent folder is resolved, not the image, because canonicalFilePath is empty for a
        // file that does not exist.
        FuzzCheck(QFileInfo(QFileInfo(image).absolutePath()).canonicalFilePath() == canonical,
                  "every image lies in the job's own folder");
        // The folder check leaves the image's own name unresolved, so a link lying inside the
        // folder would pass it.
        FuzzCheck(!IsLink(image), "no image is a link");
    }
    const QString result = PluginJobResultPath(job, path);
    // The added slash keeps a sibling out: with the job in /a/job, /a/job2/out.ppm does not match.
    // An empty path passes.
    FuzzCheck(result.isEmpty() || result.startsWith(QFileInfo(path).canonicalPath() + QLatin1Char('/')),
              "the result file lies beside the job");
}
