#pragma once

#include <QString>

struct SFilmType;

// What the look steps read from the post-processing dock's assistant sections and report back
// to it. The dock implements this; until one is installed the neutral answers below hold: every
// kernel is known, no film type, every optimizer aspect off at full opacity.
class ILookAssistants
{
public:
    enum Aspect
    {
        DeNoise = 0,
        Gamma,
        Contrast,
        Color,
        Sharpen,
        AspectCount
    };

    virtual ~ILookAssistants() = default;

    virtual bool hasKernel(const QString& kernel) const;

    // Film type: the current id, the table row of an id (nullptr when unknown), and the
    // relative values of the intensity and graining sliders.
    virtual int currentFilmTypeId() const;
    virtual const SFilmType* filmType(int id) const;
    virtual float filmIntensity() const;
    virtual float filmGraining() const;

    // Optimizer area: the type box index, the opacity slider (0..1), each aspect's switch and
    // offset, and the estimate reported back for the aspect's slider.
    virtual int optimizerTypeIndex() const;
    virtual float optimizerOpacity() const;
    virtual bool optimizerEnabled(Aspect aspect) const;
    virtual float optimizerOffset(Aspect aspect) const;
    virtual void setOptimizerEstimate(Aspect aspect, float estimate);

    // Look run. Sliders are relative values 0..1; the neutral set leaves every stage out: the
    // intensity and the mood and smart sliders at 0.5, both grain switches off, the painter after
    // the optimizer.
    enum Mood
    {
        Season = 0,
        Dream,
        Cool,
        Happyness,
        Secret,
        Focus,
        Sadness,
        Age,
        MoodCount
    };
    enum Smart
    {
        SmartSky = 0,
        SmartOrganics,
        SmartSkin,
        SmartContrast,
        SmartCount
    };
    virtual float intensity() const;
    // Records the current mood slider values as an undo step of the dock.
    virtual void addVelorinUndoStep();
    virtual float moodSlider(Mood mood) const;
    virtual float smartSlider(Smart smart) const;
    // The selective-painter optimizer button: on runs the painter before the optimizer.
    virtual bool selectivePainterBeforeOptimizer() const;

    // Grain section. Form buttons 0..5, mask buttons 0..3 (0 "vollständig"); the random values
    // are kept by the dock (0..1). Colour mode 0 plain, 1 HSV, 2 HSL.
    virtual bool analogGrainEnabled() const;
    virtual float analogGrainIso() const;
    virtual float analogGrainSize() const;
    virtual bool analogGrainFormButton(int index) const;
    virtual bool analogGrainMaskButton(int index) const;
    virtual float analogGrainRandom() const;
    virtual bool fractalGrainEnabled() const;
    virtual float fractalGrainIso() const;
    virtual float fractalGrainIterations() const;
    virtual float fractalGrainRandom() const;
    virtual int grainColorMode() const;
    // 3 × the highest form button that is on, of the second to the sixth; 0 when none is.
    int analogGrainForm() const;
};

// The installed assistants (the neutral set when none is installed). Not owned.
ILookAssistants& LookAssistants();
void SetLookAssistants(ILookAssistants* assistants);
// True when a dock has installed itself.
bool HasLookAssistants();
