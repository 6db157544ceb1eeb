#pragma once

#include <vector>

class CExposure;

// Overall fusion weight presets of an exposure series. Index 0 keeps the hand-set weights, 1 gives
// every exposure 0.5, 2 favours a mean luminance near 0.4, 3 and 4 weigh by agreement with the master
// (4 also by distance of the mean from 0.5), 5 by distance from the master's position, 6 favours dark,
// 7 mid-tone and 8 bright exposures. Any other index changes nothing. Only m_fGlobalWeight changes;
// all images are read at preview size.
void CalcGlobalHDRWeights(const std::vector<CExposure*>& exposures, int previewWidth, int previewHeight,
                          int preset);
