/*
 * Loads the shipped preset files from the source tree and checks them in two passes: each operator
 * is run through the engine by its key on a small generated picture, and each name and search tag
 * is looked up in the translation catalogues. Both passes select files with the same name pattern,
 * so a preset named differently is covered by neither.
 */
#include "looks/postprocessing.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/test_tm_support.h"
#include "support/test_support.h"

#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// Every factory preset loads, names a known category and runs each of its operators by key on a
// small picture, changing it.
TEST(FactoryPresets, LoadAndRunEveryOperator)
{
    TmTest::Engine(2);
    // The factory data of the source tree, beside the tests folder.
    const QDir folder(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/settings")));
    const QStringList files =
        folder.entryList({QStringLiteral("ziderezev_v3_*.ini")}, QDir::Files, QDir::Name);
    // With no matching file the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(files.isEmpty());
    const QStringList categories = {"natural",      "surreal",  "landscape",
                                    "architecture", "portrait", "artistic"};
    const int w = 24, h = 16;
    const TmTest::Image picture = TmTest::Picture(w, h);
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
            auto p = TmTest::Record(0);
            // The blocks are filled before the disc kernel is built, because the kernel size comes
            // from the first value of block 0: 0.3 gives 0.3 × 50 = 15.
            CPostProcessing::FillParameterBlocks(op, p.get());
            p->previewscalingfactor = 0.1f;
            MP_CalcDiscKernel(static_cast<int>(p->p[0][0] * 50.0f), p.get());
            TmTest::Image out(picture.size());
            const QByteArray key = op.Kernel.toLatin1();
            ASSERT_NE(MP_FindEffectHead(key.constData()), nullptr) << key.constData();
            EXPECT_TRUE(op.bActive);
            // Each operator reads the untouched picture and writes to its own output, so the
            // operators are tested singly and not as a chain. An operator whose preset values have
            // no effect fails the comparison below.
            ASSERT_EQ(MP_RunPixelOperation(key.constData(), w, h, picture.data(), out.data(), 6, 6, p.get(),
                                           -1, 0.0f, 1.0f),
                      MP_SUCCESS)
                << key.constData();
            EXPECT_NE(out, picture) << key.constData();
        }
    }
}

// The presets dock shows a factory preset's name and search tag translated: every one has its
// English and French text.
TEST(FactoryPresets, NamesAndTagsAreTranslated)
{
    const QDir folder(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/settings")));
    const QStringList files = folder.entryList({QStringLiteral("ziderezev_v3_*.ini")}, QDir::Files, QDir::Name);
    for (const char* language : {"en", "fr"})
    {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm"));
        for (const QString& file : files)
        {
            CPostProcessing look;
            look.SetFilePath(folder.filePath(file));
            ASSERT_TRUE(look.LoadPreset());
            // The stored name is the catalogue key, so it is read directly and not through
            // GetDisplayName, which may already return a translation.
            const QByteArray name = look.m_sDisplayName.toUtf8();
            // QTranslator returns an empty string for a text it does not hold, which is how a
            // forgotten entry shows.
            EXPECT_FALSE(catalogue.translate("PPPreset", name.constData()).isEmpty())
                << language << ": " << name.constData();
            const QByteArray tag = look.GetSearchTag().toUtf8();
            // A preset may go without a search tag, but a tag that is present needs its
            // translation.
            if (!tag.isEmpty())
            {
                EXPECT_FALSE(catalogue.translate("PPPresetCategory", tag.constData()).isEmpty())
                    << language << ": " << tag.constData();
            }
        }
    }
}
