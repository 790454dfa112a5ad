// Baked pictures decoded on worker threads: a frame draws the same pixels as one that decodes
// every picture itself, a picture that cannot be read is told once, and the frame waits only
// for a picture a worker is busy with.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/backends/sdl/decode_pool.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"
#include "test_temp.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct AssetsGuard {
    ~AssetsGuard() { Assets::SetRoot(GATOLAR_ASSETS_DIR); }
};

void Bake(const fs::path& file, int w, int h, uint32_t (*colour)(int x, int y)) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = colour(x, y);
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(Files::WriteAtomic(file.string(), EncodePixelFile(px.data(), w, h, w)));
}

DrawCommand At(const Sprite& s, int x, int y, int w, int h, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.rect = {{float(x), float(1280 - y - h)}, {float(x + w), float(1280 - y)}};
    c.picturePath = s.path();
    c.pictureFile = s.file();
    c.pictureWidth = s.width();
    c.pictureHeight = s.height();
    c.color = tint;
    return c;
}

size_t LinesWith(const std::vector<LogLine>& lines, const std::string& text) {
    size_t n = 0;
    for (const LogLine& l : lines) n += l.text.find(text) != std::string::npos;
    return n;
}

}  // namespace

TEST(DecodeWorkers, DrawTheSamePixelsAsTheFrameAloneAndTellAnUnreadablePictureOnce) {
    AssetsGuard guard;
    Log::SetEcho(false);
    fs::path root = TestTempDir("gatolar_decode_workers_test");
    fs::path baked = root / "baked";
    // Soft shading and stretches of one colour, as the art has; and a copy baked at one size.
    auto scenery = [](int x, int y) {
        return 0xFF000000u | uint32_t(x * 255 / 299) << 16 | uint32_t((y / 8) * 8) << 8 | 0x40u;
    };
    auto figure = [](int x, int y) {
        bool inside = (x - 8) * (x - 8) + (y - 6) * (y - 6) < 30;
        return inside ? 0xFFD1495Bu : (x + y) % 3 == 0 ? 0x805B8E7Du : 0u;
    };
    Bake(baked / "Test/Scenery.gpix", 300, 200, scenery);
    Bake(baked / "Test/Scenery@150x100.gpix", 150, 100, [](int, int) { return 0xFF2E2A3Bu; });
    Bake(baked / "Test/Figure.gpix", 16, 12, figure);
    // Listed, but its file is gone.
    ASSERT_TRUE(Files::WriteAtomic((baked / "index.txt").string(),
                                   "Test/Scenery 300 200\nTest/Figure 16 12\nTest/Gone 10 10\n"));
    Assets::SetRoot((root / "assets").string());
    Assets::SetBakedFolder(baked.string());
    Sprite sceneryPicture = Assets::LoadSprite("Test/Scenery");
    Sprite figurePicture = Assets::LoadSprite("Test/Figure");
    Sprite gone = Assets::LoadSprite("Test/Gone");
    {
        LogCapture log;
        EXPECT_TRUE(Assets::LoadSprite("Test/Nothing").missing());
        EXPECT_TRUE(Assets::LoadSprite("Test/Nothing").missing());
        EXPECT_EQ(LinesWith(log.Lines(), "Test/Nothing"), 1u);
        EXPECT_TRUE(Assets::LoadSprite("Test/Figure") == figurePicture);  // cached
    }

    const Color warm{1.0f, 0.85f, 0.7f, 1.0f};
    // Frames as a screen sees them: pictures appearing at their own size, tinted, at a baked
    // size, stretched, twice in one frame; then a size new in a later frame, and held.
    std::vector<DrawCommand> first = {
        At(sceneryPicture, 0, 0, 300, 200, warm), At(sceneryPicture, 320, 0, 150, 100),
        At(sceneryPicture, 320, 120, 120, 80),    At(figurePicture, 10, 300, 16, 12),
        At(figurePicture, 40, 300, 32, 24),       At(gone, 100, 300, 10, 10)};
    std::vector<DrawCommand> later = first;
    later.push_back(At(figurePicture, 100, 400, 48, 36, warm));

    std::vector<std::vector<Rgba>> seen[2];
    for (int workers = 0; workers < 2; ++workers) {
        LogCapture log;
        SdlRendererOptions o;
        o.decodeOnWorkers = workers == 1;
        auto r = MakeOffscreenRenderer(720, 1280, o);
        ASSERT_TRUE(r);
        for (const auto* frame : {&first, &later, &later}) {
            r->Draw(*frame);
            std::vector<Rgba> pixels;
            for (int y = 0; y < 440; ++y)
                for (int x = 0; x < 480; ++x) pixels.push_back(r->PixelAt(x, y));
            seen[workers].push_back(std::move(pixels));
        }
        EXPECT_EQ(LinesWith(log.Lines(), "Picture could not be read: Test/Gone"), 1u)
            << (workers ? "with workers" : "alone");
        EXPECT_EQ(r->GetStats().pictures, 2u);
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (size_t f = 0; f < seen[0].size(); ++f) {
        size_t differing = 0;
        for (size_t i = 0; i < seen[0][f].size(); ++i)
            differing += !(seen[0][f][i] == seen[1][f][i]);
        EXPECT_EQ(differing, 0u) << "frame " << f;
    }
    // The frame alone drew what was asked for: the baked copy, not the scenery shrunk.
    EXPECT_EQ(seen[0][0][size_t(50) * 480 + 350].r, 0x2E);
    fs::remove_all(root);
}

TEST(DecodeWorkers, EveryJobGivesItsResultWithOrWithoutWorkers) {
    for (unsigned workers : {0u, 3u}) {
        DecodePool pool(workers);
        std::vector<DecodePool::Job<int>> jobs;
        for (int i = 0; i < 200; ++i) jobs.push_back(pool.Run([i] { return i * i; }));
        for (int i = 0; i < 200; ++i) EXPECT_EQ(jobs[size_t(i)].Take(), i * i) << workers;
    }
}

TEST(DecodeWorkers, AJobNoWorkerHasBegunIsDoneByTheThreadThatTakesIt) {
    DecodePool pool(1);
    std::promise<void> started, release;
    std::shared_future<void> go = release.get_future().share();
    auto busy = pool.Run([&started, go] {
        started.set_value();
        go.wait();
        return 1;
    });
    started.get_future().wait();  // the only worker is held in `busy`
    auto next = pool.Run([] { return std::this_thread::get_id(); });
    EXPECT_EQ(next.Take(), std::this_thread::get_id());
    release.set_value();
    EXPECT_EQ(busy.Take(), 1);
}
