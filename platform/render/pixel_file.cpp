/*
 * Packs ARGB pixels into a run-length file and unpacks them again. The encoder treats the picture
 * as one sequence of width * height pixels, so a run may cross row ends, and the decoder splits it
 * again at each row of its target. The decoder checks the header first, then each count against
 * the pixels still to fill and the bytes still to read before it writes.
 */
#include "platform/render/pixel_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace eng {
namespace {

constexpr char kMagic[4] = {'G', 'P', 'I', 'X'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeader = 16;
// Counts have the 31 bits below this one; the largest size accepted, 16384 by 16384, is 2^28
// pixels and fits.
constexpr uint32_t kRunBit = 0x80000000u;
// Larger than any picture of the game, small enough that width * height cannot overflow.
constexpr int kLargest = 16384;

void Put(std::string& out, uint32_t v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                 char((v >> 24) & 0xFF)};
    out.append(b, 4);
}

uint32_t Get(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

std::string EncodePixelFile(const uint32_t* pixels, int width, int height, int pitch) {
    std::string out(kMagic, 4);
    Put(out, kVersion);
    Put(out, uint32_t(width));
    Put(out, uint32_t(height));
    const size_t total = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    // Called only with i below total, so width is not zero when it divides.
    auto at = [&](size_t i) { return pixels[(i / width) * size_t(pitch) + i % width]; };
    // How many pixels from i on have i's colour.
    auto sameFrom = [&](size_t i) {
        size_t j = i + 1;
        while (j < total && at(j) == at(i)) ++j;
        return j - i;
    };
    size_t i = 0;
    // Colours A A A B C come out as five words: kRunBit | 3, A, 2, B, C.
    while (i < total) {
        size_t same = sameFrom(i);
        if (same >= 2) {
            Put(out, kRunBit | uint32_t(same));
            Put(out, at(i));
            i += same;
            continue;
        }
        // Pixels one by one until two alike come.
        size_t end = i + 1;
        while (end < total && sameFrom(end) < 2) ++end;
        Put(out, uint32_t(end - i));
        for (; i < end; ++i) Put(out, at(i));
    }
    return out;
}

bool PixelFileSize(std::string_view file, int& width, int& height) {
    if (file.size() < kHeader || std::memcmp(file.data(), kMagic, 4) != 0) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    if (Get(p + 4) != kVersion) return false;
    uint32_t w = Get(p + 8), h = Get(p + 12);
    // On a false return width and height keep the caller's values.
    if (w == 0 || h == 0 || w > uint32_t(kLargest) || h > uint32_t(kLargest)) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool DecodePixelFile(std::string_view file, uint32_t* out, int width, int height, int pitch) {
    int w = 0, h = 0;
    // A wider pitch is fine: the pixels between a row's end and the next row are left as they
    // were.
    if (!PixelFileSize(file, w, h) || w != width || h != height || pitch < width) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const auto* end = p + file.size();
    p += kHeader;
    const size_t total = size_t(w) * size_t(h);
    size_t done = 0;
    int x = 0;
    uint32_t* row = out;
    // The next `span` pixels of the current row are done; move on to the next row at its end.
    auto advance = [&](size_t span) {
        x += int(span);
        if (x == w) {
            x = 0;
            row += pitch;
        }
    };
    while (done < total) {
        if (end - p < 4) return false;
        uint32_t word = Get(p);
        p += 4;
        size_t n = word & ~kRunBit;
        // A count of zero would fill nothing, and one past the remaining pixels would write
        // outside the picture. done never exceeds total, so the subtraction cannot wrap.
        if (n == 0 || n > total - done) return false;
        done += n;
        if (word & kRunBit) {
            if (end - p < 4) return false;
            uint32_t pixel = Get(p);
            p += 4;
            while (n > 0) {
                // Stops at the row's end: with w 4, x 3 and n 6 the spans are 1, 4 and 1.
                size_t span = std::min(n, size_t(w - x));
                std::fill_n(row + x, span, pixel);
                n -= span;
                advance(span);
            }
            continue;
        }
        // Checked for the whole stretch at once, so the copies below need no check of their own.
        if (size_t(end - p) / 4 < n) return false;
        while (n > 0) {
            size_t span = std::min(n, size_t(w - x));
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(row + x, p, span * 4);
            } else {
                for (size_t k = 0; k < span; ++k) row[x + int(k)] = Get(p + 4 * k);
            }
            p += 4 * span;
            n -= span;
            advance(span);
        }
    }
    // Bytes left over after the last pixel make the file invalid, though the picture is filled by
    // then.
    return p == end;
}

}  // namespace eng
