/*
 * Gives a test a fresh engine, an empty data folder and a small parsed store in the manager's
 * static slot. SetUp builds them in that order and TearDown undoes them, also dropping listeners
 * and cached preferences, since that state is static and would reach the next test.
 */
#pragma once
// A small store held in place of the game's asset, and a data folder of the test's own so the
// preference "QN_CURRENT_LANGUAGE" starts absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "localization/localization_asset.h"
#include "localization/localization_manager.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "test_services.h"

namespace loc_test {

// Two languages, a key in both, a key in Portuguese only, a picture key, a key with parameters.
inline constexpr const char* kSmallStore = R"({
  "languages": [{"languageName": "Português", "code": "pt"},
                {"languageName": "English", "code": "en"}],
  "localizationKeys": [
    {"name": "SCR_GANHOU", "uId": "00000000000040008000000000000001", "type": "std::string",
     "translations": {"pt": "Você ganhou!", "en": "You won!"}},
    {"name": "ONLY_PT", "uId": "00000000000040008000000000000002", "type": "std::string",
     "translations": {"pt": "Só em português"}},
    {"name": "FLAG", "uId": "00000000000040008000000000000003", "type": "eng::Sprite",
     "translations": {"pt": "Sprites/Flag/Brazil", "en": "Sprites/Flag/US"}},
    {"name": "GREETING", "uId": "00000000000040008000000000000004", "type": "std::string",
     "translations": {"pt": "Olá, {name}! {n} gatos.", "en": "Hi {name}! {n} cats."}}
  ]
})";

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of one another's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gatolar-loc-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        engine_ = std::make_unique<eng::Engine>(TestServices(folder_.string(), "English"));
        // Comes after the engine is made, so that preferences are read from the new folder.
        eng::Preferences::Reload();
        Install(kSmallStore);
    }
    void TearDown() override {
        Quillane::LocalizationManager::instance.reset();
        // Tests add listeners that capture their own locals by reference; one left behind would be
        // called after those are gone.
        Quillane::LocalizationManager::OnChangeLanguage.RemoveAllListeners();
        eng::Preferences::Reload();
        engine_.reset();
        // Last, once the engine working on the folder is gone.
        std::filesystem::remove_all(folder_);
    }
    // May be called again inside a test to swap the store, which also forgets the resolved
    // language. A failed assertion leaves only this function, not the calling test.
    static void Install(const char* json) {
        std::string error;
        Quillane::LocalizationManager::instance = Quillane::ParseLocalizationAsset(json, &error);
        ASSERT_NE(Quillane::LocalizationManager::instance, nullptr) << error;
    }
    static std::string Text(const std::optional<Quillane::LocalizedValue>& v) {
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace loc_test
