// The draw list of a real tree of screen objects, and that tree drawn offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/backends/sdl/screenshot.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/driver_hooks.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/panel.h"
#include "platform/render/draw_list.h"
#include "platform/widgets.h"
#include "test_temp.h"

using namespace eng;

namespace {

// Builds small trees of screen objects, steps the engine a frame, and checks the outcome either as
// the flat list of commands from BuildDrawList or as pixels read back from an offscreen renderer.
// The fixture owns the engine and places objects by screen rectangles, so expected values can be
// read straight from the numbers in a test. A test builds its tree and runs Frame before it first
// looks at the result; some later changes are checked with no further frame. The screenshot test
// stays outside the fixture because it needs a moment when no engine exists.
constexpr float kDt = 1.0f / 60;

class SceneDrawTest : public ::testing::Test {
  protected:
    // An object at a rectangle given in screen space.
    Object* Box(const char* name, Rect r, Object* parent = nullptr) {
        // With anchor and pivot at zero, anchoredPosition is the offset from the parent's lower
        // left corner. A box at (450, 150) under a parent at (400, 100) gets (50, 50), so the
        // parent must already have its place.
        Object* o = Object::Create(name, parent);
        o->layout.Anchor({0, 0});
        o->layout.pivot = {0, 0};
        o->layout.size = {r.Width(), r.Height()};
        o->layout.anchoredPosition = parent ? r.min - parent->ScreenRect().min : r.min;
        return o;
    }
    Panel* PanelOn(Object* o, Color c) {
        auto* p = o->AddComponent<Panel>();
        p->color = c;
        p->cornerRadius = 0;
        return p;
    }
    std::vector<DrawCommand> Commands() {
        std::vector<DrawCommand> out;
        BuildDrawList(engine, out);
        return out;
    }
    // Object::Create is given no engine, yet its objects turn up in this one's draw list. gtest
    // makes a new fixture for each test, so no tree carries over.
    Engine engine;
};

// The square is white so that an image's tint comes out as exactly its own colour. The unnamed
// stream closes at the end of its statement, so the file is complete before the path is returned.
std::string SquareSvg() {
    auto dir = TestTempDir("gatolar_render_test");
    std::filesystem::create_directories(dir);
    std::string path = (dir / "square.svg").string();
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                           "<rect width=\"20\" height=\"10\" fill=\"#ffffff\"/></svg>";
    return path;
}

}  // namespace

// Of seven objects four leave a command: parents come before their children, siblings in order. An
// inactive object, a disabled panel and a fully clear one leave none.
TEST_F(SceneDrawTest, HierarchyOrderAndWhatIsLeftOut) {
    Object* sheet = Box("Sheet", {{0, 0}, {720, 1280}});
    PanelOn(sheet, Color::White());
    Object* title = Box("Title", {{0, 1180}, {720, 1280}}, sheet);
    auto* text = title->AddComponent<Text>();
    text->text = "Loja";
    Object* hidden = Box("Hidden", {{0, 0}, {10, 10}}, sheet);
    PanelOn(hidden, Color::White());
    hidden->SetActive(false);
    Object* off = Box("DisabledPanel", {{0, 0}, {10, 10}}, sheet);
    PanelOn(off, Color::White())->SetEnabled(false);
    Object* hitArea = Box("HitArea", {{0, 0}, {96, 96}}, sheet);
    PanelOn(hitArea, Color::Clear());
    // An image without a picture is a plain rectangle, filled from the left like a bar.
    Object* bar = Box("Bar", {{0, 0}, {200, 10}}, sheet);
    // A quarter of the 200 wide bar is 50, hence the command's rectangle from 0 to 50.
    bar->AddComponent<Image>()->fillAmount = 0.25f;
    Object* last = Box("Last", {{100, 100}, {200, 200}});
    PanelOn(last, Color::Black());
    engine.Frame(kDt);

    std::vector<DrawCommand> c = Commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, DrawKind::Panel);
    EXPECT_EQ(c[1].kind, DrawKind::Text);
    EXPECT_EQ(c[1].text, "Loja");
    EXPECT_EQ(c[1].rect, (Rect{{0, 1180}, {720, 1280}}));
    EXPECT_EQ(c[2].kind, DrawKind::Panel);
    EXPECT_EQ(c[2].rect, (Rect{{0, 0}, {50, 10}}));
    EXPECT_EQ(c[3].color, Color::Black());

    // A sibling moved to the front draws first.
    last->SetAsFirstSibling();
    // No frame runs in between: the list follows the sibling order as it stands when it is built.
    sheet->SetAsLastSibling();
    c = Commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].color, Color::Black());
}

