#pragma once

#include <QString>
#include <QVarLengthArray>

#include <cstdint>

// Kinds of a parameter entry; each kind uses the first few of its 256 values.
enum EParameterType : std::int32_t
{
    eSLIDER = 0, // [0] position 0..1
    ePOS = 1,    // [0] x, [1] y
    eSPLINE = 2, // six points x1, y1 .. x6, y6
    eCOLOR = 3,  // [2], [3], [4] red, green, blue
    eLINE = 4,   // x1, y1, x2, y2
    eCOMBO = 5,  // [0] blend mode id, [1] opacity in percent
    eGEO = 6,    // 32 geometry sets of 8 floats
};

constexpr int PP_PARAMETER_VALUES = 256;

// Number of values a kind keeps; 0 for an unknown kind.
int PP_ParameterValueCount(int kind);

struct SPostProcessingParameter
{
    std::int32_t eType = eSLIDER;
    float pfValues[PP_PARAMETER_VALUES] = {};
};

// One operator of a look. A plain value: copying copies every parameter value; room for 256
// entries lies inside the record, more move to the heap.
struct SPostProcessingOperator
{
    QString Kernel;
    std::uint32_t uiId = 0;
    QString sName;
    std::int32_t eType = 0;
    bool bActive = true;
    std::int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;
    QVarLengthArray<SPostProcessingParameter, 256> Parameters;
};
