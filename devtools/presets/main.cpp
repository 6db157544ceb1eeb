// Writes the factory presets of this generator into a folder with the program's own preset writer:
// mp-presets <folder> makes <folder>/ziderezev_v3_<name>.ini, two looks per category. Names and
// search tags are German source texts; the program translates them (contexts "PPPreset" and
// "PPPresetCategory", listed in looks/factorypresetnames.cpp).
#include "looks/postprocessing.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace
{
// Fills the value slots from the front in list order; slots past the end of the list keep what the
// parameter's constructor gave them. The loop does not check the count, so a list must fit into
// pfValues.
SPostProcessingParameter Entry(EParameterType type, std::initializer_list<float> values)
{
    SPostProcessingParameter entry;
    entry.eType = type;
    int k = 0;
    for (float v : values)
        entry.pfValues[k++] = v;
    return entry;
}

// A slider carries its single number in slot 0.
SPostProcessingParameter Slider(float v)
{
    return Entry(eSLIDER, {v});
}

// The array reference fixes the size: a braced list with more than six heights does not compile,
// and a shorter one would be filled up with zeros. PP_SetCurve writes the heights, so the entry
// starts from an empty list.
SPostProcessingParameter Curve(const float (&y)[6])
{
    SPostProcessingParameter entry = Entry(eSPLINE, {});
    PP_SetCurve(entry.pfValues, y);
    return entry;
}

// An operator with its controls in the order of its effect definition, then the layer (normal blend
// at full opacity) and an empty geometry.
SPostProcessingOperator Op(const char* kernel, std::initializer_list<SPostProcessingParameter> controls)
{
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    for (const SPostProcessingParameter& c : controls)
        op.Parameters.append(c);
    // Both entries go behind the controls, so the first control keeps index 0. An operator with
    // one slider ends up with three parameters: slider, layer, geometry.
    op.Parameters.append(Entry(eCOMBO, {0.0f, 100.0f}));
    op.Parameters.append(Entry(eGEO, {}));
    return op;
}

// Tone mapping by gradient compression: radius, intensity, light compression, macro and micro detail,
// and the strength over the luminance.
SPostProcessingOperator Fattal(float radius, float intensity, float compression, float macro, float micro)
{
    // The curve is the same for each preset: full strength at the two middle points, falling to
    // 0.6 at both ends, so the darkest and brightest levels are changed less.
    return Op("MP_calcPixelTMfattal", {Slider(radius), Slider(intensity), Slider(compression), Slider(macro),
                                       Slider(micro), Curve({0.6f, 0.9f, 1.0f, 1.0f, 0.85f, 0.6f})});
}

// The lists passed in below rise from left to right; a falling stretch would reverse the order of
// the tones there.
SPostProcessingOperator Gradation(const float (&y)[6])
{
    return Op("MP_calcPixelGradationLagrange", {Curve(y)});
}

SPostProcessingOperator LogGradation(const float (&y)[6])
{
    return Op("MP_calcPixelLogGradationLagrange", {Curve(y)});
}

SPostProcessingOperator DynamicLuminance(float intensity, float compression)
{
    return Op("MP_calcPixelDynamicLuminance", {Slider(intensity), Slider(compression)});
}

// Takes the same two controls in the same order as DynamicLuminance; just the kernel differs.
SPostProcessingOperator DoubleDynamicLuminance(float intensity, float compression)
{
    return Op("MP_calcPixelDoubleDynamicLuminance", {Slider(intensity), Slider(compression)});
}

SPostProcessingOperator WeighedBW(float spread)
{
    return Op("MP_calcPixelWeighedBW", {Slider(spread)});
}

// Black and white from the colour ranges red, yellow, green, cyan, blue and magenta (0.5 neutral).
SPostProcessingOperator Greyscale(float red, float yellow, float green, float cyan, float blue, float magenta)
{
    return Op("MP_calcPixelGreyscale",
              {Slider(red), Slider(yellow), Slider(green), Slider(cyan), Slider(blue), Slider(magenta)});
}

// Tints the luminance with a colour, fully over every level.
SPostProcessingOperator Sepia(float red, float green, float blue)
{
    // The colour sits in slots 2 to 4 behind two zeros: Sepia(0.75f, 0.55f, 0.35f) stores 0, 0,
    // 0.75, 0.55, 0.35.
    return Op("MP_calcPixelSepia",
              {Curve({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}), Entry(eCOLOR, {0.0f, 0.0f, red, green, blue})});
}

SPostProcessingOperator HalfWeighedBW(float spread)
{
    return Op("MP_calcPixelHalfWeighedBW", {Slider(spread)});
}

// Black point, gamma (0.5 neutral, above darkens the channel) and white point per channel.
SPostProcessingOperator RGBTransform(float rGamma, float gGamma, float bGamma, float rWhite = 1.0f,
                                     float gWhite = 1.0f, float bWhite = 1.0f)
{
    // Three sliders per channel, red first, with the black point fixed at 0. RGBTransform(0.6f,
    // 0.53f, 0.38f, 0.85f) gives red 0, 0.6, 0.85, green 0, 0.53, 1 and blue 0, 0.38, 1: red and
    // green get darker, blue lighter, and the picture turns bluish.
    return Op("MP_calcPixelRGBTransform",
              {Slider(0.0f), Slider(rGamma), Slider(rWhite), Slider(0.0f), Slider(gGamma), Slider(gWhite),
               Slider(0.0f), Slider(bGamma), Slider(bWhite)});
}

SPostProcessingOperator Vibrance(float amount)
{
    // The flat curve of ones leaves the amount as the one thing a preset varies.
    return Op("MP_calcPixelColorVibrance", {Slider(amount), Curve({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f})});
}

// One row of the preset table. The pointers refer to string literals, so nothing has to be freed.
// main reads file and category as Latin-1 and name and tags as UTF-8, so umlauts belong in the
// last two.
struct SFactoryPreset
{
    const char* file;
    const char* category;
    const char* name;
    const char* tags;
    std::vector<SPostProcessingOperator> operators;
};

// The position in this list decides the time stamp: the third row gets kFirstTimeStamp + 2. A row
// put in the middle would shift the stamps of those behind it, so new rows belong at the end.
std::vector<SFactoryPreset> Presets()
{
    return {
        {"nat_klareferne",
         "natural",
         "Klare Ferne",
         "Natur, Klarheit",
         {Fattal(0.4f, 0.55f, 0.3f, 0.5f, 0.1f), Vibrance(0.6f)}},
        {"nat_sanftermorgen",
         "natural",
         "Sanfter Morgen",
         "Licht, Morgen",
         {DynamicLuminance(0.65f, 0.4f), Gradation({0.04f, 0.25f, 0.45f, 0.64f, 0.82f, 0.98f}),
          RGBTransform(0.44f, 0.5f, 0.56f)}},
        {"sur_traumfarben",
         "surreal",
         "Traumfarben",
         "Farbe, Traum",
         {RGBTransform(0.62f, 0.42f, 0.6f), Vibrance(0.85f)}},
        {"sur_mondnacht",
         "surreal",
         "Mondnacht",
         "Nacht, Blau",
         {LogGradation({0.0f, 0.12f, 0.3f, 0.5f, 0.72f, 0.92f}), RGBTransform(0.6f, 0.53f, 0.38f, 0.85f)}},
        {"lan_weiterhorizont",
         "landscape",
         "Weiter Horizont",
         "Himmel, Berge",
         {Fattal(0.5f, 0.75f, 0.4f, 0.6f, 0.2f), Vibrance(0.65f)}},
        {"lan_sattesgruen",
         "landscape",
         "Sattes Grün",
         "Wald, Wiese",
         {DoubleDynamicLuminance(0.58f, 0.2f), RGBTransform(0.52f, 0.42f, 0.5f)}},
        {"arc_betonundglas",
         "architecture",
         "Beton und Glas",
         "Stadt, Gebäude",
         {Fattal(0.3f, 0.6f, 0.25f, 0.7f, 0.35f), HalfWeighedBW(0.3f)}},
        {"arc_strengelinien",
         "architecture",
         "Strenge Linien",
         "Schwarzweiß, Stadt",
         {Greyscale(0.6f, 0.55f, 0.45f, 0.4f, 0.3f, 0.5f), WeighedBW(0.5f),
          Gradation({0.0f, 0.14f, 0.36f, 0.66f, 0.88f, 1.0f})}},
        {"por_weichehaut",
         "portrait",
         "Weiche Haut",
         "Haut, Porträt",
         {DynamicLuminance(0.6f, 0.6f), Gradation({0.05f, 0.26f, 0.47f, 0.66f, 0.83f, 0.97f}),
          RGBTransform(0.46f, 0.5f, 0.53f)}},
        {"por_klassisch",
         "portrait",
         "Klassisches Porträt",
         "Porträt, Schwarzweiß",
         {Greyscale(0.65f, 0.6f, 0.5f, 0.5f, 0.45f, 0.55f), HalfWeighedBW(0.4f),
          LogGradation({0.0f, 0.18f, 0.4f, 0.62f, 0.82f, 0.97f})}},
        {"art_kupferstich",
         "artistic",
         "Kupferstich",
         "Alt, Braun",
         {Greyscale(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f), WeighedBW(0.7f), Sepia(0.75f, 0.55f, 0.35f)}},
        {"art_popkontrast",
         "artistic",
         "Pop-Kontrast",
         "Farbe, Kontrast",
         {DoubleDynamicLuminance(0.75f, 0.1f), Vibrance(0.9f),
          LogGradation({0.0f, 0.1f, 0.32f, 0.68f, 0.9f, 1.0f})}},
    };
}

// Fixed time stamps keep the files the same from run to run; they identify the presets in projects.
constexpr std::uint32_t kFirstTimeStamp = 1765990800;
} // namespace

// Returns 0 when each file is written, 1 when the folder or a file fails and 2 for a wrong call.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: mp-presets <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder exists already, so the tool can run again over its
    // earlier output.
    if (!QDir().mkpath(folder))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    std::uint32_t stamp = kFirstTimeStamp;
    for (const SFactoryPreset& preset : Presets())
    {
        CPostProcessing look;
        look.SetDisplayName(QString::fromUtf8(preset.name));
        look.SetCategory(QString::fromLatin1(preset.category));
        look.SetSearchTag(QString::fromUtf8(preset.tags));
        // Counts up once per preset, which gives each one its own stamp.
        look.m_uiTimeStamp = stamp++;
        look.m_vOperators =
            QVector<SPostProcessingOperator>(preset.operators.begin(), preset.operators.end());
        // arg() binds to the literal before the folder is put in front, so a percent sign in the
        // folder name is not taken for a place marker.
        const QString path =
            folder + QStringLiteral("/ziderezev_v3_%1.ini").arg(QString::fromLatin1(preset.file));
        // The path has to be set before saving, because SavePreset is not given one.
        look.SetFilePath(path);
        // The first failure ends the run; files written before it stay in the folder.
        if (!look.SavePreset(false))
        {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
