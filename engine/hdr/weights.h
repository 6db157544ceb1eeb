#pragma once

#include "engine/hdr/mapframe.h"

// The HDR fusion weight maps: one exposure (RGB48) into a Grey16 weight map of the same size,
// 1 = no weight .. 65535 = full weight. CPU only. 0 on success, -1 when scratch memory is missing
// (the destination is then untouched), MP_ZEROPOINTER for missing buffers.
#define MP_HDR_WEIGHT_HEAD(name) MP_HDR_MAP_HEAD(name)

MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRaverage);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRentropy);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRmaxentropy);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRabsdist);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRrgbabsdist);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRrgrbgb);
MP_HDR_WEIGHT_HEAD(MP_calcPixelFastHDRdistance);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRlinear);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRdetail);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRrgbdetail);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRlumrgb);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRloglinear);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRquadriclinear);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRsatlig);
MP_HDR_WEIGHT_HEAD(MP_calcPixelHDRlumentropy);
