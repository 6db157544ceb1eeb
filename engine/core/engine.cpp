#include "engine/core/engine.h"

#include "engine/art/mandelbrot.h"
#include "engine/colour/cm_tables.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/masks/createmask.h"
#include "engine/painter/brush.h"
#include "engine/stencil/tables.h"
#include "engine/views/colorwheel.h"
#include "engine/views/magnifier.h"

#include <QMutexLocker>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

float MP_ExpTable[65536];
float MP_SqrtTable[65536];
float MP_QuadRootTable[65536];
float MP_Log2Table[65536];
std::int16_t MP_Clamp16Table[131072];
std::uint16_t MP_ColorWheelTable[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
std::uint16_t MP_PickerPreviewImage[MP_PICKERPREVIEW_SIZE * MP_PICKERPREVIEW_SIZE * 3];
int MP_KernelSharpenMaxRadius = 50;
int MP_KernelSharpenDivisor = 93;

namespace
{
std::string g_texturesFolder;

void BuildFloatTables()
{
    for (int i = 0; i < 65536; ++i)
    {
        const double x = static_cast<double>(static_cast<float>(i)) / 65535.0;
        MP_ExpTable[i] = static_cast<float>(std::exp(-x));
        MP_SqrtTable[i] = static_cast<float>(std::sqrt(x));
        MP_QuadRootTable[i] = static_cast<float>(std::sqrt(static_cast<double>(MP_SqrtTable[i])));
        const float l = static_cast<float>(std::log(1.0 + x) / std::log(2.0));
        MP_Log2Table[i] = l > 0.0f ? l : 0.001f;
    }
}

void BuildClampTable()
{
    for (int i = -65536; i < 65536; ++i)
        MP_Clamp16Table[i + 65536] = static_cast<std::int16_t>(i < -32767 ? -32767 : (i > 32767 ? 32767 : i));
}

void BuildColorWheelTable()
{
    for (int j = 0; j < MP_COLORWHEEL_SIZE; ++j)
        for (int i = 0; i < MP_COLORWHEEL_SIZE; ++i)
        {
            float rgb[3];
            MP_UI_ColorWheelPosToRGB(static_cast<float>(i) / MP_COLORWHEEL_SIZE,
                                     static_cast<float>(j) / MP_COLORWHEEL_SIZE, &rgb[0], &rgb[1], &rgb[2]);
            std::uint16_t* px = &MP_ColorWheelTable[(j * MP_COLORWHEEL_SIZE + i) * 3];
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<std::uint16_t>(static_cast<int>(rgb[c] * 65535.0f));
        }
}

int RenderPickerPreview()
{
    QMutexLocker lock(&MP_EngineMutex());
    auto params = std::make_unique<Params>();
    *params = Params{};
    params->p[0][0] = 0.0241f;
    params->p[1][0] = 0.0f;
    params->p[2][0] = 0.25f;
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[4][2] = 0.5f;
    params->p[4][3] = 0.7f;
    params->p[4][4] = 0.7f;
    params->p[5][0] = 0.0f;
    params->p[5][1] = 100.0f;
    return MP_calcPixelMandelbrot(MP_PICKERPREVIEW_SIZE, MP_PICKERPREVIEW_SIZE, MP_PickerPreviewImage,
                                  MP_PickerPreviewImage, 6, 6, params.get());
}
} // namespace

const char* MP_GetTexturesFolder()
{
    return g_texturesFolder.c_str();
}

int MP_InitEngine(const char* texturesFolder, int threadCount)
{
    g_texturesFolder = texturesFolder ? texturesFolder : "";
    MP_SetThreadCount(threadCount);
    MP_TimerStart();

    MP_SetSettingDefaults();
    MP_UI_SetAlignMTBSize(4); // prints its report while verbose
    MP_ResetVideoClock();
    std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", 2);

    MP_SetStencilQuality(1);
    MP_CM_InitRGBToHSVTable();
    MP_KernelSharpenMaxRadius = 50;
    MP_KernelSharpenDivisor = 93;
    MP_UI_SetAlignQuality(1);
    MP_UI_SetPPDockMode(0);

    MP_FreeGeometryTables();
    MP_ResetTextureTable();

    BuildFloatTables();
    BuildClampTable();
    MP_InitStencilDistanceTable();
    MP_UI_CalcZoomTable(1);
    BuildColorWheelTable();
    return RenderPickerPreview();
}

void MP_ExitEngine()
{
    MP_FreeScratchBuffer(); // keeps the block while the keep-scratch switch is set
    MP_UI_FreeAllTextures();
    MP_FreeGeometryTables();
    MP_FreeMagnifierBuffer();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FreeBrushBuffers();
    MP_FreeWorkBuffers();
}
