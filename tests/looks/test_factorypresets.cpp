// The factory presets shipped in the program folder's settings.
#include "engine/mp_dispatcher.h"
#include "engine/mp_engine.h"
#include "engine/mp_kernels.h"
#include "engine/mp_params.h"
#include "looks/postprocessing.h"
#include "support/test_support.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Every factory preset loads, names built effects only, and each of its operators changes a
// picture when run by its key.
TEST(FactoryPresets, LoadAndRunTheirEffects)
{
    MP_InitEngine("", 2);
    const QDir folder(TestSupport::ProgramDir() + QStringLiteral("/settings"));
    const QStringList files =
        folder.entryList({QStringLiteral("ziderezev_v3_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    const int w = 24, h = 16;
    std::vector<std::uint16_t> picture(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint16_t>((i * 2654435761u) % 60000 + 2000);
    for (const QString& name : files)
    {
        CPostProcessing look;
        look.SetFilePath(folder.filePath(name));
        ASSERT_TRUE(look.LoadPreset()) << name.toStdString();
        EXPECT_FALSE(look.GetCategory().isEmpty()) << name.toStdString();
        ASSERT_FALSE(look.Operators().isEmpty()) << name.toStdString();
        for (const SPostProcessingOperator& op : look.Operators())
        {
            const QByteArray key = op.Kernel.toLatin1();
            ASSERT_NE(MP_FindEffectHead(key.constData()), nullptr) << key.constData();
            auto p = std::make_unique<Params>();
            *p = Params{};
            p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
            p->previewscalingfactor = p->unit_kernel_multiplier = 1.0f;
            p->kernel_exponent = 2.0f;
            CPostProcessing::FillParameterBlocks(op, p.get());
            MP_CalcDiscKernel(static_cast<int>(p->p[0][0] * 50.0f), p.get());
            std::vector<std::uint16_t> out(picture.size());
            EXPECT_EQ(MP_RunPixelOperation(key.constData(), w, h, picture.data(), out.data(), 6, 6, p.get(),
                                           -1, 0.0f, 1.0f),
                      0)
                << key.constData();
            EXPECT_NE(out, picture) << key.constData();
        }
    }
}
