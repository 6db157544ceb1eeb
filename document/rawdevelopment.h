#pragma once

// The values of the RAW development window that loading and preparing an image read. The window
// installs a provider when it exists; until then every reader gets the window's factory values.

struct SRawDevelopmentValues
{
    bool jpgPreviewLuminance = true;       // match the luminance of the camera's preview
    bool normalize = false;                // shadow and light balance
    bool optimize = true;                  // black and white point after the preview match
    bool orientation = false;              // turn loaded images by their EXIF orientation
    bool denoise = false;                  // noise reduction group
    int denoiseQuality = 0;                // 0 normal, 1 high, 2 ultra
    float denoiseStrength = 24.0f / 99.0f; // slider 1..100 at 25, relative to its range
    bool denoiseDark = true;
    bool hotPixels = false;
    bool optimizeGroup = false;
    bool optimizeExposure = true; // exposure check box of the optimisation group
    bool optimizeDarkGrey = false;
    bool whiteBalance = false;
    float whiteBalanceTemperature = -1.0f; // kelvin; negative for automatic
    bool colorSpace = false;
    int colorSpaceIndex = 1;
    bool alignment = false;
    bool alignDisplacement = false;
    bool alignRotate = false;
    bool alignZoom = false;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    float scalePercent = 100.0f;          // rescaling on load: percentage of the pixel count
    int scaleFilter = 4;                  // rescaling filter index (0 box .. 5 Lanczos)
    float deGhostBlend = 0.5f;            // relative value of the de-ghost intensity slider
    int alignmentQuality = 1;             // highest checked quality button, 0 fast .. 4 ultra plus
    float alignSearchRadius = 0.5f;       // relative value of the slider "Suchradius"
    float alignAccuracy = 0.5f;           // relative value of the slider "Genauigkeit"
    bool alignAutoCrop = false;           // crop what the alignment left empty
    int alignInterpolation = 0;           // index of the interpolation box, 0 none .. 6
    bool alignRepeatedIterations = false; // "genetischen Algorithmus verwenden"
    bool deGhostLocal = true;             // "use local MTB"
    float deGhostStrength = 0.5f;         // relative value of the de-ghost slider "Schärfe"
    bool deGhost = false;                 // de-ghost group "Geisterbildkorrektur" checked
    int deGhostLocalMethod = 2;           // index of the local method box, 0 .. 3
    bool deGhostPanorama = false;         // "panorama checkbox"
    int imageType = 0;                    // scene type 1..9 of the first checked type button, 0 for none
    bool showAgain = false;               // "Fenster immer anzeigen": shown before a RAW series is made
};

// The six de-ghost settings that the RAW development window and the HDR operator dock both show
// and keep equal.
struct SDeGhostValues
{
    bool group = false;
    bool local = true;
    int localMethod = 2;
    float blend = 0.5f;
    float strength = 0.5f;
    bool panorama = false;
};

class IRawDevelopmentSettings
{
public:
    virtual ~IRawDevelopmentSettings() = default;
    // Read on the GUI thread and on load threads; must not block.
    virtual SRawDevelopmentValues Values() const = 0;
    // Hands the options' luminance weights to the engine again after a conversion.
    virtual void ApplyLuminanceWeights() const {}
    // Takes the de-ghost settings of the HDR operator dock into the window's controls (GUI thread).
    virtual void SetDeGhostValues(const SDeGhostValues& /*values*/) {}
};

// The installed provider's values, or the factory values when none is installed.
SRawDevelopmentValues RawDevelopmentValues();
void ApplyOptionLuminanceWeights();
// The de-ghost settings of the installed provider (factory values without one).
SDeGhostValues RawDeGhostValues();
// Hands de-ghost settings to the installed provider; without one they go nowhere.
void SetRawDeGhostValues(const SDeGhostValues& values);
// Installs a provider (nullptr: factory values); returns the previous one. Not owned.
IRawDevelopmentSettings* SetRawDevelopmentSettings(IRawDevelopmentSettings* settings);
