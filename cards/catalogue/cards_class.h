#pragma once
// One row of the card catalogue.
#include <string>
#include <utility>

#include "platform/assets.h"

class CardsClass {
  public:
    std::string cardName;
    int cardID = 0;
    std::string cardNumber;  // the id plus one in three digits: "001" for id 0
    int cardRarity = 0;      // 1 to 5; 5 is legendary
    int cardGroup = 0;       // theme 1 to 14, or the special legendary groups 98 and 99
    eng::Sprite cardSprite;

    static constexpr int LEGENDARY = 5;

    CardsClass() = default;
    CardsClass(std::string _cardName, int _cardID, std::string _cardNumber, int _cardRarity,
               int _cardGroup, eng::Sprite _cardSprite)
        : cardName(std::move(_cardName)),
          cardID(_cardID),
          cardNumber(std::move(_cardNumber)),
          cardRarity(_cardRarity),
          cardGroup(_cardGroup),
          cardSprite(std::move(_cardSprite)) {}

    bool IsLegendary() const { return cardRarity == LEGENDARY; }
};
