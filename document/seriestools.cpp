/*
 * Measures 16-bit pixel data and turns the results into decisions about an exposure series. The
 * sharpness, luminance and detail functions reduce image planes to single numbers or a rectangle,
 * and the verdict functions compare such numbers with limits or with neighbouring entries. The
 * report and switch-off functions work on entries whose verdicts are already filled in, so
 * verdicts have to be computed first. The remaining helpers derive gammas, EV parameters, lookup
 * tables and file names for a synthetic series. Apart from the engine's scratch buffer and a
 * constant range table, no state is shared between calls.
 */
#include "document/seriestools.h"

#include "engine/core/workbuffers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
using u16 = std::uint16_t;

// R + G + B of the pixel at (x, y), the coordinates clamped into the image.
int SumAt(const u16* image, int width, int height, int x, int y)
{
    // Clamping repeats the border pixels outwards, so Gradient8 needs no special case at an edge:
    // a neighbour outside the image reads the nearest border pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // The size_t cast comes before the multiplication so that the offset of a large image is not
    // computed in int.
    const u16* p = image + (static_cast<std::size_t>(y) * width + x) * 3;
    return p[0] + p[1] + p[2];
}

// Sum of |neighbour - centre| over the eight neighbours.
int Gradient8(const u16* image, int width, int height, int x, int y, int u)
{
    // The largest possible result is 8 * 196605 = 1572840, which fits an int and is still exact
    // when the callers convert it to float.
    int g = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) g += std::abs(SumAt(image, width, height, x + dx, y + dy) - u);
    return g;
}
} // namespace

// The step applies in both directions, so about one pixel in step * step is visited: 24 million
// pixels give step 5 and roughly 960000 samples. Above 20 million the step stays at 5 and the work
// grows with the image again.
int SharpnessStep(std::int64_t pixels)
{
    if (pixels < 1000000) return 1;
    if (pixels < 5000000) return 2;
    if (pixels < 10000000) return 3;
    if (pixels < 20000000) return 4;
    return 5;
}

double CalcRegionSharpness16(const std::uint16_t* image, const std::uint16_t* detail, int width, int height,
                             int x0, int x1, int y0, int y1)
{
    if (!image || !detail || width <= 0 || height <= 0) return 0.0;
    // The rectangle may reach outside the image and is cut to it here. If nothing remains, the
    // loops do not run and the result is 0.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    // The step follows the size of the whole image, not of the region, so all regions of one image
    // are sampled equally densely.
    const int s = SharpnessStep(std::int64_t(width) * height);
    double total = 0.0, weightSum = 0.0;
    for (int y = y0; y < y1; y += s)
        for (int x = x0; x < x1; x += s)
        {
            const int u = SumAt(image, width, height, x, y);
            const float c = static_cast<float>(Gradient8(image, width, height, x, y, u)) / 65535.0f * 0.33333f *
                            0.125f;
            const float q = std::max(0.00001f, static_cast<float>(u) / 65535.0f);
            // A pixel skipped here adds neither to the total nor to the weight sum, so it does not
            // pull the average down.
            if (!(q > 0.05f && q < 0.95f)) continue;
            const double d = detail[static_cast<std::size_t>(y) * width + x] / 65535.0;
            weightSum += d;
            total += static_cast<double>(c / q) * d;
        }
    // This is a weighted mean only once the weights add up to 1 or more. Below that the divisor
    // stays 1, so a region with little detail scores low instead of being scaled up: a single
    // sample of weight 0.2 counts with a fifth of its value.
    return total / std::max(1.0, weightSum);
}

