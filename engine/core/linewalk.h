#pragma once

#include <algorithm>
#include <cmath>

// The stepping of the engine's thin lines: with L the length of the line from (x0, y0) to (x1, y1) and
// u its unit direction, point k = 0..⌊L⌋ − 1 (at most maxPoints) lies at (x0 + ux (k + 0.5),
// y0 + uy (k + 0.5)) truncated toward zero. A line of length 0 counts as one point at its start when
// zeroAsPoint, else as none. Only points inside width × height, widened by reach pixels on every
// side, reach plot(x, y); the steps far outside the canvas are not walked at all, so that a line of
// absurd length costs no more than one across it.
template <typename Plot>
void MP_WalkLine(float x0, float y0, float x1, float y1, int width, int height, double maxPoints, bool zeroAsPoint,
                 int reach, Plot plot)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f) && zeroAsPoint) length = 1.0f;
    if (!(length >= 1.0f) || !std::isfinite(length)) return;
    const float ux = dx / length;
    const float uy = dy / length;

    // The range of k whose point can land in the canvas, with a margin for the float rounding of the
    // steps below.
    double first = 0.0;
    double end = std::min(std::floor(static_cast<double>(length)), maxPoints);
    const double margin = 4.0 + reach + 1e-5 * (std::fabs(x0) + std::fabs(y0) + std::fabs(x1) + std::fabs(y1));
    const auto clip = [&](double start, double step, double extent)
    {
        const double low = -margin - start, high = extent + margin - start;
        if (step == 0.0)
        {
            if (low > 0.0 || high < 0.0) end = first;
            return;
        }
        double k0 = low / step - 0.5, k1 = high / step - 0.5;
        if (k0 > k1) std::swap(k0, k1);
        first = std::max(first, std::floor(k0));
        end = std::min(end, std::ceil(k1) + 1.0);
    };
    clip(x0, ux, width);
    clip(y0, uy, height);
    for (double k = first; k < end; k += 1.0)
    {
        const float t = static_cast<float>(k) + 0.5f;
        const int x = static_cast<int>(x0 + ux * t);
        const int y = static_cast<int>(y0 + uy * t);
        if (x >= -reach && x < width + reach && y >= -reach && y < height + reach) plot(x, y);
    }
}
