#pragma once
// Fills a copy of a card template (the album grid's, the forge's) from the catalogue: picture,
// name, number, frame by rarity and, when asked, the copies label.
#include "platform/handle.h"
#include "platform/object.h"

class CardPrefab : public eng::ComponentOf<CardPrefab> {
  public:
    static inline eng::Ref<CardPrefab> Instance;

    void OnCreate() override { Instance = this; }

    // `cardCopies` shows the copies label; `craftCard` counts only the copies that may be forged
    // (all but one). A card the catalogue does not have leaves the template as it is.
    void CreateCard(eng::Object* newCard, int cardId, bool cardCopies, bool craftCard);
};

// Small helpers the card screens share to set a named child's picture, text or active flag;
// a child that is not there is skipped.
namespace card_parts {
void SetSprite(eng::Object* card, const char* child, const std::string& path);
void SetText(eng::Object* card, const char* child, const std::string& text);
void SetShown(eng::Object* card, const char* child, bool shown);
}  // namespace card_parts