TEST_F(SceneDrawTest, PressedButtonShrinksWithItsLabelAndMaskClips) {
    Object* button = Box("Button", {{100, 100}, {300, 200}});
    PanelOn(button, Color::White());
    button->AddComponent<Button>();
    Object* label = Box("Label", {{100, 100}, {300, 200}}, button);
    label->AddComponent<Text>()->text = "OK";
    Object* other = Box("Other", {{400, 100}, {500, 200}});
    PanelOn(other, Color::White());
    engine.Frame(kDt);

    // The touch lands on the button's centre and shows in the list after the next Frame.
    Input::InjectTouchBegin(0, {200, 150});
    engine.Frame(kDt);
    std::vector<DrawCommand> c = Commands();
    ASSERT_EQ(c.size(), 3u);
    // 200 x 100 around (200, 150) at 0.95: 190 x 95.
    for (int i : {0, 1}) {
        // Half of 190 is 95, so x runs from 200 - 95 to 200 + 95. The shrink is about the centre
        // although Box puts the pivot in the corner, and the label, a child with the same
        // rectangle, follows it.
        EXPECT_FLOAT_EQ(c[i].rect.min.x, 105);
        EXPECT_FLOAT_EQ(c[i].rect.max.x, 295);
        EXPECT_FLOAT_EQ(c[i].rect.min.y, 102.5f);
        EXPECT_FLOAT_EQ(c[i].rect.max.y, 197.5f);
    }
    EXPECT_EQ(c[2].rect, (Rect{{400, 100}, {500, 200}}));
    Input::InjectTouchEnd(0, {200, 150});
    engine.Frame(kDt);
    EXPECT_EQ(Commands()[0].rect, (Rect{{100, 100}, {300, 200}}));

    other->AddComponent<RectMask>();
    Object* inside = Box("Inside", {{450, 150}, {600, 300}}, other);
    PanelOn(inside, Color::Black());
    c = Commands();
    ASSERT_EQ(c.size(), 4u);
    // The clip is the mask's whole rectangle, not its overlap with the child, which sticks out to
    // the right and above.
    EXPECT_EQ(c[3].clip, (Rect{{400, 100}, {500, 200}}));
}

TEST_F(SceneDrawTest, TreeDrawnOffscreenShowsTintOrderAndMirroredPicture) {
    auto r = MakeOffscreenRenderer(720, 1280, {{"/usr/share/fonts/truetype/dejavu"}, 300});
    ASSERT_TRUE(r);
    Object* back = Box("Back", {{0, 0}, {720, 1280}});
    PanelOn(back, Color::FromBytes(255, 246, 229));
    Object* pic = Box("Picture", {{100, 100}, {300, 200}}, back);
    auto* image = pic->AddComponent<Image>();
    image->sprite = Sprite::Make("Test/Square", SquareSvg(), 20, 10);
    image->color = Color::FromBytes(91, 142, 125);
    // Half filled from the left, as a bar: the right half shows the sheet.
    image->fillAmount = 0.5f;
    Object* front = Box("Front", {{150, 150}, {250, 250}}, back);
    PanelOn(front, Color::FromBytes(209, 73, 91));
    engine.Frame(kDt);

    r->DrawEngine(engine);
    // Screen y grows upwards while PixelAt counts rows from the top: y 120 is row 1160. A y of 0
    // would give row 1280, one past the last.
    auto at = [&](int x, int y) { return r->PixelAt(x, 1280 - y); };
    // The filled half spans x 100 to 200, so 120 shows the tint and 280 the sheet behind. The
    // third point lies in the front panel, the fourth outside the picture.
    EXPECT_EQ(at(120, 120), (Rgba{91, 142, 125, 255}));
    EXPECT_EQ(at(280, 120), (Rgba{255, 246, 229, 255}));
    EXPECT_EQ(at(200, 180), (Rgba{209, 73, 91, 255}));
    EXPECT_EQ(at(50, 50), (Rgba{255, 246, 229, 255}));

    // Deactivated, it is gone from the next frame.
    front->SetActive(false);
    r->DrawEngine(engine);
    // This point lies under both the front panel and the filled half, so the tint shows only once
    // the panel is gone.
    EXPECT_EQ(at(180, 180), (Rgba{91, 142, 125, 255}));
    EXPECT_EQ(r->GetStats().pictures, 1u);
}

