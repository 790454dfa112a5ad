#pragma once
// The fixed table of the 169 cat cards, built in code when the main scene is created and again
// when the language changes, so that the translated names follow it.
#include <map>
#include <string>

#include "cards/catalogue/cards_class.h"
#include "platform/handle.h"
#include "platform/object.h"

class CardsDictionary : public eng::ComponentOf<CardsDictionary> {
  public:
    static inline eng::Ref<CardsDictionary> Instance;
    // Card id to its row. Every build replaces the whole map.
    static inline std::map<int, CardsClass> cardsList;

    // Working fields of the build.
    CardsClass c1;
    std::string cardNumber;
    int cardGroup = 1;
    int lendarioNumber = 0;
    int specialLendarioGet = 98;
    int specialLendario = 99;

    static constexpr int TOTALCARDS = 169;
    // The Planet Cat and the five elemental cards that grant it.
    static constexpr int PLANETCATID = 13;
    static constexpr int ELEMENTALIDS[] = {8, 9, 10, 11, 12};

    void OnCreate() override;
    void CreateCardList();

    // The row of an id, or nullptr when a save names a card the catalogue does not have.
    static const CardsClass* Find(int cardId);
};
