// The fixed rules of the duel: the house table, the easy guardians' cycle, the windows and who a
// clash hurts.
#include <gtest/gtest.h>

#include "minigame/catalogue/guardians.h"

namespace {

using duel::Clash;

// The rows pin ids, names, health and difficulty by hand, so a change to any guardian has to be
// made here too. Health and difficulty never fall from one row to the next.
TEST(Guardians, HousesInOrderWithHealthAndDifficulty) {
    struct Row {
        int id;
        const char* name;
        int health, difficulty;
    };
    const Row rows[] = {{1, "aries", 3, 1},     {2, "taurus", 3, 1},     {3, "gemini", 3, 1},
                        {4, "cancer", 4, 2},    {5, "leo", 4, 2},        {6, "virgo", 4, 2},
                        {7, "libra", 5, 3},     {8, "scorpio", 5, 3},    {9, "sagitarius", 6, 4},
                        {10, "aquarius", 6, 4}, {11, "capricorn", 7, 5}, {12, "pisces", 7, 5}};
    for (const Row& r : rows) {
        const duel::Guardian& g = duel::GuardianOf(r.id);
        EXPECT_EQ(g.id, r.id);
        EXPECT_EQ(g.name, r.name);
        EXPECT_EQ(g.health, r.health) << r.name;
        EXPECT_EQ(g.difficulty, r.difficulty) << r.name;
    }
    // Ids on both sides of 1 to 12 answer with the aries entry, so a caller with a bad id still
    // gets a usable guardian.
    for (int outside : {0, -3, 13, 99}) EXPECT_EQ(duel::GuardianOf(outside).name, "aries");
}

TEST(Guardians, WindowsShrinkWithDifficulty) {
    EXPECT_FLOAT_EQ(duel::ReactionWindow(1), 2.5f);
    EXPECT_FLOAT_EQ(duel::ReactionWindow(2), 2.5f);
    EXPECT_FLOAT_EQ(duel::ReactionWindow(3), 2.0f);
    EXPECT_FLOAT_EQ(duel::ReactionWindow(4), 1.5f);
    EXPECT_FLOAT_EQ(duel::ReactionWindow(5), 1.2f);
    // Difficulty 2 still follows the low, medium, high cycle and 3 no longer does.
    EXPECT_TRUE(duel::StrikesInCycle(2));
    EXPECT_FALSE(duel::StrikesInCycle(3));
    EXPECT_EQ(duel::NextInCycle(duel::kLow), duel::kMedium);
    EXPECT_EQ(duel::NextInCycle(duel::kMedium), duel::kHigh);
    EXPECT_EQ(duel::NextInCycle(duel::kHigh), duel::kLow);
}

TEST(Guardians, EveryClashOfTheTable) {
    // Rows: the player's answer (none, low, medium, high); columns: the strike (low, medium,
    // high).
    const Clash P = Clash::PlayerHit, G = Clash::GuardianHit, N = Clash::NoHit;
    // With an answer given, equal heights hurt nobody, and the guardian is hurt when its strike is
    // the one NextInCycle gives for the player's: low against medium, medium against high, high
    // against low. Giving no answer hurts the player every time.
    const Clash table[4][3] = {{P, P, P}, {N, G, P}, {P, N, G}, {G, P, N}};
    for (int player = 0; player <= 3; ++player)
        for (int strike = 1; strike <= 3; ++strike)
            EXPECT_EQ(duel::Resolve(player, strike), table[player][strike - 1])
                << "player " << player << " against " << strike;
}

}  // namespace
