/*
 * Reads, replaces, renames and deletes files through POSIX calls, and reports failure by return
 * value with an optional reason in `why`. A write goes to a temporary file that is then renamed
 * over the target, so a reader finds either the old content or the new. Writes, deletes and
 * renames that succeed pass through Committed, which tells the storage service. Two globals let a
 * caller simulate an interrupted write or a failing stat; they act on later calls until reset.
 */
#include "platform/files.h"

#include "platform/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {
namespace {
long long g_crash_after = -1;
int g_stat_error = 0;

// The reason of the last failed call, for a caller that wants it.
bool Failed(std::string* why, const std::string& what, int error) {
    if (why) *why = what + ": " + std::strerror(error);
    return false;
}

// A change that landed is handed to the data folder's storage: a browser's persists it.
bool Committed(bool ok) {
    if (ok) Services::Current().storage->Commit();
    return ok;
}

bool WriteAll(int fd, const char* data, size_t size) {
    // write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the other
    // 6. On false, errno still holds the cause for the caller.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Files::Status Files::StatusOf(const std::string& path, std::string* why) {
    struct stat st {};
    int error = 0;
    if (g_stat_error != 0)
        error = g_stat_error;
    else if (::stat(path.c_str(), &st) != 0)
        error = errno;
    // Missing is reported only when the path is known not to exist. Other errors, such as a denied
    // permission, give Unknown, so a caller can tell an unreadable file from an absent one; a
    // directory is Unknown too.
    if (error == ENOENT || error == ENOTDIR) return Status::Missing;
    if (error != 0) return Failed(why, "stat", error), Status::Unknown;
    if (S_ISREG(st.st_mode)) return Status::File;
    if (why) *why = "not a regular file";
    return Status::Unknown;
}

std::optional<std::string> Files::Read(const std::string& path, std::string* why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failed(why, "open", errno), std::nullopt;
    std::string out;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may overwrite errno.
            int error = errno;
            ::close(fd);
            return Failed(why, "read", error), std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // An empty file gives an empty string, distinct from the nullopt of a failure.
    return out;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes, std::string* why) {
    // Beside the target, so the rename stays within one directory; O_TRUNC clears a temporary left
    // by an earlier attempt.
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failed(why, "open " + tmp, errno);
    if (g_crash_after >= 0) {
        // With a limit of 5 and 12 bytes to write, 5 reach the temporary; a limit above the size
        // writes them all, yet the call still fails before the rename.
        size_t part = std::min(bytes.size(), static_cast<size_t>(g_crash_after));
        WriteAll(fd, bytes.data(), part);
        ::close(fd);
        if (why) *why = "simulated crash";
        return false;  // the "crash": the temporary stays behind, the target is untouched
    }
    int error = 0;
    std::string step = "write " + tmp;
    // The data is synced before the rename, so the target's name does not come to point at content
    // that is not on disk yet.
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = errno;
        step = "rename " + tmp;
    }
    if (error != 0) {
        ::unlink(tmp.c_str());
        return Failed(why, step, error);
    }
    // Make the rename itself durable.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path; its directory is the current one.
    if (parent.empty()) parent = std::filesystem::current_path();
    const std::string dir = parent.string();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Committed(true);
}

bool Files::Delete(const std::string& path) {
    return Committed(::unlink(path.c_str()) == 0);
}

bool Files::RenameNoReplace(const std::string& from, const std::string& to) {
    // link fails when `to` already exists, where rename would replace it. Both names must be on
    // the same file system.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return Committed(::unlink(from.c_str()) == 0);
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The answer is whether the directory is there now, because create_directories returns false
    // for one that already existed.
    return std::filesystem::is_directory(path, ec);
}

void Files::SimulateCrashAfterBytes(long long bytes) {
    // A negative value turns the simulation off; 0 stops before the first byte.
    g_crash_after = bytes;
}

void Files::SimulateStatError(int error) {
    // An errno value that StatusOf then uses in place of calling stat; 0 restores the real call.
    g_stat_error = error;
}

}  // namespace eng
