/*
 * Works directly on the player state and cats passed in, and keeps no state of its own. The slot
 * functions share one numbering, in which the hat is the default case, so an unknown slot number
 * still yields a valid reference. FlagOf and IdOf choose the fields; the worn checks and the item
 * swap go through them.
 */
#include "wardrobe/catalogue/wardrobe_rules.h"

#include <utility>

namespace wardrobe_rules {

std::vector<PlayerRoupaClass>& OwnedList(PlayerState& player, int category) {
    switch (category) {
        case 2:
            return player.playerBodys;
        case 3:
            return player.playerFaces;
        case 4:
            return player.playerTails;
        default:
            return player.playerHats;
    }
}

// Clamps i into the list. With n = 3, asking for 3 gives index 2 without a right arrow, and -1
// gives index 0 without a left one. With n = 0 the second step makes i -1, which the last step
// lifts back to 0.
CatChoice ChooseCat(int i, int n) {
    CatChoice c;
    if (i <= 0) {
        c.leftArrow = false;
        i = 0;
    }
    if (i + 1 >= n) {
        c.rightArrow = false;
        i = n - 1;
    }
    if (n <= 1) c.leftArrow = c.rightArrow = false;
    // With no cat at all there is nothing to step to; the index stays on the first place.
    c.index = i < 0 ? 0 : i;
    return c;
}

namespace {

// The slot's flag and id of a cat, const or not as the cat is.
template <class Cat>
auto FlagOf(Cat& cat, int category) -> decltype(&cat.cHat) {
    switch (category) {
        case 2:
            return &cat.cBody;
        case 3:
            return &cat.cFace;
        case 4:
            return &cat.cTail;
        default:
            return &cat.cHat;
    }
}

template <class Cat>
auto IdOf(Cat& cat, int category) -> decltype(&cat.cHatId) {
    switch (category) {
        case 2:
            return &cat.cBodyId;
        case 3:
            return &cat.cFaceId;
        case 4:
            return &cat.cTailId;
        default:
            return &cat.cHatId;
    }
}

}  // namespace

bool& WornFlag(PlayerCat& cat, int category) {
    return *FlagOf(cat, category);
}

int& WornId(PlayerCat& cat, int category) {
    return *IdOf(cat, category);
}

bool Wears(const PlayerCat& cat, int category, int roupaId) {
    return *FlagOf(cat, category) && *IdOf(cat, category) == roupaId;
}

bool TrocarRoupa(PlayerCat& cat, const PlayerRoupaClass& roupa) {
    // Read before the id is overwritten, since afterwards the ids always match. A cat in hat 2
    // given hat 5 ends with id 5 worn; given 5 again, it keeps id 5 with the flag off.
    const bool wasWorn = Wears(cat, roupa.roupaCategory, roupa.roupaId);
    WornId(cat, roupa.roupaCategory) = roupa.roupaId;
    WornFlag(cat, roupa.roupaCategory) = !wasWorn;
    return !wasWorn;
}

void ChangeName(PlayerCat& cat, std::string name) {
    cat.catName = std::move(name);
}

}  // namespace wardrobe_rules
