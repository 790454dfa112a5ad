// The game's own asset: its languages, and a text in both for every key the game asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "localization/localization_asset.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/log.h"

using LM = Quillane::LocalizationManager;

namespace {

// Prefixes of the key names the game asks for. A new kind of screen text gets its prefix here, so
// that its keys are checked too.
const char* const kKeyPrefixes[] = {
    "SCR",     "MSGMENU", "MSNMENU", "CARD",     "HAT",      "FACE",    "BODY",
    "TAIL",    "MENU",    "LOADING", "LOGIN",    "TUTORIAL", "CATMENU", "QUEST",
    "BOOSTER", "ALBUM",   "SPECIAL", "FORGE",    "WARDROBE", "SLOT",    "SHOP",
    "OPTIONS", "CODE",    "BUTTON",  "MINIGAME", "DUEL",     "ADS",
};

// The game's code and scenes; tests, tools and the engine ask for no key.
const char* const kSourceFolders[] = {"core",    "app",          "cats", "cards",
                                      "quests",  "wardrobe",     "shop", "minigame",
                                      "options", "localization", "ads",  "scenes"};

// Keys asked for by name by the messages, the card catalogue and the clothing catalogue, whether
// or not their code exists yet.
const char* const kContractKeys[] = {
    "SCR_CATFULL",
    "SCR_COMPROU",
    "SCR_GANHOU",
    "SCR_GATOCANSADO",
    "SCR_INVALIDCODE",
    "SCR_LOCK",
    "SCR_NOCOIN",
    "SCR_NOKEYS",
    "SCR_NORUBY",
    "SCR_SERVEROFF",
    "SCR_VERSION",
    "MSGMENU_COINDESC",
    "MSNMENU_NEWCAT",
    "CARD_CPIRATA",
    "CARD_NAVIO",
    "CARD_MARUJO",
    "CARD_DAVYJONES",
    "CARD_BARBABRANCA",
    "CARD_BARBANEGRA",
    "CARD_SEREIA",
    "CARD_AHAB",
    "CARD_FIRECAT",
    "CARD_WATERCAT",
    "CARD_EARTHCAT",
    "CARD_WINDCAT",
    "CARD_HEARTCAT",
    "CARD_PLANETCAT",
    "CARD_ARIES",
    "CARD_TAURUS",
    "CARD_GEMINI",
    "CARD_CANCER",
    "CARD_LEO",
    "CARD_VIRGO",
    "CARD_LIBRA",
    "CARD_SCORPIO",
    "CARD_SAGITTARIUS",
    "CARD_CAPRICORN",
    "CARD_AQUARIUS",
    "CARD_PISCES",
    "CARD_ROSQUINHA",
    "CARD_HOTDOG",
    "CARD_SORVETE",
    "CARD_HAMBURGUER",
    "CARD_MACARRAO",
    "CARD_BOLACHA",
    "CARD_SUSHI",
    "CARD_ONIGUIRI",
    "CARD_PUDIM",
    "CARD_ZEUS",
    "CARD_AFRODITE",
    "CARD_ATHENA",
    "CARD_ARES",
    "CARD_HADES",
    "CARD_POSEIDON",
    "CARD_HERMES",
    "CARD_HERCULES",
    "CARD_HIDRA",
    "CARD_MEDUSA",
    "CARD_MINOTAURO",
    "CARD_THOR",
    "CARD_ODIN",
    "CARD_LOKI",
    "CARD_HEIMDALL",
    "CARD_FENRIR",
    "CARD_NIDHOGG",
    "CARD_VALQUIRIA",
    "CARD_VIKING",
    "CARD_MUMIA",
    "CARD_ANUBIS",
    "CARD_RA",
    "CARD_ISIS",
    "CARD_OSIRIS",
    "CARD_FARAO",
    "CARD_ESFINGE",
    "CARD_PIRAMIDE",
    "HAT_ASTRONAUTA",
    "HAT_CHIFREBODE",
    "HAT_CHIFRE",
    "HAT_DISCO",
    "HAT_GAUCHO",
    "HAT_GREGO",
    "HAT_MEXICANO",
    "HAT_PIRATA",
    "HAT_PIZZA",
    "HAT_VIKING",
    "FACE_BIGODE",
    "FACE_TAPAOLHO",
    "BODY_ASTRONAUTA",
    "BODY_DISCO",
    "BODY_GAUCHO",
    "BODY_GREGO",
    "BODY_MEXICANO",
    "BODY_PIRATA",
    "BODY_PIZZAIOLO",
    "BODY_VIKING",
    "TAIL_GRAVATAAZUL",
    "TAIL_GRAVATAVERMELHA",
    "TAIL_LACOAZUL",
    "TAIL_LACOVERMELHO",
    "TAIL_SINO",
};

// Used to compare key names without regard to case. The cast to unsigned char matters because
// tolower is undefined for negative values, which bytes beyond ASCII have where char is signed.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Every string literal of a key's shape in the game's sources, with where it was found.
std::map<std::string, std::string> KeysInSources() {
    // Joins the prefixes into "SCR|MSGMENU|MSNMENU|..." for the pattern below, with no bar before
    // the first.
    std::string alternatives;
    for (const char* p : kKeyPrefixes)
        alternatives += (alternatives.empty() ? "" : "|") + std::string(p);
    // Both quotes belong to the pattern, so the whole literal has to be a key: "SCR_LOCK" is
    // found, "SCR_Lock" is not. A bare prefix such as "CARD_" is not found either, as at least one
    // character must follow the underscore, so names put together at run time escape this search.
    const std::regex literal("\"((?:" + alternatives + ")_[A-Z0-9_]+)\"");
    // The source folders are looked for beside the assets folder. This relies on the path having
    // no slash at its end, since parent_path would then strip only the slash.
    const std::filesystem::path root = std::filesystem::path(GATOLAR_ASSETS_DIR).parent_path();
    std::map<std::string, std::string> found;
    for (const char* folder : kSourceFolders) {
        // The recursive iterator throws on a folder that does not exist, so a listed folder that
        // is absent is skipped.
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            // Lines are counted from 1, as editors do. The search sees one line at a time and does
            // not know comments from code, so a quoted key in a comment counts as asked for.
            // emplace keeps the place found first and ignores later uses of the same key.
            for (int n = 1; std::getline(in, line); ++n)
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    found.emplace((*m)[1].str(),
                                  std::filesystem::relative(entry.path(), root).string() + ":" +
                                      std::to_string(n));
        }
    }
    return found;
}

