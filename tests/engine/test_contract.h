#pragma once

// The promises every effect head keeps towards its callers, checked over a table of heads: one
// buffer as source and destination gives the two-buffer result, one thread gives the picture of
// eight, a head without its scratch buffer says MP_OUTOFMEMORY and a head stopped by the abort
// switch says MP_ABORTED, both leaving the destination alone.

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "test_definitions.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TmTest
{
struct ContractRow
{
    const char* name; // the key without "MP_calcPixel"
    Head head;
    int layerBlock; // -1: the head does not blend
    int geometryBlock;
    void (*set)(Params*);      // sliders and curve that make the effect show
    bool needsScratch = false; // fails without the scratch buffer
    int progressEvery = -1;    // progress after rounds 0, every, 2 every ...; 0 none, -1 not checked
    bool inPlace = false;      // works on the image the destination holds and never reads the source
};

// The plain record of a row, or with blend mode, opacity and a local adjustment (generic rows).
inline std::unique_ptr<Params> ContractRecord(const ContractRow& row, bool generic)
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

inline Image RunContractRow(const ContractRow& row, bool generic, int threads, const Image& src, int w, int h)
{
    Engine(threads);
    Image out = row.inPlace ? src : Image(src.size(), 3);
    EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, ContractRecord(row, generic).get()), MP_SUCCESS)
        << row.name;
    return out;
}

inline void ExpectInPlaceAndThreadsDoNotMatter(const std::vector<ContractRow>& rows)
{
    const int w = 37, h = 150; // several rounds on one thread
    const Image src = Picture(w, h);
    for (const ContractRow& row : rows)
        for (bool generic : {false, true})
        {
            const Image eight = RunContractRow(row, generic, 8, src, w, h);
            EXPECT_NE(eight, src) << row.name;
            EXPECT_EQ(RunContractRow(row, generic, 1, src, w, h), eight)
                << row.name << " generic " << generic;
            Engine(3);
            Image same = src;
            ASSERT_EQ(row.head(w, h, same.data(), same.data(), 6, 6, ContractRecord(row, generic).get()),
                      MP_SUCCESS);
            EXPECT_EQ(same, eight) << row.name << " in place, generic " << generic;
        }
}

inline void ExpectFailuresLeaveTheDestination(const std::vector<ContractRow>& rows)
{
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    Engine(3);
    for (const ContractRow& row : rows)
    {
        Image out(src.size(), 9);
        if (row.needsScratch)
        {
            MP_SetScratchBufferLimit(0);
            MP_GetScratchBuffer(~std::uint64_t(0) >> 2);
            EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, ContractRecord(row, false).get()),
                      MP_OUTOFMEMORY)
                << row.name;
            MP_SetScratchBufferLimit(~std::uint64_t(0));
            EXPECT_EQ(out, Image(src.size(), 9)) << row.name;
        }
        MP_UI_SetAbort(1);
        const int result = row.head(w, h, src.data(), out.data(), 6, 6, ContractRecord(row, false).get());
        MP_UI_SetAbort(0);
        EXPECT_EQ(result, MP_ABORTED) << row.name;
        EXPECT_EQ(out, Image(src.size(), 9)) << row.name;
    }
}

// Progress on a picture of 17 rounds at one thread: after rounds 0, every, 2 every ... and no
// closing report, so the last value is the end of the last reporting round.
inline void ExpectProgressPeriods(const std::vector<ContractRow>& rows)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    const int w = 2, h = 17 * 64;
    const Image src = Picture(w, h);
    for (const ContractRow& row : rows)
    {
        if (row.progressEvery < 0) continue;
        Engine(1);
        reports.clear();
        Image out(src.size());
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
        ASSERT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, ContractRecord(row, false).get()), MP_SUCCESS);
        const std::size_t expected = row.progressEvery == 0 ? 0 : 16 / row.progressEvery + 1;
        EXPECT_EQ(reports.size(), expected) << row.name;
        if (!reports.empty())
        {
            EXPECT_FLOAT_EQ(reports.back(),
                            static_cast<float>((16 / row.progressEvery * row.progressEvery + 1) * 64) / h)
                << row.name;
        }
    }
    MP_SetProgressSink(nullptr);
}

// The factory definition file of these heads: every kernel has its row, the combo sits on the
// layer block and the geometry editor on the geometry block. The file's operators are counted.
inline void ExpectDefinitionsMatch(const char* file, const std::vector<ContractRow>& rows,
                                   std::size_t operators)
{
    std::string error;
    const std::vector<DefinedOperator> ops = ReadDefinitions(file, &error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(ops.size(), operators);
    for (const DefinedOperator& op : ops)
    {
        const ContractRow* row = nullptr;
        for (const ContractRow& r : rows)
            if (op.kernel == std::string("MP_calcPixel") + r.name) row = &r;
        ASSERT_NE(row, nullptr) << op.kernel;
        // Putting the head back in its row hands back what the row held: the head itself.
        EXPECT_EQ(MP_SetEffectHead(op.kernel.c_str(), row->head), row->head) << op.kernel;
        EXPECT_EQ(op.comboBlock, row->layerBlock) << row->name;
        EXPECT_EQ(op.geometryBlock, row->geometryBlock) << row->name;
    }
}
} // namespace TmTest
