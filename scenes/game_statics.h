#pragma once
// The request flags of the main scene's screens, reset in one place each time the scene is built,
// so that a flag left set by a scene that was torn down (a reset, a return from the duel) does
// not act in the new one. Their names stay the screens' own (SceneDisplayControl::showCats ...).
//
// The message pop-ups' requests (SendTextMessage) are not among them: a message asked for just
// before a scene change is shown by the next scene's panel. The catalogue maps are rebuilt by
// their components, the open panel's index is MenuButtonControl's own (it starts at 0 when the
// controller starts), and the save file's run state belongs to SaveData (SaveData::NewRun).
void ResetGameStatics();

// Everything above, the message requests, the save file's run state and the current language
// too: the state of a freshly started program, for tests and the monkey, which run several games
// in one process.
void ResetGameStaticsForNewProcess();
