// Runs of a picture's rows, and pictures drawn through them: the same pixels as blending every
// pixel one by one.
#include "platform/render/pixel_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using namespace eng;

namespace {

using RowRun = PixelRuns::Run;

constexpr uint32_t kClear = 0x00FFFFFFu, kOpaque = 0xFF3D2C29u, kHalf = 0x80F4A259u;

// A row of `width` pixels, painted piece by piece: {first, end, colour}.
std::vector<uint32_t> Row(int width, std::initializer_list<std::tuple<int, int, uint32_t>> parts) {
    std::vector<uint32_t> row(width, kClear);
    for (auto [a, b, c] : parts)
        for (int x = a; x < b; ++x) row[x] = c;
    return row;
}

std::vector<RowRun> RunsOf(const std::vector<uint32_t>& row) {
    PixelRuns r = PixelRuns::Of(row.data(), int(row.size()), 1, int(row.size()));
    auto span = r.Row(0);
    return {span.begin(), span.end()};
}

// A figure like the game's: a clear background, a disc with an opaque inside, a soft edge and
// a half-clear shadow, with pixels that vary so that a wrong source offset shows.
std::vector<uint32_t> Figure(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float dx = x - w * 0.5f, dy = y - h * 0.4f;
            float d = std::sqrt(dx * dx + dy * dy), r = w * 0.35f;
            uint32_t rgb = (uint32_t(x * 7) & 0xFF) << 16 | (uint32_t(y * 5) & 0xFF) << 8 | 0x40;
            uint32_t a = d < r - 2 ? 255 : d < r + 2 ? uint32_t((r + 2 - d) * 63) : 0;
            if (a == 0 && y > h * 0.85f && (x / 3) % 2 == 0) a = 90;  // a dotted shadow
            px[size_t(y) * w + x] = a << 24 | rgb;
        }
    }
    return px;
}

}  // namespace

TEST(PixelRuns, SkipsClearCopiesLongOpaqueAndBlendsTheRestWithShortGaps) {
    struct Case {
        const char* what;
        std::vector<uint32_t> row;
        std::vector<RowRun> runs;
    };
    const std::vector<Case> cases = {
        {"all clear", Row(40, {}), {}},
        {"all opaque", Row(40, {{0, 40, kOpaque}}), {{0, 40, true}}},
        {"edge, inside, short gap, edge",
         Row(100, {{10, 13, kHalf}, {13, 60, kOpaque}, {65, 70, kHalf}}),
         {{10, 3, false}, {13, 47, true}, {60, 10, false}}},
        {"a long gap is skipped",
         Row(80, {{0, 2, kHalf}, {40, 42, kHalf}}),
         {{0, 2, false}, {40, 2, false}}},
        {"a short opaque stretch is blended",
         Row(30, {{0, 2, kHalf}, {2, 7, kOpaque}, {7, 9, kHalf}}),
         {{0, 9, false}}},
        {"clear at the ends stays out even when short",
         Row(20, {{3, 17, kHalf}}),
         {{3, 14, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RunsOf(c.row), c.runs) << c.what;

    // Rows are kept apart.
    std::vector<uint32_t> two = Row(40, {{0, 40, kOpaque}});
    std::vector<uint32_t> clear = Row(40, {});
    two.insert(two.end(), clear.begin(), clear.end());
    PixelRuns r = PixelRuns::Of(two.data(), 40, 2, 40);
    EXPECT_EQ(r.height(), 2);
    EXPECT_EQ(r.Row(0).size(), 1u);
    EXPECT_TRUE(r.Row(1).empty());
}

TEST(PixelRuns, PicturesDrawnThroughRunsGiveThePixelsOfBlendingEveryOne) {
    const int w = 61, h = 47;
    std::vector<uint32_t> figure = Figure(w, h);
    PixelRuns runs = PixelRuns::Of(figure.data(), w, h, w);
    PixelSource fast{figure.data(), w, h, w, &runs};
    PixelSource plain{figure.data(), w, h, w, nullptr};

    const int tw = 100, th = 80;
    std::vector<uint32_t> background(size_t(tw) * th);
    for (size_t i = 0; i < background.size(); ++i)
        background[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    struct Place {
        int x, y;
        PixelRect clip;
    };
    // Inside; over the target's left and top edges; over its right and bottom edges; cut by a
    // clip rectangle that starts inside the picture's runs.
    const Place places[] = {{20, 10, {0, 0, tw, th}},
                            {-15, -9, {0, 0, tw, th}},
                            {70, 50, {0, 0, tw, th}},
                            {20, 10, {37, 21, 19, 30}}};
    for (uint32_t tint : {0xFFFFFFFFu, 0x80FFFFFFu, 0x80C8283Cu, 0xFF5B8E7Du}) {
        for (const Place& p : places) {
            std::vector<uint32_t> expected = background;
            BlendPicture({expected.data(), tw, th, tw}, plain, p.x, p.y, p.clip, tint,
                         BlendPath::Scalar);
            ASSERT_NE(expected, background);
            for (BlendPath path : {BlendPath::Scalar, BlendPath::Sse2, BlendPath::Avx2}) {
                if (!BlendPathRuns(path)) continue;
                std::vector<uint32_t> got = background;
                BlendPicture({got.data(), tw, th, tw}, fast, p.x, p.y, p.clip, tint, path);
                size_t differing = 0;
                for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
                EXPECT_EQ(differing, 0u) << "tint " << std::hex << tint << std::dec << " at " << p.x
                                         << "," << p.y << " path " << int(path);
            }
        }
    }
}
