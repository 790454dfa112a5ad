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
    // What a status check finds at a path. Only Missing means there is nothing: an I/O error or
    // a refused permission says nothing about whether a file is there, so it is Unknown.
    enum class Status { File, Missing, Unknown };
    // File: a regular file. Missing: no such file, or a part of the path that is not a folder
    // (so nothing can be there). Unknown: anything else, with the reason in `why`.
    static Status StatusOf(const std::string& path, std::string* why = nullptr);
    static bool Exists(const std::string& path) { return StatusOf(path) == Status::File; }
    // The whole file, or nothing (and the reason in `why`) when it cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string* why = nullptr);
    // False, with the reason in `why`, when the file could not be written.
    static bool WriteAtomic(const std::string& path, std::string_view bytes,
                            std::string* why = nullptr);
    static bool Delete(const std::string& path);
    // Renames without replacing: fails when `to` exists.
    static bool RenameNoReplace(const std::string& from, const std::string& to);
    static bool MakeDirs(const std::string& path);

    // Every write, delete or rename that succeeded ends with the commit step of the running
    // engine's storage (Storage::Commit in services.h): a backend whose storage keeps changes
    // only when told to (the browser's database) commits them there.

    // Test hook: when set, WriteAtomic stops after writing this many bytes of the temporary file
    // and reports failure, as a crash in the middle of a write would. Negative disables it.
    static void SimulateCrashAfterBytes(long long bytes);
    // Test hook: while not 0, every status check fails with this error number, as a failing
    // disk or a permission slip would make it.
    static void SimulateStatError(int error);
};

}  // namespace eng
