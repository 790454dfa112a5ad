/*
 * Runs the headless game on a seeded stream of driver commands and tests the player state after
 * them. Run starts a part (a backend, a driver and a record of the lines played) and calls
 * PlayEvent until the count is reached or a check fails. PlayEvent picks a line, Play records and
 * runs it, and Check compares the state with fixed rules and with the last card counts. Restart
 * closes the part and opens another on the same data folder. A broken rule goes to Fail, which
 * turns the recorded parts into scripts and one shell command. Start must come before any use of
 * driver_ or backend_; Stop empties both.
 */
#include "program/monkey.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>

#include "ads/ad_manager.h"
#include "ads/dialog_view.h"
#include "core/save_data.h"
#include "core/save_json.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/driver/tree.h"
#include "platform/driver_hooks.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "scenes/game_statics.h"
#include "scenes/registry.h"
#include "ui/navigation.h"

namespace {

namespace fs = std::filesystem;

// A run's command-line state: the replay starts each part with the same backend.
struct Part {
    std::string clock;  // --clock
    uint64_t seed = 0;  // --seed
    // The driver lines in the order they were played, the closing "quit" of a restarted part
    // included.
    std::vector<std::string> lines;
};

class Monkey {
  public:
    // Both references are kept, not copied, so the options and the stream must outlive the object.
    Monkey(const MonkeyOptions& o, std::ostream& out) : o_(o), out_(out), rng_(o.seed) {}

    MonkeyResult Run() {
        dataDir_ = o_.dataDir;
        bool ownDir = dataDir_.empty();
        if (ownDir) dataDir_ = MakeTempDir("gatolar-monkey-data-");
        eng::DateTime clock = o_.clock ? *o_.clock : SystemNow();
        Start(WholeSeconds(clock));
        for (uint64_t n = 1; n <= o_.events && r_.ok; ++n) {
            // Set before the event is played, so a failing event is counted too.
            r_.events = n;
            PlayEvent(n);
        }
        // Stop comes before the folder is removed, as the backend was given that folder.
        Stop();
        if (ownDir) {
            std::error_code ec;
            fs::remove_all(dataDir_, ec);
        }
        // Only a passing run prints here; Fail has already printed its own lines.
        if (r_.ok) {
            out_ << "monkey: seed " << o_.seed << ", " << r_.events << " events, " << r_.restarts
                 << " restarts, scenes " << Joined(r_.scenes) << ", " << r_.operations.size()
                 << " operations tapped (" << Joined(r_.operations) << "), failures 0\n";
        }
        return r_;
    }

  private:
    void Start(eng::DateTime clock) {
        // A new process: the game's statics and quit singletons as a fresh start leaves them.
        ResetGameStaticsForNewProcess();
        MonoSingleton<AdManager>::isQuit = false;
        MonoSingleton<DialogView>::isQuit = false;
        eng::HeadlessOptions ho;
        ho.dataDir = dataDir_;
        ho.clockStart = clock;
        // parts_ does not hold the new part yet, so the first part gets the seed itself and each
        // later one the next number: seed 7 gives 7, then 8 after one restart.
        ho.seed = o_.seed + parts_.size();
        // Must precede the first Play, which appends to the last part.
        parts_.push_back({clock.ToIso(), ho.seed, {}});
        backend_ = std::make_unique<eng::HeadlessBackend>(ho);
        driver_ = std::make_unique<eng::Driver>(*backend_);
        RegisterScenes();
        eng::Scenes::Load(StartScene());
        paused_ = false;
    }

    void Stop() {
        // The driver was built on *backend_, so it goes first.
        driver_.reset();
        backend_.reset();
    }

    // Gives 0 to n - 1, so Below(3) is 0, 1 or 2; n must be at least 1, as the distribution needs
    // a range that is not empty. The random choices here all come from rng_ in call order: one
    // draw added, dropped or moved changes what a given seed plays from there on.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double Between(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }

