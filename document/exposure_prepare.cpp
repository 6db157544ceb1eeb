// Loading an exposure from a bitmap and preparing it as the RAW development settings ask.
#include "document/exposure_prepare.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagefile.h"
#include "document/rawdevelopment.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/estimators.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <FreeImage.h>

#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

// Checks a decoded bitmap, converts it to a 16-bit RGB working image and runs the enabled RAW
// development passes over that image in place. Load stores the dimensions that the later steps
// rely on, so it has to succeed before Prepare. Prepare and Reload both go through PrepareImage,
// which frees the bitmap and, unless an alignment will do it, scales the preview from the finished
// image. Pixel operations started here go through RunPixelOperation, so an installed runner sees
// them with their parameters. An exposure value of 0.5 is neutral throughout, and a negative
// preview luminance means that none is known.
const float kColourSpaceMatrices[kColourSpaceCount][9] = {
    {0.436075f, 0.385065f, 0.143080f, 0.222504f, 0.716879f, 0.060617f, 0.013932f, 0.097104f, 0.714173f},
    {0.609756f, 0.205240f, 0.149224f, 0.311124f, 0.625656f, 0.063220f, 0.019481f, 0.060890f, 0.744839f},
    {0.797675f, 0.135192f, 0.031353f, 0.288040f, 0.711874f, 0.000086f, 0.000000f, 0.000000f, 0.825210f},
    {0.475568f, 0.339672f, 0.148980f, 0.255181f, 0.672569f, 0.072250f, 0.018470f, 0.113377f, 0.693363f},
    {0.632670f, 0.204556f, 0.126995f, 0.228457f, 0.737352f, 0.034191f, 0.000000f, 0.009514f, 0.815696f},
    {0.671254f, 0.174583f, 0.118383f, 0.303273f, 0.663786f, 0.032941f, 0.000000f, 0.040701f, 0.784509f},
    {0.494182f, 0.320483f, 0.149555f, 0.252153f, 0.684487f, 0.063360f, 0.015789f, 0.062930f, 0.746491f},
    {0.486887f, 0.306298f, 0.171035f, 0.174658f, 0.824754f, 0.000588f, -0.001256f, 0.016983f, 0.809483f},
    {0.509344f, 0.320907f, 0.133969f, 0.274884f, 0.658131f, 0.066984f, 0.024255f, 0.108782f, 0.692173f},
    {0.645771f, 0.193351f, 0.125098f, 0.278350f, 0.687970f, 0.033680f, 0.003711f, 0.017986f, 0.803513f},
    {0.650204f, 0.178077f, 0.135938f, 0.320250f, 0.602071f, 0.077679f, 0.000000f, 0.067839f, 0.757371f},
    {0.593891f, 0.272980f, 0.097348f, 0.260629f, 0.734946f, 0.004425f, 0.000000f, 0.041997f, 0.783213f},
    {0.634371f, 0.185220f, 0.144629f, 0.310950f, 0.591598f, 0.097452f, -0.001182f, 0.055552f, 0.770840f},
    {0.455277f, 0.367550f, 0.141393f, 0.232303f, 0.707796f, 0.059902f, 0.014546f, 0.104915f, 0.705749f},
    {0.416329f, 0.393146f, 0.154745f, 0.221700f, 0.703255f, 0.075045f, 0.013658f, 0.091360f, 0.720192f},
    {0.716105f, 0.100930f, 0.147186f, 0.258187f, 0.724938f, 0.016875f, 0.000000f, 0.051781f, 0.773429f},
    {0.412456f, 0.357576f, 0.180438f, 0.212673f, 0.715152f, 0.072175f, 0.019334f, 0.119192f, 0.950304f},
    {0.576731f, 0.185554f, 0.188185f, 0.297377f, 0.627349f, 0.075274f, 0.027034f, 0.070687f, 0.991108f},
    {0.449729f, 0.316249f, 0.184493f, 0.244652f, 0.672028f, 0.083319f, 0.025185f, 0.141182f, 0.922463f},
    {0.467416f, 0.294451f, 0.188603f, 0.241012f, 0.683547f, 0.075441f, 0.021910f, 0.073613f, 0.993307f},
    {0.430619f, 0.341542f, 0.178309f, 0.222038f, 0.706638f, 0.071324f, 0.020185f, 0.129550f, 0.939094f},
    {0.393589f, 0.365250f, 0.191631f, 0.212413f, 0.701044f, 0.086543f, 0.018742f, 0.111931f, 0.958156f},
    {0.606891f, 0.173501f, 0.200348f, 0.298916f, 0.586599f, 0.114484f, 0.000000f, 0.066096f, 1.116224f},
    {0.488718f, 0.310680f, 0.200602f, 0.176204f, 0.812985f, 0.010811f, 0.000000f, 0.010205f, 0.989795f},
};

