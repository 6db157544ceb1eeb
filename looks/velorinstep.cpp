#include "looks/postprocessing.h"

void CPostProcessing::ProcessVelorin(int, int, bool, std::uint16_t*, int, int, float, float, float, float,
                                     float, float, float, float, float, float, float, float)
{
}
