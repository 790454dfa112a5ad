// Pixels of offscreen frames: a few points that show a tint, the drawing order, a text, the
// letterbox and clipping, rather than a golden image that any font change would break.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/sdl_pictures.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/log.h"
#include "test_temp.h"

using namespace eng;

namespace {

const Rgba kLetterbox{0x2E, 0x2A, 0x3B, 255};

// A picture file that is white where it is opaque, with a transparent right half.
std::string WhiteSquareSvg() {
    static const std::string file = [] {
        auto dir = TestTempDir("gatolar_render_test");
        std::filesystem::create_directories(dir);
        std::string path = (dir / "half_white.svg").string();
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                               "height=\"40\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"40\" "
                               "fill=\"#ffffff\"/></svg>";
        return path;
    }();
    return file;
}

// Shapes with soft edges, an opaque inside, half-clear fills and a fading gradient.
std::string SoftShapesSvg() {
    static const std::string file = [] {
        auto dir = TestTempDir("gatolar_render_test");
        std::string path = (dir / "soft_shapes.svg").string();
        std::ofstream(path)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#5B8E7D\"/>"
               "<stop offset=\"1\" stop-color=\"#5B8E7D\" stop-opacity=\"0\"/>"
               "</linearGradient></defs>"
               "<circle cx=\"45\" cy=\"45\" r=\"38\" fill=\"#F4A259\" stroke=\"#3D2C29\" "
               "stroke-width=\"6\"/>"
               "<rect x=\"50\" y=\"50\" width=\"45\" height=\"45\" fill=\"#D1495B\" "
               "fill-opacity=\"0.5\"/>"
               "<rect x=\"5\" y=\"85\" width=\"90\" height=\"12\" fill=\"url(#g)\"/></svg>";
        return path;
    }();
    return file;
}

SdlRendererOptions Fonts() {
    return {{"/usr/share/fonts/truetype/dejavu"}, 300};
}

DrawCommand Picture(Rect r, Color tint) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.rect = r;
    c.color = tint;
    c.picturePath = "Test/HalfWhite";
    static std::string file;
    file = WhiteSquareSvg();
    c.pictureFile = file;
    return c;
}

DrawCommand Panel(Rect r, Color color, float radius = 0) {
    DrawCommand c;
    c.kind = DrawKind::Panel;
    c.rect = r;
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

// Reference point to the pixel of a 720 x 1280 target (y flipped).
Rgba At(const OffscreenRenderer& r, float x, float y) {
    Vec2 p = r.Fit().ToPixels(Vec2{x, y});
    return r.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
}

DrawCommand SoftShapes(Rect r, Color tint) {
    DrawCommand c = Picture(r, tint);
    c.picturePath = "Test/SoftShapes";
    static const std::string file = SoftShapesSvg();
    c.pictureFile = file;
    return c;
}

// How many pixels of two targets of the same size differ.
int Differing(const OffscreenRenderer& a, const OffscreenRenderer& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) ++n;
    return n;
}

bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(Offscreen, TintAndAlphaOfAPicture) {
    auto r = MakeOffscreenRenderer(720, 1280, Fonts());
    ASSERT_TRUE(r);
    // The picture's opaque left half is tinted; its transparent half shows the background.
    r->Draw({Picture({{100, 100}, {300, 300}}, Color::FromBytes(200, 40, 60))});
    EXPECT_TRUE(Near(At(*r, 150, 200), {200, 40, 60, 255}));
    EXPECT_TRUE(Near(At(*r, 250, 200), kLetterbox));

    // Half alpha over white gives the halfway colour.
    r->Draw({Panel({{0, 0}, {720, 1280}}, Color::White()),
             Picture({{100, 100}, {300, 300}}, Color::FromBytes(0, 0, 255, 128))});
    EXPECT_TRUE(Near(At(*r, 150, 200), {127, 127, 255, 255}, 4));
}

