/*
 * Checks how localization JSON becomes a store and how a store is written back. The AssetFolder
 * tests go through the static accessors of the manager, which load the asset from the current
 * assets root at first use and then hold the result in LM::instance. Their asset therefore has to
 * be written before the first accessor call, or the instance reset after it. The AssetParser tests
 * hand text straight to ParseLocalizationAsset and touch neither the files nor the shared
 * instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"
#include "store_fixture.h"

using LM = Quillane::LocalizationManager;
using Quillane::ParseLocalizationAsset;

namespace {

// A folder of assets holding only what a test writes into it.
class AssetFolder : public loc_test::StoreTest {
  protected:
    // The instance is dropped last, once the root points at the scratch folder, so a store held
    // from before cannot answer for this test.
    void SetUp() override {
        StoreTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process share the name, which is why TearDown removes the folder.
        root_ = std::filesystem::temp_directory_path() /
                ("gatolar-loc-assets-" + std::to_string(::getpid()));
        // An ofstream creates no folders, so without this WriteAsset would fail silently.
        std::filesystem::create_directories(root_ / "Quillane");
        eng::Assets::SetRoot(root_.string());
        LM::instance.reset();
    }
    // The assets root is shared by the whole process. It goes back to the real folder before the
    // scratch one is deleted, so later tests are not left with a root that no longer exists.
    void TearDown() override {
        eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
        std::filesystem::remove_all(root_);
        StoreTest::TearDown();
    }
    void WriteAsset(const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next accessor loads it. A second call replaces the first text.
        std::ofstream(root_ / "Quillane" / "LocalizationManager.json") << text;
    }
    std::filesystem::path root_;
};

}  // namespace

TEST_F(AssetFolder, AMissingAssetGivesAnEmptyStoreWithOneErrorLine) {
    // The capture has to exist before the first accessor call, since that call does the loading
    // and logs the error.
    eng::LogCapture log;
    EXPECT_EQ(LM::LanguagesCount(), 0);
    EXPECT_EQ(LM::LocalizationKeysCount(), 0);
    EXPECT_FALSE(LM::CurrentLanguage().IsValid());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Error);
    // Loaded once per run: the empty store is held, not looked for again.
    WriteAsset(loc_test::kSmallStore);
    EXPECT_EQ(LM::LanguagesCount(), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AssetFolder, AMalformedAssetGivesAnEmptyStoreWithOneErrorLine) {
    // The language entry is well formed and only the uId of the key is wrong, yet the count of
    // languages below is 0: one bad field discards the whole store, not just its key.
    WriteAsset(R"({"languages": [{"languageName": "Português", "code": "pt"}],
                   "localizationKeys": [{"name": "A", "uId": "x", "type": "std::string",
                                         "translations": {}}]})");
    eng::LogCapture log;
    EXPECT_EQ(LM::LanguagesCount(), 0);
    EXPECT_EQ(LM::LocalizationKeysCount(), 0);
    // Comparing the whole list also proves that only one line was logged. The parser's message,
    // with the path of the failing field, follows the loader's own prefix.
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Quillane: Can't load localization asset. "
                                       "localizationKeys[0].uId: not 32 lower-case hexadecimal "
                                       "digits"});
}

TEST_F(AssetFolder, ADisposedStoreIsLoadedAgain) {
    WriteAsset(loc_test::kSmallStore);
    EXPECT_EQ(LM::LocalizationKeysCount(), 4);
    // Emptying the held store does not trigger a load, so the count stays 0. Only dropping the
    // instance makes the next call read the file again and find the 4 keys.
    LM::Instance().localizationKeys.clear();
    EXPECT_EQ(LM::LocalizationKeysCount(), 0);
    LM::instance.reset();
    EXPECT_EQ(LM::LocalizationKeysCount(), 4);
}

TEST(AssetParser, RefusesEveryStructuralFault) {
    // A valid name and uId, so that the cases built on it fail for their type or translations and
    // nothing else.
    const std::string key = R"("name": "K", "uId": "0123456789abcdef0123456789abcdef")";
    struct Case {
        std::string text;
        const char* error;
    };
    for (
        const Case& c : std::vector<Case>{
            {"", "not JSON"},
            {"[]", "asset: not an object"},
            {R"({"languages": []})", "asset: missing \"localizationKeys\""},
            {R"({"localizationKeys": []})", "asset: missing \"languages\""},
            {R"({"languages": [], "localizationKeys": [], "StartWithDeviceLangauge": true})",
             "asset: unknown member \"StartWithDeviceLangauge\""},
            {R"({"languages": [], "localizationKeys": [], "StartWithDeviceLanguage": 1})",
             "StartWithDeviceLanguage: not true or false"},
            {R"({"languages": {}, "localizationKeys": []})", "languages: not an array"},
            {R"({"languages": [{"code": "pt"}], "localizationKeys": []})",
             "languages[0]: missing \"languageName\""},
            {R"({"languages": [{"languageName": "P", "code": 7}], "localizationKeys": []})",
             "languages[0].code: not a string"},
            {R"({"languages": [], "localizationKeys": [{)" + key + R"(, "type": "std::string"}]})",
             "localizationKeys[0]: missing \"translations\""},
            {R"({"languages": [], "localizationKeys": [{)" + key +
                 R"(, "type": "int", "translations": {}}]})",
             "localizationKeys[0].type: not a value kind"},
            {R"({"languages": [], "localizationKeys": [{)" + key +
                 R"(, "type": "std::string", "translations": {"pt": 1}}]})",
             "localizationKeys[0].translations.pt: not a string"},
            {R"({"languages": [], "localizationKeys": [{"name": "A B", "uId": "0123456789abcdef0123456789abcdef", "type": "std::string", "translations": {}}]})",
             "localizationKeys[0].name: empty or with a blank"},
            {R"({"languages": [], "localizationKeys": [{"name": "A", "uId": "0123456789ABCDEF0123456789abcdef", "type": "std::string", "translations": {}}]})",
             "localizationKeys[0].uId: not 32 lower-case hexadecimal digits"},
        }) {
        std::string error;
        EXPECT_EQ(ParseLocalizationAsset(c.text, &error), nullptr) << c.text;
        // rfind from position 0 tests for a prefix: the message may go on after the expected
        // start, but must begin with it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n  gave: " << error;
    }
}

TEST(AssetParser, ReadsEveryField) {
    auto store = ParseLocalizationAsset(R"({
      "StartWithDeviceLanguage": true,
      "languages": [{"languageName": "English", "code": "en"}, {"languageName": "", "code": ""}],
      "defaultLanguage": {"languageName": "Português", "code": "pt"},
      "localizationKeys": [
        {"name": "FLAG", "uId": "0123456789abcdef0123456789abcdef", "type": "eng::Sprite",
         "translations": {"en": "Sprites/Flag/US"}}]})");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->StartWithDeviceLanguage);
    ASSERT_EQ(store->languages.size(), 2u);
    // Validity is about being set, not about content: an entry with empty strings counts as valid,
    // while currentLanguage, which the asset does not give, is invalid.
    EXPECT_TRUE(store->languages[1].IsValid());
    // The default need not be among the listed languages; here they are "en" and an empty code.
    EXPECT_EQ(store->defaultLanguage.code, "pt");
    EXPECT_FALSE(store->currentLanguage.IsValid());
    ASSERT_EQ(store->localizationKeys.size(), 1u);
    const Quillane::Translation& t = store->localizationKeys[0].translations.at(0);
    EXPECT_EQ(t.languageCode, "en");
    // The value of a sprite key lands in valueObject, and the translation carries the type that
    // the JSON states once on its key.
    EXPECT_EQ(t.valueObject, "Sprites/Flag/US");
    EXPECT_EQ(t.type, "eng::Sprite");
}

TEST(AssetParser, WhatIsWrittenReadsBackTheSame) {
    auto store = ParseLocalizationAsset(loc_test::kSmallStore);
    ASSERT_NE(store, nullptr);
    store->defaultLanguage = Quillane::Language("English", "en");
    store->StartWithDeviceLanguage = true;
    // A quote, a backslash and a newline are the characters here that JSON must escape, so a
    // writer that copied them raw would fail the reading back.
    store->localizationKeys[0].translations[0].valueString = "quote \" slash \\ line\n";
    const std::string written = Quillane::WriteLocalizationAsset(*store);
    auto again = ParseLocalizationAsset(written);
    ASSERT_NE(again, nullptr) << written;
    // Comparing the two written texts covers whatever the writer puts out, without comparing the
    // stores field by field.
    EXPECT_EQ(Quillane::WriteLocalizationAsset(*again), written);
    EXPECT_TRUE(again->StartWithDeviceLanguage);
    EXPECT_EQ(again->defaultLanguage.code, "en");
    EXPECT_EQ(again->localizationKeys[0].translations[0].valueString, "quote \" slash \\ line\n");
    EXPECT_EQ(again->localizationKeys[2].translations[1].valueObject, "Sprites/Flag/US");
    // A store without a default language leaves that member out, but both arrays are written even
    // when empty, because the parser refuses an asset that lacks either.
    EXPECT_EQ(Quillane::WriteLocalizationAsset(Quillane::LocalizationManager()),
              "{\n  \"StartWithDeviceLanguage\": false,\n  \"languages\": [],\n"
              "  \"localizationKeys\": []\n}\n");
    EXPECT_NE(
        ParseLocalizationAsset(Quillane::WriteLocalizationAsset(Quillane::LocalizationManager())),
        nullptr);
}
