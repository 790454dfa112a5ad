#pragma once
// The text a screen shows for a localization key in the current language.
#include <string>
#include <string_view>

std::string Translate(std::string_view key);
