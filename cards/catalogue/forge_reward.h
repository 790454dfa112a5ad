#pragma once
// What forging a spare copy of a card pays.
#include "cards/catalogue/cards_class.h"
#include "platform/random.h"

struct ForgeReward {
    static constexpr int COINS = 1;
    static constexpr int RUBIES = 2;

    int currency = COINS;
    int reward = 0;

    // A legendary card always pays the same; an ordinary one draws R (the ruby chance) and then P
    // (the amount of coins) from 0 to 100.
    static ForgeReward For(const CardsClass& card, eng::Random& random);
    static ForgeReward ForDraws(float r, float p);
    bool operator==(const ForgeReward&) const = default;
};
