#pragma once
// Strict UTF-8 (RFC 3629), as the stream's strings must be: no overlong forms, no surrogates,
// nothing above U+10FFFF.
#include <cstddef>
#include <string_view>

namespace nrbf {

// The length of the sequence at the start of s, or 0 when it is not a valid one.
size_t Utf8SequenceLength(std::string_view s);
bool ValidUtf8(std::string_view s);

}  // namespace nrbf
