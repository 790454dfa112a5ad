/*
 * Reads one script line into a ScriptCommand without running anything. ParseScriptLine trims the
 * line, cuts off the command's name and hands the rest to ArgumentReader, which picks a check by
 * that name and fills the fields the command uses. Durations become frame counts here, so the
 * yearly limit is enforced before a command starts. The helpers work on views into the caller's
 * line, which must outlive the parse; text kept in the command is copied into strings.
 */
#include "platform/driver/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/json.h"
#include "platform/number_text.h"

namespace eng {
// script.h writes the frame rate as a plain 60 to avoid including the backend. This stops the
// build if the two drift apart.
static_assert(kMaxScriptFrames == int64_t{HeadlessBackend::kFramesPerSecond} * 60 * 60 * 24 * 366);

namespace {

// The same default as the `seconds` parameter of Driver::Drag and DragAt in driver.h; change them
// together.
constexpr double kDefaultDragSeconds = 0.5;

// Line ends are stripped only at the back, so lines with CRLF endings parse the same as those with
// LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Trimming at the start of each round swallows runs of blanks, so no empty word is ever returned.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    for (;;) {
        s = Trim(s);
        if (s.empty()) return words;
        size_t end = s.find_first_of(" \t");
        words.push_back(s.substr(0, end));
        if (end == std::string_view::npos) return words;
        s.remove_prefix(end);
    }
}

// One leading + is dropped before the number is read, so "+90" gives 90. Infinity and NaN are
// refused here, which lets callers compare the result without special cases.
bool ParseDouble(std::string_view s, double& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    return ParseWholeDouble(s, out) && std::isfinite(out);
}

// The whole text must be used up: "10x" fails the end check, and a count beyond 64 bits fails
// through `ec`. `out` may have been changed even when the result is false.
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
    // At least one character must precede the extension: "a.png" passes, ".png" does not.
    if (file.size() <= 4) return false;
    std::string_view ext = file.substr(file.size() - 4);
    return ext == ".png" || ext == ".PNG";
}

// A point is two numbers; anything else is one word of PATH. `next` moves past what was read.
bool ParseTarget(const std::vector<std::string_view>& words, size_t& next, TouchTarget& out) {
    if (next >= words.size()) return false;
    double x = 0, y = 0;
    // Both words must be numbers to make a point, so an object whose name is a number is read as a
    // coordinate when another number follows it.
    if (next + 1 < words.size() && ParseDouble(words[next], x) && ParseDouble(words[next + 1], y)) {
        // A point is kept in floats: a number past their range would turn into infinity.
        const double limit = std::numeric_limits<float>::max();
        if (std::fabs(x) > limit || std::fabs(y) > limit) return false;
        out = {"", {static_cast<float>(x), static_cast<float>(y)}};
        next += 2;
        return true;
    }
    // A PATH here is a single word, since more arguments may follow. Commands that take only a
    // PATH use the rest of the line instead, so names with blanks work there.
    out = {std::string(words[next]), {}};
    next += 1;
    return true;
}

std::string TooMany() {
    return "more than a year of game time (" + std::to_string(kMaxScriptFrames) +
           " frames) in one command";
}

// The arguments of one command, checked; false with the reason (without the command's name).
class ArgumentReader {
  public:
    ArgumentReader(ScriptCommand& c, std::string_view args, std::string& error)
        : c_(c), args_(args), error_(error) {}

    // False with `error_` left empty means the name is unknown; ParseScriptLine relies on that. A
    // new command's check must therefore go through Fail with a message whenever it refuses its
    // arguments.
    bool Read() {
        const std::string& n = c_.name;
        if (n == "frames") return Frames();
        if (n == "seconds") return Seconds();
        if (n == "clock") return Clock();
        if (n == "tap" || n == "press" || n == "click" || n == "text" || n == "active" ||
            n == "count")
            return Path();
        // No check for empty: tree without a PATH means the whole active tree.
        if (n == "tree") return (c_.text = std::string(args_), true);
        if (n == "tap-at") return TapAt();
        if (n == "drag") return Drag();
        if (n == "key") return KeyName();
        if (n == "type") return Type();
        if (n == "ads") return Ads();
        if (n == "screenshot") return Screenshot();
        if (n == "release" || n == "pause" || n == "resume" || n == "quit" || n == "scene" ||
            n == "log" || n == "player")
            return args_.empty() || Fail("takes no argument, got " + Quoted(args_));
        return false;
    }

