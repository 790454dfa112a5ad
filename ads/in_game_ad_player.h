#pragma once
// The frame loop side of the bundled SDK: ticks it each frame and draws the advertisement on
// screen, a full-screen house advertisement for the game's packs and cats, with its countdown
// and, once the countdown has run out, its close button. It lives on a kept root object so that
// an advertisement survives a scene load.
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class InGameAdsSdk;

class InGameAdPlayer : public eng::ComponentOf<InGameAdPlayer> {
  public:
    // The player of this SDK, made on first use.
    static void EnsureFor(InGameAdsSdk* sdk);
    // The SDK is going away: its player stops and leaves with it.
    static void Detach(InGameAdsSdk* sdk);

    InGameAdsSdk* sdk = nullptr;  // not owned: the installed SDK outlives every scene
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Text> countdown;
    eng::Ref<eng::Object> closeButton;

    void Close();
    void Click();

    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(panel);
        v(countdown);
        v(closeButton);
    }

  private:
    void BuildPanel();
};
