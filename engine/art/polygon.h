#pragma once

#include "engine/image/gradient_tasks.h"

#include <cstdint>

struct Params;

// Polygon mosaic: a grid of points, each moved within its cell to the strongest edge near it (or
// jittered), cut into triangles (p[3][0] < 1) or quadrilaterals, every polygon filled with its
// mean colour; near-equal neighbours merged (p[6][0]), the source luminance brought back
// (p[5][0]), borders drawn in the line colour p[7][2..4] (p[4][0]) and a wax relief (p[2][0]).
// p[1][0] is held to 0..1 (5..200 cells along the longer side) and every side has at least one
// cell. Layer block 8, geometry block 9. MP_SUCCESS; MP_OUTOFMEMORY or MP_ABORTED leave the
// destination untouched.
int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The stages of the head on its own thread, open for tests.
// Cells along x and y: n = trunc(p^2 195 + 5) with p held to 0..1 along the longer side, at least
// one cell on either side.
void MP_PolygonGridSize(int width, int height, float polygonCount, int* cols, int* rows);
// The grid points, moved within their cells to the strongest edge of `edge` (Grey16) or jittered
// from the engine generator (seeded here), as (X, Y) fractions of (width - 1, height - 1); at most
// 44,000. Gives the number stored.
int MP_PolygonPoints(int width, int height, int cols, int rows, const std::uint16_t* edge, float* points);
// Two triangles per grid cell, at most 87,998 (three point numbers each). Gives the number stored.
int MP_PolygonTriangles(int cols, int rows, std::int32_t* triangles);
// Rasterises the triangles into `labels` (triangle k labelled k, or k / 2 for quadrilaterals);
// pixels no triangle covers keep 0. Gives the highest label.
int MP_PolygonRasterise(int width, int height, const float* points, const std::int32_t* triangles, int count,
                        bool quadrilaterals, std::int32_t* labels);

// The per-call block of its tasks.
struct MP_PolygonContext : MP_GradientContext
{
    const std::int32_t* labels = nullptr;
    const std::uint16_t* means = nullptr; // R, G, B per label
    float lineColour[3] = {};
};

// Work pixel = the mean colour of its label.
void MP_TaskFillCellColors(TaskFuncParams tfp);
// Work channels times (b Ls + (1 - b) Lw) / Lw, at most 65535 (b = amount[0]).
void MP_TaskRestoreCellLuminance(TaskFuncParams tfp);
// Border pixels (a label differing from one of the four neighbours) mixed with the line colour
// by the opacity amount[0].
void MP_TaskDrawCellEdges(TaskFuncParams tfp);
