#pragma once
// Log output: info and error lines. Lines go to standard error (never standard output, which the
// automation driver keeps for its results) and, while a LogCapture is alive, into its buffer so
// tests can assert exact texts.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Standard error echo can be muted (benchmarks, fuzzing); captures still receive lines.
    static void SetEcho(bool echo);

  private:
    static void Write(LogLevel level, std::string_view text);
};

// Collects every line logged while it lives. Captures nest: the innermost one receives lines.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    // Lines logged since the last call to TakeNew.
    std::vector<LogLine> TakeNew();
    void Clear() {
        lines_.clear();
        taken_ = 0;
    }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
    size_t taken_ = 0;
    LogCapture* outer_ = nullptr;
};

}  // namespace eng
