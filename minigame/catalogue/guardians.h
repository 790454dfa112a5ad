#pragma once
// The fixed rules of the twelve-houses duel: the guardians in house order, how an easy guardian
// picks its next strike, how long the player has to answer, and who a clash hurts.
#include <string_view>

namespace duel {

struct Guardian {
    int id;
    // As the resource paths spell it ("sagitarius" with one t).
    std::string_view name;
    int health;
    int difficulty;
    // The localization key of the sign's name, as the card of that sign calls it.
    std::string_view nameKey;
};

inline constexpr int kHouses = 12;

// The guardian of a house, 1..12; any other number gets Aries.
const Guardian& GuardianOf(int id);

// Attack heights: 0 none chosen, 1 low, 2 medium, 3 high.
inline constexpr int kNoAttack = 0;
inline constexpr int kLow = 1;
inline constexpr int kMedium = 2;
inline constexpr int kHigh = 3;

// The strike after `last` for a guardian that climbs low, medium, high and starts over.
int NextInCycle(int last);
// Seconds the player has to answer a strike of a guardian of this difficulty.
float ReactionWindow(int difficulty);
// Whether a guardian of this difficulty strikes in the fixed cycle rather than at random.
bool StrikesInCycle(int difficulty);

enum class Clash { NoHit, PlayerHit, GuardianHit };
// Low beats medium, medium beats high, high beats low; equal heights cancel; no answer loses.
Clash Resolve(int playerAtk, int enemyAtk);

}  // namespace duel