  private:
    // Returns false so that checks can be written as `condition || Fail(...)`.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool Frames() {
        if (!ParseCount(args_, c_.frames))
            return Fail("expected a whole number of frames, got " + Quoted(args_));
        return c_.frames <= kMaxScriptFrames || Fail(TooMany());
    }
    bool Seconds() {
        double s = 0;
        if (!ParseDouble(args_, s) || s < 0)
            return Fail("expected a number of seconds, got " + Quoted(args_));
        auto frames = FramesForSeconds(s);
        // `s` is finite and not negative by now, so the frame limit is the only reason left for
        // having no count.
        if (!frames) return Fail(TooMany());
        c_.frames = *frames;
        return true;
    }
    // The first character picks the form. A sign means an offset, stored in `seconds` with `at`
    // left empty; anything else must be a local time, stored in `at`.
    bool Clock() {
        if (!args_.empty() && (args_[0] == '+' || args_[0] == '-')) {
            if (!ParseDouble(args_, c_.seconds))
                return Fail("expected +SECONDS, got " + Quoted(args_));
            return true;
        }
        c_.at = DateTime::ParseIso(args_);
        return c_.at || Fail("expected +SECONDS or a local time YYYY-MM-DDTHH:MM[:SS]");
    }
    bool Path() {
        c_.text = std::string(args_);
        return !args_.empty() || Fail("expected a PATH");
    }
    bool TapAt() {
        std::vector<std::string_view> words = Words(args_);
        size_t next = 0;
        // ParseTarget would accept "A B" by reading A as a PATH, so the path must also be empty to
        // be sure that both words were numbers.
        if (words.size() != 2 || !ParseTarget(words, next, c_.from) || !c_.from.path.empty())
            return Fail("expected X Y, got " + Quoted(args_));
        return true;
    }
    // `next` runs through the words as each part takes its share. "Shop 100 200 0.25" reads the
    // path Shop (next 1), the point 100 200 (next 3) and 0.25 s (next 4), which gives 15 frames.
    // Any word left over refuses the line.
    bool Drag() {
        std::vector<std::string_view> words = Words(args_);
        size_t next = 0;
        double seconds = kDefaultDragSeconds;
        if (!ParseTarget(words, next, c_.from) || !ParseTarget(words, next, c_.to) ||
            (next < words.size() && (!ParseDouble(words[next++], seconds) || seconds < 0)) ||
            next != words.size())
            return Fail("expected FROM TO [SECONDS], each of FROM and TO a PATH or X Y, got " +
                        Quoted(args_));
        auto frames = FramesForSeconds(seconds);
        if (!frames) return Fail(TooMany());
        // Zero seconds, or a time that rounds to no frames such as 0.005 s, still needs one step
        // to move the finger.
        c_.frames = std::max<int64_t>(*frames, 1);
        return true;
    }
    bool KeyName() {
        auto key = ParseKey(args_);
        if (!key)
            return Fail("expected left, right, up, down, enter, backspace or escape, got " +
                        Quoted(args_));
        c_.key = *key;
        return true;
    }
    bool Type() {
        if (args_.empty()) return Fail("expected TEXT");
        // Unquoted text is taken as it stands, after the line was trimmed. Text with blanks at its
        // ends or with line breaks has to be given as a JSON string.
        if (args_[0] != '"') return (c_.text = std::string(args_), true);
        auto text = Json::Parse(args_);
        if (!text || !text->IsString()) return Fail("bad JSON string " + std::string(args_));
        c_.text = text->AsString();
        return true;
    }
    bool Ads() {
        for (std::string_view verb : {"ready", "unready", "reward", "fail", "timeout", "close"})
            if (args_ == verb) return (c_.text = std::string(args_), true);
        return Fail("expected ready, unready, reward, fail, timeout or close, got " +
                    Quoted(args_));
    }
    bool Screenshot() {
        c_.text = std::string(args_);
        return EndsWithPng(args_) || Fail("expected FILE.png, got " + Quoted(args_));
    }

    ScriptCommand& c_;
    std::string_view args_;
    std::string& error_;
};

}  // namespace

std::string Quoted(std::string_view s) {
    std::string out;
    Json::DumpString(out, s);
    return out;
}

std::optional<int64_t> FramesForSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
    double frames = std::round(seconds * HeadlessBackend::kFramesPerSecond);
    if (frames > static_cast<double>(kMaxScriptFrames)) return std::nullopt;
    return static_cast<int64_t>(frames);
}

std::optional<ScriptCommand> ParseScriptLine(std::string_view raw, std::string& error) {
    ScriptCommand c;
    std::string_view line = Trim(raw);
    // A blank line or comment succeeds with an empty name. Only a # at the start makes a comment,
    // so "tap #Shop" keeps its tag.
    if (line.empty() || line[0] == '#') return c;
    size_t space = line.find_first_of(" \t");
    c.name = std::string(line.substr(0, space));
    std::string_view args = space == std::string_view::npos ? "" : Trim(line.substr(space));
    std::string why;
    if (ArgumentReader(c, args, why).Read()) return c;
    error = why.empty() ? "unknown command " + Quoted(c.name) : c.name + ": " + why;
    return std::nullopt;
}

}  // namespace eng
