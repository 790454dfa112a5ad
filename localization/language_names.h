#pragma once
// Languages as a person names them, for the command line: by code ("pt"), by their own name
// ("Português") or by the English name a device reports ("Portuguese"), letter case ignored.
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// The English name a device would report for a language the game offers, or nothing when the
// game offers no language by that name.
std::optional<std::string> SystemLanguageNamed(std::string_view named);

// The languages on offer, for a message: "pt (Português), en (English)".
std::string OfferedLanguages();

}  // namespace Quillane
