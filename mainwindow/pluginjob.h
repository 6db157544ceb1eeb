#pragma once

#include <QString>
#include <QStringList>

// Why a job is refused as a whole. The job and its images come from another program: the images
// must be regular files of the job's own exchange folder, the folder that holds the job file.
enum class EPluginJobRefusal
{
    None,
    NotUtf8,         // the job file is not UTF-8, so its names cannot be read as written
    ImportElsewhere, // ImportPath is not the folder of the job file
    Linked,          // the job file or one of its images is a link
    Folder,          // the job file or one of its images is a folder
    NotAFile,        // the job file or one of its images is a FIFO, a device or a socket
    FolderInName,    // an image name is a path of its own ("/", "\", "..", absolute), not a bare name
};

// A job file ("Data.lif") of the filter plug-in or a host's export: which images to open and, for
// the filter plug-in, where the result is expected.
struct SPluginJob
{
    EPluginJobRefusal refusal = EPluginJobRefusal::None;
    // The path the refusal is about: the job file, ImportPath, the image that is no regular file or
    // the image name as the job writes it.
    QString refusedPath;
    QString sourceApplication;
    int imageCount = 1;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    // The host document's folder with a trailing "/"; empty for "NA".
    QString sourcePath;
    // ImportPath + "/" + the name of each image element, in the order of their numbers; empty for a
    // refused job.
    QStringList imagePaths;
};

// Reads the job; a file that cannot be opened or parsed gives the defaults (no images). Every
// value has "\" turned into "/", the job's own separator. Image names are bare file names; a name
// with a folder in it refuses the job.
SPluginJob ReadPluginJob(const QString& jobFilePath);

// The result file a filter job may ask for: a bare name ending in ".ppm" or ".pfm" inside the job
// file's own folder. Anything else could make the program write wherever the job file says, so it
// is refused: empty.
QString PluginJobResultPath(const SPluginJob& job, const QString& jobFilePath);

// The highest image number a job may name.
constexpr int kPluginJobMaxImages = 10000;
