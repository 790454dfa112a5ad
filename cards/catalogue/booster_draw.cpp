/*
 * Draws the contents of a pack and adds the cards to the collection passed in. The constructor
 * sorts the cards of the player's groups into legendary and ordinary; DrawPack then calls DrawSlot
 * for each slot, which picks from a Pool of one of the two. The collection and the list of drawn
 * ids carry over from slot to slot, so slots must be drawn in order.
 */
#include "cards/catalogue/booster_draw.h"

#include <algorithm>

#include "cards/catalogue/cards_dictionary.h"

// Keeps pointers into cardsList, so that map must outlive this object.
BoosterDraw::BoosterDraw(const std::map<int, CardsClass>& cardsList,
                         const std::vector<int>& playerPacks) {
    for (const auto& [id, card] : cardsList) {
        if (std::find(playerPacks.begin(), playerPacks.end(), card.cardGroup) == playerPacks.end())
            continue;
        (card.IsLegendary() ? legendary_ : ordinary_).push_back(&card);
    }
}

std::vector<int> BoosterDraw::Pool(bool legendarySplit, bool unownedOnly,
                                   const Dictionary<int, int>& playerCards) const {
    std::vector<int> pool;
    for (const CardsClass* card : legendarySplit ? legendary_ : ordinary_)
        if (!unownedOnly || !playerCards.ContainsKey(card->cardID)) pool.push_back(card->cardID);
    return pool;
}

BoosterSlot BoosterDraw::DrawSlot(int kind, int slot, Dictionary<int, int>& playerCards,
                                  std::vector<int>& drawn, eng::Random& random) const {
    const bool gold = kind == GOLDBOOSTER;
    const float r = random.NextFloat(0, 100);
    const bool legendarySplit = r <= LEGENDARYCHANCE;
    std::vector<int> pool;
    // A gold pack tries cards not yet owned first, and falls back to owned ones of the same split
    // before it tries the other split.
    if (gold) pool = Pool(legendarySplit, true, playerCards);
    if (pool.empty()) pool = Pool(legendarySplit, false, playerCards);
    // The player's groups may hold no card of the split drawn (no legendary one, or legendary
    // ones only): the other split keeps the pack from being lost.
    if (pool.empty() && gold) pool = Pool(!legendarySplit, true, playerCards);
    if (pool.empty()) pool = Pool(!legendarySplit, false, playerCards);
    if (pool.empty()) return {};

    const int size = static_cast<int>(pool.size());
    int cardId = pool[random.NextInt(0, size)];
    // The repeat draw can end only because the pool is larger than a pack: some id is always still
    // undrawn. In a smaller pool repeats are allowed.
    if (size > CARDSPERPACK)
        while (std::find(drawn.begin(), drawn.end(), cardId) != drawn.end())
            cardId = pool[random.NextInt(0, size)];

    if (!gold && slot == PRIZESLOT) {
        const BoosterPrize prize = PrizeOf(random.NextFloat(0, 100));
        // The prize replaces the card picked above, which is neither recorded as drawn nor added
        // to the collection.
        if (prize != BoosterPrize::None) return {-1, prize};
    }
    drawn.push_back(cardId);
    // Counted at once, so the next slot of a gold pack no longer sees this card as unowned.
    if (int* copies = playerCards.Find(cardId))
        ++*copies;
    else
        playerCards.Add(cardId, 1);
    return {cardId, BoosterPrize::None};
}

std::vector<BoosterSlot> BoosterDraw::DrawPack(int kind, Dictionary<int, int>& playerCards,
                                               eng::Random& random) const {
    std::vector<BoosterSlot> slots;
    std::vector<int> drawn;
    for (int i = 0; i < CARDSPERPACK; ++i)
        slots.push_back(DrawSlot(kind, i, playerCards, drawn, random));
    return slots;
}

BoosterPrize BoosterDraw::PrizeOf(float p) {
    // The bounds are cumulative on a single roll, so they must be tested from the smallest up;
    // coins take what lies between BOOSTERPRIZECHANCE and PRIZECHANCE.
    if (p > PRIZECHANCE) return BoosterPrize::None;
    if (p <= RUBYPRIZECHANCE) return BoosterPrize::Ruby;
    if (p <= BOOSTERPRIZECHANCE) return BoosterPrize::Booster;
    return BoosterPrize::Coin;
}

// True only while every elemental card is owned and the Planet Cat is not; adding the card is left
// to the caller.
bool BoosterDraw::GrantsGatoPlaneta(const Dictionary<int, int>& playerCards) {
    for (int id : CardsDictionary::ELEMENTALIDS)
        if (!playerCards.ContainsKey(id)) return false;
    return !playerCards.ContainsKey(CardsDictionary::PLANETCATID);
}
