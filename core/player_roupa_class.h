#pragma once
// One clothing item the player owns.

class PlayerRoupaClass {
  public:
    int roupaId = 0;
    int roupaCategory = 0;  // 1 hat, 2 body, 3 face, 4 tail
    bool roupaBusy = false;

    PlayerRoupaClass() = default;
    PlayerRoupaClass(int roupaId, int roupaCategory, bool roupaBusy)
        : roupaId(roupaId), roupaCategory(roupaCategory), roupaBusy(roupaBusy) {}

    bool operator==(const PlayerRoupaClass&) const = default;
};
