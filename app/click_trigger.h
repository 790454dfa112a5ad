#pragma once
// On the scenery: a press on it closes every open cat pop-up.
#include "platform/input.h"
#include "platform/object.h"

class ClickTrigger : public eng::ComponentOf<ClickTrigger> {
  public:
    unsigned PointerEvents() const override { return kPointerDown; }
    void OnPointerDown(const eng::PointerEvent&) override;
};
