/*
 * Reduces a language tag to its lowercase primary code and looks that up in a fixed table, so the
 * region, script or encoding after the first separator has no effect on the name returned.
 */
#include "platform/locale_names.h"

#include <cctype>
#include <utility>

namespace eng {

std::string LanguageNameForCode(std::string_view code) {
    // The languages a phone reports, by ISO 639-1 code, named as the system-language setting
    // names them.
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"zh", "Chinese"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
        {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},
        {"de", "German"},        {"el", "Greek"},         {"he", "Hebrew"},
        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
        {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
        {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
        {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    std::string lang;
    // "pt_BR" stops at the underscore and gives "pt"; "EN-gb" gives "en". Text with no separator
    // is taken whole, so "por" matches no key.
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // tolower is undefined for negative values other than EOF, and a plain char may be signed,
        // hence the cast first.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [key, name] : kNames)
        if (key == lang) return std::string(name);
    // Reached as well for an empty code or one that begins with a separator, since no key is
    // empty.
    return "Unknown";
}

}  // namespace eng