double CalcSharpness16(const std::uint16_t* image, const std::uint16_t* weight, int width, int height)
{
    if (!image || !weight || width <= 0 || height <= 0) return 0.0;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // The buffer has one float per pixel, but only the sampled positions are written. The second
    // pass must therefore use the same step and starting point as the first, or it would read
    // values never set.
    auto* g = static_cast<float*>(MP_GetScratchBuffer(pixels * sizeof(float)));
    // SharpnessVerdict treats this value like any sharpness up to 0.001, as no usable measurement.
    if (!g) return -1.0;
    const int s = SharpnessStep(static_cast<std::int64_t>(pixels));
    float largest = 0.0f;
    int visited = 0;
    for (int y = 0; y < height; y += s)
        for (int x = 0; x < width; x += s)
        {
            const int u = SumAt(image, width, height, x, y);
            const float v = static_cast<float>(Gradient8(image, width, height, x, y, u));
            g[static_cast<std::size_t>(y) * width + x] = v;
            largest = std::max(largest, v);
            ++visited;
        }
    // A uniform image has a gradient of 0 everywhere. The small substitute avoids 0 / 0, and the
    // result becomes 0.
    if (!(largest > 0.0f)) largest = 0.001f;
    float sum = 0.0f;
    for (int y = 0; y < height; y += s)
        for (int x = 0; x < width; x += s)
        {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            // Three square roots make an eighth root, which lifts weak gradients strongly: one
            // that is 1/256 of the largest still counts as 0.5. Because of the division by the
            // largest gradient, the measure is relative to the image's own strongest edge.
            const float root8 = std::sqrt(std::sqrt(std::sqrt(g[i] / largest)));
            sum += root8 * static_cast<float>(weight[i]);
        }
    // The divisor is the number of samples, not the sum of weights, so the weight plane's level
    // directly scales the result.
    return static_cast<double>(sum) / std::max(1, visited);
}

double CalcMeanLuminance16(const std::uint16_t* plane, int width, int height)
{
    if (!plane || width <= 0 || height <= 0) return 0.0;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    // A 32-bit sum could overflow after about 32768 full-scale samples.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += plane[i];
    return static_cast<double>(sum) / static_cast<double>(n);
}

SDetailRectangle FindMostDetailedRectangle(const std::uint16_t* detail, int width, int height)
{
    SDetailRectangle best{0, 0, width, height};
    if (!detail || width <= 0 || height <= 0) return best;
    // Each cell is widened by half a cell on every side and then cut to the image. With a width of
    // 1600 the margin is 100: column 0 covers 0 to 300 and column 1 covers 100 to 500.
    const int h = (height / 8) / 2;
    const int w = (width / 8) / 2;
    double bestMean = 0.0;
    for (int i = 0; i < 8; ++i)
    {
        const int y0 = std::clamp(i * height / 8 - h, 0, height);
        const int y1 = std::clamp((i + 1) * height / 8 + h, 0, height);
        for (int j = 0; j < 8; ++j)
        {
            const int x0 = std::clamp(j * width / 8 - w, 0, width);
            const int x1 = std::clamp((j + 1) * width / 8 + w, 0, width);
            double sum = 0.0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) sum += detail[static_cast<std::size_t>(y) * width + x] / 65535.0;
            // Comparing means rather than sums keeps the smaller border cells on equal terms. In
            // an image under 8 pixels wide or high some cells are empty; the divisor 1 gives them
            // a mean of 0, which cannot win.
            const double mean = sum / std::max(1, (x1 - x0) * (y1 - y0));
            // The strict comparison keeps the first cell in row order when means are equal.
            if (mean > bestMean)
            {
                bestMean = mean;
                best = {x0, y0, x1, y1};
            }
        }
    }
    return best;
}

// The bright limit is combined with 1.0, so luminance and limits must be on a 0 to 1 scale, while
// CalcMeanLuminance16 returns sample units up to 65535. With limits 0.2 and 0.8, 0.05 gives -2,
// 0.15 gives -1, 0.85 gives 1 and 0.95 gives 2.
int LuminanceVerdict(double luminance, float darkLimit, float brightLimit)
{
    int verdict = 0;
    if (luminance < darkLimit / 2.0f)
        verdict = -2;
    else if (luminance < darkLimit)
        verdict = -1;
    // Tested separately from the dark side, so a bright verdict replaces a dark one if the limits
    // overlap.
    if (luminance > (1.0f + brightLimit) / 2.0f)
        verdict = 2;
    else if (luminance > brightLimit)
        verdict = 1;
    return verdict;
}

