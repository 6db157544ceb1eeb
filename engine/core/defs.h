#pragma once

// Result codes of engine operations that can fail.
#define MP_SUCCESS 0
#define MP_OUTOFMEMORY -1
#define MP_ZEROPOINTER -2
#define MP_NORESOLUTION -7
#define MP_NOPATH -8
// The engine's abort switch stopped the operation; rows not computed keep what they held.
#define MP_ABORTED -9

// Calculation modes.
#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

// Sizes shared by the host and the kernel source.
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_TASKGROUPS 32

// Radius limits in pixels before scaling, and shared operator constants.
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979

// Local adjustment evaluation constants.
#define MP_EPSILON 0.001f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
