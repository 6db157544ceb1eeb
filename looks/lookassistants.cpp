#include "looks/lookassistants.h"

bool ILookAssistants::hasKernel(const QString&) const
{
    return true;
}
int ILookAssistants::currentFilmTypeId() const
{
    return 0;
}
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
void ILookAssistants::setOptimizerEstimate(Aspect, float) {}

namespace
{
ILookAssistants g_neutral;
ILookAssistants* g_installed = nullptr;
} // namespace

ILookAssistants& LookAssistants()
{
    return g_installed ? *g_installed : g_neutral;
}

void SetLookAssistants(ILookAssistants* assistants)
{
    g_installed = assistants;
}

bool HasLookAssistants()
{
    return g_installed != nullptr;
}