TEST(Offscreen, LaterCommandsDrawOverEarlierOnesAndMissingPicturesDrawNothing) {
    auto r = MakeOffscreenRenderer(720, 1280, Fonts());
    ASSERT_TRUE(r);
    DrawCommand missing = Picture({{0, 0}, {720, 1280}}, Color::White());
    missing.picturePath = "Sprites/Nowhere";
    missing.pictureFile = "/nonexistent/Nowhere.svg";
    LogCapture log;
    r->Draw({Panel({{100, 100}, {400, 400}}, Color::FromBytes(255, 0, 0)),
             Panel({{200, 200}, {500, 500}}, Color::FromBytes(0, 255, 0)), missing});
    EXPECT_TRUE(Near(At(*r, 150, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*r, 300, 300), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*r, 450, 450), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*r, 600, 600), kLetterbox));
    // One line for the missing file, not one per frame.
    r->Draw({missing});
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Offscreen, LetterboxesAWideTargetAndHidesWhatLiesOutsideTheCanvas) {
    // 1000 x 1000: the canvas is 562.5 x 1000 from x = 218.75, bars left and right.
    auto r = MakeOffscreenRenderer(1000, 1000, Fonts());
    ASSERT_TRUE(r);
    // A panel three canvases wide, as the scenery is.
    r->Draw({Panel({{-720, 0}, {1440, 1280}}, Color::FromBytes(255, 255, 255))});
    EXPECT_TRUE(Near(r->PixelAt(500, 500), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(r->PixelAt(214, 500), kLetterbox));
    EXPECT_TRUE(Near(r->PixelAt(786, 500), kLetterbox));
    EXPECT_TRUE(Near(r->PixelAt(10, 10), kLetterbox));
    EXPECT_TRUE(Near(r->PixelAt(224, 500), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(r->PixelAt(776, 500), {255, 255, 255, 255}));

    // Reference (0, 0) is the canvas's bottom-left corner; the canvas outside the small panel
    // is the background again after a frame that covered it all.
    r->Draw({Panel({{0, 0}, {72, 128}}, Color::FromBytes(255, 0, 0))});
    EXPECT_TRUE(Near(r->PixelAt(222, 995), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(r->PixelAt(222, 5), kLetterbox));
    EXPECT_TRUE(Near(r->PixelAt(500, 500), kLetterbox));

    // A tall target: bars above and below a background that covers the canvas.
    auto tall = MakeOffscreenRenderer(360, 1000, Fonts());
    ASSERT_TRUE(tall);
    tall->Draw({Panel({{0, 0}, {720, 1280}}, Color::FromBytes(0, 0, 255))});
    // The canvas is 360 x 640 from y = 180.
    for (auto [y, colour] :
         {std::pair{5, kLetterbox}, std::pair{175, kLetterbox},
          std::pair{185, Rgba{0, 0, 255, 255}}, std::pair{815, Rgba{0, 0, 255, 255}},
          std::pair{825, kLetterbox}, std::pair{995, kLetterbox}})
        EXPECT_TRUE(Near(tall->PixelAt(180, y), colour)) << y;
    // A background with rounded corners leaves the letterbox colour in its corners.
    Color sheet = Color::FromBytes(255, 246, 229);
    tall->Draw({Panel({{0, 0}, {720, 1280}}, sheet, 64)});
    EXPECT_TRUE(Near(tall->PixelAt(1, 181), kLetterbox));
    EXPECT_TRUE(Near(tall->PixelAt(180, 500), {255, 246, 229, 255}));
}

TEST(Offscreen, ClipRectangleAndRoundedCorners) {
    auto r = MakeOffscreenRenderer(720, 1280, Fonts());
    ASSERT_TRUE(r);
    DrawCommand clipped = Panel({{0, 0}, {720, 1280}}, Color::FromBytes(0, 0, 255));
    clipped.clip = {{100, 100}, {200, 200}};
    r->Draw({clipped, Panel({{300, 300}, {500, 500}}, Color::FromBytes(255, 255, 0), 50)});
    EXPECT_TRUE(Near(At(*r, 150, 150), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*r, 250, 250), kLetterbox));
    // The corner of a rounded panel is background; its edge midpoint and centre are filled.
    EXPECT_TRUE(Near(At(*r, 302, 498), kLetterbox));
    EXPECT_TRUE(Near(At(*r, 400, 498), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*r, 400, 400), {255, 255, 0, 255}));
}

TEST(Offscreen, TextIsDrawnInItsInkWithinItsBoxByAlignment) {
    auto r = MakeOffscreenRenderer(720, 1280, Fonts());
    ASSERT_TRUE(r);
    DrawCommand t;
    t.kind = DrawKind::Text;
    t.rect = {{60, 600}, {660, 700}};
    t.text = "MMM";
    t.font = "DejaVuSans";
    t.bold = true;
    t.fontSize = 60;
    t.color = Color::FromBytes(255, 0, 0);
    t.alignment = TextAlign::Left;
    r->Draw({Panel({{0, 0}, {720, 1280}}, Color::White()), t});

    // Count ink pixels in the left and right halves of the box: left-aligned text sits left.
    auto inkIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 1280 - 700; y < 1280 - 600; ++y)
            for (int x = x0; x < x1; ++x)
                if (Near(r->PixelAt(x, y), {255, 0, 0, 255}, 40)) ++n;
        return n;
    };
    int left = inkIn(60, 360), right = inkIn(360, 660);
    EXPECT_GT(left, 2000);
    EXPECT_LT(right, left / 4);
    // Nothing of it above or below the box.
    EXPECT_TRUE(Near(r->PixelAt(100, 1280 - 720), {255, 255, 255, 255}));

    t.alignment = TextAlign::Right;
    r->Draw({Panel({{0, 0}, {720, 1280}}, Color::White()), t});
    EXPECT_GT(inkIn(360, 660), 2000);
    EXPECT_LT(inkIn(60, 360), inkIn(360, 660) / 4);

    // Wrapped in a narrow box, the two lines are stacked, each with its own ink.
    t.text = "MMM MMM";
    t.rect = {{60, 500}, {360, 700}};
    t.alignment = TextAlign::TopLeft;
    r->Draw({Panel({{0, 0}, {720, 1280}}, Color::White()), t});
    auto rowsOfInk = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 60; x < 360; ++x)
                if (Near(r->PixelAt(x, y), {255, 0, 0, 255}, 40)) ++n;
        return n;
    };
    EXPECT_GT(rowsOfInk(1280 - 700, 1280 - 700 + 70), 1500);
    EXPECT_GT(rowsOfInk(1280 - 700 + 70, 1280 - 700 + 140), 1500);
}

