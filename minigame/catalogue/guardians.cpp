/*
 * Holds the guardian table and the duel's rules as functions without state, so the same arguments
 * give the same answer. The caller keeps the current strikes and passes them in.
 */
#include "minigame/catalogue/guardians.h"

namespace duel {

namespace {

// Rows must stay in id order, because GuardianOf reads house 12 at index 11.
constexpr Guardian kGuardians[kHouses] = {
    {1, "aries", 3, 1, "CARD_ARIES"},
    {2, "taurus", 3, 1, "CARD_TAURUS"},
    {3, "gemini", 3, 1, "CARD_GEMINI"},
    {4, "cancer", 4, 2, "CARD_CANCER"},
    {5, "leo", 4, 2, "CARD_LEO"},
    {6, "virgo", 4, 2, "CARD_VIRGO"},
    {7, "libra", 5, 3, "CARD_LIBRA"},
    {8, "scorpio", 5, 3, "CARD_SCORPIO"},
    {9, "sagitarius", 6, 4, "CARD_SAGITTARIUS"},
    {10, "aquarius", 6, 4, "CARD_AQUARIUS"},
    {11, "capricorn", 7, 5, "CARD_CAPRICORN"},
    {12, "pisces", 7, 5, "CARD_PISCES"},
};

}  // namespace

const Guardian& GuardianOf(int id) {
    if (id < 2 || id > kHouses) return kGuardians[0];
    return kGuardians[id - 1];
}

int NextInCycle(int last) {
    // Low gives medium, medium gives high, and high gives low; kNoAttack also starts at low.
    return last >= kHigh || last < kLow ? kLow : last + 1;
}

float ReactionWindow(int difficulty) {
    if (difficulty <= 2) return 2.5f;
    if (difficulty == 3) return 2.0f;
    if (difficulty == 4) return 1.5f;
    return 1.2f;
}

bool StrikesInCycle(int difficulty) {
    return difficulty <= 2;
}

Clash Resolve(int playerAtk, int enemyAtk) {
    // Tested first because kNoAttack is 0: the sum below would give 1, and no answer would beat a
    // low strike.
    if (playerAtk == kNoAttack) return Clash::PlayerHit;
    if (playerAtk == enemyAtk) return Clash::NoHit;
    // Each height beats the one just above it, and high wraps round to beat low.
    const int beaten = playerAtk == kHigh ? kLow : playerAtk + 1;
    // A player's low (1) beats 2, so against a high strike (3) the player is hit.
    return enemyAtk == beaten ? Clash::GuardianHit : Clash::PlayerHit;
}

}  // namespace duel
