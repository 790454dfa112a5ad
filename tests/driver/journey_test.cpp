// A new player's first session, played on the game program from a fresh data folder the way a
// finger plays it, once started in Portuguese and once in English: every screen is reached from
// the main scene, what it shows is checked as the player reads it, and a picture of it is taken.
// Then the game is started again on the same folder.
//
// The scripts (tests/fixtures/journey/) are driver scripts with their checks in comments under
// the command they check (the driver skips them):
//   #= TEXT      the command printed exactly TEXT        #~ REGEX   a line it printed matches
//   #pt= / #en=  the same, only in the run that started in that language (also #pt~ and #en~)
//   #pt> CMD     a command that only that run plays (the language chooser's other flag)
// Each pictured screen is read as a tree too: whatever can be pressed there is 96 x 96 at least.
// A failing command, an unmet check or a picture that was not written fails the test with the
// script's line. The pictures go to a scratch folder that is removed, or to
// $GATOLAR_JOURNEY_SHOTS/<language>/ when that is set, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_temp.h"

using namespace drivertest;

namespace {

namespace fs = std::filesystem;

const std::string kJourneys = std::string(GATOLAR_FIXTURES_DIR) + "/journey/";

struct Check {
    bool exact = true;  // else a regular expression that one printed line must match
    std::string value;
    int line = 0;
};

struct Step {
    std::string command;
    int line = 0;  // in the fixture
    std::vector<Check> checks;
    bool targets = false;  // the tree of a pictured screen, whose press targets are measured
};

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The steps of a fixture as the run that started in `lang` plays them.
std::vector<Step> ReadJourney(const std::string& file, const std::string& lang) {
    std::ifstream in(kJourneys + file);
    EXPECT_TRUE(in) << file;
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trim(line);
        if (line.empty()) continue;
        if (line[0] != '#') {
            steps.push_back({line, number, {}});
            // Every pictured screen is also read as a tree, for the size of what can be pressed.
            if (line.rfind("screenshot ", 0) == 0) steps.push_back({"tree", number, {}, true});
            continue;
        }
        std::string rest = line.substr(1);
        if (rest.rfind("pt", 0) == 0 || rest.rfind("en", 0) == 0) {
            if (rest.compare(0, 2, lang) != 0) continue;
            rest = rest.substr(2);
            if (!rest.empty() && rest[0] == '>') {
                steps.push_back({Trim(rest.substr(1)), number, {}});
                continue;
            }
        }
        if (rest.empty() || (rest[0] != '=' && rest[0] != '~')) continue;  // a plain comment
        EXPECT_FALSE(steps.empty()) << file << ":" << number << ": a check before any command";
        if (steps.empty()) continue;
        steps.back().checks.push_back({rest[0] == '=', Trim(rest.substr(1)), number});
    }
    return steps;
}

std::string Verb(const std::string& command) {
    return command.substr(0, command.find(' '));
}

bool PrintsOneLine(const std::string& verb) {
    return verb == "text" || verb == "active" || verb == "count" || verb == "scene" ||
           verb == "player";
}

bool PrintsABlock(const std::string& verb) {
    return verb == "tree" || verb == "log";
}

// Every object of the tree with a button, toggle or editable text that is drawn at a size (a size
// of 0 is one not shown yet, as a pack's cards before they turn) is at least 96 x 96.
void ExpectThumbSizedTargets(const std::vector<std::string>& tree, const std::string& where) {
    static const std::regex target(R"(@(Button|Toggle|EditableText)\b)");
    static const std::regex rect(R"(\[(-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)\])");
    for (const std::string& line : tree) {
        std::smatch m;
        if (!std::regex_search(line, target) || !std::regex_search(line, m, rect)) continue;
        const float w = std::stof(m[3]), h = std::stof(m[4]);
        if (w == 0 || h == 0) continue;
        EXPECT_TRUE(w >= 96 && h >= 96) << where << ": too small for a thumb: " << Trim(line);
    }
}

