#pragma once
// One clothing item the player owns.

class PlayerRoupaClass {
  public:
    int roupaId = 0;
    int roupaCategory = 0;  // 1 hat, 2 body, 3 face, 4 tail
    bool roupaBusy = false;

    PlayerRoupaClass() = default;
    PlayerRoupaClass(int roupaId_, int roupaCategory_, bool roupaBusy_)
        : roupaId(roupaId_), roupaCategory(roupaCategory_), roupaBusy(roupaBusy_) {}

    bool operator==(const PlayerRoupaClass&) const = default;
};
