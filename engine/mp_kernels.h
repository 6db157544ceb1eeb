#pragma once

struct Params;

// Fills params->lx (half-width of the window per row offset, index ky + MP_MAX_KERNEL_HEIGHT)
// and params->lx_max for a superellipse window of the given radius and params->kernel_exponent.
void MP_CalcDiscKernel(int radius, Params* params);

// The stride of a neighbourhood walk on the CPU: loopstep + kernelsize / int(cpu multiplier).
int MP_calcLoopstep(int loopstep, int kernelsize, const Params* params);

// The kernel pack factor of the HD noise-reduction and sharpening operations; 0 for others.
int MP_DeNoiseHDBlockCount(const char* name, const Params* params);
