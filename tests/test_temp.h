#pragma once
// A scratch folder of this test process. ctest runs every test as its own process, many at once,
// so a fixed folder name would let two tests rewrite each other's files mid-read.
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path TestTempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}
