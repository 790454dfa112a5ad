// The manifest is the one list of every picture the game loads: each line must resolve to a
// file, and every resource path written in the game's source must be on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/resource_literals.h"

namespace fs = std::filesystem;

namespace {

// The last test takes the parent of this folder as the source root, so assets/ has to sit beside
// the game's code folders.
const fs::path kAssets = GATOLAR_ASSETS_DIR;

// Blank lines and lines starting with "#" are dropped and the rest are kept exactly as written,
// stray spaces included. A file that cannot be opened gives an empty list instead of an error.
std::vector<std::string> manifestLines() {
    std::ifstream in(kAssets / "manifest.txt");
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

TEST(Manifest, EveryLineResolvesToOneFile) {
    std::vector<std::string> lines = manifestLines();
    // An empty list would let the loop below pass without checking anything, so the size is
    // asserted first.
    ASSERT_GT(lines.size(), 400u) << "manifest.txt missing or cut short";
    std::set<std::string> seen;
    for (const auto& l : lines) {
        EXPECT_TRUE(seen.insert(l).second) << "listed twice: " << l;
        // getline removes only the newline, so a file saved with Windows line ends would leave
        // "\r" on each path and be reported here.
        EXPECT_EQ(l.find_first_of(" \t\r\\"), std::string::npos) << "stray character in: " << l;
        EXPECT_TRUE(fs::is_regular_file(kAssets / (l + ".svg"))) << "no picture for " << l;
    }
}

TEST(Manifest, ListsTheComputedFamiliesInFull) {
    std::set<std::string> lines;
    for (const auto& l : manifestLines()) lines.insert(l);
    int cards = 0, duel = 0;
    for (const auto& l : lines) {
        // rfind with position 0 can match only at the start, which makes it a prefix test, and the
        // bool adds 0 or 1 to the count.
        cards += l.rfind("CardsSprites/", 0) == 0;
        // The match is case-sensitive, so files under "12casas" are not counted, and the arena
        // pictures in the same folder are left out. That leaves 13 figures with 10 frames each,
        // 130.
        duel += l.rfind("Minigames/12Casas/", 0) == 0 && l.find("/arena_") == std::string::npos;
    }
    EXPECT_EQ(cards, 169);
    EXPECT_EQ(duel, 130);  // the knight and twelve guardians, ten frames each
    // The paths that break the card scheme's pattern, and the two folders that differ by case.
    for (const char* p :
         {"CardsSprites/99014", "CardsSprites/09089", "CardsSprites/14001", "CardsSprites/14010",
          "CardsSprites/14159", "Minigames/12casas/btn_atkL2", "Minigames/12Casas/leo/leo_atkH1",
          "Minigames/12Casas/sagitarius/sagitarius_dead", "Roupas/Rabo/sinoRI_4",
          "Roupas/Icones/sinoRI_1", "CatHelpers/Heads/CatHead8"})
        EXPECT_TRUE(lines.count(p)) << p;
}

TEST(ResourceLiterals, FindsPathsInCodeButNotInComments) {
    struct Case {
        const char* source;
        std::vector<std::string> expected;
    };
    // The cases cover both comment forms, a path that follows an escaped quote inside a longer
    // string, a raw string with the delimiter x, a folder in the wrong case, and strings that are
    // not paths at all.
    const Case cases[] = {
        {R"(load("Sprites/UI/Coin");)", {"Sprites/UI/Coin"}},
        {R"(auto p = "Roupas/Chapeus/" + name + "HI";)", {"Roupas/Chapeus/"}},
        {R"(// load("Sprites/Old")
               /* "Objetos/gone" */ x = "CatHelpers/cathelper";)",
         {"CatHelpers/cathelper"}},
        {R"(s = "say \"Sprites/No\""; t = 'a'; u = "Minigames/HeartFull";)",
         {"Minigames/HeartFull"}},
        {R"(r = R"x(Sprites/Raw)x"; q = "sprites/lowercase";)", {"Sprites/Raw"}},
        {R"(a = "Quillane/LocalizationManager"; b = "SCR_NOCOIN";)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(resourceLiterals(c.source), c.expected) << c.source;
}

TEST(ResourceLiterals, ReportsWhatTheManifestLacks) {
    const std::set<std::string> manifest = {
        "Sprites/UI/Coin", "Minigames/12Casas/bronze/bronze_idle1", "CardsSprites/01001"};
    // "Sprites/UI/Coin" matches exactly, and "bronze_" and "CardsSprites/" are each the start of a
    // listed path. The other three have no match and must come back in the order they were found.
    std::vector<std::string> found = {
        "Sprites/UI/Coin", "Sprites/UI/Gone", "Minigames/12Casas/bronze/bronze_",
        "CardsSprites/",   "Objetos/",        "Minigames/12Casas/aries_"};
    std::vector<std::string> expected = {"Sprites/UI/Gone", "Objetos/", "Minigames/12Casas/aries_"};
    EXPECT_EQ(unlisted(found, manifest), expected);
}

TEST(ResourceLiterals, EveryPathInTheGameSourceIsListed) {
    std::set<std::string> manifest;
    for (const auto& l : manifestLines()) manifest.insert(l);
    const fs::path root = kAssets.parent_path();
    const char* folders[] = {"core",     "app",    "cats",     "cards",   "quests",
                             "wardrobe", "shop",   "minigame", "options", "localization",
                             "ads",      "scenes", "ui",       "program"};
    for (const char* folder : folders) {
        // A folder that does not exist is passed over, since the recursive iterator would throw on
        // it.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // Each unlisted path adds its own failure and the scan goes on, so one run reports
            // them all with the file that names them.
            for (const auto& missing : unlisted(resourceLiterals(text.str()), manifest))
                ADD_FAILURE() << entry.path().string() << ": \"" << missing
                              << "\" is not in assets/manifest.txt";
        }
    }
}

}  // namespace
