/*
 * Builds a one-canvas scene in code and gives it a control component that answers its buttons.
 * BuildDemoScene hands the component references to the widgets it changes later and binds each
 * button to one of its methods, so the handlers share those references, two counters and the open
 * flag. Opening and closing each start a tween whose completion writes the final status text,
 * while the seconds come from a coroutine that runs until it is stopped by name.
 */
#include "demo_scene.h"

#include "platform/log.h"
#include "platform/tween.h"
#include "ui/ui_parts.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using ui::kBackground;
using ui::kPrimary;
using ui::kSecondary;
using ui::kSheet;

// The demo keeps the plain look it had before the game's own: square buttons, texts that never
// shrink.
eng::Text* AddText(Object* parent, const char* name, const char* text, Vec2 anchor, Vec2 position,
                   Vec2 size, int fontSize = 30) {
    eng::Text* t = ui::AddLabel(parent, name, text, anchor, position, size, fontSize);
    t->shrinkToFit = false;
    return t;
}

// A filled button with its label as a child "Label".
eng::Button* AddButton(Object* parent, const char* name, const char* label, Color color,
                       Vec2 anchor, Vec2 position, Vec2 size, eng::Text** labelOut = nullptr) {
    Object* o = ui::Place(parent, name, anchor, position, size);
    o->AddComponent<eng::Image>()->color = color;
    auto* button = o->AddComponent<eng::Button>();
    eng::Text* text = AddText(o, "Label", label, {0.5f, 0.5f}, {0, 0}, size);
    text->color = kSheet;
    text->bold = true;
    if (labelOut) *labelOut = text;
    return button;
}

}  // namespace

void DemoControl::OnStart() {
    // The name given here is the handle StopTicker passes to StopSequence, so the two strings must
    // match.
    StartSequence("Tick", Tick());
}

eng::Sequence DemoControl::Tick() {
    while (true) {
        // The wait comes before the count, so "Seconds: 0" from the builder stays up for the first
        // second.
        co_await eng::Wait(1);
        ++secondsShown;
        if (ticker) ticker->text = "Seconds: " + std::to_string(secondsShown);
    }
}

void DemoControl::RingBell() {
    ++ringCount;
    eng::Log::Info("Ring " + std::to_string(ringCount));
    if (rings) rings->text = "Rings: " + std::to_string(ringCount);
}

void DemoControl::TogglePanel() {
    // The flag flips when a slide starts, not when it ends, so a press in mid-slide reverses the
    // panel.
    if (panelOpen) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

void DemoControl::OpenPanel() {
    if (!panel) return;
    panelOpen = true;
    // A close still under way would keep pulling the panel down, and its completion would
    // deactivate it.
    eng::Tween::KillAll(*panel);
    // Each opening starts from the hidden position, even if a close was cut short halfway.
    panel->layout.anchoredPosition.y = kPanelHiddenY;
    panel->SetActive(true);
    status->text = "Panel opening";
    toggleLabel->text = "Close panel";
    // The completion runs later, when the component may be gone, so it holds a Ref and tests it
    // before use.
    eng::Ref<DemoControl> self(this);
    eng::Tween::MoveAnchoredY(*panel, 0, kPanelSlideSeconds).OnComplete([self] {
        if (self) self->status->text = "Panel open";
    });
}

void DemoControl::ClosePanel() {
    if (!panel) return;
    panelOpen = false;
    eng::Tween::KillAll(*panel);
    status->text = "Panel closing";
    toggleLabel->text = "Open panel";
    eng::Ref<DemoControl> self(this);
    eng::Tween::MoveAnchoredY(*panel, kPanelHiddenY, kPanelSlideSeconds).OnComplete([self] {
        if (!self) return;
        // Deactivated only once the slide is over, so the panel stays visible on its way down.
        self->panel->SetActive(false);
        self->status->text = "Panel closed";
    });
}

void DemoControl::StopTicker() {
    StopSequence("Tick");
    if (ticker) ticker->text = "Stopped at " + std::to_string(secondsShown);
}

void BuildDemoScene(eng::Scene&) {
    Object* canvas = Object::Create("Canvas");
    canvas->layout.Stretch();
    ui::AddImage(canvas, "", kBackground, false);
    auto* control = canvas->AddComponent<DemoControl>();

    const Vec2 top{0.5f, 1.0f}, middle{0.5f, 0.5f}, bottom{0.5f, 0.0f};
    eng::Text* title = AddText(canvas, "Title", "Gatolar", top, {0, -120}, {600, 100}, 44);
    title->bold = true;
    title->color = kPrimary;  // ink would vanish on the dark background
    control->ticker = AddText(canvas, "Ticker", "Seconds: 0", top, {0, -240}, {600, 60});
    control->ticker->color = kSheet;

    // The listener's name also serves lookup: the tests reach buttons by paths such as
    // !TogglePanel.
    AddButton(canvas, "Bell", "Ring the bell", kSecondary, middle, {0, 0}, {360, 120})
        ->onClick.AddListener("RingBell", control, &DemoControl::RingBell);
    control->rings = AddText(canvas, "Rings", "Rings: 0", middle, {0, -140}, {600, 60});
    control->rings->color = kSheet;

    control->status = AddText(canvas, "Status", "Panel closed", bottom, {0, 280}, {600, 60});
    control->status->color = kSheet;
    // AddButton writes the label through a plain Text pointer, while the component's field is a
    // Ref, hence this local.
    eng::Text* toggleLabel = nullptr;
    AddButton(canvas, "ToggleButton", "Open panel", kPrimary, bottom, {0, 160}, {360, 120},
              &toggleLabel)
        ->onClick.AddListener("TogglePanel", control, &DemoControl::TogglePanel);
    control->toggleLabel = toggleLabel;

    // Drawn last, so while it is open it lies over the bell and takes the touches meant for it.
    Object* panel = ui::Place(canvas, "Panel", middle, {0, DemoControl::kPanelHiddenY}, {600, 640});
    panel->AddComponent<eng::Image>()->color = kSheet;
    AddText(panel, "PanelTitle", "Hello, cats!", top, {0, -70}, {560, 80}, 44)->bold = true;
    AddButton(panel, "StopButton", "Stop the clock", kSecondary, middle, {0, 130}, {360, 100})
        ->onClick.AddListener("StopTicker", control, &DemoControl::StopTicker);
    AddButton(panel, "CloseButton", "Close", kPrimary, middle, {0, -200}, {360, 100})
        ->onClick.AddListener("ClosePanel", control, &DemoControl::ClosePanel);
    // Agrees with panelOpen starting false and the status text "Panel closed".
    panel->SetActive(false);
    control->panel = panel;
}
