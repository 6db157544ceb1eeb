/*
 * Maps a parameter kind to how many leading values loading reads; 0 makes the loader skip the
 * entry.
 */
#include "looks/postprocessingoperator.h"

int PP_ParameterValueCount(int kind)
{
    switch (kind)
    {
    case eSLIDER:
        return 1;
    case ePOS:
    case eCOMBO:
        return 2;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    case eLINE:
        return 4;
    case eGEO:
        return PP_PARAMETER_VALUES;
    default:
        return 0;
    }
}
