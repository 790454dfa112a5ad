/*
 * Checks the reward for forging a card at two levels. ForDraws takes both draws as arguments, so
 * the edges of each band can be hit exactly. For takes a card and a random source, so its odds are
 * measured over many calls from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "cards/catalogue/forge_reward.h"

namespace {

TEST(ForgeReward, AmountsAtTheEdgesOfTheTable) {
    struct Case {
        float r, p;
        ForgeReward reward;
    };
    const Case cases[] = {
        {50, 0, {ForgeReward::COINS, 100}},     {50, 0.5f, {ForgeReward::COINS, 100}},
        {50, 0.51f, {ForgeReward::COINS, 70}},  {50, 3, {ForgeReward::COINS, 70}},
        {50, 3.01f, {ForgeReward::COINS, 50}},  {50, 8, {ForgeReward::COINS, 50}},
        {50, 8.01f, {ForgeReward::COINS, 30}},  {50, 12, {ForgeReward::COINS, 30}},
        {50, 12.1f, {ForgeReward::COINS, 20}},  {50, 20, {ForgeReward::COINS, 20}},
        {50, 20.1f, {ForgeReward::COINS, 10}},  {50, 100, {ForgeReward::COINS, 10}},
        {0.5f, 0, {ForgeReward::RUBIES, 20}},   {0, 100, {ForgeReward::RUBIES, 20}},
        {0.51f, 100, {ForgeReward::COINS, 10}},
    };
    for (const Case& c : cases) {
        const ForgeReward got = ForgeReward::ForDraws(c.r, c.p);
        EXPECT_EQ(got, c.reward) << "R " << c.r << " P " << c.p << ": " << got.currency << " "
                                 << got.reward;
    }
}

TEST(ForgeReward, LegendaryCardsAlwaysPayFiftyRubies) {
    eng::Random random(3);
    CardsClass legendary("Gatódia", 164, "165", 5, 99, {});
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ForgeReward::For(legendary, random), (ForgeReward{ForgeReward::RUBIES, 50}));
}

TEST(ForgeReward, ChancesOfAnOrdinaryCard) {
    eng::Random random(1230);
    constexpr int kForges = 400000;
    // The lowest and the highest rarity below legendary must follow the same table.
    for (int rarity : {1, 4}) {
        CardsClass card("Marujo", 2, "003", rarity, 1, {});
        std::map<std::pair<int, int>, int> counts;
        for (int i = 0; i < kForges; ++i) {
            const ForgeReward r = ForgeReward::For(card, random);
            ++counts[{r.currency, r.reward}];
        }
        // The ruby draw comes first and wins over whatever the amount draw gave.
        const double coins = 0.995;
        // Each coin chance is the width of its P band times the 0.995 left by the ruby draw. For
        // 70 coins the band runs from 0.5 to 3, so 0.025 * 0.995 * 400000 gives 9950 expected
        // forges.
        const std::pair<std::pair<int, int>, double> table[] = {
            {{ForgeReward::RUBIES, 20}, 0.005},        {{ForgeReward::COINS, 100}, 0.005 * coins},
            {{ForgeReward::COINS, 70}, 0.025 * coins}, {{ForgeReward::COINS, 50}, 0.05 * coins},
            {{ForgeReward::COINS, 30}, 0.04 * coins},  {{ForgeReward::COINS, 20}, 0.08 * coins},
            {{ForgeReward::COINS, 10}, 0.80 * coins},
        };
        int seen = 0;
        // For rubies 2000 are expected with a deviation of about 44.6, so the count may be off by
        // about 223. A reward that never came up reads as 0 from the map and fails the check.
        for (const auto& [reward, chance] : table) {
            // Five standard deviations: a threshold moved by a tenth of its band falls outside.
            EXPECT_NEAR(counts[reward], kForges * chance,
                        5 * std::sqrt(kForges * chance * (1 - chance)))
                << reward.first << " " << reward.second;
            seen += counts[reward];
        }
        // The map may hold rewards that the table lacks; they would make this sum fall short.
        EXPECT_EQ(seen, kForges) << "a reward outside the table";
    }
}

}  // namespace
