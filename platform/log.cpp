/*
 * Sends each line to standard error unless the echo is off, and independently to the innermost
 * living LogCapture. Captures form a stack linked through outer_, with g_capture as its top, so
 * they must be destroyed in the reverse order of their creation.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {
LogCapture* g_capture = nullptr;
bool g_echo = true;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (g_echo) {
        // A string_view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
    if (g_capture) g_capture->lines_.push_back({level, std::string(text)});
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::SetEcho(bool echo) {
    g_echo = echo;
}

LogCapture::LogCapture() : outer_(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = outer_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    // Compares whole lines: a fragment of a logged line does not match.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text == text; });
}

std::vector<LogLine> LogCapture::TakeNew() {
    std::vector<LogLine> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

}  // namespace eng
