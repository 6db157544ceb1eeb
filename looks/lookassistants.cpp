/*
 * Supplies the answers the look steps get while no dock is installed, and keeps the one installed
 * instance. Callers go through LookAssistants(), which gives either the dock or the neutral set,
 * so they need no null check. A dock overrides the virtual methods, and those it leaves out keep
 * the neutral answers.
 */
#include "looks/lookassistants.h"

#include "helper/installedservice.h"

bool ILookAssistants::hasKernel(const QString&) const
{
    return true;
}
int ILookAssistants::currentFilmTypeId() const
{
    return 0;
}
// With nullptr ProcessFilmType() returns before its first kernel, so the non-zero graining default
// below adds no grain.
const SFilmType* ILookAssistants::filmType(int) const
{
    return nullptr;
}
float ILookAssistants::filmIntensity() const
{
    return 1.0f;
}
float ILookAssistants::filmGraining() const
{
    return 0.2f;
}
int ILookAssistants::optimizerTypeIndex() const
{
    return 0;
}
float ILookAssistants::optimizerOpacity() const
{
    return 1.0f;
}
bool ILookAssistants::optimizerEnabled(Aspect) const
{
    return false;
}
float ILookAssistants::optimizerOffset(Aspect) const
{
    return 0.0f;
}
// The estimate is dropped; optimizerOffset() goes on answering 0.
void ILookAssistants::setOptimizerEstimate(Aspect, float) {}
float ILookAssistants::intensity() const
{
    return 0.5f;
}

void ILookAssistants::addVelorinUndoStep() {}
float ILookAssistants::moodSlider(Mood) const
{
    return 0.5f;
}
float ILookAssistants::smartSlider(Smart) const
{
    return 0.5f;
}
bool ILookAssistants::selectivePainterBeforeOptimizer() const
{
    return false;
}
bool ILookAssistants::analogGrainEnabled() const
{
    return false;
}
float ILookAssistants::analogGrainIso() const
{
    return 0.0f;
}
float ILookAssistants::analogGrainSize() const
{
    return 0.0f;
}
bool ILookAssistants::analogGrainFormButton(int index) const
{
    return index == 0;
}
bool ILookAssistants::analogGrainMaskButton(int index) const
{
    return index == 0;
}
float ILookAssistants::analogGrainRandom() const
{
    return 0.0f;
}
bool ILookAssistants::fractalGrainEnabled() const
{
    return false;
}
float ILookAssistants::fractalGrainIso() const
{
    return 0.0f;
}
float ILookAssistants::fractalGrainIterations() const
{
    return 0.0f;
}
float ILookAssistants::fractalGrainRandom() const
{
    return 0.0f;
}
int ILookAssistants::grainColorMode() const
{
    return 0;
}
// Searches downwards so that the highest button wins: with 2 and 4 on the result is 12. Button 0
// is not asked, since it gives 0 just as no button does. The buttons are read through the virtual
// method, so a dock's override counts.
int ILookAssistants::analogGrainForm() const
{
    for (int index = 5; index >= 1; --index)
        if (analogGrainFormButton(index)) return 3 * index;
    return 0;
}

namespace
{
InstalledService<ILookAssistants> g_assistants;
} // namespace

ILookAssistants& LookAssistants()
{
    return g_assistants.get();
}

void SetLookAssistants(ILookAssistants* assistants)
{
    g_assistants.install(assistants);
}

// Needed because LookAssistants() returns a usable object in both cases.
bool HasLookAssistants()
{
    return g_assistants.isInstalled();
}
