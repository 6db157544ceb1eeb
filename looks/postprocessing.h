#pragma once

#include "looks/postprocessingoperator.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <cstdint>

class CExposureSeries;
struct Params;

// Category colours of the dock's effect list filter buttons (alpha 28).
extern const QColor g_PostProcessingCategoryColors[9];

// A look: the operators in processing order, the preset header and the settings the dock's
// look assistants hand over.
class CPostProcessing
{
public:
    CPostProcessing() = default;
    virtual ~CPostProcessing() = default;

    void SetDisplayName(const QString& name) { m_sDisplayName = name; }
    void SetCategory(const QString& category) { m_sCategory = category; }
    void SetFilePath(const QString& path) { m_sFilePath = path; }
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetFilmType(int type) { m_iFilmType = type; }
    void SetFilmIntensity(float value) { m_fFilmIntensity = value; }
    void SetFilmGraining(float value) { m_fFilmGraining = value; }
    void SetStructureDetection(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                               std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3);
    void SetSourceExposure(CExposureSeries* series) { m_pSourceSeries = series; }
    void SetSearchTag(const QString& tag);

    QString GetFilePath() const { return m_sFilePath; }
    QString GetCategory() const { return m_sCategory; }
    QString GetSearchTag() const { return m_sSearchTag; }
    QString GetSearchTagText() const { return m_sSearchTagText; }
    std::uint32_t GetTimeStamp() const { return m_uiTimeStamp; }
    int GetFilmType() const { return m_iFilmType; }
    QString GetDisplayName() const;
    QString GetCategoryAndName() const { return GetDisplayName(); }

    QVector<SPostProcessingOperator>& Operators() { return m_vOperators; }
    const QVector<SPostProcessingOperator>& Operators() const { return m_vOperators; }

    static QString GetParameterGroupName(int index);
    // Clears the record's parameter blocks and copies entry k into block k; entries beyond the
    // record's blocks are left out, blocks without an entry stay zero.
    static void FillParameterBlocks(const SPostProcessingOperator& op, Params* params);
    static bool IsOperatorEffective(const SPostProcessingOperator& op);
    bool PreviousStepForcesCPU(int index) const;
    bool NextStepForcesCPU(int index) const;
    int GetOperatorMaskFlags(int index) const;

    // Preset files.
    bool LoadPreset();
    void LoadPresetFrom(const QString& path);
    bool SavePreset(bool asUser);
    bool SavePresetTo(const QString& path, bool asUser);

    // Runs the look over the main work buffer, or the thumbnail buffer (tile previews), in place;
    // the full size only enters the scaling factor. Not re-entrant: the buffers and the engine
    // switches it sets are process-wide. False when the buffer holds no result: there was none to
    // work on, or the full-size run was stopped on its way (its rows are partly done).
    bool Process(int fullWidth, int fullHeight, bool thumbnail);
    // The selective painter's layers over the whole buffer, with the series result as the
    // unprocessed image.
    void SelectivePainter(std::uint16_t* buffer, int width, int height);

    // Look steps on an RGB48 buffer, in place.
    void ProcessFilmType(int fullWidth, int fullHeight, bool thumbnail, std::uint16_t* buffer, int width,
                         int height);
    void OptimizerDeNoise(int fullWidth, int fullHeight, std::uint16_t* buffer, int width, int height);
    void Optimizer(int fullWidth, int fullHeight, std::uint16_t* buffer, int width, int height);
    // The mood and smart sliders of the dock (relative values, neutral at 0.5), then the black and
    // white point correction; reads no field of the look.
    void ProcessVelorin(int fullWidth, int fullHeight, bool thumbnail, std::uint16_t* buffer, int width,
                        int height, float season, float dream, float cool, float happyness, float secret,
                        float focus, float sadness, float age, float smartSky, float smartOrganics,
                        float smartSkin, float smartContrast);

    QVector<SPostProcessingOperator> m_vOperators;
    QString m_sDisplayName;
    QString m_sCategory;
    QString m_sFilePath;
    bool m_bAppendOnLoad = false;
    bool m_bForceRecalc = false;
    bool m_bRecalcNeeded = false;
    bool m_bAssistantChanged = false;
    std::uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0;
    float m_fGreyScaleSaturation = 0;
    int m_iStructureType = 0;
    float m_fStructureValues[5] = {0, 1, 1, 1, 1};
    std::uint32_t m_uiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructureShow = false;
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0;
    float m_fFilmGraining = 0;
    CExposureSeries* m_pSourceSeries = nullptr;
    QString m_sSearchTagText;
    QString m_sSearchTag;
};

// Fills the header every look step gives its operations: loop step, luminance weights, kernel
// exponent and the factor between the full-size image and the buffer.
void PP_FillParamsHeader(Params* params, int fullWidth, int fullHeight, int width, int height);

// Parameter block helpers shared by the look steps: a six-point curve at x = 0, 0.2 .. 1 with the
// given y values, a layer block (normal blend mode with an opacity in percent), a cleared block.
void PP_SetCurve(float* block, const float (&y)[6]);
void PP_SetLayer(float* block, float opacity);
void PP_ClearBlock(float* block);
