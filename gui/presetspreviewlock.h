#pragma once

class QTimer;

// Keeps the presets dock from rendering tile previews while the main window calculates. Guards
// nest: the preview timer stops when the first is taken and starts again (after 20 ms) when the
// last is released. GUI thread only.
class PresetsPreviewLock
{
public:
    PresetsPreviewLock();
    ~PresetsPreviewLock() { ReleasePresetsPreviewLock(); }
    PresetsPreviewLock(const PresetsPreviewLock&) = delete;
    PresetsPreviewLock& operator=(const PresetsPreviewLock&) = delete;

    static unsigned int count();

private:
    void ReleasePresetsPreviewLock();
};

// The presets dock's preview timer; null (nothing to stop or start) until the dock exists.
void SetPresetsPreviewTimer(QTimer* timer);
