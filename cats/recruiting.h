#pragma once
// The new-cat rule of the player component, applied every frame right after PlayerData's own
// frame: it sits beside PlayerData on the object "PlayerData" because recruiting needs the cat
// catalogue and the scenery, which are above the player state.
#include "platform/object.h"

class NewCatRule : public eng::ComponentOf<NewCatRule> {
  public:
    void OnFrame() override;
};
