/*
 * Checks BlendRow, which tints a row of source pixels and blends it into a destination row in
 * place. One test measures it against a slow per-channel formula and accepts a difference of one
 * step, another pins four hand-picked pixels, and the last demands that the wide paths give
 * exactly what the scalar path gives. Pixels are 32-bit values with alpha in the top byte and
 * colour not multiplied by it. The random ones come from fixed seeds, so a failure repeats.
 */
#include "platform/render/blend.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// Straight "over" per channel, rounded, as a reference for the fast rows.
uint32_t Reference(uint32_t d, uint32_t s, uint32_t tint) {
    auto ch = [](uint32_t v, int shift) { return (v >> shift) & 0xFF; };
    // Adding 127 before dividing by 255 rounds to the nearest step: 128 * 128 gives 16511 / 255 =
    // 64.
    auto mul = [](uint32_t x, uint32_t y) { return (x * y + 127) / 255; };
    uint32_t a = mul(ch(s, 24), ch(tint, 24));
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        uint32_t c = mul(ch(s, shift), ch(tint, shift));
        // The weights a and 255 - a sum to 255, so a channel stays within 255 and cannot spill
        // into the one above it when shifted.
        out |= ((c * a + ch(d, shift) * (255 - a) + 127) / 255) << shift;
    }
    return out | (((255 * a + ch(d, 24) * (255 - a) + 127) / 255) << 24);
}

int MaxChannelDiff(uint32_t x, uint32_t y) {
    int m = 0;
    for (int shift : {24, 16, 8, 0}) {
        int a = (x >> shift) & 0xFF, b = (y >> shift) & 0xFF;
        m = std::max(m, std::abs(a - b));
    }
    return m;
}

}  // namespace

TEST(Blend, RowsMatchOverWithinOneStepForEveryLengthAndTint) {
    // Lengths around the four-pixel step, so both the wide path and the tail are used.
    std::vector<uint32_t> src, dst;
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (uint32_t tint : {0xFFFFFFFFu, 0x80FF8040u, 0xFF5B8E7Du, 0x00FFFFFFu}) {
        for (int n : {1, 3, 4, 5, 8, 13}) {
            src.resize(n);
            dst.resize(n);
            for (int i = 0; i < n; ++i) {
                src[i] = next();
                dst[i] = next() | 0xFF000000u;
            }
            // Fully clear and fully opaque pixels take their own shortcuts.
            src[0] &= 0x00FFFFFFu;
            if (n > 4) src[4] |= 0xFF000000u;
            // BlendRow overwrites its destination, and Reference still needs the pixels from
            // before.
            std::vector<uint32_t> out = dst;
            BlendRow(out.data(), src.data(), n, tint);
            for (int i = 0; i < n; ++i)
                EXPECT_LE(MaxChannelDiff(out[i], Reference(dst[i], src[i], tint)), 1)
                    << "tint " << std::hex << tint << " n " << std::dec << n << " i " << i;
        }
    }
}

TEST(Blend, ClearLeavesOpaqueReplacesAndHalfMixes) {
    uint32_t dst[4] = {0xFF102030, 0xFF102030, 0xFF000000, 0xFFFFFFFF};
    // In the third pixel, white at alpha 128 over black gives 255 * 128 / 255 = 128, the 0x80
    // expected below.
    const uint32_t src[4] = {0x00FFFFFF, 0xFFAABBCC, 0x80FFFFFF, 0xFF000000};
    BlendRow(dst, src, 4, 0xFFFFFFFF);
    EXPECT_EQ(dst[0], 0xFF102030u);
    EXPECT_EQ(dst[1], 0xFFAABBCCu);
    EXPECT_EQ(dst[2], 0xFF808080u);
    EXPECT_EQ(dst[3], 0xFF000000u);
}

TEST(Blend, EveryWidePathGivesTheScalarPixelsExactly) {
    // Random rows, with runs of clear and opaque pixels so the shortcuts of the wide paths are
    // taken as well, at lengths that leave every kind of tail.
    uint32_t seed = 11;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    if (!BlendPathRuns(BlendPath::Sse2)) GTEST_SKIP() << "no wide path on this processor";
    for (BlendPath path : {BlendPath::Sse2, BlendPath::Avx2}) {
        if (!BlendPathRuns(path)) continue;
        for (uint32_t tint : {0xFFFFFFFFu, 0x80FFFFFFu, 0x80C87F3Fu, 0xFF5B8E7Du, 0x01FFFFFFu}) {
            for (int n : {1, 7, 8, 9, 15, 16, 17, 31, 64, 203}) {
                std::vector<uint32_t> src(n), dst(n);
                for (int i = 0; i < n; ++i) {
                    uint32_t kind = (i / 8 + next()) % 4;
                    src[i] = next();
                    if (kind == 0) src[i] &= 0x00FFFFFFu;
                    if (kind == 1) src[i] |= 0xFF000000u;
                    // Unlike in the first test, the destination's alpha varies too, so comparing
                    // whole pixels also covers how alpha is mixed.
                    dst[i] = next();
                }
                std::vector<uint32_t> wide = dst, scalar = dst;
                BlendRow(path, wide.data(), src.data(), n, tint);
                BlendRow(BlendPath::Scalar, scalar.data(), src.data(), n, tint);
                EXPECT_EQ(wide, scalar) << "path " << int(path) << " tint " << std::hex << tint
                                        << std::dec << " n " << n;
            }
        }
    }
}
