// The wardrobe's rules: which cat the arrows land on, dressing and undressing, renaming.
#include <gtest/gtest.h>

#include <string>

#include "wardrobe/catalogue/wardrobe_rules.h"

using namespace wardrobe_rules;

namespace {

// A cat with all flags false and all numbers 0. Since 0 is also a valid garment id, only the flags
// say that it is bare.
PlayerCat NewCat() {
    return PlayerCat(0, 0, 0, std::string("Mina"), false, false, false, false, false, 0, 0, 0, 0);
}

TEST(WardrobeRules, TheArrowsWithOneAndThreeCatsAndCatsOutOfRange) {
    struct Case {
        int i, n;
        int index;
        bool left, right;
    };
    // The index is held within 0 and n - 1, and is 0 when there are no cats. The left arrow shows
    // when the index is above 0, the right one when it is below n - 1. For 5 of 3 the index
    // becomes 2, with the left arrow alone.
    for (const Case& c : {Case{0, 1, 0, false, false},
                          {3, 1, 0, false, false},
                          {0, 3, 0, false, true},
                          {1, 3, 1, true, true},
                          {2, 3, 2, true, false},
                          {5, 3, 2, true, false},
                          {-1, 3, 0, false, true},
                          {0, 2, 0, false, true},
                          {1, 2, 1, true, false},
                          {0, 0, 0, false, false}}) {
        const CatChoice got = ChooseCat(c.i, c.n);
        EXPECT_EQ(got.index, c.index) << c.i << " of " << c.n;
        EXPECT_EQ(got.leftArrow, c.left) << c.i << " of " << c.n;
        EXPECT_EQ(got.rightArrow, c.right) << c.i << " of " << c.n;
    }
}

TEST(WardrobeRules, TheWornHatComesOffAndTheIdKeepsTheLastTouched) {
    PlayerCat cat = NewCat();
    // The result tells what happened: true when the garment went on, false when it came off. It
    // comes off only if its slot's flag is set and the id matches; otherwise it is put on.
    EXPECT_TRUE(TrocarRoupa(cat, {3, 1, false}));
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 3);
    // Another hat replaces it.
    EXPECT_TRUE(TrocarRoupa(cat, {5, 1, false}));
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 5);
    // The worn one taken off: the flag clears, the id stays.
    EXPECT_FALSE(TrocarRoupa(cat, {5, 1, false}));
    EXPECT_FALSE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 5);
    // Touching another hat while none is worn puts it on.
    EXPECT_TRUE(TrocarRoupa(cat, {2, 1, false}));
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 2);
    // The hat's id 5 left over on a bare head is not "wearing hat 5".
    cat.cHat = false;
    cat.cHatId = 5;
    EXPECT_TRUE(TrocarRoupa(cat, {5, 1, false}));
    EXPECT_TRUE(cat.cHat);
}

TEST(WardrobeRules, EachSlotHasItsOwnFlagAndIdAndOtherValuesAreHats) {
    PlayerCat cat = NewCat();
    TrocarRoupa(cat, {1, 2, false});
    // Face 0 has the same id the bare cat started with, so the flag is what shows that it was put
    // on.
    TrocarRoupa(cat, {0, 3, false});
    TrocarRoupa(cat, {4, 4, false});
    EXPECT_TRUE(cat.cBody && cat.cFace && cat.cTail);
    EXPECT_FALSE(cat.cHat);
    EXPECT_EQ(cat.cBodyId, 1);
    EXPECT_EQ(cat.cFaceId, 0);
    EXPECT_EQ(cat.cTailId, 4);
    // Category 9 belongs to no slot and falls through to the hat, which has been bare up to this
    // point.
    TrocarRoupa(cat, {6, 9, false});
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 6);
    // Taking off the face leaves the body and the tail on.
    TrocarRoupa(cat, {0, 3, false});
    EXPECT_FALSE(cat.cFace);
    EXPECT_TRUE(cat.cBody && cat.cTail && cat.cHat);
}

TEST(WardrobeRules, SlotsShowTheirOwnedLists) {
    PlayerState p;
    p.playerHats = {{1, 1, false}};
    p.playerBodys = {{2, 2, false}};
    p.playerFaces = {{3, 3, false}};
    p.playerTails = {{4, 4, false}};
    // Addresses are compared and not contents: the function has to hand back the player's own
    // list, not a copy. Categories 0 and 7 fall back to the hats, as in dressing.
    EXPECT_EQ(&OwnedList(p, 1), &p.playerHats);
    EXPECT_EQ(&OwnedList(p, 2), &p.playerBodys);
    EXPECT_EQ(&OwnedList(p, 3), &p.playerFaces);
    EXPECT_EQ(&OwnedList(p, 4), &p.playerTails);
    EXPECT_EQ(&OwnedList(p, 0), &p.playerHats);
    EXPECT_EQ(&OwnedList(p, 7), &p.playerHats);
}

TEST(WardrobeRules, ANameIsKeptAsTyped) {
    PlayerCat cat = NewCat();
    // Far longer than a name field would show, to prove that the rule sets no limit; the outer
    // spaces and the empty name below prove that it neither trims nor refuses.
    const std::string longName(5000, 'x');
    ChangeName(cat, longName);
    EXPECT_EQ(cat.catName, longName);
    ChangeName(cat, "  Ñoño 🐱 猫  ");
    EXPECT_EQ(cat.catName, "  Ñoño 🐱 猫  ");
    ChangeName(cat, "");
    EXPECT_EQ(cat.catName, "");
}

}  // namespace