TEST_F(SceneDrawTest, MissingPictureDrawsNothingWhileNoPictureIsAPlainRectangle) {
    auto r = MakeOffscreenRenderer(720, 1280, {{"/usr/share/fonts/truetype/dejavu"}, 300});
    ASSERT_TRUE(r);
    Object* back = Box("Back", {{0, 0}, {720, 1280}});
    PanelOn(back, Color::White());
    Color ruby = Color::FromBytes(209, 73, 91);
    auto* plain = Box("Bar", {{100, 100}, {300, 200}}, back)->AddComponent<Image>();
    plain->color = ruby;
    // Capture starts before LoadSprite, so a message from the load itself is caught too.
    LogCapture log;
    auto* lost = Box("Lost", {{400, 100}, {600, 200}}, back)->AddComponent<Image>();
    lost->sprite = Assets::LoadSprite("Sprites/Nowhere/NoSuchPicture");
    lost->color = ruby;
    engine.Frame(kDt);

    std::vector<DrawCommand> c = Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].kind, DrawKind::Panel);
    EXPECT_EQ(c[1].rect, (Rect{{100, 100}, {300, 200}}));
    // Drawn twice, so that the log check below also proves the message is not repeated with each
    // draw.
    for (int frame = 0; frame < 2; ++frame) {
        r->DrawEngine(engine);
        EXPECT_EQ(r->PixelAt(200, 1280 - 150), (Rgba{209, 73, 91, 255}));
        EXPECT_EQ(r->PixelAt(500, 1280 - 150), (Rgba{255, 255, 255, 255}));
    }
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Sprite not found: Sprites/Nowhere/NoSuchPicture"}));
}

TEST(Screenshot, TheDriversHandlerWritesAPngOfTheCanvas) {
    InstallScreenshotHandler();
    const ScreenshotHandler& shoot = GetScreenshotHandler();
    ASSERT_TRUE(shoot);
    auto file = (TestTempDir("gatolar_render_test") / "shot.png");
    std::filesystem::create_directories(file.parent_path());
    {
        LogCapture log;
        EXPECT_FALSE(shoot(file.string()));  // no engine, nothing to draw
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    Engine engine;
    Object::Create("Sheet")->AddComponent<Panel>();
    engine.Frame(kDt);
    // A picture left by an earlier run would otherwise let the checks below pass without a new one
    // being written.
    std::filesystem::remove(file);
    ASSERT_TRUE(shoot(file.string()));
    // The PNG's header: 720 x 1280.
    std::string png = Files::Read(file.string()).value_or("");
    // The height is read from bytes 20 to 23, so the file must reach that far before be32 indexes
    // it.
    ASSERT_GT(png.size(), 24u);
    // PNG numbers are big-endian. The cast to uint8_t matters where char is signed: 720 is 0x02D0,
    // and its 0xD0 byte would otherwise widen to a negative value and spoil the upper bits.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 720u);
    EXPECT_EQ(be32(20), 1280u);
}
