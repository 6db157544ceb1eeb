#pragma once

// What the mood step asks of the post-processing dock. The dock implements this; until one is
// installed nothing is recorded.
class IVelorinDock
{
public:
    virtual ~IVelorinDock() = default;

    // Records the current mood slider values as an undo step of the dock.
    virtual void AddVelorinUndoStep() {}
};

// The installed dock (a neutral one when none is installed). Not owned.
IVelorinDock& VelorinDock();
void SetVelorinDock(IVelorinDock* dock);
