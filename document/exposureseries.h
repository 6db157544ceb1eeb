#pragma once

#include <FreeImage.h>

// Working limits of an opened image: the size an image of width × height pixels gets for a scale
// percentage (area) and an extra linear factor (ignored when not positive). Small images are scaled up
// until the smaller side is 500, large ones down in 0.995 steps to at most 12 megapixels; a fixed
// size (both positive) wins over both.
void WorkingLimitSize(int width, int height, int scalePercent, float factor, int fixedWidth, int fixedHeight,
                      int* newWidth, int* newHeight);

// The bitmap scaled to its working size with the filter of the index (0 box, 1 bilinear, 2 B-spline,
// 3 bicubic, 4 Catmull-Rom, 5 Lanczos, others bilinear). The source is released and the scaled copy
// (with the source's metadata) returned; when scaling fails or is not needed, the source is returned.
FIBITMAP* RescaleToWorkingLimits(FIBITMAP* bitmap, float factor, int fixedWidth, int fixedHeight,
                                 int scalePercent, int filterIndex);
