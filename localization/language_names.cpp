// The platform names a device's language in English; the store offers languages by code.
#include <utility>

#include "localization/localization_manager.h"

namespace Quillane {
namespace {

// Exact names only: the two Chinese variants and an unrecognised language are not here.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},    {"Basque", "eu"},        {"Belarusian", "be"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},   {"Chinese", "zh"},       {"Czech", "cs"},
    {"Danish", "da"},     {"Dutch", "nl"},     {"English", "en"},       {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},   {"French", "fr"},        {"German", "de"},
    {"Greek", "el"},      {"Hebrew", "he"},    {"Icelandic", "is"},     {"Indonesian", "id"},
    {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},        {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},        {"Portuguese", "pt"},
    {"Romanian", "ro"},   {"Russian", "ru"},   {"SerboCroatian", "sr"}, {"Slovak", "sk"},
    {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},       {"Thai", "th"},
    {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"},    {"Hungarian", "hu"},
};
static_assert(std::size(kLanguageCodes) == 40);

}  // namespace

std::string LocalizationManager::LanguageNameToCode(std::string_view systemName) {
    for (const auto& [name, code] : kLanguageCodes)
        if (name == systemName) return std::string(code);
    return {};
}

}  // namespace Quillane
