#pragma once
// Doubles to and from text, in the C locale whatever the device's: the shortest text that reads
// back as the same double, and a strict read of a whole text (no spaces, no '+', no hex).
#include <string>
#include <string_view>

namespace eng {

std::string FormatShortest(double d);
// False, leaving `out` as it was, when `s` is not all one number or the number is out of a
// double's range.
bool ParseWholeDouble(std::string_view s, double& out);

}  // namespace eng