int SharpnessVerdict(const std::vector<SAnalysedExposure>& entries, int k, float tolerance)
{
    const int n = static_cast<int>(entries.size());
    if (k < 0 || k >= n) return 0;
    const double s = entries[static_cast<std::size_t>(k)].sharpness;
    // A neighbour without a usable sharpness is treated as absent, just like one beyond the end of
    // the list.
    const bool hasPrevious = k >= 1 && entries[static_cast<std::size_t>(k - 1)].sharpness > 0.001;
    const bool hasNext = k + 1 < n && entries[static_cast<std::size_t>(k + 1)].sharpness > 0.001;
    // Without this exit an entry lacking both neighbours would pass every test below and be called
    // blurred.
    if (!(s > 0.001) || (!hasPrevious && !hasNext)) return 0;
    const double previous = hasPrevious ? entries[static_cast<std::size_t>(k - 1)].sharpness : 0.0;
    const double next = hasNext ? entries[static_cast<std::size_t>(k + 1)].sharpness : 0.0;
    const double t = tolerance;
    // Every neighbour present must be clearly sharper; an absent one counts as agreeing, so at the
    // ends of the list one neighbour decides. With tolerance 0.4 and sharpness 1.0, verdict 2
    // needs a previous value above 1.4 and a next above 1.3, and verdict 1 needs 1.2 and 1.1. The
    // stricter test has to come first.
    if ((!hasPrevious || previous > (1.0 + t) * s) && (!hasNext || next > (1.0 + 0.75 * t) * s)) return 2;
    if ((!hasPrevious || previous > (1.0 + 0.5 * t) * s) && (!hasNext || next > (1.0 + 0.25 * t) * s)) return 1;
    return 0;
}

QString BuildAnalysisReport(const std::vector<SAnalysedExposure>& entries, const SeriesToolText& tr)
{
    int luminanceCount = 0, sharpnessCount = 0, flagged = 0, active = 0;
    for (const SAnalysedExposure& e : entries)
    {
        if (e.luminanceVerdict != 0) ++luminanceCount;
        if (e.sharpnessVerdict != 0) ++sharpnessCount;
        // An entry with both verdicts counts once here, so this can be less than the two counts
        // together. The shortening below relies on it as the number of entries to list.
        if (e.luminanceVerdict != 0 || e.sharpnessVerdict != 0) ++flagged;
        if (e.active) ++active;
    }
    QString report = tr("Belichtungsreihenanalyse: Einleitung") + "<br/><hr>";
    if (active == 1)
        return report + "<br/>" + tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + "<br/><hr>";
    if (luminanceCount == 0 && sharpnessCount == 0)
        return report + "<br/>" +
               tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                  "Belichtungsreihe gefunden.") +
               "<br/><hr>";
    static const char* const kLuminanceTexts[] = {
        "Belichtungsreihenanalyse: Lum -2", "Belichtungsreihenanalyse: Lum -1", "",
        "Belichtungsreihenanalyse: Lum 1", "Belichtungsreihenanalyse: Lum 2"};
    int met = 0;
    bool ellipsis = false;
    for (const SAnalysedExposure& e : entries)
    {
        if (e.luminanceVerdict == 0 && e.sharpnessVerdict == 0) continue;
        const int f = met++;
        // Only the first five and last five flagged entries are written out. With 12 flagged,
        // numbers 5 and 6 (counted from 0) are replaced by one group of dots; with 10 or fewer
        // nothing is left out.
        if (f >= 5 && f < flagged - 5)
        {
            if (!ellipsis) report += "<br/>.<br/>.<br/>";
            ellipsis = true;
            continue;
        }
        report += "<br/><b>" + tr("Belichtungsreihenanalyse: BildNr") + QString::asprintf(": %d - ", e.index + 1) +
                  e.fileName + "</b><br/>-> ";
        if (e.luminanceVerdict != 0)
            report += tr(kLuminanceTexts[std::clamp(e.luminanceVerdict, -2, 2) + 2]);
        if (e.luminanceVerdict != 0 && e.sharpnessVerdict != 0) report += ", ";
        if (e.sharpnessVerdict == 1) report += tr("Belichtungsreihenanalyse: Sharp 1");
        if (e.sharpnessVerdict == 2) report += tr("Belichtungsreihenanalyse: Sharp 2");
        report += "<br/>";
    }
    return report + "<hr><br/>" + tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + "<br/>";
}

