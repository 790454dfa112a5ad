#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
long long g_crash_after = -1;

std::function<void()>& CommitHook() {
    static std::function<void()> hook;
    return hook;
}

bool Committed(bool ok) {
    if (ok && CommitHook()) CommitHook()();
    return ok;
}

bool WriteAll(int fd, const char* data, size_t size) {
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

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (g_crash_after >= 0) {
        size_t part = std::min(bytes.size(), static_cast<size_t>(g_crash_after));
        WriteAll(fd, bytes.data(), part);
        ::close(fd);
        return false;  // the "crash": the temporary stays behind, the target is untouched
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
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
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return Committed(::unlink(from.c_str()) == 0);
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

void Files::SetCommitHook(std::function<void()> hook) {
    CommitHook() = std::move(hook);
}

void Files::SimulateCrashAfterBytes(long long bytes) {
    g_crash_after = bytes;
}

}  // namespace eng
