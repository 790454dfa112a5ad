#pragma once
// The automation driver: plays the game through the headless backend the way a finger would,
// and reads back what is on the screen. Tests use this C++ API; `gatolar --headless` runs the
// command interpreter (RunLine, RunScript) over it.
//
// PATH, the way to name one object on the screen; matches are active objects in drawing order:
//   Name                 an object with that name ("PlayerData")
//   A/B/C                an object C under B under A ("Canvas/MainMenu/Shop"); "/A/B" makes A
//                        a scene root
//   #Tag                 an object with that tag ("#BuscaPrefab")
//   @Class               an object carrying a component of that class ("@CatVar")
//   !Operation           a widget with a click or change listener labelled so ("!OpenShopMenu")
// Any of them may go on with [k], the k-th match from 0 ("@CatVar[2]"), and then with /Child/Path
// below the match ("#BuscaPrefab/TimeText"; "." and ".." work there).
//
// Frames. Input runs the frames it needs so that its effect is there when the call returns:
//   Tap, TapAt, Click, Key  2 frames: the press begins in the first, ends in the second
//   Press, Release, Type    1 frame
//   Drag                    the press, one frame a step of the move, 6 frames at rest, the lift
// Reading (Find, Text, Count, Active, Tree, SceneName, TakeLog) runs none.
//
// Calls that can fail return false or nothing and leave the reason in lastError().
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/driver/script.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"

namespace eng {

// The backend it drives (platform/backends/headless/headless_backend.h).
class HeadlessBackend;

class Driver {
  public:
    explicit Driver(HeadlessBackend& backend);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    HeadlessBackend& backend() { return backend_; }
    const std::string& lastError() const { return error_; }

    // --- time --------------------------------------------------------------------------------
    // False, running none, for more than kMaxScriptFrames (script.h) or fewer than none.
    bool Frames(int64_t n);
    // Frames for this much game time, rounded to whole frames; false as for Frames.
    bool Seconds(double seconds);
    // Moves the device clock; no frame runs. False, moving nothing, when it would leave the
    // calendar (before 0001-01-01 or after 9999-12-31).
    bool AdvanceClock(double seconds);
    bool SetClock(std::string_view isoLocalTime);
    void SetClock(DateTime localTime);

    // --- input -------------------------------------------------------------------------------
    // A touch that begins at the centre of the object on the screen and ends in the next frame.
    // It is hit-tested like a finger's: whatever is drawn on top there takes it.
    bool Tap(std::string_view path);
    bool TapAt(Vec2 point);
    // A finger put down at `from`, moved to `to` in even steps over `seconds` of frames, held
    // still there for 0.1 s and lifted: a scroll view under it moves by the distance dragged
    // (less the engine's drag threshold when the first step is shorter than that) and does not
    // glide on. Both ends must be on the screen.
    bool Drag(std::string_view fromPath, std::string_view toPath, double seconds = 0.5);
    bool DragAt(Vec2 from, Vec2 to, double seconds = 0.5);
    bool Drag(const TouchTarget& from, const TouchTarget& to, int64_t moveFrames);
    // A touch held down at the object's centre until Release.
    bool Press(std::string_view path);
    bool Release();
    // The same as Tap with the primary mouse button.
    bool Click(std::string_view path);
    bool PressKey(Key key);
    // Types into the focused editable text.
    bool Type(std::string_view text);

    // --- lifecycle ---------------------------------------------------------------------------
    void Pause();
    void Resume();
    void Quit();
    bool HasQuit() const { return quit_; }

    // --- reading -----------------------------------------------------------------------------
    Object* Find(std::string_view path);
    // Every active object the path matches, ignoring its [k].
    std::optional<std::vector<Object*>> FindAll(std::string_view path);
    // The text shown by the object: its Text, its editable text, or else the first Text among
    // its active descendants (a button's label).
    std::optional<std::string> Text(std::string_view path);
    std::optional<int> Count(std::string_view path);
    // True when the path finds an active object, false when it finds only an inactive one.
    std::optional<bool> Active(std::string_view path);
    // The active tree, or the subtree of the path's object: one line an object (see tree.h).
    std::optional<std::vector<std::string>> Tree(std::string_view path = "");
    std::string SceneName() const;
    // The game's log lines since the last call.
    std::vector<LogLine> TakeLog();

    // --- the command interpreter ---------------------------------------------------------------
    // Runs one script line and writes its results to `out`; false when it failed (the error line
    // is written to `out` too). Lines are numbered from 1 by the calls made since the last
    // RunScript began.
    bool RunLine(std::string_view line, std::ostream& out);
    // Runs every line until the end or `quit`, numbering them from 1; the exit status: 0, or 1
    // if any command of this driver failed.
    int RunScript(std::istream& in, std::ostream& out);
    bool anyFailed() const { return anyFailed_; }

  private:
    friend class CommandInterpreter;
    bool Fail(std::string message);
    // The object's centre on the screen, or an error when it is off the screen.
    std::optional<Vec2> TouchPoint(std::string_view path);
    std::optional<Vec2> TouchPoint(const TouchTarget& target);

    HeadlessBackend& backend_;
    LogCapture log_;
    std::string error_;
    int heldFinger_ = -1;
    Vec2 heldAt_;
    int nextFinger_ = 0;
    bool quit_ = false;
    int lineNumber_ = 0;
    bool anyFailed_ = false;
};

}  // namespace eng
