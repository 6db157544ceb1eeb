#pragma once

struct Params;

// Fills params->lx (half-width of the window per row offset, index ky + MP_MAX_KERNEL_HEIGHT)
// and params->lx_max for a superellipse window of the given radius and params->kernel_exponent.
void MP_CalcDiscKernel(int radius, Params* params);

// The stride of a neighbourhood walk on the CPU: loopstep + kernelsize / int(cpu multiplier).
int MP_calcLoopstep(int loopstep, int kernelsize, const Params* params);

// The kernel pack factor of the HD noise-reduction and sharpening operations; 0 for others.
int MP_DeNoiseHDBlockCount(const char* name, const Params* params);

// The walk of a neighbourhood effect around one pixel, shared by the CPU tasks: the stride and
// the kernel size reduced to a multiple of it (at least 1).
struct MP_KernelWalk
{
    int step;
    int kernelsize;
};
MP_KernelWalk MP_PrepareKernelWalk(int loopstep, int kernelsize, const Params* params);

// Offsets first..last (inclusive, in steps of walk.step) around position pos along an axis of the
// given size: the first offset is raised by whole steps until pos + first >= 0 and the last is
// lowered to size - 1 - pos when pos + last reaches the far edge.
void MP_KernelWalkRange(const MP_KernelWalk& walk, int half, int pos, int size, int* first, int* last);
