#pragma once
// The driver tests' demo scene, on the engine and the UI kit alone: a bell that counts its rings, a
// panel that a button opens and closes with a tween, and a clock kept by a timed sequence. It is
// not part of the game; the tests register it beside the game's scenes.
#include <string>

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/sequence.h"
#include "platform/widgets.h"

inline constexpr const char* kDemoScene = "Demo";

class DemoControl : public eng::ComponentOf<DemoControl> {
  public:
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Text> toggleLabel;
    eng::Ref<eng::Text> status;
    eng::Ref<eng::Text> rings;
    eng::Ref<eng::Text> ticker;
    int ringCount = 0;
    int secondsShown = 0;
    bool panelOpen = false;

    // Where the panel waits, below the screen, while it is closed.
    static constexpr float kPanelHiddenY = -1000.0f;
    static constexpr float kPanelSlideSeconds = 0.3f;

    void OnStart() override;
    void RingBell();
    void TogglePanel();
    void OpenPanel();
    void ClosePanel();
    void StopTicker();

    void VisitRefs(eng::RefVisitor& v) override {
        v(panel);
        v(toggleLabel);
        v(status);
        v(rings);
        v(ticker);
    }

  private:
    eng::Sequence Tick();
};

void BuildDemoScene(eng::Scene& scene);
