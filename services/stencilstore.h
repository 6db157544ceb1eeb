#pragma once

// The stencil painter's store of stencils, as the project files reach it. The stencil tool installs
// itself; without it (in tests that run no window) there is no store and projects keep no stencils.

// One stencil of the clone tool; positions are relative to the image, the radius to its shorter side
// (kept within 0.009..0.05). The opacity is carried and saved but not applied.
struct SStencil
{
    bool bFindBestMatch = true;
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;
};

class IStencilStore
{
public:
    static constexpr int kSlots = 200;

    virtual ~IStencilStore() = default;
    // Used slots occupy 0..count-1.
    virtual int GetStencilCount() const = 0;
    // The record of a used slot; the defaults for a free slot or an index beyond the slots.
    virtual SStencil GetStencil(int index) const = 0;
    // Stores the record and marks the slot used; an index beyond the slots is ignored.
    virtual void SetStencil(int index, const SStencil& stencil) = 0;
    virtual void Reset() = 0;
};

// The installed store; null while none is installed. Not owned.
IStencilStore* StencilStore();
void SetStencilStore(IStencilStore* store);
