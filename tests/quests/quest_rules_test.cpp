// The formulas and tables of the quest road, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "quests/catalogue/quest_rules.h"
#include "quests/catalogue/quests_dictionary.h"

using namespace quest_rules;

// The table pins both ends of the rule. Up to and including 5 the time stays 30; just above 5 it
// jumps to about 900 and climbs some 22.9 a quest (1028 at 10, 1944 at 50), then stays level from
// 150. 5.5 gives 914, a whole step of 23 below the 937 for 6, not half a step.
TEST(QuestCatalogue, DurationAndRewardFollowTheCount) {
    struct Case {
        double n;
        int time;
        int reward;
    };
    // NaN compares false with everything, so this case shows which branch catches an unordered
    // count: the short one, as for 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first element names the type of the list, which lets the later ones be bare braces.
    for (Case c : {Case{0, 30, 25},
                   {5, 30, 25},
                   {5.5, 914, 40},
                   {6, 937, 40},
                   {10, 1028, 40},
                   {50, 1944, 40},
                   {100, 3089, 40},
                   {149, 4210, 40},
                   {150, 4233, 40},
                   {10000, 4233, 40},
                   {1e300, 4233, 40},
                   {-3, 30, 25},
                   {nan, 30, 25}}) {
        EXPECT_EQ(CatalogueTime(c.n), c.time) << c.n;
        EXPECT_EQ(CatalogueReward(c.n), c.reward) << c.n;
    }
}

TEST(QuestCatalogue, RebuildHoldsEighteenRowsWithTheirGrades) {
    QuestsDictionary dic;
    dic.CreatDic(6);
    dic.CreatDic(50);  // a second build replaces the first, never adds to it
    ASSERT_EQ(QuestsDictionary::questList.size(), 18u);
    int perGrade[5] = {};
    int id = 0;
    for (const auto& [key, row] : QuestsDictionary::questList) {
        // Holds only if the rows come out in ascending order with no gap, from 0 to 17.
        EXPECT_EQ(key, id++);
        EXPECT_EQ(row.questId, key);
        EXPECT_EQ(row.questTime, 1944);
        EXPECT_EQ(row.questReward, 40);
        // These two stop the test instead of merely recording a failure, because the grade is the
        // index into perGrade just below and a value outside 0 to 4 would write past the array.
        ASSERT_GE(row.questDiff, 0);
        ASSERT_LE(row.questDiff, 4);
        ++perGrade[row.questDiff];
    }
    EXPECT_EQ(perGrade[0], 3);
    EXPECT_EQ(perGrade[1], 4);
    EXPECT_EQ(perGrade[2], 5);
    EXPECT_EQ(perGrade[3], 5);
    EXPECT_EQ(perGrade[4], 1);
    EXPECT_EQ(QuestsDictionary::questList.at(1).questTitle, "Caçar pombas");
    EXPECT_EQ(QuestsDictionary::questList.at(17).questDescription,
              "Ser um gato não é uma tarefa fácil.");
    // The builder's own fields keep what the last build left in them: the final row, and the time
    // for 50 rather than for 6.
    EXPECT_EQ(dic.q1.questId, 17);
    EXPECT_EQ(dic.qTime, 1944);
}

// Unlike the catalogue, the long rule already holds at exactly 5 (414 against 30), and from 6 on
// it runs 500 below the catalogue: 437 against 937. Below 5 the time is 10 plus 5 for each whole
// quest, so 4.9 counts as 4 and gives 30, and -2 gives 0. Debug overrides the count, and a hugely
// negative count ends at the lowest int.
TEST(QuestDispatch, Duration) {
    struct Case {
        double n;
        bool debug;
        int time;
    };
    for (Case c : {Case{0, false, 10},
                   {1, false, 15},
                   {2, false, 20},
                   {3, false, 25},
                   {4, false, 30},
                   {4.9, false, 30},
                   {5, false, 414},
                   {6, false, 437},
                   {150, false, 3733},
                   {151, false, 3733},
                   {1e12, false, 3733},
                   {0, true, 0},
                   {200, true, 0},
                   {-2, false, 0},
                   {-1e300, false, -2147483648}}) {
        EXPECT_EQ(DispatchTime(c.n, c.debug), c.time) << c.n << (c.debug ? " debug" : "");
    }
}

// Below 5 both draws are ignored and the pay is 20 coins. From 5 on r2 decides first: up to 500
// means 5 rubies (currency 2) whatever r1 is. Above that r1 picks the coins: under 10 gives 30,
// under 30 gives 20, the rest 10.
TEST(QuestDispatch, PayFromTheTwoDraws) {
    struct Case {
        double n;
        int r1;
        int r2;
        Pay pay;
    };
    for (Case c : {Case{0, 0, 0, {20, 1}},
                   {4, 99, 999, {20, 1}},
                   {5, 0, 0, {5, 2}},
                   {5, 99, 500, {5, 2}},
                   {5, 0, 501, {30, 1}},
                   {5, 9, 999, {30, 1}},
                   {5, 10, 501, {20, 1}},
                   {5, 29, 700, {20, 1}},
                   {5, 30, 501, {10, 1}},
                   {80, 99, 999, {10, 1}}}) {
        EXPECT_EQ(DispatchPay(c.n, c.r1, c.r2), c.pay) << c.n << " " << c.r1 << " " << c.r2;
    }
    // The need for draws starts at the same count, 5, at which the pay begins to depend on them.
    EXPECT_FALSE(DispatchDraws(4.99));
    EXPECT_TRUE(DispatchDraws(5));
}

