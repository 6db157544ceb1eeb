/*
 * Keeps one malloc block that is reused while it is large enough; a larger request frees it first,
 * so contents and old pointers are lost.
 */
#include "engine/views/magnifier.h"

#include <cstdlib>

namespace
{
void* g_buffer = nullptr;
std::size_t g_bytes = 0;
} // namespace

void* MP_GetMagnifierBuffer(std::size_t bytes)
{
    if (g_buffer && bytes <= g_bytes) return g_buffer;
    std::free(g_buffer);
    g_buffer = std::malloc(bytes);
    g_bytes = g_buffer ? bytes : 0;
    return g_buffer;
}

void* MP_MagnifierBuffer()
{
    return g_buffer;
}

void MP_FreeMagnifierBuffer()
{
    std::free(g_buffer);
    g_buffer = nullptr;
    g_bytes = 0;
}