// Multiplied with the first entry of kColourSpaceMatrices this gives nearly the identity: red to
// red is 1.3666 - 0.3598 - 0.0068 = 1.0. That is why PrepareImage needs no conversion for index 0.
const float kXyzToSrgbMatrix[9] = {3.133856f, -1.616867f, -0.490615f, -0.978768f, 1.916142f,
                                   0.033454f, 0.071945f,  -0.228991f, 1.405243f};

namespace
{
int Dispatch(const char* name, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
             Params* params)
{
    // Both sixes are the bytes per pixel of source and destination, three 16-bit channels each.
    return MP_RunPixelOperation(name, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f);
}

// The preparation passes work in place on one image.
int RunInPlace(const char* name, int width, int height, std::uint16_t* image, Params* params)
{
    // Goes through RunPixelOperation and not straight to Dispatch, so that an installed runner
    // also sees the in-place passes.
    return RunPixelOperation(name, width, height, image, image, params);
}

// Atomic because the runner may be exchanged while another thread starts an operation. It starts
// with Dispatch, so passes work before anything is installed.
std::atomic<PixelOperationRunner> s_runner{Dispatch};

bool PreviewMode()
{
    return ProgramSettings::instance()->m_bPreviewMode;
}

// A zeroed record with the header every preparation pass uses.
void PrepareHeader(Params& p, int loopstep, float previewScaling)
{
    // Blocks a pass does not fill must read as zero, and nothing from an earlier pass may remain.
    // Call this before writing to p.p, since it wipes the whole record.
    std::memset(&p, 0, sizeof(p));
    p.loopstep = loopstep;
    p.previewscalingfactor = previewScaling;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
}

// The neutral curve: six points at x = 0, 0.2, … 1 with y = 1.
void NeutralCurve(float* block)
{
    // Writes twelve floats as x, y pairs, so the block must have room for that many.
    for (int i = 0; i < 6; ++i)
    {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = 1.0f;
    }
}

// Sets the engine's panorama switch for one call and restores it afterwards.
class PanoramaScope
{
public:
    // The old mode is read in the initializer, before the body overwrites it. Nested scopes
    // therefore restore correctly, in reverse order.
    PanoramaScope() : m_old(MP_UI_GetAlignPanoramaMode()) { MP_UI_SetAlignPanoramaMode(1); }
    ~PanoramaScope() { MP_UI_SetAlignPanoramaMode(m_old); }
    // A copy would restore the mode a second time, possibly after other code has changed it.
    PanoramaScope(const PanoramaScope&) = delete;
    PanoramaScope& operator=(const PanoramaScope&) = delete;

private:
    int m_old;
};

// Callers here pass kind 2 for failures and 0 for progress notes.
void FileMessage(int step, const QString& fileName, const QString& text, int kind)
{
    SetProgressText(step, fileName + QStringLiteral(": ") + text, kind);
}
} // namespace

PixelOperationRunner SetPixelOperationRunner(PixelOperationRunner runner)
{
    // Null is replaced before the exchange, so s_runner can be called without a check. Passing the
    // returned runner back in restores the earlier state.
    return s_runner.exchange(runner ? runner : Dispatch);
}