// Runs each test on the shipped asset. The store is dropped before the test, so that its first
// accessor call loads from the root just set, and again afterwards, so that no later test inherits
// it.
class GameAsset : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
        LM::instance.reset();
    }
    void TearDown() override { LM::instance.reset(); }

    // The key has a non-empty text in both languages.
    static ::testing::AssertionResult HasBothTexts(const std::string& name) {
        // The result carries its reason, so a failing EXPECT_TRUE says whether the key, its kind
        // or one language's text is at fault.
        const Quillane::LocalizationKey* key = LM::GetLocalizationKey(name);
        if (!key) return ::testing::AssertionFailure() << "no key";
        // A sprite key fails here even if its values are complete. As the uniqueness test passes
        // each key of the asset through this check, the asset can hold text keys only.
        if (key->Type() != Quillane::ValueKind::Text)
            return ::testing::AssertionFailure() << "not a text key";
        for (const char* code : {"pt", "en"}) {
            const Quillane::Translation* t = key->GetPrivateTranslation(code);
            if (!t || t->valueString.empty())
                return ::testing::AssertionFailure() << "no text in " << code;
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(GameAsset, LoadsCleanlyWithPortugueseFirstAndEnglish) {
    // Created before the first accessor call so that anything logged while loading is caught; the
    // last check wants no line at all.
    eng::LogCapture log;
    // An ASSERT, because the lines below index languages 0 and 1. The order is checked as well:
    // Portuguese has to come first.
    ASSERT_EQ(LM::LanguagesCount(), 2);
    EXPECT_EQ(LM::GetLanguageAt(0), Quillane::Language("Português", "pt"));
    EXPECT_EQ(*LM::GetLanguageAt(0).languageName, "Português");
    EXPECT_EQ(*LM::GetLanguageAt(1).languageName, "English");
    EXPECT_EQ(LM::GetLanguageAt(1).code, "en");
    EXPECT_EQ(LM::DefaultLanguage().code, "pt");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameAsset, KeysAreUniqueAndEachHasItsTwoTexts) {
    std::set<std::string> names, ids;
    for (const Quillane::LocalizationKey& key : LM::LocalizationKeys()) {
        // insert gives false in second when the value is already there. Names are folded first, so
        // "SCR_LOCK" and "scr_lock" count as the same key; a uId needs no folding, as the parser
        // accepts lower-case digits only.
        EXPECT_TRUE(names.insert(Lower(key.name)).second) << "second key named " << key.name;
        EXPECT_TRUE(ids.insert(key.uId).second) << key.name << " shares its uId";
        EXPECT_TRUE(HasBothTexts(key.name)) << key.name;
        // HasBothTexts proves that "pt" and "en" are present; a count of exactly 2 then rules out
        // a repeated or third language.
        EXPECT_EQ(key.TranslationsCount(), 2) << key.name;
    }
}

TEST_F(GameAsset, EveryKeyTheGameAsksForIsThere) {
    // The fixed list is checked apart from the sources because its keys may have no code using
    // them yet. Keys found in the sources are reported with the file and line that ask for them.
    for (const char* name : kContractKeys) EXPECT_TRUE(HasBothTexts(name)) << name;
    const auto inSources = KeysInSources();
    for (const auto& [name, where] : inSources)
        EXPECT_TRUE(HasBothTexts(name)) << name << " (" << where << ")";
}

TEST_F(GameAsset, TheFileKeepsTheLayoutTheWriterGives) {
    const std::string path = std::string(GATOLAR_ASSETS_DIR) + "/Quillane/LocalizationManager.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto store = Quillane::ParseLocalizationAsset(text.str());
    // A file that cannot be opened ends here too: its text is then empty, which the parser refuses
    // as not being JSON.
    ASSERT_NE(store, nullptr);
    // The match is byte for byte, so indentation, member order and the final newline all count. An
    // edit by hand that parses well but is laid out differently fails; parsing the file and
    // writing it back gives the expected form.
    EXPECT_EQ(Quillane::WriteLocalizationAsset(*store), text.str());
}
