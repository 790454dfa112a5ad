#pragma once
// A headless game with the driver over it, the demo scene registered beside the game's own, and a
// small scene whose objects cover every PATH form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/clock.h"
#include "platform/driver/driver.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "scenes/registry.h"

namespace drivertest {

inline const eng::DateTime kStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);

// Writes down, each frame, what the game can read of the device: the first touch's phase, the
// mouse button's edges, the left arrow, the clock. Also the lifecycle events.
class Probe : public eng::ComponentOf<Probe> {
  public:
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    static std::vector<eng::DateTime>& Clock() {
        static std::vector<eng::DateTime> clock;
        return clock;
    }
    void OnFrame() override {
        Clock().push_back(eng::Clock::Device().Now());
        std::string s;
        if (eng::Input::TouchCount() > 0) {
            static const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
            s += std::string("touch:") + kPhases[static_cast<int>(eng::Input::GetTouch(0).phase)];
        }
        if (eng::Input::GetMouseButtonDown()) s += "mouse:down";
        if (eng::Input::GetMouseButtonUp()) s += "mouse:up";
        if (eng::Input::GetKeyDown(eng::Key::Left)) s += "left:down";
        if (!s.empty()) Seen().push_back(s);
    }
    void OnPause(bool paused) override { Seen().push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { Seen().push_back("quit"); }
};

inline eng::Object* Box(const char* name, eng::Object* parent, eng::Vec2 anchored,
                        eng::Vec2 size = {100, 100}) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->layout.Anchor({0, 0});
    o->layout.pivot = {0, 0};
    o->layout.anchoredPosition = anchored;
    o->layout.size = size;
    return o;
}

inline void Label(eng::Object* parent, const char* text) {
    eng::Object* o = eng::Object::Create("Label", parent);
    o->layout.Stretch();
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->raycastTarget = false;
}

// Root (#Top, Probe)
//   Row #Item (Image, Button "Pick")   Label "first"
//   Row #Item (Image)                  Label "second"
//   Hidden (inactive)                  Label "hidden"
//   Switch (Image, Toggle "SetMusic", not interactable)
//   "Name Field" (Image, EditableText)
// Other
//   Label "other"
inline void BuildPathScene(eng::Scene&) {
    eng::Object* root = eng::Object::Create("Root");
    root->layout.Stretch();
    root->SetTag("Top");
    root->AddComponent<Probe>();

    eng::Object* row = Box("Row", root, {0, 1000}, {720, 100});
    row->SetTag("Item");
    row->AddComponent<eng::Image>();
    row->AddComponent<eng::Button>()->onClick.AddListener("Pick", [] {});
    Label(row, "first");
    eng::Object* row2 = Box("Row", root, {0, 800}, {720, 100});
    row2->SetTag("Item");
    row2->AddComponent<eng::Image>();
    Label(row2, "second");
    eng::Object* hidden = Box("Hidden", root, {0, 600});
    Label(hidden, "hidden");
    hidden->SetActive(false);

    eng::Object* sw = Box("Switch", root, {10, 400}, {120, 60});
    sw->AddComponent<eng::Image>();
    auto* toggle = sw->AddComponent<eng::Toggle>();
    toggle->onValueChanged.AddListener("SetMusic", [](bool) {});
    toggle->interactable = false;

    eng::Object* field = Box("Name Field", root, {100, 200}, {400, 80});
    field->AddComponent<eng::Image>();
    field->AddComponent<eng::EditableText>();

    eng::Object* other = eng::Object::Create("Other");
    other->layout.Stretch();
    Label(other, "other");
}

inline constexpr const char* kPathScene = "DriverPaths";

inline eng::HeadlessOptions Options() {
    eng::HeadlessOptions o;
    o.clockStart = kStart;
    o.seed = 7;
    return o;
}

class DriverTest : public ::testing::Test {
  protected:
    DriverTest() {
        RegisterScenes();
        eng::Scenes::Register(kDemoScene, BuildDemoScene);
        eng::Scenes::Register(kPathScene, BuildPathScene);
        Probe::Seen().clear();
        Probe::Clock().clear();
    }

    void Load(const char* scene) { eng::Scenes::Load(scene); }

    // Runs the lines through the command interpreter; its output, line by line.
    std::vector<std::string> Run(const std::string& script, int* status = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        int s = driver.RunScript(in, out);
        if (status) *status = s;
        std::vector<std::string> lines;
        std::istringstream read(out.str());
        for (std::string line; std::getline(read, line);) lines.push_back(line);
        return lines;
    }

    eng::HeadlessBackend backend{Options()};
    eng::Driver driver{backend};
};

}  // namespace drivertest
