// Languages named on the command line: by code, own name or English name, letter case ignored;
// only the languages the game's asset offers.
#include <gtest/gtest.h>

#include "localization/language_names.h"
#include "localization/localization_manager.h"

namespace {

TEST(LanguageNames, CodeOwnNameOrEnglishNameInAnyCase) {
    Quillane::LocalizationManager::instance.reset();  // the game's own asset
    const struct {
        const char* named;
        const char* systemName;  // "" for none
    } cases[] = {
        {"en", "English"},
        {"EN", "English"},
        {"English", "English"},
        {"english", "English"},
        {"ENGLISH", "English"},
        {"pt", "Portuguese"},
        {"Pt", "Portuguese"},
        {"Português", "Portuguese"},
        {"português", "Portuguese"},
        {"PORTUGUÊS", "Portuguese"},
        {"Portuguese", "Portuguese"},
        {"portuguese", "Portuguese"},
        {"Spanish", ""},
        {"es", ""},
        {"klingon", ""},
        {"", ""},
        {"en ", ""},
        {"Portugues", ""},
        {"PORTUGUÉS", ""},
        {"e", ""},
    };
    for (const auto& c : cases) {
        auto name = Quillane::SystemLanguageNamed(c.named);
        EXPECT_EQ(name.value_or(""), c.systemName) << c.named;
    }
    EXPECT_EQ(Quillane::OfferedLanguages(), "pt (Português), en (English)");
    Quillane::LocalizationManager::instance.reset();
}

}  // namespace
