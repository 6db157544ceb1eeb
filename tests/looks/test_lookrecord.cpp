/*
 * Checks the look's data records without running a picture operation: operators and their
 * parameter entries, the names derived from them, the mask flags, the transfer into the engine's
 * parameter record, and the question whether a neighbouring step forces the CPU. Several tests
 * write operators straight into m_vOperators, so positions in that list serve as the indices the
 * queries are asked with.
 */
#include "looks/postprocessing.h"

#include "engine/core/effectprops.h"
#include "engine/core/params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

// Values fill pfValues from index 0 and the remaining ones keep their defaults. The count is not
// checked here, so the list must not be longer than the array.
SPostProcessingParameter Entry(int kind, std::initializer_list<float> values = {})
{
    SPostProcessingParameter entry;
    entry.eType = kind;
    int k = 0;
    for (float v : values)
        entry.pfValues[k++] = v;
    return entry;
}

} // namespace

TEST(OperatorRecord, DefaultIsActiveAndEmpty)
{
    const SPostProcessingOperator op;
    EXPECT_TRUE(op.bActive);
    EXPECT_TRUE(op.Kernel.isEmpty());
    EXPECT_EQ(op.uiId, 0u);
    EXPECT_EQ(op.eType, 0);
    EXPECT_TRUE(op.Parameters.isEmpty());
}

TEST(OperatorRecord, CopyOfManyEntriesIsIndependent)
{
    auto source = std::make_unique<SPostProcessingOperator>();
    source->Kernel = QStringLiteral("MP_calcPixelSharpen");
    for (int i = 0; i < 300; ++i)
        source->Parameters.append(Entry(eSLIDER, {static_cast<float>(i)}));

    auto copy = std::make_unique<SPostProcessingOperator>(*source);
    ASSERT_EQ(copy->Parameters.size(), 300);
    EXPECT_EQ(copy->Parameters[299].pfValues[0], 299.0f);
    // Changing the copy must not reach the source: entry 10 becomes -1 in the copy and stays 10 in
    // the original.
    copy->Parameters[10].pfValues[0] = -1.0f;
    EXPECT_EQ(source->Parameters[10].pfValues[0], 10.0f);

    // Assigning through the reference is a self-assignment, which must keep all 300 entries and
    // the changed value.
    SPostProcessingOperator& self = *copy;
    *copy = self;
    EXPECT_EQ(copy->Parameters.size(), 300);
    EXPECT_EQ(copy->Parameters[10].pfValues[0], -1.0f);
}