int AnalysisButtonWidth(int luminanceCount, int sharpnessCount)
{
    const int above = (luminanceCount > 0 ? 1 : 0) + (sharpnessCount > 0 ? 1 : 0);
    return above == 0 ? 500 : (above == 1 ? 300 : 200);
}

std::vector<int> SwitchOffFlagged(std::vector<SAnalysedExposure>& entries, int mode, int masterIndex)
{
    std::vector<int> switchedOff;
    // Points into the vector, which must not grow or shrink while this is in use.
    SAnalysedExposure* nearest = nullptr;
    for (SAnalysedExposure& e : entries)
    {
        const bool matches = (mode == 1 && e.luminanceVerdict != 0) || (mode == 2 && e.sharpnessVerdict != 0) ||
                             (mode == 3 && (e.luminanceVerdict != 0 || e.sharpnessVerdict != 0));
        // Entries that were already off are neither reported nor candidates for being turned on
        // again.
        if (!matches || !e.active) continue;
        e.active = false;
        switchedOff.push_back(e.index);
        // On a tie the earlier entry stays: with master 3 and entries 2 and 4 switched off, 2 is
        // kept.
        if (!nearest || std::abs(e.index - masterIndex) < std::abs(nearest->index - masterIndex)) nearest = &e;
    }
    const bool anyActive = std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.active; });
    if (!anyActive && nearest)
    {
        nearest->active = true;
        // The index was added when nearest was set, so the search finds an element to erase.
        switchedOff.erase(std::find(switchedOff.begin(), switchedOff.end(), nearest->index));
    }
    return switchedOff;
}

QString SeriesChoiceBoxStyle(int buttonWidth, int buttonHeight)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
               "QPushButton { min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
               "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
               "solid #STYLE_MAINCOLOR+3; }")
        .arg(buttonWidth)
        .arg(buttonHeight);
}

double SignificanceLimit(int activeCount)
{
    const float root = static_cast<float>(std::sqrt(static_cast<double>(activeCount)));
    // The limit falls as images are added: 4 images give about 327.7. For a count of 0 the divisor
    // stays 1.
    return 655.35 / std::max(1.0f, root);
}

const SSyntheticRange& SyntheticRange(int choice)
{
    // ±r EV maps to 0.5 ∓ r/20 for the exposure operation; ±1 EV follows the same rule.
    static const SSyntheticRange kRanges[kSyntheticRangeCount] = {
        {2.0f, 0.5f, 0.45f, 0.55f}, {3.0f, 0.35f, 0.4f, 0.6f}, {4.0f, 0.25f, 0.3f, 0.7f}, {6.0f, 0.12f, 0.2f, 0.8f}};
    // A choice out of range picks the first or last row. The table is static, so the returned
    // reference stays valid.
    return kRanges[std::clamp(choice, 0, kSyntheticRangeCount - 1)];
}

float SyntheticGamma(const SSyntheticRange& range, int shot, int shots)
{
    const float t = shots > 1 ? static_cast<float>(shot) / static_cast<float>(shots - 1) : 0.0f;
    const float s = std::pow(t, 0.5f);
    return (1.0f - s) * range.gammaStart + s * range.gammaEnd;
}

float SyntheticEVParameter(const SSyntheticRange& range, int shot, int shots)
{
    const float span = range.evEnd - range.evStart;
    // Moves in equal steps, unlike the gamma: shot 2 of 5 in the first range gives 0.5. The lower
    // bound of 1 avoids dividing by zero for a single shot.
    return range.evStart + span * static_cast<float>(shot) / static_cast<float>(std::max(1, shots - 1));
}

void BuildGammaTable(float gamma, std::uint16_t* table)
{
    // The table must have room for 65536 entries. A positive gamma keeps 0 and 65535 in place, and
    // one above 1 darkens what lies between: with gamma 2, entry 32768 becomes 16384.
    for (int j = 0; j < 65536; ++j)
        table[j] = static_cast<u16>(65535.0f * std::pow(static_cast<float>(j) / 65535.0f, gamma));
}

QString SyntheticShotPath(const QString& base, int shot, const QString& extension)
{
    // Two digits are a minimum width: shot 3 becomes 03, while shot 100 keeps three digits.
    return QStringLiteral("%1_%2.%3").arg(base).arg(shot, 2, 10, QLatin1Char('0')).arg(extension);
}
