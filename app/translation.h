#pragma once
// The text a screen shows for a localization key in the current language: the translation, or
// the key's own name when it has none (so a missing translation shows).
#include <string>
#include <string_view>

std::string Translate(std::string_view key);
