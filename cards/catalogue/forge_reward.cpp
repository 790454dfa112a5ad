/*
 * Turns a forged card into a currency and an amount, fixed for a legendary card and decided by two
 * random draws for the others.
 */
#include "cards/catalogue/forge_reward.h"

ForgeReward ForgeReward::For(const CardsClass& card, eng::Random& random) {
    if (card.IsLegendary()) return {RUBIES, 50};
    const float r = random.NextFloat(0, 100);
    const float p = random.NextFloat(0, 100);
    return ForDraws(r, p);
}

ForgeReward ForgeReward::ForDraws(float r, float p) {
    int coins = 10;
    // The limits are cumulative and tested in rising order: a P of 2 fails 0.5, passes 3 and gives
    // 70.
    if (p <= 0.5f)
        coins = 100;
    else if (p <= 3)
        coins = 70;
    else if (p <= 8)
        coins = 50;
    else if (p <= 12)
        coins = 30;
    else if (p <= 20)
        coins = 20;
    if (r <= 0.5f) return {RUBIES, 20};
    return {COINS, coins};
}
