// Baked pictures: a sprite comes from the baked folder without a file being read, the renderer
// draws the baked pixels at their own size, at a baked size, and stretched at any other; and the
// build's baked pictures are exactly what the game drew from the SVG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"
#include "test_temp.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Puts the assets back as the rest of the program expects them.
struct AssetsGuard {
    ~AssetsGuard() { Assets::SetRoot(GATOLAR_ASSETS_DIR); }
};

DrawCommand PictureOf(const Sprite& s, Rect r) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.rect = r;
    c.picturePath = s.path();
    c.pictureFile = s.file();
    return c;
}

void Bake(const fs::path& file, int w, int h, uint32_t (*colour)(int x, int y)) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = colour(x, y);
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(Files::WriteAtomic(file.string(), EncodePixelFile(px.data(), w, h, w)));
}

// Reference rectangle of `w` x `h` pixels whose top-left pixel is (x, y) of a 720 x 1280 target.
Rect PixelsAt(int x, int y, int w, int h) {
    return {{float(x), float(1280 - y - h)}, {float(x + w), float(1280 - y)}};
}

uint32_t Argb(Rgba c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

}  // namespace

TEST(Baked, SpritesComeFromTheIndexAndDrawTheirBakedPixelsAtEverySize) {
    AssetsGuard guard;
    Log::SetEcho(false);
    fs::path root = TestTempDir("gatolar_baked_test");
    fs::path baked = root / "baked";
    // Quarters of four colours, so that a stretched copy still shows each in its quarter.
    auto quarters = [](int x, int y) {
        static const uint32_t c[4] = {0xFFD1495Bu, 0xFF5B8E7Du, 0xFFF4A259u, 0xFF3D2C29u};
        return c[(y >= 6 ? 2 : 0) + (x >= 8 ? 1 : 0)];
    };
    Bake(baked / "Test/Quarters.gpix", 16, 12, quarters);
    Bake(baked / "Test/Quarters@8x6.gpix", 8, 6, [](int, int) { return 0xFF2E2A3Bu; });
    ASSERT_TRUE(Files::WriteAtomic((baked / "index.txt").string(), "Test/Quarters 16 12\n"));
    Assets::SetRoot((root / "assets").string());  // holds nothing: the index alone answers
    Assets::SetBakedFolder(baked.string());

    Sprite s = Assets::LoadSprite("Test/Quarters");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.file(), (baked / "Test/Quarters.gpix").string());
    EXPECT_EQ(s.width(), 16);
    EXPECT_EQ(s.height(), 12);
    EXPECT_TRUE(Assets::LoadSprite("Test/Nothing").missing());

    auto r = MakeOffscreenRenderer(720, 1280);
    ASSERT_TRUE(r);
    std::vector<DrawCommand> frame = {PictureOf(s, PixelsAt(10, 10, 16, 12)),
                                      PictureOf(s, PixelsAt(100, 10, 8, 6)),
                                      PictureOf(s, PixelsAt(200, 10, 32, 24))};
    for (int round = 0; round < 2; ++round) {
        r->Draw(frame);
        // Its own size, pixel for pixel.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(Argb(r->PixelAt(10 + x, 10 + y)), quarters(x, y))
                    << "round " << round << " at " << x << "," << y;
        // The size baked apart is the baked copy, not the picture shrunk.
        EXPECT_EQ(Argb(r->PixelAt(103, 12)), 0xFF2E2A3Bu);
        // Any other size is stretched from its own.
        EXPECT_EQ(Argb(r->PixelAt(205, 15)), quarters(0, 0));
        EXPECT_EQ(Argb(r->PixelAt(225, 15)), quarters(15, 0));
        EXPECT_EQ(Argb(r->PixelAt(205, 29)), quarters(0, 11));
        EXPECT_EQ(Argb(r->PixelAt(225, 29)), quarters(15, 11));
    }
    // Mirrored, it goes through the texture made from the same pixels.
    DrawCommand mirrored = PictureOf(s, PixelsAt(10, 10, 16, 12));
    mirrored.flipX = true;
    r->Draw({mirrored});
    EXPECT_EQ(Argb(r->PixelAt(11, 11)), quarters(15, 0));
    fs::remove_all(root);
}

TEST(Baked, TheBuildsPicturesAreTheSvgFilesPixelsAtTheSizesTheScreensDrawThem) {
    AssetsGuard guard;
    Log::SetEcho(false);
    Assets::SetRoot(GATOLAR_ASSETS_DIR);
    ASSERT_TRUE(fs::exists(fs::path(GATOLAR_BAKED_DIR) / "index.txt"))
        << "the build bakes the pictures into " << GATOLAR_BAKED_DIR;
    struct Case {
        const char* path;
        int width, height;  // drawn at, in pixels
    };
    // The room at its own size, a cat at a size baked apart, a coin at a size listed for it.
    const Case cases[] = {{"Sprites/Scenery/Quarto", 2160, 1168},
                          {"CatHelpers/cathelper3", 180, 180},
                          {"Sprites/UI/Coin", 64, 64},
                          {"Roupas/Chapeus/mexicanoHI", 176, 176}};
    for (const Case& c : cases) {
        std::vector<Rgba> frames[2];
        std::string files[2];
        for (int baked = 0; baked < 2; ++baked) {
            Assets::SetBakedFolder(baked ? GATOLAR_BAKED_DIR : "");
            Sprite s = Assets::LoadSprite(c.path);
            ASSERT_FALSE(s.empty()) << c.path;
            files[baked] = s.file();
            auto r = MakeOffscreenRenderer(720, 1280);
            ASSERT_TRUE(r);
            std::vector<DrawCommand> frame = {PictureOf(s, PixelsAt(0, 0, c.width, c.height))};
            r->Draw(frame);
            r->Draw(frame);
            for (int y = 0; y < std::min(c.height, 1280); y += 3)
                for (int x = 0; x < std::min(c.width, 720); x += 3)
                    frames[baked].push_back(r->PixelAt(x, y));
        }
        EXPECT_NE(files[0], files[1]) << c.path;
        EXPECT_TRUE(files[1].ends_with(kBakedPictureExtension)) << files[1];
        size_t differing = 0;
        for (size_t i = 0; i < frames[0].size(); ++i)
            if (!(frames[0][i] == frames[1][i])) ++differing;
        EXPECT_EQ(differing, 0u) << c.path << " at " << c.width << "x" << c.height;
    }
}

TEST(Baked, EveryListedPictureIsBakedAndReportsTheSizeOfItsSvg) {
    AssetsGuard guard;
    Log::SetEcho(false);
    Assets::SetRoot(GATOLAR_ASSETS_DIR);
    std::ifstream manifest(fs::path(GATOLAR_ASSETS_DIR) / "manifest.txt");
    int pictures = 0;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        Assets::SetBakedFolder("");
        Sprite svg = Assets::LoadSprite(line);
        if (svg.empty()) continue;
        Assets::SetBakedFolder(GATOLAR_BAKED_DIR);
        Sprite baked = Assets::LoadSprite(line);
        ++pictures;
        EXPECT_TRUE(baked.file().ends_with(kBakedPictureExtension)) << line;
        EXPECT_TRUE(fs::is_regular_file(baked.file())) << line;
        EXPECT_EQ(baked.width(), svg.width()) << line;
        EXPECT_EQ(baked.height(), svg.height()) << line;
    }
    EXPECT_GT(pictures, 400);
}
