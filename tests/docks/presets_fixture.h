#pragma once

// The presets dock's test fixture: a program folder with factory presets, a user folder with user
// presets, a stand-in for the engine and an optional loaded image.

#include "docks/hdrpresetsdock.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "looks/lookassistants.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
// The effects the post-processing dock knows: all but one, so a preset can fail to load.
class KnownEffects : public ILookAssistants
{
public:
    KnownEffects() { SetLookAssistants(this); }
    ~KnownEffects() override { SetLookAssistants(nullptr); }
    bool hasKernel(const QString& kernel) const override { return kernel != "MP_calcPixelUnknown"; }
};

// Stands in for the engine: tile pictures are drawn without running effects.
class NoEffects : public ILookRunner
{
public:
    NoEffects() { SetLookRunner(this); }
    ~NoEffects() override { SetLookRunner(nullptr); }
    int CalcPixel(const char*, int, int, std::uint16_t*, Params*, int, float, float, bool, bool) override
    {
        return 0;
    }
    int CalcPixelFrom(const char*, int, int, const std::uint16_t*, std::uint16_t*, Params*, int, float, float,
                      bool, bool) override
    {
        return 0;
    }
};

struct ScopedWorkingFolder
{
    explicit ScopedWorkingFolder(const QString& folder) : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(previous); }
    QString previous;
};

void WritePreset(const QString& path, const QString& category, const QString& name, std::uint32_t stamp,
                 const QString& tag = QString(), const char* kernel = "MP_calcPixelExposureValue")
{
    CPostProcessing look;
    look.SetFilePath(path);
    look.SetCategory(category);
    look.SetDisplayName(name);
    look.SetSearchTag(tag);
    look.m_uiTimeStamp = stamp;
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    SPostProcessingParameter entry;
    entry.pfValues[0] = 0.6f;
    op.Parameters.append(entry);
    look.m_vOperators.append(op);
    ASSERT_TRUE(look.SavePreset(false)) << path.toStdString();
}

QString UserFolder()
{
    return HDRPresetsDockWidget::userPresetFolder();
}

// A program folder with three factory presets and a user folder with two user presets, the second
// of which names an effect the program lacks. Tile order: Alpha, Beta, Gamma (factory), Mine, Broken.
class PresetsDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(program.path()).mkpath("settings");
        ASSERT_TRUE(Platform::EnsureUserFolder());
        WritePreset(Factory("a"), "natural", "Alpha", 100, "Sky, Blue water");
        WritePreset(Factory("b"), "landscape", "Beta", 101, "Sky");
        WritePreset(Factory("c"), "natural", "Gamma", 102);
        WritePreset(User(0), "user", "Mine", 200);
        WritePreset(User(1), "user", "Broken", 201, QString(), "MP_calcPixelUnknown");
    }
    void TearDown() override { delete g_pCurrentExposureSeries; }

    QString Factory(const char* name) const
    {
        return program.path() + "/settings/ziderezev_v3_" + name + ".ini";
    }
    static QString User(int serial)
    {
        return UserFolder() + QString::asprintf("ziderezev_vu_%06i.ini", serial);
    }

    std::unique_ptr<HDRPresetsDockWidget> MakeDock()
    {
        auto dock = std::make_unique<HDRPresetsDockWidget>("Voreinstellungen", nullptr, Qt::WindowFlags());
        HDRPresetsDockWidget* raw = dock.get();
        QObject::connect(
            raw, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
            [this, raw](CPostProcessing* look, HDRPresetGroupBox* tile)
            {
                clicks.push_back(look);
                // As the main window does: the chosen look becomes current.
                raw->resetCalculatedStates();
                tile->m_bCurrentLook = true;
            });
        QObject::connect(dock.get(),
                         qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(
                             &HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* tile, bool thumbnail) {
                             requests.push_back({tile, thumbnail});
                         });
        return dock;
    }

    // A loaded image: the current series with a 64 × 48 preview, or a landscape photograph of the
    // given size for looking at a window.
    void LoadImage(int width = 64, int height = 48, bool landscape = false)
    {
        auto* series = new CExposureSeries;
        auto* exposure = new CExposure;
        exposure->m_iWidth = exposure->m_iPreviewWidth = width;
        exposure->m_iHeight = exposure->m_iPreviewHeight = height;
        ASSERT_TRUE(exposure->AllocateBuffers());
        const std::vector<std::uint16_t> photo =
            landscape ? TestSupport::LandscapeRGB48(width, height, false) : std::vector<std::uint16_t>();
        for (int i = 0; i < width * height * 3; ++i)
            exposure->m_pImage[i] = exposure->m_pPreviewImage[i] =
                landscape ? photo[std::size_t(i)] : static_cast<std::uint16_t>(i * 97 % 60000);
        series->SetSize(width, height, width, height);
        series->AppendExposure(exposure);
        series->SetMaster(exposure);
        ASSERT_TRUE(series->CalcHDR(true, true));
    }

    static QStringList Calculated(const HDRPresetsDockWidget& dock)
    {
        QStringList names;
        for (const HDRPresetGroupBox* tile : dock.presetGroupBoxes())
            if (tile->m_bPreviewCalculated) names << tile->postProcessing()->GetDisplayName();
        return names;
    }

    TestSupport::FreshHome home;
    QTemporaryDir program;
    ScopedWorkingFolder folder{program.path()};
    KnownEffects effects;
    NoEffects engine;
    std::vector<CPostProcessing*> clicks;
    std::vector<std::pair<HDRPresetGroupBox*, bool>> requests;
};

} // namespace
