#pragma once

class HDRMainWindow;

// Makes the window's project writer the crash handler's recovery writer; null removes it. The
// writer saves only when the window has a document to save.
void InstallProjectRecovery(HDRMainWindow* window);
