// What every head of the smoothing and creative families promises its callers, by key: one
// buffer as source and destination gives the two-buffer result, one thread gives the picture of
// eight, a head without its scratch buffer or texture says MP_OUTOFMEMORY and leaves the
// destination alone, and a run stopped by the abort switch says MP_ABORTED and leaves it alone.
// A new head adds its row here.
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_workbuffers.h"
#include "test_definitions.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
struct KeyRow
{
    const char* key;
    int layerBlock; // -1: the head does not blend
    int geometryBlock;
    bool needsScratch; // fails without the scratch buffer
    bool inPlace;      // one buffer gives the two-buffer result
    void (*set)(Params*);
};

const KeyRow kKeys[] = {
    {"MP_calcPixelSharpen", 2, 3, true, true,
     [](Params* p)
     {
         p->p[0][0] = 0.9f;
         Curve(p, 1, {1.0f, 1.0f, 0.8f, 1.0f, 0.6f, 0.9f});
     }},
    {"MP_calcPixelColorSpaceConversion", -1, -1, false, true,
     [](Params* p)
     {
         const float a[9] = {0.9f, 0.2f, 0.0f, 0.1f, 0.8f, 0.1f, 0.0f, 0.3f, 0.7f};
         for (int i = 0; i < 9; ++i)
         {
             p->p[3][i] = a[i];
             p->p[4][i] = i % 4 == 0 ? 1.1f : -0.05f;
         }
     }},
    {"MP_calcPixelMandelbrot", 5, 6, false, true,
     [](Params* p)
     {
         p->p[0][0] = 0.01f;
         p->p[3][0] = p->p[3][1] = 0.5f;
         p->p[4][2] = 0.7f;
     }},
};

std::unique_ptr<Params> RecordOf(const KeyRow& row, bool generic)
{
    auto p = Record(row.layerBlock >= 0 ? row.layerBlock : 10);
    row.set(p.get());
    if (generic && row.layerBlock >= 0)
    {
        p->p[row.layerBlock][0] = 3.0f;
        p->p[row.layerBlock][1] = 70.0f;
        MP_GeometrySets(p.get(), row.geometryBlock)[0] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    }
    return p;
}

int RunKey(const KeyRow& row, int w, int h, const std::uint16_t* src, std::uint16_t* dst, Params* p)
{
    const MP_EffectHead head = MP_FindEffectHead(row.key);
    EXPECT_NE(head, nullptr) << row.key;
    return head ? head(w, h, src, dst, 6, 6, p) : MP_ZEROPOINTER;
}

Image RunRow(const KeyRow& row, bool generic, int threads, const Image& src, int w, int h)
{
    Engine(threads);
    Image out(src.size(), 3);
    EXPECT_EQ(RunKey(row, w, h, src.data(), out.data(), RecordOf(row, generic).get()), MP_SUCCESS) << row.key;
    return out;
}
} // namespace

TEST(FxContract, InPlaceEqualsTwoBuffersAndThreadsDoNotMatter)
{
    const int w = 37, h = 150; // several rounds on one thread
    const Image src = Picture(w, h);
    for (const KeyRow& row : kKeys)
        for (bool generic : {false, true})
        {
            const Image eight = RunRow(row, generic, 8, src, w, h);
            EXPECT_NE(eight, src) << row.key;
            EXPECT_EQ(RunRow(row, generic, 1, src, w, h), eight) << row.key << " generic " << generic;
            if (!row.inPlace) continue;
            Engine(3);
            Image same = src;
            ASSERT_EQ(RunKey(row, w, h, same.data(), same.data(), RecordOf(row, generic).get()), MP_SUCCESS);
            EXPECT_EQ(same, eight) << row.key << " in place, generic " << generic;
        }
}

TEST(FxContract, MissingBuffersAndAbortLeaveTheDestination)
{
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    Engine(3);
    for (const KeyRow& row : kKeys)
    {
        Image out(src.size(), 9);
        if (row.needsScratch)
        {
            MP_SetScratchBufferLimit(0);
            MP_GetScratchBuffer(~std::uint64_t(0) >> 2);
            EXPECT_EQ(RunKey(row, w, h, src.data(), out.data(), RecordOf(row, false).get()), MP_OUTOFMEMORY)
                << row.key;
            MP_SetScratchBufferLimit(~std::uint64_t(0));
            EXPECT_EQ(out, Image(src.size(), 9)) << row.key;
        }
        MP_UI_SetAbort(1);
        EXPECT_EQ(RunKey(row, w, h, src.data(), out.data(), RecordOf(row, false).get()), MP_ABORTED)
            << row.key;
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 9)) << row.key;
    }
}

// The factory definitions of these heads: every kernel has its row here and in the dispatcher,
// the blend-mode combo sits on the layer block and the geometry editor on the geometry block.
TEST(FxContract, FactoryDefinitionsMatchTheHeads)
{
    std::string error;
    const std::vector<DefinedOperator> ops = ReadDefinitions("smooth_sharpen.xml", &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(ops.empty());
    for (const DefinedOperator& op : ops)
    {
        const KeyRow* row = nullptr;
        for (const KeyRow& r : kKeys)
            if (op.kernel == r.key) row = &r;
        ASSERT_NE(row, nullptr) << op.kernel;
        EXPECT_NE(MP_FindEffectHead(row->key), nullptr) << row->key;
        EXPECT_EQ(op.comboBlock, row->layerBlock) << row->key;
        EXPECT_EQ(op.geometryBlock, row->geometryBlock) << row->key;
    }
}