// Plays a fixture on the program in `dir` (its pictures go there) with the data folder `data`,
// and checks what every step printed.
void Play(const std::string& file, const std::string& lang, const fs::path& dir,
          const fs::path& data) {
    const std::vector<Step> steps = ReadJourney(file, lang);
    ASSERT_FALSE(steps.empty()) << file;
    const fs::path script = dir / (fs::path(file).stem().string() + ".txt");
    {
        std::ofstream out(script);
        for (const Step& s : steps) {
            out << s.command << '\n';
            // A picture kept from an earlier run must not stand in for one this run never took.
            if (Verb(s.command) == "screenshot")
                fs::remove(dir / Trim(s.command.substr(s.command.find(' '))));
        }
    }
    // The house advertisements are the ones the game ships with: a player watches them to the
    // end and closes them. Fixed seed and clock, so every run draws the same.
    const ProgramRun run = RunProgram(
        "--headless --seed 1 --clock 2026-05-01T09:30 --ads house "
        "--lang " +
            lang + " --data-dir " + data.string() + " --script " + script.string(),
        "cd " + dir.string() + " && ");
    std::istringstream out(run.out);
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);) lines.push_back(l);

    size_t next = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const std::string where =
            file + ":" + std::to_string(step.line) + " (" + step.command + ")";
        const std::string errorHere = "error: line " + std::to_string(i + 1) + ":";
        const std::string verb = Verb(step.command);
        std::vector<std::string> printed;
        if (next < lines.size() && lines[next].rfind(errorHere, 0) == 0) {
            ADD_FAILURE() << where << ": " << lines[next];
            ++next;
            continue;
        }
        if (PrintsOneLine(verb)) {
            if (next >= lines.size()) {
                ADD_FAILURE() << where << ": printed nothing; the run ended\n" << run.err;
                return;
            }
            printed.push_back(lines[next++]);
        } else if (PrintsABlock(verb)) {
            while (next < lines.size() && lines[next] != ".") printed.push_back(lines[next++]);
            ++next;
        }
        if (step.targets) ExpectThumbSizedTargets(printed, where);
        for (const Check& c : step.checks) {
            const std::string at = file + ":" + std::to_string(c.line) + " (" + step.command + ")";
            if (c.exact) {
                EXPECT_TRUE(printed.size() == 1 && printed[0] == c.value)
                    << at << ": expected " << c.value << ", got "
                    << (printed.empty() ? "nothing" : printed[0]);
                continue;
            }
            const std::regex re(c.value);
            bool found = false;
            for (const std::string& p : printed) found = found || std::regex_search(p, re);
            EXPECT_TRUE(found) << at << ": nothing printed matches " << c.value << "; got "
                               << (printed.empty() ? "nothing" : printed[0]);
        }
        if (verb == "screenshot") {
            const fs::path png = dir / Trim(step.command.substr(verb.size()));
            std::ifstream f(png, std::ios::binary);
            char magic[4] = {};
            f.read(magic, 4);
            EXPECT_TRUE(f && std::string(magic + 1, 3) == "PNG") << where << ": no picture";
        }
    }
    EXPECT_EQ(next, lines.size()) << file << ": more was printed than the steps account for";
    EXPECT_EQ(run.status, 0) << file << "\n" << run.err;
}

class Journey : public ::testing::TestWithParam<const char*> {};

TEST_P(Journey, ANewPlayerReachesEveryScreenAndTheNextStartKeepsTheirChoices) {
    const std::string lang = GetParam();
    const char* keep = std::getenv("GATOLAR_JOURNEY_SHOTS");
    const fs::path scratch = TestTempDir("gatolar-journey-" + lang);
    const fs::path shots = keep && *keep ? fs::path(keep) / lang : scratch / "shots";
    fs::create_directories(shots);
    const fs::path data = scratch / "data";

    Play("new_player.script", lang, shots, data);
    Play("next_start.script", lang, shots, data);
    fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Journey, ::testing::Values("pt", "en"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
