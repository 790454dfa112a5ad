#pragma once
// What a booster pack gives: the three draws of one pack, the middle slot's prize, and the Planet
// Cat that completing the elemental set grants. Pure rules over the catalogue and the player's
// collection; the booster screen shows what they decide.
#include <map>
#include <vector>

#include "cards/catalogue/cards_class.h"
#include "core/dictionary.h"
#include "platform/random.h"

enum class BoosterPrize { None, Ruby, Booster, Coin };

// One opened slot: a card given, or a prize in its place (the card drawn for it is not given).
struct BoosterSlot {
    int cardId = -1;
    BoosterPrize prize = BoosterPrize::None;
};

class BoosterDraw {
  public:
    static constexpr int COMMONBOOSTER = 1;
    static constexpr int GOLDBOOSTER = 2;
    static constexpr int DIAMONDBOOSTER = 3;
    static constexpr int CARDSPERPACK = 3;
    static constexpr int PRIZESLOT = 1;
    // Thresholds on a real draw from 0 to 100.
    static constexpr float LEGENDARYCHANCE = 0.05f;
    static constexpr float RUBYPRIZECHANCE = 2;
    static constexpr float BOOSTERPRIZECHANCE = 5;
    static constexpr float PRIZECHANCE = 35;
    static constexpr int RUBYPRIZE = 10;
    static constexpr int BOOSTERPRIZE = 1;
    static constexpr int COINPRIZE = 100;

    // The cards a pack may draw from: those of the player's groups, by id.
    BoosterDraw(const std::map<int, CardsClass>& cardsList, const std::vector<int>& playerPacks);

    // A pack whose groups hold no card at all cannot be opened; it stays in the player's hand.
    bool CanOpen() const { return !legendary_.empty() || !ordinary_.empty(); }

    // Draws slot `slot` of a pack of `kind` and adds the card given to playerCards. `drawn` holds
    // the cards this pack has given so far; the card given joins it. Needs CanOpen().
    BoosterSlot DrawSlot(int kind, int slot, Dictionary<int, int>& playerCards,
                         std::vector<int>& drawn, eng::Random& random) const;

    // Opens a whole pack: the three slots in order.
    std::vector<BoosterSlot> DrawPack(int kind, Dictionary<int, int>& playerCards,
                                      eng::Random& random) const;

    const std::vector<const CardsClass*>& LegendaryCandidates() const { return legendary_; }
    const std::vector<const CardsClass*>& OrdinaryCandidates() const { return ordinary_; }

    // The prize a real draw P from 0 to 100 gives the middle slot of a common or diamond pack.
    static BoosterPrize PrizeOf(float p);
    // Every elemental card owned and the Planet Cat not yet.
    static bool GrantsGatoPlaneta(const Dictionary<int, int>& playerCards);

  private:
    // The pool of one draw: the split the real number chose, unowned cards only for a gold pack
    // while there are any.
    std::vector<int> Pool(bool legendarySplit, bool unownedOnly,
                          const Dictionary<int, int>& playerCards) const;

    std::vector<const CardsClass*> legendary_;
    std::vector<const CardsClass*> ordinary_;
};