TEST(QuestDispatch, PayOddsOverEveryDraw) {
    // Every (r1, r2) pair once: rubies 501 in 1000; coins 30, 20, 10 in 10 %, 20 % and 70 %.
    int rubies = 0, c30 = 0, c20 = 0, c10 = 0;
    // Walking the whole grid instead of sampling makes the counts exact, so the test can't fail by
    // chance.
    for (int r1 = 0; r1 < 100; ++r1) {
        for (int r2 = 0; r2 < 1000; ++r2) {
            Pay p = DispatchPay(7, r1, r2);
            if (p.currency == 2)
                ++rubies;
            else if (p.reward == 30)
                ++c30;
            else if (p.reward == 20)
                ++c20;
            else if (p.reward == 10)
                ++c10;
        }
    }
    // r2 from 0 to 500 is 501 values, each met by 100 values of r1. The other 499 are shared out
    // by r1, and the four totals add up to 100000, so no pair pays anything else.
    EXPECT_EQ(rubies, 501 * 100);
    EXPECT_EQ(c30, 10 * 499);
    EXPECT_EQ(c20, 20 * 499);
    EXPECT_EQ(c10, 70 * 499);
}

// A row sits at (index - (count - 1) / 2) * width / count from the middle: for 640 and 4 rows, the
// first is at -1.5 * 160 = -240.
TEST(QuestPanel, RowsAreCentred) {
    struct Case {
        float width;
        int count;
        int index;
        float x;
    };
    for (Case c : {Case{900, 1, 0, 0},
                   {900, 3, 0, -300},
                   {900, 3, 1, 0},
                   {900, 3, 2, 300},
                   {600, 2, 0, -150},
                   {600, 2, 1, 150},
                   {640, 4, 0, -240},
                   {640, 4, 3, 240}}) {
        EXPECT_FLOAT_EQ(RowX(c.width, c.count, c.index), c.x)
            << c.width << " " << c.count << " " << c.index;
    }
}

TEST(QuestPanel, ShortcutCounter) {
    struct Case {
        double n;
        int count;
        bool adOn;
        bool complete;
        bool offers;
    };
    // The offer needs a count of at least 5, a counter that is a multiple of 5 (0 included), no
    // shortcut already on and an unfinished quest. The refused cases each break just one of these.
    for (Case c : {Case{5, 0, false, false, true},
                   {5, 5, false, false, true},
                   {4, 5, false, false, false},
                   {5, 4, false, false, false},
                   {5, 5, true, false, false},
                   {5, 5, false, true, false},
                   {100, 10, false, false, true},
                   {100, 1, false, false, false}}) {
        EXPECT_EQ(OffersShortcut(c.n, c.count, c.adOn, c.complete), c.offers)
            << c.n << " " << c.count << " " << c.adOn << " " << c.complete;
    }
    // Only 6 goes back to 1; 7 stays as it is, so this is neither a remainder nor a cap.
    for (auto [before, after] : {std::pair{0, 0}, {5, 5}, {6, 1}, {7, 7}})
        EXPECT_EQ(RestartAdCount(before), after) << before;
}

TEST(QuestTimer, Labels) {
    using eng::TimeSpan;
    struct ClockCase {
        double seconds;
        const char* text;
    };
    // Whole days are dropped: 90061 s is a day, an hour, a minute and a second, and shows
    // 01:01:01. Fractions are cut, and in a negative span each part carries its own sign.
    for (ClockCase c : {ClockCase{0, "00:00:00"},
                        {17.3, "00:00:17"},
                        {414, "00:06:54"},
                        {3733, "01:02:13"},
                        {90061, "01:01:01"},
                        {-65, "00:-01:-05"}}) {
        EXPECT_EQ(ClockLabel(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
    }
    struct SecondsCase {
        float seconds;
        const char* text;
    };
    // Here the value is rounded, not cut, and before the thousands are grouped, so 999.5 becomes
    // 1,000. Nothing carries into minutes: 59.6 shows 60. Short values are padded to two digits.
    for (SecondsCase c : {SecondsCase{0, "00"},
                          {0.4f, "00"},
                          {5, "05"},
                          {9.5f, "10"},
                          {59.6f, "60"},
                          {414, "414"},
                          {1234, "1,234"},
                          {999.5f, "1,000"},
                          {1234567, "1,234,567"}}) {
        EXPECT_EQ(SecondsLabel(c.seconds), c.text) << c.seconds;
    }
}
