// The platform names a device's language in English; the store offers languages by code.
#include "localization/language_names.h"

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

// Lower case for ASCII and for the accented capitals of Latin-1 ("Ê" in "PORTUGUÊS"), which is
// as far as the names of the languages on offer go.
std::string Folded(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::string_view EnglishName(std::string_view code) {
    for (const auto& [name, c] : kLanguageCodes)
        if (c == code) return name;
    return {};
}

}  // namespace

std::string LocalizationManager::LanguageNameToCode(std::string_view systemName) {
    for (const auto& [name, code] : kLanguageCodes)
        if (name == systemName) return std::string(code);
    return {};
}

}  // namespace Quillane

namespace Quillane {

std::optional<std::string> SystemLanguageNamed(std::string_view named) {
    const std::string wanted = Folded(named);
    if (wanted.empty()) return std::nullopt;
    for (const Language& l : LocalizationManager::Languages()) {
        if (!l.code) continue;
        const std::string_view english = EnglishName(*l.code);
        if (english.empty()) continue;  // a device could not report it
        if (wanted == Folded(*l.code) || wanted == Folded(english) ||
            (l.languageName && wanted == Folded(*l.languageName)))
            return std::string(english);
    }
    return std::nullopt;
}

std::string OfferedLanguages() {
    std::string out;
    for (const Language& l : LocalizationManager::Languages()) {
        if (!l.code || EnglishName(*l.code).empty()) continue;
        if (!out.empty()) out += ", ";
        out += *l.code;
        if (l.languageName) out += " (" + *l.languageName + ")";
    }
    return out;
}

}  // namespace Quillane
