// The program: `gatolar` opens the game window; `gatolar --headless` runs the game with the
// headless backend and plays a script of driver commands from a file or standard input.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "ads/in_game_ads_sdk.h"
#include "core/save_data.h"
#include "localization/language_names.h"
#include "localization/localization_manager.h"
#include "options/options_menu.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/screenshot.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/datetime.h"
#include "platform/driver/driver.h"
#include "platform/engine.h"
#include "platform/http_client.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "program/monkey.h"
#include "scenes/registry.h"

namespace {

constexpr const char* kUsage =
    "usage: gatolar [--headless] [--data-dir DIR] [--clock YYYY-MM-DDTHH:MM[:SS]] [--seed N]\n"
    "               [--lang NAME] [--script FILE] [--scene NAME] [--ads scripted|house]\n"
    "               [--code-server https://...] [--code-server-ca FILE]\n"
    "               [--debug-on-code WORD] [--debug-off-code WORD]\n"
    "       gatolar --headless --monkey N [--seed N] [--data-dir DIR] [--clock ...]\n";

struct Options {
    bool headless = false;
    eng::HeadlessOptions backend;
    std::optional<uint64_t> seed;
    std::string script;              // "" reads standard input
    std::string scene;               // "" opens the game's start scene
    bool languageGiven = false;      // the window takes the device's language unless told
    bool houseAds = false;           // headless: the bundled advertisements instead of the script
    std::optional<uint64_t> monkey;  // headless: this many random events instead of a script
    // The options screen's code check; "" leaves each part of it off.
    std::string codeServer, codeServerCa, debugOnCode, debugOffCode;
    std::string program = "gatolar";
};

// A whole number from the command line, or nothing.
std::optional<uint64_t> WholeNumber(const std::string& value) {
    size_t used = 0;
    uint64_t n = 0;
    try {
        n = std::stoull(value, &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != value.size() || value[0] == '-') return std::nullopt;
    return n;
}

// False (with a message on standard error) when the command line is wrong.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg != "--data-dir" && arg != "--clock" && arg != "--seed" && arg != "--lang" &&
            arg != "--script" && arg != "--scene" && arg != "--ads" && arg != "--monkey" &&
            arg != "--code-server" && arg != "--code-server-ca" && arg != "--debug-on-code" &&
            arg != "--debug-off-code") {
            std::fprintf(stderr, "gatolar: unknown option %s\n", argv[i]);
            return false;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "gatolar: %s needs a value\n", argv[i]);
            return false;
        }
        std::string value = argv[++i];
        if (arg == "--data-dir") {
            o.backend.dataDir = value;
        } else if (arg == "--clock") {
            o.backend.clockStart = eng::DateTime::ParseIso(value);
            if (!o.backend.clockStart) {
                std::fprintf(stderr, "gatolar: --clock takes a local time YYYY-MM-DDTHH:MM[:SS]\n");
                return false;
            }
        } else if (arg == "--seed" || arg == "--monkey") {
            std::optional<uint64_t> n = WholeNumber(value);
            if (!n) {
                std::fprintf(stderr, "gatolar: %s takes a whole number\n", argv[i - 1]);
                return false;
            }
            (arg == "--seed" ? o.seed : o.monkey) = n;
        } else if (arg == "--lang") {
            // The backends take the English name that a device reports.
            std::optional<std::string> name = Quillane::SystemLanguageNamed(value);
            const std::string offered = Quillane::OfferedLanguages();
            // Read for the names only: the game loads its own store when it starts.
            Quillane::LocalizationManager::instance.reset();
            if (!name) {
                std::fprintf(stderr, "gatolar: --lang takes one of %s, got %s\n", offered.c_str(),
                             value.c_str());
                return false;
            }
            o.backend.language = *name;
            o.languageGiven = true;
        } else if (arg == "--scene") {
            o.scene = value;
        } else if (arg == "--ads") {
            if (value != "scripted" && value != "house") {
                std::fprintf(stderr, "gatolar: --ads takes scripted or house\n");
                return false;
            }
            o.houseAds = value == "house";
        } else if (arg == "--code-server") {
            // Checked once here as well, so that a typo shows at start and not at the first code.
            if (!eng::IsHttpsUrl(value)) {
                std::fprintf(stderr, "gatolar: --code-server takes an https:// address\n");
                return false;
            }
            o.codeServer = value;
        } else if (arg == "--code-server-ca") {
            o.codeServerCa = value;
        } else if (arg == "--debug-on-code") {
            o.debugOnCode = value;
        } else if (arg == "--debug-off-code") {
            o.debugOffCode = value;
        } else {
            o.script = value;
        }
    }
    return true;
}

