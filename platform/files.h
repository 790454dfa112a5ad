#pragma once
// Files of the data folder. Every write that matters goes through WriteAtomic: the bytes go to a
// temporary file beside the target, are flushed to disk, and the temporary is renamed over the
// target, so a crash leaves either the old file or the new one, never half of one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
  public:
    static bool Exists(const std::string& path);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    static bool Delete(const std::string& path);
    // Renames without replacing: fails when `to` exists.
    static bool RenameNoReplace(const std::string& from, const std::string& to);
    static bool MakeDirs(const std::string& path);

    // Called after every write, delete or rename that succeeded: a backend whose storage keeps
    // changes only when told to (the browser's database) commits them here. Empty: nothing.
    static void SetCommitHook(std::function<void()> hook);

    // Test hook: when set, WriteAtomic stops after writing this many bytes of the temporary file
    // and reports failure, as a crash in the middle of a write would. Negative disables it.
    static void SimulateCrashAfterBytes(long long bytes);
};

}  // namespace eng
