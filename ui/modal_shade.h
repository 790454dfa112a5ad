#pragma once
// The dimmer of a card that is its own panel (a message pop-up, ui/sheet.h): the card's own
// picture is what its screen colours, so the dimmer cannot be a child of it (it would be drawn
// over the card). It is the card's previous sibling instead, a full-screen shade that takes every
// press meant for what lies beneath, and this component on the card shows it while the card is
// active and fades it in as the sheets' dimmers do.
#include "platform/handle.h"
#include "platform/object.h"

namespace ui {

class ModalShade : public eng::ComponentOf<ModalShade> {
  public:
    eng::Ref<eng::Object> shade;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void VisitRefs(eng::RefVisitor& v) override { v(shade); }

  private:
    float shown_ = 0;  // seconds since the card opened
};

// Puts `o` last among its siblings, so that it is drawn above them; a card with a dimmer takes
// the dimmer along, just beneath it, for a screen that reorders its layers while a message is
// open.
void BringToFront(eng::Object* o);

}  // namespace ui
