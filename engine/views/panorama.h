#pragma once

// The panorama view's picture: the source (packed RGB48) taken as an equirectangular panorama (its
// width spans 360 degrees of longitude, its height 180 degrees of latitude) seen through a pinhole
// camera, drawn into 32-bit display pixels 0xFFRRGGBB. The rows are split over the engine's worker
// threads; within a stripe the view is walked in square tiles that interpolate their source
// positions from the tile corners, except at the longitude seam and near the poles, where every
// pixel is computed exactly and sampled with wrapping.

#include "engine/core/task.h"

#include <cstdint>

// Renders the view for yaw and pitch in radians (a positive pitch looks down) and zoom > 0 (larger
// shows less of the sphere) into width × height pixels of `destination`, rowLength words per row.
// Nothing is drawn for a null buffer or a size without area; tiles are clipped to the destination,
// so any size is safe, and every destination row is drawn exactly once.
void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int width, int height, int rowLength,
                            int sourceWidth, int sourceHeight, const std::uint16_t* source,
                            std::uint32_t* destination);
void MP_TaskCalcPanoramaRows(TaskFuncParams tfp);

// The side of the square tiles for a view `width` pixels wide: 32 from 1600 pixels on, else 16.
int MP_PanoramaTileSize(int width);
// The first row after stripe i (1..n) of a view `height` rows high: a multiple of 32 except for the
// last stripe, which ends at the last row.
int MP_PanoramaStripeEnd(int height, int i, int n);
