#pragma once

// Makes ShowCriticalError show Qt's modal critical message box (no parent, one OK button).
void InstallCriticalErrorBox();