int RunPixelOperation(const char* name, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, Params* params)
{
    // The runner is loaded anew for each call, so an exchange takes effect with the next operation
    // and does not disturb a running one.
    return s_runner.load()(name, width, height, source, destination, params);
}

float RemapWhiteBalanceTemperature(float kelvin)
{
    // Written as a negated range test so that NaN is also returned unchanged.
    if (!(kelvin >= 1000.0f && kelvin < 16500.0f)) return kelvin;
    // k is the fixed point as a fraction of the range: 1000 + 15500 * 0.35385 = 6484.7 K. The
    // other constant, 0.64614815, is 1 - k.
    const float k = 0.35385185f;
    const float t = (kelvin - 1000.0f) / 15500.0f;
    // Each side is stretched linearly onto the other, so 1000 K maps to 16500 K and k stays put.
    // For 5000 K, t = 0.2581 and the result is 0.5288, about 9196 K; for 10000 K, t = 0.5806 gives
    // 0.2297, about 4560 K.
    const float mirrored = t < k ? k + 0.64614815f * (k - t) / k : k - k * (t - k) / 0.64614815f;
    return 1000.0f + 15500.0f * mirrored;
}

// ---- CExposure ----

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    // Nothing is stored in this case, so the message takes the name from the argument and the
    // exposure keeps its previous path.
    if (!bitmap)
    {
        FileMessage(1, ExtractFileName(path), tr("Datei konnte nicht geladen werden."), 2);
        return false;
    }
    SetPath(path);
    // Unconverted pixels would be shown as they happen to lie in memory: refuse such files.
    if (!CanConvertFiBitmapToRGB48(bitmap))
    {
        FileMessage(1, m_sFileName, tr("Das Pixelformat der Bilddatei wird nicht unterstützt."), 2);
        return false;
    }
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    // Widened to 64 bits before multiplying: 50000 x 50000 is 2.5 billion and would overflow an
    // int. The dimensions are stored only after this check has passed.
    if (static_cast<std::int64_t>(width) * height > kMaxWorkingPixels)
    {
        FileMessage(1, m_sFileName, tr("Bilddatei übersteigt die Maximalgröße der %1-Bit-Version.").arg(QSysInfo::WordSize), 2);
        return false;
    }
    m_iWidth = width;
    m_iHeight = height;
    float previewW = 0.0f;
    float previewH = 0.0f;
    MP_UI_FitToMegapixels(static_cast<float>(width), static_cast<float>(height), MP_UI_GetPreviewSize(),
                          &previewW, &previewH, nullptr);
    m_iPreviewWidth = static_cast<int>(previewW);
    m_iPreviewHeight = static_cast<int>(previewH);
    return true;
}

// Takes over the bitmap: it is freed on success and on every failure, so the caller must not use
// it afterwards.
bool CExposure::Prepare(FIBITMAP* bitmap, float exposureValue)
{
    const double start = MP_GetTimerCount();
    if (!AllocateBuffers())
    {
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!PrepareImage(bitmap, exposureValue)) return false;
    // Measured after all passes, so the value describes the developed image and not the loaded
    // one.
    m_fAvgLuminance =
        MP_UI_GetAverageLuminance(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(start));
    return true;
}

