/*
 * Holds the parts of a look that do not run pixels themselves: its settings, the translation of
 * preset entries into engine parameter blocks, and the questions asked about its operators. The
 * CPU queries and the effect test share one path, in which an operator's entries are copied into a
 * fresh record and the engine judges it by kernel name. The free functions at the end fill the
 * header and the blocks of the records that the look steps pass to their operations.
 */
#include "looks/postprocessing.h"

#include "engine/core/defs.h"
#include "engine/core/effectprops.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <QCoreApplication>

#include <cstring>

const QColor g_PostProcessingCategoryColors[9] = {
    QColor(255, 127, 57, 28), QColor(248, 255, 57, 28),  QColor(118, 255, 57, 28),
    QColor(57, 255, 211, 28), QColor(57, 99, 255, 28),   QColor(187, 57, 255, 28),
    QColor(255, 57, 178, 28), QColor(128, 128, 128, 28), QColor(128, 128, 128, 28),
};

void CPostProcessing::SetStructureDetection(int type, float v0, float v1, float v2, float v3, float v4,
                                            bool show, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2,
                                            std::uint32_t c3)
{
    m_iStructureType = type;
    const float values[5] = {v0, v1, v2, v3, v4};
    std::memcpy(m_fStructureValues, values, sizeof(values));
    m_bStructureShow = show;
    const std::uint32_t colors[4] = {c0, c1, c2, c3};
    std::memcpy(m_uiStructureColors, colors, sizeof(colors));
}

void CPostProcessing::SetSearchTag(const QString& tag)
{
    m_sSearchTag = tag;
    m_sSearchTagText = tag;
}

QString CPostProcessing::GetDisplayName() const
{
    // A user's own preset name is shown as typed. Other names serve as translation keys, and Qt
    // returns the key itself when it has no translation.
    if (m_sCategory == QLatin1String("user")) return m_sDisplayName;
    return QCoreApplication::translate("PPPreset", m_sDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetParameterGroupName(int index)
{
    if (index < 0 || index > 15) return QString();
    // The index is written as one hexadecimal digit, so 10 gives Parameter_a and 15 gives
    // Parameter_f.
    return QStringLiteral("Parameter_") + QString::number(index, 16);
}

void CPostProcessing::FillParameterBlocks(const SPostProcessingOperator& op, Params* params)
{
    // A preset may carry up to 16 entries; the record has room for MP_MAX_PARAMETER blocks only.
    std::memset(params->p, 0, sizeof(params->p));
    // Each copy reads a full block, so an entry's value array must be at least as long as a block
    // of the record.
    const int blocks = qMin(static_cast<int>(op.Parameters.size()), MP_MAX_PARAMETER);
    for (int k = 0; k < blocks; ++k)
        std::memcpy(params->p[k], op.Parameters[k].pfValues, sizeof(params->p[k]));
}

bool CPostProcessing::IsOperatorEffective(const SPostProcessingOperator& op)
{
    // The header fields stay zero here; the engine's answer rests on the kernel name and the
    // blocks alone.
    Params params{};
    FillParameterBlocks(op, &params);
    return MP_IsEffectActive(op.Kernel.toLatin1().constData(), &params) != 0;
}

namespace
{

bool ForcesCPU(const char* key)
{
    return MP_EffectForceCPU(key) == 1;
}

bool KernelForcesCPU(const SPostProcessingOperator& op)
{
    return ForcesCPU(op.Kernel.toLatin1().constData());
}

} // namespace

// Walks backwards to the nearest step that would run. Within an operator the order is smoothing,
// kernel, then black and white point, so the last of these is asked first. An active operator with
// none of the three is passed over.
bool CPostProcessing::PreviousStepForcesCPU(int index) const
{
    // An index beyond the list is cut to its size, so the search then starts at the last operator.
    for (int i = qMin(index, static_cast<int>(m_vOperators.size())) - 1; i >= 0; --i)
    {
        const SPostProcessingOperator& op = m_vOperators[i];
        if (!op.bActive) continue;
        if (op.bCalcBW) return ForcesCPU("MP_calcPixelbwpoint");
        if (IsOperatorEffective(op)) return KernelForcesCPU(op);
        if (op.iprecalcSmooth > 0) return ForcesCPU("MP_calcPixelLocalContrast");
    }
    // With no earlier step the answer is true, as if the CPU held the data at that end of the
    // chain.
    return true;
}

// Mirror of PreviousStepForcesCPU: it walks forwards and asks the smoothing first, because that is
// the part of the next operator to run first. Changing the order of an operator's parts means
// changing both methods.
bool CPostProcessing::NextStepForcesCPU(int index) const
{
    for (int i = qMax(index + 1, 0); i < m_vOperators.size(); ++i)
    {
        const SPostProcessingOperator& op = m_vOperators[i];
        if (!op.bActive) continue;
        if (op.iprecalcSmooth > 0) return ForcesCPU("MP_calcPixelLocalContrast");
        if (IsOperatorEffective(op)) return KernelForcesCPU(op);
        if (op.bCalcBW) return ForcesCPU("MP_calcPixelbwpoint");
    }
    return true;
}

int CPostProcessing::GetOperatorMaskFlags(int index) const
{
    if (index < 0 || index >= m_vOperators.size() || m_vOperators[index].Parameters.isEmpty()) return 0xFFFF;
    // A combo entry replaces the flags while a geometry entry only adds a bit, so the order of the
    // entries counts. Mode 38 followed by a geometry entry in use gives 0x83; without a combo
    // entry all bits stay set.
    int flags = 0xFFFF;
    for (const SPostProcessingParameter& entry : m_vOperators[index].Parameters)
    {
        if (entry.eType == eCOMBO)
        {
            // The blend id comes from a file: truncate only what fits an int.
            const float mode = entry.pfValues[0];
            // NaN fails both comparisons and becomes -1 too, which lands in the default case.
            switch (mode > -2.0e9f && mode < 2.0e9f ? static_cast<int>(mode) : -1)
            {
            case 0:
                flags = 0;
                break;
            case 37:
                flags = 2;
                break;
            case 38:
                flags = 3;
                break;
            case 39:
                flags = 4;
                break;
            default:
                flags = 1;
                break;
            }
        }
        else if (entry.eType == eGEO)
        {
            for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
            {
                // Each geometry set takes eight values, and a nonzero first one marks it as in
                // use; one such set is enough.
                if (entry.pfValues[set * 8] != 0.0f)
                {
                    flags |= 0x80;
                    break;
                }
            }
        }
    }
    return flags;
}

void PP_FillParamsHeader(Params* params, int fullWidth, int fullHeight, int width, int height)
{
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    // The optimizer steps read this factor back from the record, so the header must be filled
    // before they scale their strengths.
    params->previewscalingfactor = MP_UI_GetFitFactor(fullWidth, fullHeight, width, height);
}

void PP_SetCurve(float* block, const float (&y)[6])
{
    static constexpr float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i)
    {
        // Points are stored as x, y pairs, so a curve fills the first twelve floats of its block
        // and leaves the rest as they were.
        block[2 * i] = kX[i];
        block[2 * i + 1] = y[i];
    }
}

void PP_SetLayer(float* block, float opacity)
{
    block[0] = 0.0f;
    block[1] = opacity;
}

void PP_ClearBlock(float* block)
{
    // Clears a whole block, so the pointer must be the start of one and not a place inside it.
    std::memset(block, 0, MP_MAX_PARAMETERSETS * sizeof(float));
}
