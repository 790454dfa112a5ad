// The driver's command language: one command a line, results on the output stream.
//
//   frames N            run N frames                seconds S    run S seconds of frames
//   clock +S | -S       move the device clock       clock ISO    set it (local time); no frame runs
//   tap PATH            touch at the centre, hit-tested like a finger
//   tap-at X Y          touch at a point of the 720 x 1280 reference canvas, origin bottom-left
//   press PATH          hold a touch there          release      lift it
//   click PATH          the same as tap with the mouse
//   key NAME            left, right, up, down, enter, backspace, escape
//   type TEXT           into the focused editable text (a JSON string keeps spaces and escapes)
//   pause, resume, quit the application's lifecycle; quit ends the run
//   text PATH           the text as a JSON string   active PATH  true or false
//   count PATH          how many active objects     scene        the active scene's name
//   tree [PATH]         the active tree, then "."   log          log lines since the last, then "."
//   ads ready|unready|reward|fail|timeout|close     drive the scripted advertising SDK
//   screenshot FILE.png what a player sees          player       the player state as one JSON line
//
// Every reporting command prints exactly one line, except tree and log. A failed command prints
// "error: line N: ..." and the run goes on. Blank lines and lines starting with "#" are skipped.
// In the log, a line that starts with "." gets one more "." in front (so only the end reads "."),
// and line breaks inside a line are written as \n.
//
// The program loads the start scene before the first line; no frame has run by then. A script
// that ends without quit gets no quit event: the scene is only torn down (OnDisable, OnDestroy).
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/driver_hooks.h"
#include "platform/json.h"

namespace eng {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view s) {
    std::string out;
    Json::DumpString(out, s);
    return out;
}

