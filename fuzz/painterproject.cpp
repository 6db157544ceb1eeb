// The selective painter's project data: "SelectivePainter/SelectivePainter.ini" in a project's data
// folder and, after a line "%%", the bytes of its first standard mask file. They replace what the
// program wrote for a small photo; whatever they hold, the painter's reading ends and the project
// stays open.
#include "fuzz/harness.h"

#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/params.h"
#include "tools/selectivepainter/selectivepainter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>

namespace
{
constexpr int kWidth = kFuzzPhotoWidth;
constexpr int kHeight = kFuzzPhotoHeight;

QString PainterFolder(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/SelectivePainter");
}

QString MaskFile(const QString& dataFolder)
{
    return MakeBufferFileName(PainterFolder(dataFolder), QStringLiteral("StandardMask"), 0);
}

// The data folder of a project the program saved, made once and copied for every input.
const QString& TemplateFolder()
{
    static const QString folder = FuzzSaveSmallProject(QStringLiteral("painter"), 0);
    return folder;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheck(false, "a project file is written");
}
} // namespace

// The template project stays open: each input is read by the painter alone, against the photo of
// the open project, as opening a project has it read.
void FuzzPrepare()
{
    HDRMainWindow& window = FuzzMainWindow();
    TemplateFolder();
    window.setProjectPath(FuzzFolder() + QStringLiteral("painter.velorinProject"));
    FuzzCheck(window.readProject(), "the template project opens");
}

std::vector<QByteArray> FuzzSeeds()
{
    const QString folder = TemplateFolder();
    const QByteArray written = FuzzRead(PainterFolder(folder) + QStringLiteral("/SelectivePainter.ini"));
    // One occupied standard mask of the photo's size, as the painter stores it.
    const QString path = FuzzFolder() + QStringLiteral("seed.ini");
    QFile::remove(path);
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("VersionMajor"), 2);
        ini.setValue(QStringLiteral("VersionMinor"), 0);
        ini.setValue(QStringLiteral("MaskResolution"), QSize(kWidth, kHeight));
        SSePa_MaskBufferParam mask(13, 0);
        mask.bOccupied = true;
        if (mask.BeginSettingsGroup(ini))
        {
            mask.SaveData(ini);
            ini.endGroup();
        }
    }
    QByteArray samples(kWidth * kHeight * 2, '\0');
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = char(i * 13);
    if (MP_UI_GetFileCompression() != 0) samples = qCompress(samples, MP_UI_GetCompressionLevel());
    return {written, FuzzRead(path) + "\n%%\n" + samples,
            "[General]\nVersionMajor=2\nMaskResolution=@Size(24 16)\n"};
}

void FuzzOne(const QByteArray& input)
{
    const QString folder = TemplateFolder();
    HDRMainWindow& window = FuzzMainWindow();
    const qsizetype split = input.indexOf("\n%%\n");
    const QString data = FuzzFolder() + QStringLiteral("input.velorindata");
    FuzzCopyFolder(folder, data);
    WriteFile(PainterFolder(data) + QStringLiteral("/SelectivePainter.ini"),
              split < 0 ? input : input.left(split));
    if (split >= 0) WriteFile(MaskFile(data), input.mid(split + 4));
    CSelectivePainter* painter = window.selectivePainter();
    FuzzCheck(painter != nullptr, "the window has its painter");
    try
    {
        painter->LoadProject(nullptr, data);
    }
    catch (const CProjectRefused&)
    {
        // A refused ini is the project reader's to tell; the painter has made nothing for it.
        FuzzCheck(!painter->GetMaskContainer()->IsCreated(), "a refused ini leaves no masks");
    }
    FuzzCheck(window.exposureSeries() && window.exposureSeries()->GetCount() == 1,
              "the open project keeps its one photo");
}
