/*
 * Keeps one process-wide pointer; installing a store replaces the previous one without deleting
 * it.
 */
#include "services/stencilstore.h"

namespace
{
IStencilStore* g_pStencilStore = nullptr;
}

IStencilStore* StencilStore()
{
    return g_pStencilStore;
}

void SetStencilStore(IStencilStore* store)
{
    g_pStencilStore = store;
}
