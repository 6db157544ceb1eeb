#pragma once

// The pictures of the compare views drawn into 32-bit display buffers (0xAARRGGBB) from packed RGB48
// images (a display channel is the sample's high byte). MP_UI_DrawCompareView and MP_MT_DrawSuReImage
// split their rows over the engine's worker threads and hold the engine lock while they run.

#include "engine/core/task.h"

#include <cstdint>

// What the compare window hands to MP_MT_DrawSuReImage. Relative coordinates are fractions 0..1 of the
// images; the layout kinds are 0 split with the processed image left of the split column, 1 split with
// it right of the column, 2 side by side with the processed image first, 3 side by side with the
// original first.
struct SSRCompareData
{
    const char16_t* title = nullptr;
    const char16_t* originalName = nullptr;
    const char16_t* processedName = nullptr;
    const std::uint16_t* original = nullptr;
    std::int32_t originalWidth = 0;
    std::int32_t originalHeight = 0;
    const std::uint16_t* processed = nullptr;
    std::int32_t processedWidth = 0;
    std::int32_t processedHeight = 0;
    std::uint32_t* target = nullptr;
    std::int32_t targetWidth = 0;
    std::int32_t targetHeight = 0;
    std::int32_t splitColumn = 0;
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 1.0f;
    float right = 1.0f;
    std::int32_t layout = 0;
    std::int32_t interpolation = 0; // 1 bilinear, otherwise nearest
    float centreX = 0.5f;
    float centreY = 0.5f;
};

// The picture's rectangle letterboxed in a W × H view in whole pixels, as fractions; always 1. An
// image or view without area gives (0, 0, 0, 0).
int MP_UI_CalcLetterboxRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left,
                            float* top, float* right, float* bottom);

// The before and after images split by the line (x1, y1)-(x2, y2) (fractions of the picture
// rectangle), the luminance bands between the thresholds cross-hatched (argument 0 none, 1 around each
// threshold, 2 between them, 3 outside them). 0 when the target, an image or the row table is
// missing or the view has no area, else 1; an image without area leaves only the background.
int MP_UI_DrawCompareView(int viewWidth, int viewHeight, std::uint32_t* target, int imageWidth,
                          int imageHeight, const std::uint16_t* before, const std::uint16_t* after,
                          int gammaBefore, int gammaAfter, float x1, float y1, float x2, float y2, int flip,
                          float lowerThreshold, float upperThreshold, int luminanceArgument, int colour);
void MP_TaskDrawCompareRows(TaskFuncParams tfp);

// The grey ramp of the luminance bands with ten ticks, the marked band hatched; 0 when the target is
// missing or a size is below 1, else 1.
int MP_UI_DrawLuminanceZones(int width, int height, std::uint32_t* target, float lowerThreshold,
                             float upperThreshold, int luminanceArgument, int phase);

// The empty detail view: background with the divider in the middle column. MP_ZEROPOINTER for a
// missing target, else 0.
int MP_UI_ClearSplitView(std::uint32_t* target, int width, int height, int stride);

// Images A and B around the focus (fractions): mode 0 one area split in the middle, mode 1 the same
// area twice side by side; translucent black outside the images, darkened edges, the divider and with
// highlight a dashed border. MP_ZEROPOINTER for a missing target (or a missing image of a drawn
// picture), else 0; a target below 2 × 2 is left as it is.
int MP_UI_DrawSplitDetailView(std::uint32_t* target, int width, int height, int stride, float focusX,
                              float focusY, int imageWidth, int imageHeight, const std::uint16_t* imageA,
                              const std::uint16_t* imageB, int mode, int highlight);

// The compare window's picture; MP_ZEROPOINTER when the target or an image is missing (or has no
// area), else 0.
int MP_MT_DrawSuReImage(const SSRCompareData& data);
void MP_TaskDrawSuReRows(TaskFuncParams tfp);
