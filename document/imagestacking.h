#pragma once

// Image stacking: the mean of a set of frames of one size, the names and formats of the saved
// master frame, and the preparation of light frames (brightness matching to the first frame, a turn
// check and an alignment job against it).

#include <QString>

#include <cstdint>
#include <memory>

class CAlignmentThreadPool;
struct Params;

enum EStackFrameKind
{
    eSFK_NONE = 0,
    eSFK_BIAS = 1,
    eSFK_DARK = 2,
    eSFK_FLAT = 3,
    eSFK_LIGHT = 4,
};

constexpr int kStackMaxFrames = 30000;
constexpr int kStackFormatCount = 11;
constexpr unsigned kStackDefaultFormat = 2;

// The save dialog's filter text of a remembered format index (empty beyond the table).
QString StackFormatFilter(unsigned index);
// The format index whose ending the chosen name has (lowercased); -1 when none matches.
int StackFormatIndexForName(const QString& fileName);
// "<name of the reference file without its ending>_plus_<stacked - 1>_<suffix>"; fallback when the
// file name part is empty.
QString StackProposedName(const QString& referencePath, int stacked, const QString& suffix,
                          const QString& fallback);

// The per-sample sums of the stacked frames.
class CStackAccumulator
{
public:
    // Allocates and zeroes the sums; false when the memory cannot be had.
    bool Allocate(int width, int height);
    bool IsAllocated() const { return static_cast<bool>(m_sums); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_count; }
    // Adds a frame of the accumulator's size and counts it.
    void Add(const std::uint16_t* frame);
    // 16-bit mean (truncated) and float mean (1.0 full scale) of the stacked frames. False when no
    // frame was stacked: there is nothing to divide by.
    bool Mean(std::uint16_t* mean16, float* meanFloat) const;

private:
    std::unique_ptr<std::int32_t[]> m_sums;
    int m_width = 0;
    int m_height = 0;
    int m_count = 0;
};

// Times of the light-frame steps in milliseconds, for the run's console report.
struct SLightFrameTimes
{
    double previewCorrection = 0.0;
    double luminanceCorrection = 0.0;
    double turnCheck = 0.0;
};

// Light-frame state of one stacking run. Frames are RGB48 of the run's reference size.
class CLightFrameMatcher
{
public:
    // Search radius, precision and interpolation kind of the alignment jobs; batch size for the
    // task slots.
    CLightFrameMatcher(int width, int height, float radius, float precision, int interpolation, int batch);
    ~CLightFrameMatcher();
    CLightFrameMatcher(const CLightFrameMatcher&) = delete;
    CLightFrameMatcher& operator=(const CLightFrameMatcher&) = delete;

    // Moves the frame towards the brightness of the camera's preview (t < 0: no preview).
    void CorrectToPreview(std::uint16_t* frame, float previewLuminance);
    // Prepares a converted frame; stacked is the number of frames stacked before it (0 for the
    // reference). Later frames may get a job of kind 31 in the pool.
    void Prepare(std::uint16_t* frame, int stacked, const QString& path, CAlignmentThreadPool* pool);

    float ReferenceLuminance() const { return m_referenceLuminance; }
    // The last bisection value of the brightness matching (0.5 before any).
    float LastMatchValue() const { return m_lastMatch; }
    bool LastFrameTurned() const { return m_lastTurned; }
    const SLightFrameTimes& Times() const { return m_times; }

private:
    void PrepareReference(std::uint16_t* frame, const QString& name);
    void MatchBrightness(std::uint16_t* frame, const QString& name);
    void CheckTurn(std::uint16_t* frame, const QString& name);

    int m_width, m_height;
    float m_radius, m_precision;
    int m_interpolation, m_batch;
    int m_slot = 0;
    float m_referenceLuminance = 0.0f;
    float m_lastMatch = 0.5f;
    bool m_lastTurned = false;
    std::unique_ptr<std::uint8_t[]> m_normalisedReference, m_plainReference, m_frameBitmap, m_blurScratch;
    bool m_normalisedBuilt = false, m_plainBuilt = false;
    std::unique_ptr<std::uint16_t[]> m_matchScratch;
    std::unique_ptr<Params> m_params;
    SLightFrameTimes m_times;
};