TEST(Offscreen, SavesThePngOfTheLastFrame) {
    auto r = MakeOffscreenRenderer(72, 128, Fonts());
    ASSERT_TRUE(r);
    r->Draw({Panel({{0, 0}, {360, 1280}}, Color::FromBytes(0, 128, 0))});
    auto file = TestTempDir("gatolar_render_test") / "frame.png";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    ASSERT_TRUE(r->SavePng(file.string()));
    // The PNG signature, and a plausible size for 72 x 128.
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(file), 60u);

    LogCapture log;
    EXPECT_FALSE(r->SavePng("/nonexistent/folder/frame.png"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Offscreen, PicturesStretchToTheirRectangleAtAnyAspect) {
    auto r = MakeOffscreenRenderer(720, 1280, Fonts());
    ASSERT_TRUE(r);
    // The 40 x 40 picture (opaque left half) in 200 x 100: stretched, its left half covers
    // x 100..200; kept square it would start at x 150.
    for (int frame = 0; frame < 3; ++frame) {
        r->Draw({Picture({{100, 100}, {300, 200}}, Color::FromBytes(0, 0, 255))});
        EXPECT_TRUE(Near(At(*r, 120, 150), {0, 0, 255, 255})) << frame;
        EXPECT_TRUE(Near(At(*r, 280, 150), kLetterbox)) << frame;
    }
    // Once drawn at a steady size, the copy at that size is kept.
    EXPECT_GT(r->GetStats().sizedPictureBytes, 0u);
}

TEST(SvgAtSize, SetsTheSizeAndKeepsOrMakesTheViewBox) {
    EXPECT_EQ(*SvgAtSize("<svg width=\"40\" height=\"20\"><g/></svg>", 80, 10),
              "<svg viewBox=\"0 0 40.000000 20.000000\" width=\"80\" height=\"10\" "
              "preserveAspectRatio=\"none\"><g/></svg>");
    EXPECT_EQ(*SvgAtSize("<?xml?><svg viewBox='0 0 5 5' width='5' height='5'/>", 7, 7),
              "<?xml?><svg viewBox='0 0 5 5' width=\"7\" height=\"7\" "
              "preserveAspectRatio=\"none\"/>");
    EXPECT_FALSE(SvgAtSize("<svg><g/></svg>", 10, 10));
    EXPECT_FALSE(SvgAtSize("not a picture", 10, 10));
}

TEST(Offscreen, FastPicturePathGivesTheReferencePixelsForTintedHalfClearPictures) {
    SdlRendererOptions reference = Fonts();
    reference.referenceBlend = true;
    auto fast = MakeOffscreenRenderer(360, 640, Fonts());
    auto slow = MakeOffscreenRenderer(360, 640, reference);
    ASSERT_TRUE(fast && slow);
    auto picture = SoftShapes;
    // Over stripes of colour, so that every blend has a different destination; at sizes odd and
    // even, cut by a clip rectangle and by a fill amount, and over the canvas's edge.
    std::vector<DrawCommand> frame;
    for (int i = 0; i < 8; ++i)
        frame.push_back(Panel({{i * 90.0f, 0}, {i * 90.0f + 90, 1280}},
                              Color::FromBytes(30 * i, 255 - 25 * i, 90 + 20 * i)));
    for (Color tint : {Color::White(), Color{1, 1, 1, 0.5f}, Color::FromBytes(200, 40, 60, 128),
                       Color::FromBytes(91, 142, 125)}) {
        frame.push_back(picture({{40, 40}, {440, 440}}, tint));
        frame.push_back(picture({{300, 500}, {517, 717}}, tint));
        DrawCommand clipped = picture({{100, 800}, {402, 1102}}, tint);
        clipped.clip = {{150, 850}, {333, 1000}};
        frame.push_back(clipped);
        DrawCommand bar = picture({{420, 100}, {700, 380}}, tint);
        bar.fillAmount = 0.6f;
        frame.push_back(bar);
        frame.push_back(picture({{560, 1100}, {860, 1400}}, tint));
        // The first frame makes the copies at these sizes; the second draws from them.
        for (int round = 0; round < 2; ++round) {
            fast->Draw(frame);
            slow->Draw(frame);
        }
        EXPECT_EQ(Differing(*fast, *slow), 0) << "tint alpha " << tint.a;
        frame.resize(8);
    }
    // The picture was drawn at all: its tinted orange is there.
    frame.push_back(picture({{40, 40}, {440, 440}}, Color::White()));
    fast->Draw(frame);
    EXPECT_TRUE(Near(At(*fast, 45 * 4 + 40, 440 - 45 * 4), Rgba{0xF4, 0xA2, 0x59, 255}, 6));
}

TEST(Offscreen, TextsThatChangeInEveryFrameAreDroppedOnceTheirMemoryRunsOver) {
    auto frame = [](int i) {
        DrawCommand steady;
        steady.kind = DrawKind::Text;
        steady.rect = {{60, 600}, {660, 700}};
        steady.text = "Loja";
        steady.font = "DejaVuSans";
        static std::string counter;
        counter = std::to_string(1000 + i);
        DrawCommand running = steady;
        running.rect = {{60, 800}, {660, 900}};
        running.text = counter;
        return std::vector<DrawCommand>{steady, running};
    };
    // The steady text and the counter's latest value stay whatever the budget; the values before
    // stay only while they fit in it.
    for (auto [budget, kept] : {std::pair<size_t, size_t>{1, 2}, {size_t(64) << 20, 21}}) {
        SdlRendererOptions o = Fonts();
        o.textKeepBytes = budget;
        auto r = MakeOffscreenRenderer(720, 1280, o);
        ASSERT_TRUE(r);
        for (int i = 0; i < 20; ++i) r->Draw(frame(i));
        EXPECT_EQ(r->GetStats().texts, kept) << budget;
        EXPECT_GT(r->GetStats().textBytes, 0u);
    }
}

TEST(Offscreen, WhatLaterOpaqueCommandsCoverIsLeftOutWithoutChangingAPixel) {
    SdlRendererOptions whole = Fonts();
    whole.occlusion = false;
    auto cut = MakeOffscreenRenderer(360, 640, Fonts());
    auto all = MakeOffscreenRenderer(360, 640, whole);
    ASSERT_TRUE(cut && all);
    auto picture = SoftShapes;
    static const std::string kText = "Gatolar 1,234";
    for (int frame = 0; frame < 6; ++frame) {
        // Sizes that change from frame to frame are drawn by SDL's own scaling, flipped ones
        // too; half of each lies under a sheet drawn later, a dimmer between.
        float grow = 37.0f * frame;
        std::vector<DrawCommand> f;
        f.push_back(Panel({{0, 0}, {720, 1280}}, Color::FromBytes(46, 42, 59)));
        for (int i = 0; i < 4; ++i)
            f.push_back(Panel({{i * 180.0f, 0}, {i * 180.0f + 180, 1280}},
                              Color::FromBytes(40 * i, 200 - 30 * i, 90), 24));
        f.push_back(picture({{20, 600}, {300 + grow, 880 + grow}}, Color::White()));
        DrawCommand flipped = picture({{380, 580}, {700, 900}}, Color::FromBytes(200, 40, 60));
        flipped.flipX = true;
        f.push_back(flipped);
        f.push_back(picture({{100, 100}, {357, 357}}, Color{1, 1, 1, 0.5f}));
        DrawCommand text;
        text.kind = DrawKind::Text;
        text.rect = {{50, 950}, {650, 1050}};
        text.text = kText;
        text.font = "DejaVuSans";
        text.fontSize = 60;
        f.push_back(text);
        f.push_back(Panel({{0, 0}, {720, 1280}}, Color{0, 0, 0, 0.6f}));
        f.push_back(
            Panel({{200 - grow * 0.5f, 300}, {640, 1000}}, Color::FromBytes(255, 246, 229), 32));
        DrawCommand clipped = Panel({{0, 1100}, {720, 1280}}, Color::FromBytes(244, 162, 89));
        clipped.clip = {{0, 1150}, {500, 1250}};
        f.push_back(clipped);
        cut->Draw(f);
        all->Draw(f);
        EXPECT_EQ(Differing(*cut, *all), 0) << "frame " << frame;
    }
}