bool ParseDouble(std::string_view s, double& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseCount(std::string_view s, int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

std::optional<Key> ParseKey(std::string_view s) {
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named kKeys[] = {{"left", Key::Left},    {"right", Key::Right},
                                      {"up", Key::Up},        {"down", Key::Down},
                                      {"enter", Key::Enter},  {"backspace", Key::Backspace},
                                      {"escape", Key::Escape}};
    for (const Named& k : kKeys)
        if (k.name == s) return k.key;
    return std::nullopt;
}

bool EndsWithPng(std::string_view file) {
    if (file.size() <= 4) return false;
    std::string_view ext = file.substr(file.size() - 4);
    return ext == ".png" || ext == ".PNG";
}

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

// Runs one command for Driver::RunLine; friend of Driver for its error slot.
class CommandInterpreter {
  public:
    CommandInterpreter(Driver& d, std::ostream& out) : d_(d), out_(out) {}

    bool Run(std::string_view command, std::string_view args) {
        command_ = command;
        if (command == "frames") return Frames(args);
        if (command == "seconds") return Seconds(args);
        if (command == "clock") return ClockCommand(args);
        if (command == "tap") return NeedPath(args) && d_.Tap(args);
        if (command == "tap-at") return TapAt(args);
        if (command == "press") return NeedPath(args) && d_.Press(args);
        if (command == "release") return NoArgs(args) && d_.Release();
        if (command == "click") return NeedPath(args) && d_.Click(args);
        if (command == "key") return KeyCommand(args);
        if (command == "type") return TypeCommand(args);
        if (command == "pause") return NoArgs(args) && (d_.Pause(), true);
        if (command == "resume") return NoArgs(args) && (d_.Resume(), true);
        if (command == "quit") return NoArgs(args) && (d_.Quit(), true);
        if (command == "text") return TextCommand(args);
        if (command == "active") return ActiveCommand(args);
        if (command == "count") return CountCommand(args);
        if (command == "tree") return TreeCommand(args);
        if (command == "scene") return NoArgs(args) && Print(d_.SceneName());
        if (command == "log") return LogCommand(args);
        if (command == "ads") return AdsCommand(args);
        if (command == "screenshot") return Screenshot(args);
        if (command == "player") return Player(args);
        command_ = {};
        return d_.Fail("unknown command " + Quoted(command));
    }

    // "tap: no active object matches ...": the command's name in front of the reason.
    std::string Message() const {
        return command_.empty() ? d_.error_ : std::string(command_) + ": " + d_.error_;
    }

  private:
    bool Print(const std::string& line) {
        out_ << line << '\n';
        return true;
    }
    bool NoArgs(std::string_view args) {
        return args.empty() || d_.Fail("takes no argument, got " + Quoted(args));
    }
    bool NeedPath(std::string_view args) { return !args.empty() || d_.Fail("expected a PATH"); }

    bool Frames(std::string_view args) {
        int64_t n = 0;
        if (!ParseCount(args, n))
            return d_.Fail("expected a whole number of frames, got " + Quoted(args));
        d_.Frames(n);
        return true;
    }
    bool Seconds(std::string_view args) {
        double s = 0;
        if (!ParseDouble(args, s) || s < 0)
            return d_.Fail("expected a number of seconds, got " + Quoted(args));
        d_.Seconds(s);
        return true;
    }
    bool ClockCommand(std::string_view args) {
        if (args.empty()) return d_.Fail("expected +SECONDS or a local time YYYY-MM-DDTHH:MM[:SS]");
        if (args[0] == '+' || args[0] == '-') {
            double s = 0;
            if (!ParseDouble(args, s)) return d_.Fail("expected +SECONDS, got " + Quoted(args));
            return d_.AdvanceClock(s);
        }
        return d_.SetClock(args);
    }
    bool TapAt(std::string_view args) {
        size_t space = args.find_first_of(" \t");
        double x = 0, y = 0;
        if (space == std::string_view::npos || !ParseDouble(args.substr(0, space), x) ||
            !ParseDouble(Trim(args.substr(space)), y))
            return d_.Fail("expected X Y, got " + Quoted(args));
        return d_.TapAt({static_cast<float>(x), static_cast<float>(y)});
    }
    bool KeyCommand(std::string_view args) {
        auto key = ParseKey(args);
        if (!key)
            return d_.Fail("expected left, right, up, down, enter, backspace or escape, got " +
                           Quoted(args));
        return d_.PressKey(*key);
    }
    bool TypeCommand(std::string_view args) {
        if (args.empty()) return d_.Fail("expected TEXT");
        if (args[0] != '"') return d_.Type(args);
        auto text = Json::Parse(args);
        if (!text || !text->IsString()) return d_.Fail("bad JSON string " + std::string(args));
        return d_.Type(text->AsString());
    }
    bool TextCommand(std::string_view args) {
        if (!NeedPath(args)) return false;
        auto text = d_.Text(args);
        return text && Print(Quoted(*text));
    }
    bool ActiveCommand(std::string_view args) {
        if (!NeedPath(args)) return false;
        auto active = d_.Active(args);
        return active && Print(*active ? "true" : "false");
    }
    bool CountCommand(std::string_view args) {
        if (!NeedPath(args)) return false;
        auto n = d_.Count(args);
        return n && Print(std::to_string(*n));
    }
    bool TreeCommand(std::string_view args) {
        auto lines = d_.Tree(args);
        if (!lines) return false;
        for (const std::string& line : *lines) out_ << line << '\n';
        return Print(".");
    }
    bool LogCommand(std::string_view args) {
        if (!NoArgs(args)) return false;
        for (const LogLine& line : d_.TakeLog()) WriteLogLine(out_, line.text);
        return Print(".");
    }
    bool AdsCommand(std::string_view args) {
        ScriptedAdsSdk& ads = d_.backend().ads();
        if (args == "ready") {
            ads.SetReady(true);
        } else if (args == "unready") {
            ads.SetReady(false);
        } else if (args == "fail") {
            ads.Fail();
        } else if (args == "timeout") {
            ads.TimeOut();
        } else if (args == "reward" || args == "close") {
            if (ads.showing().empty()) return d_.Fail("no advertisement is showing");
            args == "reward" ? ads.Reward() : ads.Close();
        } else {
            return d_.Fail("expected ready, unready, reward, fail, timeout or close, got " + Quoted(args));
        }
        return true;
    }
    bool Screenshot(std::string_view args) {
        if (!EndsWithPng(args)) return d_.Fail("expected FILE.png, got " + Quoted(args));
        const ScreenshotHandler& shoot = GetScreenshotHandler();
        if (!shoot) return d_.Fail("no renderer is registered yet, so nothing can be drawn");
        std::string file(args);
        return shoot(file) || d_.Fail("could not write " + file);
    }
    bool Player(std::string_view args) {
        if (!NoArgs(args)) return false;
        const PlayerStateHandler& state = GetPlayerStateHandler();
        if (!state) return d_.Fail("the game has registered no player state yet");
        return Print(state().Dump());
    }

    Driver& d_;
    std::ostream& out_;
    std::string_view command_;
};

bool Driver::RunLine(std::string_view raw, std::ostream& out) {
    ++lineNumber_;
    std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') return true;
    size_t space = line.find_first_of(" \t");
    std::string_view command = line.substr(0, space);
    std::string_view args = space == std::string_view::npos ? "" : Trim(line.substr(space));
    CommandInterpreter interpreter(*this, out);
    bool ok = interpreter.Run(command, args);
    if (!ok) {
        anyFailed_ = true;
        out << "error: line " << lineNumber_ << ": " << interpreter.Message() << '\n';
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
