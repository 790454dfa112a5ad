/*
 * Converts doubles to text and back through one of two implementations picked at compile time.
 * Both readers write the result only after the whole text has been accepted.
 */
#include "platform/number_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace eng {

// The web build's standard library has std::to_chars and std::from_chars for integers only;
// there printf and strtod, held to the same rules, stand in.
#ifndef __EMSCRIPTEN__

std::string FormatShortest(double d) {
    char buf[32];
    // Called without a precision, to_chars writes the shortest text that reads back exactly. It
    // adds no terminator, so the length comes from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, static_cast<size_t>(r.ptr - buf));
}

bool ParseWholeDouble(std::string_view s, double& out) {
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = d;
    return true;
}

#else

std::string FormatShortest(double d) {
    char buf[32];
    // Seventeen significant digits identify any finite double; 0.1 already stops at one.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

bool ParseWholeDouble(std::string_view s, double& out) {
    if (s.empty() || s.size() > 400 || s.find_first_of(" \t\n\r\f\v+xX") != std::string_view::npos)
        return false;
    std::string text(s);
    char* end = nullptr;
    // strtod sets errno on failure but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    double d = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size()) return false;
    out = d;
    return true;
}

#endif

}  // namespace eng
