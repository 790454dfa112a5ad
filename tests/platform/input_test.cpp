/*
 * Feeds injected touches, mouse presses, keys and text to the engine and checks what components,
 * widgets and hit testing make of them. Injected events wait until Engine::Frame takes them in, so
 * a test injects, runs a frame and then looks. A press and a release queued together come out in
 * two successive frames, which is why a tap needs two. Where boxes overlap, drawing order decides
 * which one takes the press. Listeners write to local counters and lists that the tests compare
 * with the expected results.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/widgets.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

// Closes on a touch that begins (or a mouse press), as the message pop-ups do.
class CloseOnTap : public ComponentOf<CloseOnTap> {
  public:
    // Grows by one at most in a frame, since OnFrame asks once whether a press began.
    int closes = 0;
    void OnFrame() override {
        if (Input::PressBegan()) ++closes;
    }
};

class InputTest : public ::testing::Test {
  protected:
    // Places the box at r in screen coordinates. With anchor and pivot at {0, 0}, anchoredPosition
    // is the offset from the parent's min corner, so that corner is subtracted: a label at {100,
    // 100} in a button at {100, 100} gets {0, 0}. The parent's layout must be set before this
    // call, because its ScreenRect is read here once.
    Object* Box(const char* name, Rect r, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->layout.Anchor({0, 0});
        o->layout.pivot = {0, 0};
        o->layout.anchoredPosition = r.min;
        o->layout.size = {r.Width(), r.Height()};
        if (parent) o->layout.anchoredPosition = r.min - parent->ScreenRect().min;
        return o;
    }
    // The first frame handles the press and the second the release. A click comes with the
    // release, so after one frame the button would still be held and the count unchanged.
    void Tap(Vec2 p) {
        Input::InjectTouchBegin(0, p);
        Input::InjectTouchEnd(0, p);
        engine.Frame(kDt);
        engine.Frame(kDt);
    }
    Engine engine;
};

// Follows one finger through its phases, one per frame. GetTouch takes a position in the list of
// current touches, not a finger id: finger 3 is found at 0. An ended touch is still listed in the
// frame that reports it and gone in the next.
TEST_F(InputTest, TouchPhasesAndHeldTouchesAreNotNewOnes) {
    auto* c = Object::Create("Message")->AddComponent<CloseOnTap>();
    Input::InjectTouchBegin(3, {10, 10});
    engine.Frame(kDt);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(c->closes, 1);
    // Held from before: stationary, then moved; neither counts as a new touch.
    engine.Frame(kDt);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouchMove(3, {20, 10});
    engine.Frame(kDt);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position of the frame before: 20 - 10 = 10 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 0}));
    EXPECT_EQ(c->closes, 1);
    Input::InjectTouchEnd(3, {20, 10});
    engine.Frame(kDt);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Frame(kDt);
    EXPECT_EQ(Input::TouchCount(), 0);

    // A press and release queued together are seen in two frames.
    Input::InjectMouseDown({5, 5});
    Input::InjectMouseUp({5, 5});
    engine.Frame(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // PressBegan answers to the mouse as well, so the count rises from 1 to 2 with the press and
    // stays there on release.
    EXPECT_EQ(c->closes, 2);
    engine.Frame(kDt);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(c->closes, 2);

    // Keys are split like the mouse button: down in one frame, up in the next, although both were
    // queued beforehand.
    Input::InjectKeyDown(Key::Right);
    Input::InjectKeyUp(Key::Right);
    engine.Frame(kDt);
    EXPECT_TRUE(Input::GetKeyDown(Key::Right));
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
    engine.Frame(kDt);
    EXPECT_FALSE(Input::GetKeyDown(Key::Right));
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
}

// All boxes here cover {200, 150}, so the click count tells which of them took the press there.
TEST_F(InputTest, PressGoesToTheTopmostRaycastTarget) {
    Object* button = Box("Button", {{100, 100}, {300, 200}});
    button->AddComponent<Image>();
    auto* b = button->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener("OpenShopMenu", [&] { ++clicks; });
    Object* label = Box("Label", {{100, 100}, {300, 200}}, button);
    label->AddComponent<Text>()->text = "Shop";  // a child graphic passes the press up

    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    // A panel drawn over the button takes the touch.
    Object* panel = Box("Panel", {{0, 0}, {720, 1280}});
    panel->AddComponent<Image>();
    EXPECT_EQ(Input::RaycastTarget({200, 150}), panel);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    // Unless it does not take input.
    panel->GetComponent<Image>()->raycastTarget = false;
    // The label is hit rather than the button because a child is drawn after its parent.
    EXPECT_EQ(Input::RaycastTarget({200, 150}), label);
    Tap({200, 150});
    EXPECT_EQ(clicks, 2);
    // Moving the button above the panel in drawing order wins again.
    panel->GetComponent<Image>()->raycastTarget = true;
    // The label moves with its parent, so both now lie above the panel.
    button->SetAsLastSibling();
    Tap({200, 150});
    EXPECT_EQ(clicks, 3);
    // Not interactable: the press is taken but does nothing.
    b->interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 3);
    // Panel, button and label. A button that is not interactable still counts as a hit.
    EXPECT_EQ(Input::RaycastAll({200, 150}).size(), 3u);
}

TEST_F(InputTest, ReleaseOutsideOrDragCancelsTheClick) {
    Object* button = Box("Button", {{100, 100}, {300, 200}});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener("Go", [&] { ++clicks; });
    Input::InjectTouchBegin(0, {150, 150});
    engine.Frame(kDt);
    EXPECT_TRUE(button->GetComponent<Button>()->IsPressed());
    // The button ends at {300, 200}, so this release is outside it.
    Input::InjectTouchEnd(0, {500, 500});
    engine.Frame(kDt);
    EXPECT_FALSE(button->GetComponent<Button>()->IsPressed());
    EXPECT_EQ(clicks, 0);

    // In a scroll view, a drag moves the content and the button under the finger is not clicked.
    Object* view = Box("Scenery", {{0, 0}, {720, 1280}});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->vertical = false;
    Object* content = Object::Create("Content", view);
    // The content hangs from the middle of the view's left edge. It is as high as the view and
    // three times as wide (2160 / 720), which leaves 1440 to scroll.
    content->layout.Anchor({0, 0.5f});
    content->layout.pivot = {0, 0.5f};
    content->layout.size = {2160, 1280};
    scroll->content = content;
    // Under the content the button is drawn over the view's image, which was created later and
    // would otherwise cover it.
    button->SetParent(content);
    button->layout.anchoredPosition = {100, 100};  // same place on screen
    ASSERT_EQ(Input::RaycastTarget({150, 150}), button);

    Input::InjectTouchBegin(0, {150, 150});
    engine.Frame(kDt);
    Input::InjectTouchMove(0, {130, 150});
    engine.Frame(kDt);
    Input::InjectTouchMove(0, {100, 150});
    engine.Frame(kDt);
    EXPECT_TRUE(scroll->IsDragging());
    // The finger went from 150 by way of 130 to 100, and the content followed the whole distance.
    EXPECT_FLOAT_EQ(content->layout.anchoredPosition.x, -50);
    Input::InjectTouchEnd(0, {100, 150});
    engine.Frame(kDt);
    // The release is still over the button, which moved with the content and now spans x 50 to
    // 250. It is the drag that cancels the click here, not a release outside.
    EXPECT_EQ(clicks, 0);
    // It glides on after release, slowing down, and StopMovement freezes it.
    float afterRelease = content->layout.anchoredPosition.x;
    engine.Frame(kDt);
    EXPECT_LT(content->layout.anchoredPosition.x, afterRelease);
    scroll->StopMovement();
    float stopped = content->layout.anchoredPosition.x;
    engine.Frame(kDt);
    EXPECT_FLOAT_EQ(content->layout.anchoredPosition.x, stopped);
    // Dragging past the left edge is clamped: the content keeps covering the viewport.
    Input::InjectTouchBegin(0, {300, 600});
    engine.Frame(kDt);
    Input::InjectTouchMove(0, {700, 600});
    engine.Frame(kDt);
    // The finger went 400 to the right, further than the content had been moved left, so x stops
    // at 0, where both left edges meet.
    EXPECT_FLOAT_EQ(content->layout.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(content->layout.anchoredPosition.y, 0);  // vertical is off
    Input::InjectTouchEnd(0, {700, 600});
    engine.Frame(kDt);
}

// The item spans x 300 to 500 but the mask ends at 360: 320 is inside both, 400 is in the item
// alone. The viewport has no graphic, so nothing is hit there.
TEST_F(InputTest, MaskClipsHitTesting) {
    Object* viewport = Box("Viewport", {{0, 0}, {360, 640}});
    viewport->AddComponent<RectMask>();
    Object* item = Box("Item", {{300, 0}, {500, 100}}, viewport);
    item->AddComponent<Image>();
    EXPECT_EQ(Input::RaycastTarget({320, 50}), item);
    EXPECT_EQ(Input::RaycastTarget({400, 50}), nullptr);
}

TEST_F(InputTest, ToggleSliderAndEditableText) {
    Object* t = Box("Toggle", {{0, 0}, {100, 100}});
    t->AddComponent<Image>();
    auto* toggle = t->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener("OpenCatMenu", [&](bool on) { seen.push_back(on); });
    // Fixes the starting state without calling the listener, so the first tap turns the toggle on
    // and the list starts with true.
    toggle->SetIsOnWithoutNotify(false);
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(toggle->ListenerLabels(), std::vector<std::string>{"OpenCatMenu"});

    Object* s = Box("Slider", {{0, 200}, {400, 240}});
    s->AddComponent<Image>();
    auto* slider = s->AddComponent<Slider>();
    slider->maxValue = 100;
    Tap({100, 220});
    // The tap is at 100 of a width of 400, a quarter of the range up to 100.
    EXPECT_FLOAT_EQ(slider->value(), 25);
    slider->SetValue(500);
    EXPECT_FLOAT_EQ(slider->value(), 100);

    Object* f = Box("Code", {{0, 400}, {400, 480}});
    f->AddComponent<Image>();
    auto* field = f->AddComponent<EditableText>();
    Object* shown = Object::Create("Text", f);
    field->textComponent = shown->AddComponent<Text>();
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener("CheckCode", [&](std::string v) { ended.push_back(v); });
    Input::InjectText("ignored");  // nothing focused
    Tap({100, 440});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(Input::FocusedField(), field);
    Input::InjectText("GATÕ");
    engine.Frame(kDt);
    // Backspace must act before the text queued after it: GATÕ becomes GAT, then GATOS123, then
    // the limit cuts it. Õ is two bytes in UTF-8, yet one key press removes it whole.
    Input::InjectKeyDown(Key::Backspace);
    Input::InjectText("OS123");
    engine.Frame(kDt);
    EXPECT_EQ(field->text(), "GATOS1");  // Õ removed, then cut at six characters
    EXPECT_EQ(shown->GetComponent<Text>()->text, "GATOS1");
    // Typing alone does not report an end of edit; losing the focus does.
    EXPECT_TRUE(ended.empty());
    Tap({600, 1000});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"GATOS1"});

    // What the driver's tree shows of each.
    EXPECT_EQ(WidgetKind(*t), "Toggle");
    EXPECT_EQ(WidgetKind(*shown), "Text");
    EXPECT_EQ(WidgetKind(*Object::Create("Empty")), "");
    EXPECT_EQ(ListenerLabels(*f), std::vector<std::string>{"CheckCode"});
    // TextOf returns a pointer that is null for an object without text, such as the slider below,
    // so it is checked before it is read.
    ASSERT_NE(TextOf(*f), nullptr);
    EXPECT_EQ(*TextOf(*f), "GATOS1");
    EXPECT_EQ(TextOf(*s), nullptr);
}

}  // namespace