    void PlayEvent(uint64_t n) {
        bool forgeTap = false;
        bool checkSave = false;
        std::string line;
        // A paused game gets "resume" as its very next event, without a draw, so no other command
        // is played while it is paused.
        if (paused_) {
            line = "resume";
            paused_ = false;
        } else {
            // The limits below are running totals out of 1000: a roll of 0 or 1 restarts, 2 to 469
            // taps a widget (46.8%), 470 to 519 taps anywhere (5%), and so on; the last branch
            // takes 940 to 999. Widening one share shifts the limits after it.
            int roll = Below(1000);
            if (roll < 2) {
                Restart();
                r_.scenes.insert(driver_->SceneName());
                // cards_ is not cleared by a restart, so cards lost between the save and the
                // reload still show up at the first state that can be read.
                Check(n, false);
                return;
            }
            if (roll < 470) {
                line = TapWidget(forgeTap);
            } else if (roll < 520) {
                line = RandomTap(forgeTap);
            } else if (roll < 600) {
                line = Drag();
            } else if (roll < 650) {
                static const char* keys[] = {"left",  "right",     "up",    "down",
                                             "enter", "backspace", "escape"};
                // The bound is the number of entries in keys; the two change together.
                line = std::string("key ") + keys[Below(7)];
            } else if (roll < 690) {
                line = "type " + eng::Quoted(Word());
            } else if (roll < 720) {
                line = "pause";
                paused_ = true;
                checkSave = true;
            } else if (roll < 790) {
                line = AdsLine();
            } else if (roll < 830) {
                // Forward by up to three days, or back by up to an hour.
                int s = Below(3) ? Below(3 * 24 * 3600) + 1 : -(Below(3600) + 1);
                // A negative number brings its own minus, so only a forward step needs the sign
                // added: "clock +90" or "clock -90".
                line = std::string("clock ") + (s > 0 ? "+" : "") + std::to_string(s);
            } else if (roll < 940) {
                line = "frames " + std::to_string(Below(30) + 1);
            } else {
                line = "seconds " + std::to_string(Below(6) + 1);
            }
        }
        {
            // The hidden reset deletes the save and starts a new game: its cards are gone by
            // the player's own choice, so counting starts again from the new game.
            eng::LogCapture capture;
            Play(line);
            // Depends on the exact text the game logs; if that message changes, the drop in cards
            // after a reset is reported as a failure.
            if (capture.Contains("PlayerData Deletado")) cards_.clear();
        }
        r_.scenes.insert(driver_->SceneName());
        if (!Check(n, forgeTap)) return;
        // The result is not needed: a failure has already set r_.ok to false, which ends the loop
        // in Run.
        if (checkSave) CheckSave(n);
    }

    // The forge is the one screen that may spend cards: taps inside it are let lower them.
    static bool InForge(eng::Vec2 p) {
        // Asked while the line is being chosen, before it is played, because the tap itself may
        // close the panel. No panel, or an inactive one, counts as outside.
        eng::Object* forge = ui::Navigation::Panel(ui::CRAFTMENUINDEX);
        return forge && forge->ActiveInHierarchy() && forge->ScreenRect().Contains(p);
    }

    std::string RandomTap(bool& forgeTap) {
        // Rounded to whole numbers first, so the point tested against the forge is the one written
        // into the line.
        eng::Vec2 p{static_cast<float>(std::round(Between(1, 719))),
                    static_cast<float>(std::round(Between(1, 1279)))};
        forgeTap = InForge(p);
        return "tap-at " + Point(p.x, p.y);
    }

    // A tap at the centre of a live, interactable widget on the screen; what is drawn on top
    // there takes it, as it would a finger. Without one, a tap anywhere.
    std::string TapWidget(bool& forgeTap) {
        std::vector<eng::Selectable*> widgets;
        // Generic because each search returns a list of its own component type; the widgets meet
        // as Selectable pointers.
        auto add = [&](auto list) {
            for (eng::Selectable* s : list) widgets.push_back(s);
        };
        add(eng::Object::FindComponents<eng::Button>());
        add(eng::Object::FindComponents<eng::Toggle>());
        add(eng::Object::FindComponents<eng::EditableText>());
        add(eng::Object::FindComponents<eng::Slider>());
        const eng::Rect screen{{0, 0}, {eng::kCanvasWidth, eng::kCanvasHeight}};
        // Only the centre counts, since that is where the tap lands: a widget half off the screen
        // stays as long as its centre is on it.
        std::erase_if(widgets, [&](eng::Selectable* s) {
            return !s->interactable || !screen.Contains(s->object().ScreenRect().Center());
        });
        // Also keeps Below from being called with 0.
        if (widgets.empty()) return RandomTap(forgeTap);
        eng::Selectable* w = widgets[Below(static_cast<int>(widgets.size()))];
        for (const std::string& label : w->ListenerLabels()) r_.operations.insert(label);
        eng::Vec2 c = w->object().ScreenRect().Center();
        forgeTap = InForge(c);
        return "tap-at " + Point(c.x, c.y);
    }

    std::string Drag() {
        double x = Between(1, 719), y = Between(1, 1279);
        // Each axis moves in about half the drags, independently, so about one in four does not
        // move at all.
        double dx = Below(2) ? Between(-400, 400) : 0, dy = Below(2) ? Between(-600, 600) : 0;
        // The end point is clamped to the range of the start point: x 700 with dx 300 would be
        // 1000 and becomes 719.
        double tx = std::clamp(x + dx, 1.0, 719.0), ty = std::clamp(y + dy, 1.0, 1279.0);
        return "drag " + Point(x, y) + " " + Point(tx, ty) + " " +
               eng::FormatNumber(0.1 * (Below(8) + 1));
    }

