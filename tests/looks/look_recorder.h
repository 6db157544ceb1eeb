#pragma once

#include "looks/filmtypes.h"
#include "looks/lookassistants.h"
#include "looks/lookrunner.h"

#include "engine/core/params.h"
#include "engine/core/workbuffers.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Stands in for the engine: records every operation a look step runs, answers the estimators
// with fixed values and records the progress fractions. Installed for its lifetime.
class RecordingRunner : public ILookRunner
{
public:
    struct Call
    {
        std::string key;
        int step;
        float start;
        float span;
        bool upload;
        bool download;
        Params params;
        bool mask = false;             // a mask generator called directly
        bool workImage = false;        // the engine's work image existed during the call
        bool restoredByCaller = false; // the head was let write its rows into the buffer as it goes
        bool mirrored = false;         // a mirror holding the buffer as the head got it was vouched for
    };

    RecordingRunner() { SetLookRunner(this); }
    ~RecordingRunner() override { SetLookRunner(nullptr); }

    int CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params, int step,
                  float start, float span, bool upload, bool download) override
    {
        const std::uint16_t* mirror = MP_PictureMirror(buffer, width, height);
        const std::size_t samples = static_cast<std::size_t>(width) * height * 3;
        calls.push_back({key, step, start, span, upload, download, *params, false,
                         MP_GetWorkImage() != nullptr, MP_PictureRestoredByCaller(buffer, width, height),
                         mirror && std::equal(buffer, buffer + samples, mirror)});
        if (effect) effect(key, buffer, width, height);
        return 0;
    }
    int CalcMask(const char* key, int, int, std::uint16_t*, Params* params) override
    {
        calls.push_back({key, -1, 0.0f, 0.0f, true, true, *params, true, MP_GetWorkImage() != nullptr});
        return maskResult;
    }
    // The engine's own work buffers, unless a test makes them missing.
    bool AllocWorkMasks(int width, int height) override
    {
        ++workBufferAllocs;
        return !workBuffersMissing && ILookRunner::AllocWorkMasks(width, height);
    }
    void FreeWorkBuffers() override
    {
        ++workBufferFrees;
        ILookRunner::FreeWorkBuffers();
    }
    float EstimateDeNoise(int, int, const std::uint16_t*, int) override { return denoise; }
    float EstimateGamma(int, int, const std::uint16_t*) override { return gamma; }
    float EstimateContrast(int, int, const std::uint16_t*, float) override { return contrast; }
    float EstimateColor(int, int, const std::uint16_t*) override { return color; }
    float EstimateSharpen(int, int, int, const std::uint16_t*) override { return sharpen; }
    void GetLuminanceRange(int, int, const std::uint16_t*, float* min, float* max) override
    {
        *min = 0.1f;
        *max = 0.9f;
    }
    void SetProgressFraction(int step, float fraction) override { progress.emplace_back(step, fraction); }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const Call& call : calls)
            keys.push_back(call.key);
        return keys;
    }

    std::vector<Call> calls;
    std::vector<std::pair<int, float>> progress;
    // What an operation does to the buffer (nothing unless set).
    std::function<void(const std::string& key, std::uint16_t* buffer, int width, int height)> effect;
    int maskResult = 0;
    bool workBuffersMissing = false;
    int workBufferAllocs = 0;
    int workBufferFrees = 0;
    float denoise = 0.2f, gamma = 0.5f, contrast = 0.02f, color = 0.3f, sharpen = 0.01f;
};

// The dock's assistant values as a test sets them. Installed for its lifetime.
class FakeAssistants : public ILookAssistants
{
public:
    FakeAssistants() { SetLookAssistants(this); }
    ~FakeAssistants() override { SetLookAssistants(nullptr); }

    bool hasKernel(const QString& kernel) const override { return !unknownKernels.contains(kernel); }
    const SFilmType* filmType(int id) const override
    {
        const auto it = films.find(id);
        return it == films.end() ? nullptr : &it->second;
    }
    int optimizerTypeIndex() const override { return typeIndex; }
    float optimizerOpacity() const override { return opacity; }
    bool optimizerEnabled(Aspect aspect) const override { return enabled[aspect]; }
    float optimizerOffset(Aspect aspect) const override { return offsets[aspect]; }
    void setOptimizerEstimate(Aspect aspect, float estimate) override { estimates[aspect] = estimate; }

    QStringList unknownKernels;
    std::map<int, SFilmType> films;
    int typeIndex = 0;
    float opacity = 1.0f;
    bool enabled[AspectCount] = {};
    float offsets[AspectCount] = {};
    std::map<int, float> estimates;
};
