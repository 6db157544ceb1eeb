#pragma once

// Progress of engine operations. The engine only stores the value and hands it on to the
// progress protocol of the application, which registers itself as the sink at start-up;
// without a sink the hand-over does nothing.

using MP_ProgressSink = void (*)(int stepId, float fraction);

// Installs the application's progress protocol (nullptr removes it).
void MP_SetProgressSink(MP_ProgressSink sink);

// The engine progress value (0..1) of the running operation. Setting clamps to 0..1 and keeps
// the larger value, so the progress never goes back within one operation.
void MP_UI_SetProgress(float fraction);
float MP_UI_GetProgress();
void MP_UI_ResetProgress();

// Stores the fraction as the engine progress value and, for a step id of 0 or more, hands
// step id and fraction to the progress protocol.
void ReportProgress(int stepId, float fraction);