    std::string AdsLine() {
        // With an advertisement showing, two times in three it is rewarded or closed; otherwise
        // one of the verbs below is used. Below(3) is not drawn when none shows.
        if (!backend_->ads().showing().empty() && Below(3))
            return Below(2) ? "ads reward" : "ads close";
        // "ready" stands twice to get two chances in five.
        static const char* verbs[] = {"ready", "ready", "unready", "fail", "timeout"};
        return std::string("ads ") + verbs[Below(5)];
    }

    std::string Word() {
        static const char* letters = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 -";
        std::string w;
        int n = Below(10) + 1;
        // 44 is the length of letters: 26 + 6 + 10 + the space and the hyphen.
        for (int i = 0; i < n; ++i) w += letters[Below(44)];
        if (Below(8) == 0) w += "\xc3\xa7\xc3\xa3";  // the Portuguese letters a keyboard gives
        return w;
    }

    static std::string Point(double x, double y) {
        // Keeps one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
        return eng::FormatNumber(std::round(x * 10) / 10) + " " +
               eng::FormatNumber(std::round(y * 10) / 10);
    }

    void Play(const std::string& line) {
        // Recorded before it runs, so the script of a failure ends with the line that caused it.
        parts_.back().lines.push_back(line);
        std::ostringstream sink;
        // A command that fails (an advertisement closed while none shows) changes nothing.
        driver_->RunLine(line, sink);
    }

    // Quit and start again on the same data folder, the device clock going on from where it was.
    void Restart() {
        Play("quit");
        // Read before Stop, which destroys the backend that holds the clock.
        eng::DateTime now = backend_->Now();
        Stop();
        ++r_.restarts;
        Start(WholeSeconds(now));
    }

    // False after a failure.
    bool Check(uint64_t n, bool forgeTap) {
        const eng::PlayerStateHandler& state = eng::GetPlayerStateHandler();
        // The splash screen has no player yet.
        if (!state) return true;
        eng::Json json = state();
        if (json.IsNull()) return true;
        std::string error;
        std::optional<PlayerSaveData> s = SaveFromJson(json, &error);
        if (!s) return Fail(n, "the player state does not read back: " + error);
        // The hook works on the parsed copy: what it changes is seen by the checks below but does
        // not reach the game.
        if (o_.inspect) o_.inspect(n, *s);
        if (SaveData::LastSaveFailed()) return Fail(n, "the last save failed (the log says why)");
        if (s->pCoins < 0) return Fail(n, "coins " + std::to_string(s->pCoins));
        if (s->pRuby < 0) return Fail(n, "rubies " + std::to_string(s->pRuby));
        for (const PlayerCatPtr& cat : s->pPlayerAllCats) {
            const int id = cat->catId;
            bool home = s->pPlayerActiveCats.ContainsKey(id);
            auto away = std::count(s->pPlayerBusyCats.begin(), s->pPlayerBusyCats.end(), id);
            std::string who = "cat " + std::to_string(id);
            // A cat must be in exactly one place: in the active cats, or once in the busy list.
            if (home && away) return Fail(n, who + " is both at home and away");
            if (!home && !away) return Fail(n, who + " is neither at home nor away");
            if (away > 1) return Fail(n, who + " is away more than once");
        }
        // Four is the most CatMenu::CatGoQuest lets out: it refuses once the count is above 3.
        if (s->pPlayerQuests.Count() > 4)
            return Fail(n, std::to_string(s->pPlayerQuests.Count()) + " quests");
        // Sorted copies make the comparison independent of order: busy 5 2 matches quests of 2 and
        // 5. A busy id listed twice, or one without a quest, makes them differ.
        std::vector<int> busy = s->pPlayerBusyCats, keys;
        for (const auto& [k, quest] : s->pPlayerQuests) keys.push_back(k);
        std::sort(busy.begin(), busy.end());
        std::sort(keys.begin(), keys.end());
        if (busy != keys)
            return Fail(n, "busy cats [" + List(busy) + "] but quests of [" + List(keys) + "]");
        for (const auto& [card, count] : cards_) {
            const int* now = s->pPlayerCards.Find(card);
            // A card missing from the state counts as 0, so one that went from 2 to absent is
            // reported as "from 2 to 0".
            int c = now ? *now : 0;
            if (c < count && !forgeTap)
                return Fail(n, "card " + std::to_string(card) + " went from " +
                                   std::to_string(count) + " to " + std::to_string(c));
        }
        // Reached only when every rule held; these counts, lowered ones from the forge included,
        // are what the next check compares with.
        cards_.clear();
        for (const auto& [card, count] : s->pPlayerCards) cards_.emplace_back(card, count);
        return true;
    }

