// What every head of the noise, sharpening, grain and smoothing effects promises its callers: one
// buffer as source and destination gives the two-buffer result, the thread count does not change
// the picture, and a run stopped by the abort switch says so and leaves the destination alone.
// A new head of these families adds its row here.
#include "engine/denoise/mp_basictools.h"
#include "engine/denoise/mp_denoise_median.h"
#include "engine/denoise/mp_denoise_minmax.h"
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/smooth/mp_localcontrast.h"
#include "test_tm_support.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
struct HeadRow
{
    const char* name;
    Head head;
    int layerBlock;
    int geometryBlock;
    void (*set)(Params*); // sliders and curve that make the effect show
};

void Curve1(Params* p, int block)
{
    Curve(p, block, {0.2f, 0.6f, 1.0f, 1.0f, 0.7f, 0.9f});
}

const HeadRow kHeads[] = {
    {"DeNoiseMedian", MP_calcPixelDeNoiseMedian, 2, 3,
     [](Params* p)
     {
         p->p[0][0] = 0.9f;
         Curve1(p, 1);
     }},
    {"DeNoiseMinMax", MP_calcPixelDeNoiseMinMax, 2, 3,
     [](Params* p)
     {
         p->p[0][0] = 0.8f;
         Curve1(p, 1);
     }},
    {"BasicTools", MP_calcPixelBasicTools, 4, 5,
     [](Params* p)
     {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.7f;
         p->p[2][0] = 0.35f;
         Curve1(p, 3);
     }},
    {"LocalContrast", MP_calcPixelLocalContrast, 3, 4,
     [](Params* p)
     {
         p->p[0][0] = 0.02f;
         p->p[1][0] = 0.7f;
         Curve1(p, 2);
         MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p).r, p);
     }},
    {"MaskLocalContrast", MP_calcPixelMaskLocalContrast, 8, 9,
     [](Params* p)
     {
         p->p[0][0] = 0.02f;
         p->p[1][0] = 0.2f;
         p->p[2][0] = 0.6f;
         p->p[3][0] = 0.1f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 1.0f;
         p->p[6][0] = 0.3f;
         Curve1(p, 7);
         MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p).r, p);
     }},
};

// The plain record of a row, or with blend mode, opacity and a local adjustment (generic rows).
std::unique_ptr<Params> RecordOf(const HeadRow& row, bool generic)
{
    auto p = Record(row.layerBlock);
    row.set(p.get());
    if (generic)
    {
        p->p[row.layerBlock][0] = 3.0f;
        p->p[row.layerBlock][1] = 70.0f;
        MP_GeometrySets(p.get(), row.geometryBlock)[0] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    }
    return p;
}

Image RunHead(const HeadRow& row, bool generic, int threads, const Image& src, int w, int h)
{
    Engine(threads);
    Image out(src.size(), 3);
    EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, RecordOf(row, generic).get()), MP_SUCCESS)
        << row.name;
    return out;
}
} // namespace

TEST(HeadContract, InPlaceEqualsTwoBuffersAndThreadsDoNotMatter)
{
    const int w = 37, h = 150; // several rounds on one thread
    const Image src = Picture(w, h);
    for (const HeadRow& row : kHeads)
        for (bool generic : {false, true})
        {
            const Image two = RunHead(row, generic, 8, src, w, h);
            EXPECT_NE(two, src) << row.name;
            EXPECT_EQ(RunHead(row, generic, 1, src, w, h), two) << row.name << " generic " << generic;
            Engine(3);
            Image same = src;
            ASSERT_EQ(row.head(w, h, same.data(), same.data(), 6, 6, RecordOf(row, generic).get()),
                      MP_SUCCESS);
            EXPECT_EQ(same, two) << row.name << " in place, generic " << generic;
        }
}

TEST(HeadContract, AbortedRunsSayItAndLeaveTheDestination)
{
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    for (const HeadRow& row : kHeads)
    {
        Engine(3);
        Image out(src.size(), 9);
        MP_UI_SetAbort(1);
        const int result = row.head(w, h, src.data(), out.data(), 6, 6, RecordOf(row, false).get());
        MP_UI_SetAbort(0);
        EXPECT_EQ(result, MP_ABORTED) << row.name;
        EXPECT_EQ(out, Image(src.size(), 9)) << row.name;
    }
}

// The factory definitions of these heads: every kernel has its row here and in the dispatcher,
// and its controls give the blocks in the order the head reads them (one block per control, the
// blend-mode combo on the layer block and the geometry editor on the geometry block).
TEST(HeadContract, FactoryDefinitionsMatchTheHeads)
{
    const struct
    {
        const char* file;
        int operators;
    } files[] = {{"denoise_basic.xml", 3}, {"local_contrast.xml", 1}};
    for (const auto& f : files)
    {
        QFile file(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/addons/definitions/") +
                                   QString::fromLatin1(f.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        QXmlStreamReader xml(&file);
        int operators = 0;
        const HeadRow* row = nullptr;
        int block = 0;
        while (!xml.atEnd())
        {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QString name = xml.name().toString();
            if (name == QLatin1String("operator"))
            {
                ++operators;
                const QByteArray kernel = xml.attributes().value(QLatin1String("kernel")).toLatin1();
                row = nullptr;
                for (const HeadRow& r : kHeads)
                    if (kernel == QByteArray("MP_calcPixel") + r.name) row = &r;
                ASSERT_NE(row, nullptr) << kernel.constData();
                // Putting the head back in its row hands back what the row held: the head itself.
                EXPECT_EQ(MP_SetEffectHead(kernel.constData(), row->head), row->head) << kernel.constData();
                block = 0;
            }
            else if (row)
            {
                if (name == QLatin1String("combo"))
                {
                    EXPECT_EQ(block, row->layerBlock) << row->name;
                }
                if (name == QLatin1String("geometry"))
                {
                    EXPECT_EQ(block, row->geometryBlock) << row->name;
                }
                ++block;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(operators, f.operators) << f.file;
    }
}
