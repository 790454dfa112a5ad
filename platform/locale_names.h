#pragma once
// The system language as the game knows it: an English name ("Portuguese", "English") for the
// device's preferred language code ("pt", "en-GB", "pt_BR"). Unknown codes give "Unknown".
#include <string>
#include <string_view>

namespace eng {

std::string LanguageNameForCode(std::string_view code);

}  // namespace eng
