/*
 * Pins down the rules of the localization store: how languages and keys are matched, when a change
 * is announced and saved, how the current language is resolved and what a translation can hold. A
 * test starts with no stored choice and the current language unresolved, so the order of calls
 * matters: reading the language settles the value that a later change is compared with.
 * Announcements are counted by listeners, the saved choice is read from the preferences and errors
 * are taken from a log capture.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "store_fixture.h"

using Quillane::Language;
using Quillane::LocalizationManager;
using LM = Quillane::LocalizationManager;
using loc_test::StoreTest;

namespace {

// Compared whole with the captured log, so rewording a message in the manager means changing it
// here too.
constexpr const char* kNoLanguage = "Quillane: Can't change language. Language not exist.";
constexpr const char* kNoKey = "Quillane: Can't get translation. key with this name not exist.";

}  // namespace

TEST_F(StoreTest, LanguageCodesMatchExactlyButExistLanguageIgnoresCase) {
    eng::LogCapture log;
    // A true answer here does not mean the code can be used: GetLanguage and ChangeLanguage refuse
    // the same "PT".
    EXPECT_TRUE(LM::ExistLanguage("PT"));
    EXPECT_FALSE(LM::GetLanguage("PT").IsValid());
    LM::ChangeLanguage("en");
    LM::ChangeLanguage("PT");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kNoLanguage});
    // The failed change leaves both the language and the stored choice as they were.
    EXPECT_EQ(LM::CurrentLanguage().code, "en");
    EXPECT_EQ(eng::Preferences::GetString(LM::PREFS_CURRENT_LANGUAGE), "en");
}

TEST_F(StoreTest, KeyNamesMatchInAnyLetterCase) {
    LM::ChangeLanguage("pt");
    EXPECT_EQ(Text(LM::GetTranslation("scr_ganhou")), "Você ganhou!");
    // The second argument picks the language for this lookup alone; the current one stays
    // Portuguese.
    EXPECT_EQ(Text(LM::GetTranslation("Scr_Ganhou", "en")), "You won!");
    EXPECT_EQ(LM::GetLocalizationKeyByUId("00000000000040008000000000000001")->name, "SCR_GANHOU");
    // Pointers are compared: both lookups must lead to the same stored key, not to equal copies.
    EXPECT_EQ(LM::GetLocalizationKeyByUId("00000000000040008000000000000001"),
              LM::GetLocalizationKey("scr_ganhou"));
    // Identifiers are not names: exact only.
    EXPECT_EQ(LM::GetLocalizationKeyByUId("00000000000040008000000000000001 "), nullptr);
}

TEST_F(StoreTest, NoFallbackToTheDefaultLanguage) {
    eng::LogCapture log;
    LM::ChangeLanguage("en");
    EXPECT_FALSE(LM::GetTranslation("ONLY_PT").has_value());
    EXPECT_EQ(Text(LM::GetTranslation("ONLY_PT", "pt")), "Só em português");
    // A screen shows the key's name, so the gap is visible; only an unknown key is an error.
    EXPECT_EQ(LM::GetTranslationText("ONLY_PT"), "ONLY_PT");
    // Checked before the unknown key is asked for, so that a line logged for the mere gap would
    // show.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(LM::GetTranslationText("SCR_NOPE"), "SCR_NOPE");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kNoKey});
    EXPECT_EQ(LM::GetTranslationText("scr_ganhou"), "You won!");
}

TEST_F(StoreTest, ChangeEventIsNotRaisedForTheCurrentCodeAndNothingIsWritten) {
    int raised = 0;
    LM::OnChangeLanguage.AddListener("count", [&] { ++raised; });
    LM::ChangeLanguage("en");
    EXPECT_EQ(raised, 1);
    // Written behind the manager's back: if changing to the current code saved anything, "en"
    // would replace the marker.
    eng::Preferences::SetString(LM::PREFS_CURRENT_LANGUAGE, "marker");
    LM::ChangeLanguage("en");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(eng::Preferences::GetString(LM::PREFS_CURRENT_LANGUAGE), "marker");
    LM::ChangeLanguage("pt");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(eng::Preferences::GetString(LM::PREFS_CURRENT_LANGUAGE), "pt");
}

TEST_F(StoreTest, ChangeComparesWithTheUnresolvedFieldSoTheFirstChangeAlwaysAnnounces) {
    int raised = 0;
    LM::OnChangeLanguage.AddListener("count", [&] { ++raised; });
    // The current language would resolve to "pt" (index 0), but nothing has resolved it yet.
    LM::ChangeLanguage("pt");
    // Asking for the current language beforehand would have settled the field on "pt" and made
    // this change silent.
    EXPECT_EQ(raised, 1);
}

TEST_F(StoreTest, SubscribersRunInOrderAndCanLeave) {
    std::vector<std::string> calls;
    LM::OnChangeLanguage.AddListener("a", [&] { calls.push_back("a"); });
    // Removal goes by the number AddListener returns, not by the label.
    int b = LM::OnChangeLanguage.AddListener("b", [&] { calls.push_back("b"); });
    LM::OnChangeLanguage.AddListener("c", [&] { calls.push_back("c"); });
    LM::ChangeLanguage("en");
    LM::OnChangeLanguage.RemoveListener(b);
    LM::ChangeLanguage("pt");
    // Three calls from the first change, then two from the second, with a and c keeping their
    // order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

TEST_F(StoreTest, ResetAlwaysAnnouncesAndStoresTheResult) {
    int raised = 0;
    LM::OnChangeLanguage.AddListener("count", [&] { ++raised; });
    LM::ChangeLanguage("pt");
    LM::ResetCurrentLanguage();
    // One from the change and one from the reset, although the language was "pt" before and after.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LM::CurrentLanguage().code, "pt");
    EXPECT_EQ(eng::Preferences::GetString(LM::PREFS_CURRENT_LANGUAGE), "pt");

    // The preference still holds "pt" at this point, yet the reset yields English: it resolves
    // anew from the device and does not honour the stored choice.
    LM::Instance().StartWithDeviceLanguage = true;
    eng::Services::Current().systemLanguage = "English";
    LM::ResetCurrentLanguage();
    EXPECT_EQ(LM::CurrentLanguage().code, "en");
    EXPECT_EQ(eng::Preferences::GetString(LM::PREFS_CURRENT_LANGUAGE), "en");
    EXPECT_EQ(raised, 3);
}

TEST_F(StoreTest, CurrentLanguageResolvesFromTheStoredChoiceThenTheDeviceThenTheDefault) {
    struct Case {
        const char* stored;  // nullptr: no stored choice
        bool deviceFirst;
        const char* device;
        const char* expected;
    };
    for (const Case& c : {
             // A stored code wins if the store has it exactly. "xx" is unknown, so the device
             // decides; "EN" differs in case and the device is not consulted, so index 0 gives
             // "pt". "Klingon" and "ChineseSimplified" have no code and also end at "pt".
             Case{"en", true, "Portuguese", "en"},
             Case{"xx", true, "English", "en"},
             Case{nullptr, true, "English", "en"},
             Case{nullptr, true, "Klingon", "pt"},
             Case{nullptr, true, "ChineseSimplified", "pt"},
             Case{nullptr, false, "English", "pt"},
             Case{"EN", false, "English", "pt"},
         }) {
        // A new store for each case, because the language resolved in the case before would
        // otherwise be kept. The device flag below belongs to this new instance, so it has to be
        // set afterwards.
        Install(loc_test::kSmallStore);
        eng::Preferences::DeleteKey(LM::PREFS_CURRENT_LANGUAGE);
        if (c.stored) eng::Preferences::SetString(LM::PREFS_CURRENT_LANGUAGE, c.stored);
        LM::Instance().StartWithDeviceLanguage = c.deviceFirst;
        eng::Services::Current().systemLanguage = c.device;
        // A null pointer must not reach the std::string constructor, hence the dash for an absent
        // choice.
        std::string where = std::string(c.stored ? c.stored : "-") + "/" + c.device;
        EXPECT_EQ(LM::CurrentLanguage().code, c.expected) << where;
        // Resolving writes nothing.
        EXPECT_EQ(eng::Preferences::HasKey(LM::PREFS_CURRENT_LANGUAGE), c.stored != nullptr)
            << where;
    }
}

TEST_F(StoreTest, AnEmptyStoreHasNoLanguageAndNoTranslation) {
    Install(R"({"languages": [], "localizationKeys": []})");
    eng::LogCapture log;
    EXPECT_FALSE(LM::DefaultLanguage().IsValid());
    EXPECT_FALSE(LM::CurrentLanguage().IsValid());
    EXPECT_EQ(LM::CurrentLanguage(), Language::empty);
    EXPECT_FALSE(LM::GetTranslation("SCR_GANHOU").has_value());
    LM::ChangeLanguage("pt");
    // The two messages come from GetTranslation and ChangeLanguage, in that order; asking for the
    // default or current language of an empty store logs nothing.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{kNoKey, kNoLanguage}));
}

TEST_F(StoreTest, LanguagesAreEqualByCodeOnly) {
    // The name plays no part in equality, while the code counts with its letter case.
    EXPECT_EQ(Language("Português", "pt"), Language("Portuguese", "pt"));
    EXPECT_NE(Language("Português", "pt"), Language("Português", "PT"));
    // An empty text is present; an absent one is not.
    EXPECT_TRUE(Language("", "").IsValid());
    EXPECT_FALSE(Language::empty.IsValid());
    EXPECT_EQ(LM::DefaultLanguage().code, "pt");
}

TEST_F(StoreTest, RenamingTurnsBlanksIntoUnderscoresAndNeverMakesADuplicate) {
    Quillane::LocalizationKey* key = LM::GetLocalizationKey("ONLY_PT");
    key->SetName("MENU ALBUM TITLE");
    EXPECT_EQ(key->name, "MENU_ALBUM_TITLE");
    // SCR_GANHOU is already taken and names are compared without regard to case, so the rename is
    // dropped and the old name stays.
    key->SetName("scr_ganhou");
    EXPECT_EQ(key->name, "MENU_ALBUM_TITLE");
    // Blanks are replaced before the duplicate check; otherwise "scr ganhou" would pass as a new
    // name.
    key->SetName("scr ganhou");
    EXPECT_EQ(key->name, "MENU_ALBUM_TITLE");
    // Making a key does not look at the store.
    Quillane::LocalizationKey made("SCR GANHOU", Quillane::ValueKind::Text);
    EXPECT_EQ(made.name, "SCR_GANHOU");
    EXPECT_EQ(made.type, "std::string");
    // The identifier is generated when the key is made, with no separate call.
    EXPECT_EQ(made.uId.size(), 32u);
}

TEST_F(StoreTest, LanguageNamesToCodesAreExact) {
    // The result does not depend on the store, which offers neither "sr", "hu" nor "zh". An empty
    // code means the name is not known, as for the two Chinese variants, though plain "Chinese"
    // has one.
    for (auto [name, code] : std::vector<std::pair<const char*, const char*>>{
             {"Portuguese", "pt"},
             {"English", "en"},
             {"SerboCroatian", "sr"},
             {"Hungarian", "hu"},
             {"portuguese", ""},
             {"Chinese", "zh"},
             {"ChineseSimplified", ""},
             {"ChineseTraditional", ""},
             {"Unknown", ""},
             {"", ""},
         })
        EXPECT_EQ(LM::LanguageNameToCode(name), code) << name;
}

TEST_F(StoreTest, KeyIdentifiersAreRandomVersionFourInLowerCaseHex) {
    std::string a = LM::GenerateKeyUId(), b = LM::GenerateKeyUId();
    EXPECT_NE(a, b);
    for (const std::string& id : {a, b}) {
        // Stops the test on a short identifier before characters 12 and 16 are read.
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // In a version 4 UUID written without dashes, digit 12 is the version and digit 16 holds
        // the variant, whose top two bits are 10, giving 8, 9, a or b.
        EXPECT_EQ(id[12], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[16]), std::string::npos) << id;
    }
}

TEST_F(StoreTest, TranslationValuesFollowTheirKind) {
    using Quillane::SoundClip;
    using Quillane::Translation;
    using Quillane::ValueKind;
    Translation text("pt", Quillane::LocalizedValue(std::string("Olá")));
    // The type name is derived from the kind of value passed in, not given separately.
    EXPECT_EQ(text.type, "std::string");
    EXPECT_EQ(Text(text.Value()), "Olá");

    Translation sound("pt", Quillane::LocalizedValue(SoundClip{"Music/theme"}));
    EXPECT_EQ(sound.type, "Quillane::SoundClip");
    EXPECT_EQ(std::get<SoundClip>(*sound.Value()).path, "Music/theme");
    // Writing nothing clears the value of the kind it has.
    sound.SetValue(std::nullopt);
    // Clearing removes the value but not the kind, so the translation can still tell it is a
    // sound.
    EXPECT_EQ(sound.Type(), ValueKind::Sound);
    EXPECT_FALSE(sound.Value().has_value());

    // Made without a value, it has no type, and that alone makes Value() empty even though a text
    // is stored.
    Translation none("pt");
    none.valueString = "kept";
    none.SetValue(std::nullopt);
    EXPECT_EQ(none.type, "");
    EXPECT_FALSE(none.Value().has_value());

    // A kind that is not a value kind gives nothing, even with a text stored.
    Translation other("pt");
    other.type = "eng::Text";
    other.valueString = "x";
    EXPECT_FALSE(other.Value().has_value());

    const Quillane::LocalizationKey* flag = LM::GetLocalizationKey("FLAG");
    EXPECT_EQ(flag->Type(), ValueKind::Picture);
    // A picture is kept as its path in valueObject, not in valueString.
    EXPECT_EQ(flag->GetPrivateTranslation("en")->valueObject, "Sprites/Flag/US");
    EXPECT_TRUE(flag->ExistTranslation("pt"));
    // Translations are found by exact language code, unlike keys, which are found by name in any
    // case.
    EXPECT_FALSE(flag->ExistTranslation("PT"));
    EXPECT_EQ(flag->TranslationsCount(), 2);
}
