#pragma once
// The game's catalogue built from the shipped assets, in a language of the test's choosing, with
// a data folder of the test's own so that a language change writes nothing into the checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards/catalogue/cards_dictionary.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "test_services.h"
#include "test_temp.h"

class CardsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestTempDir(std::string("gatolar-cards-") +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine_ = std::make_unique<eng::Engine>(TestServices(folder_.string()));
        eng::Preferences::Reload();
        eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
        Quillane::LocalizationManager::instance.reset();
        Build("pt");
    }
    void TearDown() override {
        Quillane::LocalizationManager::instance.reset();
        eng::Preferences::Reload();
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }
    void Build(const char* language) {
        Quillane::LocalizationManager::ChangeLanguage(language);
        dictionary.CreateCardList();
    }
    static const CardsClass& Card(int id) { return CardsDictionary::cardsList.at(id); }

    CardsDictionary dictionary;
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
};
