#pragma once

class HDRMainWindow;

// Ends the program on SIGTERM and SIGINT as at a logout, where nobody answers a question. At the
// signal, whatever the main thread is doing (see PrepareTheSessionEnd), a calculation under way and
// every one that would begin are stopped, and loads of textures and previews stop. Once no
// calculation runs and no write is under way (it finishes whole), the window closes without asking
// (unsaved work goes to the recovery project) and the event loop ends with 0, so the normal
// teardown runs and the single-instance segment goes with it. Watched from the call on; an end
// asked for before the window exists closes a box the start-up shows and waits for the window. From
// the signal on, no error pause waits for Continue.
void EndSessionOnTerminationSignals();
// What the end does at the signal itself, on the end's thread (Platform::AtTheSignal): it names the
// signal on the console and asks the calculations and the session's work to stop. Called once, at
// the very start, with the termination signals caught.
void PrepareTheSessionEnd();
// The window to close; null once it is gone. A window given while no end is asked for begins a new
// session, whose error pauses wait for Continue again.
void SetSessionWindow(HDRMainWindow* window);
