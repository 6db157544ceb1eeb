#pragma once

// Measures and rules of the series tools: the series analysis (exposure and blur verdicts and the
// report), the significance check and the synthetic exposure series. Images are RGB48 (three
// unsigned 16-bit samples per pixel, rows packed, top row first); planes are one 16-bit sample per
// pixel.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// Sharpness of an image inside the half-open rectangle [x0, x1) × [y0, y1), weighted by the
// detail plane; 0 when no pixel of usable brightness lies inside.
double CalcRegionSharpness16(const std::uint16_t* image, const std::uint16_t* detail, int width, int height,
                             int x0, int x1, int y0, int y1);
// Weighted gradient measure in the units of the weight plane. The float work area comes from the
// engine's scratch buffer; the answer is negative when it cannot be had (not measurable).
double CalcSharpness16(const std::uint16_t* image, const std::uint16_t* weight, int width, int height);
// Mean of a plane; 0 for an empty one.
double CalcMeanLuminance16(const std::uint16_t* plane, int width, int height);

// Sampling step of both sharpness measures by pixel count.
int SharpnessStep(std::int64_t pixels);

struct SDetailRectangle
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The most detailed cell of an 8 × 8 grid of overlapping cells; the whole image when no cell has
// detail.
SDetailRectangle FindMostDetailedRectangle(const std::uint16_t* detail, int width, int height);

struct SAnalysedExposure
{
    int index = 0;
    double luminance = 0.0;
    double sharpness = 0.0;
    int luminanceVerdict = 0; // -2 very dark .. 2 very bright
    int sharpnessVerdict = 0; // 0 none, 1 slightly blurred, 2 blurred
    bool active = true;
    QString fileName;
};

// -2, -1, 0, 1 or 2 for a mean luminance with the dark limit D and the bright limit B.
int LuminanceVerdict(double luminance, float darkLimit, float brightLimit);
// Verdict of entry k against its neighbours in the analysed list (whatever their Active flag).
int SharpnessVerdict(const std::vector<SAnalysedExposure>& entries, int k, float tolerance);

// Translates one report or button key.
using SeriesToolText = std::function<QString(const char* key)>;

// The HTML report of the analysis; entries carry their verdicts and Active flags.
QString BuildAnalysisReport(const std::vector<SAnalysedExposure>& entries, const SeriesToolText& tr);
// Button width of the report box: 500, 300 or 200 px by how many of the two counts are above 0.
int AnalysisButtonWidth(int luminanceCount, int sharpnessCount);
// Clears the Active flag of the entries the removal mode (1 exposure, 2 blur, 3 all) selects; when
// that leaves none active, the switched-off entry nearest to the master index is turned on again.
// Returns the series indices switched off for good.
std::vector<int> SwitchOffFlagged(std::vector<SAnalysedExposure>& entries, int mode, int masterIndex);

// The style sheet of the series tools' choice boxes before its style tokens are replaced.
QString SeriesChoiceBoxStyle(int buttonWidth, int buttonHeight);

// 655.35 / max(1, sqrt(n)), the root rounded to single precision.
double SignificanceLimit(int activeCount);

// Ranges of the synthetic series in button order: ±1, ±2, ±4, ±6 EV.
struct SSyntheticRange
{
    float gammaStart, gammaEnd, evStart, evEnd;
};
constexpr int kSyntheticRangeCount = 4;
const SSyntheticRange& SyntheticRange(int choice);
float SyntheticGamma(const SSyntheticRange& range, int shot, int shots);
float SyntheticEVParameter(const SSyntheticRange& range, int shot, int shots);
// Entry j = trunc(65535 · (j / 65535)^gamma) for j = 0..65535, in single precision.
void BuildGammaTable(float gamma, std::uint16_t* table);
// "<base>_NN.<extension>", shot counted from 1.
QString SyntheticShotPath(const QString& base, int shot, const QString& extension);