// The code check's settings, for both the window and the headless runs.
void ApplyCodeSettings(const Options& o, eng::Services& services) {
    OptionsMenu::codeServer = o.codeServer;
    OptionsMenu::debugOnCode = o.debugOnCode;
    OptionsMenu::debugOffCode = o.debugOffCode;
    if (!o.codeServerCa.empty()) services.http = eng::MakeHttpClient({o.codeServerCa});
}

int RunHeadless(Options& o) {
    std::ifstream file;
    if (!o.script.empty()) {
        file.open(o.script);
        if (!file) {
            std::fprintf(stderr, "gatolar: cannot read the script %s\n", o.script.c_str());
            return 2;
        }
    }
    // Without --seed every run differs, as on a phone; the seed goes to standard error so that a
    // run can be repeated.
    o.backend.seed = o.seed ? *o.seed : std::random_device{}();
    if (!o.seed)
        std::fprintf(stderr, "gatolar: seed %llu\n",
                     static_cast<unsigned long long>(o.backend.seed));

    if (o.monkey) {
        MonkeyOptions m;
        m.events = *o.monkey;
        m.seed = o.backend.seed;
        m.dataDir = o.backend.dataDir;
        m.clock = o.backend.clockStart;
        m.program = o.program;
        return RunMonkey(m, std::cout).ok ? 0 : 1;
    }

    eng::HeadlessBackend backend(o.backend);
    eng::InstallScreenshotHandler();
    // The driver first, so that its `log` has the lines the start scene writes as it loads.
    eng::Driver driver(backend);
    if (o.houseAds) backend.services().ads = std::make_shared<InGameAdsSdk>();
    ApplyCodeSettings(o, backend.services());
    RegisterScenes();
    if (!o.scene.empty() && !eng::Scenes::IsRegistered(o.scene)) {
        std::fprintf(stderr, "gatolar: no scene %s\n", o.scene.c_str());
        return 2;
    }
    eng::Scenes::Load(o.scene.empty() ? StartScene() : o.scene);
    int status = driver.RunScript(o.script.empty() ? std::cin : file, std::cout);
    // A run whose progress is not on disk has not succeeded, whatever the script said.
    if (SaveData::LastSaveFailed()) {
        std::fprintf(stderr, "gatolar: the last save failed; the log says why\n");
        return 1;
    }
    return status;
}

// The game in a window; --clock and --script belong to the headless driver and are not used.
int RunWindow(const Options& o) {
    eng::SdlGameOptions window;
    window.dataDir = o.backend.dataDir;
    if (o.languageGiven) window.language = o.backend.language;
    window.seed = o.seed.value_or(0);
    window.start = [&o] {
        // The advertisements that ship with the game: our own, drawn in the game.
        eng::Engine::Current().services().ads = std::make_shared<InGameAdsSdk>();
        ApplyCodeSettings(o, eng::Engine::Current().services());
        RegisterScenes();
        eng::Scenes::Load(StartScene());
    };
    return eng::RunSdlGame(window);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.program = argv[0];
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!options.headless) return RunWindow(options);
    return RunHeadless(options);
}
