// JPEG files with EXIF blocks: what the check calls damaged is cut out, and the rest is sound.
#include "fuzz/harness.h"

#include "document/exposure.h"
#include "document/jpegexif.h"

#include <FreeImage.h>

#include <QFile>
#include <QMap>

std::vector<QByteArray> FuzzSeeds()
{
    FIBITMAP* bitmap = FreeImage_Allocate(16, 16, 24);
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Make");
    FreeImage_SetTagID(tag, 0x010F);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, 6);
    FreeImage_SetTagLength(tag, 6);
    FreeImage_SetTagValue(tag, "Maker");
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", tag);
    FreeImage_DeleteTag(tag);
    const QString path = FuzzFolder() + QStringLiteral("seed.jpg");
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return {FuzzRead(path)};
}

void FuzzOne(const QByteArray& input)
{
    if (!JpegExifIsSound(input))
        FuzzCheck(JpegExifIsSound(JpegWithoutExif(input)), "a damaged block is cut out");
    CExposure exposure;
    exposure.m_sFilePath = FuzzWrite(QStringLiteral("input.jpg"), input);
    QMap<int, QString> text, html;
    exposure.GetExif(text, html);
}
