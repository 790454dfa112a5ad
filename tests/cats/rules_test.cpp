/*
 * Checks three rules about cats: when cats owned and quests done make a new cat due, when the
 * golden cat is due, and which standing position a cat gets. The first two depend on their
 * arguments alone. The position functions read a dictionary of cats, filled here by CatsOn, and
 * the free draw also uses the shared random source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "cats/cat_gold.h"
#include "cats/free_position.h"
#include "core/player_data_component.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Ids count up from 0 in list order, so a position may be repeated to put several cats on it.
Dictionary<int, PlayerCatPtr> CatsOn(std::initializer_list<int> positions) {
    Dictionary<int, PlayerCatPtr> cats;
    int id = 0;
    for (int p : positions) {
        cats.Add(id, std::make_shared<PlayerCat>(id, 0, p, "Mina", false, false, false, false,
                                                 false, 0, 0, 0, 0));
        ++id;
    }
    return cats;
}

// A threshold counts as reached when it is met exactly. It is 5 quests with one cat and 20 with
// two, then doubles with each cat up to 640 with seven. So 45 quests are enough for 2 or 3 cats
// but not for 4.
TEST(NewCatRule, ThresholdsByCatsOwned) {
    struct Case {
        int cats;
        double quests;
        bool due;
    } cases[] = {
        {0, 0, false},   {1, 4.99, false}, {1, 5, true},   {2, 19, false},
        {2, 20, true},   {3, 39, false},   {3, 40, true},  {4, 80, true},
        {5, 159, false}, {5, 160, true},   {6, 320, true}, {7, 639, false},
        {7, 640, true},  {2, 45, true},    {3, 45, true},  {4, 45, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gatolar::PlayerData::NewCatDue(c.cats, c.quests), c.due)
            << c.cats << " cats, " << c.quests << " quests";
}

// Whole days are dropped and the rest must be at least 5 hours: 29 h leaves 5 and is due, 48 h
// leaves 0 and is not.
TEST(GoldenCat, DueByTheHoursOfTheDaySinceLastTaken) {
    // Takes fractions of an hour; 59 / 60.0 below is a floating-point division, as 59 / 60 would
    // give 0.
    const auto H = [](double h) { return eng::TimeSpan::FromSeconds(h * 3600); };
    struct Case {
        eng::TimeSpan passed;
        bool due;
    } cases[] = {
        {H(4 + 59 / 60.0), false},
        {H(5), true},
        {H(23.99), true},
        {H(24), false},
        {H(28.9), false},
        {H(29), true},
        {H(48), false},
        {H(53), true},
        {H(-6), false},
        {H(0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatGold::Due(c.passed), c.due) << c.passed.TotalHours() << " h";
}

TEST(FreePosition, EveryFreePositionDrawnAndNoHeldOne) {
    eng::Random::SeedShared(7);
    const auto cats = CatsOn({0, 2, 5, 30});  // 30 lies outside the group and holds nothing
    std::set<int> drawn;
    // With three free positions, 400 draws make it practically certain that each one turns up.
    for (int i = 0; i < 400; ++i) {
        auto p = DrawFreePosition(cats, 6, "test");
        ASSERT_TRUE(p.has_value());
        drawn.insert(*p);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 3, 4}));
    EXPECT_EQ(CatsOnPosition(cats, 0), 1);
}

TEST(FreePosition, NoneFreeEndsTheSearch) {
    const auto full = CatsOn({0, 1, 2, 0, 2, 1, 1});  // position 0 and 2 hold two cats, 1 three
    {
        // This capture ends with its block, so the line count at the end covers only the
        // PositionForCat calls.
        eng::LogCapture log;
        EXPECT_FALSE(DrawFreePosition(full, 3, "CatGold").has_value());
        EXPECT_TRUE(log.Contains("CatGold: no free standing position among 3"));
    }
    eng::LogCapture log;
    EXPECT_EQ(PositionForCat(full, 3, "AddCatHelper"), 0);  // lowest of the fewest-held ones
    EXPECT_EQ(PositionForCat(CatsOn({0, 1, 1, 2}), 3, "x"), 0);
    // Position 0 holds two cats, 1 and 2 hold one each, and the lower of those is taken.
    EXPECT_EQ(PositionForCat(CatsOn({0, 0, 1, 2}), 3, "x"), 1);
    EXPECT_EQ(PositionForCat(CatsOn({}), 0, "x"), 0);  // a group without positions
    // Each of the four calls finds nothing free and logs one line, the group without positions
    // included.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
