#include "mainwindow/pluginjob.h"

#include "helper/inputfiles.h"
#include "helper/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <iostream>

namespace
{
// The XML reader has decoded the entities: its text is the value. A second decoding pass would
// turn an escaped "<" or "&" of a folder name into markup and change the path.
QString PlainValue(QXmlStreamReader& reader)
{
    QString plain = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return plain;
}

// Image names are bare file names in ImportPath, never a way out of it: a folder part could be
// a link leading anywhere. PlainValue has turned "\" into "/" already; ":" names a drive.
bool IsInsideName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && name != QLatin1String("..") && name != QLatin1String(".") &&
           !name.contains(QLatin1Char(':'));
}

SPluginJob Refused(SPluginJob job, EPluginJobRefusal refusal, const QString& path)
{
    job.refusal = refusal;
    job.refusedPath = path;
    job.imagePaths.clear();
    return job;
}

// Why an entry of the exchange folder is not a regular file of its own; None for such a file and for
// a name with nothing behind it (whose load says so).
EPluginJobRefusal EntryRefusal(const QString& path)
{
    if (IsLink(path)) return EPluginJobRefusal::Linked;
    switch (InspectInputFile(path))
    {
    case InputFileState::Folder:
        return EPluginJobRefusal::Folder;
    case InputFileState::NotAFile:
        return EPluginJobRefusal::NotAFile;
    default:
        return EPluginJobRefusal::None;
    }
}
} // namespace

SPluginJob ReadPluginJob(const QString& jobFilePath)
{
    SPluginJob job;
    // Opening a FIFO would wait for a writer for good.
    if (const EPluginJobRefusal refusal = EntryRefusal(jobFilePath); refusal != EPluginJobRefusal::None)
        return Refused(job, refusal, jobFilePath);
    QFile file(jobFilePath);
    if (!file.open(QIODevice::ReadOnly)) return job;
    const QByteArray bytes = file.readAll();
    // A name in another encoding would be looked for under other characters and reported missing.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return Refused(job, EPluginJobRefusal::NotUtf8, jobFilePath);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    static const QRegularExpression imageName(QStringLiteral("^Image(\\d{4})$"));
    // Every element is read before any is applied: an image that came before ImportPath, or a
    // second ImageCount, must not decide where an image is or how many are taken.
    QMap<int, QString> imageNames;
    bool countSeen = false;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid)
        {
            std::cout << "Invalid token found" << std::endl;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = reader.name().toString();
        if (name == QLatin1String("SourceApplication"))
            job.sourceApplication = PlainValue(reader);
        else if (name == QLatin1String("ImageCount"))
        {
            const int count = std::clamp(PlainValue(reader).trimmed().toInt(), 0, kPluginJobMaxImages);
            if (!countSeen) job.imageCount = count;
            countSeen = true;
        }
        else if (name == QLatin1String("ImportPath"))
            job.importPath = PlainValue(reader);
        else if (name == QLatin1String("ExportPath"))
            job.exportPath = PlainValue(reader);
        else if (name == QLatin1String("PluginType"))
            job.pluginType = PlainValue(reader);
        else if (name == QLatin1String("ExportImage"))
            job.exportImage = PlainValue(reader);
        else if (name == QLatin1String("SourcePath"))
        {
            const QString value = PlainValue(reader);
            job.sourcePath = value == QLatin1String("NA") ? QString() : value + QLatin1Char('/');
        }
        else if (const QRegularExpressionMatch match = imageName.match(name); match.hasMatch())
            imageNames.insert(match.captured(1).toInt(), PlainValue(reader));
    }
    // Without a folder to join to, an image name would become a path of its own.
    if (job.importPath.trimmed().isEmpty()) return job;
    // The module writes the images beside the job file and names that folder; any other folder
    // would let a job open whatever file it names.
    const QString jobFolder = QFileInfo(jobFilePath).absolutePath();
    const QFileInfo importFolder(job.importPath);
    if (!IsOwnFolder(job.importPath) ||
        importFolder.canonicalFilePath() != QFileInfo(jobFolder).canonicalFilePath())
        return Refused(job, EPluginJobRefusal::ImportElsewhere, job.importPath);
    // The number comes from the element's name; ImageCount only bounds it.
    for (auto it = imageNames.cbegin(); it != imageNames.cend(); ++it)
    {
        if (it.key() >= job.imageCount || it.value().isEmpty()) continue;
        // A name that is a path of its own refuses the job as a folder elsewhere does; left out, it
        // would leave the user with the other images or none without a word.
        if (!IsInsideName(it.value())) return Refused(job, EPluginJobRefusal::FolderInName, it.value());
        const QString path = job.importPath + QLatin1Char('/') + it.value();
        if (const EPluginJobRefusal refusal = EntryRefusal(path); refusal != EPluginJobRefusal::None)
            return Refused(job, refusal, path);
        job.imagePaths.append(path);
    }
    return job;
}

QString PluginJobResultPath(const SPluginJob& job, const QString& jobFilePath)
{
    const QString& name = job.exportImage;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        !(name.endsWith(QLatin1String(".ppm")) || name.endsWith(QLatin1String(".pfm"))) || name.size() <= 4)
        return QString();
    const QFileInfo jobFolder(QFileInfo(jobFilePath).absolutePath());
    const QFileInfo exportFolder(job.exportPath);
    if (job.exportPath.isEmpty() || !exportFolder.isDir()) return QString();
    if (exportFolder.canonicalFilePath() != jobFolder.canonicalFilePath()) return QString();
    return exportFolder.canonicalFilePath() + QLatin1Char('/') + name;
}
