// The baked picture file: what goes in comes out, and a file that is cut, padded or lies about
// its counts is refused without reading past its end.
#include "platform/render/pixel_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

struct Picture {
    const char* what;
    int width, height, pitch;
    std::vector<uint32_t> pixels;  // pitch * height
};

Picture Make(const char* what, int w, int h, int pitch, uint32_t (*colour)(int x, int y)) {
    Picture p{what, w, h, pitch, std::vector<uint32_t>(size_t(pitch) * h, 0xDEADBEEFu)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.pixels[size_t(y) * pitch + x] = colour(x, y);
    return p;
}

std::string Word(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                       char((v >> 24) & 0xFF)};
}

std::string Header(uint32_t w, uint32_t h, uint32_t version = 1) {
    return "GPIX" + Word(version) + Word(w) + Word(h);
}

}  // namespace

TEST(PixelFile, GivesBackThePixelsItWasGiven) {
    const std::vector<Picture> cases = {
        Make("one colour", 37, 5, 37, [](int, int) { return 0xFF3D2C29u; }),
        Make("every pixel its own", 9, 7, 9,
             [](int x, int y) { return uint32_t(x * 31 + y * 977) * 2654435761u; }),
        // Runs that go on from one row to the next, and rows shorter than their pitch.
        Make("runs across rows", 10, 6, 13,
             [](int x, int y) { return (y * 10 + x) / 7 % 2 ? 0x00FFFFFFu : 0x80F4A259u; }),
        Make("one pixel", 1, 1, 1, [](int, int) { return 0x12345678u; }),
        Make("pairs then singles", 8, 2, 8,
             [](int x, int y) { return uint32_t(y == 0 ? x / 2 : x); }),
    };
    for (const Picture& p : cases) {
        std::string file = EncodePixelFile(p.pixels.data(), p.width, p.height, p.pitch);
        int w = 0, h = 0;
        ASSERT_TRUE(PixelFileSize(file, w, h)) << p.what;
        EXPECT_EQ(w, p.width) << p.what;
        EXPECT_EQ(h, p.height) << p.what;
        std::vector<uint32_t> out(p.pixels.size(), 0xDEADBEEFu);
        ASSERT_TRUE(DecodePixelFile(file, out.data(), w, h, p.pitch)) << p.what;
        EXPECT_EQ(out, p.pixels) << p.what;  // the padding past each row untouched too
    }
    // A picture of one colour is a few words, whatever its size.
    std::vector<uint32_t> flat(2160 * 1168, 0xFFF4A259u);
    EXPECT_LT(EncodePixelFile(flat.data(), 2160, 1168, 2160).size(), 64u);
}

TEST(PixelFile, RefusesFilesThatAreNotWholeAndTrue) {
    const uint32_t run = 0x80000000u;
    const std::string good =
        Header(2, 2) + Word(run | 3) + Word(0xFF000001u) + Word(1) + Word(0xFF000002u);
    std::vector<uint32_t> out(4);
    ASSERT_TRUE(DecodePixelFile(good, out.data(), 2, 2, 2));
    EXPECT_EQ(out, (std::vector<uint32_t>{0xFF000001u, 0xFF000001u, 0xFF000001u, 0xFF000002u}));

    struct Case {
        const char* what;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not ours", "GPIY" + good.substr(4)},
        {"another version", Header(2, 2, 2) + good.substr(16)},
        {"no pixels at all", Header(2, 2)},
        {"cut inside a run", good.substr(0, 16 + 6)},
        {"cut before a run's pixel", good.substr(0, 16 + 4)},
        {"cut inside the pixels one by one", good.substr(0, good.size() - 2)},
        {"a count of nothing", Header(2, 2) + Word(0) + good.substr(16)},
        {"more pixels than the picture", Header(2, 2) + Word(run | 5) + Word(7)},
        {"pixels one by one past the end",
         Header(2, 2) + Word(5) + Word(1) + Word(2) + Word(3) + Word(4) + Word(5)},
        {"a count that would wrap", Header(2, 2) + Word(0x7FFFFFFFu) + Word(1)},
        {"bytes after the last pixel", good + Word(0)},
        {"no width", Header(0, 2) + Word(run | 0)},
        {"larger than any picture", Header(100000, 100000) + Word(run | 1) + Word(1)},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> scratch(4);
        EXPECT_FALSE(DecodePixelFile(c.file, scratch.data(), 2, 2, 2)) << c.what;
    }
    // A true file of another size than the caller's.
    std::vector<uint32_t> wide(6);
    EXPECT_FALSE(DecodePixelFile(good, wide.data(), 3, 2, 3));
}
