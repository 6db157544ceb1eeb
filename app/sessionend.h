#pragma once

class HDRMainWindow;

// Ends the program on SIGTERM and SIGINT as at a logout, where nobody answers a question: once no
// calculation runs, the window closes without asking (unsaved work goes to the recovery project)
// and the event loop ends with 0, so the normal teardown runs and the single-instance segment goes
// with it. A calculation still under way a few seconds after the signal is stopped (the engine's
// abort), so that the end comes before the end at the latest of main. Watched from the call on; an end asked
// for before the window exists closes a box the start-up shows and waits for the window. From the signal on,
// no error pause waits for Continue.
void EndSessionOnTerminationSignals();
// The window to close; null once it is gone. A window given while no end is asked for begins a new
// session, whose error pauses wait for Continue again.
void SetSessionWindow(HDRMainWindow* window);
