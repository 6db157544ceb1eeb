#pragma once

#include <cstdint>

// Automatic estimates measured on an RGB48 image (three 16-bit samples per pixel, top row first),
// from which the optimizer picks effect strengths. A step below 1 counts as 1. An image too small
// to hold a single measurement gives the neutral estimate: 0, or 0.5 for the brightness.

// Noise level times 10: mean absolute response of a 3 x 3 difference mask on every step-th pixel.
float MP_EstimateDeNoise(int width, int height, const std::uint16_t* image, int step);

// Colourfulness: mean deviation of the channels from their mean, relative to the mean.
float MP_EstimateColor(int width, int height, const std::uint16_t* image);

// Mean brightness, 0..1.
float MP_EstimateGamma(int width, int height, const std::uint16_t* image);

// Sharpness: mean absolute response of an eight-neighbour Laplacian on every step-th pixel.
float MP_EstimateSharpen(int width, int height, int step, const std::uint16_t* image);

// Fine-detail contrast, measured like the noise on a copy reduced to about the given megapixels
// in the engine's scratch buffer; 0.01 when that copy cannot be made.
float MP_EstimateContrast(int width, int height, const std::uint16_t* image, float megapixels);
