#pragma once

#include <QString>

#include <cstdint>

// What a look run asks of the main window around it. The main window implements this; until one
// is installed nothing happens: no window to refresh, no series result, no usage counters, and
// progress texts go to the progress protocol.
class ILookHost
{
public:
    virtual ~ILookHost() = default;

    virtual void fitPreviewIfPending();
    // Enables the save-project action (the title then shows the unsaved marker).
    virtual void enableSaveProject();
    // Counts a full run; returns the new count (the window's counter starts at 0).
    virtual int incrementRunCounter();
    virtual void clearTimelineSelection();
    virtual void updateWindowTitle();
    // The options' luminance weights handed to the engine.
    virtual void applyLuminanceWeights();
    // The series' result image of the current mode, nullptr when there is none.
    virtual const std::uint16_t* getSeriesResult(int* width, int* height);
    virtual bool hasStatistics() const;
    virtual void recordStatistic(const char* counter, int value);
    // After a full run that ended with an abort: the preview counts the result as changed and
    // is marked pending.
    virtual void refreshPreviewAfterAbort();
    // A message {step, text, kind 0 information / 1 warning / 2 error, fraction (negative: text
    // only)} for the running progress window.
    virtual void sendProgressMessage(int step, const QString& text, int kind, float fraction);
};

// One selective-painter application: the painter's own record completed with these fields.
struct SSelectivePainterRun
{
    int x = -1; // (-1, -1): the whole image
    int y = -1;
    int width = 0;
    int height = 0;
    const std::uint16_t* unprocessed = nullptr;
    int unprocessedWidth = 0;
    int unprocessedHeight = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
};

// The painting tools whose layers a look run applies: the selective painter's effect layers
// and the stencil painter's stamps. Neutral until those tools exist: nothing is painted.
class ILookPainters
{
public:
    virtual ~ILookPainters() = default;

    // Completes a copy of the painter's record with the run's fields and runs its layers of the
    // given groups (bits: 1 effects, 2 colour filters, 4 composite masks, 8 texture masks).
    virtual int calcSPEffects(const SSelectivePainterRun& run, int flags);
    // Takes the used stencils and copies each from its source to its target circle.
    virtual int applyStencils(int width, int height, const std::uint16_t* source, std::uint16_t* destination);
};

// The installed host and painters (the neutral ones when none is installed). Not owned.
ILookHost& LookHost();
void SetLookHost(ILookHost* host);
ILookPainters& LookPainters();
void SetLookPainters(ILookPainters* painters);
