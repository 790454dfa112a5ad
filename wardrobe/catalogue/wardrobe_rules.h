#pragma once
// The wardrobe's rules on the player state: which owned list a slot shows, which cat the arrows
// land on, putting an item on or taking it off, renaming. Pure, so they are tested without a
// screen; the wardrobe screen draws what they leave behind.
#include <string>
#include <vector>

#include "core/player_cat.h"
#include "core/player_roupa_class.h"
#include "core/player_state.h"

namespace wardrobe_rules {

// The owned clothes of a slot: 2 bodies, 3 faces, 4 tails, and the hats for 1 or any other value.
std::vector<PlayerRoupaClass>& OwnedList(PlayerState& player, int category);

// The cat the wardrobe shows when asked for cat i of n, and which arrows it shows then.
struct CatChoice {
    int index = 0;
    bool leftArrow = true;
    bool rightArrow = true;
};
CatChoice ChooseCat(int i, int n);

// A slot's worn flag and item id on a cat (any value but 2, 3 or 4 is the hat).
bool& WornFlag(PlayerCat& cat, int category);
int& WornId(PlayerCat& cat, int category);
bool Wears(const PlayerCat& cat, int category, int roupaId);

// Puts the item on the cat, replacing what the slot held, or takes it off when the cat wears just
// that item. The slot's id keeps the item touched last either way. True when it is now worn.
bool TrocarRoupa(PlayerCat& cat, const PlayerRoupaClass& roupa);

// The typed name, as typed: no limit, no trimming.
void ChangeName(PlayerCat& cat, std::string name);

}  // namespace wardrobe_rules