    // After a pause the save file holds what the player has now.
    bool CheckSave(uint64_t n) {
        const eng::PlayerStateHandler& state = eng::GetPlayerStateHandler();
        if (!state) return true;
        // Read again from the game, because the copy in Check may have been changed by the inspect
        // hook.
        eng::Json live = state();
        if (live.IsNull()) return true;
        std::optional<PlayerSaveData> saved;
        try {
            saved = SaveData::LoadPlayer();
        } catch (const SaveLoadError& e) {
            return Fail(n, std::string("the save file does not load after a pause: ") + e.what());
        }
        if (!saved) return Fail(n, "no save file after a pause");
        eng::Json file = SaveToJson(*saved);
        if (file.Dump() == live.Dump()) return true;
        std::string differ;
        // The dumps only say that something differs; going key by key names which of the live
        // state's fields are absent or different in the file.
        for (const auto& [key, value] : live.AsObject()) {
            const eng::Json* other = file.Find(key);
            if (!other || other->Dump() != value.Dump())
                differ += (differ.empty() ? "" : ", ") + key;
        }
        return Fail(n, "after a pause the save file differs from the live state in " + differ);
    }

    bool Fail(uint64_t n, const std::string& what) {
        r_.ok = false;
        r_.failedEvent = n;
        // The number and the text must be stored before WriteReplay, which writes them into the
        // last script.
        r_.failure = what;
        WriteReplay();
        out_ << "monkey: FAILED at event " << n << " of seed " << o_.seed << ": " << what << "\n";
        for (const std::string& s : r_.scripts) out_ << "monkey: replay script " << s << "\n";
        out_ << "monkey: replay with: " << r_.replay << "\n";
        return false;
    }

    void WriteReplay() {
        std::string dir = o_.replayDir;
        if (dir.empty()) dir = MakeTempDir("gatolar-monkey-" + std::to_string(o_.seed) + "-");
        fs::create_directories(dir);
        // All parts share one new folder "$d", so part 2 starts on the save that part 1 left. With
        // seed 7 and one restart the command runs part1.script with --seed 7, then part2.script
        // with --seed 8.
        std::string cmd = "d=$(mktemp -d)";
        for (size_t i = 0; i < parts_.size(); ++i) {
            std::string file =
                (fs::path(dir) / ("part" + std::to_string(i + 1) + ".script")).string();
            std::ofstream f(file);
            f << "# monkey seed " << o_.seed << ", part " << i + 1 << " of " << parts_.size()
              << "\n";
            for (const std::string& line : parts_[i].lines) f << line << "\n";
            // Only the last part holds the failing event, so it alone ends with the failure text
            // and the "player" command.
            if (i + 1 == parts_.size())
                f << "# event " << r_.failedEvent << ": " << r_.failure << "\nplayer\n";
            r_.scripts.push_back(file);
            cmd += "; " + o_.program + " --headless --data-dir \"$d\" --clock " + parts_[i].clock +
                   " --seed " + std::to_string(parts_[i].seed) + " --script " + file;
        }
        r_.replay = cmd;
    }

    static std::string MakeTempDir(const std::string& prefix) {
        std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
        // mkdtemp overwrites the six X in place, so it needs a writable buffer ending in a null
        // character. If it fails, the pattern itself is returned, a path it did not create.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) return pattern;
        return buf.data();
    }

    static eng::DateTime SystemNow() {
        auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm tm{};
        localtime_r(&t, &tm);
        // tm_year counts from 1900 and tm_mon from 0: 100 and 0 become year 2000, month 1.
        return eng::DateTime::FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                        tm.tm_min, tm.tm_sec);
    }
    // The replay's --clock has whole seconds.
    static eng::DateTime WholeSeconds(eng::DateTime t) {
        // Going through the same text that is stored for --clock makes the run start at exactly
        // the time its replay will. Run and Restart both pass their clock through here before
        // Start.
        return *eng::DateTime::ParseIso(t.ToIso());
    }

    static std::string List(const std::vector<int>& v) {
        std::string s;
        for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
        return s;
    }
    // A set iterates in sorted order, so the summary does not depend on the order of the visits.
    static std::string Joined(const std::set<std::string>& v) {
        std::string s;
        for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
        return s;
    }

    const MonkeyOptions& o_;
    std::ostream& out_;
    std::mt19937_64 rng_;
    MonkeyResult r_;
    std::string dataDir_;
    std::vector<Part> parts_;
    std::unique_ptr<eng::HeadlessBackend> backend_;
    // Declared after backend_, so it is destroyed before it even when an exception skips Stop.
    std::unique_ptr<eng::Driver> driver_;
    // Card and count pairs from the last state that passed Check.
    std::vector<std::pair<int, int>> cards_;
    bool paused_ = false;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options, std::ostream& out) {
    return Monkey(options, out).Run();
}
