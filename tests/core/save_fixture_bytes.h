#pragma once
// The committed save files as bytes, and patches that keep every length and offset in them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/files.h"

inline std::string Fixture(const std::string& name) {
    auto bytes = eng::Files::Read(std::string(GATOLAR_FIXTURES_DIR) + "/save/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// Replaces every occurrence of `from` by `to`, padded or cut to the same length so that every
// length and offset in the stream stays right.
inline std::string Replace(std::string s, std::string_view from, std::string to) {
    to.resize(from.size(), '.');
    size_t n = 0;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1), ++n)
        s.replace(at, from.size(), to);
    EXPECT_GT(n, 0u) << from;
    return s;
}
