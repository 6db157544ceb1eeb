/*
 * Replaces the program's progress and pixel operation hooks with recorders for the length of one
 * test, and offers helpers that search what was recorded. Messages and operations land in two
 * process-wide lists, so the fixture's SetUp installs the hooks and then empties both lists before
 * a test body runs. Exposures are filled by formula from a seed, which lets a test work out an
 * expected sample without storing it. TearDown puts the former operation runner back and clears
 * the progress hooks, so nothing records after the test.
 */
#pragma once

// A series test's surroundings: the progress texts it sends, the pixel operations it runs (the
// sharpening marks every sample with +1 so a test can see it ran) and exposures with known pixels.
#include "document/exposure.h"
#include "document/exposure_prepare.h"
#include "document/exposureseries.h"
#include "document/seriesproject.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace SeriesTest
{
struct SLogged
{
    int step;
    QString text;
    int type;
};

struct SOperation
{
    std::string name;
    int width;
    int height;
    Params params;
};

inline std::vector<SLogged>& Log()
{
    static std::vector<SLogged> log;
    return log;
}

inline std::vector<SOperation>& Operations()
{
    static std::vector<SOperation> operations;
    return operations;
}

inline void LogText(int step, const QString& text, int type)
{
    Log().push_back({step, text, type});
}

// Shares the list with LogText and drops the float, so a test cannot tell which of the two hooks
// sent a text.
inline void LogMessage(int step, const QString& text, int type, float)
{
    Log().push_back({step, text, type});
}

// The sharpening adds to what destination already holds and ignores source; other names copy
// source across unless both are the same buffer.
inline int RunOperation(const char* name, int width, int height, const std::uint16_t* source,
                        std::uint16_t* destination, Params* params)
{
    // The parameters are stored by value, so params must not be null and later changes to them
    // don't alter the record.
    Operations().push_back({name, width, height, *params});
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    if (std::string(name) == "MP_calcPixelSharpen")
        for (std::size_t i = 0; i < samples; ++i)
            destination[i] = std::uint16_t(std::min(65535, destination[i] + 1));
    else if (source != destination)
        std::memcpy(destination, source, samples * 2);
    return 0;
}

// Matches step, text and type exactly, but says nothing about order or repeats.
inline bool Logged(int step, const QString& text, int type)
{
    return std::any_of(Log().begin(), Log().end(),
                       [&](const SLogged& l) { return l.step == step && l.text == text && l.type == type; });
}

inline int CountOperations(const std::string& name)
{
    return int(std::count_if(Operations().begin(), Operations().end(),
                             [&](const SOperation& op) { return op.name == name; }));
}

// The preview size the engine gives a full size.
inline void PreviewSize(int w, int h, int& pw, int& ph)
{
    // Depends on the global preview size setting, so the result changes when a test changes that.
    // Fractions are cut off, not rounded.
    float fw = 0.0f, fh = 0.0f;
    MP_UI_FitToMegapixels(float(w), float(h), MP_UI_GetPreviewSize(), &fw, &fh, nullptr);
    pw = int(fw);
    ph = int(fh);
}

// Values stay within 1000 to 60999, which leaves room for additions below 65535. Seed 1 at index 0
// gives 7919 + 1000 = 8919.
inline std::uint16_t Sample(int seed, int i)
{
    return std::uint16_t((seed * 7919 + i * 37) % 60000 + 1000);
}

// A w × h exposure with distinct samples (seeded) at both sizes and a correction map; the series
// takes its sizes when it is the first.
inline CExposure* AddExposure(CExposureSeries& series, int w, int h, int seed, float luminance)
{
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    PreviewSize(w, h, e->m_iPreviewWidth, e->m_iPreviewHeight);
    EXPECT_TRUE(e->AllocateBuffers());
    for (int i = 0; i < w * h * 3; ++i)
        e->m_pImage[i] = Sample(seed, i);
    // The next seed keeps the preview's samples different from the full image's.
    for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight * 3; ++i)
        e->m_pPreviewImage[i] = Sample(seed + 1, i);
    // Runs from -1000 to 999, so negative corrections are covered too.
    for (int i = 0; i < w * h; ++i)
        e->m_pCorrectionMap[i] = std::int16_t((i * 13) % 2000 - 1000);
    e->m_fAvgLuminance = luminance;
    e->m_sFileName = QString("IMG_%1.tif").arg(seed);
    e->m_sFilePath = "/pictures/" + e->m_sFileName;
    // Must come before the append, because an empty series is how the first exposure is
    // recognised.
    if (series.GetCount() == 0) series.SetSize(w, h, e->m_iPreviewWidth, e->m_iPreviewHeight);
    series.AppendExposure(e);
    return e;
}

class SeriesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSeriesProjectProgress({&LogText, &LogMessage});
        m_oldRunner = SetPixelOperationRunner(&RunOperation);
        Log().clear();
        Operations().clear();
    }
    void TearDown() override
    {
        SetPixelOperationRunner(m_oldRunner);
        SetSeriesProjectProgress({});
    }

private:
    PixelOperationRunner m_oldRunner = nullptr;
};
} // namespace SeriesTest