// The order of the passes matters, because the noise, luminance and white point measurements read
// the image as the earlier passes left it. The bitmap is taken by reference so that the caller's
// pointer becomes null once it is freed.
bool CExposure::PrepareImage(FIBITMAP*& bitmap, float exposureValue)
{
    delete[] m_pImage;
    delete[] m_pPreviewImage;
    delete[] m_pWeightMap;
    delete[] m_pPreviewWeightMap;
    // Cleared before allocating, so that a failed allocation does not leave pointers to freed
    // memory, which the next call would delete again.
    m_pImage = m_pPreviewImage = m_pWeightMap = m_pPreviewWeightMap = nullptr;
    if (!AllocateBuffers())
    {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    const bool converted = ConvertFiBitmapToRGB48(bitmap, m_pImage, true);
    // The pixels have been copied by now, so the bitmap's memory is released before the passes
    // run. This also covers a failed conversion.
    FreeImage_Unload(bitmap);
    bitmap = nullptr;
    if (!converted)
    {
        FileMessage(1, m_sFileName, tr("Das Pixelformat der Bilddatei wird nicht unterstützt."), 2);
        return false;
    }
    OptimizeRAWLuminance(exposureValue);

    const SRawDevelopmentValues raw = RawDevelopmentValues();
    const float w = static_cast<float>(m_iWidth);
    const float h = static_cast<float>(m_iHeight);
    const float s = raw.denoiseStrength;
    const bool verbose = MP_UI_GetVerbose() != 0;
    Params p;

    // Qualities 1 and 2 run as a separate pass here, while quality 0 is folded into the combined
    // pass below. Other values do no denoising.
    if (raw.denoise && (raw.denoiseQuality == 1 || raw.denoiseQuality == 2))
    {
        PrepareHeader(p, 1, 1.0f);
        const float noise = MP_EstimateDeNoise(m_iWidth, m_iHeight, m_pImage, 2);
        float sigma;
        if (raw.denoiseDark)
        {
            const float lum = MP_UI_GetAverageLuminance(w, h, m_pImage);
            // For strengths below 1 a smaller exponent gives a larger sigma, so dark images are
            // denoised more. With s = 0.5, luminance 0.25 gives 0.5^0.09 = 0.940 and luminance 1
            // gives 0.5^0.12 = 0.920. At luminance 0.5 the exponent is 0.1, the same as in the
            // other branch.
            sigma = std::pow(s, 0.12f - (1.0f - lum) * 0.04f) * std::pow(noise, 0.75f);
        }
        else
            sigma = std::pow(s, 0.1f) * std::pow(noise, 0.75f);
        sigma = std::clamp(sigma, 0.0f, 1.0f);
        if (verbose) std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", noise, sigma);
        p.p[0][0] = sigma;
        p.p[1][0] = raw.denoiseQuality == 2 ? 0.445f : 0.112f;
        NeutralCurve(p.p[2]);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        RunInPlace("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pImage, &p);
    }

    // Needed even when no denoising ran, because p is uninitialized until then. After the denoise
    // pass it clears blocks that mean something else to the following passes.
    PrepareHeader(p, 1, 1.0f);
    if (raw.denoise && raw.hotPixels)
    {
        FileMessage(2, m_sFileName, tr("Hotpixel werden entfernt"), 0);
        p.p[0][0] = 1.0f;
        NeutralCurve(p.p[1]);
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
        // Lives until the end of this block, so the switch covers just this one pass.
        const PanoramaScope panorama;
        RunInPlace("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pImage, &p);
    }

    // Collects what is wanted: 1 dark areas, 2 white balance, 4 denoising, 8 colour space. It only
    // chooses the pass to run and is not handed to the engine, which sees the values in p.
    int mask = 0;
    p.p[1][0] = 0.0f;
    if (raw.optimizeGroup && raw.optimizeDarkGrey)
    {
        FileMessage(2, m_sFileName, tr("dunkle Bereiche werden optimiert"), 0);
        p.p[1][0] = 1.0f;
        mask += 1;
    }

    // One per channel is the neutral value that remains when white balance is off but the combined
    // pass still runs.
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    if (raw.whiteBalance)
    {
        FileMessage(2, m_sFileName, tr("Weißabgleich wird berechnet"), 0);
        mask += 2;
        const float kelvin = RemapWhiteBalanceTemperature(raw.whiteBalanceTemperature);
        const double start = MP_GetTimerCount();
        // A negative temperature passes the remapping unchanged and asks for the automatic white
        // point.
        MP_UI_CalcWhitePoint(kelvin, w, h, m_pImage, &p.p[2][0], &p.p[2][1], &p.p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_GetElapsedMs(start),
                    kelvin, p.p[2][0], p.p[2][1], p.p[2][2]);
    }

    // Marks denoising as off; zero would not do, because it is also the result for strength 0. It
    // replaces the 1 that the hot pixel pass may have left here.
    p.p[0][0] = -1.0f;
    if (raw.denoise && raw.denoiseQuality == 0)
    {
        FileMessage(2, m_sFileName, tr("Entrauschen wird berechnet"), 0);
        mask += 4;
        // The root lifts low settings: 0.25 becomes 0.5.
        p.p[0][0] = std::sqrt(s);
        if (raw.denoiseDark)
        {
            const double start = MP_GetTimerCount();
            const float lum = MP_UI_GetAverageLuminance(w, h, m_pImage);
            // Moves the strength towards 1 as the image gets darker. With 0.5 and luminance 0.2 it
            // becomes 0.5 + 0.5 * 0.8 = 0.9; at luminance 1 it stays as it is.
            p.p[0][0] = p.p[0][0] + (1.0f - p.p[0][0]) * (1.0f - lum);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_GetElapsedMs(start),
                        lum, p.p[0][0]);
        }
    }

    // An index outside the table is clamped to its nearest end, for example 30 to 23. With the
    // option off, index 0 is used.
    const int space = raw.colorSpace ? std::clamp(raw.colorSpaceIndex, 0, kColourSpaceCount - 1) : 0;
    // Both matrices are filled for index 0 too, because the combined pass may run for another
    // reason, such as white balance alone.
    std::copy_n(kColourSpaceMatrices[space], 9, p.p[3]);
    std::copy_n(kXyzToSrgbMatrix, 9, p.p[4]);
    if (space != 0) mask += 8;

    // A colour space change on its own has a dedicated pass. Together with anything else, such as
    // white balance (2 + 8 = 10), it becomes part of the combined pass, and with 0 neither runs.
    if (mask == 8)
        RunInPlace("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pImage, &p);
    else if (mask != 0)
    {
        const PanoramaScope panorama;
        RunInPlace("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pImage, &p);
    }

    // The alignment switch alone is not enough: with none of its options chosen, the preview is
    // still made here.
    if (raw.alignment && (raw.alignDisplacement || raw.alignRotate || raw.alignZoom || raw.alignDetail ||
                          raw.alignMicroDetails))
        return true; // the alignment rebuilds the previews itself

    const float pw = static_cast<float>(m_iPreviewWidth);
    const float ph = static_cast<float>(m_iPreviewHeight);
    MP_MT_ScaleImage(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pImage, m_pPreviewImage);
    return true;
}

void CExposure::OptimizeRAWLuminance(float previewLuminance)
{
    // Both engine settings are global and are put back at the end of the method, so a return added
    // in between would have to restore them as well.
    const int oldForce = MP_UI_GetCalcForceMode();
    const int oldVerbose = MP_UI_GetVerbose();
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    // Without a usable preview luminance no brightness is matched, and the shadow and light
    // balance below runs with 0.25 in place of 0.4.
    if (raw.jpgPreviewLuminance && previewLuminance >= 0.0f)
    {
        // SetExposureValue re-exposes from the stored value to the new one, so the fresh pixels
        // must first be declared neutral.
        m_fExposureValue = 0.5f;
        const float lum =
            MP_UI_GetMeanLuminance(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pImage);
        const float d = previewLuminance - lum;
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // Equal luminances give 0.5, which means no change. The small exponent makes slight
        // differences count: d = 0.01 gives 0.01^0.175 = 0.447 and v = 0.723, and d = -0.01 gives
        // 0.277. The sign is applied separately because a negative base with a fractional exponent
        // yields NaN.
        const float v = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        SetExposureValue(v);
        // SetExposureValue has stored v; the matched brightness now becomes the neutral point for
        // later changes.
        m_fExposureValue = 0.5f;
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, lum, m_fAvgLuminance, v);
        if (raw.normalize) BalanceShadowLight(0.4f);
        if (raw.optimize)
        {
            Params p;
            PrepareHeader(p, MP_UI_GetLoopstep(),
                          MP_UI_GetFitFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight));
            p.p[1][1] = 100.0f;
            RunInPlace("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pImage, &p);
        }
    }
    else if (raw.normalize)
        BalanceShadowLight(0.25f);
    MP_UI_SetVerbose(oldVerbose);
    MP_UI_SetCalcForceMode(oldForce);
}

// Changes only the full image. The preview follows when PrepareImage scales it afterwards.
void CExposure::BalanceShadowLight(float amount)
{
    Params p;
    PrepareHeader(p, MP_UI_GetLoopstep(),
                  MP_UI_GetFitFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight));
    p.p[0][0] = amount;
    p.p[1][0] = amount;
    p.p[2][1] = 100.0f;
    RunInPlace("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pImage, &p);
}

// Overwrites the pixels, so successive calls build on each other and m_fExposureValue must always
// describe what the buffers hold. It is therefore updated only after the old value has gone into
// p.p[0][0]. A missing buffer is skipped, and the value is stored all the same.
void CExposure::SetExposureValue(float value)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = m_fExposureValue;
    p.p[1][0] = value;
    if (m_pPreviewImage)
        RunInPlace("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewImage, &p);
    if (m_pImage) RunInPlace("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, &p);
    m_fExposureValue = value;
    if (m_pImage)
        m_fAvgLuminance =
            MP_UI_GetAverageLuminance(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pImage);
}

// With a source, this exposure becomes a synthetic one computed from the source's pixels; with
// null it returns to its own file through Reload, which needs a path.
bool CExposure::ReExpose(CExposure* source, float exposureValue)
{
    if (!source)
    {
        if (m_sFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pImage)
    {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!AllocateBuffers()) return false;
    }
    m_bSynthetic = true;
    // A negative value asks for the neutral exposure.
    m_fExposureValue = exposureValue < 0.0f ? 0.5f : exposureValue;
    // Only the buffer that CurrentImage returns is computed below, so the mode in force is
    // remembered with it.
    m_bSyntheticPreviewMode = PreviewMode();
    std::uint16_t* from = source->CurrentImage();
    std::uint16_t* to = CurrentImage();
    if (!from || !to) return false;
    const int width = CurrentWidth();
    const int height = CurrentHeight();
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.5f;
    p.p[1][0] = m_fExposureValue;
    // Reads from the source and writes here, so repeated calls with another exposure as source
    // start from its pixels again and do not accumulate as in SetExposureValue.
    RunPixelOperation("MP_calcPixelReExposePicture", width, height, from, to, &p);
    m_fAvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), to);
    return true;
}

bool CExposure::Reload()
{
    AddProgressStep(1, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    CImageLoader loader;
    loader.AddFile(m_sFilePath, true);
    loader.Run();
    // Yields null when the loader delivered nothing, which is reported further down.
    FIBITMAP* bitmap = loader.m_vecBitmaps.value(0, nullptr);
    // The file is scaled into the working limits as it was when it was opened.
    if (g_pCurrentExposureSeries) bitmap = g_pCurrentExposureSeries->Rescale(bitmap, -1.0f, -1, -1);
    // The default of -1 tells OptimizeRAWLuminance that there is no preview luminance to match.
    const float exposureValue = loader.m_vecPreviewLuminances.value(0, -1.0f);
    // Makes the next GetExif read the file again, even if the reload fails below.
    m_bExifLoaded = false;
    if (!bitmap)
    {
        FileMessage(1, m_sFileName, tr("Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    // PrepareImage converts the whole bitmap into a buffer sized by the stored dimensions, so a
    // file whose size has changed must be turned away first.
    if (static_cast<int>(FreeImage_GetWidth(bitmap)) != m_iWidth ||
        static_cast<int>(FreeImage_GetHeight(bitmap)) != m_iHeight)
    {
        FileMessage(1, m_sFileName, tr("Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    // The bitmap is already freed when this returns, whatever the result, so no unload follows.
    if (!PrepareImage(bitmap, exposureValue)) return false;
    // The file read again is the picture's source now; no earlier development stays in force.
    DropUndeveloped();
    const double start = MP_GetTimerCount();
    m_fAvgLuminance =
        MP_UI_GetAverageLuminance(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedMs(start));
    // The pixels are fresh from the file, so the next SetExposureValue must start from neutral.
    m_fExposureValue = 0.5f;
    return true;
}
