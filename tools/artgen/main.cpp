// artgen: writes every picture of the game and the manifest, checks them, draws contact sheets.
//   artgen OUT_DIR [--only PREFIX]       write the pictures and manifest.txt under OUT_DIR
//   artgen --check ASSETS_DIR            decode every listed picture with SDL2_image
//   artgen --contact-sheet OUT.png [--assets DIR] [--only PREFIX] [--cell PX] [--columns N]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "draw/catalog.h"
#include "raster.h"

namespace fs = std::filesystem;

namespace {

// Creates the missing folders first, since ofstream does not. Binary mode keeps line endings
// identical on every platform, and the result is false if opening or writing put the stream in a
// failed state.
bool writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int generate(const fs::path& outDir, const std::string& only) {
    auto start = std::chrono::steady_clock::now();
    art::Catalog pictures = art::catalog();
    std::set<fs::path> written;
    for (const auto& p : pictures) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (!only.empty() && p.path.rfind(only, 0) != 0) continue;
        fs::path file = outDir / (p.path + ".svg");
        if (!writeFile(file, p.draw())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
            return 1;
        }
        // Normalised so that it compares equal to the paths found by the sweep below, even when
        // outDir contains parts such as "./".
        written.insert(file.lexically_normal());
    }
    // A partial run must stop here: written holds only the chosen pictures, so the sweep would
    // delete all the others.
    if (!only.empty()) return 0;
    if (!writeFile(outDir / "manifest.txt", art::manifest(pictures))) return 1;
    // A picture dropped from the catalogue must not linger as a stale file.
    int removed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(outDir)) {
        // Only .svg files are candidates, so the manifest and other assets in the folder survive.
        if (entry.is_regular_file() && entry.path().extension() == ".svg" &&
            !written.count(entry.path().lexically_normal())) {
            fs::remove(entry.path());
            ++removed;
        }
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: wrote %zu pictures to %s in %.0f ms%s\n", written.size(), outDir.c_str(),
                ms, removed ? (", removed " + std::to_string(removed) + " stale").c_str() : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Returns the argument after the first match of flag. The last argument is not tested, as no
    // value could follow it.
    auto value = [&](const std::string& flag, const std::string& fallback) {
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == flag) return args[i + 1];
        return fallback;
    };
    if (args.empty()) {
        std::fprintf(stderr,
                     "usage: artgen OUT_DIR [--only PREFIX] | --check ASSETS_DIR | "
                     "--contact-sheet OUT.png [--assets DIR] [--only PREFIX] [--cell PX] "
                     "[--columns N] [--dress]\n");
        return 2;
    }
    if (args[0] == "--check") {
        // The failure count is reduced to 0 or 1, because an exit status keeps just its low 8 bits
        // on POSIX and 256 failures would look like success.
        return artgen::checkPictures(args.size() > 1 ? args[1] : ARTGEN_ASSETS_DIR) ? 1 : 0;
    }
    if (args[0] == "--contact-sheet" && args.size() > 1) {
        artgen::SheetOptions o;
        o.assetsDir = value("--assets", ARTGEN_ASSETS_DIR);
        o.onlyPrefix = value("--only", "");
        o.cell = std::stoi(value("--cell", "150"));
        o.columns = std::stoi(value("--columns", "10"));
        // --dress takes no value, so it is looked for among all arguments instead of through
        // value().
        for (const auto& a : args) o.dress = o.dress || a == "--dress";
        return artgen::contactSheet(args[1], o) ? 0 : 1;
    }
    return generate(args[0], value("--only", ""));
}
