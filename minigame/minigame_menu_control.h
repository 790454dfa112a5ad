#pragma once
// The minigame screen of the main scene: its list of minigames opens the panel MinigameFocus of
// the twelve-houses duel, whose play button leaves for the scene "12Casas". The player's state is
// saved on the way out: the duel reads the save file and writes it back with its coins, so
// anything not yet saved would be lost when "Game" reads the file again; if that save fails, the
// duel does not start.
#include "platform/object.h"

class MinigameMenuControl : public eng::ComponentOf<MinigameMenuControl> {
  public:
    eng::Ref<eng::Object> minigameFocus;

    void OpenMinigameFocus();
    void CloseMinigamefocus();
    void StartMinigame12casas();

    void VisitRefs(eng::RefVisitor& v) override { v(minigameFocus); }
};
