#pragma once

// Shared by the image writer's tests: synthetic pictures, reading files back, outside tools and an
// options store of the test's own.
#include "document/cropdata.h"
#include "document/imagefile.h"
#include "document/imagewriter.h"
#include "engine/core/settings.h"
#include "services/options_model.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class CExposureSeries;

namespace ImageWriterTest
{
using Pixels = std::vector<std::uint16_t>;

// A smooth w × h picture whose rows and channels differ, so a flipped row or swapped channel shows.
inline Pixels Gradient(int w, int h)
{
    Pixels p(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); ++i)
    {
        const std::size_t pixel = i / 3, x = pixel % std::size_t(w), y = pixel / std::size_t(w);
        p[i] = std::uint16_t((x * 300 + y * 600 + (i % 3) * 700 + 0x12FF) % 65536);
    }
    return p;
}

inline Pixels Flat(int w, int h, std::uint16_t value)
{
    return Pixels(std::size_t(w) * h * 3, value);
}

inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct SLoaded
{
    FIBITMAP* bitmap = nullptr;
    ~SLoaded()
    {
        if (bitmap) FreeImage_Unload(bitmap);
    }
    unsigned width() const { return FreeImage_GetWidth(bitmap); }
    unsigned height() const { return FreeImage_GetHeight(bitmap); }
    // Sample c of pixel (x, y), top row first, on the scale of the file's own samples.
    double Sample(int x, int y, int c) const
    {
        const BYTE* line = FreeImage_GetScanLine(bitmap, int(height()) - 1 - y);
        switch (FreeImage_GetImageType(bitmap))
        {
        case FIT_RGB16:
            return reinterpret_cast<const std::uint16_t*>(line)[3 * x + c];
        case FIT_RGBA16:
            return reinterpret_cast<const std::uint16_t*>(line)[4 * x + c];
        case FIT_RGBF:
            return reinterpret_cast<const float*>(line)[3 * x + c];
        case FIT_RGBAF:
            return reinterpret_cast<const float*>(line)[4 * x + c];
        default:
        {
            const int bytes = int(FreeImage_GetBPP(bitmap)) / 8;
            static const int order[] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE, FI_RGBA_ALPHA};
            return line[bytes * x + order[c]];
        }
        }
    }
};

inline void Load(SLoaded& loaded, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    ASSERT_NE(format, FIF_UNKNOWN) << path.toStdString();
    // As the program reads it: FreeImage alone turns a PFM upside down.
    loaded.bitmap = LoadFiBitmapU(format, path, 0);
    ASSERT_NE(loaded.bitmap, nullptr) << path.toStdString();
}

// Installs an options store with the given changes for the lifetime of the object.
class ScopedOptions
{
public:
    explicit ScopedOptions(const std::function<void(OptionValues&)>& change = {})
    {
        m_options.setTabDefaults(OptionsModel::AllTabs);
        if (change) m_options.update(change);
        SetCurrentOptions(&m_options);
    }
    ~ScopedOptions() { SetCurrentOptions(nullptr); }

private:
    OptionsModel m_options;
};

class ImageWriter : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_SetGamma(2.2f); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    bool Write(const QString& name, const Pixels& pixels, int w, int h, const SCropData* crop = nullptr,
               const QString& metadataSource = QString(), const CExposureSeries* series = nullptr,
               int quality = 100)
    {
        return CImageWriter::writeImageFile(Path(name), pixels.data(), quality, false, nullptr, w, h,
                                            metadataSource, crop, series);
    }
    // The samples of a 16-bit file, top row first.
    Pixels Read16(const QString& name)
    {
        SLoaded loaded;
        Load(loaded, Path(name));
        Pixels p;
        if (!loaded.bitmap) return p;
        for (unsigned y = 0; y < loaded.height(); ++y)
            for (unsigned x = 0; x < loaded.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    p.push_back(std::uint16_t(loaded.Sample(int(x), int(y), c)));
        return p;
    }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

class CropAndCaption : public ImageWriter
{
protected:
    // Writes through a 16-bit file so that every sample comes back unchanged.
    Pixels WriteCropped(const Pixels& source, int w, int h, const SCropData& crop, int* outW = nullptr,
                        int* outH = nullptr)
    {
        EXPECT_TRUE(Write("crop.ppm", source, w, h, &crop));
        SLoaded loaded;
        Load(loaded, Path("crop.ppm"));
        if (outW) *outW = int(loaded.width());
        if (outH) *outH = int(loaded.height());
        return Read16("crop.ppm");
    }
};

} // namespace ImageWriterTest
