/*
 * Checks text for strict UTF-8 by walking it from the front. ValidUtf8 skips ASCII in blocks and
 * hands each other lead byte to Utf8SequenceLength, whose result is the distance to the next
 * character or 0 to stop.
 */
#include "core/nrbf_utf8.h"

#include <cstdint>
#include <cstring>

namespace nrbf {

size_t Utf8SequenceLength(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) return 0;
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t n;
    // Only the second byte has a range that depends on the lead: E0 80 80 fails because 0x80 is
    // below 0xA0, which shuts out an overlong form.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // U+D800..U+DFFF are surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    if (b(1) < lo || b(1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return n;
}

bool ValidUtf8(std::string_view s) {
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    size_t i = 0;
    while (i < s.size()) {
        // Plain ASCII runs are the common case (type names are long): skip them 32 bytes at a
        // time, then eight.
        uint64_t word[4];
        // The comma expression loads the words only after the size test passes; memcpy allows any
        // alignment. One set high bit rejects the whole block.
        if (i + 32 <= s.size() && (std::memcpy(word, s.data() + i, 32),
                                   !((word[0] | word[1] | word[2] | word[3]) & kHighBits))) {
            i += 32;
            continue;
        }
        if (i + 8 <= s.size() && (std::memcpy(word, s.data() + i, 8), !(word[0] & kHighBits))) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t n = Utf8SequenceLength(s.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace nrbf
