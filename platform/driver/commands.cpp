// The driver's command language: one command a line, results on the output stream.
//
//   frames N            run N frames                seconds S    run S seconds of frames
//                       (a year of game time at most in one command)
//   clock +S | -S       move the device clock       clock ISO    set it (local time); no frame runs
//   tap PATH            touch at the centre, hit-tested like a finger
//   tap-at X Y          touch at a point of the 720 x 1280 reference canvas, origin bottom-left
//   drag FROM TO [S]    a touch that moves from FROM to TO over S seconds (0.5 unless given),
//                       rests there 0.1 s and lifts, so a scroll view under it moves by the
//                       distance dragged; FROM and TO are each a PATH (without spaces) or X Y
//   press PATH          hold a touch there          release      lift it
//   click PATH          the same as tap with the mouse
//   key NAME            left, right, up, down, enter, backspace, escape
//   type TEXT           into the focused editable text (a JSON string keeps spaces and escapes)
//   pause, resume, quit the application's lifecycle; quit ends the run
//   text PATH           the text as a JSON string   active PATH  true or false
//   count PATH          how many active objects     scene        the active scene's name
//   tree [PATH]         the active tree, then "."   log          log lines since the last, then "."
//   ads ready|unready|reward|fail|timeout|close     drive the scripted advertising SDK
//   screenshot FILE.png what a player sees (before the first frame, one frame runs first)
//   player              the player state as one JSON line
//
// Every reporting command prints exactly one line, except tree and log. A failed command prints
// "error: line N: ..." and the run goes on; a line whose arguments are wrong runs nothing. Blank
// lines and lines starting with "#" are skipped. In the log, a line that starts with "." gets one
// more "." in front (so only the end reads "."), and line breaks inside a line are written as \n.
//
// The program loads the start scene before the first line; no frame has run by then. A script
// that ends without quit gets no quit event: the scene is only torn down (OnDisable, OnDestroy).
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/driver/script.h"
#include "platform/driver_hooks.h"
#include "platform/json.h"

namespace eng {
namespace {

void WriteLogLine(std::ostream& out, const std::string& text) {
    std::string line;
    if (!text.empty() && text[0] == '.') line += '.';
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    out << line << '\n';
}

}  // namespace

// Runs one checked command for Driver::RunLine; friend of Driver for its error slot.
class CommandInterpreter {
  public:
    CommandInterpreter(Driver& d, std::ostream& out) : d_(d), out_(out) {}

    bool Run(const ScriptCommand& c) {
        const std::string& n = c.name;
        if (n == "frames") return d_.Frames(c.frames);
        if (n == "seconds") return d_.Frames(c.frames);
        if (n == "clock") return c.at ? (d_.SetClock(*c.at), true) : d_.AdvanceClock(c.seconds);
        if (n == "tap") return d_.Tap(c.text);
        if (n == "tap-at") return d_.TapAt(c.from.point);
        if (n == "drag") return d_.Drag(c.from, c.to, c.frames);
        if (n == "press") return d_.Press(c.text);
        if (n == "release") return d_.Release();
        if (n == "click") return d_.Click(c.text);
        if (n == "key") return d_.PressKey(c.key);
        if (n == "type") return d_.Type(c.text);
        if (n == "pause") return d_.Pause(), true;
        if (n == "resume") return d_.Resume(), true;
        if (n == "quit") return d_.Quit(), true;
        if (n == "text") return TextCommand(c.text);
        if (n == "active") return ActiveCommand(c.text);
        if (n == "count") return CountCommand(c.text);
        if (n == "tree") return TreeCommand(c.text);
        if (n == "scene") return Print(d_.SceneName());
        if (n == "log") return LogCommand();
        if (n == "ads") return AdsCommand(c.text);
        if (n == "screenshot") return Screenshot(c.text);
        if (n == "player") return Player();
        return d_.Fail("unknown command " + Quoted(n));
    }

  private:
    bool Print(const std::string& line) {
        out_ << line << '\n';
        return true;
    }
    bool TextCommand(const std::string& path) {
        auto text = d_.Text(path);
        return text && Print(Quoted(*text));
    }
    bool ActiveCommand(const std::string& path) {
        auto active = d_.Active(path);
        return active && Print(*active ? "true" : "false");
    }
    bool CountCommand(const std::string& path) {
        auto n = d_.Count(path);
        return n && Print(std::to_string(*n));
    }
    bool TreeCommand(const std::string& path) {
        auto lines = d_.Tree(path);
        if (!lines) return false;
        for (const std::string& line : *lines) out_ << line << '\n';
        return Print(".");
    }
    bool LogCommand() {
        for (const LogLine& line : d_.TakeLog()) WriteLogLine(out_, line.text);
        return Print(".");
    }
    bool AdsCommand(const std::string& verb) {
        ScriptedAdsSdk& ads = d_.backend().ads();
        if (verb == "ready") {
            ads.SetReady(true);
        } else if (verb == "unready") {
            ads.SetReady(false);
        } else if (verb == "fail") {
            ads.Fail();
        } else if (verb == "timeout") {
            ads.TimeOut();
        } else {
            if (ads.showing().empty()) return d_.Fail("no advertisement is showing");
            verb == "reward" ? ads.Reward() : ads.Close();
        }
        return true;
    }
    bool Screenshot(const std::string& file) {
        const ScreenshotHandler& shoot = GetScreenshotHandler();
        if (!shoot) return d_.Fail("no renderer is registered yet, so nothing can be drawn");
        // Before the first frame the screen holds only what the scene builders put there, with
        // none of the texts and pictures the components fill in when they start.
        if (d_.backend().framesRun() == 0) d_.Frames(1);
        return shoot(file) || d_.Fail("could not write " + file);
    }
    bool Player() {
        const PlayerStateHandler& state = GetPlayerStateHandler();
        if (!state) return d_.Fail("the game has registered no player state yet");
        return Print(state().Dump());
    }

    Driver& d_;
    std::ostream& out_;
};

bool Driver::RunLine(std::string_view raw, std::ostream& out) {
    ++lineNumber_;
    std::string error;
    auto command = ParseScriptLine(raw, error);
    bool ok = command.has_value();
    if (ok && !command->name.empty()) {
        ok = CommandInterpreter(*this, out).Run(*command);
        // "tap: no active object matches ...": the command's name in front of the reason.
        if (!ok) error = command->name + ": " + error_;
    }
    if (!ok) {
        anyFailed_ = true;
        out << "error: line " << lineNumber_ << ": " << error << '\n';
    }
    out.flush();
    return ok;
}

int Driver::RunScript(std::istream& in, std::ostream& out) {
    std::string line;
    lineNumber_ = 0;
    while (!quit_ && std::getline(in, line)) RunLine(line, out);
    return anyFailed_ ? 1 : 0;
}

}  // namespace eng