TEST(LookRecord, ParameterGroupNames)
{
    // The suffix is a single hexadecimal digit, so 10 becomes "a" and 15 becomes "f". Indices
    // outside 0 to 15 give an empty name.
    const std::pair<int, const char*> cases[] = {{0, "Parameter_0"},  {9, "Parameter_9"}, {10, "Parameter_a"},
                                                 {15, "Parameter_f"}, {16, ""},           {-1, ""}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(CPostProcessing::GetParameterGroupName(index), QString::fromLatin1(name)) << index;
}

TEST(LookRecord, DisplayNameTranslatedUnlessUser)
{
    CPostProcessing look;
    look.SetDisplayName(QStringLiteral("Mein Look"));
    look.SetCategory(QStringLiteral("user"));
    // A user look shows its name as typed. In any other category the name passes through
    // translation, which returns the text itself when it finds nothing.
    EXPECT_EQ(look.GetCategoryAndName(), QStringLiteral("Mein Look"));
    look.SetCategory(QString());
    EXPECT_EQ(look.GetDisplayName(), QStringLiteral("Mein Look")); // no catalogue loaded: key itself
}

TEST(LookRecord, OperatorMaskFlags)
{
    struct Case
    {
        std::vector<SPostProcessingParameter> entries;
        int flags;
    };
    SPostProcessingParameter usedGeometry = Entry(eGEO);
    // Each geometry set takes eight values, so set 5 starts at index 40. One non-zero value there
    // is enough to make the set count as used.
    usedGeometry.pfValues[8 * 5] = 2.0f; // direction of set 5
    // The combo value is cut to a whole number, not rounded: 38.9 counts as 38 and gives 3, while
    // 39 gives 4. A value far beyond the integer range, 1.0e30, gives 1 just as 12 does. A used
    // geometry gives 0x80 and an empty one adds nothing. Without a combo the answer is 0xFFFF,
    // even with a used geometry.
    const Case cases[] = {
        {{}, 0xFFFF},
        {{Entry(eSLIDER, {0.7f})}, 0xFFFF},
        {{Entry(eCOMBO, {0, 100})}, 0},
        {{Entry(eCOMBO, {37, 100})}, 2},
        {{Entry(eCOMBO, {38.9f, 100})}, 3},
        {{Entry(eCOMBO, {39, 100})}, 4},
        {{Entry(eCOMBO, {12, 100})}, 1},
        {{Entry(eCOMBO, {1.0e30f, 100})}, 1},
        {{Entry(eCOMBO, {0, 100}), usedGeometry}, 0x80},
        {{Entry(eCOMBO, {37, 100}), Entry(eGEO)}, 2},
        {{usedGeometry}, 0xFFFF},
    };
    CPostProcessing look;
    for (const Case& c : cases)
    {
        SPostProcessingOperator op;
        for (const auto& e : c.entries)
            op.Parameters.append(e);
        look.m_vOperators.append(op);
    }
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(look.GetOperatorMaskFlags(i), cases[i].flags) << i;
    // Indices before the first and after the last operator give the same 0xFFFF as an operator
    // without a combo.
    EXPECT_EQ(look.GetOperatorMaskFlags(-1), 0xFFFF);
    EXPECT_EQ(look.GetOperatorMaskFlags(static_cast<int>(std::size(cases))), 0xFFFF);
}

TEST(LookRecord, ParameterBlocksStopAtTheRecordsBlocks)
{
    SPostProcessingOperator op;
    for (int k = 0; k < 16; ++k)
        op.Parameters.append(Entry(eSLIDER, {static_cast<float>(k + 1)}));
    auto params = std::make_unique<Params>();
    // Zeroing the record first gives the later check of lx its meaning: a 17th-century style
    // overrun would leave a non-zero slider value there.
    std::memset(params.get(), 0, sizeof(Params));
    CPostProcessing::FillParameterBlocks(op, params.get());
    for (int k = 0; k < MP_MAX_PARAMETER; ++k)
        EXPECT_EQ(params->p[k][0], static_cast<float>(k + 1));
    // What follows the blocks is untouched.
    EXPECT_EQ(params->lx[0], 0);

    SPostProcessingOperator shortOp;
    shortOp.Parameters.append(Entry(eSLIDER, {0.25f}));
    // The pattern turns every float into a huge non-zero number, so the zero found in block 1 can
    // only come from FillParameterBlocks clearing the blocks that have no entry.
    std::memset(params->p, 0x7F, sizeof(params->p)); // left over from an earlier operation
    CPostProcessing::FillParameterBlocks(shortOp, params.get());
    EXPECT_EQ(params->p[0][0], 0.25f);
    EXPECT_EQ(params->p[1][0], 0.0f);
}

TEST(LookRecord, StepForcesCpuWithoutNeighbours)
{
    CPostProcessing look;
    SPostProcessingOperator inactive;
    inactive.bActive = false;
    inactive.bCalcBW = true;
    look.m_vOperators.append(inactive);
    look.m_vOperators.append(inactive);
    // Nothing stands before the first operator or after the last, and with no neighbour to ask the
    // answer is true.
    EXPECT_TRUE(look.PreviousStepForcesCPU(0));
    EXPECT_TRUE(look.NextStepForcesCPU(1));
    // Inactive neighbours are passed over, so nothing answers.
    EXPECT_TRUE(look.PreviousStepForcesCPU(1));
    EXPECT_TRUE(look.NextStepForcesCPU(0));
}

TEST(LookRecord, StepForcesCpuAsksTheNearestActiveOperator)
{
    // The nearest active operator answers with the step it performs at that end: the black/white
    // point pass after it, or the local-contrast pass before it.
    const bool bwAnswer = MP_EffectForceCPU("MP_calcPixelbwpoint") == 1;
    // The expected answers are read from the engine, so the test checks which operator is asked
    // and does not depend on what the engine's table says.
    const bool smoothAnswer = MP_EffectForceCPU("MP_calcPixelLocalContrast") == 1;
    CPostProcessing look;
    SPostProcessingOperator bw;
    bw.bCalcBW = true;
    SPostProcessingOperator smooth;
    smooth.iprecalcSmooth = 1;
    SPostProcessingOperator off;
    off.bActive = false;
    off.bCalcBW = true;
    // Positions are bw 0, off 1, smooth 2, off 3. Looking back from 2 and forward from 0 both pass
    // over position 1; forward from 2 finds only an inactive operator, which gives the default
    // true.
    look.m_vOperators = {bw, off, smooth, off};
    EXPECT_EQ(look.PreviousStepForcesCPU(2), bwAnswer);
    EXPECT_EQ(look.NextStepForcesCPU(0), smoothAnswer);
    EXPECT_TRUE(look.NextStepForcesCPU(2));
}
