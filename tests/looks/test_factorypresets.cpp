#include "looks/postprocessing.h"

#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_engine.h"
#include "engine/mp_kernels.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// Every factory preset loads, names a known category and runs each of its operators by key on a
// small picture, changing it.
TEST(FactoryPresets, LoadAndRunEveryOperator)
{
    static bool ready = false;
    if (!ready) MP_InitEngine("", 2);
    ready = true;
    // The factory data of the source tree, beside the tests folder.
    const QDir folder(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/settings")));
    const QStringList files = folder.entryList({QStringLiteral("ziderezev_v3_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    const QStringList categories = {"natural", "surreal", "landscape", "architecture", "portrait", "artistic"};
    const int w = 24, h = 16;
    std::vector<std::uint16_t> picture(w * h * 3);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint16_t>((i * 7919 + (i / 3) * 131) % 60000 + 2000);
    for (const QString& file : files)
    {
        CPostProcessing look;
        look.SetFilePath(folder.filePath(file));
        ASSERT_TRUE(look.LoadPreset()) << file.toStdString();
        EXPECT_FALSE(look.GetDisplayName().isEmpty()) << file.toStdString();
        EXPECT_TRUE(categories.contains(look.GetCategory())) << file.toStdString();
        ASSERT_FALSE(look.Operators().isEmpty()) << file.toStdString();
        for (const SPostProcessingOperator& op : look.Operators())
        {
            auto p = std::make_unique<Params>();
            *p = Params{};
            CPostProcessing::FillParameterBlocks(op, p.get());
            p->lumr = 0.3f;
            p->lumg = 0.59f;
            p->lumb = 0.11f;
            p->previewscalingfactor = 0.1f;
            p->unit_kernel_multiplier = 1.0f;
            p->cpu_loopstep_mulitplier = 100.0f;
            p->loopstep = 1;
            MP_CalcDiscKernel(static_cast<int>(p->p[0][0] * 50.0f), p.get());
            std::vector<std::uint16_t> out(picture.size());
            const QByteArray key = op.Kernel.toLatin1();
            EXPECT_TRUE(op.bActive);
            ASSERT_EQ(MP_RunPixelOperation(key.constData(), w, h, picture.data(), out.data(), 6, 6, p.get(), -1,
                                           0.0f, 1.0f),
                      MP_SUCCESS)
                << key.constData();
            EXPECT_NE(out, picture) << key.constData();
        }
    }
}
