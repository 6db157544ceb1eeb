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
};

// The installed assistants (the neutral set when none is installed). Not owned.
ILookAssistants& LookAssistants();
void SetLookAssistants(ILookAssistants* assistants);
// True when a dock has installed itself.
bool HasLookAssistants();
